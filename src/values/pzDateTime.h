#pragma once

#include "values/pzPrimitive.h"

#include <cstdint>
#include <string>
#include <vector>

class pzFormatSettings;

// One moment as a typed script value (a calendar date, a time of day, or both), and the
// static calendar toolkit that the rest of the system calls without an object.
//
// A moment is carried either as the stored form, a double whose integer part is the
// Julian day number (0 for no date) and whose fraction is the time of day in milliseconds
// times 1e-8 (a whole day is 0.864), or as eight components (year, month, day, hour,
// minute, second, millisecond, time zone in minutes). The object holds either or both and
// computes the missing one when it is read, so the readers are not const.
class pzDateTime : public pzPrimitive {
public:
    using Components = std::vector<std::int16_t>;

    static constexpr const wchar_t* kClassName = L"pzDateTime";
    static constexpr std::int16_t kNow = -1;
    static constexpr std::int16_t kAMFlag = 1;
    static constexpr std::int16_t kPMFlag = 2;
    static constexpr std::int16_t kMaxNumOfComponents = 8;

    pzDateTime();
    explicit pzDateTime(std::int16_t mode);                 // kNow: the current local moment
    pzDateTime(const pzDateTime& other);
    explicit pzDateTime(const pzDateTime* other);
    explicit pzDateTime(const Components& components);
    explicit pzDateTime(double value);
    pzDateTime(std::int16_t year, std::int16_t month, std::int16_t day);
    pzDateTime(std::int16_t year, std::int16_t month, std::int16_t day, std::int16_t hour, std::int16_t minute,
               std::int16_t second);
    explicit pzDateTime(const pzFormatSettings* settings);
    ~pzDateTime() override;

    // Copies the moment only; the formatter and the error object stay.
    pzDateTime& operator=(const pzDateTime& other);
    // The raw state: two objects holding one moment in different forms are not equal.
    bool operator==(const pzDateTime& other) const;
    bool operator!=(const pzDateTime& other) const { return !(*this == other); }

    // The typed-value interface. A moment has no number conversion: the numbers are 0.
    std::int16_t getID() const override;
    std::int32_t getNumOfItems() const override;
    std::wstring toString() const override;
    std::int16_t toShort() const override;
    std::int32_t toLong() const override;
    float toFloat() const override;
    double toDouble() const override;
    std::wstring toStringNth(std::int32_t index) const override;
    std::int16_t toShortNth(std::int32_t index) const override;
    std::int32_t toLongNth(std::int32_t index) const override;
    float toFloatNth(std::int32_t index) const override;
    double toDoubleNth(std::int32_t index) const override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    // Copies another value's moment, and its formatter when it holds one; null resets.
    void set(const pzDateTime* other);

    // Setting one representation drops the other.
    void setValue(double value);
    void setComponents(const Components& components);
    void setDate(std::int16_t year, std::int16_t month, std::int16_t day);
    void setTime(std::int16_t hour, std::int16_t minute, std::int16_t second);
    void setNow();
    void valueToComponents();
    void componentsToValue();

    double getValue();
    double getDateValue();
    double getTimeValue();
    void getComponents(Components& out);   // out holds eight elements
    std::int16_t getNthComponent(std::int32_t n);
    std::int16_t getYear();
    std::int16_t getMonth();
    std::int16_t getDay();
    std::int16_t getHour();
    std::int16_t getMinute();
    std::int16_t getSecond();
    std::int16_t getMilliSecond();
    std::int16_t getTimeZone();
    bool hasDateComponent();
    bool hasTimeComponent();
    bool isEqual(const Components& components);
    bool isEqual(pzDateTime& other);
    bool isEqual(double value);

    // Moves the moment by a duration of any sign; the result is held as a value.
    void addTime(std::int16_t hours, std::int16_t minutes, std::int16_t seconds, std::int16_t milliseconds = 0);
    // Adds the day number of the three numbers (and, for addDateTime, the time of day of
    // the components) to the value, as if they were a date.
    void addDate(std::int16_t year, std::int16_t month, std::int16_t day);
    void addDateTime(const Components& components);

