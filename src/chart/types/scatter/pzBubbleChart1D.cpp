/*
 * Sets up the category bubble chart and turns item sizes into circle radii. The constructor reads
 * the appearance and the interval shift from the script call, and assignOptions later takes the
 * bubble settings from a separate options call. Radii rest on one scaling factor, found from the
 * largest size over all the series and kept until a setter marks it as out of date. It is formed
 * either on the first request for a radius or in setUp, after which the layer code can rely on it.
 * The plot clip is widened by the largest bubble's reach.
 */
#include "chart/types/scatter/pzBubbleChart1D.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "geometry/pzAlignment.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "values/pzRect.h"

#include <cmath>
#include <typeinfo>

using Trelvin::pzAlignment;
using Trelvin::pzDataConstants;
using Trelvin::pzMath;

pzBubbleChart1D::pzBubbleChart1D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    // The defaults go in first because the calls below overwrite part of them. The call must not
    // be null, since its settings have already been read above.
    pzBaseChart::setDefaults();
    setBubbleDefaults();
    assignAppearance(call);
    // The filter drops the stacked, proportional and oval flags, whatever the appearance number
    // asked for.
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kBubbleChart1D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    setMinNumOfDataSeries(2);
    setNumOfSubValues(1);
    setHasReferenceValue(false);
    setReferenceValue(kDefaultReferenceValue);
    // assignAppearance has moved the offset past the appearance number, so this reads the argument
    // after it. Reading it earlier would take the appearance number for the shift.
    setDoShiftIntervalValues(call->getBoolean(call->getArgumentOffset(), false));
    // This depends on the symbol flag and so has to follow both the reading and the filtering of
    // the appearance.
    setDefaultLegendMarkerType(getHasSymbol() ? kMarkerTypeArea + kMarkerTypeSymbol : kMarkerTypeArea);
    setDefaultLabelLocation(pzAlignment::kCenterCenter);
}

pzBubbleChart1D::pzBubbleChart1D(const pzBubbleChart1D* other) {
    setClassName(kClassName);
    set(other);
}

pzBubbleChart1D::~pzBubbleChart1D() = default;

std::int16_t pzBubbleChart1D::getID() const {
    return pzChartKind::kBubbleChart1D;
}

void pzBubbleChart1D::setBubbleDefaults() {
    emptyPoints();
    mBubbleType = kDefaultBubbleType;
    mBubbleScalingFactor = 0.0f;
    mMaxDiameterDC = kDefaultMaxDiameterDC;
}

void pzBubbleChart1D::setDefaults() {
    pzBaseChart::setDefaults();
    setBubbleDefaults();
}

void pzBubbleChart1D::set(const pzBubbleChart1D* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    // The base part is copied first, and an error there leaves the bubble fields as they were.
    setBase(other);
    if (isError())
        return;
    copyPoints(*other);
    mBubbleType = other->mBubbleType;
    mBubbleScalingFactor = other->mBubbleScalingFactor;
    mMaxDiameterDC = other->mMaxDiameterDC;
    // The flag travels with the factor, so a factor that is out of date in the source is formed
    // anew in the copy.
    mDoRecalcBubbleScalingFactor = other->mDoRecalcBubbleScalingFactor;
}

// The options are stored as given: a bubble type other than area or diameter, or a maximum
// diameter of 0, simply gives no bubbles.
bool pzBubbleChart1D::assignBubbleOptions(pzAssign* call) {
    if (call == nullptr || call->getFnIndex() != pzFunction::kBubbleChartOptions)
        return false;
    // The offset is read but not moved, which lets assignOptions find the reference value at the
    // fourth place of the same call.
    const std::int32_t at = call->getArgumentOffset();
    mMaxDiameterDC = call->getFloat(at, kDefaultMaxDiameterDC);
    mBubbleType = call->getShort(at + 1, kDefaultBubbleType);
    setShowConnectingLines(call->getBoolean(at + 2, false));
    return true;
}

void pzBubbleChart1D::assignOptions(pzAssign* call) {
    if (!assignBubbleOptions(call))
        return;
    const std::int32_t at = call->getArgumentOffset();
    // An empty fourth argument means no reference value; the number stored below is then just the
    // default.
    setHasReferenceValue(!call->isEmpty(at + 3));
    setReferenceValue(call->getDouble(at + 3, kDefaultReferenceValue));
}

void pzBubbleChart1D::setBubbleType(std::int16_t type) {
    mBubbleType = type;
    mDoRecalcBubbleScalingFactor = true;
}

