// The GDI+ device: life cycle, pens and brushes, shapes, clips, knobs, text, symbols,
// gradient pictures and export, probed on its bitmap and read back by real readers.
#include "windows/gdiplus/pzDeviceGDIPlus_OLD.h"
#include "windows/gdiplus/pzGDIPlusPatterns.h"

#include "devices/quartz/pzDeviceQuartz_OLD.h"
#include "errors/pzError.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzDrawingFormat.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzTexturePaintOLD.h"
#include "io/pzExternal.h"
#include "io/pzImageMapping.h"
#include "io/pzImageOLD.h"
#include "io/pzWriteFile.h"
#include "io/pzWriteStream.h"
#include "io/mac/pzWriteStreamMAC.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzUserSettings.h"
#include "text/pzBasicSymbol.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"

#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/ole/ObjIdl.h"

#include "elements/paints/pzPatternBitmap.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace Gdiplus;
using Coords = pzDevice_OLD::Coords;
using Verbs = pzDevice_OLD::Verbs;
using S = std::int16_t;

// Gdiplus::Color takes alpha first, then red, green and blue, while the addColor calls on the
// gradients below take alpha last. The same opaque red is Color(255, 255, 0, 0) here and
// addColor(255, 0, 0, 255, position) there.
const Color kWhite(255, 255, 255, 255);
const Color kBlack(255, 0, 0, 0);

// The request's settings with shapes drawn without antialiasing, so probes see whole pixels.
struct Fixture {
    // The device is handed pointers to the settings and specs, so both are declared before it.
    // Members are destroyed in reverse order, which makes the device go first while what it points
    // to still exists.
    pzUserSettings settings;
    pzDrawingSpecs specs;
    std::unique_ptr<pzDeviceGDIPlus_OLD> device;
    Fixture(float width, float height, bool bitmap = true, bool antialias = false) {
        settings.getRenderingSettings()->setShapeAntialiasing(antialias ? pzRenderingSettings::kOn
                                                                        : pzRenderingSettings::kOff);
        settings.getRenderingSettings()->setFractionalMetrics(pzRenderingSettings::kOff);
        specs.setWidth(width);
        specs.setHeight(height);
        specs.setRenderingInfo(bitmap ? pzDrawingSpecs::kBitmap : pzDrawingSpecs::kVector);
        device = std::make_unique<pzDeviceGDIPlus_OLD>(&settings);
        // The constructor stops short of opening the device, so a test can still add targets or
        // expect the opening itself to fail.
        device->setDrawingSpecs(&specs);
    }
    // Opens the device, or opens it again for a new surface, and hands it back for direct use. A
    // failure is only recorded here, because a gtest ASSERT cannot be used in a function that
    // returns a value.
    pzDeviceGDIPlus_OLD& open() {
        device->open();
        EXPECT_FALSE(device->isError());
        return *device;
    }
    // Reads one pixel of the device's own bitmap. A probe that GetPixel refuses is reported with
    // its coordinates, so it does not pass unnoticed as some colour.
    Color at(int x, int y) const {
        Color c;
        EXPECT_EQ(device->getBitmap()->GetPixel(x, y, &c), Ok) << x << "," << y;
        return c;
    }
    // Both conditions are needed: an untouched pixel (0, 0, 0, 0) has a low red value too and is
    // ruled out only by its alpha. The red limit rules out white and also pure red, so this probe
    // suits black or other low-red paints.
    bool inked(int x, int y) const { return at(x, y).GetA() > 0 && at(x, y).GetR() < 128; }
    // A one-pixel line on whole coordinates lies on a pixel edge: either neighbour may take it.
    bool lineAt(int x, int y) const { return inked(x, y - 1) || inked(x, y); }
};

// Returns a copy of the bytes held by the nth stream, or an empty vector when there is no stream
// or it has no data. The downcast is not checked at run time, so the device must really keep
// streams of this type, as the GDI+ device does for its JPEG and PNG.
std::vector<unsigned char> streamBytes(const pzDeviceGDIPlus_OLD& device, std::int32_t n) {
    const auto* stream = static_cast<const pzWriteStreamMAC*>(device.getNthStream(n));
    if (!stream || !stream->getDataRef())
        return {};
    return *stream->getDataRef();
}

} // namespace

// Life cycle ------------------------------------------------------------------------------------

TEST(GDIPlusDevice, LivesWithoutOpeningCountsStreamFlagsAndAddsOnlyFileAndClipboardTargets) {
    // Without settings and without open(), the getters and addTarget must still work, and so must
    // the destructor at the end of the test.
    pzDeviceGDIPlus_OLD device(nullptr);
    EXPECT_EQ(device.getID(), pzDevice_OLD::kGDIPlus);
    EXPECT_EQ(device.getNumOfStreams(), 2);   // JPEG and PNG
    // The count above gives the slots, not finished streams: each slot stays null until close()
    // has exported. An index past the last slot gives null as well.
    EXPECT_EQ(device.getNthStream(0), nullptr);
    EXPECT_EQ(device.getNthStream(5), nullptr);
    // An unsupported target is dropped silently: the count stays at zero, there is no last target,
    // and isError() is still false at the end.
    device.addTarget(pzExternal::kResource);
    EXPECT_EQ(device.getNumOfTargets(), 0);
    EXPECT_EQ(device.getLastTarget(), nullptr);
    device.addTarget(pzExternal::kFile);
    device.addTarget(pzExternal::kClipboard);
    EXPECT_EQ(device.getNumOfTargets(), 2);
    EXPECT_EQ(device.getLastTarget()->getTargetID(), pzExternal::kClipboard);
    EXPECT_FALSE(device.isError());
}

