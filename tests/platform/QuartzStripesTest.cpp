// Long paths painted in stripes on threads against the same path painted by cairo in one go:
// the same pixels, give or take one level of coverage where stripes meet.
#include "macos/QuartzStripes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 400;
constexpr int kHeight = 300;

using PathSetup = std::function<void(cairo_t*)>;

// One setup runs on two separate pictures, so it must build the same path and state each time it
// is called. With stroke false the path is filled instead.
struct StripeCase {
    std::string name;
    bool stroke;
    PathSetup setup;   // pen, source, matrix, clip and path
};

// A scribble of n points jumping up and down across the picture at random.
void scribble(cairo_t* cairo, int n) {
    // The seed is fixed and the unsigned product wraps, so equal n gives the same points on every
    // call. A random seed would make the two pictures differ.
    unsigned state = 7;
    for (int i = 0; i < n; ++i) {
        state = state * 1664525u + 1013904223u;
        const double x = 10 + i * 380.0 / n;
        // Dropping the low 8 bits leaves a 24-bit number, and dividing by 2^24 brings it into 0 up
        // to but not including 1, so y stays from 30 to below 270, inside the picture.
        const double y = 30 + 240.0 * (state >> 8) / 16777216.0;
        if (i == 0)
            cairo_move_to(cairo, x, y);
        else
            cairo_line_to(cairo, x, y);
    }
}

// A star of n spikes, self-overlapping, so the fill rules differ.
void star(cairo_t* cairo, int n) {
    for (int i = 0; i < n; ++i) {
        // The points go round the centre seven times. With n = 1001 a turn takes 143 points, an
        // odd number, so point i + 143 lies on the same ray as point i but at the other radius,
        // and the outline crosses itself.
        const double angle = i * 2 * M_PI * 7 / n;
        const double radius = i % 2 == 0 ? 140 : 60;
        const double x = 200 + radius * std::cos(angle), y = 150 + radius * std::sin(angle);
        if (i == 0)
            cairo_move_to(cairo, x, y);
        else
            cairo_line_to(cairo, x, y);
    }
    cairo_close_path(cairo);
}

// The surface must be declared before the context, whose initialiser uses it. The white ground
// gives translucent sources something to blend with.
struct Picture {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    cairo_t* cairo = cairo_create(surface);
    Picture() {
        cairo_set_source_rgb(cairo, 1, 1, 1);
        cairo_paint(cairo);
    }
    ~Picture() {
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
    }
    const unsigned char* pixels() {
        // Cairo may hold back drawing, so the surface is flushed before its bytes are read
        // directly.
        cairo_surface_flush(surface);
        return cairo_image_surface_get_data(surface);
    }
};

// Compares bytes, not pixels: one pixel can add up to four to differing. Both pictures share size
// and format, so the stride of a serves for b as well.
int largestDifference(Picture& a, Picture& b, int& differing) {
    const unsigned char* pa = a.pixels();
    const unsigned char* pb = b.pixels();
    int largest = 0;
    differing = 0;
    for (int i = 0; i < kHeight * cairo_image_surface_get_stride(a.surface); ++i) {
        const int d = std::abs(pa[i] - pb[i]);
        differing += d != 0 ? 1 : 0;
        largest = std::max(largest, d);
    }
    return largest;
}

