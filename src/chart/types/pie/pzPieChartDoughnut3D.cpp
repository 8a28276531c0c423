/*
 * Computes the points of a ring slice with depth and draws its faces and its shadow. The
 * constructor stores eight point lists, x and y of the inner and outer rim at the bottom and at
 * the top level, and the drawing methods read them. One addToLayer looks up the slice's arc type
 * in a table of ordered face lists and passes the row on to addFaces; the other draws the shadow
 * from the bottom rims alone. addCap, addSide and addRim build the single faces and turn
 * exceptions into the object's error state.
 */
#include "chart/types/pie/pzPieChartDoughnut3D.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/types/pie/pzPieChartItem2D.h"
#include "errors/pzError.h"
#include "geometry/pzPoint2D.h"
#include "graphics/pzGObject2D.h"
#include "graphics/pzGradientPaint.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzShadowOLD.h"
#include "layers/pzLayer.h"
#include "values/pzCubicBezier.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <new>

using Trelvin::pzMath;

namespace {

using Face = pzPieChartDoughnut3D::Face;
using Step = pzPieChartDoughnut3D::Step;
using FaceCase = pzPieChartDoughnut3D::FaceCase;
using Edge = pzPieChartDoughnut3D::Edge;

constexpr Step T{Face::kTop, -1, 0};
constexpr Step B{Face::kBottom, -1, 0};
constexpr Step FS{Face::kFrontStart, 0, 0};
constexpr Step FE{Face::kFrontEnd, 0, 0};
constexpr Step BS{Face::kBackStart, 0, 0};
constexpr Step BE{Face::kBackEnd, 0, 0};
// The hidden start side of a nearly whole ring seen in its first pass keeps the pass's outline.
constexpr Step BSp{Face::kBackStart, 0, 0, true};
// The digit is the rim segment, 0 to 2. addRim draws one segment per call, so a wall behind a side
// face and one before it can be separate steps.
constexpr Step O0{Face::kArc, 0, 1};
constexpr Step O1{Face::kArc, 1, 1};
constexpr Step O2{Face::kArc, 2, 1};
constexpr Step I0{Face::kInnerArc, 0, 1};
constexpr Step I1{Face::kInnerArc, 1, 1};
constexpr Step I2{Face::kInnerArc, 2, 1};
// Bottom face limited to a run of segments, for slices drawn in two passes: in case 222 Bs(1, 2)
// covers segments 1 and 2, and Bs(0, 1) in the other pass covers segment 0.
constexpr Step Bs(std::int8_t first, std::int8_t count) { return Step{Face::kBottom, first, count}; }

// Values for the last two columns of kCases, one per pass. In the see-through lists of case 112
// the first pass draws segment 2 with the end side and is marked E, the second draws segments 0
// and 1 with the start side and is marked S.
constexpr Edge N = Edge::kNone;
constexpr Edge S = Edge::kStart;
constexpr Edge E = Edge::kEnd;

// Per quadrant case the faces for an opaque or see-through fill in each pass. An opaque ring
// shows the outer rim of the pieces below 3 and 9 o'clock and, across the hole, the hole's
// rim of the pieces above; a see-through one shows everything back to front.
constexpr FaceCase kCases[] = {
    {111, {I0, FE, T}, {B, BS, O0, I0, FE, T}, {}, {}, N, N},
    {12, {I0, O1, FE, T}, {B, BS, O0, I0, I1, O1, FE, T}, {}, {}, N, N},
    {13, {I0, O1, T}, {B, BS, O0, I0, BE, I1, O1, T}, {}, {}, N, N},
    {221, {O0, FE, T}, {B, I0, BS, O0, FE, T}, {}, {}, N, N},
    {23, {O0, T}, {B, I0, BS, BE, O0, T}, {}, {}, N, N},
    {24, {I1, O0, T}, {B, O1, BE, I1, I0, BS, O0, T}, {}, {}, N, N},
    {31, {I1, FE, O0, FS, T}, {B, O1, I1, FE, I0, O0, FS, T}, {}, {}, N, N},
    {32, {I1, O0, O2, FS, FE, T}, {B, O1, I1, I0, O0, I2, O2, FS, FE, T}, {}, {}, N, N},
    {331, {O0, FS, T}, {B, BE, I0, O0, FS, T}, {}, {}, N, N},
    {34, {I1, O0, FS, T}, {B, BE, O1, I1, I0, O0, FS, T}, {}, {}, N, N},
    {41, {I0, FS, FE, T}, {B, O0, I0, FS, FE, T}, {}, {}, N, N},
    {42, {FS, I0, O1, FE, T}, {B, O0, I0, FS, I1, O1, FE, T}, {}, {}, N, N},
    {441, {I0, FS, T}, {B, O0, BE, I0, FS, T}, {}, {}, N, N},
    // Split slices: the first pass draws the part at one edge with that edge's side face, the
    // second, after every other slice, the other part with the top. A ring open at 12 o'clock
    // draws its upper parts and hidden sides first and its front with the top last.
    {112, {FE, I2}, {Bs(2, 1), O2, FE, I2}, {I0, O1, T}, {Bs(0, 2), BS, O0, I0, I1, O1, T}, E, S},
    {14, {I0, I2}, {B, BSp, O0, I0, BE, O2, I2}, {O1, T}, {I1, O1, T}, S, E},
    {21, {I1, FE}, {Bs(1, 1), O1, I1, FE}, {O0, T}, {Bs(0, 1), I0, BS, O0, T}, E, S},
    {222, {I1, O2, FE}, {Bs(1, 2), O1, I1, I2, O2, FE}, {O0, T}, {Bs(0, 1), I0, BS, O0, T}, E, S},
    {332, {I1, O0, FS}, {Bs(0, 2), O1, I1, I0, O0, FS}, {O2, T}, {Bs(2, 1), I2, BE, O2, T}, S, E},
    {43, {FS, I0}, {Bs(0, 1), O0, FS, I0}, {O1, T}, {Bs(1, 1), I1, BE, O1, T}, S, E},
    {442, {I0, FS}, {Bs(0, 1), O0, I0, FS}, {I2, O1, T}, {Bs(1, 2), BE, O2, I2, I1, O1, T}, S, E},
};

// Yields null for an arc type the table does not list, and the three callers handle that: facePlan
// returns null, isSplitCase false, and addToLayer draws nothing.
const FaceCase* findCase(std::int16_t type) { return pzPieChartItem3D::findFaceCase(kCases, type); }

// An arc joins the path with a line or starts a new piece of it.
void openArc(pzPath2DOLD& path, float x, float y, std::int16_t kind) {
    if (kind == pzGObject2D::kArcAdd)
        path.lineTo(x, y);
    else
        path.moveTo(x, y);
}

} // namespace

