/*
 * Builds the category line chart from its script call and maps the data to drawing positions.
 * After the base steps, setUp fills one vector of category positions and one matrix of value
 * positions, in which row 0 holds the reference position and row s + 1 belongs to series s. From
 * these, setUpSeriesPolygon copies one series at a time into the shared x and y vectors, swapping
 * the axes for a horizontal chart. The next series overwrites those vectors, so they must be used
 * up first. setUpSinglePoint reads the matrix directly and does not depend on them.
 */
#include "chart/types/line/pzLineChart1D.h"

#include "base/pzLogFile.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <exception>
#include <typeinfo>

using Trelvin::pzDataConstants;

pzLineChart1D::pzLineChart1D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    // The base defaults are enough here, because the vectors that the class's own setDefaults also
    // clears are still empty.
    pzBaseChart::setDefaults();
    assignAppearance(call);
    // The filter has to follow assignAppearance, otherwise flags this chart type does not support
    // would stay set. The stacked and symbol flags are read further down in their filtered state.
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kLineChart1D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(1);
    setHasReferenceValue(getIsStacked());
    setReferenceValue(kDefaultReferenceValue);
    setDoShiftIntervalValues(call->getBoolean(call->getArgumentOffset(), false));
    setDefaultLegendMarkerType(getHasSymbol() ? kMarkerTypeLine + kMarkerTypeSymbol : kMarkerTypeLine);
}

// A null source is allowed: set then falls back to the defaults.
pzLineChart1D::pzLineChart1D(const pzLineChart1D* other) {
    setClassName(kClassName);
    set(other);
}

pzLineChart1D::~pzLineChart1D() = default;

std::int16_t pzLineChart1D::getID() const {
    return pzChartKind::kLineChart1D;
}

bool pzLineChart1D::getSpecs(pzObjectSpecs* /*specs*/) {
    return false;
}

void pzLineChart1D::setDefaults() {
    pzBaseChart::setDefaults();
    mXDC.clear();
    mYDC.clear();
    deletePolygonVectors();
}

// If copying the base fails, the method returns before the vectors are touched, and they keep
// their former contents.
void pzLineChart1D::set(const pzLineChart1D* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    if (isError())
        return;
    mXDC = other->mXDC;
    mYDC = other->mYDC;
    mIntervalValuesDC = other->mIntervalValuesDC;
    mPositiveValuesDC = other->mPositiveValuesDC;
    mNegativeValuesDC = other->mNegativeValuesDC;
}

void pzLineChart1D::assignOptions(pzAssign* call) {
    if (call == nullptr || call->getFnIndex() != pzFunction::kLineChartOptions)
        return;
    const std::int32_t at = call->getArgumentOffset();
    // An empty argument turns the reference value off. The value is set all the same, because
    // setUpPolygonVectors maps it into row 0 whether or not the flag is on.
    setHasReferenceValue(!call->isEmpty(at));
    setReferenceValue(call->getDouble(at, kDefaultReferenceValue));
}

// ---- set-up ----

void pzLineChart1D::setUp() {
    // The polygon vectors come last, since they need the item counts and both axis scalings. An
    // error in one step keeps the following ones from running.
    setUpBasics();
    if (isError())
        return;
    setUpComponents();
    if (isError())
        return;
    setUpPolygonVectors();
}

void pzLineChart1D::createPolygonVectors() {
    try {
        // The matrix has one row more than there are series, for the reference position: 2 series
        // of up to 4 items need 3 rows, or 12 cells. The counts are widened before the
        // multiplication.
        const auto m = static_cast<std::size_t>(getMaxNumOfItems());
        const auto n = static_cast<std::size_t>(getNumOfChartSeries());
        deletePolygonVectors();
        mIntervalValuesDC.assign(m, 0.0f);
        mPositiveValuesDC.assign(m * (n + 1), 0.0f);
        // Line charts never stack, so no series has negative values to place: those rows
        // stay empty (a 100,000-point series would clear 800 KB for nothing).
    } catch (const std::exception&) {
        // After a failure all three vectors are empty, which the bounds checks in
        // setUpSeriesPolygon and setUpSinglePoint can cope with; a half-filled set is never left
        // behind.
        deletePolygonVectors();
        setError(pzError::kOutOfMemory, location(L"createPolygonVectors", 1));
    }
}

void pzLineChart1D::deletePolygonVectors() {
    mIntervalValuesDC.clear();
    mPositiveValuesDC.clear();
    mNegativeValuesDC.clear();
}

