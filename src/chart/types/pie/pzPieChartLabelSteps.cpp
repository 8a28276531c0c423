// The pie's side of its labels: option calls handed on, the label steps of each layout run,
// and the label layer.
#include "chart/types/pie/pzPieChart.h"

#include "chart/types/pie/pzPieChartLabels.h"
#include "errors/pzError.h"
#include "graphics/pzStrokeOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <exception>

// The old labels go first, so after a failure mLabels is null. The bad_alloc thrown by the
// pzPieChartLabels constructor is caught here and becomes the chart's error.
void pzPieChart::createLabels() {
    mLabels.reset();
    try {
        mLabels = std::make_unique<pzPieChartLabels>(getUserSettings());
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"createLabels", 1));
    }
}

// More than a query: it copies the labels' error to the chart. Without labels it reports no error.
bool pzPieChart::isLabelsError() {
    if (!mLabels || !mLabels->isError())
        return false;
    setError(mLabels->getError());
    return true;
}

void pzPieChart::assignLabelCall(pzAssign* call) {
    using Reader = void (pzPieChartLabels::*)(pzAssign*);
    // The reader is chosen before labels are made, so a call of another kind returns without
    // creating them.
    Reader reader = nullptr;
    switch (call->getFnIndex()) {
    case pzFunction::kPieChartCenterLabelText: reader = &pzPieChartLabels::assignCenterLabelText; break;
    case pzFunction::kPieChartCenterLabelStyle: reader = &pzPieChartLabels::assignCenterLabelStyle; break;
    case pzFunction::kPieChartCenterLabelBackground: reader = &pzPieChartLabels::assignCenterLabelBackground; break;
    case pzFunction::kPieChartCenterLabelBackgroundOptions:
        reader = &pzPieChartLabels::assignCenterLabelBackgroundOptions;
        break;
    case pzFunction::kPieChartCenterLabelOptions: reader = &pzPieChartLabels::assignCenterLabelOptions; break;
    case pzFunction::kPieChartInnerLabelTexts: reader = &pzPieChartLabels::assignInnerLabelTexts; break;
    case pzFunction::kPieChartInnerLabelStyle: reader = &pzPieChartLabels::assignInnerLabelStyle; break;
    case pzFunction::kPieChartInnerLabelBackground: reader = &pzPieChartLabels::assignInnerLabelBackground; break;
    case pzFunction::kPieChartInnerLabelBackgroundOptions:
        reader = &pzPieChartLabels::assignInnerLabelBackgroundOptions;
        break;
    case pzFunction::kPieChartInnerLabelOptions: reader = &pzPieChartLabels::assignInnerLabelOptions; break;
    case pzFunction::kPieChartLabelOptions: reader = &pzPieChartLabels::assignLabelOptions; break;
    case pzFunction::kPieChartAuxLines: reader = &pzPieChartLabels::assignAuxLines; break;
    default: return;
    }
    if (!mLabels) {
        createLabels();
        if (isError())
            return;
    }
    (mLabels.get()->*reader)(call);
    isLabelsError();
}

// False as well when the chart already holds an error, from this step or an earlier one.
bool pzPieChart::labelsForStep() {
    // A chart showing labels makes them; without the flag only label calls have made them.
    if (getHasLabel() && !mLabels)
        createLabels();
    return mLabels != nullptr && !isError();
}

void pzPieChart::setUpLabelFlags() {
    if (!labelsForStep())
        return;
    // These flags must be set before the inner and outer texts, which are left unformatted for
    // slices without a flag.
    mLabels->setUpLabelFlags(mValues, getLabelStyle(0, 0), mTotal);
}

// Makes no labels itself and does nothing without them. An error left by an earlier step is taken
// over first and stops this one.
void pzPieChart::setUpCenterLabel() {
    if (isLabelsError() || !mLabels)
        return;
    mLabels->setUpCenterLabel(mTotal);
    isLabelsError();
}

void pzPieChart::setUpInnerLabels() {
    if (!mLabels)
        return;
    mLabels->setUpInnerLabels(mValues, mIndices, mTotal);
    isLabelsError();
}

void pzPieChart::setUpOuterLabels() {
    // Without the label flag no outer labels, even when centre or inner labels exist.
    if (!getHasLabel())
        return;
    if (!mLabels) {
        createLabels();
        if (isError())
            return;
    }
    mLabels->setUpOuterLabels(mValues, mIndices, getLabelStyle(0, 0), mTotal);
    isLabelsError();
}

// Runs after the texts are set, because positions depend on label widths and heights. The width of
// the first border stroke, or 0 without one, goes along so that labels can keep clear of the
// border.
void pzPieChart::setUpLabelPositions() {
    if (!labelsForStep())
        return;
    const pzStrokeOLD* stroke = getBorderStroke(0, 0);
    const float w = stroke != nullptr ? stroke->getLineWidth() : 0.0f;
    mLabels->setUpLabelPositions(mPieFrame, mPieCenter, mPieLimits, mMidAngles, mPieDepthsDC, mExplodeManager.get(), w,
                                 getGoClockwise());
    isLabelsError();
}

void pzPieChart::addLabels(pzLayerManager* lm) {
    if (!getHasLabel() && !mLabels)
        return;
    if (!mLabels)
        return;
    try {
        // The clip rectangle has to be set up before the layer's constructor reads it.
        setUpLabelClipRect();
        pzLayer layer(pzLayer::kSeriesLabels, 0, getLabelClipRect());
        mLabels->addToLayer(layer);
        // An empty layer, for instance when no label passed its limits, is not handed to the
        // manager.
        if (isLabelsError() || isError(layer) || layer.isEmpty())
            return;
        lm->addLayer(layer);
        isError(lm);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"addLabels", 1));
    }
}