const pzPieChartDoughnut3D::Plan* pzPieChartDoughnut3D::facePlan(std::int16_t arcType, bool opaque,
                                                                 bool secondPass) {
    const FaceCase* c = findCase(arcType);
    return c == nullptr ? nullptr : planOf(*c, opaque, secondPass);
}

bool pzPieChartDoughnut3D::isSplitCase(std::int16_t arcType) {
    const FaceCase* c = findCase(arcType);
    return c != nullptr && isSplit(*c);
}

pzPieChartDoughnut3D::pzPieChartDoughnut3D(const pzUserSettings* settings, const float* innerFrame,
                                           const float* outerFrame, double innerRadiusFraction, float startAngle,
                                           float arcAngle, std::int16_t pieShape, std::int16_t neighborFlag,
                                           float pieDepth, float depthExplodeOffset)
    : mInnerRadiusFraction(innerRadiusFraction) {
    setUserSettings(settings);
    setUpAngles(startAngle, arcAngle, outerFrame);
    setPieShape(pieShape);
    setNeighborFlag(neighborFlag);
    // Has to come before setUp, because storeArcPoints subtracts the depth when it stores the top
    // points; a depth set later would not move points already stored.
    setPieDepth(pieDepth);
    setDepthExplodeOffset(depthExplodeOffset);
    setUp(innerFrame, outerFrame, startAngle, arcAngle);
    if (isError())
        throw std::bad_alloc();
}

