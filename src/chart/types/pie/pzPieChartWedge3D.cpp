/*
 * Turns one slice of a raised pie into filled and stroked paths on a layer. setUp computes the
 * bottom rim as cubic points and lifts a copy by the pie depth for the top; the drawing methods
 * only read these lists. The arc type selects a row of kCases, whose steps name the faces and
 * their order, and addCap, addSide and addRim each build one face. The shadow overload of
 * addToLayer bypasses the table and draws just the bottom outline, shifted.
 */
#include "chart/types/pie/pzPieChartWedge3D.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/types/pie/pzPieChartItem2D.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzGObject2D.h"
#include "graphics/pzGradientPaint.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzShadowOLD.h"
#include "layers/pzLayer.h"
#include "values/pzCubicBezier.h"

#include <cstdlib>
#include <exception>
#include <memory>
#include <new>

using Trelvin::pzMath;

namespace {

using Face = pzPieChartWedge3D::Face;
using Step = pzPieChartWedge3D::Step;
using FaceCase = pzPieChartWedge3D::FaceCase;
using Edge = pzPieChartWedge3D::Edge;

// A step holds a face, a first rim segment and a segment count. The whole caps use -1, which
// setUpArcPath takes as the entire rim without looking at the count; the rim patches A0 to A2 name
// one segment each.
constexpr Step T{Face::kTop, -1, 0};
constexpr Step B{Face::kBottom, -1, 0};
constexpr Step FS{Face::kFrontStart, 0, 0};
constexpr Step FE{Face::kFrontEnd, 0, 0};
constexpr Step BS{Face::kBackStart, 0, 0};
constexpr Step BE{Face::kBackEnd, 0, 0};
constexpr Step A0{Face::kArc, 0, 1};
constexpr Step A1{Face::kArc, 1, 1};
constexpr Step A2{Face::kArc, 2, 1};
// Part of the bottom, for slices split over two passes. In type 222 the first pass draws Bs(1, 2),
// segments 1 and 2, and the second Bs(0, 1), segment 0, so no segment is painted twice.
constexpr Step Bs(std::int8_t first, std::int8_t count) { return Step{Face::kBottom, first, count}; }

// Fills the edge columns of rows without a second pass. A row reads: type, first pass opaque,
// first pass see-through, second pass opaque, second pass see-through, two edges. Type 21 with an
// opaque fill thus draws FE first, then A0 and T in the second pass. Later steps paint over
// earlier ones, so see-through plans begin with the bottom, and the top comes last wherever it
// occurs.
constexpr Edge N = Edge::kNone;

// Per quadrant case the faces for an opaque or see-through fill in each pass.
constexpr FaceCase kCases[] = {
    {111, {FE, T}, {B, A0, BS, FE, T}, {}, {}, N, N},
    {12, {A1, FE, T}, {B, BS, A0, A1, FE, T}, {}, {}, N, N},
    {13, {A1, T}, {B, BS, A0, BE, A1, T}, {}, {}, N, N},
    // Drawn whole in one pass although it is split: a second call adds bare faces.
    {14, {A1, T}, {B, BS, BE, A0, A2, A1, T}, {}, {}, N, N},
    {221, {A0, FE, T}, {B, BS, A0, FE, T}, {}, {}, N, N},
    {23, {A0, T}, {B, BS, BE, A0, T}, {}, {}, N, N},
    {24, {A0, T}, {B, A1, BE, BS, A0, T}, {}, {}, N, N},
    {31, {FE, A0, FS, T}, {B, A1, FE, A0, FS, T}, {}, {}, N, N},
    {32, {A0, A2, FS, FE, T}, {B, A1, A0, A2, FS, FE, T}, {}, {}, N, N},
    {331, {A0, FS, T}, {B, BE, FS, A0, T}, {}, {}, N, N},
    {34, {A0, FS, T}, {B, BE, A1, A0, FS, T}, {}, {}, N, N},
    {41, {FS, FE, T}, {B, A0, FS, FE, T}, {}, {}, N, N},
    {42, {FS, A1, FE, T}, {B, A0, FS, A1, FE, T}, {}, {}, N, N},
    {441, {FS, T}, {B, A0, BE, FS, T}, {}, {}, N, N},
    // Split slices: the first pass draws the part next to the seen side face, the second,
    // after every other slice, the rest with the top.
    {112, {FE}, {Bs(2, 1), A2, FE}, {A1, T}, {Bs(0, 2), BS, A0, A1, T}, Edge::kEnd, Edge::kStart},
    {21, {FE}, {Bs(1, 1), A1, FE}, {A0, T}, {Bs(0, 1), BS, A0, T}, Edge::kEnd, Edge::kStart},
    {222, {A2, FE}, {Bs(1, 2), A1, A2, FE}, {A0, T}, {Bs(0, 1), BS, A0, T}, Edge::kEnd, Edge::kStart},
    {332, {A0, FS}, {Bs(0, 2), A1, A0, FS}, {A2, T}, {Bs(2, 1), BE, A2, T}, Edge::kStart, Edge::kEnd},
    {43, {FS}, {Bs(0, 1), A0, FS}, {A1, T}, {Bs(1, 1), BE, A1, T}, Edge::kStart, Edge::kEnd},
    {442, {FS}, {Bs(0, 1), A0, FS}, {A1, T}, {Bs(1, 2), BE, A2, A1, T}, Edge::kStart, Edge::kEnd},
};

const FaceCase* findCase(std::int16_t type) { return pzPieChartItem3D::findFaceCase(kCases, type); }

// A radial gradient across a side face becomes a linear one from the centre outward.
std::unique_ptr<pzPaintOLD> sideGradient(const pzPaintOLD* paint, bool atStart, bool back) {
    if (!pzPieChartItem3D::isRadialGradient(paint))
        return nullptr;
    const auto* radial = static_cast<const pzGradientPaint*>(paint);
    auto linear = std::make_unique<pzLinearGradient>(atStart ? pzMath::kPi100 : 0.0, false);
    for (std::int32_t i = 0; i < radial->getNumOfColors(); ++i)
        linear->addColor(radial->getNthColor(i), radial->getNthOffset(i));
    // Shifting by -1 and then scaling by -1 maps an offset o to 1 - o: 0.25 becomes -0.75 and then
    // 0.75. This reverses the colours for a back face. Scaling first would give -o - 1, which is
    // outside the range 0 to 1 for such offsets.
    if (back) {
        linear->shiftOffsets(-1.0);
        linear->scaleOffsets(-1.0);
    }
    return linear;
}

// The rim shows the outermost colour of a radial gradient.
std::unique_ptr<pzPaintOLD> rimPaint(const pzPaintOLD* paint) { return pzPieChartItem3D::solidRimPaint(paint, 1.0f); }

} // namespace

