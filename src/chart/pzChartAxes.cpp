// What the chart hands its axis manager: the axis items of the chart kind, each axis's
// raw limits, data type and date and time components, then scalings, axis lines, tick
// marks and labels around the current plot rectangle.
#include "chart/pzChart.h"

#include "chart/axes/pzAxisManager.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataManager.h"
#include "chart/types/base/pzBaseChart.h"
#include "chart/types/histogram/pzHistogram.h"
#include "chart/types/polar/pzPolarChart.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "script/pzLimits.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

using Trelvin::pzDataConstants;
using Trelvin::pzMath;

namespace {

// Values of polar and radar charts all at zero still get a unit range.
constexpr double kUnitRangeBelow = 1e-10;

// The answer is handed to setUpCartesianScalings as a flag of its own, next to the kind. A new
// chart type drawn with bars has to be added here; a histogram is not listed because it goes
// through its own scaling call.
bool isBarLike(std::int16_t kind) {
    return kind == pzChart::kBarChart1D || kind == pzChart::kBarChart2D || kind == pzChart::kGanttChart ||
           kind == pzChart::kHighLowChart2D || kind == pzChart::kCandlestickChart2D;
}

// The lowest minimum and the highest maximum over all series of value index v.
std::pair<double, double> rangeOf(const pzDataManager& data, std::int32_t v) {
    // The limits start crossed over, so the first series replaces both. Two series running from 3
    // to 8 and from -2 to 5 give -2 and 8. With no series at all the pair comes back crossed, the
    // minimum above the maximum.
    double lo = pzLimits::kMaxDoubleValue;
    double hi = -pzLimits::kMaxDoubleValue;
    for (std::int32_t s = 0; s < data.getNumOfChartSeries(); ++s) {
        lo = std::min(lo, data.getMinValue(s, v));
        hi = std::max(hi, data.getMaxValue(s, v));
    }
    return {lo, hi};
}

// Keeps a polar or radar axis from having no length: a radius of 0 becomes 1, while 2.5 stays 2.5.
double unitIfZero(double r) { return r < kUnitRangeBelow ? 1.0 : r; }

} // namespace

// The vector of minima speaks for all five axis vectors, which is why createAuxScalingVectors
// gives them the same size and nothing should resize one alone.
std::int32_t pzChart::numOfAxes() const { return static_cast<std::int32_t>(mAxisMinValues.size()); }

// Decides how many axes the manager holds, so it has to run before setUpAxisLimits, which takes
// its count from there. The chart type must exist, as it is used without a check.
void pzChart::setUpAxisItems() {
    if (!mAxisManager)
        createAxisManager();
    // Also stops when the manager could not be made, since that failure has set the error and the
    // pointer is still null.
    if (isError())
        return;
    const std::int16_t kind = mChartType->getID();
    const auto* round = dynamic_cast<const pzPolarChart*>(mChartType.get());
    if (round && (kind == kPolarChart || kind == kRadarChart)) {
        std::int32_t n = round->getNumOfSpokes();
        if (kind == kRadarChart) {
            // A radar chart has one spoke per item position; a rose that spans its sectors
            // on a wedge needs one more to close its last sector.
            n = mDataManager ? mDataManager->getMaxNumOfItems() : 0;
            // No data manager gives 0 and ends here as well, so a radar chart without data is
            // reported instead of being set up with no axes.
            if (n < 2) {
                setError(pzError::kNotEnoughData, at(L"/setUpAxisItems/1"));
                return;
            }
            // For example, a wedge-shaped chart with shifted intervals and 5 item positions gets 6
            // axes.
            if (round->getDoShiftIntervalValues() && round->getIsWedge())
                ++n;
        }
        mAxisManager->setUpPolarAxes(n);
        if (isAxisError())
            return;
        // Sent only once the axes are in place without an error; a Cartesian chart has no such
        // indices and skips this step.
        mAxisManager->setScalingAxisIndices(round->getScalingAxisIndices());
        isAxisError();
        return;
    }
    // One interval axis and one dimension give two axes, the least that setUpAxisLimits needs to
    // work out limits.
    mAxisManager->setUpCartesianAxes(mChartType->getNumOfIntervalAxes() + mChartType->getNumOfDimensions());
    isAxisError();
}

