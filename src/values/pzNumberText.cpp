/*
 * Writes numbers as text under short specifiers such as "f2" or "+3e4", and checks, parses and
 * chooses such specifiers. parseSpecifier() splits one into scale, sign flag, letter and
 * precision. render() then scales the value, writes the digits, localises the point, groups
 * thousands and adds a plus, in that order, as the later steps read the text of the earlier ones.
 * For columns, measureColumn() sets the widths that fixedWidthText() and fixedWidthInteger() pad
 * to. The functions keep no state; settings come in through Style and Column.
 */
#include "values/pzNumberText.h"

#include "base/pzMath.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace Trelvin::pzNumberText {

namespace {

// 2^-52: the tolerance of the near-zero and near-one tests of the exponent forms.
constexpr double kDoubleEpsilon = 2.220446049250313e-16;
// 0.99 times the largest double: a number beyond it in magnitude is not data.
constexpr double kNumberLimit = 1.7797162035136925e+308;
// Significant digits of the general form "u".
constexpr std::int32_t kDefaultDigits = 9;
// Significant digits of fixed-width output.
constexpr std::int32_t kColumnDigits = 15;

constexpr std::array<double, 10> kPowersOfTen = {1.0, 10.0, 100.0, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9};
// Mantissa factors of the engineering form, by the exponent's remainder modulo 3.
constexpr std::array<double, 3> kEngineeringFactors = {1.0, 10.0, 100.0};

// Room for the longest fixed text: 309 integer digits, a sign, a point and the decimals.
constexpr std::size_t kBufferSize = 400;

// The clamp bounds the length: 309 integer digits, a sign, a point and at most 60 decimals make
// 371 characters, which fit the 400, so the conversion cannot run out of room.
std::wstring convert(double value, std::chars_format format, std::int32_t precision) {
    std::array<char, kBufferSize> buffer{};
    const int digits = std::clamp(precision, 0, 60);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, digits);
    return std::wstring(buffer.data(), result.ptr);   // the conversions write ASCII only
}

// True when the text's digits before any exponent are all zeros (and there is one).
bool showsZero(const std::wstring& text) {
    bool sawDigit = false;
    for (const wchar_t c : text) {
        if (c == L'e' || c == L'E')
            break;
        if (c == L'-' || c == L'+' || c == L'.')
            continue;
        if (c != L'0')
            return false;
        sawDigit = true;
    }
    return sawDigit;
}

// A number that shows as zero never carries a minus.
std::wstring dropMinusOfZero(std::wstring text) {
    // "-0.00" becomes "0.00", while "-0.01" stays. The test knows only "." as the point, so this
    // must run before the point is localised.
    if (!text.empty() && text.front() == L'-' && showsZero(text))
        text.erase(0, 1);
    return text;
}

double roundHalfAway(double value) {
    return std::round(value) + 0.0;   // + 0.0 turns a rounded -0 into 0
}

bool isEngineeringLetter(wchar_t letter) { return letter == L'h' || letter == L'H'; }
bool isGeneralLetter(wchar_t letter) { return letter == L'g' || letter == L'G'; }

std::int32_t exponentOf(double magnitude) { return Trelvin::pzMath::exponent(magnitude); }

double mantissaOf(double value, std::int32_t exponent) {
    return Trelvin::pzMath::mantissa(value, static_cast<std::int16_t>(exponent));
}

// The decimal exponent and the mantissa of a value; a value that vanishes against the
// tolerance keeps exponent 0 and itself as mantissa.
struct Decomposed {
    std::int32_t exponent = 0;
    double mantissa = 0.0;
};

Decomposed decompose(double value, double tolerance) {
    if (std::fabs(value) <= tolerance)
        return {0, value};
    const std::int32_t e = exponentOf(std::fabs(value));
    return {e, mantissaOf(value, e)};
}

// Brings a mantissa below 1 up to one digit before the point without changing the value: 0.5 with
// exponent 3 becomes 5 with exponent 2. The tolerance leaves a 1 that is short by a rounding error
// alone.
void normalise(Decomposed& d, double tolerance) {
    if (std::fabs(d.mantissa) < 1.0 - tolerance) {
        d.exponent -= 1;
        d.mantissa *= 10.0;
    }
}