pzPieChartDoughnut3D::Rim pzPieChartDoughnut3D::rim(bool outerRim, bool top) const {
    // Both levels use the bottom x list, since storeArcPoints writes the same x to both; only y
    // differs between top and bottom.
    if (outerRim)
        return Rim{mXOuterBottomArcDC, top ? mYOuterTopArcDC : mYOuterBottomArcDC};
    return Rim{mXInnerBottomArcDC, top ? mYInnerTopArcDC : mYInnerBottomArcDC};
}

// Takes the room for the eight lists inside the try, so that a failed allocation ends as the error
// state setUp tests next, not as an exception.
void pzPieChartDoughnut3D::reserveArcPoints(std::int32_t n) {
    try {
        for (std::vector<float>* v : {&mXInnerBottomArcDC, &mYInnerBottomArcDC, &mXInnerTopArcDC, &mYInnerTopArcDC,
                                      &mXOuterBottomArcDC, &mYOuterBottomArcDC, &mXOuterTopArcDC, &mYOuterTopArcDC}) {
            v->clear();
            v->reserve(static_cast<std::size_t>(n));
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(kClassName, L"reserveArcPoints", 1));
    }
}

void pzPieChartDoughnut3D::storeArcPoints(bool outerRim, const float* xs, const float* ys, std::int32_t first,
                                          std::int32_t count) {
    std::vector<float>& xb = outerRim ? mXOuterBottomArcDC : mXInnerBottomArcDC;
    std::vector<float>& yb = outerRim ? mYOuterBottomArcDC : mYInnerBottomArcDC;
    std::vector<float>& xt = outerRim ? mXOuterTopArcDC : mXInnerTopArcDC;
    std::vector<float>& yt = outerRim ? mYOuterTopArcDC : mYInnerTopArcDC;
    // Only points first to first + count - 1 are stored. A piece that continues another can start
    // at 1 and leave out the shared joint, giving 4 + 3 = 7 points for two segments.
    for (std::int32_t k = first; k < first + count; ++k) {
        xb.push_back(xs[k]);
        xt.push_back(xs[k]);
        yb.push_back(ys[k]);
        // Smaller y is higher up: a bottom y of 120 with a depth of 20 gives a top y of 100.
        yt.push_back(ys[k] - getPieDepth());
    }
}

void pzPieChartDoughnut3D::setUp(const float* innerFrame, const float* outerFrame, float startAngle,
                                 float arcAngle) {
    for (std::vector<float>* v : {&mXInnerBottomArcDC, &mYInnerBottomArcDC, &mXInnerTopArcDC, &mYInnerTopArcDC,
                                  &mXOuterBottomArcDC, &mYOuterBottomArcDC, &mXOuterTopArcDC, &mYOuterTopArcDC})
        v->clear();
    RimPlan plan;
    // Without a plan the lists stay empty, and the drawing methods take an empty list as nothing
    // to draw.
    if (!planRim(startAngle, arcAngle, plan))
        return;
    // Cubic pieces share end points, so three segments take 10 points and a slice without any
    // takes 1, the one capLine uses.
    reserveArcPoints(3 * plan.segments + 1);
    if (isError())
        return;
    float px[4];
    float py[4];
    // Points of equal index on both ellipses lie on the same direction.
    for (std::int32_t k = 0; k < plan.pieces; ++k) {
        const RimPiece& piece = plan.piece[static_cast<std::size_t>(k)];
        for (const bool outerRim : {false, true}) {
            const float* f = outerRim ? outerFrame : innerFrame;
            pzCubicBezier::convertArc(px, py, f[0], f[1], f[2] - f[0], f[3] - f[1], piece.from, piece.sweep);
            storeArcPoints(outerRim, px, py, piece.firstPoint, piece.points);
        }
    }
}

