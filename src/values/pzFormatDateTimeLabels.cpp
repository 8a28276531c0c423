#include "values/pzFormatDateTime.h"

#include "settings/pzFormatSettings.h"
#include "values/pzDateTime.h"
#include "values/pzScalingUnits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// The time fields that a label pattern must show for a set of values.
struct TimeFields {
    bool hours = false;
    bool minutes = false;
    bool seconds = false;
    std::int16_t digits = 0;   // fraction digits of the seconds
};

std::int16_t fractionDigits(std::int16_t millisecond) {
    if (millisecond == 0)
        return 0;
    if (millisecond % 100 == 0)
        return 1;
    return millisecond % 10 == 0 ? 2 : 3;
}

void addTimeFields(double magnitude, TimeFields& fields) {
    pzFormatDateTime::Components c(static_cast<std::size_t>(pzDateTime::kMaxNumOfComponents), 0);
    pzDateTime::valueToComponents(magnitude, c);
    fields.hours = fields.hours || c[3] != 0;
    fields.minutes = fields.minutes || c[4] != 0;
    fields.seconds = fields.seconds || c[5] != 0;
    fields.digits = std::max(fields.digits, fractionDigits(c[6]));
}

// How coarse a step unit is; a token may shift with every unit at least as fine as its own.
enum Coarseness { kNone = 0, kYears = 1, kQuarters = 2, kMonths = 3, kWeeks = 4, kDays = 5, kFiner = 6 };

Coarseness coarsenessOfUnit(std::int16_t unit) {
    switch (unit) {
    case pzScalingUnits::kYear: return kYears;
    case pzScalingUnits::kQuarter: return kQuarters;
    case pzScalingUnits::kMonth: return kMonths;
    case pzScalingUnits::kWeek: return kWeeks;
    case pzScalingUnits::kDay: return kDays;
    default: return kNone;
    }
}

// The unit that a token names; time tokens and the half-day marks name none that shifts.
Coarseness coarsenessOfToken(std::int16_t id) {
    using F = pzFormatDateTime;
    switch (id) {
    case F::kYYYY: case F::kYY: return kYears;
    case F::kQ: case F::kQx: case F::kQX: return kQuarters;
    case F::kMONTH: case F::kMonth: case F::kMON: case F::kMon: case F::kMo: case F::kMM: case F::kM: return kMonths;
    case F::kWY: case F::kWWY: return kWeeks;
    case F::kW: case F::kWD1: case F::kWD2: case F::kWd2: case F::kWD3: case F::kWd3: case F::kWEEKDAY:
    case F::kWeekday: case F::kD: case F::kDD: case F::kDY: case F::kDDY: case F::kDx: case F::kDX: return kDays;
    default: return kFiner;
    }
}

bool isSubDayUnit(std::int16_t unit) { return unit >= pzScalingUnits::kSecond && unit <= pzScalingUnits::kHour; }

} // namespace

std::wstring pzFormatDateTime::prepareTimeFormat(bool hours, bool minutes, bool seconds, std::int16_t digits) const {
    const pzFormatSettings& s = settings();
    const std::wstring separator = getTimeSeparator(s.getTimeSeparatorID());
    const std::wstring hourMinute = getSpecifier(s.getHourFormatID()) + separator + getSpecifier(s.getMinuteFormatID());
    const std::wstring withSeconds = hourMinute + separator + getSpecifier(s.getSecondFormatID());
    if (digits != 0)
        return withSeconds + s.getDecimalPointCharacter() + (digits == 1 ? L"z1" : digits == 2 ? L"z2" : L"z3");
    if (seconds)
        return withSeconds;
    if (minutes || hours)
        return hourMinute;   // an hour alone still shows its minutes
    return std::wstring();
}

std::wstring pzFormatDateTime::assemblePattern(bool date, bool time, bool hours, bool minutes, bool seconds,
                                               std::int16_t digits) const {
    if (date && time)
        return getDateFormat() + L" " + prepareTimeFormat(hours, minutes, seconds, digits);
    if (date)
        return getDateFormat();
    return time ? prepareTimeFormat(hours, minutes, seconds, digits) : std::wstring();
}

std::wstring pzFormatDateTime::find(double value) const {
    return find(std::vector<double>{value});
}

std::wstring pzFormatDateTime::find(const std::vector<double>& values) const {
    if (values.empty())
        return std::wstring();
    const bool anyNegative = std::any_of(values.begin(), values.end(), [](double v) { return v < 0.0; });
    // A negative value is a span that may have both parts, whatever its digits say.
    const bool date = anyNegative || std::any_of(values.begin(), values.end(), [](double v) {
                          return pzDateTime::hasDateComponent(v);
                      });
    const bool time = anyNegative || std::any_of(values.begin(), values.end(), [](double v) {
                          return pzDateTime::hasTimeComponent(v);
                      });
    TimeFields fields;
    if (time)
        for (const double v : values)
            addTimeFields(std::fabs(v), fields);
    return assemblePattern(date, time, fields.hours, fields.minutes, fields.seconds, fields.digits);
}

std::wstring pzFormatDateTime::find(const std::vector<double>& values, std::int16_t unit, std::int16_t minorUnit,
                                    std::int16_t order) const {
    if (order == pzScalingUnits::kMajor) {
        switch (unit) {
        case pzScalingUnits::kYear: return getSpecifier(kYYYY);
        case pzScalingUnits::kQuarter: return getSpecifier(kQ) + L"/" + getSpecifier(kYYYY);
        case pzScalingUnits::kMonth: return getSpecifier(kM) + L"/" + getSpecifier(kYYYY);
        case pzScalingUnits::kWeek: return getSpecifier(kWY) + L"/" + getSpecifier(kYYYY);
        default: return find(values);
        }
    }
    if (order != pzScalingUnits::kMinor)
        return std::wstring();
    if (unit == pzScalingUnits::kYear && minorUnit == pzScalingUnits::kQuarter)
        return getSpecifier(kQ);
    if (unit == pzScalingUnits::kYear && minorUnit == pzScalingUnits::kMonth)
        return getSpecifier(kMo);
    if (unit == pzScalingUnits::kMonth && minorUnit == pzScalingUnits::kDay)
        return getSpecifier(kD);
    if (unit == pzScalingUnits::kWeek && minorUnit == pzScalingUnits::kDay)
        return getSpecifier(kWD1);
    if (unit == pzScalingUnits::kDay && minorUnit == pzScalingUnits::kHour)
        return getSpecifier(kh) + L":" + getSpecifier(kmm);
    return std::wstring();
}

bool pzFormatDateTime::doShiftLabels(std::int16_t unit, const std::wstring& specifier) {
    if (isSubDayUnit(unit))
        return false;
    const Coarseness allowedUpTo = coarsenessOfUnit(unit);
    std::wstring rest = specifier;
    for (std::int16_t id = 0; id < kNumOfSpecifiers; ++id) {
        const std::wstring token = kSpecifiers[static_cast<std::size_t>(id)];
        const std::size_t at = rest.find(token);
        if (at == std::wstring::npos)
            continue;
        if (coarsenessOfToken(id) > allowedUpTo)
            return false;   // a token finer than the step
        rest.erase(at, token.size());   // so its letters are not read again as a shorter token
    }
    return true;
}
