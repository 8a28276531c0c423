/*
 * Compares whole fragments of SVG markup, down to spaces, tabs and line breaks, with what the
 * markup builders return: document head, coordinates, path data, clips, gradients, text and
 * images. The builders return strings and the tests share only constants, so each test stands
 * alone. Since many fragments are meant to be joined, a trailing space or newline is part of the
 * expected result.
 */
#include "devices/svg/pzSVGMarkup.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using V = std::vector<float>;
using Verbs = std::vector<std::int16_t>;
// One-letter names let the verb lists below read like the path data they should produce.
constexpr std::int16_t M = pzSVGMarkup::kVerbMoveTo;
constexpr std::int16_t L = pzSVGMarkup::kVerbLineTo;
constexpr std::int16_t Q = pzSVGMarkup::kVerbQuadraticTo;
constexpr std::int16_t C = pzSVGMarkup::kVerbCubicTo;
constexpr std::int16_t Z = pzSVGMarkup::kVerbClose;

// The part of the head that does not depend on the arguments, so the cases below spell out only
// the svg element and what follows it.
const std::wstring kHead =
    L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    L"<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n"
    L"\t\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
    L"\n";
const std::wstring kNamespaces = L" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";

TEST(SVGMarkup, HeadDeclaresTheNamespacesAndWritesOptionalTextsOnlyWhenSet) {
    EXPECT_EQ(pzSVGMarkup::head(400, 300, L"", L"", L""),
              kHead + L"<svg width=\"400\" height=\"300\"" + kNamespaces + L">\n");
    // Sizes use the exponent form for large values: 1e6 is written as 1e+06, not in fixed
    // decimals.
    EXPECT_EQ(pzSVGMarkup::head(1e6f, 595.2756f, L"", L"", L""),
              kHead + L"<svg width=\"1e+06\" height=\"595.276\"" + kNamespaces + L">\n");
    // The three texts keep a fixed order, and each is cleaned in its own way: the description has
    // its ampersand escaped, the comment has its double hyphen split.
    EXPECT_EQ(pzSVGMarkup::head(10, 10, L"Sales", L"a & b", L"x--y"),
              kHead + L"<svg width=\"10\" height=\"10\"" + kNamespaces +
                  L">\n<title>Sales</title>\n<desc>a &amp; b</desc>\n<!-- x- -y -->\n");
    EXPECT_EQ(pzSVGMarkup::tail(), L"</svg>\n\n");
}

TEST(SVGMarkup, CoordinateAttributes) {
    EXPECT_EQ(pzSVGMarkup::lineCoords(10, 20, 10, 30), L"x1=\"10\" y1=\"20\" x2=\"10\" y2=\"30\" ");
    EXPECT_EQ(pzSVGMarkup::rectCoords(1, 2.5f, 3, 4), L"x=\"1\" y=\"2.5\" width=\"3\" height=\"4\" ");
    // Same attributes as rectCoords but without the trailing space, which matters where the caller
    // closes the element directly after them.
    EXPECT_EQ(pzSVGMarkup::rect(1, 2.5f, 3, 4), L"x=\"1\" y=\"2.5\" width=\"3\" height=\"4\"");
    EXPECT_EQ(pzSVGMarkup::circleCoords(5, 6, 3.5f), L"cx=\"5\" cy=\"6\" r=\"3.5\" ");
    EXPECT_EQ(pzSVGMarkup::quotedID(L"lg", 1), L"\"lg1\"");
    EXPECT_EQ(pzSVGMarkup::quotedID(L"clipPath", 12), L"\"clipPath12\"");
}

// The points in xs and ys are consumed in verb order: one for a move or a line, two for a
// quadratic, three for a cubic and none for a close.
struct PathCase {
    const char* name;
    Verbs verbs;
    V xs, ys;
    float dx, dy;
    const wchar_t* d;
};

