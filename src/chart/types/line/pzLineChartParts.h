#pragma once

// Drawing steps the line charts share: the path of one run of a series line, a symbol at a
// point, and handing a finished layer to the layer manager.

#include <cstdint>
#include <memory>

class pzBaseChart;
class pzBasicSymbol;
class pzLayer;
class pzLayerManager;
class pzPaintOLD;
class pzPath2DOLD;
class pzStrokeOLD;

namespace pzLineChartParts {

// The series' stroke with a flat cap (runs end exactly at their outer points) and the paint.
void preparePath(pzPath2DOLD& path, const pzStrokeOLD* stroke, const pzPaintOLD* paint);
// The series symbol centred at the point; a shadow symbol takes the shadow paint for both
// border and fill (none: the symbol's own paints). None when the series has no symbol.
std::unique_ptr<pzBasicSymbol> makeSymbol(const pzBaseChart& chart, std::int32_t s, std::int32_t i,
                                          const float* centre, const pzPaintOLD* shadowPaint);
// Hands a non-empty layer to the layer manager and takes over its error.
void commitLayer(pzBaseChart& chart, pzLayerManager* lm, const pzLayer& layer);

} // namespace pzLineChartParts
