// The layers of the box plot: every series' box shadow and symbol shadows first, then per
// series its box with whiskers and markers and its symbols, from the last series to the
// first, labels last.
#include "chart/types/boxplot/pzBoxPlot.h"

#include "chart/types/base/pzChartTypeParts.h"
#include "errors/pzError.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzPath2DOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "text/pzBasicSymbol.h"
#include "text/pzLabelOLD.h"
#include "text/pzQuad2D.h"

#include <exception>
#include <vector>

// All members are in device units. The indent and the two confidence reaches are lengths measured
// from the box side and the mean, the others are positions; the lengths stay 0 for a box without a
// notch.
struct pzBoxPlot::Box {
    float centre = 0.0f;
    float upperBox = 0.0f;
    float lowerBox = 0.0f;
    float upperWhisker = 0.0f;
    float lowerWhisker = 0.0f;
    float median = 0.0f;
    float mean = 0.0f;
    float indent = 0.0f;
    float ciUp = 0.0f;
    float ciDown = 0.0f;
};

namespace {

// Drawables start with no look of their own: only what the box asks for is painted.
void bare(pzGObjectOLD& object) {
    object.setBorderStroke(nullptr);
    object.setBorderPaint(nullptr);
    object.setFillPaint(nullptr);
}

// Only the border is set, so an outlined shape has no fill. The cap is changed through the
// object's own getter, since the stroke passed in is const, and is skipped when the object holds
// no stroke.
void outline(pzGObjectOLD& object, const pzStrokeOLD* stroke, const pzPaintOLD* paint, bool flatCaps) {
    bare(object);
    object.setBorderStroke(stroke);
    object.setBorderPaint(paint);
    if (flatCaps && object.getBorderStroke() != nullptr)
        object.getBorderStroke()->setLineCap(pzStrokeOLD::kCapFlat);
}

} // namespace

// Returns true when an error stopped the work. The plot clip rectangle has to be set up first
// because the layers of both box kinds and the symbols are created with it; the shadow clip
// rectangle is needed only when the chart has shadows at all.
bool pzBoxPlot::setUpLayers(pzLayerManager* lm) {
    const std::int32_t n = getNumOfChartSeries();
    setUpPlotClipRect();
    if (isError())
        return true;
    if (getHasShadow()) {
        setUpShadowClipRect();
        // A complete pass of its own, so that the shadow layers of all series are handed on before
        // the first box layer.
        for (std::int32_t s = n - 1; s >= 0; --s) {
            if (mDoShowConfidenceInterval)
                addNotchedBoxAndWhiskerShadows(lm, s);
            else
                addBoxAndWhiskerShadows(lm, s);
            if (isError())
                return true;
            addSymbolShadows(lm, s);
            if (isError())
                return true;
        }
    }
    for (std::int32_t s = n - 1; s >= 0; --s) {
        if (mDoShowConfidenceInterval)
            addNotchedBoxAndWhiskers(lm, s);
        else
            addBoxAndWhiskers(lm, s);
        if (isError())
            return true;
        addSymbols(lm, s);
        if (isError())
            return true;
    }
    // The labels report failure through the chart's error, which the return value below passes on.
    addLabels(lm);
    return isError();
}

// The positions of one series' box; a shadow moves them by the series' shadow offsets, across
// the box by the offset of the cross axis and along the values by the other.
pzBoxPlot::Box pzBoxPlot::getBox(std::int32_t s, bool notched, bool shadow) const {
    // Value 1 of a series holds the measured values behind the percentiles, the median and the
    // mean; value 0 gives the position of the box on the interval axis.
    Box box;
    box.centre = getCenterPositionDC(s);
    box.upperBox = getPercentilePositionDC(s, 1, mUpperBoxPercentile);
    box.lowerBox = getPercentilePositionDC(s, 1, mLowerBoxPercentile);
    box.upperWhisker = getPercentilePositionDC(s, 1, mUpperWhiskerPercentile);
    box.lowerWhisker = getPercentilePositionDC(s, 1, mLowerWhiskerPercentile);
    box.median = getMedianPositionDC(s, 1);
    box.mean = getMeanPositionDC(s, 1);
    // The notch lengths are worked out only on request, which spares a plain box the walk over its
    // items for the confidence interval.
    if (notched) {
        box.indent = getNotchIndentDC();
        box.ciUp = getUpperConfidenceIntervalDC(s, 1);
        box.ciDown = getLowerConfidenceIntervalDC(s, 1);
    }
    // With offsets (3, 4) a vertical chart moves the centre by 3 and the value positions by 4, a
    // horizontal one the centre by 4 and the value positions by 3. The indent and the confidence
    // reaches are left alone: they are lengths, and adding an offset would distort the notch.
    if (shadow) {
        float offsets[2] = {0.0f, 0.0f};
        getShadowOffsets(s, offsets);
        const float across = getIsHorizontal() ? offsets[1] : offsets[0];
        const float along = getIsHorizontal() ? offsets[0] : offsets[1];
        box.centre += across;
        for (float* v : {&box.upperBox, &box.lowerBox, &box.upperWhisker, &box.lowerWhisker, &box.median, &box.mean})
            *v += along;
    }
    return box;
}

