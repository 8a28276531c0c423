/*
 * Configures the category scatter chart from a script call and turns its data into device
 * coordinates for the drawing steps. setUp maps categories and values once into tables that cover
 * all series; setUpSeriesPoints then gathers one series from them into mXDC and mYDC. Those two
 * buffers are shared and hold only the series prepared last, so a drawing step must prepare its
 * own series first. Charts with their own x values bypass the tables and fill the same buffers
 * through prepareXYSeriesPoints. Failures are kept as the chart's error state, which callers test
 * between steps.
 */
#include "chart/types/scatter/pzScatterChart1D.h"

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

pzScatterChart1D::pzScatterChart1D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    // Together with emptyPoints this does the work of setDefaults. It has to come before the
    // appearance is assigned, or it would wipe out what the call asked for.
    pzBaseChart::setDefaults();
    emptyPoints();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kScatterChart1D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(1);
    setHasReferenceValue(false);
    setReferenceValue(kDefaultReferenceValue);
    // The first argument after the offset; false is the fallback handed to the reader.
    setDoShiftIntervalValues(call->getBoolean(call->getArgumentOffset(), false));
    setDefaultLegendMarkerType(kMarkerTypeSymbol);
    // A scatter chart is its symbols: they are on whatever the appearance said.
    setHasSymbol(true);
}

pzScatterChart1D::pzScatterChart1D(const pzScatterChart1D* other) {
    setClassName(kClassName);
    set(other);
}

pzScatterChart1D::~pzScatterChart1D() = default;

std::int16_t pzScatterChart1D::getID() const {
    return pzChartKind::kScatterChart1D;
}

bool pzScatterChart1D::getSpecs(pzObjectSpecs* /*specs*/) {
    return false;
}

void pzScatterChart1D::setDefaults() {
    pzBaseChart::setDefaults();
    emptyPoints();
}

void pzScatterChart1D::set(const pzScatterChart1D* other) {
    // A null source is no error: the chart goes back to its defaults.
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // The base part is copied first; if that leaves an error, the point vectors and the lines flag
    // stay as they were.
    setBase(other);
    if (isError())
        return;
    copyPoints(*other);
}

void pzScatterChart1D::copyPoints(const pzScatterChart1D& other) {
    mXDC = other.mXDC;
    mYDC = other.mYDC;
    mIntervalValuesDC = other.mIntervalValuesDC;
    mPositiveValuesDC = other.mPositiveValuesDC;
    mNegativeValuesDC = other.mNegativeValuesDC;
    mShowConnectingLines = other.mShowConnectingLines;
}

void pzScatterChart1D::emptyPoints() {
    deleteSeriesPointVectors();
    deletePointVectors();
    mShowConnectingLines = kDefaultShowConnectingLines;
}

void pzScatterChart1D::assignOptions(pzAssign* call) {
    // A call to another function leaves the current options untouched.
    if (call == nullptr || call->getFnIndex() != pzFunction::kScatterChartOptions)
        return;
    const std::int32_t at = call->getArgumentOffset();
    mShowConnectingLines = call->getBoolean(at, false);
    // Presence and value are kept apart: an explicit 0 gives a chart with a reference value of 0,
    // while an empty argument clears the flag and stores the default, which is also 0.
    setHasReferenceValue(!call->isEmpty(at + 1));
    setReferenceValue(call->getDouble(at + 1, kDefaultReferenceValue));
}

// ---- set-up ----

void pzScatterChart1D::setUp() {
    setUpBasics();
    if (isError())
        return;
    setUpComponents();
    if (isError())
        return;
    // Comes last because it reads the axis scalings and the item counts.
    setUpPointVectors();
}

void pzScatterChart1D::createPointVectors() {
    try {
        const auto n = static_cast<std::size_t>(getMaxNumOfItems());
        const auto m = static_cast<std::size_t>(getNumOfChartSeries());
        deletePointVectors();
        mIntervalValuesDC.assign(n, 0.0f);
        // The table has m + 1 rows of n cells: row 0 for the reference value, row s + 1 for series
        // s. With 4 items and 2 series that makes 12 cells, and series 1 starts at cell 8.
        mPositiveValuesDC.assign(n * (m + 1), 0.0f);
        mNegativeValuesDC.assign(n * (m + 1), 0.0f);
    } catch (const std::exception&) {
        // All three are emptied together, so no partly built set of tables survives a failed
        // allocation.
        deletePointVectors();
        setError(pzError::kOutOfMemory, location(L"createPointVectors", 1));
    }
}

