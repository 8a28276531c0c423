// Whole requests with series overlays: a curve fit, a moving mean, drop lines and error bars
// drawn into the picture stream and the saved SVG where numpy puts them, and the fit's
// coefficients as the host reads them back after the request.
#include "pzChartProbes.h"
#include "pzE2eSupport.h"

#include "fmx/FMXCall.h"
#include "fmx/FMXHost.h"
#include "fmx/FMXTypes.h"
#include "support/pzTestTools.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;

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

// A straight map of data values onto device pixels along one axis.
struct AxisMap {
    double offset = 0.0;
    double scale = 0.0;
    double worst = 0.0;   // the largest distance of a fitted pixel from the line
    double at(double value) const { return offset + scale * value; }
};

// The least-squares line through (value, pixel) pairs.
AxisMap fitMap(const std::vector<double>& values, const std::vector<double>& pixels) {
    const double n = static_cast<double>(values.size());
    double mv = 0.0, mp = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        mv += values[i] / n;
        mp += pixels[i] / n;
    }
    double svp = 0.0, svv = 0.0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        svp += (values[i] - mv) * (pixels[i] - mp);
        svv += (values[i] - mv) * (values[i] - mv);
    }
    AxisMap map;
    map.scale = svp / svv;
    map.offset = mp - map.scale * mv;
    for (std::size_t i = 0; i < values.size(); ++i)
        map.worst = std::max(map.worst, std::fabs(map.at(values[i]) - pixels[i]));
    return map;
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

// One question to the host function pzTV_GetCFValue: chart, series, fit type, index (1 the
// rating, 2 and on the coefficients from c0), and a number format or none.
struct Question {
    int chart, series, type, index;
    std::string format;
};

// What the plug-in answers, in the child process: the script run through its draw function as
// the command-line host runs it, then every question, one answer a line; "failed" and the
// message when the request failed.
std::string requestAndAsk(const std::string& script, const fs::path& database, const std::vector<Question>& questions) {
    void* library = dlopen(PZ_PLUGIN_LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return "failed: cannot load the plug-in";
    auto entry = reinterpret_cast<fmx::ExternCallProc>(dlsym(library, fmx::kEntryPointName));
    auto ask = reinterpret_cast<fmx::ExtPluginType>(dlsym(library, "pzTV_GetCFValue"));
    if (entry == nullptr || ask == nullptr)
        return "failed: the plug-in lacks its entry point or pzTV_GetCFValue";
    const std::u16string version = u"Kestrum Host 1.0.0";
    fmx::CallBlock init;
    init.apiVersion = 57;
    init.message = fmx::kMessageInit;
    init.param1 = 1;
    init.param2 = reinterpret_cast<std::uintptr_t>(version.c_str());
    entry(&init);
    const fmx::host::RegisteredFunction* draw = fmx::host::FindFunction(fmx::QuadChar('K', 'S', 'T', 'M'), 1);
    if (draw == nullptr)
        return "failed: no draw function";
    fmx::ExprEnv environment;
    environment.SetValue(u"FilePath", fmx::host::FromUtf8("file:" + (database / "base.kst").string()));
    environment.SetValue(u"SystemLanguage", u"English");
    std::string lines = script;
    std::replace(lines.begin(), lines.end(), '\n', '\r');
    fmx::DataVect arguments;
    arguments.PushBackText(fmx::host::FromUtf8(lines));
    arguments.PushBackText(u"");
    fmx::Data picture;
    draw->callback(1, environment, arguments, picture);
    if (picture.GetBinaryData() == nullptr)
        return "failed: " + fmx::host::ToUtf8(picture.GetAsText().units());
    std::string answers;
    for (const Question& q : questions) {
        fmx::DataVect values;
        for (int n : {q.chart, q.series, q.type, q.index})
            values.PushBackNumber(n);
        if (!q.format.empty())
            values.PushBackText(fmx::host::FromUtf8(q.format));
        fmx::Data answer;
        ask(0, environment, values, answer);
        answers += fmx::host::ToUtf8(answer.GetAsText().units()) + "\n";
    }
    fmx::CallBlock shutdown;
    shutdown.message = fmx::kMessageShutdown;
    entry(&shutdown);
    return answers;
}

// Asks the questions after the request, the way a host does, in a child process: the plug-in
// and whatever it keeps for the host stay out of this test program. One answer per question,
// or the failure as the only line.
std::vector<std::string> askAfterRequest(const std::string& script, const fs::path& database,
                                         const std::vector<Question>& questions) {
    int channel[2];
    if (pipe(channel) != 0)
        return {"failed: no pipe"};
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const std::string text = requestAndAsk(script, database, questions);
        for (std::size_t done = 0; done < text.size();) {
            const ssize_t n = write(channel[1], text.data() + done, text.size() - done);
            if (n <= 0)
                break;
            done += static_cast<std::size_t>(n);
        }
        _exit(0);   // no exit handlers: the child's leak report would be the plug-in's
    }
    close(channel[1]);
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(channel[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(n));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    std::vector<std::string> answers;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        answers.push_back(line);
    return answers;
}

// The number of significant digits of a number as text.
int significantDigits(const std::string& text) {
    const std::string mantissa = text.substr(0, text.find_first_of("eE"));
    std::string digits;
    for (char c : mantissa)
        if (std::isdigit(static_cast<unsigned char>(c)))
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? 0 : static_cast<int>(digits.size() - first);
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
