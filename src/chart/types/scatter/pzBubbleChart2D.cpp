/*
 * Turns the category bubble chart into one whose items carry their own x, y and size. The
 * constructor sets flags and counts, setUp ends with the bubble scaling factor, and the small
 * overrides feed position, label test and layer type to the inherited drawing code. The class adds
 * no fields, so copying and dumping lean on the base class.
 */
#include "chart/types/scatter/pzBubbleChart2D.h"

#include "base/pzLogFile.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "geometry/pzAlignment.h"
#include "layers/pzLayer.h"
#include "script/pzAssign.h"

#include <typeinfo>

using Trelvin::pzAlignment;
using Trelvin::pzDataConstants;

pzBubbleChart2D::pzBubbleChart2D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    pzBaseChart::setDefaults();
    setBubbleDefaults();
    // The appearance is assigned after the defaults so that it overrides them, and filtered
    // afterwards so that flags this chart does not support are dropped again.
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kBubbleChart2D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(2);
    // One data series each for x, y and size, the value indices 0 to 2 of an item.
    setMinNumOfDataSeries(3);
    setNumOfSubValues(1);
    setHasReferenceValue(false);
    // Read after the filter, so the marker follows the final symbol flag: area plus symbol when it
    // is on, area alone otherwise.
    setDefaultLegendMarkerType(getHasSymbol() ? kMarkerTypeArea + kMarkerTypeSymbol : kMarkerTypeArea);
    setDefaultLabelLocation(pzAlignment::kCenterCenter);
}

pzBubbleChart2D::pzBubbleChart2D(const pzBubbleChart2D* other) {
    setClassName(kClassName);
    set(other);
}

pzBubbleChart2D::~pzBubbleChart2D() = default;

std::int16_t pzBubbleChart2D::getID() const {
    return pzChartKind::kBubbleChart2D;
}

void pzBubbleChart2D::set(const pzBubbleChart2D* other) {
    pzBubbleChart1D::set(other);
}

// The x/y chart has no reference value: maximum diameter, bubble type and lines only.
void pzBubbleChart2D::assignOptions(pzAssign* call) {
    assignBubbleOptions(call);
}

// Points are mapped per series while drawing; there are no category positions to prepare.
void pzBubbleChart2D::setUp() {
    setUpBasics();
    if (isError())
        return;
    setUpComponents();
    if (isError())
        return;
    // Reached only when both earlier steps left no error.
    calculateBubbleScalingFactor();
}

void pzBubbleChart2D::getShownPoint(std::int32_t s, std::int32_t i, float* point) const {
    getPointDC(s, i, point);
}

bool pzBubbleChart2D::passesLabelLimits(std::int32_t s, std::int32_t i) const {
    // With no interval axis the loop runs over 0, 1 and 2; with one it would start at 1 and leave
    // the category untested.
    for (std::int32_t v = getNumOfIntervalAxes(); v < 3; ++v)
        if (!isValidLabel(s, getValue(s, v, i)))
            return false;
    return true;
}

std::int32_t pzBubbleChart2D::getBubbleLayerType(bool /*shadow*/) const {
    return pzLayer::kSeriesLabels;
}

void pzBubbleChart2D::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzBubbleChart1D::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
