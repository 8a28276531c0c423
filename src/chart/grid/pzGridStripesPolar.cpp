/*
 * Outlines the bands of radar and polar planes, one path per band, and passes each path to
 * addBand() with the number that selects its paint and pattern. The radial methods cut the plane
 * into sectors between neighbouring spokes, and their minor forms split each sector further; the
 * tangential methods fill rings between successive boundaries of axis 0 through drawPolygonRings()
 * or drawOvalRings(). An outline runs along one edge and returns along the opposite one, so the
 * order of points matters. The public methods work inside build(), which turns an exception into
 * an error on this object, and they stop at the first band addBand() rejects.
 */
#include "chart/grid/pzGridStripes.h"

#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "values/pzPoint.h"

#include <vector>

// Sectors and rings of radar (polygonal) and polar (oval) planes. Axis positions wrap
// around, so spoke numAxes is spoke 0 again and a full turn closes on the first spoke.

namespace {

// Coordinates in the split form that interpolateArc() and addSmoothPolygon() take. xs[i] and ys[i]
// make one point, so both lists must grow together; empty() relies on this and looks at xs alone.
struct Points {
    std::vector<float> xs;
    std::vector<float> ys;
    void add(const float* p) {
        xs.push_back(p[0]);
        ys.push_back(p[1]);
    }
    bool empty() const { return xs.empty(); }
};

// A full turn passes closed = true, so the curve joins its own start; arcs of sectors and wedges
// stay open and get straight sides from the caller.
void smooth(pzPath2DOLD& path, const Points& pts, bool closed) {
    path.addSmoothPolygon(pts.xs, pts.ys, closed, pzLineShape::kDefaultTensionFactor);
}

// w = 0 gives a and w = 1 gives b: between x = 10 and x = 30, w = 0.25 gives x = 15.
void lerp(const float* a, const float* b, float w, float* out) {
    out[0] = a[0] + w * (b[0] - a[0]);
    out[1] = a[1] + w * (b[1] - a[1]);
}

}  // namespace

// Radar planes.

void pzGridStripes::setUpRadialMajorPolygons(pzLayer& layer) {
    build(L"/setUpRadialMajorPolygons/1", [&] {
        const std::int32_t n = getNumOfSectors();
        const bool hole = getIsDoughnut();
        for (std::int32_t i = 0; i < n; ++i) {
            float s0[2], e0[2], s1[2], e1[2];
            getAxisStartPointDC(i, s0);
            getAxisEndPointDC(i, e0);
            getAxisStartPointDC(i + 1, s1);
            getAxisEndPointDC(i + 1, e1);
            pzPath2DOLD band(getUserSettings());
            band.moveTo(s0);
            band.lineTo(e0);
            band.lineTo(e1);
            // Around a hole the two spokes start at different points, so the outline needs s1 to
            // follow the inner edge back to s0. Otherwise three points describe the sector.
            if (hole)
                band.lineTo(s1);
            if (!addBand(layer, band, i))
                return;
        }
    });
}

void pzGridStripes::setUpRadialMinorPolygons(pzLayer& layer) {
    build(L"/setUpRadialMinorPolygons/1", [&] {
        const std::int32_t m = getNumOfRadialMinorIntervals(0);
        // With one interval the minor bands would equal the sectors themselves, and zero must not
        // reach the division below.
        if (m <= 1)
            return;
        const std::int32_t n = getNumOfSectors();
        const bool hole = getIsDoughnut();
        float c[2];
        getCenterPointDC(c);
        const float part = 1.0f / static_cast<float>(m);
        for (std::int32_t i = 0; i < n; ++i) {
            float s0[2], e0[2], s1[2], e1[2];
            getAxisStartPointDC(i, s0);
            getAxisEndPointDC(i, e0);
            getAxisStartPointDC(i + 1, s1);
            getAxisEndPointDC(i + 1, e1);
            float w = 0.0f;
            for (std::int32_t u = 0; u < m; ++u) {
                // The end share of one band becomes the start share of the next, so neighbours
                // meet in identical points. With m = 4 the bands span 0 to 0.25, 0.25 to 0.5 and
                // so on.
                const float next = w + part;
                float p[2];
                pzPath2DOLD band(getUserSettings());
                lerp(e0, e1, w, p);
                band.moveTo(p);
                lerp(e0, e1, next, p);
                band.lineTo(p);
                // The inner edge is walked from next back to w, against the direction of the outer
                // edge; the other order would make the outline cross itself.
                if (hole) {
                    lerp(s0, s1, next, p);
                    band.lineTo(p);
                    lerp(s0, s1, w, p);
                    band.lineTo(p);
                } else {
                    band.lineTo(c);
                }
                // Numbering continues across sectors, so the paint cycle does not restart at each
                // spoke: with m = 4, part 1 of sector 2 is band 9.
                if (!addBand(layer, band, i * m + u))
                    return;
                w = next;
            }
        }
    });
}

