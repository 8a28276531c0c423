#pragma once

#include <cstdint>
#include <string>

// Numeric bounds of the script values and the upper bounds on objects, styles and
// sub-view nesting. The float and double minima are the smallest positive normal
// numbers, not the most negative ones.
class pzLimits {
public:
    pzLimits() = delete;

    static constexpr std::int16_t kMinShortValue = -32768;
    static constexpr std::int16_t kMaxShortValue = 32767;
    static constexpr std::int32_t kMinLongValue = -2147483647 - 1;
    static constexpr std::int32_t kMaxLongValue = 2147483647;
    static constexpr float kMinFloatValue = 1.17549435e-38F;
    static constexpr float kMaxFloatValue = 3.40282347e+38F;
    static constexpr float kFloatEpsilon = 1.1920929e-07F;
    static constexpr double kMinDoubleValue = 2.2250738585072014e-308;
    static constexpr double kMaxDoubleValue = 1.7976931348623157e+308;
    static constexpr double kDoubleEpsilon = 2.220446049250313e-16;
    static constexpr std::int32_t kUnlimited = -1;   // a limit field holding it sets no limit
    static constexpr std::int32_t kMaxNumOfObjects = 100000;
    static constexpr std::int32_t kMaxNumOfStyles = 10000;
    static constexpr std::int32_t kMaxSubViewLevels = 100;
    // The most series a chart's data may have, from the script (ChartData) or from a data file.
    static constexpr std::int32_t kMaxNumOfDataSeries = 10000;

    static const std::wstring kClassName;

    static void dump();
};
