/*
 * Turns a double into text by a format that the base class holds as prefix, specifier and postfix.
 * The specifier is parsed and rendered by pzNumberText, which gets the number characters of this
 * object in a Style built anew for each call, so a changed setting counts from the next call on. A
 * specifier that does not parse goes to setError and yields no number. The two digit counts do
 * double duty: their sum is the field width in toString, and one by one they describe a column.
 */
#include "values/pzFormatNumber.h"

#include "errors/pzError.h"
#include "values/pzNumberText.h"

#include <algorithm>

namespace text = Trelvin::pzNumberText;

namespace {

// The site numbers of the specifier errors, as callers read them from the error location.
int siteOf(text::Fault fault) {
    switch (fault) {
    case text::Fault::kLastCharacter: return 1;
    case text::Fault::kDigitAfterDefault: return 2;
    case text::Fault::kOnePrefix: return 3;
    case text::Fault::kTwoPrefixSign: return 4;
    case text::Fault::kTwoPrefixNoDigit: return 5;
    case text::Fault::kThreePrefixSign: return 6;
    case text::Fault::kThreePrefixNoDigit: return 7;
    case text::Fault::kLongPrefix: return 8;
    // Both letter faults share site 9 with kNone, which formatNumber filters out before it asks
    // for a site.
    case text::Fault::kNoLetter:
    case text::Fault::kBadLetter:
    case text::Fault::kNone: break;
    }
    return 9;
}

std::int16_t toCount(std::int64_t count) {
    // Counts above the 16-bit range saturate instead of wrapping to a negative number: 40000
    // becomes 32767. The lower bound keeps -1 as the undefined mark.
    return static_cast<std::int16_t>(std::clamp<std::int64_t>(count, -1, 32767));
}

} // namespace

pzFormatNumber::pzFormatNumber() { pzFormatNumber::setDefaults(); }

// Null gives the defaults. If takeParts refuses the other object, the number settings stay at
// their member initializers.
pzFormatNumber::pzFormatNumber(const pzFormatNumber* other) { pzFormatNumber::set(other); }

pzFormatNumber::pzFormatNumber(const pzFormatNumber& other) : pzFormat(other) { copySettings(other); }

pzFormatNumber& pzFormatNumber::operator=(const pzFormatNumber& other) {
    if (this != &other) {
        pzFormat::operator=(other);
        copySettings(other);
    }
    return *this;
}

pzFormatNumber::~pzFormatNumber() = default;

// Shared by the copy constructor, the assignment and set, so a new setting has to be added here
// and in setDefaults. className is left out because it holds the same constant in each object.
void pzFormatNumber::copySettings(const pzFormatNumber& other) {
    maxNumOfIntDigits = other.maxNumOfIntDigits;
    maxNumOfFracDigits = other.maxNumOfFracDigits;
    fillCharacter = other.fillCharacter;
    decimalPointCharacter = other.decimalPointCharacter;
    thousandsSeparator = other.thousandsSeparator;
    thousandsGroupSize = other.thousandsGroupSize;
}

std::wstring pzFormatNumber::toString(double value) {
    std::wstring result = getPrefixString();
    if (hasFormatSpecifier())
        result += formatNumber(value, getFormatSpecifier());
    result += getPostfixString();
    if (!hasFieldWidth())
        return result;
    // Counts of 6 and 2 ask for 8 characters, prefix and postfix included. An undefined fraction
    // count is -1 and would shorten the width by one, so it counts as 0.
    const std::int64_t width = maxNumOfIntDigits + (maxNumOfFracDigits != kUndefined ? maxNumOfFracDigits : 0);
    return text::fitToWidth(result, width, fillCharacter);
}

std::wstring pzFormatNumber::toString(double value, const std::wstring& format) {
    // The format is kept, so later calls without a format text use it too.
    setFormat(format);
    if (isError())
        return formatDefault(value);   // the error stays for the caller to read
    return toString(value);
}

