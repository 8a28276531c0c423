// The chart object: construction, copies, geometry and the debug dump.
#include "chart/pzChart.h"

#include "chart/axes/pzAxisManager.h"
#include "chart/axes/pzBackgroundManager.h"
#include "chart/grid/pzGridManager.h"
#include "chart/overlays/pzCurveFittingManager.h"
#include "chart/overlays/pzDropLineManager.h"
#include "chart/overlays/pzErrorBarManager.h"
#include "chart/overlays/pzMovingAverageManager.h"
#include "chart/legend/pzLegend.h"
#include "chart/data/pzDataManager.h"
#include "chart/styles/pzStyleManager.h"
#include "chart/types/base/pzBaseChart.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzSelectionKnobs.h"
#include "layers/pzLayer.h"
#include "layers/pzTitle.h"
#include "script/pzAssign.h"
#include "script/pzLimits.h"

#include <algorithm>

// Construction ---------------------------------------------------------------------------

pzChart::pzChart(const pzUserSettings* settings) : pzGObjectOLD(settings) { setDefaults(); }

// The defaults come first because initFields resets the fixed-plot flag and would undo what the
// call says. During construction, setDefaults runs in this class's version even when a subclass
// overrides it.
pzChart::pzChart(pzAssign* call) : pzGObjectOLD(call->getUserSettings()) {
    setDefaults();
    const std::int32_t o = call->getArgumentOffset();
    const float x = call->getFloat(o);
    const float y = call->getFloat(o + 1);
    // The flag has to be stored before setBounds runs, since setBounds uses it to pick the
    // rectangle that receives the script's numbers.
    mHasFixedPlotArea = call->getBoolean(o + 4, kDefaultHasFixedPlotArea);
    setBounds(x, y, call->getFloat(o + 2), call->getFloat(o + 3));
}

// The source must exist here, because its settings are read before set could test for null.
pzChart::pzChart(const pzChart* other) : pzGObjectOLD(other->getUserSettings()) { set(other); }

// Fixes the order in which the parts go, chart type first and additions last. Left to the members'
// own destruction, the order would be the reverse of their declaration, with the chart type after
// all the other parts.
pzChart::~pzChart() {
    deleteChart();
    deleteDataManager();
    deleteAxisManager();
    deleteGridManager();
    deleteStyleManager();
    deleteDropLineManager();
    deleteErrorBarManager();
    deleteCurveFittingManager();
    deleteMovingAverageManager();
    deleteBackgroundManager();
    deleteLegend();
    deleteTitle();
    deleteAdditions();
}

// The suffix brings its own slash: L"/a/1" becomes L"pzChart/a/1".
std::wstring pzChart::at(const wchar_t* suffix) const { return std::wstring(kClassName) + suffix; }

// Resets settings only. The five rectangles keep their numbers, and the stale flag set at the end
// makes the next size query lay the chart out again.
void pzChart::initFields() {
    mHasFixedPlotArea = kDefaultHasFixedPlotArea;
    mMaxNumOfAdditions = pzLimits::kUnlimited;
    mChartMargins = kDefaultChartMargins;
    mGraphMargins = kDefaultGraphMargins;
    mInnerMargins = kDefaultInnerMargins;
    mTitleLegendGaps = kDefaultTitleLegendGaps;
    if (getSelectionKnobs())
        getSelectionKnobs()->setDoShowMidKnobs(true);
    mDoRecalcBounds = true;
}

// The chart type and the parts other than the style manager stay: defaults are about the
// chart's own settings, and a chart always has a fresh style manager.
void pzChart::setDefaults() {
    pzGObjectOLD::setDefaults();
    deleteAdditions();
    // When this fails, the reset ends before initFields, so the margins, gaps, addition limit and
    // fixed-plot flag keep their earlier values.
    createStyleManager();
    if (isError())
        return;
    initFields();
}

