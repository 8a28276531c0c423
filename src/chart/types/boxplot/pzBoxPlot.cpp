/*
 * Reads the box plot's settings from the script calls, copies and dumps them, and turns the
 * series' statistics into device positions. The percentiles come from the chart call, the look of
 * box, markers, caps and notch from a separate options call. The set-up then fixes the box width,
 * on which the notch indent and the marker lengths depend, so it has to run before those are asked
 * for. Positions are worked out in a u (across) and v (along the values) pair and turned into x
 * and y at the end, which lets one formula serve vertical and horizontal charts.
 */
#include "chart/types/boxplot/pzBoxPlot.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "base/pzMathUtils.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "graphics/pzLine2DOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

using Trelvin::pzDataConstants;
using Trelvin::pzMath;
using Trelvin::pzMathUtils;

// The defaults go in before anything is read from the call, because setDefaults also resets the
// percentiles and would wipe out values read earlier. The four arguments come in the order upper
// box, lower box, upper whisker, lower whisker, and each has its own default.
pzBoxPlot::pzBoxPlot(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    setDefaults();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kBoxPlot);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(1);
    setDoShiftIntervalValues(true);
    setDoShowOneSeriesPerInterval(true);
    const std::int32_t at = call->getArgumentOffset();
    mUpperBoxPercentile = call->getFloat(at, kDefaultUpperBoxPercentile);
    mLowerBoxPercentile = call->getFloat(at + 1, kDefaultLowerBoxPercentile);
    mUpperWhiskerPercentile = call->getFloat(at + 2, kDefaultUpperWhiskerPercentile);
    mLowerWhiskerPercentile = call->getFloat(at + 3, kDefaultLowerWhiskerPercentile);
}

// The member initialisers have already given the fields their defaults, so a copy that stops early
// in set still holds usable percentiles and widths.
pzBoxPlot::pzBoxPlot(const pzBoxPlot* other) {
    setClassName(kClassName);
    set(other);
}

pzBoxPlot::~pzBoxPlot() = default;

std::int16_t pzBoxPlot::getID() const {
    return pzChartKind::kBoxPlot;
}

bool pzBoxPlot::getSpecs(pzObjectSpecs* /*specs*/) {
    return false;
}

void pzBoxPlot::resetFields() {
    mUpperBoxPercentile = kDefaultUpperBoxPercentile;
    mLowerBoxPercentile = kDefaultLowerBoxPercentile;
    mUpperWhiskerPercentile = kDefaultUpperWhiskerPercentile;
    mLowerWhiskerPercentile = kDefaultLowerWhiskerPercentile;
    mIsPercentileGraph = kDefaultIsPercentileGraph;
    mDoFillBox = kDefaultDoFillBox;
    mShowMean = kDefaultShowMean;
    mShowMedian = kDefaultShowMedian;
    mShowOutliersOnly = kDefaultShowOutliersOnly;
    mShowCapsOnly = kDefaultShowCapsOnly;
    mDoShowConfidenceInterval = false;
    mConfidenceIntervalPercent = kDefaultConfidenceIntervalPercent;
    mNotchIndentPercent = kDefaultNotchIndentPercent;
    mCapLengthPercent = kDefaultCapLengthPercent;
    mBoxWidthDC = 0.0f;
    mItemGapPercent = kDefaultItemGapPercent;
}

void pzBoxPlot::setDefaults() {
    pzBaseChart::setDefaults();
    resetFields();
}

// A null source means a reset to the defaults. When copying the base part fails, the box plot's
// own fields keep the values they had, and the error stays with this object.
void pzBoxPlot::set(const pzBoxPlot* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    if (isError())
        return;
    mUpperBoxPercentile = other->mUpperBoxPercentile;
    mLowerBoxPercentile = other->mLowerBoxPercentile;
    mUpperWhiskerPercentile = other->mUpperWhiskerPercentile;
    mLowerWhiskerPercentile = other->mLowerWhiskerPercentile;
    mIsPercentileGraph = other->mIsPercentileGraph;
    mDoFillBox = other->mDoFillBox;
    mShowMean = other->mShowMean;
    mShowMedian = other->mShowMedian;
    mShowOutliersOnly = other->mShowOutliersOnly;
    mShowCapsOnly = other->mShowCapsOnly;
    mDoShowConfidenceInterval = other->mDoShowConfidenceInterval;
    mConfidenceIntervalPercent = other->mConfidenceIntervalPercent;
    mNotchIndentPercent = other->mNotchIndentPercent;
    mCapLengthPercent = other->mCapLengthPercent;
    mBoxWidthDC = other->mBoxWidthDC;
    mItemGapPercent = other->mItemGapPercent;
}

