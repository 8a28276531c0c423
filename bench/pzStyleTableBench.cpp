// The themed series tables of the element model: filling a line table from themes of
// 10,000, 20,000 and 40,000 elements (linear in the theme's length), and looking items up
// across many series (a few map searches each, whatever the table's size).
#include "elements/appearance/pzAppearanceLineBasic.h"
#include "elements/themes/pzStyleLine.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

using namespace Trelvin;

namespace {

pzAppearanceLineTheme themeOf(std::int64_t length) {
    std::vector<pzAppearanceLine> lines;
    lines.reserve(static_cast<std::size_t>(length));
    for (std::int64_t k = 0; k < length; ++k)
        lines.emplace_back(pzAppearanceLineBasic(static_cast<std::int32_t>(k % 16)));
    return pzAppearanceLineTheme(lines, pzString(), pzString());
}

void BM_SetDefaults(benchmark::State& state) {
    const pzAppearanceLineTheme theme = themeOf(state.range(0));
    for (auto _ : state) {
        pzStyleLine style;
        style.setDefaults(theme);
        benchmark::DoNotOptimize(&style);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LookUp(benchmark::State& state) {
    pzStyleLine style;
    style.setDefaults(themeOf(state.range(0)));
    std::int32_t series = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(&style.getAppearance(series, 5));
        series = (series + 7919) % static_cast<std::int32_t>(state.range(0));
    }
}

} // namespace

BENCHMARK(BM_SetDefaults)->Arg(10000)->Arg(20000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LookUp)->Arg(10000)->Arg(20000)->Arg(40000);
BENCHMARK_MAIN();
