// The chart's layout: the chart, graph, plot and inner rectangles, in a variable plot area
// (the script's rectangle is the whole chart) or a fixed one (it is the plot area and the
// chart grows around it).
#include "chart/pzChart.h"

#include "chart/pzChartRects.h"
#include "chart/axes/pzAxisManager.h"
#include "chart/types/base/pzBaseChart.h"

#include "base/pzMath.h"
#include "errors/pzError.h"
#include "graphics/pzSelectionKnobs.h"
#include "layers/pzTitle.h"
#include "values/pzRect.h"

using Trelvin::pzMath;

namespace {

// A pass needs fewer units of movement on every edge than this to count as settled.
constexpr float kPieSettledMove = 2.0f;
// The cap ends the pie loop without an error: if the fifth pass still moves an edge by 2 units or
// more, its plot area is kept.
constexpr int kMaxPiePasses = 5;
// The axes are fitted in a fixed number of passes: each shrinks the plot area by what the
// axes of the previous pass stuck out, and three are enough for labels that change little.
constexpr int kAxisPasses = 3;

bool isRound(std::int16_t kind) {
    return kind == pzChart::kPieChart || kind == pzChart::kPolarChart || kind == pzChart::kRadarChart;
}

bool tooSmall(const float* r, float minWidth, float minHeight) {
    return r[2] - r[0] < minWidth || r[3] - r[1] < minHeight;
}

} // namespace

void pzChart::calculateBounds() {
    if (!mChartType)
        return;
    if (mHasFixedPlotArea)
        fixedLayout();
    else
        variableLayout();
}

// Room is handed out from the outside in: an outside title cuts the graph area first, an outside
// legend cuts what is left, the axes or the pie fill the rest, and an inside title and legend then
// share the plot area. Each step works on the rectangle the step before it left, so the order
// matters.
void pzChart::variableLayout() {
    pzChartRects::inset(mChartBounds.data(), mChartMargins.data(), mGraphBounds.data());
    if (mTitle) {
        mTitle->setUpDimension();
        if (isTitleError())
            return;
        if (hasTitleOutside())
            setUpTitlePosition();
        if (isError())
            return;
    }
    setUpLegendDimension();
    if (!isError() && hasLegendOutside())
        setUpLegendPosition();
    if (isError())
        return;
    if (isGraphAreaTooSmall())
        return;
    if (mChartType->getID() == kPieChart)
        setUpVariablePieChartBounds();
    else
        setUpVariableAxes();
    if (isError())
        return;
    if (hasTitleInside())
        setUpTitlePosition();
    if (!isError() && hasLegendInside())
        setUpLegendPosition();
    if (isError() || isPlotAreaTooSmall())
        return;
    finishLayout();
}

// Works from the inside out: the plot area is given, the axes or the pie yield the graph area
// around it, and an outside legend, then an outside title, widen the chart bounds.
void pzChart::fixedLayout() {
    if (isPlotAreaTooSmall())
        return;
    if (mChartType->getID() == kPieChart)
        setUpFixedPieChartBounds();
    else
        setUpFixedAxes();
    if (isError())
        return;
    setUpLegendDimension();
    if (!isError() && hasLegendOutside())
        setUpLegendPosition();
    if (isError())
        return;
    if (mTitle) {
        mTitle->setUpDimension();
        if (isTitleError())
            return;
        if (hasTitleInside())
            setUpTitlePosition();
        if (isError())
            return;
    }
    if (hasLegendInside())
        setUpLegendPosition();
    if (!isError() && hasTitleOutside())
        setUpTitlePosition();
    if (isError())
        return;
    // An outside legend or title has already built the chart bounds, chart margins included. Only
    // with neither is the chart simply the graph area plus those margins.
    if (!hasLegendOutside() && !hasTitleOutside())
        pzChartRects::outset(mGraphBounds.data(), mChartMargins.data(), mChartBounds.data());
    if (isGraphAreaTooSmall())
        return;
    finishLayout();
}

void pzChart::finishLayout() {
    // The placement of an inside legend or title has already cut its room and the inner margins
    // from the inner area. Computing it afresh from the plot area would give that room back.
    if (!hasLegendInside() && !hasTitleInside())
        pzChartRects::inset(mPlotBounds.data(), mInnerMargins.data(), mInnerBounds.data());
    mChartType->setPlotBounds(mPlotBounds.data());
    mChartType->setPlotClipRect(mPlotBounds.data());
    mChartType->setViewClipRect(mViewBounds.data());
    if (getSelectionKnobs())
        getSelectionKnobs()->setRect(mChartBounds.data());
    mDoRecalcBounds = false;
}

