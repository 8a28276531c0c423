#pragma once

#include <cstdint>

namespace Trelvin {

// The element model's fixed limits, and whether white space may stand around unit names.
class pzSettingsConfiguration {
public:
    pzSettingsConfiguration() = delete;

    static constexpr std::int32_t kMaxNumOfDashSegments = 100;
    static constexpr std::int32_t kMaxNumOfGradientColors = 10;
    static constexpr std::int32_t kMaxNumOfResourcePicts = 42;
    static constexpr std::int32_t kMaxNumOfColorPatterns = 64;
    static constexpr std::int32_t kMaxNumOfBWPatterns = 64;
    static constexpr std::int32_t kMaxNumOfOutputTargets = 100;
    static constexpr std::int32_t kMaxSubViewLevels = 100;
    static constexpr std::int32_t kMaxNumOfStyles = 10000;
    static constexpr std::int32_t kMaxNumOfObjects = -1;   // no limit
    static constexpr std::int32_t kUndefined = -1;

    // Always false: unit names are trimmed before they are matched.
    static bool doAllowWhiteSpace() { return false; }
};

} // namespace Trelvin
