/*
 * Holds one series of doubles with its data type and validity limits, and computes its statistics
 * on demand. Loading runs through take(), which resets everything, moves the values in, reads the
 * sign markers of date-times and lets setUpValues() sort, reverse or thin out the values. Each
 * statistic is computed at its first request, stored in mStat and marked in mHas; changing a limit
 * drops those results. Invalid values stay in the series and are left out of the sums, means,
 * extremes and moments. Median and percentile sort the stored values in place, so asking for them
 * changes the order that getValue() shows.
 */
#include "chart/data/pzDataValueSeries.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/data/pzDataConstants.h"
#include "errors/pzError.h"
#include "values/pzDateTime.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <new>
#include <typeinfo>
#include <unordered_set>
#include <utility>

using Trelvin::pzDataConstants;
using Trelvin::pzMath;

namespace {

// Start value for searches of a minimum; any ordinary value is smaller.
constexpr double kMaxDouble = 1.7976931348623157e+308;

std::wstring at(const wchar_t* site) {
    return std::wstring(pzDataValueSeries::kClassName) + site;
}

// Multiplies order - 1 times, so order 1 gives v itself and order 3 gives v * v * v. The public
// moment functions check the order before the power is taken.
double power(double v, std::int16_t order) {
    double result = v;
    for (std::int16_t k = 1; k < order; ++k)
        result *= v;
    return result;
}

// The moment arrays have four places, and order k is kept at index k - 1, so an order outside 1 to
// 4 must not reach them.
bool isMomentOrder(std::int16_t order) {
    return order >= 1 && order <= 4;
}

} // namespace

// Brings every cache to its "not computed" state. The two loading constructors delegate here first
// and then load.
pzDataValueSeries::pzDataValueSeries(std::int16_t dataType) : mDataType(dataType) {
    initLimits();
    initSeriesFlags();
    initStatisticValues();
    initCalculationFlags();
    initCounts();
}

pzDataValueSeries::pzDataValueSeries(const std::vector<double>& values, std::int16_t dataType,
                                     double lowerLimit, double upperLimit, std::int16_t seriesFlags)
    : pzDataValueSeries(dataType) {
    // fill() copies the caller's values, whereas the constructor below moves them in.
    if (!isError())
        fill(values, dataType, lowerLimit, upperLimit, seriesFlags);
}

pzDataValueSeries::pzDataValueSeries(std::vector<double>&& values, std::int16_t dataType, double lowerLimit,
                                     double upperLimit, std::int16_t seriesFlags)
    : pzDataValueSeries(dataType) {
    if (!isError())
        take(std::move(values), dataType, lowerLimit, upperLimit, seriesFlags);
}

pzDataValueSeries::~pzDataValueSeries() = default;

// ---- resets --------------------------------------------------------------------------

void pzDataValueSeries::initLimits() {
    mLowerLimit = -pzDataConstants::kDefaultNumberLimit;
    mUpperLimit = pzDataConstants::kDefaultNumberLimit;
}

void pzDataValueSeries::initSeriesFlags() {
    mIsAscendingSorted = false;
    mIsDescendingSorted = false;
    mIsUnique = false;
}

void pzDataValueSeries::initStatisticValues() {
    mStat.fill(0.0);
    // Differences are absolute and so not negative, which lets -1 mean that there is none.
    mStat[kMinDifference] = -1.0;
    mMoment.fill(0.0);
    mMomentMean.fill(0.0);
    mMomentOrigin = 0.0;
}

void pzDataValueSeries::initCalculationFlags() {
    // A number in mStat, mMoment or mMomentMean is a computed result only while its flag here is
    // true.
    mHas.fill(false);
    mHasMoment.fill(false);
    mHasMomentMean.fill(false);
}

void pzDataValueSeries::initCounts() {
    // -1 means not counted yet. Zero would not do, because it is a real count that should not be
    // taken again.
    mNumOfInvalidValues = -1;
    mNumOfDateComponents = -1;
    mNumOfTimeComponents = -1;
}

// ---- access --------------------------------------------------------------------------

double pzDataValueSeries::getValue(std::int32_t i) const {
    // An index out of range gives 0.0, which looks like a stored zero; isValidValue() tells the
    // two apart.
    return i < 0 || i >= getNumOfValues() ? 0.0 : mValues[static_cast<std::size_t>(i)];
}

bool pzDataValueSeries::isValidValue(std::int32_t i) const {
    return i >= 0 && i < getNumOfValues() && isValidNumber(mValues[static_cast<std::size_t>(i)]);
}

double pzDataValueSeries::getCategory(std::int32_t i) const {
    return i < 0 || i >= getNumOfCategories() ? 0.0 : mCategories[static_cast<std::size_t>(i)];
}

