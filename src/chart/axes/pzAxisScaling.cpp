/*
 * Holds the limits, tick values and mapping factor of one axis, and brings them from script input
 * to a finished scaling. assign reads the script's arguments and keeps them in the mOrig fields;
 * setUp starts again from these, so one scaling can be set up repeatedly for changing data. Within
 * setUp the limits are verified first, then the set-up for the scaling type or for date-time
 * values runs, and the factor is computed last from the limits then in force. A step that fails
 * records an error and setUp stops there, so callers have to test isError.
 */
#include "chart/axes/pzAxisScaling.h"

#include "base/pzMath.h"
#include "chart/data/pzDataConstants.h"
#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <stdexcept>

using Trelvin::pzMath;

namespace {
// A value counts as positive only when it clears the rounding noise of its own magnitude.
bool isNotPositive(double x) { return x < pzMath::relEpsilon(x); }
} // namespace

// Percent values for probability axes, stored as rows laid end to end. The rows hold 3, 5, 7 and
// so on up to 17 values, so row r, counted from 0, starts at r * (r + 2): row 2 starts at 8, after
// 3 + 5 values. Each row is symmetric about 50 and stays strictly between 0 and 100. A changed row
// length shifts every row after it.
const double pzAxisScaling::kProbabilityScalings[kNumOfProbabilityScalings] = {
    0.1, 50, 99.9,
    0.1, 10, 50, 90, 99.9,
    0.1, 1, 10, 50, 90, 99, 99.9,
    0.1, 1, 10, 30, 50, 70, 90, 99, 99.9,
    0.1, 1, 10, 20, 30, 50, 70, 80, 90, 99, 99.9,
    0.1, 1, 5, 10, 20, 30, 50, 70, 80, 90, 95, 99, 99.9,
    0.1, 1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 99, 99.9,
    0.1, 0.5, 1, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 95, 99, 99.5, 99.9,
};

// A constructor cannot return an error, so one that is already recorded when the body starts is
// raised as std::bad_alloc.
pzAxisScaling::pzAxisScaling(const pzUserSettings* settings) : mUserSettings(settings) {
    if (isError())
        throw std::bad_alloc();
    setDefaults();
}

// set only records a failed allocation, so the second test turns that into an exception. A null
// source gives the default scaling.
pzAxisScaling::pzAxisScaling(const pzAxisScaling* other) {
    if (isError())
        throw std::bad_alloc();
    set(other);
    if (isError())
        throw std::bad_alloc();
}

pzAxisScaling::~pzAxisScaling() = default;

// Leaves mUserSettings and any recorded error as they are, so a reset does not make a failed
// scaling sound again.
void pzAxisScaling::setDefaults() {
    mType = kDefaultType;
    mBase = kDefaultBase;
    mPower = kDefaultPower;
    mMaxNumOfMajorIntervals = kDefaultMaxNumMajorOfIntervals;
    mMaxNumOfMinorIntervals = kDefaultMaxNumMinorOfIntervals;
    mNumOfMajorIntervals = 0;
    mNumOfMinorIntervals = 0;
    mMajorValuesUC.clear();
    mMinorValuesUC.clear();
    mMinDataUC = mMaxDataUC = 0.0;
    mMinDataExtFactor = mMaxDataExtFactor = 0.0;
    mMinUC = mMaxUC = 0.0;
    mMinDC = mMaxDC = 0.0f;
    mHasPredefinedMinUC = mHasPredefinedMaxUC = false;
    mDoReverseScaling = kDefaultDoReverseScaling;
    mUseIntegersOnly = kDefaultUseIntegersOnly;
    mDoSuppressZeroLabel = kDefaultDoSuppressZeroLabel;
    mUseEquidistantLogScaling = kDefaultUseEquidistantLogScaling;
    mFactor = 0.0;
    mDataType = Trelvin::pzDataConstants::kUndefined;
    mMajorScalingBase = mMinorScalingBase = kNumberDecimal;
    mHasDateComponents = mHasTimeComponents = false;
    mYearIncrement = 1;
    mIsBarOrAreaDateTimeChart = false;
    mOrigNumOfMajorIntervals = mOrigNumOfMinorIntervals = 0;
    mOrigMajorScalingBase = mOrigMinorScalingBase = kNumberDecimal;
    mOrigHasPredefinedMinUC = mOrigHasPredefinedMaxUC = false;
    mOrigMinUC = mOrigMaxUC = 0.0;
}

