// Lines, line arrays, polygons and paths of the GDI+ device in their paint and shadow
// forms, the clip operations and the selection knobs.
#include "windows/gdiplus/pzDeviceGDIPlus_OLD.h"

#include "errors/pzError.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "values/pzCubicBezier.h"
#include "values/pzPoint.h"
#include "values/pzRect.h"

#include "windows/gdiplus/GdiPlusGraphics.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using namespace Gdiplus;
using Trelvin::pzRect2D;

// Outlines grow the rectangle their paint is placed on, so that a gradient or texture
// covers the stroke (in line widths; the same growth as the Quartz device's).
constexpr double kLineGrowth = 0.707;
// Used for polygon and path outlines, the smaller factor for plain lines: a stroke of width 2
// grows the rectangle by 8 on each side here and by 1.414 there.
constexpr double kOutlineGrowth = 4.0;
// Fractional clip rectangles narrower or lower than this are ignored by setClipRect.
constexpr float kMinClipExtent = 1e-10f;

// These codes are what setUpPath expects in the callers' verb arrays, so their values cannot be
// changed here alone.
constexpr std::int16_t kVerbDone = 0;
constexpr std::int16_t kVerbClose = 1;
constexpr std::int16_t kVerbMoveTo = 2;
constexpr std::int16_t kVerbLineTo = 3;
constexpr std::int16_t kVerbQuadraticTo = 4;
constexpr std::int16_t kVerbCubicTo = 5;

constexpr int kKnobLow = 3;    // a knob's square runs from x - 3 to x + 2
constexpr int kKnobSide = 5;
const Color kKnobOutline(255, 169, 169, 169);
const Color kOpaqueBlack(255, 0, 0, 0);

// The bounds as a rectangle grown by growth on every side; empty without bounds.
pzRect2D boundsRect(const float* bounds, double growth = 0.0, double extra = 0.0) {
    // Missing bounds give a rectangle of size zero, and growth is not applied to it. drawLine2D
    // depends on that: it recognises the case by a zero diagonal.
    if (!bounds)
        return pzRect2D(0.0, 0.0, 0.0, 0.0);
    // The bounds hold left, top, right and bottom, so sizes are differences. Bounds 10, 20, 110,
    // 70 with extra 1 give 101 by 51 at (10, 20); a growth of 2 then makes it 105 by 55 at (8,
    // 18).
    pzRect2D rect(bounds[0], bounds[1], static_cast<double>(bounds[2] - bounds[0]) + extra,
                  static_cast<double>(bounds[3] - bounds[1]) + extra);
    if (growth != 0.0)
        rect.indent(-growth);
    return rect;
}

// Coordinates as the drawing interface takes them: whole pixels (value + 0.5, fraction
// dropped) unless fractional metrics are on.
INT whole(float v) { return static_cast<INT>(v + 0.5f); }

// Taking the shorter list keeps every index valid when the two have different lengths.
std::size_t pointCount(const std::vector<float>& xs, const std::vector<float>& ys) {
    return std::min(xs.size(), ys.size());
}

// Moved copies of the points (shadow forms).
std::vector<float> moved(const std::vector<float>& v, float by) {
    std::vector<float> out(v);
    for (float& x : out)
        x += by;
    return out;
}

// The device's own copy of a linear gradient, re-mapped onto the shape's points; none
// for other paints (they are used as they are).
std::unique_ptr<pzPaintOLD> remapped(const pzDevice_OLD& device, const pzPaintOLD* paint, const std::vector<float>& xs,
                                     const std::vector<float>& ys, const pzRect2D& rect) {
    // Only a linear gradient depends on the shape's points here, and the caller's paint is const,
    // so the offsets are set on a copy. The caller owns the copy and has to keep it until drawing
    // is done, because usedPaint hands out a bare pointer into it.
    if (paint->getID() != pzPaintOLD::kLinearGradient)
        return nullptr;
    std::unique_ptr<pzPaintOLD> copy = pzPaintOLD::createCopy(paint);
    device.setUpGradientOffsetsFloat(copy.get(), xs, ys, rect);
    return copy;
}

