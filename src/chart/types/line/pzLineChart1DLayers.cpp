// The layers of the category line chart: shadows first, then lines, overlays and symbols of
// each series from the last to the first, labels on top.
#include "chart/types/line/pzLineChart1D.h"
#include "chart/types/line/pzLineChartOrder.h"
#include "chart/types/base/pzChartTypeParts.h"

#include "errors/pzError.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "text/pzBasicSymbol.h"
#include "text/pzLabelOLD.h"

#include <exception>
#include <memory>
#include <utility>

namespace {
// Start and end outdents of step and jump lines: the shape's own, else half a category when
// categories sit in the middle of their interval.
float outdent(bool userDefined, float factor, bool shifted) {
    // The flag decides, not the number, so a user-defined factor of 0 also overrides the half
    // category.
    if (userDefined)
        return factor;
    return shifted ? 0.5f : 0.0f;
}
} // namespace

bool pzLineChart1D::setUpLayers(pzLayerManager* lm) {
    return addLineChartLayers(*this, lm);
}

// Adds count points from index start on to the path. The x and y vectors must already hold series
// s, which addLineLayer ensures. With a line shape of none the path stays empty, and the caller
// recognises this by its number of points.
void pzLineChart1D::addSingleLine(pzPath2DOLD& path, std::int32_t s, std::int32_t start, std::int32_t count) {
    const pzLineShape* shape = getLineShape(s);
    if (shape == nullptr || shape->getType() == pzLineShape::kNone)
        return;
    const std::int16_t direction = getIsHorizontal() ? 2 : 1;
    const bool shifted = getDoShiftIntervalValues();
    const float startOutdent =
        outdent(shape->getHasUserDefinedStartOutdent(), shape->getStartOutdentFactor(), shifted);
    const float endOutdent = outdent(shape->getHasUserDefinedEndOutdent(), shape->getEndOutdentFactor(), shifted);
    // Each shape receives the whole vectors plus start and count, so no run has to be copied out.
    // Any shape not named here is drawn as a plain polygon.
    switch (shape->getType()) {
    case pzLineShape::kJump:
        path.addJumpPolygon(mXDC, mYDC, start, count, direction, startOutdent, endOutdent, shape->getShiftFactor(),
                            shape->getLengthFactor());
        break;
    case pzLineShape::kStep:
        path.addStepPolygon(mXDC, mYDC, start, count, direction, startOutdent, endOutdent, shape->getShiftFactor());
        break;
    case pzLineShape::kSmooth:
        path.addSmoothPolygon(mXDC, mYDC, start, count, false, shape->getTensionFactor());
        break;
    default:
        path.addPolygon(mXDC, mYDC, start, count, false);
        break;
    }
    // The result is not used here; addLineLayer asks isError() straight after the call.
    isError(path);
}

void pzLineChart1D::addLines(pzLayerManager* lm, std::int32_t s) {
    if (!hasLines(s))
        return;
    addLineLayer(lm, s, false);
}

void pzLineChart1D::addLineShadows(pzLayerManager* lm, std::int32_t s) {
    if (!hasLineShadows(s))
        return;
    addLineLayer(lm, s, true);
}

void pzLineChart1D::addLineLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    const wchar_t* method = shadow ? L"addLineShadows" : L"addLines";
    try {
        // The vectors are filled anew for each layer, because the shadow shift below changes them
        // in place. Without this, a line drawn after its shadow would start from the shifted
        // points.
        setUpSeriesPolygon(s);
        if (isError())
            return;
        if (shadow)
            pzChartTypeParts::shiftByShadow(*this, s, mXDC, mYDC);
        pzLayer layer(shadow ? pzLayer::kSeriesLineShadows : pzLayer::kSeriesLines, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        const std::int32_t items = getNumOfItems(s);
        // Each pass handles one run of valid items. If items 0, 1, 3, 4 and 5 of six are valid,
        // the paths cover items 0 to 1 and 3 to 5, with a gap at item 2.
        for (std::int32_t i = 0; i < items;) {
            const std::int32_t k = getNumOfContinuousItems(s, i);
            // A single item makes no line and can show only as a symbol. The index must still
            // advance here, or the loop would never end.
            if (k <= 1) {
                ++i;
                continue;
            }
            // The layer takes the path over: a long series is not copied again.
            auto path = std::make_unique<pzPath2DOLD>(getUserSettings(), k + 1);
            pzChartTypeParts::preparePath(*path, getLineStroke(s), shadow ? getShadowPaint(s) : getLinePaint(s));
            addSingleLine(*path, s, i, k);
            if (isError())
                return;
            // The index moves on before the test for an empty path; after it, a line shape of none
            // would repeat the same run forever.
            i += k;
            if (path->getNumOfPoints() == 0)
                continue;   // line shape none: nothing to draw
            layer.addPath(std::move(path));
            if (isError(layer))
                return;
        }
        // The layer is moved away and must not be used afterwards. An error in any run returns
        // earlier, so a series' lines are committed together or not at all.
        pzChartTypeParts::commitLayer(*this, lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(method, 1));
    }
}

