// Whole chart requests in process, through the plug-in's entry point and draw function as the
// host calls them (script, chart set-up and layers, drawing, the JPEG and PNG streams): the
// standard chart, a 12 x 3 bar chart with title, y grid and legend at 800 x 600, and a line
// chart of 100,000 points against the same points drawn as plain polylines; the streams'
// encoders alone on the standard chart's picture give its floor. An x/y line chart of
// 10,000, 100,000 and 1,000,000 points (x 0, 1, 2 ..., y with two decimals: 14 bytes of
// script a point) shows the cost of a point as the charts grow.
//   build/<release>/bench/bench_chart
#include "pzBenchChartHost.h"
#include "pzBenchEncodeFloor.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

pzBenchChartHost& host() {
    static pzBenchChartHost h("pz-bench-chart.kst");
    return h;
}

// Twelve months of three series as bars, with a title, a legend and the y grid a bar chart
// draws by default: the script the side-by-side comparison runs too.
const std::string& standardChart() {
    static const std::string script = [] {
        std::ifstream file(PZ_STANDARD_CHART);
        std::ostringstream s;
        s << file.rdbuf();
        return s.str();
    }();
    return script;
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

// x = 0, 1, 2 ... and y a saw of period 99,991 in hundredths.
std::string lineXYChart(int points) {
    std::ostringstream s;
    s << "OpenDrawing(800;600)\nLineChart2D()\nChartData(";
    for (int n = 0; n < points; ++n)
        s << (n == 0 ? "" : " ") << n;
    s << ";";
    s.setf(std::ios::fixed);
    s.precision(2);
    for (int n = 0; n < points; ++n)
        s << (n == 0 ? "" : " ") << static_cast<double>((static_cast<long long>(n) * 7919) % 99991) / 100.0;
    s << ")\n";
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
// The standard chart's floor: the streams' encoders alone on its picture.
void BM_EncodeFloorStandardBars800x600(benchmark::State& state) {
    pzBenchEncodeFloor(state, host().pngStream(standardChart()));
}
// An empty drawing of the charts' size still makes every stream: what the charts take above
// it is theirs.
void BM_EncodeFloorEmpty800x600(benchmark::State& state) { runRequest(state, "OpenDrawing(800;600)\n"); }
void BM_ChartLine100kPoints(benchmark::State& state) { runRequest(state, longLineChart()); }
void BM_PolylineSame100kPoints(benchmark::State& state) { runRequest(state, longPolyline()); }
void BM_ChartLineXY(benchmark::State& state) {
    runRequest(state, lineXYChart(static_cast<int>(state.range(0))));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(BM_ChartStandardBars800x600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeFloorStandardBars800x600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeFloorEmpty800x600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLine100kPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylineSame100kPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChartLineXY)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
