// The spokes of polar, radar and spider charts: their common oval, their angles, their
// scalings, lines, tick marks and titles, and the geometric questions about them.
#include "chart/axes/pzAxisManager.h"

#include "base/pzMath.h"
#include "chart/axes/pzAxisItem.h"
#include "chart/axes/pzAxisLabel.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/axes/pzAxisTickMarks.h"
#include "chart/data/pzDataConstants.h"
#include "graphics/pzLine2DOLD.h"
#include "values/pzPoint.h"

#include <algorithm>

using Trelvin::pzMath;
using pzData = Trelvin::pzDataConstants;

namespace {

// Entries past the end of a vector read as zero, so a short or empty vector gives type 0, limits
// of 0.0 and false date and time flags instead of an access out of range.
template <class T>
T entry(const std::vector<T>& v, std::size_t p) {
    return p < v.size() ? v[p] : T{};
}

// The grid shape that pulls the shifted radar titles in to the middle of the polygon's edge.
constexpr std::int16_t kPolygonalGrid = 2;
// Radar titles stand just outside the oval: one unit or one percent further, whichever is more.
constexpr float kTitleGapUnits = 1.0f;
// The two gaps meet at a radius of 100. Below it the unit wins, so 50 becomes 51; above it the
// factor wins, so 200 becomes 202.
constexpr float kTitleGapFactor = 1.01f;

// The turn from one angle to the other in the direction of growing angles, never negative for
// wrapped input. In degrees, from 350 to 10 the difference is -340, and the added full turn makes
// it 20. Two equal angles give 0, so a full turn cannot be told from none.
float angleBetween(float from, float to) {
    const float d = to - from;
    return static_cast<float>(pzMath::mod(static_cast<double>(d) + pzMath::kPi200, pzMath::kPi200));
}

} // namespace

// ---- building the spokes ---------------------------------------------------------------

// Every spoke takes the script settings of axis 1; the script's axis 2 gives only the
// number of radial minor intervals, and a title template with several strings hands them
// out to the spokes in turn.
void pzAxisManager::setUpPolarAxes(std::int32_t n) {
    mCoordinateSystem = pzData::kPolar;
    createAxes(n);
    // On this return and the error returns in the loop the input axes stay in place; only a
    // complete run deletes them.
    if (isError())
        return;
    markBoundsStale();
    const pzAxisItem* first = getInputAxis(pzAxisItem::kXAxisIndex);
    const bool titled = first->hasAxisLabel();
    std::int32_t radialMinors = 1;
    if (hasInputAxis(pzAxisItem::kYAxisIndex))
        radialMinors = getInputAxis(pzAxisItem::kYAxisIndex)->getScaling()->getNumOfMinorIntervals();
    for (std::int32_t k = 0; k < getNumOfAxes(); ++k) {
        pzAxisItem& axis = *mAxes[static_cast<std::size_t>(k)];
        axis.set(getInputAxis(pzAxisItem::kXAxisIndex));
        if (isAxisError(k))
            return;
        // Axis numbers count from 1 while k counts from 0. setUpPolarTickMarks looks its spokes up
        // by the same k + 1.
        axis.setAxisIndex(k + 1);
        axis.setNumOfRadialMinorIntervals(radialMinors);
        if (titled && axis.getAxisLabel() != nullptr) {
            pzAxisLabel& title = *axis.getAxisLabel();
            // The copied title still holds the whole list of strings. Spoke k takes its own one
            // out of it, and the list is dropped only after that has worked.
            title.distributeInputString(k);
            if (title.isError()) {
                // The error climbs from the title to the axis and then to the manager, where
                // callers test for it.
                axis.setError(title.getError());
                setError(axis.getError());
                return;
            }
            title.deleteInputStrings();
        }
    }
    // The input axes must live until here, because every pass of the loop copies from axis 1
    // again.
    deleteInputAxes();
}

// Spider spokes are built from the input items instead of being copies of axis 1. The input is
// deleted only when the build succeeds.
void pzAxisManager::setUpSpiderAxes(std::int32_t n) {
    if (buildAxesFromInputItems(n, pzData::kPolar))
        deleteInputAxes();
}

// ---- geometry --------------------------------------------------------------------------