const pzPaintOLD* usedPaint(const std::unique_ptr<pzPaintOLD>& copy, const pzPaintOLD* paint) {
    return copy ? copy.get() : paint;
}

} // namespace

// Paths --------------------------------------------------------------------------------------

// The path ends at the last verb whose points are all there.
void pzDeviceGDIPlus_OLD::setUpPath(GraphicsPath& path, const Verbs& verbs, const Coords& xs, const Coords& ys,
                                    float ox, float oy) {
    // k is the index of the next unread point and (cx, cy) the current position; both are carried
    // from verb to verb, since GDI+ wants the start point of each line or curve spelled out.
    const std::size_t n = pointCount(xs, ys);
    // One curve anywhere switches the whole path to unrounded coordinates, its straight parts
    // included, so that lines and curves still meet in the same points.
    const bool curved = std::any_of(verbs.begin(), verbs.end(),
                                    [](std::int16_t v) { return v == kVerbQuadraticTo || v == kVerbCubicTo; });
    const bool floats = getUseFractionalMetrics() || curved;
    // The offset is added before rounding: 10.3 moved by 0.4 is 10.7 and becomes 11, while
    // rounding the two separately would give 10.
    const auto X = [&](std::size_t i) { return floats ? xs[i] + ox : static_cast<float>(whole(xs[i] + ox)); };
    const auto Y = [&](std::size_t i) { return floats ? ys[i] + oy : static_cast<float>(whole(ys[i] + oy)); };
    float cx = 0.0f, cy = 0.0f;
    std::size_t k = 0;
    for (const std::int16_t verb : verbs) {
        const std::size_t needs = verb == kVerbMoveTo || verb == kVerbLineTo ? 1
                                  : verb == kVerbQuadraticTo               ? 2
                                  : verb == kVerbCubicTo                   ? 3
                                                                           : 0;
        // Checked before any point is read. With four points, a move and a cubic use them all (1 +
        // 3); a line after that would need a fifth, so the path ends there and keeps what it has.
        if (verb == kVerbDone || k + needs > n)
            return;
        switch (verb) {
        // Adds nothing visible itself: it opens a new figure, so that the next segment is not
        // joined to the previous one, and remembers where that segment starts.
        case kVerbMoveTo:
            path.StartFigure();
            cx = X(k);
            cy = Y(k);
            break;
        case kVerbLineTo:
            path.AddLine(cx, cy, X(k), Y(k));
            cx = X(k);
            cy = Y(k);
            break;
        case kVerbQuadraticTo: {
            const float start[2] = {cx, cy}, control[2] = {X(k), Y(k)}, end[2] = {X(k + 1), Y(k + 1)};
            float c1[2], c2[2];
            // GraphicsPath has only cubic Bezier curves, so the single control point is converted
            // into two.
            pzCubicBezier::quadraticToCubic(start, control, end, c1, c2);
            path.AddBezier(cx, cy, c1[0], c1[1], c2[0], c2[1], end[0], end[1]);
            cx = end[0];
            cy = end[1];
            break;
        }
        case kVerbCubicTo:
            path.AddBezier(cx, cy, X(k), Y(k), X(k + 1), Y(k + 1), X(k + 2), Y(k + 2));
            cx = X(k + 2);
            cy = Y(k + 2);
            break;
        case kVerbClose: path.CloseFigure(); break;
        default: break;   // arcs and unknown verbs take no points
        }
        // Advanced only after the case has read its points at k, k + 1 and k + 2.
        k += needs;
    }
}

// Clips ----------------------------------------------------------------------------------------

namespace {

CombineMode combineModeOf(std::int16_t operation) {
    switch (operation) {
    case pzDevice_OLD::kRegionIntersection: return CombineModeIntersect;
    case pzDevice_OLD::kRegionDifference: return CombineModeExclude;
    case pzDevice_OLD::kRegionUnion: return CombineModeUnion;
    // Any operation other than the three above replaces the clip.
    default: return CombineModeReplace;
    }
}

} // namespace

