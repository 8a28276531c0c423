// Whole requests with the statistics charts (histogram, box plot, x/y bubbles): the example
// scripts run through the host, their saved files pass their readers, and pixel probes placed
// from the drawn layout show the series' fills where the geometry puts them.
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
constexpr int kSeries2[3] = {0, 0, 222};

std::string quoted(const fs::path& path) {
    return pztest::shellQuote(path.string());
}

bool isColour(const pze2e::Pixels& p, int x, int y, const int* rgb, int tolerance = 8) {
    return pze2e::near(p, x, y, rgb[0], rgb[1], rgb[2], tolerance);
}

bool sameColour(const pze2e::Pixels& p, int x, int y, const pze2e::Pixels& q, int qx, int qy, int tolerance = 8) {
    return pze2e::near(p, x, y, q.channel(qx, qy, 0), q.channel(qx, qy, 1), q.channel(qx, qy, 2), tolerance);
}

// The bounding box of the pixels of one colour, optionally within a column range.
struct Box {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
    int count = 0;
    int width() const { return right - left + 1; }
    int height() const { return bottom - top + 1; }
};

Box boxOf(const pze2e::Pixels& p, const int* rgb, int fromX = 0, int toX = -1) {
    Box b;
    const int last = toX < 0 ? p.width - 1 : std::min(toX, p.width - 1);
    for (int y = 0; y < p.height; ++y)
        for (int x = std::max(fromX, 0); x <= last; ++x)
            if (isColour(p, x, y, rgb)) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
                ++b.count;
            }
    return b;
}

// The topmost pixel of the colour in a column; -1 when there is none.
int topOf(const pze2e::Pixels& p, int x, const int* rgb) {
    for (int y = 0; y < p.height; ++y)
        if (isColour(p, x, y, rgb))
            return y;
    return -1;
}

// The middle row of the rows where the colour fills most of the box's width: the body of a
// box, not its whiskers, caps or outlier symbols.
int bodyMiddle(const pze2e::Pixels& p, const int* rgb, const Box& b) {
    int first = -1;
    int last = -1;
    for (int y = b.top; y <= b.bottom; ++y) {
        int n = 0;
        for (int x = b.left; x <= b.right; ++x)
            n += isColour(p, x, y, rgb) ? 1 : 0;
        if (n * 5 >= b.width() * 4) {
            first = first < 0 ? y : first;
            last = y;
        }
    }
    return (first + last) / 2;
}

} // namespace