void pzAxisManager::setUpOvalParameters(const float* rect, float startAngle, float arcAngle,
                                        float innerRadiusPercent) {
    // The rectangle must have its larger coordinates in the last two places, or the radii turn
    // negative. {100, 50, 300, 250} gives the centre (200, 150) and both radii 100; unequal sides
    // give an ellipse.
    mCenterPointDC[0] = (rect[0] + rect[2]) / 2.0f;
    mCenterPointDC[1] = (rect[1] + rect[3]) / 2.0f;
    mOvalRadiusDC[0] = (rect[2] - rect[0]) / 2.0f;
    mOvalRadiusDC[1] = (rect[3] - rect[1]) / 2.0f;
    // Both angles are kept in degrees; setUpAxisAngles converts them to radians.
    mStartAngle = startAngle;
    mArcAngle = arcAngle;
    mInnerRadiusPercent = innerRadiusPercent;
}

// A full circle spreads the spokes evenly without closing on the first; a wedge puts the
// last spoke at the end of its arc. A negative arc turns the other way.
void pzAxisManager::setUpAxisAngles() {
    const std::int32_t n = getNumOfAxes();
    float a = pzMath::degToRad(mStartAngle);
    float step = 0.0f;
    // A single spoke needs no step, and the test also keeps n - 1 from being zero in the wedge
    // division.
    if (n >= 2) {
        const float arc = pzMath::degToRad(mArcAngle);
        // Four spokes on a full circle of 360 degrees stand 90 apart, at 0, 90, 180 and 270. On a
        // wedge of 180 degrees they stand 60 apart, at 0, 60, 120 and 180.
        step = isWedge() ? arc / static_cast<float>(n - 1) : arc / static_cast<float>(n);
    }
    for (const auto& axis : mAxes) {
        // Only the stored angle is wrapped, so a spoke at -90 degrees is kept as 270. The running
        // sum stays unwrapped and simply takes the next step.
        axis->setAngle(static_cast<float>(pzMath::mod(static_cast<double>(a) + pzMath::kPi200, pzMath::kPi200)));
        a = a + step;
    }
}

// The sign of the arc plays no part. The spoke angles and the shifted radar titles both ask here,
// so they agree on whether the last spoke has a neighbour to close on.
bool pzAxisManager::isWedge() const { return pzMath::abs(mArcAngle) < kWedgeLimit; }

// The hole is read off the first spoke's line, which starts away from the centre when there is
// one. The answer therefore means something only after setUpPolarAxisLines; without a line it is
// false.
bool pzAxisManager::isDoughnut() const {
    const pzLine2DOLD* line = getAxisLine(0);
    if (line == nullptr)
        return false;
    float p[2];
    line->getP1(p);
    return !pzPoint::isEqual(p, mCenterPointDC);
}

void pzAxisManager::getCenterPointDC(float* point) const {
    point[0] = mCenterPointDC[0];
    point[1] = mCenterPointDC[1];
}

void pzAxisManager::getOvalRadiusDC(float* radii) const {
    radii[0] = mOvalRadiusDC[0];
    radii[1] = mOvalRadiusDC[1];
}

// A missing spoke gives 0, the same as a spoke that really stands at angle 0.
float pzAxisManager::getAxisAngle(std::int32_t p) const {
    const pzAxisItem* a = getAxis(p);
    return a != nullptr ? a->getAngle() : 0.0f;
}

// The order of the arguments matters: with p at 350 and q at 10 degrees the result is 20, the
// other way round 340.
float pzAxisManager::getAxisAngle(std::int32_t p, std::int32_t q) const {
    return angleBetween(getAxisAngle(p), getAxisAngle(q));
}

// The result is not wrapped and can pass a full turn: with p at 300 and q at 100 degrees the turn
// is 160 and the middle 380.
float pzAxisManager::getAxisMidAngle(std::int32_t p, std::int32_t q) const {
    return getAxisAngle(p) + 0.5f * getAxisAngle(p, q);
}

// This is the inner end of the spoke, the point isDoughnut compares with the centre. A spoke
// without a line gives (0, 0).
void pzAxisManager::getAxisStartPointDC(std::int32_t p, float* point) const {
    const pzLine2DOLD* line = getAxisLine(p);
    if (line == nullptr) {
        point[0] = point[1] = 0.0f;
        return;
    }
    line->getP1(point);
}

