/*
 * Holds one cubic Bezier segment with its bounding box, and offers flatness measurement, halving,
 * flattening to a polyline and conversion from a quadratic curve. The coordinate setters end in
 * the eight-float set(), which stores the points and refreshes the box that the containment tests
 * rely on. Halving in all its forms goes through splitInHalf(), and both flatness measures start
 * from chordOffsets(). Flattening appends to the caller's coordinate lists and continues from
 * their last point.
 */
#include "values/pzCubicBezier.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "values/pzPoint.h"
#include "values/pzRect.h"

#include <limits>
#include <typeinfo>

using Trelvin::pzMath;

namespace {

// A control point closer to the chord than this (squared) lies on the flattened polyline.
constexpr double kFlatEnoughSq = 2.0;
// Five halvings: at most 32 pieces, 96 points per segment.
constexpr std::int32_t kFlattenDepth = 5;
// Decimal factors of the degree elevation, deliberately not 2/3 and 1/3 to full precision.
constexpr double kTwoThirds = 0.6666667;
constexpr double kOneThird = 0.3333333;

// The larger of the two control points' (signed, unscaled) offsets from the chord, and the
// squared chord length: dividing gives the flatness.
struct ChordOffsets {
    // One offset for each control point; the flatness methods pick the larger after removing the
    // sign.
    float d1;
    float d2;
    float lengthSq;
};

// Each offset is the cross product of the chord with the vector from the control point to the
// start, which equals the distance from the chord's line times the chord length. For a chord from
// (0, 0) to (10, 0) and a control point (3, 4), d1 is -40 and lengthSq 100, so the distance is 40
// / 10 = 4.
ChordOffsets chordOffsets(float sx, float sy, float c1x, float c1y, float c2x, float c2y, float ex, float ey) {
    const float dx = ex - sx;
    const float dy = ey - sy;
    return {dx * (sy - c1y) - dy * (sx - c1x), dx * (sy - c2y) - dy * (sx - c2x), dx * dx + dy * dy};
}

// Guards the divisions by the chord length: when start and end practically coincide, both flatness
// methods return 0, however far away the control points lie.
bool chordVanishes(const ChordOffsets& offsets) { return offsets.lengthSq < pzMath::kEpsilon; }

// De Casteljau at t = 0.5 on eight floats (x1, y1, c1x, c1y, c2x, c2y, x2, y2).
void splitInHalf(const float* s, float* left, float* right) {
    for (int axis = 0; axis < 2; ++axis) {
        // The four values of an axis are copied before anything is written, so a half may be
        // stored over the source at the same position.
        const float p1 = s[axis];
        const float c1 = s[2 + axis];
        const float c2 = s[4 + axis];
        const float p2 = s[6 + axis];
        // With 0, 0, 8, 8 on one axis the middle is (0 + 0 + 24 + 8) / 8 = 4; the left half
        // becomes 0, 0, 2, 4 and the right half 4, 6, 8, 8. Both halves receive the same middle
        // value, so they join without a gap.
        const float middle = (p1 + 3.0f * c1 + 3.0f * c2 + p2) * 0.125f;
        left[axis] = p1;
        left[2 + axis] = (p1 + c1) * 0.5f;
        left[4 + axis] = (p1 + 2.0f * c1 + c2) * 0.25f;
        left[6 + axis] = middle;
        right[axis] = middle;
        right[2 + axis] = (c1 + 2.0f * c2 + p2) * 0.25f;
        right[4 + axis] = (c2 + p2) * 0.5f;
        right[6 + axis] = p2;
    }
}

void setFromArray(pzCubicBezier* segment, const float* s) { segment->set(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]); }

}  // namespace

pzCubicBezier::pzCubicBezier() : className(kClassName) { setDefaults(); }

pzCubicBezier::pzCubicBezier(const pzCubicBezier* other) : className(kClassName) { set(other); }

pzCubicBezier::pzCubicBezier(const float* p1, const float* ctrlP1, const float* ctrlP2, const float* p2)
    : className(kClassName) {
    set(p1[0], p1[1], ctrlP1[0], ctrlP1[1], ctrlP2[0], ctrlP2[1], p2[0], p2[1]);
}

