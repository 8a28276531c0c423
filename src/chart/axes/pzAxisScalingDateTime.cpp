/*
 * Builds the tick values of a date-time axis, counted in decimal days. The path leads from the
 * requested counts or unit codes to a major and a minor unit, from these to major values aligned
 * to the calendar, then to the minor values inside each major interval, and last to a clip at the
 * limits. The steps hand their results on through the member fields, so their order matters: unit
 * codes are replaced by real counts on the way, and calculated limits end up flagged as
 * predefined. An error stops the sequence.
 */
#include "chart/axes/pzAxisScaling.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzUserSettings.h"
#include "values/pzDateTime.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <new>

using Trelvin::pzMath;

namespace {
constexpr double kSecondsPerDay = 86400.0;
constexpr double kEndTolerance = 5e-9;          // days: about 0.43 ms short of an end still reaches it
// The stepping loop tests for the end before it steps, so a calendar or clock scale completes with
// at most 4999 steps.
constexpr std::int32_t kMaxMajorSteps = 5000;
constexpr std::size_t kMaxMinorValues = 4999;
constexpr std::int32_t kMaxEvenIntervals = 5000;
constexpr std::int16_t kDefaultWeekStart = 1;   // Sunday, as the format settings start

// The calendar fields of a decimal day value: year, month, day, hour, minute, second, ms.
struct Fields {
    std::int16_t year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, ms = 0;
};

// The vector offers eight components, of which the first seven are kept; anything finer than a
// millisecond is dropped here.
Fields fieldsOf(double decimal) {
    std::vector<std::int16_t> c(8, 0);
    pzDateTime::valueToComponents(pzDateTime::fromDecimal(decimal), c);
    return {c[0], c[1], c[2], c[3], c[4], c[5], c[6]};
}

double dayOf(std::int16_t year, std::int16_t month, std::int16_t day) {
    return static_cast<double>(pzDateTime::getJulianDays(year, month, day));
}

// The year is left out of the test: a month or a day other than 0 is what marks a date.
bool hasDate(const Fields& f) { return f.month != 0 || f.day != 0; }

// A time of day without a date stays within day 0, where its fields came from.
double decimalOf(const Fields& f) {
    // Sums whole milliseconds first and divides once, which keeps rounding small: 06:00 is
    // 21600000 ms, or 0.25 of a day.
    const double ms = ((f.hour * 60.0 + f.minute) * 60.0 + f.second) * 1000.0 + f.ms;
    const double day = hasDate(f) ? dayOf(f.year, f.month, f.day) : 0.0;
    return day + ms / (kSecondsPerDay * 1000.0);
}
bool hasTime(const Fields& f) { return f.hour != 0 || f.minute != 0 || f.second != 0 || f.ms != 0; }

// Seconds of one step of the clock units, kSecond (-19) to kHour (-7).
double secondsOfTimeUnit(std::int16_t unit) {
    // Indexed by the distance from kSecond without a range check, so callers must test
    // isTimeUnit() first. The order has to match the unit constants.
    static constexpr double kSeconds[] = {1, 5, 10, 15, 20, 30, 60, 300, 600, 900, 1200, 1800, 3600};
    return kSeconds[unit - pzScalingUnits::kSecond];
}

// Integer division drops the months within the quarter: for August, (8 - 1) / 3 * 3 + 1 gives 7.
std::int16_t quarterStartMonth(std::int16_t month) { return static_cast<std::int16_t>((month - 1) / 3 * 3 + 1); }

double quarterLength(std::int16_t year, std::int16_t startMonth) {
    // Expects a first month of 1, 4, 7 or 10. Just the first quarter depends on the year, by way
    // of February.
    if (startMonth == 1)
        return 62.0 + pzDateTime::getDaysOfMonth(year, 2);
    return startMonth == 4 ? 91.0 : 92.0;
}

double weekStartOnOrBefore(const Fields& f, std::int16_t weekStart) {
    const int weekday = pzDateTime::getWeekdayIndex(f.year, f.month, f.day);
    // Adding 7 keeps the remainder from going negative: for weekday 1 and a week starting on 2, it
    // steps back 6 days.
    return dayOf(f.year, f.month, f.day) - ((weekday - weekStart + 7) % 7);
}

// Error locations of the units, coarsest first.
int majorLocation(std::int16_t unit) {
    switch (unit) {
    case pzScalingUnits::kYear: return 1;
    // Quarter and month share a number here but not in minorLocation(), so a location has to be
    // read together with its method name.
    case pzScalingUnits::kQuarter:
    case pzScalingUnits::kMonth: return 2;
    case pzScalingUnits::kWeek: return 3;
    case pzScalingUnits::kDay: return 4;
    default: return 5 + (pzScalingUnits::kHour - unit);   // kHour 5, kMinute30 6 ... kSecond 17
    }
}

int minorLocation(std::int16_t unit) {
    switch (unit) {
    case pzScalingUnits::kYear: return 1;
    case pzScalingUnits::kQuarter: return 2;
    case pzScalingUnits::kMonth: return 3;
    case pzScalingUnits::kWeek: return 4;
    case pzScalingUnits::kDay: return 5;
    default:
        if (unit >= pzScalingUnits::kSecond && unit <= pzScalingUnits::kHour)
            return 6 + (pzScalingUnits::kHour - unit);   // kHour 6 ... kSecond 18
        // Collects what is not a calendar or clock unit, such as an even division by count.
        return 19;
    }
}

// These range tests, like the other comparisons of units, hold because a coarser unit has the
// larger constant.
bool isDateUnit(std::int32_t unit) { return unit >= pzScalingUnits::kDay && unit <= pzScalingUnits::kYear; }
bool isTimeUnit(std::int32_t unit) { return unit >= pzScalingUnits::kSecond && unit <= pzScalingUnits::kHour; }
} // namespace

