#pragma once

#include "values/pzScalar.h"

#include <cstdint>
#include <string>

// A 16-bit integer as a typed script value.
class pzShort : public pzScalar<std::int16_t, pzShort> {
public:
    static constexpr const wchar_t* kClassName = L"pzShort";
    static constexpr std::int16_t kID = pzPrimitive::kShort;
    static constexpr const wchar_t* kDumpLabel = L"short value: ";

    using pzScalar::pzScalar;
    pzShort() = default;
    pzShort(const pzShort& other) = default;
    ~pzShort() override;

    // pzError::kNoError for an optional sign and digits, else pzError::kValueError.
    static std::int16_t verifySyntax(const std::wstring& text);
};
