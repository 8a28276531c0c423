// Long polylines stroked on a bitmap context against the same points stroked by cairo
// itself, point for point (the exact way, which the context skips for speed): the two
// pictures must look the same.
#include "QuartzTestSupport.h"

#include <cairo/cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kWidth = 320;
constexpr std::size_t kHeight = 200;
constexpr CGFloat kGreen = 0.2f;   // the stroke is (255, 51, 0)

struct StrokeCase {
    std::string name;
    std::vector<CGPoint> points;   // default space: origin bottom-left
    CGFloat width;
    CGLineJoin join;
    CGLineCap cap;
    CGFloat alpha;
    std::vector<CGFloat> dashes;
};

// Deterministic noise in [0, 1).
double noise(std::uint32_t& state) {
    state = state * 1664525u + 1013904223u;
    return static_cast<double>(state >> 8) / 16777216.0;
}

// n points from x 20 to 300, y given per step.
template <class Y>
std::vector<CGPoint> series(std::size_t n, Y y) {
    std::vector<CGPoint> points(n);
    for (std::size_t i = 0; i < n; ++i)
        points[i] = {static_cast<CGFloat>(20.0 + 280.0 * static_cast<double>(i) / static_cast<double>(n - 1)),
                     static_cast<CGFloat>(y(i))};
    return points;
}

std::vector<CGPoint> fullRangeNoise(std::size_t n) {
    std::uint32_t state = 11;
    return series(n, [&](std::size_t) { return 20.0 + 160.0 * noise(state); });
}

std::vector<CGPoint> randomWalk(std::size_t n) {
    std::uint32_t state = 5;
    double y = 100;
    return series(n, [&](std::size_t) {
        y = std::clamp(y + 4.0 * (noise(state) - 0.5), 30.0, 170.0);
        return y;
    });
}

// Points all over the bitmap: every segment crosses many others, and the line is stroked in
// pieces.
std::vector<CGPoint> scribble(std::size_t n) {
    std::uint32_t state = 17;
    std::vector<CGPoint> points(n);
    for (CGPoint& p : points) {
        p.x = static_cast<CGFloat>(10.0 + 300.0 * noise(state));
        p.y = static_cast<CGFloat>(10.0 + 180.0 * noise(state));
    }
    return points;
}

std::vector<CGPoint> smoothWave(std::size_t n) {
    return series(n, [&](std::size_t i) { return 100.0 + 70.0 * std::sin(static_cast<double>(i) * 0.0015); });
}

// A steep wave with a band of noise on it: the cells see the line climb and zig-zag at once.
std::vector<CGPoint> noisyWave(std::size_t n) {
    std::uint32_t state = 3;
    return series(n, [&](std::size_t i) {
        return 90.0 + 60.0 * std::sin(static_cast<double>(i) * 0.002) + 20.0 * noise(state);
    });
}

// Premultiplied red, green, blue and alpha bytes, row 0 at the top.
using Pixels = std::vector<unsigned char>;

Pixels strokeThroughContext(const StrokeCase& c) {
    QuartzTestBitmap bitmap(kWidth, kHeight);
    CGContextRef context = bitmap.context();
    CGContextSetRGBStrokeColor(context, 1, kGreen, 0, c.alpha);
    CGContextSetLineWidth(context, c.width);
    CGContextSetLineJoin(context, c.join);
    CGContextSetLineCap(context, c.cap);
    CGContextSetLineDash(context, 0, c.dashes.data(), c.dashes.size());
    CGContextAddLines(context, c.points.data(), c.points.size());
    CGContextStrokePath(context);
    return bitmap.bytes();
}