std::int16_t pzAxisScaling::weekStartIndex() const {
    if (mUserSettings == nullptr || mUserSettings->getFormatSettings() == nullptr)
        return kDefaultWeekStart;
    return mUserSettings->getFormatSettings()->getWeekStartIndex();
}

// The minor unit must be known before the major values are built, since a minor unit of days
// shortens the upper limit there. It must also follow the major search, which may rewrite the
// minor count.
void pzAxisScaling::setUpDateTimeScaling() {
    if (mNumOfMajorIntervals != 0 || mNumOfMinorIntervals != 0) {
        // Subtracting 1 turns a code into its unit, so -3 becomes -4, kMonth. A positive count
        // stays at 0 or above and is told apart by that.
        verifyDateTimeScales(mNumOfMajorIntervals - 1, mNumOfMinorIntervals - 1);
        if (isError())
            return;
    }
    findMajorDateTimeScale();
    findMinorDateTimeScale();
    setUpMajorDateTimeScalingValues();
    if (!isError())
        setUpMinorDateTimeScalingValues();
    if (isError())
        return;
    // An automatic major unit is not known at the first check. One day of dated data with minor
    // code -13 (30 seconds) passes there, but fails here because kDay takes kMinute to kHour.
    verifyDateTimeScales(mMajorScalingBase, mMinorScalingBase);
    if (isError())
        return;
    clipDateTimeScaling();
}

