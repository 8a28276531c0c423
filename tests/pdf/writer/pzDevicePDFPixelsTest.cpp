/*
 * Draws on a pzDevicePDF_OLD, has outside renderers turn the resulting document into pixels, and
 * samples those pixels at chosen points. A draw callback goes to documentOf, the bytes are written
 * to a file and checked as a valid PDF, and rasterOf reads the page back at one pixel per unit,
 * with y counted from the top as in the drawing calls. Sample points lie inside and just outside
 * each shape, so a shifted, flipped or unclipped drawing shows up as a wrong colour. Tolerances
 * are 0 for flat opaque colours and larger where blending, gradients or scaled pictures round.
 * Text is checked through pdftotext and pdffonts as well, because pixels alone do not show which
 * characters were written.
 */
#include "pzPDFWriterTestSupport.h"

#include "elements/paints/pzPatternBitmap.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzTexturePaintOLD.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "io/pzReadResource.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <gtest/gtest.h>

#include <cmath>

using pdftest::documentOf;
using pdftest::expectColor;
using pdftest::rasterOf;

namespace {

using S = std::int16_t;
constexpr std::array<int, 3> kWhite = {255, 255, 255};
constexpr std::array<int, 3> kRed = {255, 0, 0};
constexpr std::array<int, 3> kBlue = {0, 0, 255};

// The validity check comes before the rasteriser, so a malformed document is reported even where a
// renderer would still show something. rasterOf is called without a renderer here and uses its
// default one; tests that compare several renderers write the file themselves and call rasterOf
// once for each.
pdftest::Raster render(const std::string& name, float width, float height,
                       const std::function<void(pzDevicePDF_OLD&)>& draw) {
    const auto path = pdftest::writeFile(name, documentOf(width, height, draw));
    pdftest::expectValidPDF(path);
    return rasterOf(path);
}

// The red square covers x 10 to 40 and y 20 to 50. The white samples are chosen around it: if the
// page were upside down the square would lie at y 50 to 80, and the sample at y 55 would turn red.
TEST(DevicePDFPixelsTest, SolidFillLandsWhereDrawn) {
    const pzBasicPaint red(S{255}, S{0}, S{0});
    // An alpha of 128 out of 255 over white leaves 255 - 128 = 127 in green and blue, while red
    // stays at 255. The sample therefore expects {255, 127, 127}, with a tolerance of 2 for the
    // renderers' rounding.
    const pzBasicPaint half(S{255}, S{0}, S{0}, S{128});
    const auto path =
        pdftest::writeFile("square", documentOf(100, 100, [&](pzDevicePDF_OLD& d) {
                               d.fillPolygon2D(&red, {10, 40, 40, 10}, {20, 20, 50, 50}, nullptr, 1);
                               d.fillPolygon2D(&half, {60, 90, 90, 60}, {60, 60, 90, 90}, nullptr, 1);
                           }));
    pdftest::expectValidPDF(path);
    for (const auto renderer :
         {pdftest::Renderer::poppler, pdftest::Renderer::ghostscript, pdftest::Renderer::mupdf}) {
        SCOPED_TRACE(pdftest::nameOf(renderer));
        const auto raster = rasterOf(path, renderer);
        // The raster must match the page size exactly, since the samples below use drawing
        // coordinates directly as pixel indices.
        ASSERT_EQ(raster.width, 100);
        ASSERT_EQ(raster.height, 100);
        expectColor(raster, 25, 35, kRed, 0);
        expectColor(raster, 25, 5, kWhite, 0);
        expectColor(raster, 5, 35, kWhite, 0);
        expectColor(raster, 25, 55, kWhite, 0);
        // Half transparent red over white.
        expectColor(raster, 75, 75, {255, 127, 127}, 2);
    }
}

// Both polygons span the full width, but the clip at x 50 is in force only for the red one. White
// at (75, 25) shows that the clip cut the red band, and blue at (75, 75) shows that
// resetClipRegion ended it: a clip that lingered would leave that point white.
TEST(DevicePDFPixelsTest, ClipAppliesToEachPathGroupOnly) {
    const pzBasicPaint red(S{255}, S{0}, S{0});
    const pzBasicPaint blue(S{0}, S{0}, S{255});
    const auto raster = render("clip", 100, 100, [&](pzDevicePDF_OLD& d) {
        d.setClipRect(0, 0, 50, 100, 0);
        d.fillPolygon2D(&red, {0, 100, 100, 0}, {0, 0, 50, 50}, nullptr, 1);
        d.resetClipRegion();
        d.fillPolygon2D(&blue, {0, 100, 100, 0}, {50, 50, 100, 100}, nullptr, 1);
    });
    expectColor(raster, 25, 25, kRed, 0);
    expectColor(raster, 75, 25, kWhite, 0);
    expectColor(raster, 75, 75, kBlue, 0);
}

TEST(DevicePDFPixelsTest, GradientsRunFromFirstToLastColour) {
    // At angle 0 the colours run from left to right. The same gradient is drawn twice, in strips
    // at y 0 to 40 and 50 to 90, and both must look alike although they take different routes into
    // the file.
    pzLinearGradient opaque(0.0, true);
    opaque.addColor(255, 0, 0, 255, 0.0f);
    opaque.addColor(0, 0, 255, 255, 1.0f);
    // An alpha that differs from the first stop's: the picture route.
    pzLinearGradient varying(0.0, true);
    varying.addColor(255, 0, 0, 255, 0.0f);
    // One step below full alpha is enough to make the stops differ, yet over white it changes a
    // channel by about 1, so both strips can share the same expected colours.
    varying.addColor(0, 0, 255, 254, 1.0f);
    const float bounds[4] = {0, 0, 100, 40};
    const float lower[4] = {0, 50, 100, 90};
    const auto raster = render("gradient", 100, 100, [&](pzDevicePDF_OLD& d) {
        d.fillPolygon2D(&opaque, {0, 100, 100, 0}, {0, 0, 40, 40}, bounds, 1);
        d.fillPolygon2D(&varying, {0, 100, 100, 0}, {50, 50, 90, 90}, lower, 1);
    });
    // Row 20 lies in the opaque strip and row 70 in the varying one. The samples sit slightly
    // inside the ends: at x 2 about 2.5 percent of the run has passed, so red is near 249 and blue
    // near 6, which the tolerance of 16 covers.
    for (const int y : {20, 70}) {
        SCOPED_TRACE(y);
        expectColor(raster, 2, y, kRed, 16);
        expectColor(raster, 97, y, kBlue, 16);
        const auto middle = raster.at(50, y);
        EXPECT_NEAR(middle[0], 128, 20);
        EXPECT_NEAR(middle[2], 128, 20);
    }
    // The gap between the strips, y 40 to 50, must stay unpainted.
    expectColor(raster, 50, 45, kWhite, 0);
}

// A radial gradient fills its rectangle as an ellipse on every route: the smooth shading, the
// picture that differing alphas call for, and a built-in radial picture stretched over the
// shape. Points a quarter of the way out along either half axis lie on one ellipse, so they
// take one colour; on a circle they would not.
TEST(DevicePDFPixelsTest, RadialGradientFillsItsRectangleAsAnEllipse) {
    pzRadialGradient shading(Trelvin::pzPoint2D(0.5, 0.5), 1.0, true);
    shading.addColor(255, 0, 0, 255, 0.0f);
    shading.addColor(0, 0, 255, 255, 1.0f);
    pzRadialGradient picture(Trelvin::pzPoint2D(0.5, 0.5), 1.0, true);
    picture.addColor(255, 0, 0, 255, 0.0f);
    picture.addColor(0, 0, 255, 254, 1.0f);
    // The cast names the constructor that takes user settings; the class is also built from a
    // pointer to a pzAssign further down, so the type of the null pointer matters.
    pzImageOLD builtIn(static_cast<const pzUserSettings*>(nullptr));
    builtIn.set(pzExternal::kResource, L"35"); // built-in picture 35: light blue at the centre to white
    ASSERT_FALSE(builtIn.isError());
    const pzTexturePaintOLD builtInTexture(&builtIn);
    // A quarter of the way out on the scaled radius of the unit square, which reaches its corners.
    const double quarter = 0.25 / std::sqrt(0.5);
    // Gives the expected colour at the quarter points by linear mixing. The factor is 0.25 /
    // 0.7071, about 0.354, so red to blue gives {165, 0, 90}, and light blue to white gives {198,
    // 240, 249}.
    const auto between = [quarter](std::array<int, 3> first, std::array<int, 3> last) {
        std::array<int, 3> mixed{};
        for (std::size_t k = 0; k < 3; ++k)
            mixed[k] = static_cast<int>(std::lround(first[k] + quarter * (last[k] - first[k])));
        return mixed;
    };
    constexpr std::array<int, 3> kLightBlue = {167, 232, 246};
    // Each route runs once wide and once tall, so a mix-up of the two half axes cannot pass by
    // chance. The paint pointers refer to locals of this test, which outlive the loop.
    const struct {
        const char* route;
        const pzPaintOLD* paint;
        float width, height;
        std::array<int, 3> centre, last;
    } cases[] = {
        {"shading, wide", &shading, 200, 100, kRed, kBlue},
        {"picture, wide", &picture, 200, 100, kRed, kBlue},
        {"built-in picture, wide", &builtInTexture, 200, 100, kLightBlue, kWhite},
        {"shading, tall", &shading, 100, 200, kRed, kBlue},
        {"picture, tall", &picture, 100, 200, kRed, kBlue},
        {"built-in picture, tall", &builtInTexture, 100, 200, kLightBlue, kWhite},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.route);
        const float left = 10;
        const float top = 20;
        const float bounds[4] = {left, top, left + c.width, top + c.height};
        // The page of 220 by 240 holds both orientations: the wide shape ends at x 210 and the
        // tall one at y 220.
        const auto raster = render("radial", 220, 240, [&](pzDevicePDF_OLD& d) {
            d.fillPolygon2D(c.paint, {bounds[0], bounds[2], bounds[2], bounds[0]},
                            {bounds[1], bounds[1], bounds[3], bounds[3]}, bounds, 1);
        });
        // For the wide shape the centre is (110, 70) with steps of 50 across and 25 down; for the
        // tall one it is (60, 120) with steps of 25 and 50.
        const int cx = static_cast<int>(left + c.width / 2);
        const int cy = static_cast<int>(top + c.height / 2);
        const int dx = static_cast<int>(c.width / 4);
        const int dy = static_cast<int>(c.height / 4);
        expectColor(raster, cx, cy, c.centre, 8);
        expectColor(raster, cx + dx, cy, between(c.centre, c.last), 8);
        // The first quarter point is checked against the computed colour, the other three against
        // this measured one with a tighter tolerance of 4. That tests the symmetry of the ellipse
        // apart from any small offset in the colours themselves.
        const auto across = raster.at(cx + dx, cy);
        for (const auto& [x, y] : {std::pair{cx - dx, cy}, std::pair{cx, cy + dy}, std::pair{cx, cy - dy}})
            expectColor(raster, x, y, across, 4);
    }
}

