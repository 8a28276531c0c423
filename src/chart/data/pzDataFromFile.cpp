#include "chart/data/pzDataFromFile.h"

#include "base/pzLogFile.h"
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataRawInput.h"
#include "errors/pzError.h"
#include "io/mac/pzReadFileMAC.h"
#include "script/pzAssign.h"
#include "script/pzLimits.h"

#include "values/pzStringOLD.h"

#include <algorithm>
#include <new>
#include <string_view>
#include <typeinfo>
#include <utility>

using Trelvin::pzDataConstants;

namespace {

std::wstring at(const wchar_t* site) {
    return std::wstring(pzDataFromFile::kClassName) + site;
}

constexpr wchar_t kDefaultRowSeparator = L'\n';
constexpr char kSeparator = static_cast<char>(pzDataConstants::kElementSeparator);   // between a text's elements
constexpr wchar_t kDefaultElementSeparator = L'\t';

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\n' || c == '\r'; }

// A blank that is not the element separator (a separator beyond ASCII has no such byte).
bool isLineEndSpace(char c, wchar_t elementSeparator) { return isSpace(c) && static_cast<wchar_t>(c) != elementSeparator; }

// Blank lines and spaces at the end of a file end its last row; at its start a separator
// may open the first row, so the start is kept as it is. An element separator that is
// itself a blank (a tab, say) still ends an element: a last row "A<TAB>B<TAB>" keeps its
// third, empty element whether or not a line end follows it.
void dropTrailingSpaces(std::string& text, wchar_t elementSeparator) {
    std::size_t end = text.size();
    while (end > 0 && isLineEndSpace(text[end - 1], elementSeparator))
        --end;
    text.erase(end);
}

// A separator as the UTF-8 bytes that stand for it in the file's text.
std::string utf8Of(wchar_t separator) {
    std::string bytes;
    pzStringOLD::appendAsUTF8(std::wstring_view(&separator, 1), bytes);
    return bytes;
}

} // namespace

