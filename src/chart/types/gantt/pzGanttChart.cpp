/*
 * Turns pairs of data values into the bars of a Gantt chart and hands them to a layer manager as
 * layers. A successful setUp has to come before setUpLayers: it derives band width and depth from
 * the axis length, then gives each drawable period a rectangle and a bar item. The item list and
 * the four edge vectors share one slot index, built from the category, half() and the entry
 * sortPeriods yields, and the painting steps find a bar by computing that index again. Failures
 * are kept in the chart's own error state, which the steps test before going on.
 */
#include "chart/types/gantt/pzGanttChart.h"

#include "script/pzLimits.h"
#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/bar/pzBarChartItem2D.h"
#include "chart/types/bar/pzBarChartItem3D.h"
#include "chart/types/base/pzChartKind.h"
#include "chart/types/base/pzChartTypeParts.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzUserSettings.h"
#include "values/pzDateTime.h"
#include "values/pzDouble.h"
#include "values/pzFormatDateTime.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>
#include <utility>

using Trelvin::pzAlignment;
using Trelvin::pzDataConstants;
using Trelvin::pzMath;

// The base defaults and the own fields are reset before the call is read, so an argument left out
// keeps a defined value. The appearance is filtered right after it is assigned, because the flags
// are used further down.
pzGanttChart::pzGanttChart(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    pzBaseChart::setDefaults();
    resetFields();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kGanttChart);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(2);
    setDoShiftIntervalValues(true);
    setDoShowOneSeriesPerInterval(true);

    // Three arguments follow the offset: category gap, depth, and the flag that tells how the
    // depth is meant. The flag stands last but must be read first.
    const std::int32_t at = call->getArgumentOffset();
    categoryGapPercent = call->getFloat(at, kDefaultCategoryGapPercent);
    useRelativeDepth = call->getBoolean(at + 2, kDefaultUseRelativeDepth);
    if (useRelativeDepth) {
        depthPercent = call->getFloat(at + 1, kDefaultDepthPercent);
    } else {
        // With absolute depth the second argument belongs to assignDepthInfo, so the offset is
        // moved past the category gap to start there.
        call->moveArgumentOffset(1);
        assignDepthInfo(call);
    }
    setDefaultLabelLocation(pzAlignment::kBarSmartCenter);
    // Periods run along time from left to right unless the appearance asks for upright bars.
    setIsHorizontal(!getIsHorizontal());
}

// Bar items are not copied, only their rectangles, so a copy needs its own setUp before
// setUpLayers. A null source gives a chart with default settings.
pzGanttChart::pzGanttChart(const pzGanttChart* other) {
    setClassName(kClassName);
    set(other);
}

pzGanttChart::~pzGanttChart() {
    deleteItems();
    deleteBarVectors();
}

std::int16_t pzGanttChart::getID() const { return pzChartKind::kGanttChart; }

bool pzGanttChart::getSpecs(pzObjectSpecs* /*specs*/) { return false; }

// Also drops the items and rectangles, since they were computed from the settings being reset.
// Until the next setUp the chart has no slots.
void pzGanttChart::resetFields() {
    deleteItems();
    deleteBarVectors();
    categoryGapPercent = kDefaultCategoryGapPercent;
    seriesGapPercent = kDefaultSeriesGapPercent;
    depthPercent = kDefaultDepthPercent;
    barWidthDC = categoryGapDC = seriesGapDC = 0.0f;
    hasOnlyDateComponents = false;
    useRelativeDepth = kDefaultUseRelativeDepth;
    showConnectingLines = kDefaultShowConnectingLines;
    referenceArgument.clear();
}

void pzGanttChart::setDefaults() {
    pzBaseChart::setDefaults();
    resetFields();
}

