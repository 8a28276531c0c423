#pragma once

#include <cstdint>

// Stand-in for the window, port and mouse calls the plug-in makes inside the host
// application: the host's front document window (if any) with a port whose origin can be
// moved, and the mouse position in that window. The host program sets what they answer
// through the fmx::host function below.
struct Point {
    std::int16_t v = 0;
    std::int16_t h = 0;
};
struct OpaqueGrafPort;
struct OpaqueWindowRef;
using GrafPtr = OpaqueGrafPort*;
using CGrafPtr = OpaqueGrafPort*;
using WindowRef = OpaqueWindowRef*;

void GetPort(GrafPtr* port);
void SetPort(GrafPtr port);
WindowRef FrontNonFloatingWindow();                // none without a document window
CGrafPtr GetWindowPort(WindowRef window);
void SetOrigin(std::int16_t h, std::int16_t v);    // of the current port
void GetMouse(Point* mouse);                       // in the current port's local coordinates

namespace fmx::host {
// Opens or closes the front window; the mouse position is given in window coordinates
// with the origin at the top left. Closing also resets the port origin.
void SetFrontWindow(bool open, std::int16_t mouseH = 0, std::int16_t mouseV = 0);
} // namespace fmx::host
