// The layers of the category scatter chart: shadows first, then lines, overlays and symbols of
// each series from the last to the first, labels on top.
#include "chart/types/scatter/pzScatterChart1D.h"
#include "chart/types/line/pzLineChartParts.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "text/pzBasicSymbol.h"
#include "text/pzLabelOLD.h"
#include "text/pzSymbolBatch.h"

#include <exception>
#include <memory>
#include <utility>

using Trelvin::pzMath;

// Returns true when an error stopped the work and false on success. The error test after each step
// keeps later steps from running on a failed chart.
bool pzScatterChart1D::setUpLayers(pzLayerManager* lm) {
    const std::int32_t m = getNumOfChartSeries();
    // The clip rectangles must be ready before the layers that are built with them; the shadow one
    // is needed only when there are shadows.
    setUpPlotClipRect();
    if (isError())
        return true;
    if (getHasShadow()) {
        setUpShadowClipRect();
        addDropLineShadows(lm);
        if (isError())
            return true;
        // With 3 series the order is 2, 1, 0, so the first series is added last; without series
        // the loop does not run.
        for (std::int32_t s = m - 1; s >= 0; --s) {
            addLineShadows(lm, s);
            if (isError()) return true;
            addErrorBarShadows(lm, s);
            if (isError()) return true;
            addMovingAverageShadows(lm, s);
            if (isError()) return true;
            addCurveFittingShadows(lm, s);
            if (isError()) return true;
            addSymbolShadows(lm, s);
            if (isError()) return true;
        }
    }
    addDropLines(lm);
    if (isError())
        return true;
    for (std::int32_t s = m - 1; s >= 0; --s) {
        addLines(lm, s);
        if (isError()) return true;
        addErrorBars(lm, s);
        if (isError()) return true;
        addMovingAverages(lm, s);
        if (isError()) return true;
        addCurveFittings(lm, s);
        if (isError()) return true;
        addSymbols(lm, s);
        if (isError()) return true;
    }
    addLabels(lm);
    return isError();
}

// A step or jump through a single point has no interval to take a fraction of: it reaches
// from the plot's leading edge to its trailing edge instead, in device units.
float pzScatterChart1D::stepOutdent(bool userDefined, float factor, bool start) const {
    // A factor set by the user wins over everything below, even for a single point.
    if (userDefined)
        return factor;
    if (mXDC.size() < 2) {
        if (mXDC.empty())
            return 0.0f;
        // Entries 0 and 2 bound the plot along x, entries 1 and 3 along y. For a point at x = 120
        // in a plot from 50 to 400, the start outdent is 70 and the end outdent 280.
        float plot[4];
        getPlotBounds(plot);
        if (getIsHorizontal())
            return pzMath::abs(mYDC[0] - (start ? plot[1] : plot[3]));
        return pzMath::abs(mXDC[0] - (start ? plot[0] : plot[2]));
    }
    // From two points on the result is a fraction of an interval: half of one when the interval
    // values are shifted, so that the outer steps cover their whole category, and nothing
    // otherwise.
    return getDoShiftIntervalValues() ? 0.5f : 0.0f;
}

// Draws whatever mXDC and mYDC hold at the moment, including any shadow shift, so the caller must
// have prepared series s. The index itself serves only to find the line shape.
void pzScatterChart1D::addSingleLine(pzPath2DOLD& path, std::int32_t s) {
    const pzLineShape* shape = getLineShape(s);
    if (shape == nullptr)
        return;
    const std::int16_t direction = getIsHorizontal() ? 2 : 1;
    switch (shape->getType()) {
    case pzLineShape::kJump:
    case pzLineShape::kStep:
        addStepLine(path, *shape, direction);
        break;
    case pzLineShape::kPoly:
        path.addPolygon(mXDC, mYDC, false);
        break;
    case pzLineShape::kSmooth:
        path.addSmoothPolygon(mXDC, mYDC, false, shape->getTensionFactor());
        break;
    default:
        return;   // none, or a shape this chart does not know: no line
    }
    // The result is not used here; addLineLayer tests the chart's error state right after this
    // call.
    isError(path);
}

