/*
 * Builds one stack of running tops from values handed in series by series, then derives its
 * extents and a scaled copy. The order of calls matters: reference value and split mode first,
 * then setUpStackedValues, setValue for each series, setUpSums and finally
 * setUpProportionalValues. Each step reads what the one before left in the members. The getters
 * only look up these results and calculate nothing themselves.
 */
#include "chart/data/pzDataStackedSeries.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "errors/pzError.h"

#include <new>
#include <typeinfo>

using Trelvin::pzMath;

namespace {

std::wstring at(const wchar_t* site) {
    return std::wstring(pzDataStackedSeries::kClassName) + site;
}

// Shifts by one because entry 0 is the base: k = -1 reads entry 0 and k = 2 reads entry 3.
double entryOf(const std::vector<double>& list, std::int32_t k) {
    const std::int32_t e = k + 1;
    return e >= 0 && static_cast<std::size_t>(e) < list.size() ? list[static_cast<std::size_t>(e)] : 0.0;
}

} // namespace

pzDataStackedSeries::pzDataStackedSeries() {
    setDefaults();
}

// A null pointer gives a default stack. The pzErrorOwner base is default-constructed, so an error
// held by the other object is not passed on here.
pzDataStackedSeries::pzDataStackedSeries(const pzDataStackedSeries* other) {
    setDefaults();
    if (other == nullptr)
        return;
    mStackedValues = other->mStackedValues;
    mProportionalValues = other->mProportionalValues;
    mNumOfPositiveValues = other->mNumOfPositiveValues;
    mNumOfNegativeValues = other->mNumOfNegativeValues;
    mMaxPositiveSeriesIndex = other->mMaxPositiveSeriesIndex;
    mMaxNegativeSeriesIndex = other->mMaxNegativeSeriesIndex;
    mReferenceValue = other->mReferenceValue;
    mDoSplitStackedValues = other->mDoSplitStackedValues;
    mPositiveStackedSum = other->mPositiveStackedSum;
    mNegativeStackedSum = other->mNegativeStackedSum;
    mPositiveProportionalSum = other->mPositiveProportionalSum;
    mNegativeProportionalSum = other->mNegativeProportionalSum;
}

pzDataStackedSeries::~pzDataStackedSeries() = default;

// Resets the scalars only and leaves both lists as they are. When a constructor calls it, this
// class's version runs, even if a derived class overrides it.
void pzDataStackedSeries::setDefaults() {
    mNumOfPositiveValues = 0;
    mNumOfNegativeValues = 0;
    mMaxPositiveSeriesIndex = 0;
    mMaxNegativeSeriesIndex = 0;
    mDoSplitStackedValues = true;
    mReferenceValue = 0.0;
    mPositiveStackedSum = 0.0;
    mNegativeStackedSum = 0.0;
    mPositiveProportionalSum = 0.0;
    mNegativeProportionalSum = 0.0;
}

void pzDataStackedSeries::setUpStackedValues(std::int32_t numOfSeries) {
    // Emptied first, so no old stack remains if the allocation fails; setValue and setUpSums then
    // do nothing.
    mStackedValues.clear();
    try {
        // Every entry starts at the reference value, so that has to be set before. Three series on
        // a reference of 10 give four entries of 10; a negative count leaves just the base.
        mStackedValues.assign(static_cast<std::size_t>(pzMath::max(numOfSeries, 0)) + 1, mReferenceValue);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/setUpStackedValues/1"));
    }
}

// Reads the tops of earlier series, which is why the order of calls counts. With reference 0 and
// splitting, the values 3, -2, 4, -1 give the entries 0, 3, -2, 7, -3.
void pzDataStackedSeries::setValue(std::int32_t k, double value) {
    if (k < 0 || static_cast<std::size_t>(k) + 1 >= mStackedValues.size())
        return;
    std::vector<double>& e = mStackedValues;
    const auto top = static_cast<std::size_t>(k) + 1;
    if (!mDoSplitStackedValues) {
        e[top] = e[top - 1] + value;
        return;
    }
    const double r = mReferenceValue;
    const bool negative = value < 0.0;
    // Searches downwards for the nearest earlier top on the same side of the reference and
    // continues from there. In the example, 4 skips the -2 and stands on 3, giving 7.
    for (std::size_t j = top; j-- > 0;) {
        if (negative ? e[j] < r : e[j] >= r) {
            e[top] = e[j] + value;
            return;
        }
    }
    // The first negative value ends up here, since the base equals the reference and does not
    // count as below it.
    e[top] = r + value;
}