void pzDeviceGDIPlus_OLD::resetClipRegion() {
    if (!mGraphics)
        return;
    // The clip becomes the device's full area, in fractions or whole pixels to match how the
    // shapes themselves are drawn.
    if (getUseFractionalMetrics())
        mGraphics->SetClip(RectF{0, 0, getWidth(), getHeight()}, CombineModeReplace);
    else
        mGraphics->SetClip(Rect{0, 0, whole(getWidth()), whole(getHeight())}, CombineModeReplace);
}

void pzDeviceGDIPlus_OLD::setClipRect(const float* r) {
    if (!mGraphics || !r)
        return;
    // The array holds edges, while RectF wants a corner and a size. This form neither rounds nor
    // checks the range, unlike the one with an operation.
    mGraphics->SetClip(RectF{r[0], r[1], r[2] - r[0], r[3] - r[1]}, CombineModeReplace);
}

void pzDeviceGDIPlus_OLD::setClipRect(const float* r, std::int16_t operation) {
    // A null rectangle leaves the clip as it is.
    if (r)
        setClipRect(r[0], r[1], r[2] - r[0], r[3] - r[1], operation);
}

void pzDeviceGDIPlus_OLD::setClipRect(float x, float y, float w, float h, std::int16_t operation) {
    if (!mGraphics)
        return;
    if (getUseFractionalMetrics()) {
        // A rectangle that is out of range or has practically no extent is skipped, so the clip in
        // force before stays, whatever the operation.
        if (pzRect::isOutOfRange(x, y, w, h) || w < kMinClipExtent || h < kMinClipExtent)
            return;
        mGraphics->SetClip(RectF{x, y, w, h}, combineModeOf(operation));
        return;
    }
    // Position and size are rounded separately: x 10.4 and width 5.4 give 10 and 5, a right edge
    // of 15, although 15.8 by itself would round to 16. The range test looks at the rounded
    // values, as these are what GDI+ receives.
    const INT ix = whole(x), iy = whole(y), iw = whole(w), ih = whole(h);
    if (pzRect::isOutOfRange(static_cast<float>(ix), static_cast<float>(iy), static_cast<float>(iw),
                             static_cast<float>(ih)) ||
        iw < 1 || h < 1.0f)
        return;
    mGraphics->SetClip(Rect{ix, iy, iw, ih}, combineModeOf(operation));
}

void pzDeviceGDIPlus_OLD::setClipRegion(const Verbs& verbs, const Coords& xs, const Coords& ys, std::int16_t winding,
                                        std::int16_t operation) {
    if (!mGraphics)
        return;
    // Only the even-odd rule selects alternate filling; any other winding value means non-zero
    // winding.
    GraphicsPath path(winding == kWindingEvenOdd ? FillModeAlternate : FillModeWinding);
    setUpPath(path, verbs, xs, ys, 0.0f, 0.0f);
    // If an error is pending the old clip stays in force.
    if (!isError())
        mGraphics->SetClip(&path, combineModeOf(operation));
}

// Lines ----------------------------------------------------------------------------------------

