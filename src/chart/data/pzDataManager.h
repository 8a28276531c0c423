/*
 * Stands between the script's data calls and the rest of the chart. assign() takes the calls in,
 * the set-up methods turn the raw input into chart series and stacks, and the getters answer from
 * those. The frequency methods are a further stage for histograms: they rework the chart series
 * already built, and sortDataFrequencies() comes after them because it orders their result. The
 * smallest and largest item counts are stored, not worked out on demand, so a step that changes
 * the number of items has to end with setUpMinMaxNumOfItems().
 */
#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Declarations are enough here because the class holds these types only through pointers and
// unique_ptr. Source files that use their members must include the full headers.
class pzAssign;
class pzBaseChartParameters;
class pzDataChartSeries;
class pzDataFromFile;
class pzDataRawInput;
class pzDataStackedSeries;
class pzDataToFile;
class pzUserSettings;

// The data layer of one chart: receives the chart's Data-group calls, keeps the raw input
// until set-up, builds the chart series from it (one per group of the chart type's raw
// series), sets up item counts, interval positions and stacks, and answers every data,
// stacking and statistics question of the chart type, the axes and the overlays.
// Out-of-range chart-series or stacked-series indices answer 0, 0.0, false or empty.
class pzDataManager : public pzErrorOwner {
public:
    // Forms the head of each error location: a failure site "/setUpDataFrequencies/1" is reported
    // as "pzDataManager/setUpDataFrequencies/1".
    static constexpr const wchar_t* kClassName = L"pzDataManager";
    // The histogram's sort flags (pzHistogram owns them).
    static constexpr std::int16_t kNoSort = 0;
    static constexpr std::int16_t kSortAscending = 1;
    // sortDataFrequencies() acts on the ascending and descending flags only; any other value,
    // kNoSort included, returns with the order untouched.
    static constexpr std::int16_t kSortDescending = 2;

    explicit pzDataManager(const pzUserSettings* userSettings);   // not owned; throws without memory
    explicit pzDataManager(const pzDataManager* other);
    // Has to be defined in a source file that sees the full data classes, since the unique_ptr
    // members cannot delete a type that is only declared.
    ~pzDataManager() override;

    // Set-up, in the chart's order.
    virtual bool setUp(const pzBaseChartParameters* parameters);
    virtual void setUpRawInput(const pzBaseChartParameters* parameters);
    virtual void setUpChartSeries(const pzBaseChartParameters* parameters);
    // Needs the chart series in place. It gathers the categories of all series into one sorted
    // list and hands that same list to each series, so that item i stands for the same class in
    // all of them.
    virtual void setUpDataFrequencies();
    // rangeMin counts only with hasUserMin and rangeMax only with hasUserMax; an end that is not
    // given is taken from the data of all chart series together. Interval value series are passed
    // over.
    virtual void setUpRangeFrequencies(double rangeMin, double rangeMax, bool hasUserMin, bool hasUserMax,
                                       std::int32_t numOfSteps, bool doMoveHigher, bool doIncludeEnds);
    // s only picks the series whose values serve as sort keys; the new order is applied to every
    // chart series. With byStackedSums the keys come from the stacks, which must then be set up,
    // but s still has to be a valid index or nothing happens.
    virtual void sortDataFrequencies(std::int32_t s, std::int16_t sortFlag, bool byStackedSums);
    virtual void setDefaults();
    virtual void set(const pzDataManager* other);
    virtual void assign(pzAssign* call);
    // Stores the id without checking it, so the caller is responsible for its range.
    virtual void setCoordinateSystem(std::int16_t id) { mCoordinateSystem = id; }
    virtual void writeRawData(const pzBaseChartParameters* parameters);
    virtual void writeChartData(const pzBaseChartParameters* parameters);

    virtual std::int16_t getCoordinateSystem() const { return mCoordinateSystem; }
    virtual std::int32_t getNumOfChartSeries() const { return static_cast<std::int32_t>(mChartSeries.size()); }
    virtual std::int32_t getNumOfValueSeries() const;
    // A stored count: 0 at construction and only as fresh as the last setUpMinMaxNumOfItems()
    // call.
    virtual std::int32_t getMinNumOfItems() const { return mMinNumOfItems; }
    virtual std::int32_t getMaxNumOfItems() const { return mMaxNumOfItems; }
    virtual std::int32_t getNumOfItems(std::int32_t s) const;
    virtual std::int32_t getShortestSeries() const;
    virtual std::int32_t getLongestSeries() const;
    virtual double getMaxPositiveStackedSum() const { return mMaxPositiveStackedSum; }
    virtual double getMaxNegativeStackedSum() const { return mMaxNegativeStackedSum; }
    virtual double getPositiveStackedSumTotal() const { return mPositiveStackedSumTotal; }
    virtual double getNegativeStackedSumTotal() const { return mNegativeStackedSumTotal; }
    virtual std::int16_t getDataType(std::int32_t v) const;

