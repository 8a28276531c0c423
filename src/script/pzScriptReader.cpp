// The lexical half of the script reader: normalising the text, the reading loop, comments,
// function names, arguments, strings, escapes and the record of argument positions.
#include "script/pzScript.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "script/pzCharacter.h"
#include "script/pzFunction.h"

#include <algorithm>
#include <utility>

namespace {

constexpr wchar_t kAsterisk = L'*';

// Characters that a doubled occurrence inside a string stands for once.
bool isDoublableQuote(wchar_t c) {
    return c == L'\x0022' || c == L'\x2018' || c == L'\x2019' || c == L'\x201C' || c == L'\x201D' ||
           c == L'\x201E';
}

// A character that only adds itself to an argument: no separator, bracket, quote, solidus
// or blank.
bool isPlainArgumentCharacter(wchar_t c) {
    switch (c) {
    case pzScript::kArgumentSeparator:
    case pzScript::kFunctionCloseChar:
    case pzScript::kCommentSpecifier:
    case pzScript::kLineSeparator:
    case L' ':
    case L'\t':
    case L'\v':
    case L'\x0022':
    case L'\x2018':
    case L'\x201C':
    case L'\x201D':
    case L'\x201E':
        return false;
    default:
        return true;
    }
}

bool areHexDigits(const std::wstring& text, std::int32_t first, std::int32_t count) {
    for (std::int32_t i = first; i < first + count; ++i)
        if (!pzCharacter::isHexDigit(text[static_cast<std::size_t>(i)]))
            return false;
    return true;
}

std::int32_t hexNumber(const std::wstring& text, std::int32_t first, std::int32_t count) {
    std::int32_t value = 0;
    for (std::int32_t i = first; i < first + count; ++i)
        value = value * 16 + Trelvin::pzMath::hexToDecimal(text[static_cast<std::size_t>(i)]);
    return value;
}

} // namespace

bool pzScript::isStringOpenSpecifier(wchar_t c) {
    const bool opens = c == L'\x0022' || c == L'\x2018' || c == L'\x201C' || c == L'\x201D' || c == L'\x201E';
    mStringSpecifierType = opens ? static_cast<std::int32_t>(c) : kUnknownStringSpecifier;
    return opens;
}

bool pzScript::isStringCloseSpecifier(wchar_t c) const {
    switch (mStringSpecifierType) {
    case 0x0022: return c == L'\x0022';
    case 0x2018: return c == L'\x2019';
    case 0x201C: return c == L'\x201D' || c == L'\x201C';
    case 0x201D: return c == L'\x201D';
    case 0x201E: return c == L'\x201C';
    default: return false;
    }
}

bool pzScript::isDoubleStringSpecifier(std::int32_t position) const {
    if (position < 0 || position >= mMaxCharIndex)
        return false;
    const wchar_t c = mSrcString[static_cast<std::size_t>(position)];
    return c == mSrcString[static_cast<std::size_t>(position) + 1] && isDoublableQuote(c);
}

void pzScript::tokenize(const std::wstring& text) {
    setText(text);
    if (!isError())
        tokenize();
}

void pzScript::tokenize(std::wstring&& text) {
    setText(std::move(text));
    if (!isError())
        tokenize();
}

void pzScript::init() {
    resetError();
    mIsDrawingOpened = false;
    mIsDrawingClosed = false;
    mCharIndex = 0;
    mArgIndex = 0;
    mLineNumber = 1;
    mFnIndex = pzFunction::kUnknown;
}

void pzScript::tokenize() {
    if (getError() == nullptr)
        return;
    // Line feeds and vertical tabs end lines too; a CR LF pair therefore counts twice.
    std::replace(mSrcString.begin(), mSrcString.end(), L'\n', kLineSeparator);
    std::replace(mSrcString.begin(), mSrcString.end(), L'\v', kLineSeparator);
    mMaxCharIndex = static_cast<std::int32_t>(mSrcString.size()) - 1;
    init();
    while (mCharIndex <= mMaxCharIndex && !isError()) {
        const wchar_t c = mSrcString[static_cast<std::size_t>(mCharIndex)];
        if (isCommentSpecifier(c)) {
            skipComment();
        } else if (!stepOverBlank(c)) {
            extractFunctionName();
            if (!isError())
                extractArguments();
            if (!isError())
                evaluateArguments();
            if (!isError())
                assignFunction();
        }
    }
}