// The median marker takes the series' line, the mean marker its border; both have flat caps.
bool pzBoxPlot::addMarkerLine(pzLayer& layer, std::int32_t s, bool median, const pzPaintOLD* shadowPaint,
                              float centre, float length, float position) {
    pzLine2DOLD line(getUserSettings());
    // A shadow paint replaces either marker's own paint, while the stroke below still comes from
    // the series, so a shadow line is as thick as the line it belongs to.
    const pzPaintOLD* paint = shadowPaint ? shadowPaint : (median ? getLinePaint(s) : getBorderPaint(s));
    outline(line, median ? getLineStroke(s) : getBorderStroke(s), paint, true);
    addMarker(line, s, centre, length, position);
    layer.addLine(line);
    return !isError(layer);
}

// One line object carries the look for the stems and the caps. addWhiskers gives it new end points
// before each add, so the layer has to take the line's state at the time of the call.
void pzBoxPlot::addWhiskerLines(pzLayer& layer, std::int32_t s, const pzPaintOLD* paint, const Box& box) const {
    pzLine2DOLD whisker(getUserSettings());
    outline(whisker, getBorderStroke(s), paint, false);
    addWhiskers(layer, whisker, box.centre, box.upperBox, box.lowerBox, box.upperWhisker, box.lowerWhisker);
}

void pzBoxPlot::addBoxAndWhiskers(pzLayerManager* lm, std::int32_t s) {
    addPlainLayer(lm, s, false);
}

// The chart may have shadows while this series has none, so the series is asked again here.
void pzBoxPlot::addBoxAndWhiskerShadows(pzLayerManager* lm, std::int32_t s) {
    if (hasShadows(s))
        addPlainLayer(lm, s, true);
}

void pzBoxPlot::addNotchedBoxAndWhiskers(pzLayerManager* lm, std::int32_t s) {
    addNotchedLayer(lm, s, false);
}

void pzBoxPlot::addNotchedBoxAndWhiskerShadows(pzLayerManager* lm, std::int32_t s) {
    if (hasShadows(s))
        addNotchedLayer(lm, s, true);
}

// Draws the box and its shadow with the same steps; only positions, paint, clip rectangle and
// layer kind differ. Shapes are added in the order fill, median, mean, frame, whiskers. An early
// return leaves the local layer uncommitted, so a series that fails in this step hands on none of
// its shapes.
void pzBoxPlot::addPlainLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        const Box box = getBox(s, false, shadow);
        const pzPaintOLD* shadowPaint = shadow ? getShadowPaint(s) : nullptr;
        pzLayer layer(shadow ? pzLayer::kSeriesBoxAndWiskerShadows : pzLayer::kSeriesBoxAndWiskers, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        // Both the chart's fill option and a fill of the series are needed; a chart without the
        // option shows empty boxes even when its series have fill paints.
        if (mDoFillBox && hasFills(s)) {
            pzQuad2D fill(getUserSettings());
            bare(fill);
            fill.setFillPaint(shadow ? shadowPaint : getFillPaint(s));
            setUpBoxRect(fill, box.centre, box.upperBox, box.lowerBox);
            layer.addQuad(fill);
            if (isError(layer))
                return;
        }
        // In a box without a notch the marker spans the full width; addMarker then takes the
        // border width off.
        if (mShowMedian && !addMarkerLine(layer, s, true, shadowPaint, box.centre, mBoxWidthDC, box.median))
            return;
        if (mShowMean && !addMarkerLine(layer, s, false, shadowPaint, box.centre, mBoxWidthDC, box.mean))
            return;
        // Whiskers and percentile ranges use the border's stroke and paint, so a series without
        // borders loses them together with the frame and keeps only its fill and markers.
        if (hasBorders(s)) {
            const pzPaintOLD* paint = shadow ? shadowPaint : getBorderPaint(s);
            pzQuad2D frame(getUserSettings());
            outline(frame, getBorderStroke(s), paint, false);
            setUpBoxRect(frame, box.centre, box.upperBox, box.lowerBox);
            layer.addQuad(frame);
            if (isError(layer))
                return;
            if (mIsPercentileGraph) {
                pzQuad2D ranges(getUserSettings());
                outline(ranges, getBorderStroke(s), paint, false);
                addPercentiles(layer, ranges, box.centre, box.upperBox, box.lowerBox, box.upperWhisker,
                               box.lowerWhisker);
            } else {
                addWhiskerLines(layer, s, paint, box);
            }
            if (isError(layer))
                return;
        }
        // A series with no fill, markers or borders ends up here with an empty layer, and then
        // nothing is handed on.
        pzChartTypeParts::commitLayer(*this, lm, layer);
    } catch (const std::exception&) {
        // Any standard exception is recorded as lack of memory. The location names the public
        // drawing step, not this shared helper, so the shadow and the normal pass can be told
        // apart in the error.
        setError(pzError::kOutOfMemory, location(shadow ? L"addBoxAndWhiskerShadows" : L"addBoxAndWhiskers", 1));
    }
}

