/*
 * Binds the shared number list to 32-bit integers: the constants below give the base its class
 * name, id and dump label, and pzLong checks syntax and range.
 */
#pragma once

#include "values/pzNumberArray.h"
#include "values/pzLong.h"

#include <cstdint>

// A list of 32-bit integers as a typed script value.
class pzLongArray : public pzNumberArray<std::int32_t, pzLongArray, pzLong> {
public:
    static constexpr const wchar_t* kClassName = L"pzLongArray";
    static constexpr std::int16_t kID = pzPrimitive::kLongArray;
    static constexpr const wchar_t* kDumpLabel = L"vector<long> values";

    using pzNumberArray::pzNumberArray;
    pzLongArray() = default;
    pzLongArray(const pzLongArray& other) = default;
    ~pzLongArray() override;
};
