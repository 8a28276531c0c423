// Whole draw requests in process, through the plug-in's entry point and draw function as
// the host calls them: reading the script, layout, drawing, the page rendered to a bitmap
// and the JPEG and PNG streams. The encoders alone on the same picture give the floor.
//   build/<release>/bench/bench_request
#include "fmx/FMXCall.h"
#include "fmx/FMXHost.h"
#include "fmx/FMXTypes.h"
#include "plugin/pzPluginEntry.h"
#include "plugin/pzPluginFunctions.h"
#include "pzBenchEncodeFloor.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// One started plug-in and the environment that its draws share. A request passes through draw as
// host text in and a stream's bytes out.
class Host {
public:
    Host() {
        const std::string path = "file:" + (fs::temp_directory_path() / "pz-bench-request.kst").string();
        env.SetValue(u"FilePath", std::u16string(path.begin(), path.end()));
        env.SetValue(u"SystemLanguage", u"English");
        env.SetValue(u"ApplicationVersion", u"Host 10.0v1");
        env.SetValue(u"WindowZoomLevel", u"100");
        fmx::host::StartPlugin(FMExternCallProc, u"Host 10.0v1");
    }
    // Runs the script; answers the PNG stream's bytes (empty when the request failed).
    std::vector<std::uint8_t> draw(const std::string& script) {
        // Each byte becomes one wide character, which holds only for ASCII text; the script
        // builders below write nothing else.
        const std::wstring wide(script.begin(), script.end());
        fmx::Text text;
        text.AssignWide(wide.c_str());
        fmx::DataVect arguments;
        arguments.PushBackText(text.units());
        arguments.PushBackText(u"");
        fmx::Data result;
        pzTV_DrawChart(0, env, arguments, result);
        // The call's return value is not used: a request counts as failed when the result holds no
        // container or no PNG stream. The container belongs to result, so the bytes are copied out
        // before result goes.
        const fmx::BinaryData* container = result.GetBinaryData();
        if (container == nullptr)
            return {};
        for (std::int32_t i = 0; i < container->GetCount(); ++i)
            if (container->GetType(i).AsString() == "PNGf")
                return container->GetData(i);
        return {};
    }

private:
    fmx::ExprEnv env;
};

// The static is built on the first call, so the plug-in starts once per process and all benchmarks
// draw through the same environment.
Host& host() {
    static Host h;
    return h;
}

// The primitives example drawn at 800 x 600.
std::string primitives() {
    return "OpenDrawing(800;600)\nBackground(255 250 240;;2;70 70 70)\n"
           "AddRect(40;40;240;160;red)\nAddOval(320;40;200;160;0 0 255)\nAddFrame(560;40;200;160;3;darkgreen)\n"
           "AddLine(40;260;760;260;4;black)\nAddRoundRect(40;300;240;120;20;20;orange)\n"
           "AddEllipse(320;300;200;120;2;purple)\n"
           "AddText(400;500;\"Hello, drawing\";Helvetica;40;bold;black;center)\n"
           "AddSymbol(600;360;diamond;48;1;teal)\nAddSymbol(700;360;circle;48;1;crimson)\n";
}

// The shapes depend on i alone, so every run draws the same picture. The remainders keep x below
// 780 and y below 580, so a shape of 18 by 14 stays inside 800 by 600. For i = 22, x is 814 % 780
// = 34 and y is 1166 % 580 = 6.
std::string manyShapes(int count) {
    std::ostringstream s;
    s << "OpenDrawing(800;600)\nBackground(white)\n";
    for (int i = 0; i < count; ++i) {
        const int x = (i * 37) % 780, y = (i * 53) % 580;
        s << (i % 2 == 0 ? "AddRect(" : "AddOval(") << x << ";" << y << ";18;14;" << (i * 7) % 256 << " "
          << (i * 13) % 256 << " " << (i * 29) % 256 << ")\n";
    }
    return s.str();
}

// 100,000 points in polylines of 25,000 (a polygon argument holds at most 32,767 points).
std::string longPolyline() {
    std::ostringstream s;
    s << "OpenDrawing(800;600)\nBackground(white)\n";
    for (int part = 0; part < 4; ++part) {
        s << "AddPolyline(xyxy;";
        for (int i = 0; i < 25000; ++i) {
            // n runs on across the four parts. x is written in tenths from integers and returns to
            // 0 every 8000 points; y stays within 160 to 439. For n = 12345 the point is 434.5
            // 175. The largest product, 99999 * 7919, still fits a 32-bit int.
            const int n = part * 25000 + i;
            s << (i == 0 ? "" : " ") << (n % 8000) / 10 << "." << n % 10 << " " << 300 + (n * 7919) % 280 - 140;
        }
        s << ";1;black)\n";
    }
    return s.str();
}

// Eight labels to a row, 95 apart, with rows 23 apart. The last of 200 lands at 685;572; from the
// 209th on, labels would start below the 600 high page.
std::string textLabels(int count) {
    std::ostringstream s;
    s << "OpenDrawing(800;600)\nBackground(white)\n";
    for (int i = 0; i < count; ++i)
        s << "AddText(" << 20 + (i % 8) * 95 << ";" << 20 + (i / 8) * 23 << ";\"Label number " << i
          << "\";Helvetica;11;plain;black)\n";
    return s.str();
}

void runRequest(benchmark::State& state, const std::string& script) {
    // This untimed request also starts the plug-in if no benchmark has yet, which keeps that cost
    // out of the loop. Inside the loop an empty answer goes unnoticed.
    if (host().draw(script).empty()) {
        state.SkipWithError("the request answered no picture");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(host().draw(script));
}

void BM_RequestPrimitives800x600(benchmark::State& state) { runRequest(state, primitives()); }
void BM_RequestTenThousandShapes(benchmark::State& state) { runRequest(state, manyShapes(10000)); }
void BM_RequestPolyline100kPoints(benchmark::State& state) { runRequest(state, longPolyline()); }
void BM_RequestTextLabels(benchmark::State& state) { runRequest(state, textLabels(200)); }

// The streams' encoders alone on the primitives picture.
void BM_EncodeFloorPrimitives800x600(benchmark::State& state) { pzBenchEncodeFloor(state, host().draw(primitives())); }

} // namespace

// The unit changes only how times are shown, not how long a case runs.
BENCHMARK(BM_RequestPrimitives800x600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeFloorPrimitives800x600)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestTenThousandShapes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestPolyline100kPoints)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RequestTextLabels)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
