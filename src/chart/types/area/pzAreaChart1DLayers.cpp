// The layers of the category area chart: shadows of fills, borders, lines and symbols, then
// the bodies in the same order and the labels, each kind from the last series to the first.
#include "chart/types/area/pzAreaChart1D.h"

#include "chart/types/base/pzChartTypeParts.h"
#include "errors/pzError.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "text/pzBasicSymbol.h"

#include <exception>
#include <memory>
#include <utility>

namespace {
// A series with no shape object counts as kPoly, so callers can switch on the type without a null
// test of their own.
std::int16_t shapeType(const pzLineShape* shape) {
    return shape ? shape->getType() : pzLineShape::kPoly;
}
} // namespace

// Returns true on failure, false when every layer was added. The clip rectangles have to be set up
// first, because the add methods read them through getPlotClipRect() and getShadowClipRect() as
// they create layers. Each step reports only through the chart's error state, hence the isError()
// test after each call: the first error ends the sequence.
bool pzAreaChart1D::setUpLayers(pzLayerManager* lm) {
    setUpPlotClipRect();
    if (isError())
        return true;
    if (getHasShadow()) {
        setUpShadowClipRect();
        addFillShadows(lm);
        if (isError()) return true;
        addBorderShadows(lm);
        if (isError()) return true;
        addLineShadows(lm);
        if (isError()) return true;
        addSymbolShadows(lm);
        if (isError()) return true;
    }
    addFills(lm);
    if (isError()) return true;
    addBorders(lm);
    if (isError()) return true;
    addLines(lm);
    if (isError()) return true;
    addSymbols(lm);
    if (isError()) return true;
    addLabels(lm);
    return isError();
}

// Builds the outline for the shapes that are not plain polygons, from coordinates whose first half
// is the value edge and whose second half is the way back. With 8 points h is 4: points 0 to 3 are
// the edge and 4 to 7 the return. The edge is always drawn shaped; the return is straight or
// shaped depending on stacking and, for a smooth fill, on the series below.
void pzAreaChart1D::addShapedOutline(pzPath2DOLD& path, std::int32_t s, std::int16_t shape, bool isFill) {
    const auto h = static_cast<std::int32_t>(mXDC.size() / 2);
    const std::int16_t dir = getIsHorizontal() ? 2 : 1;
    const pzLineShape* border = getBorderShape(s);
    const pzLineShape* line = getLineShape(s);
    const float shift = border ? border->getShiftFactor() : pzLineShape::kDefaultShiftFactor;
    const float tension = border ? border->getTensionFactor() : 1.0f;
    // Draws h points starting at from, so the same code serves the edge (from 0) and the return
    // (from h). A jump takes its shift and length from the line shape, a step the shift the caller
    // passes, and everything else goes through the smooth branch.
    auto edge = [&](std::int32_t from, std::int16_t kind, float stepShift) {
        if (kind == pzLineShape::kJump)
            path.addJumpPolygon(mXDC, mYDC, from, h, dir, 0.0f, 0.0f,
                                line ? line->getShiftFactor() : pzLineShape::kDefaultShiftFactor,
                                line ? line->getLengthFactor() : pzLineShape::kDefaultLengthFactor);
        else if (kind == pzLineShape::kStep)
            path.addStepPolygon(mXDC, mYDC, from, h, dir, 0.0f, 0.0f, stepShift);
        else
            path.addSmoothPolygon(mXDC, mYDC, from, h, false, tension);
    };
    const auto hu = static_cast<std::size_t>(h);
    // Joins the end of the edge to the first point of the return half.
    auto down = [&]() { path.lineTo(mXDC[hu], mYDC[hu]); };
    // Leads back to the very first point, which ends the outline.
    auto finish = [&]() { path.lineTo(mXDC[0], mYDC[0]); };
    // The range starts at h - 1, the last edge point, so the straight return is attached to the
    // edge. With h = 4 it covers the 5 points 3 to 7 and is then closed.
    auto closeBack = [&]() { path.addPolygon(mXDC, mYDC, h - 1, h + 1, true); };

    // A fill has no jumps: its steps stand in for them.
    const std::int16_t kind = isFill && shape == pzLineShape::kJump ? pzLineShape::kStep : shape;
    edge(0, kind, shift);
    // Without stacking the way back is straight, whatever the shape of the edge.
    if (!getIsStacked()) {
        closeBack();
        return;
    }
    if (isFill && kind == pzLineShape::kSmooth) {
        // A smooth fill's bottom follows the outline of the series below it.
        const pzLineShape* lower = s > 0 ? getBorderShape(s - 1) : nullptr;
        // Series 0 has nothing below it and counts as kPoly, which leads to the straight return.
        const std::int16_t lowerType = s > 0 ? shapeType(lower) : pzLineShape::kPoly;
        if (lowerType == pzLineShape::kJump || lowerType == pzLineShape::kStep) {
            down();
            // A jump below is followed as a step, matching the way its own fill is drawn. The
            // shift is that of the lower series, which is not null here since shapeType() turns
            // null into kPoly.
            edge(h, pzLineShape::kStep, lower ? lower->getShiftFactor() : shift);
            finish();
        } else if (lowerType == pzLineShape::kSmooth) {
            down();
            edge(h, pzLineShape::kSmooth, shift);
            finish();
        } else {
            closeBack();
        }
        return;
    }
    // Reached by stacked borders and stacked step fills: both halves get the same shape, joined by
    // straight lines at the two ends.
    down();
    edge(h, kind, shift);
    finish();
}

