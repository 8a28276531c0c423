#include "macos/QuartzWarmUp.h"

#include "linux/BackgroundTask.h"
#include "linux/FontConfiguration.h"
#include "macos/QuartzObjects.h"

#include <cairo/cairo.h>

namespace {

// Two buffers of one large page each hold a page of up to 2 MB (800 x 600 takes 1.9 MB): the
// page itself and the image of it that its streams are encoded from.
constexpr std::size_t kPreparedBufferBytes = std::size_t{2} << 20;
constexpr std::size_t kPreparedBuffers = 2;

// One glyph drawn on a small pixel surface makes cairo's glyph cache for the whole process.
void drawOneGlyph() {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cairo = cairo_create(surface);
    cairo_select_font_face(cairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cairo, 10);
    cairo_move_to(cairo, 2, 12);
    cairo_show_text(cairo, "x");
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

BackgroundTask& warmUp() {
    static BackgroundTask task;
    return task;
}

} // namespace

void StartWarmingUpDrawing() {
    // The fonts come first: the script needs them before its page, and fresh memory
    // touched at the same time would slow their loading down.
    warmUp().start([] {
        FontConfiguration();   // a loading under way is waited for, not repeated
        quartzPrepareSurfaceMemory(kPreparedBufferBytes, kPreparedBuffers);
        drawOneGlyph();
    });
}

void FinishWarmingUpDrawing() { warmUp().finish(); }
