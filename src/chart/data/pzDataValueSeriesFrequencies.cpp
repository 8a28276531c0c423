// Categories, frequency tables and the mode of a value series.
#include "chart/data/pzDataValueSeries.h"

#include "base/pzMath.h"
#include "errors/pzError.h"

#include <algorithm>
#include <cmath>
#include <new>

using Trelvin::pzMath;

namespace {

// Builds the site text of an error from the class name, the method and a number that tells the
// failure points within one method apart.
std::wstring at(const wchar_t* site) {
    return std::wstring(pzDataValueSeries::kClassName) + site;
}

} // namespace

// Reduces the valid values to their distinct ones: sorting puts equal values side by side, and one
// pass keeps one of each run, so 3, 1, 3, 2 become 1, 2, 3. The comparison is exact, unlike the
// tolerance in calculateMode().
void pzDataValueSeries::setUpCategories() {
    try {
        // Room for the worst case, all values distinct, is taken up front, so the indexed writes
        // below stay inside the vector.
        mCategories.assign(mValues.size(), 0.0);
    } catch (const std::bad_alloc&) {
        mCategories.clear();
        setError(pzError::kOutOfMemory, at(L"/setUpCategories/1"));
        return;
    }
    sortForOrderStatistics();
    std::size_t stored = 0;
    bool hasCurrent = false;
    double current = 0.0;
    for (double v : mValues) {
        if (!isValidNumber(v))
            continue;
        // A value is stored once a different one follows, which leaves the last one to the step
        // after the loop. hasCurrent keeps the initial 0.0 from being stored as a category.
        if (hasCurrent && v != current)
            mCategories[stored++] = current;
        current = v;
        hasCurrent = true;
    }
    if (hasCurrent)
        mCategories[stored++] = current;
    mCategories.resize(stored);
    mCategories.shrink_to_fit();
}

void pzDataValueSeries::attachCategories(std::vector<double>& target) {
    try {
        target.insert(target.end(), mCategories.begin(), mCategories.end());
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/attachCategories/1"));
    }
}

// Turns the series into its own frequency table: the counts replace the data, so getNumOfValues()
// then answers the number of classes. What was known about the old values is reset with them.
void pzDataValueSeries::finishFrequencies(std::vector<double> counts) {
    mValues.swap(counts);
    initSeriesFlags();
    initCounts();
    initCalculationFlags();
}

void pzDataValueSeries::setUpDataFrequencies(const std::vector<double>& classes) {
    std::vector<std::int32_t> counters;
    try {
        // The counters are allocated before the categories are overwritten, so a failure here
        // leaves the series as it was.
        counters.assign(classes.size(), 0);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/setUpDataFrequencies/3"));
        return;
    }
    try {
        mCategories = classes;
    } catch (const std::bad_alloc&) {
        mCategories.clear();
        setError(pzError::kOutOfMemory, at(L"/setUpDataFrequencies/1"));
        return;
    }
    // Classes come sorted from the manager, so a binary search finds the first equal one.
    const bool sorted = std::is_sorted(mCategories.begin(), mCategories.end());
    // Only exact matches count: classes 1, 2, 5 and values 1, 1, 3, 5 give 2, 0, 1, and the 3 is
    // dropped. Both searches stop at the first equal class, so a repeated class keeps a count of
    // 0.
    for (double v : mValues) {
        if (!isValidNumber(v))
            continue;
        if (sorted) {
            const auto found = std::lower_bound(mCategories.begin(), mCategories.end(), v);
            if (found != mCategories.end() && *found == v)
                ++counters[static_cast<std::size_t>(found - mCategories.begin())];
            continue;
        }
        const auto found = std::find(mCategories.begin(), mCategories.end(), v);
        if (found != mCategories.end())
            ++counters[static_cast<std::size_t>(found - mCategories.begin())];
    }
    std::vector<double> counts;
    try {
        counts.assign(counters.begin(), counters.end());
    } catch (const std::bad_alloc&) {
        // The categories are already the new classes, so the old data must not stay behind and
        // pass for their counts.
        mValues.clear();
        setError(pzError::kOutOfMemory, at(L"/setUpDataFrequencies/2"));
        return;
    }
    finishFrequencies(std::move(counts));
}

