#pragma once

#include <cstdint>

// The units of date-time axis steps and the orders of tick labels. The axis scaling owns
// these names (it derives from this class, so they read pzAxisScaling::kMonth there); they
// live here because the date-time label formats, a tier below the axes, choose label
// patterns by them.
struct pzScalingUnits {
    // Orders of tick marks and labels.
    static constexpr std::int16_t kMajor = 1;
    static constexpr std::int16_t kMinor = 2;

    // Steps, from the finest to the coarsest date-time unit.
    static constexpr std::int16_t kSecond = -19;
    static constexpr std::int16_t kSecond5 = -18;
    static constexpr std::int16_t kSecond10 = -17;
    static constexpr std::int16_t kSecond15 = -16;
    static constexpr std::int16_t kSecond20 = -15;
    static constexpr std::int16_t kSecond30 = -14;
    static constexpr std::int16_t kMinute = -13;
    static constexpr std::int16_t kMinute5 = -12;
    static constexpr std::int16_t kMinute10 = -11;
    static constexpr std::int16_t kMinute15 = -10;
    static constexpr std::int16_t kMinute20 = -9;
    static constexpr std::int16_t kMinute30 = -8;
    static constexpr std::int16_t kHour = -7;
    static constexpr std::int16_t kDay = -6;
    static constexpr std::int16_t kWeek = -5;
    static constexpr std::int16_t kMonth = -4;
    static constexpr std::int16_t kQuarter = -3;
    static constexpr std::int16_t kYear = -2;
    static constexpr std::int16_t kDateTimeDecimal = -1;
    static constexpr std::int16_t kUndefined = 0;
    static constexpr std::int16_t kNumberDecimal = 1;
};