void pzChart::createAuxScalingVectors(std::int32_t n) {
    try {
        // A negative count becomes 0 and not a huge unsigned size. Each vector is then overwritten
        // completely, so no limit, type or flag of an earlier set-up survives.
        const auto size = static_cast<std::size_t>(std::max(n, 0));
        mAxisMinValues.assign(size, 0.0);
        mAxisMaxValues.assign(size, 0.0);
        mAxisDataTypes.assign(size, pzDataConstants::kUndefined);
        mAxisDateFlags.assign(size, 0);
        mAxisTimeFlags.assign(size, 0);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/createAuxScalingVectors/1"));
    }
}

// An axis gets a flag as soon as one series has such components: if the first series holds plain
// dates and the second dates with times, both flags are 1. The axis number serves as the value
// index here, so this has to run before a horizontal chart swaps its axes.
void pzChart::setUpDateTimeComponentFlags(std::int32_t n) {
    for (std::int32_t a = 0; a < n && a < numOfAxes(); ++a) {
        const auto e = static_cast<std::size_t>(a);
        mAxisDateFlags[e] = 0;
        mAxisTimeFlags[e] = 0;
        // Values of other types keep the zeros just written.
        if (!mDataManager || mDataManager->getDataType(a) != pzDataConstants::kDateTime)
            continue;
        for (std::int32_t s = 0; s < mDataManager->getNumOfChartSeries(); ++s) {
            if (mDataManager->hasDateComponents(s, a))
                mAxisDateFlags[e] = 1;
            if (mDataManager->hasTimeComponents(s, a))
                mAxisTimeFlags[e] = 1;
        }
    }
}

void pzChart::setUpAxisLimits() {
    if (!mAxisManager)
        return;
    const std::int32_t n = mAxisManager->getNumOfAxes();
    createAuxScalingVectors(n);
    if (isError())
        return;
    // Must come before the switch, because the limits of a 2-D bar chart depend on the date flag
    // of axis 0.
    setUpDateTimeComponentFlags(n);
    // The limit methods write to the indices 0 and 1 without checking the size. When this returns,
    // the limits stay at 0 and the data types stay undefined.
    if (n < 2 || !mDataManager)
        return;
    switch (mChartType->getID()) {
    case kBarChart2D: setUpBarChart2DAxisLimits(); break;
    case kGanttChart: setUpGanttChartAxisLimits(); break;
    case kBubbleChart1D:
    case kBubbleChart2D: setUpBubbleChartAxisLimits(); break;
    case kHistogram: setUpHistogramAxisLimits(); break;
    case kBoxPlot: setUpBoxPlotAxisLimits(); break;
    case kPolarChart:
    case kRadarChart: setUpRoundAxisLimits(); break;
    default: setUpCartesianAxisLimits(); break;
    }
    if (isError())
        return;
    // The limits are worked out as for a vertical chart, x at index 0 and values at index 1, and
    // turned only here. With x from 1 to 4 and values from 0 to 90, axis 0 ends up with 0 to 90
    // and axis 1 with 1 to 4. All five vectors must be swapped together, or an axis would get the
    // other one's type or flags.
    if (mChartType->getIsHorizontal()) {
        std::swap(mAxisMinValues[0], mAxisMinValues[1]);
        std::swap(mAxisMaxValues[0], mAxisMaxValues[1]);
        std::swap(mAxisDataTypes[0], mAxisDataTypes[1]);
        std::swap(mAxisDateFlags[0], mAxisDateFlags[1]);
        std::swap(mAxisTimeFlags[0], mAxisTimeFlags[1]);
    }
}

// A logarithmic value axis keeps the reference value out of its automatic limits: a
// reference of 0 there would make the scaling fail, and the chart type puts its reference
// on the axis's lower end instead.
bool pzChart::isLogarithmicValueAxis() const {
    // Scalings are numbered by their final axis, so the value axis of a horizontal chart is
    // already 0 here although the limits have not been swapped yet. An axis without a scaling
    // counts as not logarithmic.
    const pzAxisScaling* scaling = mAxisManager->getScaling(mChartType->getIsHorizontal() ? 0 : 1);
    return scaling && scaling->isLogarithmicScaling();
}

