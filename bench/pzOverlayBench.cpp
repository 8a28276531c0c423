// Series overlays on 100,000 points: an order-10 least-squares fit (double-double normal
// equations) and moving means and medians, each at two sizes so that a cost growing faster
// than the points shows. The data is set up once; each run fits or averages afresh, as a
// drawing does.
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataManager.h"
#include "chart/overlays/pzCurveFittingPolynomial.h"
#include "chart/overlays/pzMovingAverageMean.h"
#include "chart/overlays/pzMovingAverageMedian.h"
#include "chart/types/pzBaseChartParameters.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// One x/y series of n points: x = 0..1 evenly, y a noisy wave with three decimals.
class Series {
public:
    explicit Series(int n) : mData(&mSettings) {
        // The fixed seed gives the same noise in every run of a build, so its timings compare like
        // with like.
        std::mt19937 random(11);
        std::uniform_int_distribution<int> noise(-500, 500);
        std::wstring xs;
        std::wstring ys;
        for (int i = 0; i < n; ++i) {
            // The last point falls exactly on 1. n must be at least 2, as n = 1 would divide zero
            // by zero.
            const double x = static_cast<double>(i) / (n - 1);
            const double y = std::sin(6.0 * x) * 10.0 + noise(random) / 1000.0;
            // std::to_wstring writes six decimals. At 100,000 points the step is about 0.00001, so
            // neighbouring x values still differ in the text.
            xs += (i ? L" " : L"") + std::to_wstring(x);
            ys += (i ? L" " : L"") + std::to_wstring(y);
        }
        pzAssign call(&mSettings, pzFunction::kChartData);
        call.addString(xs);
        call.addString(ys);
        mData.assign(&call);
        mParameters.setCoordinateSystem(Trelvin::pzDataConstants::kCartesian);
        mParameters.setNumOfDimensions(2);
        mParameters.setNumOfIntervalAxes(0);
        mParameters.setMinNumOfDataSeries(2);
        mParameters.setNumOfSubValues(1);
        mData.setUpRawInput(&mParameters);
        mData.writeRawData(&mParameters);
        mData.setUpChartSeries(&mParameters);
        mData.setUp(&mParameters);
    }
    const pzUserSettings* settings() const { return &mSettings; }
    const pzDataManager* data() const { return &mData; }
    bool isError() const { return mData.isError(); }

private:
    // Must stay declared before mData: members are constructed in this order, and mData is
    // constructed from the address of mSettings.
    pzUserSettings mSettings;
    pzDataManager mData;
    pzBaseChartParameters mParameters;
};

// Finds a series by its point count and builds it on the first request, so later benchmarks of
// that size reuse it. The unique_ptr keeps each Series in place when the vector grows, so
// references handed out earlier stay valid.
const Series& series(int n) {
    static std::vector<std::unique_ptr<Series>> made;
    for (const auto& s : made)
        if (s->data()->getNumOfItems(0) == n)
            return *s;
    made.push_back(std::make_unique<Series>(n));
    return *made.back();
}

void BM_PolynomialFitOrder10(benchmark::State& state) {
    const Series& s = series(static_cast<int>(state.range(0)));
    pzCurveFittingPolynomial fit(s.settings(), 1, 10);
    fit.setUp(s.data(), nullptr);
    for (auto _ : state) {
        fit.resetError();
        benchmark::DoNotOptimize(fit.fit());
    }
    // Checked once, outside the timed loop. s.isError() brings in a failure from the data set-up,
    // which the constructor of Series does not report itself.
    if (fit.isError() || s.isError())
        state.SkipWithError("fit failed");
    // Items are points, so a cost that grows in step with the points shows the same rate at both
    // sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

template <class Kind>
void movingAverage(benchmark::State& state) {
    const Series& s = series(static_cast<int>(state.range(0)));
    const auto window = static_cast<std::int32_t>(state.range(1));
    Kind item(s.settings(), 1, window);
    item.setUp(s.data(), nullptr);
    // Allocated once before the loop, so the timing leaves the allocation out.
    std::vector<double> values(static_cast<std::size_t>(item.getNumOfPoints()), 0.0);
    for (auto _ : state) {
        item.smooth(values);
        benchmark::DoNotOptimize(values.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_MovingMean(benchmark::State& state) { movingAverage<pzMovingAverageMean>(state); }
void BM_MovingMedian(benchmark::State& state) { movingAverage<pzMovingAverageMedian>(state); }

} // namespace

// From 50,000 to 100,000 points a linear cost doubles, while a quadratic one takes four times as
// long.
BENCHMARK(BM_PolynomialFitOrder10)->Arg(50000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MovingMean)->Args({50000, 50})->Args({100000, 50})->Unit(benchmark::kMillisecond);
// The third pair keeps the 100,000 points and widens the window from 50 to 1,000, which shows how
// the cost depends on the window alone.
BENCHMARK(BM_MovingMedian)
    ->Args({50000, 50})
    ->Args({100000, 50})
    ->Args({100000, 1000})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
