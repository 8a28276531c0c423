/*
 * Turns the slices named in one explode call into one flag per slice, which the queries then read.
 * The flags stay empty until setUpExplodeFlags runs, so hasExplodes and doExplode answer false
 * before that.
 */
#include "chart/types/pie/pzPieChartExplodeItem.h"

#include "base/pzLogFile.h"

#include <algorithm>
#include <cmath>
#include <limits>

pzPieChartExplodeItem::pzPieChartExplodeItem(const std::vector<std::int32_t>& indices, float relativeOffset)
    : mRelativeOffset(relativeOffset), mExplodeIndices(indices) {}

pzPieChartExplodeItem::pzPieChartExplodeItem(const std::vector<std::int32_t>& indices, float relativeOffset,
                                             bool doSlant)
    : mRelativeOffset(relativeOffset), mDoSlant(doSlant), mExplodeIndices(indices) {}

bool pzPieChartExplodeItem::hasExplodes() const {
    return std::any_of(mExplodeFlags.begin(), mExplodeFlags.end(), [](std::int16_t f) { return f != 0; });
}

// Takes a 0-based slice position; a negative one or one past the flags counts as not exploded.
bool pzPieChartExplodeItem::doExplode(std::int32_t slice) const {
    return slice >= 0 && static_cast<std::size_t>(slice) < mExplodeFlags.size() &&
           mExplodeFlags[static_cast<std::size_t>(slice)] != 0;
}

bool pzPieChartExplodeItem::names(std::int32_t value) const {
    return std::find(mExplodeIndices.begin(), mExplodeIndices.end(), value) != mExplodeIndices.end();
}

void pzPieChartExplodeItem::setUpExplodeFlags(std::int32_t numOfItems, const std::vector<std::int32_t>& indices,
                                              const std::vector<double>& values) {
    const std::size_t n = values.size();
    // Flags are rebuilt from zero, so a repeated set-up leaves nothing over from the previous
    // slices.
    mExplodeFlags.assign(n, 0);
    if (mExplodeIndices.empty())
        return;
    if (names(kExplodeAll)) {
        std::fill(mExplodeFlags.begin(), mExplodeFlags.end(), std::int16_t{1});
        return;
    }
    // Names are 1-based and indices 0-based: name 3 flags the slice whose index is 2, wherever it
    // stands in the slice order.
    for (std::size_t j = 0; j < n && j < indices.size(); ++j)
        for (std::int32_t e : mExplodeIndices)
            if (e > 0 && e <= numOfItems && e == indices[j] + 1)
                mExplodeFlags[j] = 1;
    // The minimum and maximum below are dereferenced, which needs at least one value.
    if (n == 0)
        return;
    const double eps = std::numeric_limits<double>::epsilon();
    double absMax = 0.0;
    for (double v : values)
        absMax = std::max(absMax, std::fabs(v));
    // Scales with the largest value; the added eps keeps the strict comparison true when all
    // values are zero. Slices tied for the extreme are all flagged.
    const double tolerance = eps * absMax + eps;
    const auto markEqual = [&](double target) {
        for (std::size_t j = 0; j < n; ++j)
            if (std::fabs(values[j] - target) < tolerance)
                mExplodeFlags[j] = 1;
    };
    if (names(kExplodeMin))
        markEqual(*std::min_element(values.begin(), values.end()));
    if (names(kExplodeMax))
        markEqual(*std::max_element(values.begin(), values.end()));
}

void pzPieChartExplodeItem::dump(std::int16_t level) const {
    if (level == 0)
        return;
    pzLogFile::write(L"relativeOffset: ", mRelativeOffset);
    pzLogFile::write(L"absoluteFactor: ", mAbsoluteFactor);
    pzLogFile::write(L"doSlant: ", mDoSlant ? 1 : 0);
    pzLogFile::write(L"explodeIndices: ", mExplodeIndices);
    pzLogFile::write(L"explodeFlags: ", mExplodeFlags);
}
