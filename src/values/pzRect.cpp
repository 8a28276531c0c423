/*
 * Does the arithmetic of a rectangle stored as left, top, width and height, together with static
 * helpers that mostly work on four edges. The two forms meet in getRect, which adds the sizes to
 * the origin, and set(edges), which subtracts them again. The overloads of add reduce to the
 * single-point version and those of clip to the edge version, so a change of rule belongs there.
 * The polygon tests share cornersFormRect, and the edge-form containment tests share edgesContain.
 * Sizes are stored as given; only isOutOfRange judges them.
 */
#include "values/pzRect.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "values/pzPoint.h"

#include <typeinfo>

using Trelvin::pzMath;

namespace {

constexpr float kEmptyTolerance = 0.001f;
constexpr float kCornerTolerance = 0.001f;
constexpr float kMaxSize = 32000.0f;

// Both range helpers ask whether a value lies inside, so a NaN fails them and isOutOfRange, which
// negates them, reports it as out of range.
bool inRange(float v) { return v >= pzPoint::kMinCoordinate && v <= pzPoint::kMaxCoordinate; }
bool isSize(float v) { return v >= 0.0f && v <= kMaxSize; }

// Corner comparisons: choosing a branch asks for a difference strictly below the tolerance,
// checking a requirement lets a difference of exactly the tolerance pass. 16-bit corners
// compare exactly.
bool sameForBranch(float a, float b) { return pzMath::abs(a - b) < kCornerTolerance; }
bool sameForCheck(float a, float b) { return pzMath::abs(a - b) <= kCornerTolerance; }
bool sameForBranch(std::int16_t a, std::int16_t b) { return a == b; }
bool sameForCheck(std::int16_t a, std::int16_t b) { return a == b; }

// The corners alternate between two x values and between two y values, whichever corner the
// outline starts with; the two axes are checked independently.
template <typename T>
bool cornersFormRect(const T* xs, const T* ys) {
    // For corners (0,0), (10,0), (10,5), (0,5) the x values are 0, 10, 10, 0: the first two
    // differ, so the second must match the third and the fourth the first. The y values 0, 0, 5, 5
    // differ between first and fourth, so they must pair up as first with second and third with
    // fourth.
    const bool xPattern = sameForBranch(xs[0], xs[1]) ? sameForCheck(xs[2], xs[3])
                                                      : sameForCheck(xs[1], xs[2]) && sameForCheck(xs[3], xs[0]);
    const bool yPattern = sameForBranch(ys[0], ys[3]) ? sameForCheck(ys[1], ys[2])
                                                      : sameForCheck(ys[0], ys[1]) && sameForCheck(ys[2], ys[3]);
    return xPattern && yPattern;
}

template <typename T>
bool edgesContain(T px, T py, const T* rect) {
    // Needs ordered edges: with left greater than right, or top greater than bottom, no point
    // passes.
    return rect[0] <= px && px <= rect[2] && rect[1] <= py && py <= rect[3];
}

}  // namespace

pzRect::pzRect() {}

// During construction the virtual set resolves to the version in this class, even when a derived
// object is being built.
pzRect::pzRect(const pzRect* other) { set(other); }

pzRect::pzRect(const float* edges) { set(edges); }

pzRect::pzRect(float newLeft, float newTop, float newWidth, float newHeight)
    : left(newLeft), top(newTop), width(newWidth), height(newHeight) {}

pzRect::~pzRect() = default;

void pzRect::getCenter(float* out) const {
    out[0] = getMidX();
    out[1] = getMidY();
}

void pzRect::getRect(float* edges) const {
    edges[0] = left;
    edges[1] = top;
    edges[2] = left + width;
    edges[3] = top + height;
}

void pzRect::setDefaults() { set(kDefaultLeft, kDefaultTop, kDefaultWidth, kDefaultHeight); }

void pzRect::set(const pzRect* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    set(other->left, other->top, other->width, other->height);
}

// The order of the edges is not checked, so a right edge left of the left one is stored as a
// negative width.
void pzRect::set(const float* edges) { set(edges[0], edges[1], edges[2] - edges[0], edges[3] - edges[1]); }

void pzRect::set(float newLeft, float newTop, float newWidth, float newHeight) {
    left = newLeft;
    top = newTop;
    width = newWidth;
    height = newHeight;
}