pzCubicBezier::pzCubicBezier(float newX1, float newY1, float newCtrlX1, float newCtrlY1, float newCtrlX2,
                             float newCtrlY2, float newX2, float newY2)
    : className(kClassName) {
    set(newX1, newY1, newCtrlX1, newCtrlY1, newCtrlX2, newCtrlY2, newX2, newY2);
}

pzCubicBezier::~pzCubicBezier() = default;

void pzCubicBezier::getP1(float* out) const {
    out[0] = x1;
    out[1] = y1;
}

void pzCubicBezier::getCtrlP1(float* out) const {
    out[0] = ctrlX1;
    out[1] = ctrlY1;
}

void pzCubicBezier::getCtrlP2(float* out) const {
    out[0] = ctrlX2;
    out[1] = ctrlY2;
}

void pzCubicBezier::getP2(float* out) const {
    out[0] = x2;
    out[1] = y2;
}

float pzCubicBezier::getFlatness() const { return getFlatness(x1, y1, ctrlX1, ctrlY1, ctrlX2, ctrlY2, x2, y2); }

float pzCubicBezier::getFlatnessSq() const { return getFlatnessSq(x1, y1, ctrlX1, ctrlY1, ctrlX2, ctrlY2, x2, y2); }

void pzCubicBezier::setDefaults() {
    x1 = y1 = ctrlX1 = ctrlY1 = ctrlX2 = ctrlY2 = x2 = y2 = 0.0f;
    const float largest = std::numeric_limits<float>::max();
    // The box starts inverted, with its minimum above its maximum, so it holds no ordinary
    // rectangle until set() computes real bounds.
    bounds[0] = bounds[1] = largest;
    bounds[2] = bounds[3] = -largest;
}

void pzCubicBezier::set(const pzCubicBezier* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    x1 = other->x1;
    y1 = other->y1;
    ctrlX1 = other->ctrlX1;
    ctrlY1 = other->ctrlY1;
    ctrlX2 = other->ctrlX2;
    ctrlY2 = other->ctrlY2;
    x2 = other->x2;
    y2 = other->y2;
    // The box is copied, not recalculated, so a copy of a default segment keeps the inverted box
    // instead of getting a zero-sized one at the origin.
    for (int i = 0; i < 4; ++i) bounds[i] = other->bounds[i];
}

void pzCubicBezier::set(const float* p1, const float* ctrlP1, const float* ctrlP2, const float* p2) {
    set(p1[0], p1[1], ctrlP1[0], ctrlP1[1], ctrlP2[0], ctrlP2[1], p2[0], p2[1]);
}

