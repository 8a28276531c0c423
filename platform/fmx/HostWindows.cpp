#include "fmx/HostWindows.h"

namespace {

// The host's one document window and its port; the mouse position is kept in window
// coordinates and shifted by the port origin when read.
struct OpaqueState {
    bool open = false;
    std::int16_t mouseH = 0;
    std::int16_t mouseV = 0;
    std::int16_t originH = 0;
    std::int16_t originV = 0;
    GrafPtr current = nullptr;
};

OpaqueState& windows() {
    static OpaqueState s;
    return s;
}

// Distinct addresses stand for the window and its port.
char gWindowTag;
char gPortTag;

GrafPtr windowPort() { return reinterpret_cast<GrafPtr>(&gPortTag); }

} // namespace

void GetPort(GrafPtr* port) {
    if (port)
        *port = windows().current;
}

void SetPort(GrafPtr port) {
    windows().current = port;
}

WindowRef FrontNonFloatingWindow() {
    return windows().open ? reinterpret_cast<WindowRef>(&gWindowTag) : nullptr;
}

CGrafPtr GetWindowPort(WindowRef window) {
    return window ? windowPort() : nullptr;
}

void SetOrigin(std::int16_t h, std::int16_t v) {
    if (windows().current != windowPort())
        return;   // other ports are not the stand-in's
    windows().originH = h;
    windows().originV = v;
}

void GetMouse(Point* mouse) {
    if (!mouse)
        return;
    const OpaqueState& s = windows();
    const bool inWindow = s.current == windowPort();
    mouse->h = static_cast<std::int16_t>(s.mouseH + (inWindow ? s.originH : 0));
    mouse->v = static_cast<std::int16_t>(s.mouseV + (inWindow ? s.originV : 0));
}

namespace fmx::host {

void SetFrontWindow(bool open, std::int16_t mouseH, std::int16_t mouseV) {
    OpaqueState& s = windows();
    s.open = open;
    s.mouseH = mouseH;
    s.mouseV = mouseV;
    s.originH = 0;
    s.originV = 0;
}

} // namespace fmx::host
