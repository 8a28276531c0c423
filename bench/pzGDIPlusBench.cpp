// The same picture on the Windows branch's GDI+ device and on the default (Quartz) device:
// a bitmap page of 800 x 600 with filled and outlined polygons, a line array, symbols and
// a text block, closed into its JPEG and PNG streams. The Windows device is meant to stay
// within 1.5 times the default device's time.
//   build/<release>/bench/bench_gdiplus
#include "devices/quartz/pzDeviceQuartz_OLD.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzDrawingFormat.h"
#include "settings/pzUserSettings.h"
#include "text/pzBasicSymbol.h"
#include "text/pzFontOLD.h"
#include "text/pzTextOLD.h"
#include "windows/gdiplus/pzDeviceGDIPlus_OLD.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

using Coords = pzDevice_OLD::Coords;
using S = std::int16_t;

constexpr float kWidth = 800.0f;
constexpr float kHeight = 600.0f;
// Fills the page exactly: 40 columns of 20 units give the 800 width and 10 rows of 60 give the 600
// height, so a change here or to the page size must keep the grid in step.
constexpr int kShapes = 400;

void drawPicture(pzDevice_OLD& device) {
    const pzBasicStroke stroke(1.5f);
    const pzBasicPaint blue(S{40}, S{80}, S{200}), orange(S{230}, S{140}, S{20}, S{180}), black(S{0}, S{0}, S{0});
    for (int i = 0; i < kShapes; ++i) {
        const float x = static_cast<float>(i % 40) * 20.0f, y = static_cast<float>(i / 40) * 60.0f;
        // The sine varies the height between 10 and 50, so a bar stays inside its 60-unit row. For
        // i = 41 the cell starts at x = 20, y = 60, h is about 30.5, and the bar runs from y =
        // 89.5 down to 120.
        const float h = 10.0f + 40.0f * static_cast<float>(std::fabs(std::sin(i * 0.37)));
        const Coords xs{x, x + 16.0f, x + 16.0f, x}, ys{y + 60.0f - h, y + 60.0f - h, y + 60.0f, y + 60.0f};
        device.fillPolygon2D(i % 2 ? &blue : &orange, xs, ys, nullptr, pzDevice_OLD::kWindingEvenOdd);
        device.drawPolygon2D(&stroke, &black, xs, ys, nullptr, true);
        device.drawSymbol(&stroke, &black, &orange, pzBasicSymbol::kBullet, 6.0f, x + 8.0f, y + 60.0f - h);
    }
    Coords xs, ys;
    // One sine curve across the page: x runs from 0 to 796 and y stays between 200 and 400, over
    // the bars already drawn.
    for (int i = 0; i < 200; ++i) {
        xs.push_back(static_cast<float>(i) * 4.0f);
        ys.push_back(300.0f + 100.0f * static_cast<float>(std::sin(i * 0.1)));
    }
    device.drawLineArray2D(&stroke, &black, xs, ys, nullptr);
    pzFontOLD font(L"DejaVu Sans", 14.0f, 0);
    const float box[4] = {20.0f, 20.0f, 400.0f, 120.0f};
    device.drawText2D(L"Quarterly sales\rby region", &font, &black, box, pzTextOLD::kHLeft, 0, 0.0f);
}

// Device must derive from pzDevice_OLD and be constructible from a settings pointer. Both
// benchmarks share this body, so their times differ only by the device.
template <class Device>
void runDevice(benchmark::State& state) {
    pzUserSettings settings;
    pzDrawingSpecs specs;
    specs.setWidth(kWidth);
    specs.setHeight(kHeight);
    specs.setRenderingInfo(pzDrawingSpecs::kBitmap);
    for (auto _ : state) {
        // A fresh device for each iteration puts its construction and destruction into the
        // measured time, while the settings and specs are built once outside it.
        Device device(&settings);
        device.setDrawingSpecs(&specs);
        device.open();
        drawPicture(device);
        device.close();
        if (device.isError()) {
            state.SkipWithError("the device failed");
            // SkipWithError does not leave the loop by itself, so the break is needed.
            break;
        }
        benchmark::DoNotOptimize(device.getNthStream(1));
    }
}

void BM_DefaultDevice(benchmark::State& state) { runDevice<pzDeviceQuartz_OLD>(state); }
void BM_GDIPlusDevice(benchmark::State& state) { runDevice<pzDeviceGDIPlus_OLD>(state); }

} // namespace

// Both cases report in milliseconds, so their ratio can be read directly from the two rows.
BENCHMARK(BM_DefaultDevice)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GDIPlusDevice)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