const pzPieChartWedge3D::Plan* pzPieChartWedge3D::facePlan(std::int16_t arcType, bool opaque, bool secondPass) {
    const FaceCase* c = findCase(arcType);
    return c == nullptr ? nullptr : planOf(*c, opaque, secondPass);
}

bool pzPieChartWedge3D::isSplitCase(std::int16_t arcType) {
    const FaceCase* c = findCase(arcType);
    return c != nullptr && isSplit(*c);
}

pzPieChartWedge3D::pzPieChartWedge3D(const pzUserSettings* settings, const float* frame, float startAngle,
                                     float arcAngle, std::int16_t pieShape, std::int16_t neighborFlag,
                                     float pieDepth, float depthExplodeOffset) {
    setUserSettings(settings);
    setUpAngles(startAngle, arcAngle, frame);
    setPieShape(pieShape);
    setNeighborFlag(neighborFlag);
    // The depth must be stored before setUp runs, which subtracts it from the bottom centre and
    // from each rim point to get the top.
    setPieDepth(pieDepth);
    setDepthExplodeOffset(depthExplodeOffset);
    setUp(frame, startAngle, arcAngle);
    if (isError())
        throw std::bad_alloc();
}

// Makes room in all four lists at once. storeArcPoints appends outside a try block, so the memory
// has to be there beforehand; a failed reservation is recorded as an error, and setUp stops before
// the first append.
void pzPieChartWedge3D::reserveArcPoints(std::int32_t n) {
    try {
        for (std::vector<float>* v : {&mXBottomArcDC, &mYBottomArcDC, &mXTopArcDC, &mYTopArcDC}) {
            v->clear();
            v->reserve(static_cast<std::size_t>(n));
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(kClassName, L"reserveArcPoints", 1));
    }
}

