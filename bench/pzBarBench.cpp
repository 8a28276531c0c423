// Bar charts of 100 series x 100 items (10,000 bars) in an 800 x 600 view: the chart object set
// up (axes, plot, bar dimensions and one bar item per value) and its layers filled, with the
// real script reader, chart object, style registry and axes. Flat side-by-side bars, solid
// stacked bars and bars over x values; then the same flat chart with its script read too.
//   build/<release>/bench/bench_bars
#include "chart/pzChart.h"
#include "errors/pzError.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"
#include "settings/pzUserSettings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr float kView[4] = {0, 0, 800, 600};
constexpr int kSeries = 100;
constexpr int kItems = 100;

// Every call but the layout ones goes to the chart, as the view's active chart gets them.
class ChartView : public pzScriptView {
public:
    explicit ChartView(pzChart* chart) : mChart(chart) {}
    pzScriptView* assign(pzAssign* call) override {
        if (call->getGroupIndex() != pzFunction::kGroupLayout)
            mChart->assign(call);
        return this;
    }
    bool isError() const override { return mChart->isError(); }
    const pzError* getError() const override { return mChart->getError(); }

private:
    pzChart* mChart;
};

class NoOutput : public pzScriptOutput {
public:
    void assign(pzAssign*) override {}
    bool isError() const override { return false; }
    const pzError* getError() const override { return &mError; }
    pzError mError;
};

class NoSpecs : public pzScriptDrawingSpecs {
public:
    void setDimension(float, float) override {}
    void setRenderingInfo(std::int16_t) override {}
};

class AnyResource : public pzScriptChecks {
public:
    bool isFontAvailable(const std::wstring&) const override { return true; }
    bool doesFileExist(const std::wstring&) const override { return true; }
    std::int32_t verifyFileName(const std::wstring&) const override { return kFileExists; }
    bool hasClipboardPicture() const override { return false; }
    bool verifyPictureIndex(std::int16_t) const override { return true; }
    bool verifyGradient(const std::vector<float>&, std::int32_t*) const override { return true; }
};

// The chart function and 100 series of 100 values between 1 and 97 (with x values 1..100
// ahead of each series for bars over x).
std::wstring barScript(const std::wstring& function, bool withX) {
    std::wostringstream s;
    s << L"OpenDrawing(800;600)\rOpenChart()\r" << function << L"\rChartData(";
    for (int series = 0; series < kSeries; ++series) {
        if (series > 0)
            s << L';';
        if (withX) {
            for (int item = 0; item < kItems; ++item)
                s << item + 1 << L' ';
            s << L';';
        }
        for (int item = 0; item < kItems; ++item)
            s << (item == 0 ? L"" : L" ") << 1 + (series * 37 + item * 11) % 97;
    }
    s << L")\r";
    return s.str();
}

// One chart read from its script, ready for set-up.
struct ReadChart {
    pzUserSettings settings;
    std::unique_ptr<pzChart> chart = std::make_unique<pzChart>(&settings);

    explicit ReadChart(const std::wstring& script) {
        chart->setBounds(kView[0], kView[1], kView[2], kView[3]);
        ChartView view(chart.get());
        NoOutput output;
        NoSpecs specs;
        AnyResource checks;
        pzScript reader(&settings, &specs, &view, &output, &checks);
        reader.tokenize(script);
        const pzError* error = reader.getError();
        ok = error == nullptr || !error->isError();
    }
    bool ok = false;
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
void runSetUp(benchmark::State& state, const std::wstring& script) {
    {
        ReadChart first(script);
        if (!first.ok || setUpAndLayer(first) == 0) {
            state.SkipWithError("the chart could not be read, set up or layered");
            return;
        }
    }
    for (auto _ : state) {
        state.PauseTiming();
        auto read = std::make_unique<ReadChart>(script);
        state.ResumeTiming();
        benchmark::DoNotOptimize(setUpAndLayer(*read));
        state.PauseTiming();
        read.reset();
        state.ResumeTiming();
    }
}

void BM_Bars10kFlatSetUpAndLayers(benchmark::State& state) { runSetUp(state, barScript(L"BarChart()", false)); }
void BM_Bars10kSolidStackedSetUpAndLayers(benchmark::State& state) {
    runSetUp(state, barScript(L"BarChart(stacked;;;60)", false));
}
void BM_Bars10kOverXSetUpAndLayers(benchmark::State& state) { runSetUp(state, barScript(L"BarChart2D()", true)); }

// The flat chart with the reading of its script timed as well.
void BM_Bars10kFlatReadSetUpAndLayers(benchmark::State& state) {
    const std::wstring script = barScript(L"BarChart()", false);
    for (auto _ : state) {
        ReadChart read(script);
        benchmark::DoNotOptimize(setUpAndLayer(read));
    }
}

} // namespace

BENCHMARK(BM_Bars10kFlatSetUpAndLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bars10kSolidStackedSetUpAndLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bars10kOverXSetUpAndLayers)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Bars10kFlatReadSetUpAndLayers)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
