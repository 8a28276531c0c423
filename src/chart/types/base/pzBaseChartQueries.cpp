// The data and axis queries of a chart type: forwarded to the data and axis managers, plus
// device points, interval widths and runs of valid items computed from them.
#include "chart/types/base/pzBaseChart.h"

#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataManager.h"

#include <cmath>

using Trelvin::pzDataConstants;

// ---- data ----

std::int32_t pzBaseChart::getNumOfChartSeries() const {
    // As long as there is no data manager, the counts here are 0, the validity checks false and
    // the values 0.0. Loops over series or items then simply do not run, but a value of 0.0 alone
    // does not show that data exists.
    return mDataManager ? mDataManager->getNumOfChartSeries() : 0;
}

std::int32_t pzBaseChart::getNumOfValueSeries() const {
    return mDataManager ? mDataManager->getNumOfValueSeries() : 0;
}

std::int32_t pzBaseChart::getMaxNumOfItems() const {
    return mDataManager ? mDataManager->getMaxNumOfItems() : 0;
}

std::int32_t pzBaseChart::getNumOfItems(std::int32_t s) const {
    return mDataManager ? mDataManager->getNumOfItems(s) : 0;
}

// Counts the valid items from start up to the first invalid one. With six items of which only item
// 3 is invalid, start 0 gives 3, start 3 gives 0 and start 4 gives 2. A caller walking from run to
// run has to step over the invalid item itself, since a count of 0 does not advance it. A negative
// start also gives 0.
std::int32_t pzBaseChart::getNumOfContinuousItems(std::int32_t s, std::int32_t start) const {
    const std::int32_t n = getNumOfItems(s);
    std::int32_t count = 0;
    for (std::int32_t i = start; i >= 0 && i < n && isValidItem(s, i); ++i)
        ++count;
    return count;
}

// Asks the data manager directly, where getNumOfContinuousItems goes through the chart's own
// getNumOfItems and isValidItem. As those are defined here, both give the same count.
std::int32_t pzBaseChart::getNumOfContinuousPoints(std::int32_t s, std::int32_t start) const {
    if (mDataManager == nullptr)
        return 0;
    const std::int32_t n = mDataManager->getNumOfItems(s);
    std::int32_t count = 0;
    for (std::int32_t i = start; i >= 0 && i < n && mDataManager->isValidItem(s, i); ++i)
        ++count;
    return count;
}

std::int16_t pzBaseChart::getDataType(std::int32_t v) const {
    return mDataManager ? mDataManager->getDataType(v) : pzDataConstants::kUndefined;
}

bool pzBaseChart::isValidChartSeries(std::int32_t s) const {
    return mDataManager && mDataManager->isValidChartSeries(s);
}

bool pzBaseChart::isValidSeries(std::int32_t s, std::int32_t v) const {
    return mDataManager && mDataManager->isValidSeries(s, v);
}

bool pzBaseChart::isValidItem(std::int32_t s, std::int32_t i) const {
    return mDataManager && mDataManager->isValidItem(s, i);
}

bool pzBaseChart::isValidPoint(std::int32_t s, std::int32_t i) const {
    return mDataManager && mDataManager->isValidPoint(s, i);
}

bool pzBaseChart::isValidValue(std::int32_t s, std::int32_t v, std::int32_t i) const {
    return mDataManager && mDataManager->isValidValue(s, v, i);
}

// Without a data manager the result is 0 and out is left untouched, so its contents must not be
// read then.
std::int32_t pzBaseChart::getItem(std::int32_t s, std::int32_t i, double* out) const {
    return mDataManager ? mDataManager->getItem(s, i, out) : 0;
}

// The value index v comes before the item index i. Index 0 holds the position along the interval
// axis, and index 1 is the value getPointDC plots by default.
double pzBaseChart::getValue(std::int32_t s, std::int32_t v, std::int32_t i) const {
    return mDataManager ? mDataManager->getValue(s, v, i) : 0.0;
}

double pzBaseChart::getStackedValue(std::int32_t s, std::int32_t i) const {
    return mDataManager ? mDataManager->getStackedValue(s, i) : 0.0;
}

