#include "values/pzFormatDateTime.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "settings/pzFormatSettings.h"
#include "values/pzDateTime.h"
#include "values/pzStringOLD.h"

#include <algorithm>
#include <cmath>

namespace {

using Trelvin::pzMath;

constexpr std::size_t kYear = 0;
constexpr std::size_t kMonthIndex = 1;
constexpr std::size_t kDay = 2;
constexpr std::size_t kHour = 3;
constexpr std::size_t kMinute = 4;
constexpr std::size_t kSecond = 5;
constexpr std::size_t kMillisecond = 6;

pzFormatDateTime::Components emptyComponents() {
    return pzFormatDateTime::Components(static_cast<std::size_t>(pzDateTime::kMaxNumOfComponents), 0);
}

pzFormatDateTime::Components componentsOf(double value) {
    pzFormatDateTime::Components c = emptyComponents();
    pzDateTime::valueToComponents(value, c);
    return c;
}

// The time between two moments in the stored form: whole days and a time-of-day fraction.
double difference(double value1, double value2) {
    return pzDateTime::fromDecimal(std::fabs(pzDateTime::toDecimal(value2) - pzDateTime::toDecimal(value1)));
}

// A non-negative number with leading zeros up to the width; longer numbers stay whole.
std::wstring padded(std::int32_t value, std::size_t width) {
    std::wstring text = std::to_wstring(value);
    if (value >= 0 && text.size() < width)
        text.insert(0, width - text.size(), L'0');
    return text;
}

std::wstring upper(const std::wstring& text) { return pzStringOLD::toUppercase(text); }

std::wstring ordinalSuffix(std::int16_t day, bool upperCase) {
    const wchar_t* suffix = L"th";
    if (day == 1 || day == 21 || day == 31)
        suffix = L"st";
    else if (day == 2 || day == 22)
        suffix = L"nd";
    else if (day == 3 || day == 23)
        suffix = L"rd";
    return upperCase ? upper(suffix) : std::wstring(suffix);
}

bool isTimeToken(std::int16_t id) {
    using F = pzFormatDateTime;
    return id == F::khh12 || id == F::kh12 || id == F::khh || id == F::kmm || id == F::kss || id == F::kz1 ||
           id == F::kz2 || id == F::kz3 || id == F::kh || id == F::km || id == F::ks;
}

bool isDateToken(std::int16_t id) {
    using F = pzFormatDateTime;
    return id != F::kAMPM && id != F::kampm && !isTimeToken(id);
}

// True when any position of the pattern starts a token of the group; positions inside a
// token matched earlier count too, so the "h" that ends "Month" is an hour.
template <typename Group>
bool anyTokenOf(const std::wstring& specifier, Group inGroup) {
    for (std::size_t i = 0; i < specifier.size(); ++i) {
        const std::int16_t id = pzFormatDateTime::matchToken(specifier, i);
        if (id != pzFormatDateTime::kUndefined && inGroup(id))
            return true;
    }
    return false;
}

} // namespace

pzFormatDateTime::pzFormatDateTime() = default;

pzFormatDateTime::pzFormatDateTime(const pzFormatSettings* settings) : formatSettings(settings) {}

pzFormatDateTime::pzFormatDateTime(const pzFormatSettings* settings, const std::wstring& format)
    : formatSettings(settings) {
    setFormat(format);
}

pzFormatDateTime::pzFormatDateTime(const pzFormatDateTime* other) { pzFormatDateTime::set(other); }

pzFormatDateTime::pzFormatDateTime(const pzFormatDateTime& other)
    : pzFormat(other), formatSettings(other.formatSettings) {}

pzFormatDateTime& pzFormatDateTime::operator=(const pzFormatDateTime& other) {
    if (this != &other) {
        pzFormat::operator=(other);
        formatSettings = other.formatSettings;
    }
    return *this;
}

pzFormatDateTime::~pzFormatDateTime() = default;

const pzFormatSettings& pzFormatDateTime::settings() const {
    static const pzFormatSettings defaults;   // never changed: what a request starts with
    return formatSettings != nullptr ? *formatSettings : defaults;
}

