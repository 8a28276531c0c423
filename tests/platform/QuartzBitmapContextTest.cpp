/*
 * Draws small shapes into bitmap contexts through the Quartz calls and reads single pixels back,
 * at places where the geometry tells the colour beforehand. The tests share no contexts or
 * buffers, only two groups of helpers: one makes and checks a half-blue context for the image
 * tests, the other computes the expected coverage of a clipped circle. User space has y running
 * upwards, while pixel(x, y) counts rows from the top, so a test either calls flip() before
 * drawing or converts the row itself. Anything a test creates by a Create call it releases itself,
 * and several tests choose the order of those releases on purpose.
 */
#include "QuartzTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <utility>

TEST(QuartzBitmapContext, RefusesLayoutsOtherThanPremultipliedRGBA) {
    // The 400 bytes are just enough for 10 x 10 pixels of 4 bytes. The calls below depart from
    // that valid layout by alpha order, row length, sample depth, width or total size.
    std::vector<unsigned char> buffer(40 * 10, 0);
    EXPECT_EQ(CGBitmapContextCreate(buffer.data(), 10, 10, 8, 40, nullptr, kCGImageAlphaLast), nullptr);
    // A row of 10 pixels needs 40 bytes, so 39 is one byte short.
    EXPECT_EQ(CGBitmapContextCreate(buffer.data(), 10, 10, 8, 39, nullptr, kCGImageAlphaPremultipliedLast), nullptr);
    // 80 bytes is the right row length for four 16-bit samples a pixel, so the depth is what gets
    // refused here, not the stride.
    EXPECT_EQ(CGBitmapContextCreate(buffer.data(), 10, 10, 16, 80, nullptr, kCGImageAlphaPremultipliedLast), nullptr);
    // Passing no buffer lets the context choose a row length only when 0 is given; a stated length
    // that is too short is still refused.
    EXPECT_EQ(CGBitmapContextCreate(nullptr, 10, 10, 8, 39, nullptr, kCGImageAlphaPremultipliedLast), nullptr);
    EXPECT_EQ(CGBitmapContextCreate(buffer.data(), 0, 10, 8, 40, nullptr, kCGImageAlphaPremultipliedLast), nullptr);
    // Sizes beyond the stand-in's limits are refused before the buffer is touched.
    EXPECT_EQ(CGBitmapContextCreate(buffer.data(), 40000, 1, 8, 160000, nullptr, kCGImageAlphaPremultipliedLast),
              nullptr);
    // The stride fits the width here, but the whole would take 80000 * 20000 = 1,600,000,000
    // bytes.
    EXPECT_EQ(CGBitmapContextCreate(buffer.data(), 20000, 20000, 8, 80000, nullptr, kCGImageAlphaPremultipliedLast),
              nullptr);
}

TEST(QuartzBitmapContext, WithoutABufferTheContextKeepsItsPixelsAndItsImagesAreCopies) {
    // bytesPerRow 0 means 4 * width; a wider row is kept as asked.
    for (const std::size_t bytesPerRow : {std::size_t{0}, std::size_t{48}}) {
        SCOPED_TRACE(bytesPerRow);
        CGContextRef context = CGBitmapContextCreate(nullptr, 10, 4, 8, bytesPerRow, nullptr,
                                                     kCGImageAlphaPremultipliedLast);
        ASSERT_NE(context, nullptr);
        // Half-transparent blue is stored premultiplied: 0.5 * 255 = 127.5, which shows as 128 in
        // both the blue and the alpha byte.
        CGContextSetRGBFillColor(context, 0, 0, 1, 0.5);
        CGContextFillRect(context, CGRectMake(0, 0, 5, 4));   // the left half, every row
        CGImageRef before = CGBitmapContextCreateImage(context);
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(CGImageGetWidth(before), 10u);
        EXPECT_EQ(CGImageGetHeight(before), 4u);
        const auto* bytes = static_cast<const unsigned char*>(CGBitmapContextGetData(context));
        ASSERT_NE(bytes, nullptr);
        // The test must step by the row length the context really uses: blue of the last row's
        // first pixel is byte 3 * 40 + 2 = 122 with the default stride and 3 * 48 + 2 = 146 with
        // the wider one.
        const std::size_t stride = bytesPerRow == 0 ? 40 : bytesPerRow;
        EXPECT_EQ(bytes[3 * stride + 2], 128);   // premultiplied blue, last row
        EXPECT_EQ(bytes[3 * stride + 3], 128);
        EXPECT_EQ(bytes[3 * stride + 9 * 4 + 3], 0);   // the right half starts clear

        // Later drawing reaches the buffer when it is asked for again, not the image made before.
        CGContextSetRGBFillColor(context, 1, 0, 0, 1);
        // Opaque red now covers both halves, so an image that shared the context's pixels would
        // lose its blue half and its clear half alike.
        CGContextFillRect(context, CGRectMake(0, 0, 10, 4));
        bytes = static_cast<const unsigned char*>(CGBitmapContextGetData(context));
        EXPECT_EQ(bytes[0], 255);
        EXPECT_EQ(bytes[9 * 4 + 3], 255);
        // An image's pixels are examined by drawing it at its own size into a fresh, clear bitmap,
        // so that one image pixel falls on one bitmap pixel.
        QuartzTestBitmap shown(10, 4);
        CGContextDrawImage(shown.context(), CGRectMake(0, 0, 10, 4), before);
        EXPECT_TRUE(isColour(shown.pixel(2, 1), 0, 0, 128, 128));
        EXPECT_EQ(shown.pixel(8, 1)[3], 0);
        CGImageRelease(before);
        CGContextRelease(context);
    }
    // No context gives no image, rather than a crash.
    EXPECT_EQ(CGBitmapContextCreateImage(nullptr), nullptr);
}