// Copies the settings and the computed geometry. A failure in the base part returns early and
// leaves the fields of this class as they were.
void pzGanttChart::set(const pzGanttChart* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    if (isError()) return;
    categoryGapPercent = other->categoryGapPercent;
    seriesGapPercent = other->seriesGapPercent;
    depthPercent = other->depthPercent;
    barWidthDC = other->barWidthDC;
    categoryGapDC = other->categoryGapDC;
    seriesGapDC = other->seriesGapDC;
    // Only the vectors and the string can throw. On failure all four edge vectors are emptied
    // together, so they never differ in length.
    try {
        barLeftDC = other->barLeftDC;
        barTopDC = other->barTopDC;
        barRightDC = other->barRightDC;
        barBottomDC = other->barBottomDC;
        referenceArgument = other->referenceArgument;
    } catch (const std::exception&) {
        deleteBarVectors();
        setError(pzError::kOutOfMemory, location(L"set", 1));
        return;
    }
    useRelativeDepth = other->useRelativeDepth;
    showConnectingLines = other->showConnectingLines;
    hasOnlyDateComponents = other->hasOnlyDateComponents;
}

// Does nothing for a call of another function, so it can be offered calls that are not meant for
// it. The reference is only stored as text here; setUpReferenceValue parses it.
void pzGanttChart::assignOptions(pzAssign* call) {
    if (call == nullptr || call->getFnIndex() != pzFunction::kGanttChartOptions) return;
    const std::int32_t at = call->getArgumentOffset();
    showConnectingLines = call->getBoolean(at, kDefaultShowConnectingLines);
    const std::wstring reference = call->getString(at + 1, L"");
    // An empty argument keeps the reference text set earlier instead of erasing it.
    if (!reference.empty()) referenceArgument = reference;
}

void pzGanttChart::setUpReferenceValue() {
    const std::wstring& t = referenceArgument;
    if (t.empty()) return;
    // The lowest value makes the test "start below reference" false for ordinary starts, so these
    // bars all point the same way.
    if (t == L"null") {
        setHasReferenceValue(true);
        setReferenceValue(-pzLimits::kMaxDoubleValue);
        return;
    }
    // Numbers are tried before dates, so a text that passes both checks is taken as a number.
    if (pzDouble::verifySyntax(t) == pzError::kNoError) {
        setHasReferenceValue(true);
        setReferenceValue(pzDouble::toValue(t));
        return;
    }
    const pzUserSettings* settings = getUserSettings();
    const pzFormatSettings* formats = settings ? settings->getFormatSettings() : nullptr;
    // The user's date order decides how the text is read; without settings, order 0 is used.
    std::wstring order = pzFormatDateTime::toDateOrder(formats ? formats->getDateOrderID() : 0);
    std::int16_t ids[3] = {pzFormatDateTime::kUndefined, pzFormatDateTime::kUndefined, pzFormatDateTime::kUndefined};
    if (pzDateTime::verifySyntax(t, order, ids) == pzError::kNoError) {
        setHasReferenceValue(true);
        // Converted to decimal because the reference is compared directly with the period starts,
        // which are held in that form.
        setReferenceValue(pzDateTime::toDecimal(pzDateTime::toValue(t, order)));
        return;
    }
    setError(pzError::kSyntaxError, location(L"setUpReferenceValue", 1));
}

// ---- queries ----

std::int32_t pzGanttChart::half() const { return getMaxNumOfItems() / 2; }

// Period 2 reads items 4 and 5. The two values come as entered, so the end may be smaller than the
// start and callers that need an order must make it themselves.
void pzGanttChart::periodValues(std::int32_t s, std::int32_t p, double& start, double& end) const {
    start = getValue(s, 1, 2 * p);
    end = getValue(s, 1, 2 * p + 1);
}

// Both values must be present. Periods of zero length are rejected, except with pure dates, where
// placePeriod widens them to a full day.
bool pzGanttChart::isValidPeriod(std::int32_t s, std::int32_t p) const {
    if (!isValidValue(s, 1, 2 * p) || !isValidValue(s, 1, 2 * p + 1)) return false;
    if (hasOnlyDateComponents) return true;   // a period of one date covers that day
    double start = 0.0;
    double end = 0.0;
    periodValues(s, p, start, end);
    return std::fabs(start - end) > pzMath::kEpsilon;
}