// A new limit can change which values are valid, so all counts and statistics are dropped and
// computed again when next asked for. The values and their order stay, and so do the sort flags.
void pzDataValueSeries::setLowerLimit(double limit) {
    initStatisticValues();
    initCounts();
    initCalculationFlags();
    mLowerLimit = limit;
}

void pzDataValueSeries::setUpperLimit(double limit) {
    initStatisticValues();
    initCounts();
    initCalculationFlags();
    mUpperLimit = limit;
}

std::int32_t pzDataValueSeries::countNumOfInvalidValues() const {
    return static_cast<std::int32_t>(
        std::count_if(mValues.begin(), mValues.end(), [this](double v) { return !isValidNumber(v); }));
}

// Other data types report 0, which is then kept as a finished count.
std::int32_t pzDataValueSeries::countNumOfDateComponents() const {
    if (mDataType != pzDataConstants::kDateTime)
        return 0;
    return static_cast<std::int32_t>(std::count_if(mValues.begin(), mValues.end(), [this](double v) {
        return isValidNumber(v) && pzDateTime::hasDateComponent(v);
    }));
}

std::int32_t pzDataValueSeries::countNumOfTimeComponents() const {
    if (mDataType != pzDataConstants::kDateTime)
        return 0;
    return static_cast<std::int32_t>(std::count_if(mValues.begin(), mValues.end(), [this](double v) {
        return isValidNumber(v) && pzDateTime::hasTimeComponent(v);
    }));
}

std::int32_t pzDataValueSeries::getNumOfInvalidValues() {
    // Counts once and keeps the result until initCounts() runs again.
    if (mNumOfInvalidValues < 0)
        mNumOfInvalidValues = countNumOfInvalidValues();
    return mNumOfInvalidValues;
}

bool pzDataValueSeries::hasDateComponents() {
    if (mNumOfDateComponents < 0)
        mNumOfDateComponents = countNumOfDateComponents();
    return mNumOfDateComponents > 0;
}

bool pzDataValueSeries::hasTimeComponents() {
    if (mNumOfTimeComponents < 0)
        mNumOfTimeComponents = countNumOfTimeComponents();
    return mNumOfTimeComponents > 0;
}

// An empty series has no invalid values and therefore passes as valid.
bool pzDataValueSeries::isValid() {
    return getNumOfInvalidValues() == 0;
}

std::int32_t pzDataValueSeries::numOfValid() {
    return getNumOfValues() - getNumOfInvalidValues();
}

// ---- loading and order ---------------------------------------------------------------

void pzDataValueSeries::fill(const std::vector<double>& values, std::int16_t dataType, double lowerLimit,
                             double upperLimit, std::int16_t seriesFlags) {
    // The copy is made before any member changes, so the source may even be this series' own
    // values. If memory runs out, the series ends up empty, reset and with the error set.
    std::vector<double> copy;
    try {
        copy = values;
    } catch (const std::bad_alloc&) {
        initSeriesFlags();
        initStatisticValues();
        initLimits();
        initCounts();
        initCalculationFlags();
        mValues.clear();
        setError(pzError::kOutOfMemory, at(L"/fill/1"));
        return;
    }
    take(std::move(copy), dataType, lowerLimit, upperLimit, seriesFlags);
}

// The order of steps matters: old results are cleared, then values, limits and type go in, then
// the sign markers are read, and only then are the values sorted, since a marked date-time would
// otherwise sort by its negative sign.
void pzDataValueSeries::take(std::vector<double>&& values, std::int16_t dataType, double lowerLimit,
                             double upperLimit, std::int16_t seriesFlags) {
    initSeriesFlags();
    initStatisticValues();
    initLimits();
    initCounts();
    initCalculationFlags();
    mValues = std::move(values);
    mLowerLimit = lowerLimit;
    mUpperLimit = upperLimit;
    mDataType = dataType;
    // -1 leaves the date and time counts open, to be counted when asked for.
    std::int32_t markers = -1;
    if (mDataType == pzDataConstants::kDateTime) {
        // A negative date-time stands for a text that gave both a date and a time.
        std::int32_t found = 0;
        for (double& v : mValues) {
            if (isValidNumber(v) && v < 0.0) {
                // Removes the marker and keeps the plain value: {-2.5, 3.0} becomes {2.5, 3.0}
                // with one marker found.
                v = -v;
                ++found;
            }
        }
        // One marked value is enough for both hasDateComponents() and hasTimeComponents() to
        // answer yes, as they only test for a count above 0.
        if (found > 0)
            markers = found;
    }
    setUpValues(seriesFlags);
    // Must follow setUpValues(), which resets the counts and would wipe the markers.
    mNumOfDateComponents = markers;
    mNumOfTimeComponents = markers;
}

