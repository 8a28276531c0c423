/*
 * Reads the settings of a histogram, measures its bars along the class axis and computes one
 * device rectangle for each series and class. setUp first derives the bar width and gaps, then
 * fills four parallel edge vectors, either side by side or stacked; both ways place a bar through
 * placeBar. The vectors share the index that cell computes, and getBarRect reads them back. Each
 * step records failure in the chart's error state, which is tested before the next step starts.
 * Cells without a valid value keep a rectangle of zeros, which isValidRect rejects.
 */
#include "chart/types/histogram/pzHistogram.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/axes/pzAxisScaling.h"
#include "chart/data/pzDataConstants.h"
#include "chart/types/base/pzChartKind.h"
#include "errors/pzError.h"
#include "geometry/pzAlignment.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"
#include "script/pzLimits.h"

#include <cmath>
#include <cstdlib>
#include <exception>
#include <typeinfo>

using Trelvin::pzAlignment;
using Trelvin::pzDataConstants;
using Trelvin::pzMath;

pzHistogram::pzHistogram(pzAssign* call) {
    setClassName(kClassName);
    setUserSettings(call->getUserSettings());
    // Must come before the appearance and the arguments are read, as it resets what they set.
    setDefaults();
    assignAppearance(call);
    filterAppearance(kAppearanceFlagFilter);
    setChartID(pzChartKind::kHistogram);
    setCoordinateSystem(pzDataConstants::kCartesian);
    setGridShape(kGridShapeRect);
    setNumOfDimensions(1);
    setNumOfIntervalAxes(1);
    setMinNumOfDataSeries(1);
    setNumOfSubValues(1);
    // A count stands for its whole class: bars sit in the middle of their interval.
    setDoShiftIntervalValues(true);
    setHasReferenceValue(true);
    setReferenceValue(kDefaultReferenceValue);

    const std::int32_t at = call->getArgumentOffset();
    mCategoryGapPercent = call->getFloat(at, kDefaultCategoryGapPercent);
    // The default gap differs for stacked bars, so it is looked up again here, after the
    // appearance has been assigned.
    mSeriesGapPercent = call->getFloat(at + 1, getDefaultSeriesGapPercent());
    // The flag stands behind the depth argument but is read first, because it decides whether
    // argument at + 2 is a percentage of the bar width or the start of the general depth
    // arguments.
    mUseRelativeDepth = call->getBoolean(at + 3, kDefaultUseRelativeDepth);
    if (mUseRelativeDepth) {
        mDepthPercent = call->getFloat(at + 2, kDefaultDepthPercent);
    } else {
        // Moves the call's own offset to the depth argument, where assignDepthInfo starts reading.
        // The local `at` keeps the old position, so the two no longer agree after this.
        call->moveArgumentOffset(2);
        assignDepthInfo(call);
    }
    if (getHasSymbol())
        setDefaultLegendMarkerType(kMarkerTypeArea + kMarkerTypeSymbol);
    setDefaultLabelLocation(getIsStacked() ? pzAlignment::kBarCenter : pzAlignment::kBarSmartOut);
}

pzHistogram::pzHistogram(const pzHistogram* other) {
    setClassName(kClassName);
    set(other);
}

pzHistogram::~pzHistogram() = default;

std::int16_t pzHistogram::getID() const {
    return pzChartKind::kHistogram;
}

bool pzHistogram::getSpecs(pzObjectSpecs* /*specs*/) {
    return false;
}

