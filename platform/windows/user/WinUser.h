#pragma once

// Stand-in for the user32 calls of the Windows back end: the clipboard (one per process,
// held open by one caller at a time), the library's string table and bitmap resources,
// and the system beep. Texts of the string table are UTF-16.
#include "windows/gdiplus/GdiPlusTypes.h"

#include <cstdint>
#include <functional>
#include <string>

using HANDLE = void*;
struct HINSTANCE__;
using HINSTANCE = HINSTANCE__*;

inline constexpr unsigned CF_TEXT = 1;
inline constexpr unsigned CF_BITMAP = 2;
inline constexpr unsigned CF_METAFILEPICT = 3;
inline constexpr unsigned CF_UNICODETEXT = 13;
inline constexpr unsigned CF_ENHMETAFILE = 14;

// Fails while the clipboard is open (by anyone) or when a test makes it refuse.
int OpenClipboard(HWND owner);
int CloseClipboard();
// Needs the clipboard open; frees every flavour it holds.
int EmptyClipboard();
int IsClipboardFormatAvailable(unsigned format);
// Needs the clipboard open; the data stays the clipboard's.
HANDLE GetClipboardData(unsigned format);
// Needs the clipboard open; on success the clipboard owns the data (a bitmap handle for
// CF_BITMAP, an enhanced-metafile handle for CF_ENHMETAFILE, a global memory block for
// CF_METAFILEPICT and the text flavours) and answers it; null when refused.
HANDLE SetClipboardData(unsigned format, HANDLE data);

// The string of the number from the module's string table into buffer: at most size - 1
// units and a terminating zero; the units copied, 0 for a missing string. Size 0 writes
// nothing.
int LoadStringW(HINSTANCE module, unsigned id, std::uint16_t* buffer, int size);
// A new handle of the module's bitmap resource; null when it has none of that number.
HBITMAP LoadBitmapW(HINSTANCE module, unsigned id);

inline constexpr unsigned kSimpleBeep = 0xFFFFFFFFU;
int MessageBeep(unsigned type);

namespace user::host {
// What a module carries as resources, as its resource script would: its texts and
// bitmaps by number.
struct ModuleResources {
    std::function<bool(unsigned id, std::u16string& text)> string;
    std::function<HBITMAP(unsigned id)> bitmap;
};
void RegisterModuleResources(HINSTANCE module, ModuleResources resources);

// Test controls: the clipboard refuses to open, or refuses data; the beeps so far.
void SetClipboardRefusesOpen(bool refuses);
void SetClipboardRefusesData(bool refuses);
bool IsClipboardOpen();
// Closes and empties the clipboard.
void ResetClipboard();
int BeepCount();
} // namespace user::host
