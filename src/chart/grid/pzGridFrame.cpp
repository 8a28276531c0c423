/*
 * Draws the outline of a grid plane as a single path, mFrame, which also carries the border stroke
 * and paint. The style comes from createFrame, set or assign; the geometry is traced anew by the
 * builder that setUpLayer picks for the grid shape. Each builder first asks readyToBuild, then
 * resets the path, traces it from axis lines, tick marks or angles, and hands it to the layer
 * through addFrame. Exceptions while building end up as the element's error, whereas the
 * constructors turn such an error into an exception.
 */
#include "chart/grid/pzGridFrame.h"

#include "base/pzLogFile.h"
#include "chart/grid/pzGridGeometry.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "script/pzAssign.h"
#include "values/pzPoint.h"

#include <exception>
#include <stdexcept>
#include <vector>

namespace geo = pzGridGeometry;

pzGridFrame::pzGridFrame(const pzUserSettings* settings, std::int16_t planeIndex) {
    className = kClassName;
    setUserSettings(settings);
    setPlaneIndex(planeIndex);
    // The settings have to be in place by now, since createFrame passes them to the new path.
    setDefaults();
    if (isError())
        throw std::runtime_error("pzGridFrame: no defaults");
}

// The base part is default-constructed and filled by set, which copies both the base values and
// the path.
pzGridFrame::pzGridFrame(const pzGridFrame& other) : pzGridItem() {
    className = kClassName;
    setUserSettings(other.getUserSettings());
    set(other);
    if (isError())
        throw std::runtime_error("pzGridFrame: copy failed");
}

pzGridFrame::~pzGridFrame() = default;

void pzGridFrame::setDefaults() { createFrame(); }

// The path is completed in a local variable and stored last, so a failure leaves mFrame null with
// the error set, never a half-styled frame.
void pzGridFrame::createFrame() {
    deleteFrame();
    try {
        auto frame = std::make_unique<pzPath2DOLD>(getUserSettings());
        const pzBasicStroke stroke(kDefaultWidth);
        const pzBasicPaint paint(static_cast<std::int16_t>(4), kDefaultColor, kDefaultPattern);
        frame->setBorderStroke(&stroke);
        frame->setBorderPaint(&paint);
        mFrame = std::move(frame);
    } catch (const std::exception&) {
        setOutOfMemory(L"/createFrame/1");
    }
}

void pzGridFrame::deleteFrame() { mFrame.reset(); }

void pzGridFrame::set(const pzGridItem& other) {
    const auto* frame = dynamic_cast<const pzGridFrame*>(&other);
    // Tested before deleteFrame, which would otherwise destroy the path about to be copied.
    if (frame == this)
        return;
    deleteFrame();
    pzGridItem::set(other);
    // An element of another type, or one without a path, leaves mFrame null here; assign or
    // readyToBuild makes a default one later.
    if (isError() || !frame || !frame->mFrame)
        return;
    createFrame();
    if (isError())
        return;
    try {
        mFrame->set(*frame->mFrame);
    } catch (const std::exception&) {
        setOutOfMemory(L"/set/1");
    }
}

void pzGridFrame::assign(pzAssign* call) {
    if (!mFrame) {
        createFrame();
        if (isError())
            return;
    }
    mFrame->assignBorderStroke(call);
    if (isError())
        return;
    // The paint is read from the argument after the stroke.
    call->moveArgumentOffset(1);
    mFrame->assignBorderPaint(call);
}

void pzGridFrame::setUpLayer(pzLayer& layer, std::int16_t gridShape) {
    switch (gridShape) {
    case pzGridIds::kShapeRect:
        setUpRectFrame(layer);
        break;
    case pzGridIds::kShapeOval:
        setUpOvalFrame(layer);
        break;
    case pzGridIds::kShapePolygonal:
        setUpPolygonalFrame(layer);
        break;
    default:
        break;
    }
}

// Demands two axes and supplies a default path if none exists. An error left from an earlier step
// also gives false, even when the path is there.
bool pzGridFrame::readyToBuild() {
    if (getNumOfAxes() < 2)
        return false;
    if (!mFrame)
        createFrame();
    return !isError() && mFrame;
}

void pzGridFrame::addFrame(pzLayer& layer) {
    layer.addPath(*mFrame);
    isLayerError(layer);
}

namespace {

geo::Point tick(const pzGridItem& item, std::int32_t axis, std::int32_t i) {
    float p[2];
    item.getMajorTickMarkDC(axis, i, p);
    return {p[0], p[1]};
}

}  // namespace

