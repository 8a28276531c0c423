/*
 * Moves or stretches one axis of a coordinate list in place, measured from its smallest value.
 */
#include "graphics/pzCoordinateList.h"

#include "base/pzMath.h"

using Trelvin::pzMath;

namespace {

constexpr float kMinExtent = 0.0001f;

}  // namespace

void pzCoordinateList::shiftTo(std::vector<float>& values, float v) {
    const float shift = v - pzMath::min(values);
    for (float& value : values) value += shift;
}

bool pzCoordinateList::scaleTo(std::vector<float>& values, float size) {
    const float low = pzMath::min(values);
    const float extent = pzMath::max(values) - low;
    // Values that nearly coincide cannot be stretched: the division below would explode. They stay
    // unchanged and the caller gets false.
    if (extent < kMinExtent) return false;
    const float s = size / extent;
    // Keeps the minimum fixed. For 2 and 4 with size 6, s is 3 and the results are 6 - 4 = 2 and
    // 12 - 4 = 8.
    for (float& value : values) value = s * value + low * (1.0f - s);
    return true;
}