// Adds the outer rim from start to end, as a whole for a negative firstSegment, else segment by
// segment. With kArcAdd a line leads from the path's current point to the rim; with another kind a
// new piece starts there.
void pzPieChartDoughnut3D::setUpOuterArcPath(pzPath2DOLD& path, bool top, std::int32_t firstSegment,
                                             std::int32_t count, std::int16_t kind) const {
    const Rim r = rim(true, top);
    if (r.x.empty())
        return;
    const auto open = [&](std::size_t i) { openArc(path, r.x[i], r.y[i], kind); };
    if (firstSegment < 0) {
        open(0);
        path.cubicTo(r.x, r.y);
        return;
    }
    bool opened = false;
    for (std::int32_t s = firstSegment; s < firstSegment + count && s < 3; ++s) {
        // Segment numbers are fixed, while offsets give their place in the lists: offset 1 means
        // points 3 to 6. A negative offset marks a segment this slice lacks, and the size test
        // below skips one whose last point is not stored.
        const std::int32_t offset = getArcSegmentOffset(s);
        if (offset < 0)
            continue;
        const auto i = static_cast<std::size_t>(3 * offset);
        if (i + 3 >= r.x.size())
            continue;
        if (!opened)
            open(i);
        opened = true;
        path.cubicTo(r.x[i + 1], r.y[i + 1], r.x[i + 2], r.y[i + 2], r.x[i + 3], r.y[i + 3]);
    }
}

// Adds the inner rim from end to start, against the direction of setUpOuterArcPath. Chained after
// the outer rim, its opening line therefore runs along the end edge, and closing the path draws
// the start edge.
void pzPieChartDoughnut3D::setUpInnerArcPath(pzPath2DOLD& path, bool top, std::int32_t firstSegment,
                                             std::int32_t count, std::int16_t kind) const {
    const Rim r = rim(false, top);
    if (r.x.empty())
        return;
    const auto open = [&](std::size_t i) { openArc(path, r.x[i], r.y[i], kind); };
    if (firstSegment < 0) {
        open(r.x.size() - 1);
        path.cubicTo(r.x, r.y, false);
        return;
    }
    bool opened = false;
    // Highest segment first, capped at 2: firstSegment 1 with count 2 visits 2, then 1.
    for (std::int32_t s = std::min<std::int32_t>(firstSegment + count, 3) - 1; s >= firstSegment; --s) {
        const std::int32_t offset = getArcSegmentOffset(s);
        if (offset < 0)
            continue;
        const auto i = static_cast<std::size_t>(3 * offset);
        if (i + 3 >= r.x.size())
            continue;
        if (!opened)
            open(i + 3);
        opened = true;
        // Walking a cubic backwards swaps its control points, so the order is i + 2, i + 1, i
        // after opening at i + 3.
        path.cubicTo(r.x[i + 2], r.y[i + 2], r.x[i + 1], r.y[i + 1], r.x[i], r.y[i]);
    }
}

void pzPieChartDoughnut3D::addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD*,
                                      const pzPaintOLD* borderPaint, const pzPaintOLD*, const pzPaintOLD* fillPaint,
                                      std::int16_t drawingFlag, std::int16_t outlineFlag) {
    const FaceCase* c = findCase(getArcType());
    if (c != nullptr)
        addFaces(layer, *c, borderStroke, borderPaint, fillPaint, drawingFlag, outlineFlag);
}

// Line across the ring that stands for a cap when the slice has no arc. It reads point 0 of both
// rims, so the callers make sure first that the lists are not empty.
void pzPieChartDoughnut3D::capLine(pzPath2DOLD& path, bool top, float dx, float dy) const {
    const Rim o = rim(true, top);
    const Rim i = rim(false, top);
    path.moveTo(o.x[0] + dx, o.y[0] + dy);
    path.lineTo(i.x[0] + dx, i.y[0] + dy);
}

