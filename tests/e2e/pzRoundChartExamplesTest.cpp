// The example scripts of the round and free-standing chart forms run whole through the
// command-line host: a three-dimensional pie with explodes and every kind of label, a
// three-dimensional doughnut, a radar chart drawn as a rose, a scatter chart of x/y values and
// bubbles sized by diameter. Each saved file passes the tool that reads its format and shows
// the picture stream's chart; pixels well inside the drawn shapes, placed by the chart's own
// layout, show the series' and items' colours, the darker sides and the background between.
#include "pzChartProbes.h"
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using pzprobe::AxisMap;
using pzprobe::Blob;
using pzprobe::fitMap;
using pzprobe::Format;
using pzprobe::Rgb;
using pzprobe::SvgText;
using pzprobe::svgTexts;

constexpr double kPi = 3.14159265358979;

// Series 1 and 2, and the third and fourth item colours that pie slices take.
constexpr Rgb kRed = {255, 49, 0};
constexpr Rgb kBlue = {0, 0, 222};
constexpr Rgb kYellow = {255, 255, 0};
constexpr Rgb kOchre = {206, 156, 0};
constexpr Rgb kWhite = {255, 255, 255};

// The sides and walls of three-dimensional slices: their top's colour a quarter darker.
Rgb darker(const Rgb& c) {
    return {c[0] * 3 / 4, c[1] * 3 / 4, c[2] * 3 / 4};
}

std::string quoted(const fs::path& path) {
    return pztest::shellQuote(path.string());
}

struct Point {
    double x = 0.0;
    double y = 0.0;
};

// The point of an ellipse in a direction given in degrees clockwise from twelve o'clock.
Point onEllipse(Point centre, double rx, double ry, double degrees) {
    const double a = degrees * kPi / 180.0;
    return {centre.x + rx * std::sin(a), centre.y - ry * std::cos(a)};
}

Point below(Point p, double dy) {
    return {p.x, p.y + dy};
}

std::string rgbAt(const pze2e::Pixels& p, Point at) {
    const int x = static_cast<int>(std::lround(at.x));
    const int y = static_cast<int>(std::lround(at.y));
    return std::to_string(p.channel(x, y, 0)) + " " + std::to_string(p.channel(x, y, 1)) + " " +
           std::to_string(p.channel(x, y, 2));
}

// A colour that must show at a point well inside a shape.
struct Probe {
    std::string what;
    Point at;
    Rgb rgb;
};

void expectProbes(const pze2e::Pixels& pixels, const std::vector<Probe>& probes, int tolerance) {
    ASSERT_FALSE(pixels.empty());
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.what << " at " << p.at.x << "," << p.at.y);
        EXPECT_TRUE(pzprobe::colourNear(pixels, p.at.x, p.at.y, p.rgb, tolerance, 0)) << rgbAt(pixels, p.at);
    }
}

struct Example {
    const char* script;
    const char* saved;
    Format format;
    int width, height;
};

const Example kPieLabels = {"chart-pie-labels.txt", "chart-pie-labels.svg", Format::Svg, 500, 400};
const Example kDoughnut3D = {"chart-doughnut-3d.txt", "chart-doughnut-3d.pdf", Format::Pdf, 400, 400};
const Example kRose = {"chart-rose.txt", "chart-rose.jpg", Format::Jpeg, 400, 400};
const Example kScatter2D = {"chart-scatter2d.txt", "chart-scatter2d.png", Format::Png, 400, 300};
const Example kBubbleDiameter = {"chart-bubble-diameter.txt", "chart-bubble-diameter.svg", Format::Svg, 400, 300};

// One example run through the host: the run, its picture stream and its saved file's pixels.
struct Drawn {
    pze2e::HostRun run;
    pze2e::Pixels png;
    pze2e::Pixels file;
};