// The % of C++ keeps the sign: -4 % 3 is -1, and adding 3 before the second % gives 2.
std::int32_t positiveModulo3(std::int32_t value) { return ((value % 3) + 3) % 3; }

// letterPosition is also the length of the prefix. A plus sets the sign flag and is no part of the
// scale; a minus must have a digit after it. Accepted forms are "3f2", "+f2", "+3f2", "-3f2" and
// "+-3f2".
Fault parsePrefix(const std::wstring& s, std::size_t letterPosition, Specifier& out) {
    switch (letterPosition) {
    case 0:
        return Fault::kNone;
    case 1:
        if (isDigit(s[0]))
            out.scale = toDigit(s[0]);
        else if (s[0] == L'+')
            out.signFlag = true;
        else
            return Fault::kOnePrefix;
        return Fault::kNone;
    case 2:
        if (!isDigit(s[1]))
            return Fault::kTwoPrefixNoDigit;
        if (s[0] == L'+') {
            out.signFlag = true;
            out.scale = toDigit(s[1]);
        } else if (s[0] == L'-') {
            out.scale = -toDigit(s[1]);
        } else {
            return Fault::kTwoPrefixSign;
        }
        return Fault::kNone;
    case 3:
        if (!isDigit(s[2]))
            return Fault::kThreePrefixNoDigit;
        if (s[0] != L'+' || s[1] != L'-')
            return Fault::kThreePrefixSign;
        out.signFlag = true;
        out.scale = -toDigit(s[2]);
        return Fault::kNone;
    default:
        return Fault::kLongPrefix;
    }
}

std::wstring zeros(std::int64_t count) {
    return std::wstring(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)), L'0');
}

// Pads the fraction of a column text to F digits, adding the point when it has none.
std::wstring padFraction(std::wstring text, const Column& column) {
    const std::size_t p = text.find(column.point);
    if (p == std::wstring::npos)
        return text + column.point + zeros(column.fracDigits);
    const auto fraction = static_cast<std::int64_t>(text.size() - p - column.point.size());
    return text + zeros(column.fracDigits - fraction);
}

} // namespace

bool isFormatCharacter(wchar_t c) { return c != 0 && std::wstring_view(kFormatCharacters).find(c) != std::wstring_view::npos; }

bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

std::int32_t toDigit(wchar_t c) { return (c >= L'1' && c <= L'9') ? static_cast<std::int32_t>(c - L'0') : 0; }

// s must not be empty, since its last character is read at once. Works from the end: in "+3f2" the
// 2 is the precision, the f before it the letter and "+3" the prefix. out is reset first and may
// be partly filled when a fault is returned.
Fault parseSpecifier(const std::wstring& s, Specifier& out) {
    out = Specifier{};
    const wchar_t last = s.back();
    std::size_t letterPosition = s.size() - 1;
    if (!isDigit(last)) {
        if (last != L'u')
            return Fault::kLastCharacter;
    } else {
        out.precision = toDigit(last);
        if (s.size() < 2)
            return Fault::kNoLetter;
        letterPosition = s.size() - 2;
        if (s[letterPosition] == L'u')
            return Fault::kDigitAfterDefault;
    }
    if (const Fault fault = parsePrefix(s, letterPosition, out); fault != Fault::kNone)
        return fault;
    if (!isFormatCharacter(s[letterPosition]))
        return Fault::kBadLetter;
    out.letter = s[letterPosition];
    return Fault::kNone;
}

bool isAcceptedSpecifier(const std::wstring& s) {
    if (s.empty() || s.back() == L'u')
        return true;
    if (!isDigit(s.back()) || s.size() < 2)
        return false;
    const std::size_t k = s.size() - 2;
    bool prefixOk = false;
    switch (k) {
    case 0: prefixOk = true; break;
    case 1: prefixOk = isDigit(s[0]) || s[0] == L'+'; break;
    case 2: prefixOk = isDigit(s[1]) && (s[0] == L'+' || s[0] == L'-'); break;
    case 3: prefixOk = isDigit(s[2]) && s[1] == L'-' && s[0] == L'+'; break;
    default: prefixOk = false; break;
    }
    return prefixOk && isFormatCharacter(s[k]);
}

