/*
 * Turns metafile bytes, bitmap handles and recording contexts into pictures and metafile handles.
 * Reading walks the records to the first bitmap record and decodes it into Pixels; making goes the
 * other way, from Pixels through a Gdiplus bitmap to a new recording. SetEnhMetaFileBits,
 * CopyEnhMetaFileW and CloseEnhMetaFile all end in recordPixels, so their handles hold a fresh
 * recording and not the caller's bytes. CreateEnhMetaFileW only notes its arguments in a table
 * keyed by device context, and CloseEnhMetaFile must follow with the same context to make the
 * metafile and drop the entry.
 */
#include "windows/gdi/WinGdi.h"

#include "linux/ReplacingFile.h"
#include "windows/crt/WStdio.h"
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/user/WinBase.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <map>
#include <new>
#include <span>
#include <utility>
#include <vector>

// The bytes are kept just as they were handed in and are not parsed here, so a block of any
// content makes a handle as long as it is not empty.
struct GdiMetaFile {
    std::vector<unsigned char> bytes;
};

namespace {

using Gdiplus::BYTE;
using Gdiplus::UINT;

constexpr std::uint32_t kHeaderRecord = 1;
constexpr std::uint32_t kStretchBitsRecord = 81;
constexpr std::uint32_t kEndRecord = 14;
constexpr std::uint32_t kSignature = 0x464D4520;   // " EMF"
constexpr std::size_t kHeaderSize = sizeof(ENHMETAHEADER);
// A bitmap record must be at least this long before its fields are read; the furthest of them ends
// at byte 64.
constexpr std::size_t kStretchBitsFixedSize = 80;
constexpr std::size_t kBitmapInfoHeaderSize = 40;
// The reference device of the stand-in: a 1920 x 1080 screen at 96 pixels per inch.
constexpr int kScreenPixelsX = 1920;
constexpr int kScreenPixelsY = 1080;
// These follow from the pixels at 96 per inch: 1920 / 96 * 25.4 is 508, and 1080 / 96 * 25.4 is
// 285.75, rounded to 286.
constexpr int kScreenMillimetresX = 508;
constexpr int kScreenMillimetresY = 286;

// Puts the value together low byte first, so neither the alignment of `at` nor the machine's byte
// order matters: 20 45 4D 46 reads as 0x464D4520. There is no bounds check; the caller must know
// that four bytes lie at `at`.
std::uint32_t u32At(std::span<const unsigned char> b, std::size_t at) {
    return static_cast<std::uint32_t>(b[at]) | static_cast<std::uint32_t>(b[at + 1]) << 8 |
           static_cast<std::uint32_t>(b[at + 2]) << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::int32_t i32At(std::span<const unsigned char> b, std::size_t at) {
    return static_cast<std::int32_t>(u32At(b, at));
}
std::uint16_t u16At(std::span<const unsigned char> b, std::size_t at) {
    return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
}

// The handle's bytes where they lie, not a copy: a metafile is as large as its pixels.
std::span<const unsigned char> bytesOf(HENHMETAFILE file) {
    // A null handle becomes an empty span, which fails the size test of isEnhancedMetafile, so
    // callers need no null check of their own.
    if (!file)
        return {};
    return file->bytes;
}

// The size test stands first because the reads after it use fixed offsets. A header may declare as
// few as 88 bytes, but the block must hold 108, as GetEnhMetaFileHeader copies up to that many.
// The declared size must also fit the block, since decodeEnhancedMetafile starts its walk there.
bool isEnhancedMetafile(std::span<const unsigned char> b) {
    return b.size() >= kHeaderSize && u32At(b, 0) == kHeaderRecord && u32At(b, 40) == kSignature &&
           u32At(b, 4) >= 88 && u32At(b, 4) <= b.size();
}

// The straight B, G, R, A pixels (rows from the top) of the first 32-bit bitmap record.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bgra;
};

// Reads one record that the caller has already found to lie wholly inside `b`. `out` is touched
// only after all checks have passed, so a refused record leaves it as it was.
bool decodeStretchBits(std::span<const unsigned char> b, std::size_t at, std::size_t size, Pixels& out) {
    if (size < kStretchBitsFixedSize)
        return false;
    // Both offsets count from the start of the record, not of the metafile.
    const std::uint32_t offInfo = u32At(b, at + 48), offBits = u32At(b, at + 56), bitsSize = u32At(b, at + 60);
    // The limits are tested by subtraction because a 32-bit sum could wrap: an offset of
    // 0xFFFFFFF0 plus a size of 0x20 would come out as 0x10 and seem to fit.
    if (offInfo > size || size - offInfo < kBitmapInfoHeaderSize || offBits > size || bitsSize > size - offBits)
        return false;
    const std::size_t info = at + offInfo;
    const std::int32_t w = i32At(b, info + 4), h = i32At(b, info + 8);
    const std::uint16_t bitCount = u16At(b, info + 14);
    const std::uint32_t compression = u32At(b, info + 16);
    // Widened before the sign is turned, since the lowest 32-bit value has no positive counterpart
    // in 32 bits.
    const std::int64_t rows64 = h < 0 ? -static_cast<std::int64_t>(h) : h;
    // Only uncompressed 32-bit pixels are read. Limiting both sides here also bounds the memory
    // reserved below.
    if (bitCount != 32 || compression != 0 || w <= 0 || w > Gdiplus::Bitmap::kMaxSide || rows64 <= 0 ||
        rows64 > Gdiplus::Bitmap::kMaxSide)
        return false;
    const auto rows = static_cast<std::int32_t>(rows64);
    // Rows of 4-byte pixels need no padding: a bitmap 3 wide and 2 high has a stride of 12 and
    // needs 24 bytes.
    const std::size_t stride = static_cast<std::size_t>(w) * 4;
    if (bitsSize < stride * static_cast<std::size_t>(rows))
        return false;
    out.width = w;
    out.height = rows;
    out.bgra.clear();
    out.bgra.reserve(stride * static_cast<std::size_t>(rows)); // filled by the rows, never cleared first
    for (std::int32_t y = 0; y < rows; ++y) {
        // With a height of 3, output row 0 is taken from stored row 2 and output row 2 from stored
        // row 0; a negative height keeps the stored order.
        const std::int32_t from = h > 0 ? rows - 1 - y : y;   // positive heights run from the bottom
        const unsigned char* row = b.data() + at + offBits + stride * static_cast<std::size_t>(from);
        out.bgra.insert(out.bgra.end(), row, row + stride);
    }
    return true;
}

bool decodeEnhancedMetafile(std::span<const unsigned char> b, Pixels& out) {
    if (!isEnhancedMetafile(b))
        return false;
    std::size_t at = u32At(b, 4);
    // `at` stays within b.size() throughout, so the subtraction cannot wrap. Eight bytes are the
    // type and size that each record begins with.
    while (b.size() - at >= 8) {
        const std::uint32_t type = u32At(b, at), size = u32At(b, at + 4);
        // A size under 8 could leave the walk standing still, with 0 forever, and one past the end
        // would carry `at` outside the bytes.
        if (size < 8 || size > b.size() - at)
            return false;
        // The first bitmap record decides the result; when it cannot be decoded, no later one is
        // tried.
        if (type == kStretchBitsRecord)
            return decodeStretchBits(b, at, size, out);
        if (type == kEndRecord)
            return false;
        at += size;
    }
    return false;
}

// The pixels' picture; null where it cannot be made, `status` telling why (OutOfMemory where it
// found no memory).
std::unique_ptr<Gdiplus::Bitmap> bitmapOfPixels(int width, int height, const unsigned char* bgra,
                                                bool premultiplied, Gdiplus::Status& status) {
    auto bitmap = std::make_unique<Gdiplus::Bitmap>(width, height, Gdiplus::PixelFormat32bppARGB);
    status = bitmap->GetLastStatus();
    if (status != Gdiplus::Ok)
        return nullptr;
    Gdiplus::BitmapData data;
    const Gdiplus::Rect all{0, 0, width, height};
    status = bitmap->LockBits(&all, Gdiplus::ImageLockModeWrite, Gdiplus::PixelFormat32bppARGB, &data);
    if (status != Gdiplus::Ok)
        return nullptr;
    auto* target = static_cast<unsigned char*>(data.Scan0);
    // The pixels are counted in one run, without regard to rows, so this relies on the locked rows
    // following each other with no gap.
    const std::size_t count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    for (std::size_t i = 0; i < count; ++i) {
        const unsigned char* p = bgra + 4 * i;
        unsigned char* q = target + 4 * i;
        const unsigned a = p[3];
        // Premultiplied channels are divided by their alpha again: 64 at alpha 128 becomes 64 *
        // 255 / 128, which is 127. A channel above its alpha is capped, as 200 at alpha 100 would
        // give 510. Alpha 0 is left out to avoid dividing by zero, and alpha 255 would change
        // nothing.
        for (int j = 0; j < 3; ++j)
            q[j] = premultiplied && a != 0 && a != 255 ? static_cast<unsigned char>(std::min(255u, p[j] * 255u / a))
                                                     : p[j];
        q[3] = p[3];
    }
    status = bitmap->UnlockBits(&data);
    if (status != Gdiplus::Ok)
        return nullptr;
    return bitmap;
}

// The thread's last error for a call that failed with the drawing interface's status.
void setLastErrorOf(Gdiplus::Status status) {
    // Every failure other than a want of memory is reported as invalid data.
    SetLastError(status == Gdiplus::OutOfMemory ? ERROR_NOT_ENOUGH_MEMORY : ERROR_INVALID_DATA);
}

// The picture recorded on the metafile: the drawing interface's status.
Gdiplus::Status recordOn(Gdiplus::Metafile& metafile, Gdiplus::Bitmap& picture) {
    if (const Gdiplus::Status status = metafile.GetLastStatus(); status != Gdiplus::Ok)
        return status;
    // The context is destroyed when this function returns, which ends the recording before
    // recordPixels asks the metafile for its handle.
    Gdiplus::Graphics context(&metafile);
    // With pixels as the page unit, the picture is drawn in the same unit as the frame that
    // recordPixels gives.
    context.SetPageUnit(Gdiplus::UnitPixel);
    return context.DrawImage(&picture, 0, 0);
}

// The stand-in's enhanced metafiles are the drawing interface's recordings: a copy is a new
// recording of the same pixels on a frame of their size. Null where it cannot be made, the last
// error telling whether memory ran out. The pixels go once their picture is made and the picture
// once it is recorded: a metafile is as large as its pixels, and each step holds two of them.
HENHMETAFILE recordPixels(Pixels pixels, const wchar_t* description) {
    const Gdiplus::RectF frame{0, 0, static_cast<Gdiplus::REAL>(pixels.width),
                               static_cast<Gdiplus::REAL>(pixels.height)};
    Gdiplus::Status status = Gdiplus::Ok;
    std::unique_ptr<Gdiplus::Bitmap> picture =
        bitmapOfPixels(pixels.width, pixels.height, pixels.bgra.data(), false, status);
    // Swapping with an empty vector gives the memory back at once, where clear() would keep it.
    // The picture has its own copy of the pixels by now.
    std::vector<unsigned char>().swap(pixels.bgra);
    if (!picture) {
        setLastErrorOf(status);
        return nullptr;
    }
    HDC screen = GetDC(nullptr);
    Gdiplus::Metafile metafile(screen, frame, Gdiplus::MetafileFrameUnitPixel, Gdiplus::EmfTypeEmfOnly,
                               description);
    // The screen context is needed only while the metafile is constructed.
    ReleaseDC(nullptr, screen);
    status = recordOn(metafile, *picture);
    // Released before GetHENHMETAFILE, so that the picture and the recording's bytes need not be
    // held together.
    picture.reset();
    if (status != Gdiplus::Ok) {
        setLastErrorOf(status);
        return nullptr;
    }
    // The recording's bytes are made here: a null handle is a want of memory.
    HENHMETAFILE file = metafile.GetHENHMETAFILE();
    if (!file)
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return file;
}

// The header's description, up to its first U+0000 as a recording takes it.
std::wstring descriptionOf(std::span<const unsigned char> b) {
    std::wstring text;
    // The caller must have passed `b` through the header check, as these fields are read without
    // one. The count is in 16-bit units and the offset in bytes.
    const std::uint32_t count = u32At(b, offsetof(ENHMETAHEADER, nDescription));
    const std::uint32_t offset = u32At(b, offsetof(ENHMETAHEADER, offDescription));
    // Dividing the room left avoids doubling a count that could overflow: 200 bytes with the
    // description at 108 leave 92, enough for 46 units. A description that does not fit is taken
    // as empty, and the metafile is still accepted.
    if (count == 0 || offset > b.size() || (b.size() - offset) / 2 < count)
        return text;
    for (std::uint32_t i = 0; i < count && u16At(b, offset + 2 * i) != 0; ++i)
        text += static_cast<wchar_t>(u16At(b, offset + 2 * i));
    return text;
}

// The bytes written as the named file: 0, or the errno value.
int writeFile(const wchar_t* name, std::span<const unsigned char> bytes) {
    return WriteWholeFile(crt::host::SystemNameOf(name), bytes.data(), bytes.size(), true);
}

// What CreateEnhMetaFileW was told, held by value until CloseEnhMetaFile, so the caller's frame
// and strings need not outlive the first call.
struct Recording {
    RECT frame;   // hundredths of a millimetre
    std::wstring description;
    std::wstring fileName;
};
// The one table of open recordings, built on first use.
std::map<HDC, Recording>& recordings() {
    static std::map<HDC, Recording> table;
    return table;
}

} // namespace

