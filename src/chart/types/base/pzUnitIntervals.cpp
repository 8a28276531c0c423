/*
 * Works out how long one x unit is in device units and moves date items to the middle of theirs.
 * The smallest x of all series is the natural start for measuring the unit, and the measured width
 * is what the date shift halves. Without an interval scaling the width is 0 and points stay put.
 */
#include "chart/types/base/pzUnitIntervals.h"

#include "chart/axes/pzAxisScaling.h"
#include "chart/types/base/pzBaseChart.h"

#include <cmath>

namespace pzUnitIntervals {

double smallestX(const pzBaseChart& chart) {
    const std::int32_t n = chart.getNumOfChartSeries();
    if (n < 1)
        return 0.0;
    double lowest = chart.getMinValue(0, 0);
    for (std::int32_t s = 1; s < n; ++s) {
        const double x = chart.getMinValue(s, 0);
        if (x < lowest)
            lowest = x;
    }
    return lowest;
}

float widthDC(const pzBaseChart& chart, double minX, double unit) {
    pzAxisScaling* scaling = chart.getIntervalScaling();
    if (scaling == nullptr)
        return 0.0f;
    // On a reversed scaling the larger x maps to the smaller position, so only the absolute
    // difference is a length.
    return std::fabs(static_cast<float>(scaling->mapValue(minX)) - static_cast<float>(scaling->mapValue(minX + unit)));
}

void centreOnDate(const pzBaseChart& chart, float width, float* point) {
    pzAxisScaling* scaling = chart.getIntervalScaling();
    if (scaling == nullptr || !scaling->getHasDateComponents() || scaling->getHasTimeComponents())
        return;
    const float half = 0.5f * width;
    if (chart.getIsHorizontal())
        point[1] += chart.getDoReverseYScaling() ? -half : half;
    else
        point[0] += chart.getDoReverseXScaling() ? -half : half;
}

} // namespace pzUnitIntervals
