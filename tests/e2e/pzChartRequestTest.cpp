// Whole requests with charts: the chart reaches the picture stream and the files a script
// saves, and a chart that cannot be drawn answers its error text.
#include "pzChartProbes.h"
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pze2e::rasteriseSvg;
using pze2e::rasterisePdf;

// The number of pixels within the tolerance of a colour.
int countNear(const pze2e::Pixels& pixels, int r, int g, int b, int tolerance) {
    int count = 0;
    for (int y = 0; y < pixels.height; ++y)
        for (int x = 0; x < pixels.width; ++x)
            count += pze2e::near(pixels, x, y, r, g, b, tolerance) ? 1 : 0;
    return count;
}

std::string quoted(const fs::path& path) {
    return pztest::shellQuote(path.string());
}

// Where the pixels of one colour lie: their number, bounding box and centroid.
struct Region {
    int count = 0;
    int left = 0, top = 0, right = -1, bottom = -1;
    double cx = 0.0, cy = 0.0;
};

Region regionOf(const pze2e::Pixels& pixels, int r, int g, int b, int tolerance) {
    Region region;
    region.left = pixels.width;
    region.top = pixels.height;
    for (int y = 0; y < pixels.height; ++y) {
        for (int x = 0; x < pixels.width; ++x) {
            if (!pze2e::near(pixels, x, y, r, g, b, tolerance))
                continue;
            ++region.count;
            region.left = std::min(region.left, x);
            region.top = std::min(region.top, y);
            region.right = std::max(region.right, x);
            region.bottom = std::max(region.bottom, y);
            region.cx += x;
            region.cy += y;
        }
    }
    if (region.count > 0) {
        region.cx /= region.count;
        region.cy /= region.count;
    }
    return region;
}

// The pixels of one colour connected (4-neighbours) to a start pixel of that colour.
Region blobAt(const pze2e::Pixels& pixels, int x0, int y0, int r, int g, int b, int tolerance) {
    Region region;
    region.left = region.right = x0;
    region.top = region.bottom = y0;
    std::vector<bool> seen(static_cast<std::size_t>(pixels.width * pixels.height), false);
    std::vector<std::pair<int, int>> todo{{x0, y0}};
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= pixels.width || y >= pixels.height)
            continue;
        const auto at = static_cast<std::size_t>(y * pixels.width + x);
        if (seen[at] || !pze2e::near(pixels, x, y, r, g, b, tolerance))
            continue;
        seen[at] = true;
        ++region.count;
        region.left = std::min(region.left, x);
        region.top = std::min(region.top, y);
        region.right = std::max(region.right, x);
        region.bottom = std::max(region.bottom, y);
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return region;
}

std::string rgbAt(const pze2e::Pixels& pixels, int x, int y) {
    return std::to_string(pixels.channel(x, y, 0)) + " " + std::to_string(pixels.channel(x, y, 1)) + " " +
           std::to_string(pixels.channel(x, y, 2));
}

// A time axis label as a number of days: "18:00" is 0.75, "2000-01-0206:00" (a date and a
// time, the layout's blank dropped) is 2.25, counting days of the month. None for any other label.
std::optional<double> labelDays(const std::string& text) {
    const bool dated = text.size() > 10 && text[4] == '-' && text[7] == '-';
    const std::string time = dated ? text.substr(10) : text;
    const std::size_t colon = time.find(':');
    if (colon == std::string::npos || colon == 0)
        return std::nullopt;
    const double day = dated ? std::stod(text.substr(8, 2)) : 0.0;
    return day + (std::stod(time.substr(0, colon)) * 60.0 + std::stod(time.substr(colon + 1))) / 1440.0;
}