// The bytes are only read, so they remain the caller's. They are decoded to pixels and recorded
// anew, and other records in them are not carried over.
HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* bytes) {
    try {
        // Null bytes count as an empty block whatever `size` says, and so end as
        // ERROR_INVALID_DATA.
        const std::span<const unsigned char> b(bytes, bytes ? size : 0);
        Pixels pixels;
        if (!decodeEnhancedMetafile(b, pixels)) {
            SetLastError(ERROR_INVALID_DATA);
            return nullptr;
        }
        const std::wstring description = descriptionOf(b);
        return recordPixels(std::move(pixels), description.empty() ? nullptr : description.c_str());
    } catch (const std::bad_alloc&) {
        // The pixel buffer can be large, so running out of memory is an expected failure here and
        // is turned into a null handle instead of an exception.
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
}

HENHMETAFILE CopyEnhMetaFileW(HENHMETAFILE source, const wchar_t* fileName) {
    const std::span<const unsigned char> bytes = bytesOf(source);
    if (!isEnhancedMetafile(bytes)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    // The copy is made before the file is written, so that a copy without memory leaves the file
    // as it was.
    HENHMETAFILE copy = SetEnhMetaFileBits(static_cast<UINT>(bytes.size()), bytes.data());
    if (copy == nullptr || fileName == nullptr)
        return copy;
    // The file receives the source's own bytes, unlike the returned handle, which is a new
    // recording.
    if (const int error = writeFile(fileName, bytes); error != 0) {
        // The copy is deleted before the error is set, so that nothing the deletion does can
        // replace the code the caller will read.
        DeleteEnhMetaFile(copy);
        SetLastError(error == ENOMEM ? ERROR_NOT_ENOUGH_MEMORY : ERROR_WRITE_FAULT);
        return nullptr;
    }
    return copy;
}

UINT GetEnhMetaFileHeader(HENHMETAFILE file, UINT size, ENHMETAHEADER* header) {
    const std::span<const unsigned char> bytes = bytesOf(file);
    if (!isEnhancedMetafile(bytes))
        return 0;
    if (!header)
        return static_cast<UINT>(kHeaderSize);
    // A caller with room for 88 bytes gets 88, and one offering 200 gets 108; the return value
    // tells how many were written.
    const std::size_t copied = std::min<std::size_t>(size, kHeaderSize);
    std::memcpy(header, bytes.data(), copied);   // the record's layout is the structure's
    return static_cast<UINT>(copied);
}

HMETAFILE SetMetaFileBitsEx(UINT size, const BYTE* bytes) {
    if (!bytes || size == 0)
        return nullptr;
    // The caller owns the handle and frees it with DeleteMetaFile.
    auto* file = new GdiMetaFile;
    file->bytes.assign(bytes, bytes + size);
    return file;
}

UINT GetMetaFileBitsEx(HMETAFILE file, UINT size, void* bytes) {
    if (!file)
        return 0;
    const auto count = static_cast<UINT>(file->bytes.size());
    // A call without a buffer asks for the size, so a caller can allocate and then call again. A
    // buffer that is too small gets the first `size` bytes.
    if (!bytes)
        return count;
    const UINT copied = std::min(size, count);
    std::memcpy(bytes, file->bytes.data(), copied);
    return copied;
}

int DeleteMetaFile(HMETAFILE file) {
    delete file;
    return file ? 1 : 0;
}

HDC CreateEnhMetaFileW(HDC reference, const wchar_t* fileName, const RECT* frame, const wchar_t* description) {
    // An empty or inverted frame is refused before a context is made, so there is nothing to
    // release.
    if (!frame || frame->right <= frame->left || frame->bottom <= frame->top)
        return nullptr;
    HDC dc = CreateCompatibleDC(reference);
    recordings()[dc] = Recording{*frame, description ? description : L"", fileName ? fileName : L""};
    return dc;
}

HENHMETAFILE CloseEnhMetaFile(HDC recording) {
    const auto found = recordings().find(recording);
    if (found == recordings().end())
        return nullptr;
    // Copied out first, because erasing the entry destroys it. The context is deleted here too,
    // before the size is checked, so the recording is over even when null is returned.
    const Recording r = found->second;
    recordings().erase(found);
    DeleteDC(recording);
    // Hundredths of a millimetre to pixels of the reference screen.
    Pixels pixels;
    // A frame 2540 wide, one inch, gives 2540 * 1920 / 50800 = 96 pixels. The height uses its own
    // ratio: 2540 * 1080 / 28600 is 95.9 and rounds to 96.
    pixels.width = static_cast<int>(std::lround((r.frame.right - r.frame.left) * kScreenPixelsX /
                                                (kScreenMillimetresX * 100.0)));
    pixels.height = static_cast<int>(std::lround((r.frame.bottom - r.frame.top) * kScreenPixelsY /
                                                 (kScreenMillimetresY * 100.0)));
    // A frame narrower than half a pixel rounds to 0 and is refused here.
    if (pixels.width < 1 || pixels.height < 1 || pixels.width > Gdiplus::Bitmap::kMaxSide ||
        pixels.height > Gdiplus::Bitmap::kMaxSide)
        return nullptr;
    // Setting all four channels to 255 makes each pixel opaque white.
    pixels.bgra.assign(static_cast<std::size_t>(pixels.width) * static_cast<std::size_t>(pixels.height) * 4, 255);
    HENHMETAFILE made = recordPixels(std::move(pixels), r.description.c_str());
    // A file that was asked for is part of the result: if it cannot be written, the finished
    // metafile is dropped as well.
    if (made && !r.fileName.empty() && writeFile(r.fileName.c_str(), bytesOf(made)) != 0) {
        DeleteEnhMetaFile(made);
        return nullptr;
    }
    return made;
}

// Only the arguments are checked and nothing is copied, so the result says whether the call was
// well formed.
int BitBlt(HDC target, int, int, int width, int height, HDC source, int, int, std::uint32_t) {
    return target && source && width >= 0 && height >= 0 ? 1 : 0;
}

// The answers are the constants CloseEnhMetaFile converts with, so a frame worked out from them
// comes back to its pixels: 100 pixels are 2645 hundredths of a millimetre, and 2645 * 1920 /
// 50800 rounds to 100.
int GetDeviceCaps(HDC dc, int index) {
    if (!dc)
        return 0;
    switch (index) {
    case HORZSIZE: return kScreenMillimetresX;
    case VERTSIZE: return kScreenMillimetresY;
    case HORZRES: return kScreenPixelsX;
    case VERTRES: return kScreenPixelsY;
    default: return 0;
    }
}

int DPtoLP(HDC dc, POINT*, int count) { return dc && count >= 0 ? 1 : 0; }   // device units are logical ones
// The previous mode is reported as MM_TEXT whatever was set before, as no mode is stored. The two
// extent calls below likewise store nothing and leave `previous` untouched.
int SetMapMode(HDC dc, int) { return dc ? MM_TEXT : 0; }
int SetWindowExtEx(HDC dc, int, int, SIZEL*) { return dc ? 1 : 0; }
int SetViewportExtEx(HDC dc, int, int, SIZEL*) { return dc ? 1 : 0; }

std::unique_ptr<Gdiplus::Bitmap> BitmapFromHBITMAP(HBITMAP handle, Gdiplus::Status& status) {
    BITMAP header;
    // Set ahead of the checks so that an early return already carries the reason; bitmapOfPixels
    // replaces it afterwards.
    status = Gdiplus::InvalidParameter;
    if (GetObjectW(handle, static_cast<int>(sizeof header), &header) == 0 || !header.bmBits || header.bmWidth <= 0 ||
        header.bmHeight <= 0 || header.bmWidth > Gdiplus::Bitmap::kMaxSide || header.bmHeight > Gdiplus::Bitmap::kMaxSide)
        return nullptr;
    // A bitmap handle's channels are taken as premultiplied, so they are turned to straight ones,
    // unlike those of a metafile.
    return bitmapOfPixels(header.bmWidth, header.bmHeight, static_cast<const unsigned char*>(header.bmBits),
                          true, status);
}

std::unique_ptr<Gdiplus::Bitmap> BitmapFromHENHMETAFILE(HENHMETAFILE file, Gdiplus::Status& status) {
    try {
        Pixels pixels;
        status = Gdiplus::InvalidParameter;
        // A null handle and a metafile without a readable bitmap record both leave with
        // InvalidParameter.
        if (!decodeEnhancedMetafile(bytesOf(file), pixels))
            return nullptr;
        return bitmapOfPixels(pixels.width, pixels.height, pixels.bgra.data(), false, status);
    } catch (const std::bad_alloc&) {
        status = Gdiplus::OutOfMemory;
        return nullptr;
    }
}

HBITMAP CreateBitmapFromPixels(int width, int height, const unsigned char* bgra) {
    if (!bgra || width <= 0 || height <= 0 || width > Gdiplus::Bitmap::kMaxSide || height > Gdiplus::Bitmap::kMaxSide)
        return nullptr;
    Gdiplus::Status status = Gdiplus::Ok;
    const std::unique_ptr<Gdiplus::Bitmap> bitmap = bitmapOfPixels(width, height, bgra, false, status);
    HBITMAP handle = nullptr;
    // The background passed for the conversion is fully transparent. The handle is the caller's
    // and outlives the bitmap, which goes when this function returns.
    if (!bitmap || bitmap->GetHBITMAP(Gdiplus::Color(0, 0, 0, 0), &handle) != Gdiplus::Ok)
        return nullptr;
    return handle;
}

namespace gdi::host {
// An entry lives from CreateEnhMetaFileW to CloseEnhMetaFile, so the count returns to 0 once each
// recording has been closed.
int LiveRecordingContexts() { return static_cast<int>(recordings().size()); }
} // namespace gdi::host
