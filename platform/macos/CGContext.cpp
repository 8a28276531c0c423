/*
 * Carries out Quartz drawing calls with cairo. Path calls extend cairo's current path, while
 * colours, patterns, the matrix and the clips are kept in the context's own state, saved and
 * restored in step with cairo's. Painting first parts the pixels from an image that shares them,
 * then sets the source, paints and marks the context as drawn; a caller's buffer sees the result
 * when the bitmap is synchronised. A matrix that cannot be inverted is kept in the state but
 * withheld from cairo, and nothing is drawn while it lasts.
 */
#include "macos/QuartzObjects.h"
#include "macos/QuartzLongStrokes.h"

#include "linux/KeptMemory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <new>
#include <vector>

namespace {

// Bitmap contexts that have been registered and not yet destroyed, so that a range of memory can
// be traced to the contexts drawing into it. The list holds plain pointers and no references: the
// destructor must take its context out.
std::vector<CGContext*>& liveBitmapContexts() {
    static std::vector<CGContext*> contexts;
    return contexts;
}

// NaN is caught first, because its comparisons are false and std::clamp would hand it back
// unchanged. Otherwise 1.7 becomes 1 and -0.2 becomes 0.
double clamped(CGFloat value) {
    return std::isnan(value) ? 0.0 : std::clamp(static_cast<double>(value), 0.0, 1.0);
}

// A plain colour ends the pattern in force. setSource looks at the pattern first, so one left here
// would hide the new colour.
void setColour(QuartzPaint& paint, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    quartzRelease(paint.pattern);
    paint.pattern = nullptr;
    paint.rgba[0] = clamped(red);
    paint.rgba[1] = clamped(green);
    paint.rgba[2] = clamped(blue);
    paint.rgba[3] = clamped(alpha);
}

// The new pattern is retained before the old one is released, so that setting the pattern already
// in force cannot destroy it in between. A coloured pattern reads one component, its alpha; an
// uncoloured one reads four. Without components the earlier colour stays and is used with the
// pattern.
void setPattern(QuartzPaint& paint, CGPattern* pattern, const CGFloat* components) {
    quartzRetain(pattern);
    quartzRelease(paint.pattern);
    paint.pattern = pattern;
    if (pattern == nullptr || components == nullptr)
        return;
    if (pattern->isColored) {
        paint.rgba[0] = paint.rgba[1] = paint.rgba[2] = 0;
        paint.rgba[3] = clamped(components[0]);
    } else {
        for (std::size_t i = 0; i < 4; ++i)
            paint.rgba[i] = clamped(components[i]);
    }
}

// Choosing a space also resets the paint to opaque black and drops its pattern, so the space has
// to be set before the colour or pattern meant for it.
void setSpace(QuartzPaint& paint, CGColorSpace* space) {
    setColour(paint, 0, 0, 0, 1);
    paint.patternSpace = space != nullptr && space->kind == CGColorSpace::kPattern;
}

// cairo_matrix_init takes its numbers in the same order as the Quartz fields, so both map x to a *
// x + c * y + tx and y to b * x + d * y + ty.
cairo_matrix_t toCairo(CGAffineTransform t) {
    cairo_matrix_t m;
    cairo_matrix_init(&m, t.a, t.b, t.c, t.d, t.tx, t.ty);
    return m;
}

// The cell of a pattern, recorded once and tiled every step.
cairo_pattern_t* patternSource(const QuartzPaint& paint, const cairo_matrix_t& defaultToDevice) {
    // The caller owns the pattern returned. Null comes back for a step that cannot tile and for a
    // matrix without an inverse, and setSource then paints with a transparent colour.
    CGPattern* pattern = paint.pattern;
    const double xStep = std::fabs(static_cast<double>(pattern->xStep));
    const double yStep = std::fabs(static_cast<double>(pattern->yStep));
    // Written as a negation so that a NaN step is refused along with zero.
    if (!(xStep > 0) || !(yStep > 0))
        return nullptr;
    // The extents are what gets repeated, so they follow the steps and not the bounds: a cell with
    // bounds from 0 to 8 and a step of 10 leaves a gap of 2 between tiles.
    const cairo_rectangle_t extents{0, 0, xStep, yStep};
    cairo_surface_t* record = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
    {
        // The cell is a context on the stack. The inner block ends its life, and with it its cairo
        // context, before the recording is used as a source.
        CGContext cell;
        cell.kind = CGContext::kPatternCell;
        cell.flipped = false;
        // The cell takes a reference of its own, since its destructor destroys the surface it
        // holds.
        cell.surface = cairo_surface_reference(record);
        cell.cairo = cairo_create(record);
        quartzStartContext(&cell);
        const CGRect b = pattern->bounds;
        cairo_rectangle(cell.cairo, b.origin.x, b.origin.y, b.size.width, b.size.height);
        quartzClip(&cell, CAIRO_FILL_RULE_WINDING);
        if (!pattern->isColored) {
            // An uncoloured cell draws in the colour given along with the pattern. It is written
            // straight into both paints, and the lock then makes colour calls from the callback do
            // nothing.
            for (QuartzPaint* own : {&cell.state.fill, &cell.state.stroke})
                std::copy(paint.rgba, paint.rgba + 4, own->rgba);
            cell.colorsLocked = true;
        }
        if (pattern->callbacks.drawPattern != nullptr)
            pattern->callbacks.drawPattern(pattern->info, &cell);
        cell.references = 0;
    }
    cairo_pattern_t* source = nullptr;
    if (pattern->isColored && paint.rgba[3] < 1.0) {
        // The alpha given with a coloured pattern fades the whole cell.
        cairo_surface_t* faded = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, &extents);
        cairo_t* fader = cairo_create(faded);
        cairo_set_source_surface(fader, record, 0, 0);
        cairo_paint_with_alpha(fader, paint.rgba[3]);
        cairo_destroy(fader);
        // The new source holds its own reference to the surface, so the local one can go at once;
        // the same holds for the recording below.
        source = cairo_pattern_create_for_surface(faded);
        cairo_surface_destroy(faded);
    } else {
        source = cairo_pattern_create_for_surface(record);
    }
    cairo_surface_destroy(record);
    cairo_pattern_set_extend(source, CAIRO_EXTEND_REPEAT);
    // Pattern space -> default space (the pattern's matrix) -> device; cairo wants the inverse.
    cairo_matrix_t patternToDefault = toCairo(pattern->matrix);
    cairo_matrix_t patternToDevice;
    // cairo applies the first factor first: the pattern's matrix, then default space to device.
    // The current matrix has no part in it, so tiles keep their place on the page when the matrix
    // changes.
    cairo_matrix_multiply(&patternToDevice, &patternToDefault, &defaultToDevice);
    if (cairo_matrix_invert(&patternToDevice) != CAIRO_STATUS_SUCCESS) {
        cairo_pattern_destroy(source);
        return nullptr;
    }
    cairo_pattern_set_matrix(source, &patternToDevice);
    return source;
}

