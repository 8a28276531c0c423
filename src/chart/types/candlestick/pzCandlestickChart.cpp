/*
 * Turns the chart's options and plot geometry into the device sizes used for drawing candlesticks,
 * and holds the two concrete chart types. A constructor applies defaults first and then reads the
 * call's arguments over them, or takes its state from another chart. Later setUp derives the box
 * width from the interval width and the tick lengths from the box width, so each step needs the
 * one before it. The 2-D type adds the smallest x value and an interval length, which its interval
 * width and its point positions both depend on.
 */
#include "chart/types/candlestick/pzCandlestickChart.h"

#include "base/pzLogFile.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "chart/types/base/pzUnitIntervals.h"
#include "geometry/pzAlignment.h"
#include "script/pzAssign.h"

#include <typeinfo>

using Trelvin::pzAlignment;
using Trelvin::pzDataConstants;

pzCandlestickChart::~pzCandlestickChart() = default;

void pzCandlestickChart::resetCandlesticks() {
    mItemGapPercent = kDefaultItemGapPercent;
    mTickMarkLengthPercents.fill(0.0f);
    mTickMarkLengthsDC.fill(0.0f);
    mTickMarkLocations.fill(pzAlignment::kCenter);
    mBoxWidthDC = 0.0f;
}

void pzCandlestickChart::setDefaults() {
    pzBaseChart::setDefaults();
    resetCandlesticks();
}

// Reads five arguments starting at the offset: item gap, then tick length and location for the
// high end, then the same pair for the low end. An omitted argument falls back to the default that
// resetCandlesticks also uses.
void pzCandlestickChart::construct(pzAssign* call) {
    const std::int32_t o = call->getArgumentOffset();
    mItemGapPercent = call->getFloat(o, kDefaultItemGapPercent);
    mTickMarkLengthPercents[0] = call->getFloat(o + 1, 0.0f);
    mTickMarkLocations[0] = call->getShort(o + 2, pzAlignment::kCenter);
    mTickMarkLengthPercents[1] = call->getFloat(o + 3, 0.0f);
    mTickMarkLocations[1] = call->getShort(o + 4, pzAlignment::kCenter);
}

// Copies the derived DC sizes along with the options, so the copy holds the same box width and
// tick lengths before its own setUp has run.
void pzCandlestickChart::copyCandlesticks(const pzCandlestickChart& other) {
    mItemGapPercent = other.mItemGapPercent;
    mTickMarkLengthPercents = other.mTickMarkLengthPercents;
    mTickMarkLengthsDC = other.mTickMarkLengthsDC;
    mTickMarkLocations = other.mTickMarkLocations;
    mBoxWidthDC = other.mBoxWidthDC;
}

bool pzCandlestickChart::getSpecs(pzObjectSpecs* /*specs*/) {
    return false;
}

void pzCandlestickChart::assignOptions(pzAssign* /*call*/) {}

// The sign test comes first because q % 2 is -1 for a negative odd q, and the cast would turn that
// into a huge index. Larger values wrap around: q = 3 reads element 1.
float pzCandlestickChart::getTickMarkLengthPercent(std::int16_t q) const {
    return q < 0 ? 0.0f : mTickMarkLengthPercents[static_cast<std::size_t>(q % 2)];
}

std::int16_t pzCandlestickChart::getTickMarkLocation(std::int16_t q) const {
    return q < 0 ? pzAlignment::kCenter : mTickMarkLocations[static_cast<std::size_t>(q % 2)];
}

float pzCandlestickChart::getTickMarkLengthDC(std::int16_t q) const {
    return q < 0 ? 0.0f : mTickMarkLengthsDC[static_cast<std::size_t>(q % 2)];
}

// Unlike the getters, this does not wrap: a q other than 0 or 1 is ignored, so a stray index
// cannot overwrite either end.
void pzCandlestickChart::setTickMarkLengthPercent(std::int16_t q, float percent) {
    if (q == 0 || q == 1)
        mTickMarkLengthPercents[static_cast<std::size_t>(q)] = percent;
}

void pzCandlestickChart::setTickMarkLocation(std::int16_t q, std::int16_t location) {
    if (q == 0 || q == 1)
        mTickMarkLocations[static_cast<std::size_t>(q)] = location;
}

void pzCandlestickChart::setUp() {
    setUpBasics();
    if (isError())
        return;
    setUpComponents();
    if (isError())
        return;
    // Must precede the box width: the 2-D type stores here the values its getIntervalWidthDC
    // reads. For the 1-D type the step is empty.
    setUpIntervals();
    setUpBoxWidthDC();
    setUpTickMarkLengthsDC();
}

