#pragma once

#include "values/pzScalar.h"

#include <cstdint>
#include <string>

// A single-precision number as a typed script value.
class pzFloat : public pzScalar<float, pzFloat> {
public:
    static constexpr const wchar_t* kClassName = L"pzFloat";
    static constexpr std::int16_t kID = pzPrimitive::kFloat;
    static constexpr const wchar_t* kDumpLabel = L"float value: ";

    using pzScalar::pzScalar;
    pzFloat() = default;
    pzFloat(const pzFloat& other) = default;
    ~pzFloat() override;

    // pzError::kNoError for an optional sign and digits with at most one point,
    // else pzError::kValueError.
    static std::int16_t verifySyntax(const std::wstring& text);
};