TEST(SVGMarkup, PathDataUsesAxisCommandsAgainstTheReferencePoint) {
    // A line is compared with the reference point, x first: equal x gives V, equal y gives H,
    // otherwise L. In the first row (0, 0) to (0, 10) is V 10, on to (5, 10) is H 5, and (8, 12)
    // shares neither. In the second row the close moves the reference back to (0, 0), so (10, 20)
    // becomes L although it shares its x with the last point drawn.
    const PathCase cases[] = {
        {"axis commands", {M, L, L, L, Z}, {0, 0, 5, 8}, {0, 10, 10, 12}, 0, 0, L"d=\"M 0 0 V 10 H 5 L 8 12 Z\" "},
        {"after a close the reference is the subpath start",
         {M, L, L, Z, L, L}, {0, 10, 10, 10, 10}, {0, 0, 10, 20, 30}, 0, 0,
         L"d=\"M 0 0 H 10 V 10 ZL 10 20 V 30 \" "},
        {"a line to the reference point itself is a V command", {M, L}, {3, 3}, {4, 4}, 0, 0, L"d=\"M 3 4 V 4 \" "},
        {"curves", {M, Q, C}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3, 4, 5}, 0, 0,
         L"d=\"M 0 0 Q 1 1 2 2 C 3 3 4 4 5 5 \" "},
        {"offsets move every point", {M, L, L}, {0, 0, 5}, {0, 10, 10}, 3, 4, L"d=\"M 3 4 V 14 H 8 \" "},
        {"done, arc and unknown verbs take no point", {M, 0, 6, -1, L}, {0, 5}, {0, 5}, 0, 0,
         L"d=\"M 0 0 L 5 5 \" "},
        {"points that run out end the path at the last complete verb", {M, L, C, L}, {0, 5, 6}, {0, 5, 6}, 0, 0,
         L"d=\"M 0 0 L 5 5 \" "},
        {"no verbs", {}, {}, {}, 0, 0, L"d=\"\" "},
    };
    // In the row where points run out, the cubic finds one point left of the three it needs; the
    // path ends there, and the line after it is not tried with that point.
    for (const PathCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(pzSVGMarkup::pathCoords(c.verbs, c.xs, c.ys, c.dx, c.dy), c.d);
    }
}

TEST(SVGMarkup, PolygonDataUsesLineCommandsOnly) {
    // The step from (0, 0) to (10, 0) is horizontal, yet it is written as L and not as H.
    EXPECT_EQ(pzSVGMarkup::polygonCoords({0, 10, 10}, {0, 0, 10}, 0, 0, true), L"d=\"M 0 0 L 10 0 L 10 10 Z\" ");
    EXPECT_EQ(pzSVGMarkup::polygonCoords({0, 10, 10}, {0, 0, 10}, 1, 2, false), L"d=\"M 1 2 L 11 2 L 11 12 \" ");
    // With three xs and two ys only the two complete points are used.
    EXPECT_EQ(pzSVGMarkup::polygonCoords({0, 10, 10}, {0, 0}, 0, 0, false), L"d=\"M 0 0 L 10 0 \" ");
    // A single point makes no polygon, so the result is an empty string and not an empty d
    // attribute.
    EXPECT_EQ(pzSVGMarkup::polygonCoords({4}, {5}, 0, 0, true), L"");
}

TEST(SVGMarkup, ClipDefinitionsHaveUniqueIds) {
    // The number passed in goes into both ids, and clipReference must be given the same number for
    // its url to find the definition.
    EXPECT_EQ(pzSVGMarkup::clipRectDefinition(1, 0, 0, 200, 100),
              L"<defs>\n<clipPath id=\"clipPath1\">\n\t<rect id=\"rect1\"\n"
              L"\t\tx=\"0\" y=\"0\" width=\"200\" height=\"100\"/>\n</clipPath>\n</defs>\n\n");
    // The clip outline follows the axis-command rule of pathCoords: (0, 0) to (10, 0) is written
    // as H 10.
    EXPECT_EQ(pzSVGMarkup::clipPathDefinition(3, {M, L, L, Z}, {0, 10, 0}, {0, 0, 10}),
              L"<defs>\n<clipPath id=\"clipPath3\">\n\t<path id=\"path3\"\n"
              L"\t\td=\"M 0 0 H 10 L 0 10 Z\" />\n</clipPath>\n</defs>\n\n");
    EXPECT_EQ(pzSVGMarkup::clipReference(2), L"clip-path: url(#clipPath2); ");
}

