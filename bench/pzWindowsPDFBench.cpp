// PDF through the two plug-in libraries: whole requests run by the command-line host's run
// function (load, start, draw, write the answer, stop) through the Windows-branch plug-in,
// whose PDF comes from the system's own writer, and through the default plug-in, whose PDF
// comes from the Quartz device; and the writer alone, drawing the laid-out layers of the
// 10,000-shape picture on a fresh PDF device and closing it (the document built in memory).
//   build/<release>/bench/bench_windows_pdf
#include "pzBenchPlugins.h"
#include "pzHostRun.h"

#include "drawing/pzDrawingOLD.h"
#include "graphics/pzDrawingFormat.h"
#include "layers/pzLayerManager.h"
#include "pdf/pzDevicePDF_OLD.h"
#include "settings/pzUserSettings.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
    static const fs::path f = [] {
        const fs::path p = fs::temp_directory_path() / "pz-bench-windows-pdf";
        fs::create_directories(p / "out");
        return p;
    }();
    return f;
}

std::string primitives() {
    return "OpenDrawing(800;600)\nBackground(255 250 240;;2;70 70 70)\n"
           "AddRect(40;40;240;160;red)\nAddOval(320;40;200;160;0 0 255)\nAddFrame(560;40;200;160;3;darkgreen)\n"
           "AddLine(40;260;760;260;4;black)\nAddRoundRect(40;300;240;120;20;20;orange)\n"
           "AddEllipse(320;300;200;120;2;purple)\n"
           "AddText(400;500;\"Hello, drawing\";Helvetica;40;bold;black;center)\n"
           "AddSymbol(600;360;diamond;48;1;teal)\nAddSymbol(700;360;circle;48;1;crimson)\n";
}

std::string shapes(int count) {
    std::ostringstream s;
    s << "OpenDrawing(800;600)\nBackground(white)\n";
    for (int i = 0; i < count; ++i) {
        const int x = (i * 37) % 780;
        const int y = (i * 53) % 580;
        s << (i % 2 == 0 ? "AddRect(" : "AddOval(") << x << ";" << y << ";18;14;" << (i * 7) % 256 << " "
          << (i * 13) % 256 << " " << (i * 29) % 256 << ")\n";
    }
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

std::string savedAsPDF(const std::string& script) { return script + "SaveAsPDFFile(\"bench.pdf\";replace)\n"; }

void runRequests(benchmark::State& state, const LoadedPlugin& plugin, const std::string& script) {
    pzHostOptions options;
    options.plugin = plugin.path();
    options.outFolder = (folder() / "out").string();
    options.database = (folder() / "base.kst").string();
    std::ostringstream err;
    if (pzRunHost(options, savedAsPDF(script), err) != kExitPicture || !fs::exists(folder() / "bench.pdf")) {
        state.SkipWithError(("the request failed: " + err.str()).c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(pzRunHost(options, savedAsPDF(script), err));
    state.counters["pdf_bytes"] = static_cast<double>(fs::file_size(folder() / "bench.pdf"));
}

void BM_WindowsPrimitives800x600(benchmark::State& state) { runRequests(state, windowsPlugin(), primitives()); }
void BM_DefaultPrimitives800x600(benchmark::State& state) { runRequests(state, defaultPlugin(), primitives()); }
void BM_WindowsTenThousandShapes(benchmark::State& state) { runRequests(state, windowsPlugin(), shapes(10000)); }
void BM_DefaultTenThousandShapes(benchmark::State& state) { runRequests(state, defaultPlugin(), shapes(10000)); }
void BM_WindowsDejaVuLabels(benchmark::State& state) { runRequests(state, windowsPlugin(), dejaVuLabels(1000)); }
void BM_DefaultDejaVuLabels(benchmark::State& state) { runRequests(state, defaultPlugin(), dejaVuLabels(1000)); }

// The writer alone: the layers of the 10,000 shapes, laid out once, drawn on a new device.
void BM_WriterAloneTenThousandShapes(benchmark::State& state) {
    pzUserSettings settings;
    pzDrawingOLD drawing(&settings);
    const std::string script = shapes(10000);
    drawing.run(std::wstring(script.begin(), script.end()));
    if (drawing.isError()) {
        state.SkipWithError("the drawing failed");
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
        bytes = device.getDocument().size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["pdf_bytes"] = static_cast<double>(bytes);
}

} // namespace

BENCHMARK(BM_WindowsPrimitives800x600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultPrimitives800x600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowsTenThousandShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultTenThousandShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WindowsDejaVuLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DefaultDejaVuLabels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WriterAloneTenThousandShapes)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
