/*
 * Turns numbers and free texts into pieces that can stand in an XML document. Numbers are cut to
 * six significant digits or written with fixed decimals, while texts are rebuilt character by
 * character. All three text functions pass characters through the same XML check, so an
 * inadmissible one is replaced rather than dropped.
 */
#include "devices/svg/pzSVGFormat.h"

#include "values/pzNumberText.h"

#include <cmath>

namespace pzSVGFormat {

namespace {

// Below this magnitude a number is written as "0": it keeps "-0" and the exponent forms
// of tiny values out of the document.
constexpr double kZeroLimit = 1e-6;
constexpr std::int32_t kSignificantDigits = 6;
constexpr std::int32_t kFixedDecimals = 6;
// At least four hexadecimal digits in a character reference.
constexpr std::size_t kReferenceDigits = 4;
constexpr char32_t kReplacementCharacter = 0xFFFD;

// Each wchar_t counts as a whole code point, so a lone surrogate half ends up as the replacement
// character.
char32_t codePoint(wchar_t c) { return static_cast<char32_t>(c); }

// The character itself when XML admits it, the replacement character otherwise.
char32_t admitted(wchar_t c) {
    const char32_t code = codePoint(c);
    return isXMLCharacter(code) ? code : kReplacementCharacter;
}

std::wstring hexDigits(char32_t code) {
    static constexpr wchar_t kDigits[] = L"0123456789abcdef";
    std::wstring digits;
    // The loop runs at least once, so code 0 still gives a digit. For 0x41 it collects 41, which
    // is then padded to 0041.
    do {
        digits.insert(digits.begin(), kDigits[code & 0xFU]);
        code >>= 4U;
    } while (code != 0);
    if (digits.size() < kReferenceDigits)
        digits.insert(0, kReferenceDigits - digits.size(), L'0');
    return digits;
}

} // namespace

std::wstring toString(double value) {
    if (!std::isfinite(value) || std::fabs(value) < kZeroLimit)
        return L"0";
    const std::wstring general = Trelvin::pzNumberText::general(value, kSignificantDigits);
    // The exponent is looked for after rounding: 999999.7 becomes 1e+06 at six digits and is
    // therefore written as 999999.700000.
    if (general.find(L'e') == std::wstring::npos)
        return general;
    return Trelvin::pzNumberText::fixed(value, kFixedDecimals);
}

// Unlike toString() this has no lower limit and no fixed form, so exponents can appear.
std::wstring generalNumber(double value) {
    if (!std::isfinite(value))
        return L"0";
    return Trelvin::pzNumberText::general(value, kSignificantDigits);
}

bool isXMLCharacter(char32_t c) {
    if (c == 0x9 || c == 0xA || c == 0xD)
        return true;
    if (c < 0x20)
        return false;
    if (c >= 0xD800 && c <= 0xDFFF)
        return false;
    if (c == 0xFFFE || c == 0xFFFF)
        return false;
    return c <= 0x10FFFF;
}

std::wstring characterReferences(const std::wstring& text) {
    std::wstring out;
    // A reference with four digits takes eight characters, such as the one for 0041.
    out.reserve(text.size() * 8);
    for (const wchar_t c : text) {
        out += L"&#x";
        out += hexDigits(admitted(c));
        out += L';';
    }
    return out;
}

std::wstring escapeMarkup(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    // A single pass over the source keeps the ampersands of the inserted entities from being
    // escaped again.
    for (const wchar_t c : text) {
        switch (c) {
        case L'&': out += L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        case L'"': out += L"&quot;"; break;
        case L'\'': out += L"&apos;"; break;
        default: out += static_cast<wchar_t>(admitted(c)); break;
        }
    }
    return out;
}

std::wstring commentText(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    for (const wchar_t c : text) {
        // The test looks at the output, not the source, so three hyphens in a row come out as
        // hyphens with single blanks between them.
        if (c == L'-' && !out.empty() && out.back() == L'-')
            out += L' ';
        out += static_cast<wchar_t>(admitted(c));
    }
    return out;
}

} // namespace pzSVGFormat
