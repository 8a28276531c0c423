#include "macos/QuartzStripes.h"

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

namespace {

// Paths with fewer elements than this are painted as they are: the threads cost more.
constexpr int kStripesFromElements = 512;
// Rows a stripe gets at least.
constexpr int kLeastStripeRows = 48;
constexpr unsigned kMostStripes = 4;

struct DeviceBox {
    int top = 0;
    int bottom = 0;
};

// Everything a stripe needs to paint the path as the context would.
struct StripePainting {
    unsigned char* pixels = nullptr;
    cairo_format_t format = CAIRO_FORMAT_ARGB32;
    int width = 0;
    int stride = 0;
    bool stroke = true;
    cairo_path_t* path = nullptr;   // in device space
    cairo_matrix_t matrix{};
    double rgba[4] = {};
    cairo_operator_t op = CAIRO_OPERATOR_OVER;
    cairo_antialias_t antialias = CAIRO_ANTIALIAS_DEFAULT;
    double tolerance = 0.1;
    cairo_fill_rule_t rule = CAIRO_FILL_RULE_WINDING;
    double lineWidth = 1;
    cairo_line_cap_t cap = CAIRO_LINE_CAP_BUTT;
    cairo_line_join_t join = CAIRO_LINE_JOIN_MITER;
    double miterLimit = 10;
    std::vector<double> dashes;
    double dashOffset = 0;
    std::vector<cairo_rectangle_t> clip;   // device space; empty: the whole surface
};

int pathElements(const cairo_path_t* path) {
    int count = 0;
    for (int i = 0; i < path->num_data; i += path->data[i].header.length)
        ++count;
    return count;
}

// The device rows the painting can touch, within the surface: the path's own rows, and for
// a stroke as far again as the pen reaches (a miter join reaches furthest).
DeviceBox rowsTouched(cairo_t* cairo, const StripePainting& painting, int height) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cairo_path_extents(cairo, &x1, &y1, &x2, &y2);   // device space: the matrix is the identity here
    double reach = 0;
    if (painting.stroke) {
        const cairo_matrix_t& m = painting.matrix;
        const double scale = std::max(std::hypot(m.xx, m.yx), std::hypot(m.xy, m.yy));
        const double joinReach = painting.join == CAIRO_LINE_JOIN_MITER ? std::max(1.0, painting.miterLimit) : 1.5;
        reach = painting.lineWidth / 2 * scale * joinReach;
    }
    DeviceBox box;
    box.top = static_cast<int>(std::clamp(std::floor(y1 - reach) - 1, 0.0, static_cast<double>(height)));
    box.bottom = static_cast<int>(std::clamp(std::ceil(y2 + reach) + 1, 0.0, static_cast<double>(height)));
    return box;
}

// The clip as device rectangles; false when it is not made of rectangles.
bool deviceClip(cairo_t* cairo, std::vector<cairo_rectangle_t>& clip) {
    cairo_matrix_t saved;
    cairo_get_matrix(cairo, &saved);
    cairo_identity_matrix(cairo);
    cairo_rectangle_list_t* list = cairo_copy_clip_rectangle_list(cairo);
    cairo_set_matrix(cairo, &saved);
    const bool representable = list->status == CAIRO_STATUS_SUCCESS;
    if (representable)
        clip.assign(list->rectangles, list->rectangles + list->num_rectangles);
    cairo_rectangle_list_destroy(list);
    return representable;
}

// The context's target when the path can be painted straight into its pixels.
cairo_surface_t* plainPixelTarget(cairo_t* cairo) {
    cairo_surface_t* target = cairo_get_target(cairo);
    if (cairo_get_group_target(cairo) != target || cairo_surface_get_type(target) != CAIRO_SURFACE_TYPE_IMAGE)
        return nullptr;
    double dx = 0, dy = 0, sx = 1, sy = 1;
    cairo_surface_get_device_offset(target, &dx, &dy);
    cairo_surface_get_device_scale(target, &sx, &sy);
    if (dx != 0 || dy != 0 || sx != 1 || sy != 1)
        return nullptr;
    return target;
}

bool solidSource(cairo_t* cairo, double rgba[4]) {
    cairo_pattern_t* source = cairo_get_source(cairo);
    return cairo_pattern_get_type(source) == CAIRO_PATTERN_TYPE_SOLID &&
           cairo_pattern_get_rgba(source, &rgba[0], &rgba[1], &rgba[2], &rgba[3]) == CAIRO_STATUS_SUCCESS;
}

void takePen(cairo_t* cairo, StripePainting& painting) {
    painting.lineWidth = cairo_get_line_width(cairo);
    painting.cap = cairo_get_line_cap(cairo);
    painting.join = cairo_get_line_join(cairo);
    painting.miterLimit = cairo_get_miter_limit(cairo);
    painting.dashes.resize(static_cast<std::size_t>(cairo_get_dash_count(cairo)));
    cairo_get_dash(cairo, painting.dashes.data(), &painting.dashOffset);
}

