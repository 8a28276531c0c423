// Large drawing requests: one long polyline of 10,000, 100,000 and 1,000,000 points, and a
// picture file placed by AddPicture whose header declares ever larger pictures.
// - BM_Polyline<Device>/<shape>/<points>: the polyline alone on a bitmap page of 800 x 600 of
//   the default (Quartz) device and of the Windows branch's GDI+ device: page opened, line
//   stroked, page closed into its streams (an empty page's cost is the /2 row).
// - BM_PolylineRequest<Plugin>/<points>: the whole request through each plug-in library, as
//   the command-line host runs it (reading the script included).
// - BM_PictureRequest<Plugin>/<side>: AddPicture of a PNG file of side x side pixels whose
//   pixels are not there (a small file): the pictures above the pixel budget are refused
//   from their header, so the time and memory stay those of reading a header.
//   build/<release>/bench/bench_large_drawing
#include "pzBenchPlugins.h"
#include "pzHostRun.h"

#include "devices/quartz/pzDeviceQuartz_OLD.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzDrawingFormat.h"
#include "settings/pzUserSettings.h"
#include "windows/gdiplus/pzDeviceGDIPlus_OLD.h"

#include <benchmark/benchmark.h>

#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Coords = pzDevice_OLD::Coords;

constexpr float kWidth = 800.0f;
constexpr float kHeight = 600.0f;

enum Shape : int { kSeries = 0, kWalk = 1 };

// Deterministic noise in [0, 1).
double noise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 16777216.0;
}

// A noisy series drawn across the page again and again (a tenth of a pixel a point, 280
// pixels of noise), or a random walk of steps up to two pixels kept on the page.
void polyline(Shape shape, std::size_t n, Coords& xs, Coords& ys) {
    xs.resize(n);
    ys.resize(n);
    std::uint32_t state = 7;
    double x = kWidth / 2, y = kHeight / 2;
    for (std::size_t i = 0; i < n; ++i) {
        if (shape == kSeries) {
            x = static_cast<double>(i % 8000) / 10.0;
            y = 160.0 + 280.0 * noise(state);
        } else {
            x = std::clamp(x + 4.0 * (noise(state) - 0.5), 0.0, static_cast<double>(kWidth));
            y = std::clamp(y + 4.0 * (noise(state) - 0.5), 0.0, static_cast<double>(kHeight));
        }
        xs[i] = static_cast<float>(x);
        ys[i] = static_cast<float>(y);
    }
}

