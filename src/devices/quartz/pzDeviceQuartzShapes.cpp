// Lines, line arrays, polygons and paths of the Quartz device, their strokes, the clip
// operations and the selection knobs.
#include "devices/quartz/pzDeviceQuartz_OLD.h"

#include "devices/quartz/pzQuartzStamps.h"
#include "devices/quartz/pzQuartzSupport.h"

#include "errors/pzError.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "values/pzPoint.h"
#include "values/pzRect.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

using Trelvin::pzRect2D;

// Outlines grow their mapping rectangle so that a gradient or texture covers the stroke.
constexpr double kLineGrowth = 0.707;
// Multiplied by the line width before it reaches mappingRect: a polygon or path outline of width 2
// asks for a growth of 8, a line of width 2 for about 1.41.
constexpr double kOutlineGrowth = 4.0;
constexpr float kKnobHalfSize = 3.0f;
constexpr CGFloat kKnobOutlineGray = 0.5;
// pushClip doubles this, so the rectangle it cuts a path out of runs from -64000 to 64000 on both
// axes.
constexpr float kClipRange = 32000.0f;
// setClipRect leaves the clip alone when a side is shorter than this, which takes in zero and
// negative widths and heights.
constexpr float kMinClipExtent = 1e-10f;

// Verbs carry no coordinates themselves. Their points are taken in order from the two parallel
// coordinate arrays: none for a close, one for a move or a line, two for a quadratic, three for a
// cubic.
constexpr std::int16_t kVerbClose = 1;
constexpr std::int16_t kVerbMoveTo = 2;
constexpr std::int16_t kVerbLineTo = 3;
constexpr std::int16_t kVerbQuadraticTo = 4;
constexpr std::int16_t kVerbCubicTo = 5;

// The mapping rectangle of a shape: its bounds, grown by growth times the line width when
// there are bounds; the empty rectangle without.
pzRect2D mappingRect(const float* bounds, double growth) {
    if (!bounds)
        return pzRect2D(0.0, 0.0, 0.0, 0.0);
    // Bounds are left, top, right, bottom, while the rectangle takes a position and a size: {10,
    // 20, 110, 70} becomes 100 by 50 at (10, 20).
    pzRect2D rect(bounds[0], bounds[1], static_cast<float>(bounds[2] - bounds[0]),
                  static_cast<float>(bounds[3] - bounds[1]));
    if (growth != 0.0)
        rect.indent(-growth);
    return rect;
}

// The shorter array decides, so a coordinate without its partner is ignored: five xs and four ys
// make four points.
std::size_t pointCount(const std::vector<float>& xs, const std::vector<float>& ys) {
    return std::min(xs.size(), ys.size());
}

} // namespace

// Paths ----------------------------------------------------------------------------------

void pzDeviceQuartz_OLD::createPath() {
    // mPath owns its reference, so a path left from before must be released here or its pointer
    // would be lost.
    deletePath();
    mPath = CGPathCreateMutable();
}

void pzDeviceQuartz_OLD::deletePath() {
    if (mPath)
        CGPathRelease(mPath);
    // Clearing the pointer lets deletePath run again without a second release, as happens whenever
    // createPath follows it.
    mPath = nullptr;
}

namespace {

// How many line verbs follow verbs[from], each with its point there (k: verbs[from]'s point).
std::size_t lineRun(const std::vector<std::int16_t>& verbs, std::size_t from, std::size_t k, std::size_t n) {
    std::size_t run = 0;
    // The last test keeps the run within the points that exist. For verbs move, line, line, close
    // with from and k at 0, three points give a run of 2, but two points give only 1, and the
    // second line then ends the path in setUpPath.
    while (from + 1 + run < verbs.size() && verbs[from + 1 + run] == kVerbLineTo && k + 1 + run < n)
        ++run;
    return run;
}

} // namespace