// Null resets to the defaults, and copying from itself changes nothing. An error recorded in the
// source is not taken over.
void pzAxisScaling::set(const pzAxisScaling* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    // The two vectors come first because they are the members that allocate. If that fails, the
    // limits, counts and flags below still hold their old values.
    try {
        mMajorValuesUC = other->mMajorValuesUC;
        mMinorValuesUC = other->mMinorValuesUC;
    } catch (const std::bad_alloc&) {
        setMemoryError(L"set", 1);
        return;
    }
    mUserSettings = other->mUserSettings;
    mType = other->mType;
    mBase = other->mBase;
    mPower = other->mPower;
    mMaxNumOfMajorIntervals = other->mMaxNumOfMajorIntervals;
    mMaxNumOfMinorIntervals = other->mMaxNumOfMinorIntervals;
    mNumOfMajorIntervals = other->mNumOfMajorIntervals;
    mNumOfMinorIntervals = other->mNumOfMinorIntervals;
    mMinDataUC = other->mMinDataUC;
    mMaxDataUC = other->mMaxDataUC;
    mMinDataExtFactor = other->mMinDataExtFactor;
    mMaxDataExtFactor = other->mMaxDataExtFactor;
    mMinUC = other->mMinUC;
    mMaxUC = other->mMaxUC;
    mMinDC = other->mMinDC;
    mMaxDC = other->mMaxDC;
    mHasPredefinedMinUC = other->mHasPredefinedMinUC;
    mHasPredefinedMaxUC = other->mHasPredefinedMaxUC;
    mDoReverseScaling = other->mDoReverseScaling;
    mUseIntegersOnly = other->mUseIntegersOnly;
    mDoSuppressZeroLabel = other->mDoSuppressZeroLabel;
    mUseEquidistantLogScaling = other->mUseEquidistantLogScaling;
    mFactor = other->mFactor;
    mDataType = other->mDataType;
    mMajorScalingBase = other->mMajorScalingBase;
    mMinorScalingBase = other->mMinorScalingBase;
    mHasDateComponents = other->mHasDateComponents;
    mHasTimeComponents = other->mHasTimeComponents;
    mYearIncrement = other->mYearIncrement;
    mIsBarOrAreaDateTimeChart = other->mIsBarOrAreaDateTimeChart;
    mOrigNumOfMajorIntervals = other->mOrigNumOfMajorIntervals;
    mOrigNumOfMinorIntervals = other->mOrigNumOfMinorIntervals;
    mOrigMajorScalingBase = other->mOrigMajorScalingBase;
    mOrigMinorScalingBase = other->mOrigMinorScalingBase;
    mOrigHasPredefinedMinUC = other->mOrigHasPredefinedMinUC;
    mOrigHasPredefinedMaxUC = other->mOrigHasPredefinedMaxUC;
    mOrigMinUC = other->mOrigMinUC;
    mOrigMaxUC = other->mOrigMaxUC;
}