void pzDataValueSeries::setUpValues(std::int16_t seriesFlags) {
    initCounts();
    initCalculationFlags();
    // As an unsigned number a negative flag word becomes large, -1 turning into 65535, so a single
    // comparison rejects it along with anything beyond the three flag bits. The values then keep
    // their given order.
    const auto flags = static_cast<std::uint16_t>(seriesFlags);
    if (flags > 7U)
        return;
    const bool reverse = (flags & pzDataConstants::kReverse) != 0;
    const bool sort = (flags & pzDataConstants::kSort) != 0;
    const bool unique = (flags & pzDataConstants::kUnique) != 0;
    // Without the removal of duplicates, sorting and reversing is one descending sort.
    if (sort && reverse && !unique) {
        sortDescending();
        return;
    }
    if (sort)
        sortAscending();
    // Follows the sort, so that equal values are neighbours and the cheap branch of
    // removeDuplicates() applies. With all three flags {3, 1, 3, 2} becomes {1, 2, 3, 3}, then {1,
    // 2, 3}, then {3, 2, 1}.
    if (unique)
        removeDuplicates();
    if (reverse) {
        std::reverse(mValues.begin(), mValues.end());
        // Reversing unsorted values produces no sorted order, so the flags change only after a
        // sort.
        if (sort) {
            mIsAscendingSorted = false;
            mIsDescendingSorted = true;
        }
    }
}

void pzDataValueSeries::sortAscending() {
    std::sort(mValues.begin(), mValues.end());
    mIsAscendingSorted = true;
    mIsDescendingSorted = false;
}

void pzDataValueSeries::sortDescending() {
    std::sort(mValues.begin(), mValues.end());
    std::reverse(mValues.begin(), mValues.end());
    mIsAscendingSorted = false;
    mIsDescendingSorted = true;
}

void pzDataValueSeries::removeDuplicates() {
    try {
        // In sorted values equal ones are adjacent, whichever the direction, and std::unique finds
        // them in one pass.
        if (mIsAscendingSorted || mIsDescendingSorted) {
            mValues.erase(std::unique(mValues.begin(), mValues.end()), mValues.end());
        } else {
            // Unsorted values keep their order and the first of each group of equals: {3, 1, 3}
            // becomes {3, 1}. The result is built apart and swapped in at the end, so running out
            // of memory while building it leaves the values as they were.
            std::unordered_set<double> seen;
            std::vector<double> kept;
            kept.reserve(mValues.size());
            for (double v : mValues)
                if (seen.insert(v).second)
                    kept.push_back(v);
            mValues.swap(kept);
        }
        mValues.shrink_to_fit();
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/removeDuplicates/1"));
        return;
    }
    // Reached only on success, so the flag is not set after a failed attempt.
    mIsUnique = true;
}

void pzDataValueSeries::truncateValues() {
    for (double& v : mValues)
        v = pzMath::integ(v);
    // Whole numbers carry no time of day, so the count is known without a scan.
    mNumOfTimeComponents = 0;
}

// Keeps the first n values. A negative n, or one not below the present count, changes nothing.
void pzDataValueSeries::truncateSeries(std::int32_t n) {
    if (n < 0 || n >= getNumOfValues())
        return;
    mValues.resize(static_cast<std::size_t>(n));
    mValues.shrink_to_fit();
    if (mDataType != pzDataConstants::kDateTime)
        return;
    for (double& v : mValues) {
        if (isValidNumber(v) && v < 0.0) {
            v = -v;
            // The count may still be -1 for "not counted"; raising it to 0 first makes the first
            // marker give 1 instead of 0.
            mNumOfDateComponents = std::max(mNumOfDateComponents, 0) + 1;
            mNumOfTimeComponents = std::max(mNumOfTimeComponents, 0) + 1;
        }
    }
}