// Each example runs once per test process; the tests that probe it share the run.
const Drawn& drawn(const Example& e) {
    static std::map<std::string, Drawn> runs;
    const auto found = runs.find(e.script);
    if (found != runs.end())
        return found->second;
    Drawn d;
    d.run = pze2e::runScript(std::string("round-") + e.saved, pze2e::exampleScript(e.script));
    if (d.run.exitCode == 0) {
        d.png = pze2e::decode(d.run.out / "picture.png", e.width, e.height);
        const fs::path saved = d.run.database / e.saved;
        if (fs::exists(saved))
            d.file = pzprobe::checkedPixels(saved, e.format, e.width, e.height);
    }
    return runs.emplace(e.script, std::move(d)).first->second;
}

struct SvgLine {
    double x1, y1, x2, y2;
};

std::vector<SvgLine> svgLines(const std::string& svg) {
    std::vector<SvgLine> out;
    for (std::size_t at = svg.find("<line"); at != std::string::npos; at = svg.find("<line", at + 1)) {
        const std::string element = svg.substr(at, svg.find('>', at) - at);
        out.push_back({pzprobe::svgAttribute(element, "x1"), pzprobe::svgAttribute(element, "y1"), pzprobe::svgAttribute(element, "x2"),
                       pzprobe::svgAttribute(element, "y2")});
    }
    return out;
}

// The pie of chart-pie-labels.txt as its layout places it. The chart's margins leave a square
// of 380 units in the middle of the 500 x 400 drawing (the labels fit beside it). A depth of
// 30 percent of the radius is 57 units; the depth and the depth explode of 60 percent of it
// take 1.6 x 57 off the ellipse's height at the frame's bottom, and the radial explode of 15
// percent shrinks the ellipse by 1 / 1.15 about its centre: 330 x 252 units about (250, 246),
// the bottom face. The slices' tops lie the depth higher, about (250, 189). Values 40, 30, 20
// and 10 of 100 run clockwise from twelve o'clock: North 0-144 degrees, South 144-252, East
// 252-324 and West 324-360.
constexpr double kPieRx = 165.0;
constexpr double kPieRy = 126.0;
constexpr double kPieDepth = 57.0;
constexpr Point kPieBottom = {250.0, 246.0};
constexpr Point kPieTop = {250.0, 189.0};
// North, the largest, goes out 15 percent of the radius along its middle (72 degrees), in
// whole units: 24 right and 6 up; West, the smallest, rises 60 percent of the depth: 34 units.
// The labels take the explodes unrounded: 24.78 units out (vertically scaled by 252 / 330)
// and 34.2 up.
constexpr Point kNorthTop = {274.0, 183.0};
constexpr Point kWestTop = {250.0, 155.0};
constexpr double kNorthOut = 330.43 * 0.005 * 15;
constexpr double kWestUp = 0.6 * kPieDepth;

} // namespace

TEST(RoundChartExamples, EveryExampleSavesAFileItsToolReadsShowingThePictureStreamsChart) {
    for (const Example* e : {&kPieLabels, &kDoughnut3D, &kRose, &kScatter2D, &kBubbleDiameter}) {
        SCOPED_TRACE(e->script);
        const Drawn& d = drawn(*e);
        ASSERT_EQ(d.run.exitCode, 0) << d.run.err;
        EXPECT_EQ(d.run.err, "");
        EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(d.run.out / "picture.png")).ok());
        ASSERT_FALSE(d.png.empty());
        ASSERT_FALSE(d.file.empty()) << "no readable " << e->saved;
        // Not a blank picture: a fair share of it is neither the white background nor grey.
        int coloured = 0;
        for (int y = 0; y < d.png.height; ++y)
            for (int x = 0; x < d.png.width; ++x)
                coloured += (d.png.channel(x, y, 0) != d.png.channel(x, y, 1) ||
                             d.png.channel(x, y, 1) != d.png.channel(x, y, 2))
                                ? 1
                                : 0;
        EXPECT_GT(coloured, d.png.width * d.png.height / 200);
        switch (e->format) {
        case Format::Png:
            // The same rasteriser on the same page: the same pixels.
            EXPECT_EQ(pze2e::differingShare(d.png, d.file, 0), 0.0);
            break;
        case Format::Jpeg:
            // Lossy: ringing beside the edges and the thin lines averages out over blocks.
            EXPECT_LT(pze2e::differingShare(pze2e::blockAverages(d.png, 4), pze2e::blockAverages(d.file, 4), 24), 0.01);
            EXPECT_LT(pze2e::differingShare(d.png, d.file, 48, 2), 0.05);
            break;
        case Format::Svg:
            // Another rasteriser smooths the edges its own way and sets the texts in its own
            // fonts: pixel for pixel only some edges and glyphs differ, and in blocks, in which
            // glyph edges a pixel apart count for little, nothing.
            EXPECT_LT(pze2e::differingShare(d.png, d.file, 40, 2), 0.01);
            EXPECT_LT(pze2e::differingShare(pze2e::blockAverages(d.png, 8), pze2e::blockAverages(d.file, 8), 40), 0.002);
            break;
        case Format::Pdf:
            // The page is one picture of the drawing, which the page rasteriser resamples:
            // every border line's edges come out smoothed, the areas between them alike.
            EXPECT_LT(pze2e::differingShare(d.png, d.file, 40, 2), 0.05);
            EXPECT_LT(pze2e::differingShare(pze2e::blockAverages(d.png, 8), pze2e::blockAverages(d.file, 8), 40), 0.01);
            break;
        }
    }
}