TEST(StatChartRequests, HistogramBarsStandOverTheirClassesInPngAndSvg) {
    const pze2e::HostRun run = pze2e::runScript("histogram", pze2e::exampleScript("chart-histogram.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.database / "chart-histogram.png")).ok());
    const fs::path svg = run.database / "chart-histogram.svg";
    ASSERT_TRUE(fs::exists(svg));
    EXPECT_TRUE(pztest::run("xmllint --noout --nonet " + quoted(svg)).ok());
    const fs::path rasterised = svg.parent_path() / "chart-histogram-svg.png";
    ASSERT_TRUE(pztest::run("rsvg-convert -w 400 -h 300 -o " + quoted(rasterised) + " " + quoted(svg)).ok());
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    const pze2e::Pixels vector = pze2e::decode(rasterised, 400, 300);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(vector.empty());

    // Counts 0, 4, 5, 0, 1 in five touching classes: the bars of classes 1, 2 and 4 span four
    // class widths, the tallest (5) sets the height of one count.
    const Box bars = boxOf(png, kSeries1);
    ASSERT_GT(bars.count, 100);
    const double classWidth = bars.width() / 4.0;
    const double unit = bars.height() / 5.0;
    auto column = [&](double k) { return bars.left + static_cast<int>(classWidth * k); };
    EXPECT_NEAR(topOf(png, column(0.5), kSeries1), bars.bottom + 1 - 4 * unit, 3);
    EXPECT_NEAR(topOf(png, column(1.5), kSeries1), bars.top, 1);
    EXPECT_NEAR(topOf(png, column(3.5), kSeries1), bars.bottom + 1 - unit, 3);

    // Inside the bar of count 5, and beside it in the empty class 3, at a third of its height;
    // the empty class holds the plot's background, as the empty class 0 left of the bars does.
    const int y = bars.bottom - bars.height() / 3;
    const int inside[2] = {column(1.5), y};
    const int empty[2] = {column(2.5), y};
    const int before[2] = {bars.left - static_cast<int>(classWidth / 2), y};
    for (const pze2e::Pixels* picture : {&png, &vector}) {
        SCOPED_TRACE(picture == &png ? "png" : "svg");
        EXPECT_TRUE(isColour(*picture, inside[0], inside[1], kSeries1, 10));
        EXPECT_FALSE(isColour(*picture, empty[0], empty[1], kSeries1, 40));
        EXPECT_TRUE(sameColour(*picture, empty[0], empty[1], *picture, before[0], before[1]));
    }
}

TEST(StatChartRequests, BoxPlotBoxesHalfTheirIntervalApartWithOutliers) {
    const pze2e::HostRun run = pze2e::runScript("boxplot", pze2e::exampleScript("chart-boxplot.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.database / "chart-boxplot.png")).ok());
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(png.empty());

    // Two filled boxes, one per series, each half of its interval wide (gap 100 percent): the
    // centres lie one interval apart, twice a box width.
    const Box first = boxOf(png, kSeries1);
    const Box second = boxOf(png, kSeries2);
    ASSERT_GT(first.count, 100);
    ASSERT_GT(second.count, 100);
    const int firstCentre = (first.left + first.right) / 2;
    const int secondCentre = (second.left + second.right) / 2;
    const int interval = secondCentre - firstCentre;
    ASSERT_GT(interval, 0);
    EXPECT_NEAR(first.width(), interval / 2.0, 4);
    EXPECT_NEAR(second.width(), interval / 2.0, 4);

    // Inside each box's body, and halfway between the boxes: the background.
    const int middle = bodyMiddle(png, kSeries1, first);
    ASSERT_GE(middle, 0);
    EXPECT_TRUE(isColour(png, firstCentre + first.width() / 4, middle, kSeries1, 10));
    EXPECT_TRUE(isColour(png, secondCentre + second.width() / 4, bodyMiddle(png, kSeries2, second), kSeries2, 10));
    const int between = (first.right + second.left) / 2;
    EXPECT_FALSE(isColour(png, between, middle, kSeries1, 40));
    EXPECT_FALSE(isColour(png, between, middle, kSeries2, 40));
}

TEST(StatChartRequests, XYBubblesBySizeInTheirOwnPlacesInThePdf) {
    const pze2e::HostRun run = pze2e::runScript("bubble2d", pze2e::exampleScript("chart-bubble2d.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path pdf = run.database / "chart-bubble2d.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(pztest::run("qpdf --check " + quoted(pdf)).ok());
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(png.empty());

    // Sizes 4 and 1 by area: 30 and 15 units across. The large bubble (x 2, y 8) lies left
    // of and above the small one (x 6, y 4).
    const Box all = boxOf(png, kSeries1);
    ASSERT_GT(all.count, 100);
    const int split = (all.left + all.right) / 2;
    const Box large = boxOf(png, kSeries1, 0, split);
    const Box small = boxOf(png, kSeries1, split + 1);
    EXPECT_NEAR(large.width(), 30, 3);
    EXPECT_NEAR(large.height(), 30, 3);
    EXPECT_NEAR(small.width(), 15, 3);
    EXPECT_NEAR(small.height(), 15, 3);
    EXPECT_LT(large.bottom, small.top + small.height() / 2);
    // Their centres show the fill; halfway between them the background.
    EXPECT_TRUE(isColour(png, (large.left + large.right) / 2, (large.top + large.bottom) / 2, kSeries1, 10));
    EXPECT_TRUE(isColour(png, (small.left + small.right) / 2, (small.top + small.bottom) / 2, kSeries1, 10));
    EXPECT_FALSE(isColour(png, (large.right + small.left) / 2, (large.bottom + small.top) / 2, kSeries1, 40));
    // The saved PDF, rendered at one pixel per unit, shows both fills at the same centres.
    const fs::path prefix = run.database / "chart-bubble2d-pdf";
    ASSERT_TRUE(pztest::run("pdftoppm -png -r 72 -singlefile " + quoted(pdf) + " " + quoted(prefix)).ok());
    const pze2e::Pixels page = pze2e::decode(prefix.string() + ".png", 400, 300);
    ASSERT_FALSE(page.empty());
    EXPECT_TRUE(isColour(page, (large.left + large.right) / 2, (large.top + large.bottom) / 2, kSeries1, 12));
    EXPECT_TRUE(isColour(page, (small.left + small.right) / 2, (small.top + small.bottom) / 2, kSeries1, 12));
}

TEST(StatChartRequests, ArgumentsOutOfRangeAnswerTheirLineAndExcerptAndWriteNothing) {
    struct Case {
        const char* name;
        const char* call;
        const char* err;
    };
    const Case cases[] = {
        {"histogram-no-steps", "Histogram()\nHistogramRange(;;0)",
         "Line 3: Function \"HistogramRange\": Argument #3: Value out of range.\nHistogramRange(;;--->0<---)\n"},
        {"histogram-appearance", "Histogram(200)",
         "Line 2: Function \"Histogram\": Argument #1: Value out of range.\nHistogram(--->200<---)\n"},
        {"boxplot-percentile", "BoxPlot(0;120)",
         "Line 2: Function \"BoxPlot\": Argument #2: Value out of range.\nBoxPlot(0;--->120<---)\n"},
        {"bubble-type", "BubbleChart2D()\nBubbleChartOptions(30;3)",
         "Line 3: Function \"BubbleChartOptions\": Argument #2: Value out of range.\nBubbleChartOptions(30;--->3<---)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string script =
            std::string("OpenDrawing(100;100)\n") + c.call + "\nChartData(1 2 3)\nSaveAsPNGFile(\"bad.png\")\n";
        const pze2e::HostRun run = pze2e::runScript(c.name, script);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err);
        EXPECT_FALSE(fs::exists(run.database / "bad.png"));
        EXPECT_FALSE(fs::exists(run.out / "picture.png"));
    }
}