bool pzGanttChart::isVisiblePeriod(std::int32_t s, std::int32_t p) const {
    const pzAxisScaling* scaling = getValueScaling();
    if (scaling == nullptr) return false;
    double start = 0.0;
    double end = 0.0;
    periodValues(s, p, start, end);
    // The range is narrowed by a small margin on both sides, so a bar that merely touches an edge
    // does not count as visible. On a scale from 0 to 10, a period from 10 to 12 is left out. For
    // dates, counted in days, the margin is about 0.4 milliseconds.
    const double eps = scaling->isDateTimeScaling() ? 5e-09 : 10.0 * pzMath::kEpsilon;
    const double lo = scaling->getMinUC() + eps;
    const double hi = scaling->getMaxUC() - eps;
    // On a pure date scale the end day counts whole. With a minimum of 100, a period from 98 to 99
    // ends at 100 and stays hidden, while one from 98 to 100 reaches 101 and is drawn.
    if (scaling->getHasDateComponents() && !scaling->getHasTimeComponents())
        return !((start < lo && end + 1.0 < lo) || (start - 1.0 > hi && end > hi));
    return !((start < lo && end < lo) || (start > hi && end > hi));
}

// The result is a permutation of 0 to k - 1, so the periods of a category never share a slot. It
// depends only on the values and the axis directions; if either changes after setUp, the slots
// computed later no longer match the stored bars.
void pzGanttChart::sortPeriods(std::int32_t s, std::vector<std::int32_t>& order) const {
    // Integer division drops an unpaired last item: seven items make three periods.
    const std::int32_t k = getNumOfItems(s) / 2;
    order.resize(static_cast<std::size_t>(std::max(k, 0)));
    for (std::int32_t p = 0; p < k; ++p) order[static_cast<std::size_t>(p)] = p;
    const bool ascending = getIsHorizontal() ? !getDoReverseXScaling() : getDoReverseYScaling();
    auto bounds = [&](std::int32_t p, double& lo, double& hi) {
        periodValues(s, p, lo, hi);
        if (hi < lo) std::swap(lo, hi);
    };
    // A plain bubble sort of neighbours. The comparison leaves nested periods unordered, so it is
    // not the strict weak ordering that std::sort requires.
    for (std::int32_t j = 0; j < k; ++j) {
        for (std::int32_t i = 1; i < k - j; ++i) {
            auto& a = order[static_cast<std::size_t>(i - 1)];
            auto& b = order[static_cast<std::size_t>(i)];
            double loA = 0.0, hiA = 0.0, loB = 0.0, hiB = 0.0;
            bounds(a, loA, hiA);
            bounds(b, loB, hiB);
            // When ascending, 5 to 8 followed by 1 to 3 is swapped, but 1 to 10 followed by 2 to 5
            // is not, because only one bound is out of order. Equal starts never swap either.
            const bool swap = ascending ? (loB < loA && hiB < hiA) : (loA < loB && hiA < hiB);
            if (swap) std::swap(a, b);
        }
    }
}

// A start equal to the reference counts as not below. With reference 10, a horizontal bar starting
// at 10 points right, or left on a reversed axis. addBarSymbols repeats this rule to choose the
// end for its symbol, so the two must change together.
std::int16_t pzGanttChart::getBarDirection(std::int32_t s, std::int32_t p) const {
    const double w = getValue(s, 1, 2 * p);
    const bool below = w < getReferenceValue();
    if (getIsHorizontal())
        return (getDoReverseXScaling() ? below : !below) ? pzAlignment::kBarDirectionRight
                                                         : pzAlignment::kBarDirectionLeft;
    return (getDoReverseYScaling() ? below : !below) ? pzAlignment::kBarDirectionBottom
                                                     : pzAlignment::kBarDirectionTop;
}

// Half a gap comes before the first band and a full gap between bands. With gap and width both 20,
// the categories start at 10, 50 and 90.
float pzGanttChart::getIntervalOffsetDC(std::int32_t category) const {
    const auto c = static_cast<float>(category);
    return (c + 0.5f) * categoryGapDC + c * barWidthDC;
}

// With the default series gap of -100 percent, seriesGapDC is never positive for bars of positive
// width, so the bar width and the number of categories decide.
std::int16_t pzGanttChart::calculateMetricsFlag() const {
    return barWidthDC < 5.0f && seriesGapDC < 5.0f && getNumOfChartSeries() > 2 ? pzLayer::kOn : pzLayer::kOff;
}

// Bit 1 stands for fills and bit 2 for borders, so 3 draws both and 0 neither.
std::int16_t pzGanttChart::getDrawingFlag(std::int32_t s) const {
    return static_cast<std::int16_t>((hasFills(s) ? 1 : 0) + (hasBorders(s) ? 2 : 0));
}