namespace {

// A 10 x 4 context whose left half is blue.
CGContextRef halfBlueContext() {
    // The caller owns the returned context and has to release it.
    CGContextRef context = CGBitmapContextCreate(nullptr, 10, 4, 8, 0, nullptr, kCGImageAlphaPremultipliedLast);
    CGContextSetRGBFillColor(context, 0, 0, 1, 1);
    CGContextFillRect(context, CGRectMake(0, 0, 5, 4));
    // Fill and stroke are both left red, so that a later fill or stroke differs from the blue half
    // and from the clear half without the test setting a colour.
    CGContextSetRGBFillColor(context, 1, 0, 0, 1);
    CGContextSetRGBStrokeColor(context, 1, 0, 0, 1);
    return context;
}

// The image shows the left half blue and the right half clear.
void expectHalfBlue(CGImageRef image) {
    // The image is only drawn, never released, so a test can check the same one several times,
    // also after its context is gone.
    QuartzTestBitmap shown(10, 4);
    CGContextDrawImage(shown.context(), CGRectMake(0, 0, 10, 4), image);
    EXPECT_TRUE(isColour(shown.pixel(2, 1), 0, 0, 255, 255));
    EXPECT_TRUE(isColour(shown.pixel(8, 1), 0, 0, 0, 0));
}

}  // namespace

// An image is the context's pixels when it was made, whatever the context draws after it (the
// image itself among it), and outlives the context.
TEST(QuartzBitmapContext, AnImageKeepsThePixelsOfItsMomentWhateverTheContextDrawsLater) {
    using Drawing = std::function<void(CGContextRef, CGImageRef)>;
    // Each entry changes the context in its own way while the image is alive. The last one draws
    // the image 5 pixels to the right, so its blue half lands on the context's clear half and the
    // left half stays blue.
    const std::pair<const char*, Drawing> drawings[] = {
        {"fill", [](CGContextRef c, CGImageRef) { CGContextFillRect(c, CGRectMake(0, 0, 10, 4)); }},
        {"stroke",
         [](CGContextRef c, CGImageRef) {
             // A pen 4 wide reaches 2 inwards from each side of the 10 x 4 rectangle. From top and
             // bottom together that covers all four rows, so the stroke repaints the blue half as
             // well.
             CGContextSetLineWidth(c, 4);
             CGContextStrokeRect(c, CGRectMake(0, 0, 10, 4));
         }},
        {"clear", [](CGContextRef c, CGImageRef) { CGContextClearRect(c, CGRectMake(0, 0, 10, 4)); }},
        {"shading",
         [](CGContextRef c, CGImageRef) {
             CGShadingRef shading = makeShading(false);
             CGContextDrawShading(c, shading);
             CGShadingRelease(shading);
         }},
        {"its own image", [](CGContextRef c, CGImageRef image) { CGContextDrawImage(c, CGRectMake(5, 0, 10, 4), image); }},
    };
    for (const auto& [name, draw] : drawings) {
        SCOPED_TRACE(name);
        CGContextRef context = halfBlueContext();
        CGImageRef image = CGBitmapContextCreateImage(context);
        ASSERT_NE(image, nullptr);
        draw(context, image);
        // The bytes are asked for after the drawing, because a pointer taken earlier need not show
        // it.
        const auto* drawn = static_cast<const unsigned char*>(CGBitmapContextGetData(context));
        // Row 0 is enough to tell: bytes 10 and 11 are blue and alpha of pixel 2, byte 35 is the
        // alpha of pixel 8. Clearing changes only the left pixel and drawing the image only the
        // right one, so the check below asks that at least one of them differs. Without it, a
        // drawing that did nothing would pass.
        const bool leftStillBlue = drawn[2 * 4 + 2] == 255 && drawn[2 * 4 + 3] == 255;
        const bool rightStillClear = drawn[8 * 4 + 3] == 0;
        EXPECT_FALSE(leftStillBlue && rightStillClear);   // the context did change
        expectHalfBlue(image);
        CGContextRelease(context);
        // The second look comes after the context is released, so the image must hold its pixels
        // by itself.
        expectHalfBlue(image);
        CGImageRelease(image);
    }
}

