// Evaluators of strings, string lists, font names, picture sources, output file names,
// chart data items and chart data lists.
#include "script/pzScript.h"

#include "base/pzCharUtils.h"
#include "base/pzMath.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzScriptTargets.h"
#include "settings/pzFontSettings.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzUserSettings.h"
#include "values/pzDateTime.h"
#include "values/pzDouble.h"
#include "values/pzFormatDateTime.h"
#include "values/pzShort.h"
#include "values/pzStringOLD.h"
#include "values/pzScalar.h"
#include "values/pzTokenizer.h"
#include "values/pzValueConversions.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace {

// Picture sources named by the argument before a source name.
constexpr std::int16_t kSourceClipboard = 1;
constexpr std::int16_t kSourceResource = 2;
constexpr std::int16_t kSourceFile = 3;
// The missing-font policy under which an unknown font name is an error.
constexpr std::int16_t kMissingFontThrowsError = 1;
// The data layer's word for a missing value.
const wchar_t* const kMissingToken = L"null";
// Separator and year-form ids that the date-time check may fill in.
constexpr std::int16_t kUndefinedDateTimeID = -1;
// Joins the date and the time of one date-time element of a data list.
constexpr wchar_t kDateTimeJoiner = L'&';

bool pzCharUtilsIsWhiteSpace(wchar_t c) {
    return Trelvin::pzCharUtils::isWhiteSpace(c);
}

// A data element narrowed to ASCII for the number check; false beyond ASCII.
template <class Char>
bool narrowDataNumber(std::basic_string_view<Char> text, std::string& out) {
    out.clear();
    for (const Char unit : text) {
        const auto c = static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<Char>>(unit));
        if (c > 0x7F)
            return false;
        out.push_back(static_cast<char>(c));
    }
    return true;
}

template <class Char>
std::wstring widened(std::basic_string_view<Char> text) {
    std::wstring wide(text.size(), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        wide[i] = static_cast<wchar_t>(static_cast<std::make_unsigned_t<Char>>(text[i]));
    return wide;
}

template <class Text>
bool isQuoted(const Text& text) {
    return !text.empty() && text.front() == pzScript::kStringSpecifier && text.back() == pzScript::kStringSpecifier;
}

// The text between the quotes (one quote alone gives the empty text), or the text itself.
std::wstring unquote(const std::wstring& text) {
    if (!isQuoted(text))
        return text;
    return text.size() < 2 ? std::wstring() : text.substr(1, text.size() - 2);
}

// The length of the text between the quotes, without taking it out.
std::size_t unquotedLength(const pzArgumentText& text) {
    return text.size() < 2 ? 0 : text.size() - 2;
}

std::wstring unquoteTrimmed(const std::wstring& text) {
    return pzStringOLD::dropWhiteSpacesEnding(unquote(text));
}

// The volume of a path: its part before the first separator.
std::wstring volumeOf(const std::wstring& path) {
    return path.substr(0, path.find(pzScript::kPathSeparator));
}

bool isSameVolume(const std::wstring& path, const std::wstring& folder) {
    const std::wstring volume = volumeOf(folder);
    return path.find(pzScript::kPathSeparator) != std::wstring::npos && !volume.empty() &&
           volume == volumeOf(path);
}

// The separator a script may write in place of the path separator: the old Mac ":" here,
// the "\" of Windows names in the Windows plug-in; a reader without checks keeps ":".
wchar_t replacedSeparatorOf(const pzScriptChecks* checks) {
    return checks != nullptr ? checks->getPathSeparatorReplaced() : pzScript::kPathSeparatorMacOS;
}

// A ":" that a Windows name keeps beyond its drive's ("D:/..."): the file sinks that read the
// old Mac form would write it as a separator, elsewhere than the name checked, and Windows
// takes no such name either. Names in the old Mac form have none left.
bool holdsStrayColon(const std::wstring& name) {
    const bool drive = name.size() >= 2 && name[1] == pzScript::kPathSeparatorMacOS &&
                       ((name[0] >= L'A' && name[0] <= L'Z') || (name[0] >= L'a' && name[0] <= L'z')) &&
                       (name.size() == 2 || name[2] == pzScript::kPathSeparator);
    return name.find(pzScript::kPathSeparatorMacOS, drive ? 2 : 0) != std::wstring::npos;
}

bool isUsableTarget(std::int32_t answer) {
    return answer == pzScriptChecks::kFileExists || answer == pzScriptChecks::kFileNotFoundInFolder;
}

} // namespace

