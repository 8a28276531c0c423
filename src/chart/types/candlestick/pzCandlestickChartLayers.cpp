// The layers of the candlestick charts: all shadow layers, then one candlestick layer per
// series from the last to the first; within a series each falling item's body lies under
// its outline.
#include "chart/types/candlestick/pzCandlestickChart.h"

#include "chart/types/base/pzChartTypeParts.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "text/pzQuad2D.h"

#include <exception>

using Trelvin::pzAlignment;

// Returns true on failure. The clip rectangles are set up before the layers that are built with
// them, and shadows are added before the candlesticks so that they lie underneath.
bool pzCandlestickChart::setUpLayers(pzLayerManager* lm) {
    setUpPlotClipRect();
    if (isError())
        return true;
    if (getHasShadow()) {
        setUpShadowClipRect();
        addCandlestickShadows(lm);
        if (isError())
            return true;
    }
    addCandlesticks(lm);
    if (isError())
        return true;
    addLabels(lm);
    return isError();
}

// Gives the body of a falling item, with open and close as opposite ends and half a box width to
// either side. For a box width of 20, open at (100, 50) and close at (100, 90) give 90, 50, 110,
// 90. A horizontal chart swaps the axes and starts from the close.
void pzCandlestickChart::setUpFillRect(pzQuad2D& quad, const float* open, const float* close) const {
    const float half = 0.5f * mBoxWidthDC;
    float r[4];
    if (getIsHorizontal()) {
        r[0] = close[0];
        r[1] = close[1] - half;
        r[2] = open[0];
        r[3] = open[1] + half;
    } else {
        r[0] = open[0] - half;
        r[1] = open[1];
        r[2] = close[0] + half;
        r[3] = close[1];
    }
    quad.setRect(r);
}

// Builds the box, both wicks and their ticks as one path. The wicks start at the box ends and not
// at its middle, so no line crosses a hollow box. When open equals close the box collapses to a
// flat line and the wicks meet there.
void pzCandlestickChart::setUpBorderPath(pzPath2DOLD& path, bool falling, const float* p1, const float* p2,
                                         const float* p3, const float* p4) const {
    // A joins the high wick, B the low one: open and close by the item's direction.
    const float* a = falling ? p4 : p3;
    const float* b = falling ? p3 : p4;
    const float half = 0.5f * mBoxWidthDC;
    float box[4];
    if (getIsHorizontal()) {
        box[0] = a[0];
        box[1] = a[1] - half;
        box[2] = b[0];
        box[3] = b[1] + half;
    } else {
        box[0] = a[0] - half;
        box[1] = a[1];
        box[2] = b[0] + half;
        box[3] = b[1];
    }
    path.addRect(box);
    path.addLine(a, p1);
    // Has to follow its wick directly: a one-sided tick continues from the path's current point,
    // which the wick has just left at p1.
    addTickMark(path, p1, mTickMarkLengthsDC[0], mTickMarkLocations[0]);
    path.addLine(b, p2);
    addTickMark(path, p2, mTickMarkLengthsDC[1], mTickMarkLocations[1]);
}

// Draws a tick across the wick's end, along y in a horizontal chart and along x otherwise. With
// length 10 at (100, 20) in a vertical chart, kLeft runs to (90, 20), while kCenter is a separate
// line from (95, 20) to (105, 20). Negative or negligible lengths and other locations draw
// nothing.
void pzCandlestickChart::addTickMark(pzPath2DOLD& path, const float* p, float length, std::int16_t location) const {
    if (length < 0.0001f)
        return;
    const bool horizontal = getIsHorizontal();
    switch (location) {
    case pzAlignment::kLeft:
        horizontal ? path.lineTo(p[0], p[1] - length) : path.lineTo(p[0] - length, p[1]);
        break;
    case pzAlignment::kCenter:
        horizontal ? path.addLine(p[0], p[1] - 0.5f * length, p[0], p[1] + 0.5f * length)
                   : path.addLine(p[0] - 0.5f * length, p[1], p[0] + 0.5f * length, p[1]);
        break;
    case pzAlignment::kRight:
        horizontal ? path.lineTo(p[0], p[1] + length) : path.lineTo(p[0] + length, p[1]);
        break;
    default:
        break;
    }
}

void pzCandlestickChart::addCandlesticks(pzLayerManager* lm) {
    addLayers(lm, false);
}

void pzCandlestickChart::addCandlestickShadows(pzLayerManager* lm) {
    addLayers(lm, true);
}

// Shadows and candlesticks share this loop, so their shapes cannot drift apart; only layer kind,
// clip rectangle, paints and offsets differ. Series without shadows get no shadow layer.
void pzCandlestickChart::addLayers(pzLayerManager* lm, bool shadow) {
    try {
        for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
            if (shadow && !hasShadows(s))
                continue;
            float offsets[2] = {0.0f, 0.0f};
            if (shadow)
                getShadowOffsets(s, offsets);
            pzLayer layer(shadow ? pzLayer::kSeriesCandleStickShadows : pzLayer::kSeriesCandleSticks, s,
                          shadow ? getShadowClipRect() : getPlotClipRect());
            pzQuad2D body(getUserSettings());
            body.setFillPaint(shadow ? getShadowPaint(s) : getFillPaint(s));
            pzPath2DOLD outline(getUserSettings(), 13);
            outline.setBorderStroke(getBorderStroke(s));
            outline.setBorderPaint(shadow ? getShadowPaint(s) : getBorderPaint(s));
            const bool fills = shadow ? hasFillShadows(s) : hasFills(s);
            for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
                if (!isValidItem(s, i))
                    continue;
                float p[4][2];
                for (std::int32_t k = 0; k < 4; ++k) {
                    // Value numbers start at 1, so p holds high, low, close and open in that
                    // order. The call is virtual, which lets the 2-D type centre its dates.
                    getPointDC(s, k + 1, i, p[k]);
                    p[k][0] += offsets[0];
                    p[k][1] += offsets[1];
                }
                // Compares data values, not device points, so the chart's orientation has no
                // influence. Open 12 and close 10 is falling; equal values are not, and such an
                // item gets just an outline.
                const bool falling = getValue(s, 4, i) > getValue(s, 3, i);
                if (falling && fills) {
                    setUpFillRect(body, p[3], p[2]);
                    layer.addQuad(body);
                    if (isError(layer))
                        return;
                }
                // The outline is reused for the whole series and keeps its stroke and paint;
                // without the reset it would still contain the previous item.
                outline.reset();
                setUpBorderPath(outline, falling, p[0], p[1], p[2], p[3]);
                layer.addPath(outline);
                if (isError(layer))
                    return;
            }
            // Reached only when every item went in without error; an earlier return drops the
            // unfinished layer, while layers of series already handled stay committed.
            pzChartTypeParts::commitLayer(*this, lm, layer);
            if (isError())
                return;
        }
    } catch (const std::exception&) {
        // Any standard exception ends up as an out-of-memory error on the chart, which setUpLayers
        // then picks up through isError.
        setError(pzError::kOutOfMemory, location(shadow ? L"addCandlestickShadows" : L"addCandlesticks", 1));
    }
}

void pzCandlestickChart::addLabels(pzLayerManager* /*lm*/) {
    // The appearance filter clears the label flag: candlesticks carry no value labels.
}
