/*
 * Slides a window over the weighted item values with a running sum and a count of valid items, and
 * writes one mean per window from the output offset on.
 */
#include "chart/overlays/pzMovingAverageMean.h"


pzMovingAverageMean::pzMovingAverageMean(const pzUserSettings* settings, std::int32_t series,
                                         std::int32_t intervals) {
    start(settings, series, intervals);
}

pzMovingAverageMean::~pzMovingAverageMean() = default;

// Windows before the first one holding a valid item take the first valid item's value; a
// window without valid items repeats the previous window's value.
void pzMovingAverageMean::smooth(std::vector<double>& values) const {
    const std::int32_t total = getNumOfItems();
    const std::int32_t n = getNumOfIntervals();
    if (n < 1 || n > total)
        return;
    const std::size_t o = getOutputOffset();
    double sum = 0.0;
    std::int32_t count = 0;
    // Loads all but the last item of the first window, as each step below adds one item, stores
    // the mean and drops one. For values 1, 2, 3, 4 and n = 3 the sum starts at 3, then 6 / 3
    // gives 2 and 9 / 3 gives 3.
    for (std::int32_t i = 0; i < n - 1; ++i) {
        if (isValidItem(i)) {
            sum += getWeightedValue(i);
            ++count;
        }
    }
    double held = 0.0;
    // Without any valid item the vector is left as it came.
    if (count == 0) {
        std::int32_t first = n - 1;
        while (first < total && !isValidItem(first))
            ++first;
        if (first == total)
            return;
        held = getWeightedValue(first);
    }
    for (std::int32_t k = 0; k + n <= total; ++k) {
        const std::int32_t entering = k + n - 1;
        if (isValidItem(entering)) {
            sum += getWeightedValue(entering);
            ++count;
        }
        const double result = count > 0 ? sum / static_cast<double>(count) : held;
        held = result;
        values.at(o + static_cast<std::size_t>(k)) = result;
        if (isValidItem(k)) {
            sum -= getWeightedValue(k);
            --count;
        }
    }
}
