/*
 * Does the work behind those chart settings that need more than a plain store: resetting,
 * normalising angles, limiting the inner radius and decoding the appearance number. Start angles
 * are folded into one turn, while arc angles keep their sign because it carries the direction. The
 * appearance flags pass through two steps: assignAppearance reads them from the script call, and
 * filterAppearance then clears those that the chart type does not take. The filter has to come
 * second, since it only acts on the flags present when it runs.
 */
#include "chart/types/pzBaseChartParameters.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/data/pzDataConstants.h"
#include "script/pzAssign.h"
#include "values/pzTokenizer.h"

#include <typeinfo>

using Trelvin::pzDataConstants;
using Trelvin::pzMath;

namespace {
// An inner radius at or below this share of the radius draws a full pie.
constexpr double kMinDoughnutPercent = 0.001;
} // namespace

pzBaseChartParameters::pzBaseChartParameters() = default;
pzBaseChartParameters::~pzBaseChartParameters() = default;

void pzBaseChartParameters::setDefaults() {
    mChartID = 0;
    mCoordinateSystem = pzDataConstants::kUndefined;
    mNumOfDimensions = 0;
    mNumOfIntervalAxes = 0;
    mMinNumOfDataSeries = 0;
    mNumOfSubValues = 0;
    mDoShiftIntervalValues = false;
    mDoShowOneSeriesPerInterval = false;
    mStartAngle = kDefaultStartAngle;
    mArcAngle = kDefaultArcAngle;
    // The fields are written directly here, so the wedge flag below has to be reset by hand to
    // agree with the full arc of 360.
    mInnerRadiusPercent = kDefaultInnerRadiusPercent;
    mIsWedge = false;
    mHasReferenceValue = false;
    mReferenceValue = 0.0;
    mDoSplitStackedValues = true;
    for (bool& flag : mAppearance)
        flag = false;
}

bool pzBaseChartParameters::getIsDoughnut() const {
    return static_cast<double>(mInnerRadiusPercent) > kMinDoughnutPercent;
}

bool pzBaseChartParameters::getHasReferenceValue() const {
    // The flag alone is not enough: a value at or below the negative number limit also counts as
    // no reference value, though getReferenceValue still returns it.
    return mHasReferenceValue && mReferenceValue > -pzDataConstants::kDefaultNumberLimit;
}

// Any angle turns into one turn from 0 up; the remainder keeps the sign of what it divides,
// so a negative one is lifted by a whole turn (and -0 becomes 0) before it is rounded.
void pzBaseChartParameters::setStartAngle(float degrees) {
    // For -90 the remainder is 270 at once; for -450 it is -90, which the next line lifts to 270.
    const double remainder = pzMath::mod(static_cast<double>(degrees) + 360.0, 360.0);
    const double turned = remainder < 0.0 ? remainder + 360.0 : remainder + 0.0;
    mStartAngle = static_cast<float>(pzMath::round(turned));
}

void pzBaseChartParameters::setArcAngle(float degrees) {
    mArcAngle = pzMath::round(degrees);
    // The test uses the rounded angle and ignores its sign: 360 and -360 are both full turns,
    // while -90 is a wedge that runs counter-clockwise.
    mIsWedge = pzMath::abs(mArcAngle) < 360.0f;
}

void pzBaseChartParameters::setInnerRadiusPercent(float percent) {
    mInnerRadiusPercent = pzMath::clamp(percent, 0.0f, 100.0f);
}

void pzBaseChartParameters::assignAppearance(pzAssign* call) {
    if (call == nullptr)
        return;
    const std::int16_t value = call->getShort(call->getArgumentOffset(), 0);
    pzTokenizer::splitFlags(kNumOfAppearanceFlags, mAppearance, value);
    // A proportional chart is always a stacked one.
    if (mAppearance[kAppearanceProportional])
        mAppearance[kAppearanceStacked] = true;
    // The step past the appearance number lets the caller read its next argument at the call's
    // offset. A null call leaves both flags and offset alone.
    call->moveArgumentOffset(1);
}

// The filter can only switch flags off. One that passes the proportional entry must pass the
// stacked entry too, because the link made in assignAppearance is not made again here.
void pzBaseChartParameters::filterAppearance(const bool* filter) {
    if (filter == nullptr)
        return;
    for (std::int16_t i = 0; i < kNumOfAppearanceFlags; ++i)
        if (!filter[i])
            mAppearance[i] = false;
}

void pzBaseChartParameters::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"short  coordinateSystem:           ", mCoordinateSystem);
    pzLogFile::write(L"long   numOfDimensions:            ", mNumOfDimensions);
    pzLogFile::write(L"long   numOfIntervalAxes:          ", mNumOfIntervalAxes);
    pzLogFile::write(L"long   minNumOfDataSeries:         ", mMinNumOfDataSeries);
    pzLogFile::write(L"long   numOfSubValues:             ", mNumOfSubValues);
    pzLogFile::write(L"bool   doShiftIntervalValues:      ", mDoShiftIntervalValues);
    pzLogFile::write(L"bool   doShowOneSeriesPerInterval: ", mDoShowOneSeriesPerInterval);
    pzLogFile::write(L"float  startAngle:                 ", mStartAngle);
    pzLogFile::write(L"float  arcAngle:                   ", mArcAngle);
    pzLogFile::write(L"float  innerRadiusPercent:         ", mInnerRadiusPercent);
    pzLogFile::write(L"bool   isWedge:                    ", mIsWedge);
    pzLogFile::write(L"bool   hasReferenceValue:          ", mHasReferenceValue);
    pzLogFile::write(L"double referenceValue:             ", mReferenceValue);
    pzLogFile::write(L"bool   doSplitStackedValues:       ", mDoSplitStackedValues);
    // Adding 0 turns the short constant into a temporary int, so the call is given a plain value
    // and not the static member itself.
    pzLogFile::write(L"bool   appearanceFlags[7]:         ", kNumOfAppearanceFlags + 0, mAppearance);
    pzLogFile::decreaseIndent();
}
