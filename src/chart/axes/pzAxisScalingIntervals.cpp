/*
 * Picks a round tick length for an axis range and counts how many steps of it cover the range. The
 * search builds a table of candidate lengths, one row per number of intervals and one column per
 * scale factor, each with the amount by which its ticks overshoot the limits. bestNumbers then
 * finds the best row for each factor, markValid rules out factors that miss a predefined limit,
 * and chooseInterval settles on one length. calculateIntervalLength decides between this search
 * and a plain division; with both limits predefined it must run before calculateNumOfIntervals,
 * which then returns the count stored in the object.
 */
#include "chart/axes/pzAxisScaling.h"

#include "base/pzMath.h"
#include "errors/pzError.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

using Trelvin::pzMath;

// Returns the multiple of length at or below lo, or lo itself when it already is a multiple within
// rounding. With length 5, 7 gives 5 and -7 gives -10.
double pzAxisScaling::alignStart(double lo, double length, double tolerance) {
    double r = std::fmod(lo, length);
    // fmod can leave almost a whole length for an exact multiple: 0.3 by 0.1 leaves about
    // 0.09999999999999998. Without this test the start would drop a full interval too low.
    if (std::fabs(std::fabs(r) - length) < tolerance)
        r = 0.0;
    else if (r < 0.0)
        r += length;
    return lo - r;
}

