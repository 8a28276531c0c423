#pragma once

#include "macos/CGContext.h"

// Stand-in for the Quartz bitmap contexts: drawing into a caller's buffer of 8-bit RGBA
// pixels with alpha premultiplied and stored last (kCGImageAlphaPremultipliedLast, the
// only layout supported), bytesPerRow at least 4 * width, row 0 at the top of the
// picture (the greatest y of the default user space). The buffer must outlive the context.
// Without a buffer (data null; bytesPerRow 0 means 4 * width) the context starts
// transparent and keeps its pixels itself. Null for any other layout, a zero or too large size.
CGContextRef CGBitmapContextCreate(void* data, std::size_t width, std::size_t height,
                                   std::size_t bitsPerComponent, std::size_t bytesPerRow,
                                   CGColorSpaceRef space, CGBitmapInfo bitmapInfo);
// The context's buffer, up to date with what has been drawn (a context made without one
// makes its own on the first call); null for other contexts. Width and height: 0 for them.
void* CGBitmapContextGetData(CGContextRef context);
std::size_t CGBitmapContextGetWidth(CGContextRef context);
std::size_t CGBitmapContextGetHeight(CGContextRef context);
// An image of the pixels drawn so far (a copy: later drawing leaves it as it is); null for
// other contexts. Release it with CGImageRelease.
CGImageRef CGBitmapContextCreateImage(CGContextRef context);
