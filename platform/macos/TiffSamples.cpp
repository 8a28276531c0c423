#include "macos/TiffSamples.h"

#include "macos/PictureFormats.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <new>

namespace pictureformats {

namespace {

// A premultiplied sample brought back to its straight value (none under no coverage).
unsigned straightOf(unsigned sample, unsigned alpha, unsigned top) {
    if (alpha == 0)
        return 0;
    const std::uint64_t straight = (std::uint64_t{sample} * top + alpha / 2) / alpha;
    return static_cast<unsigned>(std::min<std::uint64_t>(straight, top));
}

// A sample of 0 .. top as 8 bits, rounded.
UInt8 eightBits(unsigned sample, unsigned top) {
    return static_cast<UInt8>(top == 255 ? sample : (sample + 128) / 257);
}

class TiffIntegerRuns final : public TiffSampleRuns {
public:
    TiffIntegerRuns(const TiffSampleLayout& layout, TiffColours colours, bool isSigned)
        : mLayout(layout), mColours(colours), mColourCount(tiffColourCount(colours)),
          mTop(layout.bytesPerSample == 1 ? 0xFFu : 0xFFFFu), mSignBit(isSigned ? mTop / 2 + 1 : 0) {}

    void convert(const UInt8* samples, std::size_t count, UInt8* pixels, PixelLayout layout) override {
        for (std::size_t x = 0; x < count; ++x)
            convertPixel(samples + x * mLayout.samplesPerPixel * mLayout.bytesPerSample, pixels + x * 4,
                         layout);
    }

private:
    // A sample from 0 up: a signed one's top bit flipped offsets it by half the range.
    unsigned valueAt(const UInt8* pixel, std::size_t index) const {
        return tiffSampleAt(pixel, index, mLayout.bytesPerSample) ^ mSignBit;
    }

    void convertPixel(const UInt8* pixel, UInt8* out, PixelLayout layout) const {
        const unsigned alpha =
            mLayout.alpha == TiffSampleLayout::Alpha::kNone ? mTop : valueAt(pixel, mColourCount);
        std::array<unsigned, 4> c{};
        for (std::size_t i = 0; i < mColourCount; ++i) {
            c[i] = valueAt(pixel, i);
            if (mLayout.alpha == TiffSampleLayout::Alpha::kPremultiplied)
                c[i] = straightOf(c[i], alpha, mTop);
            c[i] = eightBits(c[i], mTop);
        }
        const std::array<unsigned, 3> rgb = rgbOf(c);
        putPixel(out, static_cast<UInt8>(rgb[0]), static_cast<UInt8>(rgb[1]), static_cast<UInt8>(rgb[2]),
                 eightBits(alpha, mTop), layout);
    }

    // Red, green and blue of a pixel's colour samples of 8 bits.
    std::array<unsigned, 3> rgbOf(const std::array<unsigned, 4>& c) const {
        switch (mColours) {
        case TiffColours::kGreyFromBlack:
            return {c[0], c[0], c[0]};
        case TiffColours::kGreyFromWhite:
            return {255 - c[0], 255 - c[0], 255 - c[0]};
        case TiffColours::kRgb:
            return {c[0], c[1], c[2]};
        case TiffColours::kCmyk:
            break;
        }
        // libtiff's crude conversion: each ink and the black take their share of white.
        const unsigned k = 255 - c[3];
        return {k * (255 - c[0]) / 255, k * (255 - c[1]) / 255, k * (255 - c[2]) / 255};
    }

    TiffSampleLayout mLayout;
    TiffColours mColours;
    std::size_t mColourCount;
    unsigned mTop;     // the highest sample: 255 or 65535
    unsigned mSignBit; // flipped in a signed sample, else none
};

} // namespace

std::unique_ptr<TiffSampleRuns> makeTiffIntegerRuns(const TiffSampleLayout& layout, TiffColours colours,
                                                    bool isSigned) {
    return std::unique_ptr<TiffSampleRuns>(new (std::nothrow) TiffIntegerRuns(layout, colours, isSigned));
}

} // namespace pictureformats