// Steps over white space and line breaks between calls and arguments.
bool pzScript::stepOverBlank(wchar_t c) {
    if (isNewLineCharacter(c))
        ++mLineNumber;
    else if (!isWhiteSpaceCharacter(c))
        return false;
    ++mCharIndex;
    return true;
}

void pzScript::setSyntaxError(std::int16_t code, std::int32_t from, std::int32_t to) {
    setError(code, mLineNumber, extractErrScriptPart(from, to));
}

// A solidus is data, not a comment, where numbers and dates may be written as fractions.
bool pzScript::isSolidusData() const {
    switch (mFnIndex) {
    case pzFunction::kChartData:
        return true;
    case pzFunction::kScaling:
        return mArgIndex == 2 || mArgIndex == 3;
    case pzFunction::kBarChartOptions:
    case pzFunction::kAreaChartOptions:
        return mArgIndex == 1;
    default:
        return false;
    }
}

bool pzScript::skipComment() {
    const std::int32_t solidus = mCharIndex;
    ++mCharIndex;
    if (mCharIndex > mMaxCharIndex) {
        setSyntaxError(pzError::kSyntaxError, solidus, solidus);
        return false;
    }
    const wchar_t next = mSrcString[static_cast<std::size_t>(mCharIndex)];
    if (next == kCommentSpecifier) {
        const std::size_t end = mSrcString.find(kLineSeparator, static_cast<std::size_t>(mCharIndex));
        mCharIndex = end == std::wstring::npos ? mMaxCharIndex + 1 : static_cast<std::int32_t>(end) + 1;
        ++mLineNumber;
        return false;
    }
    if (next == kAsterisk) {
        const std::size_t end = mSrcString.find(L"*/", static_cast<std::size_t>(mCharIndex) + 1);
        if (end == std::wstring::npos) {
            setSyntaxError(pzError::kInvalidComment, solidus, mCharIndex);
            return false;
        }
        mLineNumber += static_cast<std::int32_t>(std::count(mSrcString.begin() + mCharIndex + 1,
                                                            mSrcString.begin() + static_cast<std::ptrdiff_t>(end),
                                                            kLineSeparator));
        mCharIndex = static_cast<std::int32_t>(end) + 2;
        return false;
    }
    if (isSolidusData())
        return true;
    setSyntaxError(pzError::kSyntaxError, solidus, solidus);
    return false;
}

void pzScript::extractFunctionName() {
    const std::int32_t start = mCharIndex;
    std::int32_t end = start;   // one past the last letter or digit
    bool inName = true;
    bool crossedLine = false;
    auto fail = [&](bool nameLine) {
        if (nameLine && crossedLine)
            --mLineNumber;   // report the line of the name
        setSyntaxError(pzError::kSyntaxError, start, end);
    };
    for (;;) {
        if (mCharIndex > mMaxCharIndex)
            return fail(false);
        const wchar_t c = mSrcString[static_cast<std::size_t>(mCharIndex)];
        if (c == kFunctionOpenChar)
            break;
        if (pzCharacter::isAlphaNum(c)) {
            if (!inName)
                return fail(true);
            ++end;
            ++mCharIndex;
        } else if (isCommentSpecifier(c)) {
            skipComment();
            if (isError())
                return;
        } else if (isWhiteSpaceCharacter(c)) {
            inName = false;
            ++mCharIndex;
        } else if (isNewLineCharacter(c)) {
            if (!inName)
                return fail(true);
            inName = false;
            crossedLine = true;
            ++mLineNumber;
            ++mCharIndex;
        } else {
            return fail(false);
        }
    }
    if (start == end)
        return setSyntaxError(pzError::kSyntaxError, mCharIndex, mCharIndex);
    ++mCharIndex;
    // A comment inside a name cuts it by position: the name is in no table then.
    mFnName = mSrcString.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    mFnIndex = pzFunction::getFunctionIndex(mFnName);
    verifyFunctionIndex(start, end - 1);
    mCharPositions.push_back(start);
}

