/*
 * Turns the series of a category area chart into device coordinates. setUp fills shared tables:
 * the category positions and, for positive and negative values, a reference row followed by one
 * row per series. setUpAnySeriesPolygon then cuts the closed polygon of a single series out of
 * those tables into mXDC and mYDC, which the next series overwrites. setUpSinglePoint and
 * setUpSingleMidPoint read label points from the same tables. The tables depend on the scalings,
 * the stacking and the reference value, so setUp has to run again after a change to these.
 */
#include "chart/types/area/pzAreaChart1D.h"

#include "base/pzLogFile.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzTexturePaintOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <typeinfo>

using Trelvin::pzAlignment;
using Trelvin::pzDataConstants;

pzAreaChart1D::pzAreaChart1D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    pzBaseChart::setDefaults();
    deletePolygonVectors();
    deleteSinglePolygonVectors();
    mUseLineStyles = kDefaultUseLineStyles;
    // The appearance has to be assigned before the code below asks getHasSymbol and getIsStacked
    // to choose the legend marker and the default label location.
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kAreaChart1D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(1);
    setHasReferenceValue(true);
    setReferenceValue(kDefaultReferenceValue);
    setDoShiftIntervalValues(call->getBoolean(call->getArgumentOffset(), false));
    setDefaultLegendMarkerType(getHasSymbol() ? kMarkerTypeArea + kMarkerTypeSymbol : kMarkerTypeArea);
    if (getIsStacked())
        setDefaultLabelLocation(pzAlignment::kCenterCenter);
}

pzAreaChart1D::pzAreaChart1D(const pzAreaChart1D* other) {
    setClassName(kClassName);
    set(other);
}

pzAreaChart1D::~pzAreaChart1D() = default;

std::int16_t pzAreaChart1D::getID() const {
    return pzChartKind::kAreaChart1D;
}

bool pzAreaChart1D::getSpecs(pzObjectSpecs* /*specs*/) {
    return false;
}

void pzAreaChart1D::setDefaults() {
    pzBaseChart::setDefaults();
    deletePolygonVectors();
    deleteSinglePolygonVectors();
    mUseLineStyles = kDefaultUseLineStyles;
}

void pzAreaChart1D::set(const pzAreaChart1D* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    // A failed base copy ends here, with this object's own options and device values left as they
    // were.
    if (isError())
        return;
    mUseLineStyles = other->mUseLineStyles;
    mXDC = other->mXDC;
    mYDC = other->mYDC;
    mIntervalValuesDC = other->mIntervalValuesDC;
    mPositiveValuesDC = other->mPositiveValuesDC;
    mNegativeValuesDC = other->mNegativeValuesDC;
}

void pzAreaChart1D::assignOptions(pzAssign* call) {
    if (call == nullptr || call->getFnIndex() != pzFunction::kAreaChartOptions)
        return;
    // The options follow each other from the argument offset: line styles, reference value,
    // splitting. The second depends on getIsProportional, so the appearance must be known before
    // this runs.
    const std::int32_t at = call->getArgumentOffset();
    mUseLineStyles = call->getBoolean(at, false);
    // Proportional areas are shares of their stack and always grow from 0.
    setReferenceValue(getIsProportional() ? kDefaultReferenceValue : call->getDouble(at + 1, kDefaultReferenceValue));
    setDoSplitStackedValues(call->getBoolean(at + 2, kDefaultDoSplitStackedValues));
}

// ---- rows of device values ----

void pzAreaChart1D::setUp() {
    setUpBasics();
    if (isError())
        return;
    if (getIsStacked())
        setUpStackedPolygonVectors();
    else
        setUpPolygonVectors();
}

void pzAreaChart1D::deletePolygonVectors() {
    mIntervalValuesDC.clear();
    mPositiveValuesDC.clear();
    mNegativeValuesDC.clear();
}