// Sorts again on every call, so loops over many periods should call sortPeriods once instead. A
// valid slot does not mean that a bar is drawn there; getSlotItem tells.
std::int32_t pzGanttChart::getSlot(std::int32_t s, std::int32_t p) const {
    std::vector<std::int32_t> order;
    sortPeriods(s, order);
    if (p < 0 || p >= static_cast<std::int32_t>(order.size())) return -1;
    return s * half() + order[static_cast<std::size_t>(p)];
}

// The chart keeps ownership, and the pointer is valid only until the items are next deleted or
// rebuilt.
const pzBarChartItem* pzGanttChart::getSlotItem(std::int32_t c) const {
    if (c < 0 || static_cast<std::size_t>(c) >= barItems.size()) return nullptr;
    return barItems[static_cast<std::size_t>(c)].get();
}

// Returns left, top, right, bottom. Zeros come back for an index out of range and also for a slot
// without a bar, so they do not tell the two apart.
std::array<float, 4> pzGanttChart::getSlotRect(std::int32_t c) const {
    if (c < 0 || static_cast<std::size_t>(c) >= barLeftDC.size()) return {0.0f, 0.0f, 0.0f, 0.0f};
    const auto k = static_cast<std::size_t>(c);
    return {barLeftDC[k], barTopDC[k], barRightDC[k], barBottomDC[k]};
}

// ---- set-up ----

void pzGanttChart::setUp() {
    setUpBasics();
    if (isError()) return;
    setUpComponents();
    if (isError()) return;
    // Must precede setUpBarVectors, which places the bars with the width and gaps computed here
    // and picks flat or solid items by the depth set here.
    setUpBarDimensions();
    if (isError()) return;
    setUpBarVectors();
}

// Relative depth follows from the bar width, which needs the interval axis length and thus the
// plot bounds. This run stops at the dimensions and places no bars.
void pzGanttChart::setUpRelativeDepth(const float* plotBounds) {
    if (!useRelativeDepth) return;
    setPlotBounds(plotBounds);
    setUpBasics();
    if (isError()) return;
    setUpBarDimensions();
}

void pzGanttChart::setUpBarDimensions() {
    const std::int32_t n = getNumOfChartSeries();
    // The axis is measured in bar widths: each category takes one bar plus its gap. Four
    // categories with a gap of 100 percent make 8 units, so an axis of 400 gives bars of 50 and
    // gaps of 50.
    const auto units = static_cast<float>(n + n * 0.01 * static_cast<double>(categoryGapPercent));
    // Reached when there are no series, or when a gap of -100 percent or less cancels the bars.
    if (units < pzMath::kEpsilon) {
        setError(pzError::kDivisionByZero, location(L"setUpBarDimensions", 1));
        return;
    }
    double f = 1.0;
    if (const pzAxisScaling* intervals = getIntervalScaling()) {
        const double d = intervals->getMaxUC() - intervals->getMinUC();
        // If the scale spans more or fewer intervals than there are categories, the bands shrink
        // or grow with it: 4 categories on a span of 2 give a factor of 2. A span near zero keeps
        // the factor at 1 and avoids the division.
        if (std::fabs(d) > pzMath::kEpsilon) f = n / d;
    }
    barWidthDC = static_cast<float>(f * getIntervalAxisLengthDC() / units);
    categoryGapDC = categoryGapPercent * 0.01f * barWidthDC;
    seriesGapDC = seriesGapPercent * 0.01f * barWidthDC;
    if (useRelativeDepth) {
        // A bar 50 wide with a depth of 100 percent gets about 35.4 for both depth values.
        const float t = barWidthDC * 0.007071f * depthPercent;
        setDepth(t, t);
    }
}

void pzGanttChart::createItems() {
    try {
        deleteItems();
        // Each category gets as many slots as the longest one needs, so s * half() finds its first
        // slot directly. Four categories with at most 7 items take 12 slots. New entries are null,
        // which means no bar.
        barItems.resize(static_cast<std::size_t>(getNumOfChartSeries()) * static_cast<std::size_t>(half()));
    } catch (const std::exception&) {
        deleteItems();
        setError(pzError::kOutOfMemory, location(L"createItems", 1));
    }
}

