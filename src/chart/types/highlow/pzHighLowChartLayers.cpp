// The layers of the high-low charts: shadows of lines, ticks and symbols, then the bodies,
// each series from the last to the first, labels on top.
#include "chart/types/highlow/pzHighLowChart.h"

#include "chart/types/base/pzChartTypeParts.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzLineArray2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "text/pzBasicSymbol.h"
#include "text/pzLabelOLD.h"
#include "text/pzTextOLD.h"

#include <exception>
#include <utility>

using Trelvin::pzAlignment;

// Returns true when an error stopped the work and false when all layers were added. The shadows of
// all series go in before the first body, so that no series casts its shadow over the body of
// another. setUp must have run, as the clip rectangle and the ticks use its device lengths.
bool pzHighLowChart::setUpLayers(pzLayerManager* lm) {
    const std::int32_t n = getNumOfChartSeries();
    setUpPlotClipRect();
    if (isError())
        return true;
    if (getHasShadow()) {
        setUpShadowClipRect();
        for (std::int32_t s = n - 1; s >= 0; --s) {
            addLineAndTickMarkShadows(lm, s);
            if (isError()) return true;
            addMovingAverageShadows(lm, s);
            if (isError()) return true;
            addSymbolShadows(lm, s);
            if (isError()) return true;
        }
    }
    for (std::int32_t s = n - 1; s >= 0; --s) {
        addLineAndTickMarks(lm, s);
        if (isError()) return true;
        addMovingAverages(lm, s);
        if (isError()) return true;
        addSymbols(lm, s);
        if (isError()) return true;
    }
    addLabels(lm);
    return isError();
}

void pzHighLowChart::addTickMark(pzLineArray2DOLD& lines, const float* point, float length,
                                 std::int16_t location) const {
    // Drops ticks too short to be seen, and negative lengths with them.
    if (length < 0.0001f)
        return;
    const float x = point[0];
    const float y = point[1];
    const bool horizontal = getIsHorizontal();
    // A tick crosses the value line, so it runs along y in a horizontal chart and along x
    // otherwise. For a point at x 50 and a length of 10, left gives 40 to 50, centre 45 to 55 and
    // right 50 to 60; in a horizontal chart left means the smaller y. Any other location draws
    // nothing.
    switch (location) {
    case pzAlignment::kLeft:
        horizontal ? lines.addLine(x, y - length, x, y) : lines.addLine(x - length, y, x, y);
        break;
    case pzAlignment::kCenter:
        horizontal ? lines.addLine(x, y - 0.5f * length, x, y + 0.5f * length)
                   : lines.addLine(x - 0.5f * length, y, x + 0.5f * length, y);
        break;
    case pzAlignment::kRight:
        horizontal ? lines.addLine(x, y, x, y + length) : lines.addLine(x, y, x + length, y);
        break;
    default:
        break;
    }
}

void pzHighLowChart::addLineAndTickMarks(pzLayerManager* lm, std::int32_t s) {
    if (hasLines(s))
        addLineLayer(lm, s, false);
}

void pzHighLowChart::addLineAndTickMarkShadows(pzLayerManager* lm, std::int32_t s) {
    if (hasLineShadows(s))
        addLineLayer(lm, s, true);
}

// Draws bodies and shadows with the same geometry, so the two cannot drift apart; only the
// offsets, the paint, the clip and the kind of layer differ.
void pzHighLowChart::addLineLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        // Gives the device point of value v of item i. The offsets are 0 for a body, so the same
        // calls serve both passes.
        auto at = [&](std::int32_t v, std::int32_t i, float* p) {
            getPointDC(s, v, i, p);
            p[0] += offsets[0];
            p[1] += offsets[1];
        };
        pzLayer layer(shadow ? pzLayer::kSeriesHighLowShadows : pzLayer::kSeriesHighLows, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        pzLineArray2DOLD lines(getUserSettings());
        if (const pzStrokeOLD* stroke = getLineStroke(s))
            lines.setBorderStroke(stroke);
        if (const pzPaintOLD* paint = shadow ? getShadowPaint(s) : getLinePaint(s))
            lines.setBorderPaint(paint);
        // Flat caps end a stroke exactly at its end point. Round or square caps would make each
        // tick longer than its set length by the width of the stroke. The cap is set last, because
        // it goes on the stroke the line array holds after setBorderStroke.
        if (pzStrokeOLD* own = lines.getBorderStroke())
            own->setLineCap(pzStrokeOLD::kCapFlat);
        for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
            if (!isValidItem(s, i))
                continue;
            float p1[2];
            float p2[2];
            // The line joins only values 1 and 2. Quantities 3 and 4 get a tick at their own point
            // but do not lengthen the line.
            at(1, i, p1);
            at(2, i, p2);
            lines.addLine(p2, p1);
            for (std::int16_t q = 0; q < mNumOfQuantities; ++q) {
                float p[2];
                // The tick arrays count from 0 and the values of an item from 1, so entry q
                // belongs to value q + 1.
                at(q + 1, i, p);
                const auto k = static_cast<std::size_t>(q);
                addTickMark(lines, p, mTickMarkLengthsDC[k], mTickMarkLocations[k]);
            }
        }
        // A series whose items are all invalid adds no layer.
        if (lines.getNumOfLines() == 0)
            return;
        layer.addLineArray(lines);
        if (isError(layer))
            return;
        pzChartTypeParts::commitLayer(*this, lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addLineAndTickMarkShadows" : L"addLineAndTickMarks", 1));
    }
}