double pzBaseChart::getProportionalValue(std::int32_t s, std::int32_t i) const {
    return mDataManager ? mDataManager->getProportionalValue(s, i) : 0.0;
}

std::int32_t pzBaseChart::getStackedMaxPositiveSeriesIndex(std::int32_t i) const {
    return mDataManager ? mDataManager->getStackedMaxPositiveSeriesIndex(i) : 0;
}

std::int32_t pzBaseChart::getStackedMaxNegativeSeriesIndex(std::int32_t i) const {
    return mDataManager ? mDataManager->getStackedMaxNegativeSeriesIndex(i) : 0;
}

double pzBaseChart::getPositiveStackedSum(std::int32_t i) const {
    return mDataManager ? mDataManager->getPositiveStackedSum(i) : 0.0;
}

double pzBaseChart::getNegativeStackedSum(std::int32_t i) const {
    return mDataManager ? mDataManager->getNegativeStackedSum(i) : 0.0;
}

double pzBaseChart::getPositiveProportionalSum(std::int32_t i) const {
    return mDataManager ? mDataManager->getPositiveProportionalSum(i) : 0.0;
}

double pzBaseChart::getNegativeProportionalSum(std::int32_t i) const {
    return mDataManager ? mDataManager->getNegativeProportionalSum(i) : 0.0;
}

double pzBaseChart::getMinValue(std::int32_t s, std::int32_t v) const {
    return mDataManager ? mDataManager->getMinValue(s, v) : 0.0;
}

double pzBaseChart::getMaxValue(std::int32_t s, std::int32_t v) const {
    return mDataManager ? mDataManager->getMaxValue(s, v) : 0.0;
}

double pzBaseChart::getMinDifference(std::int32_t s, std::int32_t v) const {
    return mDataManager ? mDataManager->getMinDifference(s, v) : 0.0;
}

double pzBaseChart::getMean(std::int32_t s, std::int32_t v) const {
    return mDataManager ? mDataManager->getMean(s, v) : 0.0;
}

double pzBaseChart::getMedian(std::int32_t s, std::int32_t v) const {
    return mDataManager ? mDataManager->getMedian(s, v) : 0.0;
}

double pzBaseChart::getStandardDeviation(std::int32_t s, std::int32_t v) const {
    return mDataManager ? mDataManager->getStandardDeviation(s, v) : 0.0;
}

double pzBaseChart::getPercentile(std::int32_t s, std::int32_t v, double percent) const {
    return mDataManager ? mDataManager->getPercentile(s, v, percent) : 0.0;
}

std::int32_t pzBaseChart::getMaxNumOfCategories() const {
    return mDataManager ? mDataManager->getMaxNumOfCategories() : 0;
}

std::int32_t pzBaseChart::getNumOfCategories(std::int32_t s) const {
    return mDataManager ? mDataManager->getNumOfCategories(s) : 0;
}

// More than a query: a pending error of the data manager is copied into the chart before true is
// returned.
bool pzBaseChart::isDataError() {
    if (mDataManager == nullptr || !mDataManager->isError())
        return false;
    setError(mDataManager->getError());
    return true;
}

// ---- device points and intervals ----

void pzBaseChart::getPointDC(std::int32_t s, std::int32_t i, float* point) const {
    // Value index 1 is the plotted value when the caller names none.
    getPointDC(s, 1, i, point);
}