void pzHistogram::resetFields() {
    // Bars computed for earlier settings must not outlive them; without vectors getBarRect answers
    // zeros.
    deleteBarVectors();
    mCategoryGapPercent = kDefaultCategoryGapPercent;
    mSeriesGapPercent = getDefaultSeriesGapPercent();
    mSortFlag = kNoSort;
    mSortSeriesIndex = kDefaultSortIndex;
    mFrequencyLineType = kDefaultFrequencyLineType;
    mNumOfSteps = kDefaultNumOfSteps;
    mDoCountData = kDefaultDoCountData;
    mDoMoveHigher = kDefaultDoMoveHigher;
    mDoIncludeEnds = kDefaultDoIncludeEnds;
    mDepthPercent = kDefaultDepthPercent;
    mUseRelativeDepth = kDefaultUseRelativeDepth;
    mShowConnectingLines = kDefaultShowConnectingLines;
    mBarWidthDC = 0.0f;
    mCategoryGapDC = 0.0f;
    mSeriesGapDC = 0.0f;
    mHasUserDefinedMinValue = false;
    mHasUserDefinedMaxValue = false;
    // With no limits given, the range spans all double values, and the two flags tell that neither
    // end was set by the user.
    mRangeMaxValue = pzLimits::kMaxDoubleValue;
    mRangeMinValue = -pzLimits::kMaxDoubleValue;
}

void pzHistogram::setDefaults() {
    // The base comes first, since resetFields asks getIsStacked for the default series gap.
    pzBaseChart::setDefaults();
    resetFields();
}

// Copies the settings together with the computed bars, so the copy can answer getBarRect without a
// new setUp. A null source resets to the defaults.
void pzHistogram::set(const pzHistogram* other) {
    if (other == nullptr) {
        setDefaults();
        return;
    }
    setBase(other);
    if (isError())
        return;
    mCategoryGapPercent = other->mCategoryGapPercent;
    mSeriesGapPercent = other->mSeriesGapPercent;
    mDepthPercent = other->mDepthPercent;
    mBarWidthDC = other->mBarWidthDC;
    mCategoryGapDC = other->mCategoryGapDC;
    mSeriesGapDC = other->mSeriesGapDC;
    try {
        mBarLeftDC = other->mBarLeftDC;
        mBarTopDC = other->mBarTopDC;
        mBarRightDC = other->mBarRightDC;
        mBarBottomDC = other->mBarBottomDC;
    } catch (const std::exception&) {
        // A copy that failed halfway would leave vectors of different lengths, while getBarRect
        // checks only the length of the left one. Clearing all four keeps them in step. The fields
        // below are then not copied.
        deleteBarVectors();
        setError(pzError::kOutOfMemory, location(L"set", 1));
        return;
    }
    mRangeMinValue = other->mRangeMinValue;
    mRangeMaxValue = other->mRangeMaxValue;
    mHasUserDefinedMinValue = other->mHasUserDefinedMinValue;
    mHasUserDefinedMaxValue = other->mHasUserDefinedMaxValue;
    mNumOfSteps = other->mNumOfSteps;
    mDoCountData = other->mDoCountData;
    mDoMoveHigher = other->mDoMoveHigher;
    mDoIncludeEnds = other->mDoIncludeEnds;
    mFrequencyLineType = other->mFrequencyLineType;
    mSortFlag = other->mSortFlag;
    mSortSeriesIndex = other->mSortSeriesIndex;
    mUseRelativeDepth = other->mUseRelativeDepth;
    mShowConnectingLines = other->mShowConnectingLines;
}

// Serves two script functions, told apart by the function index: one sets how data are counted and
// sorted, the other the range and the number of steps. Any other index changes nothing.
void pzHistogram::assignOptions(pzAssign* call) {
    if (call == nullptr)
        return;
    const std::int32_t at = call->getArgumentOffset();
    if (call->getFnIndex() == pzFunction::kHistogramOptions) {
        mDoCountData = call->getBoolean(at, kDefaultDoCountData);
        mDoMoveHigher = call->getBoolean(at + 1, kDefaultDoMoveHigher);
        mDoIncludeEnds = call->getBoolean(at + 2, kDefaultDoIncludeEnds);
        mFrequencyLineType = call->getShort(at + 3, kDefaultFrequencyLineType);
        // The sign chooses the order, the size names the series counted from 1.
        const std::int32_t sort = call->getLong(at + 4, 0);
        // A sort argument of -3 means descending by the series with index 2, and 3 means ascending
        // by the same series. 0 means no sorting and leaves the index at -1.
        mSortFlag = sort < 0 ? kSortDescending : (sort == 0 ? kNoSort : kSortAscending);
        mSortSeriesIndex = std::abs(sort) - 1;
    } else if (call->getFnIndex() == pzFunction::kHistogramRange) {
        // An empty argument clears the flag but leaves the old limit in the field, so the value
        // has a meaning as a user's limit only together with its flag.
        mHasUserDefinedMinValue = !call->isEmpty(at);
        if (mHasUserDefinedMinValue)
            mRangeMinValue = call->getDouble(at);
        mHasUserDefinedMaxValue = !call->isEmpty(at + 1);
        if (mHasUserDefinedMaxValue)
            mRangeMaxValue = call->getDouble(at + 1);
        mNumOfSteps = call->getLong(at + 2, kDefaultNumOfSteps);
    }
}