void pzGridStripes::drawPolygonRings(pzLayer& layer, const std::vector<Boundary>& rings) {
    const std::int32_t numAxes = getNumOfAxes();
    if (numAxes < 1)
        return;
    const std::int32_t n = getNumOfSectors();
    const bool wedge = isWedge();
    // Fewer than two boundaries enclose no ring. Writing k + 1 < size() keeps an empty list from
    // wrapping round, as the unsigned size() - 1 would.
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
        const Boundary& in = rings[k];
        const Boundary& out = rings[k + 1];
        float p[2];
        pzPath2DOLD band(getUserSettings());
        boundaryPoint(0, in, p);
        band.moveTo(p);
        for (std::int32_t s = 1; s < numAxes; ++s) {
            boundaryPoint(s, in, p);
            band.lineTo(p);
        }
        // The inner ring runs forwards, the outer one back, joined along spoke 0 on a full
        // turn and through the last and the first spoke on a wedge.
        if (wedge) {
            // With four axes and three sectors the path is inner 0, 1, 2, 3, then outer 3, 2, 1,
            // 0.
            boundaryPoint(numAxes - 1, out, p);
            band.lineTo(p);
        } else {
            // With five axes and five sectors the path is inner 0 to 4 and 0 again, then outer 0,
            // and the loop below adds outer 4 down to 0.
            boundaryPoint(0, in, p);
            band.lineTo(p);
            boundaryPoint(0, out, p);
            band.lineTo(p);
        }
        for (std::int32_t s = n - 1; s >= 0; --s) {
            boundaryPoint(s, out, p);
            band.lineTo(p);
        }
        if (!addBand(layer, band, static_cast<std::int32_t>(k)))
            return;
    }
}

void pzGridStripes::setUpTangentialMajorPolygons(pzLayer& layer) {
    build(L"/setUpTangentialMajorPolygons/1", [&] { drawPolygonRings(layer, majorBoundaries(0)); });
}

void pzGridStripes::setUpTangentialMinorPolygons(pzLayer& layer) {
    build(L"/setUpTangentialMinorPolygons/1", [&] { drawPolygonRings(layer, interleavedBoundaries(0)); });
}

// Polar planes.

bool pzGridStripes::addOvalSector(pzLayer& layer, std::int32_t k, float from, float to) {
    // The last major tick mark bounds the sector outside and the first one inside. The callers
    // must make sure that there is a major tick mark, or majors - 1 would be -1.
    const std::int32_t majors = getNumOfMajorTickMarks(0);
    float outer[4];
    float inner[4];
    getMajorTickMarkFrameDC(majors - 1, outer);
    getMajorTickMarkFrameDC(0, inner);
    const bool clockwise = goClockwise();
    Points arc;
    interpolateArc(outer, from, to, clockwise, pzPoint::kAddStartAndEndPoint, arc.xs, arc.ys);
    pzPath2DOLD band(getUserSettings());
    smooth(band, arc, false);
    if (getIsDoughnut()) {
        Points back;
        // Swapping the angles and reversing the direction retraces the same sector, so the inner
        // arc begins at the side where the outer arc ended.
        interpolateArc(inner, to, from, !clockwise, pzPoint::kAddStartAndEndPoint, back.xs, back.ys);
        if (!back.empty())
            band.lineTo(back.xs.front(), back.ys.front());
        smooth(band, back, false);
    } else {
        float c[2];
        getCenterPointDC(c);
        band.lineTo(c);
    }
    return addBand(layer, band, k);
}

void pzGridStripes::setUpRadialMajorOvals(pzLayer& layer) {
    build(L"/setUpRadialMajorOvals/1", [&] {
        // Without a major tick mark there is no outer ring to bound the sectors.
        if (getNumOfMajorTickMarks(0) < 1)
            return;
        const std::int32_t n = getNumOfSectors();
        for (std::int32_t i = 0; i < n; ++i)
            if (!addOvalSector(layer, i, getAxisAngle(i), getAxisAngle(i + 1)))
                return;
    });
}

