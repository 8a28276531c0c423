// The layers of the category bar chart: shadows first (last series lowest), then drop lines,
// the bars of each series from the last to the first with their overlays, labels on top.
#include "chart/types/bar/pzBarChart1D.h"
#include "chart/types/bar/pzBarChartItem2D.h"
#include "chart/types/bar/pzBarChartItem3D.h"

#include "chart/types/base/pzChartTypeParts.h"
#include "errors/pzError.h"
#include "graphics/pzPathBatch.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"

#include <exception>
#include <utility>

// Returns true on failure. The steps report through the chart's error state, so it is read after
// each one, and the first failure keeps all later layers from being built. Layers already given to
// the manager are not taken back here.
bool pzBarChart1D::setUpLayers(pzLayerManager* lm) {
    const std::int32_t n = getNumOfChartSeries();
    setUpPlotClipRect();
    if (isError()) return true;
    if (getHasShadow()) {
        // Has to come before the shadow steps: addBarShadows clips its layer to this rectangle.
        setUpShadowClipRect();
        addDropLineShadows(lm);
        if (isError()) return true;
        addConnectingLineShadows(lm);
        if (isError()) return true;
        for (std::int32_t s = n - 1; s >= 0; --s) {
            addBarShadows(lm, s);
            if (isError()) return true;
            addErrorBarShadows(lm, s);
            if (isError()) return true;
            addMovingAverageShadows(lm, s);
            if (isError()) return true;
            addCurveFittingShadows(lm, s);
            if (isError()) return true;
            addBarSymbolShadows(lm, s);
            if (isError()) return true;
        }
    }
    addDropLines(lm);
    if (isError()) return true;
    addConnectingLines(lm);
    if (isError()) return true;
    addBars(lm);
    if (isError()) return true;
    addLabels(lm);
    return isError();
}

// Depth decides how many layers there are: with depth all series share one layer, without it each
// series gets its own. Only the flat paths add symbols, here for stacked bars and inside
// addNonStacked2DBars for the others.
void pzBarChart1D::addBars(pzLayerManager* lm) {
    if (getIsStacked()) {
        if (hasDepth()) {
            addStacked3DBars(lm);
            return;
        }
        addStacked2DBars(lm);
        // Symbols wait until all bar layers are in, so that no neighbouring segment of a stack is
        // laid over them. addStacked2DBars returns nothing, so the isError() test also skips this
        // loop when the bars failed.
        for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0 && !isError(); --s)
            addBarSymbols(lm, s);
    } else {
        if (hasDepth())
            addNonStacked3DBars(lm);
        else
            addNonStacked2DBars(lm);
    }
}

void pzBarChart1D::reserveBars(pzLayer& layer, std::size_t bars) const {
    // A plain bar or face is a move, three lines and a close; a solid bar shows three faces.
    // Room for them all at once spares the lists their growing steps, each a fresh copy.
    const std::size_t outlines = bars * (hasDepth() ? 3 : 1);
    // Per outline, 5 counts the move, three lines and close, and 4 the points, as a close has
    // none. Twelve bars with depth reserve 36 outlines, without depth 12.
    layer.getPathBatch(getUserSettings()).reserve(outlines, 5, 4);
}

// Builds the flat or solid item for one cell, lends it to the callback and returns true only on
// failure, with the error already on the chart. The item lives on the stack, so the callback must
// not keep a reference to it.
template <class Use>
bool pzBarChart1D::useBarItem(std::int32_t s, std::int32_t i, Use use) {
    // A cell without an item counts as success, so the callers' loops go on to the next cell.
    if (!hasBarItem(s, i)) return false;
    const std::array<float, 4> rect = getBarRect(s, i);
    if (hasDepth()) {
        pzBarChartItem3D item(getUserSettings(), rect.data(), getBarDirection(s, i), getBarStyle(s), getDepthInfo(),
                              0.0f, 0.0f);
        use(item);
        return isItemError(item);
    }
    pzBarChartItem2D item(getUserSettings(), rect.data(), getBarDirection(s, i), getBarStyle(s));
    use(item);
    return isItemError(item);
}