TEST(QuartzBitmapContext, ImagesMadeOneAfterTheOtherEachKeepTheirPixels) {
    CGContextRef context = halfBlueContext();
    // Nothing is drawn between the first two images, so both show the same moment and could share
    // pixels with each other as well as with the context.
    CGImageRef first = CGBitmapContextCreateImage(context);
    CGImageRef second = CGBitmapContextCreateImage(context);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    CGImageRelease(first);   // the second no longer has a first beside it
    CGImageRef third = CGBitmapContextCreateImage(context);
    // This one fill must leave two living images untouched, one made before the first was released
    // and one after.
    CGContextFillRect(context, CGRectMake(0, 0, 10, 4));
    expectHalfBlue(second);
    expectHalfBlue(third);
    // An image made after the fill has to show the new pixels, not those kept for the earlier
    // images.
    CGImageRef fourth = CGBitmapContextCreateImage(context);
    QuartzTestBitmap shown(10, 4);
    CGContextDrawImage(shown.context(), CGRectMake(0, 0, 10, 4), fourth);
    EXPECT_TRUE(isColour(shown.pixel(8, 1), 255, 0, 0, 255));
    CGImageRelease(second);
    CGImageRelease(third);
    CGImageRelease(fourth);
    CGContextRelease(context);
}

TEST(QuartzBitmapContext, DefaultSpaceHasItsOriginAtTheBottomLeftAndTheFlipMovesItToTheTop) {
    // 101 x 50 pixels, 404 bytes per row, as a page of 100.5 x 50.2 becomes.
    QuartzTestBitmap unflipped(101, 50);
    ASSERT_NE(unflipped.context(), nullptr);
    // 101 * 4 * 50 = 20200, so the rows carry no padding.
    EXPECT_EQ(unflipped.bytes().size(), 20200u);
    CGContextSetRGBFillColor(unflipped.context(), 1, 0, 0, 1);
    // With y running upwards, the square from 0 to 5 fills the bottom rows 45 to 49 of 50; row 47
    // is inside it and row 2 is not.
    CGContextFillRect(unflipped.context(), CGRectMake(0, 0, 5, 5));
    EXPECT_TRUE(isColour(unflipped.pixel(2, 47), 255, 0, 0, 255));
    EXPECT_TRUE(isColour(unflipped.pixel(2, 2), 0, 0, 0, 0));

    QuartzTestBitmap flipped(101, 50);
    flipped.flip();
    CGContextSetRGBFillColor(flipped.context(), 1, 0, 0, 1);
    // The same rectangle after the flip fills rows 0 to 4, so the two probes swap their results.
    CGContextFillRect(flipped.context(), CGRectMake(0, 0, 5, 5));
    EXPECT_TRUE(isColour(flipped.pixel(2, 2), 255, 0, 0, 255));
    EXPECT_TRUE(isColour(flipped.pixel(2, 47), 0, 0, 0, 0));
    EXPECT_TRUE(isColour(flipped.pixel(7, 2), 0, 0, 0, 0));
}

TEST(QuartzBitmapContext, PixelsArePremultipliedRGBAAndClearRectMakesThemTransparent) {
    QuartzTestBitmap bitmap(20, 20);
    // Premultiplied by the alpha of 0.5, red becomes 127.5 and green 0.5 * 0.5 * 255 = 63.75,
    // hence the 128 and 64 expected below.
    CGContextSetRGBFillColor(bitmap.context(), 1, 0.5, 0, 0.5);
    CGContextFillRect(bitmap.context(), CGRectMake(0, 0, 20, 20));
    EXPECT_TRUE(isColour(bitmap.pixel(10, 10), 128, 64, 0, 128));
    // Clearing takes no account of the fill colour, and it sets the colour bytes to zero along
    // with the alpha, as premultiplied pixels require.
    CGContextClearRect(bitmap.context(), CGRectMake(0, 0, 10, 20));
    EXPECT_TRUE(isColour(bitmap.pixel(5, 10), 0, 0, 0, 0));
    EXPECT_TRUE(isColour(bitmap.pixel(15, 10), 128, 64, 0, 128));
}