// The scale is a power of ten: 3 shows 1.5 as 1500, and -3 shows 1500 as 1.5.
std::wstring render(double value, const Specifier& specifier, const Style& style) {
    if (specifier.scale != 0)
        value *= std::pow(10.0, specifier.scale);
    std::wstring text;
    switch (specifier.letter) {
    case L'u':
        text = insertThousandsSeparators(defaultForm(value, style), style);
        break;
    case L'i':
        text = insertThousandsSeparators(integerForm(value, specifier.precision), style);
        break;
    case L'f':
        // The point is localised first because the grouping looks for the style's point to find
        // where the integer part ends.
        text = insertThousandsSeparators(localizeDecimalPoint(realForm(value, specifier.precision), style), style);
        break;
    default:
        return exponentialForm(value, specifier.precision, specifier.letter, specifier.signFlag, style);
    }
    return specifier.signFlag ? addSign(text) : text;
}

std::wstring general(double value, std::int32_t significantDigits) {
    return convert(value, std::chars_format::general, significantDigits);
}

std::wstring fixed(double value, std::int32_t decimals) {
    return convert(value, std::chars_format::fixed, decimals);
}

std::wstring defaultForm(double value, const Style& style) {
    return localizeDecimalPoint(dropMinusOfZero(general(value, kDefaultDigits)), style);
}

// Rounds to a multiple of 10 to the power roundedPlaces: with 2, 1250 is divided to 12.5, rounds
// to 13 and shows as 1300. The clamp keeps the index inside the table of powers.
std::wstring integerForm(double value, std::int32_t roundedPlaces) {
    const std::int32_t places = std::clamp(roundedPlaces, 0, 9);
    const double step = kPowersOfTen[static_cast<std::size_t>(places)];
    return dropMinusOfZero(fixed(roundHalfAway(value / step) * step, 0));
}

std::wstring realForm(double value, std::int32_t decimals) {
    std::wstring text = dropMinusOfZero(fixed(value, decimals));
    if (decimals == 0 && std::isfinite(value))
        text += L'.';   // the point always shows: "3." for 3.25
    return text;
}

std::wstring exponentialForm(double value, std::int32_t digits, wchar_t letter, bool signFlag, const Style& style) {
    if (!std::isfinite(value))
        return general(value, kDefaultDigits);   // no exponent to show for infinities and NaN
    const double tolerance = kDoubleEpsilon * std::fabs(value) + kDoubleEpsilon;
    Decomposed d = decompose(value, tolerance);
    if (isGeneralLetter(letter)) {
        // digits is also the largest exponent shown in plain form: with g2, 150 gives "150.00",
        // but 1500 has exponent 3 and gives "1.50e+03".
        if (d.exponent >= -4 && d.exponent <= digits) {
            const std::wstring text =
                insertThousandsSeparators(localizeDecimalPoint(realForm(value, digits), style), style);
            return signFlag ? addSign(text) : text;
        }
        normalise(d, tolerance);
    } else if (isEngineeringLetter(letter)) {
        normalise(d, tolerance);
        // Lowers the exponent to a multiple of 3 and moves the same power of ten into the
        // mantissa. Taking r from the decimals keeps the number of significant digits: 12300 with
        // h3 has exponent 4, so r is 1 and the text is "12.30e+03".
        const std::int32_t r = positiveModulo3(d.exponent);
        d.exponent -= r;
        digits -= r;
        d.mantissa *= kEngineeringFactors[static_cast<std::size_t>(r)];
    } else {
        normalise(d, tolerance);
        // normalise() has moved the exponent of a zero to -1, and this puts it back to 0. The
        // first test spares large numbers, whose tolerance outgrows their mantissa: for 1e20 it is
        // about 22204.
        if (tolerance < 1.0 && std::fabs(d.mantissa) < tolerance)
            d.exponent = 0;
    }
    std::wstring text;
    // The engineering form can use up its decimals. With h1, 123456 has mantissa 123.456 and
    // digits -1: the style then decides between rounding to tens, "120e+03", and to whole numbers,
    // "123e+03".
    if (digits > 0)
        text = localizeDecimalPoint(realForm(d.mantissa, digits), style);
    else
        text = integerForm(d.mantissa, style.mantissaKeepsSignificance ? -digits : 0);
    text += exponentText(d.exponent, letter);
    return (signFlag && isDigit(text.front())) ? L"+" + text : text;
}