void pzChart::setUpCartesianAxisLimits() {
    const pzDataManager& data = *mDataManager;
    std::tie(mAxisMinValues[0], mAxisMaxValues[0]) = rangeOf(data, 0);
    mAxisDataTypes[0] = data.getDataType(0);
    // Stacked values reach as far as their sums, not their single values, so the range comes from
    // the largest sums on either side of zero. The reference value is not added in this branch.
    if (mChartType->getIsStacked()) {
        mAxisMinValues[1] = data.getMaxNegativeStackedSum();
        mAxisMaxValues[1] = data.getMaxPositiveStackedSum();
    } else {
        double lo = pzLimits::kMaxDoubleValue;
        double hi = -pzLimits::kMaxDoubleValue;
        // Counts the value indices that share the value axis. With one interval axis and a minimum
        // of four data series this is 1 + 4 - 1 = 4, so the indices 1 to 4 all widen the same
        // range; with a minimum of one it is only index 1.
        const std::int32_t last = mChartType->getNumOfIntervalAxes() + mChartType->getMinNumOfDataSeries() - 1;
        for (std::int32_t v = 1; v <= last; ++v) {
            const auto [l, h] = rangeOf(data, v);
            lo = std::min(lo, l);
            hi = std::max(hi, h);
        }
        // The reference value can widen the range but not narrow it: values from 20 to 80 with a
        // reference of 0 give 0 to 80, and with a reference of 50 they stay as they are.
        if (mChartType->getHasReferenceValue() && !isLogarithmicValueAxis()) {
            lo = std::min(lo, mChartType->getReferenceValue());
            hi = std::max(hi, mChartType->getReferenceValue());
        }
        mAxisMinValues[1] = lo;
        mAxisMaxValues[1] = hi;
    }
    // Index 1 gives the type for the whole value axis, even where more value indices went into its
    // range.
    mAxisDataTypes[1] = data.getDataType(1);
}

// Bars of a 2-D bar chart over plain numbers stand on whole x units, the first one
// reaching one unit below the lowest x value.
void pzChart::setUpBarChart2DAxisLimits() {
    setUpCartesianAxisLimits();
    // Dates keep their raw limits and type. For plain numbers from 1 to 5 the axis runs from 0 to
    // 5 and is marked as an interval axis.
    if (mAxisDateFlags[0] != 0)
        return;
    mAxisMinValues[0] -= 1.0;
    mAxisDataTypes[0] = pzDataConstants::kInterval;
}

// Every axis of a polar or radar chart runs from 0 to the largest distance from the centre.
void pzChart::setUpRoundAxisLimits() {
    const pzDataManager& data = *mDataManager;
    double r = 0.0;
    // Only a polar chart can hold x and y values; a radar chart takes value index 0 as the
    // distance whatever the coordinate system.
    const bool xy = mChartType->getID() == kPolarChart && data.getCoordinateSystem() != pzDataConstants::kPolar;
    for (std::int32_t s = 0; s < data.getNumOfChartSeries(); ++s) {
        if (!xy) {
            r = std::max(r, data.getAbsoluteMaxValue(s, 0));
            continue;
        }
        for (std::int32_t i = 0; i < data.getNumOfItems(s); ++i) {
            // A distance needs both coordinates, so an item with one of them missing is left out
            // entirely.
            if (!data.isValidValue(s, 0, i) || !data.isValidValue(s, 1, i))
                continue;
            // The point 3, 4 lies 5 from the centre, so neither coordinate alone would give a
            // large enough radius.
            r = std::max(r, std::hypot(data.getValue(s, 0, i), data.getValue(s, 1, i)));
        }
    }
    r = unitIfZero(r);
    std::fill(mAxisMinValues.begin(), mAxisMinValues.end(), 0.0);
    std::fill(mAxisMaxValues.begin(), mAxisMaxValues.end(), r);
    std::fill(mAxisDataTypes.begin(), mAxisDataTypes.end(), pzDataConstants::kNumber);
}

// Reads the vectors filled by setUpAxisLimits, which therefore has to run first. The answer
// reflects the chart's whole error state, so an error from before this call also gives false.
bool pzChart::setUpAxesOfKind() {
    switch (mChartType->getID()) {
    case kPolarChart: setUpPolarAxes(); break;
    case kRadarChart: setUpRadarAxes(); break;
    case kHistogram: setUpHistogramAxes(); break;
    default: setUpCartesianAxes(); break;
    }
    return !isError();
}

