/*
 * Computes equality, distances, line and arc geometry and range checks on pairs of float
 * coordinates. Distance and line overloads that take arrays or point objects unpack them and
 * forward to the version with separate coordinates, so the arithmetic is changed there. The range
 * checks all end in the test of one float pair. Instances hold just x and y; the static helpers
 * keep no state and hand results back by return value or through the caller's arrays and vectors.
 * Apart from set with a point pointer, and the constructor built on it, pointers are read without
 * a null check, so callers must pass valid ones.
 */
#include "values/pzPoint.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"

#include <algorithm>
#include <cstdint>
#include <typeinfo>

using Trelvin::pzMath;

namespace {

constexpr float kEqualTolerance = 0.001f;
constexpr float kArrayEqualTolerance = 0.01f;
constexpr double kMinLineLengthSq = 1e-8;       // shorter lines count as a single point
constexpr float kMinFootLengthSq = 1e-5f;
constexpr float kMinArcRadiusSq = 0.001f;       // a smaller oval or sweep gives one point
constexpr float kMinArcSweep = 0.001f;

// The comparison is strict: a difference equal to the tolerance does not agree.
bool agree(float a, float b, float tolerance) { return pzMath::abs(a - b) < tolerance; }

// A NaN fails both comparisons and therefore counts as out of range.
bool inRange(float v) { return v >= pzPoint::kMinCoordinate && v <= pzPoint::kMaxCoordinate; }

template <typename T>
bool anyOutOfRange(std::int32_t first, std::int32_t last, const T* xs, const T* ys) {
    // A negative first is raised to 0; when last is not above first, nothing is read and the
    // result is false.
    for (std::int32_t i = std::max(first, 0); i < last; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (pzPoint::isOutOfRange(xs[at], ys[at])) return true;
    }
    return false;
}

// The range forms over vectors never read past the shorter vector, whatever first and last say.
template <typename T>
bool vectorsOutOfRange(const std::vector<T>& xs, const std::vector<T>& ys, std::int32_t first, std::int32_t last) {
    // Elements beyond the shorter vector have no partner and are not checked.
    const auto size = static_cast<std::int32_t>(std::min(xs.size(), ys.size()));
    return anyOutOfRange(first, std::min(last, size), xs.data(), ys.data());
}

// The cross product of the line direction with the offset of the point, and the squared
// length of the line: the point's distance from the line is |cross| / sqrt(lengthSq).
struct LineOffset {
    double cross;
    double lengthSq;
};

LineOffset lineOffset(float px, float py, float x1, float y1, float x2, float y2) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    // The products are widened to double before they are summed, so the small limits above are
    // compared without float rounding of the products.
    const double lengthSq = static_cast<double>(dx) * dx + static_cast<double>(dy) * dy;
    // For the line (0, 0) to (4, 0) and the point (1, 3), cross is 4 * (0 - 3) = -12 and lengthSq
    // is 16, so the distance is 12 / 4 = 3. The sign tells the side of the line, which is why
    // callers take the absolute value or square it.
    const double cross = static_cast<double>(dx) * (y1 - py) - static_cast<double>(dy) * (x1 - px);
    return {cross, lengthSq};
}

}  // namespace

pzPoint::pzPoint() {}

// While the constructor runs, the virtual call reaches pzPoint::set even when a derived object is
// being built.
pzPoint::pzPoint(const pzPoint* other) { set(other); }

pzPoint::pzPoint(const float* xy) : x(xy[0]), y(xy[1]) {}

pzPoint::pzPoint(float newX, float newY) : x(newX), y(newY) {}

pzPoint::~pzPoint() = default;

void pzPoint::setDefaults() {
    x = kDefaultX;
    y = kDefaultY;
}

void pzPoint::set(const pzPoint* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    x = other->x;
    y = other->y;
}

void pzPoint::set(const float* xy) {
    x = xy[0];
    y = xy[1];
}

void pzPoint::set(float newX, float newY) {
    x = newX;
    y = newY;
}

void pzPoint::offset(float dx, float dy) {
    x += dx;
    y += dy;
}

bool pzPoint::isEqual(float otherX, float otherY) const { return isEqual(x, y, otherX, otherY); }
// Forwards four floats, so the 0.001 tolerance applies here, not the wider one of the static
// overload that takes two arrays.
bool pzPoint::isEqual(const float* xy) const { return isEqual(x, y, xy[0], xy[1]); }
bool pzPoint::isEqual(const pzPoint* other) const { return isEqual(x, y, other->x, other->y); }

// The squares are summed in float; widening afterwards only affects the root.
double pzPoint::distance(const pzPoint* other) const { return pzMath::sqrt(static_cast<double>(distanceSq(other))); }
double pzPoint::distance(const float* xy) const { return pzMath::sqrt(static_cast<double>(distanceSq(xy))); }
double pzPoint::distance(float otherX, float otherY) const {
    return pzMath::sqrt(static_cast<double>(distanceSq(otherX, otherY)));
}

