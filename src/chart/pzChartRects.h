#pragma once

// Margins of the chart's rectangles: four floats left, top, right, bottom, taken off a
// rectangle (inset) or added around it (outset). Rectangles are left, top, right, bottom.
namespace pzChartRects {

inline void inset(const float* rect, const float* margins, float* out) {
    out[0] = rect[0] + margins[0];
    out[1] = rect[1] + margins[1];
    out[2] = rect[2] - margins[2];
    out[3] = rect[3] - margins[3];
}

inline void outset(const float* rect, const float* margins, float* out) {
    out[0] = rect[0] - margins[0];
    out[1] = rect[1] - margins[1];
    out[2] = rect[2] + margins[2];
    out[3] = rect[3] + margins[3];
}

} // namespace pzChartRects
