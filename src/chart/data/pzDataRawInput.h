#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class pzAssign;
class pzBaseChartParameters;
class pzUserSettings;

// The data of one chart as the script or a data file delivered it: one text per raw
// series (a series, or a row of the table in the XYXY layout), the scan direction, the
// date order, and per-series data types, limits and series flags. Turns a value series'
// texts into numbers and date-times on request, detecting data types and the date order
// and naming the series and element of the first bad element. The texts are kept as
// UTF-8: data of millions of values is held one byte a character.
class pzDataRawInput : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzDataRawInput";
    // The scan directions of ChartDataOptions, named "xxyy" and "xyxy" in scripts (the
    // values of the script's scan constants).
    static constexpr std::int16_t kScanDirectionXXYY = 1;
    static constexpr std::int16_t kScanDirectionXYXY = 2;

    explicit pzDataRawInput(const pzUserSettings* userSettings);   // not owned
    explicit pzDataRawInput(const pzDataRawInput* other);
    ~pzDataRawInput() override;

    virtual void setUp(const pzBaseChartParameters* parameters);
    virtual void setDefaults();
    // Copies the settings link, separator, date order, scan direction and counts; no lists.
    virtual void set(const pzDataRawInput* other);
    virtual void assign(pzAssign* call);
    virtual void updateFormatSettings();
    // Appends the values of value series n; the caller tests isError afterwards.
    virtual void extractNthSeries(std::vector<double>& values, std::int32_t n);
    // The raw texts, UTF-8, their elements separated by blanks.
    virtual std::vector<std::string>& getRawDataSeries() { return mRawDataSeries; }
    virtual std::int32_t getNthNumOfItems(std::int32_t n) const;
    virtual std::int32_t getNumOfRawDataSeries() const { return static_cast<std::int32_t>(mRawDataSeries.size()); }
    virtual std::int32_t getNumOfChartSeries() const { return mNumOfChartSeries; }
    virtual std::int32_t getNumOfValueSeries() const { return mNumOfValueSeries; }
    virtual std::int16_t getDateOrderID() const { return mDateOrderID; }
    virtual std::int16_t getScanDirection() const { return mScanDirection; }
    virtual wchar_t getElementSeparator() const { return mElementSeparator; }
    virtual std::wstring getNthRawDataSeries(std::int32_t n) const;
    virtual std::int16_t getNthDataType(std::int32_t n) const;
    virtual double getNthLowerLimit(std::int32_t n) const;
    virtual double getNthUpperLimit(std::int32_t n) const;
    virtual std::int16_t getNthSeriesFlag(std::int32_t n) const;
    virtual void setDateOrderID(std::int16_t id) { mDateOrderID = id; }
    virtual void determineDataType(std::int32_t n, std::wstring& order);
    virtual void determineDateOrder(std::int32_t n, std::wstring& order, std::int16_t* ids);
    // A data error: the code with no line, a function name, the message and the location.
    using pzErrorOwner::setError;
    virtual void setError(std::int16_t code, const std::wstring& fnName, const std::wstring& scriptPart,
                          const std::wstring& location);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    bool hasDateComponent(std::int32_t n) const;

private:
    void assignData(pzAssign* call);
    void assignDataTypes(pzAssign* call);
    void assignLowerLimits(pzAssign* call);
    void assignUpperLimits(pzAssign* call);
    void assignOptions(pzAssign* call);
    void extractData(std::vector<double>& values, std::int32_t n, std::wstring& order);
    // The value of one element; numbers of ASCII are read as they lie, the rest as wide text.
    double valueOf(std::string_view element, std::wstring& order, std::int32_t s, std::int32_t e,
                   std::int16_t* formats);
    double toValue(std::wstring& element, std::wstring& order, std::int32_t s, std::int32_t e,
                   std::int16_t* formats);
    bool isXYXY() const;
    const std::string& rawText(std::int32_t n) const;   // the empty text outside
    // Hands the elements to visit in order, runs of separators skipped, until it answers
    // true; true when it did.
    template <class Visit>
    static bool forEachElement(std::string_view text, Visit visit);
    // The same, each element as wide text, in one reused text that visit may change.
    template <class Visit>
    static bool forEachWideElement(std::string_view text, Visit visit);
    // Element n of a row by the separator count, or false when the row has none.
    static bool elementOfRow(std::string_view row, std::int32_t n, std::string_view& element);
    static bool elementOfRow(std::string_view row, std::int32_t n, std::wstring& element);
    static std::int32_t countSeparators(std::string_view text);
    std::int16_t& typeSlot(std::int32_t n);

    const pzUserSettings* mUserSettings;
    wchar_t mElementSeparator = L' ';
    std::int16_t mDateOrderID = -1;
    std::int16_t mScanDirection = 1;
    std::int32_t mNumOfChartSeries = 0;
    std::int32_t mNumOfValueSeries = 0;
    std::vector<std::string> mRawDataSeries;   // UTF-8
    std::string mElementText;                  // the element being read, reused
    std::vector<std::int16_t> mDataTypes;
    std::vector<double> mLowerLimits;
    std::vector<double> mUpperLimits;
    std::vector<std::int16_t> mSeriesFlags;
};
