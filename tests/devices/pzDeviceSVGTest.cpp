/*
 * Checks the SVG device by the text it writes and, for whole drawings, by what independent tools
 * make of that text. Most tests draw through appended, which isolates what a single call added to
 * the growing document, and compare it with exact markup. Others save the document, pass it to
 * xmllint and rsvg-convert, and in one case read back pixels of the rendered picture. A device
 * keeps its clip, its id counters and its error from call to call, so the order of steps within a
 * test is part of what is expected.
 */
#include "devices/svg/pzDeviceSVG_OLD.h"

#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzDrawingFormat.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzWaveStroke.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "io/mac/pzWriteFileMAC.h"
#include "macos/Clipboard.h"
#include "io/pzImageMapping.h"
#include "io/pzImageOLD.h"
#include "io/pzReadExternal.h"
#include "io/pzReadResource.h"
#include "io/pzExternal.h"
#include "io/pzWriteFile.h"
#include "support/pzTestTools.h"
#include "text/pzBasicSymbol.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Verbs = pzDevice_OLD::Verbs;
using Coords = pzDevice_OLD::Coords;
// M and L each take one coordinate pair in the calls below and Z takes none, so {M, L, L, L, Z}
// goes with four x and four y values.
constexpr std::int16_t M = 2, L = 3, Z = 1;
using S = std::int16_t;

// A font of fixed vertical metrics: line height 14, descent 3.
class FixedFont : public pzFontOLD {
public:
    FixedFont() : pzFontOLD(L"applfont", 12.0f, 0) {}
    float getLineHeight() override { return 14.0f; }
    float getDescent() override { return 3.0f; }
};

// The size given here comes back as the width and height of the svg element. The device is neither
// opened nor given a target, so a test can set titles and targets first.
std::unique_ptr<pzDeviceSVG_OLD> makeDevice(float width, float height) {
    auto device = std::make_unique<pzDeviceSVG_OLD>(nullptr);
    pzDrawingSpecs specs;
    specs.setDimension(width, height);
    device->setDrawingSpecs(&specs);
    return device;
}

// The text appended by one step of drawing.
template <typename Step>
std::wstring appended(pzDeviceSVG_OLD& device, Step step) {
    // Relies on the document only growing: what lies past the old length is what the step wrote,
    // and a step that wrote nothing gives an empty string. The step must draw on this same device.
    const std::size_t before = device.getDocumentText().size();
    step();
    return device.getDocumentText().substr(before);
}

std::string narrow(const std::wstring& text) {
    std::string out;
    for (const wchar_t c : text)
        out += static_cast<char>(c);   // the documents of these tests are ASCII
    return out;
}

std::filesystem::path writeSVG(const std::string& name, const std::wstring& document) {
    // Each name gets a scratch directory of its own, so tests that use different names do not
    // overwrite each other's files.
    const std::filesystem::path path = pztest::scratchDir("svg-" + name) / (name + ".svg");
    // Binary mode keeps the line ends as they are. The temporary stream is closed at the end of
    // this statement, so the file is complete before an outside tool opens it.
    std::ofstream(path, std::ios::binary) << narrow(document);
    return path;
}

// Pixels of a PNG, decoded by an independent reader (Python's zlib), as "r,g,b,a" per probe.
std::vector<std::array<int, 4>> probePNG(const std::filesystem::path& png, const std::vector<std::pair<int, int>>& at) {
    // The script skips the 8 signature bytes, then walks the chunks, each 12 bytes longer than its
    // body for length, type and checksum. It joins the IDAT bodies, inflates them and undoes the
    // row filters. It accepts only 8-bit RGBA, hence 4 bytes per pixel throughout.
    std::ostringstream code;
    code << "import struct, zlib\n"
            "data = open(" << '"' << png.string() << '"' << ", 'rb').read()\n"
            "pos, idat, w, h = 8, b'', 0, 0\n"
            "while pos < len(data):\n"
            "    n, kind = struct.unpack('>I4s', data[pos:pos + 8])\n"
            "    body = data[pos + 8:pos + 8 + n]\n"
            "    if kind == b'IHDR':\n"
            "        w, h, depth, ctype = struct.unpack('>IIBB', body[:10])\n"
            "        assert depth == 8 and ctype == 6\n"
            "    if kind == b'IDAT': idat += body\n"
            "    pos += 12 + n\n"
            "raw = zlib.decompress(idat)\n"
            "stride = w * 4\n"
            "rows, prev = [], bytearray(stride)\n"
            "for y in range(h):\n"
            "    f = raw[y * (stride + 1)]\n"
            "    line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])\n"
            "    for i in range(stride):\n"
            "        a = line[i - 4] if i >= 4 else 0\n"
            "        b = prev[i]\n"
            "        c = prev[i - 4] if i >= 4 else 0\n"
            "        if f == 1: line[i] = (line[i] + a) & 255\n"
            "        elif f == 2: line[i] = (line[i] + b) & 255\n"
            "        elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255\n"
            "        elif f == 4:\n"
            "            p = a + b - c\n"
            "            pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)\n"
            "            line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255\n"
            "    rows.append(line)\n"
            "    prev = line\n";
    // Each probe prints one line with the four bytes of its pixel. For x = 50 that is the slice
    // from 200 up to 204 of row y.
    for (const auto& [x, y] : at)
        code << "print(*rows[" << y << "][" << x * 4 << ":" << x * 4 + 4 << "])\n";
    const pztest::RunResult result = pztest::runPython(code.str());
    // An ASSERT cannot be used in a function that returns a value, so a failed script still
    // returns, with fewer pixels than probes. Callers have to check the size before they index the
    // result.
    EXPECT_TRUE(result.ok()) << result.output;
    std::vector<std::array<int, 4>> pixels;
    std::istringstream lines(result.output);
    std::array<int, 4> p{};
    while (lines >> p[0] >> p[1] >> p[2] >> p[3])
        pixels.push_back(p);
    return pixels;
}