void pzAreaChart1D::deleteSinglePolygonVectors() {
    mXDC.clear();
    mYDC.clear();
}

// Each value vector is a flat table with m cells per row. Row 0 stays on the reference line and
// row s + 1 holds the outer edge of series s: 3 series of 4 items need 16 cells, and the row of
// series 1 starts at cell 8. All cells start on the reference line, so one that setUpRows skips
// stays there.
void pzAreaChart1D::createPolygonVectors() {
    try {
        pzAxisScaling* values = getValueScaling();
        const float reference = values ? static_cast<float>(values->mapValue(getReferenceValue())) : 0.0f;
        const auto m = static_cast<std::size_t>(getMaxNumOfItems());
        const auto rows = static_cast<std::size_t>(getNumOfChartSeries()) + 1;
        mIntervalValuesDC.assign(m, reference);
        mPositiveValuesDC.assign(m * rows, reference);
        mNegativeValuesDC.assign(m * rows, reference);
    } catch (const std::exception&) {
        deletePolygonVectors();
        setError(pzError::kOutOfMemory, location(L"createPolygonVectors", 1));
    }
}

void pzAreaChart1D::setUpPolygonVectors() {
    setUpRows(false);
}

void pzAreaChart1D::setUpStackedPolygonVectors() {
    setUpRows(true);
}

double pzAreaChart1D::stackValue(std::int32_t s, std::int32_t i) const {
    return getIsProportional() ? getProportionalValue(s, i) : getStackedValue(s, i);
}

void pzAreaChart1D::setUpRows(bool stacked) {
    createPolygonVectors();
    if (isError())
        return;
    pzAxisScaling* intervals = getIntervalScaling();
    pzAxisScaling* values = getValueScaling();
    // Without both scalings the tables keep their starting values and no error is set.
    if (intervals == nullptr || values == nullptr)
        return;
    const std::int32_t n = getNumOfChartSeries();
    const std::int32_t m = getMaxNumOfItems();
    const double first = getValue(0, 0, 0);
    // Categories lie exactly 1 apart, counted from the interval value of the very first item: if
    // that is 5, item 3 is mapped at 8.
    for (std::int32_t i = 0; i < m; ++i)
        mIntervalValuesDC[static_cast<std::size_t>(i)] = static_cast<float>(intervals->mapValue(first + i));
    const double r = getReferenceValue();
    const float R = static_cast<float>(values->mapValue(r));
    const bool split = getDoSplitStackedValues();
    auto at = [m](std::int32_t row, std::int32_t i) { return static_cast<std::size_t>(row * m + i); };
    for (std::int32_t s = 0; s < n; ++s) {
        const std::int32_t k = getNumOfItems(s);
        for (std::int32_t i = 0; i < m; ++i) {
            if (!isValidItem(s, i))
                continue;
            std::vector<float>& P = mPositiveValuesDC;
            std::vector<float>& N = mNegativeValuesDC;
            if (!stacked) {
                if (i < k)
                    P[at(s + 1, i)] = isValidValue(s, 1, i) ? static_cast<float>(values->mapValue(getValue(s, 1, i))) : R;
                else
                    P[at(s + 1, i)] = P[at(0, i)];
            } else if (i >= k) {
                // A series that has already ended repeats the row below it in both tables, which
                // gives it no thickness and keeps the stack's edges for the next series.
                P[at(s + 1, i)] = P[at(s, i)];
                N[at(s + 1, i)] = N[at(s, i)];
            } else {
                const double v = stackValue(s, i);
                const auto V = static_cast<float>(values->mapValue(v));
                if (!split) {
                    // Without splitting there is a single edge, stored in both tables so that a
                    // later lookup finds the same position in either.
                    P[at(s + 1, i)] = V;
                    N[at(s + 1, i)] = V;
                } else if (v >= r) {
                    // A split value moves the edge on its own side of the reference and carries
                    // the other edge up unchanged. With r = 0, a total of 3 for series 0 and -2
                    // for series 1 leave row 2 with the position of 3 in P and of -2 in N, so the
                    // next series finds both edges directly below it.
                    P[at(s + 1, i)] = V;
                    N[at(s + 1, i)] = N[at(s, i)];
                } else {
                    P[at(s + 1, i)] = P[at(s, i)];
                    N[at(s + 1, i)] = V;
                }
            }
            calculateImageStackValueDC(s, i);
        }
    }
}

