/*
 * Configures an XY area chart from a script call and turns its data series into polygons in mapped
 * axis coordinates. setUpSeriesPolygon is the entry point: it either maps the valid points in data
 * order or passes the series on to the code that closes it to an axis. The result goes into mXDC
 * and mYDC, which hold one series at a time, so a caller must use them before setting up the next.
 * An empty pair means there is nothing to draw, which is not an error. Both axis scalings must
 * exist before any polygon can be built.
 */
#include "chart/types/area/pzAreaChart2D.h"

#include "base/pzLogFile.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "chart/types/base/pzChartTypeParts.h"
#include "errors/pzError.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzPath2DOLD.h"
#include "layers/pzLayer.h"
#include "layers/pzLayerManager.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "text/pzBasicSymbol.h"
#include "text/pzLabelOLD.h"
#include "values/pzPoint.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <typeinfo>

using Trelvin::pzDataConstants;

// The order matters: setDefaults() comes before the appearance and the arguments are read, since
// it would otherwise wipe them. The call is used without a test and must not be null.
pzAreaChart2D::pzAreaChart2D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    pzAreaChart2D::setDefaults();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kAreaChart2D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(2);
    setMinNumOfDataSeries(2);
    setNumOfSubValues(1);
    mFillAreaToAxis = call->getShort(call->getArgumentOffset(), kDefaultFillAreaToAxis);
    // getHasSymbol() depends on the appearance assigned above, so the legend marker is chosen
    // last.
    setDefaultLegendMarkerType(getHasSymbol() ? kMarkerTypeArea + kMarkerTypeSymbol : kMarkerTypeArea);
}

pzAreaChart2D::pzAreaChart2D(const pzAreaChart2D* other) {
    setClassName(kClassName);
    set(other);
}

pzAreaChart2D::~pzAreaChart2D() = default;

std::int16_t pzAreaChart2D::getID() const {
    return pzChartKind::kAreaChart2D;
}

bool pzAreaChart2D::getSpecs(pzObjectSpecs* /*specs*/) {
    return false;
}

// Also drops the coordinates, since they belong to the settings being reset.
void pzAreaChart2D::setDefaults() {
    pzBaseChart::setDefaults();
    deleteSeriesPolygon();
    mUseLineStyles = kDefaultUseLineStyles;
    mFillAreaToAxis = kDefaultFillAreaToAxis;
}

// A null source resets to the defaults. If copying the base part fails, the fields of this class
// keep their old values. The current polygon is copied along with the settings.
void pzAreaChart2D::set(const pzAreaChart2D* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    if (isError())
        return;
    mFillAreaToAxis = other->mFillAreaToAxis;
    mUseLineStyles = other->mUseLineStyles;
    mXDC = other->mXDC;
    mYDC = other->mYDC;
}

// Calls of any other function are ignored. The first argument switches line styles on, the second
// is the reference value the base line is placed by.
void pzAreaChart2D::assignOptions(pzAssign* call) {
    if (call == nullptr || call->getFnIndex() != pzFunction::kAreaChartOptions)
        return;
    const std::int32_t at = call->getArgumentOffset();
    mUseLineStyles = call->getBoolean(at, false);
    setReferenceValue(call->getDouble(at + 1, kDefaultReferenceValue));
}

void pzAreaChart2D::setUp() {
    setUpBasics();
}

void pzAreaChart2D::deleteSeriesPolygon() {
    mXDC.clear();
    mYDC.clear();
}

// In the open form invalid items are left out, so positions in the arrays need not match item
// numbers: with 5 items and item 2 invalid, item 3 is found at position 2.
void pzAreaChart2D::setUpSeriesPolygon(std::int32_t s, bool close) {
    deleteSeriesPolygon();
    if (close && mFillAreaToAxis == kFillAreaToXAxis) {
        setUpSeriesPolygonToXAxis(s);
        return;
    }
    if (close && mFillAreaToAxis == kFillAreaToYAxis) {
        setUpSeriesPolygonToYAxis(s);
        return;
    }
    try {
        pzAxisScaling* xs = getIntervalScaling();
        pzAxisScaling* ys = getValueScaling();
        // With a scaling absent the polygon stays empty and no error is set.
        if (xs == nullptr || ys == nullptr)
            return;
        const std::int32_t k = getNumOfItems(s);
        mXDC.reserve(static_cast<std::size_t>(k));
        mYDC.reserve(static_cast<std::size_t>(k));
        for (std::int32_t i = 0; i < k; ++i) {
            if (!isValidItem(s, i))
                continue;
            mXDC.push_back(static_cast<float>(xs->mapValue(getValue(s, 0, i))));
            mYDC.push_back(static_cast<float>(ys->mapValue(getValue(s, 1, i))));
        }
    } catch (const std::exception&) {
        // An exception can strike between the two push_back calls; clearing both keeps the arrays
        // equally long.
        deleteSeriesPolygon();
        setError(pzError::kOutOfMemory, location(L"setUpSeriesPolygon", 1));
    }
}

void pzAreaChart2D::setUpSeriesPolygonToXAxis(std::int32_t s) {
    try {
        setUpSeriesPolygonToAxis(s, true);
    } catch (const std::exception&) {
        deleteSeriesPolygon();
        setError(pzError::kOutOfMemory, location(L"setUpSeriesPolygonToXAxis", 1));
    }
}

void pzAreaChart2D::setUpSeriesPolygonToYAxis(std::int32_t s) {
    try {
        setUpSeriesPolygonToAxis(s, false);
    } catch (const std::exception&) {
        deleteSeriesPolygon();
        setError(pzError::kOutOfMemory, location(L"setUpSeriesPolygonToYAxis", 1));
    }
}

