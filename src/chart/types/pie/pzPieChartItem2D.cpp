/*
 * Turns a flat pie slice, or its shadow, into one path and hands it to a layer. Both addToLayer
 * forms have the subclass fill the path through buildPath, then set paints and strokes, scale
 * radial gradients, check for errors, set the bounds and add the path, in that order. The arc
 * helpers supply rim points and the number of cubic segments for such outlines. The drawing flag
 * selects fill, border and outline, and a slice too thin for isArc is drawn as a stroked line.
 */
#include "chart/types/pie/pzPieChartItem2D.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "graphics/pzGradientPaint.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzShadowOLD.h"
#include "layers/pzLayer.h"
#include "values/pzCubicBezier.h"

#include <exception>

using Trelvin::pzMath;

// The ID check must come first, since the cast to pzGradientPaint relies on it; null and other
// paints are left alone. On a square frame 200 wide a corner is 141.4 from the centre and the rim
// 100, so an offset of 1 becomes 0.7071 and lands on the rim.
void pzPieChartItem2D::scaleRadialGradient(pzPaintOLD* paint) {
    if (paint != nullptr && paint->getID() == pzPaintOLD::kRadialGradient)
        static_cast<pzGradientPaint*>(paint)->scaleOffsets(kRadialGradientScale);
}

void pzPieChartItem2D::appendArcPoints(std::vector<float>& xs, std::vector<float>& ys, const float* frame,
                                       float from, float sweep, int segments) {
    const float l = frame[0];
    const float t = frame[1];
    const float w = frame[2] - frame[0];
    const float h = frame[3] - frame[1];
    float px[4];
    float py[4];
    const auto take = [&](int first) {
        for (int k = first; k < 4; ++k) {
            xs.push_back(px[k]);
            ys.push_back(py[k]);
        }
    };
    // The second half starts where the first ended, so take(1) leaves out the shared point: 4 + 3
    // = 7 points.
    if (segments == 2) {
        pzCubicBezier::convertArc(px, py, l, t, w, h, from, sweep * 0.5f);
        take(0);
        pzCubicBezier::convertArc(px, py, l, t, w, h, from + sweep * 0.5f, sweep * 0.5f);
        take(1);
    } else if (segments == 1) {
        pzCubicBezier::convertArc(px, py, l, t, w, h, from, sweep);
        take(0);
    } else {
        pzCubicBezier::convertArc(px, py, l, t, w, h, from, sweep);
        xs.push_back(px[0]);
        ys.push_back(py[0]);
    }
}

// One cubic fits a wide arc poorly, so from half a turn on the arc is halved: 270 degrees become
// two segments of 135, while 170 stay one.
int pzPieChartItem2D::arcSegments() const {
    if (getArcAngle() >= pzMath::kPi100)
        return 2;
    return isArc() ? 1 : 0;
}

void pzPieChartItem2D::addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD* outlineStroke,
                                  const pzPaintOLD* borderPaint, const pzPaintOLD* outlinePaint,
                                  const pzPaintOLD* fillPaint, std::int16_t drawingFlag, std::int16_t outlineFlag) {
    if (drawingFlag == 0)
        return;
    try {
        pzPath2DOLD path(getUserSettings());
        buildPath(path, 0.0f, 0.0f);
        if (isArc()) {
            if (hasFill(drawingFlag))
                path.setFillPaint(fillPaint);
            if (hasBorder(drawingFlag)) {
                path.setBorderStroke(borderStroke);
                path.setBorderPaint(borderPaint);
            }
        } else if (hasBorder(drawingFlag)) {
            path.setBorderStroke(borderStroke);
            path.setBorderPaint(borderPaint);
        } else {
            // A line slice is stroked in its fill paint.
            path.setBorderStroke();
            path.setBorderPaint(fillPaint);
        }
        // The scaling works on the paints the path holds, so it must follow the setters above.
        scaleRadialGradient(path.getFillPaint());
        scaleRadialGradient(path.getBorderPaint());
        if (isError(path))
            return;
        path.setBounds(getBounds());
        layer.addPath(path);
        if (!isError(layer) && hasOutline(drawingFlag))
            addOutline(layer, outlineStroke, outlinePaint, outlineFlag);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(getClassName(), L"addToLayer", 1));
    }
}

void pzPieChartItem2D::addToLayer(pzLayer& layer, const pzStrokeOLD* borderStroke, const pzStrokeOLD* outlineStroke,
                                  const pzShadowOLD* shadow, std::int16_t drawingFlag, std::int16_t outlineFlag) {
    if (shadow == nullptr || drawingFlag == 0)
        return;
    try {
        const float dx = shadow->getXOffset();
        const float dy = shadow->getYOffset();
        pzPath2DOLD path(getUserSettings());
        buildPath(path, dx, dy);
        if (isArc()) {
            if (hasFill(drawingFlag))
                path.setFillPaint(shadow->getPaint());
            if (hasBorder(drawingFlag)) {
                path.setBorderStroke(borderStroke);
                path.setBorderPaint(shadow->getPaint());
            }
        } else {
            // A shadow line takes the given border stroke and the shadow's paint whether or not
            // the border flag is set.
            path.setBorderStroke(borderStroke);
            path.setBorderPaint(shadow->getPaint());
        }
        scaleRadialGradient(path.getFillPaint());
        scaleRadialGradient(path.getBorderPaint());
        if (isError(path))
            return;
        // The bounds move with the outline: with a left edge of 10 and an x offset of 3 the path's
        // bounds start at 13, size unchanged.
        const Trelvin::pzRect2D& b = getBounds();
        path.setBounds(Trelvin::pzRect2D(b.getLeft() + dx, b.getTop() + dy, b.getWidth(), b.getHeight()));
        layer.addPath(path);
        if (!isError(layer) && hasOutline(drawingFlag))
            addOutline(layer, outlineStroke, shadow, outlineFlag);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(getClassName(), L"addToLayer", 2));
    }
}

void pzPieChartItem2D::addOutline(pzLayer&, const pzStrokeOLD*, const pzPaintOLD*, std::int16_t) {}
void pzPieChartItem2D::addOutline(pzLayer&, const pzStrokeOLD*, const pzShadowOLD*, std::int16_t) {}