// The counterpart of addPlainLayer for a box with a notch: the sides are no longer straight, so
// fill and frame are paths instead of rectangles, and markers may be shorter than the box is wide.
// The order of the steps and the handling of errors are the same.
void pzBoxPlot::addNotchedLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        const Box box = getBox(s, true, shadow);
        const pzPaintOLD* shadowPaint = shadow ? getShadowPaint(s) : nullptr;
        pzLayer layer(shadow ? pzLayer::kSeriesBoxAndWiskerShadows : pzLayer::kSeriesBoxAndWiskers, s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        const float m = box.mean;
        const float i = box.indent;
        if (mDoFillBox && hasFills(s)) {
            pzPath2DOLD fill(getUserSettings());
            bare(fill);
            fill.setFillPaint(shadow ? shadowPaint : getFillPaint(s));
            // The fill covers the range between the box percentiles only. In a percentile graph
            // the frame runs on to the whisker percentiles, so a box end may lie inside the notch,
            // and the second shape cuts the fill there to the width of the notch. Otherwise the
            // fill takes the same outline as the frame further down.
            if (mIsPercentileGraph)
                setUpNotchedBoxVar2(fill, box.centre, box.upperBox, box.lowerBox, m, i, box.ciUp, box.ciDown);
            else
                setUpNotchedBoxVar1(fill, box.centre, box.upperBox, box.lowerBox, m, i, box.ciUp, box.ciDown);
            layer.addPath(fill);
            if (isError(layer))
                return;
        }
        // A median inside the notch is as wide as the notch at its height.
        if (mShowMedian &&
            !addMarkerLine(layer, s, true, shadowPaint, box.centre,
                           getMarkerLengthDC(box.median, box.centre, m, i, box.ciUp, box.ciDown), box.median))
            return;
        // The mean lies at the narrowest point of the notch, which has lost the indent on both
        // sides: a width of 40 with an indent of 10 leaves 20.
        if (mShowMean && !addMarkerLine(layer, s, false, shadowPaint, box.centre, mBoxWidthDC - 2.0f * i, m))
            return;
        if (hasBorders(s)) {
            const pzPaintOLD* paint = shadow ? shadowPaint : getBorderPaint(s);
            pzPath2DOLD frame(getUserSettings());
            outline(frame, getBorderStroke(s), paint, false);
            if (mIsPercentileGraph) {
                // One outline over the whisker range, crossed at the box percentiles.
                setUpNotchedBoxVar1(frame, box.centre, box.upperWhisker, box.lowerWhisker, m, i, box.ciUp,
                                    box.ciDown);
                // The box ends are crossed by lines instead of being corners of the outline. Each
                // gets its own length, because one of them may fall inside the notch while the
                // other lies outside it.
                addPercentileMarkers(frame, s, box.centre, box.upperBox, box.lowerBox,
                                     getMarkerLengthDC(box.upperBox, box.centre, m, i, box.ciUp, box.ciDown),
                                     getMarkerLengthDC(box.lowerBox, box.centre, m, i, box.ciUp, box.ciDown));
                layer.addPath(frame);
                if (isError(layer))
                    return;
            } else {
                setUpNotchedBoxVar1(frame, box.centre, box.upperBox, box.lowerBox, m, i, box.ciUp, box.ciDown);
                layer.addPath(frame);
                if (isError(layer))
                    return;
                // Whiskers start at the box ends and are needed only here; in the percentile graph
                // the outline itself already reaches the whisker percentiles.
                addWhiskerLines(layer, s, paint, box);
                if (isError(layer))
                    return;
            }
        }
        pzChartTypeParts::commitLayer(*this, lm, layer);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory,
                 location(shadow ? L"addNotchedBoxAndWhiskerShadows" : L"addNotchedBoxAndWhiskers", 1));
    }
}

