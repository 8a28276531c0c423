// The cartesian chart forms' example scripts run whole through the command-line host: the
// x/y forms of the area, line, high-low, candlestick and bar charts and the stacked and
// proportional category bars. Each saved file passes the tool that reads its format, pixels
// well inside the drawn shapes (placed by the plot's own axes) show the right series, and the
// saved file shows the picture stream's plot.
#include "pzChartProbes.h"
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using pzprobe::Blob;
using pzprobe::Format;
using pzprobe::Rgb;

constexpr int kWidth = 400;
constexpr int kHeight = 300;

constexpr Rgb kSeries1 = {255, 49, 0};
constexpr Rgb kSeries2 = {0, 0, 222};
constexpr Rgb kSeries3 = {255, 255, 0};

std::string quoted(const fs::path& path) {
    return pztest::shellQuote(path.string());
}

int channel(const pze2e::Pixels& p, int x, int y, int c) {
    return p.channel(x, y, c);
}

// Axis lines and series borders are dark grey or black; grid lines are a lighter grey.
bool dark(const pze2e::Pixels& p, int x, int y) {
    return std::max({channel(p, x, y, 0), channel(p, x, y, 1), channel(p, x, y, 2)}) <= 120;
}

// The plot as its axes show it, in device pixels: the y axis at `left`, the x axis at
// `bottom`, their far ends at `right` and `top`. The axes are the longest dark lines of the
// picture; of lines as long (a proportional bar's border runs the plot's full height) the
// lowest and the leftmost are the axes.
struct Frame {
    double left = 0.0, right = 0.0, top = 0.0, bottom = 0.0;
};

Frame plotFrame(const pze2e::Pixels& p) {
    std::vector<int> rows(static_cast<std::size_t>(p.height), 0);
    std::vector<int> columns(static_cast<std::size_t>(p.width), 0);
    // The background's one-pixel border is left out.
    for (int y = 2; y < p.height - 2; ++y)
        for (int x = 2; x < p.width - 2; ++x)
            if (dark(p, x, y)) {
                ++rows[static_cast<std::size_t>(y)];
                ++columns[static_cast<std::size_t>(x)];
            }
    const int mostInRow = *std::max_element(rows.begin(), rows.end());
    const int mostInColumn = *std::max_element(columns.begin(), columns.end());
    int axisRow = 0;
    for (int y = 0; y < p.height; ++y)
        if (rows[static_cast<std::size_t>(y)] * 10 >= mostInRow * 9)
            axisRow = y;
    int axisColumn = p.width - 1;
    for (int x = p.width - 1; x >= 0; --x)
        if (columns[static_cast<std::size_t>(x)] * 10 >= mostInColumn * 9)
            axisColumn = x;
    Frame f;
    // A line one unit wide on a whole coordinate covers two pixels half each.
    f.bottom = axisRow + 0.5;
    if (axisRow > 0 && rows[static_cast<std::size_t>(axisRow - 1)] * 2 >= rows[static_cast<std::size_t>(axisRow)])
        f.bottom = axisRow;
    f.left = axisColumn + 0.5;
    if (axisColumn + 1 < p.width &&
        columns[static_cast<std::size_t>(axisColumn + 1)] * 2 >= columns[static_cast<std::size_t>(axisColumn)])
        f.left = axisColumn + 1.0;
    // The far ends: follow each axis while it stays dark, over the gaps where a series' symbol
    // or anti-aliased edge lies on it; its square cap reaches half a unit beyond its end.
    int last = axisColumn;
    for (int x = axisColumn, gap = 0; x < p.width - 2 && gap <= 12; ++x) {
        if (dark(p, x, axisRow)) {
            last = x;
            gap = 0;
        } else {
            ++gap;
        }
    }
    f.right = last;
    int first = axisRow;
    for (int y = axisRow, gap = 0; y >= 2 && gap <= 12; --y) {
        if (dark(p, axisColumn, y)) {
            first = y;
            gap = 0;
        } else {
            ++gap;
        }
    }
    f.top = first + 1.0;
    return f;
}

