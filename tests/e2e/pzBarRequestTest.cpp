// Whole requests with bar charts: stacked, solid and horizontal bars reach the picture stream
// and the files a script saves, and bad bar or Gantt input answers its error text.
#include "pzChartProbes.h"
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pze2e::rasteriseSvg;
using pze2e::rasterisePdf;
using pzprobe::SvgText;
using pzprobe::svgTexts;

struct Rgb {
    int r, g, b;
};

// The default fills of the first two series.
constexpr Rgb kSeries1{255, 49, 0};
constexpr Rgb kSeries2{0, 0, 222};

// A solid bar shows its top face at 87 % and its right face at 75 % of its fill's channels,
// truncated.
Rgb shaded(Rgb fill, int percent) { return {fill.r * percent / 100, fill.g * percent / 100, fill.b * percent / 100}; }

std::string quoted(const fs::path& path) { return pztest::shellQuote(path.string()); }

// A stretch of neighbouring pixels of one colour along a row or a column: its first
// coordinate along the line and its length.
struct Span {
    int start = 0;
    int length = 0;
    int end() const { return start + length; }   // one past the last pixel
    int middle() const { return start + length / 2; }
};

// The stretches of a colour along row y (across x) or along column x (across y), each at
// least minLength long: anti-aliased edges and the odd pixel of a border are left out.
std::vector<Span> spans(const pze2e::Pixels& p, bool alongRow, int fixed, Rgb c, int minLength = 3) {
    std::vector<Span> found;
    const int size = alongRow ? p.width : p.height;
    Span current{-1, 0};
    for (int at = 0; at <= size; ++at) {
        const bool hit = at < size && (alongRow ? pze2e::near(p, at, fixed, c.r, c.g, c.b, 6)
                                                : pze2e::near(p, fixed, at, c.r, c.g, c.b, 6));
        if (hit) {
            if (current.start < 0)
                current = {at, 0};
            ++current.length;
        } else if (current.start >= 0) {
            if (current.length >= minLength)
                found.push_back(current);
            current = {-1, 0};
        }
    }
    return found;
}

// The longest stretch of a colour along a line; length 0 when there is none.
Span longest(const std::vector<Span>& found) {
    Span best;
    for (const Span& s : found)
        if (s.length > best.length)
            best = s;
    return best;
}

// The pixels of a picture laid over white: the streams and the saved PNG and SVG leave the
// background transparent, and text and axis lines are dark, so they only show over white.
pze2e::Pixels overWhite(const fs::path& picture, int width, int height) {
    const fs::path flat = picture.string() + "-white.png";
    pztest::run("convert " + quoted(picture) + " -background white -alpha remove -alpha off " + quoted(flat));
    return pze2e::decode(flat, width, height);
}

// The number of pixels in a box that stand out from the colour around them (text on a bar
// or on the white background).
int inkPixels(const pze2e::Pixels& p, int left, int top, int right, int bottom, Rgb around) {
    int count = 0;
    for (int y = std::max(top, 0); y <= std::min(bottom, p.height - 1); ++y)
        for (int x = std::max(left, 0); x <= std::min(right, p.width - 1); ++x)
            count += pze2e::near(p, x, y, around.r, around.g, around.b, 80) ? 0 : 1;
    return count;
}

} // namespace