// Draws the top or bottom face. For outlineFlag 4 the border goes onto the same path as the fill;
// for a partial outline it goes onto a second path, added afterwards so that it lies over the
// fill. The segment arguments limit the face to the part one pass needs.
void pzPieChartDoughnut3D::addCap(pzLayer& layer, bool top, const FacePaints& paints, std::int16_t flag,
                                  std::int16_t outlineFlag, std::int32_t firstSegment, std::int32_t count) {
    const std::int16_t face = top ? kTop : kBottom;
    if (mXOuterBottomArcDC.empty())
        return;
    try {
        pzPath2DOLD path(getUserSettings());
        if (isArc()) {
            setUpOuterArcPath(path, top, firstSegment, count, pzGObject2D::kArcOpen);
            setUpInnerArcPath(path, top, firstSegment, count, pzGObject2D::kArcAdd);
            path.close();
            if (hasFill(flag) && paints.fill != nullptr) {
                setFillPaint(face, paints.fill, path);
                pzPieChartItem2D::scaleRadialGradient(path.getFillPaint());
            }
        } else {
            capLine(path, top);
            // With no border, or with outlineFlag 1, which draws the arcs only, a line would get
            // no stroke at all, so it is stroked here and the method ends. Past this point a line
            // has a border and another flag.
            if (!hasBorder(flag) || outlineFlag == 1) {
                // A sliver is stroked in its fill paint.
                path.setBorderStroke();
                setBorderPaint(face, paints.fill, path);
                if (isError(path))
                    return;
                pzPieChartItem2D::scaleRadialGradient(path.getBorderPaint());
                path.setBounds(capBounds(top));
                addPath(layer, path);
                return;
            }
        }
        if (isError(path))
            return;
        path.setBounds(capBounds(top));
        if (!hasBorder(flag)) {
            addPath(layer, path);
            return;
        }
        if (outlineFlag == 4) {
            setBorderStroke(face, paints.stroke, path);
            setBorderPaint(face, paints.border, path);
            if (isError(path))
                return;
            pzPieChartItem2D::scaleRadialGradient(path.getBorderPaint());
            addPath(layer, path);
            return;
        }
        if (!addPath(layer, path))
            return;
        // Only part of the outline: a second path carries the border.
        pzPath2DOLD border(getUserSettings());
        // Flag 1 draws both arcs as separate pieces. Flag 2 goes back along the inner rim, crosses
        // at the start edge and follows the outer rim, leaving the end edge open. Flag 3 follows
        // the outer rim, crosses at the end edge and returns on the inner one, leaving the start
        // edge open.
        if (outlineFlag == 1 && isArc()) {
            setUpOuterArcPath(border, top, firstSegment, count, pzGObject2D::kArcOpen);
            setUpInnerArcPath(border, top, firstSegment, count, pzGObject2D::kArcOpen);
        } else if ((outlineFlag == 2 || outlineFlag == 3) && !isArc()) {
            capLine(border, top);
        } else if (outlineFlag == 2) {
            setUpInnerArcPath(border, top, firstSegment, count, pzGObject2D::kArcOpen);
            setUpOuterArcPath(border, top, firstSegment, count, pzGObject2D::kArcAdd);
        } else if (outlineFlag == 3) {
            setUpOuterArcPath(border, top, firstSegment, count, pzGObject2D::kArcOpen);
            setUpInnerArcPath(border, top, firstSegment, count, pzGObject2D::kArcAdd);
        }
        setBorderStroke(face, paints.stroke, border);
        setBorderPaint(face, paints.border, border);
        if (isError(border))
            return;
        pzPieChartItem2D::scaleRadialGradient(border.getBorderPaint());
        border.setBounds(capBounds(top));
        addPath(layer, border);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(kClassName, top ? L"addTop" : L"addBottom", 1));
    }
}

