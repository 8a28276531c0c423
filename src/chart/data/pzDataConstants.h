#pragma once

#include <cstdint>

namespace Trelvin {

// The fixed values of the chart data layer: data types, coordinate systems, series flags,
// the missing-value tokens, the element separator of raw texts and the default limits.
class pzDataConstants {
public:
    pzDataConstants() = delete;

    static constexpr std::int16_t kUndefined = 0;
    static constexpr std::int16_t kInterval = 1;
    static constexpr std::int16_t kNumber = 2;
    static constexpr std::int16_t kDateTime = 3;
    static constexpr std::int16_t kDefaultDataType = kNumber;

    static constexpr std::int16_t kCartesian = 1;
    static constexpr std::int16_t kPolar = 2;

    static constexpr std::int16_t kRaw = 0;
    static constexpr std::int16_t kReverse = 1;
    static constexpr std::int16_t kSort = 2;
    static constexpr std::int16_t kUnique = 4;
    static constexpr std::int16_t kDefaultSeriesFlag = kRaw;

    static constexpr const wchar_t* kMissingToken1 = L"null";
    static constexpr const wchar_t* kMissingToken2 = L"NULL";
    static constexpr wchar_t kElementSeparator = L' ';
    // 0.99 times the largest finite double: every limit lies inside it, the missing value outside.
    static constexpr double kDefaultNumberLimit = 1.7797162035136925e308;
    // The value a missing element stands for: below every lower limit, so never valid.
    static constexpr double kMissingValue = -1.7976931348623157e+308;
};

} // namespace Trelvin
