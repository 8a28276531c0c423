/*
 * Keeps pictures as premultiplied cairo surfaces and moves them in and out: decoding file bytes,
 * handing out straight pixels, encoding to files, and making bitmap and enhanced-metafile handles.
 * Surfaces take their memory from one process-wide pool and give it back when cairo drops its last
 * reference. Code that touches pixels directly flushes the surface before reading and marks it
 * dirty after writing, so that cairo's view stays in step. A constructor that fails leaves its
 * reason in the status and no surface, and later methods test for that null. A metafile draws into
 * the same kind of surface and writes its file or stream when recording ends.
 */
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/gdiplus/GdiPlusGdi.h"
#include "windows/gdiplus/GdiPlusInternal.h"
#include "windows/gdiplus/GdiPlusStartup.h"

#include "linux/ReplacingFile.h"
#include "macos/PictureCodecs.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

struct GdiDC {
    // A metafile recorded against this context copies the value into both of its resolutions.
    double dpi = 96;
};

// header.bmBits points into bits, so the vector must not be resized once the handle has been given
// out. DeleteObject frees both together.
struct GdiBitmap {
    BITMAP header;
    std::vector<unsigned char> bits;
};

namespace Gdiplus {

namespace detail {

namespace {

// Pixel memory of surfaces that are gone, kept for the next surface of the same size: a
// request makes a page, its rendering and their codec pictures, all of one size, and memory
// fresh from the system costs a page fault for every 4 kB first written. Only a few buffers
// of moderate size are kept; the pool lives as long as the process (surfaces may outlive
// static destruction), so it is never destroyed.
class PixelPool {
public:
    static PixelPool& instance() {
        static PixelPool* pool = new PixelPool();
        return *pool;
    }

    // Zeroed memory of that many bytes; null when there is none.
    unsigned char* take(std::size_t bytes) {
        {
            const std::lock_guard<std::mutex> lock(mGuard);
            // Only an exact byte count matches, whatever the shape: 100 x 50 and 50 x 100 pixels
            // both take 20000 bytes and can share a buffer.
            for (auto it = mKept.begin(); it != mKept.end(); ++it)
                if (it->bytes == bytes) {
                    unsigned char* data = it->data;
                    mKept.erase(it);
                    // A kept buffer still holds the picture of its last surface; clearing it makes
                    // it equal to fresh calloc memory, that is, fully transparent.
                    std::memset(data, 0, bytes);
                    return data;
                }
        }
        // Reached with the lock released. The memory must come from the malloc family, because
        // give() ends in free().
        return static_cast<unsigned char*>(std::calloc(bytes, 1));
    }

    void give(unsigned char* data, std::size_t bytes) {
        if (!data)
            return;
        // The limit is 33554432 bytes: a 2896 x 2896 surface (33547264 bytes) is kept, a 2897 x
        // 2897 one (33570436 bytes) goes straight to free().
        if (bytes <= kMaxKeptBytes) {
            const std::lock_guard<std::mutex> lock(mGuard);
            mKept.push_back({data, bytes});
            // With a fifth buffer the pointer is turned to the oldest one, so that the free()
            // below releases that one and not the buffer just kept.
            if (mKept.size() <= kMaxKept)
                return;
            data = mKept.front().data;   // the oldest goes back to the system
            mKept.erase(mKept.begin());
        }
        std::free(data);
    }

