/*
 * Keeps the tick settings of the high-low charts, reads them from the script call and turns them
 * into device lengths, and adds the constructors, copying and interval geometry of the two
 * concrete types. A constructor sets defaults, then appearance, then quantities, because each
 * later step may overwrite the earlier one or rely on it. setUp finds the interval before it
 * converts the tick percentages, and setUpPlotClipRect reads the converted lengths, so it has to
 * run after setUp. Failures are kept as an error state that is tested between the steps.
 */
#include "chart/types/highlow/pzHighLowChart.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "chart/types/base/pzUnitIntervals.h"
#include "geometry/pzAlignment.h"
#include "script/pzAssign.h"
#include "values/pzRect.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

using Trelvin::pzAlignment;
using Trelvin::pzDataConstants;

namespace {
// Wraps an index into the four entries, so 5 reads entry 1. The getters answer negative numbers
// themselves, since -1 % 4 stays -1 and would become a huge index after the cast.
std::size_t slot(std::int16_t q) {
    return static_cast<std::size_t>(q % 4);
}
} // namespace

pzHighLowChart::~pzHighLowChart() = default;

// The device lengths stay 0 until setUpTickMarkLengthsDC has run; until then no tick would be long
// enough to be drawn.
void pzHighLowChart::resetQuantities() {
    mNumOfQuantities = kDefaultNumOfQuantities;
    mTickMarkLengthPercents.fill(kDefaultTickMarkLengthPercent);
    mTickMarkLengthsDC.fill(0.0f);
    mTickMarkLocations.fill(pzAlignment::kCenter);
}

void pzHighLowChart::setDefaults() {
    pzBaseChart::setDefaults();
    resetQuantities();
}

void pzHighLowChart::copyQuantities(const pzHighLowChart& other) {
    mNumOfQuantities = other.mNumOfQuantities;
    mTickMarkLengthPercents = other.mTickMarkLengthPercents;
    mTickMarkLengthsDC = other.mTickMarkLengthsDC;
    mTickMarkLocations = other.mTickMarkLocations;
}

// Argument `at` holds the number of quantities less one, so its default 1 means two quantities and
// a 5 is cut to four. Pairs of length and location follow: quantity 1 reads at + 3 and at + 4. The
// count must be set before the loop, which runs up to it; entries beyond it keep their defaults.
void pzHighLowChart::assignQuantities(pzAssign* call, std::int32_t at) {
    resetQuantities();
    setNumOfQuantities(static_cast<std::int16_t>(call->getShort(at, 1) + 1));
    for (std::int16_t q = 0; q < mNumOfQuantities; ++q) {
        setTickMarkLengthPercent(q, call->getFloat(at + 1 + 2 * q, kDefaultTickMarkLengthPercent));
        setTickMarkLocation(q, call->getShort(at + 2 + 2 * q, pzAlignment::kCenter));
    }
}

bool pzHighLowChart::getSpecs(pzObjectSpecs* /*specs*/) {
    return false;
}

void pzHighLowChart::assignOptions(pzAssign* /*call*/) {}

float pzHighLowChart::getTickMarkLengthPercent(std::int16_t q) const {
    return q < 0 ? kDefaultTickMarkLengthPercent : mTickMarkLengthPercents[slot(q)];
}

float pzHighLowChart::getTickMarkLengthDC(std::int16_t q) const {
    return q < 0 ? 0.0f : mTickMarkLengthsDC[slot(q)];
}

std::int16_t pzHighLowChart::getTickMarkLocation(std::int16_t q) const {
    return q < 0 ? pzAlignment::kCenter : mTickMarkLocations[slot(q)];
}

void pzHighLowChart::setNumOfQuantities(std::int16_t n) {
    mNumOfQuantities = std::clamp<std::int16_t>(n, kDefaultNumOfQuantities, kMaxNumOfQuantities);
}

// Numbers outside 0 to 3 are ignored here and in setTickMarkLocation, whereas the getters wrap
// them. The percentage itself is not limited, so a length can come out negative.
void pzHighLowChart::setTickMarkLengthPercent(std::int16_t q, float percent) {
    if (q >= 0 && q <= 3)
        mTickMarkLengthPercents[static_cast<std::size_t>(q)] = percent;
}

void pzHighLowChart::setTickMarkLocation(std::int16_t q, std::int16_t location) {
    if (q >= 0 && q <= 3)
        mTickMarkLocations[static_cast<std::size_t>(q)] = location;
}

// The tick lengths are shares of the interval width, and the 2-D type can only tell that width
// once setUpIntervals has run. For the 1-D type that hook does nothing.
void pzHighLowChart::setUp() {
    setUpBasics();
    if (isError())
        return;
    setUpComponents();
    if (isError())
        return;
    setUpIntervals();
    setUpTickMarkLengthsDC();
}

// With an interval 40 wide, 25 percent gives a tick of 10. All four entries are converted, also
// those beyond the number of quantities in use.
void pzHighLowChart::setUpTickMarkLengthsDC() {
    const float w = getIntervalWidthDC();
    for (std::size_t q = 0; q < 4; ++q)
        mTickMarkLengthsDC[q] = static_cast<float>(static_cast<double>(w) * 0.01 * mTickMarkLengthPercents[q]);
}

