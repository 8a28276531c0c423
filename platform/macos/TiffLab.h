#pragma once

// CIELab TIFF samples turned into sRGB by littleCMS, a run of a stored row at a time. littleCMS
// is loaded on first use, as only Lab pictures need it.
#include "macos/TiffSamples.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace pictureformats {

// One picture's conversion, its samples L (unsigned), a and b (signed).
class TiffLabRows final : public TiffSampleRuns {
public:
    // Null when littleCMS cannot be loaded, its transform cannot be built or memory runs out.
    static std::unique_ptr<TiffLabRows> create(const TiffSampleLayout& samples, std::size_t mostPixels);
    ~TiffLabRows() override;
    TiffLabRows(const TiffLabRows&) = delete;
    TiffLabRows& operator=(const TiffLabRows&) = delete;

    // What a conversion of runs of up to that many pixels holds: its runs and its transform.
    static std::size_t workingBytes(std::size_t mostPixels);

    void convert(const UInt8* samples, std::size_t count, UInt8* pixels, PixelLayout layout) override;

private:
    TiffLabRows(const TiffSampleLayout& samples, void* transform, std::size_t mostPixels);

    TiffSampleLayout mSamples;
    void* mTransform;         // owned: littleCMS's transform, deleted with this
    std::vector<UInt16> mLab; // a run in littleCMS's 16-bit Lab
    std::vector<UInt8> mRgb;  // the same run in 8-bit sRGB
};

} // namespace pictureformats
