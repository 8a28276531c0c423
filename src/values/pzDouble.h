#pragma once

#include "values/pzScalar.h"

#include <cstdint>
#include <string>

// A double-precision number as a typed script value.
class pzDouble : public pzScalar<double, pzDouble> {
public:
    static constexpr const wchar_t* kClassName = L"pzDouble";
    static constexpr std::int16_t kID = pzPrimitive::kDouble;
    static constexpr const wchar_t* kDumpLabel = L"double value: ";

    using pzScalar::pzScalar;
    pzDouble() = default;
    pzDouble(const pzDouble& other) = default;
    ~pzDouble() override;

    // pzError::kNoError for an optional sign, digits with at most one point and an
    // optional exponent, else pzError::kValueError.
    static std::int16_t verifySyntax(const std::wstring& text);
    // Whether every character is one of "0123456789-.+eE" (true for the empty text).
    static bool verifyCharacters(const std::wstring& text);
};