// Has to run before each setUpProportionalValues, because it restores the unscaled sums which that
// method then multiplies in place.
void pzDataStackedSeries::setUpSums() {
    const std::vector<double>& e = mStackedValues;
    if (e.empty())
        return;
    mPositiveStackedSum = mNegativeStackedSum = e[0];
    mNumOfPositiveValues = mNumOfNegativeValues = 0;
    mMaxPositiveSeriesIndex = mMaxNegativeSeriesIndex = 0;
    const std::size_t n = e.size() - 1;
    // Without splitting the running total can rise and fall, so the extremes must be searched for.
    // Values 5, -8, 2 on base 0 give tops 5, -3, -1, hence a positive sum of 5 and a negative sum
    // of -3.
    if (!mDoSplitStackedValues) {
        for (std::size_t k = 1; k <= n; ++k) {
            if (e[k] >= e[0]) {
                ++mNumOfPositiveValues;
                mPositiveStackedSum = pzMath::max(mPositiveStackedSum, e[k]);
            } else {
                ++mNumOfNegativeValues;
                mNegativeStackedSum = pzMath::min(mNegativeStackedSum, e[k]);
            }
        }
        const std::int32_t maxIndex = pzMath::maxIndex(e);
        const std::int32_t minIndex = pzMath::minIndex(e);
        // Entry 3 belongs to series 2, hence the minus one. Entry 0, the base, stays 0 and so
        // cannot be told from series 0.
        mMaxPositiveSeriesIndex = maxIndex > 0 ? maxIndex - 1 : maxIndex;
        mMaxNegativeSeriesIndex = minIndex > 0 ? minIndex - 1 : minIndex;
    } else if (n > 0) {
        // With splitting, each segment continues the last one on its side, so the last top seen
        // there is also the outermost. A top level with the base counts as positive.
        for (std::size_t k = 1; k <= n; ++k) {
            if (e[k] >= e[0]) {
                ++mNumOfPositiveValues;
                mPositiveStackedSum = e[k];
            } else {
                ++mNumOfNegativeValues;
                mNegativeStackedSum = e[k];
            }
        }
        bool positiveFound = false;
        bool negativeFound = false;
        // Takes the first series that reaches the sum, so a zero value stacked later does not
        // claim it: values 3, 0 give index 0. For a side without values the sum is the base, and
        // its index stays 0 unless some top lies on the base.
        for (std::size_t k = 1; k <= n; ++k) {
            if (!positiveFound && pzMath::abs(e[k] - mPositiveStackedSum) <= pzMath::kEpsilon) {
                mMaxPositiveSeriesIndex = static_cast<std::int32_t>(k - 1);
                positiveFound = true;
            }
            if (!negativeFound && pzMath::abs(e[k] - mNegativeStackedSum) <= pzMath::kEpsilon) {
                mMaxNegativeSeriesIndex = static_cast<std::int32_t>(k - 1);
                negativeFound = true;
            }
        }
    }
    mPositiveProportionalSum = mPositiveStackedSum;
    mNegativeProportionalSum = mNegativeStackedSum;
}

void pzDataStackedSeries::setUpProportionalValues() {
    mProportionalValues.clear();
    try {
        // With the room reserved here, filling the list below needs no further allocation, so this
        // is the one place that has to catch bad_alloc.
        mProportionalValues.reserve(mStackedValues.size());
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/setUpProportionalValues/1"));
        return;
    }
    // The negative sum is turned positive to compare sizes. Sums of 7 and -3 give m = 7, so the
    // entries 7 and -3 become 1 and about -0.43.
    const double m = pzMath::max(mPositiveStackedSum, -mNegativeStackedSum);
    if (m >= pzMath::kEpsilon) {
        const double s = 1.0 / m;
        mPositiveProportionalSum *= s;
        mNegativeProportionalSum *= s;
        for (double v : mStackedValues)
            mProportionalValues.push_back(v * s);
        return;
    }
    // A stack with almost no extent gets zeros throughout, which avoids dividing by a value near
    // zero.
    mPositiveProportionalSum = 0.0;
    mNegativeProportionalSum = 0.0;
    mProportionalValues.assign(mStackedValues.size(), 0.0);
}

double pzDataStackedSeries::getStackedValue(std::int32_t k) const {
    return entryOf(mStackedValues, k);
}

double pzDataStackedSeries::getProportionalValue(std::int32_t k) const {
    return entryOf(mProportionalValues, k);
}

// The early return comes before the indent is increased, so increase and decrease stay paired. The
// path uses the name of the object's actual type, the header this class's name.
void pzDataStackedSeries::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"long numOfPositiveValues:    ", mNumOfPositiveValues);
    pzLogFile::write(L"long numOfNegativeValues:    ", mNumOfNegativeValues);
    pzLogFile::write(L"long maxPositiveSeriesIndex: ", mMaxPositiveSeriesIndex);
    pzLogFile::write(L"long maxNegativeSeriesIndex: ", mMaxNegativeSeriesIndex);
    pzLogFile::write(L"bool   doSplitStackedValues:    ", mDoSplitStackedValues);
    pzLogFile::write(L"double referenceValue:          ", mReferenceValue);
    pzLogFile::write(L"double positiveStackedSum:      ", mPositiveStackedSum);
    pzLogFile::write(L"double negativeStackedSum:      ", mNegativeStackedSum);
    pzLogFile::write(L"double positiveProportionalSum: ", mPositiveProportionalSum);
    pzLogFile::write(L"double negativeProportionalSum: ", mNegativeProportionalSum);
    pzLogFile::write(L"vector<double> stackedValues: ", static_cast<std::int32_t>(mStackedValues.size()),
                     mStackedValues.data());
    pzLogFile::write(L"vector<double> proportionalValues: ", static_cast<std::int32_t>(mProportionalValues.size()),
                     mProportionalValues.data());
    pzLogFile::decreaseIndent();
}