// Maps axis values into the frame: x from x0 to x1 across, y from y0 to y1 upwards. A
// category axis of n categories runs from 0 to n, category i centred on i + 0.5.
struct Mapping {
    Frame frame;
    double x0, x1, y0, y1;
    double px(double x) const { return frame.left + (x - x0) / (x1 - x0) * (frame.right - frame.left); }
    double py(double y) const { return frame.bottom - (y - y0) / (y1 - y0) * (frame.bottom - frame.top); }
    double unitX() const { return (frame.right - frame.left) / (x1 - x0); }
    double unitY() const { return (frame.bottom - frame.top) / (y1 - y0); }
};

// What a probe expects at its point. A series' fill is its default colour; a series' line
// one unit wide is blended with what lies beside it, so only its hue is certain; borders,
// wicks and axes are dark; where nothing is drawn the white background or a grey grid line
// shows.
enum class Look { Fill1, Fill2, Fill3, Line1, Line2, Dark, Blank };

const char* lookName(Look look) {
    switch (look) {
    case Look::Fill1: return "series 1 fill";
    case Look::Fill2: return "series 2 fill";
    case Look::Fill3: return "series 3 fill";
    case Look::Line1: return "series 1 line";
    case Look::Line2: return "series 2 line";
    case Look::Dark: return "dark line";
    case Look::Blank: return "nothing drawn";
    }
    return "";
}

bool looksLike(const pze2e::Pixels& p, int x, int y, Look look, int tolerance) {
    const int r = channel(p, x, y, 0);
    const int g = channel(p, x, y, 1);
    const int b = channel(p, x, y, 2);
    switch (look) {
    case Look::Fill1: return pze2e::near(p, x, y, kSeries1[0], kSeries1[1], kSeries1[2], tolerance);
    case Look::Fill2: return pze2e::near(p, x, y, kSeries2[0], kSeries2[1], kSeries2[2], tolerance);
    case Look::Fill3: return pze2e::near(p, x, y, kSeries3[0], kSeries3[1], kSeries3[2], tolerance);
    case Look::Line1: return r >= 180 && r - std::max(g, b) >= 80;
    case Look::Line2: return b >= 150 && b - std::max(r, g) >= 80;
    case Look::Dark: return std::max({r, g, b}) <= 120;
    case Look::Blank: return std::max({r, g, b}) - std::min({r, g, b}) <= 12 && std::min({r, g, b}) >= 130;
    }
    return false;
}

// A point in axis values, what it shows and how far from it (in pixels) that may be found.
struct Probe {
    const char* what;
    double x, y;
    Look look;
    int reach;
};

void expectProbes(const pze2e::Pixels& pixels, const Mapping& m, const std::vector<Probe>& probes, int tolerance) {
    for (const Probe& pr : probes) {
        const double px = m.px(pr.x);
        const double py = m.py(pr.y);
        SCOPED_TRACE(testing::Message() << pr.what << " at " << pr.x << "," << pr.y << " (" << px << "," << py
                                        << "): " << lookName(pr.look));
        const int cx = static_cast<int>(std::floor(px));
        const int cy = static_cast<int>(std::floor(py));
        bool found = false;
        for (int y = cy - pr.reach; y <= cy + pr.reach && !found; ++y)
            for (int x = cx - pr.reach; x <= cx + pr.reach && !found; ++x)
                found = x >= 0 && y >= 0 && x < pixels.width && y < pixels.height &&
                        looksLike(pixels, x, y, pr.look, tolerance);
        EXPECT_TRUE(found) << channel(pixels, cx, cy, 0) << " " << channel(pixels, cx, cy, 1) << " "
                           << channel(pixels, cx, cy, 2);
    }
}

