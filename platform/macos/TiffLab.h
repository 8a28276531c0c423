#pragma once

// CIELab TIFF samples turned into sRGB by littleCMS, a run of a stored row at a time. littleCMS
// is loaded on first use, as only Lab pictures need it.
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
// to sRGB's D65: a neutral Lab white is sRGB's white. Null when littleCMS cannot be loaded, its
// transform cannot be built or memory runs out.
std::unique_ptr<TiffSampleRuns> makeTiffLabRuns(const TiffSampleLayout& samples, const TiffLabWhite& white,
                                                std::size_t mostPixels);

// What a conversion of runs of up to that many pixels holds.
std::size_t tiffLabRunsBytes(std::size_t mostPixels);

} // namespace pictureformats
