#pragma once

#include <cstdint>

// The chart kind of each chart type: what getID() answers and what the chart object creates
// from a chart call. The chart types sit below the chart object, so the ids live here and the
// chart object takes them over.
struct pzChartKind {
    static constexpr std::int16_t kUndefined = 0;
    static constexpr std::int16_t kScatterChart1D = 1;
    static constexpr std::int16_t kScatterChart2D = 2;
    static constexpr std::int16_t kBubbleChart1D = 3;
    static constexpr std::int16_t kBubbleChart2D = 4;
    static constexpr std::int16_t kLineChart1D = 5;
    static constexpr std::int16_t kLineChart2D = 6;
    static constexpr std::int16_t kAreaChart1D = 7;
    static constexpr std::int16_t kAreaChart2D = 8;
    static constexpr std::int16_t kBarChart1D = 9;
    static constexpr std::int16_t kBarChart2D = 10;
    static constexpr std::int16_t kGanttChart = 11;
    static constexpr std::int16_t kHistogram = 12;
    static constexpr std::int16_t kPieChart = 13;
    static constexpr std::int16_t kPolarChart = 14;
    static constexpr std::int16_t kRadarChart = 15;
    static constexpr std::int16_t kSpiderChart = 16;
    static constexpr std::int16_t kHighLowChart1D = 17;
    static constexpr std::int16_t kHighLowChart2D = 18;
    static constexpr std::int16_t kCandlestickChart1D = 19;
    static constexpr std::int16_t kCandlestickChart2D = 20;
    static constexpr std::int16_t kBoxPlot = 21;
};