// Appends the chosen points of one cubic to all four lists, which keeps them equally long: entry k
// of the top lies straight above entry k of the bottom. The range must stay within xs and ys.
void pzPieChartWedge3D::storeArcPoints(const float* xs, const float* ys, std::int32_t first, std::int32_t count) {
    for (std::int32_t k = first; k < first + count; ++k) {
        mXBottomArcDC.push_back(xs[k]);
        mXTopArcDC.push_back(xs[k]);
        mYBottomArcDC.push_back(ys[k]);
        // Device y grows downward, so the top has the smaller y: a rim point at 150 with a depth
        // of 20 gives 130.
        mYTopArcDC.push_back(ys[k] - getPieDepth());
    }
}

void pzPieChartWedge3D::setUp(const float* frame, float startAngle, float arcAngle) {
    // Emptied before planning, so a failed rim plan leaves no old points behind. The shadow
    // overload of addToLayer tests for an empty list.
    for (std::vector<float>* v : {&mXBottomArcDC, &mYBottomArcDC, &mXTopArcDC, &mYTopArcDC})
        v->clear();
    mXBottomCenterDC = (frame[0] + frame[2]) * 0.5f;
    mYBottomCenterDC = (frame[1] + frame[3]) * 0.5f;
    mXTopCenterDC = mXBottomCenterDC;
    mYTopCenterDC = mYBottomCenterDC - getPieDepth();
    RimPlan plan;
    if (!planRim(startAngle, arcAngle, plan))
        return;
    reserveArcPoints(3 * plan.segments + 1);
    if (isError())
        return;
    float px[4];
    float py[4];
    // Each piece becomes the four points of one cubic. firstPoint and points pick those to keep,
    // so a joint shared with the piece before need not be stored twice; hence the 3 * segments + 1
    // points reserved above, 10 for three segments.
    for (std::int32_t k = 0; k < plan.pieces; ++k) {
        const RimPiece& piece = plan.piece[static_cast<std::size_t>(k)];
        pzCubicBezier::convertArc(px, py, frame[0], frame[1], frame[2] - frame[0], frame[3] - frame[1], piece.from,
                                  piece.sweep);
        storeArcPoints(px, py, piece.firstPoint, piece.points);
    }
}

