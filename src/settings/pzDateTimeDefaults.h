#pragma once

#include "values/pzDateTimeConstants.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// What the format and system settings of both generations share about dates and times:
// the nine date-time ids with the fallback each answers while undefined, the English
// month and weekday names, and the bounded look-up of a name by index.
namespace pzDateTimeDefaults {

using Ids = Trelvin::pzDateTimeConstants;

// The nine date-time ids, in the order the settings keep them.
enum Component : std::size_t {
    kDateOrder,
    kDateSeparator,
    kTimeSeparator,
    kYear,
    kMonth,
    kDay,
    kHour,
    kMinute,
    kSecond,
    kNumOfComponents
};

using IdList = std::array<std::int16_t, kNumOfComponents>;

constexpr IdList kFallbacks = {Ids::kMDY, Ids::kDateSeparatorHyphen, Ids::kTimeSeparatorColon,
                               Ids::kYYYY, Ids::kM,   Ids::kD,
                               Ids::kh,    Ids::kmm,  Ids::kss};

constexpr IdList kAllUndefined = {Ids::kUndefined, Ids::kUndefined, Ids::kUndefined,
                                  Ids::kUndefined, Ids::kUndefined, Ids::kUndefined,
                                  Ids::kUndefined, Ids::kUndefined, Ids::kUndefined};

// The stored id, or the component's fallback while it is undefined.
constexpr std::int16_t effective(const IdList& ids, Component component) {
    return ids[component] == Ids::kUndefined ? kFallbacks[component] : ids[component];
}

constexpr bool isDefined(const IdList& ids, Component component) {
    return ids[component] != Ids::kUndefined;
}

constexpr std::size_t kNumOfMonths = 12;
constexpr std::size_t kNumOfWeekdays = 7;

constexpr std::array<const wchar_t*, kNumOfMonths> kMonthNames = {
    L"January", L"February", L"March",     L"April",   L"May",      L"June",
    L"July",    L"August",   L"September", L"October", L"November", L"December"};
constexpr std::array<const wchar_t*, kNumOfMonths> kShortMonthNames = {
    L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun", L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
constexpr std::array<const wchar_t*, kNumOfWeekdays> kWeekdayNames = {
    L"Sunday", L"Monday", L"Tuesday", L"Wednesday", L"Thursday", L"Friday", L"Saturday"};
constexpr std::array<const wchar_t*, kNumOfWeekdays> kShortWeekdayNames = {L"Sun", L"Mon", L"Tue", L"Wed",
                                                                            L"Thu", L"Fri", L"Sat"};

template <std::size_t N>
std::vector<std::wstring> toList(const std::array<const wchar_t*, N>& names) {
    return std::vector<std::wstring>(names.begin(), names.end());
}

// Entry index of the list when the index, read as an unsigned 16-bit number, is below the
// fixed count and inside the list; the empty text otherwise.
inline std::wstring nameAt(const std::vector<std::wstring>& names, std::int16_t index, std::size_t count) {
    const auto position = static_cast<std::uint16_t>(index);
    return position < count && position < names.size() ? names[position] : std::wstring();
}

// The month and weekday names, long and short, as the settings keep them: English until
// they are replaced. Look-ups never read past a list, whatever its length.
struct NameLists {
    std::vector<std::wstring> months = toList(kMonthNames);
    std::vector<std::wstring> shortMonths = toList(kShortMonthNames);
    std::vector<std::wstring> weekdays = toList(kWeekdayNames);
    std::vector<std::wstring> shortWeekdays = toList(kShortWeekdayNames);

    void setEnglishMonths() {
        months = toList(kMonthNames);
        shortMonths = toList(kShortMonthNames);
    }
    void setEnglishWeekdays() {
        weekdays = toList(kWeekdayNames);
        shortWeekdays = toList(kShortWeekdayNames);
    }
    std::wstring month(std::int16_t index) const { return nameAt(months, index, kNumOfMonths); }
    std::wstring shortMonth(std::int16_t index) const { return nameAt(shortMonths, index, kNumOfMonths); }
    std::wstring weekday(std::int16_t index) const { return nameAt(weekdays, index, kNumOfWeekdays); }
    std::wstring shortWeekday(std::int16_t index) const { return nameAt(shortWeekdays, index, kNumOfWeekdays); }
};

} // namespace pzDateTimeDefaults
