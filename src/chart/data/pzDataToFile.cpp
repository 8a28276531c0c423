/*
 * Turns raw chart input or chart series into delimited text and hands it to a file sink. assign()
 * reads the call's arguments into the members; write() then has a makeText() overload build the
 * whole text and, if that succeeds, passes it to writeText(), which creates the sink on first use
 * and opens, writes and closes it. Along the way each written series becomes a Column of formatted
 * cells, which one of two append functions lays out as rows or as columns. Errors of the raw input
 * and of the sink are copied into this object.
 */
#include "chart/data/pzDataToFile.h"

#include "base/pzLogFile.h"
#include "chart/data/pzDataChartSeries.h"
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataRawInput.h"
#include "chart/types/pzBaseChartParameters.h"
#include "errors/pzError.h"
#include "io/mac/pzWriteFileMAC.h"
#include "io/pzWriteFile.h"
#include "script/pzAssign.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzUserSettings.h"
#include "values/pzDateTime.h"
#include "values/pzFormat.h"
#include "values/pzFormatDateTime.h"
#include "values/pzFormatNumber.h"

#include <algorithm>
#include <new>
#include <typeinfo>

using Trelvin::pzDataConstants;

namespace {

// Builds the place given with an error: the class name followed by a path such as "/assign/1".
std::wstring at(const wchar_t* site) {
    return std::wstring(pzDataToFile::kClassName) + site;
}

constexpr wchar_t kDefaultRowSeparator = L'\r';
constexpr wchar_t kDefaultElementSeparator = L'\t';

// The data hold a time of day as a fraction of the day; the date-time formatter reads the stored form.
std::vector<double> storedForms(const std::vector<double>& values) {
    // Both formatOf() and toString() convert with fromDecimal, so a format is chosen from the same
    // form of the values that is later printed.
    std::vector<double> stored;
    stored.reserve(values.size());
    for (const double v : values)
        stored.push_back(pzDateTime::fromDecimal(v));
    return stored;
}

} // namespace

// One written series: its cells as texts, an absent cell being an empty text.
struct pzDataToFile::Column {
    std::vector<std::wstring> cells;
};

pzDataToFile::pzDataToFile(const pzUserSettings* userSettings) : mUserSettings(userSettings) {
    setDefaults();
}

// Defined here because the header only forward-declares pzWriteFileMAC, and deleting it through
// the unique_ptr needs the complete type.
pzDataToFile::~pzDataToFile() {
    mFormatSpecifiers.clear();
    mOutputFile.reset();
}

// Runs from the constructor and at the start of assign(), so nothing from an earlier call's
// arguments survives into the next. The sink is not touched.
void pzDataToFile::setDefaults() {
    mFileName.clear();
    mFileFlag = pzWriteFile::kAddCounter;
    mFileCreator = pzWriteFileMAC::kDefaultTextFileCreator;
    mIsTransposed = false;
    mRowSeparator = kDefaultRowSeparator;
    mElementSeparator = kDefaultElementSeparator;
    mInvalidityToken = kDefaultInvalidityToken;
    mFormatSpecifiers.clear();
}

