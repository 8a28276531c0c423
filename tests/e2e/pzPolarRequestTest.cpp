// Whole requests with the polar family (polar, radar, scatter and bubble charts) and the other
// round and statistics charts, run through the host: what each saves as PDF and SVG shows what
// its picture stream shows, symbols stand where their values put them, arguments out of range
// are refused with their line and excerpt, and thin or invalid data never brings a request down.
#include "pzChartProbes.h"
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kSeries1[3] = {255, 49, 0};

std::string quoted(const fs::path& path) { return pztest::shellQuote(path.string()); }

int countOf(const pze2e::Pixels& p, const int* rgb, int tolerance) {
    int n = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            n += pze2e::near(p, x, y, rgb[0], rgb[1], rgb[2], tolerance) ? 1 : 0;
    return n;
}

// The centres of the 8-connected patches of one colour, left to right.
struct Patch {
    double x = 0;
    double y = 0;
    int size = 0;
};

std::vector<Patch> patchesOf(const pze2e::Pixels& p, const int* rgb, int tolerance) {
    std::vector<int> seen(static_cast<std::size_t>(p.width * p.height), 0);
    const auto index = [&](int x, int y) { return static_cast<std::size_t>(y * p.width + x); };
    std::vector<Patch> patches;
    for (int y0 = 0; y0 < p.height; ++y0) {
        for (int x0 = 0; x0 < p.width; ++x0) {
            if (seen[index(x0, y0)] || !pze2e::near(p, x0, y0, rgb[0], rgb[1], rgb[2], tolerance))
                continue;
            Patch patch;
            std::vector<std::pair<int, int>> todo = {{x0, y0}};
            seen[index(x0, y0)] = 1;
            while (!todo.empty()) {
                const auto [x, y] = todo.back();
                todo.pop_back();
                patch.x += x;
                patch.y += y;
                ++patch.size;
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = x + dx;
                        const int ny = y + dy;
                        if (nx < 0 || ny < 0 || nx >= p.width || ny >= p.height || seen[index(nx, ny)])
                            continue;
                        if (!pze2e::near(p, nx, ny, rgb[0], rgb[1], rgb[2], tolerance))
                            continue;
                        seen[index(nx, ny)] = 1;
                        todo.emplace_back(nx, ny);
                    }
            }
            patch.x /= patch.size;
            patch.y /= patch.size;
            patches.push_back(patch);
        }
    }
    std::sort(patches.begin(), patches.end(), [](const Patch& a, const Patch& b) { return a.x < b.x; });
    return patches;
}

// A picture laid on white, as the SVG's rasteriser lays its page (the chart keeps the
// picture's transparency).
pze2e::Pixels onWhite(const fs::path& picture, int width, int height) {
    const fs::path flat = picture.string() + "-on-white.png";
    if (!pztest::run("convert " + quoted(picture) + " -background white -flatten " + quoted(flat)).ok())
        return {};
    return pze2e::decode(flat, width, height);
}

pze2e::Pixels svgPixels(const fs::path& svg, int width, int height) {
    const fs::path png = svg.string() + ".png";
    if (!pztest::run("rsvg-convert -b white -o " + quoted(png) + " " + quoted(svg)).ok())
        return {};
    return pze2e::decode(png, width, height);
}

// The page at one pixel per point, by a rasteriser that draws a page-sized picture pixel for pixel.
pze2e::Pixels pdfPixels(const fs::path& pdf, int width, int height) {
    const fs::path stem = pdf.string() + "-page";
    if (!pztest::run("pdftocairo -r 72 -png -singlefile " + quoted(pdf) + " " + quoted(stem)).ok())
        return {};
    return onWhite(stem.string() + ".png", width, height);
}

} // namespace

