// The layers of the XY area chart: shadows, then fills clipped to the plot bounds, then
// borders, lines, symbols and labels, each kind from the last series to the first.
#include "chart/types/area/pzAreaChart2D.h"

#include "chart/types/base/pzChartTypeParts.h"
#include "errors/pzError.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "text/pzBasicSymbol.h"
#include "text/pzLabelOLD.h"
#include "values/pzPoint.h"

#include <exception>
#include <memory>
#include <utility>

namespace {
// Null counts as kPoly, so a series without a border shape gets straight edges.
std::int16_t shapeType(const pzLineShape* shape) {
    return shape ? shape->getType() : pzLineShape::kPoly;
}
} // namespace

// Returns true as soon as a step has left an error, false when all layers were added. The plot
// clip rectangle changes on the way, and each layer takes the one in force when it is created, so
// the clip calls must stay next to the add calls they serve.
bool pzAreaChart2D::setUpLayers(pzLayerManager* lm) {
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
    setUpPlotClipRect2();   // fills stay inside the plot bounds
    addFills(lm);
    if (isError()) return true;
    // Restores the normal clip rectangle for borders, lines and symbols, which would otherwise be
    // cut at the plot bounds like the fills.
    setUpPlotClipRect();
    addBorders(lm);
    if (isError()) return true;
    addLines(lm);
    if (isError()) return true;
    addSymbols(lm);
    if (isError()) return true;
    addLabels(lm);
    return isError();
}

// Draws the current polygon in the shape of the series' border. kNone has no case of its own and
// is filled with straight edges, so a missing outline does not remove the area. The direction is 2
// only when the area is closed to the Y axis.
void pzAreaChart2D::addSingleFill(pzPath2DOLD& path, std::int32_t s) {
    const std::int16_t shape = shapeType(getBorderShape(s));
    const std::int16_t dir = mFillAreaToAxis == kFillAreaToYAxis ? 2 : 1;
    const auto n = static_cast<std::int32_t>(mXDC.size());
    const pzLineShape* border = getBorderShape(s);
    const float tension = border ? border->getTensionFactor() : 1.0f;
    switch (shape) {
    case pzLineShape::kJump:
        path.addJumpPolygon(mXDC, mYDC, dir);
        break;
    case pzLineShape::kStep:
        path.addStepPolygon(mXDC, mYDC, dir);
        break;
    case pzLineShape::kSmooth:
        // An open polygon is smoothed as a whole. One closed to an axis keeps its first four
        // points, the two drops and the base line, straight, and only the data part is smoothed.
        // With n = 7 points 0 to 3 are straight and 3 to 6 smooth; both parts contain point 3,
        // which joins them.
        if (mFillAreaToAxis == kFillNotAreaToAxis || n < 4) {
            path.addSmoothPolygon(mXDC, mYDC, false, tension);
        } else {
            path.addPolygon(mXDC, mYDC, 0, 4, false);
            path.addSmoothPolygon(mXDC, mYDC, 3, n - 3, false, tension);
        }
        break;
    default:
        path.addPolygon(mXDC, mYDC, false);
        break;
    }
    isError(path);
}

// kNone leaves the path without points, so addPolygonLayers adds no layer for it. Shapes other
// than kPoly reuse the outline of the fill, which keeps border and area on the same curve.
void pzAreaChart2D::addSingleBorder(pzPath2DOLD& path, std::int32_t s) {
    const std::int16_t shape = shapeType(getBorderShape(s));
    if (shape == pzLineShape::kNone)
        return;
    if (shape != pzLineShape::kPoly) {
        addSingleFill(path, s);
        return;
    }
    const std::size_t n = mXDC.size();
    // If the last point repeats the first, it is dropped and the path closed instead: 7 points
    // become 6 and a closing edge. Otherwise the border stays open. The test for n > 1 matters
    // because a lone point equals itself and would leave a count of 0.
    if (n > 1 && pzPoint::isEqual(mXDC[0], mYDC[0], mXDC[n - 1], mYDC[n - 1]))
        path.addPolygon(mXDC, mYDC, 0, static_cast<std::int32_t>(n) - 1, true);
    else
        path.addPolygon(mXDC, mYDC, false);
    isError(path);
}

void pzAreaChart2D::addSingleLine(pzPath2DOLD& path, std::int32_t s) {
    // Lines follow the data points only: from the point of b on, past the drop and base line.
    const auto n = static_cast<std::int32_t>(mXDC.size());
    const std::int16_t shape = shapeType(getBorderShape(s));
    // Fewer than four points means there are no leading points to skip, so nothing is drawn.
    if (shape == pzLineShape::kNone || n < 4)
        return;
    const std::int16_t dir = mFillAreaToAxis == kFillAreaToYAxis ? 2 : 1;
    const pzLineShape* border = getBorderShape(s);
    const pzLineShape* line = getLineShape(s);
    // The border shape decides the kind of line, the line shape only the jump factors. Every case
    // covers the same range: with n = 7, the 4 points from index 3 to 6.
    switch (shape) {
    case pzLineShape::kJump:
        path.addJumpPolygon(mXDC, mYDC, 3, n - 3, dir, 0.0f, 0.0f,
                            line ? line->getShiftFactor() : pzLineShape::kDefaultShiftFactor,
                            line ? line->getLengthFactor() : pzLineShape::kDefaultLengthFactor);
        break;
    case pzLineShape::kStep:
        path.addStepPolygon(mXDC, mYDC, 3, n - 3, dir, 0.0f, 0.0f,
                            border ? border->getShiftFactor() : pzLineShape::kDefaultShiftFactor);
        break;
    case pzLineShape::kSmooth:
        path.addSmoothPolygon(mXDC, mYDC, 3, n - 3, false, border ? border->getTensionFactor() : 1.0f);
        break;
    default:
        path.addPolygon(mXDC, mYDC, 3, n - 3, false);
        break;
    }
    isError(path);
}