// Calls of other functions are ignored, so the chart can be offered options not meant for it. An
// argument that is left out goes back to its default rather than keeping an earlier setting; the
// two that belong to the notch are handled apart below.
void pzBoxPlot::assignOptions(pzAssign* call) {
    if (call == nullptr || call->getFnIndex() != pzFunction::kBoxPlotOptions)
        return;
    const std::int32_t at = call->getArgumentOffset();
    mItemGapPercent = call->getFloat(at, kDefaultItemGapPercent);
    mIsPercentileGraph = call->getBoolean(at + 1, kDefaultIsPercentileGraph);
    mDoFillBox = call->getBoolean(at + 2, kDefaultDoFillBox);
    mShowMean = call->getBoolean(at + 3, kDefaultShowMean);
    mShowMedian = call->getBoolean(at + 4, kDefaultShowMedian);
    mShowOutliersOnly = call->getBoolean(at + 5, kDefaultShowOutliersOnly);
    mShowCapsOnly = call->getBoolean(at + 6, kDefaultShowCapsOnly);
    mCapLengthPercent = call->getFloat(at + 7, kDefaultCapLengthPercent);
    // Either notch argument asks for the notch; once on, options never take it off again.
    if (!call->isEmpty(at + 8) || !call->isEmpty(at + 9)) {
        mDoShowConfidenceInterval = true;
        mConfidenceIntervalPercent = call->getFloat(at + 8, kDefaultConfidenceIntervalPercent);
        mNotchIndentPercent = call->getFloat(at + 9, kDefaultNotchIndentPercent);
    } else {
        mNotchIndentPercent = kDefaultNotchIndentPercent;
    }
}

// Both percentiles are compared because the whisker may be set inside the box: with a box from 25
// and a whisker at 30 the result is 25, with the default whisker it is 10.
float pzBoxPlot::getMinPercentile() const {
    return std::min(mLowerBoxPercentile, mLowerWhiskerPercentile);
}

float pzBoxPlot::getMaxPercentile() const {
    return std::max(mUpperBoxPercentile, mUpperWhiskerPercentile);
}

// ---- set-up and positions ----

void pzBoxPlot::setUp() {
    setUpBasics();
    if (isError())
        return;
    setUpBoxWidthDC();
}

// The gap is a percentage of the box width, so interval = box * (1 + gap / 100). An interval of 60
// with the default gap of 100 gives a divisor of 2 and a box of 30; a gap of 0 fills the interval.
void pzBoxPlot::setUpBoxWidthDC() {
    const float divisor = mItemGapPercent * 0.01f + 1.0f;
    // A gap of -100 percent or less leaves no room to share: the box takes the whole interval.
    const float width = divisor > 0.0f ? getIntervalWidthDC() / divisor : getIntervalWidthDC();
    mBoxWidthDC = static_cast<float>(pzMath::roundToEvenShort(width));
}

// The first valid item stands for the whole series, since one series has one interval position. A
// series without valid items gets 0, the same result as a missing scaling.
float pzBoxPlot::getCenterPositionDC(std::int32_t s) const {
    const pzAxisScaling* intervals = getIntervalScaling();
    if (intervals == nullptr)
        return 0.0f;
    for (std::int32_t i = 0; i < getNumOfItems(s); ++i)
        if (isValidItem(s, i))
            return static_cast<float>(intervals->mapValue(getValue(s, 0, i)));
    return 0.0f;
}

namespace {

float mapped(const pzAxisScaling* scaling, double v) {
    return scaling == nullptr ? 0.0f : static_cast<float>(scaling->mapValue(v));
}

} // namespace

float pzBoxPlot::getMeanPositionDC(std::int32_t s, std::int32_t v) const {
    return mapped(getValueScaling(), getMean(s, v));
}

float pzBoxPlot::getMedianPositionDC(std::int32_t s, std::int32_t v) const {
    return mapped(getValueScaling(), getMedian(s, v));
}

float pzBoxPlot::getPercentilePositionDC(std::int32_t s, std::int32_t v, float percent) const {
    return mapped(getValueScaling(), getPercentile(s, v, percent));
}

