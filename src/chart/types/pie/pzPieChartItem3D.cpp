/*
 * Plans and draws the faces of three-dimensional slices, leaving the shapes to the subclasses'
 * addCap, addSide and addRim. addFaces picks a step list by fill opacity and pass, works out the
 * outline for each step and sends it through addFace to those hooks. planRim cuts the rim at fixed
 * angles and records in mArcSegmentOffsets which segments exist, so it has to run before
 * getArcSegmentOffset is asked. The setters for stroke and paints adapt the copies held by a
 * face's path, so the slice's own paints keep their colours.
 */
#include "chart/types/pie/pzPieChartItem3D.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzGradientPaint.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "values/pzColorOLD.h"

#include <array>
#include <cstdlib>

using Trelvin::pzMath;

namespace {

// Where the rim of an arc type is cut (unwrapped angles after the start) and which of its
// segments may be too short to draw: the one closing the start's quadrant and the one
// opening the end's.
struct RimCase {
    // A case has cuts + 1 segments, so just the first cuts entries of cut and the first cuts + 1
    // of tested count.
    std::int16_t type;
    int cuts;
    double cut[2];
    bool tested[3];
};

// Cut angles in radians: 90, 270, 450 and 630 degrees. The last two lie past a full turn, for arcs
// that run on over the start of the circle.
constexpr double q1 = pzMath::kPi050;
constexpr double q3 = pzMath::kPi150;
constexpr double q5 = pzMath::kPi250;
constexpr double q7 = pzMath::kPi250 + pzMath::kPi100;

// Type 13 is cut once at 90 degrees: the piece before the cut may be tiny and is tested, the one
// after it is not. Type 14 has a middle piece from 90 to 270 degrees, a fixed half turn that needs
// no test.
constexpr RimCase kRimCases[] = {
    {111, 0, {}, {true}},  {221, 0, {}, {true}},  {23, 0, {}, {true}},   {331, 0, {}, {true}},
    {41, 0, {}, {true}},   {441, 0, {}, {true}},  {12, 1, {q1}, {true, true}},
    {13, 1, {q1}, {true, false}},                  {14, 2, {q1, q3}, {true, false, true}},
    {112, 2, {q1, q3}, {true, false, false}},      {21, 1, {q3}, {false, false}},
    {24, 1, {q3}, {false, true}},                  {222, 2, {q3, q5}, {false, false, true}},
    {31, 1, {q3}, {true, false}},                  {32, 2, {q3, q5}, {true, false, true}},
    {332, 2, {q3, q5}, {true, false, false}},      {34, 1, {q3}, {true, true}},
    {42, 1, {q5}, {false, true}},                  {43, 1, {q5}, {false, false}},
    {442, 2, {q5, q7}, {false, false, true}},
};

const RimCase* findRimCase(std::int16_t type) {
    for (const RimCase& c : kRimCases)
        if (c.type == type)
            return &c;
    return nullptr;
}

} // namespace

bool pzPieChartItem3D::planRim(float startAngle, float arcAngle, RimPlan& plan) {
    // The offsets start as absent, so an unknown type leaves no values from an earlier plan
    // behind.
    mArcSegmentOffsets = {-1, -1, -1};
    plan = RimPlan{};
    const RimCase* c = findRimCase(getArcType());
    if (c == nullptr)
        return false;
    plan.segments = c->cuts + 1;
    std::int32_t present = 0;
    double consumed = 0.0;
    for (int s = 0; s < plan.segments; ++s) {
        const double from = s == 0 ? startAngle : c->cut[s - 1];
        // The last segment takes what the earlier ones left, so the sweeps add up to arcAngle. In
        // degrees, type 13 with start 60 and arc 200 gives 60 to 90 (sweep 30), then 90 to 260
        // (sweep 170).
        const double sweep = s == plan.segments - 1 ? arcAngle - consumed : c->cut[s] - from;
        // Counted before the test below, so that a left-out piece still shortens the last one.
        consumed += sweep;
        if (c->tested[s] && !isArc(static_cast<float>(sweep)))
            continue;
        mArcSegmentOffsets[static_cast<std::size_t>(s)] = present;
        // Consecutive pieces share their joint point, stored once.
        plan.piece[static_cast<std::size_t>(present)] =
            RimPiece{static_cast<float>(from), static_cast<float>(sweep), present == 0 ? 0 : 1, present == 0 ? 4 : 3};
        ++present;
    }
    plan.pieces = present;
    // Happens only when every segment was tested and found too short. The offsets stay -1 although
    // pieces becomes 1, since the point belongs to no drawn segment.
    if (present == 0) {
        const float at = c->cuts == 0 ? startAngle : static_cast<float>(c->cut[0]);
        plan.piece[0] = RimPiece{at, kLineSweep, 0, 1};
        plan.pieces = 1;
    }
    return true;
}

