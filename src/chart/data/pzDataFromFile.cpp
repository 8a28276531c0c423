#include "chart/data/pzDataFromFile.h"

#include "base/pzLogFile.h"
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataRawInput.h"
#include "errors/pzError.h"
#include "io/mac/pzReadFileMAC.h"
#include "script/pzAssign.h"

#include <algorithm>
#include <new>
#include <typeinfo>

using Trelvin::pzDataConstants;

namespace {

std::wstring at(const wchar_t* site) {
    return std::wstring(pzDataFromFile::kClassName) + site;
}

constexpr wchar_t kDefaultRowSeparator = L'\n';
constexpr wchar_t kDefaultElementSeparator = L'\t';

bool isSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\v' || c == L'\n' || c == L'\r'; }

bool isLineEndSpace(wchar_t c, wchar_t elementSeparator) { return isSpace(c) && c != elementSeparator; }

// Blank lines and spaces at the end of a file end its last row; at its start a separator
// may open the first row, so the start is kept as it is. An element separator that is
// itself a blank (a tab, say) still ends an element: a last row "A<TAB>B<TAB>" keeps its
// third, empty element whether or not a line end follows it.
void dropTrailingSpaces(std::wstring& text, wchar_t elementSeparator) {
    std::size_t end = text.size();
    while (end > 0 && isLineEndSpace(text[end - 1], elementSeparator))
        --end;
    text.erase(end);
}

} // namespace

pzDataFromFile::pzDataFromFile(const pzUserSettings* userSettings, pzAssign* call) : mUserSettings(userSettings) {
    assign(call);
}

pzDataFromFile::~pzDataFromFile() {
    mSeriesIndices.clear();
    mInputFile.reset();
}

void pzDataFromFile::setDefaults() {
    mFileName.clear();
    mIsTransposed = false;
    mRowSeparator = kDefaultRowSeparator;
    mElementSeparator = kDefaultElementSeparator;
    mSeriesIndices.clear();
}

void pzDataFromFile::assign(pzAssign* call) {
    setDefaults();
    if (call == nullptr)
        return;
    const std::int32_t o = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfArguments();
    mFileName = call->getString(o, std::wstring());
    mIsTransposed = call->getBoolean(o + 1, false);
    mRowSeparator = call->getCharacter(o + 2, kDefaultRowSeparator);
    mElementSeparator = call->getCharacter(o + 3, kDefaultElementSeparator);
    if (n < 5)
        return;
    try {
        for (std::int32_t i = o + 4; i < n; ++i)
            if (!call->isEmpty(i))
                mSeriesIndices.push_back(call->getLong(i));
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/assign/1"));
    }
}

void pzDataFromFile::createInputFile() {
    mInputFile.reset();
    try {
        mInputFile = std::make_unique<pzReadFileMAC>(mFileName, kFormatID);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/createInputFile/1"));
        return;
    }
    isInputFileError();
}

bool pzDataFromFile::isInputFileError() {
    if (!mInputFile || !mInputFile->isError())
        return false;
    setError(mInputFile->getError());
    return true;
}

void pzDataFromFile::read(pzDataRawInput* raw) {
    if (raw == nullptr)
        return;
    raw->setDefaults();
    if (!mInputFile) {
        createInputFile();
        if (isError())
            return;
    }
    mInputFile->open();
    if (isInputFileError())
        return;
    mInputFile->setFilePointer(0, false);
    std::wstring text;
    if (!isInputFileError())
        text = mInputFile->readText();
    if (!isInputFileError()) {
        dropTrailingSpaces(text, mElementSeparator);
        try {
            if (mIsTransposed)
                readTransposedData(text, raw->getRawDataSeries());
            else
                readData(text, raw->getRawDataSeries());
        } catch (const std::bad_alloc&) {
            setError(pzError::kOutOfMemory, at(mIsTransposed ? L"/readTransposedData/1" : L"/readData/1"));
        }
    }
    mInputFile->close();
    isInputFileError();
}