// Adds the rim, or a run of its segments, to a path. kArcAdd enters it with a line from the
// current point, which the caller must have set; kArcOpen moves there without a line; kArcPie
// starts at the centre and closes at the end. Another kind leaves the path untouched.
void pzPieChartWedge3D::setUpArcPath(pzPath2DOLD& path, bool top, std::int32_t firstSegment, std::int32_t count,
                                     std::int16_t kind) const {
    if (kind != pzGObject2D::kArcAdd && kind != pzGObject2D::kArcOpen && kind != pzGObject2D::kArcPie)
        return;
    const std::vector<float>& xs = top ? mXTopArcDC : mXBottomArcDC;
    const std::vector<float>& ys = top ? mYTopArcDC : mYBottomArcDC;
    const float cx = top ? mXTopCenterDC : mXBottomCenterDC;
    const float cy = top ? mYTopCenterDC : mYBottomCenterDC;
    const auto open = [&](std::size_t i) {
        if (kind == pzGObject2D::kArcAdd) {
            path.lineTo(xs[i], ys[i]);
        } else if (kind == pzGObject2D::kArcOpen) {
            path.moveTo(xs[i], ys[i]);
        } else {
            path.moveTo(cx, cy);
            path.lineTo(xs[i], ys[i]);
        }
    };
    const auto cubics = [&](std::size_t from, std::size_t to) {
        // Steps from joint to joint. With 7 points and the whole rim, i is 0 and then 3, ending at
        // point 6; a single rim point yields no cubic. The second test keeps a segment from
        // reading past the list.
        for (std::size_t i = from; i + 3 <= to && i + 3 < xs.size(); i += 3)
            path.cubicTo(xs[i + 1], ys[i + 1], xs[i + 2], ys[i + 2], xs[i + 3], ys[i + 3]);
    };
    if (xs.empty())
        return;
    if (firstSegment < 0) {
        open(0);
        cubics(0, xs.size() - 1);
    } else {
        bool opened = false;
        // A negative offset marks a segment the slice does not have. Offset 1 runs from point 3 to
        // point 6. Only the first segment found enters the path; later ones go on from the current
        // point, so they must follow it directly in the lists.
        for (std::int32_t s = firstSegment; s < firstSegment + count && s < 3; ++s) {
            const std::int32_t offset = getArcSegmentOffset(s);
            if (offset < 0)
                continue;
            const auto i = static_cast<std::size_t>(3 * offset);
            if (!opened)
                open(i);
            opened = true;
            cubics(i, i + 3);
        }
    }
    if (kind == pzGObject2D::kArcPie)
        path.close();
}

void pzPieChartWedge3D::addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD*,
                                   const pzPaintOLD* borderPaint, const pzPaintOLD*, const pzPaintOLD* fillPaint,
                                   std::int16_t drawingFlag, std::int16_t outlineFlag) {
    // The two outline arguments are not used. An arc type without a row draws nothing. Otherwise
    // the inherited addFaces takes over, and the overrides below supply the single faces.
    const FaceCase* c = findCase(getArcType());
    if (c != nullptr)
        addFaces(layer, *c, borderStroke, borderPaint, fillPaint, drawingFlag, outlineFlag);
}

// Draws the top or bottom, whole or by segments. outlineFlag selects the border: 0 none, 4 the
// closed outline, 2 the start radius and the rim, 3 the rim and the end radius, other values the
// rim alone. Only 4 can share the path with the fill; a partial outline needs its own path, added
// afterwards so that it lies over the fill.
void pzPieChartWedge3D::addCap(pzLayer& layer, bool top, const Paints& paints, std::int16_t flag,
                               std::int16_t outlineFlag, std::int32_t firstSegment, std::int32_t count) {
    const std::int16_t face = top ? kTop : kBottom;
    try {
        if (!isArc()) {
            addCapLine(layer, top, paints, flag, outlineFlag);
            return;
        }
        pzPath2DOLD path(getUserSettings());
        setUpArcPath(path, top, firstSegment, count, pzGObject2D::kArcPie);
        if (hasFill(flag) && paints.fill != nullptr) {
            setFillPaint(face, paints.fill, path);
            pzPieChartItem2D::scaleRadialGradient(path.getFillPaint());
        }
        // capBounds takes no segment range, so both parts of a split cap get the same box, and so
        // does the separate border path.
        path.setBounds(capBounds(top));
        if (hasBorder(flag) && outlineFlag == 4) {
            setBorderStroke(face, paints.stroke, path);
            setBorderPaint(face, paints.border, path);
            pzPieChartItem2D::scaleRadialGradient(path.getBorderPaint());
        }
        if (!addPath(layer, path) || !hasBorder(flag) || outlineFlag == 4 || outlineFlag == 0)
            return;
        // Only part of the outline: a second path carries the border.
        pzPath2DOLD border(getUserSettings());
        const float cx = top ? mXTopCenterDC : mXBottomCenterDC;
        const float cy = top ? mYTopCenterDC : mYBottomCenterDC;
        if (outlineFlag == 2) {
            border.moveTo(cx, cy);
            setUpArcPath(border, top, firstSegment, count, pzGObject2D::kArcAdd);
        } else {
            setUpArcPath(border, top, firstSegment, count, pzGObject2D::kArcOpen);
            if (outlineFlag == 3)
                border.lineTo(cx, cy);
        }
        setBorderStroke(face, paints.stroke, border);
        setBorderPaint(face, paints.border, border);
        pzPieChartItem2D::scaleRadialGradient(border.getBorderPaint());
        border.setBounds(capBounds(top));
        addPath(layer, border);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(kClassName, top ? L"addTop" : L"addBottom", 1));
    }
}

