// Geometry of the Quartz device checked on its PNG stream: fill rules, clips, strokes,
// degenerate lines and paths.
#include "pzQuartzTestTools.h"

#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzDashStyle.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzWaveStroke.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzUserSettings.h"
#include "text/pzFontOLD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <span>

using namespace quartztest;

namespace {

// Draws shapes on small pages and probes single pixels of the result to pin down fill rules,
// clips, strokes, symbols and settings. Usually a lambda given to drawPNG does the drawing and the
// decoded picture comes back; tests that need the error or the live bitmap open and close a device
// by hand. The clip carries over from one call to the next, and a first setClipRect on a fresh
// device acts differently from one after resetClipRegion, so the order of clip calls inside a
// lambda is part of what is tested.
const pzBasicPaint kRed(S{255}, S{0}, S{0});
const pzBasicPaint kBlack(S{0}, S{0}, S{0});

// Alpha from 20 to 200 is neither painted nor clear, so a probe that lands on a half-covered edge
// pixel fails in both directions and has to be moved inwards or outwards.
bool isPainted(const Pixel& p) { return p[3] > 200; }
bool isClear(const Pixel& p) { return p[3] < 20; }

void fillPage(pzDeviceQuartz_OLD& device, const pzPaintOLD& paint) {
    const float w = device.getWidth(), h = device.getHeight();
    const float bounds[4] = {0, 0, w, h};
    device.fillPolygon2D(&paint, {0, w, w, 0}, {0, 0, h, h}, bounds, pzDevice_OLD::kWindingNonZero);
}

// A five-pointed star drawn in one stroke: its inner pentagon is wound twice.
void star(Coords& xs, Coords& ys) {
    const double pi = std::acos(-1.0);
    // Each step turns by 4 * pi / 5, or 144 degrees, which joins every second corner. The first
    // angle is -90 degrees and y grows downwards, so k = 0 gives the top point (50, 10) and k = 1
    // gives about (73.5, 82.4). Points are appended, so both lists must be empty on entry.
    for (int k = 0; k < 5; ++k) {
        const double a = -pi / 2 + k * 4 * pi / 5;
        xs.push_back(static_cast<float>(50 + 40 * std::cos(a)));
        ys.push_back(static_cast<float>(50 + 40 * std::sin(a)));
    }
}

} // namespace

TEST(DeviceQuartzShapes, EvenOddAndNonZeroFillsOfAStarDifferAtTheCentre) {
    Coords xs, ys;
    star(xs, ys);
    const float bounds[4] = {10, 10, 90, 90};
    for (const S winding : {pzDevice_OLD::kWindingEvenOdd, pzDevice_OLD::kWindingNonZero}) {
        SCOPED_TRACE(winding);
        const PictureRGBA png = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
            d.fillPolygon2D(&kRed, xs, ys, bounds, winding);
        });
        // The centre is inside the pentagon that is wound twice: an even count is outside by the
        // even-odd rule, and any count but zero is inside by the other.
        EXPECT_EQ(isPainted(pixelAt(png, 50, 50)), winding == pzDevice_OLD::kWindingNonZero);
        EXPECT_TRUE(isPainted(pixelAt(png, 50, 17)));   // the top point is wound once
        EXPECT_TRUE(isClear(pixelAt(png, 5, 5)));
    }
    // The path form takes the same rule.
    const PictureRGBA evenOdd = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
        d.fillPath2D(&kRed, {kMoveTo, kLineTo, kLineTo, kLineTo, kLineTo, kClose}, xs, ys, bounds,
                     pzDevice_OLD::kWindingEvenOdd);
    });
    EXPECT_TRUE(isClear(pixelAt(evenOdd, 50, 50)));
}

