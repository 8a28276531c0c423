#pragma once

// Inside of the picture stand-ins: encoders and decoders of the bitmap file formats over
// byte vectors, with pixels as straight (not premultiplied) RGBA rows from the top; decoders
// also write an image surface's premultiplied pixels where they lie.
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
// The most pixels a decoder decodes (2^28, such as 16,384 x 16,384): every decoder checks the
// size it parses (a GIF also each frame's) against it before it allocates any row, whatever a
// caller's earlier look at the header found.
inline constexpr std::size_t kPictureMostPixels = std::size_t{1} << 28;

// By the first bytes of the file.
PictureFormat pictureFormatOf(const UInt8* bytes, std::size_t size);
// The picture's width and height read from its header alone, without decoding any pixel;
// false when the bytes are of no known format or their header does not read, or when no memory
// was had to read it, which `outOfMemory`, when given, tells apart.
bool measurePicture(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height,
                    bool* outOfMemory = nullptr);
// How a decoder lays out the pixels: straight RGBA bytes, or premultiplied words 0xAARRGGBB in
// the machine's byte order (cairo's ARGB32), which an image surface takes as they are.
enum class PixelLayout { kStraightRGBA, kPremultipliedARGB };

// Memory lent to a decoder for the picture once its size is known: width * height * 4 bytes,
// rows adjacent from the top, or null when there is none (the decoding then fails). Pixels the
// file leaves out keep the bytes as lent. It throws nothing.
using PictureRoom = std::function<UInt8*(std::size_t width, std::size_t height)>;

// The most memory the decoding of one picture may take, its own pixels included: a decoder
// that needs working memory beyond a row or a strip (a progressive JPEG's coefficients, a
// TIFF's strip of the whole picture) refuses a picture that would take it past this.
inline constexpr std::size_t kMostDecodingBytes = 1'250'000'000;

// Any of the formats, decoded straight into the lent memory: besides it, a decoder holds a
// few rows (or one strip or tile) at a time, never a second copy of the picture. False when
// the bytes do not decode or no room is lent; the room's contents are then undefined.
// `outOfMemory`, when given, tells whether the decoder or its library found no memory for what
// it takes besides the room (a room that found none is for its lender to tell).
bool decodePictureInto(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room,
                       bool* outOfMemory = nullptr);
// Any of the formats into a picture of its own; false when the bytes do not decode.
bool decodePicture(const UInt8* bytes, std::size_t size, PictureRGBA& picture);
bool decodePNG(const UInt8* bytes, std::size_t size, PictureRGBA& picture);
bool decodeJPEG(const UInt8* bytes, std::size_t size, PictureRGBA& picture);
bool decodeTIFF(const UInt8* bytes, std::size_t size, PictureRGBA& picture);
bool decodeGIF(const UInt8* bytes, std::size_t size, PictureRGBA& picture);
bool decodeBMP(const UInt8* bytes, std::size_t size, PictureRGBA& picture);

// A picture handed to an encoder a row at a time: `row(y, scratch)` answers row y's bytes
// (straight RGBA for PNG, RGB for JPEG), either written into `scratch`, a buffer of the
// caller's one row long, or pointing into the source's own pixels; an answer stays valid
// while its scratch buffer is not handed to another call. Encoders that take rows need no
// whole-picture copy of a source kept in another layout.
// Encoded bytes in a block the caller may take over (a handle takes such a block as its bytes
// without a copy). Room is reserved without being written, so only the pages written are touched;
// growing moves the block only when it must. Room reserved for the whole file (reserve, from a page
// up) and room grown past kKeptBufferFrom is a kept mapping (TakeKeptBlock), given back to what is
// kept when its taker is done: a file handed on from one request to the host is written into pages
// faulted in once, not into the heap, whose top the C library gives back after each request.
class PictureBytes {
public:
    // How the block's taker gives it back: its bytes, the size it was taken with and its room.
    using Release = void (*)(void* bytes, std::size_t size, std::size_t capacity);
    struct Block {
        UInt8* bytes = nullptr;   // null when none was taken
        std::size_t size = 0;
        std::size_t capacity = 0;
        Release release = nullptr;
        void giveBack() const { release(bytes, size, capacity); }
    };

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
    // The block, for the caller to give back through its release; empty afterwards. A kept
    // mapping holds only the pages of its bytes from now on: the room reserved past them is kept
    // apart (FitKeptBlock) while the file is held.
    Block release();

private:
    void moveTo(std::size_t capacity, bool kept);
    void giveBack();

    UInt8* mBytes = nullptr;
    std::size_t mSize = 0;
    std::size_t mCapacity = 0;
    bool mKept = false;   // a kept mapping, not a block of the heap
};

// A picture handed over a row at a time: `row` answers row `y`, written into `scratch` (room
// for the row) or kept elsewhere. Four bytes a pixel: straight RGBA for PNG; RGBX for JPEG,
// its fourth byte unread (whole pixels compose over white several at once).
struct PictureRows {
    std::size_t width = 0;
    std::size_t height = 0;
    std::function<const UInt8*(std::size_t y, UInt8* scratch)> row;
};

// False when the picture is not encoded; `outOfMemory`, when given, then tells a want of memory
// from the encoder's own failures (a size it does not take, its library's refusal).
bool encodePNGRows(const PictureRows& rows, std::vector<UInt8>& file, bool* outOfMemory = nullptr);
bool encodePNGRows(const PictureRows& rows, PictureBytes& file, bool* outOfMemory = nullptr);
bool encodeJPEGRows(const PictureRows& rows, int quality, std::vector<UInt8>& file,
                    bool* outOfMemory = nullptr);
bool encodeJPEGRows(const PictureRows& rows, int quality, PictureBytes& file, bool* outOfMemory = nullptr);
// RGBX rows, as for JPEG.
bool encodeBMPRows(const PictureRows& rows, std::vector<UInt8>& file, bool* outOfMemory = nullptr);
bool encodeBMPRows(const PictureRows& rows, PictureBytes& file, bool* outOfMemory = nullptr);
// Straight RGBA rows, as for PNG; read twice (the colours first, then the indexes).
bool encodeGIFRows(const PictureRows& rows, std::vector<UInt8>& file, bool* outOfMemory = nullptr);

// PNG, TIFF and GIF keep transparency (GIF: fully transparent pixels become its transparent
// entry); JPEG and BMP are composed over white. The JPEG quality is libjpeg's 1 .. 100. A want of
// memory is told as by the row encoders.
bool encodePNG(const PictureRGBA& picture, std::vector<UInt8>& file, bool* outOfMemory = nullptr);
bool encodeJPEG(const PictureRGBA& picture, int quality, std::vector<UInt8>& file,
                bool* outOfMemory = nullptr);
bool encodeTIFF(const PictureRGBA& picture, std::vector<UInt8>& file, bool* outOfMemory = nullptr);
bool encodeGIF(const PictureRGBA& picture, std::vector<UInt8>& file, bool* outOfMemory = nullptr);
bool encodeBMP(const PictureRGBA& picture, std::vector<UInt8>& file, bool* outOfMemory = nullptr);
