// Whole requests with series overlays: a curve fit, a moving mean, drop lines and error bars
// drawn into the picture stream and the saved SVG where numpy puts them, and the fit's
// coefficients as the host reads them back after the request.
#include "pzChartProbes.h"
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using pzprobe::AxisMap;
using pzprobe::askAfterRequest;
using pzprobe::fitMap;
using pzprobe::Question;
using pzprobe::significantDigits;

std::string quoted(const fs::path& path) {
    return pztest::shellQuote(path.string());
}

// The example's data: series 1, x then y.
const std::vector<double> kX = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<double> kY = {2, 6, 3, 8, 5, 10, 7, 12};

// What numpy makes of the example's data: the order-2 least-squares fit (c0, c1, c2), its
// rating 1 - SSE/SST, and the backward moving mean over three items (items 3 to 8).
struct Oracle {
    std::array<double, 3> c{};
    double r = 0.0;
    std::vector<double> mean;
    double fit(double x) const { return c[0] + c[1] * x + c[2] * x * x; }
};

Oracle numpyOracle() {
    const pztest::RunResult run = pztest::runPython(
        "import numpy as np\n"
        "x = np.array([1, 2, 3, 4, 5, 6, 7, 8], float)\n"
        "y = np.array([2, 6, 3, 8, 5, 10, 7, 12], float)\n"
        "c = np.polyfit(x, y, 2)[::-1]\n"
        "f = np.polyval(c[::-1], x)\n"
        "r = 1 - ((y - f) ** 2).sum() / ((y - y.mean()) ** 2).sum()\n"
        "m = np.convolve(y, np.ones(3) / 3, 'valid')\n"
        "print(' '.join(repr(float(v)) for v in list(c) + [r] + list(m)))\n");
    Oracle oracle;
    std::istringstream in(run.output);
    for (double& v : oracle.c)
        in >> v;
    in >> oracle.r;
    for (double v; in >> v;)
        oracle.mean.push_back(v);
    return oracle;
}

// The series' symbols: crosses in (255,49,0), blended with the white background at their edges.
bool isSymbolRed(const pze2e::Pixels& p, int x, int y) {
    return p.channel(x, y, 0) > 200 && p.channel(x, y, 1) < 150 && p.channel(x, y, 2) < 120;
}

constexpr pzprobe::Rgb kFitGreen = {0, 160, 0};
constexpr pzprobe::Rgb kMeanBlue = {0, 96, 255};
constexpr pzprobe::Rgb kDropGrey = {136, 136, 136};
constexpr pzprobe::Rgb kBarBlack = {0, 0, 0};
constexpr pzprobe::Rgb kWhite = {255, 255, 255};

// Every overlay where numpy and the data put it, through the map that the series' own symbols
// give (their centres sit at their values).
void expectOverlays(const pze2e::Pixels& pixels, const Oracle& oracle) {
    std::vector<double> px, py;
    for (const pzprobe::Blob& symbol : pzprobe::blobsWhere(pixels, isSymbolRed)) {
        if (symbol.count <= 6)
            continue;   // specks of red where other shapes cross the symbols' edges
        px.push_back(symbol.cx());
        py.push_back(symbol.cy());
    }
    ASSERT_EQ(px.size(), kX.size());
    const AxisMap mx = fitMap(kX, px);
    const AxisMap my = fitMap(kY, py);
    // The symbols stand on straight scales: x to the right, y upwards.
    EXPECT_LT(mx.worst, 1.0);
    EXPECT_LT(my.worst, 1.0);
    ASSERT_GT(mx.scale, 10.0);
    ASSERT_LT(my.scale, -10.0);

    struct Probe {
        const char* what;
        double x, y;
        pzprobe::Rgb rgb;
        bool present;
    };
    const auto meanBetween = [&](int item) {   // midway between items item and item + 1 (1-based)
        return 0.5 * (oracle.mean[static_cast<std::size_t>(item - 3)] + oracle.mean[static_cast<std::size_t>(item - 2)]);
    };
    const Probe probes[] = {
        {"fit left of the mean", 2.5, oracle.fit(2.5), kFitGreen, true},
        {"fit", 6.5, oracle.fit(6.5), kFitGreen, true},
        {"mean between items 4 and 5", 4.5, meanBetween(4), kMeanBlue, true},
        {"mean between items 6 and 7", 6.5, meanBetween(6), kMeanBlue, true},
        {"drop line of item 8", 8, 5, kDropGrey, true},
        {"drop line of item 6", 6, 4, kDropGrey, true},
        {"error bar above item 8", 8, 13.5, kBarBlack, true},
        {"error bar above item 6", 6, 11.5, kBarBlack, true},
        // The drop line ends at its point and the bar two units past it.
        {"above item 8's bar", 8, 14.7, kWhite, true},
        {"drop line above item 8", 8, 14.7, kDropGrey, false},
        // A backward mean of three items starts at the third.
        {"mean before item 3", 2.5, meanBetween(3), kMeanBlue, false},
    };
    for (const Probe& p : probes) {
        SCOPED_TRACE(testing::Message() << p.what << " at device " << mx.at(p.x) << "," << my.at(p.y));
        EXPECT_EQ(pzprobe::colourNear(pixels, mx.at(p.x), my.at(p.y), p.rgb, 24, 1), p.present);
    }
    // Nothing of the mean's colour anywhere in the column left of the third item.
    const int column = static_cast<int>(std::lround(mx.at(2.5)));
    int blue = 0;
    for (int y = 0; y < pixels.height; ++y)
        blue += pze2e::near(pixels, column, y, kMeanBlue[0], kMeanBlue[1], kMeanBlue[2], 60) ? 1 : 0;
    EXPECT_EQ(blue, 0);
}

} // namespace