TEST(DeviceQuartzShapes, FirstClipIsALastingBaseLevelUntilReset) {
    // The arrays hold left, top, right and bottom, while the form with four numbers takes x, y,
    // width and height: {60, 10, 90, 40} here is written 60, 10, 30, 30 in the union test.
    const float left[4] = {10, 10, 40, 40};
    const float right[4] = {60, 10, 90, 40};
    // On a fresh device the first clip is the base level: the second, disjoint, leaves nothing.
    const PictureRGBA fresh = drawPNG(100, 50, [&](pzDeviceQuartz_OLD& d) {
        // The first rectangle becomes a limit that a later intersecting one can only narrow, and
        // 10..40 and 60..90 have no column in common.
        d.setClipRect(left);
        d.setClipRect(right);
        fillPage(d, kRed);
    });
    EXPECT_TRUE(isClear(pixelAt(fresh, 25, 25)));
    EXPECT_TRUE(isClear(pixelAt(fresh, 75, 25)));
    // After a reset the base level is the page and the second clip replaces the first.
    const PictureRGBA reset = drawPNG(100, 50, [&](pzDeviceQuartz_OLD& d) {
        // The reset makes the whole page the base level, so a caller that means to change its clip
        // rectangle later must reset before setting the first one.
        d.resetClipRegion();
        d.setClipRect(left);
        d.setClipRect(right);
        fillPage(d, kRed);
    });
    EXPECT_TRUE(isClear(pixelAt(reset, 25, 25)));
    EXPECT_TRUE(isPainted(pixelAt(reset, 75, 25)));
    EXPECT_TRUE(isClear(pixelAt(reset, 75, 45)));
}

// None of these calls changes the clip. The page is probed at (80, 40), outside the 10..30 square
// that the last three cases ask for, so a rectangle taken into account would leave that pixel
// clear. The new mode is ignored for a rectangle, though setClipRegion honours it for a path.
TEST(DeviceQuartzShapes, ClipRectanglesWithoutEffect) {
    const struct {
        const char* name;
        float x, y, w, h;
        S mode;
    } cases[] = {{"zero width", 10, 10, 0, 20, pzDevice_OLD::kRegionIntersection},
                 {"far away", 40000, 10, 20, 20, pzDevice_OLD::kRegionIntersection},
                 {"new", 10, 10, 20, 20, pzDevice_OLD::kRegionNew},
                 {"reset mode", 10, 10, 20, 20, S{-1}},
                 {"unknown mode", 10, 10, 20, 20, 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureRGBA png = drawPNG(100, 50, [&](pzDeviceQuartz_OLD& d) {
            d.setClipRect(c.x, c.y, c.w, c.h, c.mode);
            fillPage(d, kRed);
        });
        EXPECT_TRUE(isPainted(pixelAt(png, 80, 40)));
    }
}

TEST(DeviceQuartzShapes, DifferenceClipKeepsWhatLiesOutsideTheShape) {
    // A ring: an outer and an inner square, even-odd; the difference keeps the hole and the outside.
    const Verbs verbs = {kMoveTo, kLineTo, kLineTo, kLineTo, kClose, kMoveTo, kLineTo, kLineTo, kLineTo, kClose};
    const Coords xs = {10, 90, 90, 10, 30, 70, 70, 30};
    const Coords ys = {10, 10, 90, 90, 30, 30, 70, 70};
    const PictureRGBA region = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
        d.resetClipRegion();
        // Under the even-odd rule the hole is enclosed twice and the outside not at all, so both
        // count as outside the shape and stay; only the band between the squares is cut away.
        d.setClipRegion(verbs, xs, ys, pzDevice_OLD::kWindingEvenOdd, pzDevice_OLD::kRegionDifference);
        fillPage(d, kRed);
    });
    EXPECT_TRUE(isPainted(pixelAt(region, 5, 5)));     // outside the ring
    EXPECT_TRUE(isClear(pixelAt(region, 20, 50)));     // on the ring
    EXPECT_TRUE(isPainted(pixelAt(region, 50, 50)));   // in its hole
    const PictureRGBA rect = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
        d.setClipRect(20, 20, 40, 40, pzDevice_OLD::kRegionDifference);
        fillPage(d, kRed);
    });
    EXPECT_TRUE(isClear(pixelAt(rect, 40, 40)));
    EXPECT_TRUE(isPainted(pixelAt(rect, 80, 80)));
    EXPECT_TRUE(isPainted(pixelAt(rect, 10, 40)));
}