// Sets value and flag together, as does setRangeMaxValue; changing the field alone would not mark
// the limit as given by the user.
void pzHistogram::setRangeMinValue(double value) {
    mRangeMinValue = value;
    mHasUserDefinedMinValue = true;
}

void pzHistogram::setRangeMaxValue(double value) {
    mRangeMaxValue = value;
    mHasUserDefinedMaxValue = true;
}

void pzHistogram::setNumOfSteps(std::int32_t steps) {
    mNumOfSteps = steps < 1 ? 1 : steps;
}

// ---- queries ----

float pzHistogram::getDefaultSeriesGapPercent() const {
    return getIsStacked() ? kDefaultStackedSeriesGapPercent : kDefaultSeriesGapPercent;
}

// Distance from the start of the class axis to the bar of series s in class i. In front of it lie
// s + i * n bars, s + i * (n - 1) series gaps and i + 0.5 class gaps, half a gap standing before
// the first class. With two series, bars of 10, series gaps of 2 and class gaps of 6, the second
// bar of the second class starts at 30 + 4 + 9 = 43.
float pzHistogram::getIntervalOffsetDC(std::int32_t s, std::int32_t i) const {
    const auto n = static_cast<float>(getNumOfChartSeries());
    const auto fs = static_cast<float>(s);
    const auto fi = static_cast<float>(i);
    return mBarWidthDC * (fs + fi * n) + mSeriesGapDC * (fs + fi * (n - 1.0f)) + (fi + 0.5f) * mCategoryGapDC;
}

// Looks only at the extent along the values. A bar whose value equals its starting level has none
// and is rejected like a cell that was never filled.
bool pzHistogram::isValidRect(const float* rect) const {
    if (getIsHorizontal())
        return std::fabs(rect[0] - rect[2]) > 0.001f;
    return std::fabs(rect[1] - rect[3]) > 0.001f;
}

// Names the edge that holds the value end of the bar, by the same rule as placeValueExtent when
// both use the same reference. A value equal to the reference counts as above it, so it gives
// kRight or kBottom on an unreversed axis and kLeft or kTop on a reversed one.
std::int16_t pzHistogram::calculateBarDirection(std::int32_t s, std::int32_t i, double reference) const {
    const double v = getValue(s, 1, i);
    if (getIsHorizontal()) {
        const bool right = getDoReverseXScaling() ? v < reference : v >= reference;
        return right ? kRight : kLeft;
    }
    const bool bottom = getDoReverseYScaling() ? v < reference : v >= reference;
    return bottom ? kBottom : kTop;
}

// Series by series, with getMaxNumOfItems cells for each, also when a series has fewer items: with
// a maximum of 5, series 2 and item 3 give cell 13. createBarVectors sizes the vectors by the same
// product, so the maximum must not change between the two.
std::size_t pzHistogram::cell(std::int32_t s, std::int32_t i) const {
    return static_cast<std::size_t>(s) * static_cast<std::size_t>(getMaxNumOfItems()) + static_cast<std::size_t>(i);
}

std::array<float, 4> pzHistogram::getBarRect(std::int32_t s, std::int32_t i) const {
    // An item number past the maximum has to be caught here, because its cell would lie in the row
    // of the next series and return a wrong bar instead of failing.
    if (s < 0 || i < 0 || i >= getMaxNumOfItems())
        return {0.0f, 0.0f, 0.0f, 0.0f};
    const std::size_t k = cell(s, i);
    // Catches a series number that is too high, and vectors that are empty because no set-up has
    // run or it failed.
    if (k >= mBarLeftDC.size())
        return {0.0f, 0.0f, 0.0f, 0.0f};
    return {mBarLeftDC[k], mBarTopDC[k], mBarRightDC[k], mBarBottomDC[k]};
}

