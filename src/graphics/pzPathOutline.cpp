/*
 * Builds an outline as a verb list beside parallel x and y lists, and flattens such lists into
 * polygons. Arcs and curves with a derived control are first worked out as full curves, then
 * stored through the same few appenders. The last stored point serves as the current point, which
 * later calls read to drop repeated moves, mirror controls and start endpoint arcs, so the order
 * of calls shapes the result. toPolygon uses no outline object: it walks the lists it is given
 * with a point cursor that must stay in step with the verbs.
 */
#include "graphics/pzPathOutline.h"

#include "base/pzMath.h"
#include "script/pzLimits.h"
#include "values/pzCubicBezier.h"

#include <algorithm>

using Trelvin::pzMath;

namespace {

// Two points closer than this on both axes are one point to moveTo.
constexpr float kSamePoint = 0.0001f;
// An arc of the box form whose longer extent sweeps less than this is a dot and is skipped.
constexpr float kMinArcExtent = 0.1f;

}  // namespace

// An empty outline answers kVerbUnknown, which matches none of the verbs that moveTo, close and
// derivedControl test for, so they need no empty check of their own.
std::int16_t pzPathOutline::getLastVerb() const { return mVerbs.empty() ? kVerbUnknown : mVerbs.back(); }

bool pzPathOutline::isNewPoint(float x, float y) const {
    if (mVerbs.empty() || mX.empty() || mY.empty()) return true;
    // Written as a negated "close on both axes" so that a NaN coordinate, which fails every
    // comparison, counts as a new point and is stored.
    return !(pzMath::abs(x - mX.back()) <= kSamePoint && pzMath::abs(y - mY.back()) <= kSamePoint);
}

void pzPathOutline::clear() {
    mVerbs.clear();
    mX.clear();
    mY.clear();
}

// The count is a total for each list, not an addition. A cubic stores one verb but three points,
// so a count taken from the verbs alone leaves the point lists to grow.
void pzPathOutline::reserve(std::size_t count) {
    mVerbs.reserve(count);
    mX.reserve(count);
    mY.reserve(count);
}

// The other outline must not be this one: a vector may not insert a range of its own elements.
void pzPathOutline::append(const pzPathOutline& other) {
    mX.insert(mX.end(), other.mX.begin(), other.mX.end());
    mY.insert(mY.end(), other.mY.begin(), other.mY.end());
    mVerbs.insert(mVerbs.end(), other.mVerbs.begin(), other.mVerbs.end());
}

// The pointers must not lead into this outline's own lists, which are overwritten while they are
// read.
void pzPathOutline::assign(const std::int16_t* verbs, std::size_t numOfVerbs, const float* xs, const float* ys,
                           std::size_t numOfPoints) {
    mVerbs.assign(verbs, verbs + numOfVerbs);
    mX.assign(xs, xs + numOfPoints);
    mY.assign(ys, ys + numOfPoints);
}

void pzPathOutline::getBounds(float* out) const {
    // The inverted box lets a caller merge boxes by minimum and maximum without a special case,
    // since it never wins either comparison.
    if (mVerbs.empty() || mX.empty()) {
        out[0] = pzLimits::kMaxFloatValue;
        out[1] = pzLimits::kMaxFloatValue;
        out[2] = -pzLimits::kMaxFloatValue;
        out[3] = -pzLimits::kMaxFloatValue;
        return;
    }
    out[0] = pzMath::min(mX);
    out[1] = pzMath::min(mY);
    out[2] = pzMath::max(mX);
    out[3] = pzMath::max(mY);
}

void pzPathOutline::startIfEmpty() {
    // The move is stored even though it goes to (0, 0), because isNewPoint answers true while
    // there are no verbs.
    if (mVerbs.empty()) moveTo(0.0f, 0.0f);
}

void pzPathOutline::moveTo(float x, float y) {
    // Builders emit moves freely: consecutive moves collapse, and a move to the current
    // point lets the next segment continue the figure.
    if (getLastVerb() == kVerbMoveTo && !mX.empty()) {
        mX.back() = x;
        mY.back() = y;
        return;
    }
    if (!isNewPoint(x, y)) return;
    append(x, y);
    mVerbs.push_back(kVerbMoveTo);
}

void pzPathOutline::lineTo(float x, float y) {
    startIfEmpty();
    append(x, y);
    mVerbs.push_back(kVerbLineTo);
}

void pzPathOutline::quadraticTo(float cx, float cy, float x, float y) {
    startIfEmpty();
    append(cx, cy);
    append(x, y);
    mVerbs.push_back(kVerbQuadraticTo);
}

// After a curve the derived control point mirrors the previous control point about the
// current point, so the new segment leaves with the tangent the last one arrived with;
// after anything else it is the current point itself.
void pzPathOutline::derivedControl(float* out) const {
    const std::size_t n = std::min(mX.size(), mY.size());
    out[0] = n > 0 ? mX[n - 1] : 0.0f;
    out[1] = n > 0 ? mY[n - 1] : 0.0f;
    const std::int16_t last = getLastVerb();
    // The point before the end is the control of a quadratic or the second control of a cubic, so
    // one formula serves both. With control (10, 0) and end (20, 10) the derived control is (30,
    // 20).
    if ((last == kVerbQuadraticTo || last == kVerbCubicTo) && n >= 2) {
        out[0] = 2.0f * out[0] - mX[n - 2];
        out[1] = 2.0f * out[1] - mY[n - 2];
    }
}

void pzPathOutline::quadraticTo(float x, float y) {
    startIfEmpty();
    float control[2];
    derivedControl(control);
    quadraticTo(control[0], control[1], x, y);
}

