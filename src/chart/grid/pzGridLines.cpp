/*
 * Keeps the strokes, paints and patterns of one set of grid lines and draws the lines of
 * rectangular planes. The three lists are filled with defaults, from a script call or from another
 * item, and are read by line number when a line is dressed. Drawing takes a plan from the grid
 * geometry, walks the tick marks, and for each one dresses a line, sets its ends and adds it to
 * the layer, stopping at the first layer error. The axis managers must be set up before drawing,
 * since without them there are no tick marks.
 */
#include "chart/grid/pzGridLines.h"

#include "base/pzLogFile.h"
#include "chart/grid/pzGridAttributes.h"
#include "chart/grid/pzGridBuilders.h"
#include "chart/grid/pzGridGeometry.h"
#include "errors/pzError.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "script/pzAssign.h"

#include <exception>
#include <new>
#include <stdexcept>

namespace geo = pzGridGeometry;
namespace attr = pzGridAttributes;

pzGridLines::pzGridLines(const pzUserSettings* settings, std::int16_t planeIndex, std::int16_t gridDirection,
                         std::int16_t gridOrder) {
    className = kClassName;
    setUserSettings(settings);
    setPlaneIndex(planeIndex);
    setGridDirection(gridDirection);
    // The order has to be set before setDefaults, which picks the major or minor width, colour and
    // pattern by it.
    setGridOrder(gridOrder);
    setDefaults();
    // setDefaults records a failure instead of throwing; the constructor turns it into an
    // exception so that no object without its defaults comes into use.
    if (isError())
        throw std::runtime_error("pzGridLines: no defaults");
}

// The base is default-constructed because its copy constructor is deleted; set then brings over
// plane, direction, order and the style lists. The axis and data managers are not copied, so the
// new item needs its own setUp before it can draw.
pzGridLines::pzGridLines(const pzGridLines& other) : pzGridItem() {
    className = kClassName;
    setUserSettings(other.getUserSettings());
    set(other);
    if (isError())
        throw std::runtime_error("pzGridLines: copy failed");
}

pzGridLines::~pzGridLines() = default;

std::unique_ptr<pzStrokeOLD> pzGridLines::makeDefaultStroke() const {
    const float width = isMinor() ? kDefaultMinorWidth : kDefaultMajorWidth;
    return std::make_unique<pzBasicStroke>(width, pzStrokeOLD::kCapFlat, pzStrokeOLD::kDefaultLineJoin);
}

std::unique_ptr<pzPaintOLD> pzGridLines::makeDefaultPaint() const {
    return attr::makeSolidPaint(isMinor() ? kDefaultMinorColor : kDefaultMajorColor);
}

std::int16_t pzGridLines::defaultPattern() const { return isMinor() ? kDefaultMinorPattern : kDefaultMajorPattern; }

// Afterwards each list holds exactly one entry, unless an allocation failed; then the item carries
// an error and the lists may be partly filled.
void pzGridLines::setDefaults() {
    deleteLineStrokes();
    deleteLinePaints();
    deleteLinePatterns();
    try {
        mLineStrokes.push_back(makeDefaultStroke());
        mLinePaints.push_back(makeDefaultPaint());
        mLinePatterns.push_back(defaultPattern());
    } catch (const std::exception&) {
        setOutOfMemory(L"/setDefaults/1");
    }
}

void pzGridLines::deleteLineStrokes() { mLineStrokes.clear(); }
void pzGridLines::deleteLinePaints() { mLinePaints.clear(); }
void pzGridLines::deleteLinePatterns() { mLinePatterns.clear(); }

void pzGridLines::assignWidths(pzAssign* call) {
    deleteLineStrokes();
    try {
        const std::int32_t first = call->getArgumentOffset();
        // The count is taken once, before the loop moves the offset. With 5 arguments and an
        // offset of 2, three strokes are made and the offset is advanced three times, leaving the
        // next reader behind the widths.
        const std::int32_t count = call->getNumOfArguments() - first;
        if (count <= 0) {
            mLineStrokes.push_back(makeDefaultStroke());
            return;
        }
        for (std::int32_t i = 0; i < count; ++i) {
            auto stroke = std::make_unique<pzBasicStroke>(call);
            // Cap and join are set after construction, so they are the same for every grid line
            // whatever the call supplied.
            stroke->setLineCap(pzStrokeOLD::kCapFlat);
            stroke->setLineJoin(pzStrokeOLD::kDefaultLineJoin);
            mLineStrokes.push_back(std::move(stroke));
            call->moveArgumentOffset(1);
        }
    } catch (const std::exception&) {
        setOutOfMemory(L"/assignWidths/1");
    }
}

