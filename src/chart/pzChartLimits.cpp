// Axis limits of the chart kinds whose value ranges are not the plain data ranges: Gantt
// periods, bubbles that must fit whole into the plot, histograms counted from zero and box
// plots whose whiskers reach percentiles.
#include "chart/pzChart.h"

#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataManager.h"
#include "chart/types/base/pzBaseChart.h"
#include "chart/types/boxplot/pzBoxPlot.h"
#include "chart/types/gantt/pzGanttChart.h"
#include "chart/types/histogram/pzHistogram.h"
#include "chart/types/scatter/pzBubbleChart1D.h"

#include "script/pzLimits.h"

#include <algorithm>
#include <cmath>

using Trelvin::pzDataConstants;

namespace {

// Periods of a Gantt chart over numbers shorter than this make no range of their own.
constexpr double kMinGanttSpan = 5e-9;
// The plot area is estimated as four fifths of the chart less its margins before the axes
// are laid out.
constexpr double kPlotShareOfChart = 1.25;

// A running minimum and maximum.
struct Range {
    double lo = pzLimits::kMaxDoubleValue;
    double hi = -pzLimits::kMaxDoubleValue;
    void join(double v) { joinPair(v, v); }
    void joinPair(double l, double h) {
        lo = std::min(lo, l);
        hi = std::max(hi, h);
    }
};

bool isPresent(double lo, double hi) {
    return lo <= pzDataConstants::kDefaultNumberLimit && hi >= -pzDataConstants::kDefaultNumberLimit;
}

} // namespace

void pzChart::setLimits(std::size_t entry, double lo, double hi, std::int16_t type) {
    mAxisMinValues[entry] = lo;
    mAxisMaxValues[entry] = hi;
    mAxisDataTypes[entry] = type;
}

// The reference joins a value range only where it is a real value and the value axis can
// show it (see isLogarithmicValueAxis).
bool pzChart::referenceJoinsLimits() const {
    return mChartType->getHasReferenceValue() && !isLogarithmicValueAxis();
}

void pzChart::setUpGanttChartAxisLimits() {
    auto* gantt = dynamic_cast<pzGanttChart*>(mChartType.get());
    if (gantt) {
        gantt->setUpReferenceValue();
        if (isChartError())
            return;
    }
    const pzDataManager& data = *mDataManager;
    const std::int32_t series = data.getNumOfChartSeries();
    const std::int32_t last = mChartType->getNumOfIntervalAxes() + mChartType->getMinNumOfDataSeries() - 1;

    Range categories;
    for (std::int32_t s = 0; s < series; ++s) {
        if (data.getMinValue(s, 0) <= pzDataConstants::kDefaultNumberLimit)
            categories.lo = std::min(categories.lo, data.getMinValue(s, 0));
        if (data.getMaxValue(s, 0) >= -pzDataConstants::kDefaultNumberLimit)
            categories.hi = std::max(categories.hi, data.getMaxValue(s, 0));
    }
    setLimits(0, categories.lo, categories.hi, data.getDataType(0));

    const bool dates = data.getDataType(1) == pzDataConstants::kDateTime;
    bool hasTime = false;
    for (std::int32_t s = 0; s < series && dates; ++s)
        for (std::int32_t v = 1; v <= last; ++v)
            hasTime = hasTime || data.hasTimeComponents(s, v);
    if (dates && gantt)
        gantt->setHasOnlyDateComponents(!hasTime);

    Range values;
    for (std::int32_t s = 0; s < series; ++s) {
        for (std::int32_t v = 1; v <= last; ++v) {
            const double lo = data.getMinValue(s, v);
            const double hi = data.getMaxValue(s, v);
            if (!isPresent(lo, hi) || (!dates && std::fabs(hi - lo) < kMinGanttSpan))
                continue;
            values.joinPair(lo, hi);
        }
    }
    if (referenceJoinsLimits()) {
        const double ref = mChartType->getReferenceValue();
        if (!dates || hasTime) {
            values.join(ref);
        } else if (ref > values.hi) {
            // A period of whole days ends after its last day; so does the reference day.
            values.hi = ref + 1.0;
        } else if (ref < values.lo) {
            values.lo = ref;
        }
    }
    setLimits(1, values.lo, values.hi, data.getDataType(1));
}

// The chart's extent along one direction before the axes take their share: the plot itself
// when it is fixed, else four fifths of the chart less its margins.
double pzChart::estimatedPlotExtent(bool vertical) const {
    const std::size_t a = vertical ? 1 : 0;
    const std::size_t b = vertical ? 3 : 2;
    if (mHasFixedPlotArea)
        return static_cast<double>(mPlotBounds[b]) - static_cast<double>(mPlotBounds[a]);
    const double inner = (static_cast<double>(mChartBounds[b]) - static_cast<double>(mChartMargins[b])) -
                         (static_cast<double>(mChartBounds[a]) + static_cast<double>(mChartMargins[a]));
    return inner / kPlotShareOfChart;
}