void pzDeviceGDIPlus_OLD::drawLine2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, float x1, float y1,
                                     float x2, float y2, const float* bounds) {
    // A line whose two ends are equal draws nothing at all, not even a dot from its caps.
    if (!mGraphics || !stroke->isVisible() || paint->isTransparent() || pzPoint::isEqual(x1, y1, x2, y2))
        return;
    const pzRect2D rect = boundsRect(bounds, kLineGrowth * stroke->getLineWidth());
    // The band the stroke covers spreads a linear gradient; without bounds the end points do.
    std::vector<float> bandXs{x1, x2}, bandYs{y1, y2};
    // Zero here means there were no bounds; the division below is then skipped and the two end
    // points stand in for the band.
    const double diagonal = std::sqrt(rect.getDiagonalSq());
    if (diagonal > 0.0) {
        // (dy, -dx) is at right angles to the line, and r scales it to about half the line width.
        // For (0, 0)-(100, 0) with width 4 and bounds 0, 0, 100, 0 the grown diagonal is about
        // 105.8, so r is 0.0189 and the band reaches 1.89 to either side.
        const double r = (stroke->getLineWidth() / 2.0) / diagonal;
        const double dx = x2 - x1, dy = y2 - y1;
        // The four corners go round the band in order: along one side from start to end, then back
        // along the other.
        bandXs = {static_cast<float>(x1 + r * dy), static_cast<float>(x2 + r * dy), static_cast<float>(x2 - r * dy),
                  static_cast<float>(x1 - r * dy)};
        bandYs = {static_cast<float>(y1 - r * dx), static_cast<float>(y2 - r * dx), static_cast<float>(y2 + r * dx),
                  static_cast<float>(y1 + r * dx)};
    }
    // This copy has to stay alive until setUpPen has read the paint, so it is held in a local
    // variable.
    const auto copy = remapped(*this, paint, bandXs, bandYs, rect);
    setUpPen(stroke, usedPaint(copy, paint), rect);
    if (isError())
        return;
    // Rounding is applied only to the drawn line; the gradient was spread over the unrounded
    // points.
    if (getUseFractionalMetrics())
        mGraphics->DrawLine(mPen.get(), x1, y1, x2, y2);
    else
        mGraphics->DrawLine(mPen.get(), whole(x1), whole(y1), whole(x2), whole(y2));
}

void pzDeviceGDIPlus_OLD::drawLine2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, float x1, float y1,
                                     float x2, float y2, const float* bounds) {
    if (!shadow->hasShadow() || !stroke->isVisible())
        return;
    // Only the end points move. The bounds are passed on unmoved, so the shadow's paint is placed
    // where the line's own would be. Going through the paint form also applies its tests for
    // transparency and equal ends.
    const float dx = shadow->getXOffset(), dy = shadow->getYOffset();
    drawLine2D(stroke, shadow->getPaint(), x1 + dx, y1 + dy, x2 + dx, y2 + dy, bounds);
}

void pzDeviceGDIPlus_OLD::drawLineArray2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                          const Coords& ys, const float* bounds) {
    if (stroke->isVisible() && !paint->isTransparent())
        strokeSegments(stroke, paint, xs, ys, bounds);
}

void pzDeviceGDIPlus_OLD::drawLineArray2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                                          const Coords& ys, const float* bounds) {
    // Calls strokeSegments directly, so unlike the single line's shadow this one is not tested for
    // a transparent paint. The moved lists are temporaries that last until the call returns.
    if (shadow->hasShadow() && stroke->isVisible())
        strokeSegments(stroke, shadow->getPaint(), moved(xs, shadow->getXOffset()), moved(ys, shadow->getYOffset()),
                       bounds);
}

// Segments (x0, y0)-(x1, y1), (x2, y2)-(x3, y3), ...; an odd last point is not drawn.
void pzDeviceGDIPlus_OLD::strokeSegments(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                         const Coords& ys, const float* bounds) {
    const std::size_t n = pointCount(xs, ys);
    if (!mGraphics || n < 2)
        return;
    // The pen is set up once for all the segments, so a gradient runs across the whole array and
    // does not start again on each line.
    const pzRect2D rect = boundsRect(bounds, kLineGrowth * stroke->getLineWidth());
    const auto copy = remapped(*this, paint, xs, ys, rect);
    setUpPen(stroke, usedPaint(copy, paint), rect);
    if (isError())
        return;
    // The test on i + 1 is what drops an odd last point: with n = 5 the loop draws points 0-1 and
    // 2-3 and stops at 4.
    for (std::size_t i = 0; i + 1 < n; i += 2) {
        if (getUseFractionalMetrics())
            mGraphics->DrawLine(mPen.get(), xs[i], ys[i], xs[i + 1], ys[i + 1]);
        else
            mGraphics->DrawLine(mPen.get(), whole(xs[i]), whole(ys[i]), whole(xs[i + 1]), whole(ys[i + 1]));
    }
}