TEST(DeviceQuartzShapes, IntersectionRegionTakesTheWindingRule) {
    Coords xs, ys;
    star(xs, ys);
    for (const S winding : {pzDevice_OLD::kWindingEvenOdd, pzDevice_OLD::kWindingNonZero}) {
        SCOPED_TRACE(winding);
        const PictureRGBA png = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
            d.setClipRegion({kMoveTo, kLineTo, kLineTo, kLineTo, kLineTo, kClose}, xs, ys, winding,
                            pzDevice_OLD::kRegionIntersection);
            fillPage(d, kRed);
        });
        EXPECT_EQ(isPainted(pixelAt(png, 50, 50)), winding == pzDevice_OLD::kWindingNonZero);
        EXPECT_TRUE(isPainted(pixelAt(png, 50, 17)));
        EXPECT_TRUE(isClear(pixelAt(png, 5, 95)));
    }
}

TEST(DeviceQuartzShapes, UnionAddsTheShapeToTheClip) {
    const float left[4] = {10, 10, 40, 40};
    // The whole page united with a shape stays the whole page.
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset);
        const PictureRGBA page = drawPNG(100, 50, [&](pzDeviceQuartz_OLD& d) {
            if (reset)
                d.resetClipRegion();
            d.setClipRect(left, pzDevice_OLD::kRegionUnion);
            fillPage(d, kRed);
        });
        EXPECT_TRUE(isPainted(pixelAt(page, 80, 45)));
    }
    // A clip and a second rectangle united: both show, nothing else; a later intersection
    // works inside the union.
    const PictureRGBA png = drawPNG(100, 50, [&](pzDeviceQuartz_OLD& d) {
        d.setClipRect(left);
        // The union widens even the base level that the first clip set, which an intersection
        // cannot do.
        d.setClipRect(60, 10, 30, 30, pzDevice_OLD::kRegionUnion);
        fillPage(d, kRed);
        // Only rows 10 to 20 of the two rectangles survive this intersection, so black covers (75,
        // 15) and the red at row 30 stays from the earlier fill.
        d.setClipRect(0, 0, 100, 20, pzDevice_OLD::kRegionIntersection);
        fillPage(d, kBlack);
    });
    EXPECT_EQ(pixelAt(png, 25, 30), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(png, 75, 30), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(png, 75, 15), (Pixel{0, 0, 0, 255}));
    EXPECT_TRUE(isClear(pixelAt(png, 50, 25)));
    EXPECT_TRUE(isClear(pixelAt(png, 25, 45)));
    // Two disjoint clips on a fresh device leave nothing; a union then shows only its rectangle.
    const PictureRGBA fromEmpty = drawPNG(100, 50, [&](pzDeviceQuartz_OLD& d) {
        d.setClipRect(left);
        d.setClipRect(60, 10, 30, 30, pzDevice_OLD::kRegionIntersection);
        d.setClipRect(60, 10, 30, 30, pzDevice_OLD::kRegionUnion);
        fillPage(d, kRed);
    });
    EXPECT_TRUE(isClear(pixelAt(fromEmpty, 25, 25)));
    EXPECT_TRUE(isPainted(pixelAt(fromEmpty, 75, 25)));
}