    // Buffers of pictures as codecs take them (straight RGBA), kept the same way.
    std::vector<unsigned char> takeBytes() {
        // Leaves the pool's vector empty, so a second taker before giveBytes() starts without
        // capacity. The bytes handed out are those of an earlier picture, and the taker has to
        // overwrite them.
        const std::lock_guard<std::mutex> lock(mGuard);
        return std::move(mBytes);
    }
    void giveBytes(std::vector<unsigned char> bytes) {
        if (bytes.capacity() > kMaxKeptBytes)
            return;
        const std::lock_guard<std::mutex> lock(mGuard);
        // One buffer is kept, the roomiest seen so far; a smaller one is freed when the parameter
        // goes out of scope.
        if (bytes.capacity() > mBytes.capacity())
            mBytes = std::move(bytes);
    }

private:
    static constexpr std::size_t kMaxKept = 4;
    static constexpr std::size_t kMaxKeptBytes = std::size_t{32} << 20;
    struct Kept {
        unsigned char* data;
        std::size_t bytes;
    };
    std::mutex mGuard;
    std::vector<Kept> mKept;
    std::vector<unsigned char> mBytes;
};

// The surface's pixels go back to the pool when cairo lets the surface go, which may be
// after the Surface object (a pattern or a context can hold the cairo surface longer).
struct PooledPixels {
    unsigned char* data;
    std::size_t bytes;
};
// Cairo tells user data apart by the key's address, so this must stay one object; its contents are
// not used.
const cairo_user_data_key_t kPooledPixelsKey{};

// Cairo calls this when the surface is destroyed; pooledSurface() calls it itself when the record
// could not be attached. The byte count must be the one asked of take(), since the pool finds
// buffers by it.
void returnPixels(void* record) {
    auto* pixels = static_cast<PooledPixels*>(record);
    PixelPool::instance().give(pixels->data, pixels->bytes);
    delete pixels;
}

// Answers null wherever cairo would answer a surface in an error state, so callers need not ask
// cairo for a status.
cairo_surface_t* pooledSurface(int w, int h) {
    // Cairo chooses the row length and answers -1 for a width it can't hold, which the next test
    // catches.
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, w);
    if (w <= 0 || h <= 0 || stride <= 0) {
        // Empty or refused sizes: as cairo answers them.
        cairo_surface_t* made = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
        if (cairo_surface_status(made) == CAIRO_STATUS_SUCCESS)
            return made;
        cairo_surface_destroy(made);
        return nullptr;
    }
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(h);
    unsigned char* data = PixelPool::instance().take(bytes);
    if (!data)
        return nullptr;
    // Cairo only borrows this memory and would not free it; the record attached below is what
    // brings it back to the pool.
    cairo_surface_t* made = cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, w, h, stride);
    if (cairo_surface_status(made) != CAIRO_STATUS_SUCCESS) {
        // The surface goes first: once the pool has the buffer, another thread may be given it.
        cairo_surface_destroy(made);
        PixelPool::instance().give(data, bytes);
        return nullptr;
    }
    auto* record = new PooledPixels{data, bytes};
    // Until this succeeds, destroying the surface does not release the pixels, so the failure path
    // has to return them by hand.
    if (cairo_surface_set_user_data(made, &kPooledPixelsKey, record, &returnPixels) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(made);
        returnPixels(record);
        return nullptr;
    }
    return made;
}

} // namespace

// The sizes are stored as asked even when no surface could be made; ok() has to be tested before
// rows are used.
Surface::Surface(int w, int h) : surface(pooledSurface(w, h)), width(w), height(h) {}

Surface::~Surface() {
    if (surface)
        cairo_surface_destroy(surface);
}

unsigned char* Surface::row(int y) const {
    // The offset is computed in ptrdiff_t: at the largest bitmap side a row has 131068 bytes, and
    // 32766 such rows exceed the range of a 32-bit int.
    return cairo_image_surface_get_data(surface) +
           static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(surface);
}

std::shared_ptr<Surface> Surface::copy() const {
    auto made = std::make_shared<Surface>(width, height);
    // A copy that fails is still an object, not null; the caller finds out through its ok().
    if (!made->ok() || !ok())
        return made;
    cairo_surface_flush(surface);
    for (int y = 0; y < height; ++y)
        std::memcpy(made->row(y), row(y), static_cast<std::size_t>(width) * 4);
    // The rows were written behind cairo's back, so it must drop whatever it has cached about the
    // surface.
    cairo_surface_mark_dirty(made->surface);
    return made;
}

// Turns premultiplied pixels into straight ones and keeps the order of the bytes; alpha is the
// fourth.
void unpremultiplyRow(const unsigned char* in, unsigned char* out, int width) {
    for (int x = 0; x < width; ++x, in += 4, out += 4) {
        const unsigned a = in[3];
        // Opaque pixels (most of a flattened page) are their own straight colour.
        if (a == 255) {
            std::memcpy(out, in, 4);
            continue;
        }
        // Zero alpha would divide by zero below, and its colour is lost anyway, so the pixel
        // becomes all zeros.
        if (a == 0) {
            out[0] = out[1] = out[2] = out[3] = 0;
            continue;
        }
        // Rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 = 128. The minimum
        // catches a colour larger than its alpha, which would otherwise wrap in the byte.
        for (int j = 0; j < 3; ++j)
            out[j] = static_cast<unsigned char>(std::min(255u, (in[j] * 255u + a / 2) / a));
        out[3] = static_cast<unsigned char>(a);
    }
}

