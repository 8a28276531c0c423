#pragma once

// The few GDI calls around the drawing interface: the screen's and memory device contexts
// that metafiles are recorded against, and the bitmap and enhanced-metafile handles that
// pictures leave as (for the clipboard). A memory context here only carries a resolution.
#include "windows/gdiplus/GdiPlusTypes.h"

#include <cstdint>
#include <vector>

HDC GetDC(HWND window);                 // the screen's context for no window
int ReleaseDC(HWND window, HDC dc);     // 1 when released
HDC CreateCompatibleDC(HDC dc);
int DeleteDC(HDC dc);                   // 1 when deleted

// Enhanced metafile handles: the whole file's bytes.
struct GdiEnhMetaFile {
    std::vector<unsigned char> bytes;
};
Gdiplus::UINT GetEnhMetaFileBits(HENHMETAFILE file, Gdiplus::UINT size, Gdiplus::BYTE* bytes);   // the size when bytes is null
int DeleteEnhMetaFile(HENHMETAFILE file);

// A device-independent bitmap: 32 bits per pixel, bytes B, G, R, A, rows from the top.
struct BITMAP {
    std::int32_t bmType = 0;
    std::int32_t bmWidth = 0;
    std::int32_t bmHeight = 0;
    std::int32_t bmWidthBytes = 0;
    std::uint16_t bmPlanes = 1;
    std::uint16_t bmBitsPixel = 32;
    void* bmBits = nullptr;
};
int GetObjectW(HBITMAP bitmap, int size, void* out);   // fills a BITMAP; the bytes written, 0 on failure
int DeleteObject(HBITMAP bitmap);
