/*
 * Small drawing steps for series charts: giving a path its stroke and paint, making the symbol of
 * one item, and handing a finished layer to the layer manager, whose error is then checked through
 * the chart.
 */
#include "chart/types/line/pzLineChartParts.h"

#include "chart/types/base/pzBaseChart.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "text/pzBasicSymbol.h"

namespace pzLineChartParts {

void preparePath(pzPath2DOLD& path, const pzStrokeOLD* stroke, const pzPaintOLD* paint) {
    if (stroke != nullptr)
        path.setBorderStroke(stroke);
    if (paint != nullptr)
        path.setBorderPaint(paint);
    // Done after the stroke is set, so the flat cap applies to it and line ends don't reach past
    // their points.
    if (pzStrokeOLD* own = path.getBorderStroke())
        own->setLineCap(pzStrokeOLD::kCapFlat);
}

std::unique_ptr<pzBasicSymbol> makeSymbol(const pzBaseChart& chart, std::int32_t s, std::int32_t i,
                                          const float* centre, const pzPaintOLD* shadowPaint) {
    // A missing symbol and one of another class both give null here, so callers must test the
    // result.
    const auto* style = dynamic_cast<const pzBasicSymbol*>(chart.getSymbol(s, i));
    if (style == nullptr)
        return nullptr;
    auto symbol = std::make_unique<pzBasicSymbol>(style);
    symbol->setCenter(centre);
    if (shadowPaint != nullptr) {
        symbol->setBorderPaint(shadowPaint);
        symbol->setFillPaint(shadowPaint);
    }
    return symbol;
}

void commitLayer(pzBaseChart& chart, pzLayerManager* lm, const pzLayer& layer) {
    if (lm == nullptr || layer.isEmpty())
        return;
    lm->addLayer(layer);
    chart.isError(lm);
}

} // namespace pzLineChartParts
