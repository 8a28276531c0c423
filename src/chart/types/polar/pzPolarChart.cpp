/*
 * Holds the settings of a polar chart and maps its data to device points. A chart starts from a
 * script call or as a copy of another chart; an options call can then replace settings through
 * assignOptions, which leaves the first four arguments to readSharedOptions and reads the spokes
 * itself. No points are computed ahead: getPointDC maps one value pair whenever it is asked,
 * through the axis manager.
 */
#include "chart/types/polar/pzPolarChart.h"

#include "base/pzLogFile.h"
#include "chart/axes/pzAxisManager.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <algorithm>
#include <exception>
#include <typeinfo>

using Trelvin::pzDataConstants;

pzPolarChart::pzPolarChart(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    // The order matters: the defaults come first so that the appearance from the call can replace
    // them, and the filter then works on the result.
    setDefaults();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kPolarChart);
    setCoordinateSystem(pzDataConstants::kPolar);
    setGridShape(kDefaultGridShape);
    setNumOfDimensions(2);
    setMinNumOfDataSeries(2);
    setNumOfSubValues(1);
    const std::int32_t at = call->getArgumentOffset();
    setStartAngle(call->getFloat(at, kDefaultStartAngle));
    setArcAngle(call->getFloat(at + 1, kDefaultArcAngle));
    // Tested after the appearance has been assigned and filtered, so that the marker type fits the
    // final state.
    if (getHasSymbol())
        setDefaultLegendMarkerType(kMarkerTypeArea + kMarkerTypeSymbol);
}

pzPolarChart::pzPolarChart(const pzPolarChart* other) {
    setClassName(kClassName);
    set(other);
}

pzPolarChart::~pzPolarChart() = default;

std::int16_t pzPolarChart::getID() const {
    return pzChartKind::kPolarChart;
}

bool pzPolarChart::getSpecs(pzObjectSpecs* /*specs*/) {
    return false;
}

void pzPolarChart::setDefaults() {
    pzBaseChart::setDefaults();
    mDoAddArrows = kDefaultDoAddArrows;
    mDoClose = kDefaultDoClose;
    mNumOfSpokes = kDefaultNumOfSpokes;
    try {
        mScalingAxisIndices.assign(1, kDefaultScalingAxisIndex);
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(L"setDefaults", 1));
    }
}

// The point lists are scratch data of one drawing: they are not copied.
void pzPolarChart::set(const pzPolarChart* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // A base copy that ends in error leaves this class's own settings as they were. The spokes are
    // copied apart from the shared settings.
    setBase(other);
    if (isError())
        return;
    copySharedSettings(other);
    mNumOfSpokes = other->mNumOfSpokes;
}

void pzPolarChart::copySharedSettings(const pzPolarChart* other) {
    mDoAddArrows = other->mDoAddArrows;
    mDoClose = other->mDoClose;
    mScalingAxisIndices = other->mScalingAxisIndices;
}

void pzPolarChart::setNumOfSpokes(std::int16_t spokes) {
    // A value out of range moves to the nearer limit instead of causing an error.
    mNumOfSpokes = std::clamp(spokes, kMinNumOfSpokes, kMaxNumOfSpokes);
}

void pzPolarChart::setScalingAxisIndex(std::int32_t index) {
    mScalingAxisIndices.assign(1, index);
}

// Every options call sets all five settings again: an omitted argument restores its default.
void pzPolarChart::assignOptions(pzAssign* call) {
    // A call for another function is ignored without an error.
    if (call == nullptr || call->getFnIndex() != pzFunction::kPolarChartOptions)
        return;
    readSharedOptions(call, L"setOptions");
    if (isError())
        return;
    setNumOfSpokes(call->getShort(call->getArgumentOffset() + 4, kDefaultNumOfSpokes));
}

void pzPolarChart::readSharedOptions(pzAssign* call, const wchar_t* method) {
    const std::int32_t at = call->getArgumentOffset();
    try {
        mScalingAxisIndices.clear();
        const std::int32_t n = call->getNumOfItems(at);
        // An empty list falls back to one default index, so at least one entry exists after
        // success.
        if (n < 1)
            mScalingAxisIndices.push_back(kDefaultScalingAxisIndex);
        for (std::int32_t k = 0; k < n; ++k)
            mScalingAxisIndices.push_back(call->getNthLong(at, k));
    } catch (const std::exception&) {
        setError(pzError::kOutOfMemory, location(method, 1));
        return;
    }
    const std::int16_t shape = call->getShort(at + 1, kDefaultGridShape);
    // Any other number becomes kGridShapeUndefined and is not stored as it came.
    setGridShape(shape == kGridShapeOval || shape == kGridShapePolygonal ? shape : kGridShapeUndefined);
    mDoAddArrows = call->getBoolean(at + 2, false);
    // The argument is inverted: true clears mDoClose, and leaving it out reads as false and so
    // sets mDoClose.
    mDoClose = !call->getBoolean(at + 3, false);
}

// All points are mapped while the layers are built; there is no geometry to prepare.
void pzPolarChart::setUp() {
    setUpBasics();
}

// The first value is the angle, the second the radius; the axis manager's polar mapping turns
// them into a device point. Callers test the item's validity first.
void pzPolarChart::getPointDC(std::int32_t s, std::int32_t i, float* point) const {
    // Set first, so that without axes or data the caller gets 0, 0 and not whatever the array held
    // before.
    point[0] = 0.0f;
    point[1] = 0.0f;
    const pzAxisManager* axes = getAxisMngRef();
    if (axes == nullptr || getDataRef() == nullptr)
        return;
    axes->mapCartesianToPolarValue(getValue(s, 0, i), getValue(s, 1, i), point);
}

void pzPolarChart::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    // The early return above comes before increaseIndent, which keeps the indent calls balanced.
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"bool  mDoAddArrows: ", mDoAddArrows);
    pzLogFile::write(L"bool  mDoClose:     ", mDoClose);
    pzLogFile::write(L"short mNumOfSpokes: ", mNumOfSpokes);
    pzLogFile::write(L"vector<long> scalingAxisIndices: ", mScalingAxisIndices);
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