// The file's text as UTF-8: a file that is UTF-8 (as the sinks write it) as it stands, any
// other one byte a character. A file over the ceiling is refused before any of it is read.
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
    std::string text;
    if (readText(text)) {
        try {
            if (!pzStringOLD::isUTF8(text))
                text = pzStringOLD::latin1ToUTF8(std::move(text));
            dropTrailingSpaces(text, mElementSeparator);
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

bool pzDataFromFile::readText(std::string& text) {
    const std::int64_t size = mInputFile->getFileSize();
    if (isInputFileError())
        return false;
    if (size > pzReadFile::kMaxDataFileBytes) {
        setError(pzError::kFileSizeError, at(L"/read/1"));
        return false;
    }
    mInputFile->setFilePointer(0, false);
    if (isInputFileError())
        return false;
    const auto most = static_cast<std::size_t>(pzReadFile::kMaxDataFileBytes);
    text = mInputFile->readBytes(most);
    if (isInputFileError())
        return false;
    // A file that grew beyond the ceiling while it was read.
    if (text.size() > most) {
        setError(pzError::kFileSizeError, at(L"/read/1"));
        return false;
    }
    return true;
}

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

// Calls line with each line of the text, white space at its ends dropped, until it answers
// false. The default row separator takes CR, LF and CR LF alike, so files of any platform read.
template <class Line>
void pzDataFromFile::forEachLine(std::string_view text, Line line) const {
    if (text.empty())
        return;
    const auto isBlank = [&](char c) { return isLineEndSpace(c, mElementSeparator); };
    const auto trimmed = [&](std::string_view l) {
        std::size_t first = 0;
        while (first < l.size() && isBlank(l[first]))
            ++first;
        std::size_t last = l.size();
        while (last > first && isBlank(l[last - 1]))
            --last;
        return l.substr(first, last - first);
    };
    std::size_t start = 0;
    if (mRowSeparator == kDefaultRowSeparator) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            const char c = text[i];
            if (c != '\n' && c != '\r')
                continue;
            if (!line(trimmed(text.substr(start, i - start))))
                return;
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    } else {
        const std::string rowSeparator = utf8Of(mRowSeparator);
        for (std::size_t end = text.find(rowSeparator); end != std::string_view::npos;
             end = text.find(rowSeparator, start)) {
            if (!line(trimmed(text.substr(start, end - start))))
                return;
            start = end + rowSeparator.size();
        }
    }
    // A separator at the very end ends the last row and starts none.
    if (start < text.size())
        line(trimmed(text.substr(start)));
}

// Calls field with each field of a line; two separators in a row make an empty field.
template <class Field>
void pzDataFromFile::forEachField(std::string_view line, Field field) const {
    if (line.empty())
        return;
    const std::string separator = utf8Of(mElementSeparator);
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(separator, start);
        field(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return;
        start = end + separator.size();
    }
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

// Lines are counted no further than the series a chart's data may have: a file of more is
// refused as the script's own data would be, without building any series of it.
void pzDataFromFile::readData(std::string_view text, std::vector<std::string>& texts) {
    std::int32_t lines = 0;
    forEachLine(text, [&](std::string_view) { return ++lines <= pzLimits::kMaxNumOfDataSeries; });
    if (lines > pzLimits::kMaxNumOfDataSeries) {
        setError(pzError::kTooManyArguments, at(L"/readData/2"));
        return;
    }
    setUpSeriesIndices(lines);
    if (isError())
        return;
    const std::vector<bool> selected = selection(static_cast<std::size_t>(lines));
    texts.assign(static_cast<std::size_t>(lines), std::string());
    std::size_t i = 0;
    forEachLine(text, [&](std::string_view line) {
        if (selected[i])
            joinFields(line, texts[i]);
        ++i;
        return true;
    });
}

// The line's non-empty fields, joined by single blanks. A separator of one byte (the usual
// tab) is dealt with byte by byte: a row of millions of values is one pass.
void pzDataFromFile::joinFields(std::string_view line, std::string& joined) const {
    const std::string separator = utf8Of(mElementSeparator);
    if (separator.size() > 1) {
        forEachField(line, [&](std::string_view field) {
            if (field.empty())
                return;
            if (!joined.empty())
                joined += kSeparator;
            joined += field;
        });
        return;
    }
    joined.reserve(line.size());
    bool inField = false;
    for (const char c : line) {
        if (c == separator.front()) {
            inField = false;
            continue;
        }
        if (!inField && !joined.empty())
            joined += kSeparator;
        joined += c;
        inField = true;
    }
}

void pzDataFromFile::readTransposedData(std::string_view text, std::vector<std::string>& texts) {
    const std::string separator = utf8Of(mElementSeparator);
    constexpr auto kMostColumns = static_cast<std::size_t>(pzLimits::kMaxNumOfDataSeries);
    std::size_t columns = 0;
    forEachLine(text, [&](std::string_view line) {
        std::size_t count = 1;
        for (std::size_t at = line.find(separator); at != std::string_view::npos && count <= kMostColumns;
             at = line.find(separator, at + separator.size()))
            ++count;
        columns = std::max(columns, count);
        return columns <= kMostColumns;
    });
    if (columns > kMostColumns) {
        setError(pzError::kTooManyArguments, at(L"/readTransposedData/2"));
        return;
    }
    setUpSeriesIndices(static_cast<std::int32_t>(columns));
    if (isError())
        return;
    const std::vector<bool> selected = selection(columns);
    texts.assign(columns, std::string());
    forEachLine(text, [&](std::string_view line) {
        std::size_t k = 0;
        forEachField(line, [&](std::string_view field) {
            if (k < columns && !field.empty() && selected[k]) {
                if (!texts[k].empty())
                    texts[k] += kSeparator;
                texts[k] += field;
            }
            ++k;
        });
        return true;
    });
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
