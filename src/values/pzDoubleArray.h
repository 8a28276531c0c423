/*
 * Binds the number array template to double and pzDouble, adding only the class name, id and dump
 * label; the other constructors are inherited from the template.
 */
#pragma once

#include "values/pzNumberArray.h"
#include "values/pzDouble.h"

#include <cstdint>

// A list of double-precision numbers as a typed script value.
class pzDoubleArray : public pzNumberArray<double, pzDoubleArray, pzDouble> {
public:
    static constexpr const wchar_t* kClassName = L"pzDoubleArray";
    static constexpr std::int16_t kID = pzPrimitive::kDoubleArray;
    static constexpr const wchar_t* kDumpLabel = L"vector<double> values";

    using pzNumberArray::pzNumberArray;
    pzDoubleArray() = default;
    pzDoubleArray(const pzDoubleArray& other) = default;
    ~pzDoubleArray() override;
};
