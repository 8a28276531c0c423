/*
 * Places bars by their x value, counting whole units from the smallest x of all series and turning
 * that count into a distance with the inherited slot formula. The order of calls matters:
 * setUpMinIntervalValues stores the smallest x, setUpBarDimensions derives the unit width from it,
 * and getIntervalOffsetDC reads both.
 */
#include "chart/types/bar/pzBarChart2D.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/types/base/pzChartKind.h"

#include <cmath>

using Trelvin::pzMath;

pzBarChart2D::pzBarChart2D(pzAssign* call) : pzBarChart1D(call) {
    setClassName(kClassName);
    setChartID(pzChartKind::kBarChart2D);
    setNumOfDimensions(2);
    setMinNumOfDataSeries(2);
    // The x axis holds numbers or dates, not category slots: no interval axis is declared.
    setNumOfIntervalAxes(0);
}

// The base starts from null and set() then copies everything in one go. The cast is needed to
// choose between the base's pointer constructors.
pzBarChart2D::pzBarChart2D(const pzBarChart2D* other) : pzBarChart1D(static_cast<const pzBarChart1D*>(nullptr)) {
    setClassName(kClassName);
    set(other);
}

pzBarChart2D::~pzBarChart2D() = default;

std::int16_t pzBarChart2D::getID() const { return pzChartKind::kBarChart2D; }

void pzBarChart2D::setDefaults() {
    pzBarChart1D::setDefaults();
    mIntervalWidthDC = 0.0f;
    mMinIntervalValueUC = 0.0;
}

void pzBarChart2D::set(const pzBarChart2D* other) {
    pzBarChart1D::set(other);
    if (other == nullptr) {
        mIntervalWidthDC = 0.0f;
        mMinIntervalValueUC = 0.0;
        return;
    }
    // If copying the base part failed, the two fields here keep their values.
    if (isError()) return;
    mIntervalWidthDC = other->mIntervalWidthDC;
    mMinIntervalValueUC = other->mMinIntervalValueUC;
}

void pzBarChart2D::setUpMinIntervalValues() {
    mMinIntervalValueUC = getMinValue(0, 0);
    // fmin ignores a NaN operand, so a series without a numeric minimum does not spoil the result
    // while another has one.
    for (std::int32_t s = 1; s < getNumOfChartSeries(); ++s)
        mMinIntervalValueUC = std::fmin(mMinIntervalValueUC, getMinValue(s, 0));
    pzLogFile::write(L"mMinIntervalValueUC: ", mMinIntervalValueUC);
}

float pzBarChart2D::getIntervalWidthDC() const {
    const pzAxisScaling* intervals = getIntervalScaling();
    if (intervals == nullptr) return 0.0f;
    // The absolute value keeps the width positive when the scaling runs backwards.
    return static_cast<float>(
        std::fabs(intervals->mapValue(mMinIntervalValueUC) - intervals->mapValue(mMinIntervalValueUC + 1.0)));
}

namespace {
// Whole units in d, forgiving the rounding of values that are whole in intent.
double wholeUnits(double d) { return std::floor(std::fabs(d) + pzMath::relEpsilon(d)); }
}  // namespace

// With a smallest x of 10, a bar at 13 gets slot 3. Over numbers it then moves back one unit
// width, so it ends at 13; over whole dates it stays and begins there.
float pzBarChart2D::getIntervalOffsetDC(std::int32_t s, std::int32_t i) const {
    const double k = wholeUnits(getValue(s, 0, i) - mMinIntervalValueUC);
    const float offset = slotOffsetDC(s, k);
    const pzAxisScaling* intervals = getIntervalScaling();
    const bool wholeDates =
        intervals != nullptr && intervals->getHasDateComponents() && !intervals->getHasTimeComponents();
    return wholeDates ? offset : offset - mIntervalWidthDC;
}

void pzBarChart2D::setUpBarDimensions() {
    const pzAxisScaling* intervals = getIntervalScaling();
    double c = getMaxNumOfItems();
    if (intervals != nullptr) {
        pzLogFile::write(L"minValueUC,maxValueUC: ", intervals->getMinUC(), intervals->getMaxUC());
        if (intervals->getHasDateComponents()) {
            const double dUC = intervals->getMaxUC() - intervals->getMinUC();
            pzLogFile::write(L"dUC: ", dUC);
            // A date axis from day 0 to day 30 gives 30 slots, however many items there are.
            c = wholeUnits(dUC);
        }
    }
    mIntervalWidthDC = getIntervalWidthDC();
    applyBarDimensions(c, 2, true);
}

void pzBarChart2D::dump(std::int16_t level, const std::wstring& path) const {
    const IntervalFields intervals{mIntervalWidthDC, mMinIntervalValueUC};
    dumpBars(level, path, &intervals);
}