// The first series' points in an SVG file: the vertices of its line, or the centres of its
// crosses (two strokes each), all in the series' colour.
std::vector<std::pair<double, double>> seriesPoints(const std::string& svg) {
    std::vector<std::pair<double, double>> points;
    for (std::size_t at = svg.find('<'); at != std::string::npos; at = svg.find('<', at + 1)) {
        const std::string element = svg.substr(at, svg.find('>', at) - at);
        if (element.find("stroke: #ff3100;") == std::string::npos)
            continue;
        if (element.rfind("<line", 0) == 0) {
            const std::pair<double, double> centre{
                0.5 * (pzprobe::svgAttribute(element, "x1") + pzprobe::svgAttribute(element, "x2")),
                0.5 * (pzprobe::svgAttribute(element, "y1") + pzprobe::svgAttribute(element, "y2"))};
            if (points.empty() || points.back() != centre)
                points.push_back(centre);
        } else if (element.rfind("<path", 0) == 0) {
            std::istringstream d(element.substr(element.find("d=\"") + 3));
            std::string verb;
            for (double x = 0.0, y = 0.0; d >> verb >> x >> y && (verb == "M" || verb == "L");)
                points.emplace_back(x, y);
        }
    }
    return points;
}

// The vertices of every path whose style holds the fragment, in the file's order: its moves and
// lines, its horizontal and vertical lines included.
std::vector<std::vector<std::pair<double, double>>> pathVertices(const std::string& svg, const std::string& style) {
    std::vector<std::vector<std::pair<double, double>>> paths;
    for (std::size_t at = svg.find("<path"); at != std::string::npos; at = svg.find("<path", at + 1)) {
        const std::string element = svg.substr(at, svg.find('>', at) - at);
        if (element.find(style) == std::string::npos)
            continue;
        std::istringstream d(element.substr(element.find("d=\"") + 3));
        std::vector<std::pair<double, double>> vertices;
        double x = 0.0, y = 0.0;
        for (std::string verb; d >> verb && verb != "Z" && verb != "\"";) {
            if (verb == "H")
                d >> x;
            else if (verb == "V")
                d >> y;
            else
                d >> x >> y;
            vertices.emplace_back(x, y);
        }
        paths.push_back(std::move(vertices));
    }
    return paths;
}

constexpr int kSeries1[3] = {255, 49, 0};
constexpr int kSeries2[3] = {0, 0, 222};
constexpr int kSeries3[3] = {255, 255, 0};

} // namespace

TEST(ChartRequests, APieShowsEachSliceInItsItemsColourOnItsMiddleDirection) {
    const pze2e::HostRun run = pze2e::runScript("pie", pze2e::exampleScript("chart-pie.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.database / "chart-pie.png")).ok());
    const pze2e::Pixels pixels = pze2e::decode(run.out / "picture.png", 400, 400);
    ASSERT_FALSE(pixels.empty());
    // 30, 20 and 10 of 60 are 180, 120 and 60 degrees clockwise from twelve o'clock, so the
    // middles lie at 90, 240 and 330 degrees. The pie fills most of the 400 x 400 picture
    // around its centre: half its radius is about 90 pixels.
    struct Probe {
        double degrees;
        int r, g, b;
    };
    const Probe probes[] = {{90, 255, 49, 0}, {240, 0, 0, 222}, {330, 255, 255, 0}};
    for (const Probe& p : probes) {
        const double rad = p.degrees * 3.14159265358979 / 180.0;
        const int x = static_cast<int>(200 + 90 * std::sin(rad));
        const int y = static_cast<int>(200 - 90 * std::cos(rad));
        SCOPED_TRACE(testing::Message() << p.degrees << " degrees at " << x << "," << y);
        EXPECT_TRUE(pze2e::near(pixels, x, y, p.r, p.g, p.b, 4))
            << int(pixels.channel(x, y, 0)) << " " << int(pixels.channel(x, y, 1)) << " "
            << int(pixels.channel(x, y, 2));
    }
}

TEST(ChartRequests, EveryChartExampleDrawsItsSeriesIntoEachOutput) {
    struct Case {
        const char* script;
        const char* file;
        const char* checker;   // checks the saved file, which is appended quoted
        int width, height;
        bool secondSeries;     // the second series' colour shows too
    };
    const Case cases[] = {
        {"chart-line.txt", "chart-line.png", "pngcheck -q", 400, 300, true},
        {"chart-area.txt", "chart-area.pdf", "qpdf --check", 400, 300, false},
        {"chart-bar.txt", "chart-bar.svg", "xmllint --noout --nonet", 400, 300, true},
        {"chart-pie.txt", "chart-pie.png", "pngcheck -q", 400, 400, true},
        {"chart-highlow.txt", "chart-highlow.png", "pngcheck -q", 400, 300, false},
        {"chart-candlestick.txt", "chart-candlestick.png", "pngcheck -q", 400, 300, false},
        {"chart-scatter.txt", "chart-scatter.png", "pngcheck -q", 400, 300, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const pze2e::HostRun run = pze2e::runScript(c.file, pze2e::exampleScript(c.script));
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const fs::path file = run.database / c.file;
        ASSERT_TRUE(fs::exists(file));
        EXPECT_TRUE(pztest::run(std::string(c.checker) + " " + quoted(file)).ok());
        EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.out / "picture.png")).ok());
        const pze2e::Pixels pixels = pze2e::decode(run.out / "picture.png", c.width, c.height);
        ASSERT_FALSE(pixels.empty());
        // Not a blank picture: a fair share differs from the background in the corner.
        const int background = countNear(pixels, pixels.channel(0, 0, 0), pixels.channel(0, 0, 1),
                                         pixels.channel(0, 0, 2), 8);
        EXPECT_LT(background, c.width * c.height * 95 / 100);
        if (c.secondSeries) {
            EXPECT_GT(countNear(pixels, 255, 49, 0, 24), 20);
            EXPECT_GT(countNear(pixels, 0, 0, 222, 24), 20);
        }
    }
}