TEST(QuartzBitmapContext, TransformStepsActBeforeTheCurrentTransform) {
    QuartzTestBitmap bitmap(60, 60);
    bitmap.flip();
    CGContextTranslateCTM(bitmap.context(), 10, 0);
    CGContextScaleCTM(bitmap.context(), 2, 2);
    CGContextSetRGBFillColor(bitmap.context(), 0, 0, 1, 1);
    CGContextFillRect(bitmap.context(), CGRectMake(0, 0, 5, 5));   // scaled first: x 10 .. 20, y 0 .. 10
    EXPECT_TRUE(isColour(bitmap.pixel(12, 5), 0, 0, 255, 255));
    EXPECT_TRUE(isColour(bitmap.pixel(18, 8), 0, 0, 255, 255));
    EXPECT_TRUE(isColour(bitmap.pixel(7, 5), 0, 0, 0, 0));
    EXPECT_TRUE(isColour(bitmap.pixel(22, 5), 0, 0, 0, 0));
    // The flip maps y to 60 - y, so scaling by 2 gives d = -2 and leaves ty at 60. tx stays 10
    // because the translation came before the scale; in the opposite order it would be 20.
    const CGAffineTransform ctm = CGContextGetCTM(bitmap.context());
    EXPECT_FLOAT_EQ(ctm.a, 2);
    EXPECT_FLOAT_EQ(ctm.d, -2);
    EXPECT_FLOAT_EQ(ctm.tx, 10);
    EXPECT_FLOAT_EQ(ctm.ty, 60);
}

TEST(QuartzBitmapContext, EvenOddAndNonZeroFillsOfAStarDifferAtItsCentre) {
    // A five-pointed star drawn in one stroke: its pentagon centre winds twice.
    const CGPoint star[] = {{50, 90}, {73.5f, 17.6f}, {12, 62.4f}, {88, 62.4f}, {26.5f, 17.6f}};
    for (const bool evenOdd : {false, true}) {
        SCOPED_TRACE(evenOdd ? "even-odd" : "non-zero");
        QuartzTestBitmap bitmap(100, 100);
        CGContextSetRGBFillColor(bitmap.context(), 0, 1, 0, 1);
        CGContextAddLines(bitmap.context(), star, 5);
        // The five points give four lines; closing the path draws the fifth, from the last point
        // back to the first.
        CGContextClosePath(bitmap.context());
        if (evenOdd)
            CGContextEOFillPath(bitmap.context());
        else
            CGContextFillPath(bitmap.context());
        const auto centre = bitmap.pixel(50, 50);
        EXPECT_EQ(centre[3], evenOdd ? 0 : 255);
        // Row 15 spans y 84 to 85, up to 5 below the tip at (50, 90). There the star reaches about
        // 1.6 to either side of x = 50, so the pixel from x 50 to 51 is fully covered.
        EXPECT_EQ(bitmap.pixel(50, 15)[3], 255);   // a point of the star, inside with either rule
    }
}

TEST(QuartzBitmapContext, ClipsIntersectAndSavedStatesBringTheOldClipBack) {
    QuartzTestBitmap bitmap(40, 40);
    bitmap.flip();
    CGContextRef context = bitmap.context();
    CGContextSaveGState(context);
    CGContextClipToRect(context, CGRectMake(0, 0, 20, 40));
    // The second clip narrows the first instead of replacing it: 0 to 20 and 10 to 40 leave x 10
    // to 20. Pixel 5 would be painted if only the second clip were lost, pixel 25 if only the
    // first were.
    CGContextClipToRect(context, CGRectMake(10, 0, 30, 40));
    CGContextSetRGBFillColor(context, 1, 0, 0, 1);
    CGContextFillRect(context, CGRectMake(0, 0, 40, 40));
    EXPECT_TRUE(isColour(bitmap.pixel(15, 5), 255, 0, 0, 255));
    EXPECT_TRUE(isColour(bitmap.pixel(5, 5), 0, 0, 0, 0));
    EXPECT_TRUE(isColour(bitmap.pixel(25, 5), 0, 0, 0, 0));
    CGContextRestoreGState(context);
    CGContextRestoreGState(context);   // nothing saved: ignored
    CGContextSetRGBFillColor(context, 0, 0, 1, 1);
    // Both probes lie at x positions that the clip had shut out, so they are painted only if the
    // restore removed it.
    CGContextFillRect(context, CGRectMake(0, 20, 40, 20));
    EXPECT_TRUE(isColour(bitmap.pixel(5, 30), 0, 0, 255, 255));
    EXPECT_TRUE(isColour(bitmap.pixel(35, 30), 0, 0, 255, 255));
}

