/*
 * Builds one layer, either of lines or of their shadows, and hands it to the manager only after
 * its last shape is in. Every shape goes through one helper that styles it and passes errors on to
 * the chart, so the first error ends the run and nothing of that layer is committed.
 */
#include "chart/types/bar/pzBarConnectingLayer.h"

#include "chart/types/base/pzBaseChart.h"
#include "chart/types/base/pzChartTypeParts.h"
#include "graphics/pzLine2DOLD.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"

#include <type_traits>

namespace pzBarConnectingLayer {

namespace {
// A false result means that the chart has already taken over an error of the shape or of the
// layer.
template <class Shape>
bool addStyled(pzBaseChart& chart, pzLayer& layer, Shape& shape, bool shadow, std::int32_t style) {
    shape.setBorderStroke(chart.getLineStroke(style));
    shape.setBorderPaint(shadow ? chart.getShadowPaint(style) : chart.getLinePaint(style));
    if (shadow) {
        float offsets[2] = {0.0f, 0.0f};
        chart.getShadowOffsets(style, offsets);
        shape.translate(offsets[0], offsets[1]);
    }
    if (chart.isError(static_cast<const pzGObjectOLD&>(shape))) return false;
    // The choice is made at compile time because each call has to compile only for its own shape
    // type.
    if constexpr (std::is_same_v<Shape, pzLine2DOLD>)
        layer.addLine(shape);
    else
        layer.addPath(shape);
    return !chart.isError(layer);
}
} // namespace

void add(pzBaseChart& chart, pzLayerManager* lm, bool shadow,
         const std::function<bool(pzLine2DOLD&)>& baseLine,
         const std::function<bool(pzPath2DOLD&, std::int32_t)>& path) {
    pzLayer layer(shadow ? pzLayer::kSeriesLineShadows : pzLayer::kSeriesLines,
                  shadow ? chart.getShadowClipRect() : chart.getPlotClipRect());
    const pzLineShape* baseShape = chart.getLineShape(0);
    const bool baseWanted = shadow ? chart.hasLineShadows(0) : chart.hasLines(0);
    if (baseWanted && baseShape != nullptr && baseShape->getType() != pzLineShape::kNone) {
        pzLine2DOLD line(chart.getUserSettings());
        if (baseLine(line) && !addStyled(chart, layer, line, shadow, 0)) return;
    }
    // With three series, s runs 2, 1, 0 and the styles 3, 2, 1, as style 0 belongs to the base
    // line.
    for (std::int32_t s = chart.getNumOfChartSeries() - 1; s >= 0; --s) {
        if (!(shadow ? chart.hasLineShadows(s + 1) : chart.hasLines(s + 1))) continue;
        pzPath2DOLD shape(chart.getUserSettings());
        if (path(shape, s) && !addStyled(chart, layer, shape, shadow, s + 1)) return;
    }
    pzChartTypeParts::commitLayer(chart, lm, layer);
}

} // namespace pzBarConnectingLayer