// Puts the value from position indices[i] at position i, and does the same with the categories:
// {10, 20, 30} with indices {2, 0, 1} becomes {30, 10, 20}. If there are fewer indices than
// values, the remaining values keep their places.
void pzDataValueSeries::rearrange(const std::vector<std::int32_t>& indices) {
    const std::size_t m = std::min(indices.size(), mValues.size());
    const std::size_t c = std::min(indices.size(), mCategories.size());
    // All indices are checked before anything moves, so a bad one leaves values and categories
    // unchanged.
    for (std::size_t i = 0; i < std::max(m, c); ++i) {
        const std::int32_t k = indices[i];
        const bool badValue = i < m && (k < 0 || static_cast<std::size_t>(k) >= mValues.size());
        const bool badCategory = i < c && (k < 0 || static_cast<std::size_t>(k) >= mCategories.size());
        if (badValue || badCategory) {
            setError(pzError::kIndexOutOfRange, at(L"/rearrange/1"));
            return;
        }
    }
    // Reads come from copies, because a place may be overwritten before a later index asks for its
    // old content.
    const std::vector<double> oldValues = mValues;
    const std::vector<double> oldCategories = mCategories;
    for (std::size_t i = 0; i < m; ++i)
        mValues[i] = oldValues[static_cast<std::size_t>(indices[i])];
    for (std::size_t i = 0; i < c; ++i)
        mCategories[i] = oldCategories[static_cast<std::size_t>(indices[i])];
}

// ---- statistics ----------------------------------------------------------------------

template <class Calculate>
double pzDataValueSeries::cached(Stat s, Calculate calculate) {
    // The calculation itself stores the result and sets the flag. If it gives up, for lack of
    // valid values or on an error, the flag stays false, the value last in mStat is returned and
    // the next request tries again.
    if (!mHas[s])
        calculate();
    return mStat[s];
}

// Stores the mean of term(v) over the valid values. Without valid values neither the result nor
// the flag is touched, which callers that work on the result must allow for.
template <class Term>
void pzDataValueSeries::storeAverage(Stat s, Term term) {
    const std::int32_t n = numOfValid();
    if (n <= 0)
        return;
    double sum = 0.0;
    for (double v : mValues)
        if (isValidNumber(v))
            sum += term(v);
    mStat[s] = sum / n;
    mHas[s] = true;
}

// One pass yields all four sums, so asking for any of them makes the others ready. Without valid
// values all four are 0 and count as computed.
void pzDataValueSeries::calculateSums() {
    double sum = 0.0;
    double absolute = 0.0;
    double positive = 0.0;
    double negative = 0.0;
    for (double v : mValues) {
        if (!isValidNumber(v))
            continue;
        sum += v;
        absolute += pzMath::abs(v);
        if (v > 0.0)
            positive += v;
        else if (v < 0.0)
            negative += v;
    }
    mStat[kSum] = sum;
    mStat[kAbsoluteSum] = absolute;
    mStat[kPositiveSum] = positive;
    mStat[kNegativeSum] = negative;
    mHas[kSum] = mHas[kAbsoluteSum] = mHas[kPositiveSum] = mHas[kNegativeSum] = true;
}

// One pass yields all eight extremes. For {-3, 0, 2, 5} the minimum is -3 and the maximum 5, the
// absolute ones are 0 and 5, the positive ones 2 and 5, and both negative ones -3.
void pzDataValueSeries::calculateExtremes() {
    // Without valid values these start values are what gets stored.
    double minimum = kMaxDouble;
    double maximum = -kMaxDouble;
    double absMin = kMaxDouble;
    double absMax = 0.0;
    // The positive and negative extremes start at 0, which no value of their sign could replace by
    // comparison in every case, so the first such value is taken as it is. Zero belongs to neither
    // group, and a group without values stays at 0.
    bool hasPositive = false;
    bool hasNegative = false;
    double posMin = 0.0, posMax = 0.0, negMin = 0.0, negMax = 0.0;
    for (double v : mValues) {
        if (!isValidNumber(v))
            continue;
        minimum = std::min(minimum, v);
        maximum = std::max(maximum, v);
        absMin = pzMath::min(absMin, pzMath::abs(v));
        absMax = pzMath::max(absMax, pzMath::abs(v));
        if (v > 0.0) {
            posMin = hasPositive ? std::min(posMin, v) : v;
            posMax = hasPositive ? std::max(posMax, v) : v;
            hasPositive = true;
        } else if (v < 0.0) {
            negMin = hasNegative ? std::min(negMin, v) : v;
            negMax = hasNegative ? std::max(negMax, v) : v;
            hasNegative = true;
        }
    }
    mStat[kMinValue] = minimum;
    mStat[kMaxValue] = maximum;
    mStat[kAbsoluteMinValue] = absMin;
    mStat[kAbsoluteMaxValue] = absMax;
    mStat[kPositiveMinValue] = posMin;
    mStat[kPositiveMaxValue] = posMax;
    mStat[kNegativeMinValue] = negMin;
    mStat[kNegativeMaxValue] = negMax;
    for (Stat s : {kMinValue, kMaxValue, kAbsoluteMinValue, kAbsoluteMaxValue, kPositiveMinValue,
                   kPositiveMaxValue, kNegativeMinValue, kNegativeMaxValue})
        mHas[s] = true;
}