void pzScatterChart1D::deletePointVectors() {
    mIntervalValuesDC.clear();
    mPositiveValuesDC.clear();
    mNegativeValuesDC.clear();
}

void pzScatterChart1D::setUpPointVectors() {
    const std::int32_t m = getNumOfChartSeries();
    const std::int32_t n = getMaxNumOfItems();
    createPointVectors();
    if (isError())
        return;
    pzAxisScaling* intervals = getIntervalScaling();
    pzAxisScaling* values = getValueScaling();
    if (intervals == nullptr || values == nullptr || n <= 0)
        return;   // no axes or no items: nothing can be placed
    // Categories lie one interval value apart from the first category value on.
    const double first = getValue(0, 0, 0);
    const auto un = static_cast<std::size_t>(n);
    // Only the first category value of the first series is read. If it is 1 and n is 4, the values
    // mapped are 1, 2, 3 and 4, whatever the later category values hold.
    for (std::size_t i = 0; i < un; ++i)
        mIntervalValuesDC[i] = static_cast<float>(intervals->mapValue(first + static_cast<double>(i)));
    // Mapped once and spread over row 0, from which the loop below takes its fallback.
    const auto reference = static_cast<float>(values->mapValue(getReferenceValue()));
    for (std::size_t i = 0; i < un; ++i)
        mPositiveValuesDC[i] = reference;
    for (std::int32_t s = 0; s < m; ++s) {
        const std::int32_t items = getNumOfItems(s);
        for (std::int32_t i = 0; i < n; ++i) {
            // Skipped cells keep the 0.0 they were created with, so readers must test isValidItem
            // before they trust a cell.
            if (!isValidItem(s, i))
                continue;
            const auto cell = static_cast<std::size_t>((s + 1) * n + i);
            // A series may be shorter than the longest one. A position past its end that still
            // counts as valid takes the reference position of that column instead of reading a
            // value that does not exist.
            mPositiveValuesDC[cell] = i < items ? static_cast<float>(values->mapValue(getValue(s, 1, i)))
                                                : mPositiveValuesDC[static_cast<std::size_t>(i)];
        }
    }
}

void pzScatterChart1D::createSeriesPointVectors(std::int32_t count) {
    try {
        deleteSeriesPointVectors();
        // A negative count is treated as zero, since the cast would otherwise turn it into a huge
        // size.
        mXDC.reserve(static_cast<std::size_t>(count < 0 ? 0 : count));
        // Capacity and not size: reserve leaves the size at 0, so the size would reserve nothing
        // for y.
        mYDC.reserve(mXDC.capacity());
    } catch (const std::exception&) {
        deleteSeriesPointVectors();
        setError(pzError::kOutOfMemory, location(L"createSeriesPointVectors", 1));
    }
}

void pzScatterChart1D::deleteSeriesPointVectors() {
    mXDC.clear();
    mYDC.clear();
}

// The valid points of one series in item order: a missing item is left out, so the
// connecting line runs straight from its previous valid neighbour to its next.
void pzScatterChart1D::setUpSeriesPoints(std::int32_t s) {
    const std::int32_t items = getNumOfItems(s);
    createSeriesPointVectors(items);
    if (isError())
        return;
    // The row length is the longest series' item count, not this series' own. With n = 5, a series
    // 1 of 3 items lies in cells 10 to 12; using 3 as the row length would read another row.
    const std::int32_t n = getMaxNumOfItems();
    const bool horizontal = getIsHorizontal();
    for (std::int32_t i = 0; i < items; ++i) {
        const auto cell = static_cast<std::size_t>((s + 1) * n + i);
        const auto k = static_cast<std::size_t>(i);
        // Vectors of an earlier set-up (or none) must never be read past their end.
        if (!isValidItem(s, i) || cell >= mPositiveValuesDC.size() || k >= mIntervalValuesDC.size())
            continue;
        const float category = mIntervalValuesDC[k];
        const float value = mPositiveValuesDC[cell];
        // A horizontal chart swaps the roles: the value runs along x and the category along y.
        mXDC.push_back(horizontal ? value : category);
        mYDC.push_back(horizontal ? category : value);
    }
}

