// The axes of cartesian charts and histograms: built from the input items, then per layout
// pass scalings, lines, tick marks and titles of the X axis (position 0) and the Y axis
// (position 1), each stopping at the first axis error.
#include "chart/axes/pzAxisManager.h"

#include "base/pzMath.h"
#include "chart/axes/pzAxisItem.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"

using Trelvin::pzMath;
using pzData = Trelvin::pzDataConstants;

namespace {

// A per-axis entry, or the neutral value where the chart object passed too few.
template <class T>
T entry(const std::vector<T>& v, std::size_t p) {
    return p < v.size() ? v[p] : T{};
}

} // namespace

// Axis k is a copy of the input item for axis number k + 1 (the item for all axes when the
// script never named it); false after an error.
bool pzAxisManager::buildAxesFromInputItems(std::int32_t n, std::int16_t coordinateSystem) {
    mCoordinateSystem = coordinateSystem;
    createAxes(n);
    if (isError())
        return false;
    markBoundsStale();
    for (std::int32_t k = 0; k < getNumOfAxes(); ++k) {
        pzAxisItem& axis = *mAxes[static_cast<std::size_t>(k)];
        axis.set(getInputAxis(k + 1));
        if (isAxisError(k))
            return false;
        axis.setAxisIndex(k + 1);
    }
    return true;
}

void pzAxisManager::setUpCartesianAxes(std::int32_t n) {
    if (!buildAxesFromInputItems(n, pzData::kCartesian))
        return;
    // The scalings grow with the device coordinate; a y axis grows upwards instead.
    if (pzAxisItem* y = getYAxis())
        y->getScaling()->swapScalingDirection();
    deleteInputAxes();
}

void pzAxisManager::setUpCartesianScalings(const float* plotRect, const std::vector<double>& minima,
                                           const std::vector<double>& maxima, const std::vector<std::int16_t>& types,
                                           const std::vector<std::int16_t>& hasDate,
                                           const std::vector<std::int16_t>& hasTime, bool barOrArea,
                                           std::int16_t chartID) {
    setUpXYScalings(plotRect, {minima, maxima, types, hasDate, hasTime}, false, barOrArea, chartID);
}

// An interval axis of a histogram counts one major interval per whole unit of its limits.
void pzAxisManager::setUpHistogramScalings(const float* plotRect, const std::vector<double>& minima,
                                           const std::vector<double>& maxima, const std::vector<std::int16_t>& types,
                                           const std::vector<std::int16_t>& hasDate,
                                           const std::vector<std::int16_t>& hasTime, std::int16_t chartID) {
    setUpXYScalings(plotRect, {minima, maxima, types, hasDate, hasTime}, true, false, chartID);
}

void pzAxisManager::setUpXYScalings(const float* plotRect, const Limits& limits, bool countCategories,
                                    bool barOrArea, std::int16_t chartID) {
    markBoundsStale();
    pzAxisItem* x = getXAxis();
    pzAxisItem* y = getYAxis();
    if (x == nullptr || y == nullptr)
        return;
    x->setAngle(static_cast<float>(pzMath::kPi050));
    x->setAxisType(entry(limits.types, 0));
    x->setUpHScaling(plotRect, entry(limits.minima, 0), entry(limits.maxima, 0), countCategories, barOrArea,
                     entry(limits.hasDate, 0) != 0, entry(limits.hasTime, 0) != 0, chartID);
    if (isXAxisError())
        return;
    y->setAngle(0.0f);
    y->setAxisType(entry(limits.types, 1));
    y->setUpVScaling(plotRect, entry(limits.minima, 1), entry(limits.maxima, 1), countCategories, barOrArea,
                     entry(limits.hasDate, 1) != 0, entry(limits.hasTime, 1) != 0, chartID);
    isYAxisError();
}

void pzAxisManager::setUpCartesianAxisLines(const float* plotRect) {
    markBoundsStale();
    if (pzAxisItem* x = getXAxis())
        x->setUpCartesianAxisLine(plotRect);
    if (pzAxisItem* y = getYAxis())
        y->setUpCartesianAxisLine(plotRect);
}

void pzAxisManager::setUpCartesianTickMarks(const pzBaseChartParameters* parameters) {
    markBoundsStale();
    pzAxisItem* x = getXAxis();
    pzAxisItem* y = getYAxis();
    if (x == nullptr || y == nullptr)
        return;
    x->setUpCartesianTickMarks(parameters, mDepthInfo);
    if (isXAxisError())
        return;
    y->setUpCartesianTickMarks(parameters, mDepthInfo);
    isYAxisError();
}

void pzAxisManager::setUpHistogramTickMarks(const pzBaseChartParameters* parameters,
                                            const std::vector<std::int16_t>& types,
                                            const std::vector<double>& categories,
                                            const std::vector<std::int32_t>& sortIndices, bool countData,
                                            bool includeEnds, bool moveHigher) {
    markBoundsStale();
    for (std::int32_t p = 0; p < 2 && p < getNumOfAxes(); ++p) {
        pzAxisItem& axis = *mAxes[static_cast<std::size_t>(p)];
        axis.setAxisType(entry(types, static_cast<std::size_t>(p)));
        if (axis.getAxisType() == pzData::kInterval)
            axis.setUpHistogramTickMarks(parameters, mDepthInfo, categories, sortIndices, countData, includeEnds,
                                         moveHigher);
        else
            axis.setUpCartesianTickMarks(parameters, mDepthInfo);
        if (isAxisError(p))
            return;
    }
}

void pzAxisManager::setUpCartesianAxisLabels(const float* plotRect) {
    if (getNumOfAxes() < 2)
        return;
    markBoundsStale();
    getXAxis()->setUpCartesianAxisLabel(plotRect);
    if (isXAxisError())
        return;
    getYAxis()->setUpCartesianAxisLabel(plotRect);
    isYAxisError();
}