template <class Device> void BM_Polyline(benchmark::State& state) {
    Coords xs, ys;
    polyline(static_cast<Shape>(state.range(0)), static_cast<std::size_t>(state.range(1)), xs, ys);
    pzUserSettings settings;
    pzDrawingSpecs specs;
    specs.setWidth(kWidth);
    specs.setHeight(kHeight);
    specs.setRenderingInfo(pzDrawingSpecs::kBitmap);
    const pzBasicStroke stroke(1.0f);
    const pzBasicPaint black(std::int16_t{0}, std::int16_t{0}, std::int16_t{0});
    for (auto _ : state) {
        Device device(&settings);
        device.setDrawingSpecs(&specs);
        device.open();
        device.drawPolygon2D(&stroke, &black, xs, ys, nullptr, false);
        device.close();
        if (device.isError()) {
            state.SkipWithError("the device failed");
            break;
        }
        benchmark::DoNotOptimize(device.getNthStream(1));
    }
    state.counters["points"] = static_cast<double>(xs.size());
    state.counters["us_per_point"] =
        benchmark::Counter(static_cast<double>(xs.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

const fs::path& folder() {
    static const fs::path f = [] {
        const fs::path p = fs::temp_directory_path() / "pz-bench-large-drawing";
        fs::create_directories(p / "out");
        return p;
    }();
    return f;
}

// Runs the script through the plug-in; the exit code the host would give.
int runRequest(const LoadedPlugin& plugin, const std::string& script, std::ostream& err) {
    pzHostOptions options;
    options.plugin = plugin.path();
    options.outFolder = (folder() / "out").string();
    options.database = (folder() / "base.kst").string();
    return pzRunHost(options, script, err);
}

// Runs the request once to check its answer (the exit code, and the error text it prints when
// it fails), then times it.
void runRequests(benchmark::State& state, const LoadedPlugin& plugin, const std::string& script, int expected,
                 const std::string& expectedError = "") {
    std::ostringstream err;
    if (runRequest(plugin, script, err) != expected || err.str() != expectedError) {
        state.SkipWithError(("the request answered otherwise: " + err.str()).c_str());
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(runRequest(plugin, script, err));
}

std::string polylineScript(std::size_t n) {
    Coords xs, ys;
    polyline(kSeries, n, xs, ys);
    std::ostringstream s;
    s << "OpenDrawing(800;600)\nBackground(white)\nAddPolyline(xyxy;";
    for (std::size_t i = 0; i < n; ++i)
        s << (i == 0 ? "" : " ") << xs[i] << " " << ys[i];
    s << ";1;black)\n";
    return s.str();
}

template <bool Windows> void BM_PolylineRequest(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    runRequests(state, Windows ? windowsPlugin() : defaultPlugin(), polylineScript(n), kExitPicture);
    state.counters["us_per_point"] = benchmark::Counter(
        static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void appendBig32(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void appendChunk(std::string& file, const char* type, const std::string& data) {
    appendBig32(file, static_cast<std::uint32_t>(data.size()));
    std::string typed = std::string(type, 4) + data;
    file += typed;
    appendBig32(file, static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(typed.data()),
                                                       static_cast<uInt>(typed.size()))));
}

// A PNG file that declares side x side grey pixels but holds only its first row: a reader
// that decodes it before measuring it pays for every declared pixel.
fs::path headerOnlyPNG(std::uint32_t side) {
    const fs::path path = folder() / ("declared-" + std::to_string(side) + ".png");
    std::string header;
    appendBig32(header, side);
    appendBig32(header, side);
    header += std::string("\x08\x00\x00\x00\x00", 5); // 8-bit grey, no interlace
    const std::string row(side + 1, '\0');
    std::vector<Bytef> packed(compressBound(static_cast<uLong>(row.size())));
    uLongf size = static_cast<uLongf>(packed.size());
    compress(packed.data(), &size, reinterpret_cast<const Bytef*>(row.data()),
             static_cast<uLong>(row.size()));
    std::string file("\x89PNG\r\n\x1a\n", 8);
    appendChunk(file, "IHDR", header);
    appendChunk(file, "IDAT", std::string(reinterpret_cast<const char*>(packed.data()), size));
    appendChunk(file, "IEND", "");
    std::ofstream(path, std::ios::binary) << file;
    return path;
}

// Pictures of 10,000 x 10,000 pixels lie within the budget: the reader decodes them, and this
// one, whose pixels are not there, fails only after taking memory for them all.
template <bool Windows> void BM_PictureRequest(benchmark::State& state) {
    const auto side = static_cast<std::uint32_t>(state.range(0));
    const std::string script = "OpenDrawing(400;300)\nAddPicture(0;0;400;300;file;\"" +
                               headerOnlyPNG(side).filename().string() + "\")\n";
    runRequests(state, Windows ? windowsPlugin() : defaultPlugin(), script, kExitScriptError,
                "Unknown file format.\n");
}

void polylineSizes(benchmark::internal::Benchmark* b) {
    for (const int shape : {kSeries, kWalk})
        for (const int n : {2, 10000, 100000, 1000000})
            b->Args({shape, n});
}

} // namespace

BENCHMARK(BM_Polyline<pzDeviceQuartz_OLD>)->Apply(polylineSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Polyline<pzDeviceGDIPlus_OLD>)->Apply(polylineSizes)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylineRequest<false>)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PolylineRequest<true>)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureRequest<false>)->Arg(10000)->Arg(20000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PictureRequest<true>)->Arg(10000)->Arg(20000)->Arg(30000)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