// cairo has cubic curves only: a quadratic one is raised to the cubic of the same shape.
void appendQuad(cairo_t* cairo, CGPoint control, CGPoint end) {
    // With no current point the curve starts at the control point, which is also where
    // cairo_curve_to begins when it has none. From (0, 0) with control (3, 3) and end (6, 0), the
    // cubic's controls come out as (2, 2) and (4, 2).
    double x0 = control.x;
    double y0 = control.y;
    if (cairo_has_current_point(cairo))
        cairo_get_current_point(cairo, &x0, &y0);
    cairo_curve_to(cairo, x0 + 2.0 / 3.0 * (control.x - x0), y0 + 2.0 / 3.0 * (control.y - y0),
                   end.x + 2.0 / 3.0 * (control.x - end.x), end.y + 2.0 / 3.0 * (control.y - end.y), end.x, end.y);
}

// The points of all operations lie in one array with nothing marking where an operation's points
// begin, so the walk relies on operations and points agreeing.
void appendPath(cairo_t* cairo, const CGPath* path) {
    const CGPoint* p = path->points.data();
    for (const CGPath::Op op : path->ops) {
        switch (op) {
        case CGPath::kMove: cairo_move_to(cairo, p[0].x, p[0].y); break;
        case CGPath::kLine: cairo_line_to(cairo, p[0].x, p[0].y); break;
        case CGPath::kQuad: appendQuad(cairo, p[0], p[1]); break;
        case CGPath::kCurve: cairo_curve_to(cairo, p[0].x, p[0].y, p[1].x, p[1].y, p[2].x, p[2].y); break;
        case CGPath::kClose: cairo_close_path(cairo); break;
        }
        // Has to step over as many points as the case above has read, or the rest of the path is
        // read from the wrong places.
        p += CGPath::pointsOf(op);
    }
}

bool usable(CGContextRef context) { return context != nullptr && context->cairo != nullptr; }

// Usable and drawing through an invertible transform.
bool drawing(CGContextRef context) { return usable(context) && !context->state.singular; }

// One NaN or infinity fails the whole list, so a path call drops its segment entirely instead of
// passing on part of it.
bool finite(std::initializer_list<CGFloat> values) {
    return std::all_of(values.begin(), values.end(), [](CGFloat v) { return std::isfinite(v); });
}

// True when every pixel of a pixel page lies wholly inside the clip in force or wholly outside
// it: cairo lists the clip's rectangles only then.
bool clipInWholePixels(cairo_t* cairo) {
    cairo_rectangle_list_t* rectangles = cairo_copy_clip_rectangle_list(cairo);
    // The rectangles themselves are not looked at. A clip they cannot express comes back as an
    // error status in the list, which still has to be destroyed.
    const bool whole = rectangles->status == CAIRO_STATUS_SUCCESS;
    cairo_rectangle_list_destroy(rectangles);
    return whole;
}

// Device pixels a pen reaches beyond its path: half its width, stretched by the widest corner
// (a miter, or a square cap's), through the matrix's largest stretch (at most the root of its
// squared entries' sum).
double penReach(cairo_t* cairo) {
    // With the starting pen, width 1 and miter limit 10, and an unscaled matrix this gives 0.5 * 1
    // * 10 * 1.414, about 7.1 pixels. The figure is an upper bound: too large a value merely leads
    // reachPastTheClip to treat more shapes as close to the edge.
    cairo_matrix_t m;
    cairo_get_matrix(cairo, &m);
    const double corner =
        cairo_get_line_join(cairo) == CAIRO_LINE_JOIN_MITER ? std::max(cairo_get_miter_limit(cairo), M_SQRT2) : M_SQRT2;
    const double stretch = std::sqrt(m.xx * m.xx + m.xy * m.xy + m.yx * m.yx + m.yy * m.yy);
    return 0.5 * cairo_get_line_width(cairo) * corner * stretch;
}

