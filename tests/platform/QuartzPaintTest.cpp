#include "QuartzTestSupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>

namespace {

// Rows of the one-bit cell, one byte each: the left half of every row set.
const unsigned char kHalfMask[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0};

void drawMaskCell(void* info, CGContextRef cell) {
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, info, 8, nullptr);
    CGImageRef mask = CGImageMaskCreate(8, 8, 1, 1, 1, provider, nullptr, false);
    CGDataProviderRelease(provider);
    CGContextDrawImage(cell, CGRectMake(0, 0, 8, 8), mask);
    CGImageRelease(mask);
}

void drawCornerCell(void*, CGContextRef cell) {
    CGContextSetRGBFillColor(cell, 0, 0, 1, 1);
    CGContextFillRect(cell, CGRectMake(0, 0, 5, 5));
}

int released = 0;
void countRelease(void*) { ++released; }

void drawImageCell(void* info, CGContextRef cell) {
    auto* image = static_cast<CGImageRef>(info);
    CGContextDrawImage(cell, CGRectMake(0, 0, static_cast<CGFloat>(CGImageGetWidth(image)),
                                        static_cast<CGFloat>(CGImageGetHeight(image))),
                       image);
}

void releaseImage(void* info) { CGImageRelease(static_cast<CGImageRef>(info)); }

void releaseBuffer(void*, const void* data, std::size_t) { delete[] static_cast<const unsigned char*>(data); }

}  // namespace

TEST(QuartzPaint, UncolouredPatternPaintsItsColourWhereTheMaskBitsAreZeroInCellsFromTheDefaultOrigin) {
    auto owned = std::make_unique<QuartzTestBitmap>(32, 32);
    QuartzTestBitmap& bitmap = *owned;
    bitmap.flip();   // the cells stay anchored at the bottom-left corner of the page
    CGContextRef context = bitmap.context();
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGColorSpaceRef space = CGColorSpaceCreatePattern(rgb);
    CGContextSetFillColorSpace(context, space);
    CGColorSpaceRelease(space);
    CGColorSpaceRelease(rgb);
    released = 0;
    const CGPatternCallbacks callbacks{0, drawMaskCell, countRelease};
    CGPatternRef pattern =
        CGPatternCreate(const_cast<unsigned char*>(kHalfMask), CGRectMake(0, 0, 8, 8), CGAffineTransformIdentity, 8,
                        8, kCGPatternTilingConstantSpacing, false, &callbacks);
    const CGFloat red[] = {1, 0, 0, 1};
    CGContextSetFillPattern(context, pattern, red);
    CGPatternRelease(pattern);
    EXPECT_EQ(released, 0);   // the context keeps its own reference
    CGContextFillRect(context, CGRectMake(0, 0, 32, 32));
    // Bits 1 (left half of each 8-wide cell) leave the page; bits 0 take the colour.
    for (const std::size_t x : {1u, 9u, 25u})
        EXPECT_EQ(bitmap.pixel(x, 12)[3], 0) << x;
    for (const std::size_t x : {5u, 13u, 30u})
        EXPECT_TRUE(isColour(bitmap.pixel(x, 12), 255, 0, 0, 255)) << x;
    owned.reset();
    EXPECT_EQ(released, 1);
}

TEST(QuartzPaint, ColouredPatternTilesItsCellByTheStepsUnderItsMatrix) {
    QuartzTestBitmap bitmap(40, 40);
    CGContextRef context = bitmap.context();
    CGColorSpaceRef space = CGColorSpaceCreatePattern(nullptr);
    CGContextSetFillColorSpace(context, space);
    CGColorSpaceRelease(space);
    const CGPatternCallbacks callbacks{0, drawCornerCell, nullptr};
    // Cells of 5 x 5 every 10 units, shifted by (2, 0) in the default space.
    CGPatternRef pattern = CGPatternCreate(nullptr, CGRectMake(0, 0, 10, 10), CGAffineTransformMakeTranslation(2, 0),
                                           10, 10, kCGPatternTilingConstantSpacing, true, &callbacks);
    const CGFloat alpha[] = {1};
    CGContextSetFillPattern(context, pattern, alpha);
    CGPatternRelease(pattern);
    CGContextScaleCTM(context, 3, 3);   // the user transform does not move the cells
    CGContextFillRect(context, CGRectMake(0, 0, 40, 40));
    // Default-space (x, y) is row 39 - y.
    EXPECT_TRUE(isColour(bitmap.pixel(4, 39 - 2), 0, 0, 255, 255));
    EXPECT_EQ(bitmap.pixel(1, 39 - 2)[3], 0);
    EXPECT_TRUE(isColour(bitmap.pixel(14, 39 - 12), 0, 0, 255, 255));
    EXPECT_EQ(bitmap.pixel(9, 39 - 2)[3], 0);
    EXPECT_EQ(bitmap.pixel(4, 39 - 7)[3], 0);
}

