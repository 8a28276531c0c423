// Polygon smoothing of pzCubicBezier: a chain of cubic segments through every vertex, with
// the tangent at each vertex taken from a fixed table of weights over its neighbours.
#include "values/pzCubicBezier.h"

#include "values/pzPoint.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

constexpr std::int32_t kMaxWeights = 7;
using Weights = std::array<float, kMaxWeights>;

// The tangents of the uniform cubic spline through the vertices solve
// D(i-1) + 4 D(i) + D(i+1) = P(i+1) - P(i-1); for a closed polygon of N vertices the solution
// is D(i) = sum of c(k) (P(i+k) - P(i-k)), with these weights rounded to four decimals (the
// row for N = 15 serves every larger polygon, whose further weights vanish at that precision).
constexpr std::array<Weights, 13> kClosedWeights{{
    {0.3333f},                                                   // N = 3
    {0.25f},                                                     // 4
    {0.2727f, -0.0909f},                                         // 5
    {0.2677f, -0.0667f},                                         // 6
    {0.2683f, -0.0732f, 0.0244f},                                // 7
    {0.2679f, -0.0714f, 0.0179f},                                // 8
    {0.268f, -0.0719f, 0.0196f, -0.0065f},                       // 9
    {0.2679f, -0.0718f, 0.0191f, -0.0048f},                      // 10
    {0.268f, -0.0718f, 0.0193f, -0.0053f, 0.0018f},              // 11
    {0.2679f, -0.0718f, 0.0192f, -0.0051f, 0.0013f},             // 12
    {0.2679f, -0.0718f, 0.0192f, -0.0052f, 0.0014f, -0.0005f},   // 13
    {0.2679f, -0.0718f, 0.0192f, -0.0052f, 0.0014f, -0.0003f},   // 14
    {0.2679f, -0.0718f, 0.0192f, -0.0052f, 0.0014f, -0.0004f, 0.0001f},  // 15 and more
}};

constexpr std::int32_t kFirstTabled = 3;
constexpr std::int32_t kLastTabled = 15;

// The weights for a closed polygon of n vertices (n >= 3), and how many of them apply.
const Weights& weightsFor(std::int32_t n) {
    return kClosedWeights[static_cast<std::size_t>(std::min(n, kLastTabled) - kFirstTabled)];
}
std::int32_t weightCountFor(std::int32_t n) { return std::min((n - 1) / 2, kMaxWeights); }

struct Polygon {
    const std::vector<float>& xs;
    const std::vector<float>& ys;
};

// Tangents of every vertex. A closed polygon wraps its indices around; an open one mirrors
// them at both ends without repeating the end vertex, which gives it the weights of a closed
// polygon of twice its segments and makes the end tangents vanish.
void tangents(const Polygon& polygon, std::int32_t n, bool closed, std::vector<float>& dx, std::vector<float>& dy) {
    const std::int32_t last = n - 1;
    const std::int32_t tableSize = closed ? n : 2 * last;
    const Weights& weights = weightsFor(tableSize);
    const std::int32_t count = weightCountFor(tableSize);
    const auto vertex = [&](std::int32_t j) {
        if (closed) return static_cast<std::size_t>(((j % n) + n) % n);
        if (j < 0) return static_cast<std::size_t>(-j);
        return static_cast<std::size_t>(j > last ? 2 * last - j : j);
    };
    dx.assign(static_cast<std::size_t>(n), 0.0f);
    dy.assign(static_cast<std::size_t>(n), 0.0f);
    for (std::int32_t i = 0; i < n; ++i) {
        float sumX = 0.0f;
        float sumY = 0.0f;
        for (std::int32_t k = 1; k <= count; ++k) {
            const float c = weights[static_cast<std::size_t>(k - 1)];
            sumX += c * (polygon.xs[vertex(i + k)] - polygon.xs[vertex(i - k)]);
            sumY += c * (polygon.ys[vertex(i + k)] - polygon.ys[vertex(i - k)]);
        }
        dx[static_cast<std::size_t>(i)] = sumX;
        dy[static_cast<std::size_t>(i)] = sumY;
    }
}

}  // namespace

bool pzCubicBezier::smooth(std::vector<float>& outX, std::vector<float>& outY, const std::vector<float>& xs,
                           const std::vector<float>& ys, bool closed, float factor) {
    auto n = static_cast<std::int32_t>(std::min(xs.size(), ys.size()));
    if (n == 0) return false;
    const auto lastAt = static_cast<std::size_t>(n - 1);
    if (pzPoint::isEqual(xs[0], ys[0], xs[lastAt], ys[lastAt])) {
        closed = true;  // the outline returns to its start: smooth it round, without the repeat
        n -= 1;
    }
    if (n <= 2) {
        outX.insert(outX.end(), xs.begin(), xs.begin() + n);
        outY.insert(outY.end(), ys.begin(), ys.begin() + n);
        return false;
    }
    std::vector<float> dx;
    std::vector<float> dy;
    tangents(Polygon{xs, ys}, n, closed, dx, dy);
    // Control points before (side -1) and after (side +1) a vertex, and the vertex itself.
    const auto control = [&](std::int32_t i, float side) {
        const auto at = static_cast<std::size_t>(i);
        outX.push_back(xs[at] + side * factor * dx[at]);
        outY.push_back(ys[at] + side * factor * dy[at]);
    };
    const auto vertex = [&](std::int32_t i) {
        outX.push_back(xs[static_cast<std::size_t>(i)]);
        outY.push_back(ys[static_cast<std::size_t>(i)]);
    };
    const std::int32_t end = closed ? n : n - 1;  // the vertex the chain ends on (n: back to 0)
    vertex(0);
    control(0, 1.0f);
    for (std::int32_t i = 1; i < end; ++i) {
        control(i, -1.0f);
        vertex(i);
        control(i, 1.0f);
    }
    const std::int32_t closing = end % n;
    control(closing, -1.0f);
    vertex(closing);
    return true;
}