void pzScript::extractArguments() {
    const std::int32_t callStart = mCharPositions.empty() ? mCharIndex : mCharPositions.back();
    mCharPositions.clear();
    recycleArguments();
    mArgIndex = 0;
    while (mCharIndex <= mMaxCharIndex) {
        const wchar_t c = mSrcString[static_cast<std::size_t>(mCharIndex)];
        if (isCommentSpecifier(c)) {
            skipComment();
            if (isError())
                return;
        } else if (!stepOverBlank(c)) {
            mCharPositions.push_back(mCharIndex);
            extractSingleArgument();
            if (isError())
                return;
            mCharPositions.push_back(mCharIndex);
            if (mSrcString[static_cast<std::size_t>(mCharIndex)] == kFunctionCloseChar) {
                if (mArguments.size() == 1 && mArguments.front().empty())
                    mArguments.clear();   // F() and F( ) have no argument
                ++mCharIndex;
                return;
            }
            ++mCharIndex;
            ++mArgIndex;
        }
    }
    setError(pzError::kInvalidString, mLineNumber, mFnName, extractErrScriptPart(callStart, mMaxCharIndex));
}

// The last call's argument texts keep their buffers for the next call's arguments, so a
// reader that reads many calls, or one script after another, reuses its memory.
void pzScript::recycleArguments() {
    constexpr std::size_t kWorthKeeping = 64;   // shorter texts live inside the string object
    for (std::wstring& text : mArguments)
        if (text.capacity() >= kWorthKeeping)
            mSpareTexts.push_back(std::move(text));
    mArguments.clear();
}

void pzScript::extractSingleArgument() {
    if (!mSpareTexts.empty() && mSpareTexts.back().capacity() > mArgument.capacity()) {
        mArgument.swap(mSpareTexts.back());
        mSpareTexts.pop_back();
    }
    mArgument.clear();
    bool quoted = false;
    const std::int32_t argStart = mCharPositions.back();
    auto fail = [&](std::int32_t to) {
        setError(pzError::kInvalidString, mLineNumber, mFnName, mArgIndex, extractErrScriptPart(argStart, to));
    };
    for (;;) {
        if (mCharIndex > mMaxCharIndex)
            return fail(mMaxCharIndex);
        const wchar_t c = mSrcString[static_cast<std::size_t>(mCharIndex)];
        if (c == kArgumentSeparator || c == kFunctionCloseChar)
            break;
        if (isStringOpenSpecifier(c)) {
            if (quoted)
                return fail(mCharIndex);
            extractString();
            if (isError())
                return;
            // Chart data may mix any number of strings and numbers in one argument.
            quoted = mFnIndex != pzFunction::kChartData;
        } else if (isCommentSpecifier(c)) {
            if (skipComment())
                mArgument.push_back(kCommentSpecifier);
            if (isError())
                return;
        } else if (isWhiteSpaceCharacter(c) || isNewLineCharacter(c)) {
            if (isNewLineCharacter(c))
                ++mLineNumber;
            ++mCharIndex;
            if (!quoted) {
                reserveArgument();
                mArgument.push_back(kElementSeparator);
            }
        } else {
            if (quoted)
                return fail(mCharIndex);
            // A run of plain characters is taken at once.
            std::int32_t end = mCharIndex + 1;
            while (end <= mMaxCharIndex && isPlainArgumentCharacter(mSrcString[static_cast<std::size_t>(end)]))
                ++end;
            reserveArgument();
            mArgument.append(mSrcString, static_cast<std::size_t>(mCharIndex), static_cast<std::size_t>(end - mCharIndex));
            mCharIndex = end;
        }
    }
    if (mArgument.empty()) {
        mArguments.emplace_back();
        return;
    }
    const std::size_t last = mArgument.find_last_not_of(kElementSeparator);
    mArgument.erase(last == std::wstring::npos ? 1 : last + 1);
    mArguments.push_back(std::move(mArgument));
    mCharPositions.push_back(mCharIndex);
}

