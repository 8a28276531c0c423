/*
 * Turns a script call into the settings of a category bar chart and, at set-up, into the device
 * edges of its bars. setUp runs in a fixed order: the base chart's data and components, then the
 * bar width and gaps from the axis length, then the bars, which need that width. Both placing
 * loops, side by side and stacked, go through placeCell, which fills four parallel edge vectors
 * indexed by cell. makeBarItem builds an item from those edges on request, so it gives nothing
 * before set-up. Failures stay in the chart as its error, which is tested between steps.
 */
#include "chart/types/bar/pzBarChart1D.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/bar/pzBarChartItem2D.h"
#include "chart/types/bar/pzBarChartItem3D.h"
#include "chart/types/base/pzChartKind.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzTexturePaintOLD.h"
#include "layers/pzLayer.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <cmath>
#include <exception>
#include <typeinfo>

using Trelvin::pzMath;
using Trelvin::pzAlignment;

using Trelvin::pzDataConstants;

// Defaults come first and the call's appearance second, because the default series gap and label
// location further down depend on whether the chart is stacked. The argument reads then overwrite
// what resetFields has set.
pzBarChart1D::pzBarChart1D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    pzBaseChart::setDefaults();
    resetFields();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kBarChart1D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(1);
    setDoShiftIntervalValues(true);
    setHasReferenceValue(true);
    setReferenceValue(kDefaultReferenceValue);

    // From the offset on, the arguments are category gap, series gap, depth and the relative-depth
    // flag. The flag is read before the depth because it decides whether the depth is a percentage
    // of the bar width or goes to assignDepthInfo.
    const std::int32_t at = call->getArgumentOffset();
    categoryGapPercent = call->getFloat(at, kDefaultCategoryGapPercent);
    seriesGapPercent = call->getFloat(at + 1, getDefaultSeriesGapPercent());
    useRelativeDepth = call->getBoolean(at + 3, kDefaultUseRelativeDepth);
    if (useRelativeDepth) {
        depthPercent = call->getFloat(at + 2, kDefaultDepthPercent);
    } else {
        // Steps over the two gaps, so that the call's offset stands at the depth argument when
        // assignDepthInfo takes over.
        call->moveArgumentOffset(2);
        assignDepthInfo(call);
    }
    if (getHasSymbol()) setDefaultLegendMarkerType(kMarkerTypeArea + kMarkerTypeSymbol);
    setDefaultLabelLocation(getIsStacked() ? pzAlignment::kBarCenter : pzAlignment::kBarSmartOut);
}

pzBarChart1D::pzBarChart1D(const pzBarChart1D* other) {
    setClassName(kClassName);
    set(other);
}

pzBarChart1D::~pzBarChart1D() {
    deleteItems();
    deleteBarVectors();
}

std::int16_t pzBarChart1D::getID() const { return pzChartKind::kBarChart1D; }

bool pzBarChart1D::getSpecs(pzObjectSpecs* /*specs*/) { return false; }

// The constructor runs this before it knows the call's appearance, so the series gap set here
// follows the stacked flag of that moment and is read again from the call later.
void pzBarChart1D::resetFields() {
    deleteItems();
    deleteBarVectors();
    categoryGapPercent = kDefaultCategoryGapPercent;
    seriesGapPercent = getDefaultSeriesGapPercent();
    depthPercent = kDefaultDepthPercent;
    barWidthDC = 0.0f;
    categoryGapDC = 0.0f;
    seriesGapDC = 0.0f;
    doForceIntegerBarWidth = kDefaultDoForceIntegerBarWidth;
    useRelativeDepth = kDefaultUseRelativeDepth;
    showConnectingLines = kDefaultShowConnectingLines;
    doSplitColors = kDefaultDoSplitColors;
}

void pzBarChart1D::setDefaults() {
    pzBaseChart::setDefaults();
    resetFields();
}

