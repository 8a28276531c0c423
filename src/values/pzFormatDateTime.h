#pragma once

#include "values/pzDateTimeConstants.h"
#include "values/pzFormat.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class pzFormatSettings;

// The retained model's date-time formatter: renders date-time values (and durations)
// through patterns of specifier tokens such as "Weekday, Month Dx, YYYY", with the names,
// separators and default patterns of the request's format settings, which it reads at
// every call but does not own. It also chooses patterns that fit values and axis steps.
class pzFormatDateTime : public pzFormat {
public:
    using Components = std::vector<std::int16_t>;   // year, month, day, hour, minute, second, ms, 0
    using Tokens = Trelvin::pzDateTimeConstants;

    static constexpr const wchar_t* kClassName = L"pzFormatDateTime";

    // Specifier token ids: the index of each token in the table, longest tokens first.
    static constexpr std::int16_t kWEEKDAY = Tokens::kWEEKDAY, kWeekday = Tokens::kWeekday;
    static constexpr std::int16_t kMONTH = Tokens::kMONTH, kMonth = Tokens::kMonth, kAMPM = Tokens::kAMPM;
    static constexpr std::int16_t kYYYY = Tokens::kYYYY, kampm = Tokens::kampm, khh12 = Tokens::khh12;
    static constexpr std::int16_t kDDY = Tokens::kDDY, kMON = Tokens::kMON, kMon = Tokens::kMon;
    static constexpr std::int16_t kWD1 = Tokens::kWD1, kWD2 = Tokens::kWD2, kWD3 = Tokens::kWD3;
    static constexpr std::int16_t kWWY = Tokens::kWWY, kWd2 = Tokens::kWd2, kWd3 = Tokens::kWd3;
    static constexpr std::int16_t kh12 = Tokens::kh12, kDD = Tokens::kDD, kDX = Tokens::kDX, kDY = Tokens::kDY;
    static constexpr std::int16_t kDx = Tokens::kDx, kMM = Tokens::kMM, kMo = Tokens::kMo, kQX = Tokens::kQX;
    static constexpr std::int16_t kQx = Tokens::kQx, kWY = Tokens::kWY, kYY = Tokens::kYY, khh = Tokens::khh;
    static constexpr std::int16_t kmm = Tokens::kmm, kss = Tokens::kss, kz1 = Tokens::kz1, kz2 = Tokens::kz2;
    static constexpr std::int16_t kz3 = Tokens::kz3, kD = Tokens::kD, kM = Tokens::kM, kQ = Tokens::kQ;
    static constexpr std::int16_t kW = Tokens::kW, kh = Tokens::kh, km = Tokens::km, ks = Tokens::ks;
    static constexpr std::int16_t kNumOfSpecifiers = Tokens::kNumOfSpecifiers;
    static constexpr const auto& kSpecifiers = Tokens::kSpecifiers;
    static constexpr const auto& kSpecifierLengths = Tokens::kSpecifierLengths;

    static constexpr std::array<const wchar_t*, 4> kAMPMFormats = {L"AM", L"PM", L"am", L"pm"};
    static constexpr std::int16_t kYMD = Tokens::kYMD, kMDY = Tokens::kMDY, kDMY = Tokens::kDMY;
    static constexpr std::int16_t kDateSeparatorHyphen = Tokens::kDateSeparatorHyphen;
    static constexpr std::int16_t kDateSeparatorSlash = Tokens::kDateSeparatorSlash;
    static constexpr std::int16_t kDateSeparatorDot = Tokens::kDateSeparatorDot;
    static constexpr std::int16_t kTimeSeparatorColon = Tokens::kTimeSeparatorColon;
    static constexpr std::int16_t kTimeSeparatorQuote = Tokens::kTimeSeparatorQuote;
    static constexpr std::int16_t kUndefined = Tokens::kUndefined;

    pzFormatDateTime();
    explicit pzFormatDateTime(const pzFormatSettings* settings);   // not owned: outlives the formatter
    pzFormatDateTime(const pzFormatSettings* settings, const std::wstring& format);
    explicit pzFormatDateTime(const pzFormatDateTime* other);
    pzFormatDateTime(const pzFormatDateTime& other);
    pzFormatDateTime& operator=(const pzFormatDateTime& other);
    ~pzFormatDateTime() override;

    std::int16_t getID() const override { return pzFormat::kDateTime; }
    std::wstring toString(double value) override;
    std::wstring toString(double value, const std::wstring& format) override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual std::int16_t verifySyntax(const std::wstring& format) const;
    // Label patterns that fit one value, a list of values, or the ticks of a date-time axis.
    virtual std::wstring find(double value) const;
    virtual std::wstring find(const std::vector<double>& values) const;
    virtual std::wstring find(const std::vector<double>& values, std::int16_t unit, std::int16_t minorUnit,
                              std::int16_t order) const;
    // The time between two values: days, or hours:minutes[:seconds[.ms]], or through a format.
    virtual std::wstring diffToString(double value1, double value2);
    virtual std::wstring diffToString(double value1, double value2, const std::wstring& format);
    virtual void set(const pzFormatDateTime* other);

    static std::wstring toDateOrder(std::int16_t id);
    static std::int16_t toDateOrderID(const std::wstring& order);
    static std::int16_t toDateSeparatorID(wchar_t separator);
    static std::int16_t toTimeSeparatorID(wchar_t separator);
    static wchar_t toDateSeparator(std::int16_t id);
    static wchar_t toTimeSeparator(std::int16_t id);
    // Whether labels of this pattern may be shifted into the middle of a step of this unit.
    static bool doShiftLabels(std::int16_t unit, const std::wstring& specifier);

    // The id of the first token (in table order, so the longest) that starts at the
    // position, or kUndefined.
    static std::int16_t matchToken(const std::wstring& specifier, std::size_t position);

    std::wstring getSpecifier(std::int16_t id) const;
    std::wstring getDateSeparator(std::int16_t id) const;
    std::wstring getTimeSeparator(std::int16_t id) const;
    bool hasTimeSpecifier(const std::wstring& specifier) const;
    bool hasDateSpecifier(const std::wstring& specifier) const;
    std::wstring getDateFormat() const;
    std::wstring getTimeFormat() const;
    std::wstring prepareTimeFormat(bool hours, bool minutes, bool seconds, std::int16_t digits) const;

    std::wstring formatDefault(double value) const;
    std::wstring formatDefault(const Components& components) const;
    std::wstring formatDateTime(double value, const std::wstring& specifier) const;
    std::wstring formatDateTime(const Components& components, const std::wstring& specifier) const;
    std::wstring formatComponent(std::int16_t id, const Components& components) const;

private:
    const pzFormatSettings& settings() const;   // the request's settings, or the defaults
    std::wstring defaultPattern(bool date, bool time) const;
    std::wstring assemblePattern(bool date, bool time, bool hours, bool minutes, bool seconds,
                                 std::int16_t digits) const;
    std::wstring formatDatePart(std::int16_t id, const Components& components) const;
    std::wstring formatTimePart(std::int16_t id, const Components& components) const;

    std::wstring className = kClassName;
    const pzFormatSettings* formatSettings = nullptr;   // not owned
};