void premultiplyRow(const unsigned char* in, unsigned char* out, int width) {
    for (int x = 0; x < width; ++x, in += 4, out += 4) {
        const unsigned a = in[3];
        // The inverse with rounding: 128 at alpha 128 gives (16384 + 127) / 255 = 64. Alpha 255
        // leaves the colour as it is, and alpha 0 makes it 0.
        for (int j = 0; j < 3; ++j)
            out[j] = static_cast<unsigned char>((in[j] * a + 127) / 255);
        out[3] = static_cast<unsigned char>(a);
    }
}

std::vector<unsigned char> rgbaOf(const Surface& surface) {
    std::vector<unsigned char> out;
    rgbaInto(surface, out);
    return out;
}

// Writes into the caller's vector so that its capacity is used again; each byte is overwritten.
// The surface must exist, and a failed resize throws bad_alloc, which encode() turns into a
// status.
void rgbaInto(const Surface& surface, std::vector<unsigned char>& out) {
    const std::size_t w = sz(surface.width);
    out.resize(w * sz(surface.height) * 4);
    std::vector<unsigned char> bgra(w * 4);
    cairo_surface_flush(surface.surface);
    for (int y = 0; y < surface.height; ++y) {
        unpremultiplyRow(surface.row(y), bgra.data(), surface.width);
        unsigned char* o = out.data() + sz(y) * w * 4;
        // Swaps blue and red, as the surface's rows are B, G, R, A and the codecs take R, G, B, A.
        for (std::size_t i = 0; i < w * 4; i += 4) {
            o[i + 0] = bgra[i + 2];
            o[i + 1] = bgra[i + 1];
            o[i + 2] = bgra[i + 0];
            o[i + 3] = bgra[i + 3];
        }
    }
}

std::string utf8Of(const WCHAR* text, int length) {
    std::string out;
    if (!text)
        return out;
    // A negative length reads up to the terminator; otherwise exactly that many units are taken,
    // zeros included.
    for (int i = 0; length < 0 ? text[i] != 0 : i < length; ++i) {
        auto c = static_cast<std::uint32_t>(text[i]);
        // Each unit is read as a whole code point. Surrogate halves are not joined: a pair becomes
        // two replacement characters. Values beyond Unicode are replaced as well.
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            // For example U+20AC becomes E2 82 AC.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::string fileSystemName(const WCHAR* name) {
    std::string path = utf8Of(name, -1);
    std::replace(path.begin(), path.end(), '\\', '/');
    return path;
}

Status writeWholeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    // The result is read as an errno value: memory running out keeps its own status, and the other
    // failures become Win32Error.
    switch (WriteWholeFile(path, bytes.data(), bytes.size(), true)) {
    case 0: return Ok;
    case ENOMEM: return OutOfMemory;
    default: return Win32Error;
    }
}

} // namespace detail

// Encoders ----------------------------------------------------------------------------------