void pzAreaChart1D::calculateImageStackValueDC(std::int32_t s, std::int32_t i) {
    const pzPaintOLD* paint = getFillPaint(s, i);
    if (paint == nullptr || paint->getID() != pzPaintOLD::kTexture)
        return;
    // The picture paint belongs to the style registry; the chart type gives it the height of
    // one stacked picture before any polygon is drawn.
    auto* texture = dynamic_cast<pzTexturePaintOLD*>(const_cast<pzPaintOLD*>(paint));
    pzAxisScaling* values = getValueScaling();
    if (texture == nullptr || values == nullptr || !texture->hasStackValueUC())
        return;
    // The height is the distance between two mapped values, so the sign is dropped and the axis
    // may run either way. If 0 maps to 300 and the stack value to 250, the height is 50.
    texture->setStackValueDC(
        static_cast<float>(std::fabs(values->mapValue(texture->getStackValueUC()) - values->mapValue(0.0))));
}

// ---- series polygons ----

void pzAreaChart1D::createSinglePolygonVectors(std::int32_t size) {
    try {
        pzAxisScaling* values = getValueScaling();
        const float reference = values ? static_cast<float>(values->mapValue(getReferenceValue())) : 0.0f;
        mXDC.assign(static_cast<std::size_t>(size < 0 ? 0 : size), reference);
        mYDC.assign(mXDC.size(), reference);
    } catch (const std::exception&) {
        deleteSinglePolygonVectors();
        setError(pzError::kOutOfMemory, location(L"createSinglePolygonVectors", 1));
    }
}

// getIsStacked decides inside the shared routine, so this and setUpStackedSeriesPolygon give the
// same result.
void pzAreaChart1D::setUpSeriesPolygon(std::int32_t s) {
    setUpAnySeriesPolygon(s);
}

void pzAreaChart1D::setUpStackedSeriesPolygon(std::int32_t s) {
    setUpAnySeriesPolygon(s);
}

// The outline runs forward along the outer edge and back along the lower one, so item i fills
// slots i and 2k - 1 - i. With k = 3, item 0 takes slots 0 and 5, item 1 takes 1 and 4, item 2
// takes 2 and 3. setUp must have filled the tables first, because the category positions are read
// from them directly.
void pzAreaChart1D::setUpAnySeriesPolygon(std::int32_t s) {
    const std::int32_t k = getNumOfItems(s);
    createSinglePolygonVectors(2 * k);
    if (k < 1 || isError())
        return;
    const std::int32_t m = getMaxNumOfItems();
    const bool stacked = getIsStacked();
    const bool horizontal = getIsHorizontal();
    const double r = getReferenceValue();
    const auto rows = mPositiveValuesDC.size();
    const float R = mPositiveValuesDC.empty() ? 0.0f : mPositiveValuesDC[0];
    for (std::int32_t i = 0; i < k && i < m; ++i) {
        const auto front = static_cast<std::size_t>(i);
        const auto back = static_cast<std::size_t>(2 * k - 1 - i);
        const float category = mIntervalValuesDC[front];
        float frontValue = R;
        float backValue = R;
        // A missing item lies on the reference line at its own category.
        if (isValidItem(s, i) && static_cast<std::size_t>((s + 1) * m + i) < rows) {
            const auto own = static_cast<std::size_t>((s + 1) * m + i);
            const auto below = static_cast<std::size_t>(s * m + i);
            if (!stacked) {
                frontValue = mPositiveValuesDC[own];
                backValue = mPositiveValuesDC[static_cast<std::size_t>(i)];
            } else if (stackValue(s, i) >= r) {
                // The side is chosen from the stacked total, as in setUpRows, so both edges come
                // from the table in which this series moved.
                frontValue = mPositiveValuesDC[own];
                backValue = mPositiveValuesDC[below];
            } else {
                frontValue = mNegativeValuesDC[own];
                backValue = mNegativeValuesDC[below];
            }
        }
        mXDC[front] = horizontal ? frontValue : category;
        mYDC[front] = horizontal ? category : frontValue;
        mXDC[back] = horizontal ? backValue : category;
        mYDC[back] = horizontal ? category : backValue;
    }
}