Pixels strokeExactly(const StrokeCase& c) {
    cairo_surface_t* surface =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(kWidth), static_cast<int>(kHeight));
    cairo_t* cairo = cairo_create(surface);
    cairo_matrix_t flip;
    cairo_matrix_init(&flip, 1, 0, 0, -1, 0, static_cast<double>(kHeight));
    cairo_set_matrix(cairo, &flip);
    cairo_set_source_rgba(cairo, 1, kGreen, 0, c.alpha);
    cairo_set_line_width(cairo, c.width);
    cairo_set_line_join(cairo, c.join == kCGLineJoinRound   ? CAIRO_LINE_JOIN_ROUND
                               : c.join == kCGLineJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                            : CAIRO_LINE_JOIN_MITER);
    cairo_set_line_cap(cairo, c.cap == kCGLineCapRound    ? CAIRO_LINE_CAP_ROUND
                              : c.cap == kCGLineCapSquare ? CAIRO_LINE_CAP_SQUARE
                                                          : CAIRO_LINE_CAP_BUTT);
    const std::vector<double> dashes(c.dashes.begin(), c.dashes.end());
    cairo_set_dash(cairo, dashes.data(), static_cast<int>(dashes.size()), 0);
    cairo_move_to(cairo, c.points[0].x, c.points[0].y);
    for (std::size_t i = 1; i < c.points.size(); ++i)
        cairo_line_to(cairo, c.points[i].x, c.points[i].y);
    cairo_stroke(cairo);
    cairo_destroy(cairo);
    cairo_surface_flush(surface);
    Pixels pixels(kWidth * kHeight * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (std::size_t y = 0; y < kHeight; ++y) {
        for (std::size_t x = 0; x < kWidth; ++x) {
            std::uint32_t argb = 0;
            std::copy_n(data + y * static_cast<std::size_t>(stride) + x * 4, 4, reinterpret_cast<unsigned char*>(&argb));
            unsigned char* out = &pixels[(y * kWidth + x) * 4];
            out[0] = static_cast<unsigned char>(argb >> 16);
            out[1] = static_cast<unsigned char>(argb >> 8);
            out[2] = static_cast<unsigned char>(argb);
            out[3] = static_cast<unsigned char>(argb >> 24);
        }
    }
    cairo_surface_destroy(surface);
    return pixels;
}

// What the eye takes in: how much paint there is, and where it lies at the scale of two by
// two pixels (single pixels of a dense scribble differ in their anti-aliasing, which nobody
// sees).
struct Comparison {
    double inkRatio = 0;        // summed alpha of the fast picture over the exact one's
    double blocksDiffering = 0; // share of inked 2 x 2 blocks whose mean alpha differs by more than 48
    double pixelsFlipped = 0;   // share of inked pixels whose alpha differs by more than half
    int maxAlpha = 0;           // of the fast picture
};

Comparison compare(const Pixels& fast, const Pixels& exact) {
    Comparison result;
    const auto alpha = [](const Pixels& p, std::size_t x, std::size_t y) { return static_cast<int>(p[(y * kWidth + x) * 4 + 3]); };
    double fastInk = 0, exactInk = 0, inked = 0, flipped = 0, blocks = 0, blocksDiffering = 0;
    for (std::size_t y = 0; y < kHeight; ++y) {
        for (std::size_t x = 0; x < kWidth; ++x) {
            const int a = alpha(fast, x, y);
            const int b = alpha(exact, x, y);
            result.maxAlpha = std::max(result.maxAlpha, a);
            fastInk += a;
            exactInk += b;
            inked += a > 0 || b > 0 ? 1 : 0;
            flipped += std::abs(a - b) > 128 ? 1 : 0;
        }
    }
    for (std::size_t y = 0; y + 1 < kHeight; y += 2) {
        for (std::size_t x = 0; x + 1 < kWidth; x += 2) {
            int a = 0, b = 0;
            for (std::size_t dy = 0; dy < 2; ++dy)
                for (std::size_t dx = 0; dx < 2; ++dx) {
                    a += alpha(fast, x + dx, y + dy);
                    b += alpha(exact, x + dx, y + dy);
                }
            blocks += a > 0 || b > 0 ? 1 : 0;
            blocksDiffering += std::abs(a - b) > 4 * 48 ? 1 : 0;
        }
    }
    result.inkRatio = exactInk > 0 ? fastInk / exactInk : 0;
    result.pixelsFlipped = inked > 0 ? flipped / inked : 0;
    result.blocksDiffering = blocks > 0 ? blocksDiffering / blocks : 0;
    return result;
}

void expectLooksAlike(const Comparison& result) {
    EXPECT_NEAR(result.inkRatio, 1.0, 0.1);
    EXPECT_LT(result.blocksDiffering, 0.03);
    EXPECT_LT(result.pixelsFlipped, 0.01);
}

// The colour of every painted pixel is the stroke's own: coverage only changes alpha.
bool paintsOneColour(const Pixels& pixels) {
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        const int alpha = pixels[i + 3];
        if (alpha < 32)
            continue;
        // Premultiplied (255, 51, 0) scaled by alpha.
        if (std::abs(pixels[i] - alpha) > 2 || std::abs(pixels[i + 1] - alpha / 5) > 2 || pixels[i + 2] > 2)
            return false;
    }
    return true;
}

}  // namespace