const pzPieChartItem3D::Plan* pzPieChartItem3D::planOf(const FaceCase& c, bool opaque, bool secondPass) {
    if (secondPass && isSplit(c))
        return opaque ? &c.opaqueSecond : &c.otherSecond;
    return opaque ? &c.opaque : &c.other;
}

// The part that holds the end edge is cut on its start side, so 4 becomes 3 and 2 becomes 1; for
// the start edge 4 becomes 2 and 3 becomes 1. Other flags pass unchanged.
std::int16_t pzPieChartItem3D::outlineWithoutCut(Edge edge, std::int16_t outlineFlag) {
    if (edge == Edge::kEnd)
        return outlineFlag == 4 ? 3 : outlineFlag == 2 ? 1 : outlineFlag;
    if (edge == Edge::kStart)
        return outlineFlag == 4 ? 2 : outlineFlag == 3 ? 1 : outlineFlag;
    return outlineFlag;
}

bool pzPieChartItem3D::isRadialGradient(const pzPaintOLD* paint) {
    return paint != nullptr && paint->getID() == pzPaintOLD::kRadialGradient;
}

std::unique_ptr<pzPaintOLD> pzPieChartItem3D::solidRimPaint(const pzPaintOLD* paint, float offset) {
    if (!isRadialGradient(paint))
        return nullptr;
    const auto* gradient = static_cast<const pzGradientPaint*>(paint);
    if (offset >= 1.0f)
        return std::make_unique<pzBasicPaint>(gradient->getLastColor());
    const pzColorOLD color = gradient->getColor(offset);
    return std::make_unique<pzBasicPaint>(&color);
}

void pzPieChartItem3D::addFaces(pzLayer& layer, const FaceCase& c, const pzStrokeOLD* stroke,
                                const pzPaintOLD* borderPaint, const pzPaintOLD* fillPaint, std::int16_t drawingFlag,
                                std::int16_t outlineFlag) {
    if (drawingFlag == 0)
        return;
    // A fill without paint cannot hide anything behind it.
    const bool opaque = fillPaint != nullptr && fillPaint->isOpaque();
    const bool split = isSplit(c);
    const bool second = split && drawingFlag < 0;
    // A negative flag on a split case selects the pass and is made positive for drawing; an
    // unsplit case passes it on as it is.
    const std::int16_t flag = split ? static_cast<std::int16_t>(std::abs(drawingFlag)) : drawingFlag;
    const Edge edge = !split ? Edge::kNone : second ? c.secondEdge : c.firstEdge;
    // Parts ending at a cut lose that radius; the top and the slice's own side faces are whole.
    const std::int16_t partOutline = outlineWithoutCut(edge, outlineFlag);
    const std::int16_t wholeOutline = split ? std::int16_t{4} : outlineFlag;
    const FacePaints paints{stroke, borderPaint, fillPaint};
    for (const Step& step : *planOf(c, opaque, second)) {
        // Plans have ten places, and the first kNone ends a shorter one.
        if (step.face == Face::kNone)
            break;
        // The range test relies on the four side faces standing together in Face. With an outline
        // flag of 4 and a pass holding the end edge, the top gets 4 and a bottom cap gets 3.
        const bool whole = step.face == Face::kTop || (step.face >= Face::kFrontStart && step.face <= Face::kBackEnd &&
                                                        !step.passOutline);
        addFace(layer, step, paints, flag, whole ? wholeOutline : partOutline);
    }
}