bool pzChart::isPlotAreaTooSmall() {
    if (!tooSmall(mPlotBounds.data(), mChartType->getMinPlotWidth(), mChartType->getMinPlotHeight()))
        return false;
    setError(pzError::kChartTooSmall, at(L"/isPlotAreaTooSmall/1"));
    return true;
}

bool pzChart::isGraphAreaTooSmall() {
    if (!tooSmall(mGraphBounds.data(), mChartType->getMinGraphWidth(), mChartType->getMinGraphHeight()))
        return false;
    setError(pzError::kChartTooSmall, at(L"/isGraphAreaTooSmall/1"));
    return true;
}

// Axes ------------------------------------------------------------------------------------

void pzChart::setUpVariableAxes() {
    setUpAxisItems();
    if (isError())
        return;
    setUpAxisLimits();
    if (isError())
        return;
    // The copy is needed because takeAxisExtent overwrites mGraphBounds with the extent really
    // reached.
    const std::array<float, 4> target = mGraphBounds;
    mPlotBounds = mGraphBounds;
    for (int pass = 0; pass < kAxisPasses; ++pass) {
        // Each edge moves by the target less the extent reached. With a target left edge of 10 and
        // labels reaching out to -20, the plot's left edge moves by 30; a right edge of 400
        // overrun to 415 moves by -15. In the first pass both are equal and nothing moves.
        for (std::size_t e = 0; e < 4; ++e)
            mPlotBounds[e] += static_cast<float>(pzMath::round(static_cast<double>(target[e] - mGraphBounds[e])));
        makeSquareBounds(mPlotBounds.data());
        if (!setUpAxesOfKind() || !takeAxisExtent())
            return;
    }
    makeSquareBounds(mPlotBounds.data());
}

void pzChart::setUpFixedAxes() {
    setUpAxisItems();
    if (isError())
        return;
    setUpAxisLimits();
    if (isError())
        return;
    makeSquareBounds(mPlotBounds.data());
    if (setUpAxesOfKind())
        takeAxisExtent();
}

// Leaves the union of the plot area and the axes in mGraphBounds. In the variable loop this is the
// feedback for the next pass; in a fixed chart it is the area the outside legend and title are
// placed around. On an axis error the old bounds stay.
bool pzChart::takeAxisExtent() {
    if (isAxisError())
        return false;
    float extent[4];
    mAxisManager->getBounds(extent);
    pzRect::unionRect(mPlotBounds.data(), extent, mGraphBounds.data());
    return true;
}

void pzChart::makeSquareBounds(float* rect) const {
    if (!mChartType || !isRound(mChartType->getID()) || mChartType->getIsOval())
        return;
    // The square is centred in the old rectangle. For 0, 0, 300, 200 the side is 200 and the left
    // edge 150 - 100 = 50, which gives 50, 0, 250, 200.
    const float side = pzMath::roundToEvenShort(pzMath::min(rect[2] - rect[0], rect[3] - rect[1]));
    const float left = pzMath::round((rect[0] + rect[2]) * 0.5f - side * 0.5f);
    const float top = pzMath::round((rect[1] + rect[3]) * 0.5f - side * 0.5f);
    rect[0] = left;
    rect[1] = top;
    rect[2] = left + side;
    rect[3] = top + side;
}

// Pie charts size themselves: the chart hands them the graph area (variable) or the plot
// area (fixed) and reads back the other.
void pzChart::setUpVariablePieChartBounds() {
    // Starting from zeros, the first pass counts as settled only if every plot edge lies within 2
    // units of zero, so normally at least two passes run.
    std::array<float, 4> previous{};
    for (int pass = 0; pass < kMaxPiePasses; ++pass) {
        mChartType->setGraphBounds(mGraphBounds.data());
        mChartType->setUp();
        if (isChartError())
            return;
        mChartType->getPlotBounds(mPlotBounds.data());
        if (isPlotAreaTooSmall())
            return;
        bool settled = true;
        for (std::size_t e = 0; e < 4; ++e)
            settled = settled && pzMath::abs(mPlotBounds[e] - previous[e]) < kPieSettledMove;
        if (settled)
            return;
        previous = mPlotBounds;
    }
}

void pzChart::setUpFixedPieChartBounds() {
    makeSquareBounds(mPlotBounds.data());
    mChartType->setPlotBounds(mPlotBounds.data());
    mChartType->setUp();
    if (isChartError())
        return;
    mChartType->getGraphBounds(mGraphBounds.data());
}