void pzGanttChart::createBarVectors() {
    try {
        deleteBarVectors();
        const std::size_t size = static_cast<std::size_t>(getNumOfChartSeries()) * static_cast<std::size_t>(half());
        // The vectors have the same size as barItems, because one slot index is used for all of
        // them. Zero edges remain where no bar is placed.
        barLeftDC.assign(size, 0.0f);
        barTopDC.assign(size, 0.0f);
        barRightDC.assign(size, 0.0f);
        barBottomDC.assign(size, 0.0f);
    } catch (const std::exception&) {
        deleteBarVectors();
        setError(pzError::kOutOfMemory, location(L"createBarVectors", 1));
    }
}

void pzGanttChart::deleteItems() { barItems.clear(); }

void pzGanttChart::deleteBarVectors() {
    barLeftDC.clear();
    barTopDC.clear();
    barRightDC.clear();
    barBottomDC.clear();
}

void pzGanttChart::setUpBarVectors() {
    const pzAxisScaling* intervals = getIntervalScaling();
    // The position of interval value 0, from which placePeriod counts the bands backwards on a
    // reversed category axis.
    const float origin = intervals ? static_cast<float>(intervals->mapValue(0.0)) : 0.0f;
    float plot[4];
    getPlotBounds(plot);
    createItems();
    if (isError()) return;
    createBarVectors();
    if (isError()) return;
    std::vector<std::int32_t> order;
    for (std::int32_t s = 0; s < getNumOfChartSeries(); ++s) {
        sortPeriods(s, order);
        for (std::int32_t p = 0; p < static_cast<std::int32_t>(order.size()); ++p) {
            // A skipped period still keeps its slot, with a null item and zero edges. Slot numbers
            // therefore do not depend on which periods are visible.
            if (!isValidPeriod(s, p) || !isVisiblePeriod(s, p)) continue;
            placePeriod(s, p, s * half() + order[static_cast<std::size_t>(p)], plot, origin);
            if (isError()) return;
        }
    }
}

void pzGanttChart::placePeriod(std::int32_t s, std::int32_t p, std::int32_t c, const float* plot, float origin) {
    double start = 0.0;
    double end = 0.0;
    periodValues(s, p, start, end);
    // The conditional picks the variable to change: the later value grows by one day whichever way
    // round the period was entered. Both 5 to 7 and 7 to 5 become 5 to 8, and a single day 5
    // becomes 5 to 6. It has to happen before the minimum and maximum are taken.
    if (hasOnlyDateComponents) (start <= end ? end : start) += 1.0;   // the last day is drawn whole
    const double lo = std::min(start, end);
    const double hi = std::max(start, end);
    const float off = getIntervalOffsetDC(s);
    float rect[4] = {0.0f, 0.0f, 0.0f, 0.0f};   // left, top, right, bottom
    if (getIsHorizontal()) {
        // Reversed categories run back from the origin, so the offset is subtracted and the far
        // edge is set first; otherwise they run forward from the plot edge.
        if (getDoReverseYScaling()) {
            rect[3] = origin - off;
            rect[1] = rect[3] - barWidthDC;
        } else {
            rect[1] = plot[1] + off;
            rect[3] = rect[1] + barWidthDC;
        }
        const pzAxisScaling* x = getXScaling();
        const bool reversed = getDoReverseXScaling();
        // On a reversed axis the larger value lies at the left, so the two ends are exchanged to
        // keep left before right. The result is not cut to the plot; clipping is left to the
        // layers.
        rect[0] = static_cast<float>(x->mapValue(reversed ? hi : lo));
        rect[2] = static_cast<float>(x->mapValue(reversed ? lo : hi));
    } else {
        if (getDoReverseXScaling()) {
            rect[2] = origin - off;
            rect[0] = rect[2] - barWidthDC;
        } else {
            rect[0] = plot[0] + off;
            rect[2] = rect[0] + barWidthDC;
        }
        const pzAxisScaling* y = getYScaling();
        const bool reversed = getDoReverseYScaling();
        rect[1] = static_cast<float>(y->mapValue(reversed ? hi : lo));
        rect[3] = static_cast<float>(y->mapValue(reversed ? lo : hi));
    }
    const auto k = static_cast<std::size_t>(c);
    // Stored before the item is created. If creation fails, the slot has edges but a null item,
    // and the chart is in error.
    barLeftDC[k] = rect[0];
    barTopDC[k] = rect[1];
    barRightDC[k] = rect[2];
    barBottomDC[k] = rect[3];
    try {
        const std::int16_t direction = getBarDirection(s, p);
        if (hasDepth())
            barItems[k] = std::make_unique<pzBarChartItem3D>(getUserSettings(), rect, direction, getBarStyle(s),
                                                             getDepthInfo(), 0.0f, 0.0f);
        else
            barItems[k] = std::make_unique<pzBarChartItem2D>(getUserSettings(), rect, direction, getBarStyle(s));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"setUpBarVectors", 1));
    }
}