TEST(OverlayRequests, EveryOverlayLiesWhereNumpyAndTheDataPutIt) {
    const Oracle oracle = numpyOracle();
    ASSERT_EQ(oracle.mean.size(), 6u);
    const pze2e::HostRun run = pze2e::runScript("overlays", pze2e::exampleScript("chart-overlays.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(pztest::run("pngcheck -q " + quoted(run.out / "picture.png")).ok());
    const fs::path svg = run.database / "chart-overlays.svg";
    ASSERT_TRUE(fs::exists(svg));
    EXPECT_TRUE(pztest::run("xmllint --noout --nonet " + quoted(svg)).ok());
    const fs::path rendered = svg.string() + ".png";
    ASSERT_TRUE(pztest::run("rsvg-convert -b white -o " + quoted(rendered) + " " + quoted(svg)).ok());
    const pze2e::Pixels png = pze2e::decode(run.out / "picture.png", 400, 300);
    const pze2e::Pixels fromSvg = pze2e::decode(rendered, 400, 300);
    ASSERT_FALSE(png.empty());
    ASSERT_FALSE(fromSvg.empty());
    {
        SCOPED_TRACE("PNG stream");
        expectOverlays(png, oracle);
    }
    {
        SCOPED_TRACE("SVG file");
        expectOverlays(fromSvg, oracle);
    }
}

// A malformed or out-of-range overlay call stops the request with its message, and nothing
// is written: no picture, no file.
TEST(OverlayRequests, BadOverlayCallsAnswerTheirMessageAndWriteNothing) {
    pzprobe::expectRefused("overlay-", "OpenDrawing(300;200)\nScatterChart2D()\nChartData(1 2 3 4;2 4 3 5)\n", {
        {"fit-type-11", "CurveFitting(1;11)",
         "Line 4: Function \"CurveFitting\": Argument #2: Value out of range.\nCurveFitting(1;--->11<---)\n"},
        {"no-intervals", "MovingAverage(1;0)",
         "Line 4: Function \"MovingAverage\": Argument #2: Value out of range.\nMovingAverage(1;--->0<---)\n"},
        {"method-4", "MovingAverage(1;3;4)",
         "Line 4: Function \"MovingAverage\": Argument #3: Value out of range.\nMovingAverage(1;3;--->4<---)\n"},
        {"error-type-6", "ErrorBars(1;2;3;6)",
         "Line 4: Function \"ErrorBars\": Argument #4: Value out of range.\nErrorBars(1;2;3;--->6<---)\n"},
        {"point-without-y", "DropLineReferencePoint(1;4)",
         "Line 4: Function \"DropLineReferencePoint\": Too few arguments.\nDropLineReferencePoint(1;4--->)<---\n"},
        // Four items cannot fill a window of twenty: found when the chart is drawn.
        {"window-past-the-items", "MovingAverage(1;20)", "Moving Average: Not enough data.\n"},
    });
}

// After the request the host reads the fit back through pzTV_GetCFValue: the rating and the
// coefficients as numpy has them, to the nine significant digits of the default format, or
// in the format the host names; wrong questions answer their texts.
TEST(OverlayRequests, TheHostReadsTheFitBackAsNumpyHasIt) {
    const Oracle oracle = numpyOracle();
    ASSERT_EQ(oracle.mean.size(), 6u);
    const fs::path database = pztest::scratchDir("overlays-read-back");
    const std::vector<Question> questions = {
        {1, 1, 2, 1, ""}, {1, 1, 2, 2, ""}, {1, 1, 2, 3, ""}, {1, 1, 2, 4, ""},
        {1, 1, 2, 5, ""},                         // c3 of a parabola
        {1, 1, 2, 3, "f3"},                       // c1 in the host's format
        {1, 1, 1, 1, ""},                         // no straight line was fitted
        {1, 2, 2, 1, ""},                         // no second series
        {1, 1, 11, 1, ""}, {1, 1, 2, 13, ""},
    };
    const std::vector<std::string> answers =
        askAfterRequest(pze2e::exampleScript("chart-overlays.txt"), database, questions);
    ASSERT_EQ(answers.size(), questions.size()) << (answers.empty() ? "" : answers[0]);
    const double expected[] = {oracle.r, oracle.c[0], oracle.c[1], oracle.c[2]};
    for (std::size_t k = 0; k < 4; ++k) {
        SCOPED_TRACE(testing::Message() << "index " << k + 1 << ": " << answers[k]);
        EXPECT_LE(significantDigits(answers[k]), 9);
        const double value = std::stod(answers[k]);
        EXPECT_NEAR(value, expected[k], 1e-8 * std::max(std::fabs(expected[k]), 1e-3));
    }
    EXPECT_EQ(answers[4], "0");
    char c1[32];
    std::snprintf(c1, sizeof c1, "%.3f", oracle.c[1]);
    EXPECT_EQ(answers[5], c1);
    EXPECT_EQ(answers[6], "0");
    EXPECT_EQ(answers[7], "0");
    EXPECT_EQ(answers[8], "Invalid Type.");
    EXPECT_EQ(answers[9], "Invalid coefficient index.");
}
