/*
 * Checks the CSS declarations that end up in SVG style attributes for strokes, fills and text.
 * Small builders each return one declaration with a trailing separator, or an empty string when
 * nothing has to be said; borderStyle, fillStyle and textStyle then join them inside one style
 * attribute. Because of that, an omitted declaration leaves no gap in the result.
 */
#include "devices/svg/pzSVGStyle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr std::int16_t kCapFlat = 1, kCapSquare = 2, kCapRound = 3;
constexpr std::int16_t kJoinMiter = 1, kJoinRound = 2, kJoinBevel = 3;

// Runs the plain values through the real builders, so the border tests cover these together with
// the joining. The second member stays empty.
pzSVGStyle::StrokeDeclarations stroke(float width, std::int16_t cap, std::int16_t join, float miter) {
    return {pzSVGStyle::strokeWidth(width), {}, pzSVGStyle::lineCap(cap), pzSVGStyle::lineJoin(join, miter)};
}

const pzSVGStyle::SolidColor kBlack{L"#000000", true, 1.0, false};
const pzSVGStyle::SolidColor kRed{L"#ff0000", true, 1.0, false};

TEST(SVGStyle, BorderStyles) {
    const std::wstring black = pzSVGStyle::solidColor(L"stroke", kBlack, false);
    // Width 1 is left out because it is the SVG default; the miter limit 10 is written because it
    // differs from the default of 4.
    EXPECT_EQ(pzSVGStyle::borderStyle(L"", black, stroke(1.0f, kCapSquare, kJoinMiter, 10.0f)),
              L"style=\"stroke: #000000; stroke-linecap: square; stroke-miterlimit: 10; fill: none;\" ");
    // The reverse case: flat cap, miter join and limit 4 are all defaults, so only the width is
    // written.
    EXPECT_EQ(pzSVGStyle::borderStyle(L"", black, stroke(2.5f, kCapFlat, kJoinMiter, 4.0f)),
              L"style=\"stroke: #000000; stroke-width: 2.5; fill: none;\" ");
    // The clip text comes first and is passed on unchanged, which is why it must bring its own
    // separator.
    EXPECT_EQ(pzSVGStyle::borderStyle(L"clip-path: url(#clipPath1); ", black, stroke(1.0f, kCapRound, kJoinRound, 4.0f)),
              L"style=\"clip-path: url(#clipPath1); stroke: #000000; stroke-linecap: round; "
              L"stroke-linejoin: round; fill: none;\" ");
    // The limit applies to miter joins only, so the 10 given here does not appear.
    EXPECT_EQ(pzSVGStyle::lineJoin(kJoinBevel, 10.0f), L"stroke-linejoin: bevel; ");
    EXPECT_EQ(pzSVGStyle::lineJoin(9, 10.0f), L"");
    EXPECT_EQ(pzSVGStyle::lineCap(7), L"");
}

TEST(SVGStyle, DashArrays) {
    EXPECT_EQ(pzSVGStyle::dashArray({5.0f, 2.0f}), L"stroke-dasharray: 5 2; ");
    EXPECT_EQ(pzSVGStyle::dashArray({0.5f}), L"stroke-dasharray: 0.5; ");
    EXPECT_EQ(pzSVGStyle::dashArray({}), L"");   // no segments: a solid line, not an empty list
}

TEST(SVGStyle, ColoursAndOpacities) {
    EXPECT_EQ(pzSVGStyle::solidColor(L"fill", kRed, true), L"fill: #ff0000; ");
    const pzSVGStyle::SolidColor half{L"#ff0000", false, 128.0 / 255.0, false};
    EXPECT_EQ(pzSVGStyle::solidColor(L"stroke", half, false), L"stroke: #ff0000; stroke-opacity: 0.501961; ");
    const pzSVGStyle::SolidColor patterned{L"#ff0000", true, 1.0, true};
    // With the last argument true, a patterned colour is written at half opacity although it is
    // marked opaque; with false, as in the next call, the pattern flag has no effect.
    EXPECT_EQ(pzSVGStyle::solidColor(L"fill", patterned, true), L"fill: #ff0000; fill-opacity: 0.5; ");
    EXPECT_EQ(pzSVGStyle::solidColor(L"stroke", patterned, false), L"stroke: #ff0000; ");
    EXPECT_EQ(pzSVGStyle::gradientReference(L"fill", L"lg2"), L"fill: url(#lg2); ");
}

TEST(SVGStyle, FillStyles) {
    EXPECT_EQ(pzSVGStyle::fillStyle(L"", pzSVGStyle::solidColor(L"fill", kRed, true), 1),
              L"style=\"fill: #ff0000; fill-rule: evenodd; \" ");
    EXPECT_EQ(pzSVGStyle::fillStyle(L"", L"", 2), L"style=\"fill-rule: nonzero; \" ");
    // Rule 1 alone gives evenodd here; 0 falls back to nonzero just as 2 does.
    EXPECT_EQ(pzSVGStyle::fillStyle(L"", L"", 0), L"style=\"fill-rule: nonzero; \" ");
}

TEST(SVGStyle, TextStylesHaveUnitlessSizesAndEscapedFamilies) {
    const std::wstring black = pzSVGStyle::solidColor(L"fill", kBlack, false);
    // Alignment 2 is written as middle and 3 as end, while 1 writes no anchor, since start is the
    // SVG default.
    EXPECT_EQ(pzSVGStyle::textStyle(L"", {L"Helvetica", 12.0f, true, false, false}, 2, black),
              L"style=\"font-family: 'Helvetica'; font-size: 12; font-weight: bold; text-anchor: middle; "
              L"fill: #000000; stroke: none;\" ");
    EXPECT_EQ(pzSVGStyle::textStyle(L"", {L"A&B", 9.5f, false, true, true}, 3, black),
              L"style=\"font-family: 'A&amp;B'; font-size: 9.5; font-style: italic; text-decoration: underline; "
              L"text-anchor: end; fill: #000000; stroke: none;\" ");
    EXPECT_EQ(pzSVGStyle::textStyle(L"", {L"X", 10.0f, false, false, false}, 1, L""),
              L"style=\"font-family: 'X'; font-size: 10; stroke: none;\" ");
}

} // namespace