// Shows at least two digits: 5 gives "e+05" and -12 gives "e-12". The magnitude is taken in 64
// bits because the lowest 32-bit value has no positive counterpart in 32.
std::wstring exponentText(std::int32_t exponent, wchar_t letter) {
    const bool lower = letter == L'e' || letter == L'g' || letter == L'h';
    std::wstring text(1, lower ? L'e' : L'E');
    text += exponent < 0 ? L'-' : L'+';
    const std::int64_t magnitude = std::abs(static_cast<std::int64_t>(exponent));
    if (magnitude < 10)
        text += L'0';
    return text + std::to_wstring(magnitude);
}

std::wstring addSign(const std::wstring& text) {
    if (text.empty() || text.front() == L'-')
        return text;   // the rounded text already carries its minus only when it shows a non-zero digit
    return L"+" + text;
}

// Must run before the grouping: a thousands separator of "." would otherwise be taken for the
// point.
std::wstring localizeDecimalPoint(const std::wstring& text, const Style& style) {
    if (style.decimalPoint.empty() || style.decimalPoint.front() == L'.')
        return text;
    std::wstring result = text;
    if (const std::size_t p = result.find(L'.'); p != std::wstring::npos)
        result[p] = style.decimalPoint.front();
    return result;
}

// Inserts from the right, with distances counted from the end and the inserted separators added to
// them. With "." between groups of 3 and "," as the point, "1234567,5" starts at distance 3 + 2 =
// 5, giving "1234.567,5", then at 9, giving "1.234.567,5".
std::wstring insertThousandsSeparators(const std::wstring& text, const Style& style) {
    if (style.thousandsSeparator.empty() || style.groupSize < 1)
        return text;
    if (text.find_first_of(L"eEgGhH") != std::wstring::npos)
        return text;
    const std::wstring& point = style.decimalPoint.empty() ? std::wstring(L".") : style.decimalPoint;
    const auto separatorSize = static_cast<std::int64_t>(style.thousandsSeparator.size());
    std::wstring result = text;
    auto length = static_cast<std::int64_t>(result.size());
    std::int64_t fromEnd = style.groupSize;   // distance of the next insertion point from the end
    if (const std::size_t p = result.rfind(point); p != std::wstring::npos)
        fromEnd += length - static_cast<std::int64_t>(p);
    while (length > fromEnd) {
        const auto position = static_cast<std::size_t>(length - fromEnd);
        // Keeps "-123" from becoming "-,123".
        if (result[position - 1] != L'-') {
            result.insert(position, style.thousandsSeparator);
            length += separatorSize;
        }
        fromEnd += style.groupSize + separatorSize;
    }
    return result;
}

std::wstring fitToWidth(const std::wstring& text, std::int64_t width, wchar_t fill) {
    const auto length = static_cast<std::int64_t>(text.size());
    if (length >= width)
        return text;   // never cut digits off the front of a number
    return std::wstring(static_cast<std::size_t>(width - length), fill) + text;
}

