#pragma once

// Drawing steps the series chart types share: the path of one run of a series line, a symbol
// at a point, a value label placed at its anchor, and handing a finished layer on.

#include <cstdint>
#include <memory>
#include <string>

class pzBaseChart;
class pzBasicSymbol;
class pzLayer;
class pzLabelOLD;
class pzLayerManager;
class pzPaintOLD;
class pzPath2DOLD;
class pzStrokeOLD;

namespace pzChartTypeParts {

// The series' stroke with a flat cap (runs end exactly at their outer points) and the paint.
void preparePath(pzPath2DOLD& path, const pzStrokeOLD* stroke, const pzPaintOLD* paint);
// The series symbol centred at the point; a shadow symbol takes the shadow paint for both
// border and fill (none: the symbol's own paints). None when the series has no symbol.
std::unique_ptr<pzBasicSymbol> makeSymbol(const pzBaseChart& chart, std::int32_t s, std::int32_t i,
                                          const float* centre, const pzPaintOLD* shadowPaint);
// Gives the label its text, places it around the anchor point by the location (moved off the
// series symbol, then by the label style's offsets) and adds it to the layer. False when the
// label or the layer took an error, which the chart then holds.
bool addPlacedLabel(pzBaseChart& chart, pzLayer& layer, pzLabelOLD& label, const std::wstring& text,
                    std::int32_t s, std::int32_t i, std::int16_t location, float* point);
// Hands a non-empty layer to the layer manager and takes over its error.
void commitLayer(pzBaseChart& chart, pzLayerManager* lm, const pzLayer& layer);

} // namespace pzChartTypeParts