// ---- shapes ----

void pzBoxPlot::setUpBoxRect(pzQuad2D& quad, float centre, float a, float b) const {
    // Expects a to be the position of the larger value and b that of the smaller one; the four
    // callers' ranges, box, upper and lower, all keep that order.
    const float left = centre - mBoxWidthDC * 0.5f;
    const float right = centre + mBoxWidthDC * 0.5f;
    // The smaller value position goes first along the values of an unreversed scaling.
    const bool reversed = valueSign() < 0.0f;
    // On a reversed axis larger values have smaller coordinates. Ends at a = 300 and b = 200 on a
    // normal axis, or at a = 200 and b = 300 on a reversed one, both give a rectangle from 200 to
    // 300.
    const float lowEnd = reversed ? a : b;
    const float highEnd = reversed ? b : a;
    float rect[4];
    // The rectangle holds x, y of the first corner and then x, y of the second, so the value range
    // fills entries 0 and 2 on a horizontal chart and entries 1 and 3 on a vertical one.
    if (getIsHorizontal()) {
        rect[0] = lowEnd;
        rect[1] = left;
        rect[2] = highEnd;
        rect[3] = right;
    } else {
        rect[0] = left;
        rect[1] = lowEnd;
        rect[2] = right;
        rect[3] = highEnd;
    }
    quad.setRect(rect);
}

void pzBoxPlot::addPercentiles(pzLayer& layer, pzQuad2D& quad, float centre, float a, float b, float c,
                               float d) const {
    // The upper range runs from the box to the upper whisker, the lower from the lower
    // whisker to the box: each is a box of its own.
    setUpBoxRect(quad, centre, c, a);
    layer.addQuad(quad);
    setUpBoxRect(quad, centre, b, d);
    layer.addQuad(quad);
}

void pzBoxPlot::addWhiskers(pzLayer& layer, pzLine2DOLD& line, float centre, float a, float b, float c,
                            float d) const {
    float p1[2];
    float p2[2];
    auto add = [&](float u1, float v1, float u2, float v2) {
        toPoint(u1, v1, p1);
        toPoint(u2, v2, p2);
        line.setP1(p1);
        line.setP2(p2);
        layer.addLine(line);
    };
    // The option drops the two stems between box and whisker ends; the caps below are drawn either
    // way.
    if (!mShowCapsOnly) {
        add(centre, a, centre, c);
        add(centre, d, centre, b);
    }
    // Half the cap length: 0.005 is one hundredth for the percentage times one half. A box width
    // of 40 and 50 percent give 10, so the cap is 20 wide, half the box.
    const float h = mBoxWidthDC * 0.005f * mCapLengthPercent;
    // A horizontal chart draws its caps from the far side, as the vertical one from the near.
    const float from = getIsHorizontal() ? centre + h : centre - h;
    const float to = getIsHorizontal() ? centre - h : centre + h;
    add(from, c, to, c);
    add(from, d, to, d);
}