// The plot's inside, a few pixels within its axes: the tick labels and any title lie
// outside it, so two renderings of one chart agree there up to edge smoothing.
pze2e::Pixels plotInside(const pze2e::Pixels& p, const Frame& f) {
    return pze2e::crop(p, static_cast<int>(std::ceil(f.left)) + 3, static_cast<int>(std::ceil(f.top)) + 3,
                       static_cast<int>(std::floor(f.right)) - 3, static_cast<int>(std::floor(f.bottom)) - 3);
}

// One example: its script, the file it saves, its axes' ranges and its probes.
struct Example {
    const char* script;
    const char* saved;
    Format format;
    double x0, x1, y0, y1;
    std::vector<Probe> probes;
};

// Area chart of x/y values. Series 1: (0,10) (3,25) (5,15) (7,30) (10,20); series 2: (0,40)
// (2,60) (4,50) (6,80) (8,70) (10,90); both closed down to the x axis, series 1 in front.
const std::vector<Probe> kArea2DProbes = {
    {"series 1 under its first slope", 1, 6, Look::Fill1, 0},
    {"series 1 under its peak at x 3", 3, 22, Look::Fill1, 0},
    {"series 1 under its dip at x 5", 5, 7, Look::Fill1, 0},
    {"series 1 under its peak at x 7", 7, 26, Look::Fill1, 0},
    {"series 1 down to the axis", 9, 3, Look::Fill1, 0},
    {"series 2 above series 1's peak", 3, 29, Look::Fill2, 0},
    {"series 2 above series 1's dip", 5, 19, Look::Fill2, 0},
    {"series 2 under its top at x 6", 6.5, 60, Look::Fill2, 0},
    {"series 2 near its last point", 9.5, 80, Look::Fill2, 0},
    {"above series 2 at x 3", 3, 75, Look::Blank, 0},
    {"above series 2 at x 5", 5, 80, Look::Blank, 0},
    {"above series 2 at x 9", 9, 93, Look::Blank, 0},
};

// Line chart of x/y values. Series 1 (crosses): (1,20) (2,35) (4,30) (7,60) (9,55); series 2
// (dots): (0,50) (3,40) (5,70) (6,65) (10,85).
const std::vector<Probe> kLine2DProbes = {
    {"series 1, middle of its first segment", 1.5, 27.5, Look::Line1, 2},
    {"series 1, middle of its second segment", 3, 32.5, Look::Line1, 2},
    {"series 1, middle of its long rise", 5.5, 45, Look::Line1, 2},
    {"series 1, middle of its last segment", 8, 57.5, Look::Line1, 2},
    {"series 1's cross at (2,35)", 2, 35, Look::Line1, 1},
    {"series 1's cross at (7,60)", 7, 60, Look::Line1, 1},
    {"series 2, middle of its first segment", 1.5, 45, Look::Line2, 2},
    {"series 2, middle of its steep rise", 4, 55, Look::Line2, 2},
    {"series 2, middle of its last segment", 8, 75, Look::Line2, 2},
    {"series 2's dot at (3,40)", 3, 40, Look::Fill2, 1},
    {"series 2's dot at (6,65)", 6, 65, Look::Fill2, 1},
    {"below series 1's rise", 5.5, 30, Look::Blank, 0},
    {"between the series", 8, 67, Look::Blank, 0},
    {"left of series 1's first point", 0.5, 20, Look::Blank, 0},
};