// The tolerance of 8 leaves room for rounding in the renderer. Alpha must be exactly 255, so this
// suits only probes well inside an opaque shape, not on its edge.
void expectColor(const std::array<int, 4>& pixel, int r, int g, int b) {
    EXPECT_NEAR(pixel[0], r, 8);
    EXPECT_NEAR(pixel[1], g, 8);
    EXPECT_NEAR(pixel[2], b, 8);
    EXPECT_EQ(pixel[3], 255);
}

const std::wstring kHead =
    L"<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    L"<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\"\n"
    L"\t\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
    L"\n";
// Kept apart from kHead because the width and height are written between the tag name and the
// namespaces.
const std::wstring kNamespaces = L" xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\"";

// One drawing with a polygon, a line, a gradient path and a text, compared character by character.
// Changing the order of the calls changes the expected string, and a new gradient or clip shifts
// the numbered ids.
TEST(DeviceSVG, SmallDrawingIsExactValidAndRenders) {
    auto device = makeDevice(200, 100);
    device->open();
    // The clip is defined once, as clipPath1, and each later element refers to it in its style.
    device->setClipRect(0, 0, 200, 100, pzDevice_OLD::kRegionNew);
    const pzBasicPaint red(S{255}, S{0}, S{0});
    const float redBounds[4] = {20, 20, 80, 60};
    device->fillPolygon2D(&red, {20, 80, 80, 20}, {20, 20, 60, 60}, redBounds, pzDevice_OLD::kWindingNonZero);
    const pzBasicStroke wide(4.0f);
    const pzBasicPaint black(S{0}, S{0}, S{0});
    const float lineBounds[4] = {10, 90, 190, 90};
    device->drawLine2D(&wide, &black, 10, 90, 190, 90, lineBounds);
    // Two equal stops at 0 and 0.5 keep the left half of the shape plain blue. The probe at x =
    // 175, the middle of 150 to 200, can therefore expect pure blue rather than a blend.
    pzLinearGradient gradient(0.0, false);
    gradient.addColor(0, 0, 255, 255, 0.0f);
    gradient.addColor(0, 0, 255, 255, 0.5f);
    gradient.addColor(255, 255, 255, 255, 1.0f);
    const float gradientBounds[4] = {150, 10, 200, 40};
    // The path's horizontal and vertical segments are expected as H and V with a single number,
    // while the polygon above is written with L and full pairs.
    device->fillPath2D(&gradient, {M, L, L, L, Z}, {150, 200, 200, 150}, {10, 10, 40, 40}, gradientBounds,
                       pzDevice_OLD::kWindingEvenOdd);
    FixedFont font;
    // The top of 60 plus 11 gives the y="71" expected below.
    const float textBox[4] = {10, 60, 60, 80};
    device->drawText2D(L"Hello", &font, &black, textBox, pzTextOLD::kHLeft, pzTextOLD::kVTop, 0.0f);
    device->close();

    const std::wstring clip = L"clip-path: url(#clipPath1); ";
    const std::wstring expected =
        kHead + L"<svg width=\"200\" height=\"100\"" + kNamespaces + L">\n" +
        L"<defs>\n<clipPath id=\"clipPath1\">\n\t<rect id=\"rect1\"\n"
        L"\t\tx=\"0\" y=\"0\" width=\"200\" height=\"100\"/>\n</clipPath>\n</defs>\n\n"
        L"<path\n\td=\"M 20 20 L 80 20 L 80 60 L 20 60 Z\" \n"
        L"\tstyle=\"" + clip + L"fill: #ff0000; fill-rule: nonzero; \" />\n\n"
        L"<line x1=\"10\" y1=\"90\" x2=\"190\" y2=\"90\" \n"
        L"\tstyle=\"" + clip + L"stroke: #000000; stroke-width: 4; stroke-linecap: square; "
        L"stroke-miterlimit: 10; fill: none;\" />\n\n"
        L"<defs>\n<linearGradient id=\"lg1\"\n\tgradientUnits=\"userSpaceOnUse\"\n"
        L"\tx1=\"150\" y1=\"10\" x2=\"200\" y2=\"10\" \n\tspreadMethod=\"pad\">\n"
        L"\t<stop offset=\"0\" stop-color=\"#0000ff\" />\n"
        L"\t<stop offset=\"0.5\" stop-color=\"#0000ff\" />\n"
        L"\t<stop offset=\"1\" stop-color=\"#ffffff\" />\n"
        L"</linearGradient>\n</defs>\n\n"
        L"<path\n\td=\"M 150 10 H 200 V 40 H 150 Z\" \n"
        L"\tstyle=\"" + clip + L"fill: url(#lg1); fill-rule: evenodd; \" />\n\n"
        L"<text x=\"10\" y=\"71\" \n"
        L"style=\"" + clip + L"font-family: 'applfont'; font-size: 12; fill: #000000; stroke: none;\" >\n"
        L"&#x0048;&#x0065;&#x006c;&#x006c;&#x006f;\n</text>\n\n"
        L"</svg>\n\n";
    EXPECT_EQ(device->getDocumentText(), expected);
    EXPECT_FALSE(device->isError());

    const std::filesystem::path svg = writeSVG("small", device->getDocumentText());
    // The --nonet option keeps xmllint from fetching the DTD named in the head, so the check needs
    // no network.
    const pztest::RunResult lint = pztest::run("xmllint --noout --nonet " + pztest::shellQuote(svg.string()));
    EXPECT_TRUE(lint.ok()) << lint.output;
    const std::filesystem::path png = svg.parent_path() / "small.png";
    const pztest::RunResult render = pztest::run("rsvg-convert -o " + pztest::shellQuote(png.string()) + " " +
                                                 pztest::shellQuote(svg.string()));
    // Without a rendered file there is nothing to probe, so a failure ends the test here.
    ASSERT_TRUE(render.ok()) << render.output;
    // In order: inside the red rectangle, in the blue half of the gradient, on the line, which
    // covers y from 88 to 92, and at a spot that no shape touches.
    const auto pixels = probePNG(png, {{50, 40}, {175, 25}, {100, 90}, {120, 40}});
    ASSERT_EQ(pixels.size(), 4u);
    expectColor(pixels[0], 255, 0, 0);
    expectColor(pixels[1], 0, 0, 255);
    expectColor(pixels[2], 0, 0, 0);
    EXPECT_EQ(pixels[3][3], 0);   // nothing drawn there
}