TEST(ChartRequests, APolarChartFillsItsSeriesAroundTheCentreInEachOutput) {
    const pze2e::HostRun run = pze2e::runScript("polar", pze2e::exampleScript("chart-polar.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path svg = run.database / "chart-polar.svg";
    ASSERT_TRUE(fs::exists(svg));
    EXPECT_TRUE(pztest::run("xmllint --noout --nonet " + quoted(svg)).ok());
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 400);
    const pze2e::Pixels vector = pze2e::decode(rasteriseSvg(svg), 400, 400);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(vector.empty());
    // The six points lie about 90 units from the centre of a square plot near the picture's
    // centre; the hexagon through them comes no nearer than 76 units to it, and the radius
    // (at most 100 units) spans at least 150 pixels. So its fill covers the centre and the
    // points 40 pixels out towards 12, 3, 6 and 9 o'clock, whatever room the axis labels take.
    const int probes[][2] = {{200, 200}, {200, 160}, {240, 200}, {200, 240}, {160, 200}};
    for (const auto& p : probes) {
        SCOPED_TRACE(testing::Message() << p[0] << "," << p[1]);
        EXPECT_TRUE(pze2e::near(png, p[0], p[1], kSeries1[0], kSeries1[1], kSeries1[2], 4)) << rgbAt(png, p[0], p[1]);
        EXPECT_TRUE(pze2e::near(vector, p[0], p[1], kSeries1[0], kSeries1[1], kSeries1[2], 8))
            << rgbAt(vector, p[0], p[1]);
    }
}

TEST(ChartRequests, ARadarChartDrawsItsFirstSeriesOverTheSecondAlongASpoke) {
    const pze2e::HostRun run = pze2e::runScript("radar", pze2e::exampleScript("chart-radar.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.database / "chart-radar.png")).ok());
    const pze2e::Pixels pixels = pze2e::decode(run.out / "picture.png", 400, 400);
    ASSERT_FALSE(pixels.empty());
    // Five spokes, 72 degrees apart clockwise from twelve o'clock, over a square plot about
    // the picture's centre. On the second spoke series 1 reaches 3 and series 2 reaches 4 of
    // the range 0 to 5: walking out from the centre just beside that spoke, series 1's fill
    // (drawn over series 2's) comes first, then series 2's, then the background, each over a
    // good stretch (grid circles and the spoke line cut in only for a pixel or two).
    const double angle = 70.0 * 3.14159265358979 / 180.0;
    std::vector<int> kinds;   // 1, 2 or 0 (neither) for each stretch longer than 10 pixels
    int current = -1;
    int length = 0;
    const auto close = [&] {
        if (length > 10 && (kinds.empty() || kinds.back() != current))
            kinds.push_back(current);
    };
    for (int step = 2; step < 195; ++step) {
        const int x = static_cast<int>(200 + step * std::sin(angle));
        const int y = static_cast<int>(200 - step * std::cos(angle));
        const int kind = pze2e::near(pixels, x, y, kSeries1[0], kSeries1[1], kSeries1[2], 6)   ? 1
                         : pze2e::near(pixels, x, y, kSeries2[0], kSeries2[1], kSeries2[2], 6) ? 2
                                                                                               : 0;
        if (kind != current) {
            close();
            current = kind;
            length = 0;
        }
        ++length;
    }
    close();
    EXPECT_EQ(kinds, (std::vector<int>{1, 2, 0}));
}

TEST(ChartRequests, GanttBarsLieInTheirOwnBandsInDateOrder) {
    const pze2e::HostRun run = pze2e::runScript("gantt", pze2e::exampleScript("chart-gantt.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path pdf = run.database / "chart-gantt.pdf";
    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_TRUE(pztest::run("qpdf --check " + quoted(pdf)).ok());
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    const pze2e::Pixels page = pze2e::decode(rasterisePdf(pdf), 400, 300);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(page.empty());
    for (const pze2e::Pixels* pixels : {&png, &page}) {
        SCOPED_TRACE(pixels == &png ? "PNG stream" : "PDF file");
        // Each task is one category in its series' colour; its bar runs from its start to the
        // end of its last day (4-8, 6-15 and 13-22 January: 5, 10 and 10 days long).
        const Region a = regionOf(*pixels, kSeries1[0], kSeries1[1], kSeries1[2], 8);
        const Region b = regionOf(*pixels, kSeries2[0], kSeries2[1], kSeries2[2], 8);
        const Region c = regionOf(*pixels, kSeries3[0], kSeries3[1], kSeries3[2], 8);
        ASSERT_GT(a.count, 100);
        ASSERT_GT(b.count, 100);
        ASSERT_GT(c.count, 100);
        EXPECT_LT(a.cx, b.cx);
        EXPECT_LT(b.cx, c.cx);
        EXPECT_LT(a.left, b.left);
        EXPECT_LT(b.left, c.left);
        const double day = (c.right - a.left + 1) / 19.0;   // 4 to 22 January whole
        EXPECT_NEAR(a.right - a.left + 1, 5 * day, 2.0);
        EXPECT_NEAR(b.right - b.left + 1, 10 * day, 2.0);
        // Three bands stacked across the chart, none overlapping another.
        const Region* bars[] = {&a, &b, &c};
        for (const Region* x : bars)
            for (const Region* y : bars)
                if (x != y) {
                    EXPECT_TRUE(x->bottom < y->top || y->bottom < x->top);
                }
    }
}

TEST(ChartRequests, BubblesAtTheEdgeOfTheValueRangeStayWholeInsideThePlot) {
    const pze2e::HostRun run = pze2e::runScript("bubble", pze2e::exampleScript("chart-bubble.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.database / "chart-bubble.png")).ok());
    const pze2e::Pixels pixels = pze2e::decode(run.out / "picture.png", 400, 300);
    ASSERT_FALSE(pixels.empty());
    // The fourth bubble has the largest size: 30 units across, its centre on the highest
    // value, 8. It is the topmost run of the series' colour.
    const Region all = regionOf(pixels, kSeries1[0], kSeries1[1], kSeries1[2], 8);
    ASSERT_GT(all.count, 0);
    int x = all.left;
    while (x <= all.right && !pze2e::near(pixels, x, all.top, kSeries1[0], kSeries1[1], kSeries1[2], 8))
        ++x;
    const Region top = blobAt(pixels, x, all.top, kSeries1[0], kSeries1[1], kSeries1[2], 8);
    const int width = top.right - top.left + 1;
    const int height = top.bottom - top.top + 1;
    EXPECT_NEAR(width, 30, 3);
    EXPECT_NEAR(height, width, 2);   // round: nothing of it cut away
    // The value axis leaves room above it: the plot's top (the upper end of the y axis line,
    // left of the first bubble) lies above the bubble.
    int axisTop = -1;
    for (int y = 0; y < pixels.height && axisTop < 0; ++y)
        for (int ax = 0; ax < all.left && axisTop < 0; ++ax)
            if (pze2e::near(pixels, ax, y, 0, 0, 0, 60) && pze2e::near(pixels, ax, y + 20, 0, 0, 0, 60))
                axisTop = y;
    ASSERT_GE(axisTop, 0);
    EXPECT_LE(axisTop, top.top);
}

TEST(ChartRequests, ACurveFitDrawsItsStraightLineInItsOwnColour) {
    const pze2e::HostRun run = pze2e::runScript("fit", pze2e::exampleScript("chart-fit.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path svg = run.database / "chart-fit.svg";
    ASSERT_TRUE(fs::exists(svg));
    EXPECT_TRUE(pztest::run("xmllint --noout --nonet " + quoted(svg)).ok());
    EXPECT_NE(pze2e::readText(svg).find("stroke: #00a000;"), std::string::npos);
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    const pze2e::Pixels vector = pze2e::decode(rasteriseSvg(svg), 400, 300);
    for (const pze2e::Pixels* pixels : {&png, &vector}) {
        SCOPED_TRACE(pixels == &png ? "PNG stream" : "SVG file");
        ASSERT_FALSE(pixels->empty());
        // The fit's pixels lie on one rising line (y grows downwards on the page): their
        // correlation is close to -1 and the line spans most of the plot's width.
        double n = 0, sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0;
        int left = pixels->width, right = -1;
        for (int y = 0; y < pixels->height; ++y)
            for (int x = 0; x < pixels->width; ++x)
                if (pze2e::near(*pixels, x, y, 0, 160, 0, 40)) {
                    n += 1;
                    sx += x;
                    sy += y;
                    sxx += double(x) * x;
                    syy += double(y) * y;
                    sxy += double(x) * y;
                    left = std::min(left, x);
                    right = std::max(right, x);
                }
        ASSERT_GT(n, 200);
        const double cov = sxy - sx * sy / n;
        const double corr = cov / std::sqrt((sxx - sx * sx / n) * (syy - sy * sy / n));
        EXPECT_LT(corr, -0.99);
        EXPECT_GT(right - left, 250);
    }
}

TEST(ChartRequests, AnAreaChartFillsThePlotWithItsFirstSeriesColour) {
    const std::string calls = "AreaChart()\nChartData(100 100 100)\nScaling(y;linear;0;100)\n";
    struct Case {
        const char* name;
        std::string script;
    };
    const Case cases[] = {
        {"area-implicit", "OpenDrawing(400;300)\n" + calls},
        {"area-open", "OpenDrawing(400;300)\nOpenChart()\n" + calls + "CloseChart()\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pze2e::HostRun run = pze2e::runScript(c.name, c.script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const pze2e::Pixels pixels = pze2e::decode(run.out / "picture.png", 400, 300);
        ASSERT_FALSE(pixels.empty());
        EXPECT_TRUE(pze2e::near(pixels, 200, 150, 255, 49, 0, 4))
            << int(pixels.channel(200, 150, 0)) << " " << int(pixels.channel(200, 150, 1)) << " "
            << int(pixels.channel(200, 150, 2));
    }
}

TEST(ChartRequests, ALineChartReachesTheSvgFileWithItsValueLabels) {
    const pze2e::HostRun run = pze2e::runScript(
        "line-svg", "OpenDrawing(400;400)\nLineChart()\nChartData(3 97)\nSaveAsSVGFile(\"line.svg\")\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path svg = run.database / "line.svg";
    ASSERT_TRUE(fs::exists(svg));
    EXPECT_TRUE(pztest::run("xmllint --noout " + pztest::shellQuote(svg.string())).ok());
    const std::string text = pze2e::readText(svg);
    // The series line in the first series' colour, (255, 49, 0).
    EXPECT_NE(text.find("style=\"stroke: #ff3100;"), std::string::npos);
    const std::vector<pzprobe::SvgText> labels = pzprobe::svgTexts(text);
    for (int label = 0; label <= 100; label += 10) {
        SCOPED_TRACE(label);
        EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                                [&](const pzprobe::SvgText& t) { return t.text == std::to_string(label); }));
    }
}

// Times of day and date-times as values or x values: each point lies where the time axis's own
// labels put its moment. Placing the stored form (a day of 0.864) instead of the part of the
// day would move 18:00 to 15:33 and break the line across midnight.
TEST(ChartRequests, TimesOfDayLandWhereTheirAxisLabelsPutThem) {
    struct Case {
        const char* name;
        const char* chart;
        bool alongX;                 // the times lie on the x axis, else on the y axis
        std::vector<double> days;    // the points' moments, in days as labelDays counts them
    };
    const Case cases[] = {
        {"line-times", "LineChart()\nChartData(06:00 10:30 18:00)", false, {0.25, 0.4375, 0.75}},
        {"scatter-times", "ScatterChart2D()\nChartData(06:00 10:30 18:00;1 2 3)", true, {0.25, 0.4375, 0.75}},
        {"scatter-date-times",
         "ScatterChart2D()\n"
         "ChartData(2000-01-01&18:00 2000-01-01&22:30 2000-01-02&03:00 2000-01-02&06:00;1 2 3 4)",
         true, {1.75, 1.9375, 2.125, 2.25}},
        // One instant, or midnight (the value 0): an hour of axis around it.
        {"scatter-one-time", "ScatterChart2D()\nChartData(10:30 10:30;1 2)", true, {0.4375, 0.4375}},
        {"scatter-midnight", "ScatterChart2D()\nChartData(00:00 00:00;1 2)", true, {0.0, 0.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pze2e::HostRun run = pze2e::runScript(
            c.name, std::string("OpenDrawing(500;250)\n") + c.chart + "\nSaveAsSVGFile(\"times.svg\")\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const fs::path svg = run.database / "times.svg";
        pzprobe::checkedPixels(svg, pzprobe::Format::Svg, 500, 250);
        const std::string text = pze2e::readText(svg);

        std::vector<double> labelValues, labelPlaces;
        for (const pzprobe::SvgText& label : pzprobe::svgTexts(text)) {
            if (const std::optional<double> days = labelDays(label.text)) {
                labelValues.push_back(*days);
                labelPlaces.push_back(c.alongX ? label.x : label.y);
            }
        }
        ASSERT_GE(labelValues.size(), 3u);
        const pzprobe::AxisMap axis = pzprobe::fitMap(labelValues, labelPlaces);
        ASSERT_LT(axis.worst, 0.5);

        // A label's anchor sits on its mark (x labels) or a fixed baseline offset from it (y
        // labels): every point keeps the same small distance from its moment's place.
        const std::vector<std::pair<double, double>> points = seriesPoints(text);
        ASSERT_EQ(points.size(), c.days.size());
        std::vector<double> offsets;
        for (std::size_t k = 0; k < points.size(); ++k)
            offsets.push_back((c.alongX ? points[k].first : points[k].second) - axis.at(c.days[k]));
        const auto [low, high] = std::minmax_element(offsets.begin(), offsets.end());
        EXPECT_LT(*high - *low, 1.0);
        EXPECT_LT(std::max(std::fabs(*low), std::fabs(*high)), 8.0);
    }
}

// A time of day is one number wherever the script writes it, in the data or in a chart's own
// arguments, and a moment's place is proportional to the time gone: on both plug-ins noon in
// the data sits on the axis's "12:00", an area's reference of 12:00 meets the data's 12:00, and
// a line fitted to points on one straight line in time runs through them across midnights.
TEST(ChartRequests, TimesOfDayShareOnePlaceOnTheirAxis) {
    for (const char* options : {"", "--windows"}) {
        SCOPED_TRACE(*options ? options : "default plug-in");
        const auto svgOf = [&](const std::string& name, const std::string& chart) {
            const pze2e::HostRun run = pze2e::runHost(name + (*options ? "-windows" : ""),
                                                      "OpenDrawing(500;300)\n" + chart + "\nSaveAsSVGFile(\"t.svg\")\n",
                                                      options, {});
            EXPECT_EQ(run.exitCode, 0) << run.err;
            return pze2e::readText(run.database / "t.svg");
        };

        const std::string noon = svgOf("noon", "ScatterChart2D()\nChartData(06:00 12:00 18:00;1 2 3)");
        const std::vector<pzprobe::SvgText> labels = pzprobe::svgTexts(noon);
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [](const pzprobe::SvgText& t) { return t.text == "12:00"; });
        ASSERT_NE(label, labels.end());
        const std::vector<std::pair<double, double>> points = seriesPoints(noon);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_NEAR(points[1].first, label->x, 0.5);   // an x label is centred on its mark

        const auto area = pathVertices(svgOf("reference", "AreaChart()\nAreaChartOptions(;12:00)\n"
                                                          "ChartData(06:00 12:00 18:00)"),
                                       "fill: #ff3100");
        ASSERT_EQ(area.size(), 1u);
        ASSERT_GE(area[0].size(), 5u);
        EXPECT_NEAR(area[0][3].second, area[0][1].second, 0.5);   // the reference, after the three values

        const std::string fit = svgOf("fit", "LineChart2D()\nChartData(2024-03-01&06:00 2024-03-01&18:00 "
                                             "2024-03-02&06:00 2024-03-03&06:00;1 2 3 5)\nCurveFitting(1;1)");
        const auto data = pathVertices(fit, "stroke: #ff3100");
        const auto fitted = pathVertices(fit, "stroke: #000000; stroke-linecap: square");
        ASSERT_EQ(data.size(), 1u);
        ASSERT_FALSE(fitted.empty());
        ASSERT_EQ(fitted.back().size(), 2u);
        for (int end : {0, 1}) {
            SCOPED_TRACE(end);
            const auto& point = end == 0 ? data[0].front() : data[0].back();
            EXPECT_NEAR(fitted.back()[static_cast<std::size_t>(end)].first, point.first, 0.5);
            EXPECT_NEAR(fitted.back()[static_cast<std::size_t>(end)].second, point.second, 0.5);
        }
    }
}

TEST(ChartRequests, ChartsThatCannotBeDrawnAnswerTheirErrorText) {
    struct Case {
        const char* name;
        const char* script;
        const char* err;
    };
    const Case cases[] = {
        {"chart-options-first", "OpenDrawing(100;100)\nLineChartOptions()\nLineChart()\n", "No chart function defined.\n"},
        {"chart-without-data", "OpenDrawing(100;100)\nLineChart()\n", "Not enough data.\n"},
        {"chart-too-small", "OpenDrawing(100;100)\nOpenView(0;0;20;20)\nLineChart()\nChartData(1 2)\n",
         "Frame too small to draw chart.\n"},
        {"radar-one-item", "OpenDrawing(100;100)\nRadarChart()\nChartData(5;7)\n", "Not enough data.\n"},
        {"gantt-bad-reference", "OpenDrawing(100;100)\nGanttChart()\nGanttChartOptions(0;\"soon\")\nChartData(1 2)\n",
         "Syntax error.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pze2e::HostRun run = pze2e::runScript(c.name, c.script);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err);
    }
}