// Null means a reset to defaults. Copying a chart onto itself must stop early, or each step would
// replace a part with a copy made from that same part. The per-axis working lists are not copied.
void pzChart::set(const pzChart* other) {
    if (!other) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    setUserSettings(other->getUserSettings());
    mViewBounds = other->mViewBounds;
    mChartBounds = other->mChartBounds;
    mGraphBounds = other->mGraphBounds;
    mPlotBounds = other->mPlotBounds;
    mInnerBounds = other->mInnerBounds;
    mChartMargins = other->mChartMargins;
    mGraphMargins = other->mGraphMargins;
    mInnerMargins = other->mInnerMargins;
    mTitleLegendGaps = other->mTitleLegendGaps;
    mHasFixedPlotArea = other->mHasFixedPlotArea;
    mMaxNumOfAdditions = other->mMaxNumOfAdditions;
    // The flag travels with the rectangles so that both stay in step: finished rectangles arrive
    // as finished, stale ones are still marked for layout.
    mDoRecalcBounds = other->mDoRecalcBounds;
    // Each copy replaces the part it copies; the first failure ends the copy.
    const auto steps = {
        +[](pzChart& to, const pzChart& from) { to.createChart(from.mChartType.get()); },
        +[](pzChart& to, const pzChart& from) { to.createLegend(from.mLegend.get()); },
        +[](pzChart& to, const pzChart& from) { to.createTitle(from.mTitle.get()); },
        +[](pzChart& to, const pzChart& from) { to.createStyleManager(from.mStyleManager.get()); },
        +[](pzChart& to, const pzChart& from) { to.createDataManager(from.mDataManager.get()); },
        +[](pzChart& to, const pzChart& from) { to.createAxisManager(from.mAxisManager.get()); },
        +[](pzChart& to, const pzChart& from) { to.createGridManager(from.mGridManager.get()); },
        +[](pzChart& to, const pzChart& from) { to.createDropLineManager(from.mDropLineManager.get()); },
        +[](pzChart& to, const pzChart& from) { to.createErrorBarManager(from.mErrorBarManager.get()); },
        +[](pzChart& to, const pzChart& from) { to.createCurveFittingManager(from.mCurveFittingManager.get()); },
        +[](pzChart& to, const pzChart& from) { to.createMovingAverageManager(from.mMovingAverageManager.get()); },
        +[](pzChart& to, const pzChart& from) { to.createBackgroundManager(from.mBackgroundManager.get()); },
        +[](pzChart& to, const pzChart& from) { to.setAdditions(from.mAdditions.get()); },
    };
    // The unary plus turns each captureless lambda into a plain function pointer. Without it every
    // lambda would have its own type and the list's element type could not be deduced.
    for (auto step : steps) {
        // After a failure the chart is a mixture: the plain fields and the earlier parts come from
        // the source, while the later parts are still the chart's own.
        step(*this, *other);
        if (isError())
            return;
    }
}

// Geometry ------------------------------------------------------------------------------

void pzChart::setBounds(float left, float top, float width, float height) {
    // Stores corners, not sizes: left 10, top 20, width 300, height 200 becomes {10, 20, 310,
    // 220}. Only the chosen rectangle changes here; the others wait for the next layout.
    auto& target = mHasFixedPlotArea ? mPlotBounds : mChartBounds;
    target = {left, top, left + width, top + height};
    mDoRecalcBounds = true;
}

// Moves no numbers between the rectangles, so the flag should be set before setBounds; a rectangle
// given earlier stays where the old flag put it.
void pzChart::setHasFixedPlotArea(bool fixed) {
    mHasFixedPlotArea = fixed;
    mDoRecalcBounds = true;
}

// Reads exactly four floats from the pointer and does not mark the layout as stale.
void pzChart::setViewBounds(const float* bounds) { std::copy(bounds, bounds + 4, mViewBounds.begin()); }

// Moves every rectangle of the chart together; a move needs no new layout.
void pzChart::setLeft(float x) {
    for (auto* r : {&mChartBounds, &mGraphBounds, &mPlotBounds, &mInnerBounds}) {
        const float width = (*r)[2] - (*r)[0];
        (*r)[0] = x;
        (*r)[2] = x + width;
    }
}

void pzChart::setTop(float y) {
    for (auto* r : {&mChartBounds, &mGraphBounds, &mPlotBounds, &mInnerBounds}) {
        const float height = (*r)[3] - (*r)[1];
        (*r)[1] = y;
        (*r)[3] = y + height;
    }
}

// The left edge stays and the right edge moves: left 10 with a width of 300 puts the right edge at
// 310.
void pzChart::setWidth(float w) {
    mChartBounds[2] = mChartBounds[0] + w;
    mDoRecalcBounds = true;
}

void pzChart::setHeight(float h) {
    mChartBounds[3] = mChartBounds[1] + h;
    mDoRecalcBounds = true;
}

// Layout is lazy: setters only raise the flag, and the first query afterwards pays for the work.
// The pointer leads into the member itself, so later changes show through it and it must not
// outlive the chart.
const float* pzChart::freshChartBounds() {
    if (mDoRecalcBounds)
        calculateBounds();
    return mChartBounds.data();
}

float pzChart::getLeft() { return freshChartBounds()[0]; }
float pzChart::getTop() { return freshChartBounds()[1]; }

