/*
 * Takes chart data from script calls to finished series and then answers queries about them.
 * Script calls gather data in the raw input, directly or from a file; setUpRawInput, writeRawData
 * and setUpChartSeries are meant to follow in that order, because the last one turns the raw input
 * into chart series and frees it, after which further data and the two earlier steps have no
 * effect. setUp works on those series: it counts their items, fills in their interval values and
 * builds the stacks. Errors of the parts are copied into the manager, where the steps look for
 * them.
 */
#include "chart/data/pzDataManager.h"

#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "chart/data/pzDataChartSeries.h"
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataFromFile.h"
#include "chart/data/pzDataRawInput.h"
#include "chart/data/pzDataStackedSeries.h"
#include "chart/data/pzDataToFile.h"
#include "chart/types/pzBaseChartParameters.h"
#include "errors/pzError.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <typeinfo>

using Trelvin::pzDataConstants;

namespace {

// Names the place of an error: the class name, then the method and a number that tells its error
// sites apart, as in /setUpChartSeries/2.
std::wstring at(const wchar_t* site) {
    return std::wstring(pzDataManager::kClassName) + site;
}

// Queries that answer a reference need a list that outlives the call, so one static empty vector
// serves them all.
const std::vector<double>& emptyList() {
    static const std::vector<double> kEmpty;
    return kEmpty;
}

} // namespace

// A failed allocation is first recorded as an error by createRawInput and then turned into an
// exception here, so a manager that was constructed has its raw input. The settings pointer is
// borrowed: it is handed on to the parts and not deleted by the destructor.
pzDataManager::pzDataManager(const pzUserSettings* userSettings) : mUserSettings(userSettings) {
    if (!isError())
        createRawInput();
    if (isError())
        throw std::runtime_error("pzDataManager: no memory for its parts");
    setDefaults();
}

pzDataManager::pzDataManager(const pzDataManager* other) : pzDataManager(static_cast<const pzUserSettings*>(nullptr)) {
    set(other);
}

pzDataManager::~pzDataManager() {
    mRawInput.reset();
    mStackedSeries.clear();
    mChartSeries.clear();
    mFromFile.reset();
    mToFile.reset();
}

// Resets flags, counts and sums only. The raw input, the series, the stacks and the file objects
// stay as they are.
void pzDataManager::setDefaults() {
    mDoWriteRawData = false;
    mDoWriteChartData = false;
    mDoWriteIntervalSeries = false;
    mMinNumOfItems = 0;
    mMaxNumOfItems = 0;
    mMaxPositiveStackedSum = 0.0;
    mMaxNegativeStackedSum = 0.0;
    mPositiveStackedSumTotal = 0.0;
    mNegativeStackedSumTotal = 0.0;
    mCoordinateSystem = pzDataConstants::kUndefined;
}

void pzDataManager::set(const pzDataManager*) {}

void pzDataManager::createRawInput() {
    mRawInput.reset();
    try {
        mRawInput = std::make_unique<pzDataRawInput>(mUserSettings);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/createRawInput/1"));
    }
}

// ---- script calls --------------------------------------------------------------------

void pzDataManager::assign(pzAssign* call) {
    // Read and write calls have methods of their own because they concern files; any other call is
    // passed to the raw input as data.
    if (call == nullptr)
        return;
    switch (call->getFnIndex()) {
    case pzFunction::kChartDataRead: assignReadData(call); return;
    case pzFunction::kChartDataWrite: assignWriteData(call); return;
    default: break;
    }
    if (!mRawInput)
        return;   // the chart series are built: later data calls change nothing
    mRawInput->assign(call);
    if (mRawInput->isError())
        setError(mRawInput->getError());
}

// Reads the file at once, while the script call is being handled, so the raw input already holds
// the file's texts when the next call arrives. An earlier writer is dropped as well: a write call
// counts only when it comes after the last read call.
void pzDataManager::assignReadData(pzAssign* call) {
    mFromFile.reset();
    mToFile.reset();
    if (!mRawInput)
        return;
    try {
        mFromFile = std::make_unique<pzDataFromFile>(mUserSettings, call);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/assignReadData/1"));
        return;
    }
    // An error from taking over the arguments keeps the file from being read. The check below
    // covers both that error and one from reading.
    if (!mFromFile->isError())
        mFromFile->read(mRawInput.get());
    // The reader stays alive after its work, so dump can still show it.
    if (mFromFile->isError())
        setError(mFromFile->getError());
}