TEST(GDIPlusDevice, OpensTwiceOnAFreshTransparentSurfaceWithDefaultTools) {
    Fixture f(30, 20);
    f.open();
    const SolidBrush black(kBlack);
    // Paints straight through the Graphics object to make the whole surface opaque. The alpha of 0
    // probed after the second open can then only come from a fresh or cleared surface.
    f.device->getGraphics()->FillRectangle(&black, 0, 0, 30, 20);
    f.open();
    EXPECT_EQ(f.at(5, 5).GetA(), 0);
    EXPECT_EQ(f.device->getBrushKind(), pzDeviceGDIPlus_OLD::kSolidBrush);
    EXPECT_FLOAT_EQ(f.device->getPen()->GetWidth(), 1.0f);
    EXPECT_EQ(f.device->getPen()->GetStartCap(), LineCapSquare);
    // The next check dereferences the font, so a null must end the test here.
    ASSERT_NE(f.device->getFont(), nullptr);
    EXPECT_EQ(f.device->getFont()->GetLastStatus(), Ok);   // "arial" falls back to sans-serif
}

TEST(GDIPlusDevice, ASurfaceThatCannotBeMadeIsAnError) {
    Fixture f(50000, 10);
    // Calls the device directly, since the fixture's open() would record the expected error as a
    // failure. At 50000 by 10 the surface has only 500,000 pixels, so it is refused although its
    // area is modest.
    f.device->open();
    EXPECT_TRUE(f.device->isError());
    EXPECT_EQ(f.device->getError()->getErrorCode(), pzError::kOutOfMemory);
}

// Pens and brushes ------------------------------------------------------------------------------