// Draws the cap of a slice without an arc as one line from the centre to the first rim point. Flag
// 1 asks for the rim alone, which has no length here, so it is treated like a slice without a
// border. For 2 and 3 the border is a second path along the same line.
void pzPieChartWedge3D::addCapLine(pzLayer& layer, bool top, const Paints& paints, std::int16_t flag,
                                   std::int16_t outlineFlag) {
    const std::int16_t face = top ? kTop : kBottom;
    const auto line = [&](pzPath2DOLD& path) {
        path.moveTo(top ? mXTopCenterDC : mXBottomCenterDC, top ? mYTopCenterDC : mYBottomCenterDC);
        path.lineTo(top ? mXTopArcDC[0] : mXBottomArcDC[0], top ? mYTopArcDC[0] : mYBottomArcDC[0]);
    };
    pzPath2DOLD path(getUserSettings());
    line(path);
    if (!hasBorder(flag) || outlineFlag == 1) {
        // A sliver is stroked in its fill paint.
        path.setBorderStroke();
        setBorderPaint(face, paints.fill, path);
        pzPieChartItem2D::scaleRadialGradient(path.getBorderPaint());
        path.setBounds(capBounds(top));
        addPath(layer, path);
        return;
    }
    if (outlineFlag == 4) {
        setBorderStroke(face, paints.stroke, path);
        setBorderPaint(face, paints.border, path);
    }
    if (!addPath(layer, path) || outlineFlag == 4 || outlineFlag == 0)
        return;
    pzPath2DOLD border(getUserSettings());
    line(border);
    setBorderStroke(face, paints.stroke, border);
    setBorderPaint(face, paints.border, border);
    addPath(layer, border);
}

// Draws the flat quadrilateral between the centre axis and one end of the rim: index 0 at the
// start angle, the last index at the end angle. The rim lists must not be empty. The front
// argument changes the face constant, the gradient direction and the error location, but not the
// geometry.
void pzPieChartWedge3D::addSide(pzLayer& layer, bool front, bool atStart, const Paints& paints, std::int16_t flag,
                                std::int16_t outlineFlag) {
    const std::int16_t face = front ? kFront : kBack;
    try {
        const std::size_t edge = atStart ? 0 : mXBottomArcDC.size() - 1;
        pzPath2DOLD path(getUserSettings());
        path.moveTo(mXBottomCenterDC, mYBottomCenterDC);
        path.lineTo(mXBottomArcDC[edge], mYBottomArcDC[edge]);
        path.lineTo(mXTopArcDC[edge], mYTopArcDC[edge]);
        path.lineTo(mXTopCenterDC, mYTopCenterDC);
        path.close();
        if (hasFill(flag) && paints.fill != nullptr) {
            const std::unique_ptr<pzPaintOLD> linear = sideGradient(paints.fill, atStart, !front);
            setFillPaint(face, linear ? linear.get() : paints.fill, path);
        }
        const bool border = hasBorder(flag) && outlineFlag != 0;
        // Made ahead of the branches because either path may need it: the closed face for flag 4,
        // the separate edges for the other flags.
        const std::unique_ptr<pzPaintOLD> borderLinear = border ? sideGradient(paints.border, atStart, !front) : nullptr;
        const pzPaintOLD* borderPaint = borderLinear ? borderLinear.get() : paints.border;
        if (border && outlineFlag == 4) {
            setBorderStroke(face, paints.stroke, path);
            setBorderPaint(face, borderPaint, path);
        }
        if (!addPath(layer, path) || !border || outlineFlag == 4)
            return;
        // The two upright edges only.
        pzPath2DOLD edges(getUserSettings());
        edges.moveTo(mXBottomCenterDC, mYBottomCenterDC);
        edges.lineTo(mXTopCenterDC, mYTopCenterDC);
        edges.moveTo(mXBottomArcDC[edge], mYBottomArcDC[edge]);
        edges.lineTo(mXTopArcDC[edge], mYTopArcDC[edge]);
        setBorderStroke(face, paints.stroke, edges);
        setBorderPaint(face, borderPaint, edges);
        addPath(layer, edges);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(kClassName, front ? L"addFront" : L"addBack", 1));
    }
}

