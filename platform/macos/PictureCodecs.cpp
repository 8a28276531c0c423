/*
 * Picks a picture's format from its first bytes and passes the bytes to that format's reader or
 * measurer, which answers with a Coding that codingAnswer turns into the caller's bool. Readers
 * ask a PictureRoom callback for pixel memory, so one dispatch serves both a caller's own memory
 * and a PictureRGBA. The rest is PictureBytes, a growing byte buffer whose block lies either in
 * the heap or in a kept mapping. mKept records which, and decides how the block is freed, moved
 * and finally released.
 */
#include "macos/PictureCodecs.h"
#include "macos/PictureFormats.h"

#include "linux/KeptMemory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

using namespace pictureformats;

namespace {

// Room for the picture in its own pixels, cleared.
PictureRoom roomIn(PictureRGBA& picture) {
    // Holds the picture by reference, so the picture must outlive the room. Width and height are
    // set only once the pixels exist, so a failed allocation never announces a new size.
    return [&picture](std::size_t width, std::size_t height) -> UInt8* {
        try {
            picture.pixels.assign(width * height * 4, 0);
        } catch (...) {
            return nullptr;   // out of memory: the decoding fails
        }
        picture.width = width;
        picture.height = height;
        return picture.pixels.data();
    };
}

// Blends on white, rounding to nearest through the added 127: component 10 at alpha 100 gives
// (1000 + 39525 + 127) / 255 = 159, where plain truncation would give 158. Alpha 0 gives 255 and
// alpha 255 gives the component back, so the result always fits a byte.
UInt8 overWhite(UInt8 component, UInt8 alpha) {
    return static_cast<UInt8>((component * alpha + 255 * (255 - alpha) + 127) / 255);
}

}  // namespace

namespace pictureformats {

void rowOverWhite(const UInt8* rgba, std::size_t width, UInt8* out, std::size_t outBytesPerPixel) {
    for (std::size_t x = 0; x < width; ++x, out += outBytesPerPixel) {
        const UInt8* pixel = rgba + x * 4;
        for (std::size_t c = 0; c < 3; ++c)
            out[c] = overWhite(pixel[c], pixel[3]);
        // The white is already blended in, so a fourth byte must read as opaque; with three bytes
        // a pixel there is none to write.
        if (outBytesPerPixel == 4)
            out[3] = 255;
    }
}

// The rows point straight into the picture's pixels and leave the buffer argument unused. The
// picture must therefore outlive them, and its pixels must not be resized meanwhile.
PictureRows rowsOf(const PictureRGBA& picture) {
    const UInt8* pixels = picture.pixels.data();
    const std::size_t stride = picture.width * 4;
    return {picture.width, picture.height, [=](std::size_t y, UInt8*) { return pixels + y * stride; }};
}

bool validPicture(const PictureRGBA& picture) {
    return acceptableSize(picture.width, picture.height) &&
           picture.pixels.size() == picture.width * picture.height * 4;
}

}  // namespace pictureformats

PictureFormat pictureFormatOf(const UInt8* bytes, std::size_t size) {
    // Four bytes cover the JPEG, TIFF and BMP comparisons below; the longer PNG and GIF signatures
    // check their own length.
    if (bytes == nullptr || size < 4)
        return PictureFormat::kUnknown;
    if (size >= 8 && std::memcmp(bytes, "\x89PNG\r\n\x1a\n", 8) == 0)
        return PictureFormat::kPNG;
    if (bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF)
        return PictureFormat::kJPEG;
    // Classic TIFF (42) or BigTIFF (43, 64-bit offsets), in either byte order.
    if (std::memcmp(bytes, "II*\0", 4) == 0 || std::memcmp(bytes, "MM\0*", 4) == 0 ||
        std::memcmp(bytes, "II+\0", 4) == 0 || std::memcmp(bytes, "MM\0+", 4) == 0)
        return PictureFormat::kTIFF;
    if (size >= 6 && (std::memcmp(bytes, "GIF87a", 6) == 0 || std::memcmp(bytes, "GIF89a", 6) == 0))
        return PictureFormat::kGIF;
    if (bytes[0] == 'B' && bytes[1] == 'M')
        return PictureFormat::kBMP;
    return PictureFormat::kUnknown;
}