TEST(GDIPlusDevice, GradientStopsArePaddedAndPathGradientsRunMirrored) {
    struct Case {
        float first, last;
        std::vector<float> linear;
        std::vector<float> mirrored;
    };
    // Each case lists the stops given and the positions expected in both directions. A stop is
    // added at 0 or 1 only where the gradient does not reach it. Mirroring turns p into 1 - p and
    // reverses the order, so {0, 0.2, 1} becomes {0, 0.8, 1}. The 0.2 to 0.8 case is symmetric and
    // its positions look the same both ways; the last case tells the directions apart.
    const Case cases[] = {
        {0.0f, 1.0f, {0.0f, 1.0f}, {0.0f, 1.0f}},
        {0.2f, 0.8f, {0.0f, 0.2f, 0.8f, 1.0f}, {0.0f, 0.2f, 0.8f, 1.0f}},
        {0.2f, 1.0f, {0.0f, 0.2f, 1.0f}, {0.0f, 0.8f, 1.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
        pzLinearGradient linear(0.0, false);
        linear.addColor(255, 0, 0, 255, c.first);
        linear.addColor(0, 0, 255, 255, c.last);
        const pzGDIPlusStops stops = pzGDIPlusStops::of(linear, false);
        // The sizes must agree before the loop indexes the positions by the expected list's
        // length.
        ASSERT_EQ(stops.positions.size(), c.linear.size());
        for (std::size_t i = 0; i < c.linear.size(); ++i)
            EXPECT_NEAR(stops.positions[i], c.linear[i], 1e-6);
        // A padded stop repeats the nearest given colour: with the first stop at 0.2 the added
        // stop at 0 is red as well, so the area before the gradient starts is plain red.
        EXPECT_EQ(stops.colors.front(), Color(255, 255, 0, 0).GetValue());
        EXPECT_EQ(stops.colors.back(), Color(255, 0, 0, 255).GetValue());
        const pzGDIPlusStops mirrored = pzGDIPlusStops::of(linear, true);
        ASSERT_EQ(mirrored.positions.size(), c.mirrored.size());
        for (std::size_t i = 0; i < c.mirrored.size(); ++i)
            EXPECT_NEAR(mirrored.positions[i], c.mirrored[i], 1e-6);
        // Mirroring swaps the colours along with the positions: the blue that was last now comes
        // first.
        EXPECT_EQ(mirrored.colors.front(), Color(255, 0, 0, 255).GetValue());
    }
}

TEST(GDIPlusDevice, BrushesComeFromPaintsAndLeaveThePaintsAsTheyWere) {
    Fixture f(40, 40);
    pzDeviceGDIPlus_OLD& device = f.open();
    const Trelvin::pzRect2D bounds(0.0, 0.0, 40.0, 40.0);

    pzLinearGradient linear(0.0, false);
    linear.addColor(255, 0, 0, 255, 0.2f);
    linear.addColor(0, 0, 255, 255, 0.8f);
    device.setUpBrush(&linear, bounds);
    ASSERT_EQ(device.getBrushKind(), pzDeviceGDIPlus_OLD::kLinearGradientBrush);
    // The cast checks the real type of the brush behind the reported kind, so the two cannot drift
    // apart.
    const auto* linearBrush = dynamic_cast<const LinearGradientBrush*>(device.getCurrentBrush());
    ASSERT_NE(linearBrush, nullptr);
    // Two stops were given, at 0.2 and 0.8; padding at 0 and 1 makes four.
    EXPECT_EQ(linearBrush->GetInterpolationColorCount(), 4);

    pzRadialGradient radial(Trelvin::pzPoint2D(0.5, 0.5), 1.0, true);
    radial.addColor(255, 0, 0, 255, 0.0f);
    radial.addColor(0, 0, 255, 255, 1.0f);
    device.setUpBrush(&radial, bounds);
    ASSERT_EQ(device.getBrushKind(), pzDeviceGDIPlus_OLD::kPathGradientBrush);
    const auto* pathBrush = dynamic_cast<const PathGradientBrush*>(device.getCurrentBrush());
    ASSERT_NE(pathBrush, nullptr);
    // A GDI+ path gradient counts from the boundary at position 0 to the centre at position 1, the
    // reverse of the paint's own order. These stops already lie at 0 and 1, so nothing is padded
    // and room for two is exactly enough.
    Color colors[2];
    REAL positions[2];
    ASSERT_EQ(pathBrush->GetInterpolationColors(colors, positions, 2), Ok);
    EXPECT_EQ(colors[0], Color(255, 0, 0, 255));   // blue at the boundary
    EXPECT_EQ(colors[1], Color(255, 255, 0, 0));   // red at the centre
    EXPECT_TRUE(radial.getIsRadiusScalable());     // the paint handed in is not changed

    // Empty bounds give an empty ellipse, no NaN.
    device.setUpBrush(&radial, Trelvin::pzRect2D(0.0, 0.0, 0.0, 0.0));
    // With a width and height of zero, any scaling by the size of the bounds could divide zero by
    // zero. A brush must still be made, and its ellipse must hold real numbers.
    const auto* empty = dynamic_cast<const PathGradientBrush*>(device.getCurrentBrush());
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE(std::isnan(empty->getEllipse().Width));

    // The S{} braces give 16-bit arguments. Setting a plain paint after the gradients also shows
    // that the brush kind follows the latest paint and does not stick to the previous one.
    const pzBasicPaint red(S{255}, S{0}, S{0});
    device.setUpBrush(&red, bounds);
    EXPECT_EQ(device.getBrushKind(), pzDeviceGDIPlus_OLD::kSolidBrush);
}

TEST(GDIPlusDevice, PenWidthsNearAWholeNumberAreRoundedWithTheirMiterLimit) {
    Fixture f(10, 10);
    pzDeviceGDIPlus_OLD& device = f.open();
    struct Case {
        float width, miter, wantWidth, wantMiter;
    };
    // The width alone decides. 2.0004 is close enough to 2 to be rounded, and then the miter limit
    // goes from 10.4 to 10 although it is not itself near a whole number. At 2.4 neither value is
    // touched.
    for (const Case& c : {Case{2.0004f, 10.4f, 2.0f, 10.0f}, Case{2.4f, 10.4f, 2.4f, 10.4f}}) {
        SCOPED_TRACE(c.width);
        device.setUpPenAttributes(c.width, pzStrokeOLD::kCapRound, pzStrokeOLD::kJoinBevel, c.miter);
        EXPECT_FLOAT_EQ(device.getPen()->GetWidth(), c.wantWidth);
        EXPECT_FLOAT_EQ(device.getPen()->GetMiterLimit(), c.wantMiter);
        EXPECT_EQ(device.getPen()->GetStartCap(), LineCapRound);
        EXPECT_EQ(device.getPen()->GetLineJoin(), LineJoinBevel);
    }
}

TEST(GDIPlusDevice, OneBitPatternsMapToHatchStylesAndTheirBitsReadFromTheLeft) {
    // Several patterns may share a hatch style: both 7 and 64 map to the 50 percent hatch. The
    // mapping therefore cannot be turned round to find the pattern index.
    const std::pair<std::int16_t, HatchStyle> styles[] = {
        {24, HatchStyleHorizontal}, {7, HatchStyle50Percent},  {3, HatchStyle90Percent},
        {40, HatchStyleCross},      {62, HatchStyleSolidDiamond}, {64, HatchStyle50Percent}};
    for (const auto& [index, style] : styles)
        EXPECT_EQ(pzGDIPlusPatterns::hatchStyleOf(index), style) << index;
    // 0x80 has only its highest bit set, so x = 0 must read that bit and x = 1 to 7 must all read
    // clear. Reading from the low end would mirror each pattern row.
    EXPECT_TRUE(pzGDIPlusPatterns::isBitSet(0x80, 8, 0));
    for (int x = 1; x < 8; ++x)
        EXPECT_FALSE(pzGDIPlusPatterns::isBitSet(0x80, 8, x)) << x;
}

TEST(GDIPlusDevice, OneBitPatternFillsShowWhiteWhereTheBitIsSet) {
    for (const std::int16_t index : {std::int16_t{18}, std::int16_t{40}, std::int16_t{57}}) {
        SCOPED_TRACE(index);
        // The surface is as large as one 8 by 8 pattern, so every element of the pattern is probed
        // exactly once.
        Fixture f(8, 8);
        pzDeviceGDIPlus_OLD& device = f.open();
        const std::int16_t red[] = {255, 0, 0, 255};
        const pzBasicPaint paint(4, red, index);
        // If the paint did not count as a one-bit pattern, the fill would take another route and
        // the pixel comparison below would mean nothing.
        ASSERT_TRUE(paint.hasBWPattern());
        device.fillPolygon2D(&paint, Coords{0, 8, 8, 0}, Coords{0, 0, 8, 8}, nullptr, pzDevice_OLD::kWindingEvenOdd);
        // The paint's pattern index is one higher than the bitmap's, so paint pattern 18 is read
        // back from bitmap 17.
        const Trelvin::pzPatternBitmap pattern(index - 1);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // Each element is one row, with its leftmost pixel in the highest bit: x = 0
                // shifts by 7 and x = 7 by 0. A set bit shows white, and a clear bit shows the
                // paint's own red.
                const bool set = (pattern.getElement(static_cast<std::uint32_t>(y)) >> (7 - x)) & 1;
                EXPECT_EQ(f.at(x, y), set ? kWhite : Color(255, 255, 0, 0)) << x << "," << y;
            }
    }
}

// Shapes ---------------------------------------------------------------------------------------

TEST(GDIPlusDevice, ALineArrayDrawsEveryOtherSegmentAndDegenerateShapesDrawNothing) {
    Fixture f(50, 20);
    pzDeviceGDIPlus_OLD& device = f.open();
    const pzBasicStroke stroke(1.0f);
    const pzBasicPaint black(S{0}, S{0}, S{0});
    // Points are taken in pairs, so 0 to 10 and 20 to 30 are drawn and 10 to 20 is a gap. The
    // fifth point has no partner, which is why x = 35 stays blank.
    device.drawLineArray2D(&stroke, &black, Coords{0, 10, 20, 30, 40}, Coords{5, 5, 5, 5, 5}, nullptr);
    EXPECT_TRUE(f.lineAt(5, 5));
    EXPECT_FALSE(f.lineAt(15, 5));
    EXPECT_TRUE(f.lineAt(25, 5));
    EXPECT_FALSE(f.lineAt(35, 5));
    // This zero-length line, the one-point polygon and the fully transparent line all aim at y =
    // 15, well away from the segments above. One sweep along that row then checks all three.
    device.drawLine2D(&stroke, &black, 7.0f, 15.0f, 7.0f, 15.0f, nullptr);
    device.drawPolygon2D(&stroke, &black, Coords{3}, Coords{15}, nullptr, true);
    const pzBasicPaint clear(S{0}, S{0}, S{0}, S{0});
    device.drawLine2D(&stroke, &clear, 0.0f, 15.0f, 50.0f, 15.0f, nullptr);
    for (int x = 0; x < 50; ++x)
        EXPECT_FALSE(f.lineAt(x, 15)) << x;
}

TEST(GDIPlusDevice, ShadowsDrawTheShapeMovedByTheirOffsetsInTheShadowPaintOnly) {
    Fixture f(40, 40);
    pzDeviceGDIPlus_OLD& device = f.open();
    const pzBasicStroke stroke(2.0f);
    const pzBasicPaint black(S{0}, S{0}, S{0}), clear(S{0}, S{0}, S{0}, S{0});
    // The line from (0, 5) to (20, 5) must appear from (10, 15) to (30, 15). The probe at (15, 15)
    // lies on the moved line, and (15, 5) lies where the unmoved one would be.
    const pzShadowOLD shadow(&black, 10.0f, 10.0f);
    device.drawLine2D(&stroke, &shadow, 0.0f, 5.0f, 20.0f, 5.0f, nullptr);
    EXPECT_TRUE(f.inked(15, 15));
    EXPECT_FALSE(f.inked(15, 5));
    // The square moves from x 0 to 10, y 20 to 30 to x 10 to 20, y 30 to 40. The two probes are
    // the centres of the new and the old place, so a device that also painted the shape itself
    // would fail.
    device.fillPolygon2D(&shadow, Coords{0, 10, 10, 0}, Coords{20, 20, 30, 30}, nullptr,
                         pzDevice_OLD::kWindingEvenOdd);
    EXPECT_TRUE(f.inked(15, 35));
    EXPECT_FALSE(f.inked(5, 25));
    // A transparent shadow paint is no shadow: nothing is drawn.
    const pzShadowOLD none(&clear, 0.0f, 20.0f);
    // The shadow has an offset but its paint has an alpha of 0, and the paint decides.
    EXPECT_FALSE(none.hasShadow());
    device.drawPolygon2D(&stroke, &none, Coords{0, 30, 30}, Coords{0, 0, 10}, nullptr, true);
    // Moved down by 20, the triangle's right side would run along x = 30 from y = 20 to 30. The
    // probe sits on that side, so a drawn shadow would be hit.
    EXPECT_FALSE(f.inked(30, 25));
}

TEST(GDIPlusDevice, PathsKeepWholeVerbsOnly) {
    Fixture f(40, 40);
    pzDeviceGDIPlus_OLD& device = f.open();
    GraphicsPath path;
    // The cubic's points are incomplete: the path stops after the line.
    device.setUpPath(path, Verbs{2, 3, 5}, Coords{0, 10, 20, 30}, Coords{0, 10, 20, 30}, 0.0f, 0.0f);
    // Verbs 2 and 3 use one point each, which leaves two of the four for verb 5, and a cubic needs
    // three. Neither of the two left-over points may end up in the path.
    EXPECT_EQ(path.GetPointCount(), 2);
    GraphicsPath moved;
    // Shifted by 5, the points at 1 and 9 become 6 and 14, hence the box at 6 with a width of 8.
    // If the last verb were still obeyed it would take the point at 30, and the box would reach
    // 35.
    device.setUpPath(moved, Verbs{2, 3, 1, 0, 3}, Coords{1, 9, 30}, Coords{1, 9, 30}, 5.0f, 5.0f);
    RectF box;
    moved.GetBounds(&box);
    EXPECT_FLOAT_EQ(box.X, 6.0f);
    EXPECT_FLOAT_EQ(box.Width, 8.0f);
}

TEST(GDIPlusDevice, ClipsReplaceIntersectAndExcludeAndIgnoreSubPixelRectangles) {
    Fixture f(40, 20);
    pzDeviceGDIPlus_OLD& device = f.open();
    const pzBasicPaint black(S{0}, S{0}, S{0});
    // Covers the whole surface, so whatever stays blank was kept blank by the clip alone.
    const auto fillAll = [&] {
        device.fillPolygon2D(&black, Coords{0, 40, 40, 0}, Coords{0, 0, 20, 20}, nullptr,
                             pzDevice_OLD::kWindingEvenOdd);
    };
    device.setClipRect(0.0f, 0.0f, 20.0f, 20.0f, pzDevice_OLD::kRegionNew);
    // If this were obeyed it would replace the clip with a strip 0.4 wide, and the probes at 2 and
    // 17 below would find no ink.
    device.setClipRect(10.0f, 0.0f, 0.4f, 20.0f, pzDevice_OLD::kRegionNew);   // under one pixel: ignored
    // Cuts x 5 to 15 out of the clip 0 to 20, leaving 0 to 5 and 15 to 20. The probes at 2 and 17
    // lie in the two parts, 8 lies in the hole and 30 lies outside the first clip.
    device.setClipRect(5.0f, 0.0f, 10.0f, 20.0f, pzDevice_OLD::kRegionDifference);
    fillAll();
    EXPECT_TRUE(f.inked(2, 10));
    EXPECT_FALSE(f.inked(8, 10));
    EXPECT_TRUE(f.inked(17, 10));
    EXPECT_FALSE(f.inked(30, 10));
    // Resetting the clip does not draw. The pixel at x = 30 was blank before, so ink there must
    // come from the second fill.
    device.resetClipRegion();
    fillAll();
    EXPECT_TRUE(f.inked(30, 10));
}

TEST(GDIPlusDevice, SelectionKnobsAreFiveByFiveSquaresOnAGreyOutline) {
    Fixture f(60, 60);
    pzDeviceGDIPlus_OLD& device = f.open();
    pzSelectionKnobs knobs(false);
    const float rect[4] = {10, 10, 50, 50};
    knobs.setRect(rect);
    // Knob 0 is used below, so there must be knobs at all before its position is read.
    ASSERT_GE(knobs.getNumOfKnobs(), 4);
    device.drawSelectionKnobs(&knobs);
    const int x = static_cast<int>(knobs.getNthXKnob(0)), y = static_cast<int>(knobs.getNthYKnob(0));
    // The square is not centred on its coordinate: it runs from 3 pixels before to 1 after, five
    // in all. A knob at 10 would cover pixels 7 to 11.
    for (int dx = -3; dx <= 1; ++dx)
        for (int dy = -3; dy <= 1; ++dy)
            EXPECT_EQ(f.at(x + dx, y + dy), kBlack) << dx << "," << dy;
    // This pixel and the next lie just outside the square, at its top left corner and to the right
    // of its top row. They catch a knob drawn one pixel too large.
    EXPECT_NE(f.at(x - 4, y - 4), kBlack);
    EXPECT_NE(f.at(x + 2, y - 3), kBlack);
    // The outline between the knobs, on the pixel row above or below the whole coordinate.
    const Color grey(255, 169, 169, 169);
    EXPECT_TRUE(f.at(30, 9) == grey || f.at(30, 10) == grey);
}

// Text -------------------------------------------------------------------------------------------

TEST(GDIPlusDevice, TextLinesStartAtTheBoxTopOneLineHeightApart) {
    Fixture f(200, 120);
    pzDeviceGDIPlus_OLD& device = f.open();
    pzFontOLD font(L"DejaVu Sans", 20.0f, 0);
    const pzBasicPaint black(S{0}, S{0}, S{0});
    const float box[4] = {10, 10, 190, 110};
    // The carriage return splits the text into two lines, A and B.
    device.drawText2D(L"A\rB", &font, &black, box, pzTextOLD::kHLeft, 0, 0.0f);
    ASSERT_FALSE(device.isError());
    const float lh = font.getLineHeight();
    // The line bands below are cut by this height. With a very small value they would be too thin
    // to hold the more than five inked rows they must show.
    ASSERT_GT(lh, 10.0f);
    // Counts the rows from top up to, but not including, bottom that hold ink. The break makes a
    // row count once however many of its pixels are inked, and the alpha limit leaves out faint
    // edge pixels.
    const auto inkRows = [&](int top, int bottom) {
        int rows = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < 200; ++x)
                if (f.at(x, y).GetA() > 128) {
                    ++rows;
                    break;
                }
        return rows;
    };
    // With a line height of 23.5, for example, the bands are rows 0 to 9 (blank), 10 to 32 (A), 34
    // to 56 (B) and 58 to 119 (blank). The row between two bands is skipped because the height
    // need not be whole.
    EXPECT_EQ(inkRows(0, 10), 0);
    EXPECT_GT(inkRows(10, 10 + static_cast<int>(lh)), 5);
    EXPECT_GT(inkRows(10 + static_cast<int>(lh) + 1, 10 + static_cast<int>(2 * lh)), 5);
    EXPECT_EQ(inkRows(10 + static_cast<int>(2 * lh) + 1, 120), 0);
}