// High-low chart of x/y values, high, low and close at the days 1, 2, 3, 6 and 7: each a line
// from low to high with ticks a quarter of an x unit long centred on high, low and close.
const std::vector<Probe> kHighLow2DProbes = {
    {"day 1, low to high", 1, 12.5, Look::Line1, 2},
    {"day 2, low to high", 2, 13.5, Look::Line1, 2},
    {"day 3, low to high", 3, 11.5, Look::Line1, 2},
    {"day 6, low to high", 6, 15, Look::Line1, 2},
    {"day 7, low to high", 7, 15, Look::Line1, 2},
    {"day 1, close tick", 1.08, 13, Look::Line1, 1},
    {"day 3, high tick", 2.92, 14, Look::Line1, 1},
    {"day 6, low tick", 6.08, 12, Look::Line1, 1},
    {"day 7, close tick", 6.92, 14, Look::Line1, 1},
    {"the weekend", 4.5, 12, Look::Blank, 0},
    {"the weekend", 5.5, 15, Look::Blank, 0},
    {"beside day 2's ticks", 2.4, 12, Look::Blank, 0},
    {"below day 6's low", 6, 9, Look::Blank, 0},
};

// Candlestick chart of x/y values: high, low, close and open of the days 1, 2, 3, 6 and 7.
// Days 2 (13 to 10) and 7 (15 to 13) fall and are filled; the others rise and are hollow.
// Each box is half an x unit wide.
const std::vector<Probe> kCandlestick2DProbes = {
    {"day 2's body, left half", 1.88, 11.5, Look::Fill1, 0},
    {"day 2's body, right half", 2.12, 11.5, Look::Fill1, 0},
    {"day 7's body, left half", 6.88, 13.6, Look::Fill1, 0},
    {"day 7's body, right half", 7.12, 14.4, Look::Fill1, 0},
    {"inside day 1's hollow box", 1.12, 11, Look::Blank, 0},
    {"inside day 3's hollow box", 3.12, 11.6, Look::Blank, 0},
    {"inside day 6's hollow box", 6.12, 15, Look::Blank, 0},
    {"day 2's high wick", 2, 14, Look::Dark, 1},
    {"day 2's low wick", 2, 9.5, Look::Dark, 1},
    {"day 6's high wick", 6, 17, Look::Dark, 1},
    {"day 6's low wick", 6, 11.5, Look::Dark, 1},
    {"the weekend", 4.5, 12, Look::Blank, 0},
    {"right of day 2's box", 2.4, 11.5, Look::Blank, 0},
};

// Bar chart of x/y values: series 1 at x 1, 2, 3, 4 with 40, 70, 55, 90; series 2 at x 1, 2, 4
// with 30, 50, 60. The two bars of x share the x unit that ends at x, each a third of it wide
// after half a bar's gap.
const std::vector<Probe> kBar2DProbes = {
    {"series 1 at x 1", 1.0 / 3, 20, Look::Fill1, 0},
    {"series 1 at x 2", 1 + 1.0 / 3, 35, Look::Fill1, 0},
    {"series 1 at x 3", 2 + 1.0 / 3, 27, Look::Fill1, 0},
    {"series 1 at x 4", 3 + 1.0 / 3, 45, Look::Fill1, 0},
    {"series 1 at x 2, under its top", 1 + 1.0 / 3, 67, Look::Fill1, 0},
    {"series 2 at x 1", 2.0 / 3, 15, Look::Fill2, 0},
    {"series 2 at x 2", 1 + 2.0 / 3, 25, Look::Fill2, 0},
    {"series 2 at x 4", 3 + 2.0 / 3, 30, Look::Fill2, 0},
    {"no series 2 at x 3", 2 + 2.0 / 3, 25, Look::Blank, 0},
    {"above series 1 at x 2", 1 + 1.0 / 3, 74, Look::Blank, 0},
    {"above series 2 at x 4", 3 + 2.0 / 3, 75, Look::Blank, 0},
    {"the gap between x 1 and x 2", 1, 15, Look::Blank, 1},
};

// The stacked and proportional examples' values: series by series, category by category.
const std::array<std::array<double, 4>, 3> kStackValues = {{{20, 30, 10, 40}, {30, 10, 40, 20}, {10, 30, 20, 30}}};