const std::vector<StripeCase>& cases() {
    static const std::vector<StripeCase> all = {
        {"thin scribble", true, [](cairo_t* c) {
             cairo_set_source_rgb(c, 0, 0, 0);
             cairo_set_line_width(c, 1);
             scribble(c, 1000);
         }},
        {"wide translucent round scribble", true, [](cairo_t* c) {
             cairo_set_source_rgba(c, 0.8, 0.1, 0.2, 0.5);
             cairo_set_line_width(c, 4);
             cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
             cairo_set_line_cap(c, CAIRO_LINE_CAP_ROUND);
             scribble(c, 700);
         }},
        {"dashed scribble", true, [](cairo_t* c) {
             const double dashes[] = {6, 3};
             cairo_set_source_rgb(c, 0, 0, 1);
             // The offset starts the pattern 1.5 into the first dash, which leaves 4.5 of its 6
             // units before the first gap.
             cairo_set_dash(c, dashes, 2, 1.5);
             scribble(c, 800);
         }},
        {"scribble under a rotated, scaled matrix and a clip", true, [](cairo_t* c) {
             // The clip is set before the matrix changes, so its edges stay upright and on whole
             // pixels: columns 30 to 330, rows 40 to 220.
             cairo_rectangle(c, 30, 40, 300, 180);
             cairo_clip(c);
             // Moving to the centre and back makes (200, 150) the fixed point of the turn and the
             // scaling, which keeps the scribble around the middle of the picture.
             cairo_translate(c, 200, 150);
             cairo_rotate(c, 0.5);
             cairo_scale(c, 0.8, 1.3);
             cairo_translate(c, -200, -150);
             cairo_set_source_rgb(c, 0, 0.5, 0);
             cairo_set_line_width(c, 2);
             scribble(c, 900);
         }},
        {"star filled, winding", false, [](cairo_t* c) {
             // No fill rule is set, because winding is cairo's default.
             cairo_set_source_rgb(c, 1, 0.2, 0);
             star(c, 1001);
         }},
        {"star filled, even-odd", false, [](cairo_t* c) {
             cairo_set_source_rgba(c, 0, 0, 0.9, 0.7);
             cairo_set_fill_rule(c, CAIRO_FILL_RULE_EVEN_ODD);
             star(c, 1001);
         }},
    };
    return all;
}

} // namespace

TEST(QuartzStripes, PaintTheSamePixelsAsOneGo) {
    for (const StripeCase& c : cases()) {
        SCOPED_TRACE(c.name);
        Picture whole, striped;
        c.setup(whole.cairo);
        c.stroke ? cairo_stroke(whole.cairo) : cairo_fill(whole.cairo);
        c.setup(striped.cairo);
        ASSERT_TRUE(paintInStripes(striped.cairo, c.stroke));
        EXPECT_FALSE(cairo_has_current_point(striped.cairo));   // the path is used up
        int differing = 0;
        EXPECT_LE(largestDifference(whole, striped, differing), 1);
        // The bound counts bytes: eight rows of 1600, or 12800 out of 480000.
        EXPECT_LT(differing, kWidth * 4 * 8);   // at most along a few rows
    }
}

TEST(QuartzStripes, LeaveWhatTheyCannotPaintExactly) {
    const std::vector<std::pair<std::string, PathSetup>> refused = {
        {"short path", [](cairo_t* c) { scribble(c, 100); }},
        {"into a group", [](cairo_t* c) {
             // From here on drawing goes to the group's own surface rather than to the picture.
             cairo_push_group(c);
             scribble(c, 1000);
         }},
        {"through a gradient", [](cairo_t* c) {
             cairo_pattern_t* gradient = cairo_pattern_create_linear(0, 0, 400, 0);
             cairo_pattern_add_color_stop_rgb(gradient, 0, 1, 0, 0);
             cairo_pattern_add_color_stop_rgb(gradient, 1, 0, 0, 1);
             cairo_set_source(c, gradient);
             // The context holds its own reference to the gradient, so this gives up the local
             // one.
             cairo_pattern_destroy(gradient);
             scribble(c, 1000);
         }},
        {"under a round clip", [](cairo_t* c) {
             // A round edge covers pixels in part, unlike the whole-pixel rectangle that is
             // accepted above.
             cairo_arc(c, 200, 150, 100, 0, 2 * M_PI);
             cairo_clip(c);
             scribble(c, 1000);
         }},
        {"under a clip between pixels", [](cairo_t* c) {
             cairo_rectangle(c, 30.5, 40.25, 300, 180);
             cairo_clip(c);
             scribble(c, 1000);
         }},
        {"over few rows", [](cairo_t* c) {
             // As many points as the accepted scribbles, but y takes just the values 150, 151 and
             // 152, which leaves hardly any height to divide. Without a current point the first
             // cairo_line_to acts as a move.
             for (int i = 0; i < 1000; ++i)
                 cairo_line_to(c, 10 + i * 0.38, 150 + (i % 3));
         }},
    };
    for (const auto& [name, setup] : refused) {
        SCOPED_TRACE(name);
        Picture picture;
        setup(picture.cairo);
        EXPECT_FALSE(paintInStripes(picture.cairo, true));
        EXPECT_TRUE(cairo_has_current_point(picture.cairo));   // the path stays for the plain stroke
    }
}
