/*
 * Gives grid elements their view of the axes and the arithmetic shared by their builders. Geometry
 * questions go to the axis manager stored by setUp; before that call they get neutral answers, so
 * a builder finds zero axes and zero tick marks instead of following a null pointer. On top of
 * these queries sit the arc and sector calculations, which depend on spoke count, direction of
 * travel and wedge state, and the index that maps shape, direction and order to a builder. Errors
 * of a source item or a layer are copied into the element, where later steps can test them.
 */
#include "chart/grid/pzGridItem.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/grid/pzGridAxisQueries.h"
#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "values/pzPoint.h"

#include <algorithm>
#include <cmath>

namespace q = pzGridAxisQueries;
using Trelvin::pzMath;

namespace {

void zeroPoint(float* p) {
    p[0] = 0.0f;
    p[1] = 0.0f;
}

// Writes four floats where zeroPoint writes two; the caller's buffer must have that room.
void zeroRect(float* r) {
    r[0] = r[1] = r[2] = r[3] = 0.0f;
}

}  // namespace

pzGridItem::pzGridItem() = default;
pzGridItem::~pzGridItem() = default;

void pzGridItem::setUp(const pzDataManager* dataManager, const pzAxisManager* axisManager) {
    // Both pointers are borrowed, so the managers must outlive every later query on this item.
    mDataMng = dataManager;
    mAxisMng = axisManager;
}

void pzGridItem::set(const pzGridItem& other) {
    // A failed source passes on its error alone: plane, direction and order here stay as they
    // were. The managers and the user settings are not taken over in either case.
    if (other.isError()) {
        setError(other.getError());
        return;
    }
    mPlaneIndex = other.getPlaneIndex();
    mGridDirection = other.getGridDirection();
    mGridOrder = other.getGridOrder();
}

std::int32_t pzGridItem::getDirAxisIndex() const {
    // Rows: plane XY, XZ, YZ; columns: direction 1, direction 2.
    static constexpr std::int32_t kDirAxis[3][2] = {{0, 1}, {0, 2}, {1, 2}};
    // The check keeps the table lookup in bounds. As an example, mPlaneIndex 2 with mGridDirection
    // 1 reads row 1, column 1 and gives axis 2.
    if (mPlaneIndex < 1 || mPlaneIndex > 3 || mGridDirection < 0 || mGridDirection > 1)
        return pzGridIds::kUndefinedAxisIndex;
    return kDirAxis[mPlaneIndex - 1][mGridDirection];
}

std::int32_t pzGridItem::getDistAxisIndex() const {
    // Each row is the matching row of kDirAxis swapped, so the two functions together name both
    // axes of the plane; a change to one table needs the same change in the other.
    static constexpr std::int32_t kDistAxis[3][2] = {{1, 0}, {2, 0}, {2, 1}};
    if (mPlaneIndex < 1 || mPlaneIndex > 3 || mGridDirection < 0 || mGridDirection > 1)
        return pzGridIds::kUndefinedAxisIndex;
    return kDistAxis[mPlaneIndex - 1][mGridDirection];
}

bool pzGridItem::isWedge() const { return mAxisMng ? q::isWedge(*mAxisMng) : false; }
bool pzGridItem::goClockwise() const { return mAxisMng ? q::goClockwise(*mAxisMng) : true; }
bool pzGridItem::getIsDoughnut() const { return mAxisMng ? q::isDoughnut(*mAxisMng) : false; }
std::int32_t pzGridItem::getNumOfAxes() const { return mAxisMng ? q::getNumOfAxes(*mAxisMng) : 0; }

std::int32_t pzGridItem::getNumOfMajorTickMarks(std::int32_t axis) const {
    return mAxisMng ? q::getNumOfMajorTickMarks(*mAxisMng, axis) : 0;
}

std::int32_t pzGridItem::getNumOfMinorTickMarks(std::int32_t axis) const {
    return mAxisMng ? q::getNumOfMinorTickMarks(*mAxisMng, axis) : 0;
}

std::int32_t pzGridItem::getNumOfRadialMinorIntervals(std::int32_t axis) const {
    return mAxisMng ? q::getNumOfRadialMinorIntervals(*mAxisMng, axis) : 0;
}

