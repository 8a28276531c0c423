/*
 * Adds the grid lines of polar and radar plots to a layer: spokes running outwards and rings
 * crossing them. Each builder does its drawing inside build, so an exception ends as an error on
 * this object instead of leaving the call. Positions come from the axis and tick mark queries of
 * the grid item, and every line or ring carries an index that picks its stroke and paint. Oval
 * planes place minor spokes by angle, polygon planes by straight interpolation between
 * neighbouring axes. Drawing stops at the first layer error.
 */
#include "chart/grid/pzGridLines.h"

#include "graphics/pzLine2DOLD.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "values/pzPoint.h"

#include <vector>

// Spokes and rings of polar (oval) and radar (polygonal) planes. Axis positions wrap
// around, so axis numAxes is axis 0 again and a full turn closes on the first spoke.

void pzGridLines::drawSpokes(pzLayer& layer) {
    // One work object serves all spokes; addLine gives it the attributes of index k before each is
    // appended.
    pzLine2DOLD line(getUserSettings());
    const std::int32_t numAxes = getNumOfAxes();
    for (std::int32_t k = 0; k < numAxes; ++k) {
        float s[2];
        float e[2];
        getAxisStartPointDC(k, s);
        getAxisEndPointDC(k, e);
        if (!addLine(layer, line, k, s, e))
            return;
    }
}

// Major spokes are the axis lines themselves, on polar and radar planes alike.
void pzGridLines::setUpRadialMajorOvals(pzLayer& layer) {
    build(L"/setUpRadialMajorOvals/1", [&] { drawSpokes(layer); });
}

void pzGridLines::setUpRadialMajorPolygons(pzLayer& layer) {
    build(L"/setUpRadialMajorPolygons/1", [&] { drawSpokes(layer); });
}

void pzGridLines::setUpRadialMinorOvals(pzLayer& layer) {
    build(L"/setUpRadialMinorOvals/1", [&] { drawRadialOvalMinor(layer); });
}

// Splits each sector into nInt steps and draws a spoke at every inner step, so nInt = 4 gives
// three spokes per sector. Spokes end on the frame of the last major tick mark and begin at the
// centre, or on the frame of tick mark 0 for a doughnut. The counts of axis 0 hold for all
// sectors.
void pzGridLines::drawRadialOvalMinor(pzLayer& layer) {
    const std::int32_t nInt = getNumOfRadialMinorIntervals(0);
    const std::int32_t nMajor = getNumOfMajorTickMarks(0);
    // Without a major tick mark there is no outer ring to end the spokes on.
    if (getNumOfAxes() < 2 || nInt < 2 || nMajor < 1)
        return;
    float inner[4];
    float outer[4];
    float center[2];
    getMajorTickMarkFrameDC(0, inner);
    getMajorTickMarkFrameDC(nMajor - 1, outer);
    getCenterPointDC(center);
    const bool doughnut = getIsDoughnut();
    const bool clockwise = goClockwise();
    pzLine2DOLD line(getUserSettings());
    std::int32_t m = 0;
    const std::int32_t nSeg = getNumOfSectors();
    for (std::int32_t k = 0; k < nSeg; ++k) {
        // The turning direction has to be in the sign of the step, because the loop below only
        // ever adds it.
        const float step = getSectorStep(getAxisAngle(k), getAxisAngle(k + 1), clockwise, nInt);
        float a = getAxisAngle(k);
        for (std::int32_t j = 1; j < nInt; ++j) {
            a += step;
            float from[2] = {center[0], center[1]};
            if (doughnut)
                pzPoint::arcToPoint(inner, a, from);
            float to[2];
            pzPoint::arcToPoint(outer, a, to);
            // m runs on across the sectors instead of restarting, so the attribute lists keep
            // cycling: with nInt = 4 the second sector begins at index 3.
            if (!addLine(layer, line, m++, from, to))
                return;
        }
    }
}

// Here the minor spokes end on the straight edge between two neighbouring axis ends, not on an
// arc.
void pzGridLines::setUpRadialMinorPolygons(pzLayer& layer) {
    build(L"/setUpRadialMinorPolygons/1", [&] {
        const std::int32_t numAxes = getNumOfAxes();
        const std::int32_t nInt = getNumOfRadialMinorIntervals(0);
        if (numAxes < 2 || nInt < 2)
            return;
        float center[2];
        getCenterPointDC(center);
        const bool doughnut = getIsDoughnut();
        // Four axes bound three sectors in a wedge but four in a full turn, where the extra pass
        // asks for axis numAxes, which is axis 0 again.
        const std::int32_t nPts = isWedge() ? numAxes : numAxes + 1;
        pzLine2DOLD line(getUserSettings());
        std::int32_t m = 0;
        float ps[2];
        float pe[2];
        getAxisStartPointDC(0, ps);
        getAxisEndPointDC(0, pe);
        for (std::int32_t k = 1; k < nPts; ++k) {
            float cs[2];
            float ce[2];
            getAxisStartPointDC(k, cs);
            getAxisEndPointDC(k, ce);
            for (std::int32_t j = 1; j < nInt; ++j) {
                // For nInt = 4 and j = 1, f is 0.25; between axis ends (0, 0) and (8, 4) the spoke
                // then ends at (2, 1).
                const float f = static_cast<float>(j) / static_cast<float>(nInt);
                float from[2] = {center[0], center[1]};
                if (doughnut) {
                    from[0] = ps[0] + f * (cs[0] - ps[0]);
                    from[1] = ps[1] + f * (cs[1] - ps[1]);
                }
                const float to[2] = {pe[0] + f * (ce[0] - pe[0]), pe[1] + f * (ce[1] - pe[1])};
                if (!addLine(layer, line, m++, from, to))
                    return;
            }
            // The next sector starts at the axis that ended this one, so these move on only after
            // the inner loop has used the old values.
            ps[0] = cs[0];
            ps[1] = cs[1];
            pe[0] = ce[0];
            pe[1] = ce[1];
        }
    });
}