double pzDataValueSeries::getSum() { return cached(kSum, [this] { calculateSums(); }); }
double pzDataValueSeries::getAbsoluteSum() { return cached(kAbsoluteSum, [this] { calculateSums(); }); }
double pzDataValueSeries::getPositiveSum() { return cached(kPositiveSum, [this] { calculateSums(); }); }
double pzDataValueSeries::getNegativeSum() { return cached(kNegativeSum, [this] { calculateSums(); }); }
double pzDataValueSeries::getMinValue() { return cached(kMinValue, [this] { calculateExtremes(); }); }
double pzDataValueSeries::getMaxValue() { return cached(kMaxValue, [this] { calculateExtremes(); }); }
double pzDataValueSeries::getAbsoluteMinValue() { return cached(kAbsoluteMinValue, [this] { calculateExtremes(); }); }
double pzDataValueSeries::getAbsoluteMaxValue() { return cached(kAbsoluteMaxValue, [this] { calculateExtremes(); }); }
double pzDataValueSeries::getPositiveMinValue() { return cached(kPositiveMinValue, [this] { calculateExtremes(); }); }
double pzDataValueSeries::getPositiveMaxValue() { return cached(kPositiveMaxValue, [this] { calculateExtremes(); }); }
double pzDataValueSeries::getNegativeMinValue() { return cached(kNegativeMinValue, [this] { calculateExtremes(); }); }
double pzDataValueSeries::getNegativeMaxValue() { return cached(kNegativeMaxValue, [this] { calculateExtremes(); }); }

double pzDataValueSeries::getRange() {
    return getMaxValue() - getMinValue();
}

void pzDataValueSeries::calculateMinDifference() {
    // A single value has no neighbour; the -1 is marked as computed so that the test is not
    // repeated.
    if (mValues.size() < 2) {
        mStat[kMinDifference] = -1.0;
        mHas[kMinDifference] = true;
        return;
    }
    // Differences below this bound, which scales with the range of the values, count as equality
    // and are passed over.
    const double eps = pzMath::relEpsilon(getMaxValue() - getMinValue());
    double minimum = kMaxDouble;
    // Compares neighbours in the present order, which gives the least gap overall only for sorted
    // values: {5, 1, 4} has the steps 4 and 3 and yields 3, although 4 and 5 are just 1 apart.
    for (std::size_t i = 1; i < mValues.size(); ++i) {
        const double d = pzMath::abs(mValues[i] - mValues[i - 1]);
        if (d >= eps && d < minimum)
            minimum = d;
    }
    mStat[kMinDifference] = minimum;
    mHas[kMinDifference] = true;
}

double pzDataValueSeries::getMinDifference() {
    return cached(kMinDifference, [this] { calculateMinDifference(); });
}

// Reuses the cached sum. Without valid values the result is 0.0 and stays unmarked.
double pzDataValueSeries::getMean() {
    return cached(kMean, [this] {
        const std::int32_t n = numOfValid();
        if (n <= 0)
            return;
        mStat[kMean] = getSum() / n;
        mHas[kMean] = true;
    });
}

double pzDataValueSeries::getGeometricMean() {
    return cached(kGeometricMean, [this] {
        const std::int32_t n = numOfValid();
        if (n <= 0)
            return;
        // Averages logarithms instead of multiplying, as a long product could overflow or vanish:
        // for {2, 8} half of ln 2 + ln 8 is ln 4, so the mean is 4.
        double logSum = 0.0;
        for (double v : mValues) {
            if (!isValidNumber(v))
                continue;
            // Zero, negative and tiny values have no usable logarithm. One of them ends the
            // calculation with an error, and no result is stored.
            if (v < pzMath::kEpsilon) {
                setError(pzError::kInvalidLogValue, at(L"/calculateGeometricMean/1"));
                return;
            }
            logSum += std::log(v);
        }
        mStat[kGeometricMean] = std::exp(logSum / n);
        mHas[kGeometricMean] = true;
    });
}

// Divides the count by the sum of reciprocals: {2, 6} gives 1/2 + 1/6 = 2/3, and 2 / (2/3) = 3.
double pzDataValueSeries::getHarmonicMean() {
    return cached(kHarmonicMean, [this] {
        const std::int32_t n = numOfValid();
        if (n <= 0)
            return;
        double reciprocals = 0.0;
        for (double v : mValues) {
            if (!isValidNumber(v))
                continue;
            if (pzMath::abs(v) < pzMath::kEpsilon) {
                setError(pzError::kDivisionByZero, at(L"/calculateHarmonicMean/1"));
                return;
            }
            reciprocals += 1.0 / v;
        }
        // Values of both signs can cancel out even when none is near zero, as 2 and -2 do.
        if (pzMath::abs(reciprocals) < pzMath::kEpsilon) {
            setError(pzError::kDivisionByZero, at(L"/calculateHarmonicMean/2"));
            return;
        }
        mStat[kHarmonicMean] = n / reciprocals;
        mHas[kHarmonicMean] = true;
    });
}