// ---- set-up ----

void pzHistogram::setUp() {
    setUpBasics();
    if (isError())
        return;
    setUpComponents();
    if (isError())
        return;
    // The width and the gaps must stand before the vectors are filled, since each offset and
    // extent is built from them.
    setUpBarDimensions();
    if (isError())
        return;
    if (getIsStacked())
        setUpStackedBarVectors();
    else
        setUpBarVectors();
}

// A relative depth depends on the bar width, and that on the plot's size. This finds the depth for
// the given plot bounds without placing any bars; a fixed depth needs none of it.
void pzHistogram::setUpRelativeDepth(const float* plotBounds) {
    if (!mUseRelativeDepth)
        return;
    setPlotBounds(plotBounds);
    setUpBasics();
    if (isError())
        return;
    setUpBarDimensions();
}

// Finds the bar width by dividing the axis length by the total measured in bar widths. Two series,
// five classes, a class gap of 60 percent and no series gap give 3 + 10 = 13, so an axis of 260
// yields bars of 20.
void pzHistogram::setUpBarDimensions() {
    const auto n = static_cast<double>(getNumOfChartSeries());
    const auto m = static_cast<double>(getMaxNumOfItems());
    // The class axis measured in bar widths: a class gap, the bars and their series gaps.
    // Summed in double precision: in single precision gaps that cancel the bars exactly
    // leave a residue (4.8e-7 for five classes) that would pass for a length.
    const double total = m * 0.01 * static_cast<double>(mCategoryGapPercent) +
                         m * (n - 1.0) * 0.01 * static_cast<double>(mSeriesGapPercent) + n * m;
    // The total is 0 without series or items, and can fall to 0 or below when negative gaps cancel
    // the bars; no width can be derived then.
    if (total < pzMath::kEpsilon) {
        setError(pzError::kDivisionByZero, location(L"setUpBarDimensions", 1));
        return;
    }
    // Scales for an axis that does not span exactly the classes: five classes on an axis from 0 to
    // 10 fill half of it, so the factor is 0.5. Without a scaling or with an empty span it stays
    // 1.
    double factor = 1.0;
    if (const pzAxisScaling* intervals = getIntervalScaling()) {
        const double d = intervals->getMaxUC() - intervals->getMinUC();
        if (std::fabs(d) > pzMath::kEpsilon)
            factor = m / d;
    }
    mBarWidthDC = static_cast<float>(factor * static_cast<double>(getIntervalAxisLengthDC()) / total);
    // The gaps are shares of the final bar width, so they follow it: 60 percent of 20 is 12, and
    // ten bars with five such gaps fill the 260 again.
    mCategoryGapDC = mCategoryGapPercent * 0.01f * mBarWidthDC;
    mSeriesGapDC = mSeriesGapPercent * 0.01f * mBarWidthDC;
    if (mUseRelativeDepth) {
        // The depth vector runs at 45 degrees with depthPercent percent of the bar width.
        const float d = mBarWidthDC * 0.007071f * mDepthPercent;
        // Each component is the vector's length times the cosine of 45 degrees, the factor also
        // taking in the percent: a width of 20 at 50 percent gives a vector of 10 and components
        // of about 7.07.
        setDepth(d, d);
    }
}

// Gives each cell a rectangle of zeros. The fill methods skip invalid values and rely on this to
// leave an empty bar there. On failure all four vectors are cleared, so none is left longer than
// the others.
void pzHistogram::createBarVectors() {
    try {
        deleteBarVectors();
        const std::size_t size =
            static_cast<std::size_t>(getNumOfChartSeries()) * static_cast<std::size_t>(getMaxNumOfItems());
        mBarLeftDC.assign(size, 0.0f);
        mBarTopDC.assign(size, 0.0f);
        mBarRightDC.assign(size, 0.0f);
        mBarBottomDC.assign(size, 0.0f);
    } catch (const std::exception&) {
        deleteBarVectors();
        setError(pzError::kOutOfMemory, location(L"createBarVectors", 1));
    }
}

