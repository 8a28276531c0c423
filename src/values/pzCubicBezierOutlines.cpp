// The Bezier outlines of pzCubicBezier: ovals, rounded rectangles and arcs as cubic segments.
#include "values/pzCubicBezier.h"

#include "base/pzMath.h"

#include <cstdint>

using Trelvin::pzMath;

namespace {

// Distance of a quarter oval's control points from the corner of its bounding box, as a
// fraction of the half size: 1 - (4/3)(sqrt(2) - 1).
constexpr double kQuarterControl = 0.44771525017;

// Below these the endpoint arc is a dot: no chord, no radius or no sweep.
constexpr float kMinChordSq = 0.0001f;
constexpr float kMinRadius = 0.0001f;
constexpr float kMinSweep = 0.0001f;
// A flat ellipse whose arc is shorter than this (in either extent) is not drawn.
constexpr float kMinArcExtent = 0.1f;

float quarterControl(float halfSize) { return static_cast<float>(halfSize * kQuarterControl); }

struct Point {
    float x;
    float y;
};

void writePoints(float* xs, float* ys, std::initializer_list<Point> points) {
    std::size_t i = 0;
    for (const Point& p : points) {
        xs[i] = p.x;
        ys[i] = p.y;
        ++i;
    }
}

// Turns the points from index first on by the angle about the centre.
void rotateAbout(std::vector<float>& xs, std::vector<float>& ys, std::size_t first, float angle, float cx, float cy) {
    const float cosine = pzMath::cos(angle);
    const float sine = pzMath::sin(angle);
    for (std::size_t i = first; i < xs.size() && i < ys.size(); ++i) {
        const float dx = xs[i] - cx;
        const float dy = ys[i] - cy;
        xs[i] = cx + dx * cosine - dy * sine;
        ys[i] = cy + dx * sine + dy * cosine;
    }
}

float arcCosClamped(float x) { return pzMath::arcCos(pzMath::clamp(x, -1.0f, 1.0f)); }

// Appends one segment of the sweep form, skipping its first point when it continues a chain.
void appendSegment(std::vector<float>& xs, std::vector<float>& ys, const float* rect, float start, float sweep,
                   bool withStart) {
    float segmentX[4];
    float segmentY[4];
    pzCubicBezier::convertArc(segmentX, segmentY, rect[0], rect[1], rect[2], rect[3], start, sweep);
    const std::ptrdiff_t from = withStart ? 0 : 1;
    xs.insert(xs.end(), segmentX + from, segmentX + 4);
    ys.insert(ys.end(), segmentY + from, segmentY + 4);
}

}  // namespace

void pzCubicBezier::convertOval(float* xs, float* ys, float ovalLeft, float ovalTop, float ovalWidth,
                                float ovalHeight) {
    const float right = ovalLeft + ovalWidth;
    const float bottom = ovalTop + ovalHeight;
    const float cx = ovalLeft + ovalWidth * 0.5f;
    const float cy = ovalTop + ovalHeight * 0.5f;
    const float kx = quarterControl(ovalWidth * 0.5f);
    const float ky = quarterControl(ovalHeight * 0.5f);
    writePoints(xs, ys,
                {{right, cy},
                 {right, ovalTop + ky},
                 {right - kx, ovalTop},
                 {cx, ovalTop},
                 {ovalLeft + kx, ovalTop},
                 {ovalLeft, ovalTop + ky},
                 {ovalLeft, cy},
                 {ovalLeft, bottom - ky},
                 {ovalLeft + kx, bottom},
                 {cx, bottom},
                 {right - kx, bottom},
                 {right, bottom - ky}});
}

void pzCubicBezier::convertRoundRect(float* xs, float* ys, float rectLeft, float rectTop, float rectWidth,
                                     float rectHeight, float cornerWidth, float cornerHeight) {
    const float right = rectLeft + rectWidth;
    const float bottom = rectTop + rectHeight;
    // The corners never exceed the rectangle.
    const float rw = pzMath::min(cornerWidth, rectWidth) * 0.5f;
    const float rh = pzMath::min(cornerHeight, rectHeight) * 0.5f;
    const float kx = quarterControl(rw);
    const float ky = quarterControl(rh);
    writePoints(xs, ys,
                {{right, rectTop + rh},
                 {right, rectTop + ky},
                 {right - kx, rectTop},
                 {right - rw, rectTop},
                 {rectLeft + rw, rectTop},
                 {rectLeft + kx, rectTop},
                 {rectLeft, rectTop + ky},
                 {rectLeft, rectTop + rh},
                 {rectLeft, bottom - rh},
                 {rectLeft, bottom - ky},
                 {rectLeft + kx, bottom},
                 {rectLeft + rw, bottom},
                 {right - rw, bottom},
                 {right - kx, bottom},
                 {right, bottom - ky},
                 {right, bottom - rh}});
}

bool pzCubicBezier::convertArc(float* xs, float* ys, float ovalLeft, float ovalTop, float ovalWidth,
                               float ovalHeight, float startAngle, float sweep) {
    if (pzMath::abs(static_cast<double>(sweep)) < pzMath::kEpsilon) return false;
    // The segment is built symmetric about the x axis of its own frame, then turned so that
    // its middle lies at the middle of the arc (measured from the positive x axis).
    const float half = sweep * -0.5f;
    const float turn =
        static_cast<float>(pzMath::mod(static_cast<double>(startAngle) + pzMath::kPi150 + sweep, pzMath::kPi200)) +
        half;
    const float sine = pzMath::sin(half);
    const float cosine = pzMath::cos(half);
    const float k = (1.0f - cosine) * 4.0f / 3.0f;
    const float inner = sine - k * cosine / sine;
    const Point frame[4] = {{cosine, sine}, {cosine + k, inner}, {cosine + k, -inner}, {cosine, -sine}};
    const float rx = ovalWidth * 0.5f;
    const float ry = ovalHeight * 0.5f;
    const float cx = ovalLeft + rx;
    const float cy = ovalTop + ry;
    const float turnCos = pzMath::cos(turn);
    const float turnSin = pzMath::sin(turn);
    for (int i = 0; i < 4; ++i) {
        xs[i] = cx + rx * (frame[i].x * turnCos - frame[i].y * turnSin);
        ys[i] = cy + ry * (frame[i].x * turnSin + frame[i].y * turnCos);
    }
    return true;
}

