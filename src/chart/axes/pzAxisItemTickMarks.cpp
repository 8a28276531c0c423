// The scalings of an axis from its data limits and its room, its tick marks in the fixed
// order of their set-up steps, and the mapping of polar values.
#include "chart/axes/pzAxisItem.h"

#include "base/pzMath.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/axes/pzAxisTickMarks.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "chart/types/pzBaseChartParameters.h"
#include "errors/pzError.h"

#include <cmath>

using Trelvin::pzMath;
using pzData = Trelvin::pzDataConstants;

namespace {

// Charts whose marks bound whole periods, so that a date label stands between two marks.
bool drawsBarsOverTime(std::int16_t chartID) {
    return chartID == pzChartKind::kBarChart1D || chartID == pzChartKind::kBarChart2D ||
           chartID == pzChartKind::kHighLowChart2D || chartID == pzChartKind::kCandlestickChart2D ||
           chartID == pzChartKind::kGanttChart;
}

// Beyond this many days no year fits the calendar's fields; such limits cannot be stepped
// through calendar units at all.
constexpr double kMaxCalendarDays = 1.0e9;

// Written as a negated comparison so that NaN counts as outside, just like the infinities.
bool outsideCalendar(double days) { return !(std::fabs(days) <= kMaxCalendarDays); }

// Counts categories from the distance between the limits, both ends included: a distance of 11
// gives 12.
std::int32_t wholeCount(double x) {
    // The bound is one below the largest integer so that the + 1 can't overflow; NaN also ends
    // here.
    if (!(x < 2147483646.0))
        return 2147483647;
    return static_cast<std::int32_t>(x) + 1;
}

} // namespace

// The text names class, method and the number of the failed check, such as
// pzAxisItem/setUpHScaling/1. The number 1 stands for too little room throughout; 2 and 3 differ
// between the cartesian and the radial road.
void pzAxisItem::setScalingRoomError(const wchar_t* method, int number) {
    setError(pzError::kScalingError, std::wstring(kClassName) + L"/" + method + L"/" + std::to_wstring(number));
}

// A date-time axis takes only limits (from the data or the script) that lie in the calendar.
bool pzAxisItem::hasCalendarLimits(double min, double max) const {
    // Other axis types don't step through calendar units, so any limits pass.
    if (mAxisType != pzData::kDateTime)
        return true;
    const pzAxisScaling& s = *mScaling;
    if (outsideCalendar(min) || outsideCalendar(max))
        return false;
    // Limits fixed by the script are tested only if they were set; otherwise the scaling's own
    // values have no say here.
    return !(s.getHasPredefinedMinUC() && outsideCalendar(s.getMinUC())) &&
           !(s.getHasPredefinedMaxUC() && outsideCalendar(s.getMaxUC()));
}

// ---- cartesian scalings ----------------------------------------------------------------

void pzAxisItem::setUpHScaling(const float* rect, double min, double max, bool countCategories,
                               bool barOrAreaDateTime, bool hasDate, bool hasTime, std::int16_t chartID) {
    // Both cartesian directions fill the same mScaling; mHScaling and mVScaling belong to the
    // polar and spider charts. The last argument only picks the edges of rect and the method name
    // in errors.
    setUpCartesianScaling(rect, min, max, countCategories, barOrAreaDateTime, hasDate, hasTime, chartID, true);
}

void pzAxisItem::setUpVScaling(const float* rect, double min, double max, bool countCategories,
                               bool barOrAreaDateTime, bool hasDate, bool hasTime, std::int16_t chartID) {
    setUpCartesianScaling(rect, min, max, countCategories, barOrAreaDateTime, hasDate, hasTime, chartID, false);
}