void pzBoxPlot::setUpNotchedBoxVar1(pzPath2DOLD& path, float centre, float upper, float lower, float mean,
                                    float indent, float ciUp, float ciDown) const {
    // Walks around the box through ten corners, from the lower end up one side, across the upper
    // end and back down the other side. Each side leaves the full width at one confidence reach,
    // goes in to the indent at the mean and is out again at the other reach.
    const float s = valueSign();
    const float left = centre - mBoxWidthDC * 0.5f;
    const float right = centre + mBoxWidthDC * 0.5f;
    // The starting side changes with the orientation and with a reversed axis, so that the outline
    // turns in the same direction on the device in all four cases.
    const bool startLeft = getIsHorizontal() == (s < 0.0f);
    const float s1 = startLeft ? left : right;
    const float s2 = startLeft ? right : left;
    const float in1 = startLeft ? left + indent : right - indent;
    const float in2 = startLeft ? right - indent : left + indent;
    // The reaches are not limited by the box ends. With the mean at 50, a reach of 30 and the
    // upper end at 70, the side runs out to 80 and folds back to 70.
    const float uv[10][2] = {{s1, lower},       {s1, mean - s * ciDown}, {in1, mean}, {s1, mean + s * ciUp},
                             {s1, upper},       {s2, upper},             {s2, mean + s * ciUp},
                             {in2, mean},       {s2, mean - s * ciDown}, {s2, lower}};
    float p[2];
    for (int k = 0; k < 10; ++k) {
        toPoint(uv[k][0], uv[k][1], p);
        if (k == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.close();
}

void pzBoxPlot::setUpNotchedBoxVar2(pzPath2DOLD& path, float centre, float upper, float lower, float mean,
                                    float indent, float ciUp, float ciDown) const {
    // Starts at the right of the lower end, crosses to the left, goes up the left side through the
    // notch, crosses the upper end and comes back down to the notch on the right. Each end is
    // either a full one with square corners or a cut of two points.
    const float s = valueSign();
    const float left = centre - mBoxWidthDC * 0.5f;
    const float right = centre + mBoxWidthDC * 0.5f;
    float p[2];
    bool first = true;
    auto go = [&](float u, float v) {
        toPoint(u, v, p);
        if (first)
            path.moveTo(p);
        else
            path.lineTo(p);
        first = false;
    };
    // Where an end of the box falls inside the notch, the end is cut straight across it.
    auto cut = [&](float end, float notchEnd, float* out) {
        // Intersects the line across the box at this end with the left notch edge, from its inner
        // point at the mean to its outer point at notchEnd. The meeting point goes back to the
        // caller as u and v; the right side needs no second intersection, being its mirror image
        // about the centre.
        float a[2];
        float b[2];
        float c[2];
        float d[2];
        toPoint(left, end, a);
        toPoint(right, end, b);
        toPoint(left + indent, mean, c);
        toPoint(left, notchEnd, d);
        float x[2];
        // Without a meeting point there is nothing to cut at, and the caller falls back to the
        // full end.
        if (!pzLine2DOLD::intersectLines(a, b, c, d, x))
            return false;
        out[0] = getIsHorizontal() ? x[1] : x[0];
        out[1] = getIsHorizontal() ? x[0] : x[1];
        return true;
    };
    // The positions where the notch regains the full box width, below and above the mean in terms
    // of value. On a reversed axis low has the larger coordinate.
    const float low = mean - s * ciDown;
    const float high = mean + s * ciUp;
    float x[2];
    // The comparison turns around on a reversed axis, where mean + ciDown is the same position as
    // low. An end exactly on the notch's outer point counts as outside and keeps its square
    // corners.
    const bool lowerOutside = s > 0.0f ? lower <= low : lower >= mean + ciDown;
    if (!lowerOutside && cut(lower, low, x)) {
        // Mirrored point first, since the walk starts on the right. With the centre at 100 and a
        // cut at 85 the end runs from 115 to 85.
        go(2.0f * centre - x[0], x[1]);
        go(x[0], x[1]);
    } else {
        go(right, low);
        go(right, lower);
        go(left, lower);
        go(left, low);
    }
    go(left + indent, mean);
    const bool upperOutside = s > 0.0f ? upper >= high : upper <= mean - ciUp;
    // The upper end is crossed from left to right, so here the cut point comes first and its
    // mirror image second.
    if (!upperOutside && cut(upper, high, x)) {
        go(x[0], x[1]);
        go(2.0f * centre - x[0], x[1]);
    } else {
        go(left, high);
        go(left, upper);
        go(right, upper);
        go(right, high);
    }
    // The right inner point is the last one; closing the path draws the remaining edge back to
    // where the lower end began.
    go(right - indent, mean);
    path.close();
}

void pzBoxPlot::addPercentileMarkers(pzPath2DOLD& path, std::int32_t s, float centre, float a, float b,
                                     float lengthA, float lengthB) const {
    const float bw = getBorderWidth(s);
    float p[2];
    // Each line opens with a moveTo and so is a piece of its own, not joined to the outline
    // already in the path. A length of 40 with a border of 2 runs from centre - 19 to centre + 19.
    for (const auto& [v, length] : {std::pair<float, float>{a, lengthA}, std::pair<float, float>{b, lengthB}}) {
        const float e = (length - bw) * 0.5f;
        toPoint(centre - e, v, p);
        path.moveTo(p);
        toPoint(centre + e, v, p);
        path.lineTo(p);
    }
}

// The border width is taken off the length so that the stroke stays inside the box's frame.
void pzBoxPlot::addMarker(pzLine2DOLD& line, std::int32_t s, float centre, float length, float position) const {
    // The border width counts for the median too, although that line is drawn with the series'
    // line stroke, because it is the frame on both sides that needs the room.
    const float e = (length - getBorderWidth(s)) * 0.5f;
    float p[2];
    toPoint(centre - e, position, p);
    line.setP1(p);
    toPoint(centre + e, position, p);
    line.setP2(p);
}

// ---- symbols and labels ----

bool pzBoxPlot::showsSymbol(double v, double lo, double hi) const {
    // A value exactly on a whisker percentile is no outlier: with limits 10 and 90, a value of 90
    // gets no symbol and 90.5 does. Without the outliers option all values pass.
    return !mShowOutliersOnly || v < lo || v > hi;
}

void pzBoxPlot::addSymbols(pzLayerManager* lm, std::int32_t s) {
    if (hasSymbols(s))
        addSymbolLayer(lm, s, false);
}

void pzBoxPlot::addSymbolShadows(pzLayerManager* lm, std::int32_t s) {
    if (hasSymbolShadows(s))
        addSymbolLayer(lm, s, true);
}

void pzBoxPlot::addSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow) {
    try {
        // The outlier limits are the whisker percentiles in data units, not device positions, so
        // they compare directly with the item values and a reversed axis plays no part.
        const double hi = getPercentile(s, 1, mUpperWhiskerPercentile);
        const double lo = getPercentile(s, 1, mLowerWhiskerPercentile);
        // The offsets stay 0 for the normal symbols, so the loop below can add them without asking
        // which layer it fills.
        float offsets[2] = {0.0f, 0.0f};
        if (shadow)
            getShadowOffsets(s, offsets);
        // The shadow layer is numbered one past its series.
        pzLayer layer(shadow ? pzLayer::kSeriesSymbolShadows : pzLayer::kSeriesSymbols, shadow ? s + 1 : s,
                      shadow ? getShadowClipRect() : getPlotClipRect());
        const pzPaintOLD* shadowPaint = shadow ? getShadowPaint(s) : nullptr;
        for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
            // Invalid items are left out before their value is compared with the limits.
            if (!isValidItem(s, i) || !showsSymbol(getValue(s, 1, i), lo, hi))
                continue;
            float point[2];
            getPointDC(s, 1, i, point);
            point[0] += offsets[0];
            point[1] += offsets[1];
            // False only means that this item has no marker symbol, and the next one is tried. A
            // symbol that could not be made shows up as the layer's error, which ends the whole
            // step.
            if (!pzChartTypeParts::addSymbol(*this, layer, s, i, point, shadowPaint))
                continue;
            if (isError(layer))
                return;
        }
        pzChartTypeParts::commitLayer(*this, lm, layer);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addSymbolShadows" : L"addSymbols", 1));
    }
}