TEST(DeviceSVG, EmptyDocumentIsTheHeadAndTheTail) {
    // The width of a million shows how large numbers are written: it comes out as 1e+06, not as a
    // row of digits.
    auto device = makeDevice(1e6f, 300);
    device->open();
    device->close();
    EXPECT_EQ(device->getDocumentText(),
              kHead + L"<svg width=\"1e+06\" height=\"300\"" + kNamespaces + L">\n</svg>\n\n");
    EXPECT_EQ(device->getID(), pzDevice_OLD::kSVG);
    EXPECT_EQ(device->getNumOfStreams(), 0);
}

// XML allows neither a double hyphen inside a comment nor a hyphen directly before its end. The
// text a--b- is therefore expected as a- -b-, with a space before the closing mark.
TEST(DeviceSVG, TitleDescriptionAndCommentAreEscapedAndStayValid) {
    auto device = makeDevice(10, 10);
    device->setTitle(L"Sales & <costs>");
    device->setDescription(L"\"Q1\"");
    device->setComment(L"a--b-");
    device->open();
    device->close();
    const std::wstring& text = device->getDocumentText();
    EXPECT_NE(text.find(L">\n<title>Sales &amp; &lt;costs&gt;</title>\n<desc>&quot;Q1&quot;</desc>\n"
                        L"<!-- a- -b- -->\n</svg>"),
              std::wstring::npos)
        << narrow(text);
    const std::filesystem::path svg = writeSVG("texts", text);
    EXPECT_TRUE(pztest::run("xmllint --noout --nonet " + pztest::shellQuote(svg.string())).ok());
}

TEST(DeviceSVG, ClipIdsAreNumberedOverTheDeviceLife) {
    auto device = makeDevice(100, 100);
    const pzBasicPaint red(S{255}, S{0}, S{0});
    const Coords xs = {0, 10, 10};
    const Coords ys = {0, 0, 10};
    // The second clip replaces the first as the one in force, so the polygon refers to clipPath2
    // although both definitions stay in the document.
    device->setClipRect(0, 0, 50, 50, pzDevice_OLD::kRegionNew);
    device->setClipRect(0, 0, 40, 40, pzDevice_OLD::kRegionIntersection);
    EXPECT_NE(appended(*device, [&] { device->fillPolygon2D(&red, xs, ys, nullptr, 1); }).find(L"url(#clipPath2)"),
              std::wstring::npos);
    // After the reset, elements carry no clip-path at all. The numbering is not reset with it.
    device->resetClipRegion();
    EXPECT_EQ(appended(*device, [&] { device->fillPolygon2D(&red, xs, ys, nullptr, 1); }).find(L"clip-path"),
              std::wstring::npos);
    // This rectangle writes nothing and uses up no number, which the next clip shows by becoming
    // clipPath3.
    EXPECT_EQ(appended(*device, [&] { device->setClipRect(40000, 0, 10, 10, 0); }), L"");
    device->setClipRegion({M, L, L, Z}, xs, ys, 1, 0);
    const std::wstring& text = device->getDocumentText();
    // The shape inside a clip takes the number of its clip, which is why the path of the third
    // clip is path3 even though no path came before it.
    for (const wchar_t* id : {L"id=\"clipPath1\"", L"id=\"clipPath2\"", L"id=\"clipPath3\"", L"id=\"rect1\"",
                              L"id=\"rect2\"", L"id=\"path3\""}) {
        SCOPED_TRACE(narrow(id));
        EXPECT_NE(text.find(id), std::wstring::npos);
    }
    EXPECT_NE(appended(*device, [&] { device->fillPolygon2D(&red, xs, ys, nullptr, 1); }).find(L"url(#clipPath3)"),
              std::wstring::npos);
}

