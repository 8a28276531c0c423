// One scene on the Quartz device and on the SVG device (rendered by rsvg-convert): the
// pictures agree pixel by pixel away from text and antialiased edges.
#include "pzQuartzTestTools.h"

#include "devices/svg/pzDeviceSVG_OLD.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzDrawingFormat.h"
#include "graphics/pzLinearGradient.h"
#include "support/pzTestTools.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

using namespace quartztest;

namespace {

constexpr float kWidth = 240, kHeight = 160;
// Left, top, right and bottom. Both the drawing and the mask in the comparison use it, so moving
// the text moves the ignored area too.
const float kTextBox[4] = {20, 120, 200, 150};

// Takes the base device, so both devices receive exactly the same calls in the same order.
void drawScene(pzDevice_OLD& d) {
    const pzBasicPaint red(S{220}, S{30}, S{30});
    const pzBasicPaint green(S{20}, S{160}, S{60});
    const pzBasicPaint blue(S{30}, S{60}, S{200});
    const pzBasicPaint black(S{0}, S{0}, S{0});
    // Half transparent, so that where it covers the red square, from 50 to 80 both ways, the test
    // compares blending as well as plain fills.
    const pzBasicPaint halfBlue(S{30}, S{60}, S{200}, S{128});
    const float square[4] = {20, 20, 80, 80};
    d.fillPolygon2D(&red, {20, 80, 80, 20}, {20, 20, 80, 80}, square, pzDevice_OLD::kWindingNonZero);
    const float over[4] = {50, 50, 110, 100};
    d.fillPolygon2D(&halfBlue, {50, 110, 110, 50}, {50, 50, 100, 100}, over, pzDevice_OLD::kWindingNonZero);
    const pzBasicStroke wide(6.0f, pzStrokeOLD::kCapFlat, pzStrokeOLD::kJoinMiter);
    // The bounds describe the bare line and leave out its width: top and bottom are both 20,
    // though a stroke of 6 covers y 17 to 23.
    const float lineBounds[4] = {130, 20, 220, 20};
    d.drawLine2D(&wide, &blue, 130, 20, 220, 20, lineBounds);
    const pzBasicStroke outline(3.0f, pzStrokeOLD::kCapSquare, pzStrokeOLD::kJoinMiter);
    const float triangle[4] = {130, 40, 220, 100};
    // Only the outline is drawn, so the point 175,90 inside the triangle must show the background
    // on both devices.
    d.drawPolygon2D(&outline, &black, {130, 220, 175}, {100, 100, 40}, triangle, true);
    pzLinearGradient gradient(0.0, false);
    gradient.addColor(255, 255, 0, 255, 0.0f);
    gradient.addColor(0, 128, 255, 255, 1.0f);
    const float band[4] = {20, 100, 220, 115};
    // Drawn after the triangle, so it covers the lower part of the triangle's base line at y 100.
    d.fillPath2D(&gradient, {kMoveTo, kLineTo, kLineTo, kLineTo, kClose}, {20, 220, 220, 20}, {100, 100, 115, 115},
                 band, pzDevice_OLD::kWindingEvenOdd);
    const pzBasicStroke border(2.0f);
    d.drawSymbol(&border, &black, &green, 2, 16, 150, 70);   // a bullet
    d.drawSymbol(&border, &black, &green, 3, 16, 200, 70);   // a square
    pzFontOLD font(L"DejaVu Sans", 14.0f, 0);
    d.drawText2D(L"Totals", &font, &black, kTextBox, pzTextOLD::kHLeft, pzTextOLD::kVTop, 0.0f);
}

PictureRGBA renderSVG() {
    pzDeviceSVG_OLD device(nullptr);
    pzDrawingSpecs specs;
    specs.setDimension(kWidth, kHeight);
    // The size has to be set before open(), and the document text is read only after close().
    device.setDrawingSpecs(&specs);
    device.open();
    drawScene(device);
    device.close();
    EXPECT_FALSE(device.isError());
    std::string text;
    for (const wchar_t c : device.getDocumentText())
        text += static_cast<char>(c);   // the scene's document is ASCII
    const std::filesystem::path folder = pztest::scratchDir("quartz-cross");
    // The unnamed stream is destroyed at the end of this statement, which writes out and closes
    // the file before the converter reads it.
    std::ofstream(folder / "scene.svg", std::ios::binary) << text;
    // Needs rsvg-convert on the search path. Both paths are quoted, so a folder name with spaces
    // still works.
    const pztest::RunResult render = pztest::run("rsvg-convert -o " + pztest::shellQuote((folder / "scene.png").string()) +
                                                 " " + pztest::shellQuote((folder / "scene.svg").string()));
    EXPECT_TRUE(render.ok()) << render.output;
    return readPNG(folder / "scene.png");
}

} // namespace

TEST(DeviceQuartzCross, SceneAgreesWithTheSVGDevice) {
    const PictureRGBA quartz = drawPNG(kWidth, kHeight, [](pzDeviceQuartz_OLD& d) { drawScene(d); });
    const PictureRGBA svg = renderSVG();
    // The sizes are checked first, because the comparison below pairs pixels by position.
    ASSERT_EQ(quartz.width, 240u);
    ASSERT_EQ(svg.width, 240u);
    ASSERT_EQ(svg.height, 160u);
    const auto nearText = [](std::size_t px, std::size_t py) {
        const double x = static_cast<double>(px), y = static_cast<double>(py);
        // Widens the text box by 4 on each side, to x 16 to 204 and y 116 to 154, for glyph edges
        // that spill over. The gradient band ends at 115, so it is still compared.
        return x + 4 >= kTextBox[0] && x <= kTextBox[2] + 4 && y + 4 >= kTextBox[1] && y <= kTextBox[3] + 4;
    };
    // Away from text, pixels agree within a small tolerance but for a thin seam of
    // antialiased edges.
    const std::size_t loose = countDifferences(quartz, svg, 24, nearText);
    // One percent of the picture: fewer than 384 of the 38400 pixels may differ.
    EXPECT_LT(loose, 240u * 160u / 100u) << loose << " pixels differ";
    // Inside the shapes they agree closely.
    const std::pair<int, int> inside[] = {{30, 30}, {65, 65}, {100, 90}, {175, 20}, {40, 108}, {120, 108},
                                          {200, 108}, {150, 70}, {200, 70}, {175, 90}, {5, 5}};
    // The points cover red alone (30,30), the overlap (65,65), half blue alone (100,90), the line,
    // the band at 10, 50 and 90 percent of its width, both symbols, and the background inside the
    // triangle and at 5,5. They keep away from edges, so the limit can be tight.
    for (const auto& [x, y] : inside) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        // Both pixels are laid over white first, so a transparent background and a white one count
        // as equal.
        const Pixel q = overWhite(pixelAt(quartz, x, y));
        const Pixel s = overWhite(pixelAt(svg, x, y));
        for (std::size_t j = 0; j < 3; ++j)
            EXPECT_NEAR(q[j], s[j], 10);
    }
}
