// The chart's set-up after the script has been read (data, managers, layout, grids and the
// chart type's own geometry) and the layers it adds to the drawing, in drawing order.
#include "chart/pzChart.h"

#include "chart/axes/pzAxisItem.h"
#include "chart/axes/pzAxisManager.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/axes/pzBackgroundManager.h"
#include "chart/data/pzDataManager.h"
#include "chart/grid/pzGridManager.h"
#include "chart/legend/pzLegend.h"
#include "chart/styles/pzStyleManager.h"
#include "chart/types/base/pzBaseChart.h"
#include "chart/types/histogram/pzHistogram.h"

#include "errors/pzError.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "layers/pzTitle.h"

// A chart without chart type leaves no trace: no set-up, no layers, no error.
void pzChart::setUp(const float* viewBounds) {
    if (!mChartType)
        return;
    setViewBounds(viewBounds);
    setUpData();
    if (isError())
        return;
    setUpChart();
    if (isError())
        return;
    setUpBackground();
    if (isError())
        return;
    mDoRecalcBounds = false;
}

void pzChart::setUpData() {
    if (!mDataManager) {
        setError(pzError::kNotEnoughData);
        return;
    }
    pzDataManager& data = *mDataManager;
    const pzBaseChartParameters* params = mChartType->getBasicParameters();
    data.setUpRawInput(params);
    if (isDataError())
        return;
    data.writeRawData(params);
    if (isDataError())
        return;
    data.setUpChartSeries(params);
    if (isDataError())
        return;
    if (mChartType->getID() == kBarChart2D) {
        for (std::int32_t s = 0; s < data.getNumOfChartSeries(); ++s)
            data.truncateValues(s, 0);
        if (isDataError())
            return;
    }
    prepareHistogramData();
    if (isDataError())
        return;
    data.setUp(params);
    if (isDataError())
        return;
    sortHistogramData();
    if (isDataError())
        return;
    data.writeChartData(params);
    if (isDataError())
        return;
    setUpSingleItemShift();
}

// A histogram draws the class counts of its values: range classes, or the distinct values
// when it counts them.
void pzChart::prepareHistogramData() {
    const auto* histogram = dynamic_cast<const pzHistogram*>(mChartType.get());
    if (!histogram || !mDataManager || mChartType->getID() != kHistogram)
        return;
    if (histogram->getDoCountData()) {
        mDataManager->setUpDataFrequencies();
        return;
    }
    mDataManager->setUpRangeFrequencies(histogram->getRangeMinValue(), histogram->getRangeMaxValue(),
                                        histogram->getHasUserDefinedMinValue(), histogram->getHasUserDefinedMaxValue(),
                                        histogram->getNumOfSteps(), histogram->getDoMoveHigher(),
                                        histogram->getDoIncludeEnds());
}

// Counted values may be ordered by their counts; range classes keep the order of the range.
void pzChart::sortHistogramData() {
    const auto* histogram = dynamic_cast<const pzHistogram*>(mChartType.get());
    if (!histogram || !mDataManager || mChartType->getID() != kHistogram)
        return;
    if (!histogram->getDoCountData() || histogram->getSortFlag() == pzHistogram::kNoSort)
        return;
    mDataManager->sortDataFrequencies(histogram->getSortSeriesIndex(), histogram->getSortFlag(),
                                      histogram->getIsStacked());
}

// A single category would sit on the axis's edge; shifting it by half an interval puts it
// in the middle, unless the script fixed the axis's limits itself.
void pzChart::setUpSingleItemShift() {
    if (mChartType->getNumOfIntervalAxes() < 1 || mDataManager->getMaxNumOfItems() > 1)
        return;
    if (!mAxisManager)
        createAxisManager();
    if (isError())
        return;
    const std::int32_t input = mChartType->getIsHorizontal() ? kYAxisIndex : kXAxisIndex;
    const pzAxisItem* axis = mAxisManager->getInputAxis(input);
    const pzAxisScaling* scaling = axis ? axis->getScaling() : nullptr;
    if (scaling && !scaling->getHasPredefinedMinUC() && !scaling->getHasPredefinedMaxUC())
        mChartType->setDoShiftIntervalValues(true);
}

void pzChart::setUpChart() {
    setUpChartManagers();
    if (isError())
        return;
    mStyleManager->setUp();
    if (isStyleError())
        return;
    calculateBounds();
    if (isError())
        return;
    setUpGrids();
    if (isError())
        return;
    mChartType->setUp();
    if (isChartError())
        return;
    if (!mHasFixedPlotArea && mTitle) {
        mTitle->fineTunePosition(mPlotBounds.data());
        isTitleError();
    }
}

