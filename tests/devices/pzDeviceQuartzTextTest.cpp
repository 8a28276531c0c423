// Text on the Quartz device, measured on its PNG stream with a real font.
#include "pzQuartzTestTools.h"

#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzLinearGradient.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"

#include "macos/Fonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace quartztest;

namespace {

// Lives at namespace scope, so a case table inside a test can hold its address for the whole run.
const pzBasicPaint kBlack(S{0}, S{0}, S{0});

// Bounds are inclusive pixel indices, so the width is right - left + 1. The fields start inverted,
// which lets the first inked pixel set all four through min and max, and right stays -1 when
// nothing was inked.
struct Ink {
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
    bool any() const { return right >= 0; }
};

// The box of the inked pixels within [x0, x1) x [y0, y1).
Ink inkIn(const PictureRGBA& png, int x0, int y0, int x1, int y1) {
    Ink ink;
    // The window is clipped to the picture, so a caller may pass bounds beyond the page. A window
    // that starts below the last row gives an empty Ink instead of an invalid read.
    for (int y = std::max(0, y0); y < std::min<int>(y1, static_cast<int>(png.height)); ++y)
        for (int x = std::max(0, x0); x < std::min<int>(x1, static_cast<int>(png.width)); ++x)
            if (pixelAt(png, x, y)[3] > 128) {
                // Only alpha decides, so the paint's colour does not matter. Faint antialiased
                // edge pixels are left out, which is why the tests allow a pixel or more of
                // tolerance.
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
    return ink;
}

// The box is left, top, right, bottom in page pixels, and the text hangs from its top. The 200 by
// 200 page size is relied on by the windows the tests hand to inkIn.
PictureRGBA drawText(const std::wstring& text, const pzPaintOLD& paint, const float* box, S hAlign, float angle,
                     float size = 20.0f) {
    pzFontOLD font(L"DejaVu Sans", size, 0);
    return drawPNG(200, 200, [&](pzDeviceQuartz_OLD& d) {
        d.drawText2D(text, &font, &paint, box, hAlign, pzTextOLD::kVTop, angle);
    });
}

} // namespace

// The two carriage returns put an empty line between the letters, so "B" is expected two line
// heights below "A", not one.
TEST(DeviceQuartzText, LinesFollowOneAnotherByTheLineHeight) {
    pzFontOLD font(L"DejaVu Sans", 20.0f, 0);
    // The expected positions come from this font's metrics, so the test stops if no font was found
    // for the name.
    ASSERT_NE(font.getATSUFontID(), 0u);
    const float lineHeight = font.getLineHeight();
    // The first baseline is the box top plus one line height less the descent. With a line height
    // of 24 and a descent of 5 it would be 10 + 24 - 5 = 29.
    const float b0 = 10.0f + lineHeight - font.getDescent();
    const float box[4] = {10, 10, 190, 190};
    const PictureRGBA png = drawText(L"A\r\rB", kBlack, box, pzTextOLD::kHLeft, 0.0f);
    // "A" and "B" sit on their baselines: the last inked row lies just above it.
    const Ink a = inkIn(png, 0, 0, 200, static_cast<int>(b0 + 2));
    ASSERT_TRUE(a.any());
    // bottom is the index of the last inked row, so adding 1 gives the lower edge of the ink,
    // which can be compared with the baseline.
    EXPECT_NEAR(a.bottom + 1, b0, 1.5);
    EXPECT_NEAR(a.left, 10, 2);
    // This band runs from just under the first baseline to one line height below it, where the
    // empty line lies, so it must hold no ink.
    const Ink gap = inkIn(png, 0, static_cast<int>(b0 + 2), 200, static_cast<int>(b0 + lineHeight));
    EXPECT_FALSE(gap.any());
    const Ink b = inkIn(png, 0, static_cast<int>(b0 + lineHeight), 200, 200);
    ASSERT_TRUE(b.any());
    EXPECT_NEAR(b.bottom + 1, b0 + 2 * lineHeight, 1.5);
}

TEST(DeviceQuartzText, HorizontalAlignmentPlacesTheLineInTheBox) {
    const float box[4] = {40, 20, 160, 60};
    // The values 0 and 7 stand for none of the three alignments and are expected to centre. The
    // box spans 40 to 160, so its centre is x = 100.
    const struct {
        S align;
        const char* name;
    } cases[] = {{pzTextOLD::kHLeft, "left"}, {pzTextOLD::kHRight, "right"}, {pzTextOLD::kHCenter, "centre"},
                 {0, "unknown centres"}, {7, "unknown centres too"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Ink ink = inkIn(drawText(L"HH", kBlack, box, c.align, 0.0f), 0, 0, 200, 200);
        ASSERT_TRUE(ink.any());
        // "H" has stems close to its side bearings (about 2 px at this size).
        if (c.align == pzTextOLD::kHLeft)
            EXPECT_NEAR(ink.left, 40, 4);
        else if (c.align == pzTextOLD::kHRight)
            EXPECT_NEAR(ink.right + 1, 160, 4);
        else
            EXPECT_NEAR(0.5 * (ink.left + ink.right + 1), 100, 2);
    }
}

TEST(DeviceQuartzText, TinyAnglesDoNotRotateAndLargerOnesTurnAboutTheBoxCentre) {
    // The box is centred on (100, 100), the middle of the page, so the text stays on the page
    // after a quarter turn.
    const float box[4] = {40, 80, 160, 120};
    const PictureRGBA upright = drawText(L"Hello", kBlack, box, pzTextOLD::kHCenter, 0.0f);
    // At 60 pixels from the centre this angle moves a point by only 0.006 pixels. The pictures
    // must still be identical, so such an angle has to count as zero.
    const PictureRGBA tiny = drawText(L"Hello", kBlack, box, pzTextOLD::kHCenter, 0.0001f);
    EXPECT_EQ(countDifferences(upright, tiny, 0), 0u);
    const PictureRGBA turned = drawText(L"Hello", kBlack, box, pzTextOLD::kHCenter, 1.5707963f);
    const Ink flat = inkIn(upright, 0, 0, 200, 200);
    const Ink tall = inkIn(turned, 0, 0, 200, 200);
    ASSERT_TRUE(flat.any());
    ASSERT_TRUE(tall.any());
    // The word must be wider than it is high when upright, or swapping the two extents would prove
    // nothing.
    EXPECT_GT(flat.right - flat.left, flat.bottom - flat.top);
    EXPECT_GT(tall.bottom - tall.top, tall.right - tall.left);
    // A quarter turn about the box's centre keeps the ink's width as its height.
    EXPECT_NEAR(tall.bottom - tall.top, flat.right - flat.left, 3);
}

TEST(DeviceQuartzText, GlyphsTakeTheBasicPaintsColour) {
    const pzBasicPaint red(S{255}, S{0}, S{0});
    const float box[4] = {10, 10, 190, 190};
    const PictureRGBA png = drawText(L"\u2588", red, box, pzTextOLD::kHLeft, 0.0f, 40.0f);   // a full block
    const Ink ink = inkIn(png, 0, 0, 200, 200);
    ASSERT_TRUE(ink.any());
    // The full block is solid, so the middle of its ink lies away from antialiased edges and the
    // colour can be compared exactly.
    const Pixel middle = pixelAt(png, (ink.left + ink.right) / 2, (ink.top + ink.bottom) / 2);
    EXPECT_EQ(middle, (Pixel{255, 0, 0, 255}));
}

TEST(DeviceQuartzText, GradientTextIsPaintedThroughTheGlyphs) {
    pzLinearGradient gradient(0.0, false);
    gradient.addColor(255, 0, 0, 255, 0.0f);
    gradient.addColor(0, 0, 255, 255, 1.0f);
    const float box[4] = {10, 60, 190, 140};
    // The angles cover both the upright and the rotated way of painting a gradient through glyphs.
    for (const float angle : {0.0f, 0.5f}) {
        SCOPED_TRACE(angle);
        auto device = makeDevice(200, 200);
        pzFontOLD font(L"DejaVu Sans", 40.0f, 0);
        device->open();
        device->drawText2D(L"\u2588\u2588\u2588\u2588", &font, &gradient, box, pzTextOLD::kHCenter,
                           pzTextOLD::kVTop, angle);
        EXPECT_FALSE(device->isError());
        device->close();
        const PictureRGBA png = decodeStream(*device, 1);
        const Ink ink = inkIn(png, 0, 0, 200, 200);
        ASSERT_TRUE(ink.any());
        const int midY = (ink.top + ink.bottom) / 2;
        const int midX = (ink.left + ink.right) / 2;
        // Red on the left of the box, blue on its right.
        const Pixel left = pixelAt(png, midX - 30, midY);
        const Pixel right = pixelAt(png, midX + 30, midY);
        EXPECT_GT(left[0], left[2]);
        EXPECT_GT(right[2], right[0]);
    }
    EXPECT_FLOAT_EQ(gradient.getNthOffset(0), 0.0f);   // the caller's paint is untouched
    EXPECT_FLOAT_EQ(gradient.getNthOffset(1), 1.0f);
}

TEST(DeviceQuartzText, RotatedGradientTextThatCannotBeDrawnIsAnError) {
    pzLinearGradient gradient(0.0, false);
    gradient.addColor(255, 0, 0, 255, 0.0f);
    gradient.addColor(0, 0, 255, 255, 1.0f);
    pzFontOLD font(L"DejaVu Sans", 12.0f, 0);
    auto device = makeDevice(100, 100);
    device->open();
    const float box[4] = {10, 10, 10, 10};   // no room: the upright page cannot be made
    device->drawText2D(L"Hello", &font, &gradient, box, pzTextOLD::kHLeft, pzTextOLD::kVTop, 0.5f);
    // Stops here without an error, since the next line reads the error object.
    ASSERT_TRUE(device->isError());
    EXPECT_EQ(device->getError()->getErrorCode(), pzError::kATSUError);
    device->close();
}

// A font whose family cannot be resolved fails at the style step on every route, and the
// device holds that error: drawn directly, or upright on the rotated route's own page.
TEST(DeviceQuartzText, AFontThatCannotBeResolvedIsTheDevicesErrorOnEveryRoute) {
    pzLinearGradient gradient(0.0, false);
    gradient.addColor(255, 0, 0, 255, 0.0f);
    gradient.addColor(0, 0, 255, 255, 1.0f);
    // resolves both picks the font and gives the expected outcome. The last row is the control:
    // the same rotated gradient route must succeed once the font is found.
    const struct {
        const char* name;
        bool resolves;
        const pzPaintOLD* paint;
        float angle;
    } cases[] = {
        {"solid, upright", false, &kBlack, 0.0f},
        {"solid, rotated", false, &kBlack, 0.5f},
        {"gradient, upright", false, &gradient, 0.0f},
        {"gradient, rotated", false, &gradient, 0.5f},
        {"gradient, rotated, a font that resolves", true, &gradient, 0.5f},
    };
    const float box[4] = {10, 10, 190, 90};
    // The fallback family is a global setting shared with other tests, so its value is kept for
    // restoring.
    const std::string fallback = GetFontStandInFallbackFamily();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a fallback family a missing family falls back to the application font,
        // which then stands for no family at all.
        SetFontStandInFallbackFamily(c.resolves ? fallback : std::string());
        pzFontOLD font(c.resolves ? L"DejaVu Sans" : L"No Such Family Qz", 20.0f, 0);
        auto device = makeDevice(200, 100);
        device->open();
        device->drawText2D(L"Hello", &font, c.paint, box, pzTextOLD::kHLeft, pzTextOLD::kVTop, c.angle);
        // Restored before the first ASSERT, which would leave the test early and pass the changed
        // setting on to later tests.
        SetFontStandInFallbackFamily(fallback);
        ASSERT_EQ(device->isError(), !c.resolves);
        if (!c.resolves) {
            EXPECT_EQ(device->getError()->getErrorCode(), pzError::kATSUError);
            EXPECT_EQ(device->getError()->getLocation(), L"pzDeviceQuartz_OLD/createATSUStyle/1");
            // Cleared so that the check after close sees only an error raised by closing.
            device->resetError();
        }
        device->close();
        EXPECT_FALSE(device->isError());
        EXPECT_EQ(inkIn(decodeStream(*device, 1), 0, 0, 200, 100).any(), c.resolves);
    }
}

TEST(DeviceQuartzText, AnEarlierErrorStopsTextAndTheShadowFormDrawsNothing) {
    pzFontOLD font(L"DejaVu Sans", 20.0f, 0);
    const pzBasicPaint gray(S{128}, S{128}, S{128});
    // The pointer's type picks the shadow overload; a bare nullptr would not say which one is
    // meant.
    const pzShadowOLD* noShadow = nullptr;
    auto device = makeDevice(200, 100);
    device->open();
    const float box[4] = {10, 10, 190, 90};
    device->drawText2D(L"Shadow", &font, noShadow, box, pzTextOLD::kHLeft, pzTextOLD::kVTop, 0.0f);
    // The error is set by hand, so the black text that follows must be skipped. One look at the
    // page then covers both calls, since ink from either would fail it.
    device->setError(pzError::kUnknownError, L"earlier");
    device->drawText2D(L"Hidden", &font, &kBlack, box, pzTextOLD::kHLeft, pzTextOLD::kVTop, 0.0f);
    device->resetError();
    device->close();
    EXPECT_FALSE(inkIn(decodeStream(*device, 1), 0, 0, 200, 100).any());
}
