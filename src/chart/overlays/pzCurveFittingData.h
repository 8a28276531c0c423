#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

// One curve-fitting result: which chart, series and fit, its correlation coefficient and
// its coefficients (places at or beyond the count hold 0).
struct pzCurveFittingDataItem {
    static constexpr std::int32_t kMaxNumOfCoefficients = 11;   // polynomial order 10, plus one

    std::int32_t chartIndex = 0;
    std::int32_t seriesIndex = 0;
    std::int16_t fitType = 0;
    double corrCoefficient = 0.0;
    std::int32_t numOfCoefficients = 0;
    std::array<double, kMaxNumOfCoefficients> coefficients{};
};

// The curve-fitting results of a drawing in the order the charts attached them; the
// plug-in keeps the last request's table for the host's questions about it.
class pzCurveFittingData {
public:
    pzCurveFittingData() = default;
    virtual ~pzCurveFittingData() = default;
    pzCurveFittingData(const pzCurveFittingData&) = delete;
    pzCurveFittingData& operator=(const pzCurveFittingData&) = delete;

    bool isEmpty() const { return mItems.empty(); }
    void clear() { mItems.clear(); }
    void set(const pzCurveFittingData* other);
    void addItem(const pzCurveFittingDataItem& item) { mItems.push_back(item); }
    std::int32_t getNumOfItems() const { return static_cast<std::int32_t>(mItems.size()); }
    // The record at position n, or none.
    const pzCurveFittingDataItem* getNthItem(std::int32_t n) const;
    // 1 for an empty table, else one past the last record's chart: a chart without records
    // uses up no index.
    std::int32_t getNextChartIndex() const { return mItems.empty() ? 1 : mItems.back().chartIndex + 1; }

    // The first item whose three keys match answers; 0 when none does.
    double getCorrCoefficient(std::int32_t chartIndex, std::int32_t seriesIndex, std::int16_t fitType) const;
    double getNthCoefficient(std::int32_t chartIndex, std::int32_t seriesIndex, std::int16_t fitType,
                             std::int32_t n) const;

private:
    const pzCurveFittingDataItem* find(std::int32_t chartIndex, std::int32_t seriesIndex, std::int16_t fitType) const;

    std::vector<pzCurveFittingDataItem> mItems;
};
