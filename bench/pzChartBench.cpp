// Whole chart requests in process, through the plug-in's entry point and draw function as the
// host calls them (script, chart set-up and layers, drawing, the JPEG and PNG streams): the
// standard chart, a 12 x 3 bar chart with title, y grid and legend at 800 x 600, and a line
// chart of 100,000 points against the same points drawn as plain polylines.
//   build/<release>/bench/bench_chart
#include "fmx/FMXCall.h"
#include "fmx/FMXHost.h"
#include "fmx/FMXTypes.h"
#include "plugin/pzPluginEntry.h"
#include "plugin/pzPluginFunctions.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The plug-in started once, as the host starts it; every request then goes through the draw
// function with the script as its first argument.
class ChartHost {
public:
    ChartHost() {
        const std::string path =
            "file:" + (std::filesystem::temp_directory_path() / "pz-bench-chart.kst").string();
        mEnv.SetValue(u"FilePath", std::u16string(path.begin(), path.end()));
        mEnv.SetValue(u"SystemLanguage", u"English");
        mEnv.SetValue(u"ApplicationVersion", u"Host 10.0v1");
        mEnv.SetValue(u"WindowZoomLevel", u"100");
        const std::u16string version = u"Host 10.0v1";
        fmx::CallBlock init;
        init.apiVersion = 57;
        init.message = fmx::kMessageInit;
        init.param1 = 1;
        init.param2 = reinterpret_cast<std::uintptr_t>(version.c_str());
        FMExternCallProc(&init);
    }

    // The number of container entries the request answered (0: it failed).
    std::int32_t request(const std::string& script) {
        const std::wstring wide(script.begin(), script.end());
        fmx::Text text;
        text.AssignWide(wide.c_str());
        fmx::DataVect arguments;
        arguments.PushBackText(text.units());
        arguments.PushBackText(u"");
        fmx::Data result;
        pzTV_DrawChart(0, mEnv, arguments, result);
        const fmx::BinaryData* container = result.GetBinaryData();
        return container == nullptr ? 0 : container->GetCount();
    }

private:
    fmx::ExprEnv mEnv;
};

ChartHost& host() {
    static ChartHost h;
    return h;
}

// Twelve months of three series as bars, with a title, a legend and the y grid a bar chart
// draws by default.
std::string standardChart() {
    std::ostringstream s;
    s << "OpenDrawing(800;600)\nBarChart()\nChartData(";
    for (int series = 0; series < 3; ++series) {
        for (int month = 0; month < 12; ++month)
            s << (month == 0 ? "" : " ") << 20 + (month * 7 + series * 13) % 60;
        s << (series < 2 ? ";" : ")\n");
    }
    s << "TitleText(\"Sales by month\")\nLegendTexts(\"North\";\"South\";\"West\")\n";
    return s.str();
}

// 100,000 y values of one series, a saw of period 997.
constexpr int kLinePoints = 100000;
// A polygon argument holds at most 32,767 points: the polylines come in four parts.
constexpr int kPointsPerCall = 25000;

int sawValue(int n) { return (n * 7919) % 997; }

std::string longLineChart() {
    std::ostringstream s;
    s << "OpenDrawing(800;600)\nLineChart()\nChartData(";
    for (int n = 0; n < kLinePoints; ++n)
        s << (n == 0 ? "" : " ") << sawValue(n);
    s << ")\n";
    return s.str();
}

// The same points spread over an 800 x 600 picture, drawn as plain polylines.
std::string longPolyline() {
    std::ostringstream s;
    s << "OpenDrawing(800;600)\n";
    for (int part = 0; part < kLinePoints / kPointsPerCall; ++part) {
        s << "AddPolyline(xyxy;";
        for (int i = 0; i < kPointsPerCall; ++i) {
            const int n = part * kPointsPerCall + i;
            s << (i == 0 ? "" : " ") << 40 + n / 134 << " " << 560 - sawValue(n) / 2;
        }
        s << ";1;255 49 0)\n";
    }
    return s.str();
}

void runRequest(benchmark::State& state, const std::string& script) {
    if (host().request(script) == 0) {
        state.SkipWithError("the request answered no picture");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(host().request(script));
}

void BM_ChartStandardBars800x600(benchmark::State& state) { runRequest(state, standardChart()); }
void BM_ChartLine100kPoints(benchmark::State& state) { runRequest(state, longLineChart()); }
void BM_PolylineSame100kPoints(benchmark::State& state) { runRequest(state, longPolyline()); }

} // namespace

BENCHMARK(BM_ChartStandardBars800x600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLine100kPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylineSame100kPoints)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
