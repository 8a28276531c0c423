#pragma once

#include "base/pzString.h"
#include "values/pzColor.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

// One colour at one offset along a gradient; the offset is kept as given.
class pzColorGradientStop {
public:
    pzColorGradientStop(const pzColor& color, double stop) : mColor(color), mStop(stop) {}

    pzColor getColor() const { return mColor; }
    double getStop() const { return mStop; }

    // Equal colours, offsets within 0.0001.
    bool operator==(const pzColorGradientStop& other) const;
    bool operator!=(const pzColorGradientStop& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzColor mColor;
    double mStop;
};

// The stops of a gradient in the order given and how it continues past its ends. Neither the
// number, the order nor the offsets of the stops are checked, nor the spread code.
class pzColorGradientData {
public:
    static constexpr std::int32_t kPad = 1;
    static constexpr std::int32_t kRepeat = 2;
    static constexpr std::int32_t kReflect = 3;

    pzColorGradientData(const pzColorGradientStop& first, const pzColorGradientStop& second);   // spread kPad
    pzColorGradientData(const std::vector<pzColorGradientStop>& stops, std::int32_t spread);

    std::uint32_t getNumOfColorStops() const { return static_cast<std::uint32_t>(mColorStops.size()); }
    pzColor getColor(std::uint32_t n) const;   // n past the last stop throws, detail n
    double getStop(std::uint32_t n) const;
    std::int32_t getSpread() const { return mSpread; }

    bool operator==(const pzColorGradientData& other) const;
    bool operator!=(const pzColorGradientData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    const pzColorGradientStop& stopAt(std::uint32_t n, const char* operation, std::uint32_t line) const;

    std::vector<pzColorGradientStop> mColorStops;
    std::int32_t mSpread;
};

} // namespace Trelvin