// A long argument (a polygon's points, chart data, a long text) grows once to the most it can
// still take, its length so far and the rest of the script, instead of doubling again and
// again: each doubling holds the old and the new buffer at once.
void pzScript::reserveArgument() {
    constexpr std::size_t kLong = std::size_t{1} << 16;
    const std::size_t size = mArgument.size();
    if (size < kLong || mArgument.capacity() - size > kLong)
        return;
    const auto rest = static_cast<std::size_t>(std::max(mMaxCharIndex - mCharIndex + 1, 0));
    if (size + rest > mArgument.capacity())
        mArgument.reserve(size + rest);
}

void pzScript::extractString() {
    mArgument.push_back(kStringSpecifier);
    const std::int32_t openPos = mCharIndex;
    ++mCharIndex;
    while (mCharIndex < mMaxCharIndex) {
        const wchar_t c = mSrcString[static_cast<std::size_t>(mCharIndex)];
        if (isDoubleStringSpecifier(mCharIndex)) {
            // A doubled quote stands for itself, so it never closes the string.
            mArgument.push_back(c);
            mCharIndex += 2;
        } else if (c == kSpecialCharSpecifier) {
            extractSpecialCharacter();
            if (isError())
                return;
        } else if (isStringCloseSpecifier(c)) {
            mArgument.push_back(kStringSpecifier);
            ++mCharIndex;
            return;
        } else {
            reserveArgument();
            mArgument.push_back(c);
            ++mCharIndex;
        }
    }
    setSyntaxError(pzError::kInvalidString, openPos, openPos);
}

void pzScript::extractSpecialCharacter() {
    const std::int32_t p = mCharIndex;
    const wchar_t escape = mSrcString[static_cast<std::size_t>(p) + 1];
    auto simple = [&](wchar_t replacement) {
        mArgument.push_back(replacement);
        mCharIndex = p + 2;
    };
    auto hexEscape = [&](std::int32_t digits, bool dropControl) {
        if (p + 1 + digits > mMaxCharIndex)
            return setSyntaxError(pzError::kSyntaxError, p, mMaxCharIndex);
        if (!areHexDigits(mSrcString, p + 2, digits))
            return setSyntaxError(pzError::kSyntaxError, p, p + 1 + digits);
        const std::int32_t value = hexNumber(mSrcString, p + 2, digits);
        if (!dropControl || value >= 32)
            mArgument.push_back(static_cast<wchar_t>(value));
        mCharIndex = p + 2 + digits;
    };
    switch (escape) {
    case L'n':
        // Data files separate their lines by line feeds; the system's texts by CR.
        return simple(mFnIndex == pzFunction::kChartDataRead || mFnIndex == pzFunction::kChartDataWrite
                          ? L'\n' : L'\r');
    case L'r': return simple(L'\r');
    case L't': return simple(L'\t');
    case L'\\': return simple(L'\\');
    case L'"': return simple(L'"');
    case L'x': return hexEscape(2, true);
    case L'u': return hexEscape(4, false);
    default: return setSyntaxError(pzError::kInvalidString, p, p + 1);
    }
}

std::int32_t pzScript::getCharPositionTo(std::int32_t n, bool inclusive) const {
    if (mCharPositions.empty())
        return 0;
    std::int32_t pair = 0;
    for (std::size_t i = 0; i + 1 < mCharPositions.size();) {
        if (mCharPositions[i] != mCharPositions[i + 1]) {
            ++i;
            continue;
        }
        if (pair == n) {
            const std::int32_t t = mCharPositions[i];
            return inclusive || t == 0 ? t : t - 1;
        }
        ++pair;
        i += 2;
    }
    return mCharPositions.back();
}

std::int32_t pzScript::getCharPositionFrom(std::int32_t n, bool inclusive) const {
    if (mCharPositions.empty())
        return 0;
    if (n == 0)
        return mCharPositions.front();
    std::int32_t pair = 0;
    for (std::size_t i = 0; i + 1 < mCharPositions.size();) {
        if (mCharPositions[i] != mCharPositions[i + 1]) {
            ++i;
            continue;
        }
        if (++pair == n)
            return inclusive || i + 2 >= mCharPositions.size() ? mCharPositions[i] : mCharPositions[i + 2];
        i += 2;
    }
    return mCharPositions.back();
}
