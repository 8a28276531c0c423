#pragma once

// Inside of the picture stand-ins: encoders and decoders of the bitmap file formats over
// byte vectors, with pixels as straight (not premultiplied) RGBA rows from the top.
#include "macos/MacTypes.h"

#include <cstddef>
#include <functional>
#include <vector>

struct PictureRGBA {
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<UInt8> pixels;   // width * height * 4 bytes
};

enum class PictureFormat { kUnknown, kPNG, kJPEG, kTIFF, kGIF, kBMP };

// The largest picture the codecs accept, in pixels (wider or taller pictures are refused).
inline constexpr std::size_t kPictureMaxSide = 32767;

// By the first bytes of the file.
PictureFormat pictureFormatOf(const UInt8* bytes, std::size_t size);
// Any of the formats; false when the bytes do not decode.
bool decodePicture(const UInt8* bytes, std::size_t size, PictureRGBA& picture);
bool decodePNG(const UInt8* bytes, std::size_t size, PictureRGBA& picture);
bool decodeJPEG(const UInt8* bytes, std::size_t size, PictureRGBA& picture);
bool decodeTIFF(const UInt8* bytes, std::size_t size, PictureRGBA& picture);
bool decodeGIF(const UInt8* bytes, std::size_t size, PictureRGBA& picture);
bool decodeBMP(const UInt8* bytes, std::size_t size, PictureRGBA& picture);

// A picture handed to an encoder a row at a time: `row(y, scratch)` answers row y's bytes
// (straight RGBA for PNG, RGB for JPEG), either written into `scratch`, a buffer of the
// caller's one row long, or pointing into the source's own pixels. Encoders call it from
// several threads at once, each with scratch buffers of its own, so a source keeps no
// shared row buffer; an answer stays valid while its scratch buffer is not handed to
// another call. Encoders that take rows need no whole-picture copy of a source kept in
// another layout.
struct PictureRows {
    std::size_t width = 0;
    std::size_t height = 0;
    std::function<const UInt8*(std::size_t y, UInt8* scratch)> row;
};

// How the PNG encoder splits a picture into bands deflated at once: bands of at least
// `leastBandBytes` filtered bytes (64 at the most), which at most `mostThreads` workers (0:
// the machine's hardware threads, at most 8), the calling thread among them, take in turn.
// A picture of one band is deflated on the calling thread. The file differs from a one-band
// file only by a few bytes a band.
struct PNGBanding {
    std::size_t leastBandBytes = 128 * 1024;
    std::size_t mostThreads = 0;
};

bool encodePNGRows(const PictureRows& rows, std::vector<UInt8>& file, const PNGBanding& banding = {});
bool encodeJPEGRows(const PictureRows& rows, int quality, std::vector<UInt8>& file);

// PNG, TIFF and GIF keep transparency (GIF: fully transparent pixels become its transparent
// entry); JPEG and BMP are composed over white. The JPEG quality is libjpeg's 1 .. 100.
bool encodePNG(const PictureRGBA& picture, std::vector<UInt8>& file);
bool encodeJPEG(const PictureRGBA& picture, int quality, std::vector<UInt8>& file);
bool encodeTIFF(const PictureRGBA& picture, std::vector<UInt8>& file);
bool encodeGIF(const PictureRGBA& picture, std::vector<UInt8>& file);
bool encodeBMP(const PictureRGBA& picture, std::vector<UInt8>& file);