TEST(QuartzPaint, AxialShadingRunsAlongItsAxisAndExtendsBothEnds) {
    QuartzTestBitmap bitmap(100, 10);
    CGShadingRef shading = makeShading(false);
    ASSERT_NE(shading, nullptr);
    CGContextDrawShading(bitmap.context(), shading);
    CGShadingRelease(shading);
    EXPECT_TRUE(isColour(bitmap.pixel(5, 5), 255, 0, 0, 255));
    EXPECT_TRUE(isColour(bitmap.pixel(95, 5), 0, 0, 255, 255));
    EXPECT_TRUE(isColour(bitmap.pixel(49, 5), 128, 0, 128, 255, 8));   // pixel centre 49.5: t = 0.49
}

TEST(QuartzPaint, RadialShadingGoesFromTheCentreOutAndIsLimitedByTheClip) {
    QuartzTestBitmap bitmap(100, 100);
    CGContextClipToRect(bitmap.context(), CGRectMake(0, 0, 100, 50));
    CGShadingRef shading = makeShading(true);
    CGContextDrawShading(bitmap.context(), shading);
    CGShadingRelease(shading);
    EXPECT_TRUE(isColour(bitmap.pixel(50, 50), 255, 0, 0, 255, 12));   // next to the centre (row 50 is y 49.5)
    EXPECT_TRUE(isColour(bitmap.pixel(2, 97), 0, 0, 255, 255));         // far corner, beyond the circle
    EXPECT_EQ(bitmap.pixel(50, 20)[3], 0);                              // above the clip
}

TEST(QuartzPaint, ImagesPutTheirFirstRowAtTheTopOfTheRectangle) {
    // Two rows: red over green, straight alpha.
    const unsigned char pixels[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels, sizeof pixels, nullptr);
    CGImageRef image = CGImageCreate(2, 2, 8, 32, 8, nullptr, kCGImageAlphaLast, provider, nullptr, false,
                                     kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    ASSERT_NE(image, nullptr);
    QuartzTestBitmap bitmap(20, 20);
    CGContextDrawImage(bitmap.context(), CGRectMake(0, 0, 20, 20), image);
    EXPECT_TRUE(isColour(bitmap.pixel(10, 2), 255, 0, 0, 255));
    EXPECT_TRUE(isColour(bitmap.pixel(10, 17), 0, 255, 0, 255));
    // In the drawing code's flipped space the same call shows the picture upside down,
    // which is why picture readers flip it back themselves.
    QuartzTestBitmap flipped(20, 20);
    flipped.flip();
    CGContextDrawImage(flipped.context(), CGRectMake(0, 0, 20, 20), image);
    EXPECT_TRUE(isColour(flipped.pixel(10, 2), 0, 255, 0, 255));
    CGImageRelease(image);
}

// An image that asks to be interpolated is blended across the seam between its rows when
// scaled up, unless the context's quality is none; a restored state brings the quality back.
TEST(QuartzPaint, InterpolationNoneDrawsAnImagesPixelsAsTheyAre) {
    const unsigned char pixels[] = {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255};
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels, sizeof pixels, nullptr);
    CGImageRef image = CGImageCreate(2, 2, 8, 32, 8, nullptr, kCGImageAlphaLast, provider, nullptr, true,
                                     kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    ASSERT_NE(image, nullptr);
    QuartzTestBitmap blended(20, 20);
    CGContextDrawImage(blended.context(), CGRectMake(0, 0, 20, 20), image);
    EXPECT_GT(blended.pixel(10, 9)[1], 0);   // green reaches the last red row
    QuartzTestBitmap exact(20, 20);
    CGContextSaveGState(exact.context());
    CGContextSetInterpolationQuality(exact.context(), kCGInterpolationNone);
    CGContextDrawImage(exact.context(), CGRectMake(0, 0, 20, 20), image);
    EXPECT_TRUE(isColour(exact.pixel(10, 9), 255, 0, 0, 255));
    EXPECT_TRUE(isColour(exact.pixel(10, 10), 0, 255, 0, 255));
    CGContextRestoreGState(exact.context());
    CGContextDrawImage(exact.context(), CGRectMake(0, 0, 20, 20), image);
    EXPECT_GT(exact.pixel(10, 9)[1], 0);
    CGImageRelease(image);
}

TEST(QuartzPaint, ImageMaskPaintsTheFillColourWhereItsSamplesAreZero) {
    const unsigned char mask[] = {0x80, 0x00};   // two rows of two pixels: only the top-left is 1
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, mask, sizeof mask, nullptr);
    CGImageRef image = CGImageMaskCreate(2, 2, 1, 1, 1, provider, nullptr, false);
    CGDataProviderRelease(provider);
    ASSERT_NE(image, nullptr);
    QuartzTestBitmap bitmap(20, 20);
    CGContextSetRGBFillColor(bitmap.context(), 0, 0, 0, 1);
    CGContextDrawImage(bitmap.context(), CGRectMake(0, 0, 20, 20), image);
    CGImageRelease(image);
    EXPECT_EQ(bitmap.pixel(5, 5)[3], 0);
    EXPECT_TRUE(isColour(bitmap.pixel(15, 5), 0, 0, 0, 255));
    EXPECT_TRUE(isColour(bitmap.pixel(5, 15), 0, 0, 0, 255));
}

