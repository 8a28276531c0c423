/*
 * Holds the formatting choices as plain values, with the nine date-time ids in one array indexed
 * by Component and the names in four lists. Setters store what they are given without checking it;
 * the rules apply on reading, where an undefined id is replaced by its fallback and a name index
 * is checked against its bounds. The isDefined-style queries look at the same array, so a caller
 * can tell a choice from a fallback.
 */
#pragma once

#include "settings/pzDateTimeDefaults.h"

#include <cstdint>
#include <string>
#include <vector>

// The request's number and date-time formatting choices: the default number format and
// the number characters, the date order, separators and component formats (each
// undefined until chosen, answering a fallback meanwhile), the first day of the week and
// the month and weekday names, long and short.
class pzFormatSettings {
public:
    // The ids are compared with pzDateTimeConstants::kUndefined and not with this constant, so the
    // two have to stay equal if callers pass this one to undo a choice.
    static constexpr std::int16_t kUndefined = -1;
    static constexpr const wchar_t* kDefaultNumberFormat = L"u";
    static constexpr std::int16_t kDefaultFieldWidth = -1;
    static constexpr wchar_t kDefaultFillCharacter = L' ';
    static constexpr wchar_t kDefaultDecimalPointCharacter = L'.';
    // This is the null character, not the digit L'0', so a reader has to test for it before
    // putting the separator into text.
    static constexpr wchar_t kDefaultThousandsSeparator = 0;   // no grouping separator
    // The size is kept even while there is no separator, so choosing a separator later does not
    // require setting a size as well.
    static constexpr std::int16_t kDefaultThousandsGroupSize = 3;
    static constexpr std::int16_t kDefaultWeekStartIndex = 1;
    // These four refer to the shared arrays without copying them. They stay English whatever names
    // an object has been given.
    static constexpr const auto& kDefaultMonthNames = pzDateTimeDefaults::kMonthNames;
    static constexpr const auto& kDefaultShortMonthNames = pzDateTimeDefaults::kShortMonthNames;
    static constexpr const auto& kDefaultWeekdayNames = pzDateTimeDefaults::kWeekdayNames;
    static constexpr const auto& kDefaultShortWeekdayNames = pzDateTimeDefaults::kShortWeekdayNames;

    pzFormatSettings();
    // Being explicit, this keeps a pointer, or nullptr, from turning silently into a settings
    // object in a call.
    explicit pzFormatSettings(const pzFormatSettings* other);
    virtual ~pzFormatSettings();
    pzFormatSettings(const pzFormatSettings&) = delete;   // copies go through set()
    pzFormatSettings& operator=(const pzFormatSettings&) = delete;

    virtual void setDefaults();
    virtual void set(const pzFormatSettings* other);      // none: the defaults

    virtual std::wstring getDefaultNumberFormat() const { return mDefaultNumberFormat; }
    virtual std::int16_t getFieldWidth() const { return mFieldWidth; }
    virtual wchar_t getFillCharacter() const { return mFillCharacter; }
    virtual wchar_t getDecimalPointCharacter() const { return mDecimalPointCharacter; }
    virtual wchar_t getThousandsSeparator() const { return mThousandsSeparator; }
    virtual std::int16_t getThousandsGroupSize() const { return mThousandsGroupSize; }
    virtual void setDefaultNumberFormat(const std::wstring& format) { mDefaultNumberFormat = format; }
    // Zero and negative widths are stored as they come, and the default itself is -1, so code
    // using the width cannot assume a positive number.
    virtual void setFieldWidth(std::int16_t width) { mFieldWidth = width; }
    virtual void setFillCharacter(wchar_t c) { mFillCharacter = c; }
    virtual void setDecimalPointCharacter(wchar_t c) { mDecimalPointCharacter = c; }
    virtual void setThousandsSeparator(wchar_t c) { mThousandsSeparator = c; }
    virtual void setThousandsGroupSize(std::int16_t size) { mThousandsGroupSize = size; }

    // The stored id, or while it is undefined its fallback (date order MDY, hyphen, colon,
    // YYYY, M, D, h, mm, ss).
    virtual std::int16_t getDateOrderID() const { return effective(pzDateTimeDefaults::kDateOrder); }
    // The answer alone does not show where it came from: a stored hyphen and an undefined
    // separator both give kDateSeparatorHyphen.
    virtual std::int16_t getDateSeparatorID() const { return effective(pzDateTimeDefaults::kDateSeparator); }
    virtual std::int16_t getTimeSeparatorID() const { return effective(pzDateTimeDefaults::kTimeSeparator); }
    virtual std::int16_t getYearFormatID() const { return effective(pzDateTimeDefaults::kYear); }
    virtual std::int16_t getMonthFormatID() const { return effective(pzDateTimeDefaults::kMonth); }
    virtual std::int16_t getDayFormatID() const { return effective(pzDateTimeDefaults::kDay); }
    virtual std::int16_t getHourFormatID() const { return effective(pzDateTimeDefaults::kHour); }
    virtual std::int16_t getMinuteFormatID() const { return effective(pzDateTimeDefaults::kMinute); }
    virtual std::int16_t getSecondFormatID() const { return effective(pzDateTimeDefaults::kSecond); }
    // True also when the chosen id equals the fallback. After setDateOrderID(kMDY) the getter
    // answers as it did before, but this changes from false to true.
    virtual bool isDateOrderDefined() const { return defined(pzDateTimeDefaults::kDateOrder); }
    virtual bool isDateSeparatorDefined() const { return defined(pzDateTimeDefaults::kDateSeparator); }
    virtual bool isTimeSeparatorDefined() const { return defined(pzDateTimeDefaults::kTimeSeparator); }
    virtual bool isYearFormatDefined() const { return defined(pzDateTimeDefaults::kYear); }
    virtual bool isMonthFormatDefined() const { return defined(pzDateTimeDefaults::kMonth); }
    virtual bool isDayFormatDefined() const { return defined(pzDateTimeDefaults::kDay); }
    virtual bool isHourFormatDefined() const { return defined(pzDateTimeDefaults::kHour); }
    virtual bool isMinuteFormatDefined() const { return defined(pzDateTimeDefaults::kMinute); }
    virtual bool isSecondFormatDefined() const { return defined(pzDateTimeDefaults::kSecond); }
    // Unlike the ids, this has no undefined state or fallback; the stored number is returned as it
    // is.
    virtual std::int16_t getWeekStartIndex() const { return mWeekStartIndex; }