namespace {

// Every valid bubble's reach along value index v: its value less and plus its radius, turned
// into data units over the estimated extent; joined to the range given.
Range widenedByBubbles(const pzDataManager& data, const pzBaseChart& type, const pzBubbleChart1D& bubbles,
                       std::int32_t v, Range range, double extent) {
    if (extent <= 0.0 || range.lo > range.hi)
        return range;
    const double unitsPerDevice = (range.hi - range.lo) / extent;
    Range widened = range;
    for (std::int32_t s = 0; s < data.getNumOfChartSeries(); ++s) {
        for (std::int32_t i = 0; i < data.getNumOfItems(s); ++i) {
            if (!type.isValidItem(s, i) || !type.isValidValue(s, 2, i))
                continue;
            const double value = data.getValue(s, v, i);
            const double r = static_cast<double>(bubbles.getRadiusDC(s, i)) * unitsPerDevice;
            widened.joinPair(value - r, value + r);
        }
    }
    return widened;
}

} // namespace

// Bubbles on the edge of a value range would be cut in half by the plot's edge: the value
// axis (and the x axis of x/y bubbles) grows by each bubble's radius.
void pzChart::setUpBubbleChartAxisLimits() {
    const pzDataManager& data = *mDataManager;
    const pzBaseChart& type = *mChartType;
    const auto* bubbles = dynamic_cast<const pzBubbleChart1D*>(&type);
    const bool horizontal = type.getIsHorizontal();
    const std::int32_t series = data.getNumOfChartSeries();
    Range xs;
    for (std::int32_t s = 0; s < series; ++s)
        xs.joinPair(data.getMinValue(s, 0), data.getMaxValue(s, 0));
    if (bubbles && type.getID() == kBubbleChart2D)
        xs = widenedByBubbles(data, type, *bubbles, 0, xs, estimatedPlotExtent(horizontal));
    setLimits(0, xs.lo, xs.hi, data.getDataType(0));

    if (type.getIsStacked()) {
        setLimits(1, data.getMaxNegativeStackedSum(), data.getMaxPositiveStackedSum(), data.getDataType(1));
        return;
    }
    const bool withReference = referenceJoinsLimits();
    const double ref = type.getReferenceValue();
    Range values;
    for (std::int32_t s = 0; s < series; ++s)
        values.joinPair(data.getMinValue(s, 1), data.getMaxValue(s, 1));
    if (withReference)
        values.join(ref);
    if (bubbles)
        values = widenedByBubbles(data, type, *bubbles, 1, values, estimatedPlotExtent(!horizontal));
    if (withReference)
        values.join(ref);
    setLimits(1, values.lo, values.hi, data.getDataType(1));
}

// Counts start at nothing; an ogive climbs to its series' whole total.
void pzChart::setUpHistogramAxisLimits() {
    pzDataManager& data = *mDataManager;
    const auto* histogram = dynamic_cast<const pzHistogram*>(mChartType.get());
    const bool ogives = histogram && histogram->doDrawOgives();
    Range classes;
    for (std::int32_t s = 0; s < data.getNumOfChartSeries(); ++s)
        classes.joinPair(data.getMinValue(s, 0), data.getMaxValue(s, 0));
    setLimits(0, classes.lo, classes.hi, data.getDataType(0));
    double hi = -pzLimits::kMaxDoubleValue;
    if (mChartType->getIsStacked()) {
        hi = ogives ? data.getPositiveStackedSumTotal() : data.getMaxPositiveStackedSum();
    } else {
        for (std::int32_t s = 0; s < data.getNumOfChartSeries(); ++s)
            hi = std::max(hi, ogives ? data.getSum(s, 1) : data.getMaxValue(s, 1));
    }
    setLimits(1, 0.0, hi, data.getDataType(1));
}

// The whiskers reach percentiles that may lie beyond the values themselves (interpolated).
void pzChart::setUpBoxPlotAxisLimits() {
    const pzDataManager& data = *mDataManager;
    const auto* box = dynamic_cast<const pzBoxPlot*>(mChartType.get());
    setUpCartesianAxisLimits();
    if (!box)
        return;
    Range values;
    for (std::int32_t s = 0; s < data.getNumOfChartSeries(); ++s) {
        values.joinPair(data.getMinValue(s, 1), data.getMaxValue(s, 1));
        values.join(data.getPercentile(s, 1, static_cast<double>(box->getMinPercentile())));
        values.join(data.getPercentile(s, 1, static_cast<double>(box->getMaxPercentile())));
    }
    setLimits(1, values.lo, values.hi, data.getDataType(1));
}