// Only prepares the writer; the data is written later by writeRawData. This also works once the
// raw input is gone, but writeRawData then has nothing to write.
void pzDataManager::assignWriteData(pzAssign* call) {
    mToFile.reset();
    try {
        mToFile = std::make_unique<pzDataToFile>(mUserSettings);
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/assignWriteData/1"));
        return;
    }
    mToFile->assign(call);
    if (mToFile->isError())
        setError(mToFile->getError());
    else
        mDoWriteRawData = true;
}

// ---- set-up --------------------------------------------------------------------------

void pzDataManager::setUpRawInput(const pzBaseChartParameters* parameters) {
    if (!mRawInput)
        return;
    mRawInput->setUp(parameters);
    if (mRawInput->isError())
        setError(mRawInput->getError());
}

void pzDataManager::writeRawData(const pzBaseChartParameters* parameters) {
    // The flag alone is not enough: a later read call removes the writer but leaves the flag set,
    // and setUpChartSeries removes the raw input.
    if (!mDoWriteRawData || !mToFile || !mRawInput)
        return;
    mToFile->write(parameters, mRawInput.get());
    if (mToFile->isError())
        setError(mToFile->getError());
}

void pzDataManager::writeChartData(const pzBaseChartParameters* parameters) {
    if (!mDoWriteChartData || !mToFile)
        return;
    // The writer gets plain pointers, in chart series order; ownership stays with mChartSeries.
    std::vector<pzDataChartSeries*> series;
    for (const auto& s : mChartSeries)
        series.push_back(s.get());
    mToFile->write(parameters, series, mDoWriteIntervalSeries);
    if (mToFile->isError())
        setError(mToFile->getError());
}

// Answers true when series s had an error, which is now the manager's own, so that a caller can
// stop at once. An index outside counts as no error.
bool pzDataManager::copyChartSeriesError(std::size_t s) {
    if (s >= mChartSeries.size() || !mChartSeries[s]->isError())
        return false;
    setError(mChartSeries[s]->getError());
    return true;
}