void pzPieChartWedge3D::addRim(pzLayer& layer, bool outerRim, const Paints& paints, std::int16_t flag,
                               std::int32_t segment) {
    if (outerRim)
        addArc(layer, paints, flag, segment);
}

// Draws one curved patch of the outer wall: along the bottom rim, up by the depth, back along the
// top, and down again by closing. There is no outline flag, so a border goes round the whole
// patch.
void pzPieChartWedge3D::addArc(pzLayer& layer, const Paints& paints, std::int16_t flag, std::int32_t segment) {
    if (segment < 0 || segment > 2 || getArcSegmentOffset(segment) < 0)
        return;
    try {
        const auto i = static_cast<std::size_t>(3 * getArcSegmentOffset(segment));
        // With offset 1, i is 3 and point 6 must exist: a list of 7 passes, while a list of 4
        // draws nothing.
        if (i + 3 >= mXBottomArcDC.size())
            return;
        // One x list serves both rims, as storeArcPoints puts the same x into the bottom and top
        // lists.
        const std::vector<float>& x = mXBottomArcDC;
        const std::vector<float>& yb = mYBottomArcDC;
        const std::vector<float>& yt = mYTopArcDC;
        pzPath2DOLD path(getUserSettings());
        path.moveTo(x[i], yb[i]);
        path.cubicTo(x[i + 1], yb[i + 1], x[i + 2], yb[i + 2], x[i + 3], yb[i + 3]);
        path.lineTo(x[i + 3], yt[i + 3]);
        // The way back runs against the stored order, so the two control points swap places as
        // well; otherwise the top edge would bend differently from the bottom one.
        path.cubicTo(x[i + 2], yt[i + 2], x[i + 1], yt[i + 1], x[i], yt[i]);
        path.close();
        if (hasFill(flag) && paints.fill != nullptr) {
            const std::unique_ptr<pzPaintOLD> solid = rimPaint(paints.fill);
            setFillPaint(kOuterArc, solid ? solid.get() : paints.fill, path);
        }
        if (hasBorder(flag)) {
            const std::unique_ptr<pzPaintOLD> solid = rimPaint(paints.border);
            setBorderStroke(kOuterArc, paints.stroke, path);
            setBorderPaint(kOuterArc, solid ? solid.get() : paints.border, path);
        }
        addPath(layer, path);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(kClassName, L"addArc", 1));
    }
}