// The document holds one clip at a time: cutting a shape out of it or adding one to it
// cannot be written, so those operations are refused and the clip in force stays.
TEST(DeviceSVG, DifferenceAndUnionClipsAreRefusedNotDrawnAsIntersections) {
    for (const std::int16_t operation : {pzDevice_OLD::kRegionDifference, pzDevice_OLD::kRegionUnion}) {
        SCOPED_TRACE(operation);
        auto device = makeDevice(100, 100);
        device->setClipRect(0, 0, 50, 50, operation);
        ASSERT_TRUE(device->isError());
        EXPECT_EQ(device->getError()->getErrorCode(), pzError::kUnknownError);
        // Cleared so that the error seen after the next call is its own and not left over from the
        // rectangle.
        device->resetError();
        device->setClipRegion({M, L, L, Z}, {0, 10, 10}, {0, 0, 10}, 1, operation);
        EXPECT_TRUE(device->isError());
        EXPECT_EQ(device->getDocumentText().find(L"clipPath"), std::wstring::npos);
    }
}

TEST(DeviceSVG, StrokeStylesFromRealStrokes) {
    auto device = makeDevice(100, 100);
    const pzBasicPaint black(S{0}, S{0}, S{0});
    // Attributes are written only where they differ from SVG's defaults. A width of 1 is left out,
    // but a square cap and a miter limit of 10 are not the defaults, butt and 4, and so appear.
    const pzBasicStroke plain(1.0f);
    EXPECT_EQ(device->getBorderStyle(&plain, &black),
              L"style=\"stroke: #000000; stroke-linecap: square; stroke-miterlimit: 10; fill: none;\" ");
    // The reverse case: flat cap, miter join and limit 4 are all SVG defaults, so only the width
    // is written.
    pzBasicStroke thick(2.5f, pzStrokeOLD::kCapFlat, pzStrokeOLD::kJoinMiter);
    thick.setMiterLimit(4.0f);
    EXPECT_EQ(device->getBorderStyle(&thick, &black), L"style=\"stroke: #000000; stroke-width: 2.5; fill: none;\" ");
    const float segments[2] = {5.0f, 2.0f};
    const pzBasicStroke dashed(1.0f, pzStrokeOLD::kCapRound, pzStrokeOLD::kJoinRound, 2, segments, 0.0f);
    EXPECT_EQ(device->getLineStyle(&dashed, &black),
              L"style=\"stroke: #000000; stroke-dasharray: 5 2; stroke-linejoin: round; fill: none;\" ");
    // A stroke that is not a basic one contributes no width, cap or join; only the paint's colour
    // is written.
    const pzWaveStroke wave;
    EXPECT_EQ(device->getBorderStyle(&wave, &black), L"style=\"stroke: #000000; fill: none;\" ");
    // An alpha of 128 becomes 128 / 255 = 0.501961, with six significant digits.
    const pzBasicPaint halfRed(S{255}, S{0}, S{0}, S{128});
    EXPECT_EQ(device->getFillStyle(&halfRed, 1), L"style=\"fill: #ff0000; fill-opacity: 0.501961; fill-rule: evenodd; \" ");
}

TEST(DeviceSVG, GradientDefinitionsAndStopOpacity) {
    auto device = makeDevice(100, 100);
    pzRadialGradient radial(Trelvin::pzPoint2D(0.5, 0.5), 1.0, false);
    radial.addColor(255, 0, 0, 128, 0.5f);
    // No bounds are given, so the centre is written as the plain fractions 0.5, 0.5 and the radius
    // of 1.0 as 0.707.
    const std::wstring text = appended(*device, [&] { device->defineRadialGradient(&radial); });
    EXPECT_NE(text.find(L"\tcx=\"0.5\" cy=\"0.5\" r=\"0.707\" fx=\"0.5\" fy=\"0.5\" \n"), std::wstring::npos);
    EXPECT_NE(text.find(L"<stop offset=\"0.5\" stop-color=\"#ff0000\" stop-opacity=\"0.501961\" />"),
              std::wstring::npos);
    // The style refers to the definition made above by its number, so the definition has to come
    // first. The rule value 2 gives nonzero, where 1 gave evenodd in the previous test.
    EXPECT_EQ(device->getFillStyle(&radial, 2), L"style=\"fill: url(#rg1); fill-rule: nonzero; \" ");
}