// The path ends at the last verb whose points are all there. A move followed by lines (a
// chart's series, thousands of points) goes in as one run, so the path is sized once.
void pzDeviceQuartz_OLD::setUpPath(const Verbs& verbs, const Coords& xs, const Coords& ys, float dx, float dy) {
    const std::size_t n = pointCount(xs, ys);
    std::size_t k = 0;
    // The offset is added in float and only the sum is widened. Both lambdas index without a
    // check, so the test against n below has to come before any use of them.
    const auto x = [&](std::size_t i) { return static_cast<CGFloat>(dx + xs[i]); };
    const auto y = [&](std::size_t i) { return static_cast<CGFloat>(dy + ys[i]); };
    std::vector<CGPoint> run;
    for (std::size_t v = 0; v < verbs.size(); ++v) {
        const std::int16_t verb = verbs[v];
        // An unknown verb needs no points, so it is passed over without shifting the points of the
        // verbs after it.
        const std::size_t needs = verb == kVerbMoveTo || verb == kVerbLineTo ? 1
                                  : verb == kVerbQuadraticTo               ? 2
                                  : verb == kVerbCubicTo                   ? 3
                                                                           : 0;
        // What was added so far stays in the path. With n = 6 and k = 4, a cubic would need points
        // 4 to 6, so the path stops before it.
        if (k + needs > n)
            return;
        switch (verb) {
        case kVerbMoveTo: {
            const std::size_t lines = lineRun(verbs, v, k, n);
            if (lines == 0) {
                CGPathMoveToPoint(mPath, nullptr, x(k), y(k));
                break;
            }
            run.resize(lines + 1);
            for (std::size_t i = 0; i <= lines; ++i)
                run[i] = CGPoint{x(k + i), y(k + i)};
            // CGPathAddLines starts a new subpath at the first element, so the move's own point
            // leads the run and no separate move is made.
            CGPathAddLines(mPath, nullptr, run.data(), run.size());
            // Only the lines are skipped here; the loop's own step and the k += needs below
            // account for the move. A move at v = 0 with two lines leaves both v and k at 3 for
            // the next round.
            v += lines;
            k += lines;
            break;
        }
        // Reached by lines that do not directly follow a move, such as one after a curve or a
        // close.
        case kVerbLineTo: CGPathAddLineToPoint(mPath, nullptr, x(k), y(k)); break;
        case kVerbQuadraticTo: CGPathAddQuadCurveToPoint(mPath, nullptr, x(k), y(k), x(k + 1), y(k + 1)); break;
        case kVerbCubicTo:
            CGPathAddCurveToPoint(mPath, nullptr, x(k), y(k), x(k + 1), y(k + 1), x(k + 2), y(k + 2));
            break;
        case kVerbClose: CGPathCloseSubpath(mPath); break;
        default: break;
        }
        k += needs;
    }
}

// Strokes ----------------------------------------------------------------------------------

void pzDeviceQuartz_OLD::setUpStroke(const pzStrokeOLD* stroke) {
    // The id check is what makes the downcast valid. A stroke of any other kind is drawn with the
    // default pen.
    if (stroke->getID() == pzStrokeOLD::kBasic)
        setUpBasicStroke(static_cast<const pzBasicStroke*>(stroke));
    else
        resetStroke();
}

namespace {

CGLineCap toLineCap(std::int16_t cap) {
    if (cap == pzStrokeOLD::kCapFlat)
        return kCGLineCapButt;
    if (cap == pzStrokeOLD::kCapRound)
        return kCGLineCapRound;
    // Any value other than flat and round ends up here, an unknown one included.
    return kCGLineCapSquare;
}

CGLineJoin toLineJoin(std::int16_t join) {
    if (join == pzStrokeOLD::kJoinMiter)
        return kCGLineJoinMiter;
    if (join == pzStrokeOLD::kJoinRound)
        return kCGLineJoinRound;
    // As with the caps, whatever is neither miter nor round falls through to the last choice.
    return kCGLineJoinBevel;
}

} // namespace

// A dashed stroke always gets butt caps, whatever its own cap.
void pzDeviceQuartz_OLD::setUpBasicStroke(const pzBasicStroke* stroke) {
    CGContextSetLineWidth(mContext, stroke->getLineWidth());
    CGContextSetLineCap(mContext, toLineCap(stroke->getLineCap()));
    const CGLineJoin join = toLineJoin(stroke->getLineJoin());
    CGContextSetLineJoin(mContext, join);
    if (join == kCGLineJoinMiter)
        CGContextSetMiterLimit(mContext, stroke->getMiterLimit());
    // A solid stroke does not clear the dash in the context. That works because paintShape saves
    // the state before a stroke is set up and restores it afterwards, so one shape's dash does not
    // reach the next.
    if (!stroke->hasDashStyle())
        return;
    const std::int16_t count = stroke->getNumOfDashSegments();
    // A negative count is treated as zero. The pattern is fetched as floats and then copied,
    // because Quartz takes its dash lengths as CGFloat.
    std::vector<float> segments(static_cast<std::size_t>(std::max<std::int16_t>(count, 0)));
    if (!segments.empty())
        stroke->getDashPattern(segments.data());
    const std::vector<CGFloat> lengths(segments.begin(), segments.end());
    // Must come after the cap set at the top, since the later call wins.
    CGContextSetLineCap(mContext, kCGLineCapButt);
    CGContextSetLineDash(mContext, stroke->getDashOffset(), lengths.data(), lengths.size());
}

void pzDeviceQuartz_OLD::resetStroke() {
    CGContextSetLineWidth(mContext, pzStrokeOLD::kDefaultLineWidth);
    CGContextSetLineCap(mContext, toLineCap(pzStrokeOLD::kDefaultLineCap));
    CGContextSetLineJoin(mContext, toLineJoin(pzStrokeOLD::kDefaultLineJoin));
    CGContextSetMiterLimit(mContext, pzStrokeOLD::kDefaultMiterLimit);
    // A null pattern with a count of zero turns dashing off, giving a solid line.
    CGContextSetLineDash(mContext, 0.0, nullptr, 0);
}

// The frame of every shape ---------------------------------------------------------------------

