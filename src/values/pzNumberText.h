#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The number rendering that both number formatters share: the parsing of a number
// specifier (sign flag, scale, letter, precision), the nine forms behind its letters, the
// rounding and sign rule, the decimal point, the thousands separators, the choice of a
// specifier for a list of values and the aligned columns of fixed-width output.
//
// Rounding takes two rules. The integer form ("i"), mantissas shown without decimals and
// the fixed-width columns round half away from zero. The forms that show decimals ("f",
// "u" and mantissas with decimals) round the exact binary value to the nearest text, so a
// true tie, which only a value binary holds exactly can be, goes to the even digit: "f2" of
// 0.125 gives "0.12" and "f0" of 2.5 gives "2.", while 0.15, held a little below the tie,
// gives "0.1" with "f1". Everywhere a number keeps its minus exactly when its rounded text
// shows a non-zero digit.
// Every conversion is locale-independent ("." as the point, no grouping) until the
// style puts in its own point and separators.
namespace Trelvin::pzNumberText {

// The characters a formatter puts into its numbers.
struct Style {
    std::wstring decimalPoint = L".";  // its first character replaces "."; the whole text bounds the integer part
    std::wstring thousandsSeparator;   // empty: no separators
    std::int32_t groupSize = 3;        // digits per group; below 1: no grouping
    // The engineering and exponent forms with a precision below 1 round the mantissa to
    // whole tens and hundreds when this is set (the count of significant digits then
    // holds), and to a whole number otherwise.
    bool mantissaKeepsSignificance = false;
};

// A parsed specifier such as "+-3f2".
struct Specifier {
    wchar_t letter = L'u';
    std::int32_t precision = 0;
    std::int32_t scale = 0;   // the value is multiplied by 10 to this power first
    bool signFlag = false;
};

// Why a specifier cannot be read; each formatter maps these to its own error numbers.
enum class Fault {
    kNone,
    kLastCharacter,        // neither a digit nor "u" at the end
    kDigitAfterDefault,    // a precision after "u"
    kOnePrefix,            // one character before the letter, neither digit nor "+"
    kTwoPrefixNoDigit,     // two characters before the letter, the second no digit
    kTwoPrefixSign,        // two characters before the letter, the first neither "+" nor "-"
    kThreePrefixNoDigit,   // three characters before the letter, the third no digit
    kThreePrefixSign,      // three characters before the letter, not "+" and "-" first
    kLongPrefix,           // more than three characters before the letter
    kNoLetter,             // a lone precision digit
    kBadLetter,            // the letter is none of "uifeEgGhH"
};

inline constexpr const wchar_t* kFormatCharacters = L"uifeEgGhH";

bool isFormatCharacter(wchar_t c);
bool isDigit(wchar_t c);
// 1 to 9 for "1" to "9", 0 for every other character.
std::int32_t toDigit(wchar_t c);

// Reads a non-empty specifier; on kNone `out` holds its parts.
Fault parseSpecifier(const std::wstring& specifier, Specifier& out);
// The lenient check of user texts: every specifier ending in "u" passes, and an empty one.
bool isAcceptedSpecifier(const std::wstring& specifier);
// The number text of a parsed specifier (scale applied here).
std::wstring render(double value, const Specifier& specifier, const Style& style);

// Plain conversions in the classic conventions.
std::wstring general(double value, std::int32_t significantDigits);   // as "%.*g"
std::wstring fixed(double value, std::int32_t decimals);              // as "%.*f"

// The forms behind the letters.
std::wstring defaultForm(double value, const Style& style);                 // "u"
std::wstring integerForm(double value, std::int32_t roundedPlaces);         // "i"
std::wstring realForm(double value, std::int32_t decimals);                 // "f", before localizing
std::wstring exponentialForm(double value, std::int32_t digits, wchar_t letter, bool signFlag,
                             const Style& style);                           // "eEgGhH"
std::wstring exponentText(std::int32_t exponent, wchar_t letter);
std::wstring addSign(const std::wstring& text);
std::wstring localizeDecimalPoint(const std::wstring& text, const Style& style);
std::wstring insertThousandsSeparators(const std::wstring& text, const Style& style);

// The text right-aligned in a field of `width` characters; a longer text stays whole.
std::wstring fitToWidth(const std::wstring& text, std::int64_t width, wchar_t fill);

// The bare specifier ("u", "f" and a count, "e" and a count) that shows every value.
std::wstring findSpecifier(const std::vector<double>& values);

// Fixed-width columns. A count of -1 is undefined.
struct Column {
    std::int64_t intDigits = -1;
    std::int64_t fracDigits = -1;
    wchar_t fill = L' ';
    std::wstring point = L".";
};
// Widest integer part and longest fraction of the values written with the given digits.
void measureColumn(const std::vector<double>& values, std::int32_t significantDigits, Column& column);
// The decimal texts of integers, for measuring them.
template <typename Integer>
std::vector<std::wstring> integerTexts(const std::vector<Integer>& values) {
    std::vector<std::wstring> texts;
    texts.reserve(values.size());
    for (const Integer v : values)
        texts.push_back(std::to_wstring(v));
    return texts;
}
// Widest decimal text of the integers; no fraction.
void measureColumn(const std::vector<std::wstring>& integerTexts, Column& column);
std::wstring fixedWidthText(double value, const Column& column);
std::wstring fixedWidthInteger(const std::wstring& integerText, const Column& column);

} // namespace Trelvin::pzNumberText
