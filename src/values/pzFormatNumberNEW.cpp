/*
 * Formats doubles by a text of prefix, specifier and postfix, with the number characters held as
 * strings and the digit counts as unsigned numbers. The parsing and rendering happen in
 * pzNumberText; the methods here convert between its types and those of the class. A faulty
 * specifier leaves formatNumber as an exception. toString without a format text passes that
 * exception on, whereas the overload with one catches it and falls back to the default form.
 */
#include "values/pzFormatNumberNEW.h"

#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"
#include "base/pzStringUtils.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "settings/pzSettingsFormatNumber.h"
#include "values/pzNumberText.h"

#include <algorithm>
#include <limits>

namespace Trelvin {

namespace {

namespace text = pzNumberText;

std::int64_t toColumnCount(std::uint32_t count) {
    // The undefined mark is 4294967295 as an unsigned number. Plain widening would turn it into a
    // column of that many digits, so it is mapped to -1.
    return count == pzFormatNumberNEW::kUndefinedCount ? -1 : static_cast<std::int64_t>(count);
}

std::uint32_t fromColumnCount(std::int64_t count) {
    // Inverse of toColumnCount: any negative count becomes the undefined mark again.
    return count < 0 ? pzFormatNumberNEW::kUndefinedCount : static_cast<std::uint32_t>(count);
}

std::int32_t signedCount(std::uint32_t count) {
    // The cap comes before the cast, so a large count cannot turn negative: the undefined mark
    // 4294967295 gives 1000, not -1.
    return static_cast<std::int32_t>(std::min<std::uint32_t>(count, 1000u));
}

// Number of zeros that may follow "-." or "-0." in a text that still shows a zero.
constexpr std::size_t kMaxNegativeZeroDigits = 20;

bool isZerosOnly(const std::string& digits) {
    // An empty text does not count as zeros, so "-." keeps its minus. So does a text with 21 zeros
    // after the point, one more than the limit.
    return !digits.empty() && digits.size() <= kMaxNegativeZeroDigits &&
           digits.find_first_not_of('0') == std::string::npos;
}

} // namespace

pzString pzNumberConstants::serialize(std::int32_t, std::int32_t, std::int32_t, std::int32_t, const pzString&) {
    return pzString();
}

// The digit counts are not part of the settings. They start undefined, so no field width applies
// until they are set or measured.
pzFormatNumberNEW::pzFormatNumberNEW(const pzSettingsFormatNumber& settings)
    : mFillCharacter(settings.getFillCharacter()),
      mDecimalPointCharacter(settings.getDecimalPointCharacter()),
      mThousandsSeparator(settings.getThousandsSeparator()),
      mThousandsGrouping(settings.getThousandsGrouping()) {
    setFormatSpecifier(settings.getDefaultNumberFormat());   // a bare specifier, not split
}

pzFormatNumberNEW::~pzFormatNumberNEW() = default;

pzString pzFormatNumberNEW::toString(double value) {
    std::wstring result = getPrefixString().getWString();
    if (hasFormatSpecifier())
        result += formatNumber(value, getFormatSpecifier()).getWString();
    result += getPostfixString().getWString();
    if (!hasFieldWidth())
        return pzString(result);
    // The undefined mark would add over four billion characters, so it counts as 0. The sum is
    // formed in 64 bits, where two unsigned 32-bit counts cannot wrap. Counts of 10 and 2 give a
    // width of 12 for the whole text, prefix and postfix included.
    const std::int64_t fraction = mMaxNumOfFracDigits == kUndefinedCount ? 0 : mMaxNumOfFracDigits;
    return pzString(text::fitToWidth(result, static_cast<std::int64_t>(mMaxNumOfIntDigits) + fraction, fillCharacter()));
}

pzString pzFormatNumberNEW::toString(double value, const pzString& format) {
    // The block covers both steps, since splitting the format and rendering the number can each
    // fail. The fallback prints the number without prefix and postfix.
    try {
        setFormat(format);
        return toString(value);
    } catch (...) {
        return formatDefault(value);   // a label always gets a number
    }
}

pzString pzFormatNumberNEW::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                      std::int32_t indentLevel, const pzString& path) const {
    return serializeClass(target, flags, depth, indentLevel, path, __FILE__,
                          [&](const pzSerialize& writer, pzStreamStringOut& stream) {
        // Type texts are padded to 8 characters and names to 22, the length of
        // mDecimalPointCharacter, so that the printed lines align. Members are listed by hand, so
        // a new one needs its own line here.
        const pzString countType(L"tUInt   ");
        const pzString textType(L"pzString");
        writer.addVariable(stream, countType, pzString(L"mMaxNumOfIntDigits    "), mMaxNumOfIntDigits);
        writer.addVariable(stream, countType, pzString(L"mMaxNumOfFracDigits   "), mMaxNumOfFracDigits);
        writer.addVariable(stream, textType, pzString(L"mFillCharacter        "), mFillCharacter);
        writer.addVariable(stream, textType, pzString(L"mDecimalPointCharacter"), mDecimalPointCharacter);
        writer.addVariable(stream, textType, pzString(L"mThousandsSeparator   "), mThousandsSeparator);
        writer.addVariable(stream, textType, pzString(L"mThousandsGrouping    "), mThousandsGrouping);
        // The base part is nested one level deeper: one less depth to spend, one more indent, and
        // a path extended by this file.
        stream << pzFormatABC::serialize(target, flags, depth - 1, indentLevel + 1, writer.getNewPath(path, __FILE__));
    });
}

