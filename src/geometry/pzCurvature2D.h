#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// How a drawn line runs between its data points, from one rounding number in [-2, 2]:
// jumps up to -1.5, steps up to -0.5, a straight polygon up to 0.001, smoothed above.
// Each upper bound belongs to the lower kind.
class pzCurvature2D {
public:
    static constexpr std::int32_t kJump = -2;
    static constexpr std::int32_t kStep = -1;
    static constexpr std::int32_t kPoly = 0;
    static constexpr std::int32_t kSmooth = 1;

    // The rounding is clamped to [-2, 2].
    explicit pzCurvature2D(double rounding);

    // Roundings within 0.0001 are equal.
    bool operator==(const pzCurvature2D& other) const;
    bool operator!=(const pzCurvature2D& other) const { return !(*this == other); }

    bool isJump() const { return mRounding <= kJumpLimit; }
    bool isStep() const { return kJumpLimit < mRounding && mRounding <= kStepLimit; }
    bool isPoly() const { return kStepLimit < mRounding && mRounding <= kPolyLimit; }
    bool isSmooth() const { return mRounding > kPolyLimit; }
    std::int32_t getType() const;

    double getRounding() const { return mRounding; }
    void setRounding(double rounding);

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

private:
    // Upper bounds of the kinds, compared exactly.
    static constexpr double kJumpLimit = -1.5;
    static constexpr double kStepLimit = -0.5;
    static constexpr double kPolyLimit = 0.001;

    double mRounding;
};

} // namespace Trelvin