// Probes in the middle of every segment of every stack and above each stack; a proportional
// chart divides each category by its sum.
std::vector<Probe> stackProbes(bool proportional) {
    static const char* const kSegment[3] = {"series 1's segment", "series 2's segment", "series 3's segment"};
    static const Look kFills[3] = {Look::Fill1, Look::Fill2, Look::Fill3};
    std::vector<Probe> probes;
    for (std::size_t c = 0; c < 4; ++c) {
        const double sum = kStackValues[0][c] + kStackValues[1][c] + kStackValues[2][c];
        const double scale = proportional ? 1.0 / sum : 1.0;
        double base = 0.0;
        for (std::size_t s = 0; s < 3; ++s) {
            const double height = kStackValues[s][c] * scale;
            probes.push_back({kSegment[s], static_cast<double>(c) + 0.5, base + height / 2, kFills[s], 0});
            base += height;
        }
        if (proportional)
            probes.push_back({"the top of the bar", static_cast<double>(c) + 0.5, 0.97, Look::Fill3, 0});
        else
            probes.push_back({"above the stack", static_cast<double>(c) + 0.5, (base + 100) / 2, Look::Blank, 0});
        probes.push_back({"between the bars", static_cast<double>(c) + 0.05, base / 2, Look::Blank, 0});
    }
    return probes;
}

const std::vector<Example>& examples() {
    static const std::vector<Example> all = {
        {"chart-area2d.txt", "chart-area2d.pdf", Format::Pdf, 0, 10, 0, 100, kArea2DProbes},
        {"chart-line2d.txt", "chart-line2d.svg", Format::Svg, 0, 10, 0, 100, kLine2DProbes},
        {"chart-highlow2d.txt", "chart-highlow2d.jpg", Format::Jpeg, 0, 8, 0, 20, kHighLow2DProbes},
        {"chart-candlestick2d.txt", "chart-candlestick2d.png", Format::Png, 0, 8, 0, 20, kCandlestick2DProbes},
        {"chart-bar2d.txt", "chart-bar2d.svg", Format::Svg, 0, 4, 0, 100, kBar2DProbes},
        {"chart-bar-stacked.txt", "chart-bar-stacked.jpg", Format::Jpeg, 0, 4, 0, 100, stackProbes(false)},
        {"chart-bar-proportional.txt", "chart-bar-proportional.pdf", Format::Pdf, 0, 4, 0, 1, stackProbes(true)},
    };
    return all;
}

const Example& example(const std::string& script) {
    for (const Example& e : examples())
        if (script == e.script)
            return e;
    throw std::runtime_error("no example " + script);
}

// Runs an example and answers its picture stream's pixels and their mapping.
struct Drawn {
    pze2e::HostRun run;
    pze2e::Pixels png;
    Mapping map{};
};

Drawn draw(const std::string& caseName, const Example& e, const std::string& script) {
    Drawn d;
    d.run = pze2e::runScript(caseName, script);
    EXPECT_EQ(d.run.exitCode, 0) << d.run.err;
    d.png = pze2e::decode(d.run.out / "picture.png", kWidth, kHeight);
    if (!d.png.empty())
        d.map = Mapping{plotFrame(d.png), e.x0, e.x1, e.y0, e.y1};
    return d;
}

// The groups of a fill colour large enough to be a bar, a box or a segment, left to right.
std::vector<Blob> shapesOf(const pze2e::Pixels& pixels, const Rgb& rgb) {
    std::vector<Blob> shapes;
    for (const Blob& b : pzprobe::blobsOf(pixels, rgb, 10))
        if (b.count > 60)
            shapes.push_back(b);
    return shapes;
}