// The interval is computed in data units and then measured as a device length below the mean,
// positive on a reversed axis too. The lower query returns the same length, so the notch reaches
// equally far to both sides of the mean.
float pzBoxPlot::getUpperConfidenceIntervalDC(std::int32_t s, std::int32_t v) const {
    const pzAxisScaling* values = getValueScaling();
    if (values == nullptr)
        return 0.0f;
    // The interval narrows with the values actually measured: invalid items are no samples.
    std::int32_t samples = 0;
    for (std::int32_t i = 0; i < getNumOfItems(s); ++i)
        if (isValidValue(s, v, i))
            ++samples;
    const double sd = getStandardDeviation(s, v);
    const double mean = getMean(s, v);
    const double ci = pzMathUtils::confidenceIntervalAroundMean(mConfidenceIntervalPercent, sd, samples);
    return static_cast<float>(std::fabs(values->mapValue(mean) - values->mapValue(mean - ci)));
}

float pzBoxPlot::getLowerConfidenceIntervalDC(std::int32_t s, std::int32_t v) const {
    return getUpperConfidenceIntervalDC(s, v);
}

// At least one device unit, so that a notch stays visible on a narrow box: 25 percent of a width
// of 40 gives 10, of a width of 2 it would give 0.5 and becomes 1.
float pzBoxPlot::getNotchIndentDC() const {
    if (!mDoShowConfidenceInterval)
        return 0.0f;
    return std::max(1.0f, mNotchIndentPercent * 0.01f * mBoxWidthDC);
}

// The step in v that leads towards larger values. The values run along x on a horizontal chart, so
// there the x reversal decides.
float pzBoxPlot::valueSign() const {
    const bool reversed = getIsHorizontal() ? getDoReverseXScaling() : getDoReverseYScaling();
    return reversed ? -1.0f : 1.0f;
}

void pzBoxPlot::toPoint(float u, float v, float* point) const {
    point[0] = getIsHorizontal() ? v : u;
    point[1] = getIsHorizontal() ? u : v;
}

// Cuts the line at p with the left notch edge and takes the cut-off part away on both sides. With
// width 40, centre 100, mean 50, indent 10 and reach 8, a line at 54 meets the edge from (90, 50)
// to (80, 58) at u = 85, which leaves 40 - 2 * 5 = 30. Outside the notch, or when the lines do not
// meet, the full width stands.
float pzBoxPlot::getMarkerLengthDC(float p, float centre, float mean, float indent, float upper, float lower) const {
    const float s = valueSign();
    const float left = centre - mBoxWidthDC * 0.5f;
    // The distance from the mean counted towards larger values, whichever way the axis runs; its
    // sign picks the half of the notch to cut.
    const float d = s * (p - mean);
    float vertex[2];
    float end[2];
    toPoint(left + indent, mean, vertex);
    if (d >= 0.0f && d < upper)
        toPoint(left, mean + s * upper, end);
    else if (d <= 0.0f && -d < lower)
        toPoint(left, mean - s * lower, end);
    else
        return mBoxWidthDC;
    float a[2];
    float b[2];
    toPoint(left, p, a);
    toPoint(centre + mBoxWidthDC * 0.5f, p, b);
    float cut[2];
    if (!pzLine2DOLD::intersectLines(a, b, vertex, end, cut))
        return mBoxWidthDC;
    const float u = getIsHorizontal() ? cut[1] : cut[0];
    return mBoxWidthDC - 2.0f * (u - left);
}

void pzBoxPlot::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"float upperBoxPercentile: ", mUpperBoxPercentile);
    pzLogFile::write(L"float lowerBoxPercentile: ", mLowerBoxPercentile);
    pzLogFile::write(L"float upperWhiskerPercentile: ", mUpperWhiskerPercentile);
    pzLogFile::write(L"float lowerWhiskerPercentile: ", mLowerWhiskerPercentile);
    pzLogFile::write(L"bool isPercentileGraph: ", mIsPercentileGraph);
    pzLogFile::write(L"bool doFillBox: ", mDoFillBox);
    pzLogFile::write(L"bool showMean: ", mShowMean);
    pzLogFile::write(L"bool showMedian: ", mShowMedian);
    pzLogFile::write(L"bool showOutliersOnly: ", mShowOutliersOnly);
    pzLogFile::write(L"bool showCapsOnly: ", mShowCapsOnly);
    pzLogFile::write(L"bool doShowConfidenceInterval: ", mDoShowConfidenceInterval);
    pzLogFile::write(L"float confidenceIntervalPercent: ", mConfidenceIntervalPercent);
    pzLogFile::write(L"float notchIndentPercent: ", mNotchIndentPercent);
    pzLogFile::write(L"float capLengthPercent: ", mCapLengthPercent);
    pzLogFile::write(L"float boxWidthDC: ", mBoxWidthDC);
    pzLogFile::write(L"float itemGapPercent: ", mItemGapPercent);
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
