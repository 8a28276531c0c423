/*
 * Looks up stored curve-fitting results by chart, series and fit type. The coefficient getters go
 * through find, which scans the list in its stored order, and turn a missing record into 0, while
 * getNthItem goes by position.
 */
#include "chart/overlays/pzCurveFittingData.h"

// Replaces the whole list with a copy; other must not be null.
void pzCurveFittingData::set(const pzCurveFittingData* other) {
    if (other != this)
        mItems = other->mItems;
}

const pzCurveFittingDataItem* pzCurveFittingData::find(std::int32_t chartIndex, std::int32_t seriesIndex,
                                                       std::int16_t fitType) const {
    for (const auto& item : mItems)
        if (item.chartIndex == chartIndex && item.seriesIndex == seriesIndex && item.fitType == fitType)
            return &item;
    return nullptr;
}

double pzCurveFittingData::getCorrCoefficient(std::int32_t chartIndex, std::int32_t seriesIndex,
                                              std::int16_t fitType) const {
    const pzCurveFittingDataItem* item = find(chartIndex, seriesIndex, fitType);
    return item ? item->corrCoefficient : 0.0;
}

double pzCurveFittingData::getNthCoefficient(std::int32_t chartIndex, std::int32_t seriesIndex,
                                             std::int16_t fitType, std::int32_t n) const {
    const pzCurveFittingDataItem* item = find(chartIndex, seriesIndex, fitType);
    // n counts from 0. The stored count is not tied to the array's size, so both limits are
    // needed: a count of 3 answers n up to 2, a count of 12 only up to 10.
    if (!item || n < 0 || n >= item->numOfCoefficients || n >= pzCurveFittingDataItem::kMaxNumOfCoefficients)
        return 0.0;
    return item->coefficients[static_cast<std::size_t>(n)];
}

const pzCurveFittingDataItem* pzCurveFittingData::getNthItem(std::int32_t n) const {
    return n >= 0 && n < getNumOfItems() ? &mItems[static_cast<std::size_t>(n)] : nullptr;
}