// Saves the state, builds the path, re-maps a linear gradient on the device's own copy
// of the paint (the caller's paint is never changed), paints once and restores.
template <class Build>
void pzDeviceQuartz_OLD::paintShape(const pzPaintOLD* paint, const float* bounds, double growth, bool isFill,
                                    std::int16_t winding, const Coords* gradientXs, const Coords* gradientYs,
                                    Build build) {
    // Without a context or a paint, build is not called and no path is made.
    if (!mContext || !paint)
        return;
    CGContextSaveGState(mContext);
    createPath();
    // build fills mPath and may also set the pen on mContext. It therefore has to run after the
    // state is saved and the path created, and before anything is painted.
    build();
    const pzRect2D rect = mappingRect(bounds, growth);
    std::unique_ptr<pzPaintOLD> remapped;
    // Re-mapping needs both the shape's points and its bounds; otherwise the gradient is used as
    // it stands. Only gradientXs is tested, so callers must pass both arrays or neither.
    if (paint->getID() == pzPaintOLD::kLinearGradient && gradientXs && bounds) {
        remapped = pzPaintOLD::createCopy(paint);
        setUpGradientOffsetsFloat(remapped.get(), *gradientXs, *gradientYs, rect);
    }
    // The copy is owned by this function's scope and so outlives the painting call that uses it.
    const pzPaintOLD* used = remapped ? remapped.get() : paint;
    // The winding rule matters only to fills; the outline callers pass 0 for it.
    if (isFill)
        fillPath(used, rect, winding);
    else
        drawPath(used, rect);
    deletePath();
    CGContextRestoreGState(mContext);
}

// Lines -----------------------------------------------------------------------------------------

void pzDeviceQuartz_OLD::drawLine2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, float x1, float y1,
                                    float x2, float y2, const float* bounds) {
    // Stroke and paint are used here, ahead of paintShape's own test, so neither may be null. A
    // line whose ends coincide draws nothing.
    if (!stroke->isVisible() || paint->isTransparent() || pzPoint::isEqual(x1, y1, x2, y2))
        return;
    const double growth = kLineGrowth * stroke->getLineWidth();
    // The band the stroke covers places a linear gradient; a line without bounds skips it.
    Coords bandXs, bandYs;
    if (bounds) {
        const pzRect2D r = mappingRect(bounds, growth);
        const double diagonal = r.getDiagonal();
        // A diagonal of zero would divide by zero below, so such a line gets no band.
        if (diagonal > 0.0) {
            // The offset (a, b) is at right angles to the line, and the band's corners are the two
            // ends moved by it to either side. For a line from (0, 0) to (30, 40), width 10 and a
            // diagonal of 50, d is 0.1 and the offset (4, -3), giving the corners (4, -3), (34,
            // 37), (26, 43) and (-4, 3).
            const double d = (stroke->getLineWidth() * 0.5) / diagonal;
            const double a = d * static_cast<float>(y2 - y1);
            const double b = d * static_cast<float>(x1 - x2);
            bandXs = {static_cast<float>(x1 + a), static_cast<float>(x2 + a), static_cast<float>(x2 - a),
                      static_cast<float>(x1 - a)};
            bandYs = {static_cast<float>(y1 + b), static_cast<float>(y2 + b), static_cast<float>(y2 - b),
                      static_cast<float>(y1 - b)};
        }
    }
    // Null arrays tell paintShape to leave a linear gradient's offsets alone.
    const bool hasBand = !bandXs.empty();
    paintShape(paint, bounds, growth, false, 0, hasBand ? &bandXs : nullptr, hasBand ? &bandYs : nullptr, [&] {
        setUpStroke(stroke);
        CGPathMoveToPoint(mPath, nullptr, x1, y1);
        CGPathAddLineToPoint(mPath, nullptr, x2, y2);
    });
}

void pzDeviceQuartz_OLD::drawLine2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, float x1, float y1,
                                    float x2, float y2, const float* bounds) {
    if (!stroke->isVisible() || !shadow->hasShadow())
        return;
    const float dx = shadow->getXOffset();
    const float dy = shadow->getYOffset();
    // The shadow goes through the paint overload, so a transparent shadow paint is dropped by the
    // test there.
    drawLine2D(stroke, shadow->getPaint(), x1 + dx, y1 + dy, x2 + dx, y2 + dy, bounds);
}

void pzDeviceQuartz_OLD::drawLineArray2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                         const Coords& ys, const float* bounds) {
    if (!stroke->isVisible() || paint->isTransparent() || pointCount(xs, ys) < 2)
        return;
    const std::size_t n = pointCount(xs, ys);
    // The segments share one path, so the state is saved, the gradient mapped and the paint
    // applied once for the whole array.
    paintShape(paint, bounds, kLineGrowth * stroke->getLineWidth(), false, 0, &xs, &ys, [&] {
        setUpStroke(stroke);
        // Points are taken in pairs, 0 with 1, 2 with 3, and the pairs are not joined to each
        // other. With five points the last one has no partner and is ignored.
        for (std::size_t i = 0; i + 1 < n; i += 2) {
            // A pair with equal ends is left out, matching what drawLine2D does with a single
            // line.
            if (pzPoint::isEqual(xs[i], ys[i], xs[i + 1], ys[i + 1]))
                continue;
            CGPathMoveToPoint(mPath, nullptr, xs[i], ys[i]);
            CGPathAddLineToPoint(mPath, nullptr, xs[i + 1], ys[i + 1]);
        }
    });
}

