#pragma once

// The drawing order both line charts share: shadows of lines, overlays and symbols, then drop
// lines, then per series its line, error bars, moving averages, curve fittings and symbols,
// each series from the last to the first, labels on top. Stops at the chart's first error.

#include <cstdint>

class pzLayerManager;

template <class LineChart>
bool addLineChartLayers(LineChart& chart, pzLayerManager* lm) {
    const std::int32_t n = chart.getNumOfChartSeries();
    chart.setUpPlotClipRect();
    if (chart.isError())
        return true;
    if (chart.getHasShadow()) {
        chart.setUpShadowClipRect();
        chart.addDropLineShadows(lm);
        for (std::int32_t s = n - 1; s >= 0 && !chart.isError(); --s) {
            chart.addLineShadows(lm, s);
            if (!chart.isError()) chart.addErrorBarShadows(lm, s);
            if (!chart.isError()) chart.addMovingAverageShadows(lm, s);
            if (!chart.isError()) chart.addCurveFittingShadows(lm, s);
            if (!chart.isError()) chart.addSymbolShadows(lm, s);
        }
        if (chart.isError())
            return true;
    }
    chart.addDropLines(lm);
    for (std::int32_t s = n - 1; s >= 0 && !chart.isError(); --s) {
        chart.addLines(lm, s);
        if (!chart.isError()) chart.addErrorBars(lm, s);
        if (!chart.isError()) chart.addMovingAverages(lm, s);
        if (!chart.isError()) chart.addCurveFittings(lm, s);
        if (!chart.isError()) chart.addSymbols(lm, s);
    }
    if (chart.isError())
        return true;
    chart.addLabels(lm);
    return chart.isError();
}
