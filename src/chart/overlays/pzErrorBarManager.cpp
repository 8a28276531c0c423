/*
 * Passes set-up, script calls, drawing and limit queries of a chart's error bars on to the
 * per-series sets in the inherited list. The base class does the storing and finding; this class
 * adds the template and the arguments for drawing. Both constructors turn a stored error into
 * std::bad_alloc.
 */
#include "chart/overlays/pzErrorBarManager.h"

#include <new>

pzErrorBarManager::pzErrorBarManager(const pzUserSettings* settings)
    : pzSeriesOverlayList(settings, kClassName, L"/addErrorBars/1") {
    if (isError())
        throw std::bad_alloc();
    setDefaults();
    if (isError())
        throw std::bad_alloc();
}

// Takes only the settings pointer from other, or null without one, and does not call setDefaults.
pzErrorBarManager::pzErrorBarManager(const pzErrorBarManager* other)
    : pzSeriesOverlayList(other != nullptr ? other->getUserSettings() : nullptr, kClassName, L"/addErrorBars/1") {
    if (isError())
        throw std::bad_alloc();
}

pzErrorBarManager::~pzErrorBarManager() = default;

void pzErrorBarManager::setDefaults() { makeTemplate(); }

void pzErrorBarManager::setUp(const pzDataManager* data, const pzAxisManager* axes) {
    pzSeriesOverlayList::setUp(data, axes);
}

void pzErrorBarManager::assign(pzAssign* call) {
    if (call != nullptr)
        pzSeriesOverlayList::assign(call);
}

void pzErrorBarManager::setUpLayer(pzLayerManager* lm, std::int32_t series, bool horizontal,
                                   const std::vector<float>& offsets) {
    drawSeries(series, [&](pzErrorBars& bars) { bars.setUpLayer(lm, horizontal, offsets); });
}

// The sets widen the same pair in turn.
void pzErrorBarManager::getXLimits(double* limits) const {
    for (const auto& bars : items())
        bars->getXLimits(limits);
}

void pzErrorBarManager::getYLimits(double* limits) const {
    for (const auto& bars : items())
        bars->getYLimits(limits);
}