float pzPoint::distanceSq(const pzPoint* other) const { return distanceSq(x, y, other->x, other->y); }
float pzPoint::distanceSq(const float* xy) const { return distanceSq(x, y, xy[0], xy[1]); }
float pzPoint::distanceSq(float otherX, float otherY) const { return distanceSq(x, y, otherX, otherY); }

void pzPoint::dump(std::int16_t on, const std::wstring& path) const {
    // Returns before the indent is raised, so increase and decrease stay paired.
    if (on == 0) return;
    // The class is polymorphic, so typeid names the dynamic type and a derived object is logged
    // under its own type.
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float x,y: ", x, y);
    pzLogFile::decreaseIndent();
}

bool pzPoint::isEqual(std::int16_t x1, std::int16_t y1, std::int16_t x2, std::int16_t y2) {
    return x1 == x2 && y1 == y2;
}

bool pzPoint::isEqual(const std::int16_t* p1, const std::int16_t* p2) { return p1[0] == p2[0] && p1[1] == p2[1]; }

bool pzPoint::isEqual(float x1, float y1, float x2, float y2) {
    return agree(x1, x2, kEqualTolerance) && agree(y1, y2, kEqualTolerance);
}

bool pzPoint::isEqual(const float* p1, const float* p2) {
    return agree(p1[0], p2[0], kArrayEqualTolerance) && agree(p1[1], p2[1], kArrayEqualTolerance);
}

float pzPoint::distanceSq(float x1, float y1, float x2, float y2) {
    const float dx = x1 - x2;
    const float dy = y1 - y2;
    return dx * dx + dy * dy;
}

float pzPoint::distanceSq(const float* p1, const float* p2) { return distanceSq(p1[0], p1[1], p2[0], p2[1]); }
float pzPoint::distanceSq(const pzPoint* p1, const pzPoint* p2) { return distanceSq(p1->x, p1->y, p2->x, p2->y); }

double pzPoint::distance(float x1, float y1, float x2, float y2) {
    return pzMath::sqrt(static_cast<double>(distanceSq(x1, y1, x2, y2)));
}

double pzPoint::distance(const float* p1, const float* p2) { return distance(p1[0], p1[1], p2[0], p2[1]); }
double pzPoint::distance(const pzPoint* p1, const pzPoint* p2) { return distance(p1->x, p1->y, p2->x, p2->y); }

double pzPoint::pointLineDist(float px, float py, float x1, float y1, float x2, float y2) {
    const LineOffset line = lineOffset(px, py, x1, y1, x2, y2);
    if (line.lengthSq < kMinLineLengthSq) return 0.0;
    return pzMath::abs(line.cross) / pzMath::sqrt(line.lengthSq);
}

double pzPoint::pointLineDist(const float* p, const float* p1, const float* p2) {
    return pointLineDist(p[0], p[1], p1[0], p1[1], p2[0], p2[1]);
}

double pzPoint::pointLineDistSq(float px, float py, float x1, float y1, float x2, float y2) {
    const LineOffset line = lineOffset(px, py, x1, y1, x2, y2);
    if (line.lengthSq < kMinLineLengthSq) return 0.0;
    // Squaring cross removes its sign and saves the root: -12 and 16 give 144 / 16 = 9.
    return line.cross * line.cross / line.lengthSq;
}

double pzPoint::pointLineDistSq(const float* p, const float* p1, const float* p2) {
    return pointLineDistSq(p[0], p[1], p1[0], p1[1], p2[0], p2[1]);
}

bool pzPoint::pointLineIntersection(float px, float py, float x1, float y1, float x2, float y2, float* out) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float lengthSq = dx * dx + dy * dy;
    if (lengthSq < kMinFootLengthSq) {
        out[0] = x1;
        out[1] = y1;
        return false;
    }
    // t is the position of the foot along the line, 0 at the first point and 1 at the second, and
    // is not clamped. For the line (0, 0) to (10, 0) and the point (15, 4), t is 150 / 100 = 1.5
    // and the foot is (15, 0).
    const float t = (dx * (px - x1) + dy * (py - y1)) / lengthSq;
    out[0] = x1 + t * dx;
    out[1] = y1 + t * dy;
    return true;
}

bool pzPoint::pointLineIntersection(const float* p, const float* p1, const float* p2, float* out) {
    // The coordinates are passed by value, so out may be the same array as p, p1 or p2.
    return pointLineIntersection(p[0], p[1], p1[0], p1[1], p2[0], p2[1], out);
}