void pzHighLowChart::setUpPlotClipRect() {
    pzBaseChart::setUpPlotClipRect();
    float m = 0.0f;
    // Only the quantities in use count, and by absolute length, as a percentage may be negative.
    for (std::int16_t q = 0; q < mNumOfQuantities; ++q)
        m = std::max(m, std::fabs(mTickMarkLengthsDC[static_cast<std::size_t>(q)]));
    const float* plot = getPlotBounds();
    const float* clip = getPlotClipRect();
    // Compares the longest tick with the margin the base class left at the first two edges. With
    // the plot starting at 100, the clip at 95 and a tick of 12, the margin of 5 is too small, so
    // the plot rectangle is grown by 12 to start at 88.
    if (m > plot[0] - clip[0] || m > plot[1] - clip[1]) {
        // Long ticks at the plot's edge would be cut by the usual margin.
        float r[4] = {plot[0], plot[1], plot[2], plot[3]};
        pzRect::indentRect(r, -m, -m);
        float out[4];
        // The grown rectangle may reach past the view, so it is cut back to the view's clip.
        pzRect::intersectRect(r, getViewClipRect(), out);
        setPlotClipRect(out);
    }
}

void pzHighLowChart::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    // typeid on the object gives its dynamic type, so the path names the concrete chart although
    // this method is shared.
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, getClassName());
    pzLogFile::write(L"short numOfQuantities: ", mNumOfQuantities);
    pzLogFile::write(L"float tickMarkLengthPercents[4]: ", 4, mTickMarkLengthPercents.data());
    pzLogFile::write(L"float tickMarkLengthsDC[4]: ", 4, mTickMarkLengthsDC.data());
    pzLogFile::write(L"short tickMarkLocations[4]: ", 4, mTickMarkLocations.data());
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}

// ---- the 1-D type ----

pzHighLowChart1D::pzHighLowChart1D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    pzHighLowChart::setDefaults();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kHighLowChart1D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    // The 1-D call has the shift flag in front, so its quantities start one argument later than
    // those of the 2-D call.
    const std::int32_t at = call->getArgumentOffset();
    setDoShiftIntervalValues(call->getBoolean(at, false));
    assignQuantities(call, at + 1);
    // Has to follow assignQuantities, which settles the count.
    setMinNumOfDataSeries(getNumOfQuantities());
    setNumOfSubValues(1);
    setDefaultLegendMarkerType(getHasSymbol() ? kMarkerTypeLine + kMarkerTypeSymbol : kMarkerTypeLine);
}

// A null source is allowed and leaves a chart with default settings, as set handles that case.
pzHighLowChart1D::pzHighLowChart1D(const pzHighLowChart1D* other) {
    setClassName(kClassName);
    set(other);
}

pzHighLowChart1D::~pzHighLowChart1D() = default;

std::int16_t pzHighLowChart1D::getID() const {
    return pzChartKind::kHighLowChart1D;
}

void pzHighLowChart1D::set(const pzHighLowChart1D* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    // If the base part could not be copied, the quantities are left as they were and the error
    // stays for the caller to see.
    if (!isError())
        copyQuantities(*other);
}

// ---- the 2-D type ----

pzHighLowChart2D::pzHighLowChart2D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    pzHighLowChart2D::setDefaults();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kHighLowChart2D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(2);
    assignQuantities(call, call->getArgumentOffset());
    // One series more than the quantities, as this type also takes x values: three quantities ask
    // for four series, where the 1-D type asks for three.
    setMinNumOfDataSeries(getNumOfQuantities() + 1);
    setNumOfSubValues(1);
    setDefaultLegendMarkerType(getHasSymbol() ? kMarkerTypeLine + kMarkerTypeSymbol : kMarkerTypeLine);
}

pzHighLowChart2D::pzHighLowChart2D(const pzHighLowChart2D* other) {
    setClassName(kClassName);
    set(other);
}

pzHighLowChart2D::~pzHighLowChart2D() = default;

std::int16_t pzHighLowChart2D::getID() const {
    return pzChartKind::kHighLowChart2D;
}

void pzHighLowChart2D::setDefaults() {
    pzHighLowChart::setDefaults();
    mMinIntervalValueUC = 0.0;
    mMinIntervalDifferenceUC = 0.0;
}

void pzHighLowChart2D::set(const pzHighLowChart2D* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    if (isError())
        return;
    copyQuantities(*other);
    mMinIntervalValueUC = other->mMinIntervalValueUC;
    mMinIntervalDifferenceUC = other->mMinIntervalDifferenceUC;
}

// Reached from setUp through setUpIntervals. getIntervalWidthDC works from these two values, which
// are both 0 before this.
void pzHighLowChart2D::setUpMinIntervalValues() {
    mMinIntervalValueUC = pzUnitIntervals::smallestX(*this);
    mMinIntervalDifferenceUC = 1.0;   // one interval is one x unit
}

float pzHighLowChart2D::getIntervalWidthDC() const {
    return pzUnitIntervals::widthDC(*this, mMinIntervalValueUC, mMinIntervalDifferenceUC);
}

// Lines, ticks, symbols and labels all ask for their points here, so the shift to the middle of
// the day moves them together. The base position must come first, because the shift is applied to
// it.
void pzHighLowChart2D::getPointDC(std::int32_t s, std::int32_t v, std::int32_t i, float* point) const {
    pzBaseChart::getPointDC(s, v, i, point);
    pzUnitIntervals::centreOnDate(*this, getIntervalWidthDC(), point);
}

void pzHighLowChart2D::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    pzLogFile::write(L"double mMinIntervalValueUC: ", mMinIntervalValueUC);
    pzLogFile::write(L"double mMinIntervalDifferenceUC: ", mMinIntervalDifferenceUC);
    pzHighLowChart::dump(level, path);
}
