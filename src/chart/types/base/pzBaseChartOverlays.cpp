// The series overlays of a chart type: drop lines, error bars, curve fittings and moving
// averages. Each hook does nothing when the script defined no such overlay (no manager).
// Managers whose overlays are not part of this build yet cannot be driven: their hooks
// answer a clear error instead of drawing nothing in silence.
#include "chart/types/base/pzBaseChart.h"

#include "chart/overlays/pzCurveFittingManager.h"

#include "errors/pzError.h"
#include "layers/pzLayerManager.h"
#include "values/pzRect.h"

namespace {
const std::wstring kNoOverlays = L"series overlays are not available in this build";
} // namespace

void pzBaseChart::overlayUnavailable(const wchar_t* method) {
    setError(pzError::kUnknownError, location(method, 1), kNoOverlays);
}

void pzBaseChart::setUpDropLines() {
    if (mDropLineManager != nullptr)
        overlayUnavailable(L"setUpDropLines");
}

void pzBaseChart::setUpErrorBars() {
    if (mErrorBarManager != nullptr)
        overlayUnavailable(L"setUpErrorBars");
}

void pzBaseChart::setUpCurveFittings() {
    if (mCurveFittingManager == nullptr)
        return;
    mCurveFittingManager->setUp(mDataManager, mAxisManager);
    isCurveFittingsError();
}

void pzBaseChart::setUpMovingAverages() {
    if (mMovingAverageManager != nullptr)
        overlayUnavailable(L"setUpMovingAverages");
}

void pzBaseChart::addDropLines(pzLayerManager* /*lm*/) {
    if (mDropLineManager != nullptr)
        overlayUnavailable(L"addDropLines");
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

void pzBaseChart::addErrorBars(pzLayerManager* /*lm*/, std::int32_t /*s*/, const std::vector<float>& /*xOffsets*/,
                               const std::vector<float>& /*yOffsets*/) {
    if (mErrorBarManager != nullptr)
        overlayUnavailable(L"addErrorBars");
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

void pzBaseChart::addMovingAverages(pzLayerManager* /*lm*/, std::int32_t /*s*/) {
    if (mMovingAverageManager != nullptr)
        overlayUnavailable(L"addMovingAverages");
}

void pzBaseChart::addMovingAverageShadows(pzLayerManager* /*lm*/, std::int32_t /*s*/) {}

bool pzBaseChart::isDropLinesError() { return false; }
bool pzBaseChart::isErrorBarsError() { return false; }
bool pzBaseChart::isCurveFittingsError() {
    if (mCurveFittingManager == nullptr || !mCurveFittingManager->isError())
        return false;
    setError(mCurveFittingManager->getError());
    return true;
}
bool pzBaseChart::isMovingAveragesError() { return false; }