// Turns a radial gradient into a linear one for the flat side at point edge of the rims. Null
// means that the paint is not radial, and addSide then uses the paint itself. The caller owns the
// result.
std::unique_ptr<pzPaintOLD> pzPieChartDoughnut3D::sideGradient(const pzPaintOLD* paint, std::size_t edge,
                                                               bool atStart, bool back) const {
    if (!isRadialGradient(paint))
        return nullptr;
    const auto* radial = static_cast<const pzRadialGradient*>(paint);
    Trelvin::pzPoint2D center;
    Trelvin::pzPoint2D focal;
    radial->map(getBounds(), center, focal);
    // r compares the distances of the inner and outer rim from the gradient's centre at this edge:
    // 40 and 100 give 0.4. When the outer distance is near zero, r becomes 1, which avoids the
    // division and leads to the solid paint below. The test there also keeps 1 - r from being a
    // zero divisor further down.
    const double outerDistance = center.distance(mXOuterBottomArcDC[edge], mYOuterBottomArcDC[edge]);
    const double r = outerDistance > pzMath::kEpsilon
                         ? center.distance(mXInnerBottomArcDC[edge], mYInnerBottomArcDC[edge]) / outerDistance
                         : 1.0;
    // No ring left to spread the ramp over: the face shows the outermost colour.
    if (pzMath::abs(1.0 - r) <= pzMath::kEpsilon)
        return solidRimPaint(paint, 1.0f);
    auto linear = std::make_unique<pzLinearGradient>(atStart ? pzMath::kPi100 : 0.0, false);
    for (std::int32_t i = 0; i < radial->getNumOfColors(); ++i)
        linear->addColor(radial->getNthColor(i), radial->getNthOffset(i));
    // Only the ring's part of the ramp, from the hole's share of the radius to the rim.
    linear->clipColorStops(r, 1.0);
    // Both branches spread the range r to 1 over 0 to 1. With r = 0.4 the front maps 0.4 to 0, 0.7
    // to 0.5 and 1 to 1; the back, shifted by -1 and scaled by 1 / -0.6, maps 0.4 to 1, 0.7 to 0.5
    // and 1 to 0, so its ramp runs the other way.
    if (back) {
        linear->shiftOffsets(-1.0);
        linear->scaleOffsets(1.0 / (r - 1.0));
    } else {
        linear->shiftOffsets(-r);
        linear->scaleOffsets(1.0 / (1.0 - r));
    }
    return linear;
}

// Draws the flat cut face at the start or end angle as a four-sided path between the two rims and
// the two levels. front picks the face for the paints and, negated, the direction of the gradient;
// atStart picks the edge. The two are independent, as either edge can be a front or a back side.
void pzPieChartDoughnut3D::addSide(pzLayer& layer, bool front, bool atStart, const FacePaints& paints,
                                   std::int16_t flag, std::int16_t outlineFlag) {
    const std::int16_t face = front ? kFront : kBack;
    if (mXOuterBottomArcDC.empty())
        return;
    try {
        const std::size_t e = atStart ? 0 : mXOuterBottomArcDC.size() - 1;
        pzPath2DOLD path(getUserSettings());
        path.moveTo(mXInnerBottomArcDC[e], mYInnerBottomArcDC[e]);
        path.lineTo(mXOuterBottomArcDC[e], mYOuterBottomArcDC[e]);
        path.lineTo(mXOuterTopArcDC[e], mYOuterTopArcDC[e]);
        path.lineTo(mXInnerTopArcDC[e], mYInnerTopArcDC[e]);
        path.close();
        if (isError(path))
            return;
        if (hasFill(flag) && paints.fill != nullptr) {
            const std::unique_ptr<pzPaintOLD> linear = sideGradient(paints.fill, e, atStart, !front);
            setFillPaint(face, linear ? linear.get() : paints.fill, path);
        }
        // outlineFlag 0 suppresses the side's border even when flag asks for one.
        const bool border = hasBorder(flag) && outlineFlag != 0;
        if (!border) {
            addPath(layer, path);
            return;
        }
        const std::unique_ptr<pzPaintOLD> borderLinear = sideGradient(paints.border, e, atStart, !front);
        const pzPaintOLD* borderPaint = borderLinear ? borderLinear.get() : paints.border;
        if (outlineFlag == 4) {
            setBorderPaint(face, borderPaint, path);
            setBorderStroke(face, paints.stroke, path);
            addPath(layer, path);
            return;
        }
        if (!addPath(layer, path))
            return;
        // The two upright edges only.
        pzPath2DOLD edges(getUserSettings());
        edges.moveTo(mXInnerBottomArcDC[e], mYInnerBottomArcDC[e]);
        edges.lineTo(mXInnerTopArcDC[e], mYInnerTopArcDC[e]);
        edges.moveTo(mXOuterBottomArcDC[e], mYOuterBottomArcDC[e]);
        edges.lineTo(mXOuterTopArcDC[e], mYOuterTopArcDC[e]);
        setBorderPaint(face, borderPaint, edges);
        setBorderStroke(face, paints.stroke, edges);
        addPath(layer, edges);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(kClassName, front ? L"addFront" : L"addBack", 1));
    }
}