void pzScatterChart1D::addStepLine(pzPath2DOLD& path, const pzLineShape& shape, std::int16_t direction) {
    const bool jump = shape.getType() == pzLineShape::kJump;
    if (!getTakesStepFactors()) {
        if (jump)
            path.addJumpPolygon(mXDC, mYDC, direction);
        else
            path.addStepPolygon(mXDC, mYDC, direction);
        return;
    }
    // Each end is worked out on its own, so one may carry a user's factor while the other takes
    // the default.
    const float startOutdent =
        stepOutdent(shape.getHasUserDefinedStartOutdent(), shape.getStartOutdentFactor(), true);
    const float endOutdent =
        stepOutdent(shape.getHasUserDefinedEndOutdent(), shape.getEndOutdentFactor(), false);
    // Both kinds share the outdents and the shift; only a jump line has a length factor as well.
    if (jump)
        path.addJumpPolygon(mXDC, mYDC, direction, startOutdent, endOutdent, shape.getShiftFactor(),
                            shape.getLengthFactor());
    else
        path.addStepPolygon(mXDC, mYDC, direction, startOutdent, endOutdent, shape.getShiftFactor());
}

void pzScatterChart1D::addLines(pzLayerManager* lm, std::int32_t s) {
    // The chart-wide flag and the series' own setting must both be on.
    if (!mShowConnectingLines || !hasLines(s))
        return;
    addLineLayer(lm, s, false);
}

void pzScatterChart1D::addLineShadows(pzLayerManager* lm, std::int32_t s) {
    if (!mShowConnectingLines || !hasLineShadows(s))
        return;
    addLineLayer(lm, s, true);
}

// One path through all valid points; the layer is handed on even when the path is empty
// (line shape none), so that every series with lines on has its line layer.
void pzScatterChart1D::addLineLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    const wchar_t* method = shadow ? L"addLineShadows" : L"addLines";
    try {
        // Refilled for each layer, because the buffers may hold another series or points already
        // moved for a shadow.
        prepareSeriesPoints(s);
        if (isError())
            return;
        if (shadow) {
            float offsets[2] = {0.0f, 0.0f};
            getShadowOffsets(s, offsets);
            // The shift is applied to the shared buffers themselves. With offsets of 3 and 2 the
            // point (100, 50) becomes (103, 52), and it stays there until the next preparation.
            for (float& x : mXDC)
                x += offsets[0];
            for (float& y : mYDC)
                y += offsets[1];
        }
        // Sized for one more than the number of points, so even a series without valid points asks
        // for 1.
        auto path = std::make_unique<pzPath2DOLD>(getUserSettings(), static_cast<std::int32_t>(mXDC.size()) + 1);
        // The shadow uses the line's own stroke and differs in paint only, which gives both the
        // same outline.
        pzLineChartParts::preparePath(*path, getLineStroke(s), shadow ? getShadowPaint(s) : getLinePaint(s));
        addSingleLine(*path, s);
        if (isError())
            return;
        pzLayer layer(shadow ? pzLayer::kSeriesLineShadows : pzLayer::kSeriesLines, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        // The layer owns the path from here on, so the path's errors have to be dealt with before
        // this line.
        layer.addPath(std::move(path));
        // Without a manager the finished layer is simply discarded.
        if (isError(layer) || lm == nullptr)
            return;
        lm->addLayer(std::move(layer));
        isError(lm);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(method, 1));
    }
}

// Every shown item of a scatter chart gets the symbol the style registry gives it.
bool pzScatterChart1D::drawsSymbols(std::int32_t /*s*/) const {
    return true;
}

bool pzScatterChart1D::drawsSymbolShadows(std::int32_t s) const {
    return hasShadows(s);
}

void pzScatterChart1D::addSymbols(pzLayerManager* lm, std::int32_t s) {
    if (!drawsSymbols(s))
        return;
    addSymbolLayer(lm, s, false);
}

void pzScatterChart1D::addSymbolShadows(pzLayerManager* lm, std::int32_t s) {
    if (!drawsSymbolShadows(s))
        return;
    addSymbolLayer(lm, s, true);
}

