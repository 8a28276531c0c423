// The series lines of pzPathOutline: smooth curves, step lines, jump lines and ready Bezier
// chains.
#include "graphics/pzPathOutline.h"

#include "base/pzMath.h"
#include "values/pzCubicBezier.h"

#include <algorithm>

using Trelvin::pzMath;

namespace {

// Outdents, jump lengths and the like at or below this count as none.
constexpr float kNoLength = 0.0001f;

std::size_t pointCount(const std::vector<float>& xs, const std::vector<float>& ys) {
    return std::min(xs.size(), ys.size());
}

}  // namespace

void pzPathOutline::addSmoothPolygon(const std::vector<float>& xs, const std::vector<float>& ys, bool closed,
                                     float tension) {
    if (pointCount(xs, ys) < 2) return;   // nothing to join
    if (appendSmoothChain(xs, ys, closed, tension)) return;
    // Too few distinct points for a curve: the straight segment between the first two.
    moveTo(xs[0], ys[0]);
    lineTo(xs[1], ys[1]);
}

bool pzPathOutline::appendSmoothChain(const std::vector<float>& xs, const std::vector<float>& ys, bool closed,
                                      float tension) {
    std::vector<float> chainX;
    std::vector<float> chainY;
    if (!pzCubicBezier::smooth(chainX, chainY, xs, ys, closed, tension)) return false;
    const std::size_t segments = (std::min(chainX.size(), chainY.size()) - 1) / 3;
    reserve(mX.size() + 3 * segments + 1);
    moveTo(chainX[0], chainY[0]);
    for (std::size_t k = 0; k < segments; ++k) {
        const std::size_t at = 3 * k;
        cubicTo(chainX[at + 1], chainY[at + 1], chainX[at + 2], chainY[at + 2], chainX[at + 3], chainY[at + 3]);
    }
    return true;
}

// Level segments run along u at height v: (u, v) is (x, y) along x and (y, x) along y.
void pzPathOutline::levelMoveTo(std::int16_t orientation, float u, float v) {
    if (orientation == kAlongX) {
        moveTo(u, v);
    } else {
        moveTo(v, u);
    }
}

void pzPathOutline::levelLineTo(std::int16_t orientation, float u, float v) {
    if (orientation == kAlongX) {
        lineTo(u, v);
    } else {
        lineTo(v, u);
    }
}

// A lone point has no spacing to scale by: its outdents are distances.
bool pzPathOutline::levelOnePoint(std::int16_t orientation, float u, float v, float startOutdent,
                                  float endOutdent) {
    if (startOutdent <= kNoLength && endOutdent <= kNoLength) return false;
    levelMoveTo(orientation, u - pzMath::max(startOutdent, 0.0f), v);
    levelLineTo(orientation, u + pzMath::max(endOutdent, 0.0f), v);
    return true;
}

namespace {

struct Levels {
    std::vector<float> u;
    std::vector<float> v;
};

Levels toLevels(const std::vector<float>& xs, const std::vector<float>& ys, std::int16_t orientation) {
    const std::size_t n = pointCount(xs, ys);
    const bool alongX = orientation == pzPathOutline::kAlongX;
    Levels levels;
    levels.u.assign((alongX ? xs : ys).begin(), (alongX ? xs : ys).begin() + static_cast<std::ptrdiff_t>(n));
    levels.v.assign((alongX ? ys : xs).begin(), (alongX ? ys : xs).begin() + static_cast<std::ptrdiff_t>(n));
    return levels;
}

// Where the first level starts: s spacings before the first point, on the side away from the
// second point, but never beyond the given limit.
float leadingEnd(float u0, float u1, float limit, float outdent) {
    return u0 >= u1 ? pzMath::max(limit, u0 + outdent * (u0 - u1)) : pzMath::min(limit, u0 - outdent * (u1 - u0));
}

// Where the last level ends, mirrored: e spacings after the last point.
float trailingEnd(float before, float last, float limit, float outdent) {
    return last <= before ? pzMath::min(limit, last - outdent * (before - last))
                          : pzMath::max(limit, last + outdent * (last - before));
}

}  // namespace