std::wstring pzFormatDateTime::toString(double value) {
    if (!hasFormatSpecifier())
        return getPrefixString() + getPostfixString();
    return getPrefixString() + formatDateTime(std::fabs(value), getFormatSpecifier()) + getPostfixString();
}

std::wstring pzFormatDateTime::toString(double value, const std::wstring& format) {
    setFormat(format);
    if (!isError())
        return toString(value);
    return formatDefault(std::fabs(value));   // the error stays for the caller to read
}

void pzFormatDateTime::setDefaults() { pzFormat::setDefaults(); }

void pzFormatDateTime::dump(std::int16_t level, const std::wstring& path) const { dumpAs("pzFormatDateTime", level, path); }

std::int16_t pzFormatDateTime::verifySyntax(const std::wstring& format) const {
    Parts parts{std::wstring(), format, std::wstring()};
    return splitFormat(parts);   // any text is a valid pattern
}

std::wstring pzFormatDateTime::diffToString(double value1, double value2) {
    const double d = difference(value1, value2);
    if (!pzDateTime::hasTimeComponent(value1) && !pzDateTime::hasTimeComponent(value2))
        return pzStringOLD::toString(d);   // whole days
    const Components c = componentsOf(pzMath::frac(d));
    const std::int64_t hours = static_cast<std::int64_t>(pzMath::roundToLong(pzMath::integ(d))) * 24 + c[kHour];
    std::wstring text = std::to_wstring(hours) + L":" + padded(c[kMinute], 2);
    if (c[kSecond] != 0)
        text += L":" + padded(c[kSecond], 2);
    if (c[kMillisecond] != 0)
        text += L"." + padded(c[kMillisecond], 3);
    return text;
}

std::wstring pzFormatDateTime::diffToString(double value1, double value2, const std::wstring& format) {
    const double d = difference(value1, value2);
    Components c = componentsOf(pzMath::frac(d));
    c[kYear] = 0;
    c[kMonthIndex] = 0;
    c[kDay] = static_cast<std::int16_t>(std::clamp(pzMath::roundToLong(pzMath::integ(d)), 0, 32767));
    setFormat(format);
    if (isError())
        return diffToString(value1, value2);
    if (!hasFormatSpecifier())
        return getPrefixString() + getPostfixString();
    return getPrefixString() + formatDateTime(c, getFormatSpecifier()) + getPostfixString();
}

void pzFormatDateTime::set(const pzFormatDateTime* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (takeParts(*other))
        formatSettings = other->formatSettings;
}

std::wstring pzFormatDateTime::toDateOrder(std::int16_t id) {
    switch (id) {
    case kYMD: return L"YMD";
    case kMDY: return L"MDY";
    case kDMY: return L"DMY";
    default: return L"???";
    }
}

std::int16_t pzFormatDateTime::toDateOrderID(const std::wstring& order) {
    for (const std::int16_t id : {kYMD, kMDY, kDMY})
        if (order == toDateOrder(id))
            return id;
    return kUndefined;
}

std::int16_t pzFormatDateTime::toDateSeparatorID(wchar_t separator) {
    switch (separator) {
    case L'-': return kDateSeparatorHyphen;
    case L'/': return kDateSeparatorSlash;
    case L'.': return kDateSeparatorDot;
    default: return kUndefined;
    }
}

std::int16_t pzFormatDateTime::toTimeSeparatorID(wchar_t separator) {
    switch (separator) {
    case L':': return kTimeSeparatorColon;
    case L'\'': return kTimeSeparatorQuote;
    default: return kUndefined;
    }
}

wchar_t pzFormatDateTime::toDateSeparator(std::int16_t id) {
    if (id == kDateSeparatorSlash)
        return L'/';
    return id == kDateSeparatorDot ? L'.' : L'-';
}

wchar_t pzFormatDateTime::toTimeSeparator(std::int16_t id) { return id == kTimeSeparatorQuote ? L'\'' : L':'; }

std::int16_t pzFormatDateTime::matchToken(const std::wstring& specifier, std::size_t position) {
    for (std::int16_t id = 0; id < kNumOfSpecifiers; ++id) {
        const auto index = static_cast<std::size_t>(id);
        const auto length = static_cast<std::size_t>(kSpecifierLengths[index]);
        if (specifier.compare(position, length, kSpecifiers[index]) == 0)
            return id;
    }
    return kUndefined;
}

