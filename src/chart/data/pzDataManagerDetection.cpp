// The data manager's data-type and date-order detection, and the histogram's frequencies.
#include "chart/data/pzDataManager.h"

#include "base/pzMath.h"
#include "base/pzMathUtils.h"
#include "chart/data/pzDataChartSeries.h"
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataRawInput.h"
#include "chart/data/pzDataStackedSeries.h"
#include "errors/pzError.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzUserSettings.h"
#include "values/pzFormatDateTime.h"

#include <algorithm>
#include <new>

using Trelvin::pzDataConstants;

namespace {

// Puts the class name before the site, so an error names the method and the numbered place in it.
std::wstring at(const wchar_t* site) {
    return std::wstring(pzDataManager::kClassName) + site;
}

} // namespace

// Raw series are numbered group by group: with m = 2, chart series 1 owns raw series 2 and 3,
// which is what i * m + k yields.
void pzDataManager::determineDataType(std::int32_t m) {
    for (std::int32_t i = 0; i < mRawInput->getNumOfChartSeries(); ++i) {
        for (std::int32_t k = 0; k < m; ++k) {
            // Starts afresh for each raw series, so nothing passes from one to the next through
            // this string. The order that counts is settled in determineDateOrder().
            std::wstring order = L"???";
            mRawInput->determineDataType(i * m + k, order);
        }
    }
}

// Runs after the data types are known, since it looks only at date series. It reads the order from
// the data as far as it can, then falls back on the separator, the settings or a default.
void pzDataManager::determineDateOrder(std::int32_t m) {
    bool hasDates = false;
    // Looking at the first group is enough: getNthDataType() wraps its index round the type list,
    // so each group shares the same types.
    for (std::int32_t k = 0; k < m && !hasDates; ++k)
        hasDates = mRawInput->getNthDataType(k) == pzDataConstants::kDateTime;
    // Without dates, the raw input and the user's format settings both stay as they are.
    if (!hasDates)
        return;
    std::wstring order = L"???";
    // The slots hold the date separator, the time separator and the year format, in the order in
    // which they are written to the settings at the end.
    std::int16_t ids[3] = {pzFormatDateTime::kUndefined, pzFormatDateTime::kUndefined, pzFormatDateTime::kUndefined};
    pzFormatSettings* format = mUserSettings != nullptr ? mUserSettings->getFormatSettings() : nullptr;
    bool complete = false;
    // order and ids are handed on from series to series, and the search stops at the first one
    // that leaves no '?' in the order.
    for (std::int32_t i = 0; i < mRawInput->getNumOfChartSeries() && !complete; ++i) {
        for (std::int32_t j = 0; j < m && !complete; ++j) {
            if (mRawInput->getNthDataType(j) != pzDataConstants::kDateTime)
                continue;
            mRawInput->determineDateOrder(i * m + j, order, ids);
            complete = order.find(L'?') == std::wstring::npos;
        }
    }
    if (!complete) {
        // The data leaves the order open, as 03.04.2021 would. A dot as separator decides for day
        // first, whatever the settings say; only without it do the settings count, and MDY is the
        // last resort.
        if (ids[0] == pzFormatDateTime::kDateSeparatorDot) {
            order = L"DMY";
        } else if (format == nullptr || !format->isDateOrderDefined()) {
            order = L"MDY";
        } else {
            const std::wstring settingsOrder = pzFormatDateTime::toDateOrder(format->getDateOrderID());
            // The data may have shown only that the year comes last. Settings of YMD then
            // contradict it and raise an error, while DMY or MDY fill the gap. If the third place
            // is still '?', any order from the settings is accepted.
            const bool yearLast = order.size() > 2 && order[2] == L'Y';
            if (yearLast && !(settingsOrder.size() > 2 && settingsOrder[2] == L'Y')) {
                setError(pzError::kInvalidChartData, at(L"/determineDateTimeOrder/1"));
                return;
            }
            order = settingsOrder;
        }
    }
    // The same id goes to the raw input and to the format settings so that both work with one
    // order; without settings the raw input alone gets it.
    const std::int16_t id = pzFormatDateTime::toDateOrderID(order);
    mRawInput->setDateOrderID(id);
    if (format == nullptr)
        return;
    format->setDateOrderID(id);
    format->setDateSeparatorID(ids[0]);
    format->setTimeSeparatorID(ids[1]);
    format->setYearFormatID(ids[2]);
}