TEST(BarRequests, StackedBarsPileTheSecondSeriesOnTheFirst) {
    const pze2e::HostRun run = pze2e::runScript(
        "bar-stacked", "OpenDrawing(400;300)\nBarChart(stacked)\nChartData(50;50)\nScaling(y;linear;0;100)\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.out / "picture.png")).ok());
    const pze2e::Pixels pixels = pze2e::decode(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(pixels.empty());
    // One category whose stack of 50 + 50 fills the value range 0..100: the lower half of
    // the plot is series 1's piece, the upper half series 2's, whatever room the axes take.
    EXPECT_TRUE(pze2e::near(pixels, 200, 225, kSeries1.r, kSeries1.g, kSeries1.b, 4));
    EXPECT_TRUE(pze2e::near(pixels, 200, 75, kSeries2.r, kSeries2.g, kSeries2.b, 4));
}

TEST(BarRequests, BarsOverNumbersFillTheUnitEndingAtTheirX) {
    const pze2e::HostRun run = pze2e::runScript(
        "bar-xy", "OpenDrawing(400;300)\nBarChart2D()\nChartData(1 2 3;4 5 6)\nScaling(y;linear;0;10)\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels p = overWhite(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(p.empty());
    // x values 1, 2 and 3: the x axis starts one unit below the lowest, at 0, so the axis
    // holds three units and each bar (half a unit wide, a gap of 100 %) stands in the middle
    // of the unit that ends at its x: bars start at 1/4, 5/4 and 9/4 units.
    const std::vector<Span> bars = spans(p, true, 260, kSeries1);
    ASSERT_EQ(bars.size(), 3u);
    const double width = bars[0].length + 2;   // the borders cover a pixel on each side
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(bars[k].length, bars[0].length, 1);
        EXPECT_NEAR(bars[k].start - bars[0].start, 2 * width * static_cast<double>(k), 2);
    }
    // The y axis line, the plot's left edge, lies half a bar width left of the first bar.
    int axis = bars[0].start - 1;
    while (axis > 0 && !pze2e::near(p, axis, 260, 97, 97, 97, 60))
        --axis;
    EXPECT_NEAR(bars[0].start - 1 - axis, width / 2, 2);
    // Heights 4, 5 and 6 of 10 from one base.
    std::vector<Span> columns;
    for (const Span& bar : bars)
        columns.push_back(longest(spans(p, false, bar.middle(), kSeries1)));
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(columns[k].end(), columns[0].end(), 1);
        EXPECT_NEAR(columns[k].length, columns[2].length * (4.0 + static_cast<double>(k)) / 6.0, 3);
    }
}

// The solid example: values 40, 70, 100 and 30, 50, 60 over three categories, 60 % deep.
// Each bar is a box: a front face in the series' fill, and beside and above it the right
// and top faces, darker, as wide and as high as the depth: 0.007071 x 60 of the bar width.
void expectSolidBars(const pze2e::Pixels& p) {
    const Rgb top1 = shaded(kSeries1, 87);
    const Rgb right1 = shaded(kSeries1, 75);
    const Rgb top2 = shaded(kSeries2, 87);
    const Rgb right2 = shaded(kSeries2, 75);
    // A row low in the plot crosses every bar's front, and only the right faces of series 2:
    // series 1's right faces hide behind series 2's fronts, which stand right beside them.
    const int low = 250;
    const std::vector<Span> fronts1 = spans(p, true, low, kSeries1);
    const std::vector<Span> fronts2 = spans(p, true, low, kSeries2);
    const std::vector<Span> sides2 = spans(p, true, low, right2);
    ASSERT_EQ(fronts1.size(), 3u);
    ASSERT_EQ(fronts2.size(), 3u);
    ASSERT_EQ(sides2.size(), 3u);
    EXPECT_TRUE(spans(p, true, low, right1).empty());
    const double depth = 0.007071 * 60 * fronts1[0].length;
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "category " << k + 1);
        EXPECT_NEAR(fronts2[k].length, fronts1[0].length, 1);
        EXPECT_NEAR(fronts2[k].start, fronts1[k].end(), 3);   // side by side
        EXPECT_NEAR(sides2[k].start, fronts2[k].end(), 3);    // the side face follows the front
        EXPECT_NEAR(sides2[k].length, depth, 3);
    }
    // Up the middle of each front: the front, then the top face as high as the depth.
    const double values1[] = {40, 70, 100};
    std::vector<Span> columns;
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "category " << k + 1);
        const Span front = longest(spans(p, false, fronts1[k].middle(), kSeries1));
        const Span lid = longest(spans(p, false, fronts1[k].middle(), top1));
        ASSERT_GT(front.length, 0);
        ASSERT_GT(lid.length, 0);
        EXPECT_NEAR(lid.end(), front.start, 3);   // the top face sits on the front
        EXPECT_NEAR(lid.length, depth, 3);
        columns.push_back(front);
        // Series 1 stands higher than series 2 everywhere: between the two tops its right face
        // shows, darker, beside its front.
        const Span side = longest(spans(p, false, fronts1[k].end() + static_cast<int>(depth / 2), right1));
        EXPECT_GT(side.length, 8);
        // Series 2's top face sits on its own front.
        const Span front2 = longest(spans(p, false, fronts2[k].middle(), kSeries2));
        const Span lid2 = longest(spans(p, false, fronts2[k].middle(), top2));
        ASSERT_GT(lid2.length, 0);
        EXPECT_NEAR(lid2.end(), front2.start, 3);
    }
    // All fronts stand on one base; their heights follow the values.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(columns[k].end(), columns[2].end(), 1);
        EXPECT_NEAR(columns[k].length, columns[2].length * values1[k] / 100, 3);
    }
}

