/*
 * Keeps the chosen date-time formats in one list of ids, together with the first day of the week
 * and four lists of names. Each component has three accessors over the same list entry: a getter
 * that answers a fallback while nothing is chosen, a test that tells whether something is chosen,
 * and a setter. The fallback logic sits in pzDateTimeDefaults and the name lookup in its
 * NameLists, so this class mostly forwards to them.
 */
#pragma once

#include "base/pzString.h"

#include "settings/pzDateTimeDefaults.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Trelvin {

// The element model's date-time formatting: the date order, the separators and the six
// component formats (each undefined until chosen, answering a fallback meanwhile), the
// first day of the week, and the month and weekday names, long and short.
class pzSettingsFormatDateTime {
public:
    // Used by the constructor and also printed by serialize() among the constants.
    static constexpr std::int32_t kDefaultWeekStartIndex = 1;

    pzSettingsFormatDateTime();
    pzSettingsFormatDateTime(const pzSettingsFormatDateTime& other);
    pzSettingsFormatDateTime& operator=(const pzSettingsFormatDateTime& other);
    ~pzSettingsFormatDateTime();

    // An answer from these getters may be a fallback and not a stored choice. Code that has to
    // tell the two apart must ask the matching is...Defined() method, and copying settings by
    // getter and setter would turn fallbacks into choices.
    std::int16_t getDateOrderID() const { return effective(pzDateTimeDefaults::kDateOrder); }
    std::int16_t getDateSeparatorID() const { return effective(pzDateTimeDefaults::kDateSeparator); }
    std::int16_t getTimeSeparatorID() const { return effective(pzDateTimeDefaults::kTimeSeparator); }
    std::int16_t getYearFormatID() const { return effective(pzDateTimeDefaults::kYear); }
    std::int16_t getMonthFormatID() const { return effective(pzDateTimeDefaults::kMonth); }
    std::int16_t getDayFormatID() const { return effective(pzDateTimeDefaults::kDay); }
    std::int16_t getHourFormatID() const { return effective(pzDateTimeDefaults::kHour); }
    std::int16_t getMinuteFormatID() const { return effective(pzDateTimeDefaults::kMinute); }
    std::int16_t getSecondFormatID() const { return effective(pzDateTimeDefaults::kSecond); }
    // These tests look at the stored id only, so they can be false while the getter still returns
    // a usable value.
    bool isDateOrderDefined() const { return defined(pzDateTimeDefaults::kDateOrder); }
    bool isDateSeparatorDefined() const { return defined(pzDateTimeDefaults::kDateSeparator); }
    bool isTimeSeparatorDefined() const { return defined(pzDateTimeDefaults::kTimeSeparator); }
    bool isYearFormatDefined() const { return defined(pzDateTimeDefaults::kYear); }
    bool isMonthFormatDefined() const { return defined(pzDateTimeDefaults::kMonth); }
    bool isDayFormatDefined() const { return defined(pzDateTimeDefaults::kDay); }
    bool isHourFormatDefined() const { return defined(pzDateTimeDefaults::kHour); }
    bool isMinuteFormatDefined() const { return defined(pzDateTimeDefaults::kMinute); }
    bool isSecondFormatDefined() const { return defined(pzDateTimeDefaults::kSecond); }
    // Any value is stored, kUndefined included.
    void setDateOrderID(std::int16_t id) { mIds[pzDateTimeDefaults::kDateOrder] = id; }
    // Each setter writes a single entry and leaves the others alone. Storing kUndefined takes a
    // choice back, after which the getter answers the fallback again.
    void setDateSeparatorID(std::int16_t id) { mIds[pzDateTimeDefaults::kDateSeparator] = id; }
    void setTimeSeparatorID(std::int16_t id) { mIds[pzDateTimeDefaults::kTimeSeparator] = id; }
    void setYearFormatID(std::int16_t id) { mIds[pzDateTimeDefaults::kYear] = id; }
    void setMonthFormatID(std::int16_t id) { mIds[pzDateTimeDefaults::kMonth] = id; }
    void setDayFormatID(std::int16_t id) { mIds[pzDateTimeDefaults::kDay] = id; }
    void setHourFormatID(std::int16_t id) { mIds[pzDateTimeDefaults::kHour] = id; }
    void setMinuteFormatID(std::int16_t id) { mIds[pzDateTimeDefaults::kMinute] = id; }
    void setSecondFormatID(std::int16_t id) { mIds[pzDateTimeDefaults::kSecond] = id; }

    std::int16_t getWeekStartIndex() const { return static_cast<std::int16_t>(mWeekStartIndex); }
    // The index is stored without a range check, and unlike the formats it has no undefined state.
    void setWeekStartIndex(std::int16_t index) { mWeekStartIndex = index; }

    // Index 0 is January and Sunday; an index outside 0-11 (0-6) or beyond a shorter list answers "".
    std::wstring getMonthName(std::int16_t index) const { return mNames.month(index); }
    // Short names come from a list of their own and are not cut from the long ones, so changing
    // one list does not change the other.
    std::wstring getShortMonthName(std::int16_t index) const { return mNames.shortMonth(index); }
    std::wstring getWeekdayName(std::int16_t index) const { return mNames.weekday(index); }
    std::wstring getShortWeekdayName(std::int16_t index) const { return mNames.shortWeekday(index); }
    // Replaces the whole list, whatever its length. With three names, index 2 answers the third
    // and index 3 answers an empty string.
    void setMonthNames(const std::vector<std::wstring>& names) { mNames.months = names; }
    void setShortMonthNames(const std::vector<std::wstring>& names) { mNames.shortMonths = names; }
    void setWeekdayNames(const std::vector<std::wstring>& names) { mNames.weekdays = names; }
    void setShortWeekdayNames(const std::vector<std::wstring>& names) { mNames.shortWeekdays = names; }
    // Months and weekdays are set up by separate calls, so a caller who wants English names for
    // both has to make both.
    void setUpDefaultMonthNames() { mNames.setEnglishMonths(); }
    void setUpDefaultWeekdayNames() { mNames.setEnglishWeekdays(); }

    // Writes the nine ids and the week start; the name lists do not appear in the result.
    pzString serialize(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                       const pzString& path) const;

private:
    // The namespace must be spelled out: inside the class, a plain effective() would find this
    // member and not the two-argument function it forwards to.
    std::int16_t effective(pzDateTimeDefaults::Component c) const { return pzDateTimeDefaults::effective(mIds, c); }
    bool defined(pzDateTimeDefaults::Component c) const { return pzDateTimeDefaults::isDefined(mIds, c); }

    // Indexed by Component, so the position of an id carries its meaning; reordering the Component
    // values also requires reordering the names in serialize().
    pzDateTimeDefaults::IdList mIds;
    // Wider than the 16-bit accessors; values that come in through the setter fit, so the cast in
    // the getter returns them unchanged.
    std::int32_t mWeekStartIndex;
    pzDateTimeDefaults::NameLists mNames;
};

} // namespace Trelvin