TEST(PolarRequests, EachChartOfTheFamilyShowsAlikeInItsPictureItsPdfAndItsSvg) {
    struct Case {
        const char* name;
        const char* chart;
        int width, height;
        int seriesPixels;   // at least this many pixels show the first series' colour
    };
    const Case cases[] = {
        {"polar", "PolarChart()\nChartData(0 80 80 0 -80 -80;90 40 -40 -90 -40 40)", 400, 400, 1000},
        {"radar", "RadarChart()\nChartData(4 3 5 2 4;2 4 3 4 1)", 400, 400, 1000},
        {"scatter", "ScatterChart()\nChartData(1 3 2 5 4;2 1 4 3 5)", 400, 300, 10},
        {"scatter-xy", "ScatterChart2D()\nChartData(1 2 3 4;1 4 2 3)", 400, 300, 10},
        {"bubble", "BubbleChart()\nChartData(2 5 3 8;1 2 1 4)", 400, 300, 100},
        {"bubble-xy", "BubbleChart2D()\nChartData(2 6;8 4;4 1)", 400, 300, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string size = std::to_string(c.width) + ";" + std::to_string(c.height);
        const pze2e::HostRun run =
            pze2e::runScript(std::string("family-") + c.name, "OpenDrawing(" + size + ")\n" + c.chart +
                                                                  "\nSaveAsPDFFile(\"chart.pdf\")\n"
                                                                  "SaveAsSVGFile(\"chart.svg\")\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const fs::path pdf = run.database / "chart.pdf";
        const fs::path svg = run.database / "chart.svg";
        EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.out / "picture.png")).ok());
        EXPECT_TRUE(pztest::run("qpdf --check " + quoted(pdf)).ok());
        EXPECT_TRUE(pztest::run("xmllint --noout --nonet " + quoted(svg)).ok());
        const pze2e::Pixels png = onWhite(run.out / "picture.png", c.width, c.height);
        const pze2e::Pixels page = pdfPixels(pdf, c.width, c.height);
        const pze2e::Pixels vector = svgPixels(svg, c.width, c.height);
        ASSERT_FALSE(png.empty());
        ASSERT_FALSE(page.empty());
        ASSERT_FALSE(vector.empty());
        // The first series is drawn, in its colour, in all three (symbols of thin lines
        // only show a few pixels of it, fills many).
        for (const pze2e::Pixels* p : {&png, &page, &vector})
            EXPECT_GT(countOf(*p, kSeries1, 40), c.seriesPixels);
        // The PDF holds the picture of the page itself.
        EXPECT_LT(pze2e::differingShare(png, page, 8), 0.001);
        // The SVG is drawn anew by another rasteriser: only edges and the axis texts differ.
        EXPECT_LT(pze2e::differingShare(png, vector, 40, 2), 0.04);
    }
}

