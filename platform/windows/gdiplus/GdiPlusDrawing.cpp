// Drawing contexts of the drawing-interface stand-in: rendering modes, clip regions kept
// as a rectangle or a coverage mask, world transforms, and the drawing calls.
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/gdiplus/GdiPlusInternal.h"

#include "macos/QuartzLongStrokes.h"

#include <algorithm>
#include <cmath>

namespace Gdiplus {

using detail::ClipState;

// Draws onto an image's cairo surface through GDI+-style calls, holding one cairo context, a world
// transform and a clip between calls. Shape, image and text calls check their arguments, then hand
// a lambda to paint, which brackets it with the clip, the transform and the antialias setting and
// restores the context afterwards. Clips are kept in surface pixels, as a rectangle while that is
// enough and otherwise as an A8 coverage mask, so a later transform change does not move a clip
// already set. Without a usable surface the context stays null and drawing calls with valid
// arguments return WrongState. The image must outlive the Graphics, whose destructor still uses
// it.
struct Graphics::State {
    cairo_t* cr = nullptr;
    cairo_matrix_t world;
    ClipState clip;
    ~State() {
        if (cr)
            cairo_destroy(cr);
    }
};

namespace {

// A new cairo image surface starts zeroed, so a fresh mask covers nothing until something is drawn
// into it. The shared pointer releases it through cairo_surface_destroy, which lets several clip
// states hold the same mask.
std::shared_ptr<cairo_surface_t> newMask(int width, int height) {
    cairo_surface_t* made = cairo_image_surface_create(CAIRO_FORMAT_A8, width, height);
    return std::shared_ptr<cairo_surface_t>(made, cairo_surface_destroy);
}

// The clip as a mask of the surface's size.
std::shared_ptr<cairo_surface_t> maskOf(const ClipState& clip, int width, int height) {
    // The clip's own mask is handed back without a copy, so callers may read it but must not draw
    // into it.
    if (clip.kind == ClipState::Kind::kMask)
        return clip.mask;
    // An infinite clip becomes a fully covered mask of the given size, and a rectangle covers just
    // its own area. Both are in surface pixels, with no world transform applied.
    auto mask = newMask(width, height);
    cairo_t* cr = cairo_create(mask.get());
    if (clip.kind == ClipState::Kind::kRect)
        cairo_rectangle(cr, clip.x, clip.y, clip.w, clip.h);
    else
        cairo_rectangle(cr, 0, 0, width, height);
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    return mask;
}

// The comparison is exact, with no tolerance. A rotation by 360 degrees leaves a tiny sine term
// and so does not count as identity; SetClip then takes the path route instead of the rectangle
// one.
bool isIdentity(const cairo_matrix_t& m) {
    return m.xx == 1 && m.yx == 0 && m.xy == 0 && m.yy == 1 && m.x0 == 0 && m.y0 == 0;
}

// The existing clip is the destination and the new shape is the source. Exclude therefore keeps
// the old clip where the shape is absent (DEST_OUT), while Complement keeps the shape where the
// old clip is absent (OUT). Swapping the two layers in combineClip would exchange these two
// results.
cairo_operator_t operatorOf(CombineMode mode) {
    switch (mode) {
    case CombineModeIntersect: return CAIRO_OPERATOR_DEST_IN;
    case CombineModeUnion: return CAIRO_OPERATOR_OVER;
    case CombineModeXor: return CAIRO_OPERATOR_XOR;
    case CombineModeExclude: return CAIRO_OPERATOR_DEST_OUT;
    case CombineModeComplement: return CAIRO_OPERATOR_OUT;
    default: return CAIRO_OPERATOR_SOURCE;
    }
}

} // namespace

Region::Region() : mState(std::make_unique<ClipState>()) {}
// Defined here, where ClipState is a complete type, because destroying the unique_ptr needs its
// full definition.
Region::~Region() = default;
bool Region::IsInfinite() const { return mState->kind == ClipState::Kind::kInfinite; }

Graphics::Graphics(Image* image) : mImage(image), mState(std::make_unique<State>()) {
    // Set before the early return below, since cairo_matrix_t has no initial values of its own and
    // the transform calls work on it even when there is no context.
    cairo_matrix_init_identity(&mState->world);
    if (!image || !image->surface() || !image->surface()->ok()) {
        // A null image gives InvalidParameter, an image that reports an error passes that error
        // on, and an image that reports Ok but has no usable surface gives WrongState.
        mLastStatus = image ? image->GetLastStatus() == Ok ? WrongState : image->GetLastStatus() : InvalidParameter;
        return;
    }
    mState->cr = cairo_create(image->surface()->surface);
    // This base setting is in force when paint applies a rectangular clip, so that clip gets hard
    // edges whatever the smoothing mode. The drawing itself gets its own setting later in paint.
    cairo_set_antialias(mState->cr, CAIRO_ANTIALIAS_NONE);
}

// The caller owns the returned object. A bad image still yields an object rather than null, with
// the failure recorded in mLastStatus.
Graphics* Graphics::FromImage(Image* image) { return new Graphics(image); }

Graphics::~Graphics() {
    // Pending drawing is flushed to the surface while the context still exists. The context is
    // then destroyed before endRecording, so the image ends its recording with no context from
    // this object still attached.
    if (mState->cr)
        cairo_surface_flush(mImage->surface()->surface);
    mState.reset();
    if (mImage)
        mImage->endRecording();
}

// Runs one drawing step inside the clip and the world transform.
template <class Paint>
Status Graphics::paint(Paint&& work) {
    // Stands in for a surface check in the callers: a context exists just when the constructor
    // found a usable surface.
    if (!mState->cr)
        return WrongState;
    cairo_t* cr = mState->cr;
    // Save and restore cover the clip, matrix, source and operator, but cairo does not treat the
    // current path as part of that state. Work that builds a path has to consume it with a fill or
    // stroke, or it would join the next call's path.
    cairo_save(cr);
    const ClipState& clip = mState->clip;
    if (clip.kind == ClipState::Kind::kRect) {
        // Applied before the world matrix is set, because the clip is already in surface pixels.
        // Setting the matrix first would transform the clip a second time.
        cairo_rectangle(cr, clip.x, clip.y, clip.w, clip.h);
        cairo_clip(cr);
    } else if (clip.kind == ClipState::Kind::kMask) {
        // With a mask clip the work draws into a temporary group, which is composited through the
        // mask once the work is done. This gives partial coverage at soft mask edges, which a
        // rectangle clip cannot express.
        cairo_push_group(cr);
    }
    cairo_set_matrix(cr, &mState->world);
    cairo_set_antialias(cr, mSmoothing == SmoothingModeAntiAlias || mSmoothing == SmoothingModeHighQuality
                                ? CAIRO_ANTIALIAS_GRAY
                                : CAIRO_ANTIALIAS_NONE);
    const Status status = work(cr);
    if (clip.kind == ClipState::Kind::kMask) {
        // The finished group becomes the source, and the mask is laid at the surface origin under
        // an identity matrix so that its pixels line up one to one with the surface.
        cairo_pop_group_to_source(cr);
        cairo_identity_matrix(cr);
        cairo_mask_surface(cr, clip.mask.get(), 0, 0);
    }
    cairo_restore(cr);
    return status;
}

Status Graphics::Clear(const Color& color) {
    return paint([&](cairo_t* cr) {
        // SOURCE replaces the pixels instead of blending, so a translucent colour overwrites what
        // the context held. cairo_paint fills the whole clip and is not shaped by the world
        // transform.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        detail::setSourceColor(cr, color);
        cairo_paint(cr);
        return Ok;
    });
}

Status Graphics::SetPageUnit(Unit unit) {
    mPageUnit = unit;
    return Ok;
}

// Takes effect from the next call on: paint reads the mode for drawing, and SetClip reads it when
// it turns a path into a mask. Masks already built keep their edges.
Status Graphics::SetSmoothingMode(SmoothingMode mode) {
    mSmoothing = mode;
    return Ok;
}

Status Graphics::SetTextRenderingHint(TextRenderingHint hint) {
    mTextHint = hint;
    return Ok;
}

Status Graphics::SetInterpolationMode(InterpolationMode mode) {
    mInterpolation = mode;
    return Ok;
}

// Clips ------------------------------------------------------------------------------------------

Status Graphics::combineClip(const ClipState& shape, CombineMode mode) {
    // Also guards the uses of mImage->surface() below, which rely on the constructor having
    // accepted the surface.
    if (!mState->cr)
        return WrongState;
    ClipState& clip = mState->clip;
    if (mode == CombineModeReplace) {
        // Copying the state shares the mask pointer. That holds up because combining builds a new
        // mask rather than drawing into an old one, so a Region that holds the same mask keeps its
        // shape.
        clip = shape;
        return Ok;
    }
    // An infinite clip counts as a rectangle here. Intersecting two such shapes gives another one,
    // so no mask is needed; the remaining modes can yield shapes that are not rectangles and go
    // through masks.
    const bool bothRects = shape.kind != ClipState::Kind::kMask && clip.kind != ClipState::Kind::kMask;
    if (mode == CombineModeIntersect && bothRects) {
        if (shape.kind == ClipState::Kind::kInfinite)
            return Ok;
        if (clip.kind == ClipState::Kind::kInfinite) {
            clip = shape;
            return Ok;
        }
        // Clip (0, 0, 100, 50) with shape (80, 10, 60, 60) gives l = 80, t = 10, r = 100, b = 50,
        // hence (80, 10, 20, 40). For rectangles that do not meet, r - l or b - t is negative and
        // is raised to zero, leaving an empty rectangle that clips everything away.
        const double l = std::max(clip.x, shape.x), t = std::max(clip.y, shape.y);
        const double r = std::min(clip.x + clip.w, shape.x + shape.w), b = std::min(clip.y + clip.h, shape.y + shape.h);
        clip.x = l;
        clip.y = t;
        clip.w = std::max(0.0, r - l);
        clip.h = std::max(0.0, b - t);
        return Ok;
    }
    const int w = mImage->surface()->width, h = mImage->surface()->height;
    auto result = newMask(w, h);
    cairo_t* cr = cairo_create(result.get());
    // The old clip is copied in first with SOURCE, then the shape is combined on top with the
    // mode's operator. cairo's source pattern keeps its own reference to the surface, so a
    // temporary mask from maskOf may go out of scope after the statement.
    cairo_set_source_surface(cr, maskOf(clip, w, h).get(), 0, 0);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_set_operator(cr, operatorOf(mode));
    cairo_set_source_surface(cr, maskOf(shape, w, h).get(), 0, 0);
    cairo_paint(cr);
    cairo_destroy(cr);
    clip.kind = ClipState::Kind::kMask;
    clip.mask = result;
    return Ok;
}

Status Graphics::SetClip(const RectF& rect, CombineMode mode) {
    if (!mState->cr)
        return WrongState;
    // Without a transform the rectangle is already in surface pixels and can stay a rectangle.
    // With one it may be rotated, so it goes through the path version and becomes a mask.
    if (isIdentity(mState->world)) {
        ClipState shape;
        shape.kind = ClipState::Kind::kRect;
        shape.x = rect.X;
        shape.y = rect.Y;
        // A negative size is treated as zero, which makes an empty shape rather than one extending
        // to the left or upwards.
        shape.w = std::max<REAL>(0, rect.Width);
        shape.h = std::max<REAL>(0, rect.Height);
        return combineClip(shape, mode);
    }
    GraphicsPath path;
    path.AddRectangle(rect);
    return SetClip(&path, mode);
}

Status Graphics::SetClip(const Rect& rect, CombineMode mode) {
    return SetClip(RectF{static_cast<REAL>(rect.X), static_cast<REAL>(rect.Y), static_cast<REAL>(rect.Width),
                         static_cast<REAL>(rect.Height)},
                   mode);
}

Status Graphics::SetClip(const GraphicsPath* path, CombineMode mode) {
    if (!path)
        return InvalidParameter;
    if (!mState->cr)
        return WrongState;
    ClipState shape;
    shape.kind = ClipState::Kind::kMask;
    shape.mask = newMask(mImage->surface()->width, mImage->surface()->height);
    cairo_t* cr = cairo_create(shape.mask.get());
    cairo_set_antialias(cr, mSmoothing == SmoothingModeAntiAlias ? CAIRO_ANTIALIAS_GRAY : CAIRO_ANTIALIAS_NONE);
    // The transform is baked into the mask at this point, so the stored clip is in surface pixels
    // like the other kinds.
    cairo_set_matrix(cr, &mState->world);
    detail::appendPath(cr, *path);
    cairo_set_fill_rule(cr, detail::fillRule(path->GetFillMode()));
    cairo_set_source_rgba(cr, 0, 0, 0, 1);
    cairo_fill(cr);
    cairo_destroy(cr);
    return combineClip(shape, mode);
}

Status Graphics::SetClip(const Region* region, CombineMode mode) {
    if (!region)
        return InvalidParameter;
    return combineClip(region->state(), mode);
}

Status Graphics::GetClip(Region* region) const {
    if (!region)
        return InvalidParameter;
    // Copies the present clip into the region, already in surface pixels. Passing the region to
    // SetClip later restores it without applying whatever transform is then current.
    region->state() = mState->clip;
    return Ok;
}

Status Graphics::ResetClip() {
    mState->clip = ClipState{};
    return Ok;
}

// Transforms ---------------------------------------------------------------------------------------

Status Graphics::TranslateTransform(REAL dx, REAL dy, MatrixOrder order) {
    cairo_matrix_t step;
    cairo_matrix_init_translate(&step, dx, dy);
    if (order == MatrixOrderPrepend)
        cairo_matrix_multiply(&mState->world, &step, &mState->world);
    else
        cairo_matrix_multiply(&mState->world, &mState->world, &step);
    return Ok;
}

Status Graphics::RotateTransform(REAL degrees, MatrixOrder order) {
    cairo_matrix_t step;
    // cairo takes radians, so 90 degrees becomes about 1.571. A positive angle turns the positive
    // x axis towards the positive y axis, which looks clockwise on a surface whose y grows
    // downwards.
    cairo_matrix_init_rotate(&step, degrees * M_PI / 180.0);
    if (order == MatrixOrderPrepend)
        cairo_matrix_multiply(&mState->world, &step, &mState->world);
    else
        cairo_matrix_multiply(&mState->world, &mState->world, &step);
    return Ok;
}

Status Graphics::ResetTransform() {
    cairo_matrix_init_identity(&mState->world);
    return Ok;
}

// Shapes ------------------------------------------------------------------------------------------

namespace {

cairo_line_cap_t capOf(LineCap cap) {
    switch (cap) {
    case LineCapSquare: return CAIRO_LINE_CAP_SQUARE;
    case LineCapRound: return CAIRO_LINE_CAP_ROUND;
    default: return CAIRO_LINE_CAP_BUTT;
    }
}

// The pen onto the context: a dashed line takes the dash cap at every dash end.
void applyPen(cairo_t* cr, const Pen& pen) {
    // A zero or negative width is drawn as 1 unit wide. The unit is that of the world transform,
    // as paint sets the matrix before this runs.
    const double width = pen.GetWidth() > 0 ? pen.GetWidth() : 1.0;
    cairo_set_line_width(cr, width);
    const std::vector<double> dashes = pen.dashLengths();
    if (dashes.empty()) {
        // cairo has a single cap setting for both ends of a line, and the pen's start cap supplies
        // it.
        cairo_set_line_cap(cr, capOf(pen.GetStartCap()));
    } else {
        // The offset is counted in pen widths and scaled here, so an offset of 2 on a pen 3 wide
        // starts 6 units into the pattern. The dash lengths are passed on as dashLengths gives
        // them.
        cairo_set_dash(cr, dashes.data(), static_cast<int>(dashes.size()), pen.GetDashOffset() * width);
        cairo_set_line_cap(cr, pen.GetDashCap() == DashCapRound ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
    }
    switch (pen.GetLineJoin()) {
    case LineJoinBevel: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
    case LineJoinRound: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
    default: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
    }
    cairo_set_miter_limit(cr, std::max<double>(1.0, pen.GetMiterLimit()));
    cairo_pattern_t* source = pen.GetBrush()->createPattern();
    // The context takes its own reference, so the one from createPattern is dropped right after.
    // The pattern is fixed to the matrix in force at this moment, so brushes follow the world
    // transform.
    cairo_set_source(cr, source);
    cairo_pattern_destroy(source);
}

void useBrush(cairo_t* cr, const Brush& brush) {
    cairo_pattern_t* source = brush.createPattern();
    cairo_set_source(cr, source);
    cairo_pattern_destroy(source);
}

// A long line is stroked the way the Quartz stand-in strokes one: reduced to what its pixels
// show, in pieces (see QuartzLongStrokes.h).
void strokeCurrentPath(cairo_t* cr) {
    if (!strokeLongPath(cr))
        cairo_stroke(cr);
}

template <class P>
void addPoints(cairo_t* cr, const P* points, INT count, bool close) {
    cairo_move_to(cr, points[0].X, points[0].Y);
    for (INT i = 1; i < count; ++i)
        cairo_line_to(cr, points[i].X, points[i].Y);
    if (close)
        cairo_close_path(cr);
}

} // namespace

Status Graphics::DrawLine(const Pen* pen, REAL x1, REAL y1, REAL x2, REAL y2) {
    if (!pen)
        return InvalidParameter;
    return paint([&](cairo_t* cr) {
        cairo_move_to(cr, x1, y1);
        cairo_line_to(cr, x2, y2);
        applyPen(cr, *pen);
        cairo_stroke(cr);
        return Ok;
    });
}

namespace {

// Whole-number points as the float forms take them.
std::vector<PointF> floatsOf(const Point* points, INT count) {
    std::vector<PointF> out;
    for (INT i = 0; points && i < count; ++i)
        out.push_back(PointF{static_cast<REAL>(points[i].X), static_cast<REAL>(points[i].Y)});
    return out;
}

} // namespace

Status Graphics::DrawLines(const Pen* pen, const Point* points, INT count) {
    // The temporary vector lives until the end of the full expression, so its data stays valid
    // throughout the forwarded call. Null is passed on as null, and a count of zero or less gives
    // an empty vector, leaving the float version to reject both.
    return DrawLines(pen, points ? floatsOf(points, count).data() : nullptr, count);
}

Status Graphics::DrawPolygon(const Pen* pen, const Point* points, INT count) {
    return DrawPolygon(pen, points ? floatsOf(points, count).data() : nullptr, count);
}

Status Graphics::FillPolygon(const Brush* brush, const Point* points, INT count, FillMode mode) {
    return FillPolygon(brush, points ? floatsOf(points, count).data() : nullptr, count, mode);
}

Status Graphics::DrawLine(const Pen* pen, INT x1, INT y1, INT x2, INT y2) {
    return DrawLine(pen, static_cast<REAL>(x1), static_cast<REAL>(y1), static_cast<REAL>(x2), static_cast<REAL>(y2));
}

Status Graphics::DrawLines(const Pen* pen, const PointF* points, INT count) {
    if (!pen || !points || count < 2)
        return InvalidParameter;
    return paint([&](cairo_t* cr) {
        addPoints(cr, points, count, false);
        applyPen(cr, *pen);
        strokeCurrentPath(cr);
        return Ok;
    });
}


Status Graphics::DrawPolygon(const Pen* pen, const PointF* points, INT count) {
    if (!pen || !points || count < 2)
        return InvalidParameter;
    return paint([&](cairo_t* cr) {
        addPoints(cr, points, count, true);
        applyPen(cr, *pen);
        strokeCurrentPath(cr);
        return Ok;
    });
}


Status Graphics::FillPolygon(const Brush* brush, const PointF* points, INT count, FillMode mode) {
    if (!brush || !points || count < 2)
        return InvalidParameter;
    return paint([&](cairo_t* cr) {
        addPoints(cr, points, count, true);
        cairo_set_fill_rule(cr, detail::fillRule(mode));
        useBrush(cr, *brush);
        cairo_fill(cr);
        return Ok;
    });
}


Status Graphics::DrawPath(const Pen* pen, const GraphicsPath* path) {
    if (!pen || !path)
        return InvalidParameter;
    return paint([&](cairo_t* cr) {
        detail::appendPath(cr, *path);
        applyPen(cr, *pen);
        strokeCurrentPath(cr);
        return Ok;
    });
}

Status Graphics::FillPath(const Brush* brush, const GraphicsPath* path) {
    if (!brush || !path)
        return InvalidParameter;
    return paint([&](cairo_t* cr) {
        detail::appendPath(cr, *path);
        cairo_set_fill_rule(cr, detail::fillRule(path->GetFillMode()));
        useBrush(cr, *brush);
        cairo_fill(cr);
        return Ok;
    });
}

Status Graphics::FillRectangle(const Brush* brush, REAL x, REAL y, REAL width, REAL height) {
    if (!brush)
        return InvalidParameter;
    return paint([&](cairo_t* cr) {
        cairo_rectangle(cr, x, y, width, height);
        useBrush(cr, *brush);
        cairo_fill(cr);
        return Ok;
    });
}

Status Graphics::FillRectangle(const Brush* brush, INT x, INT y, INT width, INT height) {
    return FillRectangle(brush, static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(width),
                         static_cast<REAL>(height));
}

// Images -------------------------------------------------------------------------------------------

Status Graphics::DrawImage(Image* image, const RectF& d, REAL srcX, REAL srcY, REAL srcWidth, REAL srcHeight, Unit) {
    // Written as a negated comparison so that a NaN source size is rejected along with zero and
    // negative ones.
    if (!image || !image->surface() || !image->surface()->ok() || !(srcWidth > 0) || !(srcHeight > 0))
        return InvalidParameter;
    // An image cannot be drawn onto itself, as the same surface would be read and written at once.
    if (image == mImage)
        return InvalidParameter;
    // Finishes pending drawing on the source so that its pixels are up to date before they are
    // read.
    cairo_surface_flush(image->surface()->surface);
    return paint([&](cairo_t* cr) {
        cairo_pattern_t* pattern = cairo_pattern_create_for_surface(image->surface()->surface);
        cairo_matrix_t m;
        // A cairo pattern matrix maps destination to source, the reverse of the drawing direction,
        // and the step added last acts first. With source x 10 and width 50 drawn to x 100 and
        // width 200, destination 200 becomes 100 after the move, 25 after the scale and 35 after
        // the source offset.
        cairo_matrix_init_translate(&m, srcX, srcY);
        cairo_matrix_scale(&m, srcWidth / d.Width, srcHeight / d.Height);
        cairo_matrix_translate(&m, -d.X, -d.Y);
        cairo_pattern_set_matrix(pattern, &m);
        // Samples beyond the image repeat its edge pixels, so a scaled image does not fade into
        // transparency along its border.
        cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
        cairo_pattern_set_filter(pattern, mInterpolation == InterpolationModeNearestNeighbor ? CAIRO_FILTER_NEAREST
                                                                                             : CAIRO_FILTER_GOOD);
        cairo_set_source(cr, pattern);
        cairo_pattern_destroy(pattern);
        cairo_rectangle(cr, d.X, d.Y, d.Width, d.Height);
        cairo_fill(cr);
        return Ok;
    });
}

Status Graphics::DrawImage(Image* image, const RectF& destination) {
    if (!image)
        return InvalidParameter;
    // The whole image is the source, so the destination rectangle alone sets the scale.
    return DrawImage(image, destination, 0, 0, static_cast<REAL>(image->GetWidth()),
                     static_cast<REAL>(image->GetHeight()), UnitPixel);
}

Status Graphics::DrawImage(Image* image, INT x, INT y) {
    if (!image)
        return InvalidParameter;
    return DrawImage(image, RectF{static_cast<REAL>(x), static_cast<REAL>(y), static_cast<REAL>(image->GetWidth()),
                                  static_cast<REAL>(image->GetHeight())});
}

} // namespace Gdiplus

// Text ---------------------------------------------------------------------------------------------

namespace Gdiplus {

namespace {

// The padding a non-typographic format adds on each side of a line, in ems.
constexpr double kDefaultFormatPadding = 1.0 / 6.0;

} // namespace

Status Graphics::DrawString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                            const StringFormat* format, const Brush* brush) {
    if (!text || !font || !brush)
        return InvalidParameter;
    if (font->GetLastStatus() != Ok)
        return font->GetLastStatus();
    const std::string utf8 = detail::utf8Of(text, length);
    // A null format counts as non-typographic and gets the padding.
    const double pad = format && format->isTypographic() ? 0.0 : kDefaultFormatPadding * font->pixelSize();
    const bool antialias = mTextHint != TextRenderingHintSingleBitPerPixelGridFit &&
                           mTextHint != TextRenderingHintSingleBitPerPixel;
    return paint([&](cairo_t* cr) {
        useBrush(cr, *brush);
        // The status of the text drawing is returned through paint, so a failure there reaches the
        // caller after the context has been restored.
        return detail::showText(cr, *font, utf8, origin.X + pad, origin.Y, antialias);
    });
}

Status Graphics::MeasureString(const WCHAR* text, INT length, const Font* font, const PointF& origin,
                               const StringFormat* format, RectF* box) const {
    if (!text || !font || !box)
        return InvalidParameter;
    if (font->GetLastStatus() != Ok)
        return font->GetLastStatus();
    const double pad = format && format->isTypographic() ? 0.0 : kDefaultFormatPadding * font->pixelSize();
    // Measured from the font and text alone, without the world transform. If no advance is
    // available the box is left untouched; otherwise an advance of 30 with a padding of 2 gives a
    // width of 34, and the height is one line's spacing whatever the text.
    const std::optional<double> advance = detail::measureAdvance(*font, detail::utf8Of(text, length));
    if (!advance)
        return GenericError;
    *box = RectF{origin.X, origin.Y, static_cast<REAL>(*advance + 2 * pad),
                 static_cast<REAL>(font->lineSpacingPixels())};
    return Ok;
}

} // namespace Gdiplus