TEST(BarRequests, SolidBarsShowDarkerSideAndTopFacesAsDeepAsTheirDepth) {
    const pze2e::HostRun run = pze2e::runScript("bar-solid", pze2e::exampleScript("chart-bar-solid.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path png = run.database / "chart-bar-solid.png";
    const fs::path svg = run.database / "chart-bar-solid.svg";
    ASSERT_TRUE(fs::exists(png));
    ASSERT_TRUE(fs::exists(svg));
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(png)).ok());
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.out / "picture.png")).ok());
    EXPECT_TRUE(pztest::run("xmllint --noout --nonet " + quoted(svg)).ok());
    const pze2e::Pixels stream = pze2e::decode(run.out / "picture.png", 400, 300);
    const pze2e::Pixels saved = pze2e::decode(png, 400, 300);
    const pze2e::Pixels vector = pze2e::decode(rasteriseSvg(svg), 400, 300);
    for (const auto& [name, pixels] : {std::pair{"PNG stream", &stream}, {"saved PNG", &saved}, {"SVG", &vector}}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(pixels->empty());
        expectSolidBars(*pixels);
    }
    // The SVG draws the same picture: only anti-aliased edges and text may differ.
    EXPECT_LT(pze2e::differingShare(stream, vector, 40), 0.02);
}

// The horizontal example: stacks of 20 + 30, 35 + 25 and 50 + 40 over three categories,
// values 0..100 across the plot. Bars run along x from the plot's left edge; the categories
// stand one above the other, the first lowest, each band as high as the gap between two.
void expectHorizontalBars(const pze2e::Pixels& p) {
    // A column just right of the plot's left edge (the category labels take about 20 pixels)
    // crosses series 1's piece of every category.
    const std::vector<Span> bands = spans(p, false, 30, kSeries1);
    ASSERT_EQ(bands.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(bands[k].length, bands[0].length, 1);
        if (k > 0) {
            // A gap of 100 %: bands one bar width (its fill and a border pixel each side) apart.
            EXPECT_NEAR(bands[k].start - bands[k - 1].start, 2 * (bands[0].length + 2), 2);
        }
    }
    // Bands top down: categories 3, 2, 1. A row a quarter of a band above its middle misses
    // the labels, which sit on the middle.
    const double first[] = {50, 35, 20};
    const double second[] = {40, 25, 30};
    std::vector<Span> pieces1;
    std::vector<Span> pieces2;
    for (std::size_t k = 0; k < 3; ++k) {
        const int row = bands[k].start + bands[k].length / 4;
        pieces1.push_back(longest(spans(p, true, row, kSeries1)));
        pieces2.push_back(longest(spans(p, true, row, kSeries2)));
    }
    const double unit = (pieces1[0].length + 1) / 50.0;   // pixels per value unit
    EXPECT_GT(unit, 2.5);                                  // the value axis spans most of the width
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(testing::Message() << "band " << k);
        EXPECT_NEAR(pieces1[k].start, pieces1[0].start, 1);   // every stack starts at 0
        EXPECT_NEAR(pieces1[k].length + 1, first[k] * unit, 3);
        EXPECT_NEAR(pieces2[k].start, pieces1[k].end(), 3);   // the second piece continues the first
        EXPECT_NEAR(pieces2[k].length + 1, second[k] * unit, 3);
        // Each piece carries its value at its middle, and the stack's total stands beyond its
        // end: dark text pixels there, on the band's middle row.
        const int middle = bands[k].middle();
        const int x1 = pieces1[k].middle();
        const int x2 = pieces2[k].middle();
        const int end = pieces2[k].end();
        const Rgb background{255, 255, 255};
        EXPECT_GT(inkPixels(p, x1 - 8, middle - 5, x1 + 8, middle + 5, kSeries1), 5);
        EXPECT_GT(inkPixels(p, x2 - 8, middle - 5, x2 + 8, middle + 5, kSeries2), 5);
        EXPECT_GT(inkPixels(p, end + 3, middle - 5, end + 24, middle + 5, background), 5);
        // Above the labels the band's rows stay clear.
        EXPECT_EQ(inkPixels(p, end + 3, bands[k].start + 1, end + 24, bands[k].start + 6, background), 0);
    }
}