// Both arrays hold four entries in curve order: start, first control point, second control point,
// end.
void pzCubicBezier::set(const float* xs, const float* ys) {
    set(xs[0], ys[0], xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
}

void pzCubicBezier::set(float newX1, float newY1, float newCtrlX1, float newCtrlY1, float newCtrlX2,
                        float newCtrlY2, float newX2, float newY2) {
    x1 = newX1;
    y1 = newY1;
    ctrlX1 = newCtrlX1;
    ctrlY1 = newCtrlY1;
    ctrlX2 = newCtrlX2;
    ctrlY2 = newCtrlY2;
    x2 = newX2;
    y2 = newY2;
    // Must come after the assignments, since it reads the members; without it the containment
    // tests would use the box of the previous curve.
    calculateBounds();
}

// Takes the box of all four points as left, top, right, bottom. A Bezier curve stays within the
// hull of its points, so the box encloses the curve but can be larger: heights 0, 4, 4, 0 give a
// box up to 4, while the curve peaks at 3.
void pzCubicBezier::calculateBounds() {
    bounds[0] = pzMath::min(pzMath::min(x1, x2), pzMath::min(ctrlX1, ctrlX2));
    bounds[1] = pzMath::min(pzMath::min(y1, y2), pzMath::min(ctrlY1, ctrlY2));
    bounds[2] = pzMath::max(pzMath::max(x1, x2), pzMath::max(ctrlX1, ctrlX2));
    bounds[3] = pzMath::max(pzMath::max(y1, y2), pzMath::max(ctrlY1, ctrlY2));
}

// Tests the bounding box, not the curve, so a point far from the curve itself can still count as
// contained.
bool pzCubicBezier::contains(float px, float py) const { return pzRect::isPointInRect(px, py, bounds); }

bool pzCubicBezier::contains(const float* rect) const {
    // The rectangle is given by its edges, left, top, right, bottom, and may touch the edges of
    // the box.
    return bounds[0] <= rect[0] && rect[2] <= bounds[2] && bounds[1] <= rect[1] && rect[3] <= bounds[3];
}

bool pzCubicBezier::contains(float rectLeft, float rectTop, float rectWidth, float rectHeight) const {
    // Turns position and size into the edge form that the overload above expects: left 10 and
    // width 5 give a right edge of 15.
    const float rect[4] = {rectLeft, rectTop, rectLeft + rectWidth, rectTop + rectHeight};
    return contains(rect);
}

bool pzCubicBezier::intersects(const float* rect) const {
    if (!contains(rect)) return false;
    return pzRect::isPointInRect(x1, y1, rect) || pzRect::isPointInRect(ctrlX1, ctrlY1, rect) ||
           pzRect::isPointInRect(ctrlX2, ctrlY2, rect) || pzRect::isPointInRect(x2, y2, rect);
}

bool pzCubicBezier::intersects(float rectLeft, float rectTop, float rectWidth, float rectHeight) const {
    if (!contains(rectLeft, rectTop, rectWidth, rectHeight)) return false;
    const auto holds = [&](float px, float py) {
        return pzRect::isPointInRect(px, py, rectLeft, rectTop, rectWidth, rectHeight);
    };
    return holds(x1, y1) || holds(ctrlX1, ctrlY1) || holds(ctrlX2, ctrlY2) || holds(x2, y2);
}

void pzCubicBezier::subdivide(pzCubicBezier* leftHalf, pzCubicBezier* rightHalf) const {
    subdivide(this, leftHalf, rightHalf);
}

void pzCubicBezier::dump(std::int16_t on, const std::wstring& path) const {
    if (on == 0) return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    // Paired with the decrease at the end, so that later log entries return to the caller's
    // indentation.
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float x1,y1:         ", x1, y1);
    pzLogFile::write(L"float ctrlX1,ctrlY1: ", ctrlX1, ctrlY1);
    pzLogFile::write(L"float ctrlX2,ctrlY2: ", ctrlX2, ctrlY2);
    pzLogFile::write(L"float x2,y2:         ", x2, y2);
    pzLogFile::decreaseIndent();
}

float pzCubicBezier::getFlatness(float sx, float sy, float c1x, float c1y, float c2x, float c2y, float ex, float ey) {
    const ChordOffsets offsets = chordOffsets(sx, sy, c1x, c1y, c2x, c2y, ex, ey);
    if (chordVanishes(offsets)) return 0.0f;
    // The offsets are signed by the side of the chord on which a control point lies, so the signs
    // must go before the comparison.
    return pzMath::max(pzMath::abs(offsets.d1), pzMath::abs(offsets.d2)) / pzMath::sqrt(offsets.lengthSq);
}

float pzCubicBezier::getFlatness(const float* segment, std::int32_t offset) {
    // The offset counts floats, not points; eight floats must follow it, in the order start,
    // control points, end.
    const float* s = segment + offset;
    return getFlatness(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
}

float pzCubicBezier::getFlatnessSq(float sx, float sy, float c1x, float c1y, float c2x, float c2y, float ex,
                                   float ey) {
    const ChordOffsets offsets = chordOffsets(sx, sy, c1x, c1y, c2x, c2y, ex, ey);
    if (chordVanishes(offsets)) return 0.0f;
    // Squaring removes the sign and needs no square root: offsets of -40 and 20 over a squared
    // length of 100 give 1600 / 100 = 16, the square of flatness 4.
    return pzMath::max(offsets.d1 * offsets.d1, offsets.d2 * offsets.d2) / offsets.lengthSq;
}

float pzCubicBezier::getFlatnessSq(const float* segment, std::int32_t offset) {
    const float* s = segment + offset;
    return getFlatnessSq(s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7]);
}

void pzCubicBezier::subdivide(const pzCubicBezier* source, pzCubicBezier* leftHalf, pzCubicBezier* rightHalf) {
    // The source is copied into a local array first, so either half may be the source object
    // itself. Going through set() also gives each half its own bounding box.
    const float s[8] = {source->x1,     source->y1,     source->ctrlX1, source->ctrlY1,
                        source->ctrlX2, source->ctrlY2, source->x2,     source->y2};
    float left[8];
    float right[8];
    splitInHalf(s, left, right);
    setFromArray(leftHalf, left);
    setFromArray(rightHalf, right);
}

// The three offsets count floats. The halves may lie in the source array, for example the left at
// 0 and the right at 6, where they share the joining point.
void pzCubicBezier::subdivide(const float* source, std::int32_t sourceOffset, float* leftHalf, std::int32_t leftOffset,
                              float* rightHalf, std::int32_t rightOffset) {
    splitInHalf(source + sourceOffset, leftHalf + leftOffset, rightHalf + rightOffset);
}

void pzCubicBezier::subdivide(std::int32_t depth, std::vector<float>& xs, std::vector<float>& ys, float sx, float sy,
                              float c1x, float c1y, float c2x, float c2y, float ex, float ey) {
    // Both control points must be near the chord, because one distant point is enough to bend the
    // curve. The depth test ends the recursion even when the curve never becomes flat enough.
    const bool flatEnough = depth <= 0 || (pzPoint::pointLineDistSq(c1x, c1y, sx, sy, ex, ey) < kFlatEnoughSq &&
                                           pzPoint::pointLineDistSq(c2x, c2y, sx, sy, ex, ey) < kFlatEnoughSq);
    if (flatEnough) {
        // A finished piece adds its two control points and its end. Its start is left out because
        // it is already the last point in the lists.
        xs.insert(xs.end(), {c1x, c2x, ex});
        ys.insert(ys.end(), {c1y, c2y, ey});
        return;
    }
    const float s[8] = {sx, sy, c1x, c1y, c2x, c2y, ex, ey};
    float l[8];
    float r[8];
    splitInHalf(s, l, r);
    // The left half goes first, so the points arrive in curve order and the right half continues
    // from the middle point just added.
    subdivide(depth - 1, xs, ys, l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7]);
    subdivide(depth - 1, xs, ys, r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
}

void pzCubicBezier::toPolygon(std::vector<float>& xs, std::vector<float>& ys, float c1x, float c1y, float c2x,
                              float c2y, float ex, float ey) {
    if (xs.empty() || ys.empty()) return;  // no start point to flatten from
    // The start is the last point already in the lists and is passed by value, so it stays valid
    // while the vectors grow.
    subdivide(kFlattenDepth, xs, ys, xs.back(), ys.back(), c1x, c1y, c2x, c2y, ex, ey);
}

void pzCubicBezier::quadraticToCubic(const float* start, const float* control, const float* end, float* ctrl1,
                                     float* ctrl2) {
    for (int axis = 0; axis < 2; ++axis) {
        // Computed in double and rounded to float only when stored. With start 0, control 3 and
        // end 6 on one axis, the new control points come out at about 2 and 4.
        const double first = start[axis] + (static_cast<double>(control[axis]) - start[axis]) * kTwoThirds;
        ctrl1[axis] = static_cast<float>(first);
        // Builds on the first control point: adding a third of the way from start to end gives the
        // second. Since start is read again after ctrl1 is written, ctrl1 must not share storage
        // with start or end.
        ctrl2[axis] =
            static_cast<float>(ctrl1[axis] + (static_cast<double>(end[axis]) - start[axis]) * kOneThird);
    }
}

void pzCubicBezier::cubicToQuadratic(const float*, const float*, const float*, const float*, std::vector<float>&,
                                     std::vector<float>&) {}