// Chooses one specifier for the whole list, aiming at nine digits: fixed when decimals are needed,
// exponent when numbers are very large or small, else "u". {1.5, 22.25} needs at most 2 decimals
// and gives "f2".
std::wstring findSpecifier(const std::vector<double>& values) {
    if (values.empty())
        return L"u";
    double largest = 0.0;
    for (const double v : values)
        largest = std::max(largest, std::fabs(v));
    // Scaled to the largest value, so that rounding noise does not choose the format: next to 1000
    // the tolerance is about 2.2e-13, and 1e-14 is passed over.
    const double tolerance = kDoubleEpsilon * largest + kDoubleEpsilon;

    enum { kGeneral, kFixed, kExponent } mode = kGeneral;
    std::int32_t maxSignificant = 0;
    std::int32_t maxInteger = 0;
    std::int32_t maxFraction = 0;
    std::int32_t fractionLimit = 9;
    for (const double v : values) {
        if (!std::isfinite(v) || v > kNumberLimit || v < -kNumberLimit || std::fabs(v) < tolerance)
            continue;
        const std::int32_t e = exponentOf(std::fabs(v));
        // The mantissa is written instead of the value so that the text has no exponent and its
        // length counts digits. 0.00125 gives "1.25", so 3 significant digits, -2 integer digits
        // and 5 decimals.
        const std::wstring text = general(mantissaOf(std::fabs(v), e), kDefaultDigits);
        const auto significant =
            static_cast<std::int32_t>(text.size()) - (text.find(L'.') != std::wstring::npos ? 1 : 0);
        const std::int32_t integerDigits = e + 1;
        const std::int32_t fractionDigits = significant - integerDigits;
        maxSignificant = std::max(maxSignificant, significant);
        if (mode == kExponent)
            continue;
        maxInteger = std::max(maxInteger, integerDigits);
        maxFraction = std::max(maxFraction, fractionDigits);
        if (integerDigits > 9 || (e < -4 && fractionDigits > 5)) {
            mode = kExponent;
        } else if (fractionDigits > 0) {
            mode = kFixed;
            // Keeps the total at nine digits: {12345, 0.123456} needs 5 + 6, so the limit becomes
            // 4 and the result "f4".
            if (maxInteger + maxFraction > 9)
                fractionLimit = 9 - maxInteger;
        }
    }
    if (mode == kFixed)
        return L"f" + std::to_wstring(std::min(maxFraction, fractionLimit));
    if (mode == kExponent)
        return L"e" + std::to_wstring(std::min(maxSignificant - 1, 9));
    return L"u";
}

// column.point must be set before the call; only the two widths are written. A minus counts toward
// the integer width, so -12.5 and 3.125 with a "." point give 3 and 3.
void measureColumn(const std::vector<double>& values, std::int32_t significantDigits, Column& column) {
    column.intDigits = 0;
    column.fracDigits = 0;
    bool sawPoint = false;
    for (const double v : values) {
        const std::wstring text = general(v, significantDigits);
        const std::size_t p = text.find(column.point);
        if (p == std::wstring::npos) {
            column.intDigits = std::max(column.intDigits, static_cast<std::int64_t>(text.size()));
            continue;
        }
        column.fracDigits =
            std::max(column.fracDigits, static_cast<std::int64_t>(text.size() - p - column.point.size()));
        column.intDigits = std::max(column.intDigits, static_cast<std::int64_t>(p));
        sawPoint = true;
    }
    // -1 tells fixedWidthText() neither to round nor to add a fraction.
    if (!sawPoint)
        column.fracDigits = -1;
}

void measureColumn(const std::vector<std::wstring>& integerTexts, Column& column) {
    column.intDigits = 0;
    column.fracDigits = -1;
    for (const std::wstring& text : integerTexts)
        column.intDigits = std::max(column.intDigits, static_cast<std::int64_t>(text.size()));
}

// Rounds or pads the fraction first, then fills on the left so that the points line up. With 3
// integer digits, 2 decimals and a blank fill, 1.23456 becomes "1.23" and gets two blanks in
// front.
std::wstring fixedWidthText(double value, const Column& column) {
    std::wstring text = general(value, kColumnDigits);
    if (column.fracDigits != -1) {
        const std::size_t p = text.find(column.point);
        const bool tooLong = p != std::wstring::npos &&
            static_cast<std::int64_t>(text.size() - p - column.point.size()) > column.fracDigits;
        if (tooLong) {
            const auto decimals = static_cast<std::int16_t>(std::min<std::int64_t>(column.fracDigits, 400));
            text = dropMinusOfZero(general(pzMath::round(value, decimals), kColumnDigits));
        }
        text = padFraction(text, column);
    }
    if (column.intDigits == -1)
        return text;
    const std::size_t p = text.find(column.point);
    if (p == std::wstring::npos)
        return fixedWidthInteger(text, column);
    if (static_cast<std::int64_t>(p) > column.intDigits)
        return L"?";
    return std::wstring(static_cast<std::size_t>(column.intDigits - static_cast<std::int64_t>(p)), column.fill) + text;
}

// The width counts a minus too, and -1 turns the padding off.
std::wstring fixedWidthInteger(const std::wstring& integerText, const Column& column) {
    if (column.intDigits == -1)
        return integerText;
    if (static_cast<std::int64_t>(integerText.size()) > column.intDigits)
        return L"?";   // a number wider than its field is marked, never cut short
    return fitToWidth(integerText, column.intDigits, column.fill);
}

} // namespace Trelvin::pzNumberText