// A null source resets the chart to its defaults. An error while the base part is copied ends the
// copy before a bar field is touched.
void pzBarChart1D::set(const pzBarChart1D* other) {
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
    try {
        barLeftDC = other->barLeftDC;
        barTopDC = other->barTopDC;
        barRightDC = other->barRightDC;
        barBottomDC = other->barBottomDC;
    } catch (const std::exception&) {
        // The four vectors are emptied together because getBarRect tests the length of barLeftDC
        // alone before it indexes the others. After a half-finished copy it could read past the
        // end of a shorter one.
        deleteBarVectors();
        setError(pzError::kOutOfMemory, location(L"set", 1));
        return;
    }
    doForceIntegerBarWidth = other->doForceIntegerBarWidth;
    useRelativeDepth = other->useRelativeDepth;
    showConnectingLines = other->showConnectingLines;
    doSplitColors = other->doSplitColors;
}

// A null call or one of another function changes nothing. The fallbacks are the class defaults,
// not the chart's present settings.
void pzBarChart1D::assignOptions(pzAssign* call) {
    if (call == nullptr || call->getFnIndex() != pzFunction::kBarChartOptions) return;
    const std::int32_t at = call->getArgumentOffset();
    showConnectingLines = call->getBoolean(at, kDefaultShowConnectingLines);
    // A proportional chart stacks shares of 100 percent from 0: its reference stays there.
    setReferenceValue(getIsProportional() ? kDefaultReferenceValue : call->getDouble(at + 1, kDefaultReferenceValue));
    doSplitColors = call->getBoolean(at + 2, kDefaultDoSplitColors);
    doForceIntegerBarWidth = call->getBoolean(at + 3, kDefaultDoForceIntegerBarWidth);
}

// ---- queries ----

float pzBarChart1D::getDefaultSeriesGapPercent() const {
    // A gap of -100 percent moves a series back by one bar width, which puts the pieces of a stack
    // into one column.
    return getIsStacked() ? kDefaultStackedSeriesGapPercent : kDefaultSeriesGapPercent;
}

// Half a category gap precedes the first bar. With 2 series, bars and category gap 10 wide and no
// series gap, series 1 in slot 1 starts at 10 * 1.5 + 10 * (1 * 2 + 1) = 45. When stacked, a
// series gap of -10 cancels the series terms, so slot 1 starts at 15 + 10 = 25 for both series.
float pzBarChart1D::slotOffsetDC(std::int32_t s, double k) const {
    const auto n = static_cast<float>(getNumOfChartSeries());
    const auto fk = static_cast<float>(k);
    const auto fs = static_cast<float>(s);
    return categoryGapDC * (fk + 0.5f) + seriesGapDC * (fk * (n - 1.0f) + fs) + barWidthDC * (fk * n + fs);
}

// The item index serves as the category slot. placeCell asks through this virtual method, so an
// override moves the bars without a change to the placing code.
float pzBarChart1D::getIntervalOffsetDC(std::int32_t s, std::int32_t i) const { return slotOffsetDC(s, i); }

// A valid 0 has no height to paint and is therefore no bar value, although set-up still gives it a
// cell.
bool pzBarChart1D::isValidBarValue(std::int32_t s, std::int32_t i) const {
    return isValidValue(s, 1, i) && std::fabs(getValue(s, 1, i)) > pzMath::kEpsilon;
}

// A value equal to the reference goes with the values above it. On an unreversed vertical axis
// with reference 0, 5 gives bottom and -5 gives top; reversing the axis swaps the two.
std::int16_t pzBarChart1D::getBarDirection(std::int32_t s, std::int32_t i) const {
    const double v = getValue(s, 1, i);
    const double ref = getReferenceValue();
    if (getIsHorizontal()) {
        const bool right = getDoReverseXScaling() ? v < ref : !(v < ref);
        return right ? pzAlignment::kBarDirectionRight : pzAlignment::kBarDirectionLeft;
    }
    const bool bottom = getDoReverseYScaling() ? v < ref : !(v < ref);
    return bottom ? pzAlignment::kBarDirectionBottom : pzAlignment::kBarDirectionTop;
}

