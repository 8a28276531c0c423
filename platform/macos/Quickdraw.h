#pragma once

#include "macos/MacTypes.h"

// Stand-in for the QuickDraw rectangle the text measuring fills: whole-point edges, y
// growing downwards.
struct Rect {
    SInt16 top;
    SInt16 left;
    SInt16 bottom;
    SInt16 right;
};

void SetRect(Rect* rect, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom);