TEST(DeviceSVG, SymbolBars) {
    auto device = makeDevice(100, 100);
    const pzBasicStroke stroke(1.0f);   // square caps: the bar is drawn with flat ones
    const pzBasicPaint black(S{0}, S{0}, S{0});
    // No stroke-linecap appears, since the flat cap the bars are drawn with is the SVG default.
    const std::wstring style = L"\tstyle=\"stroke: #000000; stroke-miterlimit: 10; fill: none;\" />\n\n";
    // The left bar ends at the given point, from 10 - 7 = 3 to 10. The horizontal bar below is
    // centred on it, from 10 - 3.5 = 6.5 to 13.5.
    EXPECT_EQ(appended(*device, [&] { device->drawSymbol(&stroke, &black, nullptr, pzBasicSymbol::kLeftBar, 7, 10, 20); }),
              L"<line x1=\"3\" y1=\"20\" x2=\"10\" y2=\"20\" \n" + style);
    EXPECT_EQ(appended(*device, [&] { device->drawSymbol(&stroke, &black, nullptr, pzBasicSymbol::kHBar, 7, 10, 20); }),
              L"<line x1=\"6.5\" y1=\"20\" x2=\"13.5\" y2=\"20\" \n" + style);
    EXPECT_EQ(stroke.getLineCap(), pzStrokeOLD::kCapSquare);   // the lent stroke is not changed
    // Type 19 lies just past the range of 1 to 18 that another test draws in full. Both values
    // must write nothing, even with a fill paint given.
    for (const std::int16_t type : {pzBasicSymbol::kNone, std::int16_t{19}}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(appended(*device, [&] { device->drawSymbol(&stroke, &black, &black, type, 7, 10, 20); }), L"");
    }
    // A stroke of width 0 suppresses the whole symbol, its fill included.
    const pzBasicStroke invisible(0.0f);
    EXPECT_EQ(appended(*device, [&] { device->drawSymbol(&invisible, &black, &black, pzBasicSymbol::kSquare, 7, 10, 20); }),
              L"");
}

TEST(DeviceSVG, FilledSymbolWithGradientsWritesTwoDefinitionsInOrder) {
    auto device = makeDevice(100, 100);
    const pzBasicStroke stroke(1.0f);
    pzLinearGradient fill(0.0, false);
    fill.addColor(255, 0, 0, 255, 0.0f);
    fill.addColor(0, 0, 255, 255, 1.0f);
    pzLinearGradient border(0.0, false);
    border.addColor(0, 0, 0, 255, 0.0f);
    border.addColor(0, 255, 0, 255, 1.0f);
    // Both definitions are expected ahead of both elements, and the fill ahead of the border, so
    // that the border is painted on top.
    const std::wstring text =
        appended(*device, [&] { device->drawSymbol(&stroke, &border, &fill, pzBasicSymbol::kSquare, 4, 10, 20); });
    const std::size_t lg1 = text.find(L"id=\"lg1\"");
    const std::size_t lg2 = text.find(L"id=\"lg2\"");
    const std::size_t fillElement = text.find(L"fill: url(#lg1)");
    const std::size_t borderElement = text.find(L"stroke: url(#lg2)");
    // npos is the largest value of its type, so a missing border element would satisfy the last
    // EXPECT_LT. These checks have to come before the comparisons.
    ASSERT_NE(lg1, std::wstring::npos);
    ASSERT_NE(lg2, std::wstring::npos);
    ASSERT_NE(fillElement, std::wstring::npos);
    ASSERT_NE(borderElement, std::wstring::npos);
    EXPECT_LT(lg1, lg2);
    EXPECT_LT(lg2, fillElement);
    EXPECT_LT(fillElement, borderElement);
    // A size of 4 around (10, 20) reaches 2 to each side: x from 8 to 12 and y from 18 to 22.
    EXPECT_NE(text.find(L"d=\"M 8 22 L 12 22 L 12 18 L 8 18 Z\""), std::wstring::npos);   // from the bottom left
    // The caller's paints keep their stops.
    EXPECT_EQ(fill.getNthOffset(1), 1.0f);
    EXPECT_EQ(border.getNthOffset(0), 0.0f);
}

TEST(DeviceSVG, TextLinesAndRotation) {
    auto device = makeDevice(100, 100);
    FixedFont font;
    const pzBasicPaint black(S{0}, S{0}, S{0});
    const float box[4] = {10, 20, 50, 60};
    // The first line sits at 20 + 11 = 31 and the second at 31 + 14 = 45. The empty line between
    // the two returns thus writes no element and takes up no height here.
    const std::wstring text = appended(*device, [&] {
        device->drawText2D(L"w1\r\rw2", &font, &black, box, pzTextOLD::kHLeft, pzTextOLD::kVTop, 0.0f);
    });
    EXPECT_NE(text.find(L"<text x=\"10\" y=\"31\" \n"), std::wstring::npos) << narrow(text);
    EXPECT_NE(text.find(L"<text x=\"10\" y=\"45\" \n"), std::wstring::npos);
    EXPECT_EQ(text.find(L"<text", text.find(L"y=\"45\"")), std::wstring::npos);   // two elements only
    // The angle arrives in radians and is written in degrees, turning about the box's centre: (10
    // + 50) / 2 = 30 and (20 + 60) / 2 = 40. Right-aligned text has its x at the box's right edge,
    // 50.
    const std::wstring rotated = appended(*device, [&] {
        device->drawText2D(L"a", &font, &black, box, pzTextOLD::kHRight, pzTextOLD::kVTop, 1.5707964f);
    });
    EXPECT_NE(rotated.find(L"<text x=\"50\" y=\"31\" transform=\"rotate(90,30,40)\" \n"), std::wstring::npos)
        << narrow(rotated);
    // Text painted with a shadow writes nothing, unlike lines, which are drawn shifted by the
    // shadow's offset.
    const pzShadowOLD shadow(&black, 3, 3);
    EXPECT_EQ(appended(*device, [&] {
                  device->drawText2D(L"a", &font, &shadow, box, pzTextOLD::kHLeft, pzTextOLD::kVTop, 0.0f);
              }),
              L"");
}