namespace {
// How many characters a default-formatted stream writes for x: at most six significant
// digits in general notation. Plain snprintf of "%g" writes the same text.
std::size_t shortestTextLength(double x) {
    char text[64];
    const int n = std::snprintf(text, sizeof text, "%g", x);
    return n < 0 ? 0 : static_cast<std::size_t>(n);
}

// One table cell: a tick length and the total distance by which ticks of that length reach past
// both limits.
struct Candidate {
    double length = 0.0;
    double extension = 0.0;
};

// Candidate tables: rows by number of intervals from minNum, columns by scale factor.
void makeCandidates(double lo, double hi, std::int32_t minNum, std::int32_t maxNum, std::int32_t numOfScales,
                    const double* scales, std::vector<Candidate>& table) {
    for (std::int32_t n = minNum; n <= maxNum; ++n) {
        // hi must lie above lo, because the logarithm of d below has no finite value otherwise.
        const double d = (hi - lo) / n;
        for (std::int32_t j = 0; j < numOfScales; ++j) {
            const double s = scales[j];
            // The smallest s times a power of ten that is not below d, so n intervals of it are at
            // least as long as the range. For 3 to 97 with n = 5 and s = 2, d is 18.8 and the
            // length becomes 20.
            const double length = s * std::pow(10.0, std::ceil(std::log10(d) - std::log10(s)));
            const double start = pzAxisScaling::alignStart(lo, length, pzMath::kEpsilon);
            const double k = std::ceil((hi - start) / length);
            // Adds the overshoot above hi to the one below lo. In the example the ticks run from 0
            // to 100, which gives 3 + 3 = 6. The max removes a slightly negative result of
            // rounding.
            const double extension = std::max(0.0, (length * k + start) + (lo - start) - hi);
            table.push_back({length, extension});
        }
    }
}

// Steps 2 to 4 of the search on a filled table; `valid` holds the factors' validity.
double chooseInterval(double lo, double hi, std::int32_t minNum, std::int32_t numOfScales,
                      const std::vector<Candidate>& table, const std::vector<std::int32_t>& bestNums,
                      const std::vector<bool>& valid) {
    // The row offset is relative to minNum, so n must lie between minNum and the last row's count.
    const auto at = [&](std::int32_t n, std::int32_t j) -> const Candidate& {
        return table[static_cast<std::size_t>((n - minNum) * numOfScales + j)];
    };
    // The first valid factor seeds each comparison below. Without one the result is 0, which is
    // not a usable length.
    std::int32_t j0 = -1;
    for (std::int32_t j = 0; j < numOfScales && j0 < 0; ++j)
        if (valid[static_cast<std::size_t>(j)])
            j0 = j;
    if (j0 < 0)
        return 0.0;
    std::int32_t best = j0;
    bool unique = true;
    for (std::int32_t j = j0 + 1; j < numOfScales; ++j) {
        if (!valid[static_cast<std::size_t>(j)])
            continue;
        // First criterion: the factor whose best number of intervals is largest. A tie only clears
        // the flag, and a later, larger count sets it again.
        if (bestNums[static_cast<std::size_t>(j)] > bestNums[static_cast<std::size_t>(best)]) {
            best = j;
            unique = true;
        } else if (bestNums[static_cast<std::size_t>(j)] == bestNums[static_cast<std::size_t>(best)]) {
            unique = false;
        }
    }
    const std::int32_t row = bestNums[static_cast<std::size_t>(best)];
    if (unique)
        return at(row, best).length;
    // Second criterion: the smallest extension within the chosen row. Extensions closer than this
    // fraction of the range count as equal, so rounding noise does not decide between them.
    const double tolerance = std::fabs((hi - lo) * 1e-8);
    double reference = at(row, j0).extension;
    unique = true;
    best = j0;
    for (std::int32_t j = j0 + 1; j < numOfScales; ++j) {
        if (!valid[static_cast<std::size_t>(j)])
            continue;
        const double e = at(row, j).extension;
        if (std::fabs(e - reference) <= tolerance) {
            unique = false;
        } else if (e < reference) {
            best = j;
            reference = e;
            unique = true;
        }
    }
    if (unique)
        return at(row, best).length;
    // Last criterion: the shortest length among the valid factors of this row.
    double shortest = at(row, j0).length;
    for (std::int32_t j = j0 + 1; j < numOfScales; ++j)
        if (valid[static_cast<std::size_t>(j)] && at(row, j).length < shortest)
            shortest = at(row, j).length;
    return shortest;
}

// For each factor, finds the number of intervals with the smallest extension. Counting down with a
// strict comparison lets the larger number win a tie: if 10 and 5 intervals both fit exactly, 10
// stays.
std::vector<std::int32_t> bestNumbers(std::int32_t minNum, std::int32_t maxNum, std::int32_t numOfScales,
                                      const std::vector<Candidate>& table) {
    std::vector<std::int32_t> nums(static_cast<std::size_t>(numOfScales), minNum);
    std::vector<double> bestExtension(static_cast<std::size_t>(numOfScales), std::numeric_limits<double>::max());
    for (std::int32_t n = maxNum; n >= minNum; --n)
        for (std::int32_t j = 0; j < numOfScales; ++j) {
            const double e = table[static_cast<std::size_t>((n - minNum) * numOfScales + j)].extension;
            if (e < bestExtension[static_cast<std::size_t>(j)]) {
                bestExtension[static_cast<std::size_t>(j)] = e;
                nums[static_cast<std::size_t>(j)] = n;
            }
        }
    return nums;
}

// A predefined limit stays a tick only with a length that divides it.
void markValid(double lo, double hi, bool hasPredefinedMin, bool hasPredefinedMax,
               const std::vector<double>& lengths, std::vector<bool>& valid) {
    std::fill(valid.begin(), valid.end(), true);
    const double tolerance = (hi - lo) * 1e-8;
    // Tests one limit against each factor's length. If no length divides the limit, all factors
    // become valid again, so that chooseInterval still has something to choose from.
    const auto markBy = [&](double limit) {
        bool any = false;
        for (std::size_t j = 0; j < lengths.size(); ++j) {
            valid[j] = std::fabs(std::fmod(limit, lengths[j])) < tolerance;
            any = any || valid[j];
        }
        if (!any)
            std::fill(valid.begin(), valid.end(), true);
    };
    if (hasPredefinedMin)
        markBy(lo);
    if (hasPredefinedMax)
        markBy(hi);
}

// Collects each factor's length from the row that bestNumbers gave it, in factor order as
// markValid expects.
std::vector<double> lengthsAtBest(std::int32_t minNum, std::int32_t numOfScales, const std::vector<Candidate>& table,
                                  const std::vector<std::int32_t>& bestNums) {
    std::vector<double> lengths;
    for (std::int32_t j = 0; j < numOfScales; ++j)
        lengths.push_back(
            table[static_cast<std::size_t>((bestNums[static_cast<std::size_t>(j)] - minNum) * numOfScales + j)].length);
    return lengths;
}
} // namespace

