// The axes of a chart: mapping many values onto an axis, and one whole axis set-up.
#include "chart/axes/pzAxisManager.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/pzBaseChartDepthInfo.h"
#include "chart/types/pzBaseChartParameters.h"
#include "settings/pzUserSettings.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

using Data = Trelvin::pzDataConstants;

// One pass maps this many values, so 100 microseconds a pass means 1 nanosecond a value.
constexpr std::size_t kValues = 100000;

// Makes a scaling from the range minUC to maxUC onto 40 to 760. Base and power are set whatever
// the type, so that the three benchmarks share one set-up.
std::unique_ptr<pzAxisScaling> scaling(std::int16_t type, double minUC, double maxUC) {
    auto s = std::make_unique<pzAxisScaling>(static_cast<const pzUserSettings*>(nullptr));
    s->setType(type);
    s->setBase(10.0);
    s->setPower(2.0);
    s->setMinUC(minUC);
    s->setMaxUC(maxUC);
    s->setMinDC(40.0);
    s->setMaxDC(760.0);
    // Comes after the type and both ranges are set, so that the factor is worked out from the
    // final values.
    s->calculateScalingFactor();
    return s;
}

void mapValues(benchmark::State& state, std::int16_t type, double minUC, double maxUC) {
    const auto s = scaling(type, minUC, maxUC);
    std::vector<double> values(kValues);
    // Takes the middle of each of the equal steps, so no value falls on an end of the range: -50
    // to 50 gives -49.9995 up to 49.9995. The steps are equal for the logarithmic type too, which
    // puts about nine tenths of its values in the top decade.
    for (std::size_t i = 0; i < kValues; ++i)
        values[i] = minUC + (maxUC - minUC) * (static_cast<double>(i) + 0.5) / kValues;
    // Allocated before the timed loop, so that its cost stays out of the measurement.
    std::vector<float> out(kValues);
    for (auto _ : state) {
        s->mapValues(values, out);
        // Keeps the optimizer from dropping the mapping because its results are never read.
        benchmark::DoNotOptimize(out.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(kValues));
}

void BM_MapValuesLinear(benchmark::State& state) { mapValues(state, pzAxisScaling::kLinear, -50.0, 50.0); }
// The range starts above 0, where a logarithm is defined.
void BM_MapValuesLogarithmic(benchmark::State& state) { mapValues(state, pzAxisScaling::kLogarithmic, 0.1, 1e6); }
void BM_MapValuesProbability(benchmark::State& state) { mapValues(state, pzAxisScaling::kProbability, 0.1, 99.9); }

// One layout pass of a line chart's two cartesian axes over x 0..100 and y -5..5: scalings,
// lines, tick marks with their labels and the titles.
void BM_CartesianAxesSetUp(benchmark::State& state) {
    // These three outlive every manager made in the loop, which is handed their addresses.
    pzUserSettings settings;
    pzBaseChartDepthInfo depth;
    pzBaseChartParameters parameters;
    const float plot[4] = {40.0f, 20.0f, 760.0f, 560.0f};
    for (auto _ : state) {
        // A new manager each time, so no pass starts from the last one's axes; making and
        // destroying it is part of the time measured.
        pzAxisManager m(&settings);
        m.setUpCartesianAxes(2);
        m.setDepthInfo(&depth);
        m.setUpCartesianScalings(plot, {0.0, -5.0}, {100.0, 5.0}, {Data::kNumber, Data::kNumber}, {0, 0}, {0, 0},
                                 false, 8);
        m.setUpCartesianAxisLines(plot);
        m.setUpCartesianTickMarks(&parameters);
        m.setUpCartesianAxisLabels(plot);
        benchmark::DoNotOptimize(m.isError());
    }
}

} // namespace

BENCHMARK(BM_MapValuesLinear)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapValuesLogarithmic)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MapValuesProbability)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CartesianAxesSetUp)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
