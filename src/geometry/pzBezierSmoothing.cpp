// Smoothing a polygon into a cubic chain through its vertices: the tangent at each vertex is
// a weighted sum of neighbour differences over a window of up to seven pairs.
#include "geometry/pzBezierCubic2D.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "geometry/pzGeometryDetail.h"

#include <array>
#include <exception>
#include <new>
#include <stdexcept>

namespace Trelvin {

namespace {
constexpr std::uint32_t kMaxPairs = 7;

struct CoefficientRow {
    std::uint32_t pairs;
    std::array<double, kMaxPairs> weights;
};

// Per ring size 3 to 15 (15 and above share the last row): to four decimals one third of the
// tangent weights of the closed uniform cubic spline through a ring of that size. The values
// are the system's own; ring size 6 deliberately keeps 0.2677.
constexpr std::uint32_t kSmallestRing = 3;
constexpr std::array<CoefficientRow, 13> kRows = {{
    {1, {0.3333}},
    {1, {0.25}},
    {2, {0.2727, 0.0909}},
    {2, {0.2677, 0.0667}},
    {3, {0.2683, 0.0732, 0.0244}},
    {3, {0.2679, 0.0714, 0.0179}},
    {4, {0.268, 0.0719, 0.0196, 0.0065}},
    {4, {0.2679, 0.0718, 0.0191, 0.0048}},
    {5, {0.268, 0.0718, 0.0193, 0.0053, 0.0018}},
    {5, {0.2679, 0.0718, 0.0192, 0.0051, 0.0013}},
    {6, {0.2679, 0.0718, 0.0192, 0.0052, 0.0014, 0.0005}},
    {6, {0.2679, 0.0718, 0.0192, 0.0052, 0.0014, 0.0003}},
    {7, {0.2679, 0.0718, 0.0192, 0.0052, 0.0014, 0.0004, 0.0001}},
}};

const CoefficientRow& rowForRing(std::uint32_t ringSize)
{
    const std::uint32_t index = ringSize - kSmallestRing;
    return kRows[index < kRows.size() ? index : kRows.size() - 1];
}

// The offset of vertex i: the weighted neighbour differences, alternately subtracted and
// added, accumulated in this exact order so that results agree to the last bit.
template <class After, class Before>
pzPoint2D offsetOf(const std::vector<pzPoint2D>& p, const CoefficientRow& row, std::uint32_t i, After after,
                   Before before)
{
    pzPoint2D d = row.weights[0] * (p[after(i, 1)] - p[before(i, 1)]);
    for (std::uint32_t k = 2; k <= row.pairs; ++k) {
        const pzPoint2D term = row.weights[k - 1] * (p[after(i, k)] - p[before(i, k)]);
        if (k % 2 == 0)
            d -= term;
        else
            d += term;
    }
    return d;
}

// Runs a smoothing form, turning its failures into the form's own exception.
template <class Work>
void runForm(const char* method, const std::vector<pzPoint2D>& chain, Work work)
{
    try {
        work();
    } catch (const std::bad_alloc&) {
        throw pzExceptionRuntime(pzErrorConstants::kOutOfMemory, __LINE__, method, __FILE__,
                                 pzDetailText(static_cast<std::uint32_t>(chain.size())));
    } catch (const std::out_of_range&) {
        throw pzExceptionRuntime(pzErrorConstants::kIndexOutOfRange, __LINE__, method, __FILE__,
                                 pzDetailText(static_cast<std::uint32_t>(chain.size())));
    } catch (const pzExceptionRuntime&) {
        throw;
    } catch (const std::exception&) {
        throw pzExceptionRuntime(pzErrorConstants::kUnknownError, __LINE__, method, __FILE__);
    }
}
} // namespace

void pzBezierCubic2D::smoothPolygon(const std::vector<pzPoint2D>& vertices, bool closed, double factor)
{
    if (&vertices == &mPoints) {
        // The chain is cleared first: smooth a copy of its own points.
        const std::vector<pzPoint2D> copy = vertices;
        smoothPolygon(copy, closed, factor);
        return;
    }
    reset();
    if (vertices.empty())
        return;
    std::uint32_t count = static_cast<std::uint32_t>(vertices.size());
    bool isClosed = closed;
    // A repeated closing vertex closes the polygon whatever the flag says; a single vertex
    // is its own repeat.
    if (vertices.front() == vertices.back()) {
        --count;
        isClosed = true;
    }
    if (count == 0)
        return;
    if (count <= 2) {
        runForm("smoothPolygon", mPoints, [&] { mPoints.assign(vertices.begin(), vertices.begin() + count); });
        return;
    }
    if (isClosed)
        smoothClosedPolygon(vertices, factor);
    else
        smoothOpenPolygon(vertices, factor);
}

void pzBezierCubic2D::smoothOpenPolygon(const std::vector<pzPoint2D>& vertices, double factor)
{
    if (&vertices == &mPoints) {
        const std::vector<pzPoint2D> copy = vertices;
        smoothOpenPolygon(copy, factor);
        return;
    }
    const std::uint32_t n = static_cast<std::uint32_t>(vertices.size());
    if (n < 3)
        return;
    runForm("smoothOpenPolygon", mPoints, [&] {
        const std::uint32_t pairs = n - 2 < kMaxPairs ? n - 2 : kMaxPairs;
        const CoefficientRow& row = rowForRing(2 * pairs + 2);
        // The window mirrors the polygon at its end vertices, so both end tangents are zero.
        const std::uint32_t last = n - 1;
        const auto after = [last](std::uint32_t i, std::uint32_t k) { return i + k > last ? 2 * last - (i + k) : i + k; };
        const auto before = [](std::uint32_t i, std::uint32_t k) { return i < k ? k - i : i - k; };

        mPoints.resize(3 * n - 2);
        std::size_t out = 0;
        for (std::uint32_t i = 0; i < n; ++i) {
            const pzPoint2D d = factor * offsetOf(vertices, row, i, after, before);
            if (i > 0)
                mPoints[out++] = vertices[i] - d;
            mPoints[out++] = vertices[i];
            if (i < last)
                mPoints[out++] = vertices[i] + d;
        }
    });
}

void pzBezierCubic2D::smoothClosedPolygon(const std::vector<pzPoint2D>& vertices, double factor)
{
    if (&vertices == &mPoints) {
        const std::vector<pzPoint2D> copy = vertices;
        smoothClosedPolygon(copy, factor);
        return;
    }
    const std::uint32_t n = static_cast<std::uint32_t>(vertices.size());
    if (n < 3)
        return;
    // A repeated closing vertex is not part of the ring.
    const std::uint32_t m = vertices.front() == vertices.back() ? n - 1 : n;
    if (m < 3)
        return;
    runForm("smoothClosedPolygon", mPoints, [&] {
        const CoefficientRow& row = rowForRing(m);
        const auto after = [m](std::uint32_t i, std::uint32_t k) { return (i + k) % m; };
        const auto before = [m](std::uint32_t i, std::uint32_t k) { return (i + m - k % m) % m; };

        mPoints.resize(3 * m + 1);
        std::size_t out = 0;
        pzPoint2D firstIncoming;
        for (std::uint32_t i = 0; i < m; ++i) {
            const pzPoint2D d = factor * offsetOf(vertices, row, i, after, before);
            if (i == 0)
                firstIncoming = vertices[i] - d;
            else
                mPoints[out++] = vertices[i] - d;
            mPoints[out++] = vertices[i];
            mPoints[out++] = vertices[i] + d;
        }
        mPoints[out++] = firstIncoming;
        mPoints[out] = mPoints[0];
    });
}

} // namespace Trelvin