void pzAxisItem::setUpCartesianScaling(const float* rect, double min, double max, bool countCategories,
                                       bool barOrAreaDateTime, bool hasDate, bool hasTime, std::int16_t chartID,
                                       bool horizontal) {
    const float room = horizontal ? rect[2] - rect[0] : rect[3] - rect[1];
    // Less than a device unit (or no number at all) leaves no room for a single interval.
    if (!(room >= 1.0f)) {
        setScalingRoomError(horizontal ? L"setUpHScaling" : L"setUpVScaling", 1);
        return;
    }
    // Checked before the scaling sees the limits, so that its calendar search isn't started on
    // values it cannot step through.
    if (!hasCalendarLimits(min, max)) {
        setScalingRoomError(horizontal ? L"setUpHScaling" : L"setUpVScaling", 2);
        return;
    }
    pzAxisScaling& s = *mScaling;
    const bool categories = mAxisType == pzData::kInterval;
    // Counting categories ignores the room: limits 1 and 12 allow 12 intervals however short the
    // axis is. Otherwise the length of the axis sets the limit.
    const std::int32_t n = countCategories && categories ? wholeCount(pzMath::abs(max - min))
                                                         : calculateMaxNumOfIntervals(min, max, room);
    if (categories)
        s.setUseIntegersOnly(true);
    s.setMaxNumOfMajorIntervals(n);
    // The smaller device value goes in as the minimum, which for a vertical axis is the top edge.
    s.setMinDC(horizontal ? rect[0] : rect[1]);
    s.setMaxDC(horizontal ? rect[2] : rect[3]);
    // The date and time flags are touched only on date-time axes; on others the scaling keeps what
    // it had.
    if (mAxisType == pzData::kDateTime) {
        s.setIsBarOrAreaDateTimeChart(barOrAreaDateTime);
        s.setHasDateComponents(hasDate);
        s.setHasTimeComponents(hasTime);
    }
    // The data limits are stored apart from any limits the script fixed, and everything has to be
    // in place before setUp() works the scaling out.
    s.setMinDataUC(min);
    s.setMaxDataUC(max);
    s.setUp(chartID, mAxisType);
    isScalingError();
}

// ---- polar and spider scalings ---------------------------------------------------------

void pzAxisItem::setUpPolarScaling(const float* centre, const float* radii, double min, double max, bool hasDate,
                                   bool hasTime, std::int16_t chartID) {
    // The shorter radius counts, so the intervals fit along both directions of the oval: radii 200
    // and 150 leave 150 units, which is 6 intervals on a number axis.
    const float room = pzMath::min(radii[0], radii[1]);
    if (!(room >= 1.0f)) {
        setScalingRoomError(L"setUpPolarScaling", 1);
        return;
    }
    setUpRadialScaling(centre, radii, min, max, hasDate, hasTime, chartID, room, 0.0, L"setUpPolarScaling");
}

// The room of a spoke is the distance from the centre to the oval in the spoke's direction.
void pzAxisItem::setUpSpiderScaling(const float* centre, const float* radii, double min, double max, bool hasDate,
                                    bool hasTime, std::int16_t chartID) {
    // With radii 200 and 100, a spoke at angle 0 has 100 units of room, one at a right angle 200,
    // and one at 45 degrees about 158.
    const float x = radii[0] * pzMath::sin(mPhi);
    const float y = radii[1] * pzMath::cos(mPhi);
    const float room = pzMath::sqrt(x * x + y * y);
    if (!(room >= 1.0f)) {
        setScalingRoomError(L"setUpSpiderScaling", 1);
        return;
    }
    setUpRadialScaling(centre, radii, min, max, hasDate, hasTime, chartID, room, pzMath::kEpsilon,
                       L"setUpSpiderScaling");
}