bool pzPoint::isPointOnLineSegment(float px, float py, float x1, float y1, float x2, float y2, float tolerance) {
    const float dx = x2 - x1;
    const float dy = y2 - y1;
    const float ax = x1 - px;
    const float ay = y1 - py;
    const float bx = x2 - px;
    const float by = y2 - py;
    const auto within = [tolerance](float ox, float oy) { return pzMath::sqrt(ox * ox + oy * oy) <= tolerance; };
    // A segment of no length is a point: only points near it are on it.
    if (dx == 0.0f && dy == 0.0f) return within(ax, ay);
    // Each end is judged by coordinate side along x and y, not by projection. The zero-length case
    // must be settled first: with dx and dy both 0 neither side test could hold, and cross and
    // bound would both be 0, so every point would hit.
    const bool beyondFirst = (dx > 0 && ax > 0) || (dy < 0 && ay < 0) || (dx < 0 && ax < 0) || (dy > 0 && ay > 0);
    if (beyondFirst) return within(ax, ay);
    const bool beyondSecond = (dx > 0 && bx < 0) || (dy < 0 && by > 0) || (dx < 0 && bx > 0) || (dy > 0 && by < 0);
    if (beyondSecond) return within(bx, by);
    // cross equals the distance from the line times the segment length, so scaling the tolerance
    // by the length avoids a division. For (0, 0) to (10, 0) and the point (5, 2), cross is 20:
    // tolerance 3 gives a bound of 30 and a hit, tolerance 1 gives 10 and a miss.
    const float bound = tolerance * pzMath::sqrt(dx * dx + dy * dy);
    const float cross = ax * by - ay * bx;
    return -bound <= cross && cross <= bound;
}

void pzPoint::arcToPoint(const float* rect, float angle, float* out) {
    const float cx = (rect[0] + rect[2]) * 0.5f;
    const float cy = (rect[1] + rect[3]) * 0.5f;
    const float rx = (rect[2] - rect[0]) * 0.5f;
    const float ry = (rect[3] - rect[1]) * 0.5f;
    // For the rectangle (0, 0, 20, 10), angle 0 gives the top (10, 0) and a quarter turn gives the
    // right end (20, 5).
    out[0] = cx + rx * pzMath::sin(angle);
    out[1] = cy - ry * pzMath::cos(angle);
}

std::int32_t pzPoint::arcToPoints(const float* rect, float startAngle, float sweep, std::int32_t count,
                                  std::int16_t mode, std::vector<float>& xs, std::vector<float>& ys) {
    if (count < 1) return 0;
    const float rx = (rect[2] - rect[0]) * 0.5f;
    const float ry = (rect[3] - rect[1]) * 0.5f;
    float step = 0.0f;
    // Both radii enter the sum, so an oval that is flat in one direction still counts as an arc if
    // the other radius is large enough.
    if (rx * rx + ry * ry < kMinArcRadiusSq || pzMath::abs(sweep) < kMinArcSweep) {
        count = 1;
    } else if (count >= 2) {
        // count includes both ends, so there is one step fewer than points; the branch condition
        // keeps the divisor at 1 or more.
        step = sweep / static_cast<float>(count - 1);
    }
    float angle = startAngle;
    // With count 5, start 0 and sweep 4 the step is 1: kAddStartPoint gives angles 0 to 3,
    // kAddEndPoint 1 to 4, kAddNoStartAndEndPoint 1 to 3, and any other mode 0 to 4. Once count is
    // 1, dropping an end leaves 0, and dropping both leaves -1, which the loop skips and the
    // function returns.
    if (mode == kAddStartPoint) {
        count -= 1;
    } else if (mode == kAddEndPoint) {
        angle += step;
        count -= 1;
    } else if (mode == kAddNoStartAndEndPoint) {
        angle += step;
        count -= 2;
    }
    for (std::int32_t i = 0; i < count; ++i) {
        float point[2];
        arcToPoint(rect, angle, point);
        // Appended behind whatever the vectors already hold; they are not cleared.
        xs.push_back(point[0]);
        ys.push_back(point[1]);
        angle += step;
    }
    return count;
}

bool pzPoint::isOutOfRange(std::int16_t px, std::int16_t py) {
    // A float holds every 16-bit integer exactly, so nothing is rounded: 32000 passes and 32001 is
    // out of range.
    return isOutOfRange(static_cast<float>(px), static_cast<float>(py));
}

bool pzPoint::isOutOfRange(float px, float py) { return !inRange(px) || !inRange(py); }

bool pzPoint::isOutOfRange(std::int32_t count, const std::int16_t* xs, const std::int16_t* ys) {
    return anyOutOfRange(0, count, xs, ys);
}

bool pzPoint::isOutOfRange(std::int32_t count, const float* xs, const float* ys) {
    return anyOutOfRange(0, count, xs, ys);
}

bool pzPoint::isOutOfRange(const std::vector<std::int16_t>& xs, const std::vector<std::int16_t>& ys,
                           std::int32_t first, std::int32_t last) {
    return vectorsOutOfRange(xs, ys, first, last);
}

bool pzPoint::isOutOfRange(const std::vector<float>& xs, const std::vector<float>& ys, std::int32_t first,
                           std::int32_t last) {
    return vectorsOutOfRange(xs, ys, first, last);
}

bool pzPoint::isOutOfRange(const std::vector<std::int16_t>& xs, const std::vector<std::int16_t>& ys) {
    // INT32_MAX is cut down to the length of the shorter vector, so it means all pairs; empty
    // vectors give false.
    return vectorsOutOfRange(xs, ys, 0, INT32_MAX);
}

bool pzPoint::isOutOfRange(const std::vector<float>& xs, const std::vector<float>& ys) {
    return vectorsOutOfRange(xs, ys, 0, INT32_MAX);
}