void pzScript::evaluateString() {
    if (handleEmptyArgument())
        return;
    const pzArgumentText& argument = currentArgument();
    if (isQuoted(argument)) {
        // Checked by the count alone: the reader kept no more of a text than its greatest
        // length can use, and a refused text is never taken out.
        const auto length = static_cast<double>(unquotedLength(argument));
        if (length < currentFunction().getArgMinValue(mArgIndex))
            return setArgumentError(pzError::kStringTooShort);
        if (length > currentFunction().getArgMaxValue(mArgIndex))
            return setArgumentError(pzError::kStringTooLong);
        mAssign->addString(unquote(currentText()));
        isAssignError();
    } else if (!evaluateNamed([&](const std::wstring& value) { mAssign->addString(value); })) {
        setArgumentError(pzError::kInvalidString);
    }
}

void pzScript::evaluateStringArray() {
    if (handleEmptyArgument())
        return;
    // A single name stands for the list as one string.
    if (evaluateNamed([&](const std::wstring& value) { mAssign->addString(value); }))
        return;
    const std::vector<std::wstring> elements = splitElements(currentText());
    const double low = Trelvin::pzMath::roundToLong(currentFunction().getArgMinValue(mArgIndex));
    const double high = Trelvin::pzMath::roundToLong(currentFunction().getArgMaxValue(mArgIndex));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const auto length = static_cast<double>(elements[i].size());
        if (length < low || length > high)
            return setElementError(pzError::kOutOfRange, static_cast<std::int32_t>(i));
    }
    mAssign->addStringArray(static_cast<std::int32_t>(elements.size()), elements.data());
    isAssignError();
}

void pzScript::evaluateFontName() {
    const std::wstring& text = currentText();
    if (text.empty()) {
        mAssign->addVoid();
        isAssignError();
        return;
    }
    const std::wstring name = unquoteTrimmed(text);
    const bool available = mChecks != nullptr && mChecks->isFontAvailable(name);
    const bool lenient = mFontSettings == nullptr || mFontSettings->getMissingFontFlag() != kMissingFontThrowsError;
    if (!available && !lenient)
        return setArgumentError(pzError::kInvalidFontName);
    mAssign->addString(name);
    isAssignError();
}

// Turns old separators into path separators and refuses names that no file system takes.
bool pzScript::resolvePathName(std::wstring& name) {
    const std::wstring replaced(1, replacedSeparatorOf(mChecks));
    name = pzStringOLD::replace(name, replaced, std::wstring(1, kPathSeparator));
    const std::wstring doubled(2, kPathSeparator);
    // A U+0000 would cut the name where the file system reads it.
    if (name.find(doubled) != std::wstring::npos || name.find(L'\0') != std::wstring::npos ||
        holdsStrayColon(name)) {
        setArgumentError(pzError::kFileNameError);
        return false;
    }
    return true;
}

void pzScript::evaluateSourceName() {
    const std::int16_t source =
        mFnIndex == pzFunction::kChartDataRead ? kSourceFile : mAssign->getShort(mArgIndex - 1);
    if (source == kSourceClipboard) {
        if (mChecks != nullptr && mChecks->hasClipboardPicture()) {
            mAssign->addString(std::wstring());
            isAssignError();
        } else {
            setError(pzError::kClipboardError, mLineNumber, mFnName, std::wstring());
        }
        return;
    }
    if (source != kSourceResource && source != kSourceFile) {
        // A call that names neither source kind nor name leaves both out; a name without
        // a source kind cannot be read.
        if (!handleEmptyArgument())
            setArgumentError(pzError::kInvalidString);
        return;
    }
    const std::wstring name = unquoteTrimmed(currentText());
    if (name.empty())
        return setArgumentError(pzError::kStringTooShort);
    if (source == kSourceResource)
        return evaluatePictureResource(name);
    evaluatePictureFile(name);
}