TEST(BarRequests, HorizontalBarsRunAlongXWithTheirLabelsAndTotals) {
    const pze2e::HostRun run = pze2e::runScript("bar-horizontal", pze2e::exampleScript("chart-bar-horizontal.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path png = run.database / "chart-bar-horizontal.png";
    const fs::path svg = run.database / "chart-bar-horizontal.svg";
    const fs::path pdf = run.database / "chart-bar-horizontal.pdf";
    for (const fs::path& file : {png, svg, pdf})
        ASSERT_TRUE(fs::exists(file)) << file;
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(png)).ok());
    EXPECT_TRUE(pztest::run("xmllint --noout --nonet " + quoted(svg)).ok());
    EXPECT_TRUE(pztest::run("qpdf --check " + quoted(pdf)).ok());
    const pze2e::Pixels stream = overWhite(run.out / "picture.png", 400, 300);
    const pze2e::Pixels saved = overWhite(png, 400, 300);
    const pze2e::Pixels vector = overWhite(rasteriseSvg(svg), 400, 300);
    const pze2e::Pixels page = pze2e::decode(rasterisePdf(pdf), 400, 300);
    for (const auto& [name, pixels] :
         {std::pair{"PNG stream", &stream}, {"saved PNG", &saved}, {"SVG", &vector}, {"PDF", &page}}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(pixels->empty());
        expectHorizontalBars(*pixels);
    }

    // The SVG's texts say which label is which. Inside the plot (right of the category labels,
    // above the value axis' tick labels) there are three rows, category 1 lowest, each with
    // its two pieces' values from left to right and then its total.
    std::map<double, std::vector<SvgText>> rows;   // by y
    for (const SvgText& t : svgTexts(pze2e::readText(svg)))
        if (t.x > 25 && t.y < 280)
            rows[t.y].push_back(t);
    ASSERT_EQ(rows.size(), 3u);
    const std::vector<std::vector<std::string>> expected = {{"50", "40", "90"}, {"35", "25", "60"}, {"20", "30", "50"}};
    std::size_t k = 0;
    for (auto& [y, labels] : rows) {   // top down
        SCOPED_TRACE(testing::Message() << "row at " << y);
        std::sort(labels.begin(), labels.end(), [](const SvgText& a, const SvgText& b) { return a.x < b.x; });
        std::vector<std::string> texts;
        for (const SvgText& t : labels)
            texts.push_back(t.text);
        EXPECT_EQ(texts, expected[k]);
        ++k;
    }
}

TEST(BarRequests, BadBarAndGanttInputAnswersItsTextAndDrawsNothing) {
    struct Case {
        const char* name;
        const char* script;
        const char* err;
    };
    const Case cases[] = {
        {"bar-gap-out-of-range", "OpenDrawing(400;300)\nBarChart(;2000)\nChartData(2 1;6 3)\n",
         "Line 2: Function \"BarChart\": Argument #2: Value out of range.\nBarChart(;--->2000<---)\n"},
        {"bar-bad-reference", "OpenDrawing(400;300)\nBarChart()\nBarChartOptions(1;\"abc\")\nChartData(2 1;6 3)\n",
         "Line 3: Function \"BarChartOptions\": Argument #2: Syntax error.\nBarChartOptions(1;--->\"abc\"<---)\n"},
        // A stacked label's second field would take the rest of the text as a format.
        {"bar-bad-label-format",
         "OpenDrawing(400;300)\nBarChart(stacked+label)\nLabelTexts(1;\"|u| of |\")\nChartData(2 1;6 3)\n",
         "Invalid number format.\n"},
        {"xy-bars-without-values", "OpenDrawing(400;300)\nBarChart2D()\nChartData(1 2 3)\n", "Not enough data.\n"},
        {"bars-without-data", "OpenDrawing(400;300)\nBarChart()\nChartData()\n", "Not enough data.\n"},
        {"gantt-gap-out-of-range", "OpenDrawing(400;300)\nGanttChart(;-5)\nChartData(2 5;6 9)\n",
         "Line 2: Function \"GanttChart\": Argument #2: Value out of range.\nGanttChart(;--->-5<---)\n"},
        {"gantt-bad-number-label", "OpenDrawing(400;300)\nGanttChart(label)\nLabelTexts(1;\"|zz|\")\nChartData(2 5;6 9)\n",
         "Invalid number format.\n"},
        {"gantt-bad-date-label",
         "OpenDrawing(400;300)\nGanttChart(label)\nLabelTexts(1;\"|u\")\nChartData(4/1/2010 8/1/2010)\n",
         "Invalid date/time format.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pze2e::HostRun run = pze2e::runScript(c.name, c.script);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err.substr(0, std::string(c.err).size()), c.err);
        EXPECT_FALSE(fs::exists(run.out / "picture.png"));
    }
}
