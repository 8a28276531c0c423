// Bar charts in an 800 x 600 view:
// - 100 series x 100 items (10,000 bars): the chart object set up (axes, plot, bar
//   dimensions and its cells) and its layers filled, with the real chart object, style
//   registry and axes. Flat side-by-side bars, solid stacked bars and bars over x values;
//   then the same flat chart with its calls handed over too;
// - flat bars of 100, 1,000 and 10,000 series of 1,000 values (up to ten million bars, the
//   most series a ChartData call takes): the set-up and layers alone, and the whole request
//   through the plug-in's draw function as the host calls it (script, set-up, layers,
//   drawing, the JPEG and PNG streams). The counter peak_MB is the process's peak resident
//   memory so far: run one case per process to read it.
//   build/<release>/bench/bench_bars
#include "pzBenchChartHost.h"

#include "chart/pzChart.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float kView[4] = {0, 0, 800, 600};
constexpr int kSeries = 100;
constexpr int kItems = 100;
// The large charts: series of this many values.
constexpr int kLongSeries = 1000;

int barValue(int series, int item) { return 1 + (series * 37 + item * 11) % 97; }

double peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The chart's calls, as the script reader hands them over: the chart function with its
// appearance, gaps and depth, and 100 series of 100 values between 1 and 97 (each with the
// x values 1..100 ahead of it for bars over x).
std::vector<std::unique_ptr<pzAssign>> barCalls(pzUserSettings* settings, std::int32_t function,
                                                std::int16_t appearance, float seriesGap, float depth,
                                                int numOfSeries = kSeries, int numOfItems = kItems) {
    std::vector<std::unique_ptr<pzAssign>> calls;
    calls.push_back(std::make_unique<pzAssign>(settings, function));
    calls.back()->addShort(appearance);
    calls.back()->addFloat(100.0f);
    calls.back()->addFloat(seriesGap);
    calls.back()->addFloat(depth);
    calls.push_back(std::make_unique<pzAssign>(settings, pzFunction::kChartData));
    for (int series = 0; series < numOfSeries; ++series) {
        std::wstring xs;
        std::wstring values;
        for (int item = 0; item < numOfItems; ++item) {
            xs += (item == 0 ? L"" : L" ") + std::to_wstring(item + 1);
            values += (item == 0 ? L"" : L" ") + std::to_wstring(barValue(series, item));
        }
        if (function == pzFunction::kBarChart2D)
            calls.back()->addString(xs);
        calls.back()->addString(values);
    }
    return calls;
}

struct BarKind {
    std::int32_t function;
    std::int16_t appearance;
    float seriesGap;
    float depth;
};
constexpr BarKind kFlat{pzFunction::kBarChart1D, 0, 0.0f, 0.0f};
constexpr BarKind kSolidStacked{pzFunction::kBarChart1D, 16, -100.0f, 60.0f};
constexpr BarKind kOverX{pzFunction::kBarChart2D, 0, 0.0f, 0.0f};

// One chart with its calls handed over, ready for set-up.
struct ReadChart {
    pzUserSettings settings;
    std::unique_ptr<pzChart> chart = std::make_unique<pzChart>(&settings);
    bool ok = true;

    explicit ReadChart(const BarKind& kind, int numOfSeries = kSeries, int numOfItems = kItems) {
        chart->setBounds(kView[0], kView[1], kView[2], kView[3]);
        for (const auto& call : barCalls(&settings, kind.function, kind.appearance, kind.seriesGap, kind.depth,
                                         numOfSeries, numOfItems)) {
            chart->assign(call.get());
            ok = ok && !chart->isError();
        }
    }
};

// Sets the chart up and fills a fresh layer manager; the number of layers, 0 on an error.
std::int32_t setUpAndLayer(ReadChart& read) {
    read.chart->setUp(kView);
    if (read.chart->isError())
        return 0;
    pzLayerManager layers(&read.settings);
    read.chart->setUpLayers(&layers);
    return read.chart->isError() ? 0 : layers.getNumOfLayers();
}

// Times the set-up and layers of a chart read afresh (untimed) for every iteration.
void runSetUp(benchmark::State& state, const BarKind& kind) {
    {
        ReadChart first(kind);
        if (!first.ok || setUpAndLayer(first) == 0) {
            state.SkipWithError("the chart could not be read, set up or layered");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto read = std::make_unique<ReadChart>(kind);
        state.ResumeTiming();
        benchmark::DoNotOptimize(setUpAndLayer(*read));
        state.PauseTiming();
        read.reset();
        state.ResumeTiming();
    }
}

void BM_Bars10kFlatSetUpAndLayers(benchmark::State& state) { runSetUp(state, kFlat); }
void BM_Bars10kSolidStackedSetUpAndLayers(benchmark::State& state) { runSetUp(state, kSolidStacked); }
void BM_Bars10kOverXSetUpAndLayers(benchmark::State& state) { runSetUp(state, kOverX); }

// The set-up and layers of flat bars of range(0) series of 1,000 values.
void BM_BarsFlatSetUpAndLayers(benchmark::State& state) {
    const auto series = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto read = std::make_unique<ReadChart>(kFlat, series, kLongSeries);
        state.ResumeTiming();
        if (!read->ok || setUpAndLayer(*read) == 0)
            state.SkipWithError("the chart could not be set up or layered");
        state.PauseTiming();
        read.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * series * kLongSeries);
    state.counters["peak_MB"] = peakMegabytes();
}

// The script of a flat bar chart of the given series of 1,000 values at 800 x 600.
std::string flatBarScript(int series) {
    std::ostringstream s;
    s << "OpenDrawing(800;600)\nBarChart()\nChartData(";
    for (int k = 0; k < series; ++k)
        for (int i = 0; i < kLongSeries; ++i)
            s << (i == 0 ? (k == 0 ? "" : ";") : " ") << barValue(k, i);
    s << ")\n";
    return s.str();
}

pzBenchChartHost& host() {
    static pzBenchChartHost h("pz-bench-bars.kst");
    return h;
}

// The whole request of flat bars of range(0) series of 1,000 values.
void BM_BarsFlatRequest(benchmark::State& state) {
    const auto series = static_cast<int>(state.range(0));
    const std::string script = flatBarScript(series);
    for (auto _ : state)
        if (host().request(script) == 0)
            state.SkipWithError("the request answered no picture");
    state.SetItemsProcessed(state.iterations() * series * kLongSeries);
    state.counters["peak_MB"] = peakMegabytes();
}

// The flat chart with the handing over of its calls timed as well.
void BM_Bars10kFlatCallsSetUpAndLayers(benchmark::State& state) {
    for (auto _ : state) {
        ReadChart read(kFlat);
        benchmark::DoNotOptimize(setUpAndLayer(read));
    }
}

} // namespace

BENCHMARK(BM_Bars10kFlatSetUpAndLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bars10kSolidStackedSetUpAndLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bars10kOverXSetUpAndLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bars10kFlatCallsSetUpAndLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarsFlatSetUpAndLayers)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BarsFlatRequest)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
