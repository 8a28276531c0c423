// Building a PDF font encoding, which fills the code-to-glyph-name map from its code page's
// table: it happens for every text call of the writer, so it must cost microseconds.
#include "pdf/encodings/pzPDFFontEncoding.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

using Trelvin::pzPDFFontEncoding;

void BM_FreshEncoding(benchmark::State& state) {
    const auto id = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        pzPDFFontEncoding encoding(pzPDFFontEncoding::kImplicitBaseEncoding, id);
        benchmark::DoNotOptimize(encoding.getEncodingMap().size());
    }
}
BENCHMARK(BM_FreshEncoding)->Arg(1252)->Arg(88591)->Arg(1255)->Arg(81);

// Re-pointing writes over a full map: every entry already exists.
void BM_Repoint(benchmark::State& state) {
    pzPDFFontEncoding encoding;
    for (auto _ : state) {
        encoding.setEncodingMap(pzPDFFontEncoding::kEncoding_KOI8_R);
        encoding.setEncodingMap(pzPDFFontEncoding::kEncoding_CP1252);
        benchmark::DoNotOptimize(encoding.getEncodingMap().size());
    }
}
BENCHMARK(BM_Repoint);

} // namespace

BENCHMARK_MAIN();