bool pzBarChart1D::addCell(pzLayer& layer, std::int32_t s, std::int32_t i) {
    // The value has a say in which series index supplies stroke, paints and drawing flag. The
    // rectangle, direction and bar style still come from s itself.
    const std::int32_t k = styleIndex(s, getValue(s, 1, i));
    return useBarItem(s, i, [&](pzBarChartItem& item) {
        item.addToLayer(layer, getBorderStroke(k, i), getBorderPaint(k, i), getFillPaint(k, i), getDrawingFlag(k));
    });
}

// Order matters because neighbouring solid bars can overlap and later cells cover earlier ones.
// With 2 series and 3 categories, reversed visits category 2 with series 1 then 0, then category
// 1, then category 0.
void pzBarChart1D::addNonStacked3DBarsOrdered(pzLayer& layer, bool reversed) {
    const std::int32_t n = getNumOfChartSeries();
    const std::int32_t m = getMaxNumOfItems();
    for (std::int32_t a = 0; a < m; ++a) {
        const std::int32_t i = reversed ? m - 1 - a : a;
        for (std::int32_t b = 0; b < n; ++b) {
            const std::int32_t s = reversed ? n - 1 - b : b;
            if (isPaintedValue(s, i) && addCell(layer, s, i)) return;
        }
    }
}

// Each painted cell falls into exactly one of the two passes, since their tests are opposites; a
// value equal to the reference counts as not below. With belowFirst, reference 0 and values -2, 5,
// -1 for series 0 to 2, the order is series 2, 0, then 1.
void pzBarChart1D::addStacked3DBarsOrdered(pzLayer& layer, bool categoriesDescending, bool belowFirst) {
    const std::int32_t n = getNumOfChartSeries();
    const std::int32_t m = getMaxNumOfItems();
    const double ref = getReferenceValue();
    for (std::int32_t a = 0; a < m; ++a) {
        const std::int32_t i = categoriesDescending ? m - 1 - a : a;
        // First pass outward-in from the last series, second pass from series 0 outward.
        for (std::int32_t s = n - 1; s >= 0; --s)
            if (isPaintedValue(s, i) && (getValue(s, 1, i) < ref) == belowFirst && addCell(layer, s, i)) return;
        for (std::int32_t s = 0; s < n; ++s)
            if (isPaintedValue(s, i) && (getValue(s, 1, i) < ref) != belowFirst && addCell(layer, s, i)) return;
    }
}