// Reads, from the offset on: type, lower limit, upper limit, major and minor intervals, then a
// base or power if the type has one, and last the flag for equidistant logarithmic ticks. Null
// leaves the scaling untouched.
void pzAxisScaling::assign(pzAssign* assign) {
    if (assign == nullptr)
        return;
    const std::int32_t o = assign->getArgumentOffset();
    mType = assign->getShort(o, kDefaultType);
    const auto readLimit = [&](std::int32_t index, bool& predefined, double& limit) {
        // An empty argument means that the limit is to come from the data. The flag must be asked,
        // not the limit, since 0.0 is also a valid fixed limit.
        predefined = !assign->isEmpty(index);
        limit = predefined ? assign->getDouble(index) : 0.0;
        // A colon in the argument's text, as in 12:30, marks a time of day. One limit written so
        // is enough, and the flag is never cleared here.
        if (predefined && assign->getAuxData(index).find(L':') != std::wstring::npos)
            mHasTimeComponents = true;
    };
    readLimit(o + 1, mHasPredefinedMinUC, mMinUC);
    readLimit(o + 2, mHasPredefinedMaxUC, mMaxUC);
    mNumOfMajorIntervals = assign->getShort(o + 3, 0);
    mNumOfMinorIntervals = assign->getShort(o + 4, 0);
    // The values are saved as the script gave them, before the date-time check and before any
    // setUp can change them.
    mOrigNumOfMajorIntervals = mNumOfMajorIntervals;
    mOrigNumOfMinorIntervals = mNumOfMinorIntervals;
    mOrigHasPredefinedMinUC = mHasPredefinedMinUC;
    mOrigHasPredefinedMaxUC = mHasPredefinedMaxUC;
    mOrigMinUC = mMinUC;
    mOrigMaxUC = mMaxUC;
    mOrigMajorScalingBase = mMajorScalingBase;
    mOrigMinorScalingBase = mMinorScalingBase;
    // A negative count is not a number of intervals but the code of a date-time unit. Its minor
    // partner is shifted along with it, so a script pair of -1 and 0 is passed on as -2 and -1.
    if (mNumOfMajorIntervals < 0) {
        // The script's date-time units run from -1 (year) down; ours are one lower.
        mMaxNumOfMajorIntervals = 1000;
        verifyDateTimeScales(mNumOfMajorIntervals - 1, mNumOfMinorIntervals - 1);
        if (isError())
            return;
    }
    // Both are reset first, so a base or power from an earlier assign does not linger when the
    // type changes.
    mBase = kDefaultBase;
    mPower = kDefaultPower;
    if (mType == kLogarithmic || mType == kExponential)
        mBase = assign->getDouble(o + 5, kDefaultBase);
    else if (mType == kPower)
        mPower = assign->getDouble(o + 5, kDefaultPower);
    // The types with a base or power use up argument o + 5, which moves the flag to o + 6. For a
    // linear scaling it stands at o + 5.
    const bool hasSixthArgument = mType == kLogarithmic || mType == kExponential || mType == kPower;
    mUseEquidistantLogScaling = assign->getBoolean(hasSixthArgument ? o + 6 : o + 5, false);
}

// These flags come from a statement of their own, with its own offset; an argument left out counts
// as false.
void pzAxisScaling::assignOptions(pzAssign* assign) {
    if (assign == nullptr)
        return;
    const std::int32_t o = assign->getArgumentOffset();
    mDoReverseScaling = assign->getBoolean(o, false);
    mUseIntegersOnly = assign->getBoolean(o + 1, false);
    mDoSuppressZeroLabel = assign->getBoolean(o + 2, false);
}

// Undoes what an earlier run changed by restoring the script's values. The data limits have no
// such copy, so mMinDataUC and mMaxDataUC must hold the range of the current data before each
// call.
void pzAxisScaling::setUp(std::int16_t chartKind, std::int16_t dataType) {
    mDataType = dataType;
    mNumOfMajorIntervals = mOrigNumOfMajorIntervals;
    mNumOfMinorIntervals = mOrigNumOfMinorIntervals;
    mHasPredefinedMaxUC = mOrigHasPredefinedMaxUC;
    mHasPredefinedMinUC = mOrigHasPredefinedMinUC;
    mMajorScalingBase = mOrigMajorScalingBase;
    mMinorScalingBase = mOrigMinorScalingBase;
    mMinUC = mOrigMinUC;
    mMaxUC = mOrigMaxUC;
    if (chartKind == kBarChart2DKind) {
        // Bars stand on whole categories, so fixed limits are cut to whole numbers.
        if (mHasPredefinedMinUC)
            mMinUC = pzMath::integ(mMinUC);
        if (mHasPredefinedMaxUC)
            mMaxUC = pzMath::integ(mMaxUC);
    }
    // Date-time data goes its own way whatever mType says; the type switch serves only the other
    // data.
    if (dataType != Trelvin::pzDataConstants::kDateTime) {
        verifyScalingLimits();
        if (isError())
            return;
        switch (mType) {
        case kLinear: setUpLinearScaling(); break;
        case kPercent: setUpPercentScaling(); break;
        case kLogarithmic: setUpLogarithmicScaling(); break;
        case kExponential: setUpExponentialScaling(); break;
        case kPower: setUpPowerScaling(); break;
        case kProbability: setUpProbabilityScaling(); break;
        default: break;
        }
    } else {
        if (mIsBarOrAreaDateTimeChart) {
            // The last bar or area needs one more day of room.
            if (!mHasPredefinedMaxUC) {
                // Date-time values count in days, so 1.0 is one day. Data or limits with a time of
                // day are not widened by this branch.
                if (!mHasTimeComponents)
                    mMaxDataUC += 1.0;
            } else if (!mHasTimeComponents) {
                mMaxUC += 1.0;
            } else {
                // Both counts have just been restored, so they hold the script's negative unit
                // codes. A major of -5 with a minor of -6 widens the limit, and so does a major
                // from -4 to -1 with a minor of -5; -5 with -7 leaves it alone.
                const bool dayOverHour = mNumOfMajorIntervals == -5 && mNumOfMinorIntervals == -6;
                const bool overDay = mNumOfMajorIntervals >= -4 && mNumOfMajorIntervals <= -1 &&
                                     mNumOfMinorIntervals == -5;
                if (dayOverHour || overDay)
                    mMaxUC += 1.0;
            }
        }
        // Comes after the widening, so that the limits checked are the ones the scaling will use.
        verifyScalingLimits();
        if (isError())
            return;
        setUpDateTimeScaling();
    }
    if (isError())
        return;
    // Must come last: the type's set-up may still move the limits, and a factor from the old ones
    // would put every value in the wrong place.
    calculateScalingFactor();
}

