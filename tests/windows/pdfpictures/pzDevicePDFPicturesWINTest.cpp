// The Windows branch's pictures behind the PDF device's gradient and picture fills: drawn
// with the drawing interface's gradient brushes on a bitmap, copied out straight, with
// transparent white where nothing paints; and a written document that shows them.
#include "pdf/pzDevicePDF_OLD.h"

#include "base/pzString.h"
#include "errors/pzError.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzTexturePaintOLD.h"
#include "io/pzExternal.h"
#include "io/pzImageMapping.h"
#include "io/pzImageOLD.h"
#include "io/pzReadResource.h"
#include "support/pzTestTools.h"

#include "windows/gdiplus/GdiPlusGraphics.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using S = std::int16_t;
using Pixel = std::array<int, 4>;
using Trelvin::pzRect2D;

struct Picture {
    std::vector<std::uint8_t> data;
    std::size_t width = 0;
    Pixel at(std::size_t x, std::size_t y) const {
        const std::size_t i = (y * width + x) * 4;
        return {data[i], data[i + 1], data[i + 2], data[i + 3]};
    }
};

void expectNear(const Pixel& got, const Pixel& expected, int tolerance, const char* what) {
    for (std::size_t k = 0; k < 4; ++k)
        EXPECT_NEAR(got[k], expected[k], tolerance) << what << ", channel " << k;
}

std::unique_ptr<pzLinearGradient> twoStops(Pixel first, Pixel last) {
    auto gradient = std::make_unique<pzLinearGradient>(0.0, true);
    gradient->addColor(S(first[0]), S(first[1]), S(first[2]), S(first[3]), 0.0f);
    gradient->addColor(S(last[0]), S(last[1]), S(last[2]), S(last[3]), 1.0f);
    return gradient;
}

TEST(DevicePDFPicturesWIN, GradientPicturesAreTheRectsWholePixelsInStraightColour) {
    pzDevicePDF_OLD device(nullptr);
    const Pixel red{255, 0, 0, 255};
    const Pixel blue{0, 0, 255, 255};
    // A rect of 10.2 x 5 gives 11 x 5 pixels, whatever its corner.
    Picture linear;
    linear.width = 11;
    const auto redToBlue = twoStops(red, blue);
    device.setUpGradientImageData(redToBlue.get(), linear.data, pzRect2D(3.5, 7.25, 10.2, 5.0));
    ASSERT_EQ(linear.data.size(), 11U * 5U * 4U);
    expectNear(linear.at(0, 2), red, 40, "left edge");
    expectNear(linear.at(10, 2), blue, 40, "right edge");
    expectNear(linear.at(5, 2), {128, 0, 128, 255}, 40, "middle");

    // Half-transparent red is kept as full red with alpha 128, not darkened by its alpha.
    Picture half;
    half.width = 20;
    const auto translucent = twoStops({255, 0, 0, 128}, {255, 0, 0, 128});
    device.setUpGradientImageData(translucent.get(), half.data, pzRect2D(0, 0, 20, 10));
    ASSERT_EQ(half.data.size(), 20U * 10U * 4U);
    expectNear(half.at(10, 5), {255, 0, 0, 128}, 1, "half-transparent red");

    // A radial gradient runs from its first stop at the centre to its last at the corners.
    Picture radial;
    radial.width = 40;
    pzRadialGradient round(Trelvin::pzPoint2D(0.5, 0.5), 1.0, false);
    round.addColor(S{255}, S{0}, S{0}, S{255}, 0.0f);
    round.addColor(S{0}, S{0}, S{255}, S{255}, 1.0f);
    device.setUpGradientImageData(&round, radial.data, pzRect2D(0, 0, 40, 40));
    ASSERT_EQ(radial.data.size(), 40U * 40U * 4U);
    expectNear(radial.at(20, 20), red, 40, "centre");
    expectNear(radial.at(0, 0), blue, 60, "corner");
    EXPECT_FALSE(device.isError());
}