// A box in device space.
struct DeviceBox {
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// The device box of the current path's points.
DeviceBox pathBox(cairo_t* cairo) {
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_path_extents(cairo, &left, &top, &right, &bottom);
    // Starts inside out, so that the first corner sets all four sides.
    DeviceBox box{INFINITY, INFINITY, -INFINITY, -INFINITY};
    // All four corners go through the matrix, because under a rotation or a flip a different one
    // may become the leftmost or the topmost. For a turned path the box can be larger than the
    // path itself.
    for (double x : {left, right})
        for (double y : {top, bottom}) {
            double dx = x, dy = y;
            cairo_user_to_device(cairo, &dx, &dy);
            box = {std::min(box.x0, dx), std::min(box.y0, dy), std::max(box.x1, dx), std::max(box.y1, dy)};
        }
    return box;
}

DeviceBox grown(const DeviceBox& box, double reach) {
    return {box.x0 - reach, box.y0 - reach, box.x1 + reach, box.y1 + reach};
}

// The device pixels the clip in force touches.
DeviceBox clipPixels(cairo_t* cairo) {
    DeviceBox box;
    cairo_matrix_t user;
    cairo_get_matrix(cairo, &user);
    // With the identity in force cairo reports the extents in device pixels. The user's matrix
    // goes back right after.
    cairo_identity_matrix(cairo);
    cairo_clip_extents(cairo, &box.x0, &box.y0, &box.x1, &box.y1);
    cairo_set_matrix(cairo, &user);
    // Rounded outwards, so that a partly covered pixel counts: an edge at 2.3 starts at 2, and one
    // at 7.6 ends at 8.
    return {std::floor(box.x0), std::floor(box.y0), std::ceil(box.x1), std::ceil(box.y1)};
}

// cairo clips a fill's or a stroke's outline by the fractional edges of a clip rectangle only
// when the shape's pixels reach beyond the rectangle's; when they lie within, it keeps just
// the shape's own bounds as the clip and paints the pixels the edge cuts as if it did not (a
// circle ending in the clip's last, partly covered row shows that row whole). Such an edge
// runs through the outermost pixels the clip touches. A shape reaching into them gets a mark
// of no area beside it, just beyond the clip by more than the pen reaches: its bounds then
// reach past the clip's pixels, so that cairo clips its outline, and the mark is clipped away.
void reachPastTheClip(cairo_t* cairo, bool stroke) {
    const double reach = (stroke ? penReach(cairo) : 0.0) + 1.0;   // and antialiasing
    const DeviceBox points = pathBox(cairo);
    const DeviceBox shape = grown(points, reach);
    const DeviceBox clip = clipPixels(cairo);
    // cairo's bounds of the shape hold at least its points: beyond the clip's pixels, they
    // lead it to clip the outline.
    const bool within = points.x0 >= clip.x0 && points.y0 >= clip.y0 && points.x1 <= clip.x1 && points.y1 <= clip.y1;
    // The margin of one pixel leaves out the outermost pixels of the clip, the ones a fractional
    // edge can cut. With clip pixels from 0 to 100, a grown shape ending at 98.5 is inside and one
    // ending at 99.5 is not.
    const bool inside = shape.x0 >= clip.x0 + 1 && shape.y0 >= clip.y0 + 1 && shape.x1 <= clip.x1 - 1 &&
                        shape.y1 <= clip.y1 - 1;
    // The question about whole pixels comes last, as it makes cairo build a list, while the other
    // two are settled by comparing numbers.
    if (!within || inside || clipInWholePixels(cairo))
        return;
    double x = shape.x0, y = shape.y0;
    // Going past one side is enough. For a fill, reach is 1, so with the clip ending at 100 the
    // mark lies at y = 101. The mark runs one pixel to the right of x, which is why the left side
    // moves out by one more than the top.
    if (shape.y1 > clip.y1 - 1)
        y = clip.y1 + reach;
    else if (shape.y0 < clip.y0 + 1)
        y = clip.y0 - reach - 1;
    else if (shape.x1 > clip.x1 - 1)
        x = clip.x1 + reach;
    else
        x = clip.x0 - reach - 2;
    cairo_matrix_t user;
    cairo_get_matrix(cairo, &user);
    // The mark's position is in device pixels, so it is added under the identity. The move starts
    // a new subpath and leaves the shape's own segments as they are.
    cairo_identity_matrix(cairo);
    cairo_move_to(cairo, x, y);
    cairo_line_to(cairo, x + 1, y);
    cairo_set_matrix(cairo, &user);
}

// Shared end of the fills and strokes. In a usable context the current path is used up whether or
// not something was drawn, so the next path starts empty.
void paintPath(CGContextRef context, const QuartzPaint& paint, bool stroke, cairo_fill_rule_t rule) {
    if (!usable(context))
        return;
    cairo_t* cairo = context->cairo;
    // The singular test comes first, so that a call that draws nothing does not ask for the pixels
    // to be parted from a sharing image. If the parting fails, nothing may be drawn, as the image
    // would change too.
    if (context->state.singular || !context->prepareToDraw()) {
        cairo_new_path(cairo);
        return;
    }
    // Has to precede both ways of painting below, since neither is handed the paint and both
    // depend on the source set in cairo.
    context->setSource(paint);
    // A long line is painted its own way, without the mark (see QuartzLongStrokes.h).
    if (stroke && strokeLongPath(cairo)) {
        context->markDrawn();
        return;
    }
    // Bitmaps alone get the mark; a document or a pattern cell takes the path as it stands.
    if (context->kind == CGContext::kBitmap)
        reachPastTheClip(cairo, stroke);
    if (stroke) {
        cairo_stroke(cairo);
    } else {
        cairo_set_fill_rule(cairo, rule);
        cairo_fill(cairo);
    }
    context->markDrawn();
}

// Clipping narrows what was there before and uses up the path. With a singular matrix the path is
// emptied first, points added earlier included, so that later drawing is cut off completely until
// the state is restored.
void clipPath(CGContextRef context, cairo_fill_rule_t rule) {
    if (!usable(context))
        return;
    if (context->state.singular)
        cairo_new_path(context->cairo);   // an empty clip: nothing shows
    quartzClip(context, rule);
}

}  // namespace

// ---- shared pieces

QuartzPaint::QuartzPaint(const QuartzPaint& other)
    : pattern(quartzRetain(other.pattern)), patternSpace(other.patternSpace) {
    // Each copy, such as the ones made when the graphics state is saved, has its own reference to
    // the pattern, which its destructor drops.
    std::copy(other.rgba, other.rgba + 4, rgba);
}

// Retains before releasing, because two different paints may hold the same pattern and its last
// reference must not go in between.
QuartzPaint& QuartzPaint::operator=(const QuartzPaint& other) {
    if (this != &other) {
        quartzRetain(other.pattern);
        quartzRelease(pattern);
        pattern = other.pattern;
        patternSpace = other.patternSpace;
        std::copy(other.rgba, other.rgba + 4, rgba);
    }
    return *this;
}

QuartzPaint::~QuartzPaint() { quartzRelease(pattern); }

// Sets the caller's path aside for the length of a scope and leaves an empty one to work with. The
// rectangle and image calls rely on this: painting and clipping use up cairo's current path, and
// the caller's must outlast them.
QuartzPathKeeper::QuartzPathKeeper(cairo_t* cairo) : mCairo(cairo), mPath(nullptr) {
    // Copied in device space, so that the path survives changes of the matrix.
    cairo_matrix_t current;
    cairo_get_matrix(cairo, &current);
    cairo_identity_matrix(cairo);
    mPath = cairo_copy_path(cairo);
    cairo_set_matrix(cairo, &current);
    cairo_new_path(cairo);
}

QuartzPathKeeper::~QuartzPathKeeper() {
    // Whatever the scope left behind goes first, so that it is not joined to the restored path.
    cairo_new_path(mCairo);
    // A copy that failed for lack of memory carries an error status. Appending it would pass the
    // error on to the cairo context, so the path is left empty instead.
    if (mPath != nullptr && mPath->status == CAIRO_STATUS_SUCCESS) {
        cairo_matrix_t current;
        cairo_get_matrix(mCairo, &current);
        cairo_identity_matrix(mCairo);   // the copy is in device space
        cairo_append_path(mCairo, mPath);
        cairo_set_matrix(mCairo, &current);
    }
    cairo_path_destroy(mPath);
}