std::vector<std::wstring> pzDataFromFile::splitLines(const std::wstring& text) const {
    std::vector<std::wstring> lines;
    if (text.empty())
        return lines;
    // The default separator takes CR, LF and CR LF alike, so files of any platform read.
    const bool anyLineEnd = mRowSeparator == kDefaultRowSeparator;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const wchar_t c = text[i];
        const bool ends = anyLineEnd ? (c == L'\n' || c == L'\r') : c == mRowSeparator;
        if (!ends)
            continue;
        lines.push_back(text.substr(start, i - start));
        if (anyLineEnd && c == L'\r' && i + 1 < text.size() && text[i + 1] == L'\n')
            ++i;
        start = i + 1;
    }
    // A separator at the very end ends the last row and starts none.
    if (start < text.size())
        lines.push_back(text.substr(start));
    for (std::wstring& line : lines) {
        std::size_t first = 0;
        while (first < line.size() && isLineEndSpace(line[first], mElementSeparator))
            ++first;
        std::size_t last = line.size();
        while (last > first && isLineEndSpace(line[last - 1], mElementSeparator))
            --last;
        line = line.substr(first, last - first);
    }
    return lines;
}

std::vector<std::wstring> pzDataFromFile::splitFields(const std::wstring& line) const {
    std::vector<std::wstring> fields;
    if (line.empty())
        return fields;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find(mElementSeparator, start);
        fields.push_back(line.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos)
            break;
        start = end + 1;
    }
    return fields;
}

void pzDataFromFile::setUpSeriesIndices(std::int32_t n) {
    try {
        std::vector<std::int32_t> positions;
        bool all = mSeriesIndices.empty();
        for (std::int32_t number : mSeriesIndices) {
            if (number == 0) {
                all = true;
                break;
            }
            positions.push_back(number > 0 ? number - 1 : n + number);
        }
        if (all) {
            positions.clear();
            for (std::int32_t i = 0; i < n; ++i)
                positions.push_back(i);
        }
        mSeriesIndices.swap(positions);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/setUpSeriesIndices/1"));
    }
}

std::vector<bool> pzDataFromFile::selection(std::size_t n) const {
    std::vector<bool> selected(n, false);
    for (std::int32_t position : mSeriesIndices)
        if (position >= 0 && static_cast<std::size_t>(position) < n)
            selected[static_cast<std::size_t>(position)] = true;
    return selected;
}

void pzDataFromFile::readData(const std::wstring& text, std::vector<std::wstring>& texts) {
    const std::vector<std::wstring> lines = splitLines(text);
    setUpSeriesIndices(static_cast<std::int32_t>(lines.size()));
    if (isError())
        return;
    const std::vector<bool> selected = selection(lines.size());
    texts.assign(lines.size(), std::wstring());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!selected[i])
            continue;
        std::wstring joined;
        for (const std::wstring& field : splitFields(lines[i])) {
            if (field.empty())
                continue;
            joined += pzDataConstants::kElementSeparator;
            joined += field;
        }
        if (!joined.empty())
            texts[i] = joined.substr(1);
    }
}

void pzDataFromFile::readTransposedData(const std::wstring& text, std::vector<std::wstring>& texts) {
    const std::vector<std::wstring> lines = splitLines(text);
    std::size_t columns = lines.empty() ? 0 : 1;
    for (const std::wstring& line : lines)
        columns = std::max(columns, static_cast<std::size_t>(std::count(line.begin(), line.end(), mElementSeparator)) + 1);
    setUpSeriesIndices(static_cast<std::int32_t>(columns));
    if (isError())
        return;
    const std::vector<bool> selected = selection(columns);
    texts.assign(columns, std::wstring());
    for (const std::wstring& line : lines) {
        const std::vector<std::wstring> fields = splitFields(line);
        for (std::size_t k = 0; k < fields.size() && k < columns; ++k) {
            if (fields[k].empty() || !selected[k])
                continue;
            texts[k] += pzDataConstants::kElementSeparator;
            texts[k] += fields[k];
        }
    }
    for (std::wstring& series : texts)
        if (!series.empty())
            series.erase(0, 1);
}

void pzDataFromFile::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    if (mInputFile)
        mInputFile->dump(static_cast<std::int16_t>(level - 1), newPath);
    if (const pzError* error = getError())
        error->dump(static_cast<std::int16_t>(level - 1), newPath);
    pzLogFile::decreaseIndent();
}
