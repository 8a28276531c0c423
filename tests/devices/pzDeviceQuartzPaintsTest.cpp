// Paints of the Quartz device on its PNG stream: one-bit patterns, gradients, textures.
#include "pzQuartzTestTools.h"

#include "devices/quartz/pzQuartzSupport.h"
#include "geometry/pzPoint2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzTexturePaintOLD.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "io/pzReadResource.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzUserSettings.h"
#include "values/pzColor.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace quartztest;

namespace {

void fillRect(pzDeviceQuartz_OLD& device, const pzPaintOLD& paint, float l, float t, float r, float b) {
    const float bounds[4] = {l, t, r, b};
    device.fillPolygon2D(&paint, {l, r, r, l}, {t, t, b, b}, bounds, pzDevice_OLD::kWindingNonZero);
}

int distance(const Pixel& a, const Pixel& b) {
    int most = 0;
    for (std::size_t j = 0; j < 4; ++j)
        most = std::max(most, std::abs(a[j] - b[j]));
    return most;
}

} // namespace

TEST(DeviceQuartzPaints, OneBitPatternCellsAreAnchoredAtThePagesBottomLeft) {
    // Pattern 49 shows the mask rows 0x0F (four times) then 0xF0 (four times); 1 bits stay white.
    const S components[3] = {255, 0, 0};
    const pzBasicPaint pattern(3, components, 49);
    ASSERT_TRUE(pattern.hasBWPattern());
    const int height = 100;   // not a whole number of cells: the top row starts inside a cell
    const PictureRGBA png = drawPNG(64, height, [&](pzDeviceQuartz_OLD& d) { fillRect(d, pattern, 0, 0, 64, 100); });
    ASSERT_EQ(png.height, 100u);
    const unsigned char rows[8] = {0x0F, 0x0F, 0x0F, 0x0F, 0xF0, 0xF0, 0xF0, 0xF0};
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < 64; ++x) {
            // Cell rows count from the bottom of the page, the mask's row 0 at the top of a cell.
            const double up = height - y - 0.5;
            const int maskRow = 7 - static_cast<int>(std::floor(std::fmod(up, 8.0)));
            const bool white = (rows[maskRow] >> (7 - x % 8)) & 1;
            const Pixel expected = white ? Pixel{255, 255, 255, 255} : Pixel{255, 0, 0, 255};
            if (distance(pixelAt(png, x, y), expected) > 8 && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << " should be " << (white ? "white" : "red");
        }
    EXPECT_EQ(wrong, 0);
}

TEST(DeviceQuartzPaints, RadialGradientOnAWideRectangleIsASqueezedCircle) {
    pzRadialGradient gradient(Trelvin::pzPoint2D(0.5, 0.5), 0.5, true);
    gradient.addColor(0, 0, 0, 255, 0.0f);
    gradient.addColor(255, 255, 255, 255, 1.0f);
    const PictureRGBA png = drawPNG(200, 100, [&](pzDeviceQuartz_OLD& d) { fillRect(d, gradient, 0, 0, 200, 100); });
    const Pixel centre = pixelAt(png, 100, 50);
    EXPECT_LT(centre[0], 30);
    // Points at the same fraction of the half axes match; a horizontal step is worth half a vertical one.
    for (const int dx : {20, 40, 60, 90}) {
        SCOPED_TRACE(dx);
        EXPECT_LE(distance(pixelAt(png, 100 + dx, 50), pixelAt(png, 100, 50 + dx / 2)), 8);
        EXPECT_LE(distance(pixelAt(png, 100 - dx, 50), pixelAt(png, 100, 50 - dx / 2)), 8);
    }
    EXPECT_GT(distance(pixelAt(png, 140, 50), pixelAt(png, 100, 90)), 30);
}

