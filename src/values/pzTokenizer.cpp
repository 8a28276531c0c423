/*
 * Splits a text by moving one read position over it, with the quote mode kept as state between
 * calls. getNextToken hands over to one of two scanners, for skipping or keeping empty tokens;
 * both let collectToken cut the token, and it asks isDelimiter about each character. Position,
 * quote state and the stopped-on-delimiter flag belong together and are reset together by
 * restartScan. A new text, a lookup by index and a count with skipping restart the scan; changing
 * the delimiters or the skip mode leaves the position where it is.
 */
#include "values/pzTokenizer.h"

#include "base/pzCharUtils.h"
#include "base/pzLogFile.h"

#include <typeinfo>

namespace {

// An ID outside the three named ones gives the default delimiter, so no ID leads to an empty set.
std::wstring delimiterSet(std::int16_t id) {
    using Chars = Trelvin::pzCharUtils;
    switch (id) {
    case pzTokenizer::kDelimiterSpace:
        return std::wstring(1, Chars::kSpace);
    case pzTokenizer::kDelimiterSpaceAndTab:
        return {Chars::kSpace, Chars::kTab};
    case pzTokenizer::kDelimiterWhiteSpaces:
        return {Chars::kSpace, Chars::kTab, Chars::kNewLine, Chars::kLineBreak};
    default:
        return std::wstring(1, pzTokenizer::kDefaultDelimiter);
    }
}

} // namespace

pzTokenizer::pzTokenizer() : pzTokenizer(std::wstring(), kDefaultDelimiter, kDefaultDoSkip) {}

pzTokenizer::pzTokenizer(std::int16_t delimiterSetID, bool doSkip)
    : pzTokenizer(std::wstring(), delimiterSetID, doSkip) {}

pzTokenizer::pzTokenizer(const std::wstring& text, bool doSkip)
    : pzTokenizer(text, kDefaultDelimiter, doSkip) {}

pzTokenizer::pzTokenizer(const std::wstring& text, const std::wstring& delimiters, bool doSkip)
    : mClassName(kClassName), mTokens(text), mDoSkip(doSkip) {
    // During construction this virtual call reaches this class's own version, so an override in a
    // derived class takes no part.
    setDelimiters(delimiters);
}

// A null delimiter text counts as an empty one: nothing splits, and the whole text is a single
// token.
pzTokenizer::pzTokenizer(const std::wstring& text, const wchar_t* delimiters, bool doSkip)
    : pzTokenizer(text, std::wstring(delimiters != nullptr ? delimiters : L""), doSkip) {}

pzTokenizer::pzTokenizer(const std::wstring& text, wchar_t delimiter, bool doSkip)
    : mClassName(kClassName), mTokens(text), mDoSkip(doSkip) {
    setDelimiter(delimiter);
}

pzTokenizer::pzTokenizer(const std::wstring& text, std::int16_t delimiterSetID, bool doSkip)
    : mClassName(kClassName), mTokens(text), mDoSkip(doSkip) {
    setDelimiterFlag(delimiterSetID);
}

pzTokenizer::~pzTokenizer() = default;

void pzTokenizer::setTokens(const std::wstring& text) {
    mTokens = text;
    // Without the restart the old position would apply to the new text and its beginning would be
    // passed over.
    restartScan();
}

void pzTokenizer::setDelimiterFlag(std::int16_t delimiterSetID) {
    mDelimiters = delimiterSet(delimiterSetID);
    mQuoteDelimiterFlag = kQuoteOff;
}

void pzTokenizer::setDelimiter(wchar_t delimiter) {
    mDelimiters.assign(1, delimiter);
    setQuoteModeFor(mDelimiters);
}

void pzTokenizer::setDelimiters(const std::wstring& delimiters) {
    mDelimiters = delimiters;
    setQuoteModeFor(delimiters);
}

void pzTokenizer::addDelimiter(wchar_t delimiter) {
    mDelimiters += delimiter;
    // Only the added character decides the mode, while the set keeps the earlier ones. After a
    // double quote and then a comma, the quote is still in the set but acts as a plain delimiter.
    setQuoteModeFor(std::wstring(1, delimiter));
}

void pzTokenizer::addDelimiters(const std::wstring& delimiters) {
    mDelimiters += delimiters;
    setQuoteModeFor(delimiters);
}

// The quote mode follows the delimiters given last: adding a comma after the double
// quote switches it off again, as the callers expect.
void pzTokenizer::setQuoteModeFor(const std::wstring& addedDelimiters) {
    const bool hasQuote = addedDelimiters.find(Trelvin::pzCharUtils::kDoubleQuote) != std::wstring::npos;
    mQuoteDelimiterFlag = hasQuote ? kOutsideQuotes : kQuoteOff;
}

void pzTokenizer::setDoSkip(bool doSkip) {
    mDoSkip = doSkip;
}