TEST(DeviceQuartzShapes, ClipsThatCannotBeExactAreReportedAndLeaveTheClip) {
    Coords xs, ys;
    star(xs, ys);
    const Verbs verbs = {kMoveTo, kLineTo, kLineTo, kLineTo, kLineTo, kClose};
    const struct {
        const char* name;
        S winding, mode;
    } cases[] = {{"union of a path with a clip", pzDevice_OLD::kWindingEvenOdd, pzDevice_OLD::kRegionUnion},
                 {"difference by the non-zero rule", pzDevice_OLD::kWindingNonZero, pzDevice_OLD::kRegionDifference}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto device = makeDevice(100, 100);
        device->open();
        // A union with the whole page would be exact without any work, so a smaller clip has to be
        // in force first for the union to be refused.
        device->setClipRect(0, 0, 100, 60, pzDevice_OLD::kRegionIntersection);
        device->setClipRegion(verbs, xs, ys, c.winding, c.mode);
        ASSERT_TRUE(device->isError());
        EXPECT_EQ(device->getError()->getErrorCode(), pzError::kUnknownError);
        device->resetError();
        fillPage(*device, kRed);
        device->close();
        const PictureRGBA png = decodeStream(*device, 1);
        // The three probes tell the old clip from the refused shape: (5, 5) is in the clip but
        // outside the star, (50, 50) is the star's centre, and (50, 80) is below the clip's edge
        // at 60.
        EXPECT_TRUE(isPainted(pixelAt(png, 5, 5)));
        EXPECT_TRUE(isPainted(pixelAt(png, 50, 50)));
        EXPECT_TRUE(isClear(pixelAt(png, 50, 80)));
    }
}

TEST(DeviceQuartzShapes, DashedStrokesGetButtCaps) {
    // Dashes and gaps of 20 from x = 20 give ink at 20..40 and 60..80. A round cap on a stroke 10
    // wide would add 5 at each end, back to 15 and on to 45, so the probes at 17 and 43 tell the
    // cap shapes apart.
    const float segments[2] = {20.0f, 20.0f};
    const pzBasicStroke dashed(10.0f, pzStrokeOLD::kCapRound, pzStrokeOLD::kJoinMiter, 2, segments, 0.0f);
    const pzBasicStroke round(10.0f, pzStrokeOLD::kCapRound, pzStrokeOLD::kJoinMiter);
    const float bounds[4] = {20, 25, 80, 25};
    const PictureRGBA png = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
        d.drawLine2D(&dashed, &kBlack, 20, 25, 80, 25, bounds);
        const float solidBounds[4] = {20, 75, 80, 75};
        d.drawLine2D(&round, &kBlack, 20, 75, 80, 75, solidBounds);
    });
    EXPECT_TRUE(isClear(pixelAt(png, 17, 25)));    // no round cap before the first dash
    EXPECT_TRUE(isPainted(pixelAt(png, 30, 25)));
    EXPECT_TRUE(isClear(pixelAt(png, 43, 25)));    // nor after it
    EXPECT_TRUE(isClear(pixelAt(png, 50, 25)));
    EXPECT_TRUE(isPainted(pixelAt(png, 70, 25)));
    EXPECT_TRUE(isPainted(pixelAt(png, 17, 75)));  // the solid round-capped line has its cap
}

