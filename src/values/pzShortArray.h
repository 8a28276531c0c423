/*
 * Binds the shared number-array body to 16-bit integers, adding its own constants.
 */
#pragma once

#include "values/pzNumberArray.h"
#include "values/pzShort.h"

#include <cstdint>

// A list of 16-bit integers as a typed script value.
class pzShortArray : public pzNumberArray<std::int16_t, pzShortArray, pzShort> {
public:
    static constexpr const wchar_t* kClassName = L"pzShortArray";
    static constexpr std::int16_t kID = pzPrimitive::kShortArray;
    static constexpr const wchar_t* kDumpLabel = L"vector<short> values: ";

    using pzNumberArray::pzNumberArray;
    // The using declaration does not inherit default and copy constructors, so both are declared
    // here.
    pzShortArray() = default;
    pzShortArray(const pzShortArray& other) = default;
    ~pzShortArray() override;
};
