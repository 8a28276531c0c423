// The PDF writer's TrueType fonts: reading DejaVu Sans, and a document of 1,000 labels in it,
// embedded. Every text call builds its own font handle, so the file must be read from the disk
// once (parsed files are shared by path, size and time) and each handle must be cheap to make,
// copy and compare; the program is compressed once, when the document is written.
#include "pdf/fonts/pzPDFTrueTypeFile.h"
#include "pdf/pzPDFConstants.h"
#include "pdf/pzPDFFont.h"
#include "pdf/pzPDFResources.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace Trelvin;

const char* const kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int kLabels = 1000;

std::vector<std::uint8_t> fontBytes() {
    std::ifstream file(kDejaVuSans, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The table reader alone, on bytes already in memory.
void BM_ReadFontFile(benchmark::State& state) {
    const std::vector<std::uint8_t> bytes = fontBytes();
    for (auto _ : state) {
        const pzPDFTrueTypeFile file(bytes);
        benchmark::DoNotOptimize(file.mGlyphWidths.size());
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_ReadFontFile)->Unit(benchmark::kMillisecond);

// A document's worth of labels: per label a handle as the text set-up makes it, added to the
// resources (which keep one), a copy measuring the label; then the fonts written with the
// embedded program.
void BM_ThousandLabelsEmbedded(benchmark::State& state) {
    const std::wstring label = L"Sales 2024 \u20AC 12,5 %";
    const std::uint64_t readsBefore = pzPDFTrueTypeFile::getFileReadCount();
    std::size_t written = 0, fonts = 0;
    double documents = 0;
    for (auto _ : state) {
        pzPDFResources resources;
        double width = 0;
        for (int i = 0; i < kLabels; ++i) {
            const pzPDFFont font(L"DejaVu Sans", false, false, pzPDFConstants::kFontEmbedAllButStandard);
            resources.add(font);
            const pzPDFFont measuring(font);
            for (const wchar_t c : label)
                width += measuring.getCharacterWidth(c);
        }
        std::string out;
        pzPDFResources::Offsets offsets(5, 0);
        resources.getFontData(out, offsets);
        benchmark::DoNotOptimize(width);
        written = out.size();
        fonts = resources.getNumOfFonts();
        documents += 1;
    }
    state.counters["labels"] = kLabels;
    state.counters["fonts"] = static_cast<double>(fonts);
    // Over every document of the run: the first reads the file, the others find it read.
    state.counters["file_reads"] = static_cast<double>(pzPDFTrueTypeFile::getFileReadCount() - readsBefore);
    state.counters["documents"] = documents;
    state.counters["font_bytes_written"] = static_cast<double>(written);
}
BENCHMARK(BM_ThousandLabelsEmbedded)->Unit(benchmark::kMillisecond);

// The handles alone (no document written): what the text calls cost.
void BM_ThousandHandles(benchmark::State& state) {
    for (auto _ : state) {
        pzPDFResources resources;
        for (int i = 0; i < kLabels; ++i)
            resources.add(pzPDFFont(L"DejaVu Sans", false, false, pzPDFConstants::kFontEmbedAllButStandard));
        benchmark::DoNotOptimize(resources.getNumOfFonts());
    }
}
BENCHMARK(BM_ThousandHandles)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