// rowOffset is the index of the row's first cell, not the row number: with 4 items per row, the
// outer edge of series 1 has offset 8. The array point needs room for two floats. An index outside
// the tables gives 0 instead of a read past their end.
void pzAreaChart1D::setUpSinglePoint(std::int32_t s, std::int32_t i, std::int32_t rowOffset, double reference,
                                     float* point) const {
    const bool negative = getIsStacked() && getValue(s, 1, i) < reference;
    const std::vector<float>& values = negative ? mNegativeValuesDC : mPositiveValuesDC;
    const auto k = static_cast<std::size_t>(i);
    const auto cell = static_cast<std::size_t>(rowOffset + i);
    const float category = k < mIntervalValuesDC.size() ? mIntervalValuesDC[k] : 0.0f;
    const float value = cell < values.size() ? values[cell] : 0.0f;
    point[0] = getIsHorizontal() ? value : category;
    point[1] = getIsHorizontal() ? category : value;
}

// Gives the point halfway between two edges of one item. Just the value coordinate is averaged,
// since the category is the same in both: edges at 40 and 100 give 70.
void pzAreaChart1D::setUpSingleMidPoint(std::int32_t s, std::int32_t i, std::int32_t rowA, std::int32_t rowB,
                                        double reference, float* point) const {
    float a[2];
    float b[2];
    setUpSinglePoint(s, i, rowA, reference, a);
    setUpSinglePoint(s, i, rowB, reference, b);
    point[0] = getIsHorizontal() ? 0.5f * (a[0] + b[0]) : a[0];
    point[1] = getIsHorizontal() ? a[1] : 0.5f * (a[1] + b[1]);
}

bool pzAreaChart1D::doShowItem(std::int32_t s, std::int32_t i) const {
    if (!isValidItem(s, i))
        return false;
    double item[2] = {0.0, 0.0};
    getItem(s, i, item);
    if (getIsProportional()) {
        // A proportional item is tested as its share of the larger side of the stack: 2 with sums
        // of 6 and -8 gives 2 / 8 = 0.25. A stack that sums to 0 gives 0, which avoids a division
        // by zero.
        const double sum = std::max(getPositiveStackedSum(i), std::fabs(getNegativeStackedSum(i)));
        item[1] = sum > 0.0 ? item[1] / sum : 0.0;
    }
    // Index 0 stands for the x axis and 1 for the y axis, so value and category trade places in a
    // horizontal chart.
    if (getIsHorizontal())
        return isVisibleValue(0, item[1]) && isVisibleValue(1, item[0]);
    return isVisibleValue(0, item[0]) && isVisibleValue(1, item[1]);
}

void pzAreaChart1D::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"bool useLineStyles: ", mUseLineStyles);
    pzLogFile::write(L"xDC: ", mXDC);
    pzLogFile::write(L"yDC: ", mYDC);
    pzLogFile::write(L"intervalValuesDC: ", mIntervalValuesDC);
    pzLogFile::write(L"positiveValuesDC: ", mPositiveValuesDC);
    pzLogFile::write(L"negativeValuesDC: ", mNegativeValuesDC);
    // The base part is written before the indent is taken back, so it appears beneath this class's
    // header.
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
