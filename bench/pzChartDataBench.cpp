// The chart data layer on 100,000 values: from ChartData texts, and from a data file, into
// chart series with their statistics. Each run builds a fresh manager, as a chart does.
// Then millions of values, from a data file and from the same values in a script's ChartData
// call (read by the script reader), with the peak heap of each against the file's bytes.
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataManager.h"
#include "chart/types/pzBaseChartParameters.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzScript.h"
#include "script/pzScriptTargets.h"
#include "settings/pzUserSettings.h"

#include "pzBenchHeap.h"
#include "pzBenchScriptTargets.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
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

// ---- millions of values: a data file against the same values inline ----

// Values of three digits or fewer, as a table of counts holds them: about four bytes each.
std::string manyValues(std::int64_t count, char separator) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> value(0, 999);
    std::string text;
    text.reserve(static_cast<std::size_t>(count) * 4);
    for (std::int64_t i = 0; i < count; ++i) {
        if (i > 0)
            text += separator;
        text += std::to_string(value(random));
    }
    return text;
}

// Hands the script's data calls to the chart's data layer, as a chart does.
class DataView : public pzScriptView {
public:
    pzScriptView* assign(pzAssign* call) override {
        if (manager && call->getFnIndex() == pzFunction::kChartData)
            manager->assign(call);
        return this;
    }
    bool isError() const override { return false; }
    const pzError* getError() const override { return &error; }
    pzDataManager* manager = nullptr;   // not owned
    pzError error;
};

// Runs one reading into series on a fresh manager; false when anything failed.
template <class Read>
bool readIntoSeries(pzUserSettings& settings, Read read) {
    pzBaseChartParameters p;
    lineChart(p);
    pzDataManager manager(&settings);
    read(manager);
    if (manager.isError())
        return false;
    manager.setUpRawInput(&p);
    manager.setUpChartSeries(&p);
    return !manager.isError() && manager.getNumOfItems(0) > 0;
}

// The first run's peak (the memory a request takes, with what the caller holds for it
// throughout) against the data's bytes and the series' 8 bytes a value; then timed runs.
template <class Read>
void runMany(benchmark::State& state, std::size_t dataBytes, std::size_t heldBytes, Read read) {
    pzUserSettings settings;
    const std::ptrdiff_t before = pzBenchHeap::mark();
    if (!readIntoSeries(settings, read))
        state.SkipWithError("reading failed");
    const auto peak = static_cast<double>(pzBenchHeap::peakSince(before) + heldBytes);
    for (auto _ : state)
        if (!readIntoSeries(settings, read))
            state.SkipWithError("reading failed");
    const auto values = static_cast<double>(state.range(0));
    state.counters["values"] = values;
    state.counters["bytes"] = static_cast<double>(dataBytes);
    state.counters["peak_MB"] = peak / 1e6;
    state.counters["peak_over_goal"] = peak / (3.0 * static_cast<double>(dataBytes) + 8.0 * values);
}

void BM_ManyValuesFromFile(benchmark::State& state) {
    const std::filesystem::path path = std::filesystem::temp_directory_path() / "pzChartDataBenchMany.txt";
    std::size_t bytes = 0;
    {
        const std::string row = manyValues(state.range(0), '\t');
        bytes = row.size() + 1;
        std::ofstream(path, std::ios::binary) << row << '\n';
    }
    pzUserSettings settings;
    pzAssign call(&settings, pzFunction::kChartDataRead);
    call.addString(L"Disk" + path.wstring());
    runMany(state, bytes, 0, [&](pzDataManager& manager) { manager.assign(&call); });
    std::filesystem::remove(path);
}

// The same values in one ChartData call, read from the host's text by the script reader;
// the host's text (two bytes a character) counts into the peak.
void BM_ManyValuesInline(benchmark::State& state) {
    const std::string data = manyValues(state.range(0), ' ');
    const std::string script = "OpenDrawing(800;600)\rChartData(" + data + ")\r";
    const std::u16string units(script.begin(), script.end());
    pzUserSettings settings;
    DataView view;
    pzBenchOutput output;
    pzBenchSpecs specs;
    pzScript reader(&settings, &specs, &view, &output, nullptr);
    runMany(state, data.size() + 1, units.size() * sizeof(char16_t), [&](pzDataManager& manager) {
        view.manager = &manager;
        reader.tokenize(std::u16string_view(units));
        view.manager = nullptr;
        if (reader.isError())
            manager.setError(reader.getError());
    });
}

} // namespace

BENCHMARK(BM_ChartDataCallToSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DataFileToSeries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyValuesFromFile)->Arg(2500000)->Arg(5000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ManyValuesInline)->Arg(2500000)->Arg(5000000)->Arg(10000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