TEST(DevicePDFPicturesWIN, WhatPaintsNothingGivesTransparentWhiteOrNoPicture) {
    pzDevicePDF_OLD device(nullptr);
    const pzRect2D rect(0, 0, 6, 4);
    const Pixel clear{255, 255, 255, 0};
    const auto expectAllClear = [&](const std::vector<std::uint8_t>& data, const char* what) {
        ASSERT_EQ(data.size(), 6U * 4U * 4U) << what;
        Picture p{data, 6};
        for (std::size_t y = 0; y < 4; ++y)
            for (std::size_t x = 0; x < 6; ++x)
                ASSERT_EQ(p.at(x, y), clear) << what << " at " << x << "," << y;
    };
    std::vector<std::uint8_t> data;
    // A gradient without stops paints nothing.
    const pzLinearGradient empty(0.0, true);
    device.setUpGradientImageData(&empty, data, rect);
    expectAllClear(data, "gradient without stops");

    // A texture from a source that does not draw on this branch's bitmaps.
    pzImageOLD streamed(static_cast<const pzUserSettings*>(nullptr));
    streamed.set(pzExternal::kURL, L"http://example.invalid/picture.png");
    if (streamed.getMapping() != nullptr && streamed.getSource() != nullptr) {
        const float target[4] = {0, 0, 6, 4};
        streamed.getMapping()->setUpDestinationRect(target);
        const pzTexturePaintOLD texture(&streamed);
        device.setUpTextureImageData(&texture, data, rect);
        expectAllClear(data, "texture from a URL");
    }

    // No picture at all: a solid paint, a rect without a pixel, a texture without an image.
    const pzBasicPaint solid(S{255}, S{0}, S{0});
    const pzTexturePaintOLD bare;
    struct Case {
        const char* what;
        std::function<void(std::vector<std::uint8_t>&)> call;
    };
    const auto ramp = twoStops({0, 0, 0, 255}, {255, 255, 255, 255});
    const std::vector<Case> cases{
        {"solid paint", [&](auto& d) { device.setUpGradientImageData(&solid, d, rect); }},
        {"empty rect", [&](auto& d) { device.setUpGradientImageData(ramp.get(), d, pzRect2D(0, 0, 0, 4)); }},
        {"texture without image", [&](auto& d) { device.setUpTextureImageData(&bare, d, rect); }},
        {"picture without image", [&](auto& d) { device.setUpResourceImageData(&bare, d, rect); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> none{1, 2, 3};
        c.call(none);
        EXPECT_TRUE(none.empty());
    }
    EXPECT_FALSE(device.isError());
}

// A file texture is drawn by this branch's file reader, whichever branch's image model made
// its source, placed by the mapping relative to the picture.
TEST(DevicePDFPicturesWIN, FileTexturesAreDrawnByTheBranchsReader) {
    const auto dir = pztest::scratchDir("pdf-pictures-win-texture");
    const auto picture = dir / "halves.png";
    ASSERT_TRUE(pztest::run("convert -size 20x10 xc:blue -fill red -draw 'rectangle 0,0 19,4' " +
                            pztest::shellQuote(picture.string()))
                    .ok());
    pzImageOLD image(static_cast<const pzUserSettings*>(nullptr));
    image.set(pzExternal::kFile, picture.wstring());
    ASSERT_FALSE(image.isError()) << Trelvin::pzString(image.getError()->getLocation()).getString();
    ASSERT_NE(image.getMapping(), nullptr);
    // The picture stretched over a 40 x 20 shape at (30, 50).
    const float target[4] = {30, 50, 70, 70};
    image.getMapping()->setAdjustment(pzImageMapping::kReduceOrEnlarge);
    image.getMapping()->setUpDestinationRect(target);
    const pzTexturePaintOLD texture(&image);
    pzDevicePDF_OLD device(nullptr);
    Picture p;
    p.width = 40;
    device.setUpTextureImageData(&texture, p.data, pzRect2D(30, 50, 40, 20));
    ASSERT_EQ(p.data.size(), 40U * 20U * 4U);
    expectNear(p.at(20, 3), {255, 0, 0, 255}, 30, "upper half");
    expectNear(p.at(20, 16), {0, 0, 255, 255}, 30, "lower half");
    EXPECT_FALSE(device.isError());
}

// Built-in gradient picture 11 runs from one colour at the left to another at the right.
TEST(DevicePDFPicturesWIN, BuiltInGradientPicturesRepeatOverTheirAnchorCells) {
    std::vector<double> v;
    ASSERT_EQ(pzReadResource::resourceToGradient(pzReadResource::kPictureResourceID + 11, v),
              pzPaintOLD::kLinearGradient);
    ASSERT_EQ(v.size(), 11U);
    const Pixel first{int(v[2]), int(v[3]), int(v[4]), int(v[5])};
    const Pixel last{int(v[7]), int(v[8]), int(v[9]), int(v[10])};

    pzDevicePDF_OLD device(nullptr);
    const float target[4] = {10, 20, 110, 40};
    struct Case {
        const char* what;
        float anchorRight;
        std::vector<std::size_t> firstColumns; // where a cell starts
        std::vector<std::size_t> lastColumns;  // where a cell ends
    };
    for (const Case& c : {Case{"one cell", 110, {1}, {98}}, Case{"two columns", 60, {1, 51}, {48, 98}}}) {
        SCOPED_TRACE(c.what);
        pzImageOLD image(static_cast<const pzUserSettings*>(nullptr));
        image.set(pzExternal::kResource, L"11");
        ASSERT_NE(image.getMapping(), nullptr);
        const float anchor[4] = {10, 20, c.anchorRight, 40};
        image.getMapping()->setUpDestinationRect(target, anchor, 1);
        const pzTexturePaintOLD texture(&image);
        Picture p;
        p.width = 100;
        device.setUpResourceImageData(&texture, p.data, pzRect2D(10, 20, 100, 20));
        ASSERT_EQ(p.data.size(), 100U * 20U * 4U);
        for (const std::size_t x : c.firstColumns)
            expectNear(p.at(x, 10), first, 12, "cell start");
        for (const std::size_t x : c.lastColumns)
            expectNear(p.at(x, 10), last, 12, "cell end");
    }
    EXPECT_FALSE(device.isError());
}

// A picture's repeated cell, or a gradient's tile, that finds no memory leaves the device out of
// memory (the drawing interface's status its code), never a picture without its copies.
TEST(DevicePDFPicturesWIN, ACellOrTileWithoutMemoryIsAWantOfMemory) {
    const auto dir = pztest::scratchDir("pdf-pictures-win-cell-memory");
    const auto picture = dir / "red.png";
    ASSERT_TRUE(pztest::run("convert -size 10x10 xc:red " + pztest::shellQuote(picture.string())).ok());
    struct Case {
        const char* what;
        std::int16_t source;
        const wchar_t* name;
        float anchorFrom; // a square anchor from (anchorFrom, anchorFrom + 10)
        float anchorSide; // whose right and lower edges fall on whole points
        int cellSide;     // the bitmap that finds no memory
    };
    const Case cases[] = {
        {"a gradient's tile", pzExternal::kResource, L"11", 10.0f, 50.0f, 64},
        {"a gradient's tiny cell", pzExternal::kResource, L"11", 10.4f, 0.6f, 1},
        {"a file picture's cell past the single copies", pzExternal::kFile, nullptr, 10.0f, 3.0f, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pzImageOLD image(static_cast<const pzUserSettings*>(nullptr));
        image.set(c.source, c.name != nullptr ? std::wstring(c.name) : picture.wstring());
        ASSERT_NE(image.getMapping(), nullptr);
        const float target[4] = {10, 20, 310, 320};
        const float anchor[4] = {c.anchorFrom, c.anchorFrom + 10, c.anchorFrom + c.anchorSide,
                                 c.anchorFrom + 10 + c.anchorSide};
        image.getMapping()->setUpDestinationRect(target, anchor, 1);
        const pzTexturePaintOLD texture(&image);
        pzDevicePDF_OLD device(nullptr);
        std::vector<std::uint8_t> data;
        gdiplus::host::SetBitmapSizeWithoutMemory(c.cellSide, c.cellSide);
        if (c.source == pzExternal::kFile)
            device.setUpTextureImageData(&texture, data, pzRect2D(10, 20, 300, 300));
        else
            device.setUpResourceImageData(&texture, data, pzRect2D(10, 20, 300, 300));
        gdiplus::host::SetBitmapSizeWithoutMemory(0, 0);
        EXPECT_TRUE(data.empty());
        if (!device.isError()) {
            ADD_FAILURE() << "drawn without an error";
            continue;
        }
        EXPECT_EQ(device.getError()->getErrorCode(), pzError::kOutOfMemory);
        ASSERT_NE(device.getError()->getRuntimeError(), nullptr);
        EXPECT_EQ(device.getError()->getRuntimeError()->getErrorCode(), 3);
    }
}

// Through the whole writer on this branch: a gradient of varying alpha becomes an 11 x 5
// image with a soft mask, which a renderer shows over white. (mupdf: poppler rounds a cell of
// 10.2 points to whole pixels at 72 dpi and starts the next one a pixel early.)
TEST(DevicePDFPicturesWIN, AWrittenDocumentShowsTheBranchsGradientPicture) {
    pzDevicePDF_OLD device(nullptr);
    device.setWidth(40);
    device.setHeight(20);
    device.open();
    const auto fading = twoStops({255, 0, 0, 255}, {0, 0, 255, 64});
    const float bounds[4] = {5.0f, 5.0f, 15.2f, 10.0f};
    device.fillPolygon2D(fading.get(), {5.0f, 15.2f, 15.2f, 5.0f}, {5.0f, 5.0f, 10.0f, 10.0f}, bounds, 1);
    device.close();
    ASSERT_FALSE(device.isError());
    const auto dir = pztest::scratchDir("pdf-pictures-win");
    const auto path = dir / "fading.pdf";
    std::ofstream(path, std::ios::binary).write(device.getDocument().data(),
                                                static_cast<std::streamsize>(device.getDocument().size()));
    const std::string file = pztest::shellQuote(path.string());
    const pztest::RunResult check = pztest::run("qpdf --check " + file);
    EXPECT_EQ(check.status, 0) << check.output;
    const pztest::RunResult size =
        pztest::runPython("import json, subprocess\n"
                          "objs = json.loads(subprocess.run(['qpdf', '--json=2', '--json-key=qpdf', " +
                          pztest::shellQuote(path.string()) +
                          "], capture_output=True, text=True).stdout)['qpdf'][1]\n"
                          "for o in objs.values():\n"
                          "    d = o.get('stream', {}).get('dict', {})\n"
                          "    if d.get('/Subtype') == '/Image' and '/SMask' in d: print(d['/Width'], d['/Height'])\n");
    EXPECT_EQ(size.output, "11 5\n");
    const pztest::RunResult drawn =
        pztest::run("mutool draw -q -N -r 72 -o " + pztest::shellQuote((dir / "page.ppm").string()) + " " + file +
                    " 1 && python3 -c \"import sys; d=open(sys.argv[1],'rb').read().split(b'\\n',3)[3]; "
                    "w=40; p=lambda x,y: tuple(d[(y*w+x)*3:(y*w+x)*3+3]); print(*p(5,7), *p(14,7), *p(20,7))\" " +
                    pztest::shellQuote((dir / "page.ppm").string()));
    ASSERT_TRUE(drawn.ok()) << drawn.output;
    int r = 0, g = 0, b = 0, r1 = 0, g1 = 0, b1 = 0, r2 = 0, g2 = 0, b2 = 0;
    ASSERT_EQ(std::sscanf(drawn.output.c_str(), "%d %d %d %d %d %d %d %d %d", &r, &g, &b, &r1, &g1, &b1, &r2, &g2,
                          &b2),
              9)
        << drawn.output;
    // Nearly opaque red at the left edge, a light (mostly transparent) blue at the right one,
    // white beside the shape.
    EXPECT_GT(r, 200) << drawn.output;
    EXPECT_LT(g, 80) << drawn.output;
    EXPECT_LT(b, 120) << drawn.output;
    EXPECT_GT(b1, 200) << drawn.output;
    EXPECT_GT(b1, r1 + 30) << drawn.output;
    EXPECT_GT(g1, 100) << drawn.output;
    EXPECT_EQ(r2 + g2 + b2, 3 * 255) << drawn.output;
}

} // namespace
