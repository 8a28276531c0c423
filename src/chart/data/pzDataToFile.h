#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzBaseChartParameters;
class pzDataChartSeries;
class pzDataRawInput;
class pzUserSettings;
class pzWriteFileMAC;

// Carries out one ChartDataWrite call: keeps its arguments and, when asked, writes the raw
// input or the chart series as a delimited text file (one series per row, or per column
// when transposed) through the file sink, in one piece, as UTF-8. The complete file waits in
// the request's saved files and takes its name with the request's other files. Values go
// through the request's number and date-time formatters; a missing or invalid value is "NULL".
class pzDataToFile : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzDataToFile";
    static constexpr const wchar_t* kDefaultInvalidityToken = L"NULL";
    static constexpr std::int16_t kFormatID = -1;   // pzImageOLD::kTXT

    explicit pzDataToFile(const pzUserSettings* userSettings);   // not owned
    ~pzDataToFile() override;

    virtual void write(const pzBaseChartParameters* parameters, pzDataRawInput* raw);
    virtual void write(const pzBaseChartParameters* parameters, const std::vector<pzDataChartSeries*>& chartSeries,
                       bool includeIntervals);
    virtual void setDefaults();
    virtual void assign(pzAssign* call);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    std::wstring getNthFormatSpecifier(std::int32_t n) const;
    std::wstring toString(double value, const std::wstring& format, std::int16_t dataType) const;
    // The whole file text, as write() hands it to the sink; false when the data failed.
    bool makeText(const pzBaseChartParameters* parameters, pzDataRawInput* raw, std::wstring& text);
    bool makeText(const std::vector<pzDataChartSeries*>& chartSeries, bool includeIntervals, std::wstring& text);

private:
    struct Column;
    void createOutputFile();
    bool isOutputFileError();
    void writeText(const std::wstring& text);
    bool collectRawColumns(const pzBaseChartParameters* parameters, pzDataRawInput* raw, std::vector<Column>& columns);
    std::wstring formatOf(std::int32_t k, std::int16_t dataType, const std::vector<double>& values) const;
    void appendRows(const std::vector<Column>& columns, std::wstring& text) const;
    void appendTransposedRows(const std::vector<Column>& columns, std::size_t rows, std::wstring& text) const;

    const pzUserSettings* mUserSettings;
    std::unique_ptr<pzWriteFileMAC> mOutputFile;
    std::wstring mFileCreator;
    std::wstring mFileName;
    std::int16_t mFileFlag = 1;
    bool mIsTransposed = false;
    wchar_t mRowSeparator = L'\r';
    wchar_t mElementSeparator = L'\t';
    std::wstring mInvalidityToken;
    std::vector<std::wstring> mFormatSpecifiers;
};