// ---- layers ----

bool pzGanttChart::setUpLayers(pzLayerManager* lm) {
    setUpPlotClipRect();
    // Here and below, true reports a failure.
    if (isError()) return true;
    // All shadows are added before any bar, so that no category's shadow falls on the bars of
    // another.
    if (getHasShadow()) {
        setUpShadowClipRect();
        addDropLineShadows(lm);
        if (isError()) return true;
        addConnectingLines(lm, true);
        if (isError()) return true;
        for (std::int32_t s = getNumOfChartSeries() - 1; s >= 0; --s) {
            addSeriesBars(lm, s, Pass::kShadow);
            if (isError()) return true;
            addErrorBarShadows(lm, s);
            if (isError()) return true;
            addMovingAverageShadows(lm, s);
            if (isError()) return true;
            addCurveFittingShadows(lm, s);
            if (isError()) return true;
            addBarSymbols(lm, s, true);
            if (isError()) return true;
        }
    }
    addDropLines(lm);
    if (isError()) return true;
    addConnectingLines(lm, false);
    if (isError()) return true;
    addBars(lm);
    if (isError()) return true;
    addLabels(lm);
    return isError();
}

void pzGanttChart::addBars(pzLayerManager* lm) {
    const std::int32_t n = getNumOfChartSeries();
    if (hasDepth()) {
        // Solid bars are painted far to near: from the first category when the categories
        // run towards the viewer, else from the last. No symbols on solid bars.
        const bool ascending = getIsHorizontal() ? getDoReverseYScaling() : !getDoReverseXScaling();
        for (std::int32_t k = 0; k < n && !isError(); ++k)
            addSeriesBars(lm, ascending ? k : n - 1 - k, Pass::kSolid);
        return;
    }
    // Runs from the last category to the first, so where a negative gap makes bands overlap, the
    // first category is added last.
    for (std::int32_t s = n - 1; s >= 0 && !isError(); --s)
        addSeriesBars(lm, s, Pass::kFlat);
    // A second loop, so that symbols follow the bars of all categories and a neighbouring bar
    // cannot cover them.
    for (std::int32_t s = n - 1; s >= 0 && !isError(); --s)
        addBarSymbols(lm, s, false);
}

void pzGanttChart::addSeriesBars(pzLayerManager* lm, std::int32_t s, Pass pass) {
    const bool shadow = pass == Pass::kShadow;
    const wchar_t* method = shadow ? L"addBarShadows" : pass == Pass::kFlat ? L"add2DBars" : L"add3DBars";
    try {
        // The plot and shadow clip rectangles are prepared by setUpLayers, so this method relies
        // on having been called from there.
        const float* clip = shadow ? getShadowClipRect() : pass == Pass::kFlat ? getPlotBounds() : getPlotClipRect();
        pzLayer layer(shadow ? pzLayer::kSeriesBarShadows : pzLayer::kSeriesBars, s, clip);
        layer.setUseFractionalMetricsFlag(calculateMetricsFlag());
        std::vector<std::int32_t> order;
        sortPeriods(s, order);
        // Bars of a category are painted in period order, whatever their order in time.
        for (std::int32_t p = 0; p < static_cast<std::int32_t>(order.size()); ++p) {
            // The index is not checked: barItems must still have the size that setUp gave it for
            // the present number of series and items.
            pzBarChartItem* item = barItems[static_cast<std::size_t>(s * half() + order[static_cast<std::size_t>(p)])].get();
            if (item == nullptr) continue;
            if (shadow)
                item->addToLayer(layer, getBorderStroke(s, p), getShadow(s, p), getDrawingFlag(s));
            else
                item->addToLayer(layer, getBorderStroke(s, p), getBorderPaint(s, p), getFillPaint(s, p),
                                 getDrawingFlag(s));
            if (item->isError()) {
                // An item that lost its error object ran out of memory: never a silently missing bar.
                if (item->getError() != nullptr)
                    setError(item->getError());
                else
                    setError(pzError::kOutOfMemory, location(method, 1));
                return;
            }
        }
        if (layer.isEmpty()) return;
        // A layer in error is not added: its error becomes the chart's instead.
        if (isError(layer)) return;
        // The layer is moved from and must not be used afterwards. The result of the next call is
        // dropped because callers ask isError() themselves.
        lm->addLayer(std::move(layer));
        isError(lm);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(method, 1));
    }
}