void pzScatterChart1D::setUpSinglePoint(std::int32_t /*s*/, std::int32_t i, std::int32_t rowOffset,
                                        double /*reference*/, float* point) const {
    const auto k = static_cast<std::size_t>(i);
    const auto cell = static_cast<std::size_t>(rowOffset + i);
    // An index beyond the table gives 0.0 instead of a read past the end, which also covers tables
    // that were not filled. The caller is expected to have tested the item, as 0.0 cannot be told
    // from a real position.
    const float category = k < mIntervalValuesDC.size() ? mIntervalValuesDC[k] : 0.0f;
    const float value = cell < mPositiveValuesDC.size() ? mPositiveValuesDC[cell] : 0.0f;
    point[0] = getIsHorizontal() ? value : category;
    point[1] = getIsHorizontal() ? category : value;
}

void pzScatterChart1D::getShownPoint(std::int32_t s, std::int32_t i, float* point) const {
    // The offset selects row s + 1, the same row setUpSeriesPoints reads, so symbols and labels
    // sit on the line's points.
    setUpSinglePoint(s, i, getMaxNumOfItems() * (s + 1), getReferenceValue(), point);
}

// Items that are not valid are left out; items outside the axes stay, for the clip to cut.
void pzScatterChart1D::prepareXYSeriesPoints(std::int32_t s) {
    try {
        const std::int32_t items = getNumOfItems(s);
        // Done before the axes are looked up, so without axes the buffers are left empty and not
        // filled with the previous series.
        createSeriesPointVectors(items);
        if (isError())
            return;
        pzAxisScaling* xs = getIntervalScaling();
        pzAxisScaling* ys = getValueScaling();
        if (xs == nullptr || ys == nullptr)
            return;   // no axes: nothing can be placed
        for (std::int32_t i = 0; i < items; ++i) {
            if (!isValidItem(s, i))
                continue;
            appendSeriesPoint(static_cast<float>(xs->mapValue(getValue(s, 0, i))),
                              static_cast<float>(ys->mapValue(getValue(s, 1, i))));
        }
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"setUpSeriesPoints", 1));
    }
}

// The one place where the x/y path adds a point; both vectors grow together so that an index means
// the same point in each.
void pzScatterChart1D::appendSeriesPoint(float x, float y) {
    mXDC.push_back(x);
    mYDC.push_back(y);
}

// Stricter than the test for line points: an item outside the axes still bends the connecting line
// but gets no symbol or label.
bool pzScatterChart1D::doShowItem(std::int32_t s, std::int32_t i) const {
    if (!isValidItem(s, i))
        return false;
    // Read value by value: an item of a chart built on these points may carry more values.
    const double category = getValue(s, 0, i);
    const double value = getValue(s, 1, i);
    // Index 0 goes with the quantity drawn along x and index 1 with the one along y. For category
    // 3 and value 40 a horizontal chart tests 40 against 0 and 3 against 1.
    if (getIsHorizontal())
        return isVisibleValue(0, value) && isVisibleValue(1, category);
    return isVisibleValue(0, category) && isVisibleValue(1, value);
}

void pzScatterChart1D::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    // typeid looks at the actual object, so a derived chart's dump carries its own type in the
    // path.
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"showConnectingLines: ", mShowConnectingLines);
    pzLogFile::write(L"xDC: ", mXDC);
    pzLogFile::write(L"yDC: ", mYDC);
    pzLogFile::write(L"intervalValuesDC: ", mIntervalValuesDC);
    pzLogFile::write(L"positiveValuesDC: ", mPositiveValuesDC);
    pzLogFile::write(L"negativeValuesDC: ", mNegativeValuesDC);
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
