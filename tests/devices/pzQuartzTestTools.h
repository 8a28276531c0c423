#pragma once

// Shared steps of the Quartz device tests: a device of a given page, the decoded picture
// streams after close, pixel probes and files for the command-line checkers.
#include "devices/quartz/pzDeviceQuartz_OLD.h"

#include "macos/PictureCodecs.h"

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace quartztest {

using Verbs = pzDevice_OLD::Verbs;
using Coords = pzDevice_OLD::Coords;
using S = std::int16_t;
constexpr S kClose = 1, kMoveTo = 2, kLineTo = 3;

using Pixel = std::array<int, 4>;   // straight red, green, blue, alpha

// A device with a vector page (or a bitmap page) of the given size, not yet open.
std::unique_ptr<pzDeviceQuartz_OLD> makeDevice(float width, float height, bool bitmap = false);

// The bytes of the n-th stream of a closed device; empty when there is none.
std::vector<unsigned char> streamBytes(const pzDeviceQuartz_OLD& device, std::int32_t n);

// Decodes the PNG (n = 1) or JPEG (n = 0) stream of a closed device; an empty picture when
// it does not decode.
PictureRGBA decodeStream(const pzDeviceQuartz_OLD& device, std::int32_t n);

// Opens a vector page, lets draw paint on it, closes it and returns the decoded PNG stream.
PictureRGBA drawPNG(float width, float height, const std::function<void(pzDeviceQuartz_OLD&)>& draw);

Pixel pixelAtPoint(const PictureRGBA& picture, long long x, long long y);   // -1s outside
template <class X, class Y>
Pixel pixelAt(const PictureRGBA& picture, X x, Y y) {
    return pixelAtPoint(picture, static_cast<long long>(x), static_cast<long long>(y));
}
// The pixel composed over white, alpha dropped.
Pixel overWhite(const Pixel& p);

// A file of the given bytes in a fresh scratch folder.
std::filesystem::path writeFile(const std::string& folder, const std::string& name,
                                const std::vector<unsigned char>& bytes);

// Reads a PNG file with the stand-in's decoder.
PictureRGBA readPNG(const std::filesystem::path& path);

// Pixels that differ by more than tolerance in a channel (both composed over white),
// over the area both pictures cover; excluded(x, y) leaves a pixel out.
std::size_t countDifferences(const PictureRGBA& a, const PictureRGBA& b, int tolerance,
                             const std::function<bool(std::size_t, std::size_t)>& excluded = {});

} // namespace quartztest
