// The layers of the histogram: bar shadows, bars with their symbols, frequency-line shadows,
// frequency lines with their point symbols, labels last; series from the last to the first
// so that the first series lies on top.
#include "chart/types/histogram/pzHistogram.h"

#include "chart/axes/pzAxisScaling.h"
#include "chart/types/base/pzChartTypeParts.h"
#include "errors/pzError.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "text/pzBasicSymbol.h"
#include "text/pzQuad2D.h"

#include <cmath>
#include <exception>

// The return value is true when an error stopped the set-up and false when all layers were added,
// the opposite sense of handOver. Each stage ends with an isError check, so a failed stage keeps
// the later ones from running.
bool pzHistogram::setUpLayers(pzLayerManager* lm) {
    const std::int32_t n = getNumOfChartSeries();
    setUpPlotClipRect();
    if (isError())
        return true;
    // The shadow clip rectangle must be set up before any shadow layer is built, because
    // addBarLayer and addLineLayer read it when they construct the layer. The frequency-line
    // shadows further down rely on this call as well.
    if (getHasShadow()) {
        setUpShadowClipRect();
        addBarShadows(lm);
        if (isError())
            return true;
    }
    addBars(lm);
    if (isError())
        return true;
    if (getHasShadow()) {
        for (std::int32_t s = n - 1; s >= 0; --s)
            addFrequencyLineShadow(lm, s);
        if (isError())
            return true;
    }
    for (std::int32_t s = n - 1; s >= 0; --s)
        addFrequencyLine(lm, s);
    if (isError())
        return true;
    addLabels(lm);
    return isError();
}

// Returns true on success. addLineLayer uses the result to leave out the point symbols when the
// line itself could not be committed.
bool pzHistogram::handOver(pzLayerManager* lm, pzLayer& layer) {
    pzChartTypeParts::commitLayer(*this, lm, layer);
    return !isError();
}

// ---- bars ----

void pzHistogram::addBars(pzLayerManager* lm) {
    // A failing series does not keep the others from their bars; the caller sees the error.
    for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s)
        addBars(lm, s);
    // With a frequency line the symbols belong to the points of the line and come from
    // addLineSymbols, so the bars carry symbols only when there is no line.
    if (mFrequencyLineType == kNone)
        addBarSymbols(lm);
}

void pzHistogram::addBars(pzLayerManager* lm, std::int32_t s) {
    addBarLayer(lm, s, false);
}

// Unlike addBars, this stops at the first failing series and then adds no symbol shadows either.
void pzHistogram::addBarShadows(pzLayerManager* lm) {
    for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
        addBarShadows(lm, s);
        if (isError())
            return;
    }
    if (mFrequencyLineType == kNone)
        addBarSymbolShadows(lm);
}

void pzHistogram::addBarShadows(pzLayerManager* lm, std::int32_t s) {
    addBarLayer(lm, s, true);
}

// Bars and their shadows share this routine so that both keep the same geometry. The flag selects
// the layer kind, the clip rectangle, the offsets and the paints; for a shadow, border and fill
// both take the shadow paint.
void pzHistogram::addBarLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        // The offsets stay zero for plain bars, so the shift below can run for both cases without
        // a branch.
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        pzLayer layer(shadow ? pzLayer::kSeriesBarShadows : pzLayer::kSeriesBars, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        const bool borders = shadow ? hasBorderShadows(s) : hasBorders(s);
        const bool fills = shadow ? hasFillShadows(s) : hasFills(s);
        // The loop ends at the smaller of the series' own item count and the chart's maximum;
        // items with an invalid value are skipped inside it.
        for (std::int32_t i = 0; i < getNumOfItems(s) && i < getMaxNumOfItems(); ++i) {
            if (!isValidValue(s, 1, i))
                continue;
            // The rectangle is a local copy, so the shift does not touch the bar itself. Elements
            // 0 and 2 are the x positions, 1 and 3 the y positions: {10, 20, 30, 80} with offsets
            // {3, 4} becomes {13, 24, 33, 84}.
            std::array<float, 4> rect = getBarRect(s, i);
            rect[0] += offsets[0];
            rect[2] += offsets[0];
            rect[1] += offsets[1];
            rect[3] += offsets[1];
            // A class without count is a bar of no length: nothing to paint.
            if (!isValidRect(rect.data()))
                continue;
            pzQuad2D quad(getUserSettings());
            quad.setRect(rect.data());
            if (borders) {
                quad.setBorderStroke(getBorderStroke(s, i));
                quad.setBorderPaint(shadow ? getShadowPaint(s, i) : getBorderPaint(s, i));
            }
            if (fills)
                quad.setFillPaint(shadow ? getShadowPaint(s, i) : getFillPaint(s, i));
            layer.addQuad(quad);
        }
        // A layer with an error is dropped here and not handed over, so a series gets either its
        // whole bar layer or none.
        if (isError(layer))
            return;
        handOver(lm, layer);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addBarShadows" : L"addBars", 1));
    }
}

