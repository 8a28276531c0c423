// Whole requests with charts: the chart reaches the picture stream and the files a script
// saves, and a chart that cannot be drawn answers its error text.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The contents of the SVG's text elements, white space trimmed and character references
// ("&#x0031;") resolved.
std::vector<std::string> svgTexts(const std::string& svg) {
    std::vector<std::string> texts;
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        const std::size_t open = svg.find('>', at);
        const std::size_t close = svg.find("</text>", open);
        if (open == std::string::npos || close == std::string::npos)
            break;
        std::string text;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (svg.compare(i, 3, "&#x") == 0) {
                const std::size_t end = svg.find(';', i);
                text += static_cast<char>(std::stoi(svg.substr(i + 3, end - i - 3), nullptr, 16));
                i = end;
            } else if (!std::isspace(static_cast<unsigned char>(svg[i]))) {
                text += svg[i];
            }
        }
        texts.push_back(text);
    }
    return texts;
}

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
    const std::vector<std::string> labels = svgTexts(text);
    for (int label = 0; label <= 100; label += 10) {
        SCOPED_TRACE(label);
        EXPECT_NE(std::find(labels.begin(), labels.end(), std::to_string(label)), labels.end());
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pze2e::HostRun run = pze2e::runScript(c.name, c.script);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, c.err);
    }
}
