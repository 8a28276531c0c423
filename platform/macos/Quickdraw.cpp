/*
 * Sets a rectangle's four edges as given, without ordering them; null is ignored.
 */
#include "macos/Quickdraw.h"

void SetRect(Rect* rect, SInt16 left, SInt16 top, SInt16 right, SInt16 bottom) {
    if (rect == nullptr)
        return;
    rect->left = left;
    rect->top = top;
    rect->right = right;
    rect->bottom = bottom;
}