void pzDeviceQuartz_OLD::drawLineArray2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                                         const Coords& ys, const float* bounds) {
    if (!stroke->isVisible() || !shadow->hasShadow() || pointCount(xs, ys) < 2)
        return;
    const std::size_t n = pointCount(xs, ys);
    const float dx = shadow->getXOffset();
    const float dy = shadow->getYOffset();
    paintShape(shadow->getPaint(), bounds, kLineGrowth * stroke->getLineWidth(), false, 0, &xs, &ys, [&] {
        setUpStroke(stroke);
        for (std::size_t i = 0; i + 1 < n; i += 2) {
            // The comparison uses the points as given; the shadow offset is added only when they
            // go into the path.
            if (pzPoint::isEqual(xs[i], ys[i], xs[i + 1], ys[i + 1]))
                continue;
            CGPathMoveToPoint(mPath, nullptr, xs[i] + dx, ys[i] + dy);
            CGPathAddLineToPoint(mPath, nullptr, xs[i + 1] + dx, ys[i + 1] + dy);
        }
    });
}

// Polygons ----------------------------------------------------------------------------------------

namespace {

// Needs at least one point, since the first is read without a check; the callers here return early
// below two. Closing adds the edge back to the first point and makes a join there in place of two
// line ends.
void addPolygon(CGMutablePathRef path, const std::vector<float>& xs, const std::vector<float>& ys, float dx,
                float dy, bool closed) {
    const std::size_t n = std::min(xs.size(), ys.size());
    CGPathMoveToPoint(path, nullptr, xs[0] + dx, ys[0] + dy);
    for (std::size_t i = 1; i < n; ++i)
        CGPathAddLineToPoint(path, nullptr, xs[i] + dx, ys[i] + dy);
    if (closed)
        CGPathCloseSubpath(path);
}

} // namespace

void pzDeviceQuartz_OLD::drawPolygon2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                       const Coords& ys, const float* bounds, bool closed) {
    if (!stroke->isVisible() || paint->isTransparent() || pointCount(xs, ys) < 2)
        return;
    paintShape(paint, bounds, kOutlineGrowth * stroke->getLineWidth(), false, 0, &xs, &ys, [&] {
        setUpStroke(stroke);
        addPolygon(mPath, xs, ys, 0.0f, 0.0f, closed);
    });
}

void pzDeviceQuartz_OLD::drawPolygon2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                                       const Coords& ys, const float* bounds, bool closed) {
    if (!stroke->isVisible() || !shadow->hasShadow() || pointCount(xs, ys) < 2)
        return;
    paintShape(shadow->getPaint(), bounds, kOutlineGrowth * stroke->getLineWidth(), false, 0, &xs, &ys, [&] {
        setUpStroke(stroke);
        addPolygon(mPath, xs, ys, shadow->getXOffset(), shadow->getYOffset(), closed);
    });
}

void pzDeviceQuartz_OLD::fillPolygon2D(const pzPaintOLD* paint, const Coords& xs, const Coords& ys,
                                       const float* bounds, std::int16_t winding) {
    if (paint->isTransparent() || pointCount(xs, ys) < 2)
        return;
    // The polygon is left open because filling treats every subpath as closed. The growth is zero,
    // so the mapping rectangle is exactly the bounds.
    paintShape(paint, bounds, 0.0, true, winding, &xs, &ys,
               [&] { addPolygon(mPath, xs, ys, 0.0f, 0.0f, false); });
}

void pzDeviceQuartz_OLD::fillPolygon2D(const pzShadowOLD* shadow, const Coords& xs, const Coords& ys,
                                       const float* bounds, std::int16_t winding) {
    if (!shadow->hasShadow() || pointCount(xs, ys) < 2)
        return;
    paintShape(shadow->getPaint(), bounds, 0.0, true, winding, &xs, &ys,
               [&] { addPolygon(mPath, xs, ys, shadow->getXOffset(), shadow->getYOffset(), false); });
}

// Paths --------------------------------------------------------------------------------------------

void pzDeviceQuartz_OLD::drawPath2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs,
                                    const Coords& xs, const Coords& ys, const float* bounds) {
    if (!stroke->isVisible() || paint->isTransparent())
        return;
    // The inner drawing is handed over as a callable, so drawRepeatable can run it either on the
    // page or on a stamp's context. The 0 stands for the winding, which stampLook reads only when
    // there is no stroke.
    drawRepeatable(paint, stroke, 0, verbs, xs, ys, 0.0f, 0.0f, [&] {
        paintShape(paint, bounds, kOutlineGrowth * stroke->getLineWidth(), false, 0, &xs, &ys, [&] {
            setUpStroke(stroke);
            setUpPath(verbs, xs, ys, 0.0f, 0.0f);
        });
    });
}

