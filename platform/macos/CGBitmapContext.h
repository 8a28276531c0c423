#pragma once

#include "macos/CGContext.h"

// Stand-in for the Quartz bitmap contexts: drawing into a caller's buffer of 8-bit RGBA
// pixels with alpha premultiplied and stored last (kCGImageAlphaPremultipliedLast, the
// only layout supported), bytesPerRow at least 4 * width, row 0 at the top of the
// picture (the greatest y of the default user space). The buffer must outlive the context.
// Null for any other layout, a null buffer, a zero or too large size.
CGContextRef CGBitmapContextCreate(void* data, std::size_t width, std::size_t height,
                                   std::size_t bitsPerComponent, std::size_t bytesPerRow,
                                   CGColorSpaceRef space, CGBitmapInfo bitmapInfo);
// The context's buffer, width and height (null, 0 for other contexts).
void* CGBitmapContextGetData(CGContextRef context);
std::size_t CGBitmapContextGetWidth(CGContextRef context);
std::size_t CGBitmapContextGetHeight(CGContextRef context);