TEST(DeviceQuartzShapes, DegenerateLinesAndInvisibleStrokesDrawNothing) {
    const pzBasicStroke round(10.0f, pzStrokeOLD::kCapRound, pzStrokeOLD::kJoinMiter);
    const pzBasicStroke hairless(1e-11f);
    const pzWaveStroke wave;
    const PictureRGBA png = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
        // The two ends differ by 0.0005 each way, which counts as no length; otherwise the round
        // cap would leave a dot 10 wide here.
        d.drawLine2D(&round, &kBlack, 50, 50, 50.0005f, 50.0005f, nullptr);
        d.drawLine2D(&hairless, &kBlack, 10, 10, 90, 10, nullptr);
        d.drawLine2D(&wave, &kBlack, 10, 90, 90, 90, nullptr);
        d.drawLineArray2D(&round, &kBlack, {30}, {30}, nullptr);
        // A pair of equal points adds nothing, the other pair is drawn, the odd point is ignored.
        d.drawLineArray2D(&round, &kBlack, {70, 70, 10, 90, 20}, {70, 70, 80, 80, 30}, nullptr);
    });
    EXPECT_TRUE(isClear(pixelAt(png, 50, 50)));
    EXPECT_TRUE(isClear(pixelAt(png, 50, 10)));
    EXPECT_TRUE(isClear(pixelAt(png, 50, 90)));
    EXPECT_TRUE(isClear(pixelAt(png, 30, 30)));
    EXPECT_TRUE(isClear(pixelAt(png, 70, 70)));
    // The array's second pair runs from (10, 80) to (90, 80), so only this probe finds ink; the
    // pair at (70, 70) and the left-over (20, 30) would show as round dots if they were drawn.
    EXPECT_TRUE(isPainted(pixelAt(png, 50, 80)));
    EXPECT_TRUE(isClear(pixelAt(png, 20, 30)));
}

TEST(DeviceQuartzShapes, PathsStopAtTheLastCompleteVerbAndSkipArcs) {
    const PictureRGBA png = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
        // Five line verbs but three points: the triangle of the three points is filled.
        d.fillPath2D(&kRed, {kMoveTo, kLineTo, kLineTo, kLineTo, kLineTo, kClose}, {10, 40, 10}, {10, 10, 40},
                     nullptr, pzDevice_OLD::kWindingNonZero);
        // An arc verb takes no point: the next line verb uses the point after the move.
        d.fillPath2D(&kRed, {kMoveTo, 6, kLineTo, kLineTo, kClose}, {60, 90, 60}, {60, 60, 90}, nullptr,
                     pzDevice_OLD::kWindingNonZero);
    });
    // The first triangle holds the points where x + y is below 50, so (18, 18) is in and (35, 35)
    // is out; filling the whole box would reach the latter.
    EXPECT_TRUE(isPainted(pixelAt(png, 18, 18)));
    EXPECT_TRUE(isClear(pixelAt(png, 35, 35)));
    // In the second triangle the limit is 150. Had the arc verb used up (90, 60), a single line to
    // (60, 90) would remain, with no area to paint here.
    EXPECT_TRUE(isPainted(pixelAt(png, 68, 68)));
    EXPECT_TRUE(isClear(pixelAt(png, 85, 85)));
}

TEST(DeviceQuartzShapes, ShadowFormsDrawTheShapeMovedInTheShadowPaint) {
    const pzBasicPaint gray(S{128}, S{128}, S{128});
    const pzShadowOLD shadow(&gray, 30.0f, 40.0f);
    const pzBasicPaint clear(S{128}, S{128}, S{128}, S{0});
    const pzShadowOLD none(&clear, 30.0f, 40.0f);
    const pzBasicStroke stroke(4.0f);
    const PictureRGBA png = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
        // The shadow's offsets move the square from 10..30 to 40..60 across and 50..70 down, and
        // the square itself is not painted where it was given.
        d.fillPolygon2D(&shadow, {10, 30, 30, 10}, {10, 10, 30, 30}, nullptr, pzDevice_OLD::kWindingNonZero);
        d.fillPolygon2D(&none, {60, 90, 90, 60}, {10, 10, 30, 30}, nullptr, pzDevice_OLD::kWindingNonZero);
        d.drawLine2D(&stroke, &shadow, 5, 5, 25, 5, nullptr);
    });
    EXPECT_TRUE(isClear(pixelAt(png, 20, 20)));
    const Pixel moved = pixelAt(png, 50, 60);
    EXPECT_TRUE(isPainted(moved));
    EXPECT_NEAR(moved[0], 128, 3);
    EXPECT_TRUE(isClear(pixelAt(png, 75, 20)));
    EXPECT_TRUE(isClear(pixelAt(png, 95, 60)));
    EXPECT_TRUE(isPainted(pixelAt(png, 45, 45)));   // the line's shadow: (35..55, 45)
}