void pzHistogram::deleteBarVectors() {
    mBarLeftDC.clear();
    mBarTopDC.clear();
    mBarRightDC.clear();
    mBarBottomDC.clear();
}

void pzHistogram::setBarRect(std::size_t k, float left, float top, float right, float bottom) {
    mBarLeftDC[k] = left;
    mBarTopDC[k] = top;
    mBarRightDC[k] = right;
    mBarBottomDC[k] = bottom;
}

// The class extent of a cell: from the axis start forwards, or backwards on a reversed axis.
// An unreversed horizontal class axis starts at the plot's top.
void pzHistogram::placeIntervalExtent(std::size_t k, float offset, float d0) {
    // With d0 at 100, an offset of 43 and a width of 10, an unreversed x axis gives 143 to 153 and
    // a reversed one 47 to 57. In each case the smaller coordinate goes to left or top.
    if (getIsHorizontal()) {
        if (getDoReverseYScaling()) {
            mBarBottomDC[k] = d0 - offset;
            mBarTopDC[k] = mBarBottomDC[k] - mBarWidthDC;
        } else {
            // The only case that measures from the plot bounds; the others start from d0.
            mBarTopDC[k] = getPlotBounds()[1] + offset;
            mBarBottomDC[k] = mBarTopDC[k] + mBarWidthDC;
        }
    } else if (getDoReverseXScaling()) {
        mBarRightDC[k] = d0 - offset;
        mBarLeftDC[k] = mBarRightDC[k] - mBarWidthDC;
    } else {
        mBarLeftDC[k] = d0 + offset;
        mBarRightDC[k] = mBarLeftDC[k] + mBarWidthDC;
    }
}

namespace {

// The value extent of a bar from `from` to `to` (device units along the value axis): the value
// end takes the far edge when the value lies on the reference's upper side and the axis is
// unreversed, or on the lower side of a reversed axis.
void placeValueExtent(std::array<float*, 4> edges, bool horizontal, bool reversed, bool above, float from, float to) {
    // The pointers come in the order left, top, right, bottom and lead straight into the bar
    // vectors, so assigning through these references writes the cell.
    float& nearEdge = horizontal ? *edges[0] : *edges[1];
    float& farEdge = horizontal ? *edges[2] : *edges[3];
    // True when exactly one of the two holds. A value above the reference on a reversed axis fails
    // the test, and its value end goes to the left or top edge.
    if (above != reversed) {
        nearEdge = from;
        farEdge = to;
    } else {
        nearEdge = to;
        farEdge = from;
    }
}

} // namespace

// Places the bar of cell (s, i) from `from` to the value v (device `to`) along the values.
void pzHistogram::placeBar(std::int32_t s, std::int32_t i, float d0, double v, float from, float to) {
    // The class extent and the value extent fill two edges each, so both calls are needed for a
    // full rectangle. The vectors must already have their size, because the cell is written
    // without a check.
    const std::size_t k = cell(s, i);
    const bool horizontal = getIsHorizontal();
    placeIntervalExtent(k, getIntervalOffsetDC(s, i), d0);
    placeValueExtent({&mBarLeftDC[k], &mBarTopDC[k], &mBarRightDC[k], &mBarBottomDC[k]}, horizontal,
                     horizontal ? getDoReverseXScaling() : getDoReverseYScaling(), v >= getReferenceValue(), from,
                     to);
}