TEST(DeviceQuartzPaints, LinearGradientRunsAcrossTheShapeAndPadsItsEnds) {
    pzLinearGradient gradient(0.0, false);
    gradient.addColor(0, 0, 0, 255, 0.2f);
    gradient.addColor(255, 255, 255, 255, 0.8f);
    const PictureRGBA png = drawPNG(200, 50, [&](pzDeviceQuartz_OLD& d) { fillRect(d, gradient, 0, 0, 200, 50); });
    EXPECT_LT(pixelAt(png, 10, 25)[0], 12);    // before the first stop: its colour
    EXPECT_GT(pixelAt(png, 190, 25)[0], 243);  // after the last: its colour
    EXPECT_NEAR(pixelAt(png, 100, 25)[0], 128, 12);
    EXPECT_LT(pixelAt(png, 70, 25)[0], pixelAt(png, 130, 25)[0]);
    EXPECT_EQ(pixelAt(png, 100, 25)[3], 255);
}

TEST(DeviceQuartzPaints, GradientAxisLandsOnWholeUnits) {
    const CGPoint end = pzQuartzSupport::snapAxisEnd(10.5, 20.0);
    EXPECT_FLOAT_EQ(end.x, 11.0f);
    EXPECT_FLOAT_EQ(end.y, 20.0f);
    const CGPoint start = pzQuartzSupport::snapAxisStart(3.7, 2.2);
    EXPECT_FLOAT_EQ(start.x, 3.0f);
    EXPECT_FLOAT_EQ(start.y, 2.0f);
}

TEST(DeviceQuartzPaints, EmptyGradientsAndEmptyBoxesPaintNothingAndSetNoError) {
    pzLinearGradient empty(0.0, false);
    pzLinearGradient thin(0.0, false);
    thin.addColor(0, 0, 255, 255, 0.0f);
    thin.addColor(0, 0, 255, 255, 1.0f);
    const PictureRGBA png = drawPNG(100, 100, [&](pzDeviceQuartz_OLD& d) {
        fillRect(d, empty, 10, 10, 40, 40);
        const float flat[4] = {60, 10, 60, 40};   // no width: no cell
        d.fillPolygon2D(&thin, {60, 70, 70, 60}, {10, 10, 40, 40}, flat, pzDevice_OLD::kWindingNonZero);
    });
    EXPECT_EQ(pixelAt(png, 25, 25)[3], 0);
    EXPECT_EQ(pixelAt(png, 65, 25)[3], 0);
}

TEST(DeviceQuartzPaints, AGradientOnANarrowShapeUsesAWholePixelCell) {
    pzLinearGradient blue(0.0, false);
    blue.addColor(0, 0, 255, 255, 0.0f);
    blue.addColor(0, 0, 255, 255, 1.0f);
    const PictureRGBA png = drawPNG(50, 50, [&](pzDeviceQuartz_OLD& d) {
        const float bounds[4] = {20.0f, 10.0f, 20.4f, 40.0f};
        d.fillPolygon2D(&blue, {20.0f, 20.4f, 20.4f, 20.0f}, {10, 10, 40, 40}, bounds, pzDevice_OLD::kWindingNonZero);
    });
    // The shape covers 0.4 of pixel 20; the one-pixel cell, set half a pixel to the left,
    // paints it (at part of its strength where the cell's edge is sampled).
    const Pixel p = pixelAt(png, 20, 25);
    EXPECT_GE(p[3], 40);
    EXPECT_LE(p[3], 110);
    EXPECT_GT(p[2], 200);
    EXPECT_LT(p[0], 40);
}

TEST(DeviceQuartzPaints, GradientStrokesFollowTheOutline) {
    pzLinearGradient gradient(0.0, false);
    gradient.addColor(255, 0, 0, 255, 0.0f);
    gradient.addColor(0, 0, 255, 255, 1.0f);
    const pzBasicStroke stroke(8.0f);
    const PictureRGBA png = drawPNG(200, 60, [&](pzDeviceQuartz_OLD& d) {
        const float bounds[4] = {20, 30, 180, 30};
        d.drawLine2D(&stroke, &gradient, 20, 30, 180, 30, bounds);
    });
    const Pixel left = pixelAt(png, 25, 30);
    const Pixel right = pixelAt(png, 175, 30);
    EXPECT_GT(left[0], 200);
    EXPECT_LT(left[2], 60);
    EXPECT_GT(right[2], 200);
    EXPECT_LT(right[0], 60);
    EXPECT_EQ(pixelAt(png, 100, 10)[3], 0);
}