namespace {

// A surface's pixels, kept for the next surface of its size when the surface goes (KeptBuffer):
// on a virtual machine every first touch of a 4 KB page is a costly fault, and a fresh 800 x 600
// page took about 470 of them.
KeptBuffer* newSurfaceBuffer(std::size_t size, bool clear) {
    // Null stands for both failures, no memory for the object and none for its pixels, so the
    // caller has one test to make.
    auto* buffer = new (std::nothrow) KeptBuffer(size, clear);
    if (buffer != nullptr && buffer->data() == nullptr) {
        delete buffer;
        return nullptr;
    }
    return buffer;
}

// Handed to cairo as the destroy function of the surface's user data, so the buffer goes when the
// last reference to the surface does, whoever holds it.
void freeSurfaceBuffer(void* data) { delete static_cast<KeptBuffer*>(data); }

// cairo tells user data apart by the key's address; its content is not used.
cairo_user_data_key_t gSurfaceBufferKey;

// Makes an image surface that owns its pixels, or returns null. cairo does not own memory given to
// cairo_image_surface_create_for_data, so the buffer is tied to the surface as user data.
cairo_surface_t* newSurface(cairo_format_t format, std::size_t width, std::size_t height, bool clear) {
    const int stride = cairo_format_stride_for_width(format, static_cast<int>(width));
    // cairo takes its sizes as int and answers -1 for a row it cannot lay out.
    if (stride <= 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
        return nullptr;
    // An 800 x 600 ARGB32 surface has a stride of 3200 and asks for 1,920,000 bytes. A height of 0
    // still asks for one row, so the size is never 0.
    KeptBuffer* buffer =
        newSurfaceBuffer(static_cast<std::size_t>(stride) * std::max<std::size_t>(height, 1), clear);
    if (buffer == nullptr)
        return nullptr;
    cairo_surface_t* surface = cairo_image_surface_create_for_data(buffer->data(), format, static_cast<int>(width),
                                                                   static_cast<int>(height), stride);
    // The surface owns the buffer once the user data is set and not before. On failure both are
    // let go by hand, the surface first because it points into the buffer.
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(surface, &gSurfaceBufferKey, buffer, freeSurfaceBuffer) !=
            CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        freeSurfaceBuffer(buffer);
        return nullptr;
    }
    cairo_surface_flush(surface);
    return surface;
}

}  // namespace

cairo_surface_t* quartzNewSurface(cairo_format_t format, std::size_t width, std::size_t height) {
    return newSurface(format, width, height, true);
}

// The buffer is not asked to be cleared, so the caller has to write each pixel before it is read.
cairo_surface_t* quartzNewSurfaceToOverwrite(cairo_format_t format, std::size_t width, std::size_t height) {
    return newSurface(format, width, height, false);
}

CFStringObject quartzConstantString(const char16_t* text) {
    CFStringObject string;
    string.units = text;
    return string;
}

// Turns UTF-16 into UTF-8 one code point at a time. Bad input does not stop it: a surrogate
// without its partner becomes one replacement character.
std::string quartzUtf8(const std::u16string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char32_t point = text[i];
        if (point >= 0xD800 && point < 0xDC00 && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] < 0xE000) {
            // Ten bits come from each half: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600,
            // written below as F0 9F 98 80. The extra step of i passes over the second half, which
            // would otherwise be read again as a lone surrogate.
            point = 0x10000 + ((point - 0xD800) << 10) + (text[i + 1] - 0xDC00u);
            ++i;
        } else if (point >= 0xD800 && point < 0xE000) {
            // U+FFFD, the replacement character, since surrogates have no valid form in UTF-8.
            point = 0xFFFD;
        }
        if (point < 0x80) {
            out.push_back(static_cast<char>(point));
        } else if (point < 0x800) {
            // Two bytes hold up to 11 bits: U+00E9 becomes C3 A9.
            out.push_back(static_cast<char>(0xC0 | (point >> 6)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else if (point < 0x10000) {
            // Three bytes hold up to 16 bits: U+20AC becomes E2 82 AC.
            out.push_back(static_cast<char>(0xE0 | (point >> 12)));
            out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (point >> 18)));
            out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
        }
    }
    return out;
}

// cairo keeps a pixel as one 32-bit number in the machine's byte order with alpha on top. Taking
// it apart by shifts gives the same bytes on any machine: 0x80402010 is written as 40 20 10 80.
// Both layouts are premultiplied, so no channel is rescaled.
void quartzCopyARGBToRGBA(const unsigned char* from, int fromStride, UInt8* to, std::size_t toStride,
                          std::size_t width, std::size_t height) {
    for (std::size_t y = 0; y < height; ++y) {
        const auto* source = reinterpret_cast<const UInt32*>(from + y * static_cast<std::size_t>(fromStride));
        // The two strides are separate, and bytes past 4 * width in a target row are not touched.
        UInt8* target = to + y * toStride;
        for (std::size_t x = 0; x < width; ++x) {
            const UInt32 value = source[x];
            target[x * 4] = static_cast<UInt8>(value >> 16);
            target[x * 4 + 1] = static_cast<UInt8>(value >> 8);
            target[x * 4 + 2] = static_cast<UInt8>(value);
            target[x * 4 + 3] = static_cast<UInt8>(value >> 24);
        }
    }
}

// Brings the caller's buffer up to date if something was drawn since the last time. The copy goes
// one way, from the surface to the buffer, and covers the whole picture. A context without a
// caller's buffer has nothing to copy to and stays marked as drawn.
void quartzSynchroniseBitmap(CGContext* context) {
    if (context == nullptr || context->kind != CGContext::kBitmap || !context->dirty || context->surface == nullptr ||
        context->callerData == nullptr)
        return;
    // cairo may hold drawing back, so it must be flushed before its pixels are read directly.
    cairo_surface_flush(context->surface);
    quartzCopyARGBToRGBA(cairo_image_surface_get_data(context->surface),
                         cairo_image_surface_get_stride(context->surface), context->callerData, context->bytesPerRow,
                         context->width, context->height);
    context->dirty = false;
}

// For use before a block of memory is read: each live context whose buffer overlaps the block
// writes its drawing out.
void quartzSynchroniseBitmapMemory(const void* data, std::size_t size) {
    const auto* begin = static_cast<const UInt8*>(data);
    for (CGContext* context : liveBitmapContexts()) {
        if (context->callerData == nullptr)
            continue;   // its pixels live in its surface only
        const UInt8* first = context->callerData;
        const UInt8* last = first + context->bytesPerRow * context->height;
        // Both ranges exclude their end. A buffer from 1000 to 1400 meets a block of 200 bytes at
        // 1300 but not one that starts at 1400.
        if (begin < last && first < begin + size)
            quartzSynchroniseBitmap(context);
    }
}

// Sets the pen a Quartz context starts with; cairo's own default width is 2. The cairo context,
// the flip and the page height must be in place before, because the matrix is worked out from them
// here.
void quartzStartContext(CGContext* context) {
    cairo_set_line_width(context->cairo, 1.0);
    cairo_set_line_cap(context->cairo, CAIRO_LINE_CAP_BUTT);
    cairo_set_line_join(context->cairo, CAIRO_LINE_JOIN_MITER);
    cairo_set_miter_limit(context->cairo, 10.0);
    context->applyUserSpace();
}

void quartzRegisterBitmapContext(CGContext* context) { liveBitmapContexts().push_back(context); }