void pzScript::evaluatePictureResource(const std::wstring& name) {
    if (pzShort::verifySyntax(name) != pzError::kNoError)
        return setArgumentError(pzError::kSyntaxError);
    std::int16_t number = 0;
    const bool fits = pzValueConversions::readLeading(name, number) == pzValueConversions::ReadStatus::kFits;
    if (!fits || mChecks == nullptr || !mChecks->verifyPictureIndex(number))
        return setArgumentError(pzError::kResourceError);
    mAssign->addString(name);
    isAssignError();
}

// A name that begins with a separator, or holds none, lies in the request's folder and is
// taken unchecked. A full path on the folder's volume is taken when usable; every other name
// is relative to the folder, folders and ".." included, and is taken when usable there (never
// as the process's own folder would read it). The path checked is the path answered, so the
// file read or written is the one checked; the answer is empty when it is not usable.
template <class IsUsable>
std::wstring pzScript::placeInFolder(const std::wstring& name, IsUsable isUsable) const {
    const std::wstring folder = mUserSettings ? mUserSettings->getFilePath() : std::wstring();
    if (name.front() == kPathSeparator)
        return folder + name;
    const std::wstring inFolder = folder + std::wstring(1, kPathSeparator) + name;
    if (name.find(kPathSeparator) == std::wstring::npos)
        return inFolder;
    const std::wstring& path = isSameVolume(name, folder) ? name : inFolder;
    return isUsable(path) ? path : std::wstring();
}

void pzScript::evaluatePictureFile(std::wstring name) {
    if (!resolvePathName(name))
        return;
    const std::wstring path =
        placeInFolder(name, [&](const std::wstring& p) { return mChecks != nullptr && mChecks->doesFileExist(p); });
    if (path.empty())
        return setArgumentError(pzError::kFileNotFound);
    mAssign->addString(path);
    isAssignError();
}

void pzScript::evaluateTargetName() {
    std::wstring name = unquoteTrimmed(currentText());
    if (name.empty())
        return setArgumentError(pzError::kStringTooShort);
    if (!resolvePathName(name))
        return;
    const std::wstring path = placeInFolder(name, [&](const std::wstring& p) {
        return mChecks != nullptr && isUsableTarget(mChecks->verifyFileName(p));
    });
    if (path.empty())
        return setArgumentError(pzError::kDirectoryNotFound);
    mAssign->addString(path);
    isAssignError();
}

bool pzScript::is24HourDataItem(const std::wstring& text) const {
    if (text.rfind(L"24:0", 0) != 0)
        return false;
    bool seenPoint = false;
    wchar_t previous = L'0';
    for (std::size_t i = 4; i < text.size(); ++i) {
        const wchar_t c = text[i];
        if (c == L':') {
            if (previous == L':' || seenPoint)
                return false;
        } else if (c == L'.') {
            if (seenPoint || previous == L':')
                return false;
            seenPoint = true;
        } else if (c != L'0') {
            return false;
        }
        previous = c;
    }
    return true;
}

// Checks a date-time text against the order (which the text may narrow; an order still
// open is settled by the settings' order and the text checked again by it, so a date the
// settled order cannot read is refused) and reads its value as a day number with the time
// as a fraction of the day.
bool pzScript::readDateTime(std::wstring& text, std::wstring& order, double& value) const {
    std::int16_t ids[3] = {kUndefinedDateTimeID, kUndefinedDateTimeID,
                           kUndefinedDateTimeID};
    const pzFormatSettings* format = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
    const std::wstring settingsOrder = pzFormatDateTime::toDateOrder(format ? format->getDateOrderID() : 0);
    if (pzDateTime::verifySyntax(text, order, ids, settingsOrder) != pzError::kNoError)
        return false;
    value = pzDateTime::toDecimal(pzDateTime::toValue(text, order));
    return std::isfinite(value);
}