void pzDeviceQuartz_OLD::drawPath2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Verbs& verbs,
                                    const Coords& xs, const Coords& ys, const float* bounds) {
    if (!stroke->isVisible() || !shadow->hasShadow())
        return;
    const float dx = shadow->getXOffset();
    const float dy = shadow->getYOffset();
    // The offset is passed to the stamps beside the unshifted points, while the callable adds the
    // same offset itself. The two must stay equal, or stamped and directly drawn shadows would
    // land in different places.
    drawRepeatable(shadow->getPaint(), stroke, 0, verbs, xs, ys, dx, dy, [&] {
        paintShape(shadow->getPaint(), bounds, kOutlineGrowth * stroke->getLineWidth(), false, 0, &xs, &ys, [&] {
            setUpStroke(stroke);
            setUpPath(verbs, xs, ys, dx, dy);
        });
    });
}

// A fill's mapping rectangle is one unit wider and taller than its bounds.
void pzDeviceQuartz_OLD::fillPath2D(const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs,
                                    const Coords& ys, const float* bounds, std::int16_t winding) {
    if (paint->isTransparent())
        return;
    // Declared outside the if because used may point to it until the painting below is done.
    // Bounds of {0, 0, 10, 5} become {0, 0, 11, 6}.
    float grown[4];
    const float* used = bounds;
    if (bounds) {
        grown[0] = bounds[0];
        grown[1] = bounds[1];
        grown[2] = bounds[2] + 1.0f;
        grown[3] = bounds[3] + 1.0f;
        used = grown;
    }
    // The null stroke is how stampLook tells a fill from an outline.
    drawRepeatable(paint, nullptr, winding, verbs, xs, ys, 0.0f, 0.0f, [&] {
        paintShape(paint, used, 0.0, true, winding, &xs, &ys, [&] { setUpPath(verbs, xs, ys, 0.0f, 0.0f); });
    });
}

void pzDeviceQuartz_OLD::fillPath2D(const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs,
                                    const Coords& ys, const float* bounds, std::int16_t winding) {
    if (!shadow->hasShadow())
        return;
    const float dx = shadow->getXOffset();
    const float dy = shadow->getYOffset();
    drawRepeatable(shadow->getPaint(), nullptr, winding, verbs, xs, ys, dx, dy, [&] {
        paintShape(shadow->getPaint(), bounds, 0.0, true, winding, &xs, &ys,
                   [&] { setUpPath(verbs, xs, ys, dx, dy); });
    });
}

namespace {

// The look of a stamp for a plain colour and, for an outline, a plain solid pen; none for
// patterns, gradients, textures and dashes, which are drawn as they always were.
std::optional<pzQuartzStamps::Look> stampLook(const pzPaintOLD* paint, const pzStrokeOLD* stroke,
                                              std::int16_t winding) {
    // Only the basic paint passes, which makes the cast below valid.
    if (paint == nullptr || paint->getID() != pzPaintOLD::kBasic)
        return std::nullopt;
    const auto& basic = static_cast<const pzBasicPaint&>(*paint);
    if (basic.hasColorPattern() || basic.hasBWPattern())
        return std::nullopt;
    pzQuartzStamps::Look look;
    look.rgba = {basic.getRedFactor(), basic.getGreenFactor(), basic.getBlueFactor(), basic.getAlphaFactor()};
    if (stroke == nullptr) {
        // Every rule other than even-odd counts as non-zero.
        look.kind = winding == pzDevice_OLD::kWindingEvenOdd ? pzQuartzStamps::Look::Kind::kFillEvenOdd
                                                             : pzQuartzStamps::Look::Kind::kFillNonZero;
        return look;
    }
    if (stroke->getID() != pzStrokeOLD::kBasic)
        return std::nullopt;
    const auto& pen = static_cast<const pzBasicStroke&>(*stroke);
    // The look filled in here has no place for a dash pattern, so dashed pens have to be drawn
    // directly.
    if (pen.hasDashStyle())
        return std::nullopt;
    look.kind = pzQuartzStamps::Look::Kind::kStroke;
    look.lineWidth = pen.getLineWidth();
    look.lineCap = pen.getLineCap();
    look.lineJoin = pen.getLineJoin();
    look.miterJoin = pen.getLineJoin() == pzStrokeOLD::kJoinMiter;
    // The limit has no effect on other joins. Setting it to zero for them gives pens that differ
    // only in an unused limit the same look.
    look.miterLimit = look.miterJoin ? pen.getMiterLimit() : 0.0f;
    return look;
}

// Points the device's drawing context at another one while it lives, and back at the one it
// replaced however the drawing in between ends.
class ContextSwap {
public:
    // The initialisers keep the old context before the body overwrites the slot; that order is
    // what lets the destructor put it back.
    ContextSwap(CGContext*& slot, CGContext* other) : mSlot(slot), mReplaced(slot) { mSlot = other; }
    ~ContextSwap() { mSlot = mReplaced; }
    // A copy would restore the slot a second time, possibly while another swap is in force, so
    // copying is ruled out.
    ContextSwap(const ContextSwap&) = delete;
    ContextSwap& operator=(const ContextSwap&) = delete;

private:
    // A reference to the device's own pointer, which must outlive this object.
    CGContext*& mSlot;
    CGContext* mReplaced;
};

} // namespace