TEST(DeviceSVG, LinesPolygonsAndTheirEdgeCases) {
    auto device = makeDevice(100, 100);
    const pzBasicStroke stroke(1.0f);
    const pzBasicPaint black(S{0}, S{0}, S{0});
    // The ends are only 0.0005 apart in each direction, which counts as a line without length.
    EXPECT_EQ(appended(*device, [&] { device->drawLine2D(&stroke, &black, 10, 20, 10.0005f, 20.0005f, nullptr); }),
              L"");
    // The points are taken in pairs, so five of them give two lines and the last is dropped. The
    // style is written once, on the group, not on each line.
    const std::wstring group =
        appended(*device, [&] { device->drawLineArray2D(&stroke, &black, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, nullptr); });
    EXPECT_EQ(group, L"<g style=\"stroke: #000000; stroke-linecap: square; stroke-miterlimit: 10; fill: none;\" >\n"
                     L"\t<line x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\" />\n"
                     L"\t<line x1=\"2\" y1=\"2\" x2=\"3\" y2=\"3\" />\n</g>\n");
    // A single point makes no polygon, even when it is to be closed.
    EXPECT_EQ(appended(*device, [&] { device->drawPolygon2D(&stroke, &black, {4}, {5}, nullptr, true); }), L"");
    // The offset of (2, 3) is added to both ends: 0, 0 becomes 2, 3 and 10, 0 becomes 12, 3.
    const pzShadowOLD shadow(&black, 2, 3);
    const std::wstring shadowLine =
        appended(*device, [&] { device->drawLine2D(&stroke, &shadow, 0, 0, 10, 0, nullptr); });
    EXPECT_NE(shadowLine.find(L"x1=\"2\" y1=\"3\" x2=\"12\" y2=\"3\""), std::wstring::npos);
}

TEST(DeviceSVG, FileTargetReceivesTheDocumentAsUTF8) {
    auto device = makeDevice(10, 10);
    device->setTitle(L"\u00e9");
    device->addTarget(pzExternal::kFile);
    device->addTarget(7);   // unknown kinds add nothing
    ASSERT_EQ(device->getNumOfTargets(), 1);
    const std::filesystem::path path = pztest::scratchDir("svg-file") / "out.svg";
    // The cast holds because the unknown kind above added nothing, which leaves the file target as
    // the last one.
    auto* target = static_cast<pzWriteFileMAC*>(device->getLastTarget());
    target->setFileName(path.string().size() ? std::wstring(path.wstring()) : std::wstring());
    target->setFileFlag(pzWriteFile::kReplace);
    device->open();
    device->close();
    ASSERT_FALSE(device->isError());
    // Read as raw bytes, because the encoding itself is being checked: U+00E9 must arrive as the
    // two bytes C3 A9.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(bytes.find("<title>\xC3\xA9</title>"), std::string::npos);
    EXPECT_EQ(bytes.substr(0, 5), "<?xml");
    EXPECT_TRUE(pztest::run("xmllint --noout --nonet " + pztest::shellQuote(path.string())).ok());
}

// A picture of the given source kind mapped as tiles of 10 x 10 over the target.
std::unique_ptr<pzImageOLD> tiledPicture(std::int16_t sourceKind, const float* target) {
    auto image = std::make_unique<pzImageOLD>(static_cast<const pzUserSettings*>(nullptr));
    image->createSource(sourceKind);
    image->createMapping();
    const float anchor[4] = {0, 0, 10, 10};
    // The tiles are laid out from the target's top left corner, so a target that is no multiple of
    // 10 is cut at its right or bottom edge.
    image->getMapping()->setUpDestinationRect(target, anchor, Trelvin::pzAlignment::kTopLeft);
    return image;
}

