#pragma once

// Stand-in for the user32 calls of the Windows back end: the clipboard (one per process,
// held open by one caller at a time), the library's string table and bitmap resources,
// the system beep, and the host's windows and the cursor. Texts of the string table are
// UTF-16.
#include "windows/gdi/WinGdi.h"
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

// The windows of the desktop and the cursor. They live in a library of their own that the
// host program and the plug-in share, as both share the system's: the host lays out its
// windows and the plug-in reads them. Rectangles are in screen pixels, y downwards; a
// window's client area starts at its rectangle's top-left.
inline constexpr unsigned GW_CHILD = 5;
inline constexpr int SB_CTL = 2;

// The top-level window the user works in; null when there is none.
HWND GetForegroundWindow();
// With GW_CHILD the window's first child; null for none, an unknown window or another command.
HWND GetWindow(HWND window, unsigned command);
// The window's rectangle on the screen; 0 for an unknown window.
int GetWindowRect(HWND window, RECT* rect);
// The screen point in the window's client coordinates; 0 for an unknown window.
int ScreenToClient(HWND window, POINT* point);
// The first child of the parent whose rectangle holds the point (client coordinates of
// the parent; left and top edges inside, right and bottom outside); the parent itself when
// none does but the parent's rectangle holds it; null outside the parent.
HWND ChildWindowFromPoint(HWND parent, POINT point);
// With SB_CTL the position of a scroll-bar control; 0 for any other window or bar.
int GetScrollPos(HWND window, int bar);
int GetCursorPos(POINT* point);   // in screen coordinates
int SetCursorPos(int x, int y);

namespace user::host {
// Adds a window to the desktop: a top-level window for a null parent, else the parent's
// last child; a scroll-bar control when scrollBar is set, at that position. Null for an
// unknown parent.
HWND AddWindow(HWND parent, const RECT& screenRect, bool scrollBar = false, int scrollPosition = 0);
// Makes a top-level window the foreground window (null: none).
void SetForegroundWindow(HWND window);
// Removes every window and puts the cursor at (0, 0).
void ResetDesktop();

// What a module carries as resources, as its resource script would: its texts and
// bitmaps by number.
struct ModuleResources {
    std::function<bool(unsigned id, std::u16string& text)> string;
    std::function<HBITMAP(unsigned id)> bitmap;
};
void RegisterModuleResources(HINSTANCE module, ModuleResources resources);
// What the module carries now (empty for a module never registered), so that a test can
// put it back after registering its own.
ModuleResources RegisteredModuleResources(HINSTANCE module);

// Test controls: the clipboard refuses to open, or refuses data; the beeps so far.
void SetClipboardRefusesOpen(bool refuses);
void SetClipboardRefusesData(bool refuses);
bool IsClipboardOpen();
// Closes and empties the clipboard.
void ResetClipboard();
int BeepCount();
} // namespace user::host