// Tries to place the shape as a stamp and falls back to calling draw. A stamp is tried only when
// the device has stamps and a context and stampLook can describe the paint and pen; the stamps may
// still decline, and then the shape is drawn the ordinary way.
template <class Draw>
void pzDeviceQuartz_OLD::drawRepeatable(const pzPaintOLD* paint, const pzStrokeOLD* stroke, std::int16_t winding,
                                        const Verbs& verbs, const Coords& xs, const Coords& ys, float dx, float dy,
                                        Draw draw) {
    if (mStamps && mContext) {
        const std::optional<pzQuartzStamps::Look> look = stampLook(paint, stroke, winding);
        // A stamp is made by the very calls that draw the shape, on the stamp's context.
        const auto render = [this, &draw](CGContext* stamp) {
            // The drawing methods reach the context through mContext, so swapping it sends the
            // pen, the path and the painting to the stamp. The page's context returns when this
            // scope ends, also on an exception.
            const ContextSwap onStamp(mContext, stamp);
            draw();
        };
        // Asks about mClipLevels, which record the clips set through this device, so the rectangle
        // has to be in the page's pixels.
        const auto clipKeepsWhole = [this](const pzQuartzStamps::PixelRect& r) {
            return clipKeepsWholePixels(r.left, r.top, r.right, r.bottom);
        };
        // True means the shape is already on the page, and drawing it again would paint it twice.
        if (look && mStamps->draw(mContext, *look, verbs, xs, ys, dx, dy, clipKeepsWhole, render))
            return;
    }
    draw();
}

// Clipping -------------------------------------------------------------------------------------------

namespace {

using ClipBox = pzDeviceQuartz_OLD::ClipBox;

// Boxes of zero width or height are empty, and so, through the negated form, is one with a NaN
// edge.
bool isEmpty(const ClipBox& b) { return !(b.left < b.right && b.top < b.bottom); }

// An empty result means that nothing shows. That differs from a ClipBoxes without a value, which
// means the clip is not known as rectangles.
std::vector<ClipBox> intersect(const std::vector<ClipBox>& boxes, const ClipBox& with) {
    std::vector<ClipBox> out;
    for (const ClipBox& b : boxes) {
        // Cutting {0, 0, 100, 50} with {60, 20, 200, 80} leaves {60, 20, 100, 50}.
        const ClipBox cut{std::max(b.left, with.left), std::max(b.top, with.top), std::min(b.right, with.right),
                          std::min(b.bottom, with.bottom)};
        if (!isEmpty(cut))
            out.push_back(cut);
    }
    return out;
}

// One box has to cover the page by itself. Two halves that cover it together still answer false,
// so true can be relied on while false may be overcautious.
bool covers(const std::vector<ClipBox>& boxes, const ClipBox& page) {
    for (const ClipBox& b : boxes)
        if (b.left <= page.left && b.top <= page.top && b.right >= page.right && b.bottom >= page.bottom)
            return true;
    return false;
}

} // namespace

// Each entry of mClipLevels stands for one saved graphics state, so the two are undone together.
// Popping one without the other would leave the record out of step with the context's real clip.
void pzDeviceQuartz_OLD::popClipsTo(std::size_t depth) {
    while (mClipLevels.size() > depth) {
        CGContextRestoreGState(mContext);
        mClipLevels.pop_back();
    }
    // The layer's depth may not point above the levels that remain.
    mLayerClipDepth = std::min(mLayerClipDepth, mClipLevels.size());
}

// Saves a level and clips to the current path (outside it when outside is true: the page
// with the path cut out, which the even-odd rule gives exactly).
void pzDeviceQuartz_OLD::pushClip(bool evenOdd, bool outside, const ClipBoxes& result) {
    // Quartz can only narrow a clip within a state. Saving first is what allows popClipsTo to
    // widen it again later.
    CGContextSaveGState(mContext);
    CGContextBeginPath(mContext);
    // Needs evenOdd to be true, as both callers that ask for the outside pass it. A point beside
    // the path then lies in the big rectangle only and is kept, while a point in the path is
    // counted twice and drops out.
    if (outside) {
        const float reach = 2.0f * kClipRange;
        CGContextAddRect(mContext, CGRectMake(-reach, -reach, 2.0f * reach, 2.0f * reach));
    }
    CGContextAddPath(mContext, mPath);
    if (evenOdd)
        CGContextEOClip(mContext);
    else
        CGContextClip(mContext);
    mClipLevels.push_back(result);
}

