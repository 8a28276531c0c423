#pragma once

#include "values/pzNumberArray.h"
#include "values/pzFloat.h"

#include <cstdint>

// A list of single-precision numbers as a typed script value (angles, colours, polygons, strokes).
class pzFloatArray : public pzNumberArray<float, pzFloatArray, pzFloat> {
public:
    static constexpr const wchar_t* kClassName = L"pzFloatArray";
    static constexpr std::int16_t kID = pzPrimitive::kFloatArray;
    static constexpr const wchar_t* kDumpLabel = L"vector<float> values";

    using pzNumberArray::pzNumberArray;
    pzFloatArray() = default;
    pzFloatArray(const pzFloatArray& other) = default;
    ~pzFloatArray() override;
};