// kNone is filled like kPoly: it takes away the border and the line of a series, not its area. The
// result of isError(path) is not used here; addPolygonLayers asks isError() after the call.
void pzAreaChart1D::addSingleFill(pzPath2DOLD& path, std::int32_t s) {
    const std::int16_t shape = shapeType(getBorderShape(s));
    if (shape == pzLineShape::kNone || shape == pzLineShape::kPoly)
        path.addPolygon(mXDC, mYDC, true);
    else
        addShapedOutline(path, s, shape, true);
    isError(path);
}

// For kNone the path stays without points, and addPolygonLayers then drops the layer. Unlike a
// fill, a border keeps its jumps.
void pzAreaChart1D::addSingleBorder(pzPath2DOLD& path, std::int32_t s) {
    const std::int16_t shape = shapeType(getBorderShape(s));
    if (shape == pzLineShape::kNone)
        return;
    if (shape == pzLineShape::kPoly)
        path.addPolygon(mXDC, mYDC, true);
    else
        addShapedOutline(path, s, shape, false);
    isError(path);
}

// Draws only the value edge, the first half of the coordinates, and leaves it open: with 8 points
// these are points 0 to 3. The kind of line follows the border shape, so that it runs along the
// border's edge; the line shape only supplies the jump factors.
void pzAreaChart1D::addSingleLine(pzPath2DOLD& path, std::int32_t s) {
    const std::int16_t shape = shapeType(getBorderShape(s));
    const auto h = static_cast<std::int32_t>(mXDC.size() / 2);
    const std::int16_t dir = getIsHorizontal() ? 2 : 1;
    const pzLineShape* border = getBorderShape(s);
    const pzLineShape* line = getLineShape(s);
    switch (shape) {
    case pzLineShape::kNone:
        return;
    case pzLineShape::kJump:
        path.addJumpPolygon(mXDC, mYDC, 0, h, dir, 0.0f, 0.0f,
                            line ? line->getShiftFactor() : pzLineShape::kDefaultShiftFactor,
                            line ? line->getLengthFactor() : pzLineShape::kDefaultLengthFactor);
        break;
    case pzLineShape::kStep:
        path.addStepPolygon(mXDC, mYDC, 0, h, dir, 0.0f, 0.0f,
                            border ? border->getShiftFactor() : pzLineShape::kDefaultShiftFactor);
        break;
    case pzLineShape::kSmooth:
        path.addSmoothPolygon(mXDC, mYDC, 0, h, false, border ? border->getTensionFactor() : 1.0f);
        break;
    default:
        path.addPolygon(mXDC, mYDC, 0, h, false);
        break;
    }
    isError(path);
}

void pzAreaChart1D::addFills(pzLayerManager* lm) { addPolygonLayers(lm, Part::kFill, false); }
void pzAreaChart1D::addFillShadows(pzLayerManager* lm) { addPolygonLayers(lm, Part::kFill, true); }
void pzAreaChart1D::addBorders(pzLayerManager* lm) { addPolygonLayers(lm, Part::kBorder, false); }
void pzAreaChart1D::addBorderShadows(pzLayerManager* lm) { addPolygonLayers(lm, Part::kBorder, true); }
void pzAreaChart1D::addLines(pzLayerManager* lm) { addPolygonLayers(lm, Part::kLine, false); }
void pzAreaChart1D::addLineShadows(pzLayerManager* lm) { addPolygonLayers(lm, Part::kLine, true); }