void pzPathOutline::addStepPolygon(const std::vector<float>& xs, const std::vector<float>& ys,
                                   std::int16_t orientation, float startOutdent, float endOutdent, float shift) {
    const std::size_t n = pointCount(xs, ys);
    if (n == 0 || (orientation != kAlongX && orientation != kAlongY)) return;
    const Levels p = toLevels(xs, ys, orientation);
    if (n == 1) {
        levelOnePoint(orientation, p.u[0], p.v[0], startOutdent, endOutdent);
        return;
    }
    // The level changes at the step positions between neighbouring points.
    std::vector<float> steps(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i) steps[i] = p.u[i] + shift * (p.u[i + 1] - p.u[i]);
    levelMoveTo(orientation, leadingEnd(p.u[0], p.u[1], steps[0], startOutdent), p.v[0]);
    levelLineTo(orientation, steps[0], p.v[0]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        levelLineTo(orientation, steps[i - 1], p.v[i]);
        levelLineTo(orientation, steps[i], p.v[i]);
    }
    const std::size_t k = n - 1;
    levelLineTo(orientation, steps[k - 1], p.v[k]);
    levelLineTo(orientation, trailingEnd(p.u[k - 1], p.u[k], steps[k - 1], endOutdent), p.v[k]);
}

void pzPathOutline::addJumpPolygon(const std::vector<float>& xs, const std::vector<float>& ys,
                                   std::int16_t orientation, float startOutdent, float endOutdent, float shift,
                                   float length) {
    const std::size_t n = pointCount(xs, ys);
    if (n == 0 || length < kNoLength || (orientation != kAlongX && orientation != kAlongY)) return;
    const Levels p = toLevels(xs, ys, orientation);
    if (n == 1) {
        levelOnePoint(orientation, p.u[0], p.v[0], startOutdent, endOutdent);
        return;
    }
    // Each dash reaches `ahead` of the next spacing forward and `behind` of the previous one back.
    const float ahead = length * shift;
    const float behind = length * (1.0f - shift);
    const float firstEnd = p.u[0] + ahead * (p.u[1] - p.u[0]);
    levelMoveTo(orientation, leadingEnd(p.u[0], p.u[1], firstEnd, startOutdent), p.v[0]);
    levelLineTo(orientation, firstEnd, p.v[0]);
    for (std::size_t i = 1; i + 1 < n; ++i) {
        levelMoveTo(orientation, p.u[i] - behind * (p.u[i] - p.u[i - 1]), p.v[i]);
        levelLineTo(orientation, p.u[i] + ahead * (p.u[i + 1] - p.u[i]), p.v[i]);
    }
    const std::size_t k = n - 1;
    const float lastStart = p.u[k] - behind * (p.u[k] - p.u[k - 1]);
    levelMoveTo(orientation, lastStart, p.v[k]);
    levelLineTo(orientation, trailingEnd(p.u[k - 1], p.u[k], lastStart, endOutdent), p.v[k]);
}

void pzPathOutline::appendChain(const std::vector<float>& xs, const std::vector<float>& ys, float dx, float dy,
                                bool forwards) {
    const std::size_t length = pointCount(xs, ys);
    const auto point = [&](std::size_t i, float* out) {
        out[0] = xs[i] + dx;
        out[1] = ys[i] + dy;
    };
    float a[2];
    float b[2];
    float c[2];
    if (forwards) {
        for (std::size_t i = 1; i + 2 < length; i += 3) {
            point(i, a);
            point(i + 1, b);
            point(i + 2, c);
            cubicTo(a[0], a[1], b[0], b[1], c[0], c[1]);
        }
        return;
    }
    if (length < 3) return;
    for (std::size_t j = length - 2; j >= 2; j -= 3) {
        point(j, a);
        point(j - 1, b);
        point(j - 2, c);
        cubicTo(a[0], a[1], b[0], b[1], c[0], c[1]);
        if (j < 5) break;
    }
}
