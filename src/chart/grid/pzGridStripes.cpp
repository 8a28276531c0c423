/*
 * Fills the areas between neighbouring tick marks of a rectangular plane with bands, for one
 * plane, direction and order. A builder gets a list of boundaries, each naming a major or minor
 * tick mark by index, and every pair of neighbours in the list becomes one closed four-cornered
 * path. The band's number then picks its paint from the stored paints and patterns. Failures while
 * filling the lists or building end as an error on the object, which the constructors turn into an
 * exception. Plane, direction and order must be set before the defaults are made and before any
 * drawing.
 */
#include "chart/grid/pzGridStripes.h"

#include "base/pzLogFile.h"
#include "chart/grid/pzGridAttributes.h"
#include "chart/grid/pzGridBuilders.h"
#include "chart/grid/pzGridGeometry.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"

#include <new>
#include <stdexcept>

namespace geo = pzGridGeometry;
namespace attr = pzGridAttributes;

pzGridStripes::pzGridStripes(const pzUserSettings* settings, std::int16_t planeIndex, std::int16_t gridDirection,
                             std::int16_t gridOrder) {
    className = kClassName;
    setUserSettings(settings);
    setPlaneIndex(planeIndex);
    setGridDirection(gridDirection);
    // The order has to be known before setDefaults, which chooses between the major and minor
    // colour and pattern through isMinor.
    setGridOrder(gridOrder);
    setDefaults();
    if (isError())
        throw std::runtime_error("pzGridStripes: no defaults");
}

pzGridStripes::pzGridStripes(const pzGridStripes& other) : pzGridItem() {
    className = kClassName;
    setUserSettings(other.getUserSettings());
    set(other);
    if (isError())
        throw std::runtime_error("pzGridStripes: copy failed");
}

pzGridStripes::~pzGridStripes() = default;

const std::int16_t* pzGridStripes::defaultColor() const {
    return isMinor() ? kDefaultMinorColor : kDefaultMajorColor;
}

std::int16_t pzGridStripes::defaultPattern() const { return isMinor() ? kDefaultMinorPattern : kDefaultMajorPattern; }

// Each list ends up with exactly one entry. Paints and patterns are kept apart and only combined
// in getFillPaint.
void pzGridStripes::setDefaults() {
    deleteFillPaints();
    deleteFillPatterns();
    try {
        mFillPaints.push_back(attr::makeSolidPaint(defaultColor()));
        mFillPatterns.push_back(defaultPattern());
    } catch (const std::exception&) {
        setOutOfMemory(L"/setDefaults/1");
    }
}

void pzGridStripes::deleteFillPaints() { mFillPaints.clear(); }
void pzGridStripes::deleteFillPatterns() { mFillPatterns.clear(); }

void pzGridStripes::assignColors(pzAssign* call) {
    try {
        attr::readPaints(call, defaultColor(), mFillPaints);
    } catch (const std::exception&) {
        setOutOfMemory(L"/assignColors/1");
    }
}

void pzGridStripes::assignPatterns(pzAssign* call) {
    try {
        attr::readPatterns(call, defaultPattern(), mFillPatterns);
    } catch (const std::exception&) {
        setOutOfMemory(L"/assignPatterns/1");
    }
}

// Copying from itself is a no-op, since clearing the lists first would destroy the source. From
// another kind of grid item only the base part is taken, and both lists stay empty.
void pzGridStripes::set(const pzGridItem& other) {
    const auto* stripes = dynamic_cast<const pzGridStripes*>(&other);
    if (stripes == this)
        return;
    deleteFillPaints();
    deleteFillPatterns();
    pzGridItem::set(other);
    if (isError() || !stripes)
        return;
    try {
        for (const auto& p : stripes->mFillPaints) {
            mFillPaints.push_back(pzPaintOLD::createCopy(p.get()));
            // A failed copy shows up as null; throwing here sends it through the same handler as a
            // failed allocation.
            if (!mFillPaints.back())
                throw std::bad_alloc();
        }
        mFillPatterns = stripes->mFillPatterns;
    } catch (const std::exception&) {
        setOutOfMemory(L"/set/1");
    }
}

std::unique_ptr<pzPaintOLD> pzGridStripes::getFillPaint(std::int32_t n) const {
    return attr::paintFor(mFillPaints, mFillPatterns, n, defaultColor());
}