// The shape covers the whole page, so the sampled centre is far from any edge that could be
// smoothed.
TEST(DevicePDFPixelsTest, HalfTransparentRedOverWhite) {
    const pzBasicPaint half(S{255}, S{0}, S{0}, S{128});
    const auto raster = render("alpha", 40, 40, [&](pzDevicePDF_OLD& d) {
        d.fillPolygon2D(&half, {0, 40, 40, 0}, {0, 0, 40, 40}, nullptr, 1);
    });
    expectColor(raster, 20, 20, {255, 127, 127}, 2);
}

TEST(DevicePDFPixelsTest, OneBitPatternShowsThePaintWhereBitsAreZero) {
    const S index = 10; // shows pattern bitmap 9
    pzBasicPaint hatched(S{0}, S{0}, S{255});
    hatched.setPatternIndex(index);
    const auto path =
        pdftest::writeFile("bwpattern", documentOf(64, 64, [&](pzDevicePDF_OLD& d) {
                               d.fillPolygon2D(&hatched, {0, 64, 64, 0}, {0, 0, 64, 64}, nullptr, 1);
                           }));
    pdftest::expectValidPDF(path);
    std::vector<std::uint8_t> rows;
    Trelvin::pzPatternBitmap(index - 1).getData(rows);
    // One byte holds one row of the 8 by 8 cell; the lookups below rely on all eight rows being
    // there.
    ASSERT_EQ(rows.size(), 8U);
    // Every renderer must show the bits exactly; poppler's tiling drops the top row of each
    // 8-pixel cell at this scale (the others do not), so poppler is checked on the others.
    for (const auto renderer :
         {pdftest::Renderer::ghostscript, pdftest::Renderer::mupdf, pdftest::Renderer::poppler}) {
        SCOPED_TRACE(pdftest::nameOf(renderer));
        // True for both renderers that are compared on every row, mupdf included; only poppler
        // skips row 0.
        const bool ghostscript = renderer != pdftest::Renderer::poppler;
        const auto raster = rasterOf(path, renderer);
        // Mismatches are counted and checked once for each renderer, so a wrong pattern gives one
        // failure with a number instead of up to 1024 messages.
        int wrong = 0;
        // Rows 16 to 47 cover four whole cells and keep clear of the page edges. Counting from the
        // bottom, y 63 is row 7 of a cell and y 56 is row 0.
        for (int y = 16; y < 48; ++y) {
            // The pattern's cells start at the page's lower left corner, its rows from the top.
            const int row = 7 - ((63 - y) % 8);
            if (!ghostscript && row == 0)
                continue;
            for (int x = 16; x < 48; ++x) {
                // The highest bit is the leftmost pixel: x 16 gives x % 8 = 0 and reads bit 7. A
                // zero bit takes the paint, a set bit leaves the page white.
                const bool painted = ((rows[static_cast<std::size_t>(row)] >> (7 - (x % 8))) & 1) == 0;
                const auto got = raster.at(x, y);
                // Blue is high in both the paint and the white page, so the red channel is what
                // tells them apart: below 64 for painted, above 192 for bare.
                wrong += painted ? !(got[0] < 64 && got[2] > 192) : !(got[0] > 192 && got[2] > 192);
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(DevicePDFPixelsTest, StrokesSymbolsAndText) {
    const pzBasicPaint red(S{255}, S{0}, S{0});
    const pzBasicStroke wide(6.0f, pzStrokeOLD::kCapFlat, pzStrokeOLD::kJoinMiter);
    pdftest::FixedFont font(20, 0, 24, 5, 12);
    const float box[4] = {0, 50, 100, 80};
    const auto raster = render("strokes", 100, 100, [&](pzDevicePDF_OLD& d) {
        // A width of 6 centred on y 10 covers y 7 to 13, which is why y 10 must be red and y 14
        // white.
        d.drawLine2D(&wide, &red, 10, 10, 90, 10, nullptr);
        d.drawSymbol(&wide, &red, &red, 3, 10, 50, 35);
        d.drawText2D(L"IIII", &font, &red, box, 1, 1, 0.0f);
    });
    expectColor(raster, 50, 10, kRed, 0);
    expectColor(raster, 50, 14, kWhite, 0);
    expectColor(raster, 50, 35, kRed, 0);
    // The text's baseline lies 19 below the box top; its glyphs are red somewhere above it.
    bool found = false;
    // The box top is 50, so the baseline is at y 69 and the scan covers the rows above it. It
    // stops at the first red pixel and makes no claim about the shape of the glyphs.
    for (int y = 55; y < 69 && !found; ++y)
        for (int x = 0; x < 40 && !found; ++x)
            found = raster.at(x, y)[0] > 200 && raster.at(x, y)[1] < 60;
    EXPECT_TRUE(found);
    // A second document holds only text with an accented letter and the euro sign. Reading it back
    // shows that the codes in the file lead to the right characters, which a red pixel cannot
    // prove.
    const pztest::RunResult text = pztest::run(
        "pdftotext " +
        pztest::shellQuote((pdftest::writeFile("strokes-text", documentOf(100, 100,
                                                                          [&](pzDevicePDF_OLD& d) {
                                                                              d.drawText2D(
                                                                                  L"Caf\u00E9 \u20AC", &font,
                                                                                  &red, box, 1, 1, 0.0f);
                                                                          })))
                               .string()) +
        " -");
    EXPECT_NE(text.output.find("Caf\u00E9 \u20AC"), std::string::npos) << text.output;
}

} // namespace

namespace {

TEST(DevicePDFPixelsTest, TexturesShowTheirPictureOverTheShape) {
    const auto dir = pztest::scratchDir("writer-texture");
    const auto picture = dir / "halves.png";
    // Rows 0 to 4 of the picture are red and rows 5 to 9 blue. Drawn into a box of 20 by 10
    // starting at y 10, sample y 12 falls in row 2 and y 18 in row 8, so a picture turned upside
    // down would swap the two colours.
    ASSERT_TRUE(pztest::run("convert -size 20x10 xc:blue -fill red -draw 'rectangle 0,0 19,4' " +
                            pztest::shellQuote(picture.string()))
                    .ok());
    // The image takes its arguments from a script call, in this order: the kind of source, then
    // the location, here the path joined directly to "Disk".
    pzAssign call(nullptr, pzFunction::kAddPicture);
    call.addShort(pzExternal::kFile);
    call.addString(L"Disk" + picture.wstring());
    const pzImageOLD fileImage(&call);
    ASSERT_FALSE(fileImage.isError());
    const pzTexturePaintOLD fileTexture(&fileImage);

    pzImageOLD gradientImage(static_cast<const pzUserSettings*>(nullptr));
    gradientImage.set(pzExternal::kResource, L"11"); // built-in picture 11: white to blue, left to right
    ASSERT_FALSE(gradientImage.isError());
    const pzTexturePaintOLD gradientTexture(&gradientImage);
    ASSERT_TRUE(gradientTexture.useResource());

    const float upper[4] = {10, 10, 30, 20};
    const float lower[4] = {0, 40, 100, 60};
    const auto raster = render("texture", 100, 100, [&](pzDevicePDF_OLD& d) {
        d.fillPolygon2D(&fileTexture, {10, 30, 30, 10}, {10, 10, 20, 20}, upper, 1);
        d.fillPolygon2D(&gradientTexture, {0, 100, 100, 0}, {40, 40, 60, 60}, lower, 1);
    });
    expectColor(raster, 20, 12, kRed, 40);
    expectColor(raster, 20, 18, kBlue, 40);
    expectColor(raster, 5, 15, kWhite, 0);
    // The picture's two colours at the ends of its horizontal run.
    std::vector<double> v;
    // The expected end colours come from the resource itself, with the first colour at indices 2
    // to 4 and the last at 7 to 9. The size is asserted before these are used as indices.
    ASSERT_EQ(pzReadResource::resourceToGradient(pzReadResource::kPictureResourceID + 11, v),
              pzPaintOLD::kLinearGradient);
    ASSERT_EQ(v.size(), 11U);
    expectColor(raster, 1, 50, {int(v[2]), int(v[3]), int(v[4])}, 8);
    expectColor(raster, 98, 50, {int(v[7]), int(v[8]), int(v[9])}, 8);
    expectColor(raster, 50, 35, kWhite, 0);
}

} // namespace

namespace {

TEST(DevicePDFPixelsTest, TextWithThePlatformFontIsReadBack) {
    // The drawing font measured by the platform, in every alignment and turned.
    pzFontOLD font(L"Helvetica", 14, pzFontOLD::kBold + pzFontOLD::kUnderline);
    const pzBasicPaint black(S{0}, S{0}, S{0});
    const float box[4] = {10, 10, 190, 90};
    const auto path =
        pdftest::writeFile("platform-text", documentOf(200, 100, [&](pzDevicePDF_OLD& d) {
                               // The carriage return splits this text into two lines, and "Centre
                               // line" must come back whole as the second one.
                               d.drawText2D(L"Left\rCentre line", &font, &black, box, 1, 1, 0.0f);
                               d.drawText2D(L"Right", &font, &black, box, 3, 1, 0.0f);
                               d.drawText2D(L"Turned", &font, &black, box, 2, 1, 0.3f);
                           }));
    pdftest::expectValidPDF(path);
    // With -raw, pdftotext keeps the order of the content stream instead of rebuilding a layout,
    // so the overlapping and turned texts are less likely to be mixed together.
    const pztest::RunResult text = pztest::run("pdftotext -raw " + pztest::shellQuote(path.string()) + " -");
    for (const char* word : {"Left", "Centre line", "Right", "Turned"})
        EXPECT_NE(text.output.find(word), std::string::npos) << word << "\n" << text.output;
    // The bold style must show in the name of the font the file uses; the underline flag added to
    // it must not prevent that.
    const pztest::RunResult fonts = pztest::run("pdffonts " + pztest::shellQuote(path.string()));
    EXPECT_NE(fonts.output.find("Helvetica-Bold"), std::string::npos) << fonts.output;
}

} // namespace