std::wstring pzFormatDateTime::getSpecifier(std::int16_t id) const {
    if (id < 0 || id >= kNumOfSpecifiers)
        return std::wstring();
    return kSpecifiers[static_cast<std::size_t>(id)];
}

std::wstring pzFormatDateTime::getDateSeparator(std::int16_t id) const { return std::wstring(1, toDateSeparator(id)); }

std::wstring pzFormatDateTime::getTimeSeparator(std::int16_t id) const { return std::wstring(1, toTimeSeparator(id)); }

bool pzFormatDateTime::hasTimeSpecifier(const std::wstring& specifier) const {
    return anyTokenOf(specifier, isTimeToken);
}

bool pzFormatDateTime::hasDateSpecifier(const std::wstring& specifier) const {
    return anyTokenOf(specifier, isDateToken);
}

std::wstring pzFormatDateTime::getDateFormat() const {
    const pzFormatSettings& s = settings();
    const std::wstring separator = getDateSeparator(s.getDateSeparatorID());
    const std::wstring year = getSpecifier(s.getYearFormatID());
    const std::wstring month = getSpecifier(s.getMonthFormatID());
    const std::wstring day = getSpecifier(s.getDayFormatID());
    switch (s.getDateOrderID()) {
    case kMDY: return month + separator + day + separator + year;
    case kDMY: return day + separator + month + separator + year;
    default: return year + separator + month + separator + day;
    }
}

std::wstring pzFormatDateTime::getTimeFormat() const {
    const pzFormatSettings& s = settings();
    const std::wstring separator = getTimeSeparator(s.getTimeSeparatorID());
    std::wstring pattern = getSpecifier(s.getHourFormatID()) + separator + getSpecifier(s.getMinuteFormatID());
    if (s.isSecondFormatDefined())
        pattern += separator + getSpecifier(s.getSecondFormatID());
    return pattern;
}

std::wstring pzFormatDateTime::defaultPattern(bool date, bool time) const {
    if (date && time)
        return getDateFormat() + L" " + getTimeFormat();
    if (date)
        return getDateFormat();
    return time ? getTimeFormat() : std::wstring();
}

std::wstring pzFormatDateTime::formatDefault(double value) const {
    return formatDateTime(value, defaultPattern(pzDateTime::hasDateComponent(value), pzDateTime::hasTimeComponent(value)));
}

std::wstring pzFormatDateTime::formatDefault(const Components& components) const {
    const std::wstring pattern =
        defaultPattern(pzDateTime::hasDateComponent(components), pzDateTime::hasTimeComponent(components));
    return formatDateTime(components, pattern);
}

std::wstring pzFormatDateTime::formatDateTime(double value, const std::wstring& specifier) const {
    return formatDateTime(componentsOf(value), specifier);
}

std::wstring pzFormatDateTime::formatDateTime(const Components& components, const std::wstring& specifier) const {
    if (!pzDateTime::hasDateComponent(components) && !hasTimeSpecifier(specifier))
        return std::wstring();
    std::wstring text;
    for (std::size_t i = 0; i < specifier.size();) {
        const std::int16_t id = matchToken(specifier, i);
        if (id == kUndefined) {
            text += specifier[i++];   // a literal character
            continue;
        }
        text += formatComponent(id, components);
        i += static_cast<std::size_t>(kSpecifierLengths[static_cast<std::size_t>(id)]);
    }
    return text;
}

std::wstring pzFormatDateTime::formatComponent(std::int16_t id, const Components& components) const {
    if (isTimeToken(id) || id == kAMPM || id == kampm)
        return formatTimePart(id, components);
    if (!pzDateTime::hasDateComponent(components))
        return std::wstring();
    return formatDatePart(id, components);
}