void pzLineChart1D::setUpPolygonVectors() {
    const std::int32_t n = getNumOfChartSeries();
    const std::int32_t m = getMaxNumOfItems();
    createPolygonVectors();
    if (isError())
        return;
    pzAxisScaling* intervals = getIntervalScaling();
    pzAxisScaling* values = getValueScaling();
    if (intervals == nullptr || values == nullptr)
        return;   // no axes: nothing can be placed
    // Categories are consecutive numbers from the first category value on.
    const double first = getValue(0, 0, 0);
    const auto um = static_cast<std::size_t>(m);
    for (std::size_t i = 0; i < um; ++i)
        mIntervalValuesDC[i] = static_cast<float>(intervals->mapValue(first + static_cast<double>(i)));
    const auto reference = static_cast<float>(values->mapValue(getReferenceValue()));
    // Row 0 must be complete before the series loop, which copies from it.
    for (std::size_t i = 0; i < um; ++i)
        mPositiveValuesDC[i] = reference;
    for (std::int32_t s = 0; s < n; ++s) {
        const std::int32_t items = getNumOfItems(s);
        for (std::int32_t i = 0; i < m; ++i) {
            // An invalid item leaves its cell at 0, which is no marker for a missing value;
            // readers have to ask isValidItem.
            if (!isValidItem(s, i))
                continue;
            // With m = 5, item 2 of series 1 lies in cell (1 + 1) * 5 + 2 = 12.
            const auto cell = static_cast<std::size_t>((s + 1) * m + i);
            // An item past the end of the series that still counts as valid takes the reference
            // position of its column.
            mPositiveValuesDC[cell] = i < items ? static_cast<float>(values->mapValue(getValue(s, 1, i)))
                                                : mPositiveValuesDC[static_cast<std::size_t>(i)];
        }
    }
}

void pzLineChart1D::createSinglePolygonVectors(std::int32_t count) {
    try {
        // A negative count is treated as zero and gives empty vectors.
        mXDC.assign(static_cast<std::size_t>(count < 0 ? 0 : count), 0.0f);
        mYDC.assign(mXDC.size(), 0.0f);
    } catch (const std::exception&) {
        deleteSinglePolygonVectors();
        setError(pzError::kOutOfMemory, location(L"createSinglePolygonVectors", 1));
    }
}

void pzLineChart1D::deleteSinglePolygonVectors() {
    mXDC.clear();
    mYDC.clear();
}

void pzLineChart1D::setUpSeriesPolygon(std::int32_t s) {
    const std::int32_t items = getNumOfItems(s);
    createSinglePolygonVectors(items);
    if (isError())
        return;
    const std::int32_t m = getMaxNumOfItems();
    const bool horizontal = getIsHorizontal();
    const auto rows = mPositiveValuesDC.size();
    // A skipped item stays at (0, 0) in both vectors, so callers must go by validity and not by
    // the coordinates.
    for (std::int32_t i = 0; i < items; ++i) {
        const auto cell = static_cast<std::size_t>((s + 1) * m + i);
        const auto k = static_cast<std::size_t>(i);
        // Vectors of an earlier set-up (or none) must never be read past their end.
        if (!isValidItem(s, i) || cell >= rows || k >= mIntervalValuesDC.size())
            continue;
        const float category = mIntervalValuesDC[k];
        const float value = mPositiveValuesDC[cell];
        mXDC[k] = horizontal ? value : category;
        mYDC[k] = horizontal ? category : value;
    }
}

// The row offset is the start of the series' row, m * (s + 1). Reading the matrix keeps the point
// free of any shadow shift applied to the x and y vectors.
void pzLineChart1D::setUpSinglePoint(std::int32_t /*s*/, std::int32_t i, std::int32_t rowOffset, double /*reference*/,
                                     float* point) const {
    // A negative index becomes a very large unsigned number and fails the bounds tests below,
    // which then give 0.
    const auto k = static_cast<std::size_t>(i);
    const auto cell = static_cast<std::size_t>(rowOffset + i);
    const float category = k < mIntervalValuesDC.size() ? mIntervalValuesDC[k] : 0.0f;
    const float value = cell < mPositiveValuesDC.size() ? mPositiveValuesDC[cell] : 0.0f;
    point[0] = getIsHorizontal() ? value : category;
    point[1] = getIsHorizontal() ? category : value;
}

bool pzLineChart1D::doShowItem(std::int32_t s, std::int32_t i) const {
    if (!isValidItem(s, i))
        return false;
    double item[2] = {0.0, 0.0};
    // The item holds the category first and the value second. Axis 0 is x and axis 1 is y, so a
    // horizontal chart tests the value against x and the category against y.
    getItem(s, i, item);
    if (getIsHorizontal())
        return isVisibleValue(0, item[1]) && isVisibleValue(1, item[0]);
    return isVisibleValue(0, item[0]) && isVisibleValue(1, item[1]);
}

// Level 0 writes nothing. The indent raised here has to be lowered again after the base class has
// written its part.
void pzLineChart1D::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"xDC: ", mXDC);
    pzLogFile::write(L"yDC: ", mYDC);
    pzLogFile::write(L"intervalValuesDC: ", mIntervalValuesDC);
    pzLogFile::write(L"positiveValuesDC: ", mPositiveValuesDC);
    pzLogFile::write(L"negativeValuesDC: ", mNegativeValuesDC);
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