// Draws the upright wall over one rim segment: along the bottom from start to end, up, and back
// along the top with the control points in reverse. Segments outside 0 to 2 or absent from this
// slice are skipped.
void pzPieChartDoughnut3D::addRim(pzLayer& layer, bool outerRim, const FacePaints& paints, std::int16_t flag,
                                  std::int32_t segment) {
    if (segment < 0 || segment > 2 || getArcSegmentOffset(segment) < 0)
        return;
    const std::int16_t face = outerRim ? kOuterArc : kInnerArc;
    try {
        const auto i = static_cast<std::size_t>(3 * getArcSegmentOffset(segment));
        const Rim b = rim(outerRim, false);
        const Rim t = rim(outerRim, true);
        if (i + 3 >= b.x.size())
            return;
        pzPath2DOLD path(getUserSettings());
        path.moveTo(b.x[i], b.y[i]);
        path.cubicTo(b.x[i + 1], b.y[i + 1], b.x[i + 2], b.y[i + 2], b.x[i + 3], b.y[i + 3]);
        path.lineTo(t.x[i + 3], t.y[i + 3]);
        path.cubicTo(t.x[i + 2], t.y[i + 2], t.x[i + 1], t.y[i + 1], t.x[i], t.y[i]);
        path.close();
        // A rim is one ring of a radial gradient: the outermost, or the one at the hole.
        const float ring = outerRim ? 1.0f : static_cast<float>(mInnerRadiusFraction);
        if (hasFill(flag) && paints.fill != nullptr) {
            // The wall follows one ring of the gradient, so one colour serves: a hole at 0.6 of
            // the radius asks for the colour at 0.6. When no solid paint comes back, the given one
            // is used.
            const std::unique_ptr<pzPaintOLD> solid = solidRimPaint(paints.fill, ring);
            setFillPaint(face, solid ? solid.get() : paints.fill, path);
            if (isError(path))
                return;
        }
        if (hasBorder(flag)) {
            const std::unique_ptr<pzPaintOLD> solid = solidRimPaint(paints.border, ring);
            setBorderStroke(face, paints.stroke, path);
            setBorderPaint(face, solid ? solid.get() : paints.border, path);
        }
        addPath(layer, path);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(kClassName, outerRim ? L"addOuterArc" : L"addInnerArc", 1));
    }
}

// Draws the shadow as the shape of the bottom face, whatever the depth: the outer rim forward, a
// line at the end edge, the inner rim back. Border and outline flags are handled as in addCap, but
// the shadow's paint serves for both fill and border.
void pzPieChartDoughnut3D::addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD*,
                                      const pzShadowOLD* shadow, std::int16_t drawingFlag, std::int16_t outlineFlag) {
    if (shadow == nullptr || drawingFlag == 0 || mXOuterBottomArcDC.empty())
        return;
    try {
        // The shadow of a lifted slice stays where the resting slice casts it.
        const float dx = shadow->getXOffset();
        // A shadow offset of 5 and a lift of 12 move the bottom outline by 17.
        const float dy = shadow->getYOffset() + getDepthExplodeOffset();
        const Trelvin::pzRect2D& b = getBounds();
        const Trelvin::pzRect2D bounds(b.getLeft() + dx, b.getTop() + dy, b.getWidth(), b.getHeight());
        pzPath2DOLD path(getUserSettings());
        if (isArc()) {
            path.moveTo(mXOuterBottomArcDC[0] + dx, mYOuterBottomArcDC[0] + dy);
            path.cubicTo(mXOuterBottomArcDC, mYOuterBottomArcDC, dx, dy);
            path.lineTo(mXInnerBottomArcDC.back() + dx, mYInnerBottomArcDC.back() + dy);
            path.cubicTo(mXInnerBottomArcDC, mYInnerBottomArcDC, dx, dy, false);
            path.close();
            if (hasFill(drawingFlag)) {
                path.setFillPaint(shadow->getPaint());
                pzPieChartItem2D::scaleRadialGradient(path.getFillPaint());
            }
        } else {
            capLine(path, false, dx, dy);
            if (!hasBorder(drawingFlag) || outlineFlag == 1) {
                path.setBorderStroke();
                path.setBorderPaint(shadow->getPaint());
                pzPieChartItem2D::scaleRadialGradient(path.getBorderPaint());
                path.setBounds(bounds);
                addPath(layer, path);
                return;
            }
        }
        if (isError(path))
            return;
        path.setBounds(bounds);
        if (!hasBorder(drawingFlag)) {
            addPath(layer, path);
            return;
        }
        if (outlineFlag == 4) {
            path.setBorderStroke(borderStroke);
            path.setBorderPaint(shadow->getPaint());
            if (isError(path))
                return;
            pzPieChartItem2D::scaleRadialGradient(path.getBorderPaint());
            addPath(layer, path);
            return;
        }
        if (addPath(layer, path))
            addShadowBorder(layer, borderStroke, *shadow, outlineFlag, dx, dy, bounds);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(kClassName, L"addToLayer", 2));
    }
}