namespace {

Coding decodeFormatInto(PictureFormat format, const UInt8* bytes, std::size_t size, PixelLayout layout,
                        const PictureRoom& room) {
    switch (format) {
    case PictureFormat::kPNG: return readPng(bytes, size, layout, room);
    case PictureFormat::kJPEG: return readJpeg(bytes, size, layout, room);
    case PictureFormat::kTIFF: return readTiff(bytes, size, layout, room);
    case PictureFormat::kGIF: return readGif(bytes, size, layout, room);
    case PictureFormat::kBMP: return readBmp(bytes, size, layout, room);
    case PictureFormat::kUnknown: break;
    }
    return Coding::kFailed;
}

// The format named, into a picture of its own in straight RGBA; false when the bytes are of
// another format or do not decode.
bool decodeFormat(PictureFormat format, const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    // The signature is compared first, so bytes of another format leave the picture untouched.
    return pictureFormatOf(bytes, size) == format &&
           decodeFormatInto(format, bytes, size, PixelLayout::kStraightRGBA, roomIn(picture)) ==
               Coding::kDone;
}

}  // namespace

bool decodePictureInto(const UInt8* bytes, std::size_t size, PixelLayout layout, const PictureRoom& room,
                       bool* outOfMemory) {
    const Coding outcome = decodeFormatInto(pictureFormatOf(bytes, size), bytes, size, layout, room);
    return codingAnswer(outcome, outOfMemory);
}

bool decodePicture(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    // Passes no outOfMemory, so a caller here cannot tell a shortage of memory from a damaged
    // picture.
    return decodePictureInto(bytes, size, PixelLayout::kStraightRGBA, roomIn(picture));
}

bool decodePNG(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    return decodeFormat(PictureFormat::kPNG, bytes, size, picture);
}

bool decodeJPEG(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    return decodeFormat(PictureFormat::kJPEG, bytes, size, picture);
}

bool decodeTIFF(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    return decodeFormat(PictureFormat::kTIFF, bytes, size, picture);
}

bool decodeGIF(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    return decodeFormat(PictureFormat::kGIF, bytes, size, picture);
}

bool decodeBMP(const UInt8* bytes, std::size_t size, PictureRGBA& picture) {
    return decodeFormat(PictureFormat::kBMP, bytes, size, picture);
}

namespace {

Coding measureFormat(PictureFormat format, const UInt8* bytes, std::size_t size, std::size_t& width,
                     std::size_t& height) {
    // The PNG, JPEG and BMP measurers answer only yes or no, so their failure is always kFailed;
    // TIFF and GIF return a Coding of their own, passed on as it is.
    const auto byHand = [](bool measured) { return measured ? Coding::kDone : Coding::kFailed; };
    switch (format) {
    case PictureFormat::kPNG: return byHand(measurePng(bytes, size, width, height));
    case PictureFormat::kJPEG: return byHand(measureJpeg(bytes, size, width, height));
    case PictureFormat::kTIFF: return measureTiff(bytes, size, width, height);
    case PictureFormat::kGIF: return measureGif(bytes, size, width, height);
    case PictureFormat::kBMP: return byHand(measureBmp(bytes, size, width, height));
    case PictureFormat::kUnknown: break;
    }
    return Coding::kFailed;
}

}  // namespace

bool measurePicture(const UInt8* bytes, std::size_t size, std::size_t& width, std::size_t& height,
                    bool* outOfMemory) {
    return codingAnswer(measureFormat(pictureFormatOf(bytes, size), bytes, size, width, height), outOfMemory);
}

namespace {

// Takes two sizes it ignores so that a Block can hold either this or GiveKeptBlock as its freeing
// function.
void freeHeapBlock(void* bytes, std::size_t, std::size_t) { std::free(bytes); }

// Room reserved for a whole file from a page up is a kept mapping; room grown a few bytes at a
// time starts in the heap, and moves to a kept mapping from a KeptBuffer's least.
constexpr std::size_t kKeptRoomFrom = 4096;

}  // namespace

