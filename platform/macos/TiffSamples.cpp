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

// One conversion for each depth, meaning of the colour samples and kind of alpha, so that a
// picture's pixels, a hot path for the layouts converted here, take no branch on them.
template <std::size_t Bytes, TiffColours Colours, TiffSampleLayout::Alpha Alpha>
class TiffIntegerRuns final : public TiffSampleRuns {
public:
    TiffIntegerRuns(std::size_t samplesPerPixel, bool isSigned)
        : mPixelBytes(samplesPerPixel * Bytes), mSignBit(isSigned ? kTop / 2 + 1 : 0) {}

    void convert(const UInt8* samples, std::size_t count, UInt8* pixels, PixelLayout layout) override {
        if (layout == PixelLayout::kStraightRGBA)
            convertRun<PixelLayout::kStraightRGBA>(samples, count, pixels);
        else
            convertRun<PixelLayout::kPremultipliedARGB>(samples, count, pixels);
    }

private:
    static constexpr unsigned kTop = Bytes == 1 ? 0xFFu : 0xFFFFu; // the highest sample
    static constexpr std::size_t kColourCount = tiffColourCount(Colours);

    template <PixelLayout Layout>
    void convertRun(const UInt8* samples, std::size_t count, UInt8* pixels) const {
        for (std::size_t x = 0; x < count; ++x, samples += mPixelBytes, pixels += 4)
            convertPixel<Layout>(samples, pixels);
    }

    // A sample from 0 up: a signed one's top bit flipped offsets it by half the range.
    unsigned valueAt(const UInt8* pixel, std::size_t index) const {
        return tiffSampleAt(pixel, index, Bytes) ^ mSignBit;
    }

    template <PixelLayout Layout> void convertPixel(const UInt8* pixel, UInt8* out) const {
        const unsigned alpha = Alpha == TiffSampleLayout::Alpha::kNone ? kTop : valueAt(pixel, kColourCount);
        std::array<unsigned, 4> c{};
        for (std::size_t i = 0; i < kColourCount; ++i) {
            c[i] = valueAt(pixel, i);
            if constexpr (Alpha == TiffSampleLayout::Alpha::kPremultiplied)
                c[i] = straightOf(c[i], alpha, kTop);
            c[i] = eightBits(c[i], kTop);
        }
        const std::array<unsigned, 3> rgb = rgbOf(c);
        const auto red = static_cast<UInt8>(rgb[0]), green = static_cast<UInt8>(rgb[1]),
                   blue = static_cast<UInt8>(rgb[2]);
        if constexpr (Alpha == TiffSampleLayout::Alpha::kNone) {
            // Opaque: the premultiplied components are the straight ones.
            const bool premultiplied = Layout == PixelLayout::kPremultipliedARGB;
            out[0] = premultiplied ? blue : red;
            out[1] = green;
            out[2] = premultiplied ? red : blue;
            out[3] = 255;
        } else {
            putPixel(out, red, green, blue, eightBits(alpha, kTop), Layout);
        }
    }

    // Red, green and blue of a pixel's colour samples of 8 bits.
    static std::array<unsigned, 3> rgbOf(const std::array<unsigned, 4>& c) {
        switch (Colours) {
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

    std::size_t mPixelBytes; // from one pixel's samples to the next's
    unsigned mSignBit;       // flipped in a signed sample, else none
};

// The conversion for a picture's layout, chosen once: by its depth, then its colours, then its alpha.
template <std::size_t Bytes, TiffColours Colours, TiffSampleLayout::Alpha Alpha>
std::unique_ptr<TiffSampleRuns> runsOf(const TiffSampleLayout& layout, bool isSigned) {
    return std::unique_ptr<TiffSampleRuns>(
        new (std::nothrow) TiffIntegerRuns<Bytes, Colours, Alpha>(layout.samplesPerPixel, isSigned));
}

template <std::size_t Bytes, TiffColours Colours>
std::unique_ptr<TiffSampleRuns> runsOf(const TiffSampleLayout& layout, bool isSigned) {
    using Alpha = TiffSampleLayout::Alpha;
    switch (layout.alpha) {
    case Alpha::kStraight:
        return runsOf<Bytes, Colours, Alpha::kStraight>(layout, isSigned);
    case Alpha::kPremultiplied:
        return runsOf<Bytes, Colours, Alpha::kPremultiplied>(layout, isSigned);
    case Alpha::kNone:
        break;
    }
    return runsOf<Bytes, Colours, Alpha::kNone>(layout, isSigned);
}

template <std::size_t Bytes>
std::unique_ptr<TiffSampleRuns> runsOf(const TiffSampleLayout& layout, TiffColours colours, bool isSigned) {
    switch (colours) {
    case TiffColours::kGreyFromBlack:
        return runsOf<Bytes, TiffColours::kGreyFromBlack>(layout, isSigned);
    case TiffColours::kGreyFromWhite:
        return runsOf<Bytes, TiffColours::kGreyFromWhite>(layout, isSigned);
    case TiffColours::kRgb:
        return runsOf<Bytes, TiffColours::kRgb>(layout, isSigned);
    case TiffColours::kCmyk:
        break;
    }
    return runsOf<Bytes, TiffColours::kCmyk>(layout, isSigned);
}

} // namespace

std::unique_ptr<TiffSampleRuns> makeTiffIntegerRuns(const TiffSampleLayout& layout, TiffColours colours,
                                                    bool isSigned) {
    return layout.bytesPerSample == 1 ? runsOf<1>(layout, colours, isSigned)
                                      : runsOf<2>(layout, colours, isSigned);
}

} // namespace pictureformats