// Paint and stroke belong to the caller, so any fitting the device does for one call must happen
// on its own data. Offsets other than 0 and 1 afterwards would spoil the caller's next drawing.
TEST(DeviceQuartzShapes, DrawingLeavesTheCallersPaintAndStrokeAlone) {
    pzLinearGradient gradient(0.0, false);
    gradient.addColor(0, 0, 0, 255, 0.0f);
    gradient.addColor(255, 255, 255, 255, 1.0f);
    const float bounds[4] = {0, 0, 200, 100};
    const pzBasicStroke stroke(3.0f, pzStrokeOLD::kCapSquare, pzStrokeOLD::kJoinMiter);
    drawPNG(200, 100, [&](pzDeviceQuartz_OLD& d) {
        d.fillPolygon2D(&gradient, {50, 150, 150, 50}, {20, 20, 80, 80}, bounds, pzDevice_OLD::kWindingNonZero);
        d.drawPolygon2D(&stroke, &gradient, {50, 150, 150}, {20, 20, 80}, bounds, true);
        d.drawSymbol(&stroke, &gradient, &gradient, 1, 10, 50, 50);   // a cross: flat caps
    });
    EXPECT_FLOAT_EQ(gradient.getNthOffset(0), 0.0f);
    EXPECT_FLOAT_EQ(gradient.getNthOffset(1), 1.0f);
    EXPECT_EQ(stroke.getLineCap(), pzStrokeOLD::kCapSquare);
}

TEST(DeviceQuartzShapes, EveryOperationLeavesTheGraphicsStateBalanced) {
    // Drawing after a clip must still be clipped: the operations restore what they save.
    const pzBasicStroke stroke(2.0f);
    const PictureRGBA png = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
        // The clip to the left half is the witness for the calls below. Several have nothing to
        // draw, with one point, an empty path or null knobs, and one that restored without saving
        // would lose the clip and let the last fill reach (75, 50).
        d.setClipRect(0, 0, 50, 100, pzDevice_OLD::kRegionIntersection);
        d.drawLineArray2D(&stroke, &kBlack, {1}, {1}, nullptr);
        d.drawPolygon2D(&stroke, &kBlack, {10, 20}, {10, 10}, nullptr, false);
        d.fillPath2D(&kRed, {}, {}, {}, nullptr, pzDevice_OLD::kWindingNonZero);
        d.drawSymbol(&stroke, &kBlack, &kRed, 3, 10, 20, 20);
        d.drawSelectionKnobs(nullptr);
        fillPage(d, kRed);
    });
    EXPECT_TRUE(isPainted(pixelAt(png, 25, 50)));
    EXPECT_TRUE(isClear(pixelAt(png, 75, 50)));
}

TEST(DeviceQuartzShapes, SelectionKnobsAreBlackSquaresWithAGreyOutlineThroughTheCorners) {
    pzSelectionKnobs box(true);
    const float rect[4] = {20, 20, 80, 60};
    box.setRect(rect);
    pzSelectionKnobs line(true);
    line.setLine(10, 90, 90, 90);
    const PictureRGBA png = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
        d.drawSelectionKnobs(&box);
        d.drawSelectionKnobs(&line);
    });
    for (std::int16_t i = 0; i < box.getNumOfKnobs(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pixelAt(png, box.getNthXKnob(i), box.getNthYKnob(i)), (Pixel{0, 0, 0, 255}));
    }
    const Pixel outline = pixelAt(png, 35, 20);   // on the top edge, between two knobs
    EXPECT_EQ(outline[3], 255);
    EXPECT_NEAR(outline[0], 128, 2);
    EXPECT_EQ(pixelAt(png, 50, 40)[3], 0);
    EXPECT_EQ(pixelAt(png, 10, 90), (Pixel{0, 0, 0, 255}));
    EXPECT_EQ(pixelAt(png, 30, 90)[3], 0);   // a line's knobs have no outline
}

