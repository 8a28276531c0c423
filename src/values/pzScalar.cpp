#include "values/pzScalar.h"

#include "base/pzCharUtils.h"
#include "errors/pzError.h"

namespace pzNumberSyntax {
namespace {

using Trelvin::pzCharUtils;

bool isSign(wchar_t c) { return c == L'+' || c == L'-'; }

std::int16_t verdict(bool valid) { return valid ? pzError::kNoError : pzError::kValueError; }

} // namespace

std::int16_t integer(const std::wstring& text) {
    bool digitSeen = false;
    bool signSeen = false;
    for (const wchar_t c : text) {
        if (pzCharUtils::isDigit(c)) {
            digitSeen = true;
        } else if (isSign(c) && !digitSeen && !signSeen) {
            signSeen = true;
        } else {
            return pzError::kValueError;
        }
    }
    return verdict(digitSeen);
}

// A sign only first, a point at most once, digits anywhere; at least one digit.
std::int16_t fixedPoint(const std::wstring& text) {
    bool digitSeen = false;
    bool signSeen = false;
    bool pointSeen = false;
    for (const wchar_t c : text) {
        if (pzCharUtils::isDigit(c)) {
            digitSeen = true;
        } else if (isSign(c) && !digitSeen && !signSeen && !pointSeen) {
            signSeen = true;
        } else if (c == L'.' && !pointSeen) {
            pointSeen = true;
        } else {
            return pzError::kValueError;
        }
    }
    return verdict(digitSeen);
}

// Mantissa digits and exponent digits are counted apart: the exponent letter needs a
// mantissa digit before it and an exponent digit after it, and no point may follow it.
std::int16_t real(const std::wstring& text) {
    std::int32_t mantissaDigits = 0;
    std::int32_t exponentDigits = 0;
    bool mantissaSign = false;
    bool exponentSign = false;
    bool pointSeen = false;
    bool exponentSeen = false;
    for (const wchar_t c : text) {
        if (pzCharUtils::isDigit(c)) {
            ++(exponentSeen ? exponentDigits : mantissaDigits);
        } else if (isSign(c)) {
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
    return verdict(exponentSeen ? exponentDigits > 0 : mantissaDigits > 0);
}

} // namespace pzNumberSyntax