// Finds a range that can be scaled or records an error. Numbers 1 to 3 stand for an empty or
// inverted range; the later ones come from the type's own demands, mostly in pairs, the first for
// a limit flagged as fixed and the second for one from the data.
void pzAxisScaling::verifyScalingLimits() {
    if (!mHasPredefinedMinUC && !mHasPredefinedMaxUC) {
        const double span = mMaxDataUC - mMinDataUC;
        // All data have the same value, so there is no range to divide and one is made up around
        // that value.
        if (std::fabs(span) < pzMath::relEpsilon(span)) {
            if (mDataType == Trelvin::pzDataConstants::kDateTime)
                findDefaultDateTimeScalingLimits();
            else
                findDefaultScalingLimits();
            if (isError())
                return;
        }
    } else if (!mHasPredefinedMinUC) {
        // A fixed limit has to leave room for the data on its open side: an upper limit of 10 with
        // data starting at 12 gives -2 and error 3.
        if (isNotPositive(mMaxUC - mMinDataUC))
            return setScalingError(L"verifyScalingLimits", 3);
    } else if (!mHasPredefinedMaxUC) {
        if (isNotPositive(mMaxDataUC - mMinUC))
            return setScalingError(L"verifyScalingLimits", 2);
    } else if (isNotPositive(mMaxUC - mMinUC)) {
        return setScalingError(L"verifyScalingLimits", 1);
    }
    const double lo = lowerLimit();
    const double hi = upperLimit();
    switch (mType) {
    case kExponential:
        if (isNotPositive(mBase))
            setScalingError(L"verifyScalingLimits", 9);
        break;
    case kLogarithmic:
        // A base of 1 passes this test. Its logarithm is 0, and the division by it in
        // calculateScalingFactor gives a span that is not finite and is rejected there.
        if (isNotPositive(mBase))
            setScalingError(L"verifyScalingLimits", 4);
        else if (isNotPositive(lo))
            setScalingError(L"verifyScalingLimits", mHasPredefinedMinUC ? 5 : 6);
        else if (isNotPositive(hi))
            setScalingError(L"verifyScalingLimits", mHasPredefinedMaxUC ? 7 : 8);
        break;
    case kPower:
        // An exponent of 2 takes limits of either sign. One of 0.5 is a square root, which has no
        // real value below zero, so both limits must be positive.
        if (std::fabs(mPower) >= 1.0)
            break;
        if (isNotPositive(lo))
            setScalingError(L"verifyScalingLimits", mHasPredefinedMinUC ? 10 : 11);
        else if (isNotPositive(hi))
            setScalingError(L"verifyScalingLimits", mHasPredefinedMaxUC ? 12 : 13);
        break;
    case kProbability:
        // Probabilities are percentages strictly between 0 and 100, because the quantile runs to
        // infinity at both ends.
        if (isNotPositive(lo))
            setScalingError(L"verifyScalingLimits", mHasPredefinedMinUC ? 14 : 15);
        else if (hi > 100.0 - pzMath::relEpsilon(hi))
            setScalingError(L"verifyScalingLimits", mHasPredefinedMaxUC ? 16 : 17);
        break;
    default:
        break;
    }
}