void pzHighLowChart::addSymbols(pzLayerManager* lm, std::int32_t s) {
    if (hasSymbols(s))
        addSymbolLayer(lm, s, false);
}

void pzHighLowChart::addSymbolShadows(pzLayerManager* lm, std::int32_t s) {
    if (hasSymbolShadows(s))
        addSymbolLayer(lm, s, true);
}

// Here q counts from 1 and is the value number itself, unlike in addLineLayer. Bodies pass a null
// paint and shadows pass the shadow paint.
void pzHighLowChart::addSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        pzLayer layer(shadow ? pzLayer::kSeriesSymbolShadows : pzLayer::kSeriesSymbols, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
            if (!isValidItem(s, i))
                continue;
            for (std::int16_t q = 1; q <= mNumOfQuantities; ++q) {
                float p[2];
                getPointDC(s, q, i, p);
                p[0] += offsets[0];
                p[1] += offsets[1];
                // Leaving here skips the commit, so the symbols already put into this series'
                // layer are dropped with it.
                if (!pzChartTypeParts::addSymbol(*this, layer, s, i, p, shadow ? getShadowPaint(s) : nullptr))
                    return;
                if (isError(layer))
                    return;
            }
        }
        pzChartTypeParts::commitLayer(*this, lm, std::move(layer));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addSymbolShadows" : L"addSymbols", 1));
    }
}

void pzHighLowChart::addLabels(pzLayerManager* lm) {
    if (!getHasLabel())
        return;
    try {
        const std::int32_t n = getNumOfChartSeries();
        // The data type of value 1 formats the labels of all quantities.
        const std::int16_t dataType = getDataType(1);
        setUpLabelClipRect();
        // One layer per series, from the last to the first as for the bodies, so labels overlap in
        // the same order as their series.
        for (std::int32_t s = n - 1; s >= 0; --s) {
            pzLayer layer(pzLayer::kSeriesLabels, s, getLabelClipRect());
            for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
                if (!isValidItem(s, i))
                    continue;
                for (std::int16_t q = 1; q <= mNumOfQuantities; ++q) {
                    const double v = getValue(s, q, i);
                    // The quantity's number picks the label style that judges it.
                    if (!isValidLabel(q, v))
                        continue;
                    const pzLabelOLD* style = getLabel(s, i);
                    if (style == nullptr)
                        continue;
                    pzLabelOLD label(style);
                    // A style without a text object counts as having an empty pattern.
                    const std::wstring pattern = label.getText() ? label.getText()->getInputString() : std::wstring();
                    const std::wstring text = formatLabelString(dataType, v, pattern);
                    // The error is tested before the text, since an empty text alone just means
                    // that this value gets no label and the loop goes on.
                    if (isError())
                        return;
                    if (text.empty())
                        continue;
                    float point[2];
                    // The same point the symbol of this quantity uses; the label location then
                    // places the text relative to it.
                    getPointDC(s, q, i, point);
                    if (!pzChartTypeParts::addPlacedLabel(*this, layer, label, text, s, i, getLabelLocation(s, i),
                                                          point))
                        return;
                }
            }
            // Reached even when no value of the series got a label, unlike the line layer, which
            // is given up when empty.
            pzChartTypeParts::commitLayer(*this, lm, std::move(layer));
            if (isError())
                return;
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addLabels", 1));
    }
}