void pzLineChart1D::addSymbols(pzLayerManager* lm, std::int32_t s) {
    if (!hasSymbols(s))
        return;
    addSymbolLayer(lm, s, false);
}

void pzLineChart1D::addSymbolShadows(pzLayerManager* lm, std::int32_t s) {
    if (!hasSymbolShadows(s))
        return;
    addSymbolLayer(lm, s, true);
}

void pzLineChart1D::addSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        setUpSeriesPolygon(s);
        if (isError())
            return;
        // The start of the series' row in the value matrix, behind the reference row: 5 items at
        // most and s = 1 give 10.
        const std::int32_t row = getMaxNumOfItems() * (s + 1);
        // Symbols appear only for items that doShowItem finds visible on both axes, whereas the
        // line runs through all valid items and relies on the clip rectangle. The functions
        // capture locals by reference and are meant for this call only.
        pzChartTypeParts::addSymbolLayer(
            *this, lm, s, shadow, [&](std::int32_t i) { return doShowItem(s, i); },
            [&](std::int32_t i, float* point) { setUpSinglePoint(s, i, row, getReferenceValue(), point); });
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addSymbolShadows" : L"addSymbols", 1));
    }
}

// ---- labels ----

void pzLineChart1D::addLabels(pzLayerManager* lm) {
    if (!getHasLabel())
        return;
    const std::int32_t n = getNumOfChartSeries();
    // The label clip rectangle has to be set before the loop, because addNonStackedLabels reads it
    // for each layer it builds.
    setUpLabelClipRect();
    for (std::int32_t s = n - 1; s >= 0; --s) {
        setUpSeriesPolygon(s);
        if (isError())
            return;
        addNonStackedLabels(lm, s);
        if (isError())
            return;
    }
}

void pzLineChart1D::addNonStackedLabels(pzLayerManager* lm, std::int32_t s) {
    try {
        const std::int32_t m = getMaxNumOfItems();
        const double reference = getReferenceValue();
        // The index matches the 1 in getValue(s, 1, i), which selects the value and not the
        // category.
        const std::vector<std::int32_t> indices{1};
        pzLayer layer(pzLayer::kSeriesLabels, s, getLabelClipRect());
        const std::int32_t items = getNumOfItems(s);
        for (std::int32_t i = 0; i < items; ++i) {
            if (!isValidItem(s, i))
                continue;
            const double value = getValue(s, 1, i);
            // A label needs a valid item, a position visible on both axes and a value that
            // isValidLabel accepts for the series.
            if (!doShowItem(s, i) || !isValidLabel(s, value))
                continue;
            float point[2];
            setUpSinglePoint(s, i, m * (s + 1), reference, point);
            const pzLabelOLD* style = getLabel(s, i);
            // An error is tested before the text, so a failed evaluation ends the method and is
            // not mistaken for an empty label. An empty text or a missing style skips just this
            // item.
            const std::wstring text = evaluateLabelString(s, i, indices);
            if (isError())
                return;
            if (text.empty() || style == nullptr)
                continue;
            // Each item works on its own label built from the style, which is const and stays
            // unchanged for the other items.
            pzLabelOLD label(style);
            // A false result leaves without committing, so none of this series' labels are handed
            // over.
            if (!pzChartTypeParts::addPlacedLabel(*this, layer, label, text, s, i, getLabelLocation(s, i), point))
                return;
        }
        pzChartTypeParts::commitLayer(*this, lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addNonStackedLabels", 1));
    }
}