// Strokes part of the shadow's outline for flags 1 to 3, with the same choice of edges as addCap.
// It has no try of its own; addToLayer calls it inside one, so exceptions are handled there.
void pzPieChartDoughnut3D::addShadowBorder(pzLayer& layer, const pzStrokeOLD* stroke, const pzShadowOLD& shadow,
                                           std::int16_t outlineFlag, float dx, float dy,
                                           const Trelvin::pzRect2D& bounds) {
    const std::vector<float>& xo = mXOuterBottomArcDC;
    const std::vector<float>& yo = mYOuterBottomArcDC;
    const std::vector<float>& xi = mXInnerBottomArcDC;
    const std::vector<float>& yi = mYInnerBottomArcDC;
    pzPath2DOLD border(getUserSettings());
    // This test comes first because a line has no curve to follow. A line with flag 1 does not get
    // here, since addToLayer has already stroked it and returned.
    if ((outlineFlag == 2 || outlineFlag == 3) && !isArc()) {
        capLine(border, false, dx, dy);
    } else if (outlineFlag == 1) {
        border.moveTo(xo[0] + dx, yo[0] + dy);
        border.cubicTo(xo, yo, dx, dy);
        border.moveTo(xi[0] + dx, yi[0] + dy);
        border.cubicTo(xi, yi, dx, dy);
    } else if (outlineFlag == 2) {
        border.moveTo(xi.back() + dx, yi.back() + dy);
        border.cubicTo(xi, yi, dx, dy, false);
        border.lineTo(xo[0] + dx, yo[0] + dy);
        border.cubicTo(xo, yo, dx, dy);
    } else if (outlineFlag == 3) {
        border.moveTo(xo[0] + dx, yo[0] + dy);
        border.cubicTo(xo, yo, dx, dy);
        border.lineTo(xi.back() + dx, yi.back() + dy);
        border.cubicTo(xi, yi, dx, dy, false);
    }
    border.setBorderStroke(stroke);
    border.setBorderPaint(shadow.getPaint());
    pzPieChartItem2D::scaleRadialGradient(border.getBorderPaint());
    border.setBounds(bounds);
    addPath(layer, border);
}

void pzPieChartDoughnut3D::dump(std::int16_t level) const {
    if (level == 0)
        return;
    pzLogFile::writeClassHeader(kClassName, L"");
    // The top x lists are left out of the log, as they equal the bottom ones.
    pzLogFile::write(L"xInnerBottomArcDC: ", mXInnerBottomArcDC);
    pzLogFile::write(L"yInnerBottomArcDC: ", mYInnerBottomArcDC);
    pzLogFile::write(L"yInnerTopArcDC: ", mYInnerTopArcDC);
    pzLogFile::write(L"xOuterBottomArcDC: ", mXOuterBottomArcDC);
    pzLogFile::write(L"yOuterBottomArcDC: ", mYOuterBottomArcDC);
    pzLogFile::write(L"yOuterTopArcDC: ", mYOuterTopArcDC);
    pzLogFile::write(L"arcSegmentOffsets: ", getArcSegmentOffset(0), getArcSegmentOffset(1), getArcSegmentOffset(2));
    pzPieChartItem3D::dump(level);
}