// H maps the x component of a polar value from the centre to the oval's right edge, V the y
// component from the oval's top down to the centre; a fixed minimum radius starts both at
// the radius it would have if the maximum lay on the oval. The axis's own scaling ends as H.
void pzAxisItem::setUpRadialScaling(const float* centre, const float* radii, double min, double max, bool hasDate,
                                    bool hasTime, std::int16_t chartID, float room, double lowestRadius,
                                    const wchar_t* method) {
    if (!hasCalendarLimits(min, max)) {
        setScalingRoomError(method, 3);
        return;
    }
    // Worked out once from the room along the radius and given to H; V inherits it by copying H.
    const std::int32_t n = calculateMaxNumOfIntervals(min, max, room);
    const pzAxisScaling& s = *mScaling;
    const bool fixedMin = s.getHasPredefinedMinUC();
    float share = 0.0f;
    if (fixedMin) {
        const auto a = static_cast<float>(s.getMinUC());
        // The outer end is the script's maximum if there is one, otherwise the data's.
        const auto b = static_cast<float>(s.getHasPredefinedMaxUC() ? s.getMaxUC() : max);
        // b is the divisor below, so zero, negative values and NaN are turned away here.
        if (!(b >= pzMath::kEpsilon)) {
            setScalingRoomError(method, 2);
            return;
        }
        // A fixed minimum of 20 and a maximum of 100 give a share of 0.2. With centre x 300 and
        // radius 150, H then runs from 330 to 450 instead of from 300.
        share = a / b;
    }
    const float x0 = fixedMin ? share * radii[0] + centre[0] : centre[0];
    const float x1 = centre[0] + radii[0];
    createHScaling();
    if (isError())
        return;
    pzAxisScaling& h = *mHScaling;
    // Copying the axis's own scaling first carries the script's settings over; the device range
    // and the data limits set next must come after it, or the copy would overwrite them.
    h.set(&s);
    h.setMaxNumOfMajorIntervals(n);
    h.setMinDC(x0);
    h.setMaxDC(x1);
    if (mAxisType == pzData::kDateTime) {
        h.setHasDateComponents(hasDate);
        h.setHasTimeComponents(hasTime);
    }
    h.setMinDataUC(min);
    h.setMaxDataUC(max);
    h.setUp(chartID, mAxisType);
    // H has to be finished and clipped before V is made, because V is a copy of it.
    if (isHScalingError())
        return;
    // No negative radii (spokes of a spider chart not even zero).
    h.clipScaling(lowestRadius, pzMath::maxDoubleValue());
    // The same share applies downwards: with centre y 200, radius 100 and share 0.2, V covers 100
    // to 180.
    const float y0 = centre[1] - radii[1];
    const float y1 = fixedMin ? centre[1] - share * radii[1] : centre[1];
    createVScaling();
    if (isError())
        return;
    pzAxisScaling& v = *mVScaling;
    // Taking over H's finished result gives both components the same major values; only the device
    // range and the direction differ.
    v.set(&h);
    v.setMinDC(y0);
    v.setMaxDC(y1);
    // Larger values lie higher on the page, where device y is smaller, so V runs the other way
    // from H.
    v.swapScalingDirection();
    // The factor copied from H fits H's range and direction, so it has to be worked out again
    // after both have changed.
    v.calculateScalingFactor();
    if (isVScalingError())
        return;
    // Reached only when H and V both succeeded; after an error in either, the axis's own scaling
    // is left as it was.
    mScaling->set(&h);
    isScalingError();
}

// ---- cartesian and histogram tick marks ------------------------------------------------

void pzAxisItem::cartesianLabelMode(const pzBaseChartParameters* parameters, std::int16_t order,
                                    std::int16_t& mode, bool& shift) const {
    // These defaults stand for number axes, which match neither branch below.
    mode = 0;
    shift = false;
    const pzAxisScaling& s = *mScaling;
    const std::int16_t chartID = parameters != nullptr ? parameters->getChartID() : 0;
    if (mAxisType == pzData::kDateTime) {
        // Each set is judged by its own unit, so major marks on months and minor marks on days can
        // get different modes.
        const std::int16_t base = order == pzAxisScaling::kMajor ? s.getMajorScalingBase() : s.getMinorScalingBase();
        // An interval of several years isn't one period that a single label could name, so this
        // case gets mode 0 throughout.
        const bool severalYears = base == pzAxisScaling::kYear && s.getYearIncrement() > 1;
        // Where the data has dates and times, marks on months get mode 1, while marks on a unit
        // not listed here, below a day, get 0. With dates only, day marks get 1 on the bar-like
        // charts and 0 on the others.
        const bool calendarUnit = base == pzAxisScaling::kYear || base == pzAxisScaling::kQuarter ||
                                  base == pzAxisScaling::kMonth || base == pzAxisScaling::kWeek ||
                                  base == pzAxisScaling::kDay;
        // 1: the label stands between its marks, as a whole period does.
        if (s.getHasDateComponents() && s.getHasTimeComponents())
            mode = !severalYears && calendarUnit ? 1 : 0;
        else if (s.getHasTimeComponents())
            mode = 0;
        else if (drawsBarsOverTime(chartID))
            mode = severalYears ? 0 : 1;
        else
            mode = severalYears || base == pzAxisScaling::kDay ? 0 : 1;
        return;
    }
    if (mAxisType == pzData::kInterval) {
        const bool s2 = parameters != nullptr && parameters->getDoShiftIntervalValues();
        // The shift applies to both sets, but only the major one puts its labels between the
        // marks.
        mode = order == pzAxisScaling::kMajor && s2 ? 1 : 0;
        shift = s2;
    }
}

