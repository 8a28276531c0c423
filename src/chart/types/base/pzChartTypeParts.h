#pragma once

// Drawing steps the series chart types share: the path of one run of a series line, a symbol
// at a point, a value label's text and its placing at its anchor, and handing a finished
// layer on.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class pzBaseChart;
class pzFormatNumber;
class pzLayer;
class pzLabelOLD;
class pzLayerManager;
class pzPaintOLD;
class pzPath2DOLD;
class pzStrokeOLD;

namespace pzChartTypeParts {

// The series' stroke with a flat cap (runs end exactly at their outer points) and the paint.
void preparePath(pzPath2DOLD& path, const pzStrokeOLD* stroke, const pzPaintOLD* paint);
// Adds the item's symbol centred at the point to the layer's symbol batch; a shadow symbol
// takes the shadow paint for both border and fill (none: the symbol's own paints). The batch
// keeps one look per style symbol and shadow paint, not a symbol object per point. False
// when the item has no marker symbol; a symbol that cannot be made puts its error in the
// layer. Allocation failures reach the caller as exceptions.
bool addSymbol(const pzBaseChart& chart, pzLayer& layer, std::int32_t s, std::int32_t i, const float* centre,
               const pzPaintOLD* shadowPaint);
// The text of item i's value label in series s, from the label's own text. A proportional
// chart formats the item's raw value, not its share, so that in a stacked chart a second
// number field shows the value's true share of its stack (positive or negative) in percent.
// A format error becomes the chart's.
std::wstring valueLabelText(pzBaseChart& chart, std::int32_t s, std::int32_t i, const pzLabelOLD& label,
                            pzFormatNumber& formatter);
// Gives the label its text, places it around the anchor point by the location (moved off the
// series symbol, then by the label style's offsets) and adds it to the layer. False when the
// label or the layer took an error, which the chart then holds.
bool addPlacedLabel(pzBaseChart& chart, pzLayer& layer, pzLabelOLD& label, const std::wstring& text,
                    std::int32_t s, std::int32_t i, std::int16_t location, float* point);
// One symbol layer of series s (a shadow layer when asked): a copy of the item's symbol at
// the anchor of every item that `show` accepts, moved by the series' shadow offsets and
// painted in its shadow paint for a shadow layer; items without a symbol are skipped.
// Allocation failures reach the caller as exceptions.
void addSymbolLayer(pzBaseChart& chart, pzLayerManager* lm, std::int32_t s, bool shadow,
                    const std::function<bool(std::int32_t)>& show,
                    const std::function<void(std::int32_t, float*)>& anchor);
// Moves every point by the series' shadow offsets.
void shiftByShadow(const pzBaseChart& chart, std::int32_t s, std::vector<float>& xs, std::vector<float>& ys);
// Hands a non-empty layer to the layer manager and takes over its error.
void commitLayer(pzBaseChart& chart, pzLayerManager* lm, const pzLayer& layer);
// The same for a layer the caller is done with: the manager takes it over instead of copying
// its shapes (a series of 100,000 points), and it is left empty.
void commitLayer(pzBaseChart& chart, pzLayerManager* lm, pzLayer&& layer);

} // namespace pzChartTypeParts
