// The lexical half of the script reader: the reading loop, comments, function names,
// arguments, strings, escapes and the record of argument positions.
#include "script/pzScript.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "script/pzArgument.h"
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

// A character that only adds itself to an argument: no separator, bracket, quote, solidus,
// blank or line break.
bool isPlainArgumentCharacter(wchar_t c) {
    switch (c) {
    case pzScript::kArgumentSeparator:
    case pzScript::kFunctionCloseChar:
    case pzScript::kCommentSpecifier:
    case pzScript::kLineSeparator:
    case L'\n':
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

// A plain character, or the space that separates the elements of a list.
bool isPlainListCharacter(wchar_t c) {
    return c == pzScript::kElementSeparator || isPlainArgumentCharacter(c);
}

// A character that a string's content takes as it is: no escape, no line break (which
// reads as the separator) and no mark that could close or double a quote.
bool isPlainStringCharacter(wchar_t c) {
    return c != pzScript::kSpecialCharSpecifier && c != L'\n' && c != L'\v' && !isDoublableQuote(c);
}

bool areHexDigits(const pzScriptText& text, std::int32_t first, std::int32_t end) {
    for (std::int32_t i = first; i < end; ++i)
        if (!pzCharacter::isHexDigit(text.at(i)))
            return false;
    return true;
}

std::int32_t hexNumber(const pzScriptText& text, std::int32_t first, std::int32_t end) {
    std::int32_t value = 0;
    for (std::int32_t i = first; i < end; ++i)
        value = value * 16 + Trelvin::pzMath::hexToDecimal(text.at(i));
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
    const wchar_t c = mText.at(position);
    return c == mText.at(position + 1) && isDoublableQuote(c);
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

// The host's text is read where it lies and forgotten afterwards: the reader keeps no
// copy of a script that may be many megabytes.
void pzScript::tokenize(std::u16string_view units) {
    mText.borrow(units);
    if (!isError())
        tokenize();
    mText.clear();
    mMaxCharIndex = mText.last();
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
    // Line feeds and vertical tabs end lines too (the text reads them as the separator);
    // a CR LF pair therefore counts twice.
    mMaxCharIndex = mText.last();
    init();
    while (mCharIndex <= mMaxCharIndex && !isError()) {
        const wchar_t c = mText.at(mCharIndex);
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
    releaseLongArguments();
}

// The texts of long arguments are given back once the script is read: the chart and the
// drawing that follow should not share the memory with buffers that no call needs any more.
void pzScript::releaseLongArguments() {
    constexpr std::size_t kLong = std::size_t{1} << 20;
    auto isLong = [](const pzArgumentText& text) { return text.capacity() >= kLong; };
    std::erase_if(mSpareTexts, isLong);
    for (pzArgumentText& text : mArguments)
        if (isLong(text))
            text.release();
    if (isLong(mArgument))
        mArgument.release();
    std::wstring().swap(mWidened);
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
    const wchar_t next = mText.at(mCharIndex);
    if (next == kCommentSpecifier) {
        mCharIndex = mText.findLineBreak(mCharIndex) + 1;
        ++mLineNumber;
        return false;
    }
    if (next == kAsterisk) {
        const std::int32_t end = mText.findCommentEnd(mCharIndex + 1);
        if (end < 0) {
            setSyntaxError(pzError::kInvalidComment, solidus, mCharIndex);
            return false;
        }
        mLineNumber += mText.countLineBreaks(mCharIndex + 1, end);
        mCharIndex = end + 2;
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
        const wchar_t c = mText.at(mCharIndex);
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
    mFnName = mText.wide(start, end - 1);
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
        const wchar_t c = mText.at(mCharIndex);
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
            if (mText.at(mCharIndex) == kFunctionCloseChar) {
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
    for (pzArgumentText& text : mArguments)
        if (text.capacity() >= kWorthKeeping)
            mSpareTexts.push_back(std::move(text));
    mArguments.clear();
    mWidenedIndex = -1;
}

void pzScript::extractSingleArgument() {
    if (!mSpareTexts.empty() && mSpareTexts.back().capacity() > mArgument.capacity()) {
        std::swap(mArgument, mSpareTexts.back());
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
        const wchar_t c = mText.at(mCharIndex);
        if (c == kArgumentSeparator || c == kFunctionCloseChar)
            break;
        if (isStringOpenSpecifier(c)) {
            if (quoted)
                return fail(mCharIndex);
            extractString(mArgument.empty() && isStringArgument());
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
                reserveArgument(1);
                mArgument.push_back(kElementSeparator);
            }
        } else {
            if (quoted)
                return fail(mCharIndex);
            // A run of plain characters is taken at once, with the single spaces between
            // them: a space outside a string is the element separator it stands for, so a
            // list of numbers goes in as one run.
            std::int32_t end = mCharIndex + 1;
            while (end <= mMaxCharIndex && isPlainListCharacter(mText.at(end)))
                ++end;
            reserveArgument(static_cast<std::size_t>(end - mCharIndex));
            mArgument.append(mText, mCharIndex, end);
            mCharIndex = end;
        }
    }
    if (mArgument.empty()) {
        mArguments.emplace_back();
        return;
    }
    mArgument.trimTrailing(kElementSeparator);
    mArguments.push_back(std::move(mArgument));
    mArgument.clear();
    mCharPositions.push_back(mCharIndex);
}

// A string argument's content is checked against its greatest length only by its count,
// so the reader keeps no more of it than that length can use.
bool pzScript::isStringArgument() const {
    return currentFunction().getArgType(mArgIndex) == pzArgument::kString;
}

// A long argument (a polygon's points, chart data, a long text) grows once to the most it can
// still take, its length so far and the rest of the script, instead of doubling again and
// again: each doubling holds the old and the new buffer at once. `coming` characters are
// about to be added.
void pzScript::reserveArgument(std::size_t coming) {
    constexpr std::size_t kLong = std::size_t{1} << 16;
    const std::size_t size = mArgument.size();
    const std::size_t capacity = mArgument.capacity();
    if (size + coming < kLong || mArgument.isCapping() || capacity < size)
        return;   // short, or kept only up to its cap
    if (capacity - size >= std::max(coming, kLong))
        return;   // room enough
    const auto rest = static_cast<std::size_t>(std::max(mMaxCharIndex - mCharIndex + 1, 0));
    if (size + rest > mArgument.capacity())
        mArgument.reserveMore(rest);
}

// The string's content, from its opening mark to its closing one. With `capped`, the
// content is counted but kept only up to one character more than the argument's
// greatest length: enough to refuse it by its count.
void pzScript::extractString(bool capped) {
    mArgument.push_back(kStringSpecifier);
    if (capped) {
        const double most = currentFunction().getArgMaxValue(mArgIndex);
        if (most >= 0.0 && most < static_cast<double>(mMaxCharIndex))
            mArgument.startCap(static_cast<std::size_t>(most) + 1);
    }
    const std::int32_t openPos = mCharIndex;
    ++mCharIndex;
    while (mCharIndex < mMaxCharIndex) {
        const wchar_t c = mText.at(mCharIndex);
        if (isDoubleStringSpecifier(mCharIndex)) {
            // A doubled quote stands for itself, so it never closes the string.
            mArgument.push_back(c);
            mCharIndex += 2;
        } else if (c == kSpecialCharSpecifier) {
            extractSpecialCharacter();
            if (isError())
                return;
        } else if (isStringCloseSpecifier(c)) {
            mArgument.endCap();
            mArgument.push_back(kStringSpecifier);
            ++mCharIndex;
            return;
        } else {
            // A run of characters that need no look at their neighbours is taken at once.
            std::int32_t end = mCharIndex + 1;
            while (end < mMaxCharIndex && isPlainStringCharacter(mText.at(end)))
                ++end;
            reserveArgument(static_cast<std::size_t>(end - mCharIndex));
            mArgument.append(mText, mCharIndex, end);
            mCharIndex = end;
        }
    }
    mArgument.endCap();
    setSyntaxError(pzError::kInvalidString, openPos, openPos);
}

void pzScript::extractSpecialCharacter() {
    const std::int32_t p = mCharIndex;
    const wchar_t escape = mText.at(p + 1);
    auto simple = [&](wchar_t replacement) {
        mArgument.push_back(replacement);
        mCharIndex = p + 2;
    };
    // The digits are counted as characters: a character beyond the basic plane takes two
    // units of the text but is one character, as in the script.
    auto hexEscape = [&](std::int32_t digits, bool dropControl) {
        const std::int32_t end = mText.advance(p + 2, digits);
        if (end > mMaxCharIndex + 1)
            return setSyntaxError(pzError::kSyntaxError, p, mMaxCharIndex);
        if (!areHexDigits(mText, p + 2, end))
            return setSyntaxError(pzError::kSyntaxError, p, end - 1);
        const std::int32_t value = hexNumber(mText, p + 2, end);
        if (!dropControl || value >= 32)
            mArgument.push_back(static_cast<wchar_t>(value));
        mCharIndex = end;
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
