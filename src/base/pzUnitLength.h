#pragma once

#include <cstdint>

namespace Trelvin {

class pzString;

// Lengths in pixels (the base unit): 1 px = 1 pt = 1/72 in, 1 pc = 12 pt, 1 in = 25.4 mm.
class pzUnitLength {
public:
    pzUnitLength() = delete;

    static constexpr std::int32_t kPixel = 1;
    static constexpr std::int32_t kPoint = 2;
    static constexpr std::int32_t kPica = 3;
    static constexpr std::int32_t kMillimeter = 4;
    static constexpr std::int32_t kCentimeter = 5;
    static constexpr std::int32_t kMeter = 6;
    static constexpr std::int32_t kInch = 7;
    static constexpr std::int32_t kFoot = 8;
    static constexpr std::int32_t kNumOfMetrics = 8;
    static constexpr std::int32_t kBaseMetricID = kPixel;

    // Unit names by id - 1.
    static constexpr const wchar_t* kMetrics[kNumOfMetrics] = {L"px", L"pt", L"pc", L"mm", L"cm", L"m", L"in", L"ft"};
    // Row i, column j: how many units j make one unit i.
    static constexpr double kMetricFactors[kNumOfMetrics][kNumOfMetrics] = {
        {1.0, 1.0, 0.08333333333333333, 0.3527777777777778, 0.035277777777777776, 0.00035277777777777776,
         0.013888888888888888, 0.0011574074074074073},
        {1.0, 1.0, 0.08333333333333333, 0.3527777777777778, 0.035277777777777776, 0.00035277777777777776,
         0.013888888888888888, 0.0011574074074074073},
        {12.0, 12.0, 1.0, 4.233333333333333, 0.42333333333333334, 0.004233333333333334, 0.16666666666666666,
         0.013888888888888888},
        {2.8346456692913384, 2.8346456692913384, 0.23622047244094488, 1.0, 0.1, 0.001, 0.03937007874015748,
         0.0032808398950131233},
        {28.346456692913385, 28.346456692913385, 2.3622047244094486, 10.0, 1.0, 0.01, 0.39370078740157477,
         0.03280839895013123},
        {2834.6456692913384, 2834.6456692913384, 236.2204724409449, 1000.0, 100.0, 1.0, 39.37007874015748,
         3.2808398950131235},
        {72.0, 72.0, 6.0, 25.4, 2.54, 0.0254, 1.0, 0.08333333333333333},
        {864.0, 864.0, 72.0, 304.8, 30.48, 0.3048, 12.0, 1.0},
    };

    // Throws kInvalidMetric for an id outside 1 to kNumOfMetrics.
    static double toBase(double value, std::int32_t unitId);
    // A number with an optional unit name ("12.5mm", "12.5 mm", "12"); unknown names throw
    // kInvalidMetric, an unreadable number kStreamError.
    static double toBase(const pzString& text);
    static std::int32_t getBaseMetricID() { return kBaseMetricID; }
};

} // namespace Trelvin