TEST(GDIPlusDevice, RightAlignedTextEndsAtTheBoxAndAMissingFamilyStillShows) {
    struct Case {
        const wchar_t* family;
        std::int16_t align;
    };
    for (const Case& c : {Case{L"DejaVu Sans", pzTextOLD::kHRight}, Case{L"No Such Family 123", pzTextOLD::kHLeft}}) {
        SCOPED_TRACE(testing::Message() << c.align);
        Fixture f(200, 60);
        pzDeviceGDIPlus_OLD& device = f.open();
        pzFontOLD font(c.family, 20.0f, 0);
        const pzBasicPaint black(S{0}, S{0}, S{0});
        const float box[4] = {10, 10, 190, 50};
        device.drawText2D(L"WWW", &font, &black, box, c.align, 0, 0.0f);
        // The start values lie outside the surface, so any inked pixel replaces them. If right is
        // still -1 after the scan, nothing was drawn.
        int left = 1000, right = -1;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x)
                if (f.at(x, y).GetA() > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GE(right, 0);   // the text shows
        // The last glyph may end a little before the box edge at 190 because of the space at its
        // side, but it must not pass it. The left-aligned text gets the same kind of allowance, 3
        // pixels around 10.
        if (c.align == pzTextOLD::kHRight) {
            EXPECT_LE(right, 190);
            EXPECT_GE(right, 180);
        } else {
            EXPECT_LE(std::abs(left - 10), 3);
        }
    }
}

