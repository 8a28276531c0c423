/*
 * Holds four corners as separate x and y arrays and derives the enclosing rectangle from them on
 * demand. Setters change the corners and mark the extent stale; getBounds() recomputes it once,
 * and the size, centre and hit tests all read through it. Moving and scaling work from the
 * smallest value, so the corners need not be axis-aligned.
 */
#include "drawing/pzCornerRect.h"

#include <algorithm>

namespace {

float minOf(const std::array<float, 4>& v) { return *std::min_element(v.begin(), v.end()); }
float maxOf(const std::array<float, 4>& v) { return *std::max_element(v.begin(), v.end()); }

void shiftTo(std::array<float, 4>& v, float start) {
    const float d = start - minOf(v);
    for (float& value : v)
        value += d;
}

// Scales the values about their smallest one so that they span the extent; a span too
// small to scale stays as it is.
bool scaleTo(std::array<float, 4>& v, float extent) {
    const float lo = minOf(v);
    const float span = maxOf(v) - lo;
    if (span < pzCornerRect::kMinExtent)
        return false;
    const float s = extent / span;
    for (float& value : v)
        value = s * value + lo * (1.0f - s);
    return true;
}

} // namespace

void pzCornerRect::reset() {
    mX.fill(0.0f);
    mY.fill(0.0f);
    mDoRecalcBounds = true;
}

// For 10, 20, 30, 40 the xs are 10, 40, 40, 10 and the ys 60, 60, 20, 20, as y grows downwards.
void pzCornerRect::setRect(float left, float top, float width, float height) {
    mX = {left, left + width, left + width, left};
    mY = {top + height, top + height, top, top};
    mDoRecalcBounds = true;
}

// Takes at most four values from each list; with a shorter list the remaining corners keep their
// old coordinates.
void pzCornerRect::setRect(const std::vector<float>& xs, const std::vector<float>& ys) {
    std::copy_n(xs.begin(), std::min<std::size_t>(4, xs.size()), mX.begin());
    std::copy_n(ys.begin(), std::min<std::size_t>(4, ys.size()), mY.begin());
    mDoRecalcBounds = true;
}

void pzCornerRect::setLeft(float left) {
    shiftTo(mX, left);
    mDoRecalcBounds = true;
}

void pzCornerRect::setTop(float top) {
    shiftTo(mY, top);
    mDoRecalcBounds = true;
}

void pzCornerRect::setWidth(float width) {
    if (scaleTo(mX, width))
        mDoRecalcBounds = true;
}

void pzCornerRect::setHeight(float height) {
    if (scaleTo(mY, height))
        mDoRecalcBounds = true;
}

// The pointer leads into this object, so its values change with a later recomputation; copy them
// to keep them.
const float* pzCornerRect::getBounds(bool* fresh) {
    const bool recalc = mDoRecalcBounds;
    if (recalc) {
        mBounds = {minOf(mX), minOf(mY), maxOf(mX), maxOf(mY)};
        mDoRecalcBounds = false;
    }
    if (fresh)
        *fresh = recalc;
    return mBounds.data();
}

float pzCornerRect::getWidth() {
    const float* b = getBounds();
    return b[2] - b[0];
}

float pzCornerRect::getHeight() {
    const float* b = getBounds();
    return b[3] - b[1];
}

void pzCornerRect::getBoundsCenter(float* out) {
    const float* b = getBounds();
    out[0] = (b[0] + b[2]) * 0.5f;
    out[1] = (b[1] + b[3]) * 0.5f;
}

// Points on the edges count as inside, as do rectangles that touch them in the overloads below.
bool pzCornerRect::contains(float x, float y) {
    const float* b = getBounds();
    return b[0] <= x && x <= b[2] && b[1] <= y && y <= b[3];
}

bool pzCornerRect::contains(float x, float y, float w, float h) {
    const float* b = getBounds();
    return x >= b[0] && x + w <= b[2] && y >= b[1] && y + h <= b[3];
}

bool pzCornerRect::contains(const float* rect) {
    const float* b = getBounds();
    return rect[0] >= b[0] && rect[2] <= b[2] && rect[1] >= b[1] && rect[3] <= b[3];
}
