/*
 * Holds the value series of one chart in a single list, interval series first and data series from
 * the raw input after them, and answers questions about them by series index. Single-series
 * queries go through series(), which yields null for an index out of range, and each caller turns
 * that into a neutral answer such as 0, false or an empty list. Operations that can fail inside a
 * series are followed by isValueSeriesError, which lifts the series' error into this object so
 * that callers need to check only here. Whole-chart operations stop at the first series with an
 * error, leaving the later ones unprocessed.
 */
#include "chart/data/pzDataChartSeries.h"

#include "base/pzLogFile.h"
#include "chart/data/pzDataConstants.h"
#include "chart/data/pzDataRawInput.h"
#include "chart/data/pzDataValueSeries.h"
#include "errors/pzError.h"

#include <algorithm>
#include <new>
#include <typeinfo>
#include <utility>

using Trelvin::pzDataConstants;

namespace {

// Builds the location text for an error from the class name and the method's site.
std::wstring at(const wchar_t* site) {
    return std::wstring(pzDataChartSeries::kClassName) + site;
}

// A static list, so that getValues and getCategories can return a reference that stays valid when
// there is no such series.
const std::vector<double>& emptyList() {
    static const std::vector<double> kEmpty;
    return kEmpty;
}

} // namespace

pzDataChartSeries::pzDataChartSeries() = default;

// The order matters: interval series take the lowest indices, and getPoint reads its coordinates
// from the front of the list. With one interval axis and two dimensions, a point is the interval
// series 0 followed by data series 1. Data series are not added once an interval series has
// failed.
pzDataChartSeries::pzDataChartSeries(pzDataRawInput* rawInput, std::int32_t firstSeriesIndex,
                                     std::int32_t numOfDataSeries, std::int32_t numOfSubValues,
                                     std::int32_t numOfIntervalAxes, std::int32_t numOfDimensions)
    : mNumOfDimensions(numOfDimensions) {
    addIntervalSeries(numOfIntervalAxes);
    if (!isError())
        addDataSeries(rawInput, firstSeriesIndex, numOfDataSeries, numOfSubValues);
}

pzDataChartSeries::~pzDataChartSeries() {
    mValueSeries.clear();
}

// The one place where a series index is checked; null means no such series. The method is const,
// yet the series it returns can be changed, because constness does not pass through the owning
// pointer.
pzDataValueSeries* pzDataChartSeries::series(std::int32_t s) const {
    return s < 0 || s >= getNumOfValueSeries() ? nullptr : mValueSeries[static_cast<std::size_t>(s)].get();
}

// Checks the last series only, which suits the add methods: they call it straight after appending.
// An empty list counts as no error.
bool pzDataChartSeries::isValueSeriesError() {
    return !mValueSeries.empty() && isValueSeriesError(getNumOfValueSeries() - 1);
}

// Has a side effect besides the answer: the error of series s is set on this object too. An index
// out of range reports no error.
bool pzDataChartSeries::isValueSeriesError(std::int32_t s) {
    pzDataValueSeries* v = series(s);
    if (v == nullptr || !v->isError())
        return false;
    setError(v->getError());
    return true;
}

