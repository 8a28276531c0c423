// The system's own PDF writer alone: a drawing laid out once from a script, its layers then
// drawn on a new PDF device, which is closed (the whole document assembled in memory).
//   10,000 drawing calls with mixed paints: solid rectangles and ovals, two-colour gradient
//   fills (a shading each), one-bit and colour pattern fills (a tiling pattern each, kept once),
//   dashed lines, polygons, symbols and Helvetica labels.
//   1,000 labels in DejaVu Sans: a font handle and its encoding per label, the widths read from
//   the font file, the font written with its program.
//   build/<release>/bench/bench_pdf_writer
#include "drawing/pzDrawingOLD.h"
#include "errors/pzError.h"
#include "graphics/pzDrawingFormat.h"
#include "layers/pzLayerManager.h"
#include "pdf/pzDevicePDF_OLD.h"
#include "settings/pzUserSettings.h"

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

namespace {

constexpr int kKinds = 8;

// One call of the mixed picture: its kind cycles, its place and colour follow the number.
void mixedCall(std::ostringstream& s, int i) {
    const int x = (i * 37) % 760;
    const int y = (i * 53) % 560;
    const int r = (i * 7) % 256;
    const int g = (i * 13) % 256;
    const int b = (i * 29) % 256;
    switch (i % kKinds) {
    case 0: s << "AddRect(" << x << ";" << y << ";18;14;" << r << " " << g << " " << b << ")\n"; break;
    case 1: s << "AddOval(" << x << ";" << y << ";18;14;" << r << " " << g << " " << b << ")\n"; break;
    case 2: s << "AddRect(" << x << ";" << y << ";18;14;1 90 0 0 255 0 0 255 1 " << r << " " << g << " 255 255)\n"; break;
    case 3: s << "AddRect(" << x << ";" << y << ";18;14;navy;" << 3 + i % 60 << ")\n"; break;
    case 4: s << "AddLine(" << x << ";" << y << ";" << x + 30 << ";" << y + 12 << ";2,5;black)\n"; break;
    case 5: s << "AddPolygon(xyxy;" << x << " " << y << " " << x + 20 << " " << y + 16 << " " << x << " " << y + 16
              << ";" << r << " " << g << " " << b << ")\n"; break;
    case 6: s << "AddSymbol(" << x + 8 << ";" << y + 8 << ";diamond;10;1;teal)\n"; break;
    default: s << "AddText(" << x << ";" << y << ";\"Item " << i << "\";Helvetica;8;plain;black)\n"; break;
    }
}

std::string mixedPicture(int calls) {
    std::ostringstream s;
    s << "OpenDrawing(800;600)\nBackground(white)\n";
    for (int i = 0; i < calls; ++i)
        mixedCall(s, i);
    return s.str();
}

std::string dejaVuLabels(int count) {
    std::ostringstream s;
    s << "OpenDrawing(800;600)\nBackground(white)\n";
    for (int i = 0; i < count; ++i)
        s << "AddText(" << 20 + (i % 8) * 95 << ";" << 12 + (i / 8) * 4.7 << ";\"Label " << i
          << "\";\"DejaVu Sans\";5;plain;black)\n";
    return s.str();
}

// The layers of the script, drawn on a new device per run and closed.
void writeLayers(benchmark::State& state, const std::string& script) {
    pzUserSettings settings;
    pzDrawingOLD drawing(&settings);
    drawing.run(std::wstring(script.begin(), script.end()));
    if (drawing.isError()) {
        const std::wstring at = drawing.getError()->getLocation();
        state.SkipWithError(("the drawing failed: " + std::string(at.begin(), at.end())).c_str());
        return;
    }
    // The layer manager draws without changing the layers; its draw is not const only
    // because it keeps its error.
    auto* layers = const_cast<pzLayerManager*>(drawing.getLayerManager());
    std::size_t bytes = 0;
    for (auto _ : state) {
        pzDevicePDF_OLD device(&settings);
        device.setDrawingSpecs(drawing.getDrawingSpecs());
        device.open();
        layers->draw(&device);
        device.close();
        if (device.isError()) {
            state.SkipWithError("the device failed");
            return;
        }
        bytes = device.getDocument().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

void BM_WriterTenThousandMixedCalls(benchmark::State& state) { writeLayers(state, mixedPicture(10000)); }
void BM_WriterThousandDejaVuLabels(benchmark::State& state) { writeLayers(state, dejaVuLabels(1000)); }

} // namespace

BENCHMARK(BM_WriterTenThousandMixedCalls)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriterThousandDejaVuLabels)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
