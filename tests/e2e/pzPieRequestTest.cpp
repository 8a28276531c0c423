// Whole requests with pies: flat, three-dimensional with explodes, doughnuts and labels with
// leader lines, run through the host and read back from the pictures and files they leave.
#include "pzChartProbes.h"
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string quoted(const fs::path& path) { return pztest::shellQuote(path.string()); }

std::string rgb(const pze2e::Pixels& p, int x, int y) {
    return std::to_string(p.channel(x, y, 0)) + " " + std::to_string(p.channel(x, y, 1)) + " " +
           std::to_string(p.channel(x, y, 2));
}

bool isBackground(const pze2e::Pixels& p, int x, int y) {
    return pze2e::near(p, x, y, p.channel(0, 0, 0), p.channel(0, 0, 1), p.channel(0, 0, 2), 6);
}

// The rows of one column, top down, whose pixel is near a colour: first and last, -1 if none.
std::pair<int, int> rowsOf(const pze2e::Pixels& p, int x, int r, int g, int b) {
    int first = -1;
    int last = -1;
    for (int y = 0; y < p.height; ++y) {
        if (!pze2e::near(p, x, y, r, g, b, 6))
            continue;
        if (first < 0)
            first = y;
        last = y;
    }
    return {first, last};
}

// The SVG's text elements, layout blanks dropped and character references resolved, each closed by '|'.
std::string svgText(const std::string& svg) {
    std::string out;
    for (std::size_t at = svg.find("<text"); at != std::string::npos; at = svg.find("<text", at + 1)) {
        const std::size_t open = svg.find('>', at);
        const std::size_t close = svg.find("</text>", open);
        if (open == std::string::npos || close == std::string::npos)
            break;
        for (std::size_t i = open + 1; i < close; ++i) {
            if (svg.compare(i, 3, "&#x") == 0) {
                const std::size_t end = svg.find(';', i);
                out += static_cast<char>(std::stoi(svg.substr(i + 3, end - i - 3), nullptr, 16));
                i = end;
            } else if (svg[i] != ' ' && svg[i] != '\n' && svg[i] != '\t' && svg[i] != '\r') {
                out += svg[i];
            }
        }
        out += '|';
    }
    return out;
}

pze2e::Pixels pictureOf(const pze2e::HostRun& run) { return pze2e::decode(run.out / "picture.png", 400, 400); }

} // namespace

