/*
 * Ties the generic per-series list to drop lines: script calls go to the list, which keeps the
 * sets, and drawing passes the layer manager to the set the list picks for a series. A newly built
 * manager has its template from the start, while one built from another manager takes over only
 * the user settings.
 */
#include "chart/overlays/pzDropLineManager.h"

#include <new>

pzDropLineManager::pzDropLineManager(const pzUserSettings* settings)
    : pzSeriesOverlayList(settings, kClassName, L"/addDropLines/1") {
    // The list's own error is checked before the template is made, and again after it, so no
    // half-built manager survives.
    if (isError())
        throw std::bad_alloc();
    setDefaults();
    if (isError())
        throw std::bad_alloc();
}

pzDropLineManager::pzDropLineManager(const pzDropLineManager* other)
    : pzSeriesOverlayList(other != nullptr ? other->getUserSettings() : nullptr, kClassName, L"/addDropLines/1") {
    if (isError())
        throw std::bad_alloc();
}

pzDropLineManager::~pzDropLineManager() = default;

void pzDropLineManager::setDefaults() { makeTemplate(); }

void pzDropLineManager::setUp(const pzDataManager* data, const pzAxisManager* axes) {
    pzSeriesOverlayList::setUp(data, axes);
}

void pzDropLineManager::assign(pzAssign* call) {
    if (call != nullptr)
        pzSeriesOverlayList::assign(call);
}

void pzDropLineManager::setUpLayer(pzLayerManager* lm, std::int32_t series, bool horizontal) {
    drawSeries(series, [&](pzDropLines& lines) { lines.setUpLayer(lm, horizontal); });
}

void pzDropLineManager::getXLimits(double* limits) const {
    // All sets widen the same pair in turn, so the caller must fill limits beforehand.
    for (const auto& lines : items())
        lines->getXLimits(limits);
}

void pzDropLineManager::getYLimits(double* limits) const {
    for (const auto& lines : items())
        lines->getYLimits(limits);
}