void paintStripe(const StripePainting& painting, DeviceBox rows) {
    cairo_surface_t* surface = cairo_image_surface_create_for_data(
        painting.pixels + static_cast<std::ptrdiff_t>(rows.top) * painting.stride, painting.format, painting.width,
        rows.bottom - rows.top, painting.stride);
    cairo_t* cairo = cairo_create(surface);
    for (const cairo_rectangle_t& r : painting.clip)
        cairo_rectangle(cairo, r.x, r.y - rows.top, r.width, r.height);
    if (!painting.clip.empty())
        cairo_clip(cairo);
    // The path is in device space: it goes in before the context's matrix, which then
    // shapes the pen.
    cairo_translate(cairo, 0, -rows.top);
    cairo_append_path(cairo, painting.path);
    cairo_matrix_t matrix = painting.matrix;
    matrix.y0 -= rows.top;
    cairo_set_matrix(cairo, &matrix);
    cairo_set_source_rgba(cairo, painting.rgba[0], painting.rgba[1], painting.rgba[2], painting.rgba[3]);
    cairo_set_operator(cairo, painting.op);
    cairo_set_antialias(cairo, painting.antialias);
    cairo_set_tolerance(cairo, painting.tolerance);
    if (painting.stroke) {
        cairo_set_line_width(cairo, painting.lineWidth);
        cairo_set_line_cap(cairo, painting.cap);
        cairo_set_line_join(cairo, painting.join);
        cairo_set_miter_limit(cairo, painting.miterLimit);
        cairo_set_dash(cairo, painting.dashes.data(), static_cast<int>(painting.dashes.size()), painting.dashOffset);
        cairo_stroke(cairo);
    } else {
        cairo_set_fill_rule(cairo, painting.rule);
        cairo_fill(cairo);
    }
    cairo_destroy(cairo);
    cairo_surface_destroy(surface);
}

// Each stripe on a thread of its own but the first, which the calling thread paints; a
// stripe no thread could be started for is painted by the calling thread too.
void paintAllStripes(const StripePainting& painting, DeviceBox box, int stripes) {
    const int rows = box.bottom - box.top;
    const auto stripe = [&](int k) {
        return DeviceBox{box.top + rows * k / stripes, box.top + rows * (k + 1) / stripes};
    };
    std::vector<std::thread> threads;
    threads.reserve(static_cast<std::size_t>(stripes));
    for (int k = 1; k < stripes; ++k) {
        try {
            threads.emplace_back(paintStripe, std::cref(painting), stripe(k));
        } catch (...) {
            paintStripe(painting, stripe(k));
        }
    }
    paintStripe(painting, stripe(0));
    for (std::thread& thread : threads)
        thread.join();
}

// The system answers the number of hardware threads by reading a file: asked once a process.
unsigned stripeThreads() {
    static const unsigned threads = std::min(std::thread::hardware_concurrency(), kMostStripes);
    return threads;
}

} // namespace

bool paintInStripes(cairo_t* cairo, bool stroke) {
    cairo_surface_t* target = plainPixelTarget(cairo);
    const unsigned cores = stripeThreads();
    StripePainting painting;
    painting.stroke = stroke;
    if (target == nullptr || cores < 2 || !solidSource(cairo, painting.rgba))
        return false;
    // The cheap questions first: most paths are small shapes.
    takePen(cairo, painting);
    cairo_get_matrix(cairo, &painting.matrix);
    cairo_identity_matrix(cairo);   // the path and its rows in device space, as cairo keeps them
    const DeviceBox box = rowsTouched(cairo, painting, cairo_image_surface_get_height(target));
    const int stripes = std::min(static_cast<int>(cores), (box.bottom - box.top) / kLeastStripeRows);
    painting.path = stripes >= 2 ? cairo_copy_path(cairo) : nullptr;
    cairo_set_matrix(cairo, &painting.matrix);
    if (painting.path == nullptr || painting.path->status != CAIRO_STATUS_SUCCESS ||
        pathElements(painting.path) < kStripesFromElements || !deviceClip(cairo, painting.clip)) {
        cairo_path_destroy(painting.path);
        return false;
    }
    cairo_surface_flush(target);
    painting.pixels = cairo_image_surface_get_data(target);
    painting.format = cairo_image_surface_get_format(target);
    painting.width = cairo_image_surface_get_width(target);
    painting.stride = cairo_image_surface_get_stride(target);
    painting.op = cairo_get_operator(cairo);
    painting.antialias = cairo_get_antialias(cairo);
    painting.tolerance = cairo_get_tolerance(cairo);
    painting.rule = cairo_get_fill_rule(cairo);
    paintAllStripes(painting, box, stripes);
    cairo_path_destroy(painting.path);
    cairo_surface_mark_dirty_rectangle(target, 0, box.top, painting.width, box.bottom - box.top);
    cairo_new_path(cairo);
    return true;
}