void pzAxisScaling::verifyDateTimeScales(std::int32_t majorScale, std::int32_t minorScale) {
    bool bad = false;
    if (!mHasDateComponents && mHasTimeComponents) {
        // Times without a date have no calendar to step through, so major units from kDay up are
        // refused.
        bad = isDateUnit(majorScale);
    } else if (majorScale >= 0) {
        // A fixed count of 2 or more cannot be combined with a minor unit; a count of 1 arrives as
        // 0 and passes.
        bad = majorScale >= 1 && minorScale < -1;
    } else if (minorScale < -1 && majorScale >= kSecond && majorScale <= kYear) {
        // For a major unit of kSecond, hi lies below lo, so every minor unit is refused: nothing
        // finer exists.
        std::int32_t lo = kSecond, hi = majorScale - 1;   // the clock units: every finer unit
        switch (majorScale) {
        case kDay: lo = kMinute; hi = kHour; break;
        case kWeek: lo = kHour; hi = kDay; break;
        case kMonth: lo = kHour; hi = kWeek; break;
        case kQuarter: lo = kDay; hi = kMonth; break;
        case kYear: lo = kDay; hi = kQuarter; break;
        default: break;
        }
        bad = minorScale < lo || minorScale > hi;
    }
    if (bad)
        setScalingError(L"verifyDateTimeScales", 3);
}

void pzAxisScaling::findMajorDateTimeScale() {
    if (mNumOfMajorIntervals < 0) {
        if (mNumOfMajorIntervals >= -18) {
            mMajorScalingBase = static_cast<std::int16_t>(mNumOfMajorIntervals - 1);
            return;
        }
        // A code below -18 names no unit and is treated like 0, the automatic search.
        mNumOfMajorIntervals = 0;
    }
    const double lo = lowerLimit();
    const double hi = upperLimit();
    const double span = pzDateTime::getNumOfSeconds(pzDateTime::fromDecimal(lo), pzDateTime::fromDecimal(hi));
    // Compares seconds with the count: a span too short to give each interval a full second is
    // divided evenly. With a count of 0 this catches an empty range.
    if (span <= static_cast<double>(mNumOfMajorIntervals)) {
        mMajorScalingBase = kDateTimeDecimal;
        return;
    }
    // A fixed count of 2 or more is a ceiling for the search, not a promise: 5 over three days
    // picks kDay, as 3 - 0.5 is below 5.
    const double limit = mNumOfMajorIntervals >= 2 ? mNumOfMajorIntervals : mMaxNumOfMajorIntervals;
    static constexpr double kLengths[] = {1, 10, 60, 300, 900, 3600, 86400, 2678400, 31622400};
    static constexpr std::int16_t kTimeUnits[] = {kSecond, kSecond10, kMinute, kMinute5, kMinute15,
                                                  kHour,   kDay,      kMonth,  kYear};
    // Without a time of day nothing finer than a day makes sense, so the short lengths all lead to
    // kDay.
    static constexpr std::int16_t kDateUnits[] = {kDay, kDay, kDay, kDay, kDay, kDay, kDay, kMonth, kYear};
    mMajorScalingBase = kYear;
    // Goes from fine to coarse and takes the first length that fits. The half step gives some
    // slack: 12.4 steps still pass a limit of 12. If none fits, kYear from above stands.
    for (std::size_t i = 0; i < std::size(kLengths); ++i)
        if (span / kLengths[i] - 0.5 < limit) {
            mMajorScalingBase = mHasTimeComponents ? kTimeUnits[i] : kDateUnits[i];
            break;
        }
    if (mNumOfMajorIntervals == 0 && mNumOfMinorIntervals < 0) {
        // No unit is coarser than a year, so a wish for minor years becomes major years without
        // division.
        if (mNumOfMinorIntervals == -1) {
            mMinorScalingBase = kDateTimeDecimal;
            mNumOfMinorIntervals = 1;
            mMajorScalingBase = kYear;
            mNumOfMajorIntervals = 1;
        } else if (mNumOfMinorIntervals > mMajorScalingBase) {
            // A code read as a unit is one step coarser than the unit it names. With minor code -5
            // (days) and kDay found, -5 is above -6 and the major unit becomes kWeek.
            mMajorScalingBase = static_cast<std::int16_t>(mNumOfMinorIntervals);
        }
    }
}