// Looks up the stored list directly, with null outside its range. The list keeps ownership, so the
// pointer is dead once the paints are deleted or replaced.
const pzPaintOLD* pzGridStripes::getNthStoredPaint(std::int32_t n) const {
    if (n < 0 || n >= getNumOfFillPaints())
        return nullptr;
    return mFillPaints[static_cast<std::size_t>(n)].get();
}

std::vector<pzGridStripes::Boundary> pzGridStripes::majorBoundaries(std::int32_t axis) const {
    std::vector<Boundary> out;
    const std::int32_t n = getNumOfMajorTickMarks(axis);
    for (std::int32_t j = 0; j < n; ++j)
        out.push_back({true, j});
    return out;
}

// Merges major and minor tick marks into one ascending list by arithmetic on the position i. Three
// majors and four minors give q = 3: positions 0, 3 and 6 are majors 0, 1 and 2, while positions
// 1, 2, 4 and 5 are minors 0 to 3. Without minors q is 1 and only majors remain.
std::vector<pzGridStripes::Boundary> pzGridStripes::interleavedBoundaries(std::int32_t axis) const {
    std::vector<Boundary> out;
    const std::int32_t majors = getNumOfMajorTickMarks(axis);
    const std::int32_t minors = getNumOfMinorTickMarks(axis);
    // The minor tick marks are spread evenly over the major intervals, q - 1 in each.
    if (majors < 2)
        return out;
    // The check above also keeps this from dividing by zero when there is a single major tick
    // mark.
    const std::int32_t q = minors / (majors - 1) + 1;
    for (std::int32_t i = 0; i < majors + minors; ++i) {
        // For a minor, i / q + 1 majors come before position i, so subtracting them leaves the
        // minor's own index: i = 4 with q = 3 gives 4 - 1 - 1 = 2.
        const Boundary b = i % q == 0 ? Boundary{true, i / q} : Boundary{false, i - i / q - 1};
        if (b.index >= (b.major ? majors : minors))
            break;   // uneven counts: stop at the last tick mark there is
        out.push_back(b);
    }
    return out;
}

// Date and time axes need their own merge because the number of minor intervals can differ from
// one major interval to the next, which the even spacing of interleavedBoundaries cannot express.
std::vector<pzGridStripes::Boundary> pzGridStripes::rectMinorBoundaries(std::int32_t axis) const {
    if (!isDateTimeScaling(axis))
        return interleavedBoundaries(axis);
    std::vector<Boundary> out;
    const std::int32_t majors = getNumOfMajorTickMarks(axis);
    const std::int32_t minors = getNumOfMinorTickMarks(axis);
    if (isMinorWeekScaling(axis)) {
        // Weeks do not start on the major values: bands run between minor tick marks only.
        for (std::int32_t k = 0; k < minors; ++k)
            out.push_back({false, k});
        return out;
    }
    const std::vector<std::int32_t>& intervals = getNumOfMinorDateTimeIntervals(axis);
    std::int32_t minor = 0;
    // Intervals {3, 2} with three majors and three minors give major 0, minors 0 and 1, major 1,
    // minor 2, major 2. The bound on u keeps the closing major, u + 1, within the tick marks there
    // are.
    for (std::size_t u = 0; u < intervals.size() && static_cast<std::int32_t>(u) + 1 < majors; ++u) {
        if (out.empty())
            out.push_back({true, static_cast<std::int32_t>(u)});
        // An interval count of c stands for c - 1 tick marks inside, so counting starts at 1. The
        // minor index runs on across all major intervals.
        for (std::int32_t c = 1; c < intervals[u] && minor < minors; ++c)
            out.push_back({false, minor++});
        out.push_back({true, static_cast<std::int32_t>(u) + 1});
    }
    return out;
}

void pzGridStripes::boundaryPoint(std::int32_t axis, const Boundary& b, float* point) const {
    if (b.major)
        getMajorTickMarkDC(axis, b.index, point);
    else
        getMinorTickMarkDC(axis, b.index, point);
}

// Closes the path, paints it as band k and appends it; false tells the caller to stop at a layer
// error.
bool pzGridStripes::addBand(pzLayer& layer, pzPath2DOLD& band, std::int32_t k) {
    band.close();
    // The paint made here lives only to the end of this statement, so setFillPaint has to take
    // what it needs during the call.
    band.setFillPaint(getFillPaint(k).get());
    layer.addPath(band);
    return !isLayerError(layer);
}