void pzAreaChart2D::addFills(pzLayerManager* lm) { addPolygonLayers(lm, Part::kFill, false); }
void pzAreaChart2D::addFillShadows(pzLayerManager* lm) { addPolygonLayers(lm, Part::kFill, true); }
void pzAreaChart2D::addBorders(pzLayerManager* lm) { addPolygonLayers(lm, Part::kBorder, false); }
void pzAreaChart2D::addBorderShadows(pzLayerManager* lm) { addPolygonLayers(lm, Part::kBorder, true); }
void pzAreaChart2D::addLines(pzLayerManager* lm) { addPolygonLayers(lm, Part::kLine, false); }
void pzAreaChart2D::addLineShadows(pzLayerManager* lm) { addPolygonLayers(lm, Part::kLine, true); }

// Common loop of the six add methods above: build the series' polygon, draw it into a path, put
// the path into a layer of the right type and commit it. Series that do not want the part or have
// nothing to draw are skipped, while an error ends the loop.
void pzAreaChart2D::addPolygonLayers(pzLayerManager* lm, Part part, bool shadow) {
    static const wchar_t* const kMethods[3][2] = {
        {L"addFills", L"addFillShadows"}, {L"addBorders", L"addBorderShadows"}, {L"addLines", L"addLineShadows"}};
    // Lines exist only for areas closed to an axis: addSingleLine skips the first three points,
    // which in an open polygon would be data.
    if (part == Part::kLine && (!mUseLineStyles || mFillAreaToAxis == kFillNotAreaToAxis))
        return;
    try {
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
                wanted = shadow ? hasLineShadows(s) : hasLines(s);
                type = shadow ? pzLayer::kSeriesLineShadows : pzLayer::kSeriesLines;
                break;
            }
            if (!wanted)
                continue;
            // Fills and borders are closed only if the area runs to an axis; otherwise they use
            // the points in data order. Rebuilding for each part also undoes a shadow shift made
            // to the shared arrays before.
            setUpSeriesPolygon(s, part == Part::kLine || mFillAreaToAxis != kFillNotAreaToAxis);
            if (isError())
                return;
            // Happens when the series has no valid item or a scaling is absent.
            if (mXDC.empty())
                continue;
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
            // The case for a border of shape kNone, and for a line with that shape or fewer than
            // four points.
            if (path->getNumOfPoints() == 0)
                continue;
            pzLayer layer(type, s, shadow ? getShadowClipRect() : getPlotClipRect());
            // The layer owns the path from here on, so the path pointer must not be used again.
            layer.addPath(std::move(path));
            if (isError(layer))
                return;
            pzChartTypeParts::commitLayer(*this, lm, std::move(layer));
            if (isError())
                return;
        }
    } catch (const std::exception&) {
        // The error names the public method, found by part and shadow; the rows of kMethods must
        // therefore follow the order of Part.
        setError(pzError::kOutOfMemory, location(kMethods[static_cast<std::size_t>(part)][shadow ? 1 : 0], 1));
    }
}

void pzAreaChart2D::addSymbols(pzLayerManager* lm) { addSymbolLayers(lm, false); }
void pzAreaChart2D::addSymbolShadows(pzLayerManager* lm) { addSymbolLayers(lm, true); }

// Needs no polygon: each position comes from getPointDC by item number. mXDC would not do, since
// it leaves out invalid items and, when closed to an axis, reorders the rest.
void pzAreaChart2D::addSymbolLayers(pzLayerManager* lm, bool shadow) {
    try {
        for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0 && !isError(); --s) {
            if (!(shadow ? hasSymbolShadows(s) : hasSymbols(s)))
                continue;
            pzChartTypeParts::addSymbolLayer(
                *this, lm, s, shadow, [&](std::int32_t i) { return doShowItem(s, i); },
                [&](std::int32_t i, float* point) { getPointDC(s, i, point); });
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addSymbolShadows" : L"addSymbols", 1));
    }
}

// Adds one label layer per series with at least one valid point. An error on the way returns
// without committing the layer in progress, while those of the series handled before have already
// been passed on.
void pzAreaChart2D::addLabels(pzLayerManager* lm) {
    if (!getHasLabel())
        return;
    try {
        // Has to come before the loop, where each layer is created with this rectangle.
        setUpLabelClipRect();
        // Index 1 is the y value, the same one doShowLabel tests.
        const std::vector<std::int32_t> indices{1};
        for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
            // Built only to find out whether the series has any point, for which the open form is
            // enough; the label positions come from getPointDC.
            setUpSeriesPolygon(s, false);
            if (isError())
                return;
            if (mXDC.empty())
                continue;
            pzLayer layer(pzLayer::kSeriesLabels, s, getLabelClipRect());
            for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
                if (!doShowLabel(s, i))
                    continue;
                const std::wstring text = evaluateLabelString(s, i, indices);
                if (isError())
                    return;
                const pzLabelOLD* style = getLabel(s, i);
                // An item with no text or no style is skipped without an error.
                if (text.empty() || style == nullptr)
                    continue;
                // Each item gets a label object of its own, built from the style, so placing it
                // works on that object and not on the style.
                pzLabelOLD label(style);
                float point[2];
                getPointDC(s, i, point);
                // A false result leaves the whole method, not just this series.
                if (!pzChartTypeParts::addPlacedLabel(*this, layer, label, text, s, i, getLabelLocation(s, i), point))
                    return;
            }
            // Reached even if every item was skipped, so the layer may hold no labels.
            pzChartTypeParts::commitLayer(*this, lm, std::move(layer));
            if (isError())
                return;
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addLabels", 1));
    }
}
