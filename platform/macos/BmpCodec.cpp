// BMP pictures: read, measured and written by our own code.
#include "macos/PictureFormats.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

using namespace pictureformats;

namespace pictureformats {

// Rows of 24 or 32 bits, bottom-up unless the height is negative; a fourth byte left at zero
// everywhere is padding, not transparency.
bool readBmp(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room) {
    if (size < 54 || bytes[0] != 'B' || bytes[1] != 'M')
        return false;
    const UInt32 offset = readLE32(bytes + 10);
    const UInt32 headerSize = readLE32(bytes + 14);
    const auto width = static_cast<SInt32>(readLE32(bytes + 18));
    const auto rawHeight = static_cast<SInt32>(readLE32(bytes + 22));
    const UInt16 bits = readLE16(bytes + 28);
    const UInt32 compression = readLE32(bytes + 30);
    const bool topDown = rawHeight < 0;
    const std::size_t height = topDown ? static_cast<std::size_t>(-static_cast<std::int64_t>(rawHeight))
                                       : static_cast<std::size_t>(rawHeight);
    if (headerSize < 40 || width <= 0 || !decodableSize(static_cast<std::size_t>(width), height) ||
        (bits != 24 && bits != 32) || (compression != 0 && !(compression == 3 && bits == 32)))
        return false;
    const auto w = static_cast<std::size_t>(width);
    const std::size_t pixelBytes = bits / 8;
    const std::size_t stride = (w * pixelBytes + 3) / 4 * 4;
    if (offset > size || (size - offset) / stride < height)
        return false;
    const UInt8* first = bytes + offset;
    const auto sourceRow = [&](std::size_t y) { return first + (topDown ? y : height - 1 - y) * stride; };
    bool anyAlpha = false;
    for (std::size_t y = 0; bits == 32 && y < height && !anyAlpha; ++y) {
        const UInt8* row = sourceRow(y);
        for (std::size_t x = 0; x < w && !anyAlpha; ++x)
            anyAlpha = row[x * 4 + 3] != 0;
    }
    UInt8* pixels = room(w, height);
    if (pixels == nullptr)
        return false;
    for (std::size_t y = 0; y < height; ++y) {
        const UInt8* row = sourceRow(y);
        UInt8* out = pixels + y * w * 4;
        for (std::size_t x = 0; x < w; ++x, out += 4) {
            const UInt8* source = row + x * pixelBytes;
            putPixel(out, source[2], source[1], source[0], anyAlpha ? source[3] : 255, layout);
        }
    }
    return true;
}

// A negative height stands for rows stored from the top.
bool measureBmp(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height) {
    if (size < 26)
        return false;
    const auto w = static_cast<SInt32>(readLE32(bytes + 18));
    const auto h = static_cast<SInt32>(readLE32(bytes + 22));
    width = static_cast<std::size_t>(std::max<SInt32>(w, 0));
    height = static_cast<std::size_t>(h < 0 ? -static_cast<std::int64_t>(h) : h);
    return true;
}

}  // namespace pictureformats

namespace {

template <typename Bytes>
void appendLE(Bytes& file, UInt32 value, std::size_t bytes) {
    const UInt8 le[4] = {static_cast<UInt8>(value), static_cast<UInt8>(value >> 8),
                         static_cast<UInt8>(value >> 16), static_cast<UInt8>(value >> 24)};
    appendBytes(file, le, bytes);
}

// A 24-bit file, its rows from the bottom, each padded to whole words; written a row at a
// time, so the file is the only picture-sized buffer.
template <typename Bytes>
bool encodeBMPRowsInto(const PictureRows& rows, Bytes& file) {
    file.clear();
    if (!acceptableSize(rows.width, rows.height) || !rows.row)
        return false;
    try {
        const std::size_t stride = (rows.width * 3 + 3) / 4 * 4;
        const std::size_t imageSize = stride * rows.height;
        file.reserve(54 + imageSize);
        const UInt8 magic[2] = {'B', 'M'};
        appendBytes(file, magic, 2);
        const std::initializer_list<std::pair<UInt32, std::size_t>> header = {
            {static_cast<UInt32>(54 + imageSize), 4},
            {0, 4},
            {54, 4},
            {40, 4},
            {static_cast<UInt32>(rows.width), 4},
            {static_cast<UInt32>(rows.height), 4},
            {1, 2},
            {24, 2},
            {0, 4},
            {static_cast<UInt32>(imageSize), 4},
            {2835, 4},
            {2835, 4},   // 72 dots per inch, in dots per metre
            {0, 4},
            {0, 4}};
        for (const auto& [value, bytes] : header)
            appendLE(file, value, bytes);
        std::vector<UInt8> scratch(rows.width * 4);
        std::vector<UInt8> line(stride, 0);
        for (std::size_t y = rows.height; y-- > 0;) {   // bottom row first
            const UInt8* row = rows.row(y, scratch.data());
            for (std::size_t x = 0; x < rows.width; ++x) {
                line[x * 3] = row[x * 4 + 2];
                line[x * 3 + 1] = row[x * 4 + 1];
                line[x * 3 + 2] = row[x * 4];
            }
            appendBytes(file, line.data(), stride);
        }
        return true;
    } catch (...) {
        file.clear();   // out of memory: no exception leaves the encoder
        return false;
    }
}

} // namespace

bool encodeBMPRows(const PictureRows& rows, std::vector<UInt8>& file) {
    return encodeBMPRowsInto(rows, file);
}

bool encodeBMPRows(const PictureRows& rows, PictureBytes& file) {
    return encodeBMPRowsInto(rows, file);
}

bool encodeBMP(const PictureRGBA& picture, std::vector<UInt8>& file) {
    if (!validPicture(picture))
        return false;
    const UInt8* pixels = picture.pixels.data();
    const std::size_t width = picture.width;
    return encodeBMPRows({width, picture.height,
                          [=](std::size_t y, UInt8* scratch) {
                              rowOverWhite(pixels + y * width * 4, width, scratch, 4);
                              return static_cast<const UInt8*>(scratch);
                          }},
                         file);
}
