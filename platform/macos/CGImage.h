#pragma once

#include "macos/CGColorSpace.h"
#include "macos/CGDataProvider.h"
#include "macos/CGGeometry.h"

#include <cstddef>

// Stand-in for the Quartz images: pixels read from a data provider. Supported layouts:
// 8 bits per component with 32 bits per pixel (RGBA or ARGB, alpha premultiplied or not,
// or an ignored fourth byte), 24-bit RGB without alpha, and 8-bit gray; image masks of
// 1 or 8 bits per pixel. Rows are stored from the top; drawn, row 0 is the top of the
// destination rectangle. Other layouts give no image.
struct CGImage;
using CGImageRef = CGImage*;

enum CGImageAlphaInfo : UInt32 {
    kCGImageAlphaNone = 0,
    kCGImageAlphaPremultipliedLast = 1,
    kCGImageAlphaPremultipliedFirst = 2,
    kCGImageAlphaLast = 3,
    kCGImageAlphaFirst = 4,
    kCGImageAlphaNoneSkipLast = 5,
    kCGImageAlphaNoneSkipFirst = 6,
    kCGImageAlphaOnly = 7,
};

using CGBitmapInfo = UInt32;

enum CGColorRenderingIntent : SInt32 {
    kCGRenderingIntentDefault = 0,
    kCGRenderingIntentAbsoluteColorimetric = 1,
    kCGRenderingIntentRelativeColorimetric = 2,
    kCGRenderingIntentPerceptual = 3,
    kCGRenderingIntentSaturation = 4,
};

// The pixels are copied out of the provider when the image is made. The decode array is
// not supported (null only); interpolation chooses smooth or nearest scaling.
CGImageRef CGImageCreate(std::size_t width, std::size_t height, std::size_t bitsPerComponent,
                         std::size_t bitsPerPixel, std::size_t bytesPerRow, CGColorSpaceRef space,
                         CGBitmapInfo bitmapInfo, CGDataProviderRef provider, const CGFloat* decode,
                         bool shouldInterpolate, CGColorRenderingIntent intent);
// A stencil: where a sample is 0 the current fill colour (or pattern) is painted, where it is
// 1 (or 255) nothing; 1 or 8 bits per sample, rows from the top.
CGImageRef CGImageMaskCreate(std::size_t width, std::size_t height, std::size_t bitsPerComponent,
                             std::size_t bitsPerPixel, std::size_t bytesPerRow, CGDataProviderRef provider,
                             const CGFloat* decode, bool shouldInterpolate);
// Decoded from PNG or JPEG bytes; null when the bytes are not such a file.
CGImageRef CGImageCreateWithPNGDataProvider(CGDataProviderRef source, const CGFloat* decode,
                                            bool shouldInterpolate, CGColorRenderingIntent intent);
CGImageRef CGImageCreateWithJPEGDataProvider(CGDataProviderRef source, const CGFloat* decode,
                                             bool shouldInterpolate, CGColorRenderingIntent intent);
// Not Quartz calls: the two above (no decode array, the default intent), where `outOfMemory`
// tells a null answer for want of memory (for the image or its decoding) from bytes that are no
// such picture.
CGImageRef CGImageCreateWithPNGDataProviderChecked(CGDataProviderRef source, bool shouldInterpolate,
                                                   bool* outOfMemory);
CGImageRef CGImageCreateWithJPEGDataProviderChecked(CGDataProviderRef source, bool shouldInterpolate,
                                                    bool* outOfMemory);
std::size_t CGImageGetWidth(CGImageRef image);
std::size_t CGImageGetHeight(CGImageRef image);
CGImageRef CGImageRetain(CGImageRef image);
void CGImageRelease(CGImageRef image);