// The gap that counts is the one between neighbouring bars: the category gap where a category is
// one column, the series gap otherwise. Three series side by side with bars 4 wide and no gap turn
// the flag on; two such series leave it off.
std::int16_t pzBarChart1D::calculateMetricsFlag() const {
    // Thin bars and gaps lose their rhythm when every edge snaps to a whole pixel.
    const std::int32_t n = getNumOfChartSeries();
    const std::int32_t m = getMaxNumOfItems();
    bool on = false;
    if (getIsStacked() || n == 1)
        on = barWidthDC < 5.0f && categoryGapDC < 5.0f && m > 2;
    else
        on = barWidthDC < 5.0f && seriesGapDC < 5.0f && n > 2;
    return on ? pzLayer::kOn : pzLayer::kOff;
}

// The result is a bit mask: 1 for fills, 2 for borders, 3 for both and 0 when there is nothing to
// draw.
std::int16_t pzBarChart1D::getDrawingFlag(std::int32_t k) const {
    return static_cast<std::int16_t>((hasFills(k) ? 1 : 0) + (hasBorders(k) ? 2 : 0));
}

// With split colours, series 1 uses index 3 below the reference and index 2 at or above it, so two
// style entries belong to a series.
std::int32_t pzBarChart1D::styleIndex(std::int32_t s, double v) const {
    if (!doSplitColors) return s;
    return v < getReferenceValue() ? 2 * s + 1 : 2 * s;
}

bool pzBarChart1D::isPaintedValue(std::int32_t s, std::int32_t i) const {
    return i < getNumOfItems(s) && isValidBarValue(s, i);
}

// Both factors are widened before they are multiplied, so a large chart doesn't overflow 32 bits.
// With a longest series of 4 items, series 2 and item 1 give cell 9; a shorter series leaves the
// end of its row unused.
std::size_t pzBarChart1D::cell(std::int32_t s, std::int32_t i) const {
    return static_cast<std::size_t>(s) * static_cast<std::size_t>(getMaxNumOfItems()) + static_cast<std::size_t>(i);
}

// The length test matters when createBarVectors has failed: the flag is then already set, but
// there are no edges to read.
bool pzBarChart1D::hasBarItem(std::int32_t s, std::int32_t i) const {
    // Set-up places an item in every cell of a valid value, and only there.
    return hasItems && s >= 0 && s < getNumOfChartSeries() && i >= 0 && i < getNumOfItems(s) &&
           cell(s, i) < barLeftDC.size() && isValidValue(s, 1, i);
}

// The caller owns the new item, and a cell without a valid value gives null. The item reflects the
// edges and styles at the time of the call.
std::unique_ptr<pzBarChartItem> pzBarChart1D::makeBarItem(std::int32_t s, std::int32_t i) const {
    if (!hasBarItem(s, i)) return nullptr;
    const std::array<float, 4> rect = getBarRect(s, i);
    if (hasDepth())
        return std::make_unique<pzBarChartItem3D>(getUserSettings(), rect.data(), getBarDirection(s, i),
                                                  getBarStyle(s), getDepthInfo(), 0.0f, 0.0f);
    return std::make_unique<pzBarChartItem2D>(getUserSettings(), rect.data(), getBarDirection(s, i), getBarStyle(s));
}

// Negative indices and cells past the end give a zero rectangle. An item index must stay below the
// longest series' length, since a larger one lands in the next series' row.
std::array<float, 4> pzBarChart1D::getBarRect(std::int32_t s, std::int32_t i) const {
    const std::size_t k = cell(s, i);
    if (s < 0 || i < 0 || k >= barLeftDC.size()) return {0.0f, 0.0f, 0.0f, 0.0f};
    return {barLeftDC[k], barTopDC[k], barRightDC[k], barBottomDC[k]};
}

// ---- set-up ----

void pzBarChart1D::setUp() {
    setUpBasics();
    if (isError()) return;
    setUpComponents();
    if (isError()) return;
    setUpIntervalValues();
    setUpBarDimensions();
    if (isError()) return;
    if (getIsStacked())
        setUpStackedBarItems();
    else
        setUpBarItems();
}

