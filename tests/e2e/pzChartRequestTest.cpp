// Whole requests with charts: the chart reaches the picture stream and the files a script
// saves, and a chart that cannot be drawn answers its error text.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

} // namespace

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
