/*
 * Holds a straight segment as two end points and answers bounds, hit tests and geometry changes
 * for it. Bounds are computed lazily: changes to the points set doRecalcBounds, and the bounds
 * queries go through refresh, which calls calculate only while that flag is set. Knobs are placed
 * in calculate too, so they follow a change only once a refresh runs. The intersection and
 * on-segment tests read the end points directly and need no refresh. Code that writes the public
 * coordinates itself must also set doRecalcBounds.
 */
#include "graphics/pzSegmentGeometry.h"

#include "base/pzMath.h"
#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzSelectionKnobs.h"
#include "script/pzLimits.h"
#include "values/pzPoint.h"
#include "values/pzRect.h"

#include <utility>

using Trelvin::pzMath;

namespace {

// Narrower than this a segment has no extent on that axis to scale.
constexpr float kMinExtent = 0.0001f;

// Limits one coordinate to the device range: 40000 becomes 32000.
float clampDimension(float v) {
    return pzMath::clamp(v, -pzSegmentGeometry::kMaxDimension, pzSegmentGeometry::kMaxDimension);
}

// Scales a and b about the smaller one so that their spread becomes size.
bool scalePair(float& a, float& b, float size) {
    const float low = pzMath::min(a, b);
    const float extent = pzMath::max(a, b) - low;
    // Stops a division by a spread near zero; false tells the caller that nothing changed.
    if (extent < kMinExtent) return false;
    const float s = size / extent;
    // The smaller value is the fixed point. For 10 and 30 with size 40, s is 2, so 10 stays 10 and
    // 30 becomes 60 - 10 = 50. Whichever of a and b holds the smaller value, the result is the
    // same.
    a = s * a + low * (1.0f - s);
    b = s * b + low * (1.0f - s);
    return true;
}

}  // namespace

pzSegmentGeometry::pzSegmentGeometry(float newX2, float newY2) { reset(0.0f, 0.0f, newX2, newY2); }

void pzSegmentGeometry::reset(float newX1, float newY1, float newX2, float newY2) {
    x1 = newX1;
    y1 = newY1;
    x2 = newX2;
    y2 = newY2;
    doRecalcBounds = true;
    // The box starts inverted, left above right and top above bottom, so it encloses nothing until
    // calculate fills it.
    bounds[0] = pzLimits::kMaxFloatValue;
    bounds[1] = pzLimits::kMaxFloatValue;
    bounds[2] = -pzLimits::kMaxFloatValue;
    bounds[3] = -pzLimits::kMaxFloatValue;
}

void pzSegmentGeometry::setP1(float x, float y) {
    x1 = clampDimension(x);
    y1 = clampDimension(y);
    markStale();
}

void pzSegmentGeometry::setP2(float x, float y) {
    x2 = clampDimension(x);
    y2 = clampDimension(y);
    markStale();
}

void pzSegmentGeometry::refresh(pzSelectionKnobs* knobs) {
    if (doRecalcBounds) calculate(knobs);
}

void pzSegmentGeometry::calculate(pzSelectionKnobs* knobs) {
    // Taking min and max per axis orders the box whichever way the segment runs.
    bounds[0] = pzMath::min(x1, x2);
    bounds[1] = pzMath::min(y1, y2);
    bounds[2] = pzMath::max(x1, x2);
    bounds[3] = pzMath::max(y1, y2);
    if (knobs != nullptr) knobs->setLine(bounds[0], bounds[1], bounds[2], bounds[3]);
    // The flag is cleared with or without knobs, so knobs passed to a later refresh are placed
    // only after another change.
    doRecalcBounds = false;
}

const float* pzSegmentGeometry::getBounds(pzSelectionKnobs* knobs) {
    refresh(knobs);
    // The pointer leads to the member array: it is valid as long as this object, and its values
    // change at the next recalculation.
    return bounds;
}

void pzSegmentGeometry::getBoundsCenter(pzSelectionKnobs* knobs, float* out) {
    refresh(knobs);
    out[0] = (bounds[0] + bounds[2]) * 0.5f;
    out[1] = (bounds[1] + bounds[3]) * 0.5f;
}