pzDeviceQuartz_OLD::ClipBoxes pzDeviceQuartz_OLD::currentClip() const {
    // With no level pushed, the page itself counts as the clip.
    if (mClipLevels.empty())
        return std::vector<ClipBox>{{0.0f, 0.0f, getWidth(), getHeight()}};
    return mClipLevels.back();
}

// No fractional edge of the clip's rectangles runs through the pixels (right and bottom
// exclusive); a clip of another shape may cut any of them.
bool pzDeviceQuartz_OLD::clipKeepsWholePixels(int left, int top, int right, int bottom) const {
    if (mClipLevels.empty())
        return true;
    const ClipBoxes& clip = mClipLevels.back();
    // The clip's shape is not known as rectangles, so the cautious answer is given.
    if (!clip)
        return false;
    // An edge counts only when it is fractional and strictly inside the range: for pixels 10 to
    // 12, an edge at 10.5 cuts, while 11.0 and 12.5 do not.
    const auto cuts = [](float edge, int from, int to) {
        return edge != std::floor(edge) && edge > static_cast<float>(from) && edge < static_cast<float>(to);
    };
    for (const ClipBox& b : *clip) {
        // Boxes that merely touch the pixels or lie elsewhere are passed over, so their fractional
        // edges do not matter.
        const bool overlaps = b.left < static_cast<float>(right) && b.right > static_cast<float>(left) &&
                              b.top < static_cast<float>(bottom) && b.bottom > static_cast<float>(top);
        if (overlaps && (cuts(b.left, left, right) || cuts(b.right, left, right) || cuts(b.top, top, bottom) ||
                         cuts(b.bottom, top, bottom)))
            return false;
    }
    return true;
}

bool pzDeviceQuartz_OLD::clipCoversPage() const {
    const ClipBoxes clip = currentClip();
    // A clip not known as rectangles counts as not covering the page.
    return clip && covers(*clip, ClipBox{0.0f, 0.0f, getWidth(), getHeight()});
}

void pzDeviceQuartz_OLD::pushPageClip() {
    CGContextSaveGState(mContext);
    CGContextClipToRect(mContext, CGRectMake(0.0, 0.0, getWidth(), getHeight()));
    // Both callers arrive with no levels left, so currentClip gives the page's own rectangle here,
    // which is just what was clipped to.
    mClipLevels.push_back(currentClip());
    mLayerClipDepth = mClipLevels.size();
}

void pzDeviceQuartz_OLD::resetClipRegion() {
    if (!mContext)
        return;
    popClipsTo(0);
    pushPageClip();
}

void pzDeviceQuartz_OLD::setClipRect(const float* rect) {
    // The array holds left, top, right, bottom and is turned into a position and a size: {10, 20,
    // 110, 70} passes 10, 20, 100, 50.
    setClipRect(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1], kRegionIntersection);
}

void pzDeviceQuartz_OLD::setClipRect(const float* rect, std::int16_t operation) {
    setClipRect(rect[0], rect[1], rect[2] - rect[0], rect[3] - rect[1], operation);
}

void pzDeviceQuartz_OLD::setClipRect(float x, float y, float width, float height, std::int16_t operation) {
    if (!mContext || pzRect::isOutOfRange(x, y, width, height) || width < kMinClipExtent ||
        height < kMinClipExtent)
        return;
    // kRegionNew is not among the operations for rectangles, so it changes nothing here, though
    // setClipRegion accepts it.
    if (operation != kRegionIntersection && operation != kRegionDifference && operation != kRegionUnion)
        return;
    // mPath carries the shape to pushClip, so it must exist before clipRect runs and can go once
    // the clip is set.
    createPath();
    CGPathAddRect(mPath, nullptr, CGRectMake(x, y, width, height));
    clipRect(operation, ClipBox{x, y, x + width, y + height});
    deletePath();
}

void pzDeviceQuartz_OLD::setClipRegion(const Verbs& verbs, const Coords& xs, const Coords& ys, std::int16_t winding,
                                       std::int16_t operation) {
    if (!mContext)
        return;
    createPath();
    setUpPath(verbs, xs, ys, 0.0f, 0.0f);
    clipRegion(operation, winding == kWindingEvenOdd);
    deletePath();
}

// A clip rectangle: the first one becomes the lasting base level; every later one replaces
// whatever lies above the base (the previous rectangle and the regions of clip shapes).
// Difference keeps the base outside the rectangle; union adds the rectangle to the clip
// in force, exactly, as long as that clip is known as rectangles.
void pzDeviceQuartz_OLD::clipRect(std::int16_t operation, const ClipBox& box) {
    if (operation == kRegionUnion) {
        if (clipCoversPage())
            return;   // the whole page already
        if (currentClip())
            uniteClip(box);
        else
            refuseRegionOperation(at(L"/setClipRect/1"));
        return;
    }
    // With three levels, two are dropped and the base stays. With none, nothing is popped and this
    // rectangle becomes the base.
    popClipsTo(std::min<std::size_t>(mClipLevels.size(), 1));
    // Read after the pop, so that the new rectangle is cut with the base and not with the
    // rectangle it replaces.
    const ClipBoxes under = currentClip();
    // What a difference leaves is not worked out as boxes, so its level is recorded as unknown. An
    // intersection with an unknown base is unknown too.
    const ClipBoxes result =
        operation == kRegionIntersection && under ? ClipBoxes(intersect(*under, box)) : ClipBoxes();
    pushClip(true, operation == kRegionDifference, result);
    // Marks this level as the layer's clip rectangle; a later kRegionNew pops down to it and no
    // further.
    mLayerClipDepth = mClipLevels.size();
}