// Arguments are read by position from the offset o: name, flag, creator, transposition, row
// separator, element separator, then any number of format specifiers. With o = 2 and n = 10 the
// formats are arguments 8 and 9.
void pzDataToFile::assign(pzAssign* call) {
    setDefaults();
    // A null call, or an error already held, leaves the plain defaults in place.
    if (isError() || call == nullptr)
        return;
    const std::int32_t o = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfArguments();
    mFileName = call->getString(o, std::wstring());
    mFileFlag = call->getShort(o + 1, pzWriteFile::kAddCounter);
    mFileCreator = call->getString(o + 2, pzWriteFileMAC::kDefaultTextFileCreator);
    mIsTransposed = call->getBoolean(o + 3, false);
    mRowSeparator = call->getCharacter(o + 4, kDefaultRowSeparator);
    mElementSeparator = call->getCharacter(o + 5, kDefaultElementSeparator);
    if (n <= o + 6)
        return;
    const pzFormatSettings* settings = mUserSettings != nullptr ? mUserSettings->getFormatSettings() : nullptr;
    const pzFormatSettings fallback;
    const pzFormatNumber numbers(settings != nullptr ? *settings : fallback);
    const pzFormatDateTime dates(settings != nullptr ? settings : &fallback);
    try {
        for (std::int32_t i = o + 6; i < n; ++i) {
            const std::wstring format = call->getString(i);
            // The type of the series a format will meet is not known yet, so a format is refused
            // only when both the number and the date-time syntax reject it. An empty one passes
            // unchecked.
            if (!format.empty() && numbers.verifySyntax(format) != pzError::kNoError &&
                dates.verifySyntax(format) != pzError::kNoError) {
                setError(pzError::kInvalidFormat, at(L"/assign/1"));
                return;
            }
            // Empty formats are stored too: they hold their position in the cycle and make
            // formatOf() search for a format for that series.
            mFormatSpecifiers.push_back(format);
        }
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/assign/2"));
    }
}

// Specifiers repeat when there are more series than formats: with two of them, series 0, 1, 2 and
// 3 get formats 0, 1, 0 and 1. The check for an empty list also keeps the modulo from dividing by
// zero.
std::wstring pzDataToFile::getNthFormatSpecifier(std::int32_t n) const {
    if (mFormatSpecifiers.empty())
        return std::wstring();
    return mFormatSpecifiers[static_cast<std::uint32_t>(n) % mFormatSpecifiers.size()];
}

std::wstring pzDataToFile::toString(double value, const std::wstring& format, std::int16_t dataType) const {
    const pzFormatSettings* settings = mUserSettings != nullptr ? mUserSettings->getFormatSettings() : nullptr;
    // Stands in when there are no user settings or they hold no format settings.
    const pzFormatSettings fallback;
    switch (dataType) {
    case pzDataConstants::kDateTime: {
        pzFormatDateTime dates(settings != nullptr ? settings : &fallback);
        return dates.toString(pzDateTime::fromDecimal(value), format);
    }
    case pzDataConstants::kNumber: {
        pzFormatNumber numbers(settings != nullptr ? *settings : fallback);
        return numbers.toString(value, format);
    }
    // Intervals ignore the given format and use the formatter's own default text.
    case pzDataConstants::kInterval: {
        pzFormatNumber numbers(settings != nullptr ? *settings : fallback);
        return numbers.toString(value);
    }
    // An unlisted data type yields an empty cell rather than an error.
    default: return std::wstring();
    }
}

// A format from the call wins. Otherwise one is searched from all values of the series together,
// so that its cells share one format; only such a found format gets separators attached.
std::wstring pzDataToFile::formatOf(std::int32_t k, std::int16_t dataType, const std::vector<double>& values) const {
    std::wstring format = getNthFormatSpecifier(k);
    if (!format.empty())
        return format;
    const pzFormatSettings* settings = mUserSettings != nullptr ? mUserSettings->getFormatSettings() : nullptr;
    const pzFormatSettings fallback;
    if (dataType == pzDataConstants::kDateTime)
        format = pzFormatDateTime(settings != nullptr ? settings : &fallback).find(storedForms(values));
    else
        format = pzFormatNumber(settings != nullptr ? *settings : fallback).find(values);
    return pzFormat::attachSeparators(format);
}

// ---- the file ------------------------------------------------------------------------

void pzDataToFile::createOutputFile() {
    mOutputFile.reset();
    try {
        mOutputFile = std::make_unique<pzWriteFileMAC>(mFileName, mFileFlag, kFormatID, mFileCreator);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/createOutputFile/1"));
        return;
    }
    // The file waits with the request's other files and takes its name with them; its number,
    // without `replace`, passes over the names they take.
    mOutputFile->setSavedFiles(mUserSettings != nullptr ? mUserSettings->getSavedFiles() : nullptr);
    mOutputFile->prepareFileName();
    // Copies a failure of the naming step into this object, where writeText() looks for it before
    // opening.
    isOutputFileError();
}