// Writes the polygon in a fixed order: the point at one end of the key range, its foot on the base
// line, the foot of the other end, that end's point, then the data points back to the start. For
// four items with rising x that is item 0, two feet, item 3, then items 2, 1 and 0: seven points,
// the last repeating the first. The drawing code relies on the data starting at index 3.
void pzAreaChart2D::setUpSeriesPolygonToAxis(std::int32_t s, bool alongX) {
    deleteSeriesPolygon();
    pzAxisScaling* xs = getIntervalScaling();
    pzAxisScaling* ys = getValueScaling();
    const std::int32_t k = getNumOfItems(s);
    if (xs == nullptr || ys == nullptr || k < 1)
        return;
    // Four leading points plus at most one per item.
    mXDC.reserve(static_cast<std::size_t>(k) + 4);
    mYDC.reserve(static_cast<std::size_t>(k) + 4);
    // Along the axis the polygon closes to ("key") and across it ("other").
    auto key = [&](std::int32_t i) { return getValue(s, alongX ? 0 : 1, i); };
    auto other = [&](std::int32_t i) { return getValue(s, alongX ? 1 : 0, i); };
    const double big = std::numeric_limits<double>::max();
    double lowKey = big;
    double highKey = -big;
    double lowOther = big;
    double highOther = -big;
    std::int32_t a0 = -1;
    std::int32_t b0 = -1;
    std::int32_t first = -1;
    std::int32_t last = -1;
    for (std::int32_t i = 0; i < k; ++i) {
        if (!isValidItem(s, i))
            continue;
        if (first < 0)
            first = i;
        last = i;
        // The strict comparison keeps the earliest item when several share the lowest key; the
        // highest key below is handled alike.
        if (key(i) < lowKey) {
            lowKey = key(i);
            a0 = i;
        }
        if (key(i) > highKey) {
            highKey = key(i);
            b0 = i;
        }
        lowOther = std::min(lowOther, other(i));
        highOther = std::max(highOther, other(i));
    }
    // No item was valid, so the polygon stays empty.
    if (a0 < 0)
        return;
    // Sorted by item number, not by key, so falling data works too: keys 9, 5, 1 give a0 = 2 and
    // b0 = 0, hence a = 0 and b = 2.
    const std::int32_t a = std::min(a0, b0);
    const std::int32_t b = std::max(a0, b0);
    // The base line lies on the reference value, or at the axis end on its side.
    pzAxisScaling* across = alongX ? ys : xs;
    const bool reversed = alongX ? getDoReverseYScaling() : getDoReverseXScaling();
    const double r = getReferenceValue();
    float base = 0.0f;
    // The reference value is mapped only if it lies within the data. For values from 3 to 8, a
    // reference of 5 is mapped, while 0 puts the base line at an axis end, which a reversed
    // scaling swaps.
    if (lowOther <= r && r <= highOther)
        base = static_cast<float>(across->mapValue(r));
    else if (r < lowOther)
        base = reversed ? across->getMaxDC() : across->getMinDC();
    else
        base = reversed ? across->getMinDC() : across->getMaxDC();
    auto point = [&](std::int32_t i) {
        mXDC.push_back(static_cast<float>(xs->mapValue(getValue(s, 0, i))));
        mYDC.push_back(static_cast<float>(ys->mapValue(getValue(s, 1, i))));
    };
    // Same position along the axis as the item's point, but moved onto the base line.
    auto foot = [&](std::int32_t i) {
        const float along = static_cast<float>((alongX ? xs : ys)->mapValue(key(i)));
        mXDC.push_back(alongX ? along : base);
        mYDC.push_back(alongX ? base : along);
    };
    point(a);
    foot(a);
    foot(b);
    point(b);
    // The outline takes the longer of the two ways from b to a. With valid items 0 to 9, a = 4 and
    // b = 5, there is 1 step between them against 8 outside, so it runs 6 to 9, wraps to 0 to 3
    // and ends at 4.
    if (b - a < (a - first) + (last - b)) {
        for (std::int32_t j = (b + 1) % k; j != a; j = (j + 1) % k) {
            if (isValidItem(s, j))
                point(j);
        }
        // The loop stops before a, so the start point is added here to complete the way back.
        point(a);
    } else {
        // Includes a itself. With a single item a equals b and nothing is added, which leaves the
        // four leading points.
        for (std::int32_t j = b - 1; j >= a; --j) {
            if (isValidItem(s, j))
                point(j);
        }
    }
}

// Both coordinates must be visible: an item whose x lies in range is still hidden if its y does
// not.
bool pzAreaChart2D::doShowItem(std::int32_t s, std::int32_t i) const {
    if (!isValidItem(s, i))
        return false;
    double item[2] = {0.0, 0.0};
    getItem(s, i, item);
    return isVisibleValue(0, item[0]) && isVisibleValue(1, item[1]);
}

bool pzAreaChart2D::doShowLabel(std::int32_t s, std::int32_t i) const {
    return doShowItem(s, i) && isValidLabel(s, getValue(s, 1, i));
}

// Replaces the rectangle just set up by the plot bounds. It stays in force until
// setUpPlotClipRect() is called again, as setUpLayers does after the fills.
void pzAreaChart2D::setUpPlotClipRect2() {
    setUpPlotClipRect();
    setPlotClipRect(getPlotBounds());
}

// Level 0 writes nothing. The indent is raised and lowered once around the output, so an early
// return in between would shift all later entries.
void pzAreaChart2D::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"short mFillAreaToAxis: ", mFillAreaToAxis);
    pzLogFile::write(L"bool mUseLineStyles: ", mUseLineStyles);
    pzLogFile::write(L"xDC, yDC: ", mXDC, mYDC);
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