void pzAxisScaling::findMinorDateTimeScale() {
    if (mNumOfMinorIntervals > 0) {
        mMinorScalingBase = kDateTimeDecimal;
    } else if (mNumOfMinorIntervals == 0 || mNumOfMinorIntervals >= mNumOfMajorIntervals || mNumOfMinorIntervals < -18) {
        // Covers no request, a unit not finer than the requested major one, and an unknown code.
        // This pair of values is what setUpMinorDateTimeScalingValues() takes as nothing to do.
        mMinorScalingBase = kDateTimeDecimal;
        mNumOfMinorIntervals = 1;
    } else {
        mMinorScalingBase = static_cast<std::int16_t>(mNumOfMinorIntervals - 1);
    }
}

void pzAxisScaling::findYearIncrement(std::int16_t firstYear, std::int16_t lastYear) {
    const std::int32_t span = lastYear - firstYear;
    mYearIncrement = 1;
    if (span + 1 <= mMaxNumOfMajorIntervals)
        return;
    // Without room for even one interval no increment can fit: the search must not run on.
    if (mMaxNumOfMajorIntervals < 1)
        return setScalingError(L"findYearIncrement", 1);
    // Tries 2, 5, 10, 20, 50, 100 and so on. For 1993 to 2020 and a maximum of 12, an increment of
    // 2 needs 14 values and 5 needs 6, so 5 is taken. It ends at the latest once the increment
    // exceeds the span.
    for (std::int32_t decade = 1;; decade *= 10)
        for (const std::int32_t factor : {2, 5, 10}) {
            const std::int32_t increment = factor * decade;
            if (span / increment + 1 <= mMaxNumOfMajorIntervals) {
                mYearIncrement = increment;
                return;
            }
        }
}

// Opens a window around data that consist of one instant, equal down to the millisecond, because a
// range of zero width cannot be divided. Other data leave the limits untouched.
void pzAxisScaling::findDefaultDateTimeScalingLimits() {
    const Fields instant = fieldsOf(mMinDataUC);
    const Fields other = fieldsOf(mMaxDataUC);
    if (instant.year != other.year || instant.month != other.month || instant.day != other.day ||
        instant.hour != other.hour || instant.minute != other.minute || instant.second != other.second ||
        instant.ms != other.ms)
        return;
    const double at = decimalOf(instant);
    const double day = 1.0;
    const double second = 1.0 / kSecondsPerDay;
    const int s = instant.second, m = instant.minute;
    double lo = at, hi = at;
    const std::int32_t unit = mNumOfMajorIntervals;
    // On a mark the window reaches one step to each side, otherwise it is the step that holds the
    // instant. For 15 minutes and 10:37:20 the offset is 440 s, giving 10:30 to 10:45.
    const auto clock = [&](double stepSeconds, double offsetSeconds, bool onTheMark) {
        lo = onTheMark ? at - stepSeconds * second : at - offsetSeconds * second;
        hi = onTheMark ? at + stepSeconds * second : lo + stepSeconds * second;
        mHasTimeComponents = true;
    };
    if (unit == -18) {
        clock(1, 0, true);
    } else if (unit >= -17 && unit <= -13) {
        static constexpr int kN[] = {5, 10, 15, 20, 30};
        const int n = kN[unit + 17];
        clock(n, s % n, s == 0);
    } else if (unit == -12) {
        clock(60, s, s == 0);
    } else if (unit >= -11 && unit <= -7) {
        static constexpr int kN[] = {5, 10, 15, 20, 30};
        const int n = kN[unit + 11];
        clock(n * 60.0, (m % n) * 60.0 + s, m % n == 0 && s == 0);
    } else if (unit == -6) {
        clock(3600, m * 60.0 + s, m == 0 && s == 0);
    } else if (unit == -5) {
        if (hasDate(instant)) {
            lo = at - day;
            hi = at + day;
        }
    } else if (unit == -4) {
        lo = weekStartOnOrBefore(instant, weekStartIndex());
        // Ends on the last day of the week, not on the first day of the next one.
        hi = lo + 6.0;
    } else if (unit == -3) {
        lo = dayOf(instant.year, instant.month, 1);
        hi = dayOf(instant.year, instant.month, pzDateTime::getDaysOfMonth(instant.year, instant.month));
    } else if (unit == -2) {
        const std::int16_t first = quarterStartMonth(instant.month);
        const std::int16_t last = static_cast<std::int16_t>(first + 2);
        lo = dayOf(instant.year, first, 1);
        hi = dayOf(instant.year, last, pzDateTime::getDaysOfMonth(instant.year, last)) + (mIsBarOrAreaDateTimeChart ? 0 : day);
    } else if (unit == -1) {
        lo = dayOf(instant.year, 1, 1);
        hi = dayOf(instant.year, 12, 31) + (mIsBarOrAreaDateTimeChart ? 0 : day);
    } else if (hasTime(instant)) {
        mHasTimeComponents = true;
        const double msDay = second / 1000.0;
        if (instant.ms != 0) {
            // Widens to the next coarser decimal place: 253 ms gives 250 to 260, 250 ms gives 200
            // to 300, and 500 ms gives the whole second.
            const int drop = instant.ms % 100 == 0 ? instant.ms : (instant.ms % 10 == 0 ? instant.ms % 100 : instant.ms % 10);
            const double step = instant.ms % 100 == 0 ? 1000 : (instant.ms % 10 == 0 ? 100 : 10);
            lo = at - drop * msDay;
            hi = lo + step * msDay;
        } else if (s != 0) {
            lo = at - s * second;
            hi = lo + 60 * second;
        } else if (m != 0) {
            lo = at - m * 60 * second;
            hi = lo + 3600 * second;
        } else {
            lo = mIsBarOrAreaDateTimeChart ? at : at - 3600 * second;
            hi = at + 3600 * second;
        }
    } else if (hasDate(instant)) {
        lo = mIsBarOrAreaDateTimeChart ? at : at - day;
        hi = at + day;
    } else {
        // Midnight without a date is the start of day 0, so the window opens to the right and does
        // not go below zero.
        hi = at + 3600 * second;
    }
    mMinUC = lo;
    mMaxUC = hi;
    // Flagging both limits makes lowerLimit() and upperLimit() return this window instead of the
    // single instant.
    mHasPredefinedMinUC = mHasPredefinedMaxUC = true;
}