PictureBytes::~PictureBytes() { giveBack(); }

// Leaves mSize alone: moveTo calls this halfway through a move and still needs the count of bytes
// it carried over.
void PictureBytes::giveBack() {
    if (mKept)
        GiveKeptBlock(mBytes, mCapacity, mCapacity);
    else
        std::free(mBytes);
    mBytes = nullptr;
    mCapacity = 0;
    mKept = false;
}

void PictureBytes::reserve(std::size_t capacity) {
    moveTo(capacity, capacity >= kKeptRoomFrom);
}

void PictureBytes::resize(std::size_t size) {
    if (size > mCapacity) {
        // Doubling keeps repeated small appends from moving the block each time: from a capacity
        // of 100, resize(101) takes 200, while resize(500) takes 500. Shrinking changes only
        // mSize, and bytes gained by growing are not cleared.
        const std::size_t capacity = std::max(size, mCapacity * 2);
        moveTo(capacity, capacity >= kKeptBufferFrom);
    }
    mSize = size;
}

void PictureBytes::moveTo(std::size_t capacity, bool kept) {
    // Capacity never shrinks here, so a smaller reserve does nothing.
    if (capacity <= mCapacity)
        return;
    if (kept) {
        std::size_t held = capacity;
        if (void* block = TakeKeptBlock(held)) {
            if (mSize > 0)
                std::memcpy(block, mBytes, mSize);
            // The old block may go only after its bytes are copied, and before the members are
            // overwritten, since giveBack frees what they describe.
            giveBack();
            mBytes = static_cast<UInt8*>(block);
            mCapacity = held;
            mKept = true;
            return;
        }
    }
    // A kept mapping did not come from malloc and cannot go to realloc, so its bytes are copied to
    // a new heap block. The old one is given back only after malloc succeeds, so a throw loses
    // nothing.
    if (mKept) {
        void* bytes = std::malloc(capacity);
        if (bytes == nullptr)
            throw std::bad_alloc();
        std::memcpy(bytes, mBytes, mSize);
        giveBack();
        mBytes = static_cast<UInt8*>(bytes);
        mCapacity = capacity;
        return;
    }
    // realloc moves a large block by remapping its pages, not by copying them.
    void* bytes = std::realloc(mBytes, capacity);
    // A failed realloc leaves the old block valid and still owned here, to be freed by the
    // destructor.
    if (bytes == nullptr)
        throw std::bad_alloc();
    mBytes = static_cast<UInt8*>(bytes);
    mCapacity = capacity;
}

void PictureBytes::append(const UInt8* bytes, std::size_t count) {
    // Taken before resize moves mSize. The source must not lie in this buffer, because growing may
    // free the block it points into.
    const std::size_t at = mSize;
    resize(mSize + count);
    if (count > 0)
        std::memcpy(mBytes + at, bytes, count);
}

PictureBytes::Block PictureBytes::release() {
    // Its taker holds the block to the request's end, so the room reserved after its bytes goes
    // back for what comes next: a block of the heap is cut to them, a kept mapping to their pages
    // (its room kept apart until the taker gives the block back, whole again).
    if (mKept)
        FitKeptBlock(mBytes, mSize, mCapacity);
    else if (mBytes != nullptr && mSize > 0 && mSize < mCapacity) {
        // If the cut fails, the old block goes out with its full capacity. An empty buffer skips
        // it, since realloc to size zero may free the block.
        if (void* fitted = std::realloc(mBytes, mSize)) {
            mBytes = static_cast<UInt8*>(fitted);
            mCapacity = mSize;
        }
    }
    // The freeing function is chosen while mKept still holds; clearing the members afterwards
    // hands over ownership, so the destructor frees nothing and the buffer can be filled anew.
    const Block block{mBytes, mSize, mCapacity, mKept ? GiveKeptBlock : freeHeapBlock};
    mBytes = nullptr;
    mSize = 0;
    mCapacity = 0;
    mKept = false;
    return block;
}