// One example run whole: its picture stream, its saved file and their agreement.
void expectExample(const Example& e) {
    const Drawn d = draw(std::string("forms-") + e.saved, e, pze2e::exampleScript(e.script));
    ASSERT_EQ(d.run.exitCode, 0);
    ASSERT_FALSE(d.png.empty());
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(d.run.out / "picture.png")).ok());
    // The plot fills most of the picture, inside its margins for the tick labels.
    const Frame& f = d.map.frame;
    EXPECT_GT(f.left, 10.0);
    EXPECT_LT(f.left, 60.0);
    EXPECT_GT(f.right, 360.0);
    EXPECT_LT(f.right, 398.0);
    EXPECT_GT(f.top, 5.0);
    EXPECT_LT(f.top, 40.0);
    EXPECT_GT(f.bottom, 250.0);
    EXPECT_LT(f.bottom, 290.0);
    expectProbes(d.png, d.map, e.probes, 10);

    const fs::path saved = d.run.database / e.saved;
    ASSERT_TRUE(fs::exists(saved));
    const pze2e::Pixels file = pzprobe::checkedPixels(saved, e.format, kWidth, kHeight);
    ASSERT_FALSE(file.empty());
    const pze2e::Pixels streamPlot = plotInside(d.png, f);
    const pze2e::Pixels filePlot = plotInside(file, f);
    switch (e.format) {
    case Format::Png:
        // The same rasteriser on the same page: the same pixels.
        EXPECT_EQ(pze2e::differingShare(d.png, file, 0), 0.0);
        break;
    case Format::Jpeg:
        // Lossy: ringing and washed-out colour beside the thin lines, which average out
        // over blocks.
        EXPECT_LT(pze2e::differingShare(pze2e::blockAverages(streamPlot, 4), pze2e::blockAverages(filePlot, 4), 32),
                  0.01);
        EXPECT_LT(pze2e::differingShare(pze2e::blockAverages(d.png, 8), pze2e::blockAverages(file, 8), 48), 0.01);
        break;
    case Format::Svg:
    case Format::Pdf:
        // Another rasteriser places and smooths the edges of one-unit lines its own way (the
        // PDF's a pixel wider), and each format sets the texts itself: inside the plot the
        // pictures agree block for block, and over the whole page in coarser blocks, in
        // which glyph edges a pixel apart count for little.
        EXPECT_LT(pze2e::differingShare(pze2e::blockAverages(streamPlot, 8), pze2e::blockAverages(filePlot, 8), 32),
                  0.01);
        EXPECT_LT(pze2e::differingShare(pze2e::blockAverages(d.png, 8), pze2e::blockAverages(file, 8), 48), 0.01);
        break;
    }
    // The probes hold in the saved file too, within the smoothing of its format; JPEG's
    // halved colour resolution washes the thin lines' hue out, so there only the blocks count.
    if (e.format != Format::Jpeg)
        expectProbes(file, d.map, e.probes, 30);
}

} // namespace

// Every example runs, saves its file in its format, shows its series where its values put
// them, and its saved file shows the stream's plot.
TEST(ChartFormsExamples, EachExampleDrawsItsSeriesAndSavesTheSamePlot) {
    for (const Example& e : examples()) {
        SCOPED_TRACE(e.script);
        expectExample(e);
    }
}