// Maps value 0 and value v of an item to a device point. The point is set to (0, 0) first and
// stays there when a scaling is missing or the coordinate system is neither Cartesian nor polar.
// Item validity is not tested here, so callers have to ask isValidItem or isValidPoint themselves.
void pzBaseChart::getPointDC(std::int32_t s, std::int32_t v, std::int32_t i, float* point) const {
    point[0] = 0.0f;
    point[1] = 0.0f;
    const double x = getValue(s, 0, i);
    const double y = getValue(s, v, i);
    const std::int16_t system = getCoordinateSystem();
    if (system == pzDataConstants::kCartesian) {
        pzAxisScaling* xs = getXScaling();
        pzAxisScaling* ys = getYScaling();
        // Both scalings are needed; with only one, the point stays at (0, 0) rather than being
        // half mapped.
        if (xs == nullptr || ys == nullptr)
            return;
        // A lying chart swaps the roles of the axes. The item (2, 30) is mapped as 2 on the x
        // scaling and 30 on the y scaling when upright, and as 30 on x and 2 on y when lying.
        const bool horizontal = getIsHorizontal();
        point[0] = static_cast<float>(xs->mapValue(horizontal ? y : x));
        point[1] = static_cast<float>(ys->mapValue(horizontal ? x : y));
    } else if (system == pzDataConstants::kPolar) {
        mapPolarPoint(x, y, point);
    }
}

// The plot bounds are left, top, right, bottom. With {50, 20, 450, 320} the interval axis is 400
// long in an upright chart and 300 in a lying one.
float pzBaseChart::getIntervalAxisLengthDC() const {
    if (getIsHorizontal())
        return mPlotBounds[3] - mPlotBounds[1];
    return mPlotBounds[2] - mPlotBounds[0];
}

// Measures the device distance between two neighbouring interval values. Only the first pair is
// looked at, so the result stands for the whole axis only when the intervals are evenly spaced.
// With fewer than two intervals, or no scaling, the whole axis length is the width.
float pzBaseChart::getIntervalWidthDC() const {
    double a = 0.0;
    double b = 0.0;
    if (getDoShowOneSeriesPerInterval()) {
        if (getNumOfChartSeries() <= 1)
            return getIntervalAxisLengthDC();
        // Each series fills one interval here, so the neighbours are the first items of series 0
        // and series 1.
        a = getValue(0, 0, 0);
        b = getValue(1, 0, 0);
    } else {
        // Passing this test means some series has at least two items, so the longest one can
        // supply items 0 and 1. It also guards the use of the data manager just below.
        if (mDataManager == nullptr || mDataManager->getMaxNumOfItems() <= 1)
            return getIntervalAxisLengthDC();
        const std::int32_t s = mDataManager->getLongestSeries();
        a = getValue(s, 0, 0);
        b = getValue(s, 0, 1);
    }
    pzAxisScaling* scaling = getIntervalScaling();
    if (scaling == nullptr)
        return getIntervalAxisLengthDC();
    // A reversed scaling maps the larger value to the smaller coordinate, so the sign is dropped:
    // positions 80 and 130 give 50 in either order.
    return static_cast<float>(std::fabs(scaling->mapValue(a) - scaling->mapValue(b)));
}

// ---- axes ----

pzAxisScaling* pzBaseChart::getIntervalScaling() const {
    // Intervals run along y in a lying chart and along x in an upright one; getValueScaling picks
    // the other axis. Both may return null.
    return getIsHorizontal() ? getYScaling() : getXScaling();
}

pzAxisScaling* pzBaseChart::getValueScaling() const {
    return getIsHorizontal() ? getXScaling() : getYScaling();
}

bool pzBaseChart::getDoReverseXScaling() const {
    // An axis without a scaling counts as not reversed.
    pzAxisScaling* scaling = getXScaling();
    return scaling != nullptr && scaling->getDoReverseScaling();
}

bool pzBaseChart::getDoReverseYScaling() const {
    pzAxisScaling* scaling = getYScaling();
    return scaling != nullptr && scaling->getDoReverseScaling();
}

// Without a scaling for the axis nothing is visible, so a caller may skip the value without a null
// check of its own.
bool pzBaseChart::isVisibleValue(std::int32_t axis, double v) const {
    pzAxisScaling* scaling = getScaling(axis);
    return scaling != nullptr && scaling->isWithinRange(v);
}

// Tests against the value axis, which follows the chart's orientation, so the caller need not know
// whether that is x or y.
bool pzBaseChart::isVisibleValue(double v) const {
    pzAxisScaling* scaling = getValueScaling();
    return scaling != nullptr && scaling->isWithinRange(v);
}