// Works in two passes: the first gathers the classes of all series, the second counts each series
// against the full list. Series with the categories 2, 5 and 1, 5 both end up with the classes 1,
// 2, 5.
void pzDataManager::setUpDataFrequencies() {
    std::vector<double> classes;
    try {
        for (std::size_t s = 0; s < mChartSeries.size(); ++s) {
            mChartSeries[s]->setUpCategories();
            if (copyChartSeriesError(s))
                return;
            mChartSeries[s]->attachCategories(classes);
            if (copyChartSeriesError(s))
                return;
            // std::unique drops only equal neighbours, so the sort has to come first.
            std::sort(classes.begin(), classes.end());
            classes.erase(std::unique(classes.begin(), classes.end()), classes.end());
        }
        // Must not be merged with the loop above: the first series would miss classes that only
        // later series bring in.
        for (std::size_t s = 0; s < mChartSeries.size(); ++s) {
            mChartSeries[s]->setUpDataFrequencies(classes);
            if (copyChartSeriesError(s))
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/setUpDataFrequencies/1"));
        return;
    }
    setUpMinMaxNumOfItems();
}

void pzDataManager::setUpRangeFrequencies(double rangeMin, double rangeMax, bool hasUserMin, bool hasUserMax,
                                          std::int32_t numOfSteps, bool doMoveHigher, bool doIncludeEnds) {
    if (mChartSeries.empty())
        return;
    for (std::int32_t v = 0; v < getNumOfValueSeries(); ++v) {
        // Interval series hold positions instead of measured values, so they get no ranges.
        if (getDataType(v) == pzDataConstants::kInterval)
            continue;
        double lower = rangeMin;
        double upper = rangeMax;
        if (!hasUserMin) {
            // The lowest value of all chart series becomes the common start, so their ranges line
            // up. Minima of 3 and 1 with maxima of 8 and 12 give 1 to 12 for each series.
            lower = mChartSeries[0]->getMinValue(v);
            for (std::size_t s = 1; s < mChartSeries.size(); ++s)
                lower = Trelvin::pzMath::min(lower, mChartSeries[s]->getMinValue(v));
        }
        if (!hasUserMax) {
            upper = mChartSeries[0]->getMaxValue(v);
            for (std::size_t s = 1; s < mChartSeries.size(); ++s)
                upper = Trelvin::pzMath::max(upper, mChartSeries[s]->getMaxValue(v));
        }
        // Values that are all alike still make a histogram: one unit wide around them. A
        // range of no width that the script gave stays an error.
        if (!hasUserMin && !hasUserMax && lower == upper) {
            // If all values are 7, the histogram runs from 6.5 to 7.5.
            lower -= 0.5;
            upper += 0.5;
        }
        for (std::size_t s = 0; s < mChartSeries.size(); ++s) {
            mChartSeries[s]->setUpRangeFrequencies(doMoveHigher, doIncludeEnds, lower, upper, numOfSteps);
            if (copyChartSeriesError(s))
                return;
        }
    }
    setUpMinMaxNumOfItems();
}

void pzDataManager::sortDataFrequencies(std::int32_t s, std::int16_t sortFlag, bool byStackedSums) {
    if (s < 0 || s >= getNumOfChartSeries())
        return;
    if (sortFlag != kSortAscending && sortFlag != kSortDescending)
        return;
    std::vector<double> keys;
    // One key per item: either the positive sum of each stack or value series 1 of chart series s.
    if (byStackedSums) {
        for (const auto& stack : mStackedSeries)
            keys.push_back(stack->getPositiveStackedSum());
    } else {
        keys = mChartSeries[static_cast<std::size_t>(s)]->getValues(1);
    }
    if (sortFlag == kSortDescending)
        Trelvin::pzMathUtils::sortDownWithIndices(keys, mSortIndices);
    else
        Trelvin::pzMathUtils::sortUpWithIndices(keys, mSortIndices);
    // The indices are used as positions in the stack list, so the list is rebuilt only if both
    // have the same length.
    if (byStackedSums && mSortIndices.size() == mStackedSeries.size()) {
        std::vector<std::unique_ptr<pzDataStackedSeries>> reordered;
        for (std::int32_t index : mSortIndices)
            reordered.push_back(std::make_unique<pzDataStackedSeries>(mStackedSeries[static_cast<std::size_t>(index)].get()));
        mStackedSeries.swap(reordered);
    }
    // Value series 0 and 1 move by the same indices in each chart series, which keeps every pair
    // together and the series aligned with each other.
    for (std::size_t c = 0; c < mChartSeries.size(); ++c) {
        mChartSeries[c]->rearrange(0, mSortIndices);
        mChartSeries[c]->rearrange(1, mSortIndices);
        // Leaves only the loop, so the item counts below are renewed even after an error.
        if (copyChartSeriesError(c))
            break;
    }
    setUpMinMaxNumOfItems();
}