// Appends n series of type kInterval, the type by which setUpCategories and attachCategories later
// recognise and skip them. Zero or a negative n appends nothing.
void pzDataChartSeries::addIntervalSeries(std::int32_t n) {
    try {
        for (std::int32_t k = 0; k < n; ++k) {
            mValueSeries.push_back(std::make_unique<pzDataValueSeries>(pzDataConstants::kInterval));
            if (isValueSeriesError())
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/addIntervalSeries/1"));
    }
}

// Reads series firstSeriesIndex, firstSeriesIndex + 1 and so on from the raw input and appends
// each with its type, limits and flag. The series are then cut to a common length, so that one
// item index is usable across them. A null input leaves the item count at 0 and adds nothing.
// After an error the series appended so far remain, without the final cut.
void pzDataChartSeries::addDataSeries(pzDataRawInput* rawInput, std::int32_t firstSeriesIndex,
                                      std::int32_t numOfDataSeries, std::int32_t numOfSubValues) {
    mNumOfItems = 0;
    if (rawInput == nullptr)
        return;
    try {
        for (std::int32_t k = 0; k < numOfDataSeries; ++k) {
            const std::int32_t r = firstSeriesIndex + k;
            std::vector<double> values;
            rawInput->extractNthSeries(values, r);
            // The raw input reports failure through its own error object, so this is checked
            // before the values are used.
            if (rawInput->isError()) {
                setError(rawInput->getError());
                return;
            }
            // The length has to be read before the values are moved into the new series below.
            const auto length = static_cast<std::int32_t>(values.size());
            // The first series sets the count and later ones can only lower it. Starting from the
            // initial 0 instead would keep the minimum at 0.
            mNumOfItems = k == 0 ? length : std::min(mNumOfItems, length);
            mValueSeries.push_back(std::make_unique<pzDataValueSeries>(
                std::move(values), rawInput->getNthDataType(r), rawInput->getNthLowerLimit(r), rawInput->getNthUpperLimit(r),
                rawInput->getNthSeriesFlag(r)));
            if (isValueSeriesError())
                return;
        }
    } catch (const std::bad_alloc&) {
        setError(pzError::kOutOfMemory, at(L"/addDataSeries/1"));
        return;
    }
    // Every item is a whole group of sub-values; a count below 1 counts as 1.
    const std::int32_t group = std::max(numOfSubValues, 1);
    // Integer division drops an incomplete last group: a shortest length of 8 with groups of 3
    // gives 8 / 3 * 3 = 6. The cut goes to the whole list, interval series included.
    truncateSeries(mNumOfItems / group * group);
}

std::int32_t pzDataChartSeries::getNumOfValues(std::int32_t s) const {
    const pzDataValueSeries* v = series(s);
    return v == nullptr ? 0 : v->getNumOfValues();
}

// Shared body of the statistics getters below: looks up the series and applies the given function
// to it. A missing series gives 0.0, which a caller cannot tell from a real result of 0, so check
// the index first where that matters.
template <class Get>
double pzDataChartSeries::statistic(std::int32_t s, Get get) {
    pzDataValueSeries* v = series(s);
    return v == nullptr ? 0.0 : get(*v);
}

double pzDataChartSeries::getSum(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getSum(); }); }
double pzDataChartSeries::getAbsoluteSum(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getAbsoluteSum(); }); }
double pzDataChartSeries::getPositiveSum(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getPositiveSum(); }); }
double pzDataChartSeries::getNegativeSum(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getNegativeSum(); }); }
double pzDataChartSeries::getMinValue(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getMinValue(); }); }
double pzDataChartSeries::getMaxValue(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getMaxValue(); }); }
double pzDataChartSeries::getAbsoluteMinValue(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getAbsoluteMinValue(); }); }
double pzDataChartSeries::getAbsoluteMaxValue(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getAbsoluteMaxValue(); }); }
double pzDataChartSeries::getPositiveMinValue(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getPositiveMinValue(); }); }
double pzDataChartSeries::getPositiveMaxValue(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getPositiveMaxValue(); }); }
double pzDataChartSeries::getNegativeMinValue(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getNegativeMinValue(); }); }
double pzDataChartSeries::getNegativeMaxValue(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getNegativeMaxValue(); }); }
double pzDataChartSeries::getMinDifference(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getMinDifference(); }); }
double pzDataChartSeries::getRange(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getRange(); }); }
double pzDataChartSeries::getMean(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getMean(); }); }
double pzDataChartSeries::getGeometricMean(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getGeometricMean(); }); }
double pzDataChartSeries::getHarmonicMean(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getHarmonicMean(); }); }
double pzDataChartSeries::getRootMeanSquare(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getRootMeanSquare(); }); }
double pzDataChartSeries::getMedian(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getMedian(); }); }
double pzDataChartSeries::getMeanDeviation(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getMeanDeviation(); }); }
double pzDataChartSeries::getMedianDeviation(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getMedianDeviation(); }); }
double pzDataChartSeries::getStandardDeviation(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getStandardDeviation(); }); }
double pzDataChartSeries::getVariance(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getVariance(); }); }
double pzDataChartSeries::getStandardError(std::int32_t s) { return statistic(s, [](pzDataValueSeries& v) { return v.getStandardError(); }); }

// The order is captured by value and passed on unchanged; any range check on it is left to the
// series.
double pzDataChartSeries::getMoment(std::int32_t s, std::int16_t order) {
    return statistic(s, [order](pzDataValueSeries& v) { return v.getMoment(order); });
}

double pzDataChartSeries::getMomentMean(std::int32_t s, std::int16_t order) {
    return statistic(s, [order](pzDataValueSeries& v) { return v.getMomentMean(order); });
}

double pzDataChartSeries::getMomentOrigin(std::int32_t s, std::int16_t order, double origin) {
    return statistic(s, [order, origin](pzDataValueSeries& v) { return v.getMomentOrigin(order, origin); });
}

double pzDataChartSeries::getPercentile(std::int32_t s, double percent) {
    return statistic(s, [percent](pzDataValueSeries& v) { return v.getPercentile(percent); });
}