TEST(QuartzLongStroke, LooksLikeTheSamePointsStrokedOneByOne) {
    const std::vector<StrokeCase> cases = {
        {"noise over the whole height, width 1", fullRangeNoise(20000), 1, kCGLineJoinMiter, kCGLineCapButt, 1, {}},
        {"noise at ten points a pixel, width 1", fullRangeNoise(2800), 1, kCGLineJoinMiter, kCGLineCapButt, 1, {}},
        {"random walk, width 1", randomWalk(40000), 1, kCGLineJoinMiter, kCGLineCapButt, 1, {}},
        {"random walk, width 2.5, round joins and caps", randomWalk(40000), 2.5, kCGLineJoinRound, kCGLineCapRound,
         1, {}},
        {"noisy steep wave, width 1.5, bevel joins", noisyWave(40000), 1.5, kCGLineJoinBevel, kCGLineCapSquare, 1, {}},
        {"smooth wave, width 1", smoothWave(40000), 1, kCGLineJoinMiter, kCGLineCapButt, 1, {}},
        {"smooth wave, width 6, square caps", smoothWave(40000), 6, kCGLineJoinMiter, kCGLineCapSquare, 1, {}},
        {"scribble over the whole bitmap, width 1", scribble(3000), 1, kCGLineJoinMiter, kCGLineCapButt, 1,
         {}},
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixels exact = strokeExactly(c);
        ASSERT_GT(std::count_if(exact.begin(), exact.end(), [](unsigned char v) { return v > 0; }), 1000);
        expectLooksAlike(compare(strokeThroughContext(c), exact));
    }
}

// A translucent line covers where it crosses itself once: no pixel gets darker than the
// paint's own alpha, as if it had been painted twice, and the picture still matches.
TEST(QuartzLongStroke, TranslucentLineDoesNotDarkenWhereItCrossesItself) {
    const std::vector<StrokeCase> cases = {
        {"noise, width 1", fullRangeNoise(20000), 1, kCGLineJoinMiter, kCGLineCapButt, 0.5f, {}},
        {"random walk, width 3", randomWalk(40000), 3, kCGLineJoinRound, kCGLineCapRound, 0.5f, {}},
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixels fast = strokeThroughContext(c);
        const Comparison result = compare(fast, strokeExactly(c));
        EXPECT_LE(result.maxAlpha, 128 + 1);
        EXPECT_GE(result.maxAlpha, 127);
        expectLooksAlike(result);
        EXPECT_TRUE(paintsOneColour(fast));
    }
}

// A dashed line keeps every point (its dashes are laid along its length) and a short line
// is never touched: both come out exactly as cairo strokes them.
TEST(QuartzLongStroke, DashedAndShortLinesAreStrokedPointForPoint) {
    const std::vector<StrokeCase> cases = {
        {"dashed smooth wave", smoothWave(20000), 2, kCGLineJoinMiter, kCGLineCapButt, 1, {6, 3}},
        {"short noisy line", fullRangeNoise(900), 1, kCGLineJoinMiter, kCGLineCapButt, 1, {}},
    };
    for (const StrokeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Pixels fast = strokeThroughContext(c);
        const Pixels exact = strokeExactly(c);
        std::size_t differing = 0;
        for (std::size_t i = 0; i < fast.size(); ++i)
            differing += std::abs(static_cast<int>(fast[i]) - static_cast<int>(exact[i])) > 1 ? 1u : 0u;
        EXPECT_EQ(differing, 0u);
    }
}

