#pragma once

#include "macos/CGAffineTransform.h"

// Stand-in for the Quartz patterns: a cell of the given bounds drawn by a callback into a
// context of its own and tiled every xStep, yStep. The matrix maps pattern space to the
// default (unflipped) user space of the context painted with the pattern, whatever that
// context's current transform. A coloured pattern paints the cell's own colours; an
// uncoloured one paints the colour given with it wherever the cell is marked.
struct CGPattern;
using CGPatternRef = CGPattern*;
struct CGContext;

enum CGPatternTiling : SInt32 {
    kCGPatternTilingNoDistortion = 0,
    kCGPatternTilingConstantSpacingMinimalDistortion = 1,
    kCGPatternTilingConstantSpacing = 2,
};

using CGPatternDrawPatternCallback = void (*)(void* info, CGContext* context);
using CGPatternReleaseInfoCallback = void (*)(void* info);

struct CGPatternCallbacks {
    unsigned int version;
    CGPatternDrawPatternCallback drawPattern;
    CGPatternReleaseInfoCallback releaseInfo;
};

// The release callback (may be null) receives info once the last reference goes.
CGPatternRef CGPatternCreate(void* info, CGRect bounds, CGAffineTransform matrix, CGFloat xStep,
                             CGFloat yStep, CGPatternTiling tiling, bool isColored,
                             const CGPatternCallbacks* callbacks);
CGPatternRef CGPatternRetain(CGPatternRef pattern);
void CGPatternRelease(CGPatternRef pattern);