void pzGridStripes::setUpLayer(pzLayer& layer, std::int16_t gridShape) { pzRunGridBuilder(*this, layer, gridShape); }

void pzGridStripes::drawRectBands(pzLayer& layer, bool major, bool radial) {
    const geo::RectPlan plan = radial ? geo::radialPlan(*this) : geo::tangentialPlan(*this);
    if (!plan.ok)
        return;
    const std::vector<Boundary> bounds = major ? majorBoundaries(plan.tickAxis) : rectMinorBoundaries(plan.tickAxis);
    // n boundaries make n - 1 bands. Writing k + 1 on the left keeps an empty list from wrapping
    // the unsigned size.
    for (std::size_t k = 0; k + 1 < bounds.size(); ++k) {
        float p[2];
        float q[2];
        boundaryPoint(plan.tickAxis, bounds[k], p);
        boundaryPoint(plan.tickAxis, bounds[k + 1], q);
        pzPath2DOLD band(getUserSettings());
        // The plan's two offsets carry a tick mark point to the two sides of the plane. The
        // corners go round the band, out along p and back along q; any other order would make the
        // edges cross.
        band.moveTo(p[0] + plan.o1.x, p[1] + plan.o1.y);
        band.lineTo(p[0] + plan.o2.x, p[1] + plan.o2.y);
        band.lineTo(q[0] + plan.o2.x, q[1] + plan.o2.y);
        band.lineTo(q[0] + plan.o1.x, q[1] + plan.o1.y);
        if (!addBand(layer, band, static_cast<std::int32_t>(k)))
            return;
    }
}

void pzGridStripes::setUpRadialMajorRects(pzLayer& layer) {
    build(L"/setUpRadialMajorRects/1", [&] {
        const std::int32_t plane = getPlaneIndex();
        const bool face = (plane == pzGridIds::kXZPlaneIndex || plane == pzGridIds::kYZPlaneIndex) &&
                          getNumOfAxes() < 3;
        if (!face) {
            drawRectBands(layer, true, true);
            return;
        }
        // Without a third axis one band covers the whole floor or side wall.
        const geo::FaceEdges edges = geo::faceEdges(*this);
        if (!edges.ok)
            return;
        // Subtracting ip turns the axis ends into offsets that can be added to the depth edge.
        // With ip at (0, 0), the axis from (0, 0) to (10, 0) and the depth edge from (0, 0) to (3,
        // 4), the corners are (0, 0), (10, 0), (13, 4) and (3, 4).
        const geo::Point o1 = edges.axis.s - edges.ip;
        const geo::Point o2 = edges.axis.e - edges.ip;
        const geo::Point corners[4] = {edges.depth.s + o1, edges.depth.s + o2, edges.depth.e + o2, edges.depth.e + o1};
        pzPath2DOLD band(getUserSettings());
        band.moveTo(corners[0].x, corners[0].y);
        for (int i = 1; i < 4; ++i)
            band.lineTo(corners[i].x, corners[i].y);
        // The result can be ignored, as no further band follows.
        addBand(layer, band, 0);
    });
}

void pzGridStripes::setUpRadialMinorRects(pzLayer& layer) {
    build(L"/setUpRadialMinorRects/1", [&] {
        const std::int32_t plane = getPlaneIndex();
        // With fewer than three axes the major builder covers this plane with a single band, so
        // there is nothing to subdivide.
        if ((plane == pzGridIds::kXZPlaneIndex || plane == pzGridIds::kYZPlaneIndex) && getNumOfAxes() < 3)
            return;
        drawRectBands(layer, false, true);
    });
}

void pzGridStripes::setUpTangentialMajorRects(pzLayer& layer) {
    build(L"/setUpTangentialMajorRects/1", [&] { drawRectBands(layer, true, false); });
}

void pzGridStripes::setUpTangentialMinorRects(pzLayer& layer) {
    build(L"/setUpTangentialMinorRects/1", [&] { drawRectBands(layer, false, false); });
}

void pzGridStripes::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzGridStripes");
    pzLogFile::write("long numOfFillPaints: ", getNumOfFillPaints());
    for (const auto& p : mFillPaints)
        p->dump(static_cast<std::int16_t>(depth - 1), scope.getPath());
    pzLogFile::write("vector<short> fillPatterns: ", mFillPatterns);
    // The base part belongs to the same object, so it gets the full depth, unlike the paints,
    // which are one level down.
    pzGridItem::dump(depth, scope.getPath());
}