void pzScatterChart1D::addSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    const wchar_t* method = shadow ? L"addSymbolShadows" : L"addSymbols";
    try {
        prepareSeriesPoints(s);
        if (isError())
            return;
        // The offsets stay zero for the symbols themselves, so the loop can add them in both
        // cases.
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        pzLayer layer(shadow ? pzLayer::kSeriesSymbolShadows : pzLayer::kSeriesSymbols, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        const std::int32_t items = getNumOfItems(s);
        // Room for every item; fewer are used when some are invalid or outside the axes.
        layer.getSymbolBatch(getUserSettings()).reserve(static_cast<std::size_t>(items));
        for (std::int32_t i = 0; i < items; ++i) {
            if (!doShowItem(s, i))
                continue;
            float point[2];
            // Takes the position by item index. The buffers would not do, as they leave out
            // invalid items: if item 1 is missing, item 2 is at index 1 there.
            getShownPoint(s, i, point);
            point[0] += offsets[0];
            point[1] += offsets[1];
            // Leaving here also drops the layer, so a series without a symbol adds none.
            if (!pzLineChartParts::addSymbol(*this, layer, s, i, point, shadow ? getShadowPaint(s) : nullptr))
                return;   // the series has no symbol to draw
            if (isError(layer))
                return;
        }
        pzLineChartParts::commitLayer(*this, lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(method, 1));
    }
}

// ---- labels ----

bool pzScatterChart1D::passesLabelLimits(std::int32_t s, std::int32_t i) const {
    // A chart that keeps no limits passes at once, without its value being read.
    return !getKeepsLabelLimits() || isValidLabel(s, getValue(s, getLabelValueIndex(), i));
}

void pzScatterChart1D::addLabels(pzLayerManager* lm) {
    if (!getHasLabel())
        return;
    const std::int32_t m = getNumOfChartSeries();
    // Every label layer below takes this rectangle, so it is set up once before the loop.
    setUpLabelClipRect();
    for (std::int32_t s = m - 1; s >= 0; --s) {
        prepareSeriesPoints(s);
        if (isError())
            return;
        addNonStackedLabels(lm, s);
        if (isError())
            return;
    }
}

void pzScatterChart1D::addNonStackedLabels(pzLayerManager* lm, std::int32_t s) {
    try {
        const std::int32_t shown = getLabelValueIndex();
        // The text is evaluated for this single value index, the same one the default limit test
        // reads.
        const std::vector<std::int32_t> indices{shown};
        pzLayer layer(pzLayer::kSeriesLabels, s, getLabelClipRect());
        const std::int32_t items = getNumOfItems(s);
        for (std::int32_t i = 0; i < items; ++i) {
            // Three separate hurdles: the item has data, it lies within the axes, and its label
            // passes the limits.
            if (!isValidItem(s, i) || !doShowItem(s, i) || !passesLabelLimits(s, i))
                continue;
            float point[2];
            getShownPoint(s, i, point);
            const pzLabelOLD* style = getLabel(s, i);
            const std::wstring text = evaluateLabelString(s, i, indices);
            // Tested before the empty text is skipped, or a failed evaluation would pass for a
            // label with nothing to show.
            if (isError())
                return;
            if (text.empty() || style == nullptr)
                continue;
            // Each item gets a label built from the style, so text and position are set on it and
            // the style stays unchanged for the next item.
            pzLabelOLD label(style);
            label.setString(text);
            if (isError(label))
                return;
            const std::int16_t where = getLabelLocation(s, i);
            // Has to run before setPosition, which takes the point as it stands after any
            // adjustment.
            fineTuneLabelPosition(s, i, where, point);
            float offsets[2] = {0.0f, 0.0f};
            getLabelOffsets(s, i, offsets);
            // The offsets are handed over separately and not added to the point, unlike the shadow
            // offsets of the symbols.
            label.setPosition(where, point, offsets);
            layer.addLabel(label);
            if (isError(layer))
                return;
        }
        pzLineChartParts::commitLayer(*this, lm, layer);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addNonStackedLabels", 1));
    }
}