void pzHistogram::addBarSymbols(pzLayerManager* lm) {
    for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
        if (!hasSymbols(s))
            continue;
        addBarSymbolLayer(lm, s, false);
        if (isError())
            return;
    }
}

// The shadow flag of the symbols is asked for each series, so one series can have symbol shadows
// while another has none.
void pzHistogram::addBarSymbolShadows(pzLayerManager* lm) {
    for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
        if (!hasSymbolShadows(s))
            continue;
        addBarSymbolLayer(lm, s, true);
        if (isError())
            return;
    }
}

// A bar's symbol sits in the middle of its value end; a class without count still shows its
// symbol on the reference line.
void pzHistogram::addBarSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        const std::int32_t m = getMaxNumOfItems();
        // The first function chooses the items, the second gives the centre of each symbol. Both
        // capture locals by reference and must not be kept beyond this call. The centre is given
        // without a shadow offset; the shadow flag is passed along instead.
        pzChartTypeParts::addSymbolLayer(
            *this, lm, s, shadow, [&](std::int32_t i) { return i < m && isValidValue(s, 1, i); },
            [&](std::int32_t i, float* point) {
                // For a rectangle {10, 40, 30, 100} a vertical bar gets its symbol at (20, 40) and
                // a horizontal bar at (30, 70).
                const std::array<float, 4> r = getBarRect(s, i);
                if (getIsHorizontal()) {
                    point[0] = r[2];
                    point[1] = (r[1] + r[3]) * 0.5f;
                } else {
                    point[0] = (r[0] + r[2]) * 0.5f;
                    point[1] = r[1];
                }
            });
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addBarSymbolShadows" : L"addBarSymbols", 1));
    }
}

// ---- frequency polygons and ogives ----

void pzHistogram::getFrequencyPolygonPoints(std::int32_t s, std::vector<float>& x, std::vector<float>& y) const {
    // The vectors have one entry for each of the m classes, whatever the number of items in the
    // series. The points are the same bar-end centres that addBarSymbolLayer uses, so a polygon
    // passes exactly where the bar symbols would sit.
    const std::int32_t m = getMaxNumOfItems();
    x.assign(static_cast<std::size_t>(m), 0.0f);
    y.assign(static_cast<std::size_t>(m), 0.0f);
    for (std::int32_t i = 0; i < getNumOfItems(s) && i < m; ++i) {
        const std::array<float, 4> r = getBarRect(s, i);
        const auto k = static_cast<std::size_t>(i);
        if (getIsHorizontal()) {
            x[k] = r[2];
            y[k] = (r[1] + r[3]) * 0.5f;
        } else {
            x[k] = (r[0] + r[2]) * 0.5f;
            y[k] = r[1];
        }
    }
}

