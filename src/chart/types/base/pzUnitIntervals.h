#pragma once

// The intervals of charts over x values whose items stand for one unit of x each (high-low
// and candlestick charts): one interval is one x unit, measured at the smallest x value, and
// items of dates without times stand in the middle of their day.

#include <cstdint>

class pzBaseChart;

namespace pzUnitIntervals {

// The smallest x value (value 0) over all chart series; 0 without series.
double smallestX(const pzBaseChart& chart);
// The device length of `unit` x units from `minX` on, along the interval scaling.
float widthDC(const pzBaseChart& chart, double minX, double unit);
// Moves a point half an interval along the interval axis when the interval scaling holds
// dates without times (back on a reversed axis).
void centreOnDate(const pzBaseChart& chart, float width, float* point);

} // namespace pzUnitIntervals