// Puts whole-number limits around the single data value. 2.3 gives 2 to 3 and -2.3 gives -3 to -2;
// a whole number gets one unit on either side, so 5 gives 4 to 6 and -5 gives -6 to -4. Values
// next to zero keep -1 to 1.
void pzAxisScaling::findDefaultScalingLimits() {
    const double v = mMinDataUC;
    const double a = std::fabs(v);
    const double eps = pzMath::kEpsilon;
    double lo = -1.0;
    double hi = 1.0;
    if (a >= eps) {
        const double c = std::ceil(a);
        const double f = std::floor(a);
        // A value within eps of a whole number is treated as that number. Otherwise rounding noise
        // just below 5 would give 4 to 5, with the value on the edge.
        if (a > c - eps) {
            lo = v >= 0.0 ? c - 1.0 : -1.0 - c;
            hi = v >= 0.0 ? c + 1.0 : 1.0 - c;
        } else if (a < f + eps) {
            lo = v >= 0.0 ? f - 1.0 : -1.0 - f;
            hi = v >= 0.0 ? f + 1.0 : 1.0 - f;
        } else {
            lo = v >= 0.0 ? f : -f - 1.0;
            hi = v >= 0.0 ? f + 1.0 : -f;
        }
    }
    // The limits replace the data range too and are flagged as fixed, so the steps that follow
    // take them as they are. The next setUp restores the flags from the script's values.
    mMinUC = mMinDataUC = lo;
    mMaxUC = mMaxDataUC = hi;
    mHasPredefinedMinUC = mHasPredefinedMaxUC = true;
}

// The factor is the output length per unit of the transformed value, so the span is taken after
// the logarithm, power or quantile. Linear and percent scalings use the plain difference.
void pzAxisScaling::calculateScalingFactor() {
    double span = mMaxUC - mMinUC;
    switch (mType) {
    case kLogarithmic:
        // Dividing by the base's logarithm counts in powers of the base: with base 10 the limits 1
        // and 1000 give a span of 3, and an output range of 300 then has 100 for each decade.
        span = pzMath::logN(mMaxUC) / pzMath::logN(mBase) - pzMath::logN(mMinUC) / pzMath::logN(mBase);
        break;
    case kExponential:
        span = pzMath::pow(mBase, mMaxUC) - pzMath::pow(mBase, mMinUC);
        break;
    case kPower:
        span = pzMath::pow(mMaxUC, mPower) - pzMath::pow(mMinUC, mPower);
        break;
    case kProbability:
        span = probabilityQuantile(mMaxUC) - probabilityQuantile(mMinUC);
        break;
    default:
        break;
    }
    // Catches infinities, undefined results and a span lost in rounding before they reach the
    // division. A power of 0, for instance, maps both limits to 1 and leaves no span.
    if (!std::isfinite(span) || std::fabs(span) < pzMath::relEpsilon(span))
        return setScalingError(L"calculateScalingFactor", 1);
    // The sign is kept on purpose: output running from 400 down to 100 over a span of 3 gives
    // -100, so larger values get smaller coordinates.
    mFactor = static_cast<double>(mMaxDC - mMinDC) / span;
}

// Values exactly on lo or hi stay, and the order is kept. Clipping 0, 25, 50, 75, 100 to 20 and 80
// leaves 25, 50, 75 and therefore 2 intervals. The limits and the factor do not change, so the
// mapping stays as it was.
void pzAxisScaling::clipScaling(double lo, double hi) {
    const auto outside = [lo, hi](double v) { return v < lo || v > hi; };
    if (!mMajorValuesUC.empty()) {
        mMajorValuesUC.erase(std::remove_if(mMajorValuesUC.begin(), mMajorValuesUC.end(), outside),
                             mMajorValuesUC.end());
        mMajorValuesUC.shrink_to_fit();
        mNumOfMajorIntervals = static_cast<std::int32_t>(mMajorValuesUC.size()) - 1;
    }
    if (!mMinorValuesUC.empty()) {
        mMinorValuesUC.erase(std::remove_if(mMinorValuesUC.begin(), mMinorValuesUC.end(), outside),
                             mMinorValuesUC.end());
        mMinorValuesUC.shrink_to_fit();
        mNumOfMinorIntervals = static_cast<std::int32_t>(mMinorValuesUC.size()) - 1;
    }
}

// Turns round only the order of the tick values. The limits and the factor stay, so each value
// keeps its position.
void pzAxisScaling::reverseScaling() {
    std::reverse(mMajorValuesUC.begin(), mMajorValuesUC.end());
    std::reverse(mMinorValuesUC.begin(), mMinorValuesUC.end());
}

// An index out of range gives 0.0, which is also a possible tick value, so a caller that must know
// the difference has to check the index first.
double pzAxisScaling::getMajorValueUC(std::int32_t i) const {
    return i < 0 || i >= getNumOfMajorValues() ? 0.0 : mMajorValuesUC[static_cast<std::size_t>(i)];
}