namespace {

enum class Codec { kBMP, kJPEG, kGIF, kTIFF, kPNG };

// The class ids differ only in their first field: 0 gives 557cf400 and 6 gives 557cf406.
constexpr GUID codecClass(std::uint32_t n) {
    return GUID{0x557cf400u + n, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
}

struct EncoderEntry {
    Codec codec;
    GUID clsid;
    const WCHAR* name;
    const WCHAR* extensions;
    const WCHAR* mime;
};

// Both the count and the order that callers see come from this table. A row with a new codec also
// needs its case in encode().
const EncoderEntry kEncoders[] = {
    {Codec::kBMP, codecClass(0), L"Built-in BMP Codec", L"*.BMP;*.DIB;*.RLE", L"image/bmp"},
    {Codec::kJPEG, codecClass(1), L"Built-in JPEG Codec", L"*.JPG;*.JPEG;*.JPE;*.JFIF", L"image/jpeg"},
    {Codec::kGIF, codecClass(2), L"Built-in GIF Codec", L"*.GIF", L"image/gif"},
    {Codec::kTIFF, codecClass(5), L"Built-in TIFF Codec", L"*.TIF;*.TIFF", L"image/tiff"},
    {Codec::kPNG, codecClass(6), L"Built-in PNG Codec", L"*.PNG", L"image/png"},
};

const EncoderEntry* encoderOf(const CLSID& clsid) {
    for (const EncoderEntry& entry : kEncoders)
        if (entry.clsid == clsid)
            return &entry;
    return nullptr;
}

// The JPEG quality of the parameters; 75 when none is given.
int jpegQuality(const EncoderParameters* parameters) {
    if (!parameters)
        return 75;
    // The first quality entry with a long value wins; entries of another kind or without a value
    // are passed over. The number is held to 0 to 100, so 300 counts as 100.
    for (UINT i = 0; i < parameters->Count; ++i) {
        const EncoderParameter& p = parameters->Parameter[i];
        if (p.Guid == EncoderQuality && p.NumberOfValues >= 1 && p.Type == EncoderParameterValueTypeLong && p.Value)
            return std::clamp(static_cast<int>(*static_cast<const ULONG*>(p.Value)), 0, 100);
    }
    return 75;
}

} // namespace

Status GetImageEncodersSize(UINT* count, UINT* size) {
    if (!count || !size)
        return InvalidParameter;
    *count = static_cast<UINT>(std::size(kEncoders));
    *size = static_cast<UINT>(sizeof(ImageCodecInfo) * std::size(kEncoders));
    return Ok;
}

Status GetImageEncoders(UINT count, UINT size, ImageCodecInfo* encoders) {
    // The count must be exact, while a larger size is accepted; both normally come from
    // GetImageEncodersSize().
    if (!encoders || count != std::size(kEncoders) || size < sizeof(ImageCodecInfo) * std::size(kEncoders))
        return InvalidParameter;
    for (UINT i = 0; i < count; ++i) {
        ImageCodecInfo info;
        info.Clsid = kEncoders[i].clsid;
        info.CodecName = kEncoders[i].name;
        info.FilenameExtension = kEncoders[i].extensions;
        info.MimeType = kEncoders[i].mime;
        encoders[i] = info;
    }
    return Ok;
}

namespace detail {

// Looks up the encoder, converts the surface to straight RGBA in a pooled buffer and runs the
// codec. An unknown encoder is reported before a missing picture, and an image that holds only a
// header's size answers WrongState.
Status encode(const Image& image, const CLSID& encoder, const EncoderParameters* parameters,
              std::vector<unsigned char>& out) {
    const EncoderEntry* entry = encoderOf(encoder);
    if (!entry)
        return InvalidParameter;
    if (!image.surface() || !image.surface()->ok())
        return WrongState;
    PictureRGBA picture;
    picture.width = static_cast<std::size_t>(image.surface()->width);
    picture.height = static_cast<std::size_t>(image.surface()->height);
    // Every stream of a page makes a picture of the page's size: the buffer is kept.
    picture.pixels = PixelPool::instance().takeBytes();
    try {
        rgbaInto(*image.surface(), picture.pixels);
    } catch (const std::bad_alloc&) {
        return OutOfMemory;
    }
    bool done = false;
    bool outOfMemory = false;
    switch (entry->codec) {
    case Codec::kBMP: done = encodeBMP(picture, out, &outOfMemory); break;
    case Codec::kJPEG:
        // A quality of 0 is accepted from the caller but encoded as 1.
        done = encodeJPEG(picture, std::max(1, jpegQuality(parameters)), out, &outOfMemory);
        break;
    case Codec::kGIF: done = encodeGIF(picture, out, &outOfMemory); break;
    case Codec::kTIFF: done = encodeTIFF(picture, out, &outOfMemory); break;
    case Codec::kPNG: done = encodePNG(picture, out, &outOfMemory); break;
    }
    // The buffer goes back whether or not the codec succeeded.
    PixelPool::instance().giveBytes(std::move(picture.pixels));
    if (done)
        return Ok;
    return outOfMemory ? OutOfMemory : GenericError;
}

} // namespace detail

// Images ------------------------------------------------------------------------------------

namespace {

// Caps instead of truncating, so a side too large for UINT can't come out as a small number.
UINT headerSide(std::size_t side) {
    return static_cast<UINT>(std::min<std::size_t>(side, std::numeric_limits<UINT>::max()));
}

std::size_t gPicturesDecoded = 0;
std::pair<INT, INT> gBitmapSizeWithoutMemory{0, 0}; // for tests: see gdiplus::host

} // namespace

Image::Image() = default;
Image::~Image() = default;

// The header alone: a picture is measured before anything decodes it.
Image::Image(IStream* stream, BOOL) {
    const detail::StreamBytes bytes(stream);
    if (!bytes.ok()) {
        mLastStatus = stream == nullptr ? InvalidParameter : Win32Error;
        return;
    }
    std::size_t width = 0;
    std::size_t height = 0;
    bool outOfMemory = false;
    const bool measured = measurePicture(bytes.data(), bytes.size(), width, height, &outOfMemory);
    // A header that gives a zero side counts as unreadable, so an image with status Ok has a real
    // size.
    if (!measured || width == 0 || height == 0) {
        mLastStatus = outOfMemory ? OutOfMemory : UnknownImageFormat;
        return;
    }
    mHeaderWidth = headerSide(width);
    mHeaderHeight = headerSide(height);
}

// The pixels' size comes before the header's; an image that failed has neither and answers 0.
UINT Image::GetWidth() const { return mSurface ? static_cast<UINT>(mSurface->width) : mHeaderWidth; }
UINT Image::GetHeight() const { return mSurface ? static_cast<UINT>(mSurface->height) : mHeaderHeight; }

Status Image::Save(const WCHAR* fileName, const CLSID* encoder, const EncoderParameters* parameters) {
    if (!fileName || !encoder)
        return InvalidParameter;
    std::vector<unsigned char> bytes;
    // The picture is encoded in memory first, so a failure here leaves the target file untouched.
    const Status status = detail::encode(*this, *encoder, parameters, bytes);
    if (status != Ok)
        return status;
    return detail::writeWholeFile(detail::fileSystemName(fileName), bytes);
}

// The straight copy that a caller works on between LockBits and UnlockBits. Scan0 points into
// pixels, so the vector must keep its size while the lock lasts.
struct Bitmap::Lock {
    BitmapData data;
    std::vector<unsigned char> pixels;
    Rect rect;
    UINT flags = 0;
};

void Bitmap::allocate(INT width, INT height) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
        mLastStatus = InvalidParameter;
        return;
    }
    // Only bitmaps made empty pass here, not decoded ones. The default 0 x 0 matches nothing,
    // since empty sizes were refused above.
    if (width == gBitmapSizeWithoutMemory.first && height == gBitmapSizeWithoutMemory.second) {
        mLastStatus = OutOfMemory;
        return;
    }
    mSurface = std::make_unique<detail::Surface>(width, height);
    if (!mSurface->ok()) {
        // Dropped so that a null surface is the one sign of failure the other methods must test.
        mSurface.reset();
        mLastStatus = OutOfMemory;
    }
}