void pzAxisManager::getAxisEndPointDC(std::int32_t p, float* point) const {
    const pzLine2DOLD* line = getAxisLine(p);
    if (line == nullptr) {
        point[0] = point[1] = 0.0f;
        return;
    }
    line->getP2(point);
}

// The oval through a scaling value is symmetric about the centre.
void pzAxisManager::tickMarkFrame(double v, float* rect) const {
    // The first spoke's pair of scalings speaks for the whole chart. If either is missing, the
    // frame is all zeros.
    const pzAxisScaling* h = getHScaling(0);
    const pzAxisScaling* vs = getVScaling(0);
    if (h == nullptr || vs == nullptr) {
        std::fill(rect, rect + 4, 0.0f);
        return;
    }
    const auto x = static_cast<float>(h->mapValue(v));
    const auto y = static_cast<float>(vs->mapValue(v));
    // One mapped point fixes the frame, and the opposite sides are mirrored through the centre.
    // With the centre (200, 150), a value mapped to x = 260 and y = 90 gives {140, 90, 260, 210}.
    rect[0] = 2.0f * mCenterPointDC[0] - x;
    rect[1] = y;
    rect[2] = x;
    rect[3] = 2.0f * mCenterPointDC[1] - y;
}

// Without a horizontal scaling the 0.0 passed on does no harm, since tickMarkFrame makes the same
// test and returns zeros.
void pzAxisManager::getMajorTickMarkFrameDC(std::int32_t i, float* rect) const {
    const pzAxisScaling* h = getHScaling(0);
    tickMarkFrame(h != nullptr ? h->getMajorValueUC(i) : 0.0, rect);
}

// An index outside the minor values reads as 0.0 in the scaling, so the frame is then the one
// through the value 0.
void pzAxisManager::getMinorTickMarkFrameDC(std::int32_t i, float* rect) const {
    const pzAxisScaling* h = getHScaling(0);
    tickMarkFrame(h != nullptr ? h->getMinorValueUC(i) : 0.0, rect);
}

// ---- scalings --------------------------------------------------------------------------

void pzAxisManager::setUpPolarScalings(const float* plotRect, float startAngle, float arcAngle,
                                       float innerRadiusPercent, const std::vector<double>& minima,
                                       const std::vector<double>& maxima, const std::vector<std::int16_t>& types,
                                       const std::vector<std::int16_t>& hasDate,
                                       const std::vector<std::int16_t>& hasTime, std::int16_t chartID) {
    // Marked before any return, so that a failed set-up leaves the bounds stale as well.
    markBoundsStale();
    // The order counts: the angles are computed from the start and arc stored here, and the
    // scaling takes the centre and the radii.
    setUpOvalParameters(plotRect, startAngle, arcAngle, innerRadiusPercent);
    setUpAxisAngles();
    if (mAxes.empty())
        return;
    pzAxisItem& first = *mAxes.front();
    // Only the first entry of each vector is used, because the spokes have one scaling in common.
    first.setAxisType(entry(types, 0));
    first.setUpPolarScaling(mCenterPointDC, mOvalRadiusDC, entry(minima, 0), entry(maxima, 0),
                            entry(hasDate, 0) != 0, entry(hasTime, 0) != 0, chartID);
    if (isAxisError(0))
        return;
    shareFirstAxisScalings();
}

// Every further spoke maps exactly as the first.
void pzAxisManager::shareFirstAxisScalings() {
    // There must be at least one spoke. setUpPolarScalings returns before this call when there is
    // none.
    const pzAxisItem& first = *mAxes.front();
    for (std::int32_t k = 1; k < getNumOfAxes(); ++k) {
        pzAxisItem& axis = *mAxes[static_cast<std::size_t>(k)];
        axis.setScaling(first.getHScaling());
        axis.setHScaling(first.getScaling());
        axis.setVScaling(first.getVScaling());
        if (isAxisError(k))
            return;
    }
}