TEST(GDIPlusDevice, ATurnedTextBlockTurnsAboutTheBoxCentre) {
    struct Case {
        float angle;
        bool upright;   // ink taller than wide
    };
    // The angles are in radians, and 1.5707964 is a quarter turn. The tiny angle must give the
    // same flat layout as no turn at all.
    for (const Case& c : {Case{0.0f, false}, Case{0.00001f, false}, Case{1.5707964f, true}}) {
        SCOPED_TRACE(c.angle);
        Fixture f(200, 200);
        pzDeviceGDIPlus_OLD& device = f.open();
        pzFontOLD font(L"DejaVu Sans", 16.0f, 0);
        const pzBasicPaint black(S{0}, S{0}, S{0});
        // The centre of this box is (100, 100). It is much wider than high, so text turned about
        // one of its corners would land well away from x = 100.
        const float box[4] = {40, 90, 160, 110};
        device.drawText2D(L"MMMMMMMM", &font, &black, box, pzTextOLD::kHCenter, 0, c.angle);
        int left = 1000, right = -1, top = 1000, bottom = -1;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x)
                if (f.at(x, y).GetA() > 128) {
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        ASSERT_GE(right, 0);
        // Eight letters on one line make ink much wider than tall, and a quarter turn swaps the
        // two. Comparing the extents tells the cases apart without relying on exact glyph sizes.
        EXPECT_EQ(bottom - top > right - left, c.upright);
        EXPECT_NEAR((left + right) / 2.0, 100.0, 12.0);   // centred on the box either way
    }
}

// Symbols -----------------------------------------------------------------------------------------

