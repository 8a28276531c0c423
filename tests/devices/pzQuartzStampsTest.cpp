// Repeated curved shapes on a bitmap page drawn from stamps: when a stamp is made and used,
// and that the page shows what drawing each shape in turn shows (pixels, order, clip).
#include "pzQuartzTestTools.h"

#include "devices/quartz/pzQuartzStamps.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzShadowOLD.h"

#include "macos/CoreGraphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

using namespace quartztest;

namespace {

constexpr S kCubicTo = 5;
const pzBasicPaint kBlue(S{0}, S{64}, S{255});
const pzBasicPaint kRed(S{255}, S{0}, S{0});
const pzBasicPaint kBlack(S{0}, S{0}, S{0});

struct Outline {
    Verbs verbs;
    Coords xs, ys;
};

// A circle as four cubic quarters, as an oval outline is made.
Outline circle(float cx, float cy, float r) {
    const float k = 0.5522848f * r;
    return {{kMoveTo, kCubicTo, kCubicTo, kCubicTo, kCubicTo, kClose},
            {cx + r, cx + r, cx + k, cx, cx - k, cx - r, cx - r, cx - r, cx - k, cx, cx + k, cx + r, cx + r},
            {cy, cy + k, cy + r, cy + r, cy + r, cy + k, cy, cy - k, cy - r, cy - r, cy - r, cy - k, cy}};
}

// The outline with one control point that is not a number.
Outline withNaN(Outline o) {
    o.xs[2] = std::nanf("");
    return o;
}

Outline square(float left, float top, float side) {
    return {{kMoveTo, kLineTo, kLineTo, kLineTo, kClose},
            {left, left + side, left + side, left},
            {top, top, top + side, top + side}};
}

void fill(pzDeviceQuartz_OLD& d, const pzPaintOLD& paint, const Outline& o) {
    d.fillPath2D(&paint, o.verbs, o.xs, o.ys, nullptr, pzDevice_OLD::kWindingNonZero);
}

void bubble(pzDeviceQuartz_OLD& d, const pzBasicStroke& pen, const Outline& o) {
    fill(d, kBlue, o);
    d.drawPath2D(&pen, &kBlack, o.verbs, o.xs, o.ys, nullptr);
}

// A bitmap page drawn by draw, as its PNG stream decodes.
PictureRGBA drawBitmap(float width, float height, const std::function<void(pzDeviceQuartz_OLD&)>& draw) {
    auto device = makeDevice(width, height, true);
    device->open();
    draw(*device);
    EXPECT_FALSE(device->isError());
    device->close();
    return decodeStream(*device, 1);
}

// The largest channel difference between the size x size squares at (ax, ay) and (bx, by),
// and how many of their pixels differ by more than tolerance.
struct Difference {
    int largest = 0;
    int over = 0;
};
Difference compareSquares(const PictureRGBA& p, int ax, int ay, int bx, int by, int size, int tolerance) {
    Difference d;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const Pixel a = pixelAt(p, ax + x, ay + y);
            const Pixel b = pixelAt(p, bx + x, by + y);
            int most = 0;
            for (std::size_t c = 0; c < 4; ++c)
                most = std::max(most, std::abs(a[c] - b[c]));
            d.largest = std::max(d.largest, most);
            d.over += most > tolerance ? 1 : 0;
        }
    return d;
}

// A bitmap context as the device sets up its page: pixel rows top down in user space.
struct Page {
    CGContext* context = nullptr;
    explicit Page(std::size_t side) {
        context = CGBitmapContextCreate(nullptr, side, side, 8, 4 * side, nullptr, kCGImageAlphaPremultipliedLast);
        CGContextTranslateCTM(context, 0.0f, static_cast<CGFloat>(side));
        CGContextScaleCTM(context, 1.0f, -1.0f);
    }
    ~Page() { CGContextRelease(context); }
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;
};

} // namespace