double pzDataValueSeries::getRootMeanSquare() {
    return cached(kRootMeanSquare, [this] {
        storeAverage(kRootMeanSquare, [](double v) { return v * v; });
        // storeAverage() leaves the mean of the squares here, and the root turns it into the
        // result. For {3, 4} that is 12.5 and then about 3.54. The flag shows whether there was a
        // mean at all.
        if (mHas[kRootMeanSquare])
            mStat[kRootMeanSquare] = std::sqrt(mStat[kRootMeanSquare]);
    });
}

// Sorts the stored values themselves, not a copy. After a median or percentile, getValue(i)
// therefore follows ascending order, while the categories are not moved along.
void pzDataValueSeries::sortForOrderStatistics() {
    if (mIsAscendingSorted)
        return;
    std::sort(mValues.begin(), mValues.end());
    mIsAscendingSorted = true;
    mIsDescendingSorted = false;
}

// Needs ascending order. Values below the lower limit then stand at the front, so the first one
// that reaches the limit starts the run of valid values. The result is -1 if there is none.
std::int32_t pzDataValueSeries::firstValidSorted() const {
    for (std::size_t i = 0; i < mValues.size(); ++i)
        if (mValues[i] >= mLowerLimit)
            return static_cast<std::int32_t>(i);
    return -1;
}

void pzDataValueSeries::calculateMedian() {
    const std::int32_t n = numOfValid();
    if (n <= 0)
        return;
    sortForOrderStatistics();
    // The scan is needed only if some value is invalid; otherwise the valid run starts at 0.
    const std::int32_t j = getNumOfInvalidValues() == 0 ? 0 : firstValidSorted();
    if (j < 0)
        return;
    const auto at0 = [this, j](std::int32_t k) { return mValues[static_cast<std::size_t>(j + k)]; };
    // Positions count from the start of the valid run. An even count averages the two middle
    // values, so {1, 2, 5, 9} gives (2 + 5) / 2 = 3.5; an odd one takes the middle, so {1, 2, 5}
    // gives 2.
    mStat[kMedian] = n % 2 == 0 ? (at0(n / 2 - 1) + at0(n / 2)) * 0.5 : at0((n - 1) / 2);
    mHas[kMedian] = true;
}

double pzDataValueSeries::getMedian() {
    return cached(kMedian, [this] { calculateMedian(); });
}

double pzDataValueSeries::getMeanDeviation() {
    return cached(kMeanDeviation, [this] {
        if (numOfValid() <= 0)
            return;
        // Fetched once before the pass, so the lambda works with a fixed number: {1, 2, 6} has the
        // mean 3, the distances 2, 1 and 3, and the result 2.
        const double mean = getMean();
        storeAverage(kMeanDeviation, [mean](double v) { return pzMath::abs(v - mean); });
    });
}

// This is the mean distance from the median, not the median of the distances: {1, 2, 6} has the
// median 2, the distances 1, 0 and 4, and the result 5/3.
double pzDataValueSeries::getMedianDeviation() {
    return cached(kMedianDeviation, [this] {
        if (numOfValid() <= 0)
            return;
        const double median = getMedian();
        storeAverage(kMedianDeviation, [median](double v) { return pzMath::abs(v - median); });
    });
}

double pzDataValueSeries::getStandardDeviation() {
    return cached(kStandardDeviation, [this] {
        if (numOfValid() <= 0)
            return;
        const double mean = getMean();
        // Divides by n, not n - 1: for {2, 4, 4, 4, 5, 5, 7, 9} the mean is 5, the squares add up
        // to 32, 32 / 8 = 4 and the root is 2.
        storeAverage(kStandardDeviation, [mean](double v) { return (v - mean) * (v - mean); });
        // Needs no look at the flag, because the check above already ensured a valid value.
        mStat[kStandardDeviation] = std::sqrt(mStat[kStandardDeviation]);
    });
}

double pzDataValueSeries::getVariance() {
    return cached(kVariance, [this] {
        if (numOfValid() <= 0)
            return;
        // Derived from the standard deviation rather than the reverse, so it shares the divisor n.
        const double sd = getStandardDeviation();
        mStat[kVariance] = sd * sd;
        mHas[kVariance] = true;
    });
}