// Radar spokes take the polar path unchanged, so here too only the first entry of each vector
// counts.
void pzAxisManager::setUpRadarScalings(const float* plotRect, float startAngle, float arcAngle,
                                       float innerRadiusPercent, const std::vector<double>& minima,
                                       const std::vector<double>& maxima, const std::vector<std::int16_t>& types,
                                       const std::vector<std::int16_t>& hasDate,
                                       const std::vector<std::int16_t>& hasTime, std::int16_t chartID) {
    markBoundsStale();
    setUpPolarScalings(plotRect, startAngle, arcAngle, innerRadiusPercent, minima, maxima, types, hasDate, hasTime,
                       chartID);
}

// Spider spokes do not share a scaling: spoke k is scaled with entry k of each vector. The first
// error ends the loop and leaves the later spokes without their set-up.
void pzAxisManager::setUpSpiderScalings(const float* plotRect, float startAngle, float arcAngle,
                                        float innerRadiusPercent, const std::vector<double>& minima,
                                        const std::vector<double>& maxima, const std::vector<std::int16_t>& types,
                                        const std::vector<std::int16_t>& hasDate,
                                        const std::vector<std::int16_t>& hasTime, std::int16_t chartID) {
    markBoundsStale();
    setUpOvalParameters(plotRect, startAngle, arcAngle, innerRadiusPercent);
    setUpAxisAngles();
    for (std::int32_t k = 0; k < getNumOfAxes(); ++k) {
        const auto p = static_cast<std::size_t>(k);
        pzAxisItem& axis = *mAxes[p];
        axis.setAxisType(entry(types, p));
        axis.setUpSpiderScaling(mCenterPointDC, mOvalRadiusDC, entry(minima, p), entry(maxima, p),
                                entry(hasDate, p) != 0, entry(hasTime, p) != 0, chartID);
        if (isAxisError(k))
            return;
    }
}

// ---- lines and tick marks --------------------------------------------------------------

void pzAxisManager::setUpPolarAxisLines() {
    // The inner radius comes from setUpOvalParameters, so the scalings have to be set up before
    // the lines.
    markBoundsStale();
    for (const auto& axis : mAxes)
        axis->setUpPolarAxisLine(mInnerRadiusPercent);
}

// Only the spokes named by the scaling axis numbers keep their marks.
void pzAxisManager::setUpPolarTickMarks(const std::vector<std::int16_t>& types) {
    markBoundsStale();
    for (std::int32_t k = 0; k < getNumOfAxes(); ++k) {
        pzAxisItem& axis = *mAxes[static_cast<std::size_t>(k)];
        axis.setAxisType(entry(types, 0));
        axis.setUpPolarTickMarks(mCenterPointDC, mInnerRadiusPercent);
        if (isAxisError(k))
            return;
        // The binary search needs mScalingAxisIndices in ascending order. With {1, 3} the first
        // and third spokes keep their marks, and the others lose them just after they were made.
        if (std::binary_search(mScalingAxisIndices.begin(), mScalingAxisIndices.end(), k + 1))
            continue;
        if (axis.getMajorTickMarks() != nullptr)
            axis.getMajorTickMarks()->removeTickMarks();
        if (axis.getMinorTickMarks() != nullptr)
            axis.getMinorTickMarks()->removeTickMarks();
    }
}

void pzAxisManager::setUpRadarTickMarks(const std::vector<std::int16_t>& types) {
    markBoundsStale();
    setUpPolarTickMarks(types);
}

// No marks are removed here, unlike on polar charts, since each spoke has a scaling of its own to
// show.
void pzAxisManager::setUpSpiderTickMarks(const std::vector<std::int16_t>& types) {
    markBoundsStale();
    for (std::int32_t k = 0; k < getNumOfAxes(); ++k) {
        pzAxisItem& axis = *mAxes[static_cast<std::size_t>(k)];
        axis.setAxisType(entry(types, static_cast<std::size_t>(k)));
        axis.setUpPolarTickMarks(mCenterPointDC, mInnerRadiusPercent);
        if (isAxisError(k))
            return;
    }
}

// ---- titles ----------------------------------------------------------------------------

void pzAxisManager::setUpPolarAxisLabels() {
    if (mAxes.empty())
        return;
    // The first spoke's angle goes to every title as the common reference, next to the spoke's
    // own.
    const float a0 = mAxes.front()->getAngle();
    for (std::int32_t k = 0; k < getNumOfAxes(); ++k) {
        mAxes[static_cast<std::size_t>(k)]->setUpPolarAxisLabel(mCenterPointDC, mOvalRadiusDC, a0, goClockwise());
        if (isAxisError(k))
            return;
    }
    markBoundsStale();
}

