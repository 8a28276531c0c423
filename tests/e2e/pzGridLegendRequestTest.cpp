// Whole requests with a grid, a legend and series styles: a three-series bar chart whose
// grid lines, frame, legend markers and item style reach the picture stream, the saved SVG
// and the saved PDF at the same places.
#include "pzChartProbes.h"
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) {
    return pztest::shellQuote(path.string());
}

using pzprobe::Blob;
using pzprobe::Rgb;

constexpr Rgb kSeries1 = {255, 49, 0};
constexpr Rgb kSeries2 = {0, 0, 222};
constexpr Rgb kSeries3 = {255, 255, 0};
constexpr Rgb kItemGreen = {0, 160, 0};   // FillStyle of series 2, item 3
constexpr Rgb kGridGrey = {136, 136, 136};
constexpr Rgb kWhite = {255, 255, 255};

// The bars of a colour (large groups) and its legend marker (a small one), left to right.
struct SeriesShapes {
    std::vector<Blob> bars;
    std::vector<Blob> markers;
};

SeriesShapes shapesOf(const pze2e::Pixels& pixels, const Rgb& rgb) {
    SeriesShapes shapes;
    for (const Blob& b : pzprobe::blobsOf(pixels, rgb, 8)) {
        if (b.count > 300)
            shapes.bars.push_back(b);
        else if (b.count > 20)   // smaller specks are edges of text
            shapes.markers.push_back(b);
    }
    return shapes;
}

// The darkest channel sum within reach of the point.
int darkestNear(const pze2e::Pixels& pixels, double px, double py, int reach) {
    int darkest = 3 * 255;
    const int cx = static_cast<int>(std::lround(px));
    const int cy = static_cast<int>(std::lround(py));
    for (int y = cy - reach; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x)
            darkest = std::min(darkest, pixels.channel(x, y, 0) + pixels.channel(x, y, 1) + pixels.channel(x, y, 2));
    return darkest;
}

// The example's values: series by series, category by category.
const std::array<std::array<double, 4>, 3> kValues = {{{40, 60, 80, 100}, {20, 30, 40, 50}, {30, 50, 20, 60}}};

