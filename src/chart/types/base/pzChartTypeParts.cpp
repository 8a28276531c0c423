/*
 * Provides the steps that chart types share when they turn styles and data into layers.
 * addSymbolLayer runs the whole path for symbols: it creates a layer, lets the caller's functions
 * choose and place the items, collects the symbols in the layer's batch and hands the layer to
 * commitLayer. Labels take two calls, valueLabelText for the text and addPlacedLabel for the
 * position. The chart serves as the source of styles and values and as the place where errors are
 * looked up between steps.
 */
#include "chart/types/base/pzChartTypeParts.h"

#include "base/pzMath.h"
#include "chart/types/base/pzBaseChart.h"
#include "graphics/pzSharedLooks.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "text/pzBasicSymbol.h"
#include "text/pzLabelOLD.h"
#include "text/pzSymbolBatch.h"
#include "text/pzTextOLD.h"
#include "values/pzFormatNumber.h"

#include <cmath>
#include <utility>

namespace pzChartTypeParts {

// A null stroke or paint leaves the path's own in place. The flat cap is set last so that it
// applies to the stroke the path ends up with; flat caps stop exactly at the end points.
void preparePath(pzPath2DOLD& path, const pzStrokeOLD* stroke, const pzPaintOLD* paint) {
    if (stroke != nullptr)
        path.setBorderStroke(stroke);
    if (paint != nullptr)
        path.setBorderPaint(paint);
    if (pzStrokeOLD* own = path.getBorderStroke())
        own->setLineCap(pzStrokeOLD::kCapFlat);
}

// False means the item has no symbol of the basic kind and nothing was added. True means it was
// handled, which includes a failure, so the caller must check the layer for an error afterwards.
bool addSymbol(const pzBaseChart& chart, pzLayer& layer, std::int32_t s, std::int32_t i, const float* centre,
               const pzPaintOLD* shadowPaint) {
    const auto* style = dynamic_cast<const pzBasicSymbol*>(chart.getSymbol(s, i));
    if (style == nullptr)
        return false;
    pzSymbolBatch& batch = layer.getSymbolBatch(chart.getUserSettings());
    // Symbols with the same key share one look in the batch, so a hundred equal items build one
    // symbol object. The shadow paint is part of the key and keeps a shadow apart from the symbol
    // that casts it.
    const pzLookKey key(style, shadowPaint, nullptr, 0);
    std::int32_t look = batch.findLook(key);
    if (look < 0) {
        auto symbol = std::make_unique<pzBasicSymbol>(style);
        if (shadowPaint != nullptr) {
            symbol->setBorderPaint(shadowPaint);
            symbol->setFillPaint(shadowPaint);
        }
        // A faulty symbol is reported before addLook, so it never enters the batch.
        if (symbol->isError()) {
            layer.setError(symbol->getError());
            return true;
        }
        look = batch.addLook(std::move(symbol), &key);
    }
    batch.addSymbol(centre[0], centre[1], look);
    return true;
}

// The value is first put into the label's format. In a stacked chart the resulting text then
// serves as the format for the value's share of its stack, in percent: 30 in a positive sum of 120
// gives 25.
std::wstring valueLabelText(pzBaseChart& chart, std::int32_t s, std::int32_t i, const pzLabelOLD& label,
                            pzFormatNumber& formatter) {
    const double raw = chart.getValue(s, 1, i);
    const std::wstring pattern = label.getText() ? label.getText()->getInputString() : std::wstring();
    std::wstring text = chart.getIsProportional()
                            ? chart.formatLabelString(chart.getDataType(1), raw, pattern)
                            : chart.evaluateLabelString(s, i, {1});
    if (!chart.getIsStacked() || chart.isError())
        return text;
    // Values below the reference value are compared with the negative sum, so -20 out of -80 also
    // gives 25.
    const double sum =
        raw >= chart.getReferenceValue() ? chart.getPositiveStackedSum(i) : chart.getNegativeStackedSum(i);
    // An almost empty stack has no meaningful share and would mean dividing by about zero; the
    // text stays as it is.
    if (std::fabs(sum) <= Trelvin::pzMath::kEpsilon)
        return text;
    text = formatter.toString(100.0 * raw / sum, text);
    if (formatter.isError())
        chart.setError(formatter.getError());
    return text;
}

// Changes both label and point in place, so a caller that needs the original anchor must keep a
// copy. False means the label or the layer reported an error.
bool addPlacedLabel(pzBaseChart& chart, pzLayer& layer, pzLabelOLD& label, const std::wstring& text,
                    std::int32_t s, std::int32_t i, std::int16_t location, float* point) {
    label.setString(text);
    if (chart.isError(label))
        return false;
    chart.fineTuneLabelPosition(s, i, location, point);
    float offsets[2] = {0.0f, 0.0f};
    chart.getLabelOffsets(s, i, offsets);
    label.setPosition(location, point, offsets);
    layer.addLabel(label);
    return !chart.isError(layer);
}

// Draws either the symbols or their shadows; for shadows the offset, clip rectangle, layer kind
// and paint all change together. show picks the items, and anchor is called only for those picked.
void addSymbolLayer(pzBaseChart& chart, pzLayerManager* lm, std::int32_t s, bool shadow,
                    const std::function<bool(std::int32_t)>& show,
                    const std::function<void(std::int32_t, float*)>& anchor) {
    float offsets[2] = {0.0f, 0.0f};
    if (shadow)
        chart.getShadowOffsets(s, offsets);
    pzLayer layer(shadow ? pzLayer::kSeriesSymbolShadows : pzLayer::kSeriesSymbols, s,
                  shadow ? chart.getShadowClipRect() : chart.getPlotClipRect());
    const pzPaintOLD* shadowPaint = shadow ? chart.getShadowPaint(s) : nullptr;
    layer.getSymbolBatch(chart.getUserSettings()).reserve(static_cast<std::size_t>(chart.getNumOfItems(s)));
    for (std::int32_t i = 0; i < chart.getNumOfItems(s); ++i) {
        if (!show(i))
            continue;
        float point[2];
        anchor(i, point);
        point[0] += offsets[0];
        point[1] += offsets[1];
        if (!addSymbol(chart, layer, s, i, point, shadowPaint))
            continue;
        // Leaving here skips commitLayer, so after an error none of the series' symbols reach the
        // layer manager.
        if (chart.isError(layer))
            return;
    }
    commitLayer(chart, lm, std::move(layer));
}

// The two lists are shifted independently and may differ in length.
void shiftByShadow(const pzBaseChart& chart, std::int32_t s, std::vector<float>& xs, std::vector<float>& ys) {
    float offsets[2] = {0.0f, 0.0f};
    chart.getShadowOffsets(s, offsets);
    for (float& x : xs)
        x += offsets[0];
    for (float& y : ys)
        y += offsets[1];
}

void commitLayer(pzBaseChart& chart, pzLayerManager* lm, const pzLayer& layer) {
    if (lm == nullptr || layer.isEmpty())
        return;
    lm->addLayer(layer);
    chart.isError(lm);
}

// Moves the layer into the manager instead of copying it, so the caller must not use it
// afterwards. Empty layers are not added.
void commitLayer(pzBaseChart& chart, pzLayerManager* lm, pzLayer&& layer) {
    if (lm == nullptr || layer.isEmpty())
        return;
    lm->addLayer(std::move(layer));
    chart.isError(lm);
}

} // namespace pzChartTypeParts