bool pzSegmentGeometry::boundsContain(pzSelectionKnobs* knobs, const float* r) {
    refresh(knobs);
    return r[0] >= bounds[0] && r[2] <= bounds[2] && r[1] >= bounds[1] && r[3] <= bounds[3];
}

bool pzSegmentGeometry::doIntersect(const float* r) const {
    return pzRect::isPointInRect(x1, y1, r) || pzRect::isPointInRect(x2, y2, r);
}

bool pzSegmentGeometry::doIntersect(float x, float y, float w, float h) const {
    return pzRect::isPointInRect(x1, y1, x, y, w, h) || pzRect::isPointInRect(x2, y2, x, y, w, h);
}

bool pzSegmentGeometry::isOnSegment(float px, float py, float tolerance) const {
    return pzPoint::isPointOnLineSegment(px, py, x1, y1, x2, y2, tolerance);
}

void pzSegmentGeometry::transform(const pzTransform2DOLD* t) {
    if (t == nullptr) return;
    // Both ends go through one call as parallel arrays, changed in place and then read back.
    float xs[2] = {x1, x2};
    float ys[2] = {y1, y2};
    t->transform(2, xs, ys);
    x1 = xs[0];
    x2 = xs[1];
    y1 = ys[0];
    y2 = ys[1];
    markStale();
}

void pzSegmentGeometry::translate(float dx, float dy) {
    x1 += dx;
    x2 += dx;
    y1 += dy;
    y2 += dy;
    markStale();
}

void pzSegmentGeometry::translate(float d, bool horizontal) {
    if (horizontal) {
        translate(d, 0.0f);
    } else {
        translate(0.0f, d);
    }
}

void pzSegmentGeometry::rotate(float angle, float cx, float cy) {
    pzTransform2DOLD rotation;
    rotation.setToRotation(angle, cx, cy);
    // The bounds are marked stale inside transform, so nothing more is needed here.
    transform(&rotation);
}

void pzSegmentGeometry::flip(std::int16_t kind, float cx, float cy) {
    if (kind == pzTransform2DOLD::kFlipHorizontal || kind == pzTransform2DOLD::kFlipBothAxes) {
        // Mirroring about cx keeps the distance and changes the side: x1 = 10 with cx = 25 becomes
        // 40.
        x1 = 2.0f * cx - x1;
        x2 = 2.0f * cx - x2;
    }
    if (kind == pzTransform2DOLD::kFlipVertical || kind == pzTransform2DOLD::kFlipBothAxes) {
        y1 = 2.0f * cy - y1;
        y2 = 2.0f * cy - y2;
    }
    markStale();
}

void pzSegmentGeometry::flip(std::int16_t kind) {
    // Swapping one axis leaves the box as it was but turns the slope: (0, 0)-(100, 50) becomes
    // (100, 0)-(0, 50). With both axes swapped, the two ends just trade places.
    if (kind == pzTransform2DOLD::kFlipHorizontal || kind == pzTransform2DOLD::kFlipBothAxes) std::swap(x1, x2);
    if (kind == pzTransform2DOLD::kFlipVertical || kind == pzTransform2DOLD::kFlipBothAxes) std::swap(y1, y2);
    markStale();
}

// Moves the whole segment, so its width stays. The smaller x is taken from the end points, not the
// cached bounds, which may be stale: for x values 30 and 10, setLeft(5) shifts by -5 to 25 and 5.
void pzSegmentGeometry::setLeft(float v) { translate(v - pzMath::min(x1, x2), 0.0f); }

void pzSegmentGeometry::setTop(float v) { translate(0.0f, v - pzMath::min(y1, y2)); }

void pzSegmentGeometry::setWidth(float w) {
    if (scalePair(x1, x2, w)) markStale();
}

void pzSegmentGeometry::setHeight(float h) {
    if (scalePair(y1, y2, h)) markStale();
}