// Works out the bar width for the given plot bounds just to derive the depth from it; no cell is
// placed. setUp computes the dimensions again for the bounds it finds.
void pzBarChart1D::setUpRelativeDepth(const float* plotBounds) {
    if (!useRelativeDepth) return;
    setPlotBounds(plotBounds);
    setUpBasics();
    if (isError()) return;
    setUpIntervalValues();
    setUpBarDimensions();
}

void pzBarChart1D::setUpBarDimensions() { applyBarDimensions(getMaxNumOfItems(), 1); }

// Lengths are first summed in units of one bar width. Four categories of 2 series with a category
// gap of 100 and a series gap of 0 percent need 4 + 0 + 8 = 12 units, so an axis 600 long with a
// range of 4 gives bars and category gaps of 50. Stacking 2 series adds -4 units, which leaves 8:
// one bar and one gap per category.
void pzBarChart1D::applyBarDimensions(double c, int errorNumber, bool writeSteps) {
    const std::int32_t n = getNumOfChartSeries();
    const auto categoryUnits = static_cast<float>(c * static_cast<double>(categoryGapPercent) * 0.01);
    const auto seriesUnits = static_cast<float>(c * static_cast<double>(n - 1) * seriesGapPercent * 0.01);
    const auto barUnits = static_cast<float>(static_cast<double>(n) * c);
    const float units = categoryUnits + seriesUnits + barUnits;
    if (writeSteps) {
        pzLogFile::write(L"numOfChartSeries: ", n);
        pzLogFile::write(L"numOfCategories: ", c);
        pzLogFile::write(L"sumOfCategoryGaps: ", categoryUnits);
        pzLogFile::write(L"sumOfSeriesGaps: ", seriesUnits);
    }
    // The sum can vanish with no categories, and also when negative gaps use up the bars: 2 series
    // with a category gap of 0 and a series gap of -200 percent give -2c + 2c = 0.
    if (units < pzMath::kEpsilon) {
        setError(pzError::kDivisionByZero, location(L"setUpBarDimensions", errorNumber));
        return;
    }
    // Fits the bars to the axis range: 4 categories on a range of 8 give 0.5 and bars half as
    // wide. Without a scaling, or with a range close to 0, the factor stays 1.
    double f = 1.0;
    if (const pzAxisScaling* intervals = getIntervalScaling()) {
        const double d = intervals->getMaxUC() - intervals->getMinUC();
        if (std::fabs(d) > pzMath::kEpsilon) f = c / d;
    }
    barWidthDC = static_cast<float>(f * getIntervalAxisLengthDC() / units);
    categoryGapDC = categoryGapPercent * 0.01f * barWidthDC;
    seriesGapDC = seriesGapPercent * 0.01f * barWidthDC;
    if (writeSteps) {
        pzLogFile::write(L"scalingFactor: ", f);
        pzLogFile::write(L"c: ", units);
        pzLogFile::write(L"getIntervalAxisLengthDC(): ", getIntervalAxisLengthDC());
        pzLogFile::write(L"getIntervalWidthDC(): ", getIntervalWidthDC());
        pzLogFile::write(L"barWidthDC: ", barWidthDC);
        pzLogFile::write(L"categoryGapDC: ", categoryGapDC);
        pzLogFile::write(L"seriesGapDC: ", seriesGapDC);
    }
    if (useRelativeDepth) {
        // The same depth is used in x and y. A bar width of 50 at 100 percent gives about 35.36
        // each way, a diagonal of about 50.
        const float t = barWidthDC * 0.007071f * depthPercent;
        setDepth(t, t);
    }
}

// Allocates no item. The flag lets hasBarItem say yes once the edges exist, so the edge vectors
// have to be created as well.
void pzBarChart1D::createItems() {
    deleteItems();
    hasItems = true;
}

// Cells start as zero rectangles and stay so where no valid value is placed. If memory runs out,
// the four vectors are emptied together to keep their lengths equal.
void pzBarChart1D::createBarVectors() {
    try {
        deleteBarVectors();
        const std::size_t size =
            static_cast<std::size_t>(getNumOfChartSeries()) * static_cast<std::size_t>(getMaxNumOfItems());
        barLeftDC.assign(size, 0.0f);
        barTopDC.assign(size, 0.0f);
        barRightDC.assign(size, 0.0f);
        barBottomDC.assign(size, 0.0f);
    } catch (const std::exception&) {
        deleteBarVectors();
        setError(pzError::kOutOfMemory, location(L"createBarVectors", 1));
    }
}