void pzHistogram::setUpBarVectors() {
    const pzAxisScaling* intervals = getIntervalScaling();
    const pzAxisScaling* values = getValueScaling();
    // Runs before the scalings are tested, so bars of an earlier set-up are gone even when a
    // scaling is missing.
    createBarVectors();
    if (isError() || intervals == nullptr || values == nullptr)
        return;
    const auto d0 = static_cast<float>(intervals->mapValue(0.0));
    // Side by side, every bar starts at the reference, so its position is mapped once for all.
    const auto r = static_cast<float>(values->mapValue(getReferenceValue()));
    for (std::int32_t s = 0; s < getNumOfChartSeries(); ++s) {
        // The second limit keeps an item inside its own series' row of cells.
        for (std::int32_t i = 0; i < getNumOfItems(s) && i < getMaxNumOfItems(); ++i) {
            if (!isValidValue(s, 1, i))
                continue;
            const double v = getValue(s, 1, i);
            placeBar(s, i, d0, v, r, static_cast<float>(values->mapValue(v)));
        }
    }
}

void pzHistogram::setUpStackedBarVectors() {
    const pzAxisScaling* intervals = getIntervalScaling();
    const pzAxisScaling* values = getValueScaling();
    createBarVectors();
    if (isError() || intervals == nullptr || values == nullptr)
        return;
    const double ref = getReferenceValue();
    const auto d0 = static_cast<float>(intervals->mapValue(0.0));
    const auto r = static_cast<float>(values->mapValue(ref));
    // Classes form the outer loop here because a stack runs through the series of one class, and
    // both ends go back to the reference for the next class.
    for (std::int32_t i = 0; i < getMaxNumOfItems(); ++i) {
        // Each side of the reference grows its own stack from the reference on.
        float positiveEnd = r;
        float negativeEnd = r;
        for (std::int32_t s = 0; s < getNumOfChartSeries(); ++s) {
            if (i >= getNumOfItems(s) || !isValidValue(s, 1, i))
                continue;
            // The stacked value already includes the series below, so it is the device end of this
            // bar and not its length. Stacked values of 3, -2 and 7 around a reference of 0 give
            // bars from 0 to 3, from 0 to -2 and from 3 to 7.
            const double v = getStackedValue(s, i);
            const auto p = static_cast<float>(values->mapValue(v));
            // A reference to the chosen end, so the assignment after placeBar moves that side on
            // and the next bar on it starts there. A skipped value moves neither end and leaves no
            // gap in the stack.
            float& end = v >= ref ? positiveEnd : negativeEnd;
            placeBar(s, i, d0, v, end, p);
            end = p;
        }
    }
}

void pzHistogram::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    // The path takes the dynamic type of the object, while the header below names this class.
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"double rangeMinValue: ", mRangeMinValue);
    pzLogFile::write(L"double rangeMaxValue: ", mRangeMaxValue);
    pzLogFile::write(L"bool hasUserDefinedMinValue: ", mHasUserDefinedMinValue);
    pzLogFile::write(L"bool hasUserDefinedMaxValue: ", mHasUserDefinedMaxValue);
    pzLogFile::write(L"long numOfSteps: ", mNumOfSteps);
    pzLogFile::write(L"bool doCountData: ", mDoCountData);
    pzLogFile::write(L"bool doMoveHigher: ", mDoMoveHigher);
    pzLogFile::write(L"bool doIncludeEnds: ", mDoIncludeEnds);
    pzLogFile::write(L"short sortFlag: ", mSortFlag);
    pzLogFile::write(L"long sortSeriesIndex: ", mSortSeriesIndex);
    pzLogFile::write(L"short frequencyLineType: ", mFrequencyLineType);
    pzLogFile::write(L"float categoryGapPercent: ", mCategoryGapPercent);
    pzLogFile::write(L"float seriesGapPercent: ", mSeriesGapPercent);
    pzLogFile::write(L"float depthPercent: ", mDepthPercent);
    pzLogFile::write(L"float barWidthDC: ", mBarWidthDC);
    pzLogFile::write(L"float categoryGapDC: ", mCategoryGapDC);
    pzLogFile::write(L"float seriesGapDC: ", mSeriesGapDC);
    pzLogFile::write(L"bool useRelativeDepth: ", mUseRelativeDepth);
    pzLogFile::write(L"bool showConnectingLines: ", mShowConnectingLines);
    // The base fields are written under the extended path and before the indent is taken back, so
    // they appear nested below this chart's own.
    pzBaseChart::dump(level, newPath);
    pzLogFile::decreaseIndent();
}