void pzFormatNumber::setDefaults() {
    // The base reset runs first, so it cannot undo the specifier set at the end.
    pzFormat::setDefaults();
    maxNumOfIntDigits = kUndefined;
    maxNumOfFracDigits = kUndefined;
    fillCharacter = kDefaultFillCharacter;
    decimalPointCharacter = kDefaultDecimalPointCharacter;
    thousandsSeparator = kDefaultThousandsSeparator;
    thousandsGroupSize = kDefaultThousandsGroupSize;
    setFormatSpecifier(kDefaultFormat);
}

void pzFormatNumber::dump(std::int16_t level, const std::wstring& path) const { dumpAs("pzFormatNumber", level, path); }

std::int16_t pzFormatNumber::verifySyntax(const std::wstring& format) const {
    // The whole text goes into the middle slot and splitFormat rearranges the array in place:
    // "Total: |+f2| EUR" leaves "+f2" in parts[1]. Only this local array is worked on, so the
    // stored format is not replaced.
    Parts parts{std::wstring(), format, std::wstring()};
    if (const std::int16_t code = splitFormat(parts); code != pzError::kNoError)
        return code;
    return text::isAcceptedSpecifier(parts[1]) ? pzError::kNoError : pzError::kInvalidNumberFormat;
}

std::wstring pzFormatNumber::find(const std::vector<double>& values) const { return text::findSpecifier(values); }

std::wstring pzFormatNumber::find(double value) const { return find(std::vector<double>{value}); }

void pzFormatNumber::set(const pzFormatNumber* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // Settings follow only when the base has taken the format parts, which keeps the two from
    // coming from different objects.
    if (takeParts(*other))
        copySettings(*other);
}

bool pzFormatNumber::isFormatCharacter(wchar_t c) { return text::isFormatCharacter(c); }

std::int16_t pzFormatNumber::toDigit(wchar_t c) const { return static_cast<std::int16_t>(text::toDigit(c)); }

std::wstring pzFormatNumber::formatNumber(double value, const std::wstring& specifier) {
    if (specifier.empty())
        return std::wstring();
    text::Specifier parsed;
    const text::Fault fault = text::parseSpecifier(specifier, parsed);
    if (fault != text::Fault::kNone) {
        // A kOnePrefix fault is reported at "pzFormatNumber/format/3" together with the specifier.
        // The empty result leaves toString with prefix and postfix alone.
        setError(pzError::kInvalidNumberFormat, className + L"/format/" + std::to_wstring(siteOf(fault)), specifier);
        return std::wstring();
    }
    return text::render(value, parsed, style());
}

std::wstring pzFormatNumber::formatDefault(double value) const { return text::defaultForm(value, style()); }

text::Style pzFormatNumber::style() const {
    text::Style s;
    // Zero stands for no character. Skipping it keeps the default of Style, where a one-character
    // string would put a null character into the number.
    if (decimalPointCharacter != 0)
        s.decimalPoint = std::wstring(1, decimalPointCharacter);
    if (thousandsSeparator != 0)
        s.thousandsSeparator = std::wstring(1, thousandsSeparator);
    s.groupSize = thousandsGroupSize;
    s.mantissaKeepsSignificance = true;   // "h1" of 123456 shows two significant digits: 120e+03
    return s;
}

text::Column pzFormatNumber::column() const {
    text::Column c;
    c.intDigits = maxNumOfIntDigits < 0 ? -1 : maxNumOfIntDigits;
    c.fracDigits = maxNumOfFracDigits < 0 ? -1 : maxNumOfFracDigits;
    c.fill = fillCharacter;
    c.point = std::wstring(1, decimalPointCharacter);
    return c;
}

// Counterpart of column(): the wide counts of the measurement return to the 16-bit members through
// toCount.
void pzFormatNumber::takeColumn(const text::Column& measured) {
    maxNumOfIntDigits = toCount(measured.intDigits);
    maxNumOfFracDigits = toCount(measured.fracDigits);
}
