/*
 * Models a desktop in memory: a map from handle to window, the foreground handle and the cursor
 * position. AddWindow builds the tree, and the queries look their handle up through find, so an
 * unknown one ends in null or 0. Rectangles are stored in screen coordinates, and client
 * coordinates are worked out from a window's top-left corner when a call needs them.
 */
#include "windows/user/WinUser.h"

#include <cstdint>
#include <map>
#include <vector>

namespace {

struct Window {
    HWND parent = nullptr;
    RECT rect;
    bool scrollBar = false;
    int scrollPosition = 0;
    // Kept in the order of adding, which decides both the first child and which of two overlapping
    // children is hit.
    std::vector<HWND> children;
};

struct Desktop {
    std::map<HWND, Window> windows;
    HWND foreground = nullptr;
    POINT cursor;
    // Not set back by ResetDesktop, so a handle kept from before a reset cannot match a window
    // added later.
    std::uintptr_t lastHandle = 0;
};

Desktop& desktop() {
    static Desktop state;
    return state;
}

// The pointer stays good while other windows are added, as map entries do not move, but not past
// ResetDesktop.
const Window* find(HWND handle) {
    const auto found = desktop().windows.find(handle);
    return found == desktop().windows.end() ? nullptr : &found->second;
}

// Right and bottom are outside: a rectangle from 0 to 10 holds 9 but not 10, so two windows side
// by side never both hold a point.
bool holds(const RECT& rect, const POINT& point) {
    return point.x >= rect.left && point.x < rect.right && point.y >= rect.top && point.y < rect.bottom;
}

} // namespace

HWND GetForegroundWindow() { return desktop().foreground; }

HWND GetWindow(HWND window, unsigned command) {
    const Window* w = find(window);
    if (!w || command != GW_CHILD || w->children.empty())
        return nullptr;
    return w->children.front();
}

int GetWindowRect(HWND window, RECT* rect) {
    const Window* w = find(window);
    if (!w || !rect)
        return 0;
    *rect = w->rect;
    return 1;
}

int ScreenToClient(HWND window, POINT* point) {
    const Window* w = find(window);
    if (!w || !point)
        return 0;
    // For a window whose left edge is at 100, screen x 130 becomes client x 30.
    point->x -= w->rect.left;
    point->y -= w->rect.top;
    return 1;
}

HWND ChildWindowFromPoint(HWND parent, POINT point) {
    const Window* p = find(parent);
    if (!p)
        return nullptr;
    // Child rectangles are in screen coordinates, so the point is brought there before any
    // comparison.
    const POINT onScreen{point.x + p->rect.left, point.y + p->rect.top};
    if (!holds(p->rect, onScreen))
        return nullptr;
    // Only direct children are tried, and the first that holds the point wins.
    for (HWND child : p->children)
        if (holds(find(child)->rect, onScreen))
            return child;
    return parent;
}

int GetScrollPos(HWND window, int bar) {
    const Window* w = find(window);
    return w && bar == SB_CTL && w->scrollBar ? w->scrollPosition : 0;
}

int GetCursorPos(POINT* point) {
    if (!point)
        return 0;
    *point = desktop().cursor;
    return 1;
}

int SetCursorPos(int x, int y) {
    desktop().cursor = POINT{x, y};
    return 1;
}

namespace user::host {

HWND AddWindow(HWND parent, const RECT& screenRect, bool scrollBar, int scrollPosition) {
    Desktop& d = desktop();
    // Checked before a handle is drawn, so a refused call changes nothing.
    if (parent && !find(parent))
        return nullptr;
    // Handles are numbers no address takes, never reused within the process.
    auto* handle = reinterpret_cast<HWND>(++d.lastHandle << 4);
    // The counter rises before the shift, so the first handle is 0x10, the next 0x20, and none is
    // null.
    d.windows[handle] = Window{parent, screenRect, scrollBar, scrollPosition, {}};
    if (parent)
        d.windows[parent].children.push_back(handle);
    return handle;
}

void SetForegroundWindow(HWND window) { desktop().foreground = window; }

void ResetDesktop() {
    Desktop& d = desktop();
    d.windows.clear();
    d.foreground = nullptr;
    d.cursor = POINT{};
}

} // namespace user::host
