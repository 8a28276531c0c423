#pragma once

// Inside of the picture codecs: what the format files share (size checks, pixel layouts, byte
// order), and each format's reading and measuring, which PictureCodecs.cpp dispatches to by the
// file's first bytes.
#include "macos/PictureCodecs.h"

#include <bit>
#include <cstddef>
#include <vector>

namespace pictureformats {

inline bool acceptableSize(std::size_t width, std::size_t height) {
    return width > 0 && height > 0 && width <= kPictureMaxSide && height <= kPictureMaxSide;
}

// A picture a decoder takes on: sides within the codecs' limit and pixels within the budget.
inline bool decodableSize(std::size_t width, std::size_t height) {
    return acceptableSize(width, height) && width * height <= kPictureMostPixels;
}

// How an encoding, a decoding or a measuring ended: done; failed on its own (bytes that do not
// make a picture, a size it does not take, its library's refusal); or for want of memory (an
// allocation of its own or of its library's that found none).
enum class Coding { kDone, kFailed, kOutOfMemory };

// As the codecs answer their callers (see PictureCodecs.h): true when done; a want of memory told
// apart where the caller asks.
inline bool codingAnswer(Coding outcome, bool* outOfMemory) {
    if (outOfMemory != nullptr)
        *outOfMemory = outcome == Coding::kOutOfMemory;
    return outcome == Coding::kDone;
}

// Premultiplied pixels are written as the bytes of a little-endian word: B, G, R, A.
static_assert(std::endian::native == std::endian::little);

inline UInt8 premultiplied(UInt8 component, UInt8 alpha) {
    return static_cast<UInt8>((component * alpha + 127) / 255);
}

// One pixel from its straight components, in the layout asked for.
inline void putPixel(UInt8* out, UInt8 red, UInt8 green, UInt8 blue, UInt8 alpha, PixelLayout layout) {
    if (layout == PixelLayout::kStraightRGBA) {
        out[0] = red;
        out[1] = green;
        out[2] = blue;
    } else {
        out[0] = premultiplied(blue, alpha);
        out[1] = premultiplied(green, alpha);
        out[2] = premultiplied(red, alpha);
    }
    out[3] = alpha;
}

// Composed over white: RGB, three bytes a pixel, or RGBX, four (the fourth opaque).
void rowOverWhite(const UInt8* rgba, std::size_t width, UInt8* out, std::size_t outBytesPerPixel);

bool validPicture(const PictureRGBA& picture);

// The rows of a picture's own pixels.
PictureRows rowsOf(const PictureRGBA& picture);

inline UInt32 readBE32(const UInt8* bytes) {
    return static_cast<UInt32>(bytes[0]) << 24 | static_cast<UInt32>(bytes[1]) << 16 |
           static_cast<UInt32>(bytes[2]) << 8 | bytes[3];
}

inline UInt32 readLE32(const UInt8* bytes) {
    return static_cast<UInt32>(bytes[0]) | static_cast<UInt32>(bytes[1]) << 8 |
           static_cast<UInt32>(bytes[2]) << 16 | static_cast<UInt32>(bytes[3]) << 24;
}

inline UInt16 readLE16(const UInt8* bytes) {
    return static_cast<UInt16>(bytes[0] | bytes[1] << 8);
}

inline void appendBytes(std::vector<UInt8>& file, const UInt8* bytes, std::size_t count) {
    file.insert(file.end(), bytes, bytes + count);
}

inline void appendBytes(PictureBytes& file, const UInt8* bytes, std::size_t count) { file.append(bytes, count); }

// Each format's decoder into lent memory (failed when the bytes do not make its picture or no room
// is lent: a room that finds no memory is its lender's to tell) and its measure from the header
// alone (failed when the header does not read). A format whose library takes memory of its own
// to measure or decode answers for want of it; PNG, JPEG and BMP measure by hand and never do.
Coding readPng(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room);
bool measurePng(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height);
Coding readJpeg(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room);
bool measureJpeg(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height);
Coding readTiff(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room);
Coding measureTiff(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height);
Coding readGif(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room);
Coding measureGif(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height);
Coding readBmp(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room);
bool measureBmp(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height);

} // namespace pictureformats