double pzAxisScaling::getMinorValueUC(std::int32_t i) const {
    return i < 0 || i >= getNumOfMinorValues() ? 0.0 : mMinorValuesUC[static_cast<std::size_t>(i)];
}

// The text ends in method and number, such as verifyScalingLimits/5, and so points to one check. A
// new check needs a number not yet used in its method.
void pzAxisScaling::setScalingError(const wchar_t* method, int number) {
    setError(pzError::kScalingError, std::wstring(kClassName) + L"/" + method + L"/" + std::to_wstring(number));
}

void pzAxisScaling::setMemoryError(const wchar_t* method, int number) {
    setError(pzError::kOutOfMemory, std::wstring(kClassName) + L"/" + method + L"/" + std::to_wstring(number));
}

// Writes nothing unless debugging is switched on and the level is not 0.
void pzAxisScaling::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(path, "pzAxisScaling");
    pzLogFile::write("type: ", mType);
    pzLogFile::write("base: ", mBase);
    pzLogFile::write("power: ", mPower);
    pzLogFile::write("maxNumOfMajorIntervals: ", mMaxNumOfMajorIntervals);
    pzLogFile::write("maxNumOfMinorIntervals: ", mMaxNumOfMinorIntervals);
    pzLogFile::write("numOfMajorIntervals: ", mNumOfMajorIntervals);
    pzLogFile::write("numOfMinorIntervals: ", mNumOfMinorIntervals);
    pzLogFile::write("majorValuesUC: ", mMajorValuesUC);
    pzLogFile::write("minorValuesUC: ", mMinorValuesUC);
    pzLogFile::write("minDataUC: ", mMinDataUC);
    pzLogFile::write("maxDataUC: ", mMaxDataUC);
    pzLogFile::write("minDataExtFactor: ", mMinDataExtFactor);
    pzLogFile::write("maxDataExtFactor: ", mMaxDataExtFactor);
    pzLogFile::write("minUC: ", mMinUC);
    pzLogFile::write("maxUC: ", mMaxUC);
    pzLogFile::write("minDC: ", mMinDC);
    pzLogFile::write("maxDC: ", mMaxDC);
    pzLogFile::write("hasPredefinedMinUC: ", mHasPredefinedMinUC);
    pzLogFile::write("hasPredefinedMaxUC: ", mHasPredefinedMaxUC);
    pzLogFile::write("doReverseScaling: ", mDoReverseScaling);
    pzLogFile::write("useIntegersOnly: ", mUseIntegersOnly);
    pzLogFile::write("doSuppressZeroLabel: ", mDoSuppressZeroLabel);
    pzLogFile::write("useEquidistantLogScaling: ", mUseEquidistantLogScaling);
    pzLogFile::write("factor: ", mFactor);
    pzLogFile::write("majorScalingBase: ", mMajorScalingBase);
    pzLogFile::write("minorScalingBase: ", mMinorScalingBase);
    pzLogFile::write("hasDateComponents: ", mHasDateComponents);
    pzLogFile::write("hasTimeComponents: ", mHasTimeComponents);
    pzLogFile::write("yearIncrement: ", mYearIncrement);
    pzLogFile::write("numOfMinorDateTimeIntervals: ", mNumOfMinorDateTimeIntervals);
    pzLogFile::write("isBarOrAreaDateTimeChart: ", mIsBarOrAreaDateTimeChart);
    pzLogFile::write("origNumOfMajorIntervals: ", mOrigNumOfMajorIntervals);
    pzLogFile::write("origNumOfMinorIntervals: ", mOrigNumOfMinorIntervals);
    pzLogFile::write("origMajorScalingBase: ", mOrigMajorScalingBase);
    pzLogFile::write("origMinorScalingBase: ", mOrigMinorScalingBase);
    pzLogFile::write("origHasPredefinedMinUC: ", mOrigHasPredefinedMinUC);
    pzLogFile::write("origHasPredefinedMaxUC: ", mOrigHasPredefinedMaxUC);
    pzLogFile::write("origMinUC: ", mOrigMinUC);
    pzLogFile::write("origMaxUC: ", mOrigMaxUC);
    // The error is dumped one level lower, so at level 1 it receives 0, the level at which this
    // method itself stays silent.
    if (getError() != nullptr)
        getError()->dump(static_cast<std::int16_t>(level - 1), scope.getPath());
}