// Polygons ---------------------------------------------------------------------------------------

namespace {

// The polygon as one figure of the drawing interface's points.
struct PolygonPoints {
    // Only one of the two lists is ever filled, depending on the metrics mode. With at least two
    // points, which the callers make sure of, an empty float list therefore means whole pixels.
    std::vector<PointF> floats;
    std::vector<Point> wholes;
    PolygonPoints(const std::vector<float>& xs, const std::vector<float>& ys, std::size_t n, bool fractional) {
        for (std::size_t i = 0; i < n; ++i) {
            if (fractional)
                floats.push_back(PointF{xs[i], ys[i]});
            else
                wholes.push_back(Point{whole(xs[i]), whole(ys[i])});
        }
    }
    // Valid for whichever list is in use, so it can be passed along with either one's data.
    INT count() const { return static_cast<INT>(floats.empty() ? wholes.size() : floats.size()); }
    void addTo(GraphicsPath& path) const {
        if (!floats.empty()) {
            path.AddPolygon(floats.data(), count());
            return;
        }
        // The points were already rounded when they were stored; converting them to floats keeps
        // those whole-pixel positions and lets both modes use the same path call.
        std::vector<PointF> asFloats;
        for (const Point& p : wholes)
            asFloats.push_back(PointF{static_cast<REAL>(p.X), static_cast<REAL>(p.Y)});
        path.AddPolygon(asFloats.data(), count());
    }
};

} // namespace

void pzDeviceGDIPlus_OLD::drawPolygon2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                        const Coords& ys, const float* bounds, bool closed) {
    // The visibility and transparency tests sit in this public form; strokePolygon itself makes
    // neither, which is how the shadow form gets by without the second.
    if (stroke->isVisible() && !paint->isTransparent())
        strokePolygon(stroke, paint, xs, ys, bounds, closed);
}

// The shadow's outline is drawn in its paint without a transparency test of its own.
void pzDeviceGDIPlus_OLD::drawPolygon2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Coords& xs,
                                        const Coords& ys, const float* bounds, bool closed) {
    if (shadow->hasShadow() && stroke->isVisible())
        strokePolygon(stroke, shadow->getPaint(), moved(xs, shadow->getXOffset()), moved(ys, shadow->getYOffset()),
                      bounds, closed);
}

void pzDeviceGDIPlus_OLD::strokePolygon(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Coords& xs,
                                        const Coords& ys, const float* bounds, bool closed) {
    const std::size_t n = pointCount(xs, ys);
    if (!mGraphics || n < 2)
        return;
    // The grown rectangle serves the paint only; the outline itself is drawn on the points as
    // given.
    const pzRect2D rect = boundsRect(bounds, kOutlineGrowth * stroke->getLineWidth());
    const auto copy = remapped(*this, paint, xs, ys, rect);
    setUpPen(stroke, usedPaint(copy, paint), rect);
    if (isError())
        return;
    // Built once here so that the four drawing calls below differ only in the point type and in
    // whether the figure is closed.
    const PolygonPoints points(xs, ys, n, getUseFractionalMetrics());
    if (!points.floats.empty()) {
        // DrawPolygon joins the last point back to the first, DrawLines leaves the outline open.
        if (closed)
            mGraphics->DrawPolygon(mPen.get(), points.floats.data(), points.count());
        else
            mGraphics->DrawLines(mPen.get(), points.floats.data(), points.count());
    } else if (closed) {
        mGraphics->DrawPolygon(mPen.get(), points.wholes.data(), points.count());
    } else {
        mGraphics->DrawLines(mPen.get(), points.wholes.data(), points.count());
    }
}