TEST(RoundChartExamples, AThreeDimensionalPieShowsEachSliceItsSidesAndTheGapsOfItsExplodes) {
    const Drawn& d = drawn(kPieLabels);
    ASSERT_EQ(d.run.exitCode, 0) << d.run.err;
    const std::vector<Probe> probes = {
        // Each slice's top halfway out along its middle, clear of its inner label at the rim.
        {"North's top", onEllipse(kNorthTop, kPieRx / 2, kPieRy / 2, 72), kRed},
        {"South's top", onEllipse(kPieTop, kPieRx / 2, kPieRy / 2, 198), kBlue},
        {"East's top", onEllipse(kPieTop, kPieRx / 2, kPieRy / 2, 288), kYellow},
        {"West's top, lifted", onEllipse(kWestTop, kPieRx / 2, kPieRy / 2, 342), kOchre},
        // The rims at the front drop the depth below the tops' edges.
        {"North's rim", below(onEllipse(kNorthTop, kPieRx, kPieRy, 115), kPieDepth / 2), darker(kRed)},
        {"South's rim", below(onEllipse(kPieTop, kPieRx, kPieRy, 198), kPieDepth / 2), darker(kBlue)},
        // Lifted by 34 units, West shows the upper 34 units of its cut face at 324 degrees
        // above East's top edge; halfway along it, 17 units below West's edge.
        {"West's cut face", below(onEllipse(kWestTop, kPieRx / 2, kPieRy / 2, 324), 17), darker(kOchre)},
        // West's right edge runs up from its centre at x 250, North's left edge up from 274.
        {"between West and North", {262, 100}, kWhite},
        // Below the tops, between South's rim at 144 degrees (x 347) and North's cut face,
        // whose lower edge runs from (274, 240) to (371, 342).
        {"between South's and North's sides", {353, 330}, kWhite},
    };
    expectProbes(d.png, probes, 4);
    // The saved SVG, rasterised elsewhere, shows them too.
    expectProbes(d.file, probes, 12);
}