// The grid, frame, bars, item style and legend of the example in one rendering of it.
void expectChart(const pze2e::Pixels& pixels) {
    const SeriesShapes red = shapesOf(pixels, kSeries1);
    const SeriesShapes blue = shapesOf(pixels, kSeries2);
    const SeriesShapes yellow = shapesOf(pixels, kSeries3);
    const SeriesShapes green = shapesOf(pixels, kItemGreen);
    // Series 2's third item is green by its item style; its other bars and its legend marker
    // keep the series' blue.
    ASSERT_EQ(red.bars.size(), 4u);
    ASSERT_EQ(blue.bars.size(), 3u);
    ASSERT_EQ(yellow.bars.size(), 4u);
    ASSERT_EQ(green.bars.size(), 1u);
    EXPECT_TRUE(green.markers.empty());
    EXPECT_GT(green.bars[0].cx(), red.bars[2].cx());
    EXPECT_LT(green.bars[0].cx(), yellow.bars[2].cx());

    // The value scale read off the bars' tops (their insides start under a one-unit border):
    // top = offset + scale * value, every bar on the same base.
    std::vector<std::pair<double, const Blob*>> bars;
    const std::array<const std::vector<Blob>*, 3> seriesBars = {&red.bars, &blue.bars, &yellow.bars};
    for (std::size_t s = 0; s < 3; ++s) {
        std::size_t k = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            if (s == 1 && c == 2)
                bars.emplace_back(kValues[s][c], &green.bars[0]);
            else
                bars.emplace_back(kValues[s][c], &(*seriesBars[s])[k++]);
        }
    }
    double mv = 0.0, mt = 0.0;
    for (const auto& [value, blob] : bars) {
        mv += value / 12.0;
        mt += blob->top / 12.0;
    }
    double svt = 0.0, svv = 0.0;
    for (const auto& [value, blob] : bars) {
        svt += (value - mv) * (blob->top - mt);
        svv += (value - mv) * (value - mv);
    }
    const double scale = svt / svv;
    const double offset = mt - scale * mv - 1.0;   // the outline lies one pixel above the inside
    auto row = [&](double value) { return offset + scale * value; };
    for (const auto& [value, blob] : bars) {
        SCOPED_TRACE(testing::Message() << "bar of " << value);
        EXPECT_NEAR(blob->top - 1.0, row(value), 1.5);
        EXPECT_NEAR(blob->bottom, bars[0].second->bottom, 1.0);
    }
    ASSERT_LT(scale, -2.0);

    // Major grid lines across the values every 20, two units wide, grey; grid lines between
    // the categories one unit wide; the frame black over the top one.
    const double category1 = 0.5 * (red.bars[0].left + yellow.bars[0].right);
    const double between12 = 0.5 * (yellow.bars[0].right + red.bars[1].left);
    const double category2 = 0.5 * (red.bars[1].left + yellow.bars[1].right);
    struct Probe {
        const char* what;
        double x, y;
        Rgb rgb;
        int reach;
    };
    const Probe probes[] = {
        {"value line 60 over category 1", category1, row(60), kGridGrey, 2},
        {"value line 80 over category 1", category1, row(80), kGridGrey, 2},
        {"category line at value 90", between12, row(90), kGridGrey, 1},
        {"category line at value 70", between12, row(70), kGridGrey, 1},
        {"between value lines", category1, row(90), kWhite, 0},
        {"between value lines", category1, row(70), kWhite, 0},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.what << " at " << p.x << "," << p.y);
        EXPECT_TRUE(pzprobe::colourNear(pixels, p.x, p.y, p.rgb, 24, p.reach));
    }
    // A grey line alone is no darker than 3 x 136; the black frame on it is.
    EXPECT_LT(darkestNear(pixels, category2, row(100), 2), 3 * 110);
    EXPECT_GE(darkestNear(pixels, category1, row(80), 2), 3 * 110);

    // The legend: one marker per series at the right of the plot, in series order downwards,
    // in one column, each about 12 units square inside its border.
    ASSERT_EQ(red.markers.size(), 1u);
    ASSERT_EQ(blue.markers.size(), 1u);
    ASSERT_EQ(yellow.markers.size(), 1u);
    const Blob& m1 = red.markers[0];
    const Blob& m2 = blue.markers[0];
    const Blob& m3 = yellow.markers[0];
    EXPECT_GT(m1.left, yellow.bars[3].right);
    EXPECT_LT(m1.cy(), m2.cy());
    EXPECT_LT(m2.cy(), m3.cy());
    EXPECT_NEAR(m2.cy() - m1.cy(), m3.cy() - m2.cy(), 1.0);
    for (const Blob* m : {&m1, &m2, &m3}) {
        EXPECT_NEAR(m->cx(), m1.cx(), 1.0);
        EXPECT_NEAR(m->right - m->left + 1, 10, 1.5);
        EXPECT_NEAR(m->bottom - m->top + 1, 10, 1.5);
    }
    // The legend stands beside the plot's middle.
    EXPECT_NEAR(m2.cy(), 0.5 * (row(0) + row(100)), 6.0);
}

// The value of an XPath expression over the SVG, without the line break xmllint ends it with.
std::string xpath(const fs::path& svg, const std::string& expression) {
    std::string value = pztest::run("xmllint --nonet --xpath " + pztest::shellQuote(expression) + " " + quoted(svg)).output;
    while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
        value.pop_back();
    return value;
}

} // namespace