    // --- calendar toolkit ---------------------------------------------------------------
    static std::int32_t getJulianDays(std::int16_t year, std::int16_t month, std::int16_t day);
    static double componentsToValue(const Components& components);
    static void valueToComponents(double value, Components& components);
    static double toDecimal(double value);     // time as a fraction of 24 hours
    static double fromDecimal(double decimal);
    static bool hasDateComponent(double value);
    static bool hasTimeComponent(double value);
    static bool hasDateComponent(const Components& components);
    static bool hasTimeComponent(const Components& components);
    static bool isEqual(const Components& a, const Components& b);
    static bool isLeapYear(std::int16_t year);
    static std::int16_t getDaysOfMonth(std::int16_t year, std::int16_t month);     // 0 outside 1..12
    static std::int16_t getDaysOfQuarter(std::int16_t year, std::int16_t quarter); // 0 outside 1..4
    static std::int16_t getDayOfYear(std::int16_t year, std::int16_t month, std::int16_t day);
    static std::int16_t getWeekdayIndex(std::int16_t year, std::int16_t month, std::int16_t day); // 0 Saturday
    // weekStart 1 Sunday ... 7 Saturday; with 2 the result is the ISO 8601 week number.
    static std::int16_t getWeekOfYear(std::int16_t year, std::int16_t month, std::int16_t day,
                                      std::int16_t weekStart);
    static bool isValidDate(std::int16_t year, std::int16_t month, std::int16_t day);
    static bool isValidTime(std::int16_t hour, std::int16_t minute, std::int16_t second);
    static bool isValid(const Components& components);
    static std::int32_t getSeconds(std::int16_t hour, std::int16_t minute, std::int16_t second);
    static std::int32_t getMilliSeconds(std::int16_t hour, std::int16_t minute, std::int16_t second);
    static std::int32_t getMilliSeconds(std::int16_t hour, std::int16_t minute, std::int16_t second,
                                        std::int16_t millisecond);
    static std::int32_t getNumOfDays(double value1, double value2);
    static double getNumOfSeconds(double value1, double value2);
    static std::int16_t toAMPM(std::int16_t hour);
    static std::int16_t fromAMPM(std::int16_t hour, std::int16_t flag);
    static std::int16_t longToShortYear(std::int16_t year);
    static std::int16_t shortToLongYear(std::int16_t year);
    static std::int16_t getCurrentYear();
    static std::int16_t getCurrentMonth();
    static std::int16_t getCurrentDay();
    static std::int16_t getCurrentDayOfYear();
    static std::int16_t getCurrentWeekdayIndex();
    static std::int16_t getCurrentWeekOfYear();

    // --- date-time texts ------------------------------------------------------------------
    // Checks a date, time or date-time text; detects the date order when the order text
    // holds question marks; fills the ids (date separator, time separator, year width)
    // that hold kUndefined. pzError::kNoError or pzError::kInvalidDateTimeFormat.
    static std::int16_t verifySyntax(const std::wstring& text, std::wstring& order, std::int16_t* ids);
    // The same, then an order that still holds a question mark is settled by the order of
    // the settings (settleOrder) and the date is checked again by it, so "31/12/07" read as
    // month-day-year is refused instead of reading month 31.
    static std::int16_t verifySyntax(const std::wstring& text, std::wstring& order, std::int16_t* ids,
                                     const std::wstring& settingsOrder);
    // An order with a question mark becomes the settings' order; "??Y" (year last, day and
    // month not told apart) becomes "MDY" when the settings say "YMD".
    static std::wstring settleOrder(const std::wstring& order, const std::wstring& settingsOrder);
    // Reads a text that passed the check by the order into eight components.
    static void toComponents(const std::wstring& text, const std::wstring& order, Components& components);
    static double toValue(const std::wstring& text, const std::wstring& order);
    static bool hasDateComponent(const std::wstring& text);
    static bool hasTimeComponent(const std::wstring& text);
    static bool verifyCharacters(const std::wstring& text);
    void setComponents(const std::wstring& text, const std::wstring& order);
    void setValue(const std::wstring& text, const std::wstring& order);

private:
    void ensureValue();
    void ensureComponents();
    double peekValue() const;   // the stored form without storing it

    std::wstring mClassName;
    Components mComponents;
    bool mHasComponents = false;
    double mValue = 0.0;
    bool mHasValue = false;
};
