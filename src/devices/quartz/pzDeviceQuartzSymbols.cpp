// Marker symbols on the Quartz device, from the device-independent symbol geometry.
#include "devices/quartz/pzDeviceQuartz_OLD.h"

#include "devices/pzSymbolShape.h"
#include "devices/quartz/pzQuartzSupport.h"

#include "base/pzMath.h"
#include "geometry/pzRect2D.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"

#include <memory>

namespace {

using Trelvin::pzRect2D;
using pzQuartzSupport::cg;

// Appends to the path without clearing or painting it; kNone adds nothing. Both coordinate lists
// are read with one shared index, so they must have the same length.
void addOutline(CGMutablePathRef path, const pzSymbolShape& shape) {
    const auto& xs = shape.getXs();
    const auto& ys = shape.getYs();
    switch (shape.getOutline()) {
    case pzSymbolShape::Outline::kSegments:
        // Points are taken in pairs, each pair a subpath of its own. Testing i + 1 leaves out an
        // odd last point: five points give the segments 0-1 and 2-3.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            CGPathMoveToPoint(path, nullptr, xs[i], ys[i]);
            CGPathAddLineToPoint(path, nullptr, xs[i + 1], ys[i + 1]);
        }
        break;
    case pzSymbolShape::Outline::kCircle: {
        // The circle as four cubic quarters, clockwise from angle 0 on the y-down page.
        const double cx = shape.getCenterX(), cy = shape.getCenterY(), r = shape.getRadius();
        // k is the distance of the control points from the ends of a quarter. With r = 10 it is
        // about 5.52, so the first quarter leaves (cx + 10, cy) towards (cx + 10, cy + 5.52) and
        // ends at (cx, cy + 10).
        const double k = 0.5522847498307936 * r;
        CGPathMoveToPoint(path, nullptr, cg(cx + r), cg(cy));
        CGPathAddCurveToPoint(path, nullptr, cg(cx + r), cg(cy + k), cg(cx + k), cg(cy + r), cg(cx), cg(cy + r));
        CGPathAddCurveToPoint(path, nullptr, cg(cx - k), cg(cy + r), cg(cx - r), cg(cy + k), cg(cx - r), cg(cy));
        CGPathAddCurveToPoint(path, nullptr, cg(cx - r), cg(cy - k), cg(cx - k), cg(cy - r), cg(cx), cg(cy - r));
        CGPathAddCurveToPoint(path, nullptr, cg(cx + k), cg(cy - r), cg(cx + r), cg(cy - k), cg(cx + r), cg(cy));
        CGPathCloseSubpath(path);
        break;
    }
    case pzSymbolShape::Outline::kPolygon:
        // The first point is read without a size test, so a polygon must have at least one.
        CGPathMoveToPoint(path, nullptr, xs[0], ys[0]);
        for (std::size_t i = 1; i < xs.size(); ++i)
            CGPathAddLineToPoint(path, nullptr, xs[i], ys[i]);
        CGPathCloseSubpath(path);
        break;
    case pzSymbolShape::Outline::kNone: break;
    }
}

} // namespace

// The caller's stroke and paints stay as they are: flat caps and gradient re-mapping
// work on the device's own copies.
void pzDeviceQuartz_OLD::drawSymbol(const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                                    const pzPaintOLD* fillPaint, std::int16_t type, float size, float x, float y) {
    // The stroke is read before the paints are looked at: it must not be null even for a fill
    // alone, and an invisible stroke suppresses the fill too.
    if (!mContext || !stroke->isVisible())
        return;
    const pzSymbolShape shape(type, size, x, y, stroke->getLineWidth());
    if (!shape.isDrawn())
        return;
    const bool drawFill = shape.isFilled() && fillPaint && !fillPaint->isTransparent();
    const bool drawBorder = borderPaint && !borderPaint->isTransparent();
    if (!drawFill && !drawBorder)
        return;
    CGContextSaveGState(mContext);
    createPath();
    addOutline(mPath, shape);
    const pzRect2D base = shape.getRasterBounds();
    // A linear gradient is spread over the shape's own points.
    const auto prepared = [&](const pzPaintOLD* paint) {
        // An empty pointer tells the code below to use the original paint, which is what happens
        // for paints other than linear gradients.
        std::unique_ptr<pzPaintOLD> copy;
        if (paint->getID() != pzPaintOLD::kLinearGradient)
            return copy;
        copy = pzPaintOLD::createCopy(paint);
        std::vector<double> xs, ys;
        if (shape.isCircle()) {
            // The corners of the bounds stand in for outline points when the shape is a circle.
            pzSymbolShape::getCorners(base, xs, ys);
            setUpOvalGradientBounds(copy.get(), xs, ys, base);
        } else {
            shape.getGradientPoints(xs, ys);
        }
        if (!xs.empty())
            setUpGradientOffsets(copy.get(), xs, ys, base);
        return copy;
    };
    if (drawFill) {
        const auto copy = prepared(fillPaint);
        fillPath(copy ? copy.get() : fillPaint, base, kWindingEvenOdd);
    }
    // The border comes after the fill so that it lies on top of it.
    if (drawBorder) {
        std::unique_ptr<pzStrokeOLD> own = pzStrokeOLD::createCopy(stroke);
        if (shape.hasFlatCaps())
            own->setLineCap(pzStrokeOLD::kCapFlat);
        setUpStroke(own.get());
        pzRect2D grown = base;
        // The negated growth enlarges the bounds handed to drawPath to make room for the stroke.
        // The gradient is still fitted to base, so fill and border ramps line up.
        grown.indent(-shape.getStrokeGrowthX(), -shape.getStrokeGrowthY());
        const auto copy = prepared(borderPaint);
        drawPath(copy ? copy.get() : borderPaint, grown);
    }
    deletePath();
    CGContextRestoreGState(mContext);
}

// Draws the symbol once more with the shadow's paint for both fill and border, moved by the
// offsets: a symbol at (100, 50) with offsets 3 and 4 lands at (103, 54).
void pzDeviceQuartz_OLD::drawSymbol(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, std::int16_t type,
                                    float size, float x, float y) {
    if (!stroke->isVisible() || !shadow->hasShadow())
        return;
    drawSymbol(stroke, shadow->getPaint(), shadow->getPaint(), type, size, x + shadow->getXOffset(),
               y + shadow->getYOffset());
}
