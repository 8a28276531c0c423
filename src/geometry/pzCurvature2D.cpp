/*
 * Clamps a rounding wherever it is set and sorts it into one of four kinds.
 */
#include "geometry/pzCurvature2D.h"

#include "base/pzMath.h"

namespace Trelvin {

namespace {
constexpr double kMinRounding = -2.0;
constexpr double kMaxRounding = 2.0;
} // namespace

pzCurvature2D::pzCurvature2D(double rounding) : mRounding(pzMath::clamp(rounding, kMinRounding, kMaxRounding)) {}

void pzCurvature2D::setRounding(double rounding) { mRounding = pzMath::clamp(rounding, kMinRounding, kMaxRounding); }

bool pzCurvature2D::operator==(const pzCurvature2D& other) const
{
    return pzMath::isEqual0001(mRounding, other.mRounding);
}

std::int32_t pzCurvature2D::getType() const
{
    // Tested from the top limit down: -1.0 fails 0.001 and -0.5 but exceeds -1.5, so it yields
    // kStep.
    if (mRounding > kPolyLimit)
        return kSmooth;
    if (mRounding > kStepLimit)
        return kPoly;
    if (mRounding > kJumpLimit)
        return kStep;
    return kJump;
}

} // namespace Trelvin
