/*
 * Holds the numbers of one chart series, which the data manager builds from a run of raw data
 * series and then asks for items, values and statistics. Whatever is needed from the raw input has
 * to be taken during construction: no member keeps that pointer, and the manager frees the raw
 * input once its series are built. The interval values arrive later through fill, computed by the
 * manager from the item or category counts it reads here, so they are not ready straight after
 * construction.
 */
#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzDataRawInput;
class pzDataValueSeries;

// One plotted series: its interval value series (one per interval axis, filled later by
// the data manager) followed by one value series per raw data series that make it up.
// Answers items, points and statistics by value-series index; out-of-range indices answer
// 0, 0.0, false or kUndefined. Copies every value-series error it causes upward.
class pzDataChartSeries : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzDataChartSeries";

    pzDataChartSeries();
    // The manager passes i * m as the first index and m as the count, so with two raw series to a
    // chart series, three chart series start at 0, 2 and 4. It asks isError right after each
    // construction and stops building at the first failure.
    pzDataChartSeries(pzDataRawInput* rawInput, std::int32_t firstSeriesIndex, std::int32_t numOfDataSeries,
                      std::int32_t numOfSubValues, std::int32_t numOfIntervalAxes, std::int32_t numOfDimensions);
    // Declared without an inline body because unique_ptr must see the complete pzDataValueSeries
    // to delete it, and here that class is only forward declared.
    ~pzDataChartSeries() override;

    virtual void setUpCategories();
    virtual void attachCategories(std::vector<double>& target);
    virtual void setUpDataFrequencies(const std::vector<double>& classes);
    virtual void setUpRangeFrequencies(bool doMoveHigher, bool doIncludeEnds, double rangeMinValue,
                                       double rangeMaxValue, std::int32_t numOfSteps);
    virtual std::int32_t getNumOfItems() const { return mNumOfItems; }
    virtual std::int32_t getNumOfValueSeries() const { return static_cast<std::int32_t>(mValueSeries.size()); }
    // In this class s is a value series and i an item. The data manager's queries use s for the
    // chart series and v for the value series, so its v is passed here as s.
    virtual std::int32_t getNumOfValues(std::int32_t s) const;

    // Statistics of value series s; 0.0 for an index outside.
    virtual double getSum(std::int32_t s);
    // The statistics are not const, unlike getValue and getItem, so a caller needs a mutable
    // series even just to ask for a sum.
    virtual double getAbsoluteSum(std::int32_t s);
    virtual double getPositiveSum(std::int32_t s);
    virtual double getNegativeSum(std::int32_t s);
    virtual double getMinValue(std::int32_t s);
    virtual double getMaxValue(std::int32_t s);
    virtual double getAbsoluteMinValue(std::int32_t s);
    virtual double getAbsoluteMaxValue(std::int32_t s);
    virtual double getPositiveMinValue(std::int32_t s);
    virtual double getPositiveMaxValue(std::int32_t s);
    virtual double getNegativeMinValue(std::int32_t s);
    virtual double getNegativeMaxValue(std::int32_t s);
    virtual double getMinDifference(std::int32_t s);
    virtual double getRange(std::int32_t s);
    virtual double getMean(std::int32_t s);
    virtual double getGeometricMean(std::int32_t s);
    virtual double getHarmonicMean(std::int32_t s);
    virtual double getRootMeanSquare(std::int32_t s);
    virtual double getMedian(std::int32_t s);
    virtual double getMeanDeviation(std::int32_t s);
    virtual double getMedianDeviation(std::int32_t s);
    virtual double getStandardDeviation(std::int32_t s);
    virtual double getVariance(std::int32_t s);
    virtual double getStandardError(std::int32_t s);
    virtual double getMoment(std::int32_t s, std::int16_t order);
    virtual double getMomentMean(std::int32_t s, std::int16_t order);
    virtual double getMomentOrigin(std::int32_t s, std::int16_t order, double origin);
    virtual double getPercentile(std::int32_t s, double percent);

    virtual std::int16_t getDataType(std::int32_t s) const;
    // The vectors of value series s; an index outside answers an empty list.
    virtual const std::vector<double>& getValues(std::int32_t s) const;
    virtual const std::vector<double>& getCategories(std::int32_t s) const;
    virtual bool hasCategories() const;
    // Takes no index: one count serves the whole chart series. When hasCategories is true, the
    // manager makes this many interval values instead of one per item.
    virtual std::int32_t getNumOfCategories() const;
    virtual bool hasDateComponents(std::int32_t s);
    virtual bool hasTimeComponents(std::int32_t s);
    virtual bool isValid();
    virtual bool isValidSeries(std::int32_t s);
    virtual bool isValidItem(std::int32_t i) const;
    virtual bool isValidPoint(std::int32_t i) const;
    virtual bool isValidValue(std::int32_t s, std::int32_t i) const;
    // No capacity is passed with out, so the caller must provide room for all the doubles written.
    virtual std::int32_t getItem(std::int32_t i, double* out) const;
    // Too few value series for a point: writes nothing and answers 0.
    virtual std::int32_t getPoint(std::int32_t i, double* out) const;
    virtual double getValue(std::int32_t s, std::int32_t i) const;
    virtual void fill(std::int32_t s, const std::vector<double>& values, std::int16_t dataType, double lowerLimit,
                      double upperLimit, std::int16_t seriesFlags);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    void truncateValues(std::int32_t s);
    void truncateSeries(std::int32_t n);
    void rearrange(std::int32_t s, const std::vector<std::int32_t>& indices);
    bool isValueSeriesError();
    bool isValueSeriesError(std::int32_t s);

private:
    void addIntervalSeries(std::int32_t n);
    void addDataSeries(pzDataRawInput* rawInput, std::int32_t firstSeriesIndex, std::int32_t numOfDataSeries,
                       std::int32_t numOfSubValues);
    pzDataValueSeries* series(std::int32_t s) const;   // or none
    std::int32_t pointSize() const;
    template <class Get>
    double statistic(std::int32_t s, Get get);

    std::int32_t mNumOfDimensions = 0;
    std::int32_t mNumOfItems = 0;
    // The order carries meaning: with one interval axis, index 0 is the interval series and index
    // 1 the first data series, which is the one the manager stacks. Unique ownership also rules
    // out copying a chart series.
    std::vector<std::unique_ptr<pzDataValueSeries>> mValueSeries;
};