// kFactors must keep the order of the face numbers: face 5 reads index 4, giving 0.25.
float pzPieChartItem3D::brightnessFactor(std::int16_t face) {
    static constexpr std::array<float, 6> kFactors = {kTopBrightnessFactor,      kBottomBrightnessFactor,
                                                      kFrontBrightnessFactor,    kBackBrightnessFactor,
                                                      kOuterArcBrightnessFactor, kInnerArcBrightnessFactor};
    return isFace(face) ? kFactors[static_cast<std::size_t>(face - kTop)] : 0.0f;
}

void pzPieChartItem3D::setBorderStroke(std::int16_t face, const pzStrokeOLD* stroke, pzPath2DOLD& path) const {
    if (stroke == nullptr)
        return;
    path.setBorderStroke(stroke);
    pzStrokeOLD* copy = path.getBorderStroke();
    if (copy == nullptr || !isFace(face))
        return;
    // Top and bottom outlines close on themselves; the sides meet other faces edge to edge.
    copy->setLineJoin(pzStrokeOLD::kJoinRound);
    copy->setLineCap(face == kTop || face == kBottom ? pzStrokeOLD::kCapRound : pzStrokeOLD::kCapFlat);
}

void pzPieChartItem3D::setBorderPaint(std::int16_t face, const pzPaintOLD* paint, pzPath2DOLD& path) const {
    if (paint == nullptr)
        return;
    path.setBorderPaint(paint);
    pzPaintOLD* copy = path.getBorderPaint();
    if (copy != nullptr && isFace(face))
        copy->darken(brightnessFactor(face));
}

void pzPieChartItem3D::setFillPaint(std::int16_t face, const pzPaintOLD* paint, pzPath2DOLD& path) const {
    if (paint == nullptr)
        return;
    path.setFillPaint(paint);
    pzPaintOLD* copy = path.getFillPaint();
    if (copy != nullptr && isFace(face))
        copy->darken(brightnessFactor(face));
}

bool pzPieChartItem3D::addPath(pzLayer& layer, pzPath2DOLD& path) {
    if (isError(path))
        return false;
    layer.addPath(path);
    return !isError(layer);
}

// y grows downwards, so the top is lifted by subtracting: a top edge of 100 with depth 20 gives
// 80.
Trelvin::pzRect2D pzPieChartItem3D::capBounds(bool top) const {
    const Trelvin::pzRect2D& b = getBounds();
    return Trelvin::pzRect2D(b.getLeft(), b.getTop() - (top ? getPieDepth() : 0.0f), b.getWidth(), b.getHeight());
}

// Translates a step into arguments for a hook: kBackStart, for instance, becomes addSide with
// front false and atStart true. Rim patches get no outline flag.
void pzPieChartItem3D::addFace(pzLayer& layer, const Step& step, const FacePaints& paints, std::int16_t flag,
                               std::int16_t outlineFlag) {
    switch (step.face) {
    case Face::kTop:
    case Face::kBottom:
        addCap(layer, step.face == Face::kTop, paints, flag, outlineFlag, step.first, step.count);
        break;
    case Face::kFrontStart:
    case Face::kFrontEnd:
    case Face::kBackStart:
    case Face::kBackEnd: {
        const bool front = step.face == Face::kFrontStart || step.face == Face::kFrontEnd;
        const bool atStart = step.face == Face::kFrontStart || step.face == Face::kBackStart;
        addSide(layer, front, atStart, paints, flag, outlineFlag);
        break;
    }
    case Face::kArc:
    case Face::kInnerArc:
        addRim(layer, step.face == Face::kArc, paints, flag, step.first);
        break;
    case Face::kNone:
        break;
    }
}

void pzPieChartItem3D::dump(std::int16_t level) const {
    if (level == 0)
        return;
    pzLogFile::write(L"pieDepthDC: ", mPieDepthDC);
    pzLogFile::write(L"depthExplodeOffsetDC: ", mDepthExplodeOffsetDC);
    pzPieChartItem::dump(level);
}