std::wstring pzFormatDateTime::formatDatePart(std::int16_t id, const Components& c) const {
    const pzFormatSettings& s = settings();
    const std::int16_t year = c[kYear];
    const std::int16_t month = c[kMonthIndex];
    const std::int16_t day = c[kDay];
    const bool validDate = pzDateTime::isValidDate(year, month, day);
    const bool validMonth = month >= 1 && month <= 12;
    const auto weekday = static_cast<std::int16_t>((pzDateTime::getWeekdayIndex(year, month, day) + 6) % 7);
    const auto monthName = static_cast<std::int16_t>(month - 1);
    const auto quarter = static_cast<std::int16_t>((month - 1) / 3 + 1);
    switch (id) {
    case kWEEKDAY: return validDate ? upper(s.getWeekdayName(weekday)) : std::wstring();
    case kWeekday: return validDate ? s.getWeekdayName(weekday) : std::wstring();
    case kWD3: return validDate ? upper(s.getShortWeekdayName(weekday)) : std::wstring();
    case kWd3: return validDate ? s.getShortWeekdayName(weekday) : std::wstring();
    case kWD2: return validDate ? upper(s.getShortWeekdayName(weekday).substr(0, 2)) : std::wstring();
    case kWd2: return validDate ? s.getShortWeekdayName(weekday).substr(0, 2) : std::wstring();
    case kWD1: return validDate ? s.getShortWeekdayName(weekday).substr(0, 1) : std::wstring();
    case kW: return validDate ? std::to_wstring(weekday + 1) : std::wstring();
    case kMONTH: return validMonth ? upper(s.getMonthName(monthName)) : std::wstring();
    case kMonth: return validMonth ? s.getMonthName(monthName) : std::wstring();
    case kMON: return validMonth ? upper(s.getShortMonthName(monthName)) : std::wstring();
    case kMon: return validMonth ? s.getShortMonthName(monthName) : std::wstring();
    case kMo: return validMonth ? s.getShortMonthName(monthName).substr(0, 1) : std::wstring();
    case kMM: return padded(month, 2);
    case kM: return std::to_wstring(month);
    case kDD: return padded(day, 2);
    case kD: return std::to_wstring(day);
    case kDX:
    case kDx: return (day >= 1 && day <= 31) ? std::to_wstring(day) + ordinalSuffix(day, id == kDX) : std::wstring();
    case kDDY: return validDate ? padded(pzDateTime::getDayOfYear(year, month, day), 3) : std::wstring();
    case kDY: return validDate ? std::to_wstring(pzDateTime::getDayOfYear(year, month, day)) : std::wstring();
    case kWWY:
    case kWY: {
        if (!validDate)
            return std::wstring();
        const std::int16_t week = pzDateTime::getWeekOfYear(year, month, day, s.getWeekStartIndex());
        return id == kWWY ? padded(week, 2) : std::to_wstring(week);
    }
    case kQ: return std::to_wstring(quarter);
    case kQX:
    case kQx: return (quarter >= 1 && quarter <= 4) ? std::to_wstring(quarter) + ordinalSuffix(quarter, id == kQX)
                                                    : std::wstring();
    case kYYYY: return std::to_wstring(year);
    case kYY: return year <= 99 ? std::to_wstring(year) : padded(year % 100, 2);
    default: return std::wstring();
    }
}

std::wstring pzFormatDateTime::formatTimePart(std::int16_t id, const Components& c) const {
    const std::int16_t hour = c[kHour];
    const std::int16_t millisecond = c[kMillisecond];
    const bool afternoon = hour % 24 > 11;
    switch (id) {
    case khh: return padded(hour, 2);
    case kh: return std::to_wstring(hour);
    case kmm: return padded(c[kMinute], 2);
    case km: return std::to_wstring(c[kMinute]);
    case kss: return padded(c[kSecond], 2);
    case ks: return std::to_wstring(c[kSecond]);
    case khh12: return padded(pzDateTime::toAMPM(hour), 2);
    case kh12: return std::to_wstring(pzDateTime::toAMPM(hour));
    case kAMPM: return kAMPMFormats[afternoon ? 1 : 0];
    case kampm: return kAMPMFormats[afternoon ? 3 : 2];
    case kz1: return std::to_wstring(pzMath::roundToShort(millisecond * 0.01));
    case kz2: return padded(pzMath::roundToShort(millisecond * 0.1), 2);
    case kz3: return padded(millisecond, 3);
    default: return std::wstring();
    }
}