// Draws the shadow as the bottom outline alone, without side faces or rim patches. Fill and border
// both take the shadow's paint; the caller supplies just the border stroke. outlineFlag selects
// the same parts as in addCap.
void pzPieChartWedge3D::addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD*,
                                   const pzShadowOLD* shadow, std::int16_t drawingFlag, std::int16_t outlineFlag) {
    if (shadow == nullptr || drawingFlag == 0 || mXBottomArcDC.empty())
        return;
    try {
        // The shadow of a lifted slice stays where the resting slice casts it.
        const float dx = shadow->getXOffset();
        // Adding the depth explode undoes the lift, as y grows downward: a shadow offset of 5 and
        // a lift of 12 give dy = 17.
        const float dy = shadow->getYOffset() + getDepthExplodeOffset();
        const Trelvin::pzRect2D& b = getBounds();
        const Trelvin::pzRect2D bounds(b.getLeft() + dx, b.getTop() + dy, b.getWidth(), b.getHeight());
        const auto arc = [&](pzPath2DOLD& path, bool fromCenter) {
            if (fromCenter) {
                path.moveTo(mXBottomCenterDC + dx, mYBottomCenterDC + dy);
                path.lineTo(mXBottomArcDC[0] + dx, mYBottomArcDC[0] + dy);
            } else {
                path.moveTo(mXBottomArcDC[0] + dx, mYBottomArcDC[0] + dy);
            }
            path.cubicTo(mXBottomArcDC, mYBottomArcDC, dx, dy);
        };
        const auto border = [&](pzPath2DOLD& path) {
            path.setBorderStroke(borderStroke);
            path.setBorderPaint(shadow->getPaint());
            pzPieChartItem2D::scaleRadialGradient(path.getBorderPaint());
            path.setBounds(bounds);
        };
        // As in addCapLine, a line without a border, or with the rim alone asked for, is stroked
        // without the caller's stroke, since it has no area that a fill could show.
        if (!isArc()) {
            pzPath2DOLD line(getUserSettings());
            line.moveTo(mXBottomCenterDC + dx, mYBottomCenterDC + dy);
            line.lineTo(mXBottomArcDC[0] + dx, mYBottomArcDC[0] + dy);
            if (!hasBorder(drawingFlag) || outlineFlag == 1) {
                line.setBorderStroke();
                line.setBorderPaint(shadow->getPaint());
                pzPieChartItem2D::scaleRadialGradient(line.getBorderPaint());
                line.setBounds(bounds);
            } else if (outlineFlag != 0) {
                border(line);
            }
            addPath(layer, line);
            return;
        }
        pzPath2DOLD path(getUserSettings());
        arc(path, true);
        path.close();
        if (hasFill(drawingFlag)) {
            path.setFillPaint(shadow->getPaint());
            pzPieChartItem2D::scaleRadialGradient(path.getFillPaint());
        }
        if (isError(path))
            return;
        path.setBounds(bounds);
        if (hasBorder(drawingFlag) && outlineFlag == 4)
            border(path);
        if (!addPath(layer, path) || !hasBorder(drawingFlag) || outlineFlag == 4 || outlineFlag == 0)
            return;
        pzPath2DOLD edge(getUserSettings());
        arc(edge, outlineFlag == 2);
        if (outlineFlag == 3)
            edge.lineTo(mXBottomCenterDC + dx, mYBottomCenterDC + dy);
        border(edge);
        addPath(layer, edge);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(kClassName, L"addToLayer", 2));
    }
}

void pzPieChartWedge3D::dump(std::int16_t level) const {
    if (level == 0)
        return;
    pzLogFile::writeClassHeader(kClassName, L"");
    // The top x list is left out of the dump because its values equal those of xBottomArcDC.
    pzLogFile::write(L"bottomCenter: ", mXBottomCenterDC, mYBottomCenterDC);
    pzLogFile::write(L"topCenter: ", mXTopCenterDC, mYTopCenterDC);
    pzLogFile::write(L"xBottomArcDC: ", mXBottomArcDC);
    pzLogFile::write(L"yBottomArcDC: ", mYBottomArcDC);
    pzLogFile::write(L"yTopArcDC: ", mYTopArcDC);
    pzPieChartItem3D::dump(level);
}
