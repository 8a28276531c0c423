/*
 * Checks whether a text is written as an integer, a fixed-point number or a real number, without
 * converting it or testing its range. Each check is one template that walks the characters once,
 * keeps a few flags or counts and stops at the first character out of place. The named functions
 * at the end apply the templates to wide and narrow text, so both follow the same rules. The
 * answer is pzError::kNoError or pzError::kValueError.
 */
#include "values/pzScalar.h"

#include "base/pzCharUtils.h"
#include "errors/pzError.h"

namespace pzNumberSyntax {
namespace {

using Trelvin::pzCharUtils;

bool isSign(wchar_t c) { return c == L'+' || c == L'-'; }

// The characters as code points, whatever the width of the text.
template <class Char>
wchar_t codeOf(Char c) {
    // A plain char may be signed, so it goes through unsigned char first; otherwise a byte such as
    // 0xE9 could be sign-extended instead of becoming 233.
    if constexpr (std::is_same_v<Char, char>)
        return static_cast<wchar_t>(static_cast<unsigned char>(c));
    else
        return c;
}

std::int16_t verdict(bool valid) { return valid ? pzError::kNoError : pzError::kValueError; }

} // namespace

template <class Char>
std::int16_t integerOf(std::basic_string_view<Char> text) {
    bool digitSeen = false;
    bool signSeen = false;
    for (const Char unit : text) {
        const wchar_t c = codeOf(unit);
        if (pzCharUtils::isDigit(c)) {
            digitSeen = true;
        } else if (isSign(c) && !digitSeen && !signSeen) {
            // One sign is accepted, and only before the first digit: "+5" passes while "5-" and
            // "--5" fail.
            signSeen = true;
        } else {
            return pzError::kValueError;
        }
    }
    // An empty text or a lone sign reaches this line without a digit and is refused.
    return verdict(digitSeen);
}

// A sign only first, a point at most once, digits anywhere; at least one digit.
template <class Char>
std::int16_t fixedPointOf(std::basic_string_view<Char> text) {
    bool digitSeen = false;
    bool signSeen = false;
    bool pointSeen = false;
    for (const Char unit : text) {
        const wchar_t c = codeOf(unit);
        if (pzCharUtils::isDigit(c)) {
            digitSeen = true;
        } else if (isSign(c) && !digitSeen && !signSeen && !pointSeen) {
            signSeen = true;
        } else if (c == L'.' && !pointSeen) {
            // The point needs no digits on either side by itself, so "5." and "-.5" pass, but "."
            // alone fails the final digit test.
            pointSeen = true;
        } else {
            return pzError::kValueError;
        }
    }
    return verdict(digitSeen);
}

// Mantissa digits and exponent digits are counted apart: the exponent letter needs a
// mantissa digit before it and an exponent digit after it, and no point may follow it.
template <class Char>
std::int16_t realOf(std::basic_string_view<Char> text) {
    std::int32_t mantissaDigits = 0;
    std::int32_t exponentDigits = 0;
    bool mantissaSign = false;
    bool exponentSign = false;
    bool pointSeen = false;
    bool exponentSeen = false;
    for (const Char unit : text) {
        const wchar_t c = codeOf(unit);
        if (pzCharUtils::isDigit(c)) {
            // For "1.5e-3" the mantissa count reaches 2, the letter switches counting over, and
            // the exponent count ends at 1.
            ++(exponentSeen ? exponentDigits : mantissaDigits);
        } else if (isSign(c)) {
            // Each part may have its own sign, ahead of its digits; in the mantissa it must also
            // precede the point.
            const bool allowed = exponentSeen ? (exponentDigits == 0 && !exponentSign)
                                              : (mantissaDigits == 0 && !mantissaSign && !pointSeen);
            if (!allowed)
                return pzError::kValueError;
            (exponentSeen ? exponentSign : mantissaSign) = true;
        } else if (c == L'.') {
            if (pointSeen || exponentSeen)
                return pzError::kValueError;
            pointSeen = true;
        } else if (c == L'e' || c == L'E') {
            if (exponentSeen || mantissaDigits == 0)
                return pzError::kValueError;
            exponentSeen = true;
        } else {
            return pzError::kValueError;
        }
    }
    // Rejects a text that stops too early, such as "1e" or "1e-", where no exponent digit has
    // followed.
    return verdict(exponentSeen ? exponentDigits > 0 : mantissaDigits > 0);
}

// The type of the view selects the character type of the template, so narrow text is checked
// without being widened into a new string.
std::int16_t integer(std::wstring_view text) { return integerOf(text); }
std::int16_t fixedPoint(std::wstring_view text) { return fixedPointOf(text); }
std::int16_t real(std::wstring_view text) { return realOf(text); }
std::int16_t integer(std::string_view text) { return integerOf(text); }
std::int16_t fixedPoint(std::string_view text) { return fixedPointOf(text); }
std::int16_t real(std::string_view text) { return realOf(text); }

} // namespace pzNumberSyntax