TEST(RoundChartExamples, ThePiesLabelsHangOnLeaderLinesFromTheirSlicesAndShowTheirTexts) {
    const Drawn& d = drawn(kPieLabels);
    ASSERT_EQ(d.run.exitCode, 0) << d.run.err;
    const std::string svg = pze2e::readText(d.run.database / kPieLabels.saved);
    const std::vector<SvgText> texts = svgTexts(svg);
    const auto textAt = [&](const std::string& text) -> const SvgText* {
        for (const SvgText& t : texts)
            if (t.text == text)
                return &t;
        return nullptr;
    };
    // The centre shows the total; each slice its own region's name inside, used in turn.
    for (const char* shown : {"Total 100", "North", "South", "East", "West"}) {
        SCOPED_TRACE(shown);
        EXPECT_NE(textAt(shown), nullptr);
    }
    // One straight leader line per outer label: each slice's line ends 5 percent of the
    // radius outside the rim at the slice's middle (on the tops' ellipse in the upper half,
    // on the bottom face's in the lower half, moved with the slice's explodes), and its
    // value hangs at the line's other end, level with it.
    struct Leader {
        const char* value;
        Point centre;   // the ellipse the line ends at
        double degrees;
    };
    const Leader leaders[] = {
        {"40", onEllipse(kPieTop, kNorthOut, kNorthOut * kPieRy / kPieRx, 72), 72},
        {"30", kPieBottom, 198},
        {"20", kPieTop, 288},
        {"10", below(kPieTop, -kWestUp), 342},
    };
    const std::vector<SvgLine> lines = svgLines(svg);
    ASSERT_EQ(lines.size(), 4u) << svg;
    double leftStart = -1.0;
    for (const Leader& l : leaders) {
        SCOPED_TRACE(l.value);
        const Point end = onEllipse(l.centre, (kPieRx + 0.5) * 1.05, (kPieRy + 0.5) * 1.05, l.degrees);
        const auto line = std::find_if(lines.begin(), lines.end(), [&](const SvgLine& s) {
            return std::abs(s.x2 - end.x) <= 1.5 && std::abs(s.y2 - end.y) <= 1.5;
        });
        ASSERT_NE(line, lines.end()) << "no line ends at " << end.x << "," << end.y;
        EXPECT_EQ(line->y1, line->y2);
        const bool right = l.degrees < 180;
        if (right) {
            EXPECT_GT(line->x1, end.x);
        } else {
            // All labels of the left side hang from one column, clear of the pie's left edge.
            EXPECT_LT(line->x1, kPieTop.x - kPieRx - 20);
            if (leftStart < 0)
                leftStart = line->x1;
            EXPECT_EQ(line->x1, leftStart);
        }
        const SvgText* value = textAt(l.value);
        ASSERT_NE(value, nullptr);
        // Level with it: the baseline of the 9-unit text lies about 3 units below its middle.
        EXPECT_NEAR(value->y - 3, line->y1, 2.0);
        EXPECT_TRUE(right ? value->x > line->x1 : value->x < line->x1) << value->x;
        // The picture stream draws the line: dark halfway along it.
        const Point middle = {(line->x1 + line->x2) / 2, line->y1 - 0.5};
        EXPECT_TRUE(pzprobe::colourNear(d.png, middle.x, middle.y, {96, 96, 96}, 96, 1)) << rgbAt(d.png, middle);
    }
}

// chart-doughnut-3d.txt in a 400 x 400 drawing: the margins leave a square of 380 units; the
// depth of 30 percent of the radius is 57 units off its height, rounded to an even 322. The
// tops lie around (200, 171) with semi-axes 190 and 161, the hole half of them: 95 and 81.
// Values 30, 20, 10 of 60: red 0-180 degrees, blue 180-300, yellow 300-360.
TEST(RoundChartExamples, AThreeDimensionalDoughnutShowsItsSidesItsInnerWallsAndItsHole) {
    const Drawn& d = drawn(kDoughnut3D);
    ASSERT_EQ(d.run.exitCode, 0) << d.run.err;
    const Point top = {200, 171};
    const double rx = 190, ry = 161, hx = 95, hy = 81, depth = 57;
    const std::vector<Probe> probes = {
        // The ring's tops halfway between the hole and the rim, on each slice's middle.
        {"red top", onEllipse(top, (rx + hx) / 2, (ry + hy) / 2, 90), kRed},
        {"blue top", onEllipse(top, (rx + hx) / 2, (ry + hy) / 2, 240), kBlue},
        {"yellow top", onEllipse(top, (rx + hx) / 2, (ry + hy) / 2, 330), kYellow},
        // The outer sides at the front, half the depth below the rim.
        {"red outer side", below(onEllipse(top, rx, ry, 135), depth / 2), darker(kRed)},
        {"blue outer side", below(onEllipse(top, rx, ry, 225), depth / 2), darker(kBlue)},
        // The inner walls at the back of the hole, half the depth below the hole's far rim.
        {"red inner wall", below(onEllipse(top, hx, hy, 30), depth / 2), darker(kRed)},
        {"yellow inner wall", below(onEllipse(top, hx, hy, 330), depth / 2), darker(kYellow)},
        // Through the hole, below the walls (which end 57 units under its far rim at y 90)
        // and above its near rim at y 252: the background.
        {"the hole", {200, 200}, kWhite},
        {"the hole, lower", {200, 235}, kWhite},
        {"the hole, left", {150, 200}, kWhite},
    };
    expectProbes(d.png, probes, 4);
    // The saved PDF's page shows them too.
    expectProbes(d.file, probes, 10);
}