std::int32_t pzCubicBezier::appendArc(std::vector<float>& xs, std::vector<float>& ys, float ovalLeft, float ovalTop,
                                      float ovalWidth, float ovalHeight, float startAngle, float sweep) {
    if (pzMath::abs(static_cast<double>(sweep)) < pzMath::kEpsilon) return 0;
    const double magnitude = pzMath::abs(static_cast<double>(sweep));
    const std::int32_t pieces = magnitude > pzMath::kPi150 ? 4 : magnitude > pzMath::kPi100 ? 3
                                                           : magnitude > pzMath::kPi050 ? 2
                                                                                        : 1;
    const float piece = sweep / static_cast<float>(pieces);
    const float rect[4] = {ovalLeft, ovalTop, ovalWidth, ovalHeight};
    for (std::int32_t i = 0; i < pieces; ++i) {
        appendSegment(xs, ys, rect, startAngle + static_cast<float>(i) * piece, piece, i == 0);
    }
    return pieces;
}

bool pzCubicBezier::convertArc(std::vector<float>& xs, std::vector<float>& ys, float ax, float ay, float bx,
                               float by, float rx, float ry, float rotation, bool largeArc, bool sweepFlag) {
    if ((ax - bx) * (ax - bx) + (ay - by) * (ay - by) < kMinChordSq) return false;
    const auto phi = static_cast<float>(pzMath::mod(static_cast<double>(rotation), pzMath::kPi200));
    const float cosPhi = pzMath::cos(phi);
    const float sinPhi = pzMath::sin(phi);
    // The half chord in the ellipse's own (unrotated) frame.
    const float hx = (ax - bx) * 0.5f;
    const float hy = (ay - by) * 0.5f;
    const float px = hx * cosPhi + hy * sinPhi;
    const float py = hy * cosPhi - hx * sinPhi;
    rx = pzMath::abs(rx);
    ry = pzMath::abs(ry);
    if (rx < kMinRadius || ry < kMinRadius) return false;
    // Radii too small for the chord grow until the chord fits.
    const float lambda = px * px / (rx * rx) + py * py / (ry * ry);
    if (lambda > 1.0f) {
        const float grow = pzMath::sqrt(lambda);
        rx *= grow;
        ry *= grow;
    }
    const float rxSq = rx * rx;
    const float rySq = ry * ry;
    float q = (rxSq * rySq - rxSq * py * py - rySq * px * px) / (rxSq * py * py + rySq * px * px);
    if (q < 0.0f) q = 0.0f;
    const float c = (largeArc == sweepFlag ? -1.0f : 1.0f) * pzMath::sqrt(q);
    const float pcx = c * rx * py / ry;
    const float pcy = -c * ry * px / rx;
    const float cx = pcx * cosPhi - pcy * sinPhi + (ax + bx) * 0.5f;
    const float cy = pcx * sinPhi + pcy * cosPhi + (ay + by) * 0.5f;
    const Point u{(px - pcx) / rx, (py - pcy) / ry};
    const Point v{(-px - pcx) / rx, (-py - pcy) / ry};
    const float uLength = pzMath::sqrt(u.x * u.x + u.y * u.y);
    const float vLength = pzMath::sqrt(v.x * v.x + v.y * v.y);
    float theta = arcCosClamped(u.x / uLength);
    if (u.y < 0.0f) theta = -theta;
    float delta = arcCosClamped((u.x * v.x + u.y * v.y) / (uLength * vLength));
    if (u.x * v.y - u.y * v.x < 0.0f) delta = -delta;
    if (!sweepFlag && delta > 0.0f) delta -= static_cast<float>(pzMath::kPi200);
    if (sweepFlag && delta < 0.0f) delta += static_cast<float>(pzMath::kPi200);
    // Angles of the sweep form count from the top of the oval.
    const auto start = static_cast<float>(pzMath::mod(static_cast<double>(theta) + pzMath::kPi050, pzMath::kPi200));
    delta = static_cast<float>(pzMath::mod(static_cast<double>(delta), pzMath::kPi200));
    if (pzMath::abs(delta) < kMinSweep) return false;
    const float rect[4] = {cx - rx, cy - ry, 2.0f * rx, 2.0f * ry};
    const std::size_t first = xs.size();
    if (pzMath::abs(delta) - kMinSweep > static_cast<float>(pzMath::kPi100)) {
        appendSegment(xs, ys, rect, start, delta * 0.5f, true);
        appendSegment(xs, ys, rect, start + delta * 0.5f, delta * 0.5f, false);
    } else {
        const float arcWidth = 2.0f * rx * pzMath::abs(delta);
        const float arcHeight = 2.0f * ry * pzMath::abs(delta);
        if (rect[2] > rect[3] && (arcWidth < kMinArcExtent || arcHeight < kMinArcExtent)) return false;
        appendSegment(xs, ys, rect, start, delta, true);
    }
    // The chain was drawn on the unturned ellipse: turn it about the centre so that it follows
    // the rotated ellipse and ends at the given end point.
    if (phi != 0.0f) rotateAbout(xs, ys, first, phi, cx, cy);
    return true;
}