namespace {

// The clip the path is about to make, after the clips before it.
std::shared_ptr<const QuartzClip> keptClip(cairo_t* cairo, cairo_fill_rule_t rule,
                                           std::shared_ptr<const QuartzClip> before) {
    // Clips form a chain in which each link holds the one before it. States share the links, so
    // saving a state copies a pointer and not the paths.
    cairo_matrix_t user;
    cairo_get_matrix(cairo, &user);
    cairo_identity_matrix(cairo);   // the path in device space
    cairo_path_t* path = cairo_copy_path(cairo);
    cairo_set_matrix(cairo, &user);
    std::shared_ptr<QuartzClip> clip;
    try {
        clip = std::make_shared<QuartzClip>();
        clip->before = std::move(before);
        clip->rule = rule;
        // Antialiasing and tolerance shape the clip's edge, so they are noted as they stand at
        // this moment; they may change before the chain is read.
        clip->antialias = cairo_get_antialias(cairo);
        clip->tolerance = cairo_get_tolerance(cairo);
        // If cairo could not copy the path, the link stays in the chain with kept false, which
        // tells a reader that its outline is not known.
        clip->kept = path->status == CAIRO_STATUS_SUCCESS;
        if (clip->kept)
            clip->path.assign(path->data, path->data + path->num_data);
    } catch (const std::bad_alloc&) {
        static const auto unknown = std::make_shared<const QuartzClip>(QuartzClip{nullptr, {}, rule,
                                                                                  CAIRO_ANTIALIAS_DEFAULT, 0.1, false});
        cairo_path_destroy(path);
        return unknown;
    }
    cairo_path_destroy(path);
    return clip;
}

} // namespace

void quartzClip(CGContext* context, cairo_fill_rule_t rule) {
    cairo_t* cairo = context->cairo;
    // Has to come before cairo_clip, which uses up the path. As the chain is part of the state, a
    // restore takes it back together with cairo's own clip.
    context->state.clips = keptClip(cairo, rule, context->state.clips);
    cairo_set_fill_rule(cairo, rule);
    cairo_clip(cairo);
}

namespace {

// The stencil of a mask coloured in: PDF viewers draw plain images with soft masks more
// faithfully than stencil masks inside patterns.
cairo_surface_t* colouredMask(CGImage* mask, const double* rgba) {
    // The caller owns the surface returned; null means there was no memory for it.
    cairo_surface_t* coloured = quartzNewSurface(CAIRO_FORMAT_ARGB32, mask->width, mask->height);
    if (coloured == nullptr)
        return nullptr;
    cairo_surface_flush(mask->surface);
    const unsigned char* coverage = cairo_image_surface_get_data(mask->surface);
    const auto maskStride = static_cast<std::size_t>(cairo_image_surface_get_stride(mask->surface));
    unsigned char* target = cairo_image_surface_get_data(coloured);
    const auto stride = static_cast<std::size_t>(cairo_image_surface_get_stride(coloured));
    for (std::size_t y = 0; y < mask->height; ++y) {
        auto* row = reinterpret_cast<UInt32*>(target + y * stride);
        for (std::size_t x = 0; x < mask->width; ++x) {
            // The mask holds one byte of coverage per pixel. For red at alpha 0.5 and coverage
            // 128, alpha is about 0.251, its channel rounds to 64 and the pixel becomes
            // 0x40400000. The colour channels are multiplied by alpha as well, as cairo's format
            // requires.
            const double alpha = rgba[3] * coverage[y * maskStride + x] / 255.0;
            const auto channel = [&](double value) { return static_cast<UInt32>(std::lround(value * alpha * 255)); };
            row[x] = channel(1.0) << 24 | channel(rgba[0]) << 16 | channel(rgba[1]) << 8 | channel(rgba[2]);
        }
    }
    // Tells cairo that the pixels were changed without its doing, so that it does not rely on what
    // it knew of them before.
    cairo_surface_mark_dirty(coloured);
    return coloured;
}

// A document reads an image drawn into it when its page is written out, after the drawing call.
// Handed the image's surface, cairo would keep a snapshot of it, which turns into a copy of the
// whole image as soon as the surface is flushed, drawn on or let go: a page-sized buffer nobody
// checks, and cairo ends the process where it cannot be had. The document is handed the image
// itself instead, kept until the document lets it go, and reads the surface the image holds then
// (an image of a bitmap context that got a copy of its own meanwhile is read from that copy).
cairo_surface_t* acquireImage(cairo_pattern_t*, void* image, cairo_surface_t*, const cairo_rectangle_int_t*) {
    // The reference taken here is the one releaseImage gives back when cairo has finished reading.
    return cairo_surface_reference(static_cast<CGImage*>(image)->surface);
}

void releaseImage(cairo_pattern_t*, void*, cairo_surface_t* surface) { cairo_surface_destroy(surface); }

// cairo calls this when it copies the pattern, as it does to keep one for later. Every copy holds
// the image by its own reference, which letImageGo drops when that copy is destroyed.
cairo_status_t keepImage(cairo_pattern_t*, void* image, const cairo_pattern_t*) {
    quartzRetain(static_cast<CGImage*>(image));
    return CAIRO_STATUS_SUCCESS;
}

void letImageGo(cairo_pattern_t*, void* image) { quartzRelease(static_cast<CGImage*>(image)); }

// The caller owns the pattern returned and may release its own reference to the image afterwards:
// the pattern keeps the surface alive or, for a document, the image.
cairo_pattern_t* imageSource(const CGContext& context, CGImage* image) {
    if (context.kind != CGContext::kPDF)
        return cairo_pattern_create_for_surface(image->surface);
    cairo_pattern_t* source =
        cairo_pattern_create_raster_source(image, cairo_surface_get_content(image->surface),
                                           static_cast<int>(image->width), static_cast<int>(image->height));
    if (cairo_pattern_status(source) != CAIRO_STATUS_SUCCESS)
        return source;   // cairo's pattern in error, which draws nothing and keeps no image
    // Paired with letImageGo, which is set as the finish function just below; one without the
    // other would leave the count wrong.
    quartzRetain(image);
    cairo_raster_source_pattern_set_acquire(source, acquireImage, releaseImage);
    cairo_raster_source_pattern_set_copy(source, keepImage);
    cairo_raster_source_pattern_set_finish(source, letImageGo);
    return source;
}

}  // namespace