// Moves the sink's error state into this object and tells whether there was one. Without a sink
// there is nothing to report.
bool pzDataToFile::isOutputFileError() {
    if (!mOutputFile || !mOutputFile->isError())
        return false;
    setError(mOutputFile->getError());
    return true;
}

void pzDataToFile::writeText(const std::wstring& text) {
    // The sink is created on the first text and kept for later ones.
    if (!mOutputFile) {
        createOutputFile();
        if (isError())
            return;
    }
    mOutputFile->open();
    if (isOutputFileError())
        return;
    mOutputFile->writeString(text);
    // The result is ignored on purpose of the next step: a sink that was opened is closed even
    // when writing failed, and closing may report an error of its own.
    isOutputFileError();
    mOutputFile->close();
    isOutputFileError();
}

// The text is complete before the sink is touched, so data that fail to convert create no file.
void pzDataToFile::write(const pzBaseChartParameters* parameters, pzDataRawInput* raw) {
    std::wstring text;
    if (makeText(parameters, raw, text))
        writeText(text);
}

// The chart parameters are not needed here, since each series supplies its own types and item
// counts.
void pzDataToFile::write(const pzBaseChartParameters*, const std::vector<pzDataChartSeries*>& chartSeries,
                         bool includeIntervals) {
    std::wstring text;
    if (makeText(chartSeries, includeIntervals, text))
        writeText(text);
}

// ---- the text ------------------------------------------------------------------------

bool pzDataToFile::collectRawColumns(const pzBaseChartParameters* parameters, pzDataRawInput* raw,
                                     std::vector<Column>& columns) {
    const bool xyxy = raw->getScanDirection() == pzDataRawInput::kScanDirectionXYXY;
    std::int32_t count = raw->getNumOfRawDataSeries();
    if (xyxy) {
        // In this direction the count is derived: chart series times the data series each needs,
        // taken as at least 1. Three chart series needing 2 each give 6; without parameters they
        // give 3.
        const std::int32_t p = parameters != nullptr ? std::max(parameters->getMinNumOfDataSeries(), 1) : 1;
        count = raw->getNumOfChartSeries() * p;
    }
    for (std::int32_t k = 0; k < count; ++k) {
        std::vector<double> values;
        raw->extractNthSeries(values, k);
        // The raw input keeps its own error, so it is copied here before giving up; the caller
        // then drops the columns collected so far.
        if (raw->isError()) {
            setError(raw->getError());
            return false;
        }
        const std::int16_t type = raw->getNthDataType(k);
        const std::wstring format = formatOf(k, type, values);
        Column column;
        column.cells.reserve(values.size());
        for (double v : values) {
            // The limit itself still counts as valid; only values beyond it on either side become
            // the token.
            const bool invalid = v > pzDataConstants::kDefaultNumberLimit || v < -pzDataConstants::kDefaultNumberLimit;
            column.cells.push_back(invalid ? mInvalidityToken : toString(v, format, type));
        }
        columns.push_back(std::move(column));
    }
    return true;
}

// Writes one row per series. Element separators stand between cells, while the row separator also
// ends the last row: columns {1, 2} and {3} give "1\t2\r3\r" with the default separators.
void pzDataToFile::appendRows(const std::vector<Column>& columns, std::wstring& text) const {
    for (const Column& column : columns) {
        for (std::size_t i = 0; i < column.cells.size(); ++i) {
            if (i > 0)
                text += mElementSeparator;
            text += column.cells[i];
        }
        text += mRowSeparator;   // a series without values still has its row
    }
}