    virtual bool isValidChartSeries(std::int32_t s) const;
    virtual bool isValidSeries(std::int32_t s, std::int32_t v) const;
    virtual bool isValidItem(std::int32_t s, std::int32_t i) const;
    virtual bool isValidPoint(std::int32_t s, std::int32_t i) const;
    virtual bool isValidValue(std::int32_t s, std::int32_t v, std::int32_t i) const;
    virtual std::int32_t getItem(std::int32_t s, std::int32_t i, double* out) const;
    virtual std::int32_t getPoint(std::int32_t s, std::int32_t i, double* out) const;
    virtual double getValue(std::int32_t s, std::int32_t v, std::int32_t i) const;

    virtual std::int32_t getStackedMaxPositiveSeriesIndex(std::int32_t j) const;
    virtual std::int32_t getStackedMaxNegativeSeriesIndex(std::int32_t j) const;
    virtual double getPositiveStackedSum(std::int32_t j) const;
    virtual double getNegativeStackedSum(std::int32_t j) const;
    virtual double getPositiveProportionalSum(std::int32_t j) const;
    virtual double getNegativeProportionalSum(std::int32_t j) const;
    virtual double getStackedValue(std::int32_t s, std::int32_t j) const;
    virtual double getProportionalValue(std::int32_t s, std::int32_t j) const;

    // Statistics of value series v of chart series s (Sum ... StandardError).
    enum Statistic : std::int16_t {
        // The values run from 0 in this order, kSum to kStandardError as 23. Code that switches on
        // them or stores them depends on the order, so a new statistic is best added at the end.
        kSum, kAbsoluteSum, kPositiveSum, kNegativeSum, kMinValue, kMaxValue, kAbsoluteMinValue,
        kAbsoluteMaxValue, kPositiveMinValue, kPositiveMaxValue, kNegativeMinValue, kNegativeMaxValue,
        kMinDifference, kRange, kMean, kGeometricMean, kHarmonicMean, kRootMeanSquare, kMedian,
        kMeanDeviation, kMedianDeviation, kStandardDeviation, kVariance, kStandardError
    };
    // The single entry behind the inline getters below. It is not virtual, and neither are they,
    // so a derived class cannot change one statistic by overriding its getter.
    double getStatistic(Statistic which, std::int32_t s, std::int32_t v) const;
    // The four sum getters are not const. Code that holds a const manager gets the same figure by
    // calling getStatistic(kSum, s, v) directly.
    double getSum(std::int32_t s, std::int32_t v) { return getStatistic(kSum, s, v); }
    double getAbsoluteSum(std::int32_t s, std::int32_t v) { return getStatistic(kAbsoluteSum, s, v); }
    double getPositiveSum(std::int32_t s, std::int32_t v) { return getStatistic(kPositiveSum, s, v); }
    double getNegativeSum(std::int32_t s, std::int32_t v) { return getStatistic(kNegativeSum, s, v); }
    double getMinValue(std::int32_t s, std::int32_t v) const { return getStatistic(kMinValue, s, v); }
    double getMaxValue(std::int32_t s, std::int32_t v) const { return getStatistic(kMaxValue, s, v); }
    double getAbsoluteMinValue(std::int32_t s, std::int32_t v) const { return getStatistic(kAbsoluteMinValue, s, v); }
    double getAbsoluteMaxValue(std::int32_t s, std::int32_t v) const { return getStatistic(kAbsoluteMaxValue, s, v); }
    double getPositiveMinValue(std::int32_t s, std::int32_t v) const { return getStatistic(kPositiveMinValue, s, v); }
    double getPositiveMaxValue(std::int32_t s, std::int32_t v) const { return getStatistic(kPositiveMaxValue, s, v); }
    double getNegativeMinValue(std::int32_t s, std::int32_t v) const { return getStatistic(kNegativeMinValue, s, v); }
    double getNegativeMaxValue(std::int32_t s, std::int32_t v) const { return getStatistic(kNegativeMaxValue, s, v); }
    // Watch the argument: the lone index here is a value series, while in the two-argument form
    // below the first index is the chart series and the value series comes second.
    double getMinDifference(std::int32_t v) const;
    double getMinDifference(std::int32_t s, std::int32_t v) const { return getStatistic(kMinDifference, s, v); }
    double getRange(std::int32_t s, std::int32_t v) const { return getStatistic(kRange, s, v); }
    double getMean(std::int32_t s, std::int32_t v) const { return getStatistic(kMean, s, v); }
    double getGeometricMean(std::int32_t s, std::int32_t v) const { return getStatistic(kGeometricMean, s, v); }
    double getHarmonicMean(std::int32_t s, std::int32_t v) const { return getStatistic(kHarmonicMean, s, v); }
    double getRootMeanSquare(std::int32_t s, std::int32_t v) const { return getStatistic(kRootMeanSquare, s, v); }
    double getMedian(std::int32_t s, std::int32_t v) const { return getStatistic(kMedian, s, v); }
    double getMeanDeviation(std::int32_t s, std::int32_t v) const { return getStatistic(kMeanDeviation, s, v); }
    double getMedianDeviation(std::int32_t s, std::int32_t v) const { return getStatistic(kMedianDeviation, s, v); }
    double getStandardDeviation(std::int32_t s, std::int32_t v) const { return getStatistic(kStandardDeviation, s, v); }
    double getVariance(std::int32_t s, std::int32_t v) const { return getStatistic(kVariance, s, v); }
    double getStandardError(std::int32_t s, std::int32_t v) const { return getStatistic(kStandardError, s, v); }
    virtual double getMoment(std::int32_t s, std::int32_t v, std::int16_t order) const;
    virtual double getMomentMean(std::int32_t s, std::int32_t v, std::int16_t order) const;
    virtual double getMomentOrigin(std::int32_t s, std::int32_t v, std::int16_t order, double origin) const;
    virtual double getPercentile(std::int32_t s, std::int32_t v, double percent) const;