void pzScript::evaluateDataItem() {
    if (handleEmptyArgument())
        return;
    std::wstring text = unquoteTrimmed(currentText());
    pzStringOLD::commaToPoint(text);
    if (pzDouble::verifySyntax(text) == pzError::kNoError) {
        double number = 0.0;
        if (pzValueConversions::readLeading(text, number) == pzValueConversions::ReadStatus::kOutOfRange)
            return setArgumentError(pzError::kOutOfRange);
        mAssign->addDouble(number);
        isAssignError();
        return;
    }
    pzStringOLD::quotesToColons(text);   // 12'30 reads as 12:30
    if (is24HourDataItem(text)) {
        mAssign->addDouble(1.0);
    } else {
        const pzFormatSettings* format = mUserSettings ? mUserSettings->getFormatSettings() : nullptr;
        std::wstring order =
            format && format->isDateOrderDefined() ? pzFormatDateTime::toDateOrder(format->getDateOrderID()) : L"???";
        double value = 0.0;
        if (!readDateTime(text, order, value))
            return setArgumentError(pzError::kSyntaxError);
        mAssign->addDouble(value);
    }
    mAssign->addAuxData(mArgIndex, text);
    isAssignError();
}

// Whether a data element is a number: narrowed to ASCII for the check, or checked where it
// lies when it is narrow already.
template <class Char>
bool pzScript::isNumberElement(std::basic_string_view<Char> token) {
    if constexpr (sizeof(Char) == 1) {
        const auto beyondASCII = [](Char c) { return static_cast<unsigned char>(c) > 0x7F; };
        return std::none_of(token.begin(), token.end(), beyondASCII) &&
               pzNumberSyntax::real(std::string_view(token.data(), token.size())) == pzError::kNoError;
    } else {
        return narrowDataNumber(token, mNumberText) && pzNumberSyntax::real(mNumberText) == pzError::kNoError;
    }
}

