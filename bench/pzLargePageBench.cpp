// Large pages through the whole request in process (script, page, the JPEG and PNG streams,
// and a file when the script saves one), at three sides so that growth shows. The counter
// `copies` is the request's peak resident memory above the process's before it, in pages of
// the drawing's size (4 bytes a pixel): the page itself is one.
//   build/<release>/bench/bench_large_page
#include "pzBenchChartHost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <fstream>
#include <string>

namespace {

pzBenchChartHost& host() {
    static pzBenchChartHost h("pz-bench-large-page.kst");
    return h;
}

// A memory figure of the process in bytes: "VmRSS" now, "VmHWM" its peak since the last reset.
double statusBytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1)) * 1024;
    return 0;
}

// The peak resident memory reset to what the process holds now, so that the next reading of
// the peak is that of what runs in between.
void resetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

void runLargePage(benchmark::State& state, const std::string& save) {
    const auto side = static_cast<int>(state.range(0));
    const std::string script =
        "OpenDrawing(" + std::to_string(side) + ";" + std::to_string(side) +
        ")\nAddRect(10;10;100;100;red)\nAddText(20;200;\"Large\";Helvetica;40;bold;black)\n" + save;
    double copies = 0;
    for (auto _ : state) {
        state.PauseTiming();
        resetPeakResident();
        const double before = statusBytes("VmRSS");
        state.ResumeTiming();
        if (host().request(script) == 0)
            state.SkipWithError("the request failed");
        state.PauseTiming();
        copies = std::max(copies, (statusBytes("VmHWM") - before) / (4.0 * side * side));
        state.ResumeTiming();
    }
    state.counters["copies"] = copies;
    state.counters["page_MB"] = 4.0 * side * side / 1e6;
}

// The streams alone.
void BM_OpenDrawing(benchmark::State& state) {
    runLargePage(state, "");
}
// The streams and a JPEG file, which composes the page over white.
void BM_OpenDrawingSavedAsJPEG(benchmark::State& state) {
    runLargePage(state, "SaveAsJPGFile(\"pz-bench-large.jpg\";replace)\n");
}
// The streams and a PDF file, which shows the page's pixels.
void BM_OpenDrawingSavedAsPDF(benchmark::State& state) {
    runLargePage(state, "SaveAsPDFFile(\"pz-bench-large.pdf\";replace)\n");
}

} // namespace

BENCHMARK(BM_OpenDrawing)->Arg(2500)->Arg(5000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_OpenDrawingSavedAsJPEG)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK(BM_OpenDrawingSavedAsPDF)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

BENCHMARK_MAIN();
