// Chart requests at the limits of what a script can ask for: many series, the most points a
// series takes, a pie of many slices, a legend of many entries. Each answers a picture or
// the system's own error text, never a crash or an empty success.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// count values joined by the separator: the n-th value is value(n).
template <class Value>
std::string joined(int count, const char* separator, Value value) {
    std::ostringstream s;
    for (int n = 0; n < count; ++n)
        s << (n == 0 ? "" : separator) << value(n);
    return s.str();
}

std::string chart(const std::string& function, const std::string& data, const std::string& more = "") {
    return "OpenDrawing(800;600)\n" + function + "()\nChartData(" + data + ")\n" + more;
}

} // namespace

TEST(ChartLimits, LargeChartsAnswerAPictureOrTheirErrorText) {
    struct Case {
        std::string name;
        std::string script;
        const char* err;   // null: a picture
    };
    const auto saw = [](int n) { return (n * 7919) % 997; };
    const auto small = [](int n) { return n % 9 + 1; };
    const Case cases[] = {
        {"limit-series", chart("LineChart", joined(10000, ";", small)), nullptr},
        {"limit-points", chart("LineChart", joined(32767, " ", saw)), nullptr},
        {"limit-slices", chart("PieChart", joined(1000, " ", small)), nullptr},
        // A thousand entries leave no room for the plot.
        {"limit-legend", chart("BarChart", joined(1000, ";", small),
                               "LegendTexts(" + joined(1000, ";", [](int n) { return "\"Entry " + std::to_string(n) + "\""; }) + ")\n"),
         "Frame too small to draw chart.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const pze2e::HostRun run = pze2e::runScript(c.name, c.script);
        if (c.err != nullptr) {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err, c.err);
            EXPECT_FALSE(fs::exists(run.out / "picture.png"));
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const fs::path png = run.out / "picture.png";
        ASSERT_TRUE(fs::exists(png));
        EXPECT_EQ(std::system(("pngcheck -q " + pztest::shellQuote(png.string()) + " >/dev/null").c_str()), 0);
    }
}

// Every chart type with no data, all values invalid, and a single item: a picture or the
// exact error text (high-low charts need at least two quantities of an item).
TEST(ChartLimits, ChartTypesWithEmptyInvalidOrSingleItemDataAnswerAPictureOrTheirErrorText) {
    struct Case {
        const char* function;
        const char* data;   // the ChartData call, or nothing
        const char* err;    // null: a picture
    };
    const char* const invalid = "ChartData(): Invalid value.\nSeries 1\n";
    const char* const notEnough = "Not enough data.\n";
    const Case cases[] = {
        {"LineChart", "", notEnough},           {"LineChart", "ChartData(null null null)", invalid},
        {"LineChart", "ChartData(5)", nullptr}, {"AreaChart", "", notEnough},
        {"AreaChart", "ChartData(null null null)", invalid}, {"AreaChart", "ChartData(5)", nullptr},
        {"BarChart", "", notEnough},            {"BarChart", "ChartData(null null null)", invalid},
        {"BarChart", "ChartData(5)", nullptr},  {"PieChart", "", notEnough},
        {"PieChart", "ChartData(null null null)", invalid}, {"PieChart", "ChartData(5)", nullptr},
        {"ScatterChart", "", notEnough},        {"ScatterChart", "ChartData(null null null)", invalid},
        {"ScatterChart", "ChartData(5)", nullptr}, {"HighLowChart", "", notEnough},
        {"HighLowChart", "ChartData(null null null)", notEnough}, {"HighLowChart", "ChartData(5)", notEnough},
        {"CandlestickChart", "ChartData(5)", notEnough},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.function) + " " + c.data);
        const std::string script = std::string("OpenDrawing(300;200)\n") + c.function + "()\n" + c.data + "\n";
        const pze2e::HostRun run = pze2e::runScript("limit-small-" + std::to_string(n++), script);
        if (c.err == nullptr) {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_TRUE(fs::exists(run.out / "picture.png"));
        } else {
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err, c.err);
            EXPECT_FALSE(fs::exists(run.out / "picture.png"));
        }
    }
}