// An area of x/y values closed in each of its three ways: open, along the chord from its last
// point back to its first; down to the x axis; sideways to the y axis.
TEST(ChartFormsExamples, AnAreaOfXYValuesClosesOpenToTheXAxisOrToTheYAxis) {
    const Example& e = example("chart-area2d.txt");
    const std::string script = pze2e::exampleScript(e.script);
    const std::string call = "AreaChart2D(;1)";
    ASSERT_NE(script.find(call), std::string::npos);
    struct Closing {
        const char* name;
        const char* call;
        std::vector<Probe> probes;
    };
    // Series 1 is (0,10) (3,25) (5,15) (7,30) (10,20); series 2 lies above 40 everywhere.
    const Closing closings[] = {
        {"open", "AreaChart2D()",
         {{"between the chord and series 1's peak", 7, 24, Look::Fill1, 0},
          {"between the chord and series 1's first peak", 3, 20, Look::Fill1, 0},
          {"below the chord", 1, 5, Look::Blank, 0},
          {"below the chord", 9, 4, Look::Blank, 0},
          {"between series 2's points and its chord", 6, 73, Look::Fill2, 0},
          {"below series 2's chord", 6, 50, Look::Blank, 0}}},
        {"to the x axis", "AreaChart2D(;1)",
         {{"between the chord and series 1's peak", 7, 24, Look::Fill1, 0},
          {"below the chord", 1, 5, Look::Fill1, 0},
          {"below the chord", 9, 4, Look::Fill1, 0},
          {"below series 2's chord", 6, 50, Look::Fill2, 0}}},
        // Closed sideways: from the lowest point (0,10) along the y axis up to the height of
        // the highest (7,30), across to it and back through the points between.
        {"to the y axis", "AreaChart2D(;2)",
         {{"left of the points at height 20", 1, 20, Look::Fill1, 0},
          {"left of the highest point", 6, 28, Look::Fill1, 0},
          {"right of the first slope at height 20", 3, 20, Look::Blank, 0},
          {"below the lowest point", 5, 5, Look::Blank, 0},
          {"left of series 2's points", 1, 80, Look::Fill2, 0},
          {"right of series 2's points at height 45", 5, 45, Look::Blank, 0}}},
    };
    for (const Closing& c : closings) {
        SCOPED_TRACE(c.name);
        std::string variant = script;
        variant.replace(variant.find(call), call.size(), c.call);
        const Drawn d = draw(std::string("forms-area-") + c.name, e, variant);
        ASSERT_FALSE(d.png.empty());
        expectProbes(d.png, d.map, c.probes, 10);
    }
}

// A candlestick of x/y values stands on its own x value, half an x unit wide, from its open
// to its close, however far apart the days lie.
TEST(ChartFormsExamples, CandlesticksOfXYValuesStandOnTheirDaysHalfAUnitWide) {
    const Example& e = example("chart-candlestick2d.txt");
    const Drawn d = draw("forms-candlestick-boxes", e, pze2e::exampleScript(e.script));
    ASSERT_FALSE(d.png.empty());
    const Mapping& m = d.map;
    const std::vector<Blob> filled = shapesOf(d.png, kSeries1);
    ASSERT_EQ(filled.size(), 2u);   // the two falling days
    struct Box {
        double day, open, close;
    };
    const Box boxes[] = {{2, 13, 10}, {7, 15, 13}};
    for (std::size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << "day " << boxes[i].day);
        const Blob& b = filled[i];
        // The fill's wholly covered pixels start a pixel inside each edge of the box, under
        // its one-unit border.
        EXPECT_NEAR(b.right - b.left + 1, 0.5 * m.unitX() - 2, 1.5);
        EXPECT_NEAR(b.cx() + 0.5, m.px(boxes[i].day), 1.0);
        EXPECT_NEAR(b.top, m.py(boxes[i].open) + 1, 1.0);
        EXPECT_NEAR(b.bottom + 1, m.py(boxes[i].close) - 1, 1.0);
    }
    EXPECT_NEAR(filled[1].cx() - filled[0].cx(), 5 * m.unitX(), 1.0);
}

