/*
 * Computes the major and minor tick values of an axis for each scaling type and sets the axis
 * limits to the first and last major tick. Linear, exponential and percent axes share
 * setUpSteppedScaling, which asks stepMajorValues for evenly spaced ticks; logarithmic, power and
 * probability axes build their own. Major ticks are collected in a local vector or assigned from a
 * table, then the limits are taken from them, and the minor ticks come last because they subdivide
 * the finished major ones. Failures are recorded in the object through setScalingError or
 * setMemoryError and end the setup early.
 */
#include "chart/axes/pzAxisScaling.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "script/pzLimits.h"

#include <algorithm>
#include <cmath>
#include <new>

using Trelvin::pzMath;

namespace {
// More intervals than any axis can show: limits so far apart, or a length so short, that
// stepping would never end or fill memory.
constexpr double kMaxNumOfIntervals = 100000.0;

// Must hold before calculateNumOfIntervals steps through the range, as its loop has no bound of
// its own. A range of 0 to 1 with a length of 1e-6 would need a million steps and is refused.
bool isUsableLength(double length, double lo, double hi) {
    return std::isfinite(length) && length > 0.0 && std::isfinite(lo) && std::isfinite(hi) &&
           (hi - lo) / length <= kMaxNumOfIntervals;
}
} // namespace

void pzAxisScaling::setUpLinearScaling() { setUpSteppedScaling(lowerLimit(), upperLimit(), L"setUpLinearScaling", true); }

void pzAxisScaling::setUpExponentialScaling() {
    setUpSteppedScaling(lowerLimit(), upperLimit(), L"setUpExponentialScaling", false);
}

// Works in percent throughout: predefined limits are taken as percentages, data limits are
// converted first. Data from -40 to 60 give about -66.7 and 100.
void pzAxisScaling::setUpPercentScaling() {
    const double lo = mHasPredefinedMinUC ? mMinUC : mapValueToPercent(mMinDataUC);
    const double hi = mHasPredefinedMaxUC ? mMaxUC : mapValueToPercent(mMaxDataUC);
    setUpSteppedScaling(lo, hi, L"setUpPercentScaling", false);
}

// Fills values with n + 1 ticks and hands back their distance in length. On false the error is set
// and values is unchanged.
bool pzAxisScaling::stepMajorValues(double lo, double hi, double tolerance, double& length, std::vector<double>& values) {
    length = calculateIntervalLength(lo, hi);
    if (isError())
        return false;
    // calculateIntervalLength has to come first, since it may store the count that is read here.
    // The -1 sends an unusable length into the same error as a bad count.
    const std::int32_t n = isUsableLength(length, lo, hi) ? calculateNumOfIntervals(lo, hi, length) : -1;
    if (n < 0 || n > kMaxNumOfIntervals) {
        setScalingError(L"calculateIntervalLength", 2);
        return false;
    }
    mNumOfMajorIntervals = n;
    values.assign(static_cast<std::size_t>(n) + 1, 0.0);
    // A predefined minimum stays exactly as given; otherwise the axis starts at a multiple of the
    // length.
    values[0] = mHasPredefinedMinUC ? lo : alignStart(lo, length, tolerance);
    for (std::size_t i = 1; i < values.size(); ++i)
        values[i] = values[i - 1] + length;
    // Puts the last tick exactly on the predefined maximum, which also removes the rounding of the
    // additions. The last interval can differ in length: steps of 20 from 0 to 95 end with 80 and
    // 95.
    if (mHasPredefinedMaxUC)
        values.back() = hi;
    return true;
}

void pzAxisScaling::setUpSteppedScaling(double lo, double hi, const wchar_t* who, bool isLinear) {
    const double d = pzLimits::kDoubleEpsilon;
    // The linear tolerance grows with the limits, as their rounding error does; the added d keeps
    // it above zero when both limits are 0.
    const double tolerance = isLinear ? d * std::max(std::fabs(lo), std::fabs(hi)) + d : pzMath::kEpsilon;
    try {
        double length = 0.0;
        std::vector<double> values;
        if (!stepMajorValues(lo, hi, tolerance, length, values))
            return;
        // The ticks are moved in only once complete, so a failed allocation leaves the previous
        // vector in place.
        mMajorValuesUC = std::move(values);
    } catch (const std::bad_alloc&) {
        return setMemoryError(who, 1);
    }
    mMinUC = mMajorValuesUC.front();
    mMaxUC = mMajorValuesUC.back();
    if (isLinear) {
        // Repeated additions leave a tick meant to be zero at some 1e-17: it must read 0.
        const double tiny = 0.001 * std::max(std::fabs(mMinUC), std::fabs(mMaxUC));
        for (std::size_t i = 0; i + 1 < mMajorValuesUC.size(); ++i)
            if (std::fabs(mMajorValuesUC[i]) < tiny)
                mMajorValuesUC[i] = 0.0;
    }
    // Runs after the zero correction so that the minor ticks start from the corrected values.
    try {
        buildLinearMinorValues();
    } catch (const std::bad_alloc&) {
        setMemoryError(who, 2);
    }
}