// Fills a path with the paint: texture paints through a clip, every other paint with its brush.
void pzDeviceGDIPlus_OLD::fillShape(const pzPaintOLD* paint, GraphicsPath& path, const pzRect2D& bounds) {
    // The callers have already checked mGraphics. A texture is drawn as a picture clipped to the
    // path, so it never goes through setUpBrush or the current brush on this route.
    if (paint->getID() == pzPaintOLD::kTexture) {
        fillWithTexture(paint, path, bounds);
        return;
    }
    setUpBrush(paint, bounds);
    if (isError())
        return;
    // The brush is fetched after the error test, and a null one simply leaves the shape unfilled.
    if (const Brush* brush = getCurrentBrush())
        mGraphics->FillPath(brush, &path);
}

void pzDeviceGDIPlus_OLD::fillPolygon2D(const pzPaintOLD* paint, const Coords& xs, const Coords& ys,
                                        const float* bounds, std::int16_t winding) {
    if (!paint->isTransparent())
        fillPolygon(paint, xs, ys, bounds, winding);
}

void pzDeviceGDIPlus_OLD::fillPolygon2D(const pzShadowOLD* shadow, const Coords& xs, const Coords& ys,
                                        const float* bounds, std::int16_t winding) {
    // The points are moved but the bounds are not, so the shadow's paint keeps the placement of
    // the shape's own paint.
    if (shadow->hasShadow())
        fillPolygon(shadow->getPaint(), moved(xs, shadow->getXOffset()), moved(ys, shadow->getYOffset()), bounds,
                    winding);
}

// Polygon fills place their paint on the bounds as they are (not grown).
void pzDeviceGDIPlus_OLD::fillPolygon(const pzPaintOLD* paint, const Coords& xs, const Coords& ys,
                                      const float* bounds, std::int16_t winding) {
    const std::size_t n = pointCount(xs, ys);
    if (!mGraphics || n < 2)
        return;
    const pzRect2D rect = boundsRect(bounds);
    // The copy must outlive fillShape, which gets only a plain pointer to it.
    const auto copy = remapped(*this, paint, xs, ys, rect);
    GraphicsPath path(winding == kWindingEvenOdd ? FillModeAlternate : FillModeWinding);
    // The path receives the points at once, so this temporary need not last beyond the statement.
    PolygonPoints(xs, ys, n, getUseFractionalMetrics()).addTo(path);
    fillShape(usedPaint(copy, paint), path, rect);
}

// Paths ------------------------------------------------------------------------------------------

void pzDeviceGDIPlus_OLD::drawPath2D(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs,
                                     const Coords& xs, const Coords& ys, const float* bounds) {
    if (stroke->isVisible() && !paint->isTransparent())
        strokePath(stroke, paint, verbs, xs, ys, 0.0f, 0.0f, bounds);
}

void pzDeviceGDIPlus_OLD::drawPath2D(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, const Verbs& verbs,
                                     const Coords& xs, const Coords& ys, const float* bounds) {
    // The offset is passed on instead of moved points, because setUpPath adds it itself, before
    // any rounding.
    if (shadow->hasShadow() && stroke->isVisible())
        strokePath(stroke, shadow->getPaint(), verbs, xs, ys, shadow->getXOffset(), shadow->getYOffset(), bounds);
}

// The path moved by (ox, oy); its paint stays placed on the unmoved bounds.
void pzDeviceGDIPlus_OLD::strokePath(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const Verbs& verbs,
                                     const Coords& xs, const Coords& ys, float ox, float oy, const float* bounds) {
    if (!mGraphics)
        return;
    const pzRect2D rect = boundsRect(bounds, kOutlineGrowth * stroke->getLineWidth());
    // The fill mode plays no part here, as the path is only stroked.
    GraphicsPath path(FillModeAlternate);
    // The path is built before the pen, so an error here returns without touching the pen or its
    // brushes.
    setUpPath(path, verbs, xs, ys, ox, oy);
    if (isError())
        return;
    // A linear gradient is spread over the moved points, matching the moved path, but against the
    // unmoved rectangle.
    const auto copy = remapped(*this, paint, moved(xs, ox), moved(ys, oy), rect);
    setUpPen(stroke, usedPaint(copy, paint), rect);
    if (!isError())
        mGraphics->DrawPath(mPen.get(), &path);
}