TEST(QuartzPaint, ImageLayoutsThatDoNotFitTheProviderAreRefused) {
    const unsigned char pixels[12] = {};
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels, sizeof pixels, nullptr);
    EXPECT_EQ(CGImageCreate(2, 2, 8, 32, 8, nullptr, kCGImageAlphaLast, provider, nullptr, false,
                            kCGRenderingIntentDefault),
              nullptr);
    EXPECT_EQ(CGImageCreate(2, 2, 16, 64, 16, nullptr, kCGImageAlphaLast, provider, nullptr, false,
                            kCGRenderingIntentDefault),
              nullptr);
    CGImageRef rgb = CGImageCreate(2, 2, 8, 24, 6, nullptr, kCGImageAlphaNone, provider, nullptr, false,
                                   kCGRenderingIntentDefault);
    EXPECT_NE(rgb, nullptr);
    CGImageRelease(rgb);
    CGDataProviderRelease(provider);
}

TEST(QuartzPaint, GradientRenderedOffScreenStandsUprightAsThePatternOfAShapeOnAFlippedPage) {
    // The drawing code's way: a shading drawn into a bitmap of the shape's size, made an
    // image, and tiled as a coloured pattern whose matrix flips it onto the page.
    const float left = 20, top = 10, width = 40, height = 30, pageHeight = 100;
    auto* buffer = new unsigned char[40 * 30 * 4]();
    CGContextRef cell = CGBitmapContextCreate(buffer, 40, 30, 8, 160, nullptr, kCGImageAlphaPremultipliedLast);
    const CGFloat domain[] = {0, 1};
    const CGFunctionCallbacks colours{0, redToBlue, nullptr};
    CGFunctionRef function = CGFunctionCreate(nullptr, 1, domain, 4, nullptr, &colours);
    CGShadingRef shading = CGShadingCreateAxial(nullptr, CGPointMake(0, 0), CGPointMake(0, 30), function, true, true);
    CGContextDrawShading(cell, shading);   // red at the bitmap's y = 0, blue at y = 30
    CGShadingRelease(shading);
    CGFunctionRelease(function);
    CGContextRelease(cell);
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, buffer, 40 * 30 * 4, releaseBuffer);
    CGImageRef image = CGImageCreate(40, 30, 8, 32, 160, nullptr, kCGImageAlphaPremultipliedLast, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    ASSERT_NE(image, nullptr);

    QuartzTestBitmap page(100, 100);
    page.flip();
    CGContextRef context = page.context();
    CGColorSpaceRef space = CGColorSpaceCreatePattern(nullptr);
    CGContextSetFillColorSpace(context, space);
    CGColorSpaceRelease(space);
    const CGAffineTransform matrix = CGAffineTransformScale(
        CGAffineTransformMakeTranslation(left - 0.5f, pageHeight - (top + height) - 0.5f), 1, -1);
    const CGPatternCallbacks callbacks{0, drawImageCell, releaseImage};
    CGPatternRef pattern = CGPatternCreate(image, CGRectMake(0, 0, 40, 30), matrix, width + 1, height + 1,
                                           kCGPatternTilingConstantSpacing, true, &callbacks);
    const CGFloat one[] = {1};
    CGContextSetFillPattern(context, pattern, one);
    CGPatternRelease(pattern);
    CGContextFillRect(context, CGRectMake(left, top, width, height));
    // Bitmap point (x, y) lands on page point (left - 0.5 + x, top - 0.5 + y).
    const auto nearTop = page.pixel(40, 12);
    const auto nearBottom = page.pixel(40, 37);
    EXPECT_GT(nearTop[0], 200);
    EXPECT_LT(nearTop[2], 55);
    EXPECT_GT(nearBottom[2], 200);
    EXPECT_LT(nearBottom[0], 55);
    EXPECT_EQ(page.pixel(40, 5)[3], 0);   // outside the shape nothing is painted
}