// Divides each major interval into m parts and stores the m - 1 inner values: 0 and 10 with m = 5
// give 2, 4, 6 and 8. The step is found per interval because major ticks may be unevenly spaced.
// There must be at least one major tick, or the size minus one would wrap around.
void pzAxisScaling::buildLinearMinorValues() {
    const std::int32_t m = mNumOfMinorIntervals;
    if (m <= 1)
        return;
    std::vector<double> minors;
    minors.reserve((mMajorValuesUC.size() - 1) * static_cast<std::size_t>(m - 1));
    for (std::size_t i = 0; i + 1 < mMajorValuesUC.size(); ++i) {
        const double step = (mMajorValuesUC[i + 1] - mMajorValuesUC[i]) / m;
        double v = mMajorValuesUC[i];
        for (std::int32_t j = 1; j < m; ++j)
            minors.push_back(v += step);
    }
    mMinorValuesUC = std::move(minors);
}

void pzAxisScaling::setUpLogarithmicScaling() {
    const double lo = lowerLimit();
    const double hi = upperLimit();
    const std::int32_t m = mNumOfMinorIntervals;
    // Equidistant ticks are whole powers of the base: 3 to 450 in base 10 gives 1, 10, 100 and
    // 1000. The other path steps linearly and only has to keep the first tick positive.
    if (mUseEquidistantLogScaling) {
        const double lnBase = std::log(mBase);
        // The epsilon absorbs rounding in the quotient: log(1000) / log(10) comes out just below
        // 3, and a plain floor would add a whole decade.
        const double eLo = std::floor(std::log(lo) / lnBase + pzMath::kEpsilon);
        const double eHi = std::ceil(std::log(hi) / lnBase - pzMath::kEpsilon);
        const double n = eHi - eLo;
        // A base of 1 or below 1 has no increasing powers to step through.
        if (!std::isfinite(n) || n < 1.0 || n > kMaxNumOfIntervals)
            return setScalingError(L"setUpLogarithmicScaling", 5);
        mNumOfMajorIntervals = static_cast<std::int32_t>(n);
        try {
            std::vector<double> values(static_cast<std::size_t>(n) + 1);
            for (std::size_t i = 0; i < values.size(); ++i)
                values[i] = std::pow(mBase, eLo + static_cast<double>(i));
            values.front() = mHasPredefinedMinUC ? mMinUC : std::pow(mBase, eLo);
            values.back() = mHasPredefinedMaxUC ? mMaxUC : std::pow(mBase, eHi);
            mMajorValuesUC = std::move(values);
        } catch (const std::bad_alloc&) {
            return setMemoryError(L"setUpLogarithmicScaling", 1);
        }
        return finishWithLinearMinors(L"setUpLogarithmicScaling");
    }
    double length = 0.0;
    try {
        std::vector<double> values;
        if (!stepMajorValues(lo, hi, pzMath::kEpsilon, length, values))
            return;
        // Only the first tick is replaced; the others keep their places on the linear grid.
        if (values[0] <= 0.0) {
            // A logarithm has no place for zero: start at a nice value below the data.
            values[0] = findLogStartValue(mMinDataUC, length);
            if (mUseIntegersOnly)
                values[0] = length <= 1.0 ? 0.1 : std::max(values[0], 1.0);
        }
        mMajorValuesUC = std::move(values);
    } catch (const std::bad_alloc&) {
        return setMemoryError(L"setUpLogarithmicScaling", 3);
    }
    mMinUC = mMajorValuesUC.front();
    mMaxUC = mMajorValuesUC.back();
    if (m <= 1)
        return;
    try {
        std::vector<double> minors;
        const double step = length / m;
        for (std::size_t i = 0; i + 1 < mMajorValuesUC.size(); ++i) {
            double v = mMajorValuesUC[i];
            for (std::int32_t j = 1; j < m; ++j)
                minors.push_back(v += step);
        }
        mMinorValuesUC = std::move(minors);
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setUpLogarithmicScaling", 4);
    }
}

// Divides the interval by 1, 2, 5 or 10 times a power of ten so that the result is not above
// minData, apart from rounding. For interval 20 and minData 3, q is 6.67, c is 7 and the result is
// 2.
double pzAxisScaling::findLogStartValue(double minData, double interval) {
    const double q = interval / minData;
    // Data at or below zero give an infinite or negative quotient, for which the interval itself
    // is returned.
    if (!std::isfinite(q) || q <= 0.0)
        return interval;
    const double p = std::pow(10.0, std::floor(std::log10(q)));
    const double c = std::ceil(q / p);
    if (c > 5.0)
        return interval / 10.0 / p;
    if (c > 2.0)
        return interval / 5.0 / p;
    if (c > 1.0)
        return interval * 0.5 / p;
    return interval / p;
}