void pzBarChart1D::addNonStacked3DBars(pzLayerManager* lm) {
    try {
        // One layer holds all series because the painting order runs through the series within
        // each category, which separate layers per series could not do.
        pzLayer layer(pzLayer::kSeriesBars, 0, getPlotClipRect());
        layer.setUseFractionalMetricsFlag(calculateMetricsFlag());
        reserveBars(layer, barLeftDC.size());   // every cell
        const bool horizontal = getIsHorizontal();
        // A horizontal chart with an unreversed y scaling gives true and starts at the last
        // category and series. A vertical chart does so only when its x scaling is reversed.
        const bool reversed = horizontal ? !getDoReverseYScaling() : getDoReverseXScaling();
        addNonStacked3DBarsOrdered(layer, reversed);
        // After a failed cell the layer is half filled; it is dropped at the end of the scope
        // instead of being added.
        if (!isError()) handOver(lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addNonStacked3DBars", 1));
    }
}

void pzBarChart1D::addStacked3DBars(pzLayerManager* lm) {
    try {
        pzLayer layer(pzLayer::kSeriesBars, 0, getPlotClipRect());
        layer.setUseFractionalMetricsFlag(calculateMetricsFlag());
        reserveBars(layer, barLeftDC.size());   // every cell
        const bool rx = getDoReverseXScaling();
        const bool ry = getDoReverseYScaling();
        // Paint each stack from its bottom (vertical) or left (horizontal) end, categories
        // from left to right or bottom to top, whichever way the scalings run.
        const bool descending = getIsHorizontal() ? !ry : rx;
        // For a vertical chart with ry true, cells below the reference value go first, from the
        // last series to the first, then the others from series 0 on. With ry false the two groups
        // swap.
        const bool belowFirst = getIsHorizontal() ? !rx : ry;
        addStacked3DBarsOrdered(layer, descending, belowFirst);
        if (!isError()) handOver(lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addStacked3DBars", 1));
    }
}

// Moves an item's failure to the chart, because the item is gone once useBarItem returns. A failed
// item that carries no error object is reported as out of memory.
bool pzBarChart1D::isItemError(const pzBarChartItem& item) {
    if (!item.isError()) return false;
    if (item.getError() != nullptr)
        setError(item.getError());
    else
        setError(pzError::kOutOfMemory, location(L"addBars", 1));
    return true;
}

// Returns true on failure. An empty layer is dropped and still gives false, so a false result does
// not prove that a layer was added. The caller must not use the layer afterwards, as it may have
// been moved from.
bool pzBarChart1D::handOver(pzLayerManager* lm, pzLayer&& layer) {
    if (layer.isEmpty()) return false;
    // A layer in error is not added: its error becomes the chart's instead.
    if (isError(layer)) return true;
    lm->addLayer(std::move(layer));
    return isError(lm);
}

// Shared by the stacked and non-stacked flat paths: the caller computes the metrics flag once for
// all series, and its name goes into the error location. Returns true on failure, in which case
// the partly filled layer is not added.
bool pzBarChart1D::addSeries2DBars(pzLayerManager* lm, std::int32_t s, std::int16_t flag, const wchar_t* method) {
    try {
        pzLayer layer(pzLayer::kSeriesBars, s, getPlotBounds());
        layer.setUseFractionalMetricsFlag(flag);
        reserveBars(layer, static_cast<std::size_t>(getNumOfItems(s)));
        for (std::int32_t i = 0; i < getNumOfItems(s); ++i)
            if (isPaintedValue(s, i) && addCell(layer, s, i)) return true;
        return handOver(lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(method, 1));
        return true;
    }
}

void pzBarChart1D::addNonStacked2DBars(pzLayerManager* lm) {
    const std::int16_t flag = calculateMetricsFlag();
    for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
        // addSeries2DBars returns false for an added layer and for an empty one alike, so only the
        // layer count tells them apart.
        const std::int32_t before = lm->getNumOfLayers();
        if (addSeries2DBars(lm, s, flag, L"addNonStacked2DBars")) return;
        // A series without a layer of bars has nothing to carry its overlays.
        if (lm->getNumOfLayers() == before) continue;
        addErrorBars(lm, s);
        if (isError()) return;
        addMovingAverages(lm, s);
        if (isError()) return;
        addCurveFittings(lm, s);
        if (isError()) return;
        addBarSymbols(lm, s);
        if (isError()) return;
    }
}

// Running from the last series down leaves series 0 on top. The overlays are not interleaved here;
// addBars adds the symbols afterwards.
void pzBarChart1D::addStacked2DBars(pzLayerManager* lm) {
    const std::int16_t flag = calculateMetricsFlag();
    for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s)
        if (addSeries2DBars(lm, s, flag, L"addStacked2DBars")) return;
}

// Uses the same items as the bars, so shadows take the flat or solid shape too, with the shadow in
// place of border and fill paints. Failure shows only in the chart's error state, which
// setUpLayers reads next.
void pzBarChart1D::addBarShadows(pzLayerManager* lm, std::int32_t s) {
    try {
        pzLayer layer(pzLayer::kSeriesBarShadows, s, getShadowClipRect());
        layer.setUseFractionalMetricsFlag(calculateMetricsFlag());
        reserveBars(layer, static_cast<std::size_t>(getNumOfItems(s)));
        for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
            if (!isPaintedValue(s, i)) continue;
            const bool failed = useBarItem(s, i, [&](pzBarChartItem& item) {
                item.addToLayer(layer, getBorderStroke(s, i), getShadow(s, i), getDrawingFlag(s));
            });
            if (failed) return;
        }
        handOver(lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addBarShadows", 1));
    }
}