    virtual bool hasCategories(std::int32_t s) const;
    virtual std::int32_t getMaxNumOfCategories() const;
    virtual std::int32_t getNumOfCategories(std::int32_t s) const;
    // An index outside answers an empty list.
    virtual const std::vector<double>& getCategories(std::int32_t s, std::int32_t v) const;
    // Entry k is the old position of the item that now stands at k. Keys 3, 9, 5 sorted downwards
    // give 1, 2, 0. The reference is to the member itself, so the next sort changes what the
    // caller sees.
    virtual const std::vector<std::int32_t>& getSortIndices() const { return mSortIndices; }
    virtual bool hasDateComponents(std::int32_t s, std::int32_t v) const;
    virtual bool hasTimeComponents(std::int32_t s, std::int32_t v) const;
    virtual void truncateValues(std::int32_t s, std::int32_t v);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    // Called at the end of each frequency method, because classes, ranges and sorting all touch
    // the items the two counts describe.
    void setUpMinMaxNumOfItems();
    void setUpIntervalValues(const pzBaseChartParameters* parameters);
    void setUpStackedValues(const pzBaseChartParameters* parameters);
    pzDataRawInput* getRawInput() const { return mRawInput.get(); }   // none after set-up

private:
    void createRawInput();
    void assignReadData(pzAssign* call);
    void assignWriteData(pzAssign* call);
    // m is the number of raw series that make up one chart series, so chart series i owns the raw
    // series i * m to i * m + m - 1.
    void determineDataType(std::int32_t m);
    void determineDateOrder(std::int32_t m);
    void insertIntervalIndices(const pzBaseChartParameters* parameters);
    void insertIntervalAngles(const pzBaseChartParameters* parameters);
    void fillIntervals(std::int32_t s, std::int32_t axes, const std::vector<double>& values);
    // Called right after a step on chart series s; on true the caller ends its loop.
    bool copyChartSeriesError(std::size_t s);
    // The pointer stays owned by mChartSeries and must not be deleted or kept beyond a new set-up.
    pzDataChartSeries* chartSeries(std::int32_t s) const;   // or none
    pzDataStackedSeries* stackedSeries(std::int32_t j) const;   // or none

    // May be null, so it is tested before use. Although the pointer is to const, the format
    // settings reached through it can be changed, and date detection does write to them.
    const pzUserSettings* mUserSettings;
    std::unique_ptr<pzDataRawInput> mRawInput;
    std::unique_ptr<pzDataFromFile> mFromFile;
    std::unique_ptr<pzDataToFile> mToFile;
    bool mDoWriteRawData = false;
    bool mDoWriteChartData = false;
    bool mDoWriteIntervalSeries = false;
    std::vector<std::unique_ptr<pzDataChartSeries>> mChartSeries;
    // Indexed by item position, not by chart series: when the stacks are sorted, their order is
    // also applied to the items of each chart series.
    std::vector<std::unique_ptr<pzDataStackedSeries>> mStackedSeries;
    // Written by sortDataFrequencies() only once its index and flag checks have passed; a call
    // that is turned away leaves the previous order here.
    std::vector<std::int32_t> mSortIndices;
    std::int16_t mCoordinateSystem = 0;
    std::int32_t mMinNumOfItems = 0;
    std::int32_t mMaxNumOfItems = 0;
    double mMaxPositiveStackedSum = 0.0;
    double mMaxNegativeStackedSum = 0.0;
    double mPositiveStackedSumTotal = 0.0;
    double mNegativeStackedSumTotal = 0.0;
};