std::int32_t pzFormatNumberNEW::verifySyntax(const pzString& format) const {
    // splitFormat works on this local array, and the specifier is read from the middle slot
    // afterwards. A code from the split is returned before the specifier is looked at.
    pzString parts[3] = {pzString(), format, pzString()};
    if (const std::int32_t code = splitFormat(parts); code != pzErrorConstants::kNoError)
        return code;
    return text::isAcceptedSpecifier(parts[1].getWString()) ? pzErrorConstants::kNoError
                                                             : pzErrorConstants::kInvalidNumberFormat;
}

pzString pzFormatNumberNEW::find(const std::vector<double>& values) const {
    return pzString(text::findSpecifier(values));
}

pzString pzFormatNumberNEW::find(double value) const { return find(std::vector<double>{value}); }

std::string pzFormatNumberNEW::correctNegativeZero(const std::string& text) const {
    // A lone "-" is too short to show a zero and is returned as it is.
    if (text.size() < 2 || text.front() != '-')
        return text;
    if (text == "-0" || text == "-0.")
        return text.substr(1);
    // rfind with position 0 can match only at the start, which makes it a prefix test. "-.00"
    // becomes ".00".
    if (text.rfind("-.", 0) == 0 && isZerosOnly(text.substr(2)))
        return text.substr(1);
    // For "-0.000" the rest "000" is all zeros and the result is "0.000". For "-0.001" the rest
    // holds a 1, so the minus stays.
    if (text.rfind("-0.", 0) == 0 && isZerosOnly(text.substr(3)))
        return text.substr(1);
    return text;
}

void pzFormatNumberNEW::testFormats() {
    // Every specifier of the integer, fixed and exponent letters, with and without sign.
    std::vector<pzString> specifiers;
    for (const wchar_t letter : std::wstring(L"ifegh"))
        for (const wchar_t* sign : {L"", L"+"})
            for (wchar_t digit = L'0'; digit <= L'9'; ++digit)
                specifiers.emplace_back(std::wstring(sign) + letter + digit);
}