// Bars of x/y values: the bars of x share the x unit that ends at x, a third of it each,
// and a series without a value at x leaves its place empty.
TEST(ChartFormsExamples, BarsOfXYValuesShareTheUnitThatEndsAtTheirX) {
    const Example& e = example("chart-bar2d.txt");
    const Drawn d = draw("forms-bar2d-bars", e, pze2e::exampleScript(e.script));
    ASSERT_FALSE(d.png.empty());
    const Mapping& m = d.map;
    struct Bar {
        double x, value;
    };
    const std::vector<Bar> series[2] = {{{1, 40}, {2, 70}, {3, 55}, {4, 90}}, {{1, 30}, {2, 50}, {4, 60}}};
    const Rgb colours[2] = {kSeries1, kSeries2};
    for (std::size_t s = 0; s < 2; ++s) {
        const std::vector<Blob> bars = shapesOf(d.png, colours[s]);
        ASSERT_EQ(bars.size(), series[s].size()) << "series " << s + 1;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            SCOPED_TRACE(testing::Message() << "series " << s + 1 << " at x " << series[s][i].x);
            const Blob& b = bars[i];
            const double unitStart = series[s][i].x - 1;
            // Half a bar's gap, series 1's bar, series 2's bar, half a bar's gap.
            const double left = m.px(unitStart + (1.0 + 2.0 * static_cast<double>(s)) / 6.0);
            const double right = m.px(unitStart + (3.0 + 2.0 * static_cast<double>(s)) / 6.0);
            // The fill's wholly covered pixels start a pixel inside each edge of the bar, under
            // its one-unit border; the bar stands on the x axis.
            EXPECT_NEAR(b.left, left + 1, 1.0);
            EXPECT_NEAR(b.right + 1, right - 1, 1.0);
            EXPECT_NEAR(b.top, m.py(series[s][i].value) + 1, 1.0);
            EXPECT_NEAR(b.bottom + 1, m.frame.bottom - 1, 1.0);
        }
    }
}

// Stacked bars pile each series directly on the one before; proportional bars divide every
// category by its sum, so each reaches the top of the value axis.
TEST(ChartFormsExamples, StackedSegmentsPileUpAndProportionalBarsAllReachTheTop) {
    for (const bool proportional : {false, true}) {
        const Example& e = example(proportional ? "chart-bar-proportional.txt" : "chart-bar-stacked.txt");
        SCOPED_TRACE(e.script);
        const Drawn d = draw(std::string("forms-stacks-") + (proportional ? "proportional" : "stacked"), e,
                             pze2e::exampleScript(e.script));
        ASSERT_FALSE(d.png.empty());
        const Mapping& m = d.map;
        const std::array<std::vector<Blob>, 3> segments = {shapesOf(d.png, kSeries1), shapesOf(d.png, kSeries2),
                                                          shapesOf(d.png, kSeries3)};
        for (const std::vector<Blob>& s : segments)
            ASSERT_EQ(s.size(), 4u);
        for (std::size_t c = 0; c < 4; ++c) {
            SCOPED_TRACE(testing::Message() << "category " << c + 1);
            const double sum = kStackValues[0][c] + kStackValues[1][c] + kStackValues[2][c];
            const double scale = proportional ? 1.0 / sum : 1.0;
            double base = 0.0;
            for (std::size_t s = 0; s < 3; ++s) {
                SCOPED_TRACE(testing::Message() << "series " << s + 1);
                const Blob& b = segments[s][c];
                const double top = base + kStackValues[s][c] * scale;
                // Each segment's wholly covered pixels start a pixel inside its edges, under
                // its border; the segments of a bar stand in one column, each directly on the
                // one below it with only the border between them.
                EXPECT_NEAR(b.top, m.py(top) + 1, 1.0);
                EXPECT_NEAR(b.bottom + 1, m.py(base) - 1, 1.0);
                EXPECT_NEAR(b.left, segments[0][c].left, 1.0);
                EXPECT_NEAR(b.right, segments[0][c].right, 1.0);
                EXPECT_NEAR(b.cx() + 0.5, m.px(static_cast<double>(c) + 0.5), 1.5);
                if (s > 0) {
                    const int between = segments[s - 1][c].top - (b.bottom + 1);
                    EXPECT_GE(between, 1);
                    EXPECT_LE(between, 2);
                }
                base = top;
            }
        }
        if (proportional) {
            for (const Blob& b : segments[2])
                EXPECT_NEAR(b.top, m.frame.top + 1, 1.0);
        } else {
            // Heights follow the sums 60, 70, 70 and 90.
            EXPECT_NEAR(segments[2][1].top, segments[2][2].top, 1.0);
            EXPECT_NEAR(segments[2][0].top - segments[2][3].top, 30 * m.unitY(), 1.5);
        }
    }
}