void pzGridStripes::setUpRadialMinorOvals(pzLayer& layer) {
    build(L"/setUpRadialMinorOvals/1", [&] {
        const std::int32_t m = getNumOfRadialMinorIntervals(0);
        if (m <= 1 || getNumOfMajorTickMarks(0) < 1)
            return;
        const std::int32_t n = getNumOfSectors();
        const bool clockwise = goClockwise();
        for (std::int32_t i = 0; i < n; ++i) {
            // The step is worked out per sector and beta starts again at the spoke's own angle, so
            // rounding errors from adding h do not carry over into the next sector.
            const float h = getSectorStep(getAxisAngle(i), getAxisAngle(i + 1), clockwise, m);
            float beta = getAxisAngle(i);
            for (std::int32_t u = 0; u < m; ++u) {
                const float next = beta + h;
                if (!addOvalSector(layer, i * m + u, beta, next))
                    return;
                beta = next;
            }
        }
    });
}

// Without interpolation a ring is a smooth curve through one point per spoke; with it, each sector
// contributes arc points computed from the boundary's frame.
void pzGridStripes::drawOvalRings(pzLayer& layer, const std::vector<Boundary>& rings) {
    const std::int32_t numAxes = getNumOfAxes();
    if (numAxes < 1)
        return;
    const std::int32_t n = getNumOfSectors();
    const bool wedge = isWedge();
    const bool clockwise = goClockwise();
    const bool interpolate = doInterpolate();
    const std::size_t room = static_cast<std::size_t>(numAxes) + (interpolate ? kMaxNumOfArcIntervals : 0);
    auto frameOf = [&](const Boundary& b, float* r) {
        if (b.major)
            getMajorTickMarkFrameDC(b.index, r);
        else
            getMinorTickMarkFrameDC(b.index, r);
    };
    for (std::size_t k = 0; k + 1 < rings.size(); ++k) {
        Points inner;
        Points outer;
        inner.xs.reserve(room);
        inner.ys.reserve(room);
        outer.xs.reserve(room);
        outer.ys.reserve(room);
        float frame[4];
        if (!interpolate) {
            float p[2];
            for (std::int32_t s = 0; s < numAxes; ++s) {
                boundaryPoint(s, rings[k], p);
                inner.add(p);
            }
            for (std::int32_t s = numAxes - 1; s >= 0; --s) {
                boundaryPoint(s, rings[k + 1], p);
                outer.add(p);
            }
        } else {
            frameOf(rings[k], frame);
            for (std::int32_t s = 0; s < n; ++s) {
                // A sector leaves out its end point because the next one starts there. Only the
                // last sector of a wedge has no successor and must add it; on a full turn the
                // closed curve covers the gap.
                const bool last = wedge && s == n - 1;
                interpolateArc(frame, getAxisAngle(s), getAxisAngle(s + 1), clockwise,
                               last ? pzPoint::kAddStartAndEndPoint : pzPoint::kAddStartPoint, inner.xs, inner.ys);
            }
            frameOf(rings[k + 1], frame);
            // The outer ring runs backwards from spoke n, which is spoke 0 on a full turn, so on a
            // wedge the sector that must add its end point is s = 1.
            for (std::int32_t s = n; s >= 1; --s) {
                const bool last = wedge && s == 1;
                interpolateArc(frame, getAxisAngle(s), getAxisAngle(s - 1), !clockwise,
                               last ? pzPoint::kAddStartAndEndPoint : pzPoint::kAddStartPoint, outer.xs, outer.ys);
            }
        }
        pzPath2DOLD band(getUserSettings());
        // A single spoke without interpolation yields one point, which is no curve but still has
        // to start the path.
        if (inner.xs.size() == 1)
            band.moveTo(inner.xs.front(), inner.ys.front());
        else
            smooth(band, inner, !wedge);
        if (band.getNumOfPoints() > 0 && !outer.empty())
            band.lineTo(outer.xs.front(), outer.ys.front());
        smooth(band, outer, !wedge);
        if (!addBand(layer, band, static_cast<std::int32_t>(k)))
            return;
    }
}

// The boundaries are read from axis 0 alone; the same tick mark indices are then applied to the
// other spokes.
void pzGridStripes::setUpTangentialMajorOvals(pzLayer& layer) {
    build(L"/setUpTangentialMajorOvals/1", [&] { drawOvalRings(layer, majorBoundaries(0)); });
}

void pzGridStripes::setUpTangentialMinorOvals(pzLayer& layer) {
    build(L"/setUpTangentialMinorOvals/1", [&] { drawOvalRings(layer, interleavedBoundaries(0)); });
}