void pzAxisScaling::setUpMajorDateTimeScalingValues() {
    const double lo = lowerLimit();
    const double hi = upperLimit();
    const Fields dtMin = fieldsOf(lo);
    const Fields dtMax = fieldsOf(hi);
    const bool maxHasTime = hasTime(dtMax);
    // Two limits without a date cannot be stepped by calendar units, so the range is divided
    // evenly by the count instead.
    if (isDateUnit(mMajorScalingBase) && !hasDate(dtMin) && !hasDate(dtMax))
        mMajorScalingBase = kDateTimeDecimal;
    if (isTimeUnit(mMajorScalingBase))
        mHasTimeComponents = true;
    mMajorValuesUC.clear();
    // Ending a little early keeps rounding in the decimal days from adding one more step when a
    // value lands on the upper limit.
    double stop = hi - kEndTolerance;
    const std::int16_t unit = mMajorScalingBase;
    try {
        if (isTimeUnit(unit) || isDateUnit(unit)) {
            double start = 0.0;
            Fields f = dtMin;
            f.ms = 0;
            if (isTimeUnit(unit)) {
                // Rounds the start down to a whole step within its minute or hour: 10:37:42
                // becomes 10:30:00 for 15 minutes and 10:37:40 for 10 seconds.
                const int n = static_cast<int>(secondsOfTimeUnit(unit));
                if (n < 60) {
                    f.second = static_cast<std::int16_t>(f.second / n * n);
                } else {
                    f.second = 0;
                    if (n < 3600)
                        f.minute = static_cast<std::int16_t>(f.minute / (n / 60) * (n / 60));
                    else
                        f.minute = 0;
                }
                start = decimalOf(f);
            } else if (unit == kDay) {
                start = dayOf(f.year, f.month, f.day);
            } else if (unit == kWeek) {
                start = weekStartOnOrBefore(f, weekStartIndex());
            } else if (unit == kMonth) {
                start = dayOf(f.year, f.month, 1);
            } else if (unit == kQuarter) {
                start = dayOf(f.year, quarterStartMonth(f.month), 1);
            } else {
                findYearIncrement(dtMin.year, dtMax.year);
                if (isError())
                    return;
                // Starts at a multiple of the increment, so 1993 with steps of 5 starts in 1990
                // and the labels fall on round years.
                start = dayOf(static_cast<std::int16_t>(dtMin.year / mYearIncrement * mYearIncrement), 1, 1);
            }
            // A last date that is itself a boundary still needs room for its own day. With months
            // and data up to 1 February, the scale then goes on to 1 March.
            if (unit >= kWeek && !mIsBarOrAreaDateTimeChart && !maxHasTime && !mHasPredefinedMinUC)
                stop += 1.0;
            std::int16_t year = fieldsOf(start).year;
            std::int16_t month = fieldsOf(start).month;
            double value = start;
            mMajorValuesUC.push_back(value);
            bool complete = false;
            for (std::int32_t step = 0; step < kMaxMajorSteps; ++step) {
                if (stop <= value) {
                    complete = true;
                    break;
                }
                if (isTimeUnit(unit)) {
                    // Calculated from the start each time, since adding a fraction of a day again
                    // and again would pile up rounding errors.
                    value = start + (step + 1) * secondsOfTimeUnit(unit) / kSecondsPerDay;
                } else if (unit == kDay) {
                    value += 1.0;
                } else if (unit == kWeek) {
                    value += 7.0;
                } else if (unit == kMonth) {
                    // Year and month follow the value through the loop, because the length of each
                    // step depends on them.
                    value += pzDateTime::getDaysOfMonth(year, month);
                    if (++month > 12) {
                        month = 1;
                        ++year;
                    }
                } else if (unit == kQuarter) {
                    value += quarterLength(year, month);
                    month = static_cast<std::int16_t>(month + 3);
                    if (month > 12) {
                        month = 1;
                        ++year;
                    }
                } else {
                    for (std::int32_t k = 0; k < mYearIncrement; ++k, ++year)
                        value += pzDateTime::isLeapYear(year) ? 366.0 : 365.0;
                }
                mMajorValuesUC.push_back(value);
            }
            if (!complete)
                return setScalingError(L"setUpMajorDateTimeScalingValues", majorLocation(unit));
        } else {
            // Even steps; a date unit that fell back here without a count has nothing to divide.
            if (mNumOfMajorIntervals < 0 || mNumOfMajorIntervals > kMaxEvenIntervals)
                return setScalingError(L"setUpMajorDateTimeScalingValues", 18);
            // A count of 0 leaves a single value at the lower limit and no interval.
            const double step = mNumOfMajorIntervals > 0 ? (hi - lo) / mNumOfMajorIntervals : 0.0;
            double value = lo;
            mMajorValuesUC.push_back(value);
            for (std::int32_t i = 0; i < mNumOfMajorIntervals; ++i)
                mMajorValuesUC.push_back(value += step);
        }
    } catch (const std::bad_alloc&) {
        return setMemoryError(L"setUpMajorDateTimeScalingValues", 19);
    }
    // From here on the field holds the real number of intervals; a unit code that came in is gone.
    mNumOfMajorIntervals = static_cast<std::int32_t>(mMajorValuesUC.size()) - 1;
    if (mNumOfMajorIntervals > kMaxEvenIntervals)
        return setScalingError(L"setUpMajorDateTimeScalingValues", 18);
    if (!mHasPredefinedMinUC)
        mMinUC = mMajorValuesUC.front();
    if (!mHasPredefinedMaxUC) {
        mMaxUC = mMajorValuesUC.back();
        // Divided into days, a date scale ends on the last day and not on the first day after it:
        // 1 January to 1 February becomes 31 January. A scale of one single day is kept, as it
        // would shrink to nothing.
        if (!mIsBarOrAreaDateTimeChart && !mHasTimeComponents && mMinorScalingBase == kDay &&
            std::fabs(mMaxUC - mMinUC - 1.0) > pzMath::relEpsilon(mMaxUC))
            mMaxUC -= 1.0;
    }
    // The clip that follows now uses these limits and not the outer major values.
    mHasPredefinedMinUC = mHasPredefinedMaxUC = true;
}

