/*
 * Holds three values that are set on construction and have no setters, so a profile changes only
 * when a whole one is assigned over it.
 */
#pragma once

#include <cstdint>

namespace Trelvin {

class pzString;

// The profile of a bar in the element model: kind (from 1), angle and flag.
class pzBarProfile {
public:
    // The kinds must stay consecutive from here, because serialize numbers its list of names by
    // counting up from kRect.
    static constexpr std::int32_t kRect = 1;
    static constexpr std::int32_t kOval = 2;
    static constexpr std::int32_t kPlate = 3;
    static constexpr std::int32_t kTriangle = 4;
    static constexpr std::int32_t kDiamond = 5;
    static constexpr std::int32_t kPentagon = 6;
    static constexpr std::int32_t kHexagon = 7;

    // Leaves angle and flag at 0, so it equals a profile built with the same type, 0.0 and 0.
    explicit pzBarProfile(std::int32_t type) : mType(type) {}
    pzBarProfile(std::int32_t type, double angle, std::int32_t flag) : mType(type), mAngle(angle), mFlag(flag) {}

    std::int32_t getType() const { return mType; }
    double getAngle() const { return mAngle; }
    std::int32_t getFlag() const { return mFlag; }
    bool operator==(const pzBarProfile& other) const;   // angles compare relatively
    bool operator!=(const pzBarProfile& other) const { return !(*this == other); }
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mType;
    double mAngle = 0.0;
    std::int32_t mFlag = 0;
};

} // namespace Trelvin
