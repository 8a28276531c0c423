// Grids, legends and series styles at size: a chart object set up and turned into layers (the
// layout, the grid, the legend's items and the series styles), as a view does it for every
// request, without a device. Each case runs at two or three sizes so that a cost growing
// faster than the entries shows; the cases without the feature give its share.
//   - a legend of 100, 200 and 400 series in 50 rows (bar chart of two categories), against
//     no legend;
//   - a grid of 500 and 1,000 category tick marks (bar chart of one series), against no grid;
//   - a chart of 50, 100 and 200 series with one item style each, against no item styles.
//   build/<release>/bench/bench_grid_legend
#include "chart/pzChart.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Room for a legend of 400 entries in 50 rows beside the plot.
constexpr std::array<float, 4> kView = {0.0f, 0.0f, 1600.0f, 1200.0f};

// The script calls of one chart, in the order a script gives them.
class ChartCalls {
public:
    explicit ChartCalls(pzUserSettings* settings) : mSettings(settings) {}

    pzAssign& add(std::int32_t fn) {
        mCalls.push_back(std::make_unique<pzAssign>(mSettings, fn));
        return *mCalls.back();
    }

    // Values of n series over the categories, each a text of numbers as ChartData takes it.
    void data(int series, int categories) {
        pzAssign& call = add(pzFunction::kChartData);
        for (int s = 0; s < series; ++s) {
            std::wstring values;
            for (int c = 0; c < categories; ++c)
                values += (c ? L" " : L"") + std::to_wstring(10 + (s * 7 + c * 13) % 90);
            call.addString(values);
        }
    }

    const std::vector<std::unique_ptr<pzAssign>>& calls() const { return mCalls; }

private:
    pzUserSettings* mSettings;
    std::vector<std::unique_ptr<pzAssign>> mCalls;
};

using Script = std::function<void(ChartCalls&)>;

// One request's chart work: the calls made afresh (readers may take their arguments over),
// handed to a fresh chart object, its set-up and its layers. Answers false on an error.
bool runChart(const Script& script) {
    pzUserSettings settings;
    ChartCalls calls(&settings);
    script(calls);
    pzChart chart(&settings);
    chart.setBounds(kView[0], kView[1], kView[2], kView[3]);
    for (const auto& call : calls.calls()) {
        chart.assign(call.get());
        if (chart.isError())
            return false;
    }
    chart.setUp(kView.data());
    pzLayerManager layers(&settings);
    chart.setUpLayers(&layers);
    benchmark::DoNotOptimize(layers.getNumOfLayers());
    return !chart.isError();
}

void measure(benchmark::State& state, const Script& script) {
    if (!runChart(script)) {
        state.SkipWithError("the chart reported an error");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(runChart(script));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// A bar chart of n series over two categories, with a legend text per series or none.
void legendChart(benchmark::State& state, bool withLegend) {
    const int n = static_cast<int>(state.range(0));
    measure(state, [n, withLegend](ChartCalls& calls) {
        calls.add(pzFunction::kBarChart1D);
        calls.data(n, 2);
        if (!withLegend)
            return;
        pzAssign& options = calls.add(pzFunction::kLegendOptions);   // at the right, 50 rows
        options.addShort(6);
        options.addShort(0);
        options.addFloat(0.0f);
        options.addFloat(0.0f);
        const std::int16_t grid[] = {50};
        options.addShortArray(1, grid);
        pzAssign& texts = calls.add(pzFunction::kLegendTexts);
        for (int s = 0; s < n; ++s)
            texts.addString(L"S" + std::to_wstring(s + 1));
    });
}

// A bar chart of one series over n categories: n + 1 grid lines across the categories, with
// the grid behind the bars or without one.
void gridChart(benchmark::State& state, bool withGrid) {
    const int n = static_cast<int>(state.range(0));
    measure(state, [n, withGrid](ChartCalls& calls) {
        calls.add(pzFunction::kBarChart1D);
        calls.data(1, n);
        pzAssign& location = calls.add(pzFunction::kGridLocation);
        location.addShort(0);                                          // every plane
        location.addShort(static_cast<std::int16_t>(withGrid ? 1 : 0));   // behind the series, or none
    });
}

// A bar chart of n series over four categories; with item styles, item 2 of every series
// has a fill of its own.
void styledChart(benchmark::State& state, bool withItemStyles) {
    const int n = static_cast<int>(state.range(0));
    measure(state, [n, withItemStyles](ChartCalls& calls) {
        calls.add(pzFunction::kBarChart1D);
        calls.data(n, 4);
        for (int s = 1; withItemStyles && s <= n; ++s) {
            pzAssign& fill = calls.add(pzFunction::kFillStyle);
            const std::int32_t indices[] = {s, 2};
            fill.addLongArray(2, indices);
            const float rgb[] = {0.0f, static_cast<float>(s % 256), 0.0f};
            fill.addFloatArray(3, rgb);
        }
    });
}

void BM_Legend(benchmark::State& state) { legendChart(state, true); }
void BM_NoLegend(benchmark::State& state) { legendChart(state, false); }
void BM_Grid(benchmark::State& state) { gridChart(state, true); }
void BM_NoGrid(benchmark::State& state) { gridChart(state, false); }
void BM_ItemStyles(benchmark::State& state) { styledChart(state, true); }
void BM_NoItemStyles(benchmark::State& state) { styledChart(state, false); }

} // namespace

BENCHMARK(BM_Legend)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoLegend)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Grid)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoGrid)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ItemStyles)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoItemStyles)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