void pzAxisScaling::setUpMinorDateTimeScalingValues() {
    mNumOfMinorDateTimeIntervals.clear();
    const std::int16_t unit = mMinorScalingBase;
    if (mNumOfMinorIntervals == 1 && unit == kDateTimeDecimal)
        return;
    if (isTimeUnit(unit))
        mHasTimeComponents = true;
    mMinorValuesUC.clear();
    try {
        for (std::int32_t i = 0; i < mNumOfMajorIntervals; ++i) {
            const double start = mMajorValuesUC[static_cast<std::size_t>(i)];
            const double next = mMajorValuesUC[static_cast<std::size_t>(i) + 1];
            const double end = next - kEndTolerance;
            const Fields f = fieldsOf(start);
            std::int32_t appended = 0;
            const auto add = [&](double v) {
                // Refuses the value that would exceed the limit. The loops stop on false, and the
                // method then reports the minor unit as the location.
                if (mMinorValuesUC.size() + 1 > kMaxMinorValues)
                    return false;
                mMinorValuesUC.push_back(v);
                ++appended;
                return true;
            };
            bool ok = true;
            std::int32_t count = 0;
            if (isTimeUnit(unit)) {
                const double step = secondsOfTimeUnit(unit) / kSecondsPerDay;
                // From minutes up both ends are stored, so an hour in quarter hours has 5 values
                // and 4 steps. Below that just the inner ones are: a minute in steps of 10 seconds
                // has 5 values and 6 steps.
                const bool withBounds = unit >= kMinute;
                if (withBounds)
                    ok = add(start);
                double v = start + step;
                for (std::int32_t k = 2; ok && v < end; ++k) {
                    ok = add(v);
                    v = start + k * step;
                }
                if (ok && withBounds)
                    ok = add(v);
                count = withBounds ? appended - 1 : appended + 1;
            } else if (unit == kDay || unit == kWeek || unit == kMonth || unit == kQuarter) {
                double v = start;
                std::int16_t year = f.year, month = f.month;
                // Moves on to the first week start on or after the major value. For a month
                // starting on weekday 4 and weeks starting on 1, that is 4 days later.
                if (unit == kWeek)
                    v = start + ((weekStartIndex() - pzDateTime::getWeekdayIndex(f.year, f.month, f.day) + 7) % 7);
                ok = add(v);
                // The last value may lie behind the major boundary, as with weeks in months. It is
                // then the value the next interval starts with, so neighbours still share one.
                while (ok && v < end) {
                    if (unit == kDay) {
                        v += 1.0;
                    } else if (unit == kWeek) {
                        v += 7.0;
                    } else if (unit == kMonth) {
                        v += pzDateTime::getDaysOfMonth(year, month);
                        if (++month > 12) {
                            month = 1;
                            ++year;
                        }
                    } else {
                        v += quarterLength(year, quarterStartMonth(month));
                        month = static_cast<std::int16_t>(quarterStartMonth(month) + 3);
                        if (month > 12) {
                            month = 1;
                            ++year;
                        }
                    }
                    ok = add(v);
                }
                count = appended - 1;
            } else if (unit == kYear) {
                std::int16_t year = f.year;
                // Stores the year starts strictly between two major values, so there is one step
                // more than there are values.
                double v = start + (pzDateTime::isLeapYear(year) ? 366.0 : 365.0);
                while (ok && v < end) {
                    ok = add(v);
                    ++year;
                    v += pzDateTime::isLeapYear(year) ? 366.0 : 365.0;
                }
                count = appended + 1;
            } else if (mNumOfMinorIntervals > 1) {
                const double step = (next - start) / mNumOfMinorIntervals;
                for (std::int32_t k = 1; ok && k < mNumOfMinorIntervals; ++k)
                    ok = add(start + k * step);
                count = appended + 1;
            } else {
                count = 1;
            }
            if (!ok)
                return setScalingError(L"setUpMinorDateTimeScalingValues", minorLocation(unit));
            // Keeps one entry per major interval, in the same order.
            mNumOfMinorDateTimeIntervals.push_back(count);
        }
    } catch (const std::bad_alloc&) {
        setMemoryError(L"setUpMinorDateTimeScalingValues", 1);
    }
}

