#include "chart/types/polar/pzRadarChart.h"

#include "base/pzLogFile.h"
#include "chart/axes/pzAxisManager.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <typeinfo>

using Trelvin::pzDataConstants;

pzRadarChart::pzRadarChart(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    setDefaults();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kRadarChart);
    setCoordinateSystem(pzDataConstants::kPolar);
    setGridShape(kDefaultGridShape);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(0);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(1);
    const std::int32_t at = call->getArgumentOffset();
    setStartAngle(call->getFloat(at, kDefaultStartAngle));
    setArcAngle(call->getFloat(at + 1, kDefaultArcAngle));
    setDoShiftIntervalValues(call->getBoolean(at + 2, false));
    if (getHasSymbol())
        setDefaultLegendMarkerType(kMarkerTypeArea + kMarkerTypeSymbol);
}

pzRadarChart::pzRadarChart(const pzRadarChart* other) {
    setClassName(kClassName);
    set(other);
}

pzRadarChart::~pzRadarChart() = default;

std::int16_t pzRadarChart::getID() const {
    return pzChartKind::kRadarChart;
}

void pzRadarChart::set(const pzRadarChart* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    if (isError())
        return;
    copySharedSettings(other);
}

// The polar chart's first four options; there is no spoke count.
void pzRadarChart::assignOptions(pzAssign* call) {
    if (call == nullptr || call->getFnIndex() != pzFunction::kRadarChartOptions)
        return;
    readSharedOptions(call, L"setOptions");
}

void pzRadarChart::mapOnAxis(std::int32_t i, double v, float* point) const {
    point[0] = 0.0f;
    point[1] = 0.0f;
    if (const pzAxisManager* axes = getAxisMngRef())
        axes->mapPolarValue(i, v, point);
}

// The axis manager counts axes round the circle, so the last item ends on the first axis.
void pzRadarChart::mapOnNextAxis(std::int32_t i, double v, float* point) const {
    mapOnAxis(i + 1, v, point);
}

// An invalid item sits at value 0 on its axis; its type still makes the walks treat it as a
// break (fill: through the centre; border: a gap).
void pzRadarChart::appendItemPoints(std::int32_t s, std::int32_t i, std::int16_t invalidType,
                                    const float* /*centre*/) {
    const bool valid = isValidValue(s, 0, i);
    const double v = valid ? getValue(s, 0, i) : 0.0;
    const std::int16_t type = valid ? kRegularPoint : invalidType;
    float p[2];
    mapOnAxis(i, v, p);
    appendPoint(p, type);
    if (getDoShiftIntervalValues()) {
        mapOnNextAxis(i, v, p);
        appendPoint(p, type);
    }
}

bool pzRadarChart::isOpenAtCentre(std::int32_t s) const {
    return getIsWedge() || getNumOfItems(s) < getMaxNumOfItems();
}

void pzRadarChart::getItemPointDC(std::int32_t s, std::int32_t i, float* point) const {
    const double v = getValue(s, 0, i);
    mapOnAxis(i, v, point);
    if (!getDoShiftIntervalValues())
        return;
    float b[2];
    mapOnNextAxis(i, v, b);
    point[0] = (point[0] + b[0]) * 0.5f;
    point[1] = (point[1] + b[1]) * 0.5f;
}

// Only the label limits apply: every item has its own axis, so there is no axis range to test.
bool pzRadarChart::isLabelledItem(std::int32_t s, std::int32_t i) const {
    return isValidValue(s, 0, i) && isValidLabel(s, getValue(s, 0, i));
}

std::wstring pzRadarChart::makeLabelText(std::int32_t s, std::int32_t i) {
    return formatLabelString(getDataType(0), getValue(s, 0, i), getLabelString(s, i));
}

// Labels stay on the item's own axis, also when symbols move to the middle of the sector.
void pzRadarChart::getLabelPointDC(std::int32_t s, std::int32_t i, float* point) const {
    mapOnAxis(i, getValue(s, 0, i), point);
}

void pzRadarChart::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"bool mDoAddArrows: ", getDoAddArrows());
    pzLogFile::write(L"bool mDoClose:     ", getDoClose());
    pzLogFile::write(L"vector<long> scalingAxisIndices: ", getScalingAxisIndices());
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