void pzPathOutline::cubicTo(float c1x, float c1y, float c2x, float c2y, float x, float y) {
    startIfEmpty();
    append(c1x, c1y);
    append(c2x, c2y);
    append(x, y);
    mVerbs.push_back(kVerbCubicTo);
}

void pzPathOutline::cubicTo(float c2x, float c2y, float x, float y) {
    startIfEmpty();
    float control[2];
    derivedControl(control);
    cubicTo(control[0], control[1], c2x, c2y, x, y);
}

void pzPathOutline::arcTo(float x, float y, float rx, float ry, float angle, bool largeArc, bool sweep) {
    const bool empty = mX.empty() || mY.empty();
    const float startX = empty ? 0.0f : mX.back();
    const float startY = empty ? 0.0f : mY.back();
    std::vector<float> xs;
    std::vector<float> ys;
    if (!pzCubicBezier::convertArc(xs, ys, startX, startY, x, y, rx, ry, angle, largeArc, sweep)) return;
    // Index 0 is the arc's start, already the current point, so reading begins at 1. Seven points
    // give two cubics, at k = 1 and k = 4.
    for (std::size_t k = 1; k + 2 < xs.size() && k + 2 < ys.size(); k += 3) {
        cubicTo(xs[k], ys[k], xs[k + 1], ys[k + 1], xs[k + 2], ys[k + 2]);
    }
}

void pzPathOutline::circleTo(float x, float y, float r, bool sweep) { arcTo(x, y, r, r, 0.0f, false, sweep); }

void pzPathOutline::arcTo(float left, float top, float width, float height, float start, float extent) {
    float xs[4];
    float ys[4];
    if (pzMath::abs(extent) > static_cast<float>(pzMath::kPi100)) {   // a half turn as a float is one piece
        const float half = extent * 0.5f;
        for (int piece = 0; piece < 2; ++piece) {
            if (!pzCubicBezier::convertArc(xs, ys, left, top, width, height, start + half * static_cast<float>(piece),
                                           half)) {
                return;
            }
            cubicTo(xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
        }
        return;
    }
    // A dot-sized arc is skipped whichever way the ellipse is flattened.
    if (pzMath::max(pzMath::abs(width), pzMath::abs(height)) * pzMath::abs(extent) < kMinArcExtent) return;
    if (!pzCubicBezier::convertArc(xs, ys, left, top, width, height, start, extent)) return;
    cubicTo(xs[1], ys[1], xs[2], ys[2], xs[3], ys[3]);
}

bool pzPathOutline::close() {
    const std::int16_t last = getLastVerb();
    // Refuses an empty outline, a bare move and a second close. A stored close adds no point, so
    // the current point remains the end of the last segment.
    if (last != kVerbLineTo && last != kVerbQuadraticTo && last != kVerbCubicTo) return false;
    mVerbs.push_back(kVerbClose);
    return true;
}

void pzPathOutline::toPolygon(std::vector<float>& outX, std::vector<float>& outY, std::vector<std::int32_t>& starts,
                              const std::vector<std::int16_t>& verbs, const std::vector<float>& xs,
                              const std::vector<float>& ys) {
    const std::size_t points = std::min(xs.size(), ys.size());
    std::size_t p = 0;
    const auto has = [&](std::size_t count) { return p + count <= points; };
    const auto emit = [&](std::size_t at) {
        outX.push_back(xs[at]);
        outY.push_back(ys[at]);
    };
    // A list that ends inside a segment ends the walk there.
    bool walking = true;
    for (std::size_t v = 0; walking && v < verbs.size(); ++v) {
        const std::int16_t verb = verbs[v];
        if (verb == kVerbDone) break;
        switch (verb) {
        case kVerbMoveTo:
            // The break only leaves the switch; the cleared flag then ends the loop.
            if (!(walking = has(1))) break;
            starts.push_back(static_cast<std::int32_t>(outX.size()));
            emit(p);
            p += 1;
            break;
        case kVerbLineTo:
            if (!(walking = has(1))) break;
            emit(p);
            p += 1;
            break;
        case kVerbQuadraticTo: {
            if (!(walking = has(2))) break;
            // The cursor moves before the curve can be skipped, so that later verbs still read
            // their own points.
            p += 2;
            if (outX.empty()) break;   // a curve needs a point to start from
            const float start[2] = {outX.back(), outY.back()};
            const float control[2] = {xs[p - 2], ys[p - 2]};
            const float end[2] = {xs[p - 1], ys[p - 1]};
            float c1[2];
            float c2[2];
            pzCubicBezier::quadraticToCubic(start, control, end, c1, c2);
            pzCubicBezier::toPolygon(outX, outY, c1[0], c1[1], c2[0], c2[1], end[0], end[1]);
            break;
        }
        case kVerbCubicTo:
            if (!(walking = has(3))) break;
            pzCubicBezier::toPolygon(outX, outY, xs[p], ys[p], xs[p + 1], ys[p + 1], xs[p + 2], ys[p + 2]);
            p += 3;
            break;
        case kVerbClose:
            if (!outX.empty() && !starts.empty()) {
                // The closing vertex repeats the first one of the latest figure, found through its
                // entry in starts.
                const auto first = static_cast<std::size_t>(starts.back());
                outX.push_back(outX[first]);
                outY.push_back(outY[first]);
            }
            break;
        default:
            break;
        }
    }
    // With this last entry figure i spans starts[i] up to starts[i + 1]. A rectangle of one move,
    // three lines and a close, flattened into empty lists, gives five points and starts of 0 and
    // 5.
    starts.push_back(static_cast<std::int32_t>(outX.size()));
}