void pzDataValueSeries::setUpRangeFrequencies(bool doMoveHigher, bool doIncludeEnds, double rangeMinValue,
                                              double rangeMaxValue, std::int32_t numOfSteps) {
    // Without a step or with an empty range no class has a width.
    if (numOfSteps < 1 || !(rangeMaxValue > rangeMinValue) || !std::isfinite(rangeMaxValue - rangeMinValue)) {
        setError(pzError::kScalingError, at(L"/setUpRangeFrequencies/6"));
        return;
    }
    // The tolerance settles values on a class edge. For 0 to 10 in 5 steps it is 1e-08, so a 2
    // moved higher falls into class 1 and moved lower into class 0.
    const double tolerance = (rangeMaxValue - rangeMinValue) * 1e-09;
    const double width = (rangeMaxValue - rangeMinValue) / numOfSteps;
    const std::int64_t numOfClasses = doIncludeEnds ? std::int64_t{numOfSteps} + 2 : numOfSteps;
    std::vector<std::int32_t> counters;
    try {
        counters.assign(static_cast<std::size_t>(numOfClasses), 0);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/setUpRangeFrequencies/5"));
        return;
    }
    try {
        mCategories.clear();
        mCategories.reserve(static_cast<std::size_t>(numOfClasses));
        for (std::int64_t i = 0; i < numOfClasses; ++i)
            mCategories.push_back(rangeMinValue + static_cast<double>(i) * width);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/setUpRangeFrequencies/1"));
        return;
    }
    const std::int64_t below = 0;
    const std::int64_t above = numOfClasses - 1;
    const std::int64_t offset = doIncludeEnds ? 1 : 0;
    for (double v : mValues) {
        if (!isValidNumber(v))
            continue;
        const double x = doMoveHigher ? v + tolerance : v - tolerance;
        // Moved higher, a 10 lies above the range 0 to 10; moved lower, a 0 lies below it. Such
        // values are counted only when the end classes exist.
        const bool isBelow = doMoveHigher ? x < rangeMinValue : x <= rangeMinValue;
        const bool isAbove = doMoveHigher ? x >= rangeMaxValue : x > rangeMaxValue;
        std::int64_t counter = 0;
        if (isBelow || isAbove) {
            if (!doIncludeEnds)
                continue;
            counter = isBelow ? below : above;
        } else {
            // The offset skips the class below the range, which takes counter 0 when the ends are
            // included.
            counter = static_cast<std::int64_t>((x - rangeMinValue) / width) + offset;
        }
        if (counter < 0 || counter >= numOfClasses) {
            setError(pzError::kIndexOutOfRange,
                     at(doMoveHigher ? L"/setUpRangeFrequencies/2" : L"/setUpRangeFrequencies/3"));
            return;
        }
        ++counters[static_cast<std::size_t>(counter)];
    }
    std::vector<double> counts;
    try {
        counts.assign(counters.begin(), counters.end());
    } catch (const std::bad_alloc&) {
        mValues.clear();
        setError(pzError::kOutOfMemory, at(L"/setUpRangeFrequencies/4"));
        return;
    }
    finishFrequencies(std::move(counts));
}

// Walks the runs of the sorted valid values and keeps the starts of the longest: 1, 1, 2, 3, 3
// writes 1 and 3 and answers 2. If no value repeats, each one is a mode.
std::int32_t pzDataValueSeries::calculateMode(std::int32_t, double* modes) {
    if (modes == nullptr || numOfValid() <= 0)
        return 0;
    sortForOrderStatistics();
    const std::int32_t first = firstValidSorted();
    if (first < 0)
        return 0;
    // Runs of equal neighbours; the longest runs win, in ascending order of their values.
    std::int32_t written = 0;
    std::int32_t bestLength = 0;
    std::size_t i = static_cast<std::size_t>(first);
    while (i < mValues.size() && mValues[i] <= mUpperLimit) {
        std::size_t end = i + 1;
        // Each value is compared with its neighbour, not with the start of the run, so a long run
        // may span more than the epsilon.
        while (end < mValues.size() && mValues[end] <= mUpperLimit &&
               pzMath::abs(mValues[end] - mValues[end - 1]) < pzMath::kEpsilon)
            ++end;
        const auto length = static_cast<std::int32_t>(end - i);
        if (length > bestLength) {
            // A longer run discards the modes written so far; their entries are overwritten.
            bestLength = length;
            written = 0;
        }
        if (length == bestLength)
            modes[written++] = mValues[i];
        i = end;
    }
    return written;
}