// An unknown series answers kUndefined instead of 0, so it is told apart by a named type.
std::int16_t pzDataChartSeries::getDataType(std::int32_t s) const {
    const pzDataValueSeries* v = series(s);
    return v == nullptr ? pzDataConstants::kUndefined : v->getDataType();
}

const std::vector<double>& pzDataChartSeries::getValues(std::int32_t s) const {
    const pzDataValueSeries* v = series(s);
    return v == nullptr ? emptyList() : v->getValues();
}

const std::vector<double>& pzDataChartSeries::getCategories(std::int32_t s) const {
    const pzDataValueSeries* v = series(s);
    return v == nullptr ? emptyList() : v->getCategories();
}

// One series with categories is enough for true; an empty list gives false.
bool pzDataChartSeries::hasCategories() const {
    return std::any_of(mValueSeries.begin(), mValueSeries.end(), [](const auto& v) { return v->hasCategories(); });
}

// The largest category count among the series, not their sum: counts of 4, 7 and 5 give 7. Without
// series the result is 0. The frequency set-ups use it as the new item count.
std::int32_t pzDataChartSeries::getNumOfCategories() const {
    std::int32_t most = 0;
    for (const auto& v : mValueSeries)
        most = std::max(most, v->getNumOfCategories());
    return most;
}

bool pzDataChartSeries::hasDateComponents(std::int32_t s) {
    pzDataValueSeries* v = series(s);
    return v != nullptr && v->hasDateComponents();
}

bool pzDataChartSeries::hasTimeComponents(std::int32_t s) {
    pzDataValueSeries* v = series(s);
    return v != nullptr && v->hasTimeComponents();
}

// True for an empty list, as no series contradicts it; isValidSeries, by contrast, is false for a
// missing series.
bool pzDataChartSeries::isValid() {
    return std::all_of(mValueSeries.begin(), mValueSeries.end(), [](const auto& v) { return v->isValid(); });
}

bool pzDataChartSeries::isValidSeries(std::int32_t s) {
    pzDataValueSeries* v = series(s);
    return v != nullptr && v->isValid();
}

// Demands a valid value at i in every series, including those beyond the chart's dimensions;
// isValidPoint looks only at the leading ones. With no series at all the answer is true.
bool pzDataChartSeries::isValidItem(std::int32_t i) const {
    return std::all_of(mValueSeries.begin(), mValueSeries.end(), [i](const auto& v) { return v->isValidValue(i); });
}

// Number of leading series that form one point: the dimensions, but at least 2. Returns 0 when the
// list is too short, which isValidPoint and getPoint treat as no point. Three dimensions with two
// series give 0; one dimension with two series gives 2.
std::int32_t pzDataChartSeries::pointSize() const {
    const std::int32_t size = std::max(mNumOfDimensions, 2);
    return size <= getNumOfValueSeries() ? size : 0;
}

bool pzDataChartSeries::isValidPoint(std::int32_t i) const {
    const std::int32_t size = pointSize();
    if (size == 0)
        return false;
    for (std::int32_t s = 0; s < size; ++s)
        if (!mValueSeries[static_cast<std::size_t>(s)]->isValidValue(i))
            return false;
    return true;
}

bool pzDataChartSeries::isValidValue(std::int32_t s, std::int32_t i) const {
    const pzDataValueSeries* v = series(s);
    return v != nullptr && v->isValidValue(i);
}

double pzDataChartSeries::getValue(std::int32_t s, std::int32_t i) const {
    const pzDataValueSeries* v = series(s);
    return v == nullptr ? 0.0 : v->getValue(i);
}

// Writes one value per series, so out must have room for getNumOfValueSeries() doubles; nothing
// here checks its size. Returns how many were written, 0 for a null buffer. Values are copied
// without a validity test, which is isValidItem's task.
std::int32_t pzDataChartSeries::getItem(std::int32_t i, double* out) const {
    if (out == nullptr)
        return 0;
    for (std::size_t s = 0; s < mValueSeries.size(); ++s)
        out[s] = mValueSeries[s]->getValue(i);
    return getNumOfValueSeries();
}

// Like getItem, but limited to the leading series that pointSize() counts, so out needs room for
// the larger of 2 and the number of dimensions. A result of 0 means that nothing was written.
std::int32_t pzDataChartSeries::getPoint(std::int32_t i, double* out) const {
    const std::int32_t size = pointSize();
    if (out == nullptr || size == 0)
        return 0;
    for (std::int32_t s = 0; s < size; ++s)
        out[s] = mValueSeries[static_cast<std::size_t>(s)]->getValue(i);
    return size;
}

