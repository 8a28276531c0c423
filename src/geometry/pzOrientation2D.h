#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// An orientation mode with the angle of a fixed orientation; the angle's unit is the caller's.
class pzOrientation2D {
public:
    static constexpr std::int32_t kNone = 0;
    static constexpr std::int32_t kAutomatic = 1;
    static constexpr std::int32_t kFixed = 2;

    pzOrientation2D() = default;
    pzOrientation2D(std::int32_t type, double angle) : mType(type), mAngle(angle) {}

    std::int32_t getType() const { return mType; }
    double getAngle() const { return mAngle; }

    // Same mode and angles within 0.0001, whatever the mode.
    bool operator==(const pzOrientation2D& other) const;
    bool operator!=(const pzOrientation2D& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

private:
    std::int32_t mType = kNone;
    double mAngle = 0.0;
};

} // namespace Trelvin