// Chart data without quotes, read in one scan by index: elements are the runs between white
// space, each checked and written once into the result, which is sized once.
template <class String>
bool pzScript::readPlainDataList(String& text) {
    using Char = typename String::value_type;
    using View = std::basic_string_view<Char>;
    // The checked data text is never longer than the argument (runs of delimiters become one
    // separator, every element keeps its length), so it is written over the argument: a data
    // list of millions of elements is not held twice.
    std::wstring order = L"???";   // shared: the first date narrows it for the rest
    std::size_t written = 0;
    std::int32_t element = 0;
    const auto isDelimiter = [](Char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    const auto isWhiteSpace = [](Char c) {
        return pzCharUtilsIsWhiteSpace(static_cast<wchar_t>(static_cast<std::make_unsigned_t<Char>>(c)));
    };
    for (std::size_t i = 0; i < text.size();) {
        if (isDelimiter(text[i])) {
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && !isDelimiter(text[end]))
            ++end;
        std::size_t first = i;
        std::size_t last = end;
        i = end;
        while (first < last && isWhiteSpace(text[first]))
            ++first;
        while (last > first && isWhiteSpace(text[last - 1]))
            --last;
        if (written > 0)
            text[written++] = static_cast<Char>(kElementSeparator);
        const std::size_t at = written;
        const std::size_t length = last - first;
        std::copy(text.begin() + static_cast<std::ptrdiff_t>(first), text.begin() + static_cast<std::ptrdiff_t>(last),
                  text.begin() + static_cast<std::ptrdiff_t>(at));
        written += length;
        const View token(text.data() + at, length);
        const std::size_t comma = token.find(static_cast<Char>(','));
        if (comma != View::npos)
            text[at + comma] = static_cast<Char>('.');   // "2,5" is 2.5
        bool valid = false;
        if (!token.empty() && (token.front() == 'n' || token.front() == 'N')) {
            const std::wstring lower = pzStringOLD::toLowercaseAsCopy(widened(token));
            valid = lower == kMissingToken;
            if (valid)
                std::copy(lower.begin(), lower.end(), text.begin() + static_cast<std::ptrdiff_t>(at));
        } else if (isNumberElement(token)) {
            valid = true;
        } else {
            std::wstring dateText = widened(token);
            pzStringOLD::quotesToColons(dateText);
            std::int16_t ids[3] = {kUndefinedDateTimeID, kUndefinedDateTimeID, kUndefinedDateTimeID};
            valid = pzDateTime::verifySyntax(dateText, order, ids) == pzError::kNoError;
        }
        if (!valid) {
            setElementError(pzError::kSyntaxError, element);
            return false;
        }
        ++element;
    }
    text.resize(written);
    return true;
}

// A checked data list of ASCII goes on one byte a character: the data layer keeps it so.
void pzScript::addDataText(std::string&& text) {
    mAssign->addLatin1String(std::move(text));
    isAssignError();
}

void pzScript::evaluateDataArray() {
    const pzArgumentText& argument = currentArgument();
    if (argument.empty()) {
        if (currentFunction().getArgIsRequired(mArgIndex))
            return setArgumentError(pzError::kNotEnoughData);
        mAssign->addString(kMissingToken);
        isAssignError();
        return;
    }
    const bool hasQuotes = argument.isWide() ? argument.wide().find(kStringSpecifier) != std::wstring_view::npos
                                             : argument.narrow().find('"') != std::string_view::npos;
    if (!hasQuotes) {
        pzArgumentText& data = mArguments[static_cast<std::size_t>(mArgIndex)];
        if (!data.isWide()) {
            if (readPlainDataList(data.narrowBuffer()))
                addDataText(std::move(data.narrowBuffer()));
        } else if (readPlainDataList(data.wideBuffer())) {
            mAssign->addString(std::move(data.wideBuffer()));
            isAssignError();
        }
        return;
    }
    const std::wstring& text = currentText();
    pzTokenizer tokenizer(text, pzTokenizer::kDelimiterWhiteSpaces);
    tokenizer.addDelimiter(kStringSpecifier);   // a quoted element may hold white space
    std::wstring order = L"???";   // shared: the first date narrows it for the rest
    std::wstring result;
    std::int32_t element = 0;
    for (std::wstring token = tokenizer.getNextToken(); !token.empty(); token = tokenizer.getNextToken()) {
        if (hasQuotes) {
            token = pzStringOLD::dropWhiteSpacesExtraneous(token);
            const std::size_t space = token.find(L' ');
            if (space != std::wstring::npos)
                token[space] = kDateTimeJoiner;
        }
        if (token.empty())
            continue;
        token = unquoteTrimmed(token);
        pzStringOLD::commaToPoint(token);
        bool valid = false;
        if (!token.empty() && (token.front() == L'n' || token.front() == L'N')) {
            token = pzStringOLD::toLowercaseAsCopy(token);
            valid = token == kMissingToken;
        } else if (pzDouble::verifySyntax(token) == pzError::kNoError) {
            valid = true;
        } else {
            std::wstring dateText = token;
            pzStringOLD::quotesToColons(dateText);
            std::int16_t ids[3] = {kUndefinedDateTimeID, kUndefinedDateTimeID,
                                   kUndefinedDateTimeID};
            valid = pzDateTime::verifySyntax(dateText, order, ids) == pzError::kNoError;
        }
        if (!valid)
            return setElementError(pzError::kSyntaxError, element);
        result += kElementSeparator;
        result += token;
        ++element;
    }
    mAssign->addString(result.empty() ? result : result.substr(1));
    isAssignError();
}