namespace {

// A circle of radius 9.5 about (30, cy), or the band a pen 3 wide paints along it.
struct Ring {
    // The centre's height in flipped space, where it also counts pixel rows from the top.
    CGFloat cy;
    bool outline;

    // Adds the circle to the current path as four cubic curves, one a quarter. 0.5522848 is 4/3 *
    // (sqrt(2) - 1), the usual control point distance for a quarter circle; the curve stays within
    // about 0.03 % of the radius, far below what the pixel comparison can notice.
    void addTo(CGContextRef context) const {
        const CGFloat r = kRadius, k = 0.5522848f * r, cx = 30;
        CGContextMoveToPoint(context, cx + r, cy);
        CGContextAddCurveToPoint(context, cx + r, cy + k, cx + k, cy + r, cx, cy + r);
        CGContextAddCurveToPoint(context, cx - k, cy + r, cx - r, cy + k, cx - r, cy);
        CGContextAddCurveToPoint(context, cx - r, cy - k, cx - k, cy - r, cx, cy - r);
        CGContextAddCurveToPoint(context, cx + k, cy - r, cx + r, cy - k, cx + r, cy);
        CGContextClosePath(context);
    }
    // The exact shape that addTo approximates, so both must keep the same centre x of 30. For an
    // outline the band runs from 8 to 11 around the centre; its 1.5 is half the line width of 3
    // set where the ring is stroked, and the two must change together.
    bool covers(double x, double y) const {
        const double d = std::hypot(x - 30, y - cy);
        return outline ? std::fabs(d - kRadius) <= 1.5 : d <= kRadius;
    }
    static constexpr CGFloat kRadius = 9.5f;
};

// How much of the pixel in column x, row y the rectangle covers.
double clipShare(const CGRect& clip, std::size_t x, std::size_t y) {
    // The length that an interval and the pixel from p to p + 1 have in common, with a negative
    // length clamped to 0 when they do not meet. For a clip ending at 30.55, pixel 29 gives 1,
    // pixel 30 gives 0.55 and pixel 31 gives 0.
    const auto overlap = [](double from, double to, std::size_t pixel) {
        const double p = static_cast<double>(pixel);
        return std::clamp(std::min(to, p + 1) - std::max(from, p), 0.0, 1.0);
    };
    // The sides are parallel to the axes, so the covered area is the product of both overlaps: 0
    // outside the clip, 1 wholly inside, and between them only where an edge cuts the pixel.
    return overlap(clip.origin.x, clip.origin.x + clip.size.width, x) *
           overlap(clip.origin.y, clip.origin.y + clip.size.height, y);
}

// The alpha a pixel gets from the part of it that lies in both the ring and the rectangle,
// sampled on a 32 x 32 grid.
double coveredAlpha(const Ring& ring, const CGRect& clip, std::size_t x, std::size_t y) {
    // 1024 samples make one sample worth about a quarter of an alpha step.
    constexpr int kGrid = 32;
    int inside = 0;
    for (int i = 0; i < kGrid; ++i)
        for (int j = 0; j < kGrid; ++j) {
            // Samples sit in the middle of the grid's cells, so none lies on a pixel border. With
            // a clip edge at 30.55, the sample rows 0 to 17 of pixel row 30 are inside, 18 of 32,
            // which gives 143.4 where the exact share would give 140.25.
            const double px = static_cast<double>(x) + (i + 0.5) / kGrid;
            const double py = static_cast<double>(y) + (j + 0.5) / kGrid;
            const bool inClip = px >= clip.origin.x && px < clip.origin.x + clip.size.width && py >= clip.origin.y &&
                                py < clip.origin.y + clip.size.height;
            inside += ring.covers(px, py) && inClip ? 1 : 0;
        }
    return 255.0 * inside / (kGrid * kGrid);
}

} // namespace

