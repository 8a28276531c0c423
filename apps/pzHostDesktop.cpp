/*
 * Turns the parsed options into one of two host set-ups: nested windows with the cursor in screen
 * coordinates, or a front window state with the mouse position passed on as given.
 */
#include "pzHostDesktop.h"

#include "fmx/HostWindows.h"
#include "windows/user/WinUser.h"

namespace {

constexpr RECT kScreen{0, 0, 1024, 768};
constexpr RECT kFrame{0, 60, 1024, 768};
constexpr RECT kDocument{100, 120, 900, 720};
constexpr int kScrollBarWidth = 16;

void layOutWindows(int mouseX, int mouseY) {
    user::host::ResetDesktop();
    HWND main = user::host::AddWindow(nullptr, kScreen);
    HWND frame = user::host::AddWindow(main, kFrame);
    HWND document = user::host::AddWindow(frame, kDocument);
    const RECT& d = kDocument;
    // The two bars leave their shared corner free: this one covers (100,704)-(884,720), the next
    // (884,120)-(900,704).
    user::host::AddWindow(document, RECT{d.left, d.bottom - kScrollBarWidth, d.right - kScrollBarWidth, d.bottom},
                          true, 0);
    user::host::AddWindow(document, RECT{d.right - kScrollBarWidth, d.top, d.right, d.bottom - kScrollBarWidth},
                          true, 0);
    user::host::SetForegroundWindow(main);
    // The option counts from the document's corner, the cursor from the screen's: --mouse 10,20
    // becomes 110,140.
    SetCursorPos(d.left + mouseX, d.top + mouseY);
}

} // namespace

void pzLayOutHostWindows(const pzHostOptions& options) {
    if (options.windows) {
        layOutWindows(options.mouseX, options.mouseY);
        return;
    }
    // The casts lose nothing, as the parser admits just the 16-bit range.
    fmx::host::SetFrontWindow(options.mouse, static_cast<std::int16_t>(options.mouseX),
                              static_cast<std::int16_t>(options.mouseY));
}