// Paints the image over the rectangle from (0, 0) to its width and height in user space, row 0 at
// y = 0. The caller sets the matrix for that and must wrap the call in a cairo save and restore,
// because the clip and the source are left changed.
void quartzPaintImage(CGContext* context, CGImage* image) {
    if (!context->prepareToDraw())   // the image may be of this very context
        return;
    cairo_t* cairo = context->cairo;
    // A mask is painted in one of two ways: with a plain fill colour it is first turned into a
    // coloured image, while with a fill pattern it stays a stencil for the source the caller has
    // already set.
    const bool stencil = image->isMask && context->state.fill.pattern != nullptr;
    CGImage* pixels =
        image->isMask && !stencil
            ? quartzImageFromSurface(colouredMask(image, context->state.fill.rgba), image->interpolate)
            : quartzRetain(image);
    if (pixels == nullptr)
        return;
    cairo_pattern_t* source = imageSource(*context, pixels);
    quartzRelease(pixels);
    // The image and the context must both allow smoothing.
    const bool interpolate = image->interpolate && context->state.interpolate;
    cairo_pattern_set_filter(source, interpolate ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // Smoothing at the rim needs pixels beyond it. Repeating the edge pixels keeps the rim from
    // fading into transparency, and the clip below cuts off what the padding would paint outside
    // the image.
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    // cairo_clip uses up the current path, so the caller's is put aside first.
    QuartzPathKeeper keeper(cairo);
    cairo_rectangle(cairo, 0, 0, static_cast<double>(image->width), static_cast<double>(image->height));
    cairo_clip(cairo);
    if (stencil) {
        cairo_mask(cairo, source);   // the fill pattern through the stencil
    } else {
        cairo_set_source(cairo, source);
        cairo_paint(cairo);
    }
    cairo_pattern_destroy(source);
    context->markDrawn();
}

// ---- the context object

CGContext::~CGContext() {
    // An image may outlive the context whose surface it shares, so its pointer back must be
    // cleared before the context is gone.
    if (sharedImage != nullptr)
        sharedImage->sharedWith = nullptr;   // the image keeps the surface
    if (kind == kBitmap) {
        // Must run while the surface still exists: this is the last chance for the drawing to
        // reach the caller's buffer.
        quartzSynchroniseBitmap(this);
        auto& live = liveBitmapContexts();
        live.erase(std::remove(live.begin(), live.end(), this), live.end());
    }
    // A page still open is ended here, while the cairo context it needs is there.
    if (kind == kPDF && cairo != nullptr && pageOpen)
        cairo_show_page(cairo);
    if (cairo != nullptr)
        cairo_destroy(cairo);
    if (surface != nullptr) {
        if (kind == kPDF)
            cairo_surface_finish(surface);   // the document is written out now
        cairo_surface_destroy(surface);
    }
    // Let go last, after the document has been finished.
    quartzRelease(consumer);
}

// The current matrix applies first, then the flip. Quartz counts y upwards and cairo downwards, so
// y becomes pageHeight - y: on a page 600 high, 0 goes to 600 and 600 to 0. Pattern cells are not
// flipped, because the pattern they become is flipped as a whole.
cairo_matrix_t CGContext::userToDevice() const {
    cairo_matrix_t m = toCairo(state.ctm);
    if (flipped) {
        cairo_matrix_t flip;
        cairo_matrix_init(&flip, 1, 0, 0, -1, 0, pageHeight);
        cairo_matrix_multiply(&m, &m, &flip);
    }
    return m;
}

void CGContext::applyUserSpace() {
    const cairo_matrix_t m = userToDevice();
    cairo_set_matrix(cairo, &m);
}

// Makes the paint cairo's source. A pattern is built anew on each call, which runs its drawing
// callback again.
void CGContext::setSource(const QuartzPaint& paint) {
    if (paint.pattern == nullptr) {
        cairo_set_source_rgba(cairo, paint.rgba[0], paint.rgba[1], paint.rgba[2], paint.rgba[3]);
        return;
    }
    // Holds the flip alone and not the current matrix, so the tiles are laid out from the page's
    // origin.
    cairo_matrix_t defaultToDevice;
    cairo_matrix_init_identity(&defaultToDevice);
    if (flipped)
        cairo_matrix_init(&defaultToDevice, 1, 0, 0, -1, 0, pageHeight);
    cairo_pattern_t* source = patternSource(paint, defaultToDevice);
    if (source == nullptr) {
        // A pattern that cannot be built paints nothing. Leaving the source alone would paint with
        // whatever was set before.
        cairo_set_source_rgba(cairo, 0, 0, 0, 0);
        return;
    }
    cairo_matrix_t current;
    cairo_get_matrix(cairo, &current);
    cairo_identity_matrix(cairo);   // the pattern's matrix is locked to device space
    cairo_set_source(cairo, source);
    cairo_set_matrix(cairo, &current);
    cairo_pattern_destroy(source);
}

void CGContext::markDrawn() { dirty = true; }

// Asks whether the pixels may be changed, and must be called before drawing on the surface. If an
// image shares them, the answer is whether quartzUnshareImage could part the two; on false the
// callers give up the drawing.
bool CGContext::prepareToDraw() { return sharedImage == nullptr || quartzUnshareImage(sharedImage); }

CGContextRef CGContextRetain(CGContextRef context) { return quartzRetain(context); }

void CGContextRelease(CGContextRef context) { quartzRelease(context); }

// ---- graphics state

void CGContextSaveGState(CGContextRef context) {
    if (!usable(context))
        return;
    // The state is split: the pen, the dash, the clip and the matrix live in cairo, the colours
    // and the chain of clips in our own state. Both stacks must grow and shrink together.
    cairo_save(context->cairo);
    context->saved.push_back(context->state);
}

void CGContextRestoreGState(CGContextRef context) {
    // A restore without a save is ignored. Passed on, it would put the cairo context into an error
    // state that it does not leave.
    if (!usable(context) || context->saved.empty())
        return;
    cairo_restore(context->cairo);
    context->state = context->saved.back();
    context->saved.pop_back();
}

void CGContextSetInterpolationQuality(CGContextRef context, CGInterpolationQuality quality) {
    // Any quality but none permits smoothing; there are no finer grades.
    if (usable(context))
        context->state.interpolate = quality != kCGInterpolationNone;
}

void CGContextSetShouldAntialias(CGContextRef context, bool shouldAntialias) {
    if (!usable(context))
        return;
    context->state.antialias = shouldAntialias;
    cairo_set_antialias(context->cairo, shouldAntialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void CGContextTranslateCTM(CGContextRef context, CGFloat tx, CGFloat ty) {
    if (usable(context))
        CGContextConcatCTM(context, CGAffineTransformMakeTranslation(tx, ty));
}

void CGContextScaleCTM(CGContextRef context, CGFloat sx, CGFloat sy) {
    if (usable(context))
        CGContextConcatCTM(context, CGAffineTransformMakeScale(sx, sy));
}

void CGContextRotateCTM(CGContextRef context, CGFloat angle) {
    if (usable(context))
        CGContextConcatCTM(context, CGAffineTransformMakeRotation(angle));
}

void CGContextConcatCTM(CGContextRef context, CGAffineTransform transform) {
    if (!usable(context))
        return;
    // The new transform acts before the old one. After a translation by 10, a scale by 2 takes x =
    // 1 to 2 and then to 12.
    const CGAffineTransform next = CGAffineTransformConcat(transform, context->state.ctm);
    const double determinant = static_cast<double>(next.a) * next.d - static_cast<double>(next.b) * next.c;
    context->state.ctm = next;
    // cairo cannot take a flattening transform: it stays ours alone while it lasts.
    context->state.singular = determinant == 0.0 || !std::isfinite(determinant) ||
                              !finite({next.tx, next.ty});
    // While the flag is set cairo keeps the last matrix it could use. Restoring the graphics state
    // brings back the earlier matrix and flag together.
    if (!context->state.singular)
        context->applyUserSpace();
}

CGAffineTransform CGContextGetCTM(CGContextRef context) {
    return context == nullptr ? CGAffineTransformIdentity : context->state.ctm;
}

void CGContextSetLineWidth(CGContextRef context, CGFloat width) {
    // Zero is accepted. A negative, NaN or infinite width is ignored, and the width in force
    // stays.
    if (usable(context) && width >= 0 && std::isfinite(width))
        cairo_set_line_width(context->cairo, width);
}

void CGContextSetLineCap(CGContextRef context, CGLineCap cap) {
    if (!usable(context))
        return;
    cairo_set_line_cap(context->cairo, cap == kCGLineCapRound    ? CAIRO_LINE_CAP_ROUND
                                       : cap == kCGLineCapSquare ? CAIRO_LINE_CAP_SQUARE
                                                                 : CAIRO_LINE_CAP_BUTT);
}

void CGContextSetLineJoin(CGContextRef context, CGLineJoin join) {
    if (!usable(context))
        return;
    cairo_set_line_join(context->cairo, join == kCGLineJoinRound   ? CAIRO_LINE_JOIN_ROUND
                                        : join == kCGLineJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                                   : CAIRO_LINE_JOIN_MITER);
}

void CGContextSetMiterLimit(CGContextRef context, CGFloat limit) {
    if (usable(context) && limit > 0 && std::isfinite(limit))
        cairo_set_miter_limit(context->cairo, limit);
}

void CGContextSetLineDash(CGContextRef context, CGFloat phase, const CGFloat* lengths, std::size_t count) {
    if (!usable(context))
        return;
    std::vector<double> dashes;
    bool anyLength = false;
    // Null lengths skip the loop whatever the count, which ends as a solid line.
    for (std::size_t i = 0; lengths != nullptr && i < count; ++i) {
        // Negated so that NaN is refused as well. Nothing has been handed to cairo yet, so
        // returning midway leaves no half-set dash.
        if (!(lengths[i] >= 0) || !std::isfinite(lengths[i]))
            return;   // a negative length is refused; the dash stays as it was
        anyLength = anyLength || lengths[i] > 0;
        dashes.push_back(lengths[i]);
    }
    // All-zero lengths would put cairo into an error state for good: they mean solid here.
    if (!anyLength)
        dashes.clear();
    if (!std::isfinite(phase))
        phase = 0;
    // An empty list turns dashing off.
    cairo_set_dash(context->cairo, dashes.data(), static_cast<int>(dashes.size()), phase);
}

void CGContextSetRGBFillColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    // The lock is set for uncoloured pattern cells, whose callback must draw in the colour the
    // pattern was given. The other colour, space and pattern setters check it too.
    if (usable(context) && !context->colorsLocked)
        setColour(context->state.fill, red, green, blue, alpha);
}

void CGContextSetRGBStrokeColor(CGContextRef context, CGFloat red, CGFloat green, CGFloat blue, CGFloat alpha) {
    if (usable(context) && !context->colorsLocked)
        setColour(context->state.stroke, red, green, blue, alpha);
}

void CGContextSetFillColorSpace(CGContextRef context, CGColorSpaceRef space) {
    if (usable(context) && !context->colorsLocked)
        setSpace(context->state.fill, space);
}

void CGContextSetStrokeColorSpace(CGContextRef context, CGColorSpaceRef space) {
    if (usable(context) && !context->colorsLocked)
        setSpace(context->state.stroke, space);
}

void CGContextSetFillPattern(CGContextRef context, CGPatternRef pattern, const CGFloat* components) {
    if (usable(context) && !context->colorsLocked)
        setPattern(context->state.fill, pattern, components);
}

void CGContextSetStrokePattern(CGContextRef context, CGPatternRef pattern, const CGFloat* components) {
    if (usable(context) && !context->colorsLocked)
        setPattern(context->state.stroke, pattern, components);
}

void CGContextSetTextDrawingMode(CGContextRef context, CGTextDrawingMode mode) {
    if (usable(context))
        context->state.textMode = mode;
}

// ---- path construction

void CGContextBeginPath(CGContextRef context) {
    if (usable(context))
        cairo_new_path(context->cairo);
}

void CGContextMoveToPoint(CGContextRef context, CGFloat x, CGFloat y) {
    // With a singular matrix cairo still has the previous one, under which the point would land in
    // the wrong place; so points are dropped until the matrix can be used again.
    if (drawing(context) && finite({x, y}))
        cairo_move_to(context->cairo, x, y);
}

void CGContextAddLineToPoint(CGContextRef context, CGFloat x, CGFloat y) {
    if (drawing(context) && finite({x, y}))
        cairo_line_to(context->cairo, x, y);
}

void CGContextAddCurveToPoint(CGContextRef context, CGFloat cp1x, CGFloat cp1y, CGFloat cp2x, CGFloat cp2y,
                              CGFloat x, CGFloat y) {
    if (drawing(context) && finite({cp1x, cp1y, cp2x, cp2y, x, y}))
        cairo_curve_to(context->cairo, cp1x, cp1y, cp2x, cp2y, x, y);
}

void CGContextAddQuadCurveToPoint(CGContextRef context, CGFloat cpx, CGFloat cpy, CGFloat x, CGFloat y) {
    if (!drawing(context) || !finite({cpx, cpy, x, y}))
        return;
    appendQuad(context->cairo, CGPoint{cpx, cpy}, CGPoint{x, y});
}

void CGContextAddLines(CGContextRef context, const CGPoint* points, std::size_t count) {
    if (!drawing(context) || points == nullptr || count == 0)
        return;
    // Starts a new subpath, not joined to the current point. A single point therefore makes a move
    // and no line, and a point that is not finite is passed over, the next line running on from
    // the one before it.
    CGContextMoveToPoint(context, points[0].x, points[0].y);
    for (std::size_t i = 1; i < count; ++i)
        CGContextAddLineToPoint(context, points[i].x, points[i].y);
}

void CGContextAddRect(CGContextRef context, CGRect rect) {
    if (drawing(context) && finite({rect.origin.x, rect.origin.y, rect.size.width, rect.size.height}))
        cairo_rectangle(context->cairo, rect.origin.x, rect.origin.y, rect.size.width, rect.size.height);
}

void CGContextAddPath(CGContextRef context, CGPathRef path) {
    if (drawing(context) && path != nullptr)
        appendPath(context->cairo, path);
}

void CGContextClosePath(CGContextRef context) {
    // Takes no coordinates, so it also works while the matrix is singular.
    if (usable(context))
        cairo_close_path(context->cairo);
}

// ---- painting and clipping

void CGContextFillPath(CGContextRef context) {
    if (usable(context))
        paintPath(context, context->state.fill, false, CAIRO_FILL_RULE_WINDING);
}

void CGContextEOFillPath(CGContextRef context) {
    if (usable(context))
        paintPath(context, context->state.fill, false, CAIRO_FILL_RULE_EVEN_ODD);
}

void CGContextStrokePath(CGContextRef context) {
    if (usable(context))
        paintPath(context, context->state.stroke, true, CAIRO_FILL_RULE_WINDING);
}

void CGContextFillRect(CGContextRef context, CGRect rect) {
    if (!usable(context))
        return;
    // The path under construction stays as it was: painting uses up just the rectangle, and the
    // keeper puts the rest back on return.
    QuartzPathKeeper keeper(context->cairo);
    CGContextAddRect(context, rect);
    paintPath(context, context->state.fill, false, CAIRO_FILL_RULE_WINDING);
}

void CGContextStrokeRect(CGContextRef context, CGRect rect) {
    if (!usable(context))
        return;
    QuartzPathKeeper keeper(context->cairo);
    CGContextAddRect(context, rect);
    paintPath(context, context->state.stroke, true, CAIRO_FILL_RULE_WINDING);
}

void CGContextClearRect(CGContextRef context, CGRect rect) {
    // Documents are left out, so what was drawn on a page stays there.
    if (!drawing(context) || context->kind == CGContext::kPDF || !context->prepareToDraw())
        return;
    QuartzPathKeeper keeper(context->cairo);
    cairo_save(context->cairo);
    // The clear operator makes the covered pixels transparent whatever the source is. The save and
    // restore around it bring the usual operator back.
    cairo_set_operator(context->cairo, CAIRO_OPERATOR_CLEAR);
    CGContextAddRect(context, rect);
    cairo_fill(context->cairo);
    cairo_restore(context->cairo);
    context->markDrawn();
}

void CGContextClip(CGContextRef context) { clipPath(context, CAIRO_FILL_RULE_WINDING); }

void CGContextEOClip(CGContextRef context) { clipPath(context, CAIRO_FILL_RULE_EVEN_ODD); }

void CGContextClipToRect(CGContextRef context, CGRect rect) {
    if (!usable(context))
        return;
    // Without the keeper, the path under construction would become part of the clip and then be
    // lost.
    QuartzPathKeeper keeper(context->cairo);
    CGContextAddRect(context, rect);
    clipPath(context, CAIRO_FILL_RULE_WINDING);
}

void CGContextDrawImage(CGContextRef context, CGRect rect, CGImageRef image) {
    // Empty images are turned away here, since the scales below divide by the width and height.
    if (!drawing(context) || image == nullptr || image->width == 0 || image->height == 0)
        return;
    cairo_t* cairo = context->cairo;
    cairo_save(cairo);
    // quartzPaintImage paints this source through the stencil when the fill is a pattern, so it
    // has to be set before the call.
    if (image->isMask)
        context->setSource(context->state.fill);
    // Row 0 at the rectangle's top (greatest y), the last row at its bottom.
    cairo_translate(cairo, rect.origin.x, static_cast<double>(rect.origin.y) + rect.size.height);
    // A 100 x 50 image in a rectangle at (10, 20) of size 200 x 100 has its origin moved to (10,
    // 120) and is scaled by 2 and -2. Row 0 then starts at y = 120, and the lower edge of the last
    // row falls on 120 - 100 = 20.
    const double sx = static_cast<double>(rect.size.width) / static_cast<double>(image->width);
    const double sy = static_cast<double>(rect.size.height) / static_cast<double>(image->height);
    // A scale of 0 would give cairo a matrix without an inverse, which puts it into an error
    // state.
    if (sx != 0 && sy != 0) {
        cairo_scale(cairo, sx, -sy);
        quartzPaintImage(context, image);
    }
    // Also undoes the clip and the source that quartzPaintImage leaves behind.
    cairo_restore(cairo);
}

void CGContextDrawShading(CGContextRef context, CGShadingRef shading) {
    if (!drawing(context) || shading == nullptr || shading->function == nullptr || !context->prepareToDraw())
        return;
    cairo_pattern_t* gradient =
        shading->radial ? cairo_pattern_create_radial(shading->start.x, shading->start.y, shading->startRadius,
                                                      shading->end.x, shading->end.y, shading->endRadius)
                        : cairo_pattern_create_linear(shading->start.x, shading->start.y, shading->end.x,
                                                      shading->end.y);
    // The function sampled finely enough for piecewise-linear colour stops to look the same.
    constexpr int kSamples = 256;
    const CGFunction* function = shading->function;
    // Both ends are sampled, which makes 257 stops.
    for (int i = 0; i <= kSamples; ++i) {
        const double offset = static_cast<double>(i) / kSamples;
        // Maps the offset onto the function's domain: with a domain from 0 to 2, sample 64 has
        // offset 0.25 and t = 0.5.
        const auto t = static_cast<CGFloat>(function->domain[0] + (function->domain[1] - function->domain[0]) * offset);
        const std::vector<CGFloat> out = function->evaluate(t);
        const std::size_t n = function->rangeDimension;
        // The number of outputs decides their meaning: one is gray, two are gray and alpha, three
        // are RGB, four are RGB and alpha. The function must yield at least one value.
        const double red = out[0];
        const double green = n >= 3 ? out[1] : red;
        const double blue = n >= 3 ? out[2] : red;
        const double alpha = n >= 4 ? out[3] : n == 2 ? out[1] : 1.0;
        cairo_pattern_add_color_stop_rgba(gradient, offset, red, green, blue, alpha);
    }
    cairo_pattern_set_extend(gradient, shading->extendStart || shading->extendEnd ? CAIRO_EXTEND_PAD
                                                                                  : CAIRO_EXTEND_NONE);
    cairo_save(context->cairo);
    cairo_set_source(context->cairo, gradient);
    // Painting covers the whole clip in force, so a caller that wants the shading inside a shape
    // has to clip to it first.
    cairo_paint(context->cairo);
    cairo_restore(context->cairo);
    cairo_pattern_destroy(gradient);
    context->markDrawn();
}