// A clip rectangle with fractional edges clips a fill's or an outline's own shape: a pixel its
// edge cuts shows the part of the shape that lies inside the clip, whether the shape's pixels
// end within the clip's last whole pixels (where cairo on its own leaves the clip's edge out)
// or reach past them.
TEST(QuartzBitmapContext, AClipThatCutsPixelsClipsTheShapeWithin) {
    struct Case {
        const char* what;
        CGRect clip;
        Ring ring;
    };
    // Whether the shape ends within the clip's pixels follows from the centre. At 21.5 the circle
    // spans y 12 to 31, so its last row is 30, the same row the edge at 30.55 cuts; at 22.5 it
    // reaches row 31, beyond the clip. The outline's outer radius is 11, so about 20.5 it ends at
    // 31.5, in the row that the edge at 31.3 cuts.
    const Case cases[] = {
        {"bottom edge, the circle's pixels within the clip's", CGRectMake(0, 0, 60, 30.55f), {21.5f, false}},
        {"bottom edge, the circle's pixels reaching past the clip's", CGRectMake(0, 0, 60, 30.55f), {22.5f, false}},
        {"top edge, the circle's pixels within the clip's", CGRectMake(0, 12.3f, 60, 40), {21.5f, false}},
        {"left edge, the circle's pixels reaching past the clip's", CGRectMake(22.7f, 0, 60, 40), {20.5f, false}},
        {"right edge, the circle's pixels within the clip's", CGRectMake(0, 0, 39.25f, 40), {20.5f, false}},
        {"bottom edge, an outline within the clip's pixels", CGRectMake(0, 0, 60, 31.3f), {20.5f, true}},
        {"right edge, an outline", CGRectMake(0, 0, 39.25f, 40), {20.5f, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same shape is drawn twice, with and without the clip; the second bitmap is the
        // reference for pixels that the clip leaves whole.
        QuartzTestBitmap clipped(60, 40);
        QuartzTestBitmap whole(60, 40);
        for (QuartzTestBitmap* bitmap : {&clipped, &whole}) {
            // After the flip, user coordinates equal pixel coordinates, which the sampling helpers
            // take for granted.
            bitmap->flip();
            CGContextRef context = bitmap->context();
            if (bitmap == &clipped)
                CGContextClipToRect(context, c.clip);
            CGContextSetLineWidth(context, 3);
            CGContextSetLineJoin(context, kCGLineJoinRound);   // cairo bounds the pen by its width
            c.ring.addTo(context);
            if (c.ring.outline)
                CGContextStrokePath(context);
            else
                CGContextFillPath(context);
        }
        // Pixels the clip's edge cuts against the sampled part of the shape inside the clip (cairo
        // samples a row that an edge starts or ends in at 15 heights); the others against the
        // shape drawn without the clip, wholly or not at all (where the clip's edge adds an
        // edge to the outline, cairo samples the rows it spans that way too).
        double worstCut = 0;
        int worstWhole = 0, cut = 0;
        for (std::size_t y = 0; y < 40; ++y)
            for (std::size_t x = 0; x < 60; ++x) {
                const int alpha = clipped.pixel(x, y)[3];
                const double share = clipShare(c.clip, x, y);
                if (share > 0 && share < 1) {
                    worstCut = std::max(worstCut, std::fabs(alpha - coveredAlpha(c.ring, c.clip, x, y)));
                    // Counted on the unclipped drawing, so the number tells how much of the shape
                    // lies under the edge and does not depend on the clipping being tested.
                    cut += whole.pixel(x, y)[3] > 32 ? 1 : 0;
                } else {
                    // In this branch the share is either exactly 1 or 0, so the pixel must match
                    // the unclipped shape or be empty.
                    worstWhole = std::max(worstWhole, std::abs(alpha - (share > 0 ? whole.pixel(x, y)[3] : 0)));
                }
            }
        EXPECT_LE(worstCut, 12.0);   // half a sampled row is 8.5 of 255
        EXPECT_LE(worstWhole, 8);
        EXPECT_GT(cut, 3);   // the edge runs through the shape
    }
}

TEST(QuartzBitmapContext, EvenOddClipLeavesTheInnerSquareOut) {
    QuartzTestBitmap bitmap(40, 40);
    CGContextRef context = bitmap.context();
    CGContextAddRect(context, CGRectMake(0, 0, 40, 40));
    // Both rectangles belong to one path and wind the same way. A point in the inner square is
    // enclosed twice, an even count, so this rule puts it outside; the non-zero rule would have
    // kept it in.
    CGContextAddRect(context, CGRectMake(10, 10, 20, 20));
    CGContextEOClip(context);
    CGContextSetRGBFillColor(context, 1, 1, 1, 1);
    CGContextFillRect(context, CGRectMake(0, 0, 40, 40));
    EXPECT_EQ(bitmap.pixel(20, 20)[3], 0);
    EXPECT_EQ(bitmap.pixel(5, 5)[3], 255);
}

TEST(QuartzBitmapContext, FillAndStrokeKeepTheirOwnColoursAndRestoreBringsThemBack) {
    QuartzTestBitmap bitmap(40, 40);
    bitmap.flip();
    CGContextRef context = bitmap.context();
    CGContextSetRGBFillColor(context, 1, 0, 0, 1);
    CGContextSetRGBStrokeColor(context, 0, 0, 1, 1);
    CGContextSaveGState(context);
    // Green must not show anywhere: the restore puts back the red set before the save, and the
    // stroke's blue has to come through the save and restore unchanged.
    CGContextSetRGBFillColor(context, 0, 1, 0, 1);
    CGContextRestoreGState(context);
    CGContextFillRect(context, CGRectMake(0, 0, 20, 20));
    CGContextSetLineWidth(context, 4);
    CGContextMoveToPoint(context, 0, 30);
    CGContextAddLineToPoint(context, 40, 30);
    CGContextStrokePath(context);
    EXPECT_TRUE(isColour(bitmap.pixel(10, 10), 255, 0, 0, 255));
    EXPECT_TRUE(isColour(bitmap.pixel(10, 30), 0, 0, 255, 255));
    EXPECT_EQ(bitmap.pixel(10, 33)[3], 0);   // a line 4 wide covers y 28 .. 32
}

TEST(QuartzBitmapContext, DashesRoundCapsAndZeroLengthDashes) {
    QuartzTestBitmap bitmap(100, 20);
    bitmap.flip();
    CGContextRef context = bitmap.context();
    CGContextSetRGBStrokeColor(context, 0, 0, 0, 1);
    CGContextSetLineWidth(context, 4);
    // Ten on and ten off from x = 0 paints 0 to 10, 20 to 30 and so on, so pixels 5 and 25 are
    // painted and 15 falls in a gap.
    const CGFloat dash[] = {10, 10};
    CGContextSetLineDash(context, 0, dash, 2);
    CGContextSetLineCap(context, kCGLineCapButt);
    CGContextMoveToPoint(context, 0, 10);
    CGContextAddLineToPoint(context, 100, 10);
    CGContextStrokePath(context);
    EXPECT_EQ(bitmap.pixel(5, 10)[3], 255);
    EXPECT_EQ(bitmap.pixel(15, 10)[3], 0);
    EXPECT_EQ(bitmap.pixel(25, 10)[3], 255);
    // Lengths that are all zero mean a solid line, and the context keeps drawing.
    const CGFloat zero[] = {0, 0};
    CGContextSetLineDash(context, 0, zero, 2);
    CGContextSetLineCap(context, kCGLineCapRound);
    // This line covers y 1 to 5 and the dashed one y 8 to 12, so the two do not disturb each
    // other's probes.
    CGContextMoveToPoint(context, 10, 3);
    CGContextAddLineToPoint(context, 90, 3);
    CGContextStrokePath(context);
    EXPECT_EQ(bitmap.pixel(50, 3)[3], 255);
    // The cap is a half circle of radius 2 about (10, 3). The farthest corner of pixel (9, 3) is
    // (9, 4), about 1.41 away, so the pixel is full; pixel 7 ends at x = 8, where the cap only
    // just arrives.
    EXPECT_EQ(bitmap.pixel(9, 3)[3], 255);   // the round cap reaches 2 beyond the end
    EXPECT_EQ(bitmap.pixel(7, 3)[3], 0);
}

TEST(QuartzBitmapContext, PathsFromCGPathTakeTheTransformOfTheMomentTheyAreAdded) {
    QuartzTestBitmap bitmap(60, 60);
    CGContextRef context = bitmap.context();
    CGMutablePathRef path = CGPathCreateMutable();
    CGPathMoveToPoint(path, nullptr, 0, 0);
    CGPathAddLineToPoint(path, nullptr, 10, 0);
    // The curve's end points already span 0 to 10 both ways and its control point (10, 10) lies on
    // the corner of that box, so the bounds are the same whether or not control points are
    // counted.
    CGPathAddQuadCurveToPoint(path, nullptr, 10, 10, 0, 10);
    CGPathCloseSubpath(path);
    EXPECT_FALSE(CGPathIsEmpty(path));
    const CGRect box = CGPathGetBoundingBox(path);
    EXPECT_FLOAT_EQ(box.size.width, 10);
    EXPECT_FLOAT_EQ(box.size.height, 10);
    CGContextTranslateCTM(context, 20, 20);
    CGContextAddPath(context, path);
    CGContextTranslateCTM(context, -20, -20);   // too late to move the path
    CGContextSetRGBFillColor(context, 1, 0, 1, 1);
    CGContextFillPath(context);
    CGPathRelease(path);
    EXPECT_TRUE(isColour(bitmap.pixel(22, 60 - 1 - 22), 255, 0, 255, 255));
    // Had the path followed the later translation, it would have been filled at the origin and
    // this pixel would be painted.
    EXPECT_EQ(bitmap.pixel(2, 60 - 1 - 2)[3], 0);
}

TEST(QuartzBitmapContext, ProvidersMadeOverTheBufferSeeWhatWasDrawn) {
    std::vector<unsigned char> pixels(8 * 8 * 4, 0);
    CGContextRef context = CGBitmapContextCreate(pixels.data(), 8, 8, 8, 32, nullptr, kCGImageAlphaPremultipliedLast);
    CGContextSetRGBFillColor(context, 0, 1, 0, 1);
    CGContextFillRect(context, CGRectMake(0, 0, 8, 8));
    // No release callback is given, so the memory stays with the vector, which has to outlive the
    // provider and the image made from it.
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr);
    EXPECT_EQ(pixels[1], 255);
    EXPECT_EQ(pixels[3], 255);
    CGContextSetRGBFillColor(context, 0, 0, 1, 1);   // drawn after the provider was made
    // Without a flip, y 0 to 4 is the lower half of the picture, rows 4 to 7 of the buffer.
    CGContextFillRect(context, CGRectMake(0, 0, 8, 4));
    CGImageRef image = CGImageCreate(8, 8, 8, 32, 32, nullptr, kCGImageAlphaPremultipliedLast, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    // The provider is released before the image is drawn, so the image must keep what it needs of
    // it.
    CGDataProviderRelease(provider);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(CGImageGetWidth(image), 8u);
    std::vector<unsigned char> copy(8 * 8 * 4, 0);
    CGContextRef reader = CGBitmapContextCreate(copy.data(), 8, 8, 8, 32, nullptr, kCGImageAlphaPremultipliedLast);
    CGContextDrawImage(reader, CGRectMake(0, 0, 8, 8), image);
    CGContextRelease(reader);
    CGImageRelease(image);
    // Byte 7 * 8 * 4 + 2 = 226 is blue of the first pixel in the last row. It proves that the
    // image shows the second fill, made after the provider.
    EXPECT_EQ(copy[(7 * 8) * 4 + 2], 255);   // bottom row: blue
    EXPECT_EQ(copy[1], 255);                 // top row: still green
    CGContextRelease(context);
}

TEST(QuartzBitmapContext, AFlatteningTransformShowsNothingAndBadNumbersDoNotBreakTheContext) {
    QuartzTestBitmap bitmap(20, 20);
    CGContextRef context = bitmap.context();
    CGContextSetRGBFillColor(context, 1, 0, 0, 1);
    CGContextSaveGState(context);
    // A horizontal scale of 0 squeezes everything onto a line and leaves the transform without an
    // inverse. The fill then covers no area, and the clip set under it lets nothing through, so
    // the fills further down depend on the restore bringing back both transform and clip.
    CGContextScaleCTM(context, 0, 1);
    CGContextFillRect(context, CGRectMake(0, 0, 20, 20));
    CGContextClipToRect(context, CGRectMake(0, 0, 20, 20));
    CGContextRestoreGState(context);
    EXPECT_EQ(bitmap.pixel(10, 10)[3], 0);
    const CGFloat nan = std::numeric_limits<CGFloat>::quiet_NaN();
    CGContextMoveToPoint(context, 0, 0);
    // Without this point the path is the triangle (0, 0), (20, 0), (20, 20), which holds pixel
    // (18, 10) entirely, so red there shows that one bad number did not spoil the rest of the
    // path.
    CGContextAddLineToPoint(context, nan, 5);
    CGContextAddLineToPoint(context, 20, 0);
    CGContextAddLineToPoint(context, 20, 20);
    CGContextFillPath(context);
    // Pixel (2, 17) spans x 2 to 3 and y 2 to 3, across the triangle's diagonal, which would fill
    // only half of it. Full red there therefore comes from this rectangle and shows that the
    // context still draws.
    CGContextFillRect(context, CGRectMake(0, 0, 5, 5));
    EXPECT_TRUE(isColour(bitmap.pixel(2, 17), 255, 0, 0, 255));
    EXPECT_TRUE(isColour(bitmap.pixel(18, 10), 255, 0, 0, 255));
}
