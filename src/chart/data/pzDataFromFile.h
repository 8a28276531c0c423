#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class pzAssign;
class pzDataRawInput;
class pzReadFileMAC;
class pzUserSettings;

// Carries out one ChartDataRead call: reads a delimited text file through the file source
// and puts one series text per row (or per column when transposed) into the raw input,
// replacing everything it held. Converts nothing; the raw input parses the texts later.
// With the default row separator, rows may end in CR, LF or CR LF alike. The file is read
// as bytes and split where it lies, so its data is held no more than twice (the file and
// the series texts) and one byte a character.
class pzDataFromFile : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzDataFromFile";
    static constexpr std::int16_t kFormatID = -1;   // pzImageOLD::kTXT

    pzDataFromFile(const pzUserSettings* userSettings, pzAssign* call);   // settings not owned
    ~pzDataFromFile() override;

    virtual void read(pzDataRawInput* raw);
    virtual void setDefaults();
    virtual void assign(pzAssign* call);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    void setUpSeriesIndices(std::int32_t n);
    const std::vector<std::int32_t>& getSeriesIndices() const { return mSeriesIndices; }
    // Splits a file's text (UTF-8) into series texts, as read() does after reading the file.
    void readData(std::string_view text, std::vector<std::string>& texts);
    void readTransposedData(std::string_view text, std::vector<std::string>& texts);
    const pzUserSettings* getUserSettings() const { return mUserSettings; }

private:
    void createInputFile();
    bool isInputFileError();
    // The whole file, when it is within the data files' ceiling; false with the error set.
    bool readText(std::string& text);
    template <class Line>
    void forEachLine(std::string_view text, Line line) const;
    template <class Field>
    void forEachField(std::string_view line, Field field) const;
    void joinFields(std::string_view line, std::string& joined) const;
    std::vector<bool> selection(std::size_t n) const;

    const pzUserSettings* mUserSettings;
    std::unique_ptr<pzReadFileMAC> mInputFile;
    std::wstring mFileName;
    bool mIsTransposed = false;
    wchar_t mRowSeparator = L'\n';
    wchar_t mElementSeparator = L'\t';
    std::vector<std::int32_t> mSeriesIndices;
};