// Shared loop behind the six add methods above. For each series that wants the part it rebuilds
// the coordinates, draws them into a path, wraps the path in a layer of the matching type and
// hands that to the manager. An error ends the loop at once.
void pzAreaChart1D::addPolygonLayers(pzLayerManager* lm, Part part, bool shadow) {
    // Rows are picked by the numeric value of Part and columns by shadow, so the row order must
    // match the order of the enum.
    static const wchar_t* const kMethods[3][2] = {
        {L"addFills", L"addFillShadows"}, {L"addBorders", L"addBorderShadows"}, {L"addLines", L"addLineShadows"}};
    const auto which = static_cast<std::size_t>(part);
    try {
        // With three series the layers are added for 2, 1 and 0, so series 0 comes last within its
        // kind.
        for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
            bool wanted = false;
            std::int32_t type = 0;
            switch (part) {
            case Part::kFill:
                wanted = shadow ? hasFillShadows(s) : hasFills(s);
                type = shadow ? pzLayer::kSeriesFillShadows : pzLayer::kSeriesFills;
                break;
            case Part::kBorder:
                wanted = shadow ? hasBorderShadows(s) : hasBorders(s);
                type = shadow ? pzLayer::kSeriesBorderShadows : pzLayer::kSeriesBorders;
                break;
            case Part::kLine:
                // Lines need the line style option in addition to the setting of the series.
                wanted = mUseLineStyles && (shadow ? hasLineShadows(s) : hasLines(s));
                type = shadow ? pzLayer::kSeriesLineShadows : pzLayer::kSeriesLines;
                break;
            }
            if (!wanted)
                continue;
            // mXDC and mYDC hold one series at a time and are shifted in place for shadows. They
            // must be built anew for every series and part, or the last shift would carry over.
            setUpAnySeriesPolygon(s);
            if (isError())
                return;
            if (shadow)
                pzChartTypeParts::shiftByShadow(*this, s, mXDC, mYDC);
            // The layer takes the path over: a long series is not copied again.
            auto path = std::make_unique<pzPath2DOLD>(getUserSettings(), static_cast<std::int32_t>(mXDC.size()) + 1);
            if (part == Part::kFill) {
                path->setFillPaint(shadow ? getShadowPaint(s) : getFillPaint(s));
                addSingleFill(*path, s);
            } else if (part == Part::kBorder) {
                path->setBorderStroke(getBorderStroke(s));
                path->setBorderPaint(shadow ? getShadowPaint(s) : getBorderPaint(s));
                addSingleBorder(*path, s);
            } else {
                pzChartTypeParts::preparePath(*path, getLineStroke(s), shadow ? getShadowPaint(s) : getLinePaint(s));
                addSingleLine(*path, s);
            }
            if (isError())
                return;
            if (path->getNumOfPoints() == 0)
                continue;   // shape none: no border and no line
            pzLayer layer(type, s, shadow ? getShadowClipRect() : getPlotClipRect());
            // The path is empty after the move, so the point count has to be tested before this.
            layer.addPath(std::move(path));
            if (isError(layer))
                return;
            pzChartTypeParts::commitLayer(*this, lm, std::move(layer));
            if (isError())
                return;
        }
    } catch (const std::exception&) {
        // Any standard exception is reported as out of memory, under the name of the public method
        // that was called.
        setError(pzError::kOutOfMemory, location(kMethods[which][shadow ? 1 : 0], 1));
    }
}

void pzAreaChart1D::addSymbols(pzLayerManager* lm) { addSymbolLayers(lm, false); }
void pzAreaChart1D::addSymbolShadows(pzLayerManager* lm) { addSymbolLayers(lm, true); }

// The loop tests isError() itself because addSymbolLayer's result is not looked at here.
void pzAreaChart1D::addSymbolLayers(pzLayerManager* lm, bool shadow) {
    try {
        // The largest item count of the chart, not that of the series, sets the stride: with m =
        // 5, series 1 passes 5 * 2 = 10 to setUpSinglePoint.
        const std::int32_t m = getMaxNumOfItems();
        for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0 && !isError(); --s) {
            if (!(shadow ? hasSymbolShadows(s) : hasSymbols(s)))
                continue;
            // The coordinates are built unshifted even for shadows; the shadow flag is passed on
            // to addSymbolLayer instead.
            setUpAnySeriesPolygon(s);
            if (isError())
                return;
            pzChartTypeParts::addSymbolLayer(
                *this, lm, s, shadow, [&](std::int32_t i) { return doShowItem(s, i); },
                [&](std::int32_t i, float* point) { setUpSinglePoint(s, i, m * (s + 1), getReferenceValue(), point); });
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addSymbolShadows" : L"addSymbols", 1));
    }
}
