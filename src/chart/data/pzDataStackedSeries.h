#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <string>
#include <vector>

// The values of all chart series at one item, stacked on each other from a reference
// value: entry 0 is the base, entry k + 1 the top of series k's segment. With splitting,
// negative values hang below the reference and the others stand on it; the proportional
// form scales every entry by the larger stack extent.
class pzDataStackedSeries : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzDataStackedSeries";

    pzDataStackedSeries();
    explicit pzDataStackedSeries(const pzDataStackedSeries* other);
    ~pzDataStackedSeries() override;

    virtual void setUpStackedValues(std::int32_t numOfSeries);
    virtual void setUpProportionalValues();
    virtual void setUpSums();
    virtual std::int32_t getNumOfItems() const { return static_cast<std::int32_t>(mStackedValues.size()); }
    virtual std::int32_t getNumOfPositiveValues() const { return mNumOfPositiveValues; }
    virtual std::int32_t getNumOfNegativeValues() const { return mNumOfNegativeValues; }
    virtual std::int32_t getMaxPositiveSeriesIndex() const { return mMaxPositiveSeriesIndex; }
    virtual std::int32_t getMaxNegativeSeriesIndex() const { return mMaxNegativeSeriesIndex; }
    // k = -1 gives the base; an index outside gives 0.0.
    virtual double getStackedValue(std::int32_t k) const;
    virtual double getProportionalValue(std::int32_t k) const;
    virtual double getReferenceValue() const { return mReferenceValue; }
    virtual double getPositiveStackedSum() const { return mPositiveStackedSum; }
    virtual double getNegativeStackedSum() const { return mNegativeStackedSum; }
    virtual double getPositiveProportionalSum() const { return mPositiveProportionalSum; }
    virtual double getNegativeProportionalSum() const { return mNegativeProportionalSum; }
    virtual void setDefaults();
    // Series must be set in increasing order; an index outside the stack is ignored.
    virtual void setValue(std::int32_t k, double value);
    virtual void setReferenceValue(double value) { mReferenceValue = value; }
    virtual void setDoSplitStackedValues(bool on) { mDoSplitStackedValues = on; }
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    std::vector<double> mStackedValues;
    std::vector<double> mProportionalValues;
    std::int32_t mNumOfPositiveValues = 0;
    std::int32_t mNumOfNegativeValues = 0;
    std::int32_t mMaxPositiveSeriesIndex = 0;
    std::int32_t mMaxNegativeSeriesIndex = 0;
    double mReferenceValue = 0.0;
    bool mDoSplitStackedValues = true;
    double mPositiveStackedSum = 0.0;
    double mNegativeStackedSum = 0.0;
    double mPositiveProportionalSum = 0.0;
    double mNegativeProportionalSum = 0.0;
};