// Gives the middle of the bar's value end. For a vertical, unreversed chart with reference 0 and
// the rectangle 10, 20, 30, 80, a value of 5 gives (20, 80) and a value of -5 gives (20, 20).
void pzBarChart1D::getBarSymbolCentre(std::int32_t s, std::int32_t i, float* point) const {
    const std::array<float, 4> r = getBarRect(s, i);
    const bool horizontal = getIsHorizontal();
    const bool reversed = horizontal ? getDoReverseXScaling() : getDoReverseYScaling();
    // The value end: the edge the bar's direction names.
    const bool far = (getValue(s, 1, i) >= getReferenceValue()) != reversed;
    if (horizontal) {
        point[0] = far ? r[2] : r[0];
        point[1] = (r[1] + r[3]) / 2.0f;
    } else {
        point[0] = (r[0] + r[2]) / 2.0f;
        point[1] = far ? r[3] : r[1];
    }
}

void pzBarChart1D::addBarSymbols(pzLayerManager* lm, std::int32_t s) {
    if (!hasSymbols(s)) return;
    try {
        // The first callback picks the cells that get a symbol, the second places it.
        // addBarSymbolShadows passes the same pair, so each shadow belongs to a symbol at the same
        // bar end.
        pzChartTypeParts::addSymbolLayer(
            *this, lm, s, false, [&](std::int32_t i) { return isPaintedValue(s, i); },
            [&](std::int32_t i, float* point) { getBarSymbolCentre(s, i, point); });
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addBarSymbols", 1));
    }
}

void pzBarChart1D::addBarSymbolShadows(pzLayerManager* lm, std::int32_t s) {
    if (!hasSymbolShadows(s)) return;
    try {
        pzChartTypeParts::addSymbolLayer(
            *this, lm, s, true, [&](std::int32_t i) { return isPaintedValue(s, i); },
            [&](std::int32_t i, float* point) { getBarSymbolCentre(s, i, point); });
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addBarSymbolShadows", 1));
    }
}

// Measures how far a bar's middle lies from its data point along the category axis, so that error
// bars stand on their bar. A point at x 100 with a bar from 110 to 130 gives 20. Both lists keep
// one entry per item, and unpainted cells stay at 0 so that indices match.
void pzBarChart1D::calculateErrorBarOffsetsDC(std::int32_t s, std::vector<float>& xOffsets,
                                              std::vector<float>& yOffsets) const {
    const auto items = static_cast<std::size_t>(getNumOfItems(s));
    xOffsets.assign(items, 0.0f);
    yOffsets.assign(items, 0.0f);
    for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
        if (!isPaintedValue(s, i)) continue;
        float p[2] = {0.0f, 0.0f};
        getPointDC(s, 1, i, p);
        const std::array<float, 4> r = getBarRect(s, i);
        const auto k = static_cast<std::size_t>(i);
        if (getIsHorizontal())
            yOffsets[k] = (r[1] + r[3]) / 2.0f - p[1];
        else
            xOffsets[k] = (r[0] + r[2]) / 2.0f - p[0];
    }
}

void pzBarChart1D::addErrorBars(pzLayerManager* lm, std::int32_t s) {
    try {
        std::vector<float> xOffsets;
        std::vector<float> yOffsets;
        calculateErrorBarOffsetsDC(s, xOffsets, yOffsets);
        // The qualified call picks the base class version that takes the offsets and does the
        // drawing.
        pzBaseChart::addErrorBars(lm, s, xOffsets, yOffsets);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addErrorBars", 1));
    }
}

void pzBarChart1D::addErrorBarShadows(pzLayerManager* lm, std::int32_t s) {
    try {
        std::vector<float> xOffsets;
        std::vector<float> yOffsets;
        // Must be the same offsets as in addErrorBars, or the shadows would part from their error
        // bars.
        calculateErrorBarOffsetsDC(s, xOffsets, yOffsets);
        pzBaseChart::addErrorBarShadows(lm, s, xOffsets, yOffsets);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addErrorBarShadows", 1));
    }
}