    // Index 0 is January and Sunday; any other index than 0-11 (0-6) answers "".
    virtual std::wstring getMonthName(std::int16_t index) const { return mNames.month(index); }
    // Two bounds apply, the fixed count of 12 and the length of the list. With a replaced list of
    // 3 names, index 5 passes the first and fails the second, giving "". Index -1 is read as 65535
    // and fails the first.
    virtual std::wstring getShortMonthName(std::int16_t index) const { return mNames.shortMonth(index); }
    // The fixed count here is 7, so an eighth name in a replaced list is kept but cannot be
    // reached by index.
    virtual std::wstring getWeekdayName(std::int16_t index) const { return mNames.weekday(index); }
    virtual std::wstring getShortWeekdayName(std::int16_t index) const { return mNames.shortWeekday(index); }

    // Any value is stored; -1 makes the id undefined again.
    virtual void setDateOrderID(std::int16_t id) { mIds[pzDateTimeDefaults::kDateOrder] = id; }
    virtual void setDateSeparatorID(std::int16_t id) { mIds[pzDateTimeDefaults::kDateSeparator] = id; }
    virtual void setTimeSeparatorID(std::int16_t id) { mIds[pzDateTimeDefaults::kTimeSeparator] = id; }
    virtual void setYearFormatID(std::int16_t id) { mIds[pzDateTimeDefaults::kYear] = id; }
    virtual void setMonthFormatID(std::int16_t id) { mIds[pzDateTimeDefaults::kMonth] = id; }
    virtual void setDayFormatID(std::int16_t id) { mIds[pzDateTimeDefaults::kDay] = id; }
    virtual void setHourFormatID(std::int16_t id) { mIds[pzDateTimeDefaults::kHour] = id; }
    virtual void setMinuteFormatID(std::int16_t id) { mIds[pzDateTimeDefaults::kMinute] = id; }
    virtual void setSecondFormatID(std::int16_t id) { mIds[pzDateTimeDefaults::kSecond] = id; }
    // Not checked against 0-6, so a caller that uses the value to index something has to check it
    // first.
    virtual void setWeekStartIndex(std::int16_t index) { mWeekStartIndex = index; }
    // The list is copied whole, whatever its length, and an empty one makes each month look-up
    // answer "". Short names are not derived from it: to change the language, setShortMonthNames()
    // has to be called as well.
    virtual void setMonthNames(const std::vector<std::wstring>& names) { mNames.months = names; }
    virtual void setShortMonthNames(const std::vector<std::wstring>& names) { mNames.shortMonths = names; }
    virtual void setWeekdayNames(const std::vector<std::wstring>& names) { mNames.weekdays = names; }
    virtual void setShortWeekdayNames(const std::vector<std::wstring>& names) { mNames.shortWeekdays = names; }

    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    // The namespace has to be spelled out, because inside the class the bare name finds this
    // member and hides the two-argument function. The argument must be a real component:
    // kNumOfComponents would index past the end of the array.
    std::int16_t effective(pzDateTimeDefaults::Component c) const { return pzDateTimeDefaults::effective(mIds, c); }
    bool defined(pzDateTimeDefaults::Component c) const { return pzDateTimeDefaults::isDefined(mIds, c); }

    std::wstring mClassName;
    std::wstring mDefaultNumberFormat;
    // The plain numbers and characters from here on have no initialisers and get their first
    // values from setDefaults() in the constructor.
    std::int16_t mFieldWidth;
    wchar_t mFillCharacter;
    wchar_t mDecimalPointCharacter;
    wchar_t mThousandsSeparator;
    std::int16_t mThousandsGroupSize;
    // Indexed by Component and kept raw: an entry is either a chosen id or the undefined one, and
    // a fallback is never written back on reading.
    pzDateTimeDefaults::IdList mIds;
    std::int16_t mWeekStartIndex;
    // Held by value, so replacing names in one object leaves other objects, including earlier
    // copies, unchanged.
    pzDateTimeDefaults::NameLists mNames;
};
