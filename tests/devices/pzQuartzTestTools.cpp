/*
 * Builds a Quartz device, lets a test draw on it, and turns finished streams and PNG files into
 * RGBA pictures whose pixels can be probed and compared. Drawing tests go through drawPNG, which
 * opens, draws, closes and decodes in that order. Failures to read or decode come back as an empty
 * picture, so a caller has to check what it gets.
 */
#include "pzQuartzTestTools.h"

#include "io/mac/pzWriteStreamMAC.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace quartztest {

std::unique_ptr<pzDeviceQuartz_OLD> makeDevice(float width, float height, bool bitmap) {
    auto device = std::make_unique<pzDeviceQuartz_OLD>(nullptr);
    device->setIsBitmap(bitmap);
    device->setWidth(width);
    device->setHeight(height);
    return device;
}

std::vector<unsigned char> streamBytes(const pzDeviceQuartz_OLD& device, std::int32_t n) {
    // A bitmap stream holds its exporter's handle, not a vector of its own.
    const auto* stream = dynamic_cast<const pzWriteStreamMAC*>(device.getNthStream(n));
    const unsigned char* bytes = stream != nullptr ? stream->getBytePointer() : nullptr;
    if (bytes == nullptr)
        return {};
    return std::vector<unsigned char>(bytes, bytes + stream->getNumOfBytes());
}

PictureRGBA decodeStream(const pzDeviceQuartz_OLD& device, std::int32_t n) {
    const std::vector<unsigned char> bytes = streamBytes(device, n);
    PictureRGBA picture;
    // On failure a fresh picture is returned, whatever the decoder may have left in the one it was
    // given.
    if (bytes.empty() || !decodePicture(bytes.data(), bytes.size(), picture))
        return PictureRGBA{};
    return picture;
}

PictureRGBA drawPNG(float width, float height, const std::function<void(pzDeviceQuartz_OLD&)>& draw) {
    auto device = makeDevice(width, height);
    device->open();
    draw(*device);
    // A failed expectation does not leave the function, so after an error the device is still
    // closed and its stream decoded.
    EXPECT_FALSE(device->isError());
    device->close();
    return decodeStream(*device, 1);
}

Pixel pixelAtPoint(const PictureRGBA& picture, long long x, long long y) {
    // Negative values are ruled out first, since the cast to an unsigned type would turn them into
    // huge ones.
    if (x < 0 || y < 0 || static_cast<std::size_t>(x) >= picture.width || static_cast<std::size_t>(y) >= picture.height)
        return {-1, -1, -1, -1};
    // Rows are packed without padding at four bytes a pixel: at width 10, point (3, 2) starts at
    // byte 4 * (2 * 10 + 3) = 92.
    const UInt8* p = &picture.pixels[4 * (static_cast<std::size_t>(y) * picture.width + static_cast<std::size_t>(x))];
    return {p[0], p[1], p[2], p[3]};
}

Pixel overWhite(const Pixel& p) {
    Pixel out{};
    // Adding 127 rounds the division to the nearest value: black with alpha 128 gives (0 + 255 *
    // 127 + 127) / 255 = 127.
    for (std::size_t j = 0; j < 3; ++j)
        out[j] = (p[j] * p[3] + 255 * (255 - p[3]) + 127) / 255;
    out[3] = 255;
    return out;
}

std::filesystem::path writeFile(const std::string& folder, const std::string& name,
                                const std::vector<unsigned char>& bytes) {
    const std::filesystem::path path = pztest::scratchDir(folder) / name;
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

PictureRGBA readPNG(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<UInt8> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    PictureRGBA picture;
    if (bytes.empty() || !decodePNG(bytes.data(), bytes.size(), picture))
        return PictureRGBA{};
    return picture;
}

std::size_t countDifferences(const PictureRGBA& a, const PictureRGBA& b, int tolerance,
                             const std::function<bool(std::size_t, std::size_t)>& excluded) {
    std::size_t count = 0;
    for (std::size_t y = 0; y < std::min(a.height, b.height); ++y)
        for (std::size_t x = 0; x < std::min(a.width, b.width); ++x) {
            if (excluded && excluded(x, y))
                continue;
            const Pixel pa = overWhite(pixelAt(a, x, y));
            const Pixel pb = overWhite(pixelAt(b, x, y));
            for (std::size_t j = 0; j < 3; ++j)
                if (std::abs(pa[j] - pb[j]) > tolerance) {
                    // A pixel counts once however many of its channels differ. Area outside the
                    // overlap adds nothing, so comparing with an empty picture gives 0.
                    ++count;
                    break;
                }
        }
    return count;
}

} // namespace quartztest
