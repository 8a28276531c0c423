#pragma once

#include <cstdint>

namespace Trelvin {

class pzString;

// One end cap of a bar in the element model: its kind and its size in percent. Kinds count
// from 1 (the bar style's cap constants count from 0; neither is converted into the other).
class pzBarCap {
public:
    static constexpr std::int32_t kStraight = 1;
    static constexpr std::int32_t kPike = 2;
    static constexpr std::int32_t kSkewUp = 3;
    static constexpr std::int32_t kSkewDown = 4;
    static constexpr std::int32_t kNotch = 5;
    static constexpr std::int32_t kRound = 6;
    static constexpr std::int32_t kRoundUp = 7;
    static constexpr std::int32_t kRoundDown = 8;
    static constexpr std::int32_t kBeakUp = 9;
    static constexpr std::int32_t kBeakDown = 10;
    static constexpr std::int32_t kRoundNotch = 11;

    explicit pzBarCap(std::int32_t type) : mType(type) {}
    pzBarCap(std::int32_t type, double percent) : mType(type), mPercent(percent) {}

    std::int32_t getType() const { return mType; }
    double getPercent() const { return mPercent; }
    // Sizes compare relatively: they may differ in the last digits of a double.
    bool operator==(const pzBarCap& other) const;
    bool operator!=(const pzBarCap& other) const { return !(*this == other); }
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mType;
    double mPercent = 0.0;
};

} // namespace Trelvin
