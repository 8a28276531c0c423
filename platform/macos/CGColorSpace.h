#pragma once

#include "macos/CFString.h"

#include <cstddef>

// Stand-in for the Quartz colour spaces. Drawing is RGB throughout: the generic gray and
// CMYK spaces are accepted and report their component counts, but colours are always given
// and stored as red, green, blue and alpha. A pattern space carries the space its
// uncoloured patterns are painted in (or none, for coloured patterns).
struct CGColorSpace;
using CGColorSpaceRef = CGColorSpace*;

extern const CFStringRef kCGColorSpaceGenericGray;
extern const CFStringRef kCGColorSpaceGenericRGB;
extern const CFStringRef kCGColorSpaceGenericCMYK;

// Null for an unknown name.
CGColorSpaceRef CGColorSpaceCreateWithName(CFStringRef name);
CGColorSpaceRef CGColorSpaceCreateDeviceRGB();
// The base may be null (coloured patterns only).
CGColorSpaceRef CGColorSpaceCreatePattern(CGColorSpaceRef baseSpace);
// 1 for gray, 3 for RGB, 4 for CMYK, 0 for a pattern space.
std::size_t CGColorSpaceGetNumberOfComponents(CGColorSpaceRef space);
CGColorSpaceRef CGColorSpaceRetain(CGColorSpaceRef space);
void CGColorSpaceRelease(CGColorSpaceRef space);