void pzGridItem::getCenterPointDC(float* point) const {
    if (mAxisMng)
        q::getCenterPointDC(*mAxisMng, point);
    else
        zeroPoint(point);
}

void pzGridItem::getAxisStartPointDC(std::int32_t axis, float* point) const {
    if (mAxisMng)
        q::getAxisStartPointDC(*mAxisMng, axis, point);
    else
        zeroPoint(point);
}

void pzGridItem::getAxisEndPointDC(std::int32_t axis, float* point) const {
    if (mAxisMng)
        q::getAxisEndPointDC(*mAxisMng, axis, point);
    else
        zeroPoint(point);
}

void pzGridItem::getMajorTickMarkDC(std::int32_t axis, std::int32_t i, float* point) const {
    if (mAxisMng)
        q::getMajorTickMarkDC(*mAxisMng, axis, i, point);
    else
        zeroPoint(point);
}

void pzGridItem::getMinorTickMarkDC(std::int32_t axis, std::int32_t i, float* point) const {
    if (mAxisMng)
        q::getMinorTickMarkDC(*mAxisMng, axis, i, point);
    else
        zeroPoint(point);
}

void pzGridItem::getMajorTickMarkFrameDC(std::int32_t i, float* rect) const {
    if (mAxisMng)
        q::getMajorTickMarkFrameDC(*mAxisMng, i, rect);
    else
        zeroRect(rect);
}

void pzGridItem::getMinorTickMarkFrameDC(std::int32_t i, float* rect) const {
    if (mAxisMng)
        q::getMinorTickMarkFrameDC(*mAxisMng, i, rect);
    else
        zeroRect(rect);
}

bool pzGridItem::doRelocateAxis(std::int32_t axis) const {
    return mAxisMng ? q::doRelocateAxis(*mAxisMng, axis) : false;
}

float pzGridItem::getAxisAngle(std::int32_t axis) const { return mAxisMng ? q::getAxisAngle(*mAxisMng, axis) : 0.0f; }
float pzGridItem::getArcAngle() const { return mAxisMng ? q::getArcAngle(*mAxisMng) : 360.0f; }

bool pzGridItem::isDateTimeScaling(std::int32_t axis) const {
    return mAxisMng ? q::isDateTimeScaling(*mAxisMng, axis) : false;
}

bool pzGridItem::isMinorWeekScaling(std::int32_t axis) const {
    return mAxisMng ? q::getMinorScalingBase(*mAxisMng, axis) == pzGridIds::kWeek : false;
}

const std::vector<std::int32_t>& pzGridItem::getNumOfMinorDateTimeIntervals(std::int32_t axis) const {
    // Static because the function returns a reference, which would dangle if the empty list were a
    // local.
    static const std::vector<std::int32_t> kNone;
    return mAxisMng ? q::getNumOfMinorDateTimeIntervals(*mAxisMng, axis) : kNone;
}

bool pzGridItem::hasDepth() const { return mAxisMng ? q::hasDepth(*mAxisMng) : false; }
float pzGridItem::getXDepth() const { return mAxisMng ? q::getXDepth(*mAxisMng) : 0.0f; }
float pzGridItem::getYDepth() const { return mAxisMng ? q::getYDepth(*mAxisMng) : 0.0f; }

bool pzGridItem::doInterpolate() const {
    const std::int32_t n = getNumOfAxes();
    // Few axes are settled first, which also keeps a count of zero out of the division below.
    if (n <= 3)
        return true;
    const float maxStep = 360.0f / static_cast<float>(kMaxNumOfArcIntervals);
    // A full turn with 12 axes gives 30 degrees per spoke and is interpolated; with 24 axes it
    // gives exactly 15, which is not above the limit, so the points are joined directly. The
    // absolute value makes the sign of the arc angle irrelevant.
    return std::fabs(getArcAngle()) / static_cast<float>(n) > maxStep;
}