double pzDataValueSeries::getStandardError() {
    return cached(kStandardError, [this] {
        const std::int32_t n = numOfValid();
        if (n <= 0)
            return;
        // With 8 valid values and a deviation of 2 this is 2 / 2.83, about 0.71.
        mStat[kStandardError] = getStandardDeviation() / std::sqrt(static_cast<double>(n));
        mHas[kStandardError] = true;
    });
}

// Mean of the powers about zero; {1, 3} has the second moment (1 + 9) / 2 = 5.
void pzDataValueSeries::calculateMoment(std::int16_t order) {
    const std::int32_t n = numOfValid();
    if (n <= 0)
        return;
    double sum = 0.0;
    for (double v : mValues)
        if (isValidNumber(v))
            sum += power(v, order);
    const auto k = static_cast<std::size_t>(order - 1);
    mMoment[k] = sum / n;
    mHasMoment[k] = true;
    // The first moment is the mean, so it is stored there too and spares getMean() the work.
    if (order == 1) {
        mStat[kMean] = mMoment[0];
        mHas[kMean] = true;
    }
}

double pzDataValueSeries::getMoment(std::int16_t order) {
    // An unsupported order gives 0.0 and sets no error.
    if (!isMomentOrder(order))
        return 0.0;
    const auto k = static_cast<std::size_t>(order - 1);
    if (!mHasMoment[k])
        calculateMoment(order);
    return mMoment[k];
}

// Computed anew on each call, since the result depends on the origin passed in. mMomentOrigin
// merely keeps the latest one, which is also what comes back when there are no valid values.
double pzDataValueSeries::getMomentOrigin(std::int16_t order, double origin) {
    if (!isMomentOrder(order))
        return 0.0;
    const std::int32_t n = numOfValid();
    if (n <= 0)
        return mMomentOrigin;
    double sum = 0.0;
    for (double v : mValues)
        if (isValidNumber(v))
            sum += power(v - origin, order);
    mMomentOrigin = sum / n;
    return mMomentOrigin;
}

double pzDataValueSeries::getMomentMean(std::int16_t order) {
    if (!isMomentOrder(order))
        return 0.0;
    const auto k = static_cast<std::size_t>(order - 1);
    if (!mHasMomentMean[k]) {
        // Goes through getMomentOrigin() and so overwrites mMomentOrigin as a side effect. The
        // result is cached by order, because the mean is a fixed origin for the loaded values.
        mMomentMean[k] = getMomentOrigin(order, getMean());
        mHasMomentMean[k] = true;
    }
    return mMomentMean[k];
}

// Finds the position x = percent / 100 * m among the m valid values and interpolates between
// neighbours. For {10, 20, 30, 40}, 30 percent gives x = 1.2 and 10 + 0.2 * (20 - 10) = 12. 50
// percent gives x = 2 and thus 20, whereas the median is 25.
double pzDataValueSeries::getPercentile(double percent) {
    sortForOrderStatistics();
    const bool allValid = getNumOfInvalidValues() == 0;
    const std::int32_t j = allValid ? 0 : firstValidSorted();
    const std::int32_t m = allValid ? getNumOfValues() : numOfValid();
    if (j < 0 || m <= 0)
        return 0.0;
    const double x = percent * 0.01 * m;
    // A NaN would fail both range comparisons below and reach the integer conversion.
    if (std::isnan(x))
        return 0.0;
    const double whole = std::trunc(x);
    const auto value = [this, j](std::int32_t k) { return mValues[static_cast<std::size_t>(j + k)]; };
    // Ranges are tested on the double, because converting one that does not fit into an int32 is
    // undefined. 100 percent and more end at the largest valid value.
    if (whole >= m)
        return value(m - 1);
    // Truncation goes toward zero, so x = -0.4 passes this test and yields the smallest value,
    // while x = -1 gives 0.0.
    if (whole < 0.0)
        return 0.0;
    const auto k = static_cast<std::int32_t>(whole);
    if (k == 0)
        return value(0);
    // Here k lies between 1 and m - 1, so both neighbours exist.
    return value(k - 1) + (x - whole) * (value(k) - value(k - 1));
}