void pzGridLines::drawOvalRings(pzLayer& layer, bool major) {
    const std::int32_t numAxes = getNumOfAxes();
    if (numAxes < 2)
        return;
    const std::int32_t count = major ? getNumOfMajorTickMarks(0) : getNumOfMinorTickMarks(0);
    // The innermost major ring is the centre itself unless the plot has a hole.
    const std::int32_t first = (major && !getIsDoughnut()) ? 1 : 0;
    const bool interpolate = doInterpolate();
    const bool wedge = isWedge();
    const bool clockwise = goClockwise();
    const std::int32_t nSeg = getNumOfSectors();
    for (std::int32_t t = first; t < count; ++t) {
        std::vector<float> xs;
        std::vector<float> ys;
        // This only saves regrowth; the vectors can still grow past it.
        const std::size_t room = static_cast<std::size_t>(numAxes) + (interpolate ? kMaxNumOfArcIntervals : 0);
        xs.reserve(room);
        ys.reserve(room);
        if (!interpolate) {
            for (std::int32_t a = 0; a < numAxes; ++a) {
                float p[2];
                major ? getMajorTickMarkDC(a, t, p) : getMinorTickMarkDC(a, t, p);
                xs.push_back(p[0]);
                ys.push_back(p[1]);
            }
        } else {
            float frame[4];
            major ? getMajorTickMarkFrameDC(t, frame) : getMinorTickMarkFrameDC(t, frame);
            for (std::int32_t k = 0; k < nSeg; ++k) {
                const bool last = wedge && k == nSeg - 1;
                // Neighbouring arcs share a point, so an arc adds its start and leaves its end to
                // the next arc. The last arc of a wedge has no successor and must add both.
                interpolateArc(frame, getAxisAngle(k), getAxisAngle(k + 1), clockwise,
                               last ? pzPoint::kAddStartAndEndPoint : pzPoint::kAddStartPoint, xs, ys);
            }
        }
        pzPath2DOLD ring(getUserSettings());
        // The index is that of the tick mark, not a count of rings drawn: where the centre ring is
        // skipped, the first ring drawn takes index 1.
        dress(ring, t);
        ring.addSmoothPolygon(xs, ys, !wedge, pzLineShape::kDefaultTensionFactor);
        layer.addPath(ring);
        if (isLayerError(layer))
            return;
    }
}

void pzGridLines::setUpTangentialMajorOvals(pzLayer& layer) {
    build(L"/setUpTangentialMajorOvals/1", [&] { drawOvalRings(layer, true); });
}

void pzGridLines::setUpTangentialMinorOvals(pzLayer& layer) {
    build(L"/setUpTangentialMinorOvals/1", [&] { drawOvalRings(layer, false); });
}

void pzGridLines::drawPolygonRings(pzLayer& layer, bool major) {
    const std::int32_t numAxes = getNumOfAxes();
    if (numAxes < 2)
        return;
    const std::int32_t count = major ? getNumOfMajorTickMarks(0) : getNumOfMinorTickMarks(0);
    const bool wedge = isWedge();
    for (std::int32_t t = 0; t < count; ++t) {
        pzPath2DOLD ring(getUserSettings());
        dress(ring, t);
        // The number of rings comes from axis 0, but tick mark t is asked of each axis in turn,
        // giving the ring one corner per axis.
        for (std::int32_t a = 0; a < numAxes; ++a) {
            float p[2];
            major ? getMajorTickMarkDC(a, t, p) : getMinorTickMarkDC(a, t, p);
            if (a == 0)
                ring.moveTo(p);
            else
                ring.lineTo(p);
        }
        // A wedge stays open, as closing it would draw an edge from the last axis straight back to
        // the first.
        if (!wedge)
            ring.close();
        layer.addPath(ring);
        if (isLayerError(layer))
            return;
    }
}

void pzGridLines::setUpTangentialMajorPolygons(pzLayer& layer) {
    build(L"/setUpTangentialMajorPolygons/1", [&] { drawPolygonRings(layer, true); });
}

void pzGridLines::setUpTangentialMinorPolygons(pzLayer& layer) {
    build(L"/setUpTangentialMinorPolygons/1", [&] { drawPolygonRings(layer, false); });
}