// Each axis is treated alone, and a point within the current extent changes nothing. To the right
// only the width changes: left 10 and width 5 with px 20 give width 10.
void pzRect::add(float px, float py) {
    if (left + width < px) {
        width = px - left;
    } else if (left > px) {
        // The width must grow before left moves, since the growth is measured from the old left.
        // With left 10, width 5 and px 4 the width becomes 11 and left 4, so the right edge stays
        // at 15.
        width += left - px;
        left = px;
    }
    if (top + height < py) {
        height = py - top;
    } else if (top > py) {
        height += top - py;
        top = py;
    }
}

void pzRect::add(const pzRect* other) {
    // Two opposite corners are enough, because the extent on each axis is set by its smallest and
    // largest value.
    add(other->left, other->top);
    add(other->left + other->width, other->top + other->height);
}

void pzRect::add(const float* edges) {
    add(edges[0], edges[1]);
    add(edges[2], edges[3]);
}

void pzRect::add(float otherLeft, float otherTop, float otherWidth, float otherHeight) {
    add(otherLeft, otherTop);
    add(otherLeft + otherWidth, otherTop + otherHeight);
}

bool pzRect::clip(const pzRect* other) {
    float edges[4];
    other->getRect(edges);
    return clip(edges);
}

bool pzRect::clip(const float* edges) {
    const float right = left + width;
    const float bottom = top + height;
    // The comparisons are strict, so rectangles that only touch still count as overlapping and
    // leave a result of zero width or height. The test comes before any change, which keeps the
    // object intact on false.
    if (right < edges[0] || left > edges[2] || bottom < edges[1] || top > edges[3]) return false;
    // Spans 0 to 10 and 6 to 20 give a new left of 6 and a width of 10 - 6 = 4.
    const float newLeft = pzMath::max(left, edges[0]);
    const float newTop = pzMath::max(top, edges[1]);
    set(newLeft, newTop, pzMath::min(right, edges[2]) - newLeft, pzMath::min(bottom, edges[3]) - newTop);
    return true;
}

bool pzRect::clip(float otherLeft, float otherTop, float otherWidth, float otherHeight) {
    const float edges[4] = {otherLeft, otherTop, otherLeft + otherWidth, otherTop + otherHeight};
    return clip(edges);
}

bool pzRect::isEmpty() const { return isEmpty(width, height); }

bool pzRect::isPointInRect(float px, float py) const { return isPointInRect(px, py, left, top, width, height); }

// Combines at most one horizontal and one vertical bit; a point on an edge sets neither. For a
// rectangle from (0,0) to (10,10), the point (12,-1) gives 4 for right plus 2 for top, so 6.
std::int16_t pzRect::outcode(float px, float py) const {
    int code = kWithin;
    if (px < left) {
        code |= kOutLeft;
    } else if (px > left + width) {
        code |= kOutRight;
    }
    if (py < top) {
        code |= kOutTop;
    } else if (py > top + height) {
        code |= kOutBottom;
    }
    return static_cast<std::int16_t>(code);
}

std::int16_t pzRect::outcode(const float* point) const { return outcode(point[0], point[1]); }

void pzRect::dump(std::int16_t on, const std::wstring& path) const {
    if (on == 0) return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float left,top:     ", left, top);
    pzLogFile::write(L"float width,height: ", width, height);
    pzLogFile::decreaseIndent();
}

bool pzRect::operator==(const pzRect& other) const {
    // The tolerance comes from the sizes of the left operand alone and is applied to the positions
    // as well. The comparison is strict, and a NaN in any field makes the rectangles unequal.
    const auto tolerance =
        static_cast<float>(pzMath::max(pzMath::relEpsilon(static_cast<double>(width)),
                                       pzMath::relEpsilon(static_cast<double>(height))));
    const auto close = [tolerance](float a, float b) { return pzMath::abs(a - b) < tolerance; };
    return close(left, other.left) && close(top, other.top) && close(width, other.width) &&
           close(height, other.height);
}

// All four edges move by the same amounts, which is what keeps the size in edge form.
void pzRect::shiftRect(float* rect, float dx, float dy) {
    rect[0] += dx;
    rect[1] += dy;
    rect[2] += dx;
    rect[3] += dy;
}

void pzRect::indentRect(float* rect, float dx, float dy) {
    rect[0] += dx;
    rect[1] += dy;
    rect[2] -= dx;
    rect[3] -= dy;
}

// Each output value depends only on the inputs at the same index, so out may be the same array as
// a or b.
void pzRect::unionRect(const float* a, const float* b, float* out) {
    out[0] = pzMath::min(a[0], b[0]);
    out[1] = pzMath::min(a[1], b[1]);
    out[2] = pzMath::max(a[2], b[2]);
    out[3] = pzMath::max(a[3], b[3]);
}