// The running total of the classes, from the first class upwards or (reverse) from the last
// downwards; each point sits on a class limit.
void pzHistogram::getOgivePoints(std::int32_t s, bool reverse, std::vector<float>& x, std::vector<float>& y) const {
    const std::int32_t m = getMaxNumOfItems();
    // m classes have m + 1 limits, hence one entry more than in a frequency polygon. The size is
    // set before the scalings are tested, so the caller finds two vectors of equal length in every
    // case.
    x.assign(static_cast<std::size_t>(m) + 1, 0.0f);
    y.assign(static_cast<std::size_t>(m) + 1, 0.0f);
    const pzAxisScaling* intervals = getIntervalScaling();
    const pzAxisScaling* values = getValueScaling();
    if (intervals == nullptr || values == nullptr)
        return;
    const bool horizontal = getIsHorizontal();
    // Intervals run along y in a horizontal chart and along x otherwise, so the reverse flag has
    // to come from that axis.
    const bool backwards = horizontal ? getDoReverseYScaling() : getDoReverseXScaling();
    const float length = getIntervalAxisLengthDC();
    // The width of one class: an axis length of 200 with 4 classes gives 50. The test keeps an
    // empty histogram from dividing by zero.
    const float step = m > 0 ? length / static_cast<float>(m) : 0.0f;
    const auto d0 = static_cast<float>(intervals->mapValue(0.0));
    const std::int32_t n = std::min(getNumOfItems(s), m);
    // Stores point j, with the distance measured from the mapped position of 0. If d0 is 300 and
    // the distance 50, the interval position is 350, or 250 on a reversed axis. The total is
    // mapped through the value scaling only here, so the sum itself stays in data units and in
    // double precision.
    auto put = [&](std::int32_t j, float along, double total) {
        const float interval = backwards ? d0 - along : d0 + along;
        const auto value = static_cast<float>(values->mapValue(total));
        const auto k = static_cast<std::size_t>(j);
        x[k] = horizontal ? value : interval;
        y[k] = horizontal ? interval : value;
    };
    // In a stacked histogram the running total is built from the stacked values, otherwise from
    // the series' own counts.
    auto count = [&](std::int32_t i) { return getIsStacked() ? getStackedValue(s, i) : getValue(s, 1, i); };
    double total = 0.0;
    if (!reverse) {
        // The curve starts at the first limit with a total of 0, and each count is added before
        // its upper limit is placed. Counts of 2, 5 and 3 give totals 0, 2, 7 and 10 at limits 0
        // to 3.
        put(0, 0.0f, 0.0);
        for (std::int32_t i = 0; i < n; ++i) {
            total += count(i);
            put(i + 1, step * static_cast<float>(i + 1), total);
        }
        return;
    }
    put(n, length, 0.0);
    // Here each count is placed at the lower limit of its class. With three classes counting 2, 5
    // and 3, the total is 3 at limit 2, 8 at limit 1 and 10 at limit 0.
    for (std::int32_t j = n - 1; j >= 0; --j) {
        total += count(j);
        put(j, step * static_cast<float>(j), total);
    }
}

void pzHistogram::addFrequencyLines(pzLayerManager* lm) {
    for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s)
        addFrequencyLine(lm, s);
}

void pzHistogram::addFrequencyLineShadows(pzLayerManager* lm) {
    for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s)
        addFrequencyLineShadow(lm, s);
}

// A series without a line gets no point symbols either, since addLineSymbols is reached only
// through addLineLayer.
void pzHistogram::addFrequencyLine(pzLayerManager* lm, std::int32_t s) {
    if (mFrequencyLineType == kNone || !hasLines(s))
        return;
    addLineLayer(lm, s, false);
}

void pzHistogram::addFrequencyLineShadow(pzLayerManager* lm, std::int32_t s) {
    if (mFrequencyLineType == kNone || !hasLineShadows(s))
        return;
    addLineLayer(lm, s, true);
}

namespace {

// Supplies the method name for the error location, so that an error names the kind of line
// although all kinds share addLineLayer. The default covers the frequency polygon.
const wchar_t* lineMethod(std::int16_t type, bool shadow) {
    switch (type) {
    case pzHistogram::kOgive: return shadow ? L"addOgiveShadows" : L"addOgives";
    case pzHistogram::kReverseOgive: return shadow ? L"addReverseOgiveShadows" : L"addReverseOgives";
    default: return shadow ? L"addFrequencyPolygonShadows" : L"addFrequencyPolygons";
    }
}

} // namespace