TEST(PolarRequests, XYSymbolsStandInProportionToTheirValues) {
    // Values on the axes' ends would cut their symbols: the inner three are measured. From
    // (1, 1) to (2, 3) to (4, 2) the steps are 1 and 2 across, 2 up and 1 down.
    const pze2e::HostRun run = pze2e::runScript(
        "scatter-xy-places", "OpenDrawing(400;300)\nScatterChart2D()\nChartData(0 1 2 4 5;0 1 3 2 10)\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(png.empty());
    std::vector<Patch> symbols = patchesOf(png, kSeries1, 24);
    ASSERT_GE(symbols.size(), 5u);
    // The symbols in the plot's corners may be cut by the clip and the axes into pieces: only
    // those well inside the outermost ones (a fifth of the width away) are measured.
    const double left = symbols.front().x;
    const double right = symbols.back().x;
    symbols.erase(std::remove_if(symbols.begin(), symbols.end(),
                                 [&](const Patch& p) { return p.x < left + 20 || p.x > right - 20; }),
                  symbols.end());
    ASSERT_EQ(symbols.size(), 3u);
    const double across = (symbols[2].x - symbols[1].x) / (symbols[1].x - symbols[0].x);
    const double up = (symbols[1].y - symbols[0].y) / (symbols[2].y - symbols[1].y);
    EXPECT_NEAR(across, 2.0, 0.1);
    EXPECT_NEAR(up, -2.0, 0.1);   // rows count down the picture
    EXPECT_LT(symbols[1].y, symbols[0].y);
}

TEST(PolarRequests, ArgumentsOutOfRangeAnswerTheirLineAndExcerptAndWriteNothing) {
    pzprobe::expectRefused("polar-refused-", "OpenDrawing(100;100)\n", {
        {"one-spoke", "PolarChart()\nPolarChartOptions(;;;;1)",
         "Line 3: Function \"PolarChartOptions\": Argument #5: Value out of range.\nPolarChartOptions(;;;;--->1<---)\n"},
        {"101-spokes", "PolarChart()\nPolarChartOptions(;;;;101)",
         "Line 3: Function \"PolarChartOptions\": Argument #5: Value out of range.\n"
         "PolarChartOptions(;;;;--->101<---)\n"},
        {"polar-appearance", "PolarChart(200)",
         "Line 2: Function \"PolarChart\": Argument #1: Value out of range.\nPolarChart(--->200<---)\n"},
        {"radar-start", "RadarChart(;400)",
         "Line 2: Function \"RadarChart\": Argument #2: Value out of range.\nRadarChart(;--->400<---)\n"},
        {"scatter-appearance", "ScatterChart(200)",
         "Line 2: Function \"ScatterChart\": Argument #1: Value out of range.\nScatterChart(--->200<---)\n"},
        {"bubble-extra", "BubbleChart(;;;1)",
         "Line 2: Function \"BubbleChart\": Too many arguments.\nBubbleChart(;--->;;1<---)\n"},
    });
}

// No data, one item, invalid items, zeros and negatives: each chart type either draws or
// answers one message of its own, never more (a sanitizer's report or a crash).
TEST(PolarRequests, ThinOrInvalidDataNeverBringsARequestDown) {
    const char* charts[] = {"PieChart()",     "PieChart(;40;50)", "PolarChart()",    "RadarChart()",
                            "ScatterChart()", "ScatterChart2D()", "BubbleChart()",   "BubbleChart2D()",
                            "Histogram()",    "BoxPlot()"};
    const char* data[] = {"", "ChartData(5)", "ChartData(null)", "ChartData(1 2 3;null null null)",
                          "ChartData(null 2 null;3 null 0;-1 -2 4)"};
    const std::vector<std::string> messages = {"Not enough data.\n", "ChartData(): Invalid value.\nSeries 1\n",
                                               "ChartData(): Invalid value.\nSeries 2\n",
                                               "Invalid scaling values.\n"};
    int index = 0;
    for (const char* chart : charts) {
        for (const char* d : data) {
            SCOPED_TRACE(testing::Message() << chart << " " << d);
            const pze2e::HostRun run = pze2e::runScript("thin-" + std::to_string(index++),
                                                        std::string("OpenDrawing(200;200)\n") + chart + "\n" + d + "\n");
            ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.exitCode << run.err;
            if (run.exitCode == 0) {
                EXPECT_EQ(run.err, "");
                EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.out / "picture.png")).ok());
            } else {
                EXPECT_NE(std::find(messages.begin(), messages.end(), run.err), messages.end()) << run.err;
            }
        }
    }
}

// Values that are all alike make a histogram of one class with a bar, not a refused range.
TEST(PolarRequests, AHistogramOfOneValueDrawsOneBar) {
    int index = 0;
    for (const char* data : {"ChartData(5)", "ChartData(5 5 5)"}) {
        SCOPED_TRACE(data);
        const pze2e::HostRun run = pze2e::runScript("histogram-alike-" + std::to_string(index++),
                                                    std::string("OpenDrawing(400;300)\nHistogram()\n") + data + "\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const pze2e::Pixels png = onWhite(run.out / "picture.png", 400, 300);
        ASSERT_FALSE(png.empty());
        const std::vector<Patch> bars = patchesOf(png, kSeries1, 8);
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_GT(bars.front().size, 1000);
    }
}