TEST(GDIPlusDevice, SymbolsFillAndOutlineByTheirPaintsAndLeaveTheStrokeAlone) {
    const pzBasicPaint red(S{255}, S{0}, S{0}), blue(S{0}, S{0}, S{255}), clear(S{0}, S{0}, S{0}, S{0});
    struct Case {
        const char* what;
        std::int16_t type;
        const pzBasicPaint* border;
        const pzBasicPaint* fill;
        bool visible;
        Color centre, edge;
    };
    const Color none(0, 0, 0, 0);   // untouched: transparent
    // At size 20 around (20, 20) the square runs from x = 10 to 30, and the outline of width 2
    // covers 9 to 11. The edge probe at x = 10 therefore shows the border colour, or the fill
    // colour when the border is transparent. The invisible stroke suppresses the fill too,
    // although both paints are opaque, and type 19 leaves both probes untouched.
    const Case cases[] = {
        {"square", pzBasicSymbol::kSquare, &blue, &red, true, Color(255, 255, 0, 0), Color(255, 0, 0, 255)},
        {"no outline", pzBasicSymbol::kSquare, &clear, &red, true, Color(255, 255, 0, 0), Color(255, 255, 0, 0)},
        {"no fill", pzBasicSymbol::kSquare, &blue, &clear, true, none, Color(255, 0, 0, 255)},
        {"invisible stroke", pzBasicSymbol::kBullet, &blue, &red, false, none, none},
        {"type 19", 19, &blue, &red, true, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fixture f(40, 40);
        pzDeviceGDIPlus_OLD& device = f.open();
        // A width of 0 is what makes the stroke invisible.
        const pzBasicStroke stroke(c.visible ? 2.0f : 0.0f);
        device.drawSymbol(&stroke, c.border, c.fill, c.type, 20.0f, 20.0f, 20.0f);
        EXPECT_EQ(f.at(20, 20), c.centre);
        EXPECT_EQ(f.at(10, 20), c.edge);
    }
    Fixture f(40, 40);
    const pzBasicStroke stroke(2.0f);
    f.open().drawSymbol(&stroke, &blue, &red, pzBasicSymbol::kCross, 20.0f, 20.0f, 20.0f);
    EXPECT_EQ(stroke.getLineCap(), pzStrokeOLD::kCapSquare);   // flat caps only on the device's copy
}

// Gradient pictures ----------------------------------------------------------------------------------

namespace {

// A built-in gradient picture tiled over the destination with 64-pixel tiles.
std::unique_ptr<pzImageOLD> gradientPicture(pzUserSettings& settings, const float* destination) {
    pzAssign call(&settings, pzFunction::kAddPicture);
    call.addShort(pzExternal::kResource);
    call.addString(L"12");
    auto image = std::make_unique<pzImageOLD>(&call);
    image->getMapping()->setAdjustment(pzImageMapping::kTile);
    image->getMapping()->setUpDestinationRect(destination);
    return image;
}

} // namespace

TEST(GDIPlusDevice, GradientPicturesRepeatTheirTileInEveryCell) {
    // The surface is larger than the 192 by 128 destination, leaving a strip at the right and
    // bottom that must stay transparent. The destination itself holds 192 / 64 = 3 columns and 128
    // / 64 = 2 rows of tiles.
    Fixture f(200, 140);
    pzDeviceGDIPlus_OLD& device = f.open();
    const float destination[4] = {0, 0, 192, 128};
    const auto image = gradientPicture(f.settings, destination);
    ASSERT_FALSE(image->isError());
    device.drawImage(image.get());
    ASSERT_FALSE(device.isError());
    // The same place in each of the 3 x 2 cells has the same colour, and it differs from
    // the cell's opposite corner: six copies of one gradient.
    const Color first = f.at(5, 5);
    EXPECT_EQ(first.GetA(), 255);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 3; ++column) {
            SCOPED_TRACE(testing::Message() << row << "," << column);
            // In the last cell, for example, this probes (2 * 64 + 5, 1 * 64 + 5) = (133, 69). The
            // tolerance of 2 per channel allows for rounding between tiles.
            const Color same = f.at(column * 64 + 5, row * 64 + 5);
            EXPECT_NEAR(same.GetR(), first.GetR(), 2);
            EXPECT_NEAR(same.GetG(), first.GetG(), 2);
            EXPECT_NEAR(same.GetB(), first.GetB(), 2);
        }
    EXPECT_EQ(f.at(195, 135).GetA(), 0);   // outside the destination
}

TEST(GDIPlusDevice, TextureFillsDrawThePictureInsideTheShapeOnlyAndKeepTheClip) {
    Fixture f(100, 100);
    pzDeviceGDIPlus_OLD& device = f.open();
    const float whole[4] = {0, 0, 100, 100};
    const auto picture = gradientPicture(f.settings, whole);
    // The paint is given a plain pointer, while the picture stays owned by this test and is
    // declared first, so it outlives the paint.
    const pzTexturePaintOLD texture(picture.get());
    ASSERT_NE(texture.getImage(), nullptr);
    // Leaves only the rows above y = 80 open. The texture fill has to clip to its triangle for a
    // while and must then bring this clip back.
    device.setClipRect(0.0f, 0.0f, 100.0f, 80.0f, pzDevice_OLD::kRegionNew);
    const float bounds[4] = {0, 0, 100, 100};
    // The triangle is the half of the surface where x + y is below 100. The texture fill is also
    // given the bounds of the shape, where the plain fills pass null.
    device.fillPolygon2D(&texture, Coords{0, 100, 0}, Coords{0, 0, 100}, bounds, pzDevice_OLD::kWindingEvenOdd);
    ASSERT_FALSE(device.isError());
    EXPECT_EQ(f.at(10, 10).GetA(), 255);   // inside the triangle
    EXPECT_EQ(f.at(90, 90).GetA(), 0);     // outside it
    // The layer's clip is back: a fill below it leaves no mark.
    const pzBasicPaint black(S{0}, S{0}, S{0});
    device.fillPolygon2D(&black, Coords{0, 100, 100, 0}, Coords{85, 85, 100, 100}, nullptr,
                         pzDevice_OLD::kWindingEvenOdd);
    // (50, 90) lies outside the triangle, since 50 + 90 is over 100, so ink there could only come
    // from the black fill getting past the clip at y = 80.
    EXPECT_EQ(f.at(50, 90).GetA(), 0);
}