TEST(QuartzStamps, AShapeIsStampedFromItsSecondAppearanceInTheSameLookSizeAndPhase) {
    Page page(400);
    pzQuartzStamps stamps(nullptr, 400.0f);
    pzQuartzStamps::Look look;
    look.rgba = {0.0f, 0.25f, 1.0f, 1.0f};
    int renders = 0;
    const auto render = [&](CGContext*) { ++renders; };
    // The clip cuts the pixels of column 300 alone.
    const auto clipKeepsWhole = [](const pzQuartzStamps::PixelRect& r) { return r.right <= 300 || r.left > 300; };
    const auto draw = [&](const Outline& o, const pzQuartzStamps::Look& l) {
        return stamps.draw(page.context, l, o.verbs, o.xs, o.ys, 0.0f, 0.0f, clipKeepsWhole, render);
    };
    struct Case {
        const char* what;
        Outline outline;
        bool stamped;
        int renders;
    };
    const float step = 1.0f / pzQuartzStamps::kPhasesPerPixel;
    const Case cases[] = {
        {"first appearance: drawn by the caller", circle(20.25f, 30.5f, 10.0f), false, 0},
        {"second appearance: a stamp is made", circle(20.25f, 30.5f, 10.0f), true, 1},
        {"moved by whole pixels: the same stamp", circle(120.25f, 70.5f, 10.0f), true, 1},
        {"its stamp's pixels cut by the clip: drawn by the caller", circle(310.25f, 70.5f, 10.0f), false, 1},
        {"its stamp's pixels wholly beside the cut", circle(320.25f, 70.5f, 10.0f), true, 1},
        {"within the phase's rounding: the same stamp", circle(60.25f + 0.2f * step, 30.5f, 10.0f), true, 1},
        {"another phase, first seen", circle(60.25f + step, 30.5f, 10.0f), false, 1},
        {"another phase, seen again", circle(90.25f + step, 30.5f, 10.0f), true, 2},
        {"another size, first seen", circle(20.25f, 130.5f, 11.0f), false, 2},
        {"no curves: never stamped", square(10.0f, 10.0f, 5.0f), false, 2},
        {"no curves, again", square(10.0f, 10.0f, 5.0f), false, 2},
        {"too large for a stamp", circle(200.0f, 200.0f, 80.0f), false, 2},
        {"too large, again", circle(200.0f, 200.0f, 80.0f), false, 2},
        {"far beyond any page", circle(3.0e9f, 30.5f, 10.0f), false, 2},
        {"far beyond any page, again", circle(3.0e9f, 30.5f, 10.0f), false, 2},
        {"a point that is not a number", withNaN(circle(20.25f, 30.5f, 10.0f)), false, 2},
        {"a point that is not a number, again", withNaN(circle(20.25f, 30.5f, 10.0f)), false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(draw(c.outline, look), c.stamped);
        EXPECT_EQ(renders, c.renders);
    }
    // Another colour is another look; an outline is another look than a fill.
    pzQuartzStamps::Look red = look;
    red.rgba = {1.0f, 0.0f, 0.0f, 1.0f};
    EXPECT_FALSE(draw(circle(20.25f, 30.5f, 10.0f), red));
    pzQuartzStamps::Look pen = look;
    pen.kind = pzQuartzStamps::Look::Kind::kStroke;
    pen.lineWidth = 1.0f;
    EXPECT_FALSE(draw(circle(20.25f, 30.5f, 10.0f), pen));
    EXPECT_EQ(stamps.getNumOfStamps(), 2u);
    // Under a transform of its own (text sets one) the page draws for itself.
    CGContextSaveGState(page.context);
    CGContextTranslateCTM(page.context, 0.5f, 0.0f);
    EXPECT_FALSE(draw(circle(20.25f, 30.5f, 10.0f), look));
    CGContextRestoreGState(page.context);
    EXPECT_TRUE(draw(circle(20.25f, 30.5f, 10.0f), look));
}

TEST(QuartzStamps, StampedBubblesShowTheirOwnPixelsOnThePhaseGrid) {
    // Centres on the phase grid are not moved: every bubble shows the first one's pixels
    // (drawn directly), up to the rounding of composing a picture instead of a coverage.
    const pzBasicStroke pen(1.0f);
    const PictureRGBA png = drawBitmap(240, 60, [&](pzDeviceQuartz_OLD& d) {
        for (int k = 0; k < 5; ++k)
            bubble(d, pen, circle(20.375f + 40.0f * static_cast<float>(k), 30.5f, 12.0f));
    });
    for (int k = 1; k < 5; ++k) {
        SCOPED_TRACE(k);
        const Difference d = compareSquares(png, 6, 16, 6 + 40 * k, 16, 30, 1);
        EXPECT_LE(d.largest, 1);
    }
    EXPECT_EQ(overWhite(pixelAt(png, 20, 30)), (Pixel{0, 64, 255, 255}));
    EXPECT_EQ(pixelAt(png, 20, 3)[3], 0);
}

TEST(QuartzStamps, StampedBubblesOffThePhaseGridMoveByLessThanAPhase) {
    const pzBasicStroke pen(2.0f);
    const PictureRGBA png = drawBitmap(240, 60, [&](pzDeviceQuartz_OLD& d) {
        for (int k = 0; k < 5; ++k)
            bubble(d, pen, circle(20.3f + 40.0f * static_cast<float>(k), 30.7f, 12.0f));
    });
    for (int k = 1; k < 5; ++k) {
        SCOPED_TRACE(k);
        const Difference d = compareSquares(png, 4, 14, 4 + 40 * k, 14, 34, 16);
        // A move of at most a sixteenth of a pixel in each direction: only pixels on the
        // edges of the fill and the pen change, each by a small part of its coverage.
        EXPECT_LE(d.largest, 32);
        EXPECT_LE(d.over, 40);   // of 1,156, about 200 of them on an edge
    }
}

TEST(QuartzStamps, StampsKeepTheDrawingOrderAndTheClip) {
    const pzBasicStroke pen(1.0f);
    const pzBasicPaint gray(S{128}, S{128}, S{128});
    const pzShadowOLD shadow(&gray, 3.0f, 3.0f);
    const PictureRGBA png = drawBitmap(200, 100, [&](pzDeviceQuartz_OLD& d) {
        bubble(d, pen, circle(30.0f, 30.0f, 10.0f));   // seen: the next ones are stamped
        bubble(d, pen, circle(80.0f, 30.0f, 10.0f));
        fill(d, kRed, square(75.0f, 25.0f, 10.0f));        // over the stamped bubble's centre
        bubble(d, pen, circle(130.0f, 30.0f, 10.0f));
        fill(d, kRed, square(125.0f, 25.0f, 10.0f));
        bubble(d, pen, circle(130.0f, 30.0f, 10.0f));      // and a bubble over the square again
        // Shadows are moved by their offsets, stamped or not.
        const Outline o = circle(30.0f, 75.0f, 8.0f);
        d.fillPath2D(&shadow, o.verbs, o.xs, o.ys, nullptr, pzDevice_OLD::kWindingNonZero);
        const Outline p = circle(80.0f, 75.0f, 8.0f);
        d.fillPath2D(&shadow, p.verbs, p.xs, p.ys, nullptr, pzDevice_OLD::kWindingNonZero);
        // A stamp is clipped as the shape would be.
        d.setClipRect(0, 0, 160, 100, pzDevice_OLD::kRegionIntersection);
        bubble(d, pen, circle(160.0f, 75.0f, 10.0f));
    });
    EXPECT_EQ(overWhite(pixelAt(png, 80, 30)), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(overWhite(pixelAt(png, 130, 30)), (Pixel{0, 64, 255, 255}));
    EXPECT_EQ(overWhite(pixelAt(png, 33, 78)), (Pixel{128, 128, 128, 255}));
    EXPECT_EQ(overWhite(pixelAt(png, 83, 78)), (Pixel{128, 128, 128, 255}));
    EXPECT_EQ(pixelAt(png, 74, 75)[3], 0);   // not at the shape's own place
    EXPECT_EQ(overWhite(pixelAt(png, 155, 75)), (Pixel{0, 64, 255, 255}));
    EXPECT_EQ(pixelAt(png, 165, 75)[3], 0);
}

namespace {

// A plain black paint that answers its colour once (the stamp's look is chosen by it) and
// fails the next time it is asked, while the stamp is being drawn.
class PaintFailingOnItsSecondUse : public pzBasicPaint {
public:
    PaintFailingOnItsSecondUse() : pzBasicPaint(S{0}, S{0}, S{0}) {}
    float getRedFactor() const override {
        if (++mUses > 1)
            throw std::runtime_error("the paint failed");
        return pzBasicPaint::getRedFactor();
    }

private:
    mutable int mUses = 0;
};

} // namespace

TEST(QuartzStamps, TheDeviceDrawsOnItsPageAgainAfterAStampFailedToDraw) {
    const PaintFailingOnItsSecondUse failing;
    const PictureRGBA png = drawBitmap(100, 40, [&](pzDeviceQuartz_OLD& d) {
        fill(d, kBlack, circle(20.0f, 20.0f, 10.0f));   // seen: the next black circle is stamped
        EXPECT_THROW(fill(d, failing, circle(50.0f, 20.0f, 10.0f)), std::runtime_error);
        fill(d, kRed, square(75.0f, 15.0f, 10.0f));
    });
    EXPECT_EQ(overWhite(pixelAt(png, 20, 20)), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(png, 50, 20)[3], 0);   // the failed stamp left nothing
    EXPECT_EQ(overWhite(pixelAt(png, 80, 20)), (Pixel{255, 0, 0, 255}));
}