void pzBarChart1D::deleteItems() { hasItems = false; }

void pzBarChart1D::deleteBarVectors() {
    barLeftDC.clear();
    barTopDC.clear();
    barRightDC.clear();
    barBottomDC.clear();
}

void pzBarChart1D::placeCell(std::int32_t s, std::int32_t i, float start, float valueDC, float baseDC, double w) {
    const float offset = getIntervalOffsetDC(s, i);
    float rect[4] = {0.0f, 0.0f, 0.0f, 0.0f};   // left, top, right, bottom
    const bool horizontal = getIsHorizontal();
    // Category edges.
    const int nearCat = horizontal ? 1 : 0;
    const int farCat = horizontal ? 3 : 2;
    // A reversed axis runs towards smaller coordinates, so the offset is taken off and the bar is
    // laid out backwards. With start 100, offset 5 and width 10 the edges are 105 and 115, or 85
    // and 95 when reversed.
    if (horizontal ? getDoReverseYScaling() : getDoReverseXScaling()) {
        rect[farCat] = start - offset;
        rect[nearCat] = rect[farCat] - barWidthDC;
    } else {
        rect[nearCat] = start + offset;
        rect[farCat] = rect[nearCat] + barWidthDC;
    }
    // Value edges: the value end goes to the far edge when it grows with the device.
    const int nearVal = horizontal ? 0 : 1;
    const int farVal = horizontal ? 2 : 3;
    const bool reversed = horizontal ? getDoReverseXScaling() : getDoReverseYScaling();
    const bool above = w >= getReferenceValue();
    // Being below the reference and a reversed axis cancel each other out. On an unreversed
    // vertical axis with the base at 200, a higher value mapped to 260 becomes the bottom edge,
    // and a lower one mapped to 150 the top edge.
    const bool valueFar = above != reversed;
    rect[valueFar ? farVal : nearVal] = valueDC;
    rect[valueFar ? nearVal : farVal] = baseDC;

    const std::size_t k = cell(s, i);
    barLeftDC[k] = rect[0];
    barTopDC[k] = rect[1];
    barRightDC[k] = rect[2];
    barBottomDC[k] = rect[3];
    calculateImageStackValueDC(s, i);
}

void pzBarChart1D::setUpBarItems() {
    pzAxisScaling* intervals = getIntervalScaling();
    pzAxisScaling* values = getValueScaling();
    // Without both scalings nothing is placed and no error is set; existing cells stay as they
    // were.
    if (intervals == nullptr || values == nullptr) return;
    const auto start = static_cast<float>(intervals->mapValue(getIntervalStartUC()));
    const auto refDC = static_cast<float>(values->mapValue(getReferenceValue()));
    createItems();
    if (isError()) return;
    createBarVectors();
    if (isError()) return;
    try {
        for (std::int32_t s = 0; s < getNumOfChartSeries(); ++s) {
            for (std::int32_t i = 0; i < getNumOfItems(s); ++i) {
                // A skipped cell keeps its zero rectangle, and hasBarItem denies it an item.
                if (!isValidValue(s, 1, i)) continue;
                const double v = getValue(s, 1, i);
                placeCell(s, i, start, static_cast<float>(values->mapValue(v)), refDC, v);
                if (isError()) return;
            }
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"setUpBarItems", 1));
    }
}