// Replaces nothing when the series does not exist, and reports no error for that.
void pzDataChartSeries::fill(std::int32_t s, const std::vector<double>& values, std::int16_t dataType,
                             double lowerLimit, double upperLimit, std::int16_t seriesFlags) {
    pzDataValueSeries* v = series(s);
    if (v == nullptr)
        return;
    v->fill(values, dataType, lowerLimit, upperLimit, seriesFlags);
    // Called for its side effect: a failure in the series becomes this object's error, and the
    // returned flag is not needed.
    isValueSeriesError(s);
}

// Passes the index list to one series only. Other series keep their order, so to keep items
// matched across series the same indices must be applied to each of them.
void pzDataChartSeries::rearrange(std::int32_t s, const std::vector<std::int32_t>& indices) {
    pzDataValueSeries* v = series(s);
    if (v == nullptr)
        return;
    v->rearrange(indices);
    isValueSeriesError(s);
}

void pzDataChartSeries::truncateValues(std::int32_t s) {
    if (pzDataValueSeries* v = series(s))
        v->truncateValues();
}

// Hands the same length n to every series, interval series included, so that they stay aligned by
// item index.
void pzDataChartSeries::truncateSeries(std::int32_t n) {
    for (const auto& v : mValueSeries)
        v->truncateSeries(n);
}

// Lets each series except those of type kInterval set up its own categories. Contrast
// attachCategories, where the series share one list supplied by the caller.
void pzDataChartSeries::setUpCategories() {
    for (std::int32_t s = 0; s < getNumOfValueSeries(); ++s) {
        pzDataValueSeries& v = *mValueSeries[static_cast<std::size_t>(s)];
        if (v.getDataType() == pzDataConstants::kInterval)
            continue;
        v.setUpCategories();
        if (isValueSeriesError(s))
            return;
    }
}

// The same target list is passed to each non-interval series in turn, so a later series sees
// whatever an earlier one did to it. On an error the loop stops and target keeps its state from
// the series handled so far.
void pzDataChartSeries::attachCategories(std::vector<double>& target) {
    for (std::int32_t s = 0; s < getNumOfValueSeries(); ++s) {
        pzDataValueSeries& v = *mValueSeries[static_cast<std::size_t>(s)];
        if (v.getDataType() == pzDataConstants::kInterval)
            continue;
        v.attachCategories(target);
        if (isValueSeriesError(s))
            return;
    }
}

// Unlike the category methods, this one does not skip interval series: every series gets the same
// classes.
void pzDataChartSeries::setUpDataFrequencies(const std::vector<double>& classes) {
    for (std::int32_t s = 0; s < getNumOfValueSeries(); ++s) {
        mValueSeries[static_cast<std::size_t>(s)]->setUpDataFrequencies(classes);
        if (isValueSeriesError(s))
            return;
    }
    // From here on an item stands for a category, so the count follows the largest number of
    // categories. An error above returns before this line and leaves the old count in place.
    mNumOfItems = getNumOfCategories();
}

// Same course as setUpDataFrequencies, with classes described by a range and a number of steps
// instead of a given list. All series get the same range and steps, so their classes rest on the
// same bounds.
void pzDataChartSeries::setUpRangeFrequencies(bool doMoveHigher, bool doIncludeEnds, double rangeMinValue,
                                              double rangeMaxValue, std::int32_t numOfSteps) {
    for (std::int32_t s = 0; s < getNumOfValueSeries(); ++s) {
        mValueSeries[static_cast<std::size_t>(s)]->setUpRangeFrequencies(doMoveHigher, doIncludeEnds, rangeMinValue,
                                                                          rangeMaxValue, numOfSteps);
        if (isValueSeriesError(s))
            return;
    }
    mNumOfItems = getNumOfCategories();
}

// Writes the counts, then the series, then the error if there is one. A level of 0 writes nothing,
// and the parts receive level - 1, so a level of 2 hands them 1. The early return comes before the
// indent is raised, which keeps the increase and decrease paired.
void pzDataChartSeries::dump(std::int16_t level, const std::wstring& path) const {
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, typeid(*this).name());
    pzLogFile::increaseIndent();
    pzLogFile::writeClassHeader(newPath, kClassName);
    pzLogFile::write(L"long numOfItems:        ", mNumOfItems);
    pzLogFile::write(L"Number of value series: ", getNumOfValueSeries());
    for (const auto& v : mValueSeries)
        v->dump(static_cast<std::int16_t>(level - 1), newPath);
    if (const pzError* error = getError())
        error->dump(static_cast<std::int16_t>(level - 1), newPath);
    pzLogFile::decreaseIndent();
}
