#pragma once

// CIELab TIFF samples turned into sRGB by littleCMS, a run of a stored row at a time. littleCMS
// is loaded on first use, as only Lab pictures need it.
#include "macos/PictureCodecs.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace pictureformats {

// How a pixel's samples lie as libtiff decodes them: L (unsigned), a and b (signed) of 1 or 2
// bytes each in the machine's order, then any extra samples, the first of them maybe alpha.
struct TiffLabSamples {
    enum class Alpha { kNone, kStraight, kPremultiplied };
    std::size_t bytesPerSample = 1;
    std::size_t samplesPerPixel = 3;
    Alpha alpha = Alpha::kNone; // premultiplied: L, a and b are scaled by it
};

// One picture's conversion: built once for the picture, it converts its runs one by one.
class TiffLabRows {
public:
    // Null when littleCMS cannot be loaded, its transform cannot be built or memory runs out.
    static std::unique_ptr<TiffLabRows> create(const TiffLabSamples& samples, std::size_t mostPixels);
    ~TiffLabRows();
    TiffLabRows(const TiffLabRows&) = delete;
    TiffLabRows& operator=(const TiffLabRows&) = delete;

    // What a conversion of runs of up to that many pixels holds: its runs and its transform.
    static std::size_t workingBytes(std::size_t mostPixels);

    // `count` pixels' samples (no more than the most it was built for) as pixels of 4 bytes in
    // the layout asked for.
    void convert(const UInt8* samples, std::size_t count, UInt8* pixels, PixelLayout layout);

private:
    TiffLabRows(const TiffLabSamples& samples, void* transform, std::size_t mostPixels);

    TiffLabSamples mSamples;
    void* mTransform;         // owned: littleCMS's transform, deleted with this
    std::vector<UInt16> mLab; // a run in littleCMS's 16-bit Lab
    std::vector<UInt8> mRgb;  // the same run in 8-bit sRGB
};

} // namespace pictureformats