// A path fill places its paint on the bounds one pixel wider and higher; its shadow on the
// bounds as they are.
void pzDeviceGDIPlus_OLD::fillPath2D(const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs, const Coords& ys,
                                     const float* bounds, std::int16_t winding) {
    // The third argument widens the rectangle without shifting its corner: bounds from 10 to 110
    // give a width of 101, still starting at 10.
    if (!paint->isTransparent())
        fillPath(paint, verbs, xs, ys, 0.0f, 0.0f, boundsRect(bounds, 0.0, 1.0), winding);
}

void pzDeviceGDIPlus_OLD::fillPath2D(const pzShadowOLD* shadow, const Verbs& verbs, const Coords& xs, const Coords& ys,
                                     const float* bounds, std::int16_t winding) {
    if (shadow->hasShadow())
        fillPath(shadow->getPaint(), verbs, xs, ys, shadow->getXOffset(), shadow->getYOffset(), boundsRect(bounds),
                 winding);
}

void pzDeviceGDIPlus_OLD::fillPath(const pzPaintOLD* paint, const Verbs& verbs, const Coords& xs, const Coords& ys,
                                   float ox, float oy, const pzRect2D& rect, std::int16_t winding) {
    // Needed here because fillShape uses mGraphics without a test of its own.
    if (!mGraphics)
        return;
    const auto copy = remapped(*this, paint, moved(xs, ox), moved(ys, oy), rect);
    GraphicsPath path(winding == kWindingEvenOdd ? FillModeAlternate : FillModeWinding);
    setUpPath(path, verbs, xs, ys, ox, oy);
    // The winding rule is already part of the path, so fillShape needs only paint, path and
    // rectangle. An error while building the path leaves nothing painted.
    if (!isError())
        fillShape(usedPaint(copy, paint), path, rect);
}

// Knobs --------------------------------------------------------------------------------------------

void pzDeviceGDIPlus_OLD::drawSelectionKnobs(const pzSelectionKnobs* knobs) {
    if (!knobs || !mGraphics)
        return;
    // At most eight knobs are drawn; with a count of zero or less the loops below do nothing.
    const std::int16_t n = std::min<std::int16_t>(knobs->getNumOfKnobs(), 8);
    std::vector<Point> at;
    // Positions are rounded first and shared by the outline and the squares, so the lines run to
    // the same pixels the squares are placed on.
    for (std::int16_t i = 0; i < n; ++i)
        at.push_back(Point{static_cast<std::int16_t>(whole(knobs->getNthXKnob(i))),
                           static_cast<std::int16_t>(whole(knobs->getNthYKnob(i)))});
    // The outline joins the first four knobs and is left out when there are fewer; any further
    // knobs get a square only.
    if (n > 3) {
        const Pen outline(kKnobOutline, 1.0f);
        // The remainder closes the ring: for i = 3, (3 + 1) % 4 is 0, so the last line runs back
        // to the first knob.
        for (std::size_t i = 0; i < 4; ++i)
            mGraphics->DrawLine(&outline, at[i].X, at[i].Y, at[(i + 1) % 4].X, at[(i + 1) % 4].Y);
    }
    const SolidBrush square(kOpaqueBlack);
    // The squares are filled after the outline and so cover the line ends. A knob at 99.7 is
    // rounded to 100, and its square starts at 97 and is 5 pixels wide, covering 97 to 101.
    for (const Point& p : at)
        mGraphics->FillRectangle(&square, p.X - kKnobLow, p.Y - kKnobLow, kKnobSide, kKnobSide);
}