TEST(GDIPlusDevice, AGradientPictureNarrowerThanAPixelIsADivisionByZero) {
    Fixture f(100, 100);
    pzDeviceGDIPlus_OLD& device = f.open();
    // The width is 10.5 - 10 = 0.5 while the height is 70, so only the width can cause the error.
    const float destination[4] = {10, 10, 10.5f, 80};
    const auto image = gradientPicture(f.settings, destination);
    // The mapping itself never makes so narrow a destination: the rectangles are given.
    const float anchor[4] = {10, 10, 74, 74};
    // Draws directly, past the image's own mapping, with a 64 by 64 tile as the anchor. The result
    // has to be a reported error, not a crash or an endless row of tiles.
    device.drawGradientPicture(image.get(), destination, anchor);
    ASSERT_TRUE(device.isError());
    EXPECT_EQ(device.getError()->getErrorCode(), pzError::kDivisionByZero);
}

// Export -------------------------------------------------------------------------------------------

TEST(GDIPlusDevice, CloseMakesAJpegThenAPngStreamTransparentOnlyInVectorMode) {
    for (const bool bitmap : {false, true}) {
        SCOPED_TRACE(bitmap ? "bitmap mode" : "vector mode");
        Fixture f(40, 30, bitmap);
        pzDeviceGDIPlus_OLD& device = f.open();
        const pzBasicPaint red(S{255}, S{0}, S{0});
        device.fillPolygon2D(&red, Coords{0, 20, 20, 0}, Coords{0, 0, 30, 30}, nullptr,
                             pzDevice_OLD::kWindingEvenOdd);
        // The streams exist only from here on, because closing is what encodes the surface.
        device.close();
        ASSERT_FALSE(device.isError());
        // Closing must release every stream object it used for encoding; the bytes read below are
        // the device's own.
        EXPECT_EQ(ole::host::LiveStreams(), 0u);
        const auto* jpeg = device.getNthStream(0);
        const auto* png = device.getNthStream(1);
        ASSERT_NE(jpeg, nullptr);
        ASSERT_NE(png, nullptr);
        EXPECT_EQ(jpeg->getFormatID(), pzImageOLD::kJPG);
        EXPECT_EQ(png->getFormatID(), pzImageOLD::kPNG);
        EXPECT_FLOAT_EQ(static_cast<const pzWriteStream*>(png)->getWidth(), 40.0f);
        // The copies are named so that the bytes stay in place while the two Bitmaps read from
        // them.
        const std::vector<unsigned char> jpegBytes = streamBytes(device, 0), pngBytes = streamBytes(device, 1);
        const Bitmap jpegPicture(jpegBytes.data(), jpegBytes.size());
        const Bitmap pngPicture(pngBytes.data(), pngBytes.size());
        ASSERT_EQ(jpegPicture.GetLastStatus(), Ok);
        ASSERT_EQ(pngPicture.GetLastStatus(), Ok);
        Color c;
        // The red fill ends at x = 20, so x = 30 shows the bare page: opaque in bitmap mode and
        // transparent in vector mode.
        pngPicture.GetPixel(30, 15, &c);
        EXPECT_EQ(c.GetA(), bitmap ? 255 : 0);
        pngPicture.GetPixel(10, 15, &c);
        EXPECT_EQ(c, Color(255, 255, 0, 0));
        // JPEG has no alpha, so the bare page must be white in both modes and not the black of a
        // transparent pixel. The limit of 245 allows for lossy compression, and x = 35 keeps clear
        // of the blur around the red edge.
        jpegPicture.GetPixel(35, 15, &c);
        EXPECT_GT(c.GetR(), 245);
        EXPECT_GT(c.GetB(), 245);
    }
}

