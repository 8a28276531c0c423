/*
 * Pins down the PDF that the device writes for clips, shapes, strokes, paints, text and symbols.
 * Most tests compare the page's operators as exact text, either by calling the device's set-up
 * methods directly or by drawing on a page and taking its content. Where the result lies in a
 * shading, a pattern or a picture, the whole document is built and searched, and often passed to
 * external tools for validation. Resource names such as /Pa1 and /Sh1 are numbered per device in
 * order of first use, so adding or reordering calls within a test changes the expected text.
 */
#include "pzPDFWriterTestSupport.h"

#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "graphics/pzTexturePaintOLD.h"
#include "graphics/pzWaveStroke.h"
#include "pdf/pzPDFColorSpace.h"

#include <gtest/gtest.h>

#include <regex>

using pdftest::contentOf;
using pdftest::documentOf;

namespace {

using S = std::int16_t;
// The verbs draw on one shared list of points: a move or line takes one, a quadratic two, a cubic
// three and a close none. The coordinate lists in the tests must be sized accordingly.
constexpr S M = pzPath2DOLD::kVerbMoveTo;
constexpr S L = pzPath2DOLD::kVerbLineTo;
constexpr S Q = pzPath2DOLD::kVerbQuadraticTo;
constexpr S C = pzPath2DOLD::kVerbCubicTo;
constexpr S Z = pzPath2DOLD::kVerbClose;

std::size_t countOf(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // Resumes one character after the last match, so overlapping matches count too.
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Gives both stops the same alpha, so the gradient is evenly opaque or evenly translucent until a
// caller adds a stop with another alpha. That difference decides whether a fill becomes a shading
// or a picture.
std::unique_ptr<pzLinearGradient> redToBlue(float first = 0.0f, float last = 1.0f, S alpha = 255) {
    auto gradient = std::make_unique<pzLinearGradient>(0.0, true);
    gradient->addColor(255, 0, 0, alpha, first);
    gradient->addColor(0, 0, 255, alpha, last);
    return gradient;
}

TEST(DevicePDFFrameTest, ClipsAndPathTexts) {
    pzDevicePDF_OLD device(nullptr);
    device.setClipRect(1, 2, 3, 4, pzDevice_OLD::kRegionNew);
    // The second call replaces the first despite asking for a union: nothing of the rectangle at
    // 1, 2 remains in the clip text. Position 10, 20 and size 30 by 40 give the edges 10, 20, 40
    // and 60.
    device.setClipRect(10, 20, 30, 40, pzDevice_OLD::kRegionUnion);
    EXPECT_EQ(device.getClipPath(), "10 60 m 40 60 l 40 20 l 10 20 l h W* n ");
    const float rect[4] = {10, 20, 40, 60};
    // This form takes left, top, right and bottom instead of a position and a size, so the same
    // rectangle ends in 40, 60.
    device.setClipRect(rect);
    EXPECT_EQ(device.getClipPath(), "10 60 m 40 60 l 40 20 l 10 20 l h W* n ");
    device.setClipRegion({M, L, L, Z}, {0, 5, 5}, {0, 0, 5}, pzDevice_OLD::kWindingNonZero, 0);
    // One "h" comes from the close verb and one is added by the device. The nonzero rule shows as
    // "W", where the rectangles above used "W*".
    EXPECT_EQ(device.getClipPath(), "0 0 m 5 0 l 5 5 l h h W n ");
    device.resetClipRegion();
    EXPECT_EQ(device.getClipPath(), "");

    // PDF has no quadratic curve, so one is raised to a cubic whose control points lie two thirds
    // of the way to the quadratic's. From 0 0 with control 30 0 and end 30 30 that gives 20 0 and
    // 30 10. In the row with a close, starting from 10 0 would give 23.3333 instead of 20.
    const struct {
        pzDevice_OLD::Verbs verbs;
        pzDevice_OLD::Coords xs;
        pzDevice_OLD::Coords ys;
        float dx;
        const char* text;
    } cases[] = {
        {{M, Q}, {0, 30, 30}, {0, 0, 30}, 0, "0 0 m 20 0 30 10 30 30 c "},
        {{M, L, C, Z},
         {10, 30, 40, 40, 30},
         {20, 20, 20, 30, 40},
         0,
         "10 20 m 30 20 l 40 20 40 30 30 40 c h "},
        // After a close the quadratic starts from the subpath's move.
        {{M, L, Z, Q}, {0, 10, 30, 30}, {0, 0, 0, 30}, 0, "0 0 m 10 0 l h 20 0 30 10 30 30 c "},
        // Arcs and "done" take no points; a verb without its points ends the path.
        {{M, 6, 0, L, L}, {1, 2}, {1, 2}, 0, "1 1 m 2 2 l "},
        {{M, L}, {0, 1}, {0, 1}, 3, "3 0 m 4 1 l "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(device.toPDFPath(c.verbs, c.xs, c.ys, c.dx, 0), c.text);
    }
    EXPECT_EQ(device.addColorSpace(Trelvin::pzPDFColorSpaceABC::kPattern), "/Cs1");
    // Asking again returns the same name, so a colour space is written once per document; an
    // unknown kind gets an empty name.
    EXPECT_EQ(device.addColorSpace(Trelvin::pzPDFColorSpaceABC::kPattern), "/Cs1");
    EXPECT_EQ(device.addColorSpace(99), "");
}

TEST(DevicePDFShapesTest, BlocksOfTheShapeOperations) {
    const pzBasicPaint red(S{255}, S{0}, S{0});
    const pzBasicPaint black(S{0}, S{0}, S{0});
    // The default stroke writes "2 J", a projecting cap, and no width because 1 is PDF's own
    // default. This explains the prefix in the outlines below.
    const pzBasicStroke fresh;
    EXPECT_EQ(
        contentOf(
            100, 100,
            [&](pzDevicePDF_OLD& d) {
                // The final argument chooses the fill rule: 1 gives "f*" (even-odd) and 2 gives
                // "f" (nonzero).
                d.fillPath2D(&red, {M, L, C, Z}, {10, 30, 40, 40, 30}, {20, 20, 20, 30, 40}, nullptr, 1);
            }),
        "q 10 20 m 30 20 l 40 20 40 30 30 40 c h 1 0 0 rg f* Q\r\n");
    EXPECT_EQ(contentOf(100, 100,
                        [&](pzDevicePDF_OLD& d) {
                            // Closing is done by the painting operator: "s" closes and strokes,
                            // while "S" in the next block leaves the line open. Black has equal
                            // components and so uses the shorter grey operator.
                            d.drawPolygon2D(&fresh, &black, {0, 10, 10}, {0, 0, 10}, nullptr, true);
                        }),
              "q 2 J 0 0 m 10 0 l 10 10 l 0 G s Q\r\n");
    EXPECT_EQ(contentOf(100, 100,
                        [&](pzDevicePDF_OLD& d) {
                            // The clip is repeated inside both blocks, since "Q" at the end of a
                            // block restores the state and drops it.
                            d.setClipRect(0, 0, 5, 5, 0);
                            d.drawPolygon2D(&fresh, &black, {0, 10}, {0, 0}, nullptr, false);
                            d.fillPolygon2D(&black, {0, 10, 10}, {0, 0, 10}, nullptr, 2);
                        }),
              "q 2 J 0 5 m 5 5 l 5 0 l 0 0 l h W* n 0 0 m 10 0 l 0 G S Q\r\n"
              "q 0 5 m 5 5 l 5 0 l 0 0 l h W* n 0 0 m 10 0 l 10 10 l 0 g f Q\r\n");
    // Line arrays skip pairs of equal points and ignore a trailing point.
    EXPECT_EQ(contentOf(100, 100,
                        [&](pzDevicePDF_OLD& d) {
                            // The five points form the pairs 0-1 and 2-3 with the last left over.
                            // The second pair differs by 0.0005, which counts as equal, so a
                            // single line is drawn.
                            d.drawLineArray2D(&fresh, &red, {0, 5, 1, 1.0005f, 7}, {0, 5, 1, 1, 7}, nullptr);
                        }),
              "q 2 J 0 0 m 5 5 l 1 0 0 RG S Q\r\n");
    // Nothing at all for an invisible stroke, a transparent paint, a too-short shape.
    const pzBasicStroke invisible(0.0f);
    const pzBasicPaint clear(S{255}, S{0}, S{0}, S{0});
    // The result must be entirely empty, without even a "q Q" pair, so the checks have to come
    // before the block is opened.
    EXPECT_EQ(contentOf(100, 100,
                        [&](pzDevicePDF_OLD& d) {
                            d.drawLine2D(&invisible, &red, 0, 0, 5, 5, nullptr);
                            d.drawLine2D(&fresh, &clear, 0, 0, 5, 5, nullptr);
                            d.drawLine2D(&fresh, &red, 1, 1, 1.0005f, 1.0005f, nullptr);
                            d.fillPolygon2D(&red, {0}, {0}, nullptr, 1);
                            // Two x values but one y value make a single usable point, which is
                            // too few for an outline.
                            d.drawPolygon2D(&fresh, &red, {0, 1}, {0}, nullptr, true);
                            const pzShadowOLD none(&clear, 3, 3);
                            // A shadow is as visible as the paint it wraps, so one around a fully
                            // transparent paint draws nothing.
                            d.fillPath2D(&none, {M, L, L}, {0, 1, 1}, {0, 0, 1}, nullptr, 1);
                        }),
              "");
}

TEST(DevicePDFShapesTest, ShadowsMoveThePathAndKeepTheRectangle) {
    const pzBasicPaint grey(S{136}, S{136}, S{136});
    const pzShadowOLD shadow(&grey, 3, 3);
    EXPECT_EQ(contentOf(100, 100,
                        [&](pzDevicePDF_OLD& d) {
                            // The offset of 3, 3 is added to the points themselves and no matrix
                            // is written. The grey is 136 / 255 = 0.533333.
                            d.fillPath2D(&shadow, {M, L, L, Z}, {0, 10, 10}, {0, 0, 10}, nullptr, 2);
                        }),
              "q 3 3 m 13 3 l 13 13 l h 0.533333 g f Q\r\n");
    const pzBasicStroke fresh;
    EXPECT_EQ(
        contentOf(100, 100, [&](pzDevicePDF_OLD& d) { d.drawLine2D(&fresh, &shadow, 0, 0, 10, 0, nullptr); }),
        "q 2 J 3 3 m 13 3 l 0.533333 G S Q\r\n");
    // The rectangle handed to the paint: a gradient's picture shows where it was placed.
    const auto translucent = redToBlue(0.0f, 1.0f, 255);
    pzLinearGradient varying(translucent.get());
    // A middle stop with alpha 100 between two of 255 makes the transparency vary. Such a fill
    // becomes a picture, and its pattern matrix reveals the rectangle that was used.
    varying.addColor(0, 255, 0, 100, 0.5f);
    const float bounds[4] = {0, 0, 10, 10};
    // The matrix reads width, 0, 0, height, left and 100 minus top, for a page 100 high. An
    // outline grows the rectangle by four widths on each side: 10 + 2 * 4 = 18, left -4, and 100 +
    // 4 = 104. A line array grows it by 0.707: 10 + 1.414 = 11.414.
    const struct {
        const char* name;
        std::function<void(pzDevicePDF_OLD&)> draw;
        const char* matrix;
    } cases[] = {
        {"fill path +1",
         [&](pzDevicePDF_OLD& d) {
             d.fillPath2D(&varying, {M, L, L}, {0, 10, 10}, {0, 0, 10}, bounds, 1);
         },
         "/Matrix [11 0 0 11 0 100]"},
        {"fill polygon",
         [&](pzDevicePDF_OLD& d) {
             d.fillPolygon2D(&varying, {0, 10, 10}, {0, 0, 10}, bounds, 1);
         },
         "/Matrix [10 0 0 10 0 100]"},
        {"outline -4w",
         [&](pzDevicePDF_OLD& d) {
             d.drawPolygon2D(&fresh, &varying, {0, 10, 10}, {0, 0, 10}, bounds, 1);
         },
         "/Matrix [18 0 0 18 -4 104]"},
        {"line array -0.707w",
         [&](pzDevicePDF_OLD& d) {
             // An opaque gradient suffices here, because a gradient used on a stroke is drawn as a
             // picture in any case.
             d.drawLineArray2D(&fresh, translucent.get(), {0, 10}, {0, 10}, bounds);
         },
         "/Matrix [11.414 0 0 11.414 -0.707 100.707]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string document = documentOf(100, 100, c.draw);
        EXPECT_NE(document.find(c.matrix), std::string::npos);
        pdftest::expectValidPDF(pdftest::writeFile("rect", document));
    }
}

TEST(DevicePDFStrokesTest, LineStylesAndColours) {
    pzDevicePDF_OLD device(nullptr);
    const float dashes[2] = {5, 2};
    // Only what departs from PDF's defaults (width 1, flat cap, mitred join) is written, with a
    // tolerance of about 0.001: 1.0009 counts as 1, but 1.002 is written. Dashed strokes are the
    // exception and state a flat cap, "0 J", explicitly.
    const struct {
        pzBasicStroke stroke;
        const char* text;
    } cases[] = {
        {pzBasicStroke(2.0f, pzStrokeOLD::kCapRound, pzStrokeOLD::kJoinRound), "2 w 1 J 1 j "},
        {pzBasicStroke(1.0f, 2, dashes, 0.0f), "0 J [5 2] 0 d "},
        {pzBasicStroke(1.0009f, pzStrokeOLD::kCapFlat, pzStrokeOLD::kJoinMiter), ""},
        {pzBasicStroke(1.002f, pzStrokeOLD::kCapFlat, pzStrokeOLD::kJoinBevel), "1.002 w 2 j "},
        {pzBasicStroke(), "2 J "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const std::size_t before = device.getPageContent().size();
        device.setUpBasicStroke(&c.stroke);
        // The content accumulates over the cases, so only the part added since the recorded size
        // is compared.
        EXPECT_EQ(device.getPageContent().substr(before), c.text);
    }
    pzBasicStroke limit(1.0f, pzStrokeOLD::kCapRound, pzStrokeOLD::kJoinMiter, 2, dashes, 1.5f);
    // Within the tolerance of 10, PDF's default miter limit, so no limit is written. The round cap
    // asked for above gives way to the flat one because the stroke is dashed.
    limit.setMiterLimit(10.0005f);
    std::size_t before = device.getPageContent().size();
    device.setUpBasicStroke(&limit);
    EXPECT_EQ(device.getPageContent().substr(before), "0 J [5 2] 1.5 d ");
    const pzWaveStroke wave;
    before = device.getPageContent().size();
    device.setUpStroke(&wave);
    // A stroke of another kind than the basic one has no line parameters to set, so the content
    // must not grow.
    EXPECT_EQ(device.getPageContent().size(), before);

    EXPECT_EQ(device.getFillColor(std::make_unique<pzBasicPaint>(S{10}, S{10}, S{10}).get()), "0.0392157 g ");
    // One component differing by 1 is enough to leave the grey operator: 10 / 255 = 0.0392157 and
    // 11 / 255 = 0.0431373.
    EXPECT_EQ(device.getStrokeColor(std::make_unique<pzBasicPaint>(S{10}, S{10}, S{11}).get()),
              "0.0392157 0.0392157 0.0431373 RG ");
    EXPECT_EQ(device.getFillColor(std::make_unique<pzBasicPaint>(S{0}, S{0}, S{0}).get()), "0 g ");
    EXPECT_EQ(device.addFillAlpha(0.5), "/Gs1");
    EXPECT_EQ(device.addFillAlpha(0.5), "/Gs1");
    // Fill and stroke alpha are separate entries even for equal values, so this one becomes the
    // second state, while the repeated fill alpha above reuses the first.
    EXPECT_EQ(device.addStrokeAlpha(0.5), "/Gs2");
    EXPECT_EQ(device.getResources().getNumOfExtGStates(), 2U);
}

TEST(DevicePDFPaintsTest, FillAndBorderSetUps) {
    pzBasicPaint hatched(S{255}, S{0}, S{0});
    // A hatched fill paints the shape twice, first in white and then with the pattern in the
    // paint's colour. The path is written again for the second pass because painting consumes it.
    hatched.setPatternIndex(5);
    const std::string content = contentOf(100, 100, [&](pzDevicePDF_OLD& d) {
        d.fillPolygon2D(&hatched, {0, 10, 10}, {0, 0, 10}, nullptr, 1);
    });
    EXPECT_EQ(content,
              "q 0 0 m 10 0 l 10 10 l 1 g f* Q\r\nq 0 0 m 10 0 l 10 10 l /Cs1 cs 1 0 0 /Pa1 scn f* Q\r\n");

    // Both stops have alpha 128, so the transparency is even: one graphics state carries it and
    // the colours can still be a shading.
    const auto half = redToBlue(0.0f, 1.0f, 128);
    const pzRadialGradient radial(Trelvin::pzPoint2D(0.5, 0.5), 1.0, false);
    // The copy receives the stops, while the original stays without any and serves below as the
    // gradient that paints nothing.
    pzRadialGradient radialStops(&radial);
    radialStops.addColor(255, 0, 0, 255, 0.0f);
    radialStops.addColor(0, 0, 255, 255, 1.0f);
    pzDevicePDF_OLD device(nullptr);
    device.setHeight(100);
    device.setUpFillPaint(half.get(), Trelvin::pzRect2D(0, 0, 10, 10));
    // The current path is closed and turned into the clip, and the shading is then painted through
    // it.
    EXPECT_EQ(device.getPageContent(), "h W n /Gs1 gs /Sh1 sh ");
    EXPECT_EQ(device.getResources().getNumOfColorSpaces(), 1U); // the shading's DeviceRGB
    pzDevicePDF_OLD second(nullptr);
    // The radial shading is defined on a unit square and stretched by "cm" with the rectangle's
    // size and position. The second fill has another rectangle but can therefore use the same
    // shading, hence a count of 1.
    second.setUpFillPaint(&radialStops, Trelvin::pzRect2D(10, 20, 100, 50));
    second.setUpFillPaint(&radialStops, Trelvin::pzRect2D(0, 0, 5, 5));
    EXPECT_EQ(second.getPageContent(), "h W n 100 0 0 50 10 20 cm /Sh1 sh h W n 5 0 0 5 0 0 cm /Sh1 sh ");
    EXPECT_EQ(second.getResources().getNumOfShadings(), 1U);
    // A gradient stroke is always a picture; a gradient without stops paints nothing.
    pzDevicePDF_OLD third(nullptr);
    third.setHeight(100);
    const auto opaque = redToBlue();
    third.setUpBorderPaint(opaque.get(), Trelvin::pzRect2D(0, 0, 10.2, 5));
    EXPECT_EQ(third.getPageContent(), "/Cs1 CS /Pa1 SCN ");
    third.setUpFillPaint(&radial, Trelvin::pzRect2D(0, 0, 10, 10));
    EXPECT_EQ(third.getPageContent(), "/Cs1 CS /Pa1 SCN ");
    // A paint that is not a gradient gives empty text here, even when it has a pattern.
    EXPECT_EQ(third.setUpTextGradient(&hatched, Trelvin::pzRect2D(0, 0, 1, 1)), "");
    // A texture whose picture cannot be drawn adds nothing.
    const pzTexturePaintOLD texture;
    third.setUpFillPaint(&texture, Trelvin::pzRect2D(0, 0, 10, 10));
    EXPECT_EQ(third.getPageContent(), "/Cs1 CS /Pa1 SCN ");
}

TEST(DevicePDFPaintsTest, ShadingsStopsAndRadius) {
    // Counts five values per stop. A gradient from 0.2 to 0.8 gets additional stops at 0 and 1,
    // making 4 * 5 = 20; ends within about 0.001 of 0 and 1 get none, making 10. A first stop at
    // 0.001f already needs its addition, which gives three stops and 15.
    const struct {
        float first;
        float last;
        std::size_t values;
    } linear[] = {
        {0.0f, 1.0f, 10}, {0.2f, 0.8f, 20}, {0.0005f, 0.9995f, 10}, {0.002f, 0.998f, 20}, {0.001f, 1.0f, 15}};
    for (const auto& c : linear) {
        SCOPED_TRACE(c.first);
        pzDevicePDF_OLD device(nullptr);
        const auto gradient = redToBlue(c.first, c.last);
        device.setUpLinearGradient(gradient.get(), Trelvin::pzRect2D(0, 0, 100, 10));
        const std::string document = [&] {
            device.open();
            device.close();
            return device.getDocument();
        }();
        // Each stop writes one colour: the stop count is the number of /C0 plus one.
        EXPECT_EQ((countOf(document, "/C0 ") + 1) * 5, c.values);
        EXPECT_NE(document.find("/Coords [0 0 100 0]"), std::string::npos);
    }
    // The first three numbers are the start circle with radius 0, the last three the outer one.
    // The flag picks 0.707 or the more exact 0.707107 as the factor on the radius, and 0.001 is
    // raised to the minimum of 0.01. A second point at 2 is pulled in to 1.20232, just under 0.707
    // away from 0.5.
    struct {
        pzRadialGradient gradient;
        const char* coords;
    } radial[] = {
        {pzRadialGradient(Trelvin::pzPoint2D(0.5, 0.5), 1.0, false), "[0.5 0.5 0 0.5 0.5 0.707]"},
        {pzRadialGradient(Trelvin::pzPoint2D(0.5, 0.5), 1.0, true), "[0.5 0.5 0 0.5 0.5 0.707107]"},
        {pzRadialGradient(Trelvin::pzPoint2D(0.5, 0.5), 0.001, false), "[0.5 0.5 0 0.5 0.5 0.01]"},
        {pzRadialGradient(Trelvin::pzPoint2D(0.5, 0.5), Trelvin::pzPoint2D(1, 0.5), 1.0, false),
         "[0.5 0.5 0 1 0.5 0.707]"},
        {pzRadialGradient(Trelvin::pzPoint2D(0.5, 0.5), Trelvin::pzPoint2D(2, 0.5), 1.0, false),
         "[0.5 0.5 0 1.20232 0.5 0.707]"},
    };
    for (auto& c : radial) {
        SCOPED_TRACE(c.coords);
        c.gradient.addColor(255, 0, 0, 255, 0.0f);
        c.gradient.addColor(0, 0, 255, 255, 1.0f);
        pzDevicePDF_OLD device(nullptr);
        // An empty rectangle will do, since the coordinates are in the unit square and do not
        // depend on it.
        device.setUpRadialGradient(&c.gradient, Trelvin::pzRect2D());
        device.open();
        device.close();
        EXPECT_NE(device.getDocument().find(std::string("/Coords ") + c.coords), std::string::npos);
        EXPECT_NE(device.getDocument().find("/ShadingType 3"), std::string::npos);
    }
}

TEST(DevicePDFPaintsTest, PatternsAndPictures) {
    pzDevicePDF_OLD device(nullptr);
    device.setWidth(100);
    device.setHeight(100);
    device.open();
    EXPECT_EQ(device.addBWPattern(3), "/Pa1");
    // The same index gives the same pattern, so the colour pattern that follows becomes number 2
    // and not 3.
    EXPECT_EQ(device.addBWPattern(3), "/Pa1");
    EXPECT_EQ(device.addColorPattern(1), "/Pa2");
    const auto varying = redToBlue(0.0f, 1.0f, 255);
    varying->addColor(0, 255, 0, 100, 0.5f);
    // The picture needs whole pixels, so a width of 10.2 is rounded up to 11, while the matrix
    // keeps 10.2. The last matrix number is 100 - 20 = 80.
    EXPECT_EQ(device.setUpPattern(varying.get(), Trelvin::pzRect2D(10, 20, 10.2, 5)), "/Pa3");
    device.close();
    const std::string& document = device.getDocument();
    // 8 by 8 pixels at one bit each are 8 bytes, which makes 16 hexadecimal digits.
    EXPECT_NE(
        document.find("/Width 8 /Height 8 /BitsPerComponent 1 /ImageMask true /Interpolate true /Filter "
                      "/ASCIIHexDecode /Length 16 >>"),
        std::string::npos);
    // Paint type 2 leaves the colour out of the tile, so one hatch serves paints of different
    // colours. The cell is one unit and the matrices below scale it to 8 or 64.
    EXPECT_NE(document.find("/PaintType 2 /TilingType 1 /BBox [0 0 1 1] /XStep 1 /YStep 1"),
              std::string::npos);
    EXPECT_NE(document.find("/Matrix [8 0 0 8 0 0]"), std::string::npos);
    EXPECT_NE(document.find("/Matrix [64 0 0 64 0 0]"), std::string::npos);
    EXPECT_NE(document.find("/Matrix [10.2 0 0 5 10 80]"), std::string::npos);
    // Counts the hatch, the colour tile and the gradient picture. The gradient's soft mask is not
    // counted, although the tool lists it below as a fourth, grey image.
    EXPECT_EQ(device.getResources().getNumOfImages(), 3U);
    const auto path = pdftest::writeFile("patterns", document);
    pdftest::expectValidPDF(path);
    const std::string images = pdftest::imageSummary(path);
    EXPECT_NE(images.find("8 8 1 mask -\n"), std::string::npos) << images;
    EXPECT_NE(images.find("64 64 8 /DeviceRGB -\n"), std::string::npos) << images;
    EXPECT_NE(images.find("11 5 8 /DeviceRGB smask\n"), std::string::npos) << images;
    EXPECT_NE(images.find("11 5 8 /DeviceGray -\n"), std::string::npos) << images;
}

TEST(DevicePDFTextTest, SolidTextLinesExactly) {
    // The arguments that matter below are the size 12, the line height 14 and the 3 below the
    // baseline. In a box starting at 20 the first baseline is 20 + 14 - 3 = 31, and the next line
    // moves by -14.
    pdftest::FixedFont font(12, 0, 14, 3, 6);
    const pzBasicPaint black(S{0}, S{0}, S{0});
    const float box[4] = {10, 20, 110, 60};
    // The carriage return separates lines and is never shown. The -1 in the text matrix turns the
    // glyphs upright on a page whose y runs downwards.
    EXPECT_EQ(
        contentOf(200, 100,
                  [&](pzDevicePDF_OLD& d) { d.drawText2D(L"12\r3", &font, &black, box, 1, 3, 0.0f); }),
        "q 0 g 0 G BT 1 0 0 -1 0 31 Tm /F1 12 Tf 10 0 Td <3132> Tj ET BT 1 0 0 -1 0 31 Tm /F1 12 Tf 10 -14 "
        "Td <33> Tj ET Q\r\n");
    // Right and centred lines measure with the widths the page shows, the PDF font's own
    // (Helvetica: a and b 556, c 500 per 1000 at 12 points); empty lines take their place.
    EXPECT_EQ(
        contentOf(200, 100,
                  [&](pzDevicePDF_OLD& d) { d.drawText2D(L"ab\r\rc\r", &font, &black, box, 3, 1, 0.0001f); }),
        "q 0 g 0 G BT 1 0 0 -1 0 31 Tm /F1 12 Tf 96.656 0 Td <6162> Tj ET BT 1 0 0 -1 0 31 Tm /F1 12 Tf 104 -28 "
        "Td <63> Tj ET Q\r\n");
    EXPECT_EQ(
        contentOf(200, 100, [&](pzDevicePDF_OLD& d) { d.drawText2D(L"\r", &font, &black, box, 2, 1, 0.0f); }),
        "q 0 g 0 G Q\r\n");
    // Twice the previous angle is past the tolerance, so a rotated matrix must appear and the
    // upright one must not.
    const std::string turned = contentOf(
        200, 100, [&](pzDevicePDF_OLD& d) { d.drawText2D(L"a", &font, &black, box, 1, 1, 0.0002f); });
    EXPECT_EQ(turned.find("1 0 0 -1 0 "), std::string::npos) << turned;
    EXPECT_TRUE(std::regex_search(turned, std::regex("BT 1 0.0002 0.0002 -1 [-0-9.]+ [-0-9.]+ Tm ")))
        << turned;
    // Translucent text: one graphics state for the fill, one for the stroke.
    const pzBasicPaint half(S{255}, S{0}, S{0}, S{128});
    // Empty text still sets the colours and the alpha states, which isolates them from the text
    // operators.
    EXPECT_EQ(
        contentOf(200, 100, [&](pzDevicePDF_OLD& d) { d.drawText2D(L"", &font, &half, box, 1, 1, 0.0f); }),
        "q 1 0 0 rg /Gs1 gs 1 0 0 RG /Gs2 gs Q\r\n");
    // Equal fonts share one resource; the shadow form draws nothing.
    pzDevicePDF_OLD device(nullptr);
    pdftest::FixedFont same(12, 0, 14, 3, 6);
    EXPECT_EQ(device.setUpFont(&font), "/F1");
    // The two fonts are distinct objects built from equal values, so sharing depends on comparing
    // what they hold and not where they are.
    EXPECT_EQ(device.setUpFont(&same), "/F1");
    const pzShadowOLD shadow(&black, 2, 2);
    const std::size_t before = device.getPageContent().size();
    device.drawText2D(L"x", &font, &shadow, box, 1, 1, 0.0f);
    EXPECT_EQ(device.getPageContent().size(), before);
    // A character that the font cannot show is measured as 556, the same as "b" here. The factor
    // 0.01 is the size 10 over 1000 units.
    EXPECT_FLOAT_EQ(device.getPDFStringWidth(L"Ab\u4E2D", "/F1", 10.0f), (667 + 556 + 556) * 0.01f);
}

TEST(DevicePDFTextTest, UnderlinedAndGradientText) {
    pdftest::FixedFont underlined(10, pzFontOLD::kUnderline, 12, 2, 5);
    const pzBasicPaint black(S{0}, S{0}, S{0});
    const float box[4] = {0, 0, 100, 20};
    const std::string solid = contentOf(
        200, 100, [&](pzDevicePDF_OLD& d) { d.drawText2D(L"Hi", &underlined, &black, box, 1, 1, 0.0f); });
    // Helvetica: H 722 + i 222 at 10 points; position -100 and thickness 50 thousandths.
    EXPECT_NE(solid.find("ET q 1 0 0 -1 0 10 cm 0 -1 9.44 -0.5 re f Q "), std::string::npos) << solid;

    const auto gradient = redToBlue();
    const std::string document = documentOf(200, 100, [&](pzDevicePDF_OLD& d) {
        // Text mode 7 adds the glyphs to the clip instead of painting them, and the gradient is
        // then drawn through that clip.
        d.drawText2D(L"Hi", &underlined, gradient.get(), box, 1, 1, 0.0f);
        // Lines without characters must not open a block; the count of two groups further down
        // depends on this call adding none.
        d.drawText2D(L"\r\r", &underlined, gradient.get(), box, 1, 1, 0.0f); // nothing at all
    });
    // Skips the 8 characters of "stream" and its line end, which leaves the contents of the
    // document's first stream.
    const std::size_t start = document.find("stream\r\n") + 8;
    const std::string content = document.substr(start, document.find("\r\nendstream") - start);
    EXPECT_NE(content.find("BT 1 0 0 -1 0 10 Tm 7 Tr /F1 10 Tf 0 0 Td <48> Tj <69> Tj ET "),
              std::string::npos)
        << content;
    EXPECT_NE(content.find("h W n /Sh1 sh f* Q\r\n"), std::string::npos) << content;
    // The bar keeps its place, filled with the gradient in its own group.
    EXPECT_NE(content.find("q 0 11 m 9.44 11 l 9.44 11.5 l 0 11.5 l h W n /Sh1 sh f* Q\r\n"),
              std::string::npos)
        << content;
    EXPECT_EQ(countOf(content, "q "), 2U);
    pdftest::expectValidPDF(pdftest::writeFile("gradient-text", document));
}

TEST(DevicePDFSymbolsTest, PathsBordersAndCaps) {
    const pzBasicPaint black(S{0}, S{0}, S{0});
    const pzBasicStroke thin(1.0f);
    const pzBasicStroke thick(2.0f);
    EXPECT_EQ(
        contentOf(100, 100, [&](pzDevicePDF_OLD& d) { d.drawSymbol(&thin, &black, nullptr, 1, 4, 10, 10); }),
        "q 8 8 m 12 12 l 12 8 m 8 12 l 0 G S Q\r\n");
    EXPECT_EQ(
        contentOf(100, 100, [&](pzDevicePDF_OLD& d) { d.drawSymbol(&thick, &black, &black, 3, 4, 10, 10); }),
        "q 8 8 4 4 re 0 g f Q\r\nq 8 8 4 4 re 2 w 2 J 0 G S Q\r\n");
    // The border's rectangle: where a gradient border's picture is placed.
    const auto gradient = redToBlue();
    const std::string document = documentOf(
        100, 100, [&](pzDevicePDF_OLD& d) { d.drawSymbol(&thick, gradient.get(), nullptr, 3, 4, 10, 10); });
    // The square from 8 to 12 grows by half the border's width of 2 on each side, giving 7 to 13:
    // size 6, left 7 and 100 - 7 = 93.
    EXPECT_NE(document.find("/Matrix [6 0 0 6 7 93]"), std::string::npos);
    // A bullet's fill square is one unit larger, from its top-left corner.
    const std::string bullet =
        contentOf(100, 100, [&](pzDevicePDF_OLD& d) { d.drawSymbol(&thin, nullptr, &black, 2, 6, 10, 10); });
    // The fill's square starts at 10 - 3 = 7 and is 7 wide instead of 6, so its centre is at 10.5
    // and the path begins at the right edge, 14.
    EXPECT_EQ(bullet.substr(0, 12), "q 14 10.5 m ") << bullet;
    // Kinds 15 to 18 run from the centre over the full size in one direction, 4 units here, while
    // kinds 7, 13 and 14 extend half the size to each side.
    const struct {
        S kind;
        const char* path;
    } kinds[] = {
        {4, "10 8 m 12 10 l 10 12 l 8 10 l h "},
        {5, "8 8 m 12 8 l 10 12 l h "},
        {6, "10 8 m 12 12 l 8 12 l h "},
        {7, "10 8 m 10 12 l 8 10 m 12 10 l "},
        {13, "8 10 m 12 10 l "},
        {14, "10 8 m 10 12 l "},
        {15, "6 10 m 10 10 l "},
        {16, "10 10 m 14 10 l "},
        {17, "10 6 m 10 10 l "},
        {18, "10 10 m 10 14 l "},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        const std::string text = contentOf(
            100, 100, [&](pzDevicePDF_OLD& d) { d.drawSymbol(&thin, &black, nullptr, k.kind, 4, 10, 10); });
        // Position 0 is required, so the block must begin with this path and nothing may be set up
        // ahead of it.
        EXPECT_EQ(text.find(std::string("q ") + k.path), 0U) << text;
        // Open marks end flat: the square cap of the stroke is not written.
        EXPECT_EQ(text.find("2 J") != std::string::npos, k.kind < 7) << text;
    }
    // Kinds outside 1 to 18 draw nothing, nor does an open mark without a border paint. A stroke
    // of width 0 suppresses the whole symbol, its fill included.
    EXPECT_EQ(contentOf(100, 100,
                        [&](pzDevicePDF_OLD& d) {
                            d.drawSymbol(&thin, &black, &black, 0, 4, 10, 10);
                            d.drawSymbol(&thin, &black, &black, 19, 4, 10, 10);
                            d.drawSymbol(&thin, nullptr, &black, 8, 4, 10, 10);
                            const pzBasicStroke invisible(0.0f);
                            d.drawSymbol(&invisible, &black, &black, 3, 4, 10, 10);
                        }),
              "");
    const pzShadowOLD shadow(&black, 3, 3);
    // This form takes no separate fill paint: the shadow paint serves both fill and border, moved
    // by 3 from 8 to 11.
    EXPECT_EQ(contentOf(100, 100, [&](pzDevicePDF_OLD& d) { d.drawSymbol(&thin, &shadow, 3, 4, 10, 10); }),
              "q 11 11 4 4 re 0 g f Q\r\nq 11 11 4 4 re 2 J 0 G S Q\r\n");
}

} // namespace

namespace {

TEST(DevicePDFShapesTest, GradientShadowsStrokeTheMovedPath) {
    const auto gradient = redToBlue();
    const pzShadowOLD shadow(gradient.get(), 3, 3);
    const pzBasicStroke fresh;
    const float bounds[4] = {0, 0, 10, 10};
    EXPECT_EQ(contentOf(100, 100,
                        [&](pzDevicePDF_OLD& d) {
                            // The points move with the shadow's offset before the stroke is
                            // painted, and the gradient inside still becomes a pattern as it does
                            // on a direct stroke.
                            d.drawPath2D(&fresh, &shadow, {M, L}, {0, 10}, {0, 10}, bounds);
                        }),
              "q 2 J 3 3 m 13 13 l /Cs1 CS /Pa1 SCN S Q\r\n");
    // A line without bounds keeps its gradient's stops: still a valid picture.
    const std::string document = documentOf(
        100, 100, [&](pzDevicePDF_OLD& d) { d.drawLine2D(&fresh, gradient.get(), 0, 0, 10, 10, nullptr); });
    pdftest::expectValidPDF(pdftest::writeFile("unbounded-line", document));
}

// Crosses the drawing operations with one paint of each kind and checks the document as a whole,
// which catches broken resources or unbalanced blocks that the exact texts of single calls would
// not show.
TEST(DevicePDFShapesTest, EveryKindOfDrawingMakesAValidDocument) {
    const auto linear = redToBlue(0.2f, 0.8f, 200);
    pzLinearGradient varying(linear.get());
    varying.addColor(0, 255, 0, 60, 0.5f);
    pzRadialGradient radial(Trelvin::pzPoint2D(0.3, 0.4), 0.8, false);
    // Lies outside the unit square, so the step that pulls such a point inside the circle is
    // exercised in a rendered document.
    radial.setFocalPoint(Trelvin::pzPoint2D(2, 2));
    radial.addColor(255, 255, 0, 128, 0.0f);
    radial.addColor(0, 128, 0, 128, 0.9f);
    // Has no stops and so paints nothing; the operations must still leave a well-formed page
    // around it.
    const pzLinearGradient empty(0.5, true);
    pzBasicPaint hatched(S{200}, S{0}, S{0}, S{150});
    hatched.setPatternIndex(20);
    pzBasicPaint coloured(S{0}, S{0}, S{0});
    coloured.setPatternIndex(100);
    const pzBasicPaint half(S{0}, S{128}, S{0}, S{128});
    const pzShadowOLD shadow(&half, 2, 2);
    const pzShadowOLD gradientShadow(&varying, 2, 2);
    // An odd number of dash lengths is valid in PDF, where the list is repeated with the roles of
    // dash and gap exchanged.
    const float dashes[3] = {4, 2, 1};
    const pzBasicStroke dashed(1.5f, pzStrokeOLD::kCapRound, pzStrokeOLD::kJoinBevel, 3, dashes, 1.0f);
    const pzWaveStroke wave;
    pdftest::FixedFont font(11, pzFontOLD::kUnderline, 13, 3, 6);
    const std::vector<const pzPaintOLD*> paints = {linear.get(), &varying,  &radial, &empty,
                                                   &hatched,     &coloured, &half};
    const std::string document = documentOf(300, 200, [&](pzDevicePDF_OLD& d) {
        // Uses six points: one for the move, two for the quadratic and three for the cubic.
        d.setClipRegion({M, Q, C, Z}, {0, 150, 300, 280, 250, 0}, {0, -20, 0, 100, 200, 200},
                        pzDevice_OLD::kWindingNonZero, 0);
        float x = 5;
        for (const pzPaintOLD* paint : paints) {
            // The bounds follow the column. Seven paints at steps of 40 put the last one at x =
            // 245, within the page width of 300.
            const float bounds[4] = {x, 5, x + 30, 35};
            d.fillPath2D(paint, {M, L, L, Z}, {x, x + 30, x + 15}, {5, 5, 35}, bounds, 2);
            d.fillPath2D(&shadow, {M, L, L, Z}, {x, x + 30, x + 15}, {5, 5, 35}, bounds, 1);
            d.drawPolygon2D(&dashed, paint, {x, x + 30, x + 30}, {40, 40, 70}, bounds, true);
            d.drawPolygon2D(&dashed, &gradientShadow, {x, x + 30, x + 30}, {40, 40, 70}, bounds, false);
            // Four points make two separate lines, one level at 75 and one from 80 to 85, drawn
            // with a stroke that is not a basic one.
            d.drawLineArray2D(&wave, paint, {x, x + 30, x, x + 30}, {75, 75, 80, 85}, bounds);
            d.drawLine2D(&dashed, &shadow, x, 90, x + 30, 95, bounds);
            const float box[4] = {x, 100, x + 40, 130};
            d.drawText2D(L"Ab\r\u20AC", &font, paint, box, 2, 1, 0.4f);
            // The kinds are laid out in a grid, with the remainder by 6 as the column and the
            // quotient as the row: kind 18 falls in column 0 of row 3, at y = 170.
            for (S kind = 1; kind <= 18; ++kind) {
                d.drawSymbol(&dashed, paint, paint, kind, 6, x + 3 + float(kind % 6) * 5,
                             140 + float(kind / 6) * 10);
                d.drawSymbol(&dashed, &shadow, kind, 6, x + 3 + float(kind % 6) * 5,
                             140 + float(kind / 6) * 10);
            }
            x += 40;
        }
    });
    const auto path = pdftest::writeFile("everything", document);
    pdftest::expectValidPDF(path);
    // Two independent renderers have to accept the page and produce it at one pixel per unit.
    const auto raster = pdftest::rasterOf(path);
    EXPECT_EQ(raster.width, 300);
    const auto gs = pdftest::rasterOf(path, pdftest::Renderer::ghostscript);
    EXPECT_EQ(gs.width, 300);
}

} // namespace