TEST(DeviceQuartzShapes, SymbolsFollowTheirGeometry) {
    const pzBasicStroke stroke(2.0f);
    const pzBasicPaint green(S{0}, S{160}, S{0});
    const PictureRGBA png = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
        d.drawSymbol(&stroke, &kBlack, &green, 15, 14, 40, 20);   // a left bar: (26, 20) to (40, 20)
        // For this symbol the size is the full width: 20 gives a radius of 10, so the stroke's
        // ring crosses x = 60 while the centre keeps the fill colour.
        d.drawSymbol(&stroke, &kBlack, &green, 2, 20, 50, 60);    // a bullet
        d.drawSymbol(&stroke, &kBlack, &green, 0, 20, 80, 80);    // none
        d.drawSymbol(&stroke, &kBlack, &green, 19, 20, 80, 80);   // out of range
    });
    EXPECT_EQ(pixelAt(png, 30, 20)[3], 255);
    EXPECT_EQ(pixelAt(png, 23, 20)[3], 0);   // flat caps, and nothing right of the centre
    EXPECT_EQ(pixelAt(png, 43, 20)[3], 0);
    EXPECT_EQ(pixelAt(png, 50, 60), (Pixel{0, 160, 0, 255}));
    EXPECT_EQ(pixelAt(png, 60, 60)[0], 0);   // the ring
    EXPECT_GT(pixelAt(png, 60, 60)[3], 200);
    EXPECT_EQ(pixelAt(png, 80, 80)[3], 0);
}

namespace {

// A clip shape's rectangle as a path (the even-odd rule lets every mode be exact).
void clipShape(pzDeviceQuartz_OLD& d, float left, float right, S mode) {
    // The rectangle runs the full 100 rows, so only columns matter and a single row of probes is
    // enough.
    d.setClipRegion({kMoveTo, kLineTo, kLineTo, kLineTo, kClose}, {left, right, right, left}, {0, 0, 100, 100},
                    pzDevice_OLD::kWindingEvenOdd, mode);
}

} // namespace

TEST(DeviceQuartzShapes, ClipShapesCombineWithTheClipInForceInsideTheLayersRectangle) {
    const struct {
        const char* name;
        std::function<void(pzDeviceQuartz_OLD&)> clip;
        std::vector<int> painted, clear;   // columns probed at y = 50
    } cases[] = {
        {"intersection keeps the layer's rectangle",
         [](pzDeviceQuartz_OLD& d) { clipShape(d, 40, 100, pzDevice_OLD::kRegionIntersection); }, {45, 55}, {30, 65, 90}},
        {"two intersections narrow further",
         [](pzDeviceQuartz_OLD& d) {
             // The layer's 0..60 is cut to 40..60 and then to 40..50, so 45 is painted and 55,
             // which the first step alone would keep, is clear.
             clipShape(d, 40, 100, pzDevice_OLD::kRegionIntersection);
             clipShape(d, 0, 50, pzDevice_OLD::kRegionIntersection);
         },
         {45}, {30, 55, 90}},
        {"new replaces the earlier regions, inside the layer's rectangle",
         [](pzDeviceQuartz_OLD& d) {
             clipShape(d, 40, 100, pzDevice_OLD::kRegionIntersection);
             clipShape(d, 20, 80, pzDevice_OLD::kRegionNew);
         },
         {25, 45, 55}, {10, 65, 90}},
        {"difference cuts the shape out of the clip in force",
         [](pzDeviceQuartz_OLD& d) { clipShape(d, 20, 40, pzDevice_OLD::kRegionDifference); }, {10, 45, 55},
         {30, 65, 90}},
        {"a new layer rectangle takes back the clip shapes",
         [](pzDeviceQuartz_OLD& d) {
             // Setting the rectangle drops 40..100 together with the old 0..60. Had the shape been
             // kept, nothing would be left, as 0..30 and 40..100 do not meet.
             clipShape(d, 40, 100, pzDevice_OLD::kRegionIntersection);
             d.setClipRect(0, 0, 30, 100, pzDevice_OLD::kRegionIntersection);
         },
         {10, 25}, {35, 45, 90}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureRGBA png = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
            // Without this reset the rectangle on the next line would become the lasting base
            // level of a fresh device and not a layer rectangle that can be replaced.
            d.resetClipRegion();
            d.setClipRect(0, 0, 60, 100, pzDevice_OLD::kRegionIntersection);   // the layer's rectangle
            c.clip(d);
            fillPage(d, kRed);
        });
        for (const int x : c.painted)
            EXPECT_TRUE(isPainted(pixelAt(png, x, 50))) << "x = " << x;
        for (const int x : c.clear)
            EXPECT_TRUE(isClear(pixelAt(png, x, 50))) << "x = " << x;
    }
}