pzString pzFormatNumberNEW::formatNumber(double value, const pzString& specifier) {
    if (specifier.isEmpty())
        return pzString();
    text::Specifier parsed;
    const text::Fault fault = text::parseSpecifier(specifier.getWString(), parsed);
    if (fault == text::Fault::kNoLetter) {
        // A lone precision digit has no letter: the letter is looked up before the first
        // character, and the character access reports that position.
        constexpr std::uint32_t kBeforeFirst = std::numeric_limits<std::uint32_t>::max();
        // Only the error raised by this access matters, so the character is discarded. If the call
        // returned, the check below would still throw for kNoLetter.
        static_cast<void>(specifier.getChar(kBeforeFirst));
    }
    if (fault != text::Fault::kNone)
        throw pzExceptionRuntime(pzErrorConstants::kInvalidNumberFormat, __LINE__, "formatNumber", __FILE__, specifier);
    return pzString(text::render(value, parsed, style()));
}

pzString pzFormatNumberNEW::formatDefault(double value) { return pzString(text::defaultForm(value, style())); }

pzString pzFormatNumberNEW::formatSInt(double value, std::uint32_t count) const {
    return pzString(text::integerForm(value, signedCount(count)));
}

pzString pzFormatNumberNEW::formatReal(double value, std::uint32_t count) const {
    return pzString(text::realForm(value, signedCount(count)));
}

pzString pzFormatNumberNEW::formatExponential(double value, std::uint32_t count, wchar_t letter, bool signFlag) const {
    return pzString(text::exponentialForm(value, signedCount(count), letter, signFlag, style()));
}

pzString pzFormatNumberNEW::formatExponent(std::int32_t exponent, wchar_t letter) const {
    return pzString(text::exponentText(exponent, letter));
}

// The value and the count are ignored; the sign is worked out from the text alone.
pzString pzFormatNumberNEW::addSign(const pzString& textToSign, double, std::uint32_t) const {
    return pzString(text::addSign(textToSign.getWString()));
}

pzString pzFormatNumberNEW::localizeDecimalCharacter(const pzString& number) const {
    return pzString(text::localizeDecimalPoint(number.getWString(), style()));
}

pzString pzFormatNumberNEW::insertThousandsSeparators(const pzString& number) const {
    return pzString(text::insertThousandsSeparators(number.getWString(), style()));
}

bool pzFormatNumberNEW::isFormatCharacter(wchar_t c) { return text::isFormatCharacter(c); }

std::uint32_t pzFormatNumberNEW::toDigit(wchar_t c) const { return static_cast<std::uint32_t>(text::toDigit(c)); }

text::Style pzFormatNumberNEW::style() const {
    text::Style s;
    // An empty setting keeps the default decimal point of Style.
    if (!mDecimalPointCharacter.isEmpty())
        s.decimalPoint = mDecimalPointCharacter.getWString();
    s.thousandsSeparator = mThousandsSeparator.getWString();
    // The grouping text is converted only when there is a separator to insert. Without one, a
    // grouping text that holds no number raises nothing.
    if (!s.thousandsSeparator.empty())
        s.groupSize = pzStringUtils::toLong(mThousandsGrouping);   // throws kStreamError for a text without a number
    return s;
}

wchar_t pzFormatNumberNEW::fillCharacter() const {
    // The layout code pads with a single character, so only the first one of the setting is used,
    // and an empty setting gives a space.
    return mFillCharacter.isEmpty() ? L' ' : mFillCharacter[0];
}

text::Column pzFormatNumberNEW::column() const {
    text::Column c;
    c.intDigits = toColumnCount(mMaxNumOfIntDigits);
    c.fracDigits = toColumnCount(mMaxNumOfFracDigits);
    c.fill = fillCharacter();
    if (!mDecimalPointCharacter.isEmpty())
        c.point = mDecimalPointCharacter.getWString();
    return c;
}

// Stores a measurement in the members that column() reads, with -1 turned back into the undefined
// mark.
void pzFormatNumberNEW::takeColumn(const text::Column& measured) {
    mMaxNumOfIntDigits = fromColumnCount(measured.intDigits);
    mMaxNumOfFracDigits = fromColumnCount(measured.fracDigits);
}

} // namespace Trelvin