// Splits an interval into box and gap, the gap being a percentage of the box and not of the
// interval. An interval of 60 with a gap of 100 % gives 60 / 2 = 30 for the box and leaves 30
// free; a gap of 0 % lets the box fill the interval.
void pzCandlestickChart::setUpBoxWidthDC() {
    const double w = getIntervalWidthDC();
    const double divisor = 1.0 + static_cast<double>(mItemGapPercent) / 100.0;
    // A gap of -100 % or less has no meaningful box; such boxes vanish.
    mBoxWidthDC = divisor > 0.0 ? static_cast<float>(w / divisor) : 0.0f;
}

// Tick lengths are percentages of the box width, so a box of 30 with 50 % gives 15. A vanished box
// therefore has no ticks either.
void pzCandlestickChart::setUpTickMarkLengthsDC() {
    for (std::size_t q = 0; q < 2; ++q)
        mTickMarkLengthsDC[q] = mBoxWidthDC * mTickMarkLengthPercents[q] / 100.0f;
}

void pzCandlestickChart::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    // typeid yields the dynamic type, so the path names the 1-D or 2-D class even though this
    // shared method writes it.
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, getClassName());
    pzLogFile::write(L"float itemGapPercent:            ", mItemGapPercent);
    pzLogFile::write(L"float tickMarkLengthPercents[2]: ", 2, mTickMarkLengthPercents.data());
    pzLogFile::write(L"float tickMarkLengthsDC[2]:      ", 2, mTickMarkLengthsDC.data());
    pzLogFile::write(L"short tickMarkLocations[2]:      ", 2, mTickMarkLocations.data());
    pzLogFile::write(L"float boxWidthDC:                ", mBoxWidthDC);
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}

// ---- the 1-D type ----

pzCandlestickChart1D::pzCandlestickChart1D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    pzCandlestickChart::setDefaults();
    // Follows the defaults, which would otherwise overwrite what the call supplies; construct
    // comes last because its arguments stand after the appearance.
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kCandlestickChart1D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    setMinNumOfDataSeries(4);
    setNumOfSubValues(1);
    setDoShiftIntervalValues(true);
    construct(call);
}

pzCandlestickChart1D::pzCandlestickChart1D(const pzCandlestickChart1D* other) {
    setClassName(kClassName);
    set(other);
}

pzCandlestickChart1D::~pzCandlestickChart1D() = default;

std::int16_t pzCandlestickChart1D::getID() const {
    return pzChartKind::kCandlestickChart1D;
}

// A null source means a chart with defaults. If copying the base part fails, the candlestick
// fields are left untouched and the error stays set for the caller to check.
void pzCandlestickChart1D::set(const pzCandlestickChart1D* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    if (!isError())
        copyCandlesticks(*other);
}

// ---- the 2-D type ----

pzCandlestickChart2D::pzCandlestickChart2D(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    pzCandlestickChart2D::setDefaults();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kCandlestickChart2D);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(2);
    // One more than the 1-D type asks for: x values are needed besides high, low, close and open.
    setMinNumOfDataSeries(5);
    setNumOfSubValues(1);
    construct(call);
}

pzCandlestickChart2D::pzCandlestickChart2D(const pzCandlestickChart2D* other) {
    setClassName(kClassName);
    set(other);
}

pzCandlestickChart2D::~pzCandlestickChart2D() = default;

std::int16_t pzCandlestickChart2D::getID() const {
    return pzChartKind::kCandlestickChart2D;
}

void pzCandlestickChart2D::setDefaults() {
    pzCandlestickChart::setDefaults();
    mMinIntervalValueUC = 0.0;
    mMinIntervalDifferenceUC = 0.0;
}

void pzCandlestickChart2D::set(const pzCandlestickChart2D* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    if (isError())
        return;
    copyCandlesticks(*other);
    mMinIntervalValueUC = other->mMinIntervalValueUC;
    mMinIntervalDifferenceUC = other->mMinIntervalDifferenceUC;
}

void pzCandlestickChart2D::setUpMinIntervalValues() {
    mMinIntervalValueUC = pzUnitIntervals::smallestX(*this);
    mMinIntervalDifferenceUC = 1.0;   // one interval is one x unit, however far apart the items lie
}

float pzCandlestickChart2D::getIntervalWidthDC() const {
    return pzUnitIntervals::widthDC(*this, mMinIntervalValueUC, mMinIntervalDifferenceUC);
}

// The base class writes the point first, then it is adjusted in place. The interval width used
// here needs setUpMinIntervalValues to have run.
void pzCandlestickChart2D::getPointDC(std::int32_t s, std::int32_t v, std::int32_t i, float* point) const {
    pzBaseChart::getPointDC(s, v, i, point);
    pzUnitIntervals::centreOnDate(*this, getIntervalWidthDC(), point);
}

void pzCandlestickChart2D::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    pzLogFile::write(L"double mMinIntervalValueUC:      ", mMinIntervalValueUC);
    pzLogFile::write(L"double mMinIntervalDifferenceUC: ", mMinIntervalDifferenceUC);
    pzCandlestickChart::dump(level, path);
}