std::int32_t pzGridItem::interpolateArc(const float* rect, float startAngle, float endAngle, bool clockwise,
                                        std::int16_t selection, std::vector<float>& xs,
                                        std::vector<float>& ys) const {
    // The step is one twenty-fourth of a full turn, in radians like the angles.
    const auto step = static_cast<float>(pzMath::kPi200 / static_cast<double>(kMaxNumOfArcIntervals));
    // The sweep stays below a full turn: equal angles give no arc, not a circle.
    const double sweep = clockwise ? std::fmod(pzMath::kPi200 + static_cast<double>(endAngle - startAngle), pzMath::kPi200)
                                   : -std::fmod(pzMath::kPi200 + static_cast<double>(startAngle - endAngle), pzMath::kPi200);
    const float intervals = std::round(std::fabs(static_cast<float>(sweep)) / step);   // half away from zero
    // The added one turns intervals into points, counting both ends. A quarter turn gives 6
    // intervals and 7 points; a sweep of 20 degrees rounds to 1 interval, is raised to the minimum
    // of 2 and gives 3 points.
    const std::int32_t count =
        std::max(kMinNumOfArcIntervals, static_cast<std::int32_t>(intervals)) + 1;
    return pzPoint::arcToPoints(rect, startAngle, static_cast<float>(sweep), count, selection, xs, ys);
}

std::int32_t pzGridItem::getNumOfSectors() const {
    const std::int32_t n = getNumOfAxes();
    // A wedge with 6 spokes has 5 sectors, a closed plane with 6 spokes has 6.
    return isWedge() ? n - 1 : n;
}

// Adding a full turn before the remainder handles sectors that cross the zero angle: clockwise
// from 350 to 10 degrees is -340 + 360 = 20, so 4 parts give steps of 5, here written in degrees
// for radians. The other direction gives a negative step. Equal angles give zero, and parts must
// not be zero.
float pzGridItem::getSectorStep(float from, float to, bool clockwise, std::int32_t parts) {
    // The difference of the two angles is taken in float, the rest in double.
    const double span = clockwise ? std::fmod(static_cast<double>(to - from) + pzMath::kPi200, pzMath::kPi200)
                                  : -std::fmod(static_cast<double>(from - to) + pzMath::kPi200, pzMath::kPi200);
    return static_cast<float>(span / static_cast<double>(parts));
}

std::int32_t pzGridItem::getBuilderIndex(std::int16_t gridShape) const {
    std::int32_t shape = -1;
    if (gridShape == pzGridIds::kShapeRect)
        shape = 0;
    else if (gridShape == pzGridIds::kShapePolygonal)
        shape = 1;
    else if (gridShape == pzGridIds::kShapeOval)
        shape = 2;
    const std::int16_t direction = getGridDirection();
    const bool major = isMajor();
    // An unknown direction would spill into the block of another shape, and an order that is
    // neither major nor minor would pass for minor, so both are refused here.
    if (shape < 0 || (direction != pzGridIds::kDirection1 && direction != pzGridIds::kDirection2) ||
        (!major && !isMinor()))
        return -1;
    // Each shape owns four slots, two per direction, major before minor. An oval with direction
    // value 1 and minor order gives 2 * 4 + 1 * 2 + 1 = 11, the last slot. Whatever uses the index
    // must keep its builders in this order.
    return shape * 4 + direction * 2 + (major ? 0 : 1);
}

// Builders call this after adding a drawable and stop when it gives true.
bool pzGridItem::isLayerError(const pzLayer& layer) {
    if (!layer.isError())
        return false;
    setError(layer.getError());
    return true;
}

void pzGridItem::setOutOfMemory(const wchar_t* site) {
    setError(pzError::kOutOfMemory, className + site);
}

void pzGridItem::dump(std::int16_t depth, const std::wstring& path) const {
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzGridItem");
    pzLogFile::write("short planeIndex:    ", mPlaneIndex);
    pzLogFile::write("short gridDirection: ", mGridDirection);
    pzLogFile::write("short gridOrder:     ", mGridOrder);
    // The error is dumped one level less deep, so a depth of 1 reaches it with 0.
    if (getError())
        getError()->dump(static_cast<std::int16_t>(depth - 1), scope.getPath());
}