void pzBoxPlot::addLabels(pzLayerManager* lm) {
    if (!getHasLabel())
        return;
    try {
        // Has to come before the loop, because each label layer is created with this clip
        // rectangle.
        setUpLabelClipRect();
        const std::vector<std::int32_t> indices{1};
        for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
            pzLayer layer(pzLayer::kSeriesLabels, s, getLabelClipRect());
            for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
                // An item whose interval value is not visible gets no label, even if its measured
                // value would lie within the plot.
                if (!isValidItem(s, i) || !isVisibleValue(0, getValue(s, 0, i)))
                    continue;
                const std::wstring text = evaluateLabelString(s, i, indices);
                if (isError())
                    return;
                const pzLabelOLD* style = getLabel(s, i);
                // An empty text or a missing label style skips this item only, while an error from
                // evaluating the text ends the labelling of all series.
                if (text.empty() || style == nullptr)
                    continue;
                // Each item works on a label built from the style, so the text and place set for
                // one item do not carry over to the next.
                pzLabelOLD label(style);
                float point[2];
                getPointDC(s, i, point);
                if (!pzChartTypeParts::addPlacedLabel(*this, layer, label, text, s, i, getLabelLocation(s, i), point))
                    return;
            }
            pzChartTypeParts::commitLayer(*this, lm, layer);
            // Checked after each series, so that a failed commit stops the labels of the remaining
            // ones.
            if (isError())
                return;
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addLabels", 1));
    }
}