void pzBarChart1D::setUpStackedBarItems() {
    pzAxisScaling* intervals = getIntervalScaling();
    pzAxisScaling* values = getValueScaling();
    if (intervals == nullptr || values == nullptr) return;
    const auto start = static_cast<float>(intervals->mapValue(getIntervalStartUC()));
    const double ref = getReferenceValue();
    createItems();
    if (isError()) return;
    createBarVectors();
    if (isError()) return;
    try {
        const std::int32_t n = getNumOfChartSeries();
        for (std::int32_t i = 0; i < getMaxNumOfItems(); ++i) {
            const auto base = static_cast<float>(values->mapValue(ref));
            // Pieces on the two sides of the reference stack up separately. Stacked values of 3,
            // -2 and 7 give bars from the reference to 3, from the reference to -2 and from 3 to
            // 7. Both ends start anew for a category, which is why the item loop is the outer one.
            float positiveEnd = base;
            float negativeEnd = base;
            for (std::int32_t s = 0; s < n; ++s) {
                if (i >= getNumOfItems(s) || !isValidValue(s, 1, i)) continue;
                const double w = getIsProportional() ? getProportionalValue(s, i) : getStackedValue(s, i);
                const auto p = static_cast<float>(values->mapValue(w));
                float& runningEnd = w >= ref ? positiveEnd : negativeEnd;
                placeCell(s, i, start, p, runningEnd, w);
                // Moved on after the cell is placed, since placeCell takes the old end as the base
                // of this piece.
                runningEnd = p;
                if (isError()) return;
            }
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"setUpStackedBarItems", 1));
    }
}

// Runs once per placed cell. A paint that is null or no texture fails the cast and is left alone,
// as is a texture without a stack value.
void pzBarChart1D::calculateImageStackValueDC(std::int32_t s, std::int32_t i) {
    const std::int32_t k = styleIndex(s, getValue(s, 1, i));
    // The style registry lends its paints; the stack length is the one part of a texture
    // that follows the chart's scaling, so it is set here for the item to size its anchor.
    auto* texture = dynamic_cast<pzTexturePaintOLD*>(const_cast<pzPaintOLD*>(getFillPaint(k, i)));
    const pzAxisScaling* values = getValueScaling();
    if (texture == nullptr || values == nullptr || !texture->hasStackValueUC()) return;
    // The length is the distance between the mapped stack value and the mapped 0, made positive
    // for axes that run backwards. If 10 maps to 300 and 0 to 100, the stack is 200 long.
    texture->setStackValueDC(static_cast<float>(
        std::fabs(values->mapValue(texture->getStackValueUC()) - values->mapValue(0.0))));
}

void pzBarChart1D::dump(std::int16_t level, const std::wstring& path) const { dumpBars(level, path, nullptr); }

void pzBarChart1D::dumpBars(std::int16_t level, const std::wstring& path, const IntervalFields* intervals) const {
    if (level == 0)
        return;
    // typeid of the object gives the class it really has, so a derived chart that dumps through
    // here appears under its own type in the path.
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, getClassName());
    pzLogFile::write(L"float categoryGapPercent: ", categoryGapPercent);
    pzLogFile::write(L"float seriesGapPercent: ", seriesGapPercent);
    pzLogFile::write(L"float depthPercent: ", depthPercent);
    if (intervals != nullptr)
        pzLogFile::write(L"float mIntervalWidthDC: ", intervals->widthDC);
    pzLogFile::write(L"float barWidthDC: ", barWidthDC);
    pzLogFile::write(L"float categoryGapDC: ", categoryGapDC);
    pzLogFile::write(L"float seriesGapDC: ", seriesGapDC);
    pzLogFile::write(L"barLeftDC: ", barLeftDC);
    pzLogFile::write(L"barTopDC: ", barTopDC);
    pzLogFile::write(L"barRightDC: ", barRightDC);
    pzLogFile::write(L"barBottomDC: ", barBottomDC);
    pzLogFile::write(L"bool doForceIntegerBarWidth: ", doForceIntegerBarWidth);
    pzLogFile::write(L"bool useRelativeDepth: ", useRelativeDepth);
    pzLogFile::write(L"bool showConnectingLines: ", showConnectingLines);
    pzLogFile::write(L"bool doSplitColors: ", doSplitColors);
    if (intervals != nullptr)
        pzLogFile::write(L"double mMinIntervalValueUC: ", intervals->minValueUC);
    // The base fields are written inside the same indent and under the extended path; the indent
    // is undone after them.
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