bool pzAxisScaling::doShiftMinorDateTimeLabels() const {
    std::size_t sum = 0;
    // Intervals stored with both ends have more values than steps: 5 against 4 for an hour in
    // quarter hours, which gives true. With no counts and no values the result is false.
    for (const std::int32_t n : mNumOfMinorDateTimeIntervals)
        sum += static_cast<std::size_t>(n);
    return sum < mMinorValuesUC.size();
}

void pzAxisScaling::clipDateTimeScaling() {
    if (mMajorValuesUC.empty())
        return;
    // Both limits are taken before the lambda changes the values, since the fallbacks read the
    // unclipped major values and their count.
    const double lo = mHasPredefinedMinUC ? mMinUC : mMajorValuesUC.front();
    const double hi = mHasPredefinedMaxUC ? mMaxUC : getMajorValueUC(mNumOfMajorIntervals);
    const double eLo = pzMath::relEpsilon(lo);
    const double eHi = pzMath::relEpsilon(hi);
    // Cuts ascending values to the limits and puts the limits themselves at the ends. Months from
    // 1 January to 1 April with limits 10 January and 20 March become 10 January, 1 February, 1
    // March and 20 March.
    const auto clip = [&](std::vector<double>& values) {
        const auto first = std::find_if(values.begin(), values.end(), [&](double v) { return v > lo - eLo; });
        if (first != values.end())
            values.erase(values.begin(), first);
        const auto beyond = std::find_if(values.begin(), values.end(), [&](double v) { return v > hi + eHi; });
        values.erase(beyond, values.end());
        if (values.empty()) {
            // No tick fell inside the limits, so the axis still gets one interval from end to end.
            values = {lo, hi};
            return;
        }
        if (std::fabs(values.front() - lo) > eLo)
            values.insert(values.begin(), lo);
        if (std::fabs(values.back() - hi) > eHi)
            values.push_back(hi);
    };
    clip(mMajorValuesUC);
    // Counted again, because the clip may have dropped values or added the limits.
    mNumOfMajorIntervals = static_cast<std::int32_t>(mMajorValuesUC.size()) - 1;
    if (mMinorValuesUC.empty())
        return;
    clip(mMinorValuesUC);
    mNumOfMinorIntervals = 0;
    mNumOfMinorDateTimeIntervals.clear();
    std::int32_t count = 0;
    for (std::size_t i = 1; i < mMinorValuesUC.size(); ++i) {
        // Two values closer than the mean tolerance are one boundary stored by both neighbours, so
        // the pair closes an interval and is not a step. Two hours in quarter hours give the
        // entries 4 and 4 and a total of 8.
        if (mMinorValuesUC[i] - mMinorValuesUC[i - 1] <= (eLo + eHi) * 0.5) {
            mNumOfMinorDateTimeIntervals.push_back(count);
            count = 0;
        } else {
            ++count;
            ++mNumOfMinorIntervals;
        }
    }
    // The last interval has no repeated boundary behind it, so its count is added after the loop.
    mNumOfMinorDateTimeIntervals.push_back(count);
}