TEST(PieRequests, AThreeDimensionalPieShowsDarkerSidesBelowItsSlicesAndGapsAtItsExplodes) {
    const pze2e::HostRun run = pze2e::runScript("pie-3d", pze2e::exampleScript("chart-pie-3d.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.database / "chart-pie-3d.png")).ok());
    const pze2e::Pixels pixels = pictureOf(run);
    ASSERT_FALSE(pixels.empty());
    // The second slice (blue, 180-300 degrees) shows its rim at the front left, a quarter
    // darker, right below its top face in every column it covers.
    int columns = 0;
    for (int x = 60; x < 200; x += 10) {
        const auto top = rowsOf(pixels, x, 0, 0, 222);
        const auto side = rowsOf(pixels, x, 0, 0, 166);
        if (top.first < 0 || side.first < 0)
            continue;
        SCOPED_TRACE(x);
        ++columns;
        EXPECT_LT(top.second, side.first);
        EXPECT_LE(side.first - top.second, 5);   // the border between them
    }
    EXPECT_GE(columns, 8);
    // The red slice has its darker side below it too: 255, 49, 0 a quarter darker.
    const int redTop = rowsOf(pixels, 300, 255, 49, 0).second;
    ASSERT_GE(redTop, 0);
    EXPECT_GT(rowsOf(pixels, 300, 191, 36, 0).second, redTop + 10);
    EXPECT_TRUE(pze2e::near(pixels, 300, redTop + 5, 191, 36, 0, 6)) << rgb(pixels, 300, redTop + 5);
    // Pushed out, the blue slice leaves background between itself and the red slice at six
    // o'clock: rows that run from blue over background into red.
    const auto blueOrSide = [&](int x, int y) {
        return pze2e::near(pixels, x, y, 0, 0, 222, 6) || pze2e::near(pixels, x, y, 0, 0, 166, 6);
    };
    const auto redOrSide = [&](int x, int y) {
        return pze2e::near(pixels, x, y, 255, 49, 0, 6) || pze2e::near(pixels, x, y, 191, 36, 0, 6);
    };
    int gaps = 0;
    for (int y = 200; y < 400; ++y) {
        int state = 0;   // 1 after blue, 2 after background following blue
        for (int x = 100; x < 300 && state < 3; ++x) {
            if (blueOrSide(x, y))
                state = 1;
            else if (state >= 1 && isBackground(pixels, x, y))
                state = 2;
            else if (state == 2 && redOrSide(x, y))
                state = 3;
        }
        gaps += state == 3 ? 1 : 0;
    }
    EXPECT_GT(gaps, 100);
}

TEST(PieRequests, ADoughnutShowsBackgroundInItsHoleAndEachSliceAroundIt) {
    const pze2e::HostRun run = pze2e::runScript("doughnut", pze2e::exampleScript("chart-doughnut.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.database / "chart-doughnut.png")).ok());
    const pze2e::Pixels pixels = pictureOf(run);
    ASSERT_FALSE(pixels.empty());
    EXPECT_TRUE(isBackground(pixels, 200, 200)) << rgb(pixels, 200, 200);
    // Three quarters of the radius lies on the ring: the slices' middles at 90, 240, 330 degrees.
    struct Probe {
        double degrees;
        int r, g, b;
    };
    const Probe probes[] = {{90, 255, 49, 0}, {240, 0, 0, 222}, {330, 255, 255, 0}};
    for (const Probe& p : probes) {
        const double rad = p.degrees * 3.14159265358979 / 180.0;
        const int x = static_cast<int>(200 + 135 * std::sin(rad));
        const int y = static_cast<int>(200 - 135 * std::cos(rad));
        SCOPED_TRACE(testing::Message() << p.degrees << " degrees at " << x << "," << y);
        EXPECT_TRUE(pze2e::near(pixels, x, y, p.r, p.g, p.b, 4)) << rgb(pixels, x, y);
    }
}

TEST(PieRequests, OuterLabelsWithLeaderLinesReachTheVectorFiles) {
    const pze2e::HostRun run = pze2e::runScript(
        "pie-labels", "OpenDrawing(400;400)\nPieChart(label)\nPieChartAuxLines()\n"
                      "PieChartCenterLabelText(\"Sum |u|\")\nChartData(30 20 10 2 2)\n"
                      "SaveAsSVGFile(\"pie.svg\")\nSaveAsPDFFile(\"pie.pdf\")\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path svg = run.database / "pie.svg";
    EXPECT_TRUE(pztest::run("xmllint --noout " + quoted(svg)).ok());
    EXPECT_TRUE(pztest::run("pdfinfo " + quoted(run.database / "pie.pdf")).ok());
    const std::string texts = svgText(pze2e::readText(svg));
    for (const char* shown : {"30|", "20|", "10|", "2|", "Sum 64|"}) {
        SCOPED_TRACE(shown);
        EXPECT_NE(texts.find(shown), std::string::npos) << texts;
    }
    // One leader line per outer label: a straight one or one bent at its label's end.
    const std::string file = pze2e::readText(svg);
    int lines = 0;
    for (std::size_t at = file.find("<line"); at != std::string::npos; at = file.find("<line", at + 1))
        ++lines;
    EXPECT_GE(lines, 5);
    // The labels shrink the pie away from the left edge; the strip left of it holds only the
    // left column of labels and their lines, drawn dark.
    const pze2e::Pixels pixels = pictureOf(run);
    ASSERT_FALSE(pixels.empty());
    int dark = 0;
    int colour = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 36; ++x) {
            dark += pze2e::near(pixels, x, y, 0, 0, 0, 90) ? 1 : 0;
            colour += pze2e::near(pixels, x, y, 0, 0, 222, 8) ? 1 : 0;
        }
    }
    EXPECT_GT(dark, 40);
    EXPECT_EQ(colour, 0);
}

// A drawing is a bitmap page, and the PDF of a bitmap page is one picture of the page: the
// labels reach it as pixels, not as text. The page shows what the picture stream shows,
// labels and leader lines included; the SVG keeps them as text (above).
TEST(PieRequests, ThePdfOfAPieIsOnePictureOfThePageWithItsLabels) {
    const pze2e::HostRun run = pze2e::runScript(
        "pie-pdf", "OpenDrawing(400;400)\nPieChart(label)\nPieChartAuxLines()\nChartData(30 20 10 2 2)\n"
                   "SaveAsPDFFile(\"pie.pdf\")\nSaveAsSVGFile(\"pie.svg\")\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path pdf = run.database / "pie.pdf";
    EXPECT_TRUE(pztest::run("qpdf --check " + quoted(pdf)).ok());
    const pztest::RunResult images = pztest::run("pdfimages -list " + quoted(pdf));
    ASSERT_TRUE(images.ok());
    EXPECT_NE(images.output.find(" image     400   400 "), std::string::npos) << images.output;
    EXPECT_EQ(pztest::run("pdffonts " + quoted(pdf) + " | tail -n +3 | wc -l").output, "0\n");
    // Both laid on white (the chart keeps the picture's transparency) and the page drawn pixel
    // for pixel at one pixel per point, the page is the picture stream.
    const auto onWhite = [](const fs::path& picture) {
        const fs::path flat = picture.string() + "-on-white.png";
        pztest::run("convert " + quoted(picture) + " -background white -flatten " + quoted(flat));
        return pze2e::decode(flat, 400, 400);
    };
    const fs::path stem = run.database / "pie-page";
    ASSERT_TRUE(pztest::run("pdftocairo -r 72 -png -singlefile " + quoted(pdf) + " " + quoted(stem)).ok());
    const pze2e::Pixels page = onWhite(stem.string() + ".png");
    const pze2e::Pixels png = onWhite(run.out / "picture.png");
    ASSERT_FALSE(page.empty());
    ASSERT_FALSE(png.empty());
    EXPECT_LT(pze2e::differingShare(png, page, 8), 0.001);
    // The label column left of the pie is dark in both: text and leader lines.
    const auto darkLeftOfPie = [](const pze2e::Pixels& p) {
        int dark = 0;
        for (int y = 0; y < 400; ++y)
            for (int x = 0; x < 36; ++x)
                dark += pze2e::near(p, x, y, 0, 0, 0, 90) ? 1 : 0;
        return dark;
    };
    EXPECT_GT(darkLeftOfPie(png), 40);
    EXPECT_GT(darkLeftOfPie(page), 40);
    // The SVG of the same request renders alike away from its texts.
    const fs::path svg = run.database / "pie.svg";
    const fs::path raster = svg.string() + ".png";
    ASSERT_TRUE(pztest::run("rsvg-convert -b white -o " + quoted(raster) + " " + quoted(svg)).ok());
    EXPECT_LT(pze2e::differingShare(png, pze2e::decode(raster, 400, 400), 40, 2), 0.04);
}

TEST(PieRequests, ArgumentsOutOfRangeAnswerTheirLineAndExcerptAndWriteNothing) {
    pzprobe::expectRefused("pie-refused-", "OpenDrawing(100;100)\n", {
        {"depth-250", "PieChart(;250)",
         "Line 2: Function \"PieChart\": Argument #2: Value out of range.\nPieChart(;--->250<---)\n"},
        {"arc-400", "PieChart(;;;;400)",
         "Line 2: Function \"PieChart\": Argument #5: Value out of range.\nPieChart(;;;;--->400<---)\n"},
        {"explode-150", "PieChart()\nPieChartExplodes(150;1)",
         "Line 3: Function \"PieChartExplodes\": Argument #1: Value out of range.\nPieChartExplodes(--->150<---;1)\n"},
        {"sixth-argument", "PieChart(;;;;;1)",
         "Line 2: Function \"PieChart\": Too many arguments.\nPieChart(;;;;--->;1<---)\n"},
        {"two-component-colour", "PieChart()\nPieChartAuxLines(;;;;255 0)",
         "Line 3: Function \"PieChartAuxLines\": Argument #5: Invalid number of elements.\n"
         "PieChartAuxLines(;;;;--->255 0<---)\n"},
    });
}
