#pragma once

// TIFF files that libtiff itself writes, for the layouts no common tool converts to.
#include <cstdint>
#include <filesystem>
#include <vector>

namespace pztest {

// What an SGILog file's samples stand for and how its codec stores them: luminance alone (CIE
// Log2(L), 16 bits a pixel), or colour (CIE Log2(L)(u',v')) in 32 bits a pixel or in 24.
enum class SgiLog { kLuminance, kColour, kColour24 };

// Writes `file` of width x height pixels, each pixel's samples given as 32-bit floats: Y for
// luminance, X, Y and Z for colour, coded without dithering (pixels alike stay alike). Its strips
// are libtiff's choice: a small picture is one strip, whose rows the file does not state. The
// file states the codec's own sample format (signed integers), or the one given where it is not
// zero. False when libtiff refuses it.
bool writeSgiLogTiff(const std::filesystem::path& file, SgiLog kind, std::uint32_t width,
                     std::uint32_t height, std::vector<float> samples, std::uint16_t statedFormat = 0);

} // namespace pztest
