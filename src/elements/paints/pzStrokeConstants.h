#pragma once

#include <cstdint>

namespace Trelvin {

// The numeric codes of the element model's strokes.
class pzStrokeConstants {
public:
    // Class ids of the stroke kinds.
    static constexpr std::int32_t kUndefined = 0;
    static constexpr std::int32_t kBasic = 1;
    static constexpr std::int32_t kWave = 2;
    static constexpr std::int32_t kMarker = 3;
    static constexpr std::int32_t kText = 4;
    // Line caps.
    static constexpr std::int32_t kCapFlat = 1;
    static constexpr std::int32_t kCapSquare = 2;
    static constexpr std::int32_t kCapRound = 3;
    static constexpr std::int32_t kCapTriangle = 4;
    // Line joins.
    static constexpr std::int32_t kJoinMiter = 1;
    static constexpr std::int32_t kJoinRound = 2;
    static constexpr std::int32_t kJoinBevel = 3;
    // Advisory limits: the essentials store whatever they are given.
    static constexpr double kMaxLineThickness = 10000.0;
    static constexpr double kMaxMiterLimit = 10000.0;
};

} // namespace Trelvin