void pzChart::setUpPolarAxes() {
    pzAxisManager& axes = *mAxisManager;
    axes.setDepthInfo(mChartType->getDepthInfo());
    if (axes.getNumOfAxes() < 1)
        return;
    // The steps build on each other: scalings first, then lines and tick marks, then labels. An
    // error in the scalings ends the set-up before anything is placed by them.
    axes.setUpPolarScalings(mPlotBounds.data(), mChartType->getStartAngle(), mChartType->getArcAngle(),
                            mChartType->getInnerRadiusPercent(), mAxisMinValues, mAxisMaxValues, mAxisDataTypes,
                            mAxisDateFlags, mAxisTimeFlags, mChartType->getID());
    if (isAxisError())
        return;
    axes.setUpPolarAxisLines();
    axes.setUpPolarTickMarks(mAxisDataTypes);
    // This one check covers both the axis lines and the tick marks.
    if (isAxisError())
        return;
    axes.setUpPolarAxisLabels();
    isAxisError();
}

void pzChart::setUpRadarAxes() {
    pzAxisManager& axes = *mAxisManager;
    axes.setDepthInfo(mChartType->getDepthInfo());
    // Follows the polar set-up and shares its axis lines, but has its own scalings, tick marks and
    // labels; the labels also depend on the interval shift and the grid shape.
    axes.setUpRadarScalings(mPlotBounds.data(), mChartType->getStartAngle(), mChartType->getArcAngle(),
                            mChartType->getInnerRadiusPercent(), mAxisMinValues, mAxisMaxValues, mAxisDataTypes,
                            mAxisDateFlags, mAxisTimeFlags, mChartType->getID());
    if (isAxisError())
        return;
    axes.setUpPolarAxisLines();
    axes.setUpRadarTickMarks(mAxisDataTypes);
    if (isAxisError())
        return;
    axes.setUpRadarAxisLabels(mChartType->getDoShiftIntervalValues(), mChartType->getGridShape());
    isAxisError();
}

// Bar-like charts size their depth from the plot; the axes then take the chart's depth.
bool pzChart::setUpDepthOfAxes() {
    // A relative depth depends on the plot rectangle, so it is worked out again on every set-up
    // and has to be ready before the manager receives the depth below.
    if (mChartType->getUseRelativeDepth()) {
        mChartType->setUpRelativeDepth(mPlotBounds.data());
        if (isChartError())
            return false;
    }
    mAxisManager->setDepthInfo(mChartType->getDepthInfo());
    return true;
}

void pzChart::setUpCartesianAxes() {
    // The depth goes first because the manager should have it before the scalings are made.
    if (!setUpDepthOfAxes())
        return;
    pzAxisManager& axes = *mAxisManager;
    axes.setUpCartesianScalings(mPlotBounds.data(), mAxisMinValues, mAxisMaxValues, mAxisDataTypes, mAxisDateFlags,
                                mAxisTimeFlags, isBarLike(mChartType->getID()), mChartType->getID());
    if (isAxisError())
        return;
    axes.setUpCartesianAxisLines(mPlotBounds.data());
    axes.setUpCartesianTickMarks(mChartType->getBasicParameters());
    if (isAxisError())
        return;
    axes.setUpCartesianAxisLabels(mPlotBounds.data());
    isAxisError();
}

// A histogram's class axis counts whole classes, each with its own tick mark and label.
void pzChart::setUpHistogramAxes() {
    const auto* histogram = dynamic_cast<const pzHistogram*>(mChartType.get());
    // The depth call stands last on purpose: it changes the chart and the manager, and runs only
    // if there is a histogram with data. Leaving for lack of either sets no error.
    if (!histogram || !mDataManager || !setUpDepthOfAxes())
        return;
    pzAxisManager& axes = *mAxisManager;
    axes.setUpHistogramScalings(mPlotBounds.data(), mAxisMinValues, mAxisMaxValues, mAxisDataTypes, mAxisDateFlags,
                                mAxisTimeFlags, mChartType->getID());
    if (isAxisError())
        return;
    axes.setUpCartesianAxisLines(mPlotBounds.data());
    // Tick marks differ from the Cartesian ones, as they need the categories, their sort order and
    // the histogram's class options; lines and labels use the ordinary Cartesian steps.
    axes.setUpHistogramTickMarks(mChartType->getBasicParameters(), mAxisDataTypes, mDataManager->getCategories(0, 0),
                                 mDataManager->getSortIndices(), histogram->getDoCountData(),
                                 histogram->getDoIncludeEnds(), histogram->getDoMoveHigher());
    if (isAxisError())
        return;
    axes.setUpCartesianAxisLabels(mPlotBounds.data());
    isAxisError();
}