namespace {

// A texture whose picture is a built-in linear gradient.
std::unique_ptr<pzTexturePaintOLD> gradientTexture() {
    auto texture = std::make_unique<pzTexturePaintOLD>();
    pzImageOLD& image = *texture->getImage();
    image.createSource(pzExternal::kResource);
    image.createMapping();
    static_cast<pzReadResource*>(image.getSource())->setResourceID(pzReadResource::kPictureResourceID + 1);
    return texture;
}

} // namespace

TEST(DeviceQuartzPaints, TextureFillsAreClippedToTheShapeAndTextureStrokesLeaveNoMark) {
    const auto texture = gradientTexture();
    ASSERT_NE(texture->getImage(), nullptr);
    ASSERT_TRUE(texture->getImage()->hasSource());
    const pzBasicStroke stroke(6.0f);
    auto device = makeDevice(100, 100);
    device->open();
    const float bounds[4] = {10, 10, 90, 90};
    // A triangle: the picture fills its box but shows only inside the triangle.
    device->fillPolygon2D(texture.get(), {10, 90, 10}, {10, 10, 90}, bounds, pzDevice_OLD::kWindingNonZero);
    const float lineBounds[4] = {10, 95, 90, 95};
    device->drawLine2D(&stroke, texture.get(), 10, 95, 90, 95, lineBounds);
    EXPECT_FALSE(device->isError());
    device->close();
    const PictureRGBA png = decodeStream(*device, 1);
    EXPECT_GT(pixelAt(png, 25, 25)[3], 200);
    EXPECT_GT(pixelAt(png, 30, 60)[3], 200);
    EXPECT_EQ(pixelAt(png, 75, 75)[3], 0);   // in the box, outside the triangle
    EXPECT_EQ(pixelAt(png, 50, 95)[3], 0);   // the stroke
    // A gradient, not one colour, across or down the box.
    EXPECT_GT(std::max(distance(pixelAt(png, 15, 15), pixelAt(png, 80, 15)),
                       distance(pixelAt(png, 15, 15), pixelAt(png, 15, 80))),
              20);
}

TEST(DeviceQuartzPaints, EveryColourSpaceSettingGivesPictures) {
    pzLinearGradient gradient(0.0, false);
    gradient.addColor(255, 0, 0, 255, 0.0f);
    gradient.addColor(0, 0, 255, 255, 1.0f);
    // Grey and CMYK pages are drawn in RGB by this platform: the colours stay as given.
    for (const std::int32_t space : {Trelvin::pzColor::kColorSpaceGrayGeneric, Trelvin::pzColor::kColorSpaceRGBLinear,
                                     Trelvin::pzColor::kColorSpaceCMYKGeneric, Trelvin::pzColor::kColorSpaceUndefined}) {
        SCOPED_TRACE(space);
        pzUserSettings settings;
        settings.getRenderingSettings()->setColorSpaceType(space);
        for (const bool bitmap : {false, true}) {
            SCOPED_TRACE(bitmap);
            pzDeviceQuartz_OLD device(&settings);
            device.setIsBitmap(bitmap);
            device.setWidth(100);
            device.setHeight(50);
            device.open();
            fillRect(device, gradient, 0, 0, 100, 50);
            EXPECT_FALSE(device.isError());
            device.close();
            EXPECT_FALSE(device.isError());
            const PictureRGBA png = decodeStream(device, 1);
            ASSERT_EQ(png.width, 100u);
            const Pixel left = pixelAt(png, 5, 25);
            const Pixel right = pixelAt(png, 95, 25);
            EXPECT_GT(left[0], 200);
            EXPECT_GT(right[2], 200);
        }
    }
}