// chart-rose.txt: eight items, 5 3 6 2 5 4 6 1, each filling the sector from its own spoke
// to the next one (45 degrees on, clockwise from twelve o'clock) out to the chord at its value.
TEST(RoundChartExamples, AShiftedRadarChartFillsEachSectorOutToItsValueLikeARose) {
    const Drawn& d = drawn(kRose);
    ASSERT_EQ(d.run.exitCode, 0) << d.run.err;
    const std::vector<double> values = {5, 3, 6, 2, 5, 4, 6, 1};
    // The plot's centre and unit from the picture: the items of value 6 end on the spokes at
    // three and nine o'clock, those of value 5 start on the spokes at twelve and six o'clock.
    Blob fill;
    fill.left = fill.top = 1 << 20;
    for (const Blob& b : pzprobe::blobsOf(d.png, kRed, 4)) {
        fill.left = std::min(fill.left, b.left);
        fill.top = std::min(fill.top, b.top);
        fill.right = std::max(fill.right, b.right);
        fill.bottom = std::max(fill.bottom, b.bottom);
        fill.count += b.count;
    }
    ASSERT_GT(fill.count, 1000);
    const Point centre = {(fill.left + fill.right + 1) / 2.0, (fill.top + fill.bottom + 1) / 2.0};
    const double unit = (fill.right - fill.left + 1) / 12.0;
    EXPECT_NEAR((fill.bottom - fill.top + 1) / 10.0, unit, 0.3);
    EXPECT_GT(unit, 25.0);   // the plot fills most of the drawing
    EXPECT_NEAR(centre.x, 200, 4);
    EXPECT_NEAR(centre.y, 200, 4);
    std::vector<Probe> probes;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // On the sector's middle the chord lies cos(22.5 degrees) of the value out.
        const double middle = 45.0 * static_cast<double>(i) + 22.5;
        const double chord = values[i] * std::cos(22.5 * kPi / 180);
        const std::string item = "item " + std::to_string(i + 1);
        probes.push_back({item + " inside", onEllipse(centre, chord * 0.8 * unit, chord * 0.8 * unit, middle), kRed});
        // Half a unit beyond the value, between two grid circles: nothing else reaches there.
        if (values[i] < 6) {
            const double out = (values[i] + 0.5) * unit;
            probes.push_back({item + " beyond", onEllipse(centre, out, out, middle), kWhite});
        }
    }
    expectProbes(d.png, probes, 4);
    // Beside each spoke the fill steps from one item's value to the next one's: just before
    // spoke 3 (90 degrees) the second item reaches 3, just after it the third reaches 6.
    const double r45 = 4.5 * unit;
    expectProbes(d.png,
                 {{"before the step", onEllipse(centre, r45, r45, 85), kWhite},
                  {"after the step", onEllipse(centre, r45, r45, 95), kRed}},
                 4);
}