// The format is not looked at: the pixels are 32-bit premultiplied ARGB whatever was asked.
Bitmap::Bitmap(INT width, INT height, PixelFormat) { allocate(width, height); }

Bitmap::Bitmap(INT width, INT height, Graphics*) { allocate(width, height); }

Bitmap::Bitmap(IStream* stream, BOOL) {
    const detail::StreamBytes bytes(stream);
    if (!bytes.ok()) {
        mLastStatus = stream == nullptr ? InvalidParameter : Win32Error;
        return;
    }
    decode(bytes.data(), bytes.size());
}

Bitmap::Bitmap(const BYTE* bytes, std::size_t size) { decode(bytes, size); }

Bitmap::~Bitmap() = default;

// Decoded straight into the bitmap's surface (cleared, so that pixels the file leaves out are
// transparent): no other copy of the picture is made.
void Bitmap::decode(const BYTE* bytes, std::size_t size) {
    // Counted on entry, before the bytes have proved to be a picture.
    ++gPicturesDecoded;
    std::unique_ptr<detail::Surface> surface;
    bool noRoom = false;
    // The decoder calls this with the picture's size and writes its pixels at the returned
    // address; null makes it give up.
    const PictureRoom room = [&](std::size_t width, std::size_t height) -> unsigned char* {
        // Leaves noRoom unset, so an oversized picture is reported as a format problem unless the
        // decoder itself ran out of memory.
        if (width > static_cast<std::size_t>(kMaxSide) || height > static_cast<std::size_t>(kMaxSide))
            return nullptr;
        const int w = static_cast<int>(width);
        try {
            surface = std::make_unique<detail::Surface>(w, static_cast<int>(height));
        } catch (...) {
            surface.reset();   // no exception may leave the room: it would cross the decoding library
        }
        noRoom = !surface || !surface->ok();
        // The decoder gets an address but no row length, so its rows must lie end to end; a
        // surface with padded rows can't be used.
        if (noRoom || cairo_image_surface_get_stride(surface->surface) != w * 4) {
            surface.reset();
            return nullptr;
        }
        return surface->row(0);
    };
    bool decoderWantedMemory = false;
    if (!decodePictureInto(bytes, size, PixelLayout::kPremultipliedARGB, room, &decoderWantedMemory)) {
        mLastStatus = noRoom || decoderWantedMemory ? OutOfMemory : UnknownImageFormat;
        return;
    }
    cairo_surface_mark_dirty(surface->surface);
    // Handed over only after a complete decode, so a failed one leaves no half-filled picture.
    mSurface = std::move(surface);
}

