#include "macos/QuartzWarmUp.h"

#include "linux/BackgroundTask.h"
#include "linux/FontConfiguration.h"
#include "linux/LargePages.h"
#include "macos/ATSUnicode.h"
#include "macos/HarfBuzzLibrary.h"
#include "macos/QuartzObjects.h"

#include <cairo/cairo.h>

namespace {

// Two blocks of one large page each: a page of up to 2 MB (800 x 600 takes 1.9 MB) and the
// PNG stream's working memory for such a page.
constexpr std::size_t kPreparedBlockBytes = std::size_t{2} << 20;
constexpr std::size_t kPreparedBlocks = 2;

// A square the size of half an em.
cairo_status_t renderSquare(cairo_scaled_font_t* /*font*/, unsigned long /*glyph*/, cairo_t* cairo,
                            cairo_text_extents_t* extents) {
    cairo_rectangle(cairo, 0, -0.5, 0.5, 0.5);
    cairo_fill(cairo);
    extents->x_advance = 0.6;
    return CAIRO_STATUS_SUCCESS;
}

// One glyph drawn on a small pixel surface makes cairo's glyph cache for the whole process.
// The glyph is a font of its own making, since the system's fonts may not need loading.
void drawOneGlyph() {
    cairo_font_face_t* face = cairo_user_font_face_create();
    cairo_user_font_face_set_render_glyph_func(face, renderSquare);
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 16, 16);
    cairo_t* cairo = cairo_create(surface);
    cairo_set_font_face(cairo, face);
    cairo_set_font_size(cairo, 10);
    const cairo_glyph_t glyph{0, 2, 12};
    cairo_show_glyphs(cairo, &glyph, 1);
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
    cairo_font_face_destroy(face);
}

BackgroundTask& warmUp() {
    static BackgroundTask task;
    return task;
}

BackgroundTask& facesAhead() {
    static BackgroundTask task;
    return task;
}

} // namespace

void StartWarmingUpDrawing() {
    // The default faces are opened while HarfBuzz loads: a chart's first text asks for both.
    // The page's memory comes first on that thread, while the faces' names are still being
    // recalled on another: made ready later, it was often too late for the page.
    facesAhead().start([] {
        PrepareLargePageBlocks(kPreparedBlockBytes, kPreparedBlocks);
        quartzOpenFallbackFaces();
    });
    // The text shaper and the fonts come first: the script needs them before its page.
    warmUp().start([] {
        HarfBuzz();
        quartzPrepareFallbackFaces();
        FinishLoadingFontConfiguration();
        drawOneGlyph();
    });
}

void FinishWarmingUpDrawing() {
    facesAhead().finish();
    warmUp().finish();
}
