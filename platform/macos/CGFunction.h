#pragma once

#include "macos/CGGeometry.h"

#include <cstddef>

// Stand-in for the Quartz functions that feed shadings: an evaluation callback from
// domainDimension inputs to rangeDimension outputs; inputs are clamped to the domain and
// outputs to the range (when given).
struct CGFunction;
using CGFunctionRef = CGFunction*;

using CGFunctionEvaluateCallback = void (*)(void* info, const CGFloat* in, CGFloat* out);
using CGFunctionReleaseInfoCallback = void (*)(void* info);

struct CGFunctionCallbacks {
    unsigned int version;
    CGFunctionEvaluateCallback evaluate;
    CGFunctionReleaseInfoCallback releaseInfo;
};

// Null without an evaluation callback or without a domain of 1 input.
CGFunctionRef CGFunctionCreate(void* info, std::size_t domainDimension, const CGFloat* domain,
                               std::size_t rangeDimension, const CGFloat* range,
                               const CGFunctionCallbacks* callbacks);
CGFunctionRef CGFunctionRetain(CGFunctionRef function);
void CGFunctionRelease(CGFunctionRef function);