Status Bitmap::SetResolution(REAL dpiX, REAL dpiY) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(dpiX > 0) || !(dpiY > 0))
        return InvalidParameter;
    mDpiX = dpiX;
    mDpiY = dpiY;
    return Ok;
}

Status Bitmap::GetPixel(INT x, INT y, Color* color) const {
    if (!mSurface || !color || x < 0 || y < 0 || x >= mSurface->width || y >= mSurface->height)
        return InvalidParameter;
    cairo_surface_flush(mSurface->surface);
    unsigned char straight[4];
    detail::unpremultiplyRow(mSurface->row(y) + 4 * x, straight, 1);
    *color = Color(straight[3], straight[2], straight[1], straight[0]);
    return Ok;
}

// Replaces the pixel without blending. Faint colours lose detail in premultiplied storage: red 100
// at alpha 1 is stored as 0 and reads back as 0.
Status Bitmap::SetPixel(INT x, INT y, const Color& color) {
    if (!mSurface || x < 0 || y < 0 || x >= mSurface->width || y >= mSurface->height)
        return InvalidParameter;
    cairo_surface_flush(mSurface->surface);
    const unsigned char straight[4] = {color.GetB(), color.GetG(), color.GetR(), color.GetA()};
    detail::premultiplyRow(straight, mSurface->row(y) + 4 * x, 1);
    cairo_surface_mark_dirty(mSurface->surface);
    return Ok;
}

Status Bitmap::LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data) {
    // One lock at a time: a second call fails until UnlockBits. A bitmap without pixels answers
    // WrongState, the other cases InvalidParameter.
    if (!mSurface || !data || mLock || format != PixelFormat32bppARGB)
        return !mSurface ? WrongState : InvalidParameter;
    Rect area{0, 0, mSurface->width, mSurface->height};
    if (rect)
        area = *rect;
    if (area.X < 0 || area.Y < 0 || area.Width <= 0 || area.Height <= 0 || area.X + area.Width > mSurface->width ||
        area.Y + area.Height > mSurface->height)
        return InvalidParameter;
    auto lock = std::make_unique<Lock>();
    lock->rect = area;
    lock->flags = flags;
    const auto stride = static_cast<std::size_t>(area.Width) * 4;
    lock->pixels.resize(stride * static_cast<std::size_t>(area.Height));
    cairo_surface_flush(mSurface->surface);
    // Filled whatever the flags say, so pixels that a writing caller leaves alone still hold the
    // picture's colour when they are stored back.
    for (int y = 0; y < area.Height; ++y)
        detail::unpremultiplyRow(mSurface->row(area.Y + y) + 4 * area.X, lock->pixels.data() + stride * detail::sz(y), area.Width);
    lock->data.Width = static_cast<UINT>(area.Width);
    lock->data.Height = static_cast<UINT>(area.Height);
    lock->data.Stride = static_cast<INT>(stride);
    lock->data.PixelFormat = format;
    lock->data.Scan0 = lock->pixels.data();
    *data = lock->data;
    // Moving the pointer leaves the Lock where it is on the heap, so the Scan0 already handed out
    // stays valid.
    mLock = std::move(lock);
    return Ok;
}

Status Bitmap::UnlockBits(BitmapData* data) {
    // Scan0 is what identifies the lock. The area and flags are taken from the bitmap's own
    // record, so changes to the caller's other fields have no effect.
    if (!mLock || !data || data->Scan0 != mLock->pixels.data())
        return InvalidParameter;
    // Without the write flag, whatever the caller changed in the copy is dropped.
    if (mLock->flags & ImageLockModeWrite) {
        const Rect& area = mLock->rect;
        const auto stride = static_cast<std::size_t>(area.Width) * 4;
        for (int y = 0; y < area.Height; ++y)
            detail::premultiplyRow(mLock->pixels.data() + stride * detail::sz(y), mSurface->row(area.Y + y) + 4 * area.X,
                                   area.Width);
        cairo_surface_mark_dirty(mSurface->surface);
    }
    mLock.reset();
    return Ok;
}

