#pragma once

// TIFF samples as libtiff decodes them, turned into pixels here a run of a stored row at a time,
// for the pictures libtiff's RGBA reader would draw wrong: signed integers (which it takes as
// unsigned), CMYK with alpha (which it draws opaque), grey beside extra samples and 16-bit grey
// in tiles that the picture's right edge clips (TiffCodec.cpp), and CIELab (TiffLab.h).
#include "macos/PictureCodecs.h"

#include <cstddef>
#include <cstring>
#include <memory>

namespace pictureformats {

// How a pixel's samples lie as libtiff decodes them: its colour samples of 1 or 2 bytes each in
// the machine's order, then any extra samples, the first of them maybe alpha.
struct TiffSampleLayout {
    enum class Alpha { kNone, kStraight, kPremultiplied };
    std::size_t bytesPerSample = 1;
    std::size_t samplesPerPixel = 3;
    Alpha alpha = Alpha::kNone; // premultiplied: the colour samples are scaled by it
};

// One sample as the file holds it: a byte, or two in the machine's order.
inline unsigned tiffSampleAt(const UInt8* samples, std::size_t index, std::size_t bytesPerSample) {
    if (bytesPerSample == 1)
        return samples[index];
    UInt16 sample = 0;
    std::memcpy(&sample, samples + index * 2, 2);
    return sample;
}

// One picture's conversion: built once for the picture, it converts its runs one by one.
class TiffSampleRuns {
public:
    virtual ~TiffSampleRuns() = default;

    // `count` pixels' samples (no more than the most it was built for) as pixels of 4 bytes in
    // the layout asked for.
    virtual void convert(const UInt8* samples, std::size_t count, UInt8* pixels, PixelLayout layout) = 0;
};

// What the colour samples of an integer picture stand for: a grey whose zero is black or white,
// red, green and blue, or cyan, magenta, yellow and black inks.
enum class TiffColours { kGreyFromBlack, kGreyFromWhite, kRgb, kCmyk };

constexpr std::size_t tiffColourCount(TiffColours colours) {
    return colours == TiffColours::kCmyk ? 4 : colours == TiffColours::kRgb ? 3 : 1;
}

// The conversion of integer samples, unsigned or signed. Signed samples are offset by half their
// range, as common readers show them: the lowest value is black (or no ink), the highest white
// (or full ink). Inks turn into colours as libtiff's RGBA reader turns them. Holds no memory
// beyond itself.
std::unique_ptr<TiffSampleRuns> makeTiffIntegerRuns(const TiffSampleLayout& layout, TiffColours colours,
                                                    bool isSigned);

} // namespace pictureformats
