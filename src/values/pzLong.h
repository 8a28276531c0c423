#pragma once

#include "values/pzScalar.h"

#include <cstdint>
#include <string>

// A 32-bit integer as a typed script value.
class pzLong : public pzScalar<std::int32_t, pzLong> {
public:
    static constexpr const wchar_t* kClassName = L"pzLong";
    static constexpr std::int16_t kID = pzPrimitive::kLong;
    static constexpr const wchar_t* kDumpLabel = L"long value: ";

    using pzScalar::pzScalar;
    pzLong() = default;
    pzLong(const pzLong& other) = default;
    ~pzLong() override;

    // pzError::kNoError for an optional sign and digits, else pzError::kValueError.
    static std::int16_t verifySyntax(const std::wstring& text);
};
