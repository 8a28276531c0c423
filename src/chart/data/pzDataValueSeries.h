#pragma once

#include "errors/pzErrorOwner.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// One column of chart numbers of one data type: the values in item order, the limits that
// decide which of them are valid, optional category values, the order flags, and the
// descriptive statistics, each computed on its first request and kept until a change
// invalidates it. Invalid values keep their item positions and are skipped by every
// statistic but the minimum difference; every statistic divides by the number N of valid
// values (population formulas).
class pzDataValueSeries : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzDataValueSeries";

    explicit pzDataValueSeries(std::int16_t dataType);
    pzDataValueSeries(const std::vector<double>& values, std::int16_t dataType, double lowerLimit,
                      double upperLimit, std::int16_t seriesFlags);
    // Takes the values over instead of copying them (a long series read from the script).
    pzDataValueSeries(std::vector<double>&& values, std::int16_t dataType, double lowerLimit, double upperLimit,
                      std::int16_t seriesFlags);
    ~pzDataValueSeries() override;

    // Categories and frequency tables.
    virtual void setUpCategories();
    virtual void attachCategories(std::vector<double>& target);
    virtual void setUpDataFrequencies(const std::vector<double>& classes);
    virtual void setUpRangeFrequencies(bool doMoveHigher, bool doIncludeEnds, double rangeMinValue,
                                       double rangeMaxValue, std::int32_t numOfSteps);

    virtual std::int16_t getDataType() const { return mDataType; }
    virtual std::int32_t getNumOfValues() const { return static_cast<std::int32_t>(mValues.size()); }
    virtual double getValue(std::int32_t i) const;
    virtual bool isValidValue(std::int32_t i) const;
    virtual const std::vector<double>& getValues() const { return mValues; }
    virtual const std::vector<double>& getCategories() const { return mCategories; }
    virtual bool hasCategories() const { return !mCategories.empty(); }
    virtual std::int32_t getNumOfCategories() const { return static_cast<std::int32_t>(mCategories.size()); }
    virtual double getCategory(std::int32_t i) const;
    virtual double getLowerLimit() const { return mLowerLimit; }
    virtual double getUpperLimit() const { return mUpperLimit; }
    virtual void setLowerLimit(double limit);
    virtual void setUpperLimit(double limit);
    virtual std::int32_t getNumOfInvalidValues();
    virtual bool hasDateComponents();
    virtual bool hasTimeComponents();
    virtual bool isValid();

    virtual double getSum();
    virtual double getAbsoluteSum();
    virtual double getPositiveSum();
    virtual double getNegativeSum();
    virtual double getMinValue();
    virtual double getMaxValue();
    virtual double getAbsoluteMinValue();
    virtual double getAbsoluteMaxValue();
    virtual double getPositiveMinValue();
    virtual double getPositiveMaxValue();
    virtual double getNegativeMinValue();
    virtual double getNegativeMaxValue();
    virtual double getRange();
    virtual double getMean();
    virtual double getGeometricMean();
    virtual double getHarmonicMean();
    virtual double getRootMeanSquare();
    virtual double getMedian();
    virtual double getMeanDeviation();
    virtual double getMedianDeviation();
    virtual double getStandardDeviation();
    virtual double getVariance();
    virtual double getStandardError();
    // Orders 1 to 4; any other order answers 0.0.
    virtual double getMoment(std::int16_t order);
    virtual double getMomentMean(std::int16_t order);
    virtual double getMomentOrigin(std::int16_t order, double origin);
    virtual double getPercentile(double percent);

    virtual void fill(const std::vector<double>& values, std::int16_t dataType, double lowerLimit,
                      double upperLimit, std::int16_t seriesFlags);
    virtual void setUpValues(std::int16_t seriesFlags);
    virtual void truncateValues();
    virtual void truncateSeries(std::int32_t n);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    double getMinDifference();
    // Position i takes the old entry at indices[i]; a list holding an index outside the
    // values changes nothing and answers kIndexOutOfRange.
    void rearrange(const std::vector<std::int32_t>& indices);
    void sortAscending();
    void sortDescending();
    void removeDuplicates();
    void deleteValues() { mValues.clear(); }
    void deleteCategories() { mCategories.clear(); }
    // Writes the most frequent valid values (runs within 1e-10) into modes and answers how
    // many; modes must hold one entry per distinct valid value.
    std::int32_t calculateMode(std::int32_t unused, double* modes);

    // The cached statistics, by index.
    enum Stat : std::size_t {
        kSum, kAbsoluteSum, kPositiveSum, kNegativeSum, kMinValue, kMaxValue, kAbsoluteMinValue,
        kAbsoluteMaxValue, kPositiveMinValue, kPositiveMaxValue, kNegativeMinValue, kNegativeMaxValue,
        kMinDifference, kMean, kGeometricMean, kHarmonicMean, kRootMeanSquare, kMedian, kMeanDeviation,
        kMedianDeviation, kStandardDeviation, kVariance, kStandardError, kNumOfStats
    };
    bool hasStatistic(Stat s) const { return mHas[s]; }

private:
    // fill's work on values that are already the series' own.
    void take(std::vector<double>&& values, std::int16_t dataType, double lowerLimit, double upperLimit,
              std::int16_t seriesFlags);
    bool isValidNumber(double v) const { return mLowerLimit <= v && v <= mUpperLimit; }
    std::int32_t numOfValid();
    // The first position of the sorted values that holds a valid value, or -1.
    std::int32_t firstValidSorted() const;
    void sortForOrderStatistics();
    template <class Calculate>
    double cached(Stat s, Calculate calculate);
    // Stores the average of term(v) over the valid values; nothing without a valid value.
    template <class Term>
    void storeAverage(Stat s, Term term);
    void calculateSums();
    void calculateExtremes();
    void calculateMinDifference();
    void calculateMedian();
    void calculateMoment(std::int16_t order);
    void initLimits();
    void initSeriesFlags();
    void initStatisticValues();
    void initCalculationFlags();
    void initCounts();
    std::int32_t countNumOfInvalidValues() const;
    std::int32_t countNumOfDateComponents() const;
    std::int32_t countNumOfTimeComponents() const;
    void finishFrequencies(std::vector<double> counts);

    std::int16_t mDataType;
    double mLowerLimit = 0.0;
    double mUpperLimit = 0.0;
    std::vector<double> mValues;
    std::vector<double> mCategories;
    std::int32_t mNumOfInvalidValues = -1;
    std::int32_t mNumOfDateComponents = -1;
    std::int32_t mNumOfTimeComponents = -1;
    bool mIsAscendingSorted = false;
    bool mIsDescendingSorted = false;
    bool mIsUnique = false;
    std::array<double, kNumOfStats> mStat{};
    std::array<bool, kNumOfStats> mHas{};
    std::array<double, 4> mMoment{};
    std::array<double, 4> mMomentMean{};
    std::array<bool, 4> mHasMoment{};
    std::array<bool, 4> mHasMomentMean{};
    double mMomentOrigin = 0.0;
};