bool pzAxisItem::setUpCartesianSet(pzAxisTickMarks* set, const pzBaseChartParameters* parameters,
                                   const pzBaseChartDepthInfo* depthInfo) {
    const std::int16_t chartID = parameters != nullptr ? parameters->getChartID() : 0;
    if (mAxisType == pzData::kInterval && chartID == pzChartKind::kBarChart2D)
        mScaling->setUseIntegersOnly(true);
    std::int16_t mode = 0;
    bool shift = false;
    cartesianLabelMode(parameters, set->getOrder(), mode, shift);
    const auto axis = static_cast<std::int16_t>(mAxisIndex);
    // The three steps build on one another: values first, then positions, then the lines at those
    // positions. Each is checked before the next, so that no step works on the remains of a failed
    // one.
    set->storeScalingValues(mAxisIndex, mAxisType, mScaling.get(), mode, shift);
    // The comma operator records the set's error in the item and then returns false.
    if (set->isError())
        return setError(set->getError()), false;
    set->setUpCartesianPositions(axis, mDoRelocateAxis, mAxisType, mScaling.get(), mAxisLine.get(), depthInfo);
    if (set->isError())
        return setError(set->getError()), false;
    set->setUpCartesianLines(axis, mDoRelocateAxis);
    if (set->isError())
        return setError(set->getError()), false;
    return true;
}

void pzAxisItem::setUpCartesianTickMarks(const pzBaseChartParameters* parameters,
                                         const pzBaseChartDepthInfo* depthInfo) {
    // The finished scaling decides which sets exist: a missing set is made, and one the scaling
    // has no use for is dropped below, so marks from an earlier set-up don't linger.
    if (mScaling->hasMajorScaling()) {
        if (mMajorTickMarks == nullptr) {
            createMajorTickMarks();
            if (isError())
                return;
        }
        // An error in the major set ends the method, leaving the minor set untouched.
        if (!setUpCartesianSet(mMajorTickMarks.get(), parameters, depthInfo))
            return;
    } else {
        mMajorTickMarks.reset();
    }
    if (!mScaling->hasMinorScaling()) {
        mMinorTickMarks.reset();
        return;
    }
    if (mMinorTickMarks == nullptr) {
        createMinorTickMarks();
        if (isError())
            return;
    }
    setUpCartesianSet(mMinorTickMarks.get(), parameters, depthInfo);
}

void pzAxisItem::setUpHistogramTickMarks(const pzBaseChartParameters* parameters,
                                         const pzBaseChartDepthInfo* depthInfo, const std::vector<double>& values,
                                         const std::vector<std::int32_t>& counts, bool countData, bool includeEnds,
                                         bool moveHigher) {
    // Read before a major set can be made below: a set created in this call gets mode 0 even when
    // interval values are shifted.
    const bool hadMajor = mMajorTickMarks != nullptr;
    std::int16_t mode = 0;
    bool shift = false;
    if (mAxisType == pzData::kDateTime) {
        const bool gantt = parameters != nullptr && parameters->getChartID() == pzChartKind::kGanttChart;
        // The mode -1 arises only here, for Gantt charts; cartesianLabelMode() yields just 0 and
        // 1.
        mode = gantt ? -1 : 0;
    } else if (mAxisType == pzData::kInterval) {
        shift = parameters != nullptr && parameters->getDoShiftIntervalValues();
        mode = hadMajor && shift ? 1 : 0;
    }
    const auto axis = static_cast<std::int16_t>(mAxisIndex);
    pzAxisScaling* s = mScaling.get();
    if (s->hasMajorScaling()) {
        if (mMajorTickMarks == nullptr) {
            createMajorTickMarks();
            if (isError())
                return;
        }
        pzAxisTickMarks& major = *mMajorTickMarks;
        major.storeScalingValues(mAxisIndex, mAxisType, s, mode, shift);
        if (isMajorTickMarksError())
            return;
        // This step sets histograms apart: the category values go in after the scaling values and
        // before the positions, which are then worked out with the counts and the flags for ends
        // and direction.
        major.storeCategoryValues(values, includeEnds);
        if (isMajorTickMarksError())
            return;
        major.setUpHistogramPositions(axis, mDoRelocateAxis, s, mAxisLine.get(), depthInfo, counts, countData,
                                      includeEnds, moveHigher);
        if (isMajorTickMarksError())
            return;
        major.setUpCartesianLines(axis, mDoRelocateAxis);
        if (isMajorTickMarksError())
            return;
    } else {
        mMajorTickMarks.reset();
    }
    if (!s->hasMinorScaling()) {
        mMinorTickMarks.reset();
        return;
    }
    if (mMinorTickMarks == nullptr) {
        createMinorTickMarks();
        if (isError())
            return;
    }
    pzAxisTickMarks& minor = *mMinorTickMarks;
    // Minor marks take the plain cartesian positions without category values or counts, but share
    // the major set's mode and shift instead of asking cartesianLabelMode().
    minor.storeScalingValues(mAxisIndex, mAxisType, s, mode, shift);
    if (isMinorTickMarksError())
        return;
    minor.setUpCartesianPositions(axis, mDoRelocateAxis, mAxisType, s, mAxisLine.get(), depthInfo);
    if (isMinorTickMarksError())
        return;
    minor.setUpCartesianLines(axis, mDoRelocateAxis);
    isMinorTickMarksError();
}