// Computes the points, shifts them for a shadow, builds the path in the series' line shape,
// commits its layer and then sets symbols on the same points. A line shape of none ends the method
// early, before any layer or symbol is made.
void pzHistogram::addLineLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        const pzLineShape* shape = getLineShape(s);
        if (shape == nullptr || shape->getType() == pzLineShape::kNone)
            return;
        std::vector<float> x;
        std::vector<float> y;
        const bool polygon = mFrequencyLineType == kFrequency;
        if (polygon)
            getFrequencyPolygonPoints(s, x, y);
        else
            getOgivePoints(s, mFrequencyLineType == kReverseOgive, x, y);
        if (shadow) {
            // Only the points the series reaches move; the rest keep their place.
            float offsets[2] = {0.0f, 0.0f};
            getShadowOffsets(s, offsets);
            // An ogive has one point more than the series has items. With 8 classes and 5 items, 6
            // of the 9 ogive points move, or 5 of the 8 polygon points. The inner maximum keeps a
            // negative item count from turning into a huge unsigned number.
            const std::size_t moved =
                std::min(x.size(), static_cast<std::size_t>(std::max(getNumOfItems(s), 0)) + (polygon ? 0 : 1));
            for (std::size_t k = 0; k < moved; ++k) {
                x[k] += offsets[0];
                y[k] += offsets[1];
            }
        }
        pzPath2DOLD path(getUserSettings(), static_cast<std::int32_t>(x.size()) + 1);
        if (const pzStrokeOLD* stroke = getLineStroke(s))
            path.setBorderStroke(stroke);
        if (const pzPaintOLD* paint = shadow ? getShadowPaint(s) : getLinePaint(s))
            path.setBorderPaint(paint);
        const std::int16_t direction = getIsHorizontal() ? 2 : 1;
        float plot[4];
        getPlotBounds(plot);
        // A user-defined factor wins over everything else. A lone point gets its distance to the
        // plot edge on either side: x = 120 in a plot from 20 to 320 gives 100 at the start and
        // 200 at the end.
        auto outdent = [&](bool userDefined, float factor, bool start) {
            if (userDefined)
                return factor;
            if (x.size() < 2) {
                if (x.empty())
                    return 0.0f;
                return getIsHorizontal() ? std::fabs(y[0] - (start ? plot[1] : plot[3]))
                                         : std::fabs(x[0] - (start ? plot[0] : plot[2]));
            }
            // Points in the middle of their classes reach half a class beyond; limits do not.
            return polygon && getDoShiftIntervalValues() ? 0.5f : 0.0f;
        };
        const float startOutdent = outdent(shape->getHasUserDefinedStartOutdent(), shape->getStartOutdentFactor(), true);
        const float endOutdent = outdent(shape->getHasUserDefinedEndOutdent(), shape->getEndOutdentFactor(), false);
        // Only jump and step lines use the direction and the outdents; the polygon and the smooth
        // curve work from the points alone. An unknown shape returns before a layer exists.
        switch (shape->getType()) {
        case pzLineShape::kJump:
            path.addJumpPolygon(x, y, direction, startOutdent, endOutdent, shape->getShiftFactor(),
                                shape->getLengthFactor());
            break;
        case pzLineShape::kStep:
            path.addStepPolygon(x, y, direction, startOutdent, endOutdent, shape->getShiftFactor());
            break;
        case pzLineShape::kPoly:
            path.addPolygon(x, y, false);
            break;
        case pzLineShape::kSmooth:
            path.addSmoothPolygon(x, y, false, shape->getTensionFactor());
            break;
        default:
            return;
        }
        if (isError(path))
            return;
        // A line's shadow goes with the bar shadows, under every bar.
        pzLayer layer(shadow ? pzLayer::kSeriesBarShadows : pzLayer::kSeriesLines, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        layer.addPath(path);
        if (isError(layer) || !handOver(lm, layer))
            return;
        // For a shadow the points have already been shifted above, so addLineSymbols must not add
        // the offsets a second time.
        addLineSymbols(lm, s, x, y, shadow);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(lineMethod(mFrequencyLineType, shadow), 1));
    }
}

void pzHistogram::addLineSymbols(pzLayerManager* lm, std::int32_t s, const std::vector<float>& x,
                                 const std::vector<float>& y, bool shadow) {
    if (shadow ? !hasSymbolShadows(s) : !hasSymbols(s))
        return;
    try {
        pzLayer layer(shadow ? pzLayer::kSeriesSymbolShadows : pzLayer::kSeriesSymbols, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        // The loop runs over points, not items: an ogive of m classes asks for m + 1 symbols, so j
        // can be one past the last class index.
        for (std::size_t j = 0; j < x.size(); ++j) {
            const float centre[2] = {x[j], y[j]};
            if (!pzChartTypeParts::addSymbol(*this, layer, s, static_cast<std::int32_t>(j), centre,
                                             shadow ? getShadowPaint(s) : nullptr))
                continue;
            if (isError(layer))
                return;
        }
        handOver(lm, layer);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addLineSymbolShadows" : L"addLineSymbols", 1));
    }
}