void pzGridLines::assignColors(pzAssign* call) {
    try {
        // The colour for the present order goes along as the default; the paints land directly in
        // the member list.
        attr::readPaints(call, isMinor() ? kDefaultMinorColor : kDefaultMajorColor, mLinePaints);
    } catch (const std::exception&) {
        setOutOfMemory(L"/assignColors/1");
    }
}

void pzGridLines::assignPatterns(pzAssign* call) {
    try {
        attr::readPatterns(call, defaultPattern(), mLinePatterns);
    } catch (const std::exception&) {
        setOutOfMemory(L"/assignPatterns/1");
    }
}

// The copies are built in local lists first, so a failed allocation leaves the present styles
// intact. An item of another class supplies plane, direction and order only; the style lists end
// up empty and the getters fall back on defaults.
void pzGridLines::set(const pzGridItem& other) {
    const auto* lines = dynamic_cast<const pzGridLines*>(&other);
    if (lines == this)
        return;
    std::vector<std::unique_ptr<pzStrokeOLD>> strokes;
    attr::PaintList paints;
    std::vector<std::int16_t> patterns;
    try {
        if (lines) {
            for (const auto& s : lines->mLineStrokes) {
                strokes.push_back(pzStrokeOLD::createCopy(s.get()));
                // A null copy counts as a failure, because dump follows the stored pointers
                // without a test.
                if (!strokes.back())
                    throw std::bad_alloc();
            }
            for (const auto& p : lines->mLinePaints) {
                paints.push_back(pzPaintOLD::createCopy(p.get()));
                if (!paints.back())
                    throw std::bad_alloc();
            }
            patterns = lines->mLinePatterns;
        }
    } catch (const std::exception&) {
        setOutOfMemory(L"/set/1");
        return;
    }
    deleteLineStrokes();
    deleteLinePaints();
    deleteLinePatterns();
    pzGridItem::set(other);
    // The error may come from the other item or have been here before; either way the style lists
    // stay empty.
    if (isError())
        return;
    mLineStrokes = std::move(strokes);
    mLinePaints = std::move(paints);
    mLinePatterns = std::move(patterns);
}

const pzStrokeOLD* pzGridLines::getLineStroke(std::int32_t n) const {
    // An empty list is answered with shared static strokes, which also keeps a size of zero out of
    // the cyclic index. The caller never owns the result, and a stroke from the list is valid only
    // until the list is changed.
    if (mLineStrokes.empty()) {
        static const pzBasicStroke kMajorStroke(kDefaultMajorWidth, pzStrokeOLD::kCapFlat,
                                                pzStrokeOLD::kDefaultLineJoin);
        static const pzBasicStroke kMinorStroke(kDefaultMinorWidth, pzStrokeOLD::kCapFlat,
                                                pzStrokeOLD::kDefaultLineJoin);
        return isMinor() ? &kMinorStroke : &kMajorStroke;
    }
    return mLineStrokes[attr::cyclic(n, mLineStrokes.size())].get();
}

// Unlike the stroke, the paint is handed over as a new owner, built from the paint and pattern
// lists together.
std::unique_ptr<pzPaintOLD> pzGridLines::getLinePaint(std::int32_t n) const {
    return attr::paintFor(mLinePaints, mLinePatterns, n, isMinor() ? kDefaultMinorColor : kDefaultMajorColor);
}

const pzPaintOLD* pzGridLines::getNthStoredPaint(std::int32_t n) const {
    // The index is taken literally here and does not wrap; out of range gives null.
    if (n < 0 || n >= getNumOfLinePaints())
        return nullptr;
    return mLinePaints[static_cast<std::size_t>(n)].get();
}

void pzGridLines::dress(pzLine2DOLD& line, std::int32_t n) const {
    line.setBorderStroke(getLineStroke(n));
    // The paint from getLinePaint lives only until the end of this statement.
    line.setBorderPaint(getLinePaint(n).get());
}

void pzGridLines::dress(pzPath2DOLD& path, std::int32_t n) const {
    path.setBorderStroke(getLineStroke(n));
    path.setBorderPaint(getLinePaint(n).get());
}

// Stroke, paint and both ends are set anew on each call, so a builder can reuse one line object
// for its whole loop. False means that the layer's error is now in this item and the loop must
// end.
bool pzGridLines::addLine(pzLayer& layer, pzLine2DOLD& line, std::int32_t n, const float* a, const float* b) {
    dress(line, n);
    line.setP1(a);
    line.setP2(b);
    layer.addLine(line);
    return !isLayerError(layer);
}