Status Bitmap::GetHBITMAP(const Color& background, HBITMAP* bitmap) const {
    if (!bitmap)
        return InvalidParameter;
    *bitmap = nullptr;
    if (!mSurface)
        return WrongState;
    auto made = std::make_unique<GdiBitmap>();
    const int w = mSurface->width, h = mSurface->height;
    made->bits.resize(detail::sz(w) * detail::sz(h) * 4);
    cairo_surface_flush(mSurface->surface);
    const unsigned bg[4] = {background.GetB(), background.GetG(), background.GetR(), background.GetA()};
    for (int y = 0; y < h; ++y) {
        const unsigned char* in = mSurface->row(y);
        unsigned char* out = made->bits.data() + detail::sz(y) * detail::sz(w) * 4;
        for (int x = 0; x < w * 4; x += 4) {
            // Half-transparent red, stored as red 128 and alpha 128, over opaque white gives red
            // 128 + 255 * 127 / 255 = 255 and green 0 + 127 = 127.
            const unsigned a = in[x + 3];
            // Premultiplied source over the (premultiplied) background.
            for (int j = 0; j < 4; ++j) {
                const unsigned under = j < 3 ? bg[j] * bg[3] / 255 : bg[3];
                out[x + j] = static_cast<unsigned char>(std::min(255u, in[x + j] + under * (255 - a) / 255));
            }
        }
    }
    made->header.bmWidth = w;
    made->header.bmHeight = h;
    made->header.bmWidthBytes = w * 4;
    // Set after the last resize, when the address is final. The caller then owns the handle and
    // frees it with DeleteObject.
    made->header.bmBits = made->bits.data();
    *bitmap = made.release();
    return Ok;
}

// Metafiles ----------------------------------------------------------------------------------

Metafile::Metafile(HDC reference, const RectF& frame, MetafileFrameUnit, EmfType, const WCHAR* description) {
    // Without a reference context the resolution stays at 96. The frame unit and the metafile type
    // have no effect.
    if (reference) {
        mDpiX = static_cast<REAL>(reference->dpi);
        mDpiY = static_cast<REAL>(reference->dpi);
    }
    start(frame, description);
}

Metafile::Metafile(const WCHAR* fileName, HDC reference, const RectF& frame, MetafileFrameUnit unit, EmfType type,
                   const WCHAR* description)
    : Metafile(reference, frame, unit, type, description) {
    // The delegated constructor has already made the surface; the name is needed only when
    // recording ends.
    mFileName = fileName ? fileName : L"";
}

Metafile::Metafile(IStream* stream, HDC reference, const RectF& frame, MetafileFrameUnit unit, EmfType type,
                   const WCHAR* description)
    : Metafile(reference, frame, unit, type, description) {
    mStream = stream;
}

Metafile::~Metafile() {
    // Covers a metafile whose recording nobody ended; the flag keeps a finished one from being
    // written twice.
    if (!mRecorded)
        endRecording();
}

void Metafile::start(const RectF& frame, const WCHAR* description) {
    mFrame = frame;
    mDescription = description ? description : L"";
    // The raster covers the whole frame: a width of 100.2 gets 101 pixels, while mFrame keeps
    // 100.2 for the header and the written file.
    const double w = std::ceil(static_cast<double>(frame.Width));
    const double h = std::ceil(static_cast<double>(frame.Height));
    // The condition is negated as a whole so that a NaN side fails too, before the conversion to
    // int.
    if (!(w >= 1 && h >= 1 && w <= Bitmap::kMaxSide && h <= Bitmap::kMaxSide)) {
        mLastStatus = InvalidParameter;
        return;
    }
    mSurface = std::make_unique<detail::Surface>(static_cast<int>(w), static_cast<int>(h));
    if (!mSurface->ok()) {
        mSurface.reset();
        mLastStatus = OutOfMemory;
    }
}

std::vector<BYTE> Metafile::emfBytes() const {
    if (!mSurface)
        return {};
    return detail::enhancedMetafile(*mSurface, mFrame.Width, mFrame.Height, mDescription, mDpiX, mDpiY);
}

