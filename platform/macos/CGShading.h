#pragma once

#include "macos/CGColorSpace.h"
#include "macos/CGFunction.h"

// Stand-in for the Quartz shadings: colours from a function of t in [0, 1] (four outputs:
// red, green, blue, alpha, not premultiplied) along an axis or between two circles,
// optionally extended beyond both ends with the end colours.
struct CGShading;
using CGShadingRef = CGShading*;

// Null without a function.
CGShadingRef CGShadingCreateAxial(CGColorSpaceRef space, CGPoint start, CGPoint end, CGFunctionRef function,
                                  bool extendStart, bool extendEnd);
CGShadingRef CGShadingCreateRadial(CGColorSpaceRef space, CGPoint start, CGFloat startRadius, CGPoint end,
                                   CGFloat endRadius, CGFunctionRef function, bool extendStart,
                                   bool extendEnd);
CGShadingRef CGShadingRetain(CGShadingRef shading);
void CGShadingRelease(CGShadingRef shading);