void pzGridLines::setUpLayer(pzLayer& layer, std::int16_t gridShape) { pzRunGridBuilder(*this, layer, gridShape); }

// Rectangular planes: each line is the reference line of the plane moved onto a tick mark.

void pzGridLines::drawRectLines(pzLayer& layer, bool major, bool radial) {
    const geo::RectPlan plan = radial ? geo::radialPlan(*this) : geo::tangentialPlan(*this);
    // A plane without such lines is no error; nothing is drawn.
    if (!plan.ok)
        return;
    const std::int32_t count = major ? getNumOfMajorTickMarks(plan.tickAxis) : getNumOfMinorTickMarks(plan.tickAxis);
    pzLine2DOLD line(getUserSettings());
    for (std::int32_t n = 0; n < count; ++n) {
        float t[2];
        if (major)
            getMajorTickMarkDC(plan.tickAxis, n, t);
        else
            getMinorTickMarkDC(plan.tickAxis, n, t);
        // A tick mark at (50, 80) with offsets (0, 0) and (200, 0) gives a line from (50, 80) to
        // (250, 80). The tick index n also selects the style.
        const float a[2] = {t[0] + plan.o1.x, t[1] + plan.o1.y};
        const float b[2] = {t[0] + plan.o2.x, t[1] + plan.o2.y};
        if (!addLine(layer, line, n, a, b))
            return;
    }
}

void pzGridLines::setUpRadialMajorRects(pzLayer& layer) {
    build(L"/setUpRadialMajorRects/1", [&] {
        const std::int32_t plane = getPlaneIndex();
        // In this case radialPlan gives no plan, so the two edges are drawn below instead.
        const bool face = (plane == pzGridIds::kXZPlaneIndex || plane == pzGridIds::kYZPlaneIndex) &&
                          getNumOfAxes() <= 2;
        if (!face) {
            drawRectLines(layer, true, true);
            return;
        }
        // Without a third axis the plane's two edges stand in for the lines: the axis line
        // and the same line moved into the depth.
        const geo::FaceEdges edges = geo::faceEdges(*this);
        if (!edges.ok)
            return;
        pzLine2DOLD line(getUserSettings());
        const geo::Point ends[2] = {edges.depth.s, edges.depth.e};
        for (std::int32_t n = 0; n < 2; ++n) {
            // The first pass gives the axis line itself. For an axis from (10, 100) to (110, 100)
            // and depths of 5 and 5, the depth line ends at (5, 105), so the second pass draws
            // from there to (105, 105). The passes use styles 0 and 1.
            const geo::Point a = edges.axis.s - edges.ip + ends[n];
            const geo::Point b = edges.axis.e - edges.ip + ends[n];
            const float pa[2] = {a.x, a.y};
            const float pb[2] = {b.x, b.y};
            if (!addLine(layer, line, n, pa, pb))
                return;
        }
    });
}

// There is no edge fallback here: on the XZ and YZ planes without a third axis no minor lines are
// drawn.
void pzGridLines::setUpRadialMinorRects(pzLayer& layer) {
    build(L"/setUpRadialMinorRects/1", [&] { drawRectLines(layer, false, true); });
}

// On those planes without a third axis the lines run along the depth, one at each major mark of
// the plane's first axis.
void pzGridLines::setUpTangentialMajorRects(pzLayer& layer) {
    build(L"/setUpTangentialMajorRects/1", [&] { drawRectLines(layer, true, false); });
}

void pzGridLines::setUpTangentialMinorRects(pzLayer& layer) {
    build(L"/setUpTangentialMinorRects/1", [&] { drawRectLines(layer, false, false); });
}

void pzGridLines::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzGridLines");
    pzLogFile::write("long numOfLineStrokes: ", getNumOfLineStrokes());
    for (const auto& s : mLineStrokes)
        s->dump(static_cast<std::int16_t>(depth - 1), scope.getPath());
    pzLogFile::write("long numOfLinePaints: ", getNumOfLinePaints());
    for (const auto& p : mLinePaints)
        p->dump(static_cast<std::int16_t>(depth - 1), scope.getPath());
    pzLogFile::write("vector<short> linePatterns: ", mLinePatterns);
    // The base part belongs to the same object and therefore gets the full depth, while strokes
    // and paints get one less.
    pzGridItem::dump(depth, scope.getPath());
}