TEST(SVGMarkup, GradientStopsAndSpread) {
    // The flag decides whether an opacity is written; an opaque stop has no stop-opacity
    // attribute.
    EXPECT_EQ(pzSVGMarkup::gradientStop({0.0, L"#ff0000", true, 1.0}), L"<stop offset=\"0\" stop-color=\"#ff0000\" />");
    EXPECT_EQ(pzSVGMarkup::gradientStop({0.5, L"#ff0000", false, 128.0 / 255.0}),
              L"<stop offset=\"0.5\" stop-color=\"#ff0000\" stop-opacity=\"0.501961\" />");
    EXPECT_EQ(pzSVGMarkup::spreadMethod(1), L"spreadMethod=\"pad\"");
    EXPECT_EQ(pzSVGMarkup::spreadMethod(2), L"spreadMethod=\"repeat\"");
    EXPECT_EQ(pzSVGMarkup::spreadMethod(3), L"spreadMethod=\"reflect\"");
    EXPECT_EQ(pzSVGMarkup::spreadMethod(0), L"");
}

TEST(SVGMarkup, GradientDefinitions) {
    const std::vector<pzSVGMarkup::GradientStop> stops = {{0.0, L"#ff0000", true, 1.0}, {1.0, L"#0000ff", true, 1.0}};
    EXPECT_EQ(pzSVGMarkup::linearGradientDefinition(L"\"lg1\"", 10, 20, 110, 20, 1, stops),
              L"<defs>\n<linearGradient id=\"lg1\"\n\tgradientUnits=\"userSpaceOnUse\"\n"
              L"\tx1=\"10\" y1=\"20\" x2=\"110\" y2=\"20\" \n\tspreadMethod=\"pad\">\n"
              L"\t<stop offset=\"0\" stop-color=\"#ff0000\" />\n\t<stop offset=\"1\" stop-color=\"#0000ff\" />\n"
              L"</linearGradient>\n</defs>\n\n");
    // The radius 1.0 is written as 0.707. Spread 7 is unknown and leaves its attribute out, and an
    // empty stop list still gives a complete element.
    EXPECT_EQ(pzSVGMarkup::radialGradientDefinition(L"\"rg1\"", 0.5, 0.5, 1.0, 0.5, 0.5, 7, {}),
              L"<defs>\n<radialGradient id=\"rg1\"\n\tcx=\"0.5\" cy=\"0.5\" r=\"0.707\" fx=\"0.5\" fy=\"0.5\" \n"
              L"\t>\n</radialGradient>\n</defs>\n\n");
}

TEST(SVGMarkup, TextElementsAndRotation) {
    // The angle comes in radians and is written in degrees: 1.5707964 is a quarter turn, hence 90.
    EXPECT_EQ(pzSVGMarkup::rotation(1.5707964f, 50, 25.5f), L"transform=\"rotate(90,50,25.5)\" ");
    // Every character of the content becomes a reference, even a plain letter, so no separate
    // escaping is needed.
    EXPECT_EQ(pzSVGMarkup::textElement(10, 1234567, L"", L"style=\"\" ", L"a<"),
              L"<text x=\"10\" y=\"1.23457e+06\" \nstyle=\"\" >\n&#x0061;&#x003c;\n</text>\n");
}

TEST(SVGMarkup, ImageLinks) {
    EXPECT_EQ(pzSVGMarkup::imageLink(L"Disk:Pictures:a.png"), L"Disk/Pictures/a.png");
    // Colons and backslashes are each replaced by one slash, so the pair after the drive letter
    // gives two slashes.
    EXPECT_EQ(pzSVGMarkup::imageLink(L"C:\\pics\\a.png"), L"C//pics/a.png");
    EXPECT_EQ(pzSVGMarkup::imageLink(L"/home/u/a.png"), L"/home/u/a.png");   // absolute stays absolute
    EXPECT_EQ(pzSVGMarkup::imageElement(L"/tmp/a&b.png", 1, 2, 30, 40),
              L"<image xlink:href=\"/tmp/a&amp;b.png\"\n\tx=\"1\" y=\"2\" width=\"30\" height=\"40\" />\n\n");
}

} // namespace