// chart-scatter2d.txt: series 1 (crosses) at (1,2) (2,5) (4,3) (6,7) (9,8), series 2 (dots) at
// (2,9) (3,7) (5,8) (7,4) (8,1), both axes scaled 0 to 10.
TEST(RoundChartExamples, ScatterPointsSitAtTheirOwnXAndYOnStraightAxes) {
    const Drawn& d = drawn(kScatter2D);
    ASSERT_EQ(d.run.exitCode, 0) << d.run.err;
    // The dots, left to right, give the axes' mapping; every dot lies on it.
    const std::vector<Blob> dots = pzprobe::blobsOf(d.png, kBlue, 24);
    ASSERT_EQ(dots.size(), 5u);
    std::vector<double> px, py;
    for (const Blob& b : dots) {
        px.push_back(b.cx());
        py.push_back(b.cy());
    }
    const AxisMap x = fitMap({2, 3, 5, 7, 8}, px);
    const AxisMap y = fitMap({9, 7, 8, 4, 1}, py);
    EXPECT_LT(x.worst, 1.0);
    EXPECT_LT(y.worst, 1.0);
    EXPECT_GT(x.scale, 30.0);   // ten units across most of the drawing
    EXPECT_LT(y.scale, -22.0);  // and up most of its height
    // The axes lie at zero on that mapping: the y axis at x 0, the x axis at y 0.
    const Rgb black = {0, 0, 0};
    EXPECT_TRUE(pzprobe::colourNear(d.png, x.at(0), y.at(5), black, 100, 1));
    EXPECT_TRUE(pzprobe::colourNear(d.png, x.at(5), y.at(0), black, 100, 1));
    // Series 1's crosses cross at their points; no line joins them.
    const double sx[] = {1, 2, 4, 6, 9};
    const double sy[] = {2, 5, 3, 7, 8};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(testing::Message() << "(" << sx[i] << "," << sy[i] << ")");
        EXPECT_TRUE(pzprobe::colourNear(d.png, x.at(sx[i]), y.at(sy[i]), kRed, 24, 1));
        if (i > 0) {
            const double mx = x.at((sx[i] + sx[i - 1]) / 2);
            const double my = y.at((sy[i] + sy[i - 1]) / 2);
            EXPECT_FALSE(pzprobe::colourNear(d.png, mx, my, kRed, 60, 2));
        }
    }
}

// chart-bubble-diameter.txt: values 3 6 4 5 over four categories, sizes 1 2 3 4, the largest
// 40 units across. By diameter the others are 10, 20 and 30 across (by area they would be
// 20, 28 and 35).
TEST(RoundChartExamples, BubblesByDiameterGrowInProportionToTheirSizes) {
    const Drawn& d = drawn(kBubbleDiameter);
    ASSERT_EQ(d.run.exitCode, 0) << d.run.err;
    for (const pze2e::Pixels* pixels : {&d.png, &d.file}) {
        SCOPED_TRACE(pixels == &d.png ? "picture stream" : "SVG file");
        const std::vector<Blob> bubbles = pzprobe::blobsOf(*pixels, kRed, 24);
        ASSERT_EQ(bubbles.size(), 4u);
        std::vector<double> centresY;
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i + 1);
            const Blob& b = bubbles[static_cast<std::size_t>(i)];
            // The fill inside the one-unit border.
            const double across = 10.0 * (i + 1) - 1.0;
            EXPECT_NEAR(b.right - b.left + 1, across, 2.5);
            EXPECT_NEAR(b.bottom - b.top + 1, across, 2.5);
            EXPECT_TRUE(pzprobe::colourNear(*pixels, b.cx(), b.cy(), kRed, 8, 0));
            centresY.push_back(b.cy());
            // Shifted into the categories' middles: the centres evenly spaced.
            if (i > 1) {
                EXPECT_NEAR(b.cx() - bubbles[static_cast<std::size_t>(i) - 1].cx(),
                            bubbles[1].cx() - bubbles[0].cx(), 1.5);
            }
        }
        // Each centre at its value on the value axis, higher values higher up.
        const AxisMap values = fitMap({3, 6, 4, 5}, centresY);
        EXPECT_LT(values.worst, 1.0);
        EXPECT_LT(values.scale, -20.0);
    }
}