// Asks for the rectangle once, so both edges come from the same layout.
float pzChart::getWidth() {
    const float* b = freshChartBounds();
    return b[2] - b[0];
}

float pzChart::getHeight() {
    const float* b = freshChartBounds();
    return b[3] - b[1];
}

const float* pzChart::getBounds() { return freshChartBounds(); }

// Needs room for four floats; unlike the pointer form, the caller's copy is unaffected by later
// layouts.
void pzChart::getBounds(float* out) {
    const float* b = freshChartBounds();
    std::copy(b, b + 4, out);
}

// Writes two floats, the midpoints of the sides: {10, 20, 310, 220} gives 160 and 120.
void pzChart::getBoundsCenter(float* out) {
    const float* b = freshChartBounds();
    out[0] = (b[0] + b[2]) * 0.5f;
    out[1] = (b[1] + b[3]) * 0.5f;
}

// Points on an edge count as inside. The rectangle is tested as it stands, without running a
// pending layout.
bool pzChart::contains(float x, float y) {
    const auto& b = mChartBounds;
    return x >= b[0] && x <= b[2] && y >= b[1] && y <= b[3];
}

// Expects left, top, right, bottom in ascending order and does not sort them; a rectangle that
// touches the edges still counts as contained.
bool pzChart::contains(const float* rect) {
    const float* b = freshChartBounds();
    return rect[0] >= b[0] && rect[1] >= b[1] && rect[2] <= b[2] && rect[3] <= b[3];
}

// Turns the size into corners first, because the rectangle form compares right and bottom edges.
bool pzChart::contains(float x, float y, float w, float h) {
    const float rect[4] = {x, y, x + w, y + h};
    return contains(rect);
}

void pzChart::drawSelectionKnobs(pzDevice_OLD* device) {
    if (!getIsVisible())
        return;
    // Called for its effect alone: a pending layout runs before the knobs are drawn. A hidden
    // chart returns earlier and stays stale.
    freshChartBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// Debug dump ------------------------------------------------------------------------------

void pzChart::dump(std::int16_t depth, const std::wstring& path) const {
    // Depth counts the levels still to be written and only zero stops the dump, so a negative
    // depth is not stopped by this test.
    if (depth == 0 || !pzLogFile::mDoDebug)
        return;
    // Has to live until the end of the method, since every part below takes its path from it.
    const pzLogDumpScope scope(path, "pzChart");
    const auto four = [](const char* label, const std::array<float, 4>& r) {
        pzLogFile::write(label, r[0], r[1], r[2], r[3]);
    };
    pzLogFile::write("bool hasFixedPlotArea:    ", mHasFixedPlotArea);
    pzLogFile::write("long maxNumOfAdditions:   ", mMaxNumOfAdditions);
    // Worth reading before the rectangles that follow: a const dump runs no layout, so with this
    // flag true they may be out of date.
    pzLogFile::write("bool doRecalcBounds:      ", mDoRecalcBounds);
    four("float viewBounds[4]:      ", mViewBounds);
    four("float chartBounds[4]:     ", mChartBounds);
    four("float graphBounds[4]:     ", mGraphBounds);
    four("float plotBounds[4]:      ", mPlotBounds);
    four("float innerBounds[4]:     ", mInnerBounds);
    four("float chartMargins[4]:    ", mChartMargins);
    four("float graphMargins[4]:    ", mGraphMargins);
    four("float innerMargins[4]:    ", mInnerMargins);
    pzLogFile::write("float titleLegendGaps[2]: ", mTitleLegendGaps[0], mTitleLegendGaps[1]);
    // The subtraction is done in int, hence the cast back. With depth 1 the parts receive 0, with
    // depth 2 they receive 1.
    const auto partDepth = static_cast<std::int16_t>(depth - 1);
    if (mChartType)
        mChartType->dump(partDepth, scope.getPath());
    if (mStyleManager)
        mStyleManager->dump(partDepth, scope.getPath());
    if (mDataManager)
        mDataManager->dump(partDepth, scope.getPath());
    if (mAxisManager)
        mAxisManager->dump(partDepth, scope.getPath());
    if (mGridManager)
        mGridManager->dump(partDepth, scope.getPath());
    if (mBackgroundManager)
        mBackgroundManager->dump(partDepth, scope.getPath());
    if (mLegend)
        mLegend->dump(partDepth, scope.getPath());
    if (mTitle)
        mTitle->dump(partDepth, scope.getPath());
    if (mAdditions)
        mAdditions->dump(partDepth, scope.getPath());
    // The inherited fields count as one level down, like an owned part, and get the reduced depth.
    pzGObjectOLD::dump(partDepth, scope.getPath());
}
