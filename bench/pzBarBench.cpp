// Bar charts of 100 series x 100 items (10,000 bars) in an 800 x 600 view: the chart object set
// up (axes, plot, bar dimensions and one bar item per value) and its layers filled, with the
// real chart object, style registry and axes. Flat side-by-side bars, solid stacked bars and
// bars over x values; then the same flat chart with its calls handed over too.
//   build/<release>/bench/bench_bars
#include "chart/pzChart.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr float kView[4] = {0, 0, 800, 600};
constexpr int kSeries = 100;
constexpr int kItems = 100;

// The chart's calls, as the script reader hands them over: the chart function with its
// appearance, gaps and depth, and 100 series of 100 values between 1 and 97 (each with the
// x values 1..100 ahead of it for bars over x).
std::vector<std::unique_ptr<pzAssign>> barCalls(pzUserSettings* settings, std::int32_t function,
                                                std::int16_t appearance, float seriesGap, float depth) {
    std::vector<std::unique_ptr<pzAssign>> calls;
    calls.push_back(std::make_unique<pzAssign>(settings, function));
    calls.back()->addShort(appearance);
    calls.back()->addFloat(100.0f);
    calls.back()->addFloat(seriesGap);
    calls.back()->addFloat(depth);
    calls.push_back(std::make_unique<pzAssign>(settings, pzFunction::kChartData));
    for (int series = 0; series < kSeries; ++series) {
        std::wstring xs;
        std::wstring values;
        for (int item = 0; item < kItems; ++item) {
            xs += (item == 0 ? L"" : L" ") + std::to_wstring(item + 1);
            values += (item == 0 ? L"" : L" ") + std::to_wstring(1 + (series * 37 + item * 11) % 97);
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

    explicit ReadChart(const BarKind& kind) {
        chart->setBounds(kView[0], kView[1], kView[2], kView[3]);
        for (const auto& call : barCalls(&settings, kind.function, kind.appearance, kind.seriesGap, kind.depth)) {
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
BENCHMARK_MAIN();