void pzGanttChart::addBarSymbols(pzLayerManager* lm, std::int32_t s, bool shadow) {
    if (!(shadow ? hasSymbolShadows(s) : hasSymbols(s))) return;
    try {
        std::vector<std::int32_t> order;
        sortPeriods(s, order);
        const auto k = static_cast<std::int32_t>(order.size());
        const bool horizontal = getIsHorizontal();
        const bool reversed = horizontal ? getDoReverseXScaling() : getDoReverseYScaling();
        // half() follows the longest series, so a shorter one may be asked for periods it lacks.
        // The p < k test comes first and keeps those from being read.
        auto drawn = [&](std::int32_t p) { return p < k && isValidPeriod(s, p) && isVisiblePeriod(s, p); };
        // The symbol sits at the middle of the bar's end on the far side of the reference.
        auto centre = [&](std::int32_t p, float* point) {
            const std::array<float, 4> r = getSlotRect(s * half() + order[static_cast<std::size_t>(p)]);
            // The inequality acts as an exclusive or. With reference 10 and a start of 12, a
            // horizontal bar has its symbol at the right edge, or at the left edge on a reversed
            // axis.
            const bool far = (getValue(s, 1, 2 * p) >= getReferenceValue()) != reversed;
            if (horizontal) {
                point[0] = far ? r[2] : r[0];
                point[1] = (r[1] + r[3]) / 2.0f;
            } else {
                point[0] = (r[0] + r[2]) / 2.0f;
                point[1] = far ? r[3] : r[1];
            }
        };
        pzChartTypeParts::addSymbolLayer(*this, lm, s, shadow, drawn, centre);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(shadow ? L"addBarSymbolShadows" : L"addBarSymbols", 1));
    }
}

void pzGanttChart::dump(std::int16_t level, const std::wstring& path) const {
    // Returns before the indent is increased, so that every increase is matched by the decrease at
    // the end.
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, getClassName());
    pzLogFile::write(L"float categoryGapPercent: ", categoryGapPercent);
    pzLogFile::write(L"float seriesGapPercent: ", seriesGapPercent);
    pzLogFile::write(L"float depthPercent: ", depthPercent);
    pzLogFile::write(L"float barWidthDC: ", barWidthDC);
    pzLogFile::write(L"float categoryGapDC: ", categoryGapDC);
    pzLogFile::write(L"float seriesGapDC: ", seriesGapDC);
    pzLogFile::write(L"barLeftDC: ", barLeftDC);
    pzLogFile::write(L"barTopDC: ", barTopDC);
    pzLogFile::write(L"barRightDC: ", barRightDC);
    pzLogFile::write(L"barBottomDC: ", barBottomDC);
    pzLogFile::write(L"bool useRelativeDepth: ", useRelativeDepth);
    pzLogFile::write(L"bool showConnectingLines: ", showConnectingLines);
    pzLogFile::write(L"bool hasOnlyDateComponents: ", hasOnlyDateComponents);
    pzLogFile::write(L"std::wstring referenceArgument: ", Trelvin::pzString(referenceArgument));
    // Items get one level less than the chart, so at level 1 they receive 0, while the base part
    // keeps the full level.
    const auto lower = static_cast<std::int16_t>(level - 1);
    for (const auto& item : barItems)
        if (item != nullptr)
            item->dump(lower, newPath);
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