TEST(DeviceQuartzShapes, AClipShapeOnAFreshPageDoesNotBecomeTheLastingClip) {
    const PictureRGBA png = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
        // Had this shape become the base level, the rectangle at 50..90 would share nothing with
        // 0..30 and (70, 50) would be clear. That sets setClipRegion apart from setClipRect, whose
        // first call on a fresh page does last.
        clipShape(d, 0, 30, pzDevice_OLD::kRegionNew);
        d.setClipRect(50, 0, 40, 100, pzDevice_OLD::kRegionIntersection);
        fillPage(d, kRed);
    });
    EXPECT_TRUE(isClear(pixelAt(png, 20, 50)));
    EXPECT_TRUE(isPainted(pixelAt(png, 70, 50)));
}

TEST(DeviceQuartzShapes, RenderingSettingsTurnShapeAntialiasingOff) {
    // The number of partly covered pixels along a triangle's slanted edge, on a bitmap page
    // (a PDF page carries no antialiasing of its own: its renderer decides).
    const auto partial = [](const pzUserSettings* settings, bool withText) {
        pzDeviceQuartz_OLD device(settings);
        device.setIsBitmap(true);
        device.setWidth(100);
        device.setHeight(100);
        device.open();
        if (withText) {
            // The text is drawn before the triangle because the question is whether its own
            // antialiasing setting leaks into the next shape. Its box starts at row 80, below the
            // rows counted.
            pzFontOLD font(L"DejaVu Sans", 12.0f, 0);
            const float box[4] = {0, 80, 100, 100};
            device.drawText2D(L"x", &font, &kBlack, box, 1, 1, 0.0f);
        }
        device.fillPolygon2D(&kRed, {10, 90, 10}, {10, 10, 70}, nullptr, pzDevice_OLD::kWindingNonZero);
        const std::span<const unsigned char> pixels = device.getBitmapData();
        int count = 0;
        // Only the first 75 rows are counted, 400 bytes each for 100 pixels, which takes in the
        // triangle down to row 70 and leaves out the text. The straight sides lie on whole pixels,
        // so partial alpha comes from the slanted edge.
        for (std::size_t i = 0; i < 75 * 400; i += 4)
            count += pixels[i + 3] > 0 && pixels[i + 3] < 255 ? 1 : 0;
        device.close();
        return count;
    };
    pzUserSettings off;
    off.getRenderingSettings()->setShapeAntialiasing(pzRenderingSettings::kOff);
    EXPECT_EQ(partial(&off, false), 0);
    EXPECT_GT(partial(nullptr, false), 20);
    // Text drawn without antialiasing leaves the shapes after it antialiased.
    pzUserSettings textOff;
    textOff.getRenderingSettings()->setTextAntialiasing(pzRenderingSettings::kOff);
    EXPECT_GT(partial(&textOff, true), 20);
}
