#pragma once

// Stand-in for the GDI calls around enhanced metafiles, old-style metafile handles and
// bitmap handles that the Windows readers and writers make, over the drawing-interface
// stand-in. Enhanced metafiles here are the drawing interface's own: a header and one
// 32-bit bitmap record, so reading one back means reading that bitmap.
#include "windows/gdiplus/GdiPlusGdi.h"

#include <cstdint>
#include <memory>

namespace Gdiplus {
class Bitmap;
}

struct RECTL {
    std::int32_t left = 0;
    std::int32_t top = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
};
using RECT = RECTL;
struct SIZEL {
    std::int32_t cx = 0;
    std::int32_t cy = 0;
};
struct POINT {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

// The 108-byte header record of an enhanced metafile: bounds in device units, frame in
// hundredths of a millimetre.
struct ENHMETAHEADER {
    std::uint32_t iType = 0;
    std::uint32_t nSize = 0;
    RECTL rclBounds;
    RECTL rclFrame;
    std::uint32_t dSignature = 0;
    std::uint32_t nVersion = 0;
    std::uint32_t nBytes = 0;
    std::uint32_t nRecords = 0;
    std::uint16_t nHandles = 0;
    std::uint16_t sReserved = 0;
    std::uint32_t nDescription = 0;
    std::uint32_t offDescription = 0;
    std::uint32_t nPalEntries = 0;
    SIZEL szlDevice;
    SIZEL szlMillimeters;
    std::uint32_t cbPixelFormat = 0;
    std::uint32_t offPixelFormat = 0;
    std::uint32_t bOpenGL = 0;
    SIZEL szlMicrometers;
};
static_assert(sizeof(ENHMETAHEADER) == 108);

// A handle of the bytes of an enhanced metafile; null for bytes that are none
// (ERROR_INVALID_DATA) or where memory ran out (ERROR_NOT_ENOUGH_MEMORY), as GetLastError tells.
HENHMETAFILE SetEnhMetaFileBits(Gdiplus::UINT size, const Gdiplus::BYTE* bytes);
// A copy in memory (no file name) or written to the named file ("\" read as "/"); null
// when the copy cannot be made, as GetLastError tells (ERROR_NOT_ENOUGH_MEMORY where memory ran
// out). The source stays the caller's; so does the copy.
HENHMETAFILE CopyEnhMetaFileW(HENHMETAFILE source, const wchar_t* fileName);
// Copies up to size bytes of the header (at most 108); with no header, the size it has.
Gdiplus::UINT GetEnhMetaFileHeader(HENHMETAFILE file, Gdiplus::UINT size, ENHMETAHEADER* header);

// Old-style metafiles, only carried through the clipboard.
struct GdiMetaFile;
using HMETAFILE = GdiMetaFile*;
HMETAFILE SetMetaFileBitsEx(Gdiplus::UINT size, const Gdiplus::BYTE* bytes);
Gdiplus::UINT GetMetaFileBitsEx(HMETAFILE file, Gdiplus::UINT size, void* bytes);
int DeleteMetaFile(HMETAFILE file);
inline constexpr std::int32_t MM_TEXT_MAPPING = 1;
// The clipboard's metafile picture block: mapping mode, extents and the metafile handle
// (the handle is pointer-sized here, so the block is 24 bytes, not 16).
struct METAFILEPICT {
    std::int32_t mm = 0;
    std::int32_t xExt = 0;
    std::int32_t yExt = 0;
    HMETAFILE hMF = nullptr;
};

// Recording an enhanced metafile from a device context. The stand-in's device contexts
// carry no pixels, so the block copy records the frame's area as white.
inline constexpr int HORZSIZE = 4;
inline constexpr int VERTSIZE = 6;
inline constexpr int HORZRES = 8;
inline constexpr int VERTRES = 10;
inline constexpr std::uint32_t SRCCOPY = 0x00CC0020;
inline constexpr int MM_TEXT = 1;
inline constexpr int MM_ANISOTROPIC = 8;
HDC CreateEnhMetaFileW(HDC reference, const wchar_t* fileName, const RECT* frame, const wchar_t* description);
HENHMETAFILE CloseEnhMetaFile(HDC recording);
int BitBlt(HDC target, int x, int y, int width, int height, HDC source, int sourceX, int sourceY,
           std::uint32_t operation);
int GetDeviceCaps(HDC dc, int index);
int DPtoLP(HDC dc, POINT* points, int count);
int SetMapMode(HDC dc, int mode);
int SetWindowExtEx(HDC dc, int x, int y, SIZEL* previous);
int SetViewportExtEx(HDC dc, int x, int y, SIZEL* previous);

// Not GDI calls: the drawing interface's pictures of a bitmap handle and of an enhanced
// metafile handle (the roles of its constructors from handles). The handle stays the
// caller's; null when it holds no picture or the picture found no memory, as `status` tells
// (OutOfMemory for the latter), as the constructors' last status would.
std::unique_ptr<Gdiplus::Bitmap> BitmapFromHBITMAP(HBITMAP bitmap, Gdiplus::Status& status);
std::unique_ptr<Gdiplus::Bitmap> BitmapFromHENHMETAFILE(HENHMETAFILE file, Gdiplus::Status& status);
// A bitmap handle of straight B, G, R, A rows from the top (tests and resources).
HBITMAP CreateBitmapFromPixels(int width, int height, const unsigned char* bgra);

namespace gdi::host {
// Device contexts made and not yet deleted by the recording calls, so tests see leaks.
int LiveRecordingContexts();
} // namespace gdi::host
