#pragma once

#include "script/pzLimits.h"

// The two rectangles every layer builder starts from, in the edge form (left, top, right,
// bottom): the unbounded clip and the empty start of a union.
namespace pzLayerRects {

inline void setUnbounded(float* rect) {
    constexpr float m = pzLimits::kMaxFloatValue;
    rect[0] = -m;
    rect[1] = -m;
    rect[2] = m;
    rect[3] = m;
}

inline void setEmpty(float* rect) {
    constexpr float m = pzLimits::kMaxFloatValue;
    rect[0] = m;
    rect[1] = m;
    rect[2] = -m;
    rect[3] = -m;
}

} // namespace pzLayerRects