bool pzRect::intersectRect(const float* a, const float* b, float* out) {
    // The overlap test reads all the edges before out is written, so here too out may be one of
    // the inputs.
    if (b[0] > a[2] || b[2] < a[0] || b[1] > a[3] || b[3] < a[1]) {
        out[0] = out[1] = out[2] = out[3] = 0.0f;
        return false;
    }
    out[0] = pzMath::max(a[0], b[0]);
    out[1] = pzMath::max(a[1], b[1]);
    out[2] = pzMath::min(a[2], b[2]);
    out[3] = pzMath::min(a[3], b[3]);
    return true;
}

bool pzRect::isOutOfRange(std::int16_t rectLeft, std::int16_t rectTop, std::int16_t rectWidth,
                          std::int16_t rectHeight) {
    // Every 16-bit value is exact as a float, so both size-form overloads give the same verdict.
    return isOutOfRange(static_cast<float>(rectLeft), static_cast<float>(rectTop), static_cast<float>(rectWidth),
                        static_cast<float>(rectHeight));
}

bool pzRect::isOutOfRange(float rectLeft, float rectTop, float rectWidth, float rectHeight) {
    return !inRange(rectLeft) || !inRange(rectTop) || !isSize(rectWidth) || !isSize(rectHeight);
}

bool pzRect::isOutOfRange(const std::int16_t* rect) {
    // The 16-bit type reaches past the allowed range, so the check is needed here too: 32500 fits
    // the type but is out of range.
    return !inRange(rect[0]) || !inRange(rect[1]) || !inRange(rect[2]) || !inRange(rect[3]);
}

bool pzRect::isOutOfRange(const float* rect) {
    return !inRange(rect[0]) || !inRange(rect[1]) || !inRange(rect[2]) || !inRange(rect[3]);
}

// Compares the edges directly because a difference may not fit 16 bits: 20000 less -20000 is
// 40000.
bool pzRect::isEmpty(const std::int16_t* rect) { return rect[2] == rect[0] && rect[3] == rect[1]; }

bool pzRect::isEmpty(const float* rect) { return isEmpty(rect[2] - rect[0], rect[3] - rect[1]); }

bool pzRect::isEmpty(std::int16_t rectWidth, std::int16_t rectHeight) { return rectWidth == 0 && rectHeight == 0; }

bool pzRect::isEmpty(float rectWidth, float rectHeight) {
    // A line is not empty: width 0 with height 5 returns false. Taking absolute values keeps a
    // negative size from passing as a tiny one.
    return pzMath::abs(rectWidth) < kEmptyTolerance && pzMath::abs(rectHeight) < kEmptyTolerance;
}

bool pzRect::isRect(const std::int16_t* xs, const std::int16_t* ys) { return cornersFormRect(xs, ys); }

bool pzRect::isRect(const float* xs, const float* ys) { return cornersFormRect(xs, ys); }

bool pzRect::isRect(const std::vector<float>& xs, const std::vector<float>& ys) { return isRect(xs, ys, 0); }

bool pzRect::isRect(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t start) {
    const auto size = static_cast<std::int64_t>(xs.size() < ys.size() ? xs.size() : ys.size());
    if (start < 0) return false;
    // Counts the points from start to the end of the shorter sequence: 9 points with start 4 leave
    // 5. A start beyond the end gives a negative count and is refused before any pointer is
    // formed.
    const std::int64_t count = size - start;
    if (count != 4 && count != 5) return false;
    const float* x = xs.data() + start;
    const float* y = ys.data() + start;
    // A fifth point must coincide with the first; the corner test then looks at the first four
    // only.
    if (count == 5 && !pzPoint::isEqual(x[4], y[4], x[0], y[0])) return false;
    return cornersFormRect(x, y);
}

bool pzRect::isPointInRect(const double* point, const double* rect) { return edgesContain(point[0], point[1], rect); }

bool pzRect::isPointInRect(const float* point, const float* rect) { return edgesContain(point[0], point[1], rect); }

bool pzRect::isPointInRect(float px, float py, const float* rect) { return edgesContain(px, py, rect); }

bool pzRect::isPointInRect(float px, float py, float rectLeft, float rectTop, float rectWidth, float rectHeight) {
    // The size-form counterpart of edgesContain, equally inclusive: left 10 and width 5 accept px
    // 15.
    return rectLeft <= px && px <= rectLeft + rectWidth && rectTop <= py && py <= rectTop + rectHeight;
}