void pzBubbleChart1D::setMaxDiameterDC(float diameter) {
    mMaxDiameterDC = diameter;
    mDoRecalcBubbleScalingFactor = true;
}

float pzBubbleChart1D::getBubbleScalingFactor() const {
    if (mDoRecalcBubbleScalingFactor)
        calculateBubbleScalingFactor();
    return mBubbleScalingFactor;
}

// The factor from a size to a squared diameter (area bubbles) or to a diameter (diameter
// bubbles), such that the largest size gets the maximum diameter; -1 when there is none.
void pzBubbleChart1D::calculateBubbleScalingFactor() const {
    mBubbleScalingFactor = -1.0f;
    double maxSize = 0.0;
    const std::int32_t m = getNumOfChartSeries();
    for (std::int32_t s = 0; s < m; ++s)
        maxSize = pzMath::max(maxSize, getMaxValue(s, 2));
    // Without a positive size the factor stays -1 and the flag stays raised, so the next request
    // looks at the data again.
    if (maxSize < pzMath::kEpsilon)
        return;
    const double d = mMaxDiameterDC;
    // With a maximum diameter of 30 and a largest size of 100, area bubbles get 900 / 100 = 9 and
    // diameter bubbles 30 / 100 = 0.3.
    if (mBubbleType == kAreaProp)
        mBubbleScalingFactor = static_cast<float>(d * d / maxSize);
    else if (mBubbleType == kDiameterProp)
        mBubbleScalingFactor = static_cast<float>(d / maxSize);
    mDoRecalcBubbleScalingFactor = false;
}

float pzBubbleChart1D::calculateRadiusDC(std::int32_t s, std::int32_t i) const {
    if (mDoRecalcBubbleScalingFactor)
        calculateBubbleScalingFactor();
    if (!isValidValue(s, 2, i))
        return 0.0f;
    const double size = getValue(s, 2, i);
    if (size < pzMath::kEpsilon)
        return 0.0f;   // zero and negative sizes make no bubble
    // In that example a size of 25 gives half the root of 225, a radius of 7.5. As a diameter
    // bubble it gives 25 * 0.15 = 3.75.
    if (mBubbleType == kAreaProp)
        return static_cast<float>(0.5 * std::sqrt(size * static_cast<double>(mBubbleScalingFactor)));
    if (mBubbleType == kDiameterProp)
        return static_cast<float>(size * (static_cast<double>(mBubbleScalingFactor) * 0.5));
    return 0.0f;
}

float pzBubbleChart1D::getRadiusDC(std::int32_t s, std::int32_t i) const {
    return calculateRadiusDC(s, i);
}

void pzBubbleChart1D::setUp() {
    pzScatterChart1D::setUp();
    if (isError())
        return;
    // The factor is formed here whatever the flag says, because assignBubbleOptions stores a new
    // type and diameter without raising it.
    calculateBubbleScalingFactor();
}

// Bubbles near the plot's edge stick out of it by up to half the maximum diameter and half a
// border: the plot clip grows by that much, within the view, so they are not cut.
void pzBubbleChart1D::setUpPlotClipRect() {
    pzBaseChart::setUpPlotClipRect();
    float view[4];
    float clip[4];
    float plot[4];
    getViewClipRect(view);
    getPlotClipRect(clip);
    getPlotBounds(plot);
    // A maximum diameter of 30 and a border of 2 make a margin of 16. A clip that starts only 5
    // before the plot is then replaced, while one that already leaves 16 or more on both tested
    // sides is kept.
    const float margin = (mMaxDiameterDC + getMaxBorderWidth()) * 0.5f;
    if (plot[0] - clip[0] < margin || plot[1] - clip[1] < margin) {
        pzRect::indentRect(plot, -margin, -margin);
        float grown[4];
        pzRect::intersectRect(plot, view, grown);
        setPlotClipRect(grown);
    }
}

void pzBubbleChart1D::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"bubbleType: ", mBubbleType);
    pzLogFile::write(L"maxDiameterDC: ", mMaxDiameterDC);
    pzLogFile::write(L"mDoRecalcBubbleScalingFactor: ", mDoRecalcBubbleScalingFactor);
    pzLogFile::write(L"mBubbleScalingFactor: ", mBubbleScalingFactor);
    // The base class writes its fields under the new path, which nests them below this object in
    // the log.
    pzScatterChart1D::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