// Builds a parallelogram from two edges: a to b along axis i and cc to d along axis j, each
// between its outermost major tick marks. The axis pairs are 0 and 1 for XY, 0 and 2 for XZ, 1 and
// 2 for YZ. With fewer than three axes the depth offset stands in for axis 2.
void pzGridFrame::setUpRectFrame(pzLayer& layer) {
    try {
        if (!readyToBuild())
            return;
        const std::int32_t plane = getPlaneIndex();
        if (plane != pzGridIds::kXYPlaneIndex && plane != pzGridIds::kXZPlaneIndex &&
            plane != pzGridIds::kYZPlaneIndex)
            return;
        const std::int32_t i = plane == pzGridIds::kYZPlaneIndex ? 1 : 0;
        const bool depthEdge = plane != pzGridIds::kXYPlaneIndex && getNumOfAxes() < 3;
        const std::int32_t j = plane == pzGridIds::kXYPlaneIndex ? 1 : 2;
        const geo::Point back{getXDepth(), -getYDepth()};
        const geo::Segment ai = geo::axisLine(*this, i);
        const geo::Segment aj = depthEdge ? geo::Segment{ai.s, ai.s - back} : geo::axisLine(*this, j);
        geo::Point c;
        // Without a crossing point c there is nothing to align the two edges by, so no frame is
        // drawn.
        if (!geo::intersect(ai, aj, c))
            return;
        // An axis without major tick marks has no outermost ones to span the frame.
        const std::int32_t ni = getNumOfMajorTickMarks(i);
        const std::int32_t nj = depthEdge ? 2 : getNumOfMajorTickMarks(j);
        if (ni < 1 || nj < 1)
            return;
        geo::Point a = tick(*this, i, 0);
        geo::Point b = tick(*this, i, ni - 1);
        geo::Point cc = depthEdge ? aj.s : tick(*this, j, 0);
        geo::Point d = depthEdge ? aj.e : tick(*this, j, nj - 1);
        geo::Point shiftA{};
        geo::Point shiftC{};
        // In the XY plane each edge is shifted by the depth unless its own axis is relocated. In
        // the other planes shiftC stays zero, because edge j itself runs in the depth direction.
        if (plane == pzGridIds::kXYPlaneIndex) {
            shiftA = doRelocateAxis(0) ? geo::Point{} : back;
            shiftC = doRelocateAxis(1) ? geo::Point{} : back;
        } else if (!depthEdge) {
            shiftA = back;
        } else {
            shiftA = doRelocateAxis(i) ? geo::Point{} - back : back;
        }
        // The frame follows the start of the other edge wherever the axes cross.
        a = a + shiftA + (aj.s - c);
        b = b + shiftA + (aj.s - c);
        // If edge j starts at (50, 200) and the axes cross at (50, 120), a and b move by (0, 80);
        // cc and d move along axis i in the same way.
        cc = cc + shiftC + (ai.s - c);
        d = d + shiftC + (ai.s - c);
        // Squared distances are enough, as they are just compared with each other.
        const float dAC = pzPoint::distanceSq(a.x, a.y, cc.x, cc.y);
        const float dAD = pzPoint::distanceSq(a.x, a.y, d.x, d.y);
        const float dBC = pzPoint::distanceSq(b.x, b.y, cc.x, cc.y);
        const float dBD = pzPoint::distanceSq(b.x, b.y, d.x, d.y);
        mFrame->reset();
        mFrame->moveTo(a.x, a.y);
        mFrame->lineTo(b.x, b.y);
        geo::Point p1;
        geo::Point p2;
        // The closest pair of ends marks the corner the edges share, and the other two corners
        // follow by vector addition. With a = cc = (0, 0), b = (100, 0) and d = (0, -50), a and cc
        // are closest, so p1 = b + d - a = (100, -50) and p2 = (0, -50). The last branch serves b
        // and d as well as ties.
        if (dAC < dAD && dAC < dBC && dAC < dBD) {
            p1 = b + d - a;
            p2 = d;
        } else if (dAD < dAC && dAD < dBC && dAD < dBD) {
            p1 = b + cc - a;
            p2 = cc;
        } else if (dBC < dAC && dBC < dAD && dBC < dBD) {
            p1 = d;
            p2 = a + d - b;
        } else {
            p1 = cc;
            p2 = a + cc - b;
        }
        mFrame->lineTo(p1.x, p1.y);
        mFrame->lineTo(p2.x, p2.y);
        mFrame->close();
        // Floor and side wall are slanted, and round joins keep their sharp corners from running
        // out into long miter points.
        if (plane != pzGridIds::kXYPlaneIndex && mFrame->getBorderStroke()) {
            mFrame->getBorderStroke()->setLineJoin(pzStrokeOLD::kJoinRound);
            mFrame->getBorderStroke()->setLineCap(pzStrokeOLD::kCapRound);
        }
        addFrame(layer);
    } catch (const std::exception&) {
        setOutOfMemory(L"/setUpRectFrame/1");
    }
}