// Returns the major tick length. On bad interval counts or limits it returns 0 with the error set,
// so callers check isError() before they use the result.
double pzAxisScaling::calculateIntervalLength(double lo, double hi) {
    if (mNumOfMajorIntervals < 0 || mNumOfMinorIntervals < 0) {
        setScalingError(L"calculateIntervalLength", 1);
        return 0.0;
    }
    verifyScalingLimits();
    if (isError())
        return 0.0;
    const std::int32_t n = mNumOfMajorIntervals;
    // A preset count leaves no choice of row: two predefined limits are simply divided, otherwise
    // the search runs on the single row n.
    if (n != 0) {
        if (mHasPredefinedMinUC && mHasPredefinedMaxUC)
            return (hi - lo) / n;
        return findBestInterval(lo, hi, mHasPredefinedMinUC, mHasPredefinedMaxUC, n, n, mUseIntegersOnly,
                                kNumOfScales, kScales);
    }
    if (mHasPredefinedMinUC && mHasPredefinedMaxUC) {
        // The count whose interval length reads shortest; ties go to more intervals. Without
        // any allowed count one interval spans the limits.
        std::int32_t chosen = 1;
        std::size_t shortest = std::numeric_limits<std::size_t>::max();
        for (std::int32_t k = 1; k <= mMaxNumOfMajorIntervals; ++k) {
            const double d = (hi - lo) / k;
            // Scales d to a number of about 1 to 10, so that only its digits count and not its
            // magnitude. For 0 to 100 with at most 10 intervals, 2 and 5 intervals read "5" and
            // "2", 4 reads "2.5" and 10 reads "10"; the tie between 2 and 5 goes to 5.
            const double p = std::pow(10.0, std::ceil(std::log10(d) - pzMath::kEpsilon) - 1.0);
            const std::size_t length = shortestTextLength(d / p);
            if (length <= shortest) {
                shortest = length;
                chosen = k;
            }
        }
        // The count has to be stored here, since calculateNumOfIntervals returns this field when
        // both limits are predefined.
        mNumOfMajorIntervals = chosen;
        return (hi - lo) / chosen;
    }
    // Ticks at multiples of a length include zero, so no such length spans limits on both sides of
    // zero in one interval. The plain distance is returned instead of searching.
    if (mMaxNumOfMajorIntervals == 1 && lo * hi < 0.0) {
        mNumOfMajorIntervals = 1;
        return hi - lo;
    }
    return findBestInterval(lo, hi, mHasPredefinedMinUC, mHasPredefinedMaxUC, 1, std::max(1, mMaxNumOfMajorIntervals),
                            mUseIntegersOnly, kNumOfScales, kScales);
}

// Runs the whole search for minNum to maxNum intervals and returns 0 for unusable arguments. The
// scales must be positive, as their logarithms are taken.
double pzAxisScaling::findBestInterval(double lo, double hi, bool hasPredefinedMin, bool hasPredefinedMax,
                                       std::int32_t minNum, std::int32_t maxNum, bool useIntegersOnly,
                                       std::int16_t numOfScales, const double* scales) const {
    if (minNum < 1 || maxNum < minNum || numOfScales < 1 || scales == nullptr)
        return 0.0;
    std::vector<Candidate> table;
    makeCandidates(lo, hi, minNum, maxNum, numOfScales, scales, table);
    const std::vector<std::int32_t> bestNums = bestNumbers(minNum, maxNum, numOfScales, table);
    std::vector<bool> valid(static_cast<std::size_t>(numOfScales), true);
    // Validity is judged on each factor's length at its own best count, so bestNums has to be
    // complete first.
    markValid(lo, hi, hasPredefinedMin, hasPredefinedMax, lengthsAtBest(minNum, numOfScales, table, bestNums), valid);
    double length = chooseInterval(lo, hi, minNum, numOfScales, table, bestNums, valid);
    // Raises a fractional length such as 0.5 to 1; lengths of 1 or more pass unchanged.
    if (useIntegersOnly && length < 1.0)
        length = 1.0;
    return length;
}

