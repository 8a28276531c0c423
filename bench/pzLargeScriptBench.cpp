// Whole requests of large scripts in process, through the plug-in's entry point and draw
// function as the host calls them, each at three sizes so that growth shows: a script that is
// mostly one block comment, one string argument far over its limit ("String too long."), and
// a line chart of x/y points. Counters: the peak heap of the request (the host's UTF-16
// argument, which the host holds throughout, included) against the script's UTF-8 bytes, and
// for the chart the bytes and the CPU time a point.
//   build/<release>/bench/bench_large_scripts
#include "pzBenchChartHost.h"
#include "pzBenchHeap.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace {

pzBenchChartHost& host() {
    static pzBenchChartHost h("pz-bench-large.kst");
    return h;
}

// The request's answer and its peak heap above what was in use before it.
struct Answer {
    bool picture = false;
    std::size_t peak = 0;
};

Answer request(const fmx::DataVect& arguments) {
    const std::ptrdiff_t before = pzBenchHeap::mark();
    fmx::Data result;
    pzTV_DrawChart(0, host().environment(), arguments, result);
    return {result.GetBinaryData() != nullptr, pzBenchHeap::peakSince(before)};
}

// The host holds its argument, the script as UTF-16, before, during and after the request;
// it counts into the peak.
void runRequest(benchmark::State& state, const std::string& script, bool picture) {
    // A small request first: the error a previous benchmark left for the host goes, so the
    // peak is this request's alone.
    fmx::DataVect small;
    small.PushBackText(u"OpenDrawing(10;10)\rCloseDrawing()");
    small.PushBackText(u"");
    request(small);
    fmx::DataVect arguments;
    arguments.PushBackText(std::u16string(script.begin(), script.end()));   // the scripts are ASCII
    arguments.PushBackText(u"");
    const Answer first = request(arguments);
    if (first.picture != picture) {
        state.SkipWithError("the request answered otherwise");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(request(arguments).picture);
    const auto bytes = static_cast<double>(script.size());
    state.counters["MB"] = bytes / 1e6;
    state.counters["peak_over_utf8"] = (static_cast<double>(first.peak) + 2.0 * bytes) / bytes;
}

// About size million characters of words in one line, between the given openings and
// closings of a script.
std::string hugeScript(std::int64_t size, const std::string& open, const std::string& close) {
    const std::string words = "The quick brown fox jumps over the dog ";
    std::string script = "OpenDrawing(400;300)\r" + open;
    script.reserve(static_cast<std::size_t>(size) * 1000000 + 100);
    while (script.size() < static_cast<std::size_t>(size) * 1000000)
        script += words;
    return script + close + "\rCloseDrawing()";
}

void BM_RequestHugeComment(benchmark::State& state) {
    runRequest(state, hugeScript(state.range(0), "/* ", "*/ AddRect(10;10;50;50)"), true);
}

void BM_RequestHugeString(benchmark::State& state) {
    runRequest(state, hugeScript(state.range(0), "AddText(10;10;\"", "\")"), false);
}

// A line chart of x/y points: x the point's number, y a random value with three decimals.
std::string xyLineChart(std::int64_t points) {
    std::mt19937 random(5);
    std::uniform_int_distribution<int> thousandths(100000, 900000);
    std::string xs;
    std::string ys;
    for (std::int64_t i = 0; i < points; ++i) {
        const int y = thousandths(random);
        xs += (i > 0 ? " " : "") + std::to_string(i);
        ys += (i > 0 ? " " : "") + std::to_string(y / 1000) + "." + std::to_string(y % 1000 + 1000).substr(1);
    }
    return "OpenDrawing(800;600)\rLineChart2D()\rChartData(" + xs + ";" + ys + ")\r";
}

void BM_RequestXYLineChart(benchmark::State& state) {
    runRequest(state, xyLineChart(state.range(0)), true);
    const auto points = static_cast<double>(state.range(0));
    state.counters["bytes_per_point"] = state.counters["peak_over_utf8"] * state.counters["MB"] * 1e6 / points;
    state.counters["points_per_s"] = benchmark::Counter(points, benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace

BENCHMARK(BM_RequestHugeComment)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestHugeString)->Arg(25)->Arg(50)->Arg(100)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestXYLineChart)->Arg(250000)->Arg(500000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
