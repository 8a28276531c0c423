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
// Encoded bytes in a block of std::malloc's, which the caller may take over (a handle takes
// such a block as its bytes without a copy). Room is reserved without being written, so only
// the pages written are touched; growing moves the block only when it must.
class PictureBytes {
public:
    PictureBytes() = default;
    PictureBytes(const PictureBytes&) = delete;
    PictureBytes& operator=(const PictureBytes&) = delete;
    ~PictureBytes();
    UInt8* data() { return mBytes; }
    const UInt8* data() const { return mBytes; }
    std::size_t size() const { return mSize; }
    std::size_t capacity() const { return mCapacity; }
    void clear() { mSize = 0; }
    // Both throw std::bad_alloc when no block can be had; new bytes are left unset.
    void reserve(std::size_t capacity);
    void resize(std::size_t size);
    void append(const UInt8* bytes, std::size_t count);
    // The block (null when none was taken), from std::malloc; empty afterwards.
    UInt8* release();

private:
    UInt8* mBytes = nullptr;
    std::size_t mSize = 0;
    std::size_t mCapacity = 0;
};

// A picture handed over a row at a time: `row` answers row `y`, written into `scratch` (room
// for the row) or kept elsewhere. Four bytes a pixel: straight RGBA for PNG; RGBX for JPEG,
// its fourth byte unread (whole pixels compose over white several at once).
struct PictureRows {
    std::size_t width = 0;
    std::size_t height = 0;
    std::function<const UInt8*(std::size_t y, UInt8* scratch)> row;
};

// How the PNG encoder splits a picture into bands deflated at once: bands of at least
// `leastBandBytes` filtered bytes (64 at the most), which at most `mostThreads` workers (0:
// the machine's hardware threads, at most 8), the calling thread among them, take in turn.
// A picture of one band is deflated on the calling thread. Each band costs about 50 bytes of
// file (its own code tables): smaller bands spread a detailed drawing better over the threads
// but add a few per cent to a chart that compresses well. Bands of 64 kB took the side-by-side
// drawing of a scribble 6 ms faster than 256 kB bands (its detailed rows no longer wait on one
// worker) for 4 % more file on a bar chart.
struct PNGBanding {
    std::size_t leastBandBytes = 64 * 1024;
    std::size_t mostThreads = 0;
};

bool encodePNGRows(const PictureRows& rows, std::vector<UInt8>& file, const PNGBanding& banding = {});
bool encodePNGRows(const PictureRows& rows, PictureBytes& file, const PNGBanding& banding = {});
bool encodeJPEGRows(const PictureRows& rows, int quality, std::vector<UInt8>& file);
bool encodeJPEGRows(const PictureRows& rows, int quality, PictureBytes& file);

// PNG, TIFF and GIF keep transparency (GIF: fully transparent pixels become its transparent
// entry); JPEG and BMP are composed over white. The JPEG quality is libjpeg's 1 .. 100.
bool encodePNG(const PictureRGBA& picture, std::vector<UInt8>& file);
bool encodeJPEG(const PictureRGBA& picture, int quality, std::vector<UInt8>& file);
bool encodeTIFF(const PictureRGBA& picture, std::vector<UInt8>& file);
bool encodeGIF(const PictureRGBA& picture, std::vector<UInt8>& file);
bool encodeBMP(const PictureRGBA& picture, std::vector<UInt8>& file);