// Writes item r of each series into row r. A series that is too short leaves an empty cell but
// keeps its separator, so later columns stay aligned: {1, 2} and {3} over 2 rows give
// "1\t3\r2\t\r".
void pzDataToFile::appendTransposedRows(const std::vector<Column>& columns, std::size_t rows,
                                        std::wstring& text) const {
    for (std::size_t r = 0; r < rows; ++r) {
        for (std::size_t k = 0; k < columns.size(); ++k) {
            if (k > 0)
                text += mElementSeparator;
            if (r < columns[k].cells.size())
                text += columns[k].cells[r];
        }
        text += mRowSeparator;
    }
}

// Appends to the text without clearing it; write() passes in an empty one.
bool pzDataToFile::makeText(const pzBaseChartParameters* parameters, pzDataRawInput* raw, std::wstring& text) {
    if (raw == nullptr)
        return false;
    std::vector<Column> columns;
    try {
        if (!collectRawColumns(parameters, raw, columns))
            return false;
        // Each series fills a row of its own length, so no common row count is needed.
        if (!mIsTransposed) {
            appendRows(columns, text);
            return true;
        }
        std::size_t rows = 0;
        if (raw->getScanDirection() == pzDataRawInput::kScanDirectionXYXY) {
            // The table as it was given, row for row: the value series are its columns.
            for (const Column& column : columns)
                rows = std::max(rows, column.cells.size());
        } else {
            // Otherwise the row count comes from the item counts the raw input states, a negative
            // count being taken as 0.
            for (std::int32_t k = 0; k < raw->getNumOfRawDataSeries(); ++k)
                rows = std::max(rows, static_cast<std::size_t>(std::max(raw->getNthNumOfItems(k), 0)));
        }
        appendTransposedRows(columns, rows, text);
    } catch (const std::bad_alloc&) {
        // Reached by a failed allocation anywhere in the block, including while collecting or in
        // the untransposed layout.
        setError(pzError::kOutOfMemory, at(L"/writeTransposedData/1"));
        return false;
    }
    return true;
}

bool pzDataToFile::makeText(const std::vector<pzDataChartSeries*>& chartSeries, bool includeIntervals,
                            std::wstring& text) {
    std::vector<Column> columns;
    std::size_t rows = 0;
    // Counts only the series that are written, so a skipped interval series uses up no format
    // specifier: for number, interval, number without intervals, the two number series get formats
    // 0 and 1.
    std::int32_t k = 0;
    for (pzDataChartSeries* series : chartSeries) {
        if (series == nullptr)
            continue;
        const std::int32_t items = series->getNumOfItems();
        rows = std::max(rows, static_cast<std::size_t>(std::max(items, 0)));
        for (std::int32_t j = 0; j < series->getNumOfValueSeries(); ++j) {
            const std::int16_t type = series->getDataType(j);
            if (type == pzDataConstants::kInterval && !includeIntervals)
                continue;
            const std::wstring format = formatOf(k++, type, series->getValues(j));
            Column column;
            for (std::int32_t t = 0; t < items; ++t)
                column.cells.push_back(series->isValidValue(j, t) ? toString(series->getValue(j, t), format, type)
                                                                  : mInvalidityToken);
            // As a row, a series without items shows a single token. As a column it stays empty
            // and is filled with blank cells up to the common row count.
            if (!mIsTransposed && column.cells.empty())
                column.cells.push_back(mInvalidityToken);
            columns.push_back(std::move(column));
        }
    }
    if (mIsTransposed)
        appendTransposedRows(columns, rows, text);
    else
        appendRows(columns, text);
    // An empty list of series is no failure: the empty text still goes on to the sink.
    return true;
}

// The level limits the depth: 0 prints nothing, and the sink and the error are dumped with one
// level less.
void pzDataToFile::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"wstring fileCreator: ", mFileCreator);
    if (mOutputFile)
        mOutputFile->dump(static_cast<std::int16_t>(level - 1), newPath);
    if (const pzError* error = getError())
        error->dump(static_cast<std::int16_t>(level - 1), newPath);
    pzLogFile::decreaseIndent();
}