void pzChart::setUpChartManagers() {
    if (!mStyleManager)
        createStyleManager();
    if (!isError() && !mAxisManager)
        createAxisManager();
    if (!isError() && !mGridManager && mChartType->getID() != kPieChart)
        createGridManager();
    if (isError())
        return;
    // A legend without rows or columns shows nothing: the chart lays out as if it had none.
    if (mLegend && (mLegend->getNumOfRows() == 0 || mLegend->getNumOfColumns() == 0))
        deleteLegend();
    mChartType->setReferences(mDataManager.get(), mAxisManager.get(), mGridManager.get(), mStyleManager.get(),
                              mDropLineManager.get(), mErrorBarManager.get(), mCurveFittingManager.get(),
                              mMovingAverageManager.get());
}

void pzChart::setUpGrids() {
    if (mChartType->getID() == kPieChart) {
        deleteGridManager();
        return;
    }
    if (!mGridManager)
        createGridManager();
    if (isError())
        return;
    mGridManager->setUp(mDataManager.get(), mAxisManager.get());
    if (isGridError())
        return;
    mGridManager->setGridShape(static_cast<std::int16_t>(kAllPlaneIndices), mChartType->getGridShape());
    isGridError();
}

// Flat and round charts have one wall; a chart with depth has three, the side walls on the
// far side of an axis that the script moved to the front.
std::vector<std::int16_t> pzChart::getWallPlanes() const {
    const std::int16_t kind = mChartType->getID();
    if (kind == kPieChart || kind == kPolarChart || kind == kRadarChart || !mChartType->hasDepth())
        return {kXYPlaneIndex};
    const pzAxisItem* x = mAxisManager ? mAxisManager->getXAxis() : nullptr;
    const pzAxisItem* y = mAxisManager ? mAxisManager->getYAxis() : nullptr;
    const bool xMoved = x && x->getDoRelocateAxis();
    const bool yMoved = y && y->getDoRelocateAxis();
    return {kXYPlaneIndex, static_cast<std::int16_t>(xMoved ? kOppositeXZPlaneIndex : kXZPlaneIndex),
            static_cast<std::int16_t>(yMoved ? kOppositeYZPlaneIndex : kYZPlaneIndex)};
}

void pzChart::setUpBackground() {
    if (!mBackgroundManager)
        return;
    for (const std::int16_t plane : getWallPlanes())
        mBackgroundManager->setUp(mChartType.get(), plane);
    isBackgroundError();
}

// Layers -----------------------------------------------------------------------------------

void pzChart::setUpLayers(pzLayerManager* manager) {
    if (!mChartType)
        return;
    manager->setCurrentObjectIndex(getIndex());
    const auto failed = [this, manager] {
        if (!isError() && manager->isError())
            setError(manager->getError());
        return isError();
    };
    setUpBackgroundLayer(manager);
    if (failed())
        return;
    if (mGridManager) {
        mGridManager->setUpLayer(manager, static_cast<std::int16_t>(mChartType->hasDepth() ? 0 : 1));
        if (isGridError() || failed())
            return;
    }
    if (mAxisManager) {
        mAxisManager->setUpLayer(manager);
        if (isAxisError() || failed())
            return;
    }
    setUpChartLayers(manager);
    if (failed())
        return;
    if (mLegend) {
        mLegend->setUpLayer(manager);
        if (isLegendError() || failed())
            return;
    }
    if (mTitle) {
        mTitle->setUpLayer(manager);
        if (isTitleError() || failed())
            return;
    }
    // Additions are drawn once, above everything else of the chart.
    setUpAdditionLayers(manager);
    failed();
}

void pzChart::setUpBackgroundLayer(pzLayerManager* manager) {
    if (!mBackgroundManager)
        return;
    for (const std::int16_t plane : getWallPlanes()) {
        mBackgroundManager->setUpLayer(manager, plane);
        if (isBackgroundError())
            return;
    }
}

void pzChart::setUpChartLayers(pzLayerManager* manager) {
    mChartType->setUpLayers(manager);
    if (isChartError())
        return;
    if (mGridManager) {
        mGridManager->reorderLayers(manager);
        if (isGridError())
            return;
    }
    if (mAxisManager) {
        mAxisManager->reorderLayers(manager);
        if (isAxisError())
            return;
    }
    if (mBackgroundManager) {
        mBackgroundManager->reorderLayers(manager);
        isBackgroundError();
    }
}

void pzChart::setUpAdditionLayers(pzLayerManager* manager) {
    if (!mAdditions || mAdditions->isEmpty())
        return;
    try {
        pzLayer layer(*mAdditions);
        layer.setClipRect(mChartType->getPlotClipRect());
        manager->addLayer(layer);
    } catch (...) {
        setError(pzError::kOutOfMemory, at(L"/setUpAdditionLayers/1"));
    }
}