// Can succeed once per raw input, since success frees it; another call then ends in
// kNotEnoughData. A failure leaves the raw input in place, and one during the building also leaves
// the series made so far, including the one that failed.
void pzDataManager::setUpChartSeries(const pzBaseChartParameters* parameters) {
    if (parameters == nullptr || !mRawInput) {
        setError(pzError::kNotEnoughData, at(L"/setUpChartSeries/1"));
        return;
    }
    const std::int32_t d = parameters->getNumOfDimensions();
    const std::int32_t a = parameters->getNumOfIntervalAxes();
    const std::int32_t u = parameters->getNumOfSubValues();
    // At least one raw series goes into each chart series; with 0 every chart series would start
    // at raw index 0 and hold no data series.
    const std::int32_t m = std::max(parameters->getMinNumOfDataSeries(), 1);
    const std::int32_t n = mRawInput->getNumOfChartSeries();
    if (n < 1) {
        setError(pzError::kNotEnoughData, at(L"/setUpChartSeries/1"));
        return;
    }
    // Cleared only after the checks above, so a call refused by them keeps the series of before.
    mChartSeries.clear();
    // Both steps come before the first series is built, and an error in either prevents the
    // building.
    determineDataType(m);
    determineDateOrder(m);
    if (isError())
        return;
    try {
        for (std::int32_t i = 0; i < n; ++i) {
            mChartSeries.push_back(std::make_unique<pzDataChartSeries>(mRawInput.get(), i * m, m, u, a, d));
            if (copyChartSeriesError(mChartSeries.size() - 1))
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/setUpChartSeries/2"));
        return;
    }
    // Must come before the reset, as it is the raw input's last task. An empty mRawInput then
    // marks the series as built for the other methods.
    mRawInput->updateFormatSettings();
    mRawInput.reset();
}

// Answers true on failure, not on success. The order matters: the item counts feed both later
// steps, and stacking is skipped when the interval values could not be set.
bool pzDataManager::setUp(const pzBaseChartParameters* parameters) {
    setUpMinMaxNumOfItems();
    setUpIntervalValues(parameters);
    if (isError())
        return true;
    setUpStackedValues(parameters);
    return isError();
}

void pzDataManager::setUpMinMaxNumOfItems() {
    mMinNumOfItems = 0;
    mMaxNumOfItems = 0;
    for (std::size_t s = 0; s < mChartSeries.size(); ++s) {
        const std::int32_t items = mChartSeries[s]->getNumOfItems();
        // The first series sets both numbers. Starting the minimum from the 0 above would keep it
        // at 0 whatever the series hold. Series of 4, 2 and 7 items give 2 and 7; no series gives
        // 0 and 0.
        mMinNumOfItems = s == 0 ? items : std::min(mMinNumOfItems, items);
        mMaxNumOfItems = s == 0 ? items : std::max(mMaxNumOfItems, items);
    }
}

// Gives each interval axis the same values. The interval series come first in a chart series, so
// axis k is value series k. The index s is not checked here; the callers loop within the number of
// chart series.
void pzDataManager::fillIntervals(std::int32_t s, std::int32_t axes, const std::vector<double>& values) {
    pzDataChartSeries& series = *mChartSeries[static_cast<std::size_t>(s)];
    for (std::int32_t k = 0; k < axes; ++k) {
        // The limits are the widest the data layer uses, so the computed positions lie well inside
        // them, and kRaw asks for neither reversing, sorting nor removal of duplicates.
        series.fill(k, values, pzDataConstants::kInterval, -pzDataConstants::kDefaultNumberLimit,
                    pzDataConstants::kDefaultNumberLimit, pzDataConstants::kRaw);
        if (copyChartSeriesError(static_cast<std::size_t>(s)))
            return;
    }
}

// With no interval axis or no series there is nothing to fill. A coordinate system other than
// Cartesian or polar leaves the interval series as they are.
void pzDataManager::setUpIntervalValues(const pzBaseChartParameters* parameters) {
    if (parameters == nullptr || parameters->getNumOfIntervalAxes() < 1 || mChartSeries.empty())
        return;
    if (parameters->getCoordinateSystem() == pzDataConstants::kCartesian)
        insertIntervalIndices(parameters);
    else if (parameters->getCoordinateSystem() == pzDataConstants::kPolar)
        insertIntervalAngles(parameters);
}

void pzDataManager::insertIntervalIndices(const pzBaseChartParameters* parameters) {
    const std::int32_t a = parameters->getNumOfIntervalAxes();
    // The condition is the whole "or", so either a shortest series of one item or the shift
    // setting moves the start to 0.5. Three items then lie at 0.5, 1.5 and 2.5 instead of 1, 2 and
    // 3.
    double start = mMinNumOfItems == 1 || parameters->getDoShiftIntervalValues() ? 0.5 : 1.0;
    // With one series per interval, all items of a series share one position: the step is 0 and
    // start moves on by 1 after each series, so the first lies at 1, the second at 2.
    const double step = parameters->getDoShowOneSeriesPerInterval() ? 0.0 : 1.0;
    try {
        for (std::int32_t s = 0; s < getNumOfChartSeries(); ++s) {
            const pzDataChartSeries& series = *mChartSeries[static_cast<std::size_t>(s)];
            // A series with categories gets one position per category, which may differ from its
            // number of items.
            const std::int32_t c = series.hasCategories() ? series.getNumOfCategories() : series.getNumOfItems();
            std::vector<double> values;
            // A negative count turned into size_t would ask for an enormous reserve, hence the
            // floor of 0.
            values.reserve(static_cast<std::size_t>(std::max(c, 0)));
            for (std::int32_t k = 0; k < c; ++k)
                values.push_back(start + k * step);   // from the index, so no error piles up
            fillIntervals(s, a, values);
            if (isError())
                return;
            if (parameters->getDoShowOneSeriesPerInterval())
                start += 1.0;
        }
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/insertIntervalIndices/1"));
    }
}

void pzDataManager::insertIntervalAngles(const pzBaseChartParameters* parameters) {
    const auto start = static_cast<double>(Trelvin::pzMath::degToRad(parameters->getStartAngle()));
    const auto arc = static_cast<double>(Trelvin::pzMath::degToRad(parameters->getArcAngle()));
    // Stays 0 when the longest series has fewer than two items, which puts everything at the start
    // angle and avoids dividing by zero below.
    double step = 0.0;
    if (mMaxNumOfItems >= 2) {
        // The small tolerance lets an arc that conversion to radians left just short of the full
        // circle still count as one; the absolute value admits arcs of either direction.
        const bool fullCircle = Trelvin::pzMath::abs(arc) > Trelvin::pzMath::kPi200 - 1e-9;
        // On a full circle the end meets the start, so four items stand a quarter of the arc apart
        // and the last does not fall on the first. On a smaller arc they stand a third apart and
        // occupy both ends. Dividing by the longest series gives item k the same angle in each
        // series.
        step = fullCircle ? arc / mMaxNumOfItems : arc / (mMaxNumOfItems - 1);
    }
    const std::int32_t a = parameters->getNumOfIntervalAxes();
    try {
        for (std::int32_t s = 0; s < getNumOfChartSeries(); ++s) {
            const std::int32_t c = mChartSeries[static_cast<std::size_t>(s)]->getNumOfItems();
            std::vector<double> values;
            for (std::int32_t k = 0; k < c; ++k)
                values.push_back(start + k * step);
            fillIntervals(s, a, values);
            if (isError())
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/insertIntervalAngles/1"));
    }
}

// Builds one stack per item position, up to the length of the longest series, each holding one
// value from every chart series. When the chart is not stacked it returns before touching any
// stack or sum.
void pzDataManager::setUpStackedValues(const pzBaseChartParameters* parameters) {
    if (parameters == nullptr || !parameters->getIsStacked())
        return;
    const std::int32_t n = mMaxNumOfItems;
    const std::int32_t c = getNumOfChartSeries();
    const bool proportional = parameters->getIsProportional();
    const double r = parameters->getReferenceValue();
    // Both extremes start from the reference value, so the positive one cannot end below it nor
    // the negative one above it. The totals start from 0.
    mMaxPositiveStackedSum = r;
    mMaxNegativeStackedSum = r;
    mPositiveStackedSumTotal = 0.0;
    mNegativeStackedSumTotal = 0.0;
    mStackedSeries.clear();
    try {
        for (std::int32_t j = 0; j < n; ++j) {
            mStackedSeries.push_back(std::make_unique<pzDataStackedSeries>());
            pzDataStackedSeries& stack = *mStackedSeries.back();
            // The reference value and the split setting are given before the stack is set up for c
            // values, and the values follow only after that set-up has succeeded.
            stack.setReferenceValue(r);
            stack.setDoSplitStackedValues(parameters->getDoSplitStackedValues());
            stack.setUpStackedValues(c);
            if (stack.isError()) {
                setError(stack.getError());
                return;
            }
            for (std::int32_t s = 0; s < c; ++s) {
                const pzDataChartSeries& series = *mChartSeries[static_cast<std::size_t>(s)];
                // Shorter series run out before the longest does; the length is tested first, so
                // validity is asked only for items that exist.
                const bool present = j < series.getNumOfItems() && series.isValidItem(j);
                stack.setValue(s, present ? series.getValue(1, j) : 0.0);   // a missing item stacks as zero
            }
            // Comes after the loop because the sums need the values of all the series.
            stack.setUpSums();
            double positive = stack.getPositiveStackedSum();
            double negative = stack.getNegativeStackedSum();
            // In proportional mode the proportional sums replace the plain ones, so the extremes
            // and totals below then describe proportions. The plain sums stay available from the
            // stack.
            if (proportional) {
                stack.setUpProportionalValues();
                if (stack.isError()) {
                    setError(stack.getError());
                    return;
                }
                positive = stack.getPositiveProportionalSum();
                negative = stack.getNegativeProportionalSum();
            }
            // With a reference value of 0 and positive sums of 5, 8 and 6, the maximum ends at 8
            // and the total at 19.
            if (positive > mMaxPositiveStackedSum)
                mMaxPositiveStackedSum = positive;
            mPositiveStackedSumTotal += positive;
            if (negative < mMaxNegativeStackedSum)
                mMaxNegativeStackedSum = negative;
            mNegativeStackedSumTotal += negative;
        }
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/setUpStackedValues/1"));
    }
}

// ---- queries -------------------------------------------------------------------------

pzDataChartSeries* pzDataManager::chartSeries(std::int32_t s) const {
    // The bounds check that the queries by chart series rely on. Although const, it hands out a
    // mutable pointer, which lets const queries call the statistics that a chart series does not
    // declare const. The manager keeps ownership.
    return s < 0 || s >= getNumOfChartSeries() ? nullptr : mChartSeries[static_cast<std::size_t>(s)].get();
}

pzDataStackedSeries* pzDataManager::stackedSeries(std::int32_t j) const {
    // Without stacks, as in a chart that is not stacked, each index is outside and the stacked
    // queries answer 0.
    return j < 0 || static_cast<std::size_t>(j) >= mStackedSeries.size() ? nullptr
                                                                        : mStackedSeries[static_cast<std::size_t>(j)].get();
}

std::int32_t pzDataManager::getNumOfValueSeries() const {
    // The first series can speak for all of them, since setUpChartSeries builds each with the same
    // numbers of data series, sub-values and axes.
    const pzDataChartSeries* first = chartSeries(0);
    return first == nullptr ? 0 : first->getNumOfValueSeries();
}

std::int16_t pzDataManager::getDataType(std::int32_t v) const {
    const pzDataChartSeries* first = chartSeries(0);
    return first == nullptr ? pzDataConstants::kUndefined : first->getDataType(v);
}

std::int32_t pzDataManager::getNumOfItems(std::int32_t s) const {
    const pzDataChartSeries* c = chartSeries(s);
    return c == nullptr ? 0 : c->getNumOfItems();
}

// Answers -1 unless some series is shorter than the longest: lengths 5, 3, 3 give 1, the first of
// the shortest, while 4, 4 give -1. It compares with mMaxNumOfItems, so setUpMinMaxNumOfItems must
// have run.
std::int32_t pzDataManager::getShortestSeries() const {
    std::int32_t answer = -1;
    std::int32_t running = mMaxNumOfItems;
    for (std::int32_t s = 0; s < getNumOfChartSeries(); ++s) {
        const std::int32_t items = mChartSeries[static_cast<std::size_t>(s)]->getNumOfItems();
        if (items < running) {
            answer = s;
            running = items;
        }
    }
    return answer;
}

// Needs no earlier count. The first of equally long series wins, so 5, 5 give 0; the answer is -1
// when there are no series or all are empty.
std::int32_t pzDataManager::getLongestSeries() const {
    std::int32_t answer = -1;
    std::int32_t running = 0;
    for (std::int32_t s = 0; s < getNumOfChartSeries(); ++s) {
        const std::int32_t items = mChartSeries[static_cast<std::size_t>(s)]->getNumOfItems();
        if (items > running) {
            answer = s;
            running = items;
        }
    }
    return answer;
}

bool pzDataManager::isValidChartSeries(std::int32_t s) const {
    pzDataChartSeries* c = chartSeries(s);
    return c != nullptr && c->isValid();
}

bool pzDataManager::isValidSeries(std::int32_t s, std::int32_t v) const {
    pzDataChartSeries* c = chartSeries(s);
    return c != nullptr && c->isValidSeries(v);
}

bool pzDataManager::isValidItem(std::int32_t s, std::int32_t i) const {
    const pzDataChartSeries* c = chartSeries(s);
    return c != nullptr && c->isValidItem(i);
}

bool pzDataManager::isValidPoint(std::int32_t s, std::int32_t i) const {
    const pzDataChartSeries* c = chartSeries(s);
    return c != nullptr && c->isValidPoint(i);
}

bool pzDataManager::isValidValue(std::int32_t s, std::int32_t v, std::int32_t i) const {
    const pzDataChartSeries* c = chartSeries(s);
    return c != nullptr && c->isValidValue(v, i);
}

std::int32_t pzDataManager::getItem(std::int32_t s, std::int32_t i, double* out) const {
    const pzDataChartSeries* c = chartSeries(s);
    return c == nullptr ? 0 : c->getItem(i, out);
}

std::int32_t pzDataManager::getPoint(std::int32_t s, std::int32_t i, double* out) const {
    const pzDataChartSeries* c = chartSeries(s);
    return c == nullptr ? 0 : c->getPoint(i, out);
}

double pzDataManager::getValue(std::int32_t s, std::int32_t v, std::int32_t i) const {
    const pzDataChartSeries* c = chartSeries(s);
    return c == nullptr ? 0.0 : c->getValue(v, i);
}

// The answer 0 is also a valid series index, so a caller who must tell the two apart has to check
// j first.
std::int32_t pzDataManager::getStackedMaxPositiveSeriesIndex(std::int32_t j) const {
    const pzDataStackedSeries* t = stackedSeries(j);
    return t == nullptr ? 0 : t->getMaxPositiveSeriesIndex();
}

std::int32_t pzDataManager::getStackedMaxNegativeSeriesIndex(std::int32_t j) const {
    const pzDataStackedSeries* t = stackedSeries(j);
    return t == nullptr ? 0 : t->getMaxNegativeSeriesIndex();
}

double pzDataManager::getPositiveStackedSum(std::int32_t j) const {
    const pzDataStackedSeries* t = stackedSeries(j);
    return t == nullptr ? 0.0 : t->getPositiveStackedSum();
}

double pzDataManager::getNegativeStackedSum(std::int32_t j) const {
    const pzDataStackedSeries* t = stackedSeries(j);
    return t == nullptr ? 0.0 : t->getNegativeStackedSum();
}

double pzDataManager::getPositiveProportionalSum(std::int32_t j) const {
    const pzDataStackedSeries* t = stackedSeries(j);
    return t == nullptr ? 0.0 : t->getPositiveProportionalSum();
}

double pzDataManager::getNegativeProportionalSum(std::int32_t j) const {
    const pzDataStackedSeries* t = stackedSeries(j);
    return t == nullptr ? 0.0 : t->getNegativeProportionalSum();
}

// Here j picks the stack, that is the item position, and s the chart series within it. Only j is
// checked at this level; s goes on to the stack.
double pzDataManager::getStackedValue(std::int32_t s, std::int32_t j) const {
    const pzDataStackedSeries* t = stackedSeries(j);
    return t == nullptr ? 0.0 : t->getStackedValue(s);
}

double pzDataManager::getProportionalValue(std::int32_t s, std::int32_t j) const {
    const pzDataStackedSeries* t = stackedSeries(j);
    return t == nullptr ? 0.0 : t->getProportionalValue(s);
}

// Serves the statistics that need nothing but the two indices; moments and percentiles take
// further arguments and have methods of their own. An index v outside is answered by the chart
// series.
double pzDataManager::getStatistic(Statistic which, std::int32_t s, std::int32_t v) const {
    pzDataChartSeries* c = chartSeries(s);
    if (c == nullptr)
        return 0.0;
    switch (which) {
    case kSum: return c->getSum(v);
    case kAbsoluteSum: return c->getAbsoluteSum(v);
    case kPositiveSum: return c->getPositiveSum(v);
    case kNegativeSum: return c->getNegativeSum(v);
    case kMinValue: return c->getMinValue(v);
    case kMaxValue: return c->getMaxValue(v);
    case kAbsoluteMinValue: return c->getAbsoluteMinValue(v);
    case kAbsoluteMaxValue: return c->getAbsoluteMaxValue(v);
    case kPositiveMinValue: return c->getPositiveMinValue(v);
    case kPositiveMaxValue: return c->getPositiveMaxValue(v);
    case kNegativeMinValue: return c->getNegativeMinValue(v);
    case kNegativeMaxValue: return c->getNegativeMaxValue(v);
    case kMinDifference: return c->getMinDifference(v);
    case kRange: return c->getRange(v);
    case kMean: return c->getMean(v);
    case kGeometricMean: return c->getGeometricMean(v);
    case kHarmonicMean: return c->getHarmonicMean(v);
    case kRootMeanSquare: return c->getRootMeanSquare(v);
    case kMedian: return c->getMedian(v);
    case kMeanDeviation: return c->getMeanDeviation(v);
    case kMedianDeviation: return c->getMedianDeviation(v);
    case kStandardDeviation: return c->getStandardDeviation(v);
    case kVariance: return c->getVariance(v);
    case kStandardError: return c->getStandardError(v);
    }
    // Reached when which holds a value that is none of the cases.
    return 0.0;
}

// Compares all chart series, unlike kMinDifference in getStatistic, which answers for one and
// keeps its sign. Absolute values are compared, so differences of -2, 3 and 5 give 2. The answer
// -1.0 cannot be a real result and so marks a manager without series.
double pzDataManager::getMinDifference(std::int32_t v) const {
    if (mChartSeries.empty())
        return -1.0;
    double minimum = Trelvin::pzMath::abs(mChartSeries[0]->getMinDifference(v));
    for (std::size_t s = 1; s < mChartSeries.size(); ++s) {
        const double d = Trelvin::pzMath::abs(mChartSeries[s]->getMinDifference(v));
        if (d < minimum)
            minimum = d;
    }
    return minimum;
}

double pzDataManager::getMoment(std::int32_t s, std::int32_t v, std::int16_t order) const {
    pzDataChartSeries* c = chartSeries(s);
    return c == nullptr ? 0.0 : c->getMoment(v, order);
}

double pzDataManager::getMomentMean(std::int32_t s, std::int32_t v, std::int16_t order) const {
    pzDataChartSeries* c = chartSeries(s);
    return c == nullptr ? 0.0 : c->getMomentMean(v, order);
}

double pzDataManager::getMomentOrigin(std::int32_t s, std::int32_t v, std::int16_t order, double origin) const {
    pzDataChartSeries* c = chartSeries(s);
    return c == nullptr ? 0.0 : c->getMomentOrigin(v, order, origin);
}

double pzDataManager::getPercentile(std::int32_t s, std::int32_t v, double percent) const {
    pzDataChartSeries* c = chartSeries(s);
    return c == nullptr ? 0.0 : c->getPercentile(v, percent);
}

bool pzDataManager::hasCategories(std::int32_t s) const {
    const pzDataChartSeries* c = chartSeries(s);
    return c != nullptr && c->hasCategories();
}

// Starts from 0, which is also the answer when there are no chart series.
std::int32_t pzDataManager::getMaxNumOfCategories() const {
    std::int32_t most = 0;
    for (const auto& c : mChartSeries)
        most = std::max(most, c->getNumOfCategories());
    return most;
}

std::int32_t pzDataManager::getNumOfCategories(std::int32_t s) const {
    const pzDataChartSeries* c = chartSeries(s);
    return c == nullptr ? 0 : c->getNumOfCategories();
}

const std::vector<double>& pzDataManager::getCategories(std::int32_t s, std::int32_t v) const {
    const pzDataChartSeries* c = chartSeries(s);
    // Both branches are const references to existing vectors, so nothing is copied. A list taken
    // from a series must not be used after setUpChartSeries has cleared the series.
    return c == nullptr ? emptyList() : c->getCategories(v);
}

bool pzDataManager::hasDateComponents(std::int32_t s, std::int32_t v) const {
    pzDataChartSeries* c = chartSeries(s);
    return c != nullptr && c->hasDateComponents(v);
}

bool pzDataManager::hasTimeComponents(std::int32_t s, std::int32_t v) const {
    pzDataChartSeries* c = chartSeries(s);
    return c != nullptr && c->hasTimeComponents(v);
}

// An index s outside is ignored. The smallest and largest item counts stay as
// setUpMinMaxNumOfItems last left them.
void pzDataManager::truncateValues(std::int32_t s, std::int32_t v) {
    if (pzDataChartSeries* c = chartSeries(s))
        c->truncateValues(v);
}

// The level says how deep to go: 1 writes the manager's own lines, and its parts, called with 0,
// are expected to write nothing; 2 adds the parts themselves.
void pzDataManager::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    const auto deeper = static_cast<std::int16_t>(level - 1);
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"short coordinateSystem: ", mCoordinateSystem);
    pzLogFile::write(L"long minNumOfItems:     ", mMinNumOfItems);
    pzLogFile::write(L"long maxNumOfItems:     ", mMaxNumOfItems);
    pzLogFile::write(L"Number of chart series: ", getNumOfChartSeries());
    for (const auto& c : mChartSeries)
        c->dump(deeper, newPath);
    pzLogFile::write(L"Number of stacked series: ", static_cast<std::int32_t>(mStackedSeries.size()));
    for (const auto& t : mStackedSeries)
        t->dump(deeper, newPath);
    // The parts below may be absent depending on the stage: the raw input after the chart series
    // are built, the reader and writer until a script call makes them.
    if (mRawInput)
        mRawInput->dump(deeper, newPath);
    if (mFromFile)
        mFromFile->dump(deeper, newPath);
    if (mToFile)
        mToFile->dump(deeper, newPath);
    if (const pzError* error = getError())
        error->dump(deeper, newPath);
    pzLogFile::decreaseIndent();
}
