#pragma once

// CIELab TIFF samples turned into sRGB, a run of a stored row at a time: by littleCMS, or where
// littleCMS is missing by libtiff's own conversion. Each library is loaded on first use, as only
// Lab pictures need them.
#include "macos/TiffSamples.h"

#include <cstddef>
#include <memory>

namespace pictureformats {

// The chromaticity of the white a picture's Lab samples are relative to; a picture that states
// none is relative to D50.
struct TiffLabWhite {
    bool stated = false;
    double x = 0;
    double y = 0;
};

// One picture's conversion of its samples, L (unsigned), a and b (signed), for runs of up to
// that many pixels. littleCMS adapts a white other than its own D50 to D50 (Bradford), then D50
// to sRGB's D65: a neutral Lab white is sRGB's white. libtiff's conversion takes Lab as
// relative to the white stated and its XYZ as sRGB's, which tints D50's white yellow. Null when
// neither can be had or memory runs out; errno is then ENOMEM where littleCMS could not be loaded
// for want of memory, as libtiff's colours would then stand in for its own.
std::unique_ptr<TiffSampleRuns> makeTiffLabRuns(const TiffSampleLayout& samples, const TiffLabWhite& white,
                                                std::size_t mostPixels);

// What a conversion of runs of up to that many pixels holds, whichever library converts.
std::size_t tiffLabRunsBytes(std::size_t mostPixels);

// From now on littleCMS is loaded as usual, taken as missing (as on a machine without it), or
// taken as one the process had no memory to load. Conversions already made keep their library.
enum class LittleCmsForTesting { kAsUsual, kMissing, kNoMemoryToLoad };
void SetLittleCmsForTesting(LittleCmsForTesting how);

} // namespace pictureformats