namespace {

// One figure of every kind a path holds: a long noisy series (reduced when stroked), many
// short runs one after another, a quadratic and a cubic curve, a closed triangle and a
// rectangle. `add` is given each piece in points already moved by (dx, dy).
template <class Add>
void eachPiece(CGFloat dx, CGFloat dy, Add add) {
    std::vector<CGPoint> series = randomWalk(6000);
    for (CGPoint& p : series)
        p = {p.x + dx, p.y + dy};
    add.lines(series);
    for (int k = 0; k < 300; ++k) {
        const CGFloat x = 20 + static_cast<CGFloat>(k) + dx;
        add.lines({{x, 5 + dy}, {x + 0.5f, 12 + dy}, {x + 1, 6 + dy}});
    }
    add.quad(CGPoint{30 + dx, 150 + dy}, CGPoint{60 + dx, 195 + dy}, CGPoint{90 + dx, 150 + dy});
    add.curve(CGPoint{100 + dx, 150 + dy}, CGPoint{120 + dx, 199 + dy}, CGPoint{150 + dx, 101 + dy},
              CGPoint{170 + dx, 150 + dy});
    add.triangle(CGPoint{200 + dx, 140 + dy}, CGPoint{240 + dx, 140 + dy}, CGPoint{220 + dx, 180 + dy});
    add.rect(CGRectMake(250 + dx, 120 + dy, 40, 30));
}

// The pieces in a path object, through a translation the path applies itself.
struct IntoPath {
    CGMutablePathRef path;
    const CGAffineTransform* m;
    void lines(const std::vector<CGPoint>& points) const { CGPathAddLines(path, m, points.data(), points.size()); }
    void quad(CGPoint from, CGPoint control, CGPoint to) const {
        CGPathMoveToPoint(path, m, from.x, from.y);
        CGPathAddQuadCurveToPoint(path, m, control.x, control.y, to.x, to.y);
    }
    void curve(CGPoint from, CGPoint c1, CGPoint c2, CGPoint to) const {
        CGPathMoveToPoint(path, m, from.x, from.y);
        CGPathAddCurveToPoint(path, m, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
    }
    void triangle(CGPoint a, CGPoint b, CGPoint c) const {
        CGPathMoveToPoint(path, m, a.x, a.y);
        CGPathAddLineToPoint(path, m, b.x, b.y);
        CGPathAddLineToPoint(path, m, c.x, c.y);
        CGPathCloseSubpath(path);
    }
    void rect(CGRect r) const { CGPathAddRect(path, m, r); }
};

// The same pieces straight into the context's current path.
struct IntoContext {
    CGContextRef context;
    void lines(const std::vector<CGPoint>& points) const { CGContextAddLines(context, points.data(), points.size()); }
    void quad(CGPoint from, CGPoint control, CGPoint to) const {
        CGContextMoveToPoint(context, from.x, from.y);
        CGContextAddQuadCurveToPoint(context, control.x, control.y, to.x, to.y);
    }
    void curve(CGPoint from, CGPoint c1, CGPoint c2, CGPoint to) const {
        CGContextMoveToPoint(context, from.x, from.y);
        CGContextAddCurveToPoint(context, c1.x, c1.y, c2.x, c2.y, to.x, to.y);
    }
    void triangle(CGPoint a, CGPoint b, CGPoint c) const {
        CGContextMoveToPoint(context, a.x, a.y);
        CGContextAddLineToPoint(context, b.x, b.y);
        CGContextAddLineToPoint(context, c.x, c.y);
        CGContextClosePath(context);
    }
    void rect(CGRect r) const { CGContextAddRect(context, r); }
};

void prepareStroke(CGContextRef context) {
    CGContextSetRGBStrokeColor(context, 1, kGreen, 0, 1);
    CGContextSetLineWidth(context, 1.5);
    CGContextSetLineJoin(context, kCGLineJoinRound);
}

}  // namespace

// A path object keeps every kind of piece, many runs of lines one after another and a long
// series among them, in its order with its own points: stroked, it paints exactly what the
// same pieces added straight to the context paint, and its bounding box holds every point.
TEST(QuartzLongStroke, PathObjectsStrokeLikeTheSamePiecesAddedToTheContext) {
    const CGAffineTransform shift = CGAffineTransformMakeTranslation(3, -2);
    CGMutablePathRef path = CGPathCreateMutable();
    eachPiece(0, 0, IntoPath{path, &shift});
    const CGRect box = CGPathGetBoundingBox(path);
    QuartzTestBitmap viaPath(kWidth, kHeight);
    prepareStroke(viaPath.context());
    CGContextAddPath(viaPath.context(), path);
    CGContextStrokePath(viaPath.context());
    CGPathRelease(path);

    QuartzTestBitmap direct(kWidth, kHeight);
    prepareStroke(direct.context());
    eachPiece(3, -2, IntoContext{direct.context()});
    CGContextStrokePath(direct.context());

    const Pixels a = viaPath.bytes();
    const Pixels b = direct.bytes();
    ASSERT_GT(std::count_if(b.begin(), b.end(), [](unsigned char v) { return v > 0; }), 5000);
    EXPECT_TRUE(a == b);
    // Worked by hand: x from 20 to the last short run's end at 320, y from the short runs'
    // 5 to the curve's control point at 199 (control points count), all moved by (3, -2).
    EXPECT_FLOAT_EQ(box.origin.x, 23);
    EXPECT_FLOAT_EQ(box.origin.y, 3);
    EXPECT_FLOAT_EQ(box.size.width, 300);
    EXPECT_FLOAT_EQ(box.size.height, 194);
}