// ---- polar tick marks ------------------------------------------------------------------

void pzAxisItem::setUpPolarTickMarks(const float* centre, float /*innerRadiusPercent*/) {
    // Both scalings come from setUpPolarScaling() or setUpSpiderScaling(), which must run first;
    // without them the existing marks stay as they are.
    if (mHScaling == nullptr || mVScaling == nullptr)
        return;
    // H alone decides which sets exist, since V is a copy of it with the same intervals. Both sets
    // are made or dropped before either is positioned, so a failed creation leaves no set half
    // placed.
    if (!mHScaling->hasMajorScaling())
        mMajorTickMarks.reset();
    else if (mMajorTickMarks == nullptr)
        createMajorTickMarks();
    if (isError())
        return;
    if (!mHScaling->hasMinorScaling())
        mMinorTickMarks.reset();
    else if (mMinorTickMarks == nullptr)
        createMinorTickMarks();
    if (isError())
        return;
    if (mMajorTickMarks != nullptr) {
        // The marks lie along a slanting line, so they need both scalings and the axis angle;
        // there is no separate step for the lines as on the cartesian road.
        mMajorTickMarks->setUpPolarPositions(mAxisType, mHScaling.get(), mVScaling.get(), mAxisLine.get(), centre,
                                             mPhi);
        if (isMajorTickMarksError())
            return;
    }
    if (mMinorTickMarks != nullptr) {
        mMinorTickMarks->setUpPolarPositions(mAxisType, mHScaling.get(), mVScaling.get(), mAxisLine.get(), centre,
                                             mPhi);
        isMinorTickMarksError();
    }
}

// ---- polar mapping ---------------------------------------------------------------------

void pzAxisItem::mapCartesianToPolarValue(double x, double y, float* point) const {
    // Without the scalings the point becomes 0, 0, so the caller doesn't read an unset value.
    if (mHScaling == nullptr || mVScaling == nullptr) {
        point[0] = point[1] = 0.0f;
        return;
    }
    point[0] = static_cast<float>(mHScaling->mapValue(x));
    point[1] = static_cast<float>(mVScaling->mapValue(y));
}

// Angle 0 points up from the centre and angles grow clockwise on the page.
void pzAxisItem::mapPolarValue(double r, double angle, float* point) const {
    // Sine gives the x and cosine the y component: radius 10 at a quarter turn maps x = 10 and y
    // close to 0, a point to the right of the centre.
    mapCartesianToPolarValue(std::sin(angle) * r, r * std::cos(angle), point);
}

// Uses the same pzMath sine and cosine of mPhi as setUpPolarAxisLine(), so that mapped points fall
// on the drawn axis line.
void pzAxisItem::mapPolarValue(double r, float* point) const {
    const auto s = static_cast<double>(pzMath::sin(mPhi));
    const auto c = static_cast<double>(pzMath::cos(mPhi));
    mapCartesianToPolarValue(s * r, r * c, point);
}
