// What a helper process costs: started, asked one message and ended (a helper for each request),
// against one message to a helper kept running. The counters give the CPU of the host and of the
// helper (reaped, so counted among the host's children) for each round; wall and CPU medians of
// 50 rounds.
//   build/<release>/bench/bench_helper_process
#include "linux/HelperProcess.h"

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

constexpr char kEcho[] = "echo round";

double cpuMilliseconds(int who) {
    rusage usage{};
    getrusage(who, &usage);
    const auto ms = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_usec) / 1e3;
    };
    return ms(usage.ru_utime) + ms(usage.ru_stime);
}

bool exchange(HelperProcess& helper) {
    HelperMessage answer;
    return helper.send(kEcho, sizeof kEcho - 1) == 0 &&
           helper.receive(answer, 10000) == HelperProcess::Received::kMessage;
}

void BM_HelperStartedAskedEnded(benchmark::State& state) {
    double host = 0;
    double helper = 0;
    for (auto _ : state) {
        const double hostBefore = cpuMilliseconds(RUSAGE_SELF);
        const double helperBefore = cpuMilliseconds(RUSAGE_CHILDREN);
        HelperProcess process;
        if (process.start(PZ_TEST_HELPER, {}) != 0 || !exchange(process) ||
            process.finish(10000).end != HelperOutcome::End::kExited) {
            state.SkipWithError("the helper did not answer");
            return;
        }
        host += cpuMilliseconds(RUSAGE_SELF) - hostBefore;
        helper += cpuMilliseconds(RUSAGE_CHILDREN) - helperBefore;
    }
    state.counters["host_cpu_ms"] = benchmark::Counter(host, benchmark::Counter::kAvgIterations);
    state.counters["helper_cpu_ms"] = benchmark::Counter(helper, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HelperStartedAskedEnded)
    ->Iterations(1)
    ->Repetitions(50)
    ->ReportAggregatesOnly()
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

void BM_KeptHelperAsked(benchmark::State& state) {
    HelperProcess process;
    if (process.start(PZ_TEST_HELPER, {}) != 0) {
        state.SkipWithError("the helper did not start");
        return;
    }
    for (auto _ : state)
        if (!exchange(process))
            state.SkipWithError("the helper did not answer");
}
BENCHMARK(BM_KeptHelperAsked)
    ->MinTime(0.05)
    ->Repetitions(50)
    ->ReportAggregatesOnly()
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