// Traces the outer ring, then for a wedge the way to the centre, or for a doughnut the inner ring.
// Arcs are interpolated between axis angles, or else the axis end points are joined by a smooth
// curve.
void pzGridFrame::setUpOvalFrame(pzLayer& layer) {
    try {
        if (!readyToBuild())
            return;
        const std::int32_t n = getNumOfAxes();
        const bool wedge = isWedge();
        // A wedge has an arc less than it has axes: 5 axes give 4 arcs, a full circle 5. In a full
        // circle the last arc asks for the angle of axis n, one past the last axis, so
        // getAxisAngle has to answer for that index.
        const std::int32_t m = wedge ? n - 1 : n;
        const std::int32_t t = getNumOfMajorTickMarks(0);
        // Without a major tick mark on the radius there is no outer ring.
        if (t < 1)
            return;
        const bool doughnut = getIsDoughnut();
        const bool cw = goClockwise();
        const bool interpolate = doInterpolate();
        const float tension = pzLineShape::kDefaultTensionFactor;
        float outer[4];
        float inner[4];
        getMajorTickMarkFrameDC(t - 1, outer);
        getMajorTickMarkFrameDC(0, inner);
        mFrame->reset();
        std::vector<float> xs;
        std::vector<float> ys;
        float p[2];
        if (interpolate) {
            for (std::int32_t k = 0; k < m; ++k) {
                const bool last = wedge && k == m - 1;
                // An arc adds just its start point because its end is the start of the next one;
                // the last arc of a wedge has no successor and adds both.
                interpolateArc(outer, getAxisAngle(k), getAxisAngle(k + 1), cw,
                               last ? pzPoint::kAddStartAndEndPoint : pzPoint::kAddStartPoint, xs, ys);
            }
        } else {
            for (std::int32_t k = 0; k < n; ++k) {
                getAxisEndPointDC(k, p);
                xs.push_back(p[0]);
                ys.push_back(p[1]);
            }
        }
        // A wedge is left open here so that the path can continue to the centre or the inner ring.
        mFrame->addSmoothPolygon(xs, ys, !wedge, tension);
        if (!doughnut) {
            if (wedge) {
                getCenterPointDC(p);
                mFrame->lineTo(p);
                mFrame->close();
            }
            addFrame(layer);
            return;
        }
        // The inner edge runs the other way round.
        xs.clear();
        ys.clear();
        if (interpolate) {
            for (std::int32_t k = m; k >= 1; --k) {
                // The arcs are walked downwards, so the final one is k = 1, from axis 1 to axis 0.
                const bool last = wedge && k == 1;
                interpolateArc(inner, getAxisAngle(k), getAxisAngle(k - 1), !cw,
                               last ? pzPoint::kAddStartAndEndPoint : pzPoint::kAddStartPoint, xs, ys);
            }
        } else {
            for (std::int32_t k = n - 1; k >= 0; --k) {
                getAxisStartPointDC(k, p);
                xs.push_back(p[0]);
                ys.push_back(p[1]);
            }
        }
        // A full doughnut gets its inner ring as a second closed figure. For a wedge, a line joins
        // the outer ring to the inner one along the last axis, and close draws the side along axis
        // 0.
        if (!wedge) {
            mFrame->addSmoothPolygon(xs, ys, true, tension);
        } else {
            if (!xs.empty())
                mFrame->lineTo(xs.front(), ys.front());
            mFrame->addSmoothPolygon(xs, ys, false, tension);
            mFrame->close();
        }
        addFrame(layer);
    } catch (const std::exception&) {
        setOutOfMemory(L"/setUpOvalFrame/1");
    }
}

// Takes the axis end points as corners and, unlike the other two builders, needs no tick marks.
void pzGridFrame::setUpPolygonalFrame(pzLayer& layer) {
    try {
        if (!readyToBuild())
            return;
        const std::int32_t n = getNumOfAxes();
        const bool doughnut = getIsDoughnut();
        float p[2];
        mFrame->reset();
        getAxisEndPointDC(0, p);
        mFrame->moveTo(p);
        for (std::int32_t k = 1; k < n; ++k) {
            getAxisEndPointDC(k, p);
            mFrame->lineTo(p);
        }
        if (!isWedge()) {
            mFrame->close();
            if (doughnut) {
                // The inner ring is a figure of its own with its own moveTo; continuing with
                // lineTo would draw a line across the ring.
                getAxisStartPointDC(n - 1, p);
                mFrame->moveTo(p);
                for (std::int32_t k = n - 2; k >= 0; --k) {
                    getAxisStartPointDC(k, p);
                    mFrame->lineTo(p);
                }
                mFrame->close();
            }
        } else {
            if (!doughnut) {
                getCenterPointDC(p);
                mFrame->lineTo(p);
            } else {
                // Going back from the last axis joins the outer and inner corners of the same
                // axis; the opposite order would make the sides cross.
                for (std::int32_t k = n - 1; k >= 0; --k) {
                    getAxisStartPointDC(k, p);
                    mFrame->lineTo(p);
                }
            }
            mFrame->close();
        }
        addFrame(layer);
    } catch (const std::exception&) {
        setOutOfMemory(L"/setUpPolygonalFrame/1");
    }
}

void pzGridFrame::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzGridFrame");
    if (mFrame)
        mFrame->dump(static_cast<std::int16_t>(depth - 1), scope.getPath());
    // The base part belongs to this same object and gets the full depth, while the path counts as
    // one level deeper.
    pzGridItem::dump(depth, scope.getPath());
}
