#pragma once

// The connecting-line layer that the bar and Gantt charts share: a base line of line style 0
// and one path per category or series (style s + 1), last first, in a line layer or, moved by
// the shadow offsets and in the shadow paint, in a line-shadow layer.

#include <cstdint>
#include <functional>

class pzBaseChart;
class pzLayerManager;
class pzLine2DOLD;
class pzPath2DOLD;

namespace pzBarConnectingLayer {

// `baseLine` and `path` build the geometry and answer false when there is none. Errors of the
// line, a path, the layer or the manager become the chart's; allocation failures reach the
// caller as exceptions.
void add(pzBaseChart& chart, pzLayerManager* lm, bool shadow,
         const std::function<bool(pzLine2DOLD&)>& baseLine,
         const std::function<bool(pzPath2DOLD&, std::int32_t)>& path);

} // namespace pzBarConnectingLayer