TEST(GDIPlusDevice, FileTargetsAreWrittenInTheirFormatsAndPassTheirReaders) {
    const auto dir = pztest::scratchDir("gdiplus-device-files");
    struct Case {
        std::int16_t format;
        std::int16_t quality;
        const char* name;
        std::string check;
        std::string expect;
    };
    // The outside tools must be installed for this test. For JPEG the quality read back must be
    // the one requested, with the lossless setting showing as 100; the checks of the other formats
    // do not look at quality.
    const Case cases[] = {
        {pzImageOLD::kPNG, 50, "out.png", "pngcheck -q", ""},
        {pzImageOLD::kJPG, 50, "q50.jpg", "identify -format '%m %Q'", "JPEG 50"},
        {pzImageOLD::kJPG, pzWriteExternal::kLossLessQuality, "q100.jpg", "identify -format '%m %Q'", "JPEG 100"},
        {pzImageOLD::kGIF, 50, "out.gif", "identify -format '%m %wx%h'", "GIF 40x30"},
        {pzImageOLD::kTIF, 50, "out.tif", "tiffinfo", "Image Width: 40"},
        {pzImageOLD::kBMP, 50, "out.bmp", "identify -format '%m %wx%h'", "40x30"},
        {pzImageOLD::kEMF, 50, "out.emf", "file", "Enhanced Metafile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(40, 30, false);
        // The device is used unopened at first, because the target is added and set up before
        // open() and written by close().
        pzDeviceGDIPlus_OLD& device = *f.device;
        device.addTarget(pzExternal::kFile);
        // The cast holds because the target just added is a file target.
        auto* target = static_cast<pzWriteFile*>(device.getLastTarget());
        const std::string path = (dir / c.name).string();
        // Widens the path one byte at a time, which is right only for ASCII paths.
        target->setFileName(std::wstring(path.begin(), path.end()));
        target->setFileFlag(pzWriteFile::kReplace);
        target->setFormatID(c.format);
        target->setCompressionQuality(c.quality);
        f.open();
        const pzBasicPaint red(S{255}, S{0}, S{0});
        device.fillPolygon2D(&red, Coords{0, 20, 20, 0}, Coords{0, 0, 30, 30}, nullptr, pzDevice_OLD::kWindingEvenOdd);
        device.close();
        ASSERT_FALSE(device.isError());
        const pztest::RunResult result = pztest::run(c.check + " " + pztest::shellQuote(path));
        // Both the reader's exit status and its output are checked, since a tool may finish
        // normally and still name another format or size.
        EXPECT_TRUE(result.ok()) << result.output;
        EXPECT_NE(result.output.find(c.expect), std::string::npos) << result.output;
    }
}

TEST(GDIPlusDevice, FileTargetsThatCannotBeWrittenAreErrorsNeverSilentSuccesses) {
    const auto dir = pztest::scratchDir("gdiplus-device-unwritable");
    struct Case {
        std::int16_t format;
        const char* name;
        std::int16_t code;
    };
    const Case cases[] = {
        {pzImageOLD::kPCT, "out.pct", pzError::kFileFormatError},         // no encoder
        {pzImageOLD::kEMF, "missing/out.emf", pzError::kFileWriteError},   // no such folder
        {pzImageOLD::kPNG, "missing/out.png", pzError::kFileWriteError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fixture f(10, 10);
        f.device->addTarget(pzExternal::kFile);
        auto* target = static_cast<pzWriteFile*>(f.device->getLastTarget());
        const std::string path = (dir / c.name).string();
        target->setFileName(std::wstring(path.begin(), path.end()));
        target->setFormatID(c.format);
        // The fixture's open() expects no error, so the error found after close() must come from
        // writing the target.
        f.open();
        f.device->close();
        ASSERT_TRUE(f.device->isError());
        EXPECT_EQ(f.device->getError()->getErrorCode(), c.code);
        EXPECT_EQ(ole::host::LiveStreams(), 0u);   // every stream made on the way was released
    }
}

// Against the default device --------------------------------------------------------------------

TEST(GDIPlusDevice, FillsOutlinesAndGradientsMatchTheDefaultDevicesPicture) {
    // Takes the common base class, so both devices get exactly the same calls. The shapes overlap
    // on purpose: the blue triangle has an alpha of 160 and lies partly over the red rectangle,
    // which brings blending into the comparison.
    const auto draw = [](pzDevice_OLD& device) {
        const pzBasicPaint red(S{220}, S{30}, S{30}), blue(S{30}, S{60}, S{200}, S{160});
        const pzBasicStroke stroke(3.0f);
        device.fillPolygon2D(&red, Coords{10, 90, 90, 10}, Coords{10, 10, 50, 50}, nullptr,
                             pzDevice_OLD::kWindingEvenOdd);
        device.fillPolygon2D(&blue, Coords{50, 110, 80}, Coords{30, 30, 90}, nullptr, pzDevice_OLD::kWindingNonZero);
        device.drawPolygon2D(&stroke, &red, Coords{20, 100, 100, 20}, Coords{60, 60, 95, 95}, nullptr, true);
        pzLinearGradient gradient(0.0, false);
        gradient.addColor(255, 255, 0, 255, 0.0f);
        gradient.addColor(0, 128, 0, 255, 1.0f);
        const float bounds[4] = {10, 100, 110, 115};
        device.fillPolygon2D(&gradient, Coords{10, 110, 110, 10}, Coords{100, 100, 115, 115}, bounds,
                             pzDevice_OLD::kWindingEvenOdd);
    };
    // Runs a device through its whole cycle and returns its PNG. The specs must be set before
    // opening, and the stream can be read only after closing.
    const auto png = [&](pzDevice_OLD& device, const pzDrawingSpecs& specs) {
        device.setDrawingSpecs(&specs);
        device.open();
        draw(device);
        device.close();
        EXPECT_FALSE(device.isError());
        // The default device's stream holds its exporter's handle, not a vector of its own.
        const auto* stream = static_cast<const pzWriteStreamMAC*>(device.getNthStream(1));
        const unsigned char* bytes = stream != nullptr ? stream->getBytePointer() : nullptr;
        // Copies the bytes out, so the picture no longer depends on the device's handle. If there
        // is no stream the vector is empty, and the load checks below stop the test.
        return bytes != nullptr ? std::vector<unsigned char>(bytes, bytes + stream->getNumOfBytes())
                                : std::vector<unsigned char>{};
    };
    // Antialiasing is switched on here, unlike in the other tests, because whole pixictures are
    // compared and not single probes.
    Fixture f(120, 120, true, true);
    // Shares the fixture's settings, so both devices draw under the same rendering options.
    pzDeviceQuartz_OLD quartz(&f.settings);
    const std::vector<unsigned char> ours = png(*f.device, f.specs), theirs = png(quartz, f.specs);
    const Bitmap a(ours.data(), ours.size()), b(theirs.data(), theirs.size());
    ASSERT_EQ(a.GetLastStatus(), Ok);
    ASSERT_EQ(b.GetLastStatus(), Ok);
    ASSERT_EQ(a.GetWidth(), b.GetWidth());
    // Edges may differ by antialiasing: count pixels that differ clearly, allow a few.
    int differing = 0;
    for (INT y = 0; y < 120; ++y)
        for (INT x = 0; x < 120; ++x) {
            Color p, q;
            a.GetPixel(x, y, &p);
            b.GetPixel(x, y, &q);
            // Both composed over white: the default device keeps a transparent page.
            const auto white = [](int c, int alpha) { return (c * alpha + 255 * (255 - alpha)) / 255; };
            // Takes the largest difference of the three channels. Composing first makes equal
            // looks equal: a transparent pixel and an opaque white one both give 255. A blue-paint
            // red of 30 at alpha 160 gives (30 * 160 + 255 * 95) / 255 = 113, the same as an
            // opaque 113.
            const int d = std::max({std::abs(white(p.GetR(), p.GetA()) - white(q.GetR(), q.GetA())),
                                    std::abs(white(p.GetG(), p.GetA()) - white(q.GetG(), q.GetA())),
                                    std::abs(white(p.GetB(), p.GetA()) - white(q.GetB(), q.GetA()))});
            differing += d > 40 ? 1 : 0;
        }
    // Allows fewer than 14400 / 50 = 288 clearly differing pixels, or 2 percent of the picture.
    EXPECT_LT(differing, 120 * 120 / 50) << differing << " pixels differ";
}