TEST(GridLegendRequests, GridFrameStylesAndLegendReachEveryOutput) {
    const pze2e::HostRun run = pze2e::runScript("grid-legend", pze2e::exampleScript("chart-grid-legend.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.out / "picture.png")).ok());
    const fs::path svg = run.database / "chart-grid-legend.svg";
    const fs::path pdf = run.database / "chart-grid-legend.pdf";
    ASSERT_TRUE(fs::exists(svg));
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(pztest::run("xmllint --noout --nonet " + quoted(svg)).ok());
    EXPECT_TRUE(pztest::run("qpdf --check " + quoted(pdf)).ok());

    const fs::path fromSvg = svg.string() + ".png";
    ASSERT_TRUE(pztest::run("rsvg-convert -b white -o " + quoted(fromSvg) + " " + quoted(svg)).ok());
    const fs::path pageStem = pdf.string() + "-page";
    ASSERT_TRUE(pztest::run("pdftocairo -r 72 -png -singlefile " + quoted(pdf) + " " + quoted(pageStem)).ok());
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 500, 300);
    const pze2e::Pixels svgPixels = pze2e::decode(fromSvg, 500, 300);
    const pze2e::Pixels pdfPixels = pze2e::decode(pageStem.string() + ".png", 500, 300);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(svgPixels.empty());
    ASSERT_FALSE(pdfPixels.empty());
    const std::pair<const char*, const pze2e::Pixels*> renderings[] = {
        {"PNG stream", &png}, {"SVG file", &svgPixels}, {"PDF file", &pdfPixels}};
    for (const auto& [name, pixels] : renderings) {
        SCOPED_TRACE(name);
        expectChart(*pixels);
    }
    // Apart from the texts, which each format sets in its own way, the files show the stream's
    // picture: the PDF to the pixel, the SVG within a few per cent (its labels).
    EXPECT_LT(pze2e::differingShare(png, pdfPixels, 8), 0.001);
    EXPECT_LT(pze2e::differingShare(png, svgPixels, 24, 2), 0.08);
}

TEST(GridLegendRequests, TheSvgHoldsEachGridLineTheFrameAndTheLegendTexts) {
    const pze2e::HostRun run = pze2e::runScript("grid-legend-svg", pze2e::exampleScript("chart-grid-legend.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path svg = run.database / "chart-grid-legend.svg";
    ASSERT_TRUE(fs::exists(svg));
    const std::string grid = "//*[local-name()='line'][contains(@style,'stroke: #888888')]";
    // Six value lines (0 to 100 by 20) two units wide, five category lines (four categories).
    EXPECT_EQ(xpath(svg, "count(" + grid + ")"), "11");
    EXPECT_EQ(xpath(svg, "count(" + grid + "[@y1=@y2][contains(@style,'stroke-width: 2')])"), "6");
    EXPECT_EQ(xpath(svg, "count(" + grid + "[@x1=@x2][not(contains(@style,'stroke-width'))])"), "5");
    // The frame is one black rectangle around exactly the ends of the grid lines.
    const std::string left = xpath(svg, "string(" + grid + "[@y1=@y2][1]/@x1)");
    const std::string right = xpath(svg, "string(" + grid + "[@y1=@y2][1]/@x2)");
    const std::string bottom = xpath(svg, "string(" + grid + "[@x1=@x2][1]/@y1)");
    const std::string top = xpath(svg, "string(" + grid + "[@x1=@x2][1]/@y2)");
    ASSERT_FALSE(left.empty());
    const std::string frame = "M " + left + " " + bottom + " H " + right + " V " + top + " H " + left + " Z";
    EXPECT_EQ(xpath(svg, "count(//*[local-name()='path'][@d='" + frame + "'][contains(@style,'stroke: #000000')])"), "1")
        << frame;
    for (const char* text : {"North", "South", "East"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(xpath(svg, std::string("count(//*[local-name()='text'][normalize-space()='") + text + "'])"), "1");
    }
}

// A malformed or out-of-range grid, legend or style call stops the request with its message,
// a missing picture file with the file's error, and nothing is written.
TEST(GridLegendRequests, BadCallsAnswerTheirMessageAndWriteNothing) {
    pzprobe::expectRefused("grid-legend-", "OpenDrawing(300;200)\nBarChart()\nChartData(1 2 3 4;2 4 3 5)\n", {
        {"legend-rows", "LegendOptions(6;0;0;0;-2)",
         "Line 4: Function \"LegendOptions\": Argument #5: Value out of range.\nLegendOptions(6;0;0;0;--->-2<---)\n"},
        {"grid-colour-of-two", "MajorGridLineColors(x;y;10 20)",
         "Line 4: Function \"MajorGridLineColors\": Argument #3: Invalid number of elements.\n"
         "MajorGridLineColors(x;y;--->10 20<---)\n"},
        {"style-series", "LineStyle(10001)",
         "Line 4: Function \"LineStyle\": Argument #1: Value out of range.\nLineStyle(--->10001<---)\n"},
        {"label-location", "LabelOptions(1;10)",
         "Line 4: Function \"LabelOptions\": Argument #2: Value out of range.\nLabelOptions(1;--->10<---)\n"},
        {"picture-file", "PictureStyle(1;file;\"none.png\")", "File not found.\n"},
    });
}
