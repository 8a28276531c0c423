// Whole requests of the round and statistics chart types, in process through the plug-in's
// entry point and draw function as the host calls them (script, chart layout and layers,
// drawing, the JPEG and PNG streams):
// - a pie of 1,000 slices, every one with an outer label on a leader line, flat and with
//   depth, in a picture tall enough for two stacked label columns (the chart's layout sizes a
//   pie in up to five runs until its labels fit), against 250 slices and against the empty
//   picture of the same size, which is what the streams cost alone; a 3-D pie of twelve slices
//   with radial and depth explodes and leader-line labels at 800 x 600;
// - scatter (over categories and of x/y values), bubble (both forms), histogram and box-plot
//   requests of 25,000 and 100,000 points, so that a step that grows faster than the points
//   shows, against the empty picture of the same size; the x/y scatter and bubble charts at
//   400,000 points too, against an x/y line chart of the same points at each size; an x/y
//   scatter chart of 100,000 points with an order-10 fit and a moving median.
//   build/<release>/bench/bench_chart_types
#include "pzBenchChartHost.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

pzBenchChartHost& host() {
    static pzBenchChartHost h("pz-bench-chart-types.kst");
    return h;
}

void runRequest(benchmark::State& state, const std::string& script) {
    if (host().request(script) == 0) {
        state.SkipWithError("the request answered no picture");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(host().request(script));
}

// ---- pies ----

// Two columns of 500 labels of 3 points with their gaps need about 2,600 units of height
// beside the pie; 1,200 units of width leave the pie about 800 across.
constexpr const char* kPiePicture = "OpenDrawing(1200;3000)\n";

// Slices of 1 to 97 in a scattered order, so that neighbouring labels differ in width and
// whole-degree rounding leaves many slices of no degrees (their labels stack all the same).
std::string pieChart(int slices, bool withDepth) {
    std::ostringstream s;
    s << kPiePicture << "PieChart(label" << (withDepth ? ";40" : "") << ")\nPieChartAuxLines()\n"
      << "LabelStyle(0;;3)\nChartData(";
    for (int i = 0; i < slices; ++i)
        s << (i == 0 ? "" : " ") << 1 + (i * 7919) % 97;
    s << ")\n";
    return s.str();
}

void BM_PieLeaderLabelsFlat(benchmark::State& state) {
    runRequest(state, pieChart(static_cast<int>(state.range(0)), false));
}
void BM_PieLeaderLabels3D(benchmark::State& state) {
    runRequest(state, pieChart(static_cast<int>(state.range(0)), true));
}
// Twelve slices of a 3-D pie at the standard size: the largest pushed out, the smallest lifted,
// every value on a leader line outside.
void BM_PieExplodedLeaderLabels3D(benchmark::State& state) {
    runRequest(state, "OpenDrawing(800;600)\nPieChart(label;40)\nPieChartExplodes(15;max)\n"
                      "PieChartExplodeDepths(60;min)\nPieChartAuxLines()\n"
                      "ChartData(31 12 45 8 27 19 36 5 22 14 40 9)\n");
}
// The same picture with a small rectangle in it: the streams' own cost.
void BM_PiePictureAlone(benchmark::State& state) {
    runRequest(state, std::string(kPiePicture) + "AddRect(0;0;10;10)\n");
}

// ---- statistics charts ----

constexpr const char* kStatPicture = "OpenDrawing(800;600)\n";

// A saw of period 997 in 0..996 and a second one of period 101 for sizes and y values.
int saw(int n) { return (n * 7919) % 997; }
int saw2(int n) { return 1 + (n * 37) % 101; }

std::string series(int points, int (*value)(int)) {
    std::ostringstream s;
    for (int n = 0; n < points; ++n)
        s << (n == 0 ? "" : " ") << value(n);
    return s.str();
}

std::string statChart(const char* call, int points, int seriesCount) {
    std::string s = std::string(kStatPicture) + call + "\nChartData(" + series(points, saw);
    if (seriesCount > 1)
        s += ";" + series(points, saw2);
    if (seriesCount > 2)
        s += ";" + series(points, [](int n) { return 1 + n % 7; });
    return s + ")\n";
}

int points(const benchmark::State& state) { return static_cast<int>(state.range(0)); }

// An x/y scatter chart of a saw over x = 0, 1, 2 ... with an order-10 least-squares fit and a
// moving median of 25 points over it.
void BM_ScatterFitOrder10AndMovingMedian(benchmark::State& state) {
    const std::string data = series(points(state), [](int n) { return n; }) + ";" + series(points(state), saw);
    runRequest(state, std::string(kStatPicture) + "ScatterChart2D()\nChartData(" + data +
                          ")\nCurveFitting(1;10)\nMovingAverage(1;25;median)\n");
}

void BM_ScatterOverCategories(benchmark::State& state) {
    runRequest(state, statChart("ScatterChart()", points(state), 1));
}
void BM_ScatterXY(benchmark::State& state) { runRequest(state, statChart("ScatterChart2D()", points(state), 2)); }
void BM_BubblesOverCategories(benchmark::State& state) {
    runRequest(state, statChart("BubbleChart()", points(state), 2));
}
void BM_BubblesXY(benchmark::State& state) { runRequest(state, statChart("BubbleChart2D()", points(state), 3)); }
// The points of the x/y scatter chart joined by a line instead.
void BM_LineXY(benchmark::State& state) { runRequest(state, statChart("LineChart2D()", points(state), 2)); }
void BM_Histogram(benchmark::State& state) { runRequest(state, statChart("Histogram()", points(state), 1)); }
void BM_BoxPlot(benchmark::State& state) { runRequest(state, statChart("BoxPlot()", points(state), 1)); }
// The same picture with a small rectangle in it: the streams' own cost.
void BM_StatPictureAlone(benchmark::State& state) {
    runRequest(state, std::string(kStatPicture) + "AddRect(0;0;10;10)\n");
}

} // namespace

BENCHMARK(BM_PieLeaderLabelsFlat)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PieLeaderLabels3D)->Arg(250)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PieExplodedLeaderLabels3D)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PiePictureAlone)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScatterFitOrder10AndMovingMedian)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScatterOverCategories)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScatterXY)->Arg(25000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BubblesOverCategories)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BubblesXY)->Arg(25000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LineXY)->Arg(25000)->Arg(100000)->Arg(400000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Histogram)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoxPlot)->Arg(25000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StatPictureAlone)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
