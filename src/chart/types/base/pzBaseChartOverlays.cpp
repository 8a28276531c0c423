// The series overlays of a chart type: drop lines, error bars, curve fittings and moving
// averages. Each hook does nothing when the script defined no such overlay (no manager);
// a manager's error becomes the chart type's and stops the hook at once.
#include "chart/types/base/pzBaseChart.h"

#include "chart/overlays/pzCurveFittingManager.h"
#include "chart/overlays/pzDropLineManager.h"
#include "chart/overlays/pzErrorBarManager.h"
#include "chart/overlays/pzMovingAverageManager.h"

#include "layers/pzLayerManager.h"
#include "values/pzRect.h"

namespace {

// Copies a manager's error into the chart type; false when there is none.
template <class Manager>
bool takeError(pzBaseChart& chart, const Manager* manager) {
    if (manager == nullptr || !manager->isError())
        return false;
    chart.setError(manager->getError());
    return true;
}

} // namespace

void pzBaseChart::setUpDropLines() {
    if (mDropLineManager == nullptr)
        return;
    mDropLineManager->setUp(mDataManager, mAxisManager);
    isDropLinesError();
}

void pzBaseChart::setUpErrorBars() {
    if (mErrorBarManager == nullptr)
        return;
    mErrorBarManager->setUp(mDataManager, mAxisManager);
    isErrorBarsError();
}

void pzBaseChart::setUpCurveFittings() {
    if (mCurveFittingManager == nullptr)
        return;
    mCurveFittingManager->setUp(mDataManager, mAxisManager);
    isCurveFittingsError();
}

void pzBaseChart::setUpMovingAverages() {
    if (mMovingAverageManager == nullptr)
        return;
    mMovingAverageManager->setUp(mDataManager, mAxisManager);
    isMovingAveragesError();
}

// Drop lines of every series in one go, the last series first so the first lies on top.
void pzBaseChart::addDropLines(pzLayerManager* lm) {
    if (mDropLineManager == nullptr || lm == nullptr)
        return;
    for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
        mDropLineManager->setUpLayer(lm, s, getIsHorizontal());
        if (isDropLinesError())
            return;
    }
}

void pzBaseChart::addDropLineShadows(pzLayerManager* /*lm*/) {
    // Overlays cast no shadows; only a manager's pending error is passed on.
    if (mDropLineManager == nullptr)
        return;
    for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
        if (hasShadows(s) && isDropLinesError())
            return;
    }
}

void pzBaseChart::addErrorBars(pzLayerManager* lm, std::int32_t s) {
    addErrorBars(lm, s, std::vector<float>(), std::vector<float>());
}

// The offsets move each point along the category axis (onto the middle of its bar): x
// offsets for an upright chart, y offsets for a lying one.
void pzBaseChart::addErrorBars(pzLayerManager* lm, std::int32_t s, const std::vector<float>& xOffsets,
                               const std::vector<float>& yOffsets) {
    if (mErrorBarManager == nullptr || lm == nullptr)
        return;
    const bool horizontal = getIsHorizontal();
    mErrorBarManager->setUpLayer(lm, s, horizontal, horizontal ? yOffsets : xOffsets);
    isErrorBarsError();
}

void pzBaseChart::addErrorBarShadows(pzLayerManager* /*lm*/, std::int32_t /*s*/) {}

void pzBaseChart::addErrorBarShadows(pzLayerManager* /*lm*/, std::int32_t /*s*/, const std::vector<float>& /*xOffsets*/,
                                     const std::vector<float>& /*yOffsets*/) {}

void pzBaseChart::getCurveFittingClipRect(float* out) const {
    // Fitted curves may reach one device unit past the plot's right and bottom edges, where the
    // axis lines of a closed frame lie; computed in double and kept as float.
    float r[4] = {mPlotBounds[0], mPlotBounds[1],
                  static_cast<float>(static_cast<double>(mPlotBounds[2]) + 1.01),
                  static_cast<float>(static_cast<double>(mPlotBounds[3]) + 1.01)};
    pzRect::intersectRect(r, mViewClipRect.data(), out);
}

void pzBaseChart::addCurveFittings(pzLayerManager* lm, std::int32_t s) {
    if (mCurveFittingManager == nullptr || lm == nullptr)
        return;
    float saved[4];
    lm->getCurrentClipRect(saved);
    float clip[4];
    getCurveFittingClipRect(clip);
    lm->setCurrentClipRect(clip);
    mCurveFittingManager->setUpLayer(lm, s, getIsHorizontal());
    lm->setCurrentClipRect(saved);
    isCurveFittingsError();
}

void pzBaseChart::addCurveFittingShadows(pzLayerManager* /*lm*/, std::int32_t /*s*/) {}

void pzBaseChart::addMovingAverages(pzLayerManager* lm, std::int32_t s) {
    if (mMovingAverageManager == nullptr || lm == nullptr)
        return;
    mMovingAverageManager->setUpLayer(lm, s, getIsHorizontal());
    isMovingAveragesError();
}

void pzBaseChart::addMovingAverageShadows(pzLayerManager* /*lm*/, std::int32_t /*s*/) {}

bool pzBaseChart::isDropLinesError() { return takeError(*this, mDropLineManager); }
bool pzBaseChart::isErrorBarsError() { return takeError(*this, mErrorBarManager); }
bool pzBaseChart::isCurveFittingsError() { return takeError(*this, mCurveFittingManager); }
bool pzBaseChart::isMovingAveragesError() { return takeError(*this, mMovingAverageManager); }