namespace {

// "type name:" padded to the column every line of the dump shares.
Trelvin::pzString dumpLabel(const wchar_t* type, const wchar_t* name) {
    std::wstring label = std::wstring(type) + L" " + name + L":";
    // Pads to 27 characters, or to one more than the label's length if that is greater, so at
    // least one space precedes the value.
    label.resize(std::max<std::size_t>(label.size() + 1, 27), L' ');
    return Trelvin::pzString(label.c_str());
}

// Ties a statistic's index to its printed name; dump() uses the table for the results and again
// for their flags.
struct StatisticName {
    pzDataValueSeries::Stat stat;
    const wchar_t* name;
};

// In the order the fields are declared, which is not the order of the statistics' indices.
constexpr StatisticName kStatisticNames[] = {
    {pzDataValueSeries::kSum, L"sum"},
    {pzDataValueSeries::kAbsoluteSum, L"absoluteSum"},
    {pzDataValueSeries::kPositiveSum, L"positiveSum"},
    {pzDataValueSeries::kNegativeSum, L"negativeSum"},
    {pzDataValueSeries::kMinValue, L"minValue"},
    {pzDataValueSeries::kMaxValue, L"maxValue"},
    {pzDataValueSeries::kAbsoluteMinValue, L"absoluteMinValue"},
    {pzDataValueSeries::kAbsoluteMaxValue, L"absoluteMaxValue"},
    {pzDataValueSeries::kPositiveMinValue, L"positiveMinValue"},
    {pzDataValueSeries::kPositiveMaxValue, L"positiveMaxValue"},
    {pzDataValueSeries::kNegativeMinValue, L"negativeMinValue"},
    {pzDataValueSeries::kNegativeMaxValue, L"negativeMaxValue"},
    {pzDataValueSeries::kMinDifference, L"minDifference"},
    {pzDataValueSeries::kMean, L"mean"},
    {pzDataValueSeries::kGeometricMean, L"geometricMean"},
    {pzDataValueSeries::kHarmonicMean, L"harmonicMean"},
    {pzDataValueSeries::kRootMeanSquare, L"rootMeanSquare"},
    {pzDataValueSeries::kMedian, L"median"},
    {pzDataValueSeries::kMeanDeviation, L"meanDeviation"},
    {pzDataValueSeries::kMedianDeviation, L"medianDeviation"},
    {pzDataValueSeries::kStandardDeviation, L"standardDeviation"},
    {pzDataValueSeries::kStandardError, L"standardError"},
    {pzDataValueSeries::kVariance, L"variance"},
};

std::wstring hasName(const wchar_t* name) {
    std::wstring flag = L"has" + std::wstring(name);
    // Index 3 is the first letter after "has": "sum" becomes "hasSum".
    flag[3] = static_cast<wchar_t>(std::towupper(static_cast<wint_t>(flag[3])));
    return flag;
}

} // namespace

// Prints the stored state and triggers no calculation. A statistic nobody has asked for appears
// with its reset value, and its flag line further down tells whether the number was computed.
void pzDataValueSeries::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(dumpLabel(L"short", L"dataType"), mDataType);
    pzLogFile::write(dumpLabel(L"double", L"lowerLimit"), mLowerLimit);
    pzLogFile::write(dumpLabel(L"double", L"upperLimit"), mUpperLimit);
    pzLogFile::write(dumpLabel(L"vector<double>", L"values"), static_cast<std::int32_t>(mValues.size()), mValues.data());
    pzLogFile::write(dumpLabel(L"vector<double>", L"categories"), static_cast<std::int32_t>(mCategories.size()),
                     mCategories.data());
    pzLogFile::write(dumpLabel(L"long", L"numOfInvalidValues"), mNumOfInvalidValues);
    pzLogFile::write(dumpLabel(L"long", L"numOfDateComponents"), mNumOfDateComponents);
    pzLogFile::write(dumpLabel(L"long", L"numOfTimeComponents"), mNumOfTimeComponents);
    pzLogFile::write(dumpLabel(L"bool", L"isAscendingSorted"), mIsAscendingSorted);
    pzLogFile::write(dumpLabel(L"bool", L"isDescendingSorted"), mIsDescendingSorted);
    pzLogFile::write(dumpLabel(L"bool", L"isUnique"), mIsUnique);
    for (const StatisticName& statistic : kStatisticNames)
        pzLogFile::write(dumpLabel(L"double", statistic.name), mStat[statistic.stat]);
    pzLogFile::write(dumpLabel(L"double[4]", L"moment"), 4, mMoment.data());
    pzLogFile::write(dumpLabel(L"double[4]", L"momentMean"), 4, mMomentMean.data());
    pzLogFile::write(dumpLabel(L"double", L"momentOrigin"), mMomentOrigin);
    for (const StatisticName& statistic : kStatisticNames)
        pzLogFile::write(dumpLabel(L"bool", hasName(statistic.name).c_str()), mHas[statistic.stat]);
    pzLogFile::write(dumpLabel(L"bool[4]", L"hasMoment"), 4, mHasMoment.data());
    pzLogFile::write(dumpLabel(L"bool[4]", L"hasMomentMean"), 4, mHasMomentMean.data());
    if (const pzError* error = getError())
        error->dump(static_cast<std::int16_t>(level - 1), newPath);
    pzLogFile::decreaseIndent();
}
