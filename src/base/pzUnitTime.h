/*
 * Holds the duration units, with names and factors in matching id order, and declares the
 * conversions to seconds.
 */
#pragma once

#include <cstdint>

namespace Trelvin {

class pzString;

// Durations in seconds (the base unit).
class pzUnitTime {
public:
    pzUnitTime() = delete;

    static constexpr std::int32_t kMilliseconds = 1;
    static constexpr std::int32_t kSeconds = 2;
    static constexpr std::int32_t kMinutes = 3;
    static constexpr std::int32_t kHours = 4;
    static constexpr std::int32_t kNumOfMetrics = 4;
    static constexpr std::int32_t kBaseMetricID = kSeconds;

    static constexpr const wchar_t* kMetrics[kNumOfMetrics] = {L"ms", L"s", L"min", L"h"};
    // Row i, column j: how many units j make one unit i. Conversion reads only the seconds column,
    // so 2 h gives 2 * 3600.0 = 7200.
    static constexpr double kMetricFactors[kNumOfMetrics][kNumOfMetrics] = {
        {1.0, 0.001, 1.6666666666666667e-05, 2.7777777777777776e-07},
        {1000.0, 1.0, 0.016666666666666666, 0.0002777777777777778},
        {60000.0, 60.0, 1.0, 0.016666666666666666},
        {3600000.0, 3600.0, 60.0, 1.0},
    };

    // Throws kInvalidMetric for an id outside 1 to kNumOfMetrics.
    static double toBase(double value, std::int32_t unitId);
    static double toBase(const pzString& text);   // "1.5min", "250ms", "2 h", "12"
    static std::int32_t getBaseMetricID() { return kBaseMetricID; }
};

} // namespace Trelvin
