// The chart data layer on 100,000 values: from ChartData texts, and from a data file, into
// chart series with their statistics. Each run builds a fresh manager, as a chart does.
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataManager.h"
#include "chart/types/pzBaseChartParameters.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzUserSettings.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr int kSeries = 10;
constexpr int kValuesPerSeries = 10000;

// Ten series of ten thousand values with three decimals, the same on every run.
std::vector<std::string> makeRows() {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> thousandths(-500000, 500000);
    std::vector<std::string> rows;
    for (int s = 0; s < kSeries; ++s) {
        std::string row;
        for (int i = 0; i < kValuesPerSeries; ++i) {
            const int v = thousandths(random);
            row += (i > 0 ? " " : "") + std::to_string(v / 1000) + "." + std::to_string(std::abs(v % 1000));
        }
        rows.push_back(row);
    }
    return rows;
}

void lineChart(pzBaseChartParameters& p) {
    p.setCoordinateSystem(Trelvin::pzDataConstants::kCartesian);
    p.setNumOfDimensions(1);
    p.setNumOfIntervalAxes(1);
    p.setMinNumOfDataSeries(1);
    p.setNumOfSubValues(1);
}

double setUpWithStatistics(pzDataManager& manager, const pzBaseChartParameters& p) {
    manager.setUpRawInput(&p);
    manager.setUpChartSeries(&p);
    manager.setUp(&p);
    double sink = 0.0;
    for (std::int32_t s = 0; s < manager.getNumOfChartSeries(); ++s)
        sink += manager.getMean(s, 1) + manager.getStandardDeviation(s, 1) + manager.getMedian(s, 1) +
                manager.getMinValue(s, 1) + manager.getMaxValue(s, 1);
    return sink;
}

void BM_ChartDataCallToSeries(benchmark::State& state) {
    pzUserSettings settings;
    pzAssign call(&settings, pzFunction::kChartData);
    for (const std::string& row : makeRows())
        call.addString(std::wstring(row.begin(), row.end()));
    pzBaseChartParameters p;
    lineChart(p);
    for (auto _ : state) {
        pzDataManager manager(&settings);
        manager.assign(&call);
        benchmark::DoNotOptimize(setUpWithStatistics(manager, p));
        if (manager.isError())
            state.SkipWithError("set-up failed");
    }
    state.SetItemsProcessed(state.iterations() * kSeries * kValuesPerSeries);
}

void BM_DataFileToSeries(benchmark::State& state) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "pzChartDataBench.txt";
    {
        std::ofstream out(path, std::ios::binary);
        for (std::string row : makeRows()) {
            for (char& c : row)
                c = c == ' ' ? '\t' : c;
            out << row << '\r';
        }
    }
    pzUserSettings settings;
    pzAssign call(&settings, pzFunction::kChartDataRead);
    call.addString(L"Disk" + path.wstring());
    pzBaseChartParameters p;
    lineChart(p);
    for (auto _ : state) {
        pzDataManager manager(&settings);
        manager.assign(&call);
        benchmark::DoNotOptimize(setUpWithStatistics(manager, p));
        if (manager.isError())
            state.SkipWithError("reading failed");
    }
    state.SetItemsProcessed(state.iterations() * kSeries * kValuesPerSeries);
    std::filesystem::remove(path);
}

} // namespace

BENCHMARK(BM_ChartDataCallToSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataFileToSeries)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