// Chooses the ticks among the p-th roots and raises them back to the power. With p = 2, data from
// 5 to 80 have roots of about 2.2 and 8.9, widened to 2 and 9, so the axis runs from 4 to 81.
void pzAxisScaling::setUpPowerScaling() {
    const double p = mPower;
    const double q = 1.0 / p;
    const double loData = mHasPredefinedMinUC ? mMinUC : mMinDataUC;
    const double hiData = mHasPredefinedMaxUC ? mMaxUC : mMaxDataUC;
    const double a = std::floor(std::pow(loData, q) + pzMath::kEpsilon);
    const double b = std::ceil(std::pow(hiData, q) - pzMath::kEpsilon);
    // Negative values have no real root of a fractional exponent.
    if (!std::isfinite(a) || !std::isfinite(b) || !(b > a))
        return setScalingError(L"setUpPowerScaling", 3);
    const double first = mHasPredefinedMinUC ? mMinUC : std::pow(a, p);
    const double last = mHasPredefinedMaxUC ? mMaxUC : std::pow(b, p);
    const double length = calculateIntervalLength(a, b);
    if (isError())
        return;
    if (!isUsableLength(length, a, b))
        return setScalingError(L"calculateIntervalLength", 2);
    const std::int32_t n = calculateNumOfIntervals(a, b, length);
    if (n < 1)
        return setScalingError(L"setUpPowerScaling", 3);
    mNumOfMajorIntervals = n;
    try {
        std::vector<double> values(static_cast<std::size_t>(n) + 1);
        // Multiplying by the index rather than adding repeatedly keeps rounding errors from
        // building up. The two ends are then overwritten with the exact limits.
        for (std::size_t i = 0; i < values.size(); ++i)
            values[i] = std::pow(a + static_cast<double>(i) * length, p);
        values.front() = first;
        values.back() = last;
        mMajorValuesUC = std::move(values);
    } catch (const std::bad_alloc&) {
        return setMemoryError(L"setUpPowerScaling", 1);
    }
    mMinUC = mMajorValuesUC.front();
    mMaxUC = mMajorValuesUC.back();
    const std::int32_t m = mNumOfMinorIntervals;
    if (m <= 1)
        return;
    try {
        std::vector<double> minors;
        for (std::size_t i = 0; i + 1 < mMajorValuesUC.size(); ++i) {
            // Minor ticks are evenly spaced among the roots, not among the values: between 4 and
            // 16 with p = 2 and m = 2 the tick is 9, not 10.
            const double r0 = std::pow(mMajorValuesUC[i], q);
            const double step = (std::pow(mMajorValuesUC[i + 1], q) - r0) / m;
            for (std::int32_t j = 1; j < m; ++j)
                minors.push_back(std::pow(r0 + j * step, p));
        }
        mMinorValuesUC = std::move(minors);
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setUpPowerScaling", 2);
    }
}

std::int32_t pzAxisScaling::calculateNumOfProbabilityIntervals() const {
    // Only even counts from 2 to 16 have a set of percentages in the table.
    const std::int32_t wanted = mHasPredefinedMinUC && mHasPredefinedMaxUC ? mNumOfMajorIntervals : mMaxNumOfMajorIntervals;
    // Rounds down to an even count and then limits it: 7 becomes 6, 1 becomes 2 and 20 becomes 16.
    return std::clamp(2 * (wanted / 2), 2, 16);
}

void pzAxisScaling::setUpProbabilityScaling() {
    const std::int32_t n = calculateNumOfProbabilityIntervals();
    const std::int32_t k = n / 2;
    mNumOfMajorIntervals = n;
    try {
        // The sets lie one after another with 3, 5, 7 and so on values, so k * k - 1 values
        // precede the set for n = 2k. For n = 6, k is 3 and the set of 7 starts after 3 + 5 = 8
        // values.
        const double* set = kProbabilityScalings + (k * k - 1);
        mMajorValuesUC.assign(set, set + n + 1);
    } catch (const std::bad_alloc&) {
        return setMemoryError(L"setUpProbabilityScaling", 1);
    }
    finishWithLinearMinors(L"setUpProbabilityScaling");
}

// Expects mMajorValuesUC to be filled. If the minor ticks cannot be allocated, the major ticks and
// limits stay set and only the error is recorded.
void pzAxisScaling::finishWithLinearMinors(const wchar_t* who) {
    mMinUC = mMajorValuesUC.front();
    mMaxUC = mMajorValuesUC.back();
    try {
        buildLinearMinorValues();
    } catch (const std::bad_alloc&) {
        setMemoryError(who, 2);
    }
}