// Every new scan starts outside quotes, so one unbalanced quote in a text cannot turn
// the splitting of the next scan inside out.
void pzTokenizer::restartScan() {
    mPosition = 0;
    // A flag left over from the old scan would make the next one step over the first character of
    // the text.
    mStoppedOnDelimiter = false;
    if (mQuoteDelimiterFlag == kInsideQuotes)
        mQuoteDelimiterFlag = kOutsideQuotes;
}

// Call this once for each quote character passed, since every quote flips the state. With comma
// and double quote as delimiters, a,"b,c",d gives the tokens a, then b,c, then d when empty ones
// are skipped.
bool pzTokenizer::isDelimiter(wchar_t c) {
    if (mQuoteDelimiterFlag != kQuoteOff && c == Trelvin::pzCharUtils::kDoubleQuote) {
        mQuoteDelimiterFlag = (mQuoteDelimiterFlag == kInsideQuotes) ? kOutsideQuotes : kInsideQuotes;
        return true;
    }
    if (mQuoteDelimiterFlag == kInsideQuotes)
        return false;
    return mDelimiters.find(c) != std::wstring::npos;
}

// Leaves the position on the ending delimiter, not behind it; at the end of the text the flag
// stays false, as there is nothing to pass.
std::wstring pzTokenizer::collectToken() {
    const std::size_t start = mPosition;
    mStoppedOnDelimiter = false;
    while (mPosition < mTokens.size()) {
        if (isDelimiter(mTokens[mPosition])) {
            mStoppedOnDelimiter = true;
            break;
        }
        ++mPosition;
    }
    return mTokens.substr(start, mPosition - start);
}

std::wstring pzTokenizer::nextSkipping() {
    if (mStoppedOnDelimiter) {
        ++mPosition;
        mStoppedOnDelimiter = false;
    }
    while (mPosition < mTokens.size() && isDelimiter(mTokens[mPosition]))
        ++mPosition;
    if (mPosition >= mTokens.size())
        return std::wstring();
    // The loop has already tested this first character, and collectToken tests it again. That is
    // harmless, because a character that is no delimiter does not move the quote state.
    return collectToken();
}

// Passes the ending delimiter at once, so that a,,b gives a, an empty token and b. An empty result
// can therefore be a real token as well as the end of the text.
std::wstring pzTokenizer::nextKeepingEmpty() {
    if (mStoppedOnDelimiter) {   // left over from a scan with skipping
        ++mPosition;
        mStoppedOnDelimiter = false;
    }
    if (mPosition >= mTokens.size())
        return std::wstring();
    std::wstring token = collectToken();
    if (mStoppedOnDelimiter) {
        ++mPosition;
        mStoppedOnDelimiter = false;
    }
    return token;
}

std::wstring pzTokenizer::getNextToken() {
    return mDoSkip ? nextSkipping() : nextKeepingEmpty();
}

// Costs a scan from the beginning at each call. A negative n, or one past the last token, gives
// the empty text.
std::wstring pzTokenizer::getNthToken(std::int32_t n) {
    restartScan();
    std::wstring token;
    for (std::int32_t i = 0; i <= n; ++i)
        token = getNextToken();
    return token;
}

std::int32_t pzTokenizer::getNumOfTokens() {
    if (mTokens.empty())
        return 0;
    if (!mDoSkip) {
        // Callers use this mode with one delimiter character: occurrences plus one.
        std::int32_t count = 1;
        // An empty search text is found at every position and moves the search on by 0, so the
        // loop below would never end.
        if (mDelimiters.empty())
            return count;
        for (std::size_t at = mTokens.find(mDelimiters); at != std::wstring::npos;
             at = mTokens.find(mDelimiters, at + mDelimiters.size()))
            ++count;
        return count;
    }
    restartScan();
    std::int32_t count = 0;
    // An empty result can only mean the end here, because a skipping scan starts each token on a
    // character that is no delimiter.
    while (!nextSkipping().empty())
        ++count;
    return count;
}

// For i from n - 1 down to 0 the quotient value / 2^i decides flag i and is taken off,
// so a value below 2^n gives its bits; a negative value gives no flag at all.
void pzTokenizer::splitFlags(std::int32_t n, bool* flags, std::int32_t value) {
    if (flags == nullptr)
        return;
    std::int64_t rest = value;
    for (std::int32_t i = n - 1; i >= 0; --i) {
        if (i >= 31) {   // no 32-bit value reaches 2^31
            flags[i] = false;
            continue;
        }
        const std::int64_t power = std::int64_t{1} << i;
        const std::int64_t quotient = rest / power;
        // A quotient above 1 gives false but is still taken off: value 9 with n = 3 has 9 / 4 = 2
        // for flag 2, leaving 1, so only flag 0 is set.
        flags[i] = (quotient == 1);
        rest -= quotient * power;
    }
}

void pzTokenizer::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, mClassName);
    pzLogFile::write(L"wstring tokens:             ", mTokens);
    pzLogFile::write(L"wstring delimiters:         ", mDelimiters);
    pzLogFile::write(L"bool    doSkip:             ", mDoSkip);
    pzLogFile::write(L"short   quoteDelimiterFlag: ", mQuoteDelimiterFlag);
    pzLogFile::decreaseIndent();
}
