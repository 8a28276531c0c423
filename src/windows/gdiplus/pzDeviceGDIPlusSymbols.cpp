// Marker symbols on the GDI+ device, from the symbol geometry every device shares.
#include "windows/gdiplus/pzDeviceGDIPlus_OLD.h"

#include "devices/pzSymbolShape.h"

#include "geometry/pzRect2D.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"

#include "windows/gdiplus/GdiPlusGraphics.h"

#include <memory>

namespace {

using namespace Gdiplus;
using Trelvin::pzRect2D;

// Appends the outline to the path according to its kind; kNone adds nothing, so the path stays
// empty.
void addOutline(GraphicsPath& path, const pzSymbolShape& shape) {
    const auto& xs = shape.getXs();
    const auto& ys = shape.getYs();
    switch (shape.getOutline()) {
    case pzSymbolShape::Outline::kSegments:
        // Points are taken in pairs, one segment each. Testing i + 1 keeps an empty list from
        // being read and drops an unpaired last point: five points give two segments.
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Without a new figure, GDI+ would join each segment to the end of the one before.
            path.StartFigure();
            path.AddLine(xs[i], ys[i], xs[i + 1], ys[i + 1]);
        }
        break;
    case pzSymbolShape::Outline::kCircle: {
        const float r = shape.getRadius();
        // GDI+ wants the top-left corner and the full size: centre 10 and radius 3 give a left
        // edge of 7 and a width of 6.
        path.AddEllipse(shape.getCenterX() - r, shape.getCenterY() - r, 2 * r, 2 * r);
        break;
    }
    case pzSymbolShape::Outline::kPolygon: {
        std::vector<PointF> points;
        for (std::size_t i = 0; i < xs.size(); ++i)
            points.push_back(PointF{xs[i], ys[i]});
        path.AddPolygon(points.data(), static_cast<INT>(points.size()));
        break;
    }
    case pzSymbolShape::Outline::kNone: break;
    }
}

} // namespace

// The caller's stroke and paints stay as they are: flat caps and re-mapped gradients are
// the device's own copies.
void pzDeviceGDIPlus_OLD::drawSymbol(const pzStrokeOLD* stroke, const pzPaintOLD* borderPaint,
                                     const pzPaintOLD* fillPaint, std::int16_t type, float size, float x, float y) {
    if (!mGraphics || !stroke || !stroke->isVisible())
        return;
    const pzSymbolShape shape(type, size, x, y, stroke->getLineWidth());
    if (!shape.isDrawn())
        return;
    GraphicsPath path(FillModeAlternate);
    addOutline(path, shape);
    const pzRect2D box = shape.getRasterBounds();
    // Returns null when the paint can be used as it is, so callers fall back to the original. Only
    // a linear gradient is copied, and the copy has to outlive the brush or pen set-up that reads
    // it.
    const auto prepared = [&](const pzPaintOLD* paint) {
        std::unique_ptr<pzPaintOLD> copy;
        if (paint->getID() != pzPaintOLD::kLinearGradient)
            return copy;
        copy = pzPaintOLD::createCopy(paint);
        std::vector<double> xs, ys;
        if (shape.isCircle()) {
            pzSymbolShape::getCorners(box, xs, ys);
            setUpOvalGradientBounds(copy.get(), xs, ys, box);
        } else {
            shape.getGradientPoints(xs, ys);
        }
        // With no points to map to, the copy keeps the offsets it came with.
        if (!xs.empty())
            setUpGradientOffsets(copy.get(), xs, ys, box);
        return copy;
    };
    // The fill goes first so that the border is painted over its edge.
    if (shape.isFilled() && fillPaint && !fillPaint->isTransparent()) {
        const auto copy = prepared(fillPaint);
        setUpBrush(copy ? copy.get() : fillPaint, box);
        if (const Brush* brush = getCurrentBrush())
            mGraphics->FillPath(brush, &path);
    }
    if (borderPaint && !borderPaint->isTransparent()) {
        std::unique_ptr<pzStrokeOLD> own = pzStrokeOLD::createCopy(stroke);
        if (shape.hasFlatCaps())
            own->setLineCap(pzStrokeOLD::kCapFlat);
        pzRect2D grown = box;
        // A negative indent enlarges the box by the stroke's growth. Only the pen gets this larger
        // box; prepared still maps gradients to the ungrown one.
        grown.indent(-shape.getStrokeGrowthX(), -shape.getStrokeGrowthY());
        const auto copy = prepared(borderPaint);
        setUpPen(own.get(), copy ? copy.get() : borderPaint, grown);
        mGraphics->DrawPath(mPen.get(), &path);
    }
}

void pzDeviceGDIPlus_OLD::drawSymbol(const pzStrokeOLD* stroke, const pzShadowOLD* shadow, std::int16_t type,
                                     float size, float x, float y) {
    if (!stroke || !shadow || !stroke->isVisible() || !shadow->hasShadow())
        return;
    // The shadow is the same symbol moved by its offset, with one paint for border and fill: x 10
    // with offset 3 draws at 13. The called overload tests for the drawing context and for
    // transparent paint.
    drawSymbol(stroke, shadow->getPaint(), shadow->getPaint(), type, size, x + shadow->getXOffset(),
               y + shadow->getYOffset());
}