Status Metafile::GetMetafileHeader(MetafileHeader* header) const {
    if (!header)
        return InvalidParameter;
    header->DpiX = mDpiX;
    header->DpiY = mDpiY;
    header->Bounds = RectF{0, 0, mFrame.Width, mFrame.Height};
    // The header is filled even when there is no surface; only the status tells the two apart.
    return mSurface ? Ok : WrongState;
}

HENHMETAFILE Metafile::GetHENHMETAFILE() {
    if (!mSurface)
        return nullptr;
    try {
        // The handle gets its own bytes and does not depend on the metafile afterwards;
        // DeleteEnhMetaFile frees it.
        auto handle = std::make_unique<GdiEnhMetaFile>();
        handle->bytes = emfBytes();
        return handle.release();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

// Ends in the destructor of a drawing context as well: memory that runs out is the metafile's
// status, never an exception.
void Metafile::endRecording() {
    // Set before anything can fail, so the destructor does not try a failed write again.
    mRecorded = true;
    if (!mSurface)
        return;
    try {
        if (!mFileName.empty())
            mLastStatus = detail::writeWholeFile(detail::fileSystemName(mFileName.c_str()), emfBytes());
        if (mStream)
            mLastStatus = detail::writeToStream(mStream, emfBytes());
    } catch (const std::bad_alloc&) {
        mLastStatus = OutOfMemory;
    }
}

// Start-up ------------------------------------------------------------------------------------

namespace {
// Start-ups not yet matched by a shutdown; the library counts as started while this is above zero.
int gStarted = 0;
}

Status GdiplusStartup(std::uintptr_t* token, const GdiplusStartupInput* input, void*) {
    if (!token || !input)
        return InvalidParameter;
    if (input->GdiplusVersion != 1)
        return UnsupportedGdiplusVersion;
    ++gStarted;
    *token = static_cast<std::uintptr_t>(gStarted);
    return Ok;
}

void GdiplusShutdown(std::uintptr_t token) {
    // Tokens are not matched to their start-up: a non-zero one takes one off the count, which
    // can't fall below zero.
    if (token != 0 && gStarted > 0)
        --gStarted;
}

bool GdiplusIsStarted() { return gStarted > 0; }

} // namespace Gdiplus

namespace gdiplus::host {
std::size_t PicturesDecoded() { return Gdiplus::gPicturesDecoded; }
void SetBitmapSizeWithoutMemory(int width, int height) {
    Gdiplus::gBitmapSizeWithoutMemory = {width, height};
}
} // namespace gdiplus::host

// GDI ------------------------------------------------------------------------------------------

HDC GetDC(HWND) { return new GdiDC; }
int ReleaseDC(HWND, HDC dc) {
    // GetDC allocates a new context for each call, so releasing it means deleting it.
    delete dc;
    return 1;
}
HDC CreateCompatibleDC(HDC dc) {
    auto* made = new GdiDC;
    if (dc)
        made->dpi = dc->dpi;
    return made;
}
int DeleteDC(HDC dc) {
    delete dc;
    return dc ? 1 : 0;
}

Gdiplus::UINT GetEnhMetaFileBits(HENHMETAFILE file, Gdiplus::UINT size, Gdiplus::BYTE* bytes) {
    if (!file)
        return 0;
    const auto count = static_cast<Gdiplus::UINT>(file->bytes.size());
    // Allows the usual two calls: first with null to learn the size, then with a buffer of that
    // size.
    if (!bytes)
        return count;
    // A buffer that is too small gets the first part of the file, and the result tells how much.
    const Gdiplus::UINT copied = std::min(size, count);
    std::memcpy(bytes, file->bytes.data(), copied);
    return copied;
}

int DeleteEnhMetaFile(HENHMETAFILE file) {
    delete file;
    return file ? 1 : 0;
}

int GetObjectW(HBITMAP bitmap, int size, void* out) {
    if (!bitmap || !out || size < static_cast<int>(sizeof(BITMAP)))
        return 0;
    // The copied bmBits still points at the bitmap's own pixels, so it is valid only until
    // DeleteObject.
    std::memcpy(out, &bitmap->header, sizeof(BITMAP));
    return static_cast<int>(sizeof(BITMAP));
}

int DeleteObject(HBITMAP bitmap) {
    delete bitmap;
    return bitmap ? 1 : 0;
}