void pzAxisScaling::markValidScalings(double lo, double hi, bool hasPredefinedMin, bool hasPredefinedMax,
                                      std::int32_t numOfScales, const std::vector<double>& intervals,
                                      const std::vector<std::int32_t>& bestNums,
                                      std::vector<std::int16_t>& valid) const {
    // `intervals` is the length table, rows by number of intervals from 1, numOfScales to a row.
    std::vector<double> lengths;
    for (std::int32_t j = 0; j < numOfScales; ++j) {
        // The counts in bestNums start at 1 while rows start at 0, hence the subtraction.
        const std::size_t index = static_cast<std::size_t>((bestNums[static_cast<std::size_t>(j)] - 1) * numOfScales + j);
        // An entry beyond the table becomes 0. The remainder by 0 is NaN and fails the tolerance
        // test, so such a factor does not pass for a divisor of the limit.
        lengths.push_back(index < intervals.size() ? intervals[index] : 0.0);
    }
    std::vector<bool> flags(static_cast<std::size_t>(numOfScales), true);
    markValid(lo, hi, hasPredefinedMin, hasPredefinedMax, lengths, flags);
    valid.assign(flags.begin(), flags.end());
}

std::int32_t pzAxisScaling::calculateNumOfIntervals(double lo, double hi, double interval) const {
    if (mHasPredefinedMinUC && mHasPredefinedMaxUC)
        return mNumOfMajorIntervals;
    // Written as a negation so that NaN is refused too.
    if (!(interval > 0.0) || !std::isfinite(interval))
        return 0;
    double x = alignStart(lo, interval, pzMath::kEpsilon);
    std::int32_t count = 0;
    // Steps from the aligned start until hi is reached: 3 to 97 by 20 starts at 0 and takes 5
    // steps to 100. The epsilon avoids an extra step when rounding leaves x just short of hi. The
    // interval must be large enough to move x, or the loop would not end.
    while (x < hi - pzMath::kEpsilon) {
        x += interval;
        ++count;
    }
    return count;
}

void pzAxisScaling::findPossibleIntervals(double lo, double hi, std::vector<double>& intervals,
                                          std::vector<double>& extensions) const {
    std::vector<Candidate> table;
    makeCandidates(lo, hi, 1, mMaxNumOfMajorIntervals, kNumOfScales, kScales, table);
    // The caller sizes both vectors; entries that do not fit are dropped and the vectors do not
    // grow.
    for (std::size_t i = 0; i < table.size() && i < intervals.size() && i < extensions.size(); ++i) {
        intervals[i] = table[i].length;
        extensions[i] = table[i].extension;
    }
}

// Runs the later part of the search on a table laid out as findPossibleIntervals fills it, with
// rows from 1 interval. Vectors too small for the full table give 0, and the integer minimum of
// the other overload is not applied.
double pzAxisScaling::findBestInterval(double lo, double hi, const std::vector<double>& intervals,
                                       const std::vector<double>& extensions) const {
    const std::int32_t maxNum = mMaxNumOfMajorIntervals;
    if (maxNum < 1 || intervals.size() < static_cast<std::size_t>(maxNum) * kNumOfScales ||
        extensions.size() < intervals.size())
        return 0.0;
    std::vector<Candidate> table;
    for (std::size_t i = 0; i < static_cast<std::size_t>(maxNum) * kNumOfScales; ++i)
        table.push_back({intervals[i], extensions[i]});
    const std::vector<std::int32_t> bestNums = bestNumbers(1, maxNum, kNumOfScales, table);
    std::vector<bool> valid(kNumOfScales, true);
    markValid(lo, hi, mHasPredefinedMinUC, mHasPredefinedMaxUC, lengthsAtBest(1, kNumOfScales, table, bestNums), valid);
    return chooseInterval(lo, hi, 1, kNumOfScales, table, bestNums, valid);
}

// Array form of the method above: bestNums and valid must each have room for kNumOfScales
// elements.
void pzAxisScaling::markValidScalings(double lo, double hi, const std::vector<double>& intervals,
                                      const std::int32_t* bestNums, bool* valid) const {
    if (bestNums == nullptr || valid == nullptr)
        return;
    const std::vector<std::int32_t> nums(bestNums, bestNums + kNumOfScales);
    std::vector<std::int16_t> flags;
    markValidScalings(lo, hi, mHasPredefinedMinUC, mHasPredefinedMaxUC, kNumOfScales, intervals, nums, flags);
    for (std::size_t j = 0; j < flags.size(); ++j)
        valid[j] = flags[j] != 0;
}