// Shifted titles stand between their spoke and the next; on a wedge the last spoke has none.
void pzAxisManager::setUpRadarAxisLabels(bool shift, std::int16_t gridShape) {
    if (mAxes.empty())
        return;
    const float r[2] = {pzMath::max(mOvalRadiusDC[0] + kTitleGapUnits, mOvalRadiusDC[0] * kTitleGapFactor),
                        pzMath::max(mOvalRadiusDC[1] + kTitleGapUnits, mOvalRadiusDC[1] * kTitleGapFactor)};
    const std::int32_t n = getNumOfAxes();
    if (!shift) {
        for (std::int32_t k = 0; k < n; ++k) {
            mAxes[static_cast<std::size_t>(k)]->setUpRadarAxisLabel(mCenterPointDC, r, 0.0f);
            if (isAxisError(k))
                return;
        }
        markBoundsStale();
        return;
    }
    std::int32_t m = n;
    // The loop below looks one spoke ahead. Leaving out the last one of a wedge keeps k + 1 within
    // the spokes, and its title is deleted so that it is not drawn unplaced.
    if (isWedge()) {
        m = n - 1;
        mAxes.back()->deleteAxisLabel();
    }
    for (std::int32_t k = 0; k < m; ++k) {
        const float ak = getAxisAngle(k);
        const float an = getAxisAngle(k + 1);
        const bool clockwise = goClockwise();
        // d is the gap to the next spoke in the direction of travel, and the offset is half of it
        // with the sign of that direction. Clockwise from 350 to 10 degrees gives 20 and an offset
        // of 10; the other way from 10 to 350 gives 20 and -10.
        const float d = clockwise ? angleBetween(ak, an) : angleBetween(an, ak);
        const float offset = clockwise ? d * 0.5f : d * -0.5f;
        // A fresh copy for each spoke, so that the shrinking below does not add up from title to
        // title.
        float radii[2] = {r[0], r[1]};
        if (gridShape == kPolygonalGrid) {
            // The middle of a polygon's edge lies at the radius times the cosine of half the gap.
            // With six spokes the gap is 60 degrees and the cosine of 30 is 0.866, so 202 shrinks
            // to about 175.
            const float f = pzMath::cos(d * 0.5f);
            radii[0] = r[0] * f;
            radii[1] = r[1] * f;
        }
        mAxes[static_cast<std::size_t>(k)]->setUpRadarAxisLabel(mCenterPointDC, radii, offset);
        if (isAxisError(k))
            return;
    }
    markBoundsStale();
}

// Spider titles are given the bare oval radii, without the gap that setUpRadarAxisLabels adds.
void pzAxisManager::setUpSpiderAxisLabels() {
    markBoundsStale();
    for (std::int32_t k = 0; k < getNumOfAxes(); ++k) {
        mAxes[static_cast<std::size_t>(k)]->setUpSpiderAxisLabel(mCenterPointDC, mOvalRadiusDC);
        if (isAxisError(k))
            return;
    }
}

// ---- polar mapping ---------------------------------------------------------------------

void pzAxisManager::mapCartesianToPolarValue(double x, double y, float* point) const {
    // The first spoke answers for the whole chart. Without spokes the result is (0, 0).
    if (mAxes.empty()) {
        point[0] = point[1] = 0.0f;
        return;
    }
    mAxes.front()->mapCartesianToPolarValue(x, y, point);
}

void pzAxisManager::mapPolarValue(double r, double angle, float* point) const {
    if (mAxes.empty()) {
        point[0] = point[1] = 0.0f;
        return;
    }
    mAxes.front()->mapPolarValue(r, angle, point);
}

// Here the spoke itself does the mapping, so its own scaling and angle count; on spider charts
// these differ from spoke to spoke.
void pzAxisManager::mapPolarValue(std::int32_t p, double v, float* point) const {
    const pzAxisItem* a = getAxis(p);
    if (a == nullptr) {
        point[0] = point[1] = 0.0f;
        return;
    }
    a->mapPolarValue(v, point);
}