// A clip shape's region, combined with the clip in force: new replaces the regions above
// the layer's clip rectangle, intersection and difference narrow the clip in force, union
// widens it. What cannot be clipped exactly is reported and the clip stays as it was.
void pzDeviceQuartz_OLD::clipRegion(std::int16_t operation, bool evenOdd) {
    const bool acts = operation == kRegionNew || operation == kRegionIntersection ||
                      operation == kRegionDifference || operation == kRegionUnion;
    // Operations outside the four leave the clip untouched, so no page level is pushed for them.
    if (acts && mClipLevels.empty())
        pushPageClip();   // a clip shape's region never becomes the lasting base level
    switch (operation) {
    case kRegionNew:
        popClipsTo(mLayerClipDepth);
        pushClip(evenOdd, false, ClipBoxes());
        break;
    // Clipping within a state already intersects with the clip in force, so one more level is
    // enough.
    case kRegionIntersection: pushClip(evenOdd, false, ClipBoxes()); break;
    case kRegionDifference:
        // The cut-out in pushClip works by the even-odd rule, so a path meant for the non-zero
        // rule could lose a different area and is refused.
        if (!evenOdd) {
            refuseRegionOperation(at(L"/setClipRegion/2"));
            return;
        }
        pushClip(true, true, ClipBoxes());
        break;
    case kRegionUnion:
        // When the clip already covers the page, adding a shape changes nothing and needs no
        // report.
        if (!clipCoversPage())
            refuseRegionOperation(at(L"/setClipRegion/1"));
        break;
    default: break;
    }
}

// The clip in force and the rectangle together become the lasting base level: the
// rectangles, all turning the same way, fill their union by the non-zero rule.
void pzDeviceQuartz_OLD::uniteClip(const ClipBox& box) {
    // Copied before popClipsTo discards the levels it comes from. The clip must be known as
    // rectangles, which clipRect checks before calling.
    std::vector<ClipBox> united = *currentClip();
    united.push_back(box);
    popClipsTo(0);
    // Replaces the single-rectangle path made by setClipRect; that rectangle is already in the
    // list as box.
    createPath();
    for (const ClipBox& b : united)
        CGPathAddRect(mPath, nullptr, CGRectMake(b.left, b.top, b.right - b.left, b.bottom - b.top));
    // Where two rectangles overlap the winding is 2, which the non-zero rule keeps and the
    // even-odd rule would turn into a hole.
    pushClip(false, false, united);
    mLayerClipDepth = 1;
}

// Selection knobs ---------------------------------------------------------------------------------------

void pzDeviceQuartz_OLD::drawSelectionKnobs(const pzSelectionKnobs* knobs) {
    if (!knobs || !mContext)
        return;
    const std::int16_t n = knobs->getNumOfKnobs();
    CGContextSaveGState(mContext);
    resetStroke();
    // Set after resetStroke, which would otherwise put the default width and cap back.
    CGContextSetLineWidth(mContext, 1.0);
    CGContextSetLineCap(mContext, kCGLineCapSquare);
    CGContextSetShouldAntialias(mContext, false);
    // The first four knobs are joined into a closed gray outline, so with fewer than four only the
    // squares are drawn. The squares come afterwards and cover the outline where they meet.
    if (n > 3) {
        CGContextSetRGBStrokeColor(mContext, kKnobOutlineGray, kKnobOutlineGray, kKnobOutlineGray, 1.0);
        CGContextBeginPath(mContext);
        CGContextMoveToPoint(mContext, knobs->getNthXKnob(0), knobs->getNthYKnob(0));
        for (std::int16_t i = 1; i < 4; ++i)
            CGContextAddLineToPoint(mContext, knobs->getNthXKnob(i), knobs->getNthYKnob(i));
        CGContextClosePath(mContext);
        CGContextStrokePath(mContext);
    }
    CGContextSetRGBFillColor(mContext, 0.0, 0.0, 0.0, 1.0);
    CGContextBeginPath(mContext);
    // Each square is centred on its knob: one at (10, 20) starts at (7, 17) and is 6 by 6. They
    // gather in one path and are filled together.
    for (std::int16_t i = 0; i < n; ++i)
        CGContextAddRect(mContext, CGRectMake(knobs->getNthXKnob(i) - kKnobHalfSize,
                                              knobs->getNthYKnob(i) - kKnobHalfSize, 2 * kKnobHalfSize,
                                              2 * kKnobHalfSize));
    CGContextFillPath(mContext);
    // Brings back the pen, the colours and the antialiasing that were in force before the knobs.
    CGContextRestoreGState(mContext);
}