std::size_t countOf(const std::wstring& text, const std::wstring& part) {
    std::size_t count = 0;
    // The search resumes one character after each hit, so overlapping occurrences would be counted
    // as well.
    for (std::size_t at = text.find(part); at != std::wstring::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(DeviceSVG, FilePicturesAreLinkedTileByTile) {
    auto device = makeDevice(100, 100);
    // A width of 25 needs three columns and a height of 20 two rows, hence six images. The last
    // column keeps only 25 - 20 = 5 of its width.
    const float target[4] = {0, 0, 25, 20};
    auto image = tiledPicture(pzExternal::kFile, target);
    // The picture is only linked by its path, so the file need not exist. The ampersand shows that
    // the path is escaped in the attribute.
    image->getSource()->setInfo(L"/pics/a&b.png");
    const std::wstring text = appended(*device, [&] { device->drawImage(image.get()); });
    EXPECT_EQ(countOf(text, L"<image"), 6u) << narrow(text);
    EXPECT_EQ(text.find(L"<image xlink:href=\"/pics/a&amp;b.png\"\n\tx=\"0\" y=\"0\" width=\"10\" height=\"10\" />\n\n"),
              0u);
    // The third tile of the first row reaches past the destination: only its visible part.
    EXPECT_NE(text.find(L"x=\"20\" y=\"0\" width=\"5\" height=\"10\" />"), std::wstring::npos);
    EXPECT_NE(text.find(L"x=\"10\" y=\"10\" width=\"10\" height=\"10\" />"), std::wstring::npos);
    EXPECT_FALSE(device->isError());

    // From here on the same picture takes another route, and drawing it writes nothing.
    image->createBitmap();   // a picture held as pixels is not embedded
    EXPECT_EQ(appended(*device, [&] { device->drawImage(image.get()); }), L"");
}

TEST(DeviceSVG, GradientPicturesFillEachTile) {
    auto device = makeDevice(100, 100);
    const float target[4] = {0, 0, 20, 10};
    auto image = tiledPicture(pzExternal::kResource, target);
    // This resource id selects a gradient, so each tile becomes a filled path instead of a linked
    // image.
    static_cast<pzReadResource*>(image->getSource())->setResourceID(pzReadResource::kPictureResourceID + 1);
    const std::wstring text = appended(*device, [&] { device->drawImage(image.get()); });
    // Each of the two tiles has its own definition, since a gradient is laid out over the bounds
    // of the shape it fills.
    EXPECT_EQ(countOf(text, L"<defs>"), 2u) << narrow(text);
    EXPECT_NE(text.find(L"\td=\"M 0 10 H 10 V 0 H 0 Z\" \n"), std::wstring::npos);
    EXPECT_NE(text.find(L"\td=\"M 10 10 H 20 V 0 H 10 Z\" \n"), std::wstring::npos);
    EXPECT_FALSE(device->isError());

    // The right edge of 0.9 becomes 1, and 1 - 0.3 leaves 0.7. A tile less than one unit wide is
    // refused with an error and writes nothing.
    const float thin[4] = {0.3f, 0, 0.9f, 10};   // 0.7 wide once the mapping rounds the right edge
    auto narrowImage = tiledPicture(pzExternal::kResource, thin);
    static_cast<pzReadResource*>(narrowImage->getSource())->setResourceID(pzReadResource::kPictureResourceID + 1);
    EXPECT_EQ(appended(*device, [&] { device->drawImage(narrowImage.get()); }), L"");
    ASSERT_TRUE(device->isError());
    EXPECT_EQ(device->getError()->getErrorCode(), pzError::kDivisionByZero);
}

// A font whose family name needs escaping, with the fixed metrics.
class AwkwardFont : public FixedFont {
public:
    // The ampersand and the double quotes would break the style attribute if they were written as
    // they are.
    std::wstring getName() const override { return L"a&b \"c\""; }
};

// Rather than exact text, this test asks whether awkward input of many kinds still gives a
// document that parses and renders. A new kind of element should be added between open and close.
TEST(DeviceSVG, EveryKindOfElementMakesAValidRenderableDocument) {
    auto device = makeDevice(120, 80);
    device->setTitle(L"T & <t>");
    device->setComment(L"--x--");
    const std::filesystem::path svg = pztest::scratchDir("svg-all") / "all.svg";
    device->addTarget(pzExternal::kFile);
    auto* file = static_cast<pzWriteFileMAC*>(device->getLastTarget());
    file->setFileName(svg.wstring());
    file->setFileFlag(pzWriteFile::kReplace);
    device->open();
    const pzBasicStroke stroke(2.0f);
    const pzBasicPaint black(S{0}, S{0}, S{0});
    const pzBasicPaint translucent(S{0}, S{128}, S{0}, S{100});
    pzRadialGradient radial(Trelvin::pzPoint2D(0.5, 0.5), 1.0, true);
    radial.addColor(255, 0, 0, 255, 0.0f);
    radial.addColor(0, 0, 255, 128, 1.0f);
    pzLinearGradient empty(0.3, true);   // no stops: paints nothing
    const pzShadowOLD shadow(&translucent, 2, 2);
    const float box[4] = {5, 5, 60, 40};
    // An intersection with no earlier clip is accepted. The triangle that follows then replaces
    // this rectangle.
    device->setClipRect(box, pzDevice_OLD::kRegionIntersection);
    device->setClipRegion({M, L, L, Z}, {0, 100, 0}, {0, 0, 70}, pzDevice_OLD::kWindingNonZero,
                          pzDevice_OLD::kRegionNew);
    // Runs through the symbol types 1 to 18, once with a shadow and once with border and fill. At
    // 6 units apart they end at x = 108, inside the width of 120.
    for (std::int16_t type = 1; type <= 18; ++type) {
        const float x = static_cast<float>(6 * type);
        device->drawSymbol(&stroke, &shadow, type, 5, x, 50);
        device->drawSymbol(&stroke, &black, &radial, type, 5, x, 50);
    }
    device->resetClipRegion();
    device->fillPolygon2D(&empty, {0, 10, 10}, {0, 0, 10}, box, pzDevice_OLD::kWindingEvenOdd);
    device->drawPolygon2D(&stroke, &shadow, {0, 10, 10}, {0, 0, 10}, box, false);
    device->drawPath2D(&stroke, &radial, {M, L, 4, 5, Z}, {0, 10, 12, 14, 16, 18}, {0, 0, 3, 5, 6, 7}, box);
    device->drawLineArray2D(&stroke, &shadow, {0, 5, 10, 15}, {70, 70, 75, 75}, box);
    AwkwardFont font;
    // The last character lies above U+FFFF and is stored in a single wchar_t, which is 32 bits
    // wide on macOS. It must come out as one reference, &#x1f600;, and not as two halves.
    device->drawText2D(L"a<&>\u00e9\u20ac" + std::wstring(1, static_cast<wchar_t>(0x1F600)) + L"\rz", &font, &radial, box,
                       pzTextOLD::kHCenter, pzTextOLD::kVTop, 0.5f);
    const float target[4] = {70, 10, 90, 30};
    auto picture = tiledPicture(pzExternal::kFile, target);
    // A space, quotes and an ampersand in one path, which must neither end the attribute early nor
    // make the document invalid.
    picture->getSource()->setInfo(L"/no where/\"q\"&.png");
    device->drawImage(picture.get());
    device->close();

    const std::wstring& text = device->getDocumentText();
    EXPECT_EQ(text.find(L"--x"), std::wstring::npos);
    EXPECT_EQ(text.find(L"stroke-dasharray: ;"), std::wstring::npos);
    EXPECT_NE(text.find(L"&#x1f600;"), std::wstring::npos);
    EXPECT_NE(text.find(L"font-family: 'a&amp;b &quot;c&quot;'"), std::wstring::npos) << narrow(text);
    // The tools below read the file target's output, which can only be relied on if the device
    // reports no error.
    ASSERT_FALSE(device->isError());
    const pztest::RunResult lint = pztest::run("xmllint --noout --nonet " + pztest::shellQuote(svg.string()));
    EXPECT_TRUE(lint.ok()) << lint.output;
    const pztest::RunResult render =
        pztest::run("rsvg-convert -o " + pztest::shellQuote((svg.parent_path() / "all.png").string()) + " " +
                    pztest::shellQuote(svg.string()));
    EXPECT_TRUE(render.ok()) << render.output;
}

TEST(DeviceSVG, WritingStopsAtTheFirstFailingTarget) {
    const std::filesystem::path dir = pztest::scratchDir("svg-targets");
    const std::filesystem::path first = dir / "first.svg";
    const std::filesystem::path second = dir / "second.svg";
    // The temporary stream closes at once, so the file is already there when the device tries to
    // write to it.
    std::ofstream(first) << "kept";
    auto device = makeDevice(10, 10);
    device->addTarget(pzExternal::kFile);
    auto* failing = static_cast<pzWriteFileMAC*>(device->getLastTarget());
    failing->setFileName(first.wstring());
    // With this flag an existing file is an error, not something to overwrite, so the first target
    // fails.
    failing->setFileFlag(pzWriteFile::kThrowError);
    device->addTarget(pzExternal::kFile);
    // This target could be written without trouble. It is added second so that its absence
    // afterwards shows that the failure ended the writing.
    static_cast<pzWriteFileMAC*>(device->getLastTarget())->setFileName(second.wstring());
    device->open();
    device->close();
    ASSERT_TRUE(device->isError());
    EXPECT_EQ(device->getError()->getErrorCode(), pzError::kFileExistError);
    EXPECT_FALSE(std::filesystem::exists(second));
    EXPECT_EQ(device->getDocumentText().substr(0, 5), L"<?xml");   // the document survives
}

TEST(DeviceSVG, ClipboardTargetReceivesTheDocumentAsText) {
    // The clipboard is shared by the whole process. Clearing it first makes the count of one
    // flavour meaningful, and clearing it at the end leaves nothing behind for other tests.
    ClipboardClear();
    auto device = makeDevice(10, 10);
    device->setDescription(L"\u20ac");
    device->addTarget(pzExternal::kClipboard);
    device->open();
    device->close();
    ASSERT_FALSE(device->isError());
    // This is a reference to the list, not a copy, so it is read before the clipboard is cleared
    // again.
    const std::vector<ClipboardFlavor>& flavors = ClipboardGetFlavors();
    ASSERT_EQ(flavors.size(), 1u);
    const std::string text(flavors[0].bytes.begin(), flavors[0].bytes.end());
    EXPECT_EQ(text.substr(0, 5), "<?xml");
    // The clipboard text is UTF-8 like the file: U+20AC arrives as the three bytes E2 82 AC.
    EXPECT_NE(text.find("<desc>\xE2\x82\xAC</desc>"), std::string::npos);
    ClipboardClear();
}

} // namespace
