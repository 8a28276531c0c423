#pragma once

#include "errors/pzErrorOwner.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class pzAssign;
class pzLayer;

// The add-on chart of a pie: a threshold, a place beside the pie and a kind. At each set-up
// it collects the slices whose value is at most the threshold; it draws nothing, and the
// collected slices stay ordinary slices of the pie.
class pzPieChartAddOnChart : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzPieChartAddOnChart";
    static constexpr float kDefaultAddOnChartThreshold = 5.0f;
    static constexpr std::int16_t kAddOnChartTop = 1;
    static constexpr std::int16_t kAddOnChartRight = 2;
    static constexpr std::int16_t kAddOnChartBottom = 3;
    static constexpr std::int16_t kAddOnChartLeft = 4;
    static constexpr std::int16_t kAddOnPieChart = 1;
    static constexpr std::int16_t kAddOnBarChart = 2;

    pzPieChartAddOnChart();   // throws when the error object cannot be made
    ~pzPieChartAddOnChart() override;

    virtual void addToLayer(pzLayer& layer) const;
    virtual void setUp(const std::vector<std::int32_t>& indices, const std::vector<double>& values);
    virtual void setDefaults();
    // "piechartaddon": the absolute/relative flag first, then threshold, location and kind.
    virtual void assign(pzAssign* call);
    virtual float getAddOnChartThreshold() const { return mThreshold; }
    virtual std::int16_t getAddOnChartLocation() const { return mLocation; }
    virtual std::int16_t getAddOnChartType() const { return mType; }
    virtual void setAddOnChartThreshold(float v) { mThreshold = v; }
    virtual void setAddOnChartLocation(std::int16_t v) { mLocation = v; }
    virtual void setAddOnChartType(std::int16_t v) { mType = v; }
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    bool getShowAddOnChart() const { return mShow; }
    std::int32_t getNumOfAddOnItems() const { return mNumOfItems; }
    double getAddOnTotal() const { return mTotal; }
    const std::vector<std::int32_t>& getAddOnIndices() const { return mIndices; }
    const std::vector<double>& getAddOnValues() const { return mValues; }
    const std::array<float, 4>& getAddOnFrame() const { return mFrame; }

private:
    bool mShow = false;
    float mThreshold = kDefaultAddOnChartThreshold;
    std::int16_t mLocation = kAddOnChartRight;
    std::int16_t mType = kAddOnPieChart;
    std::int32_t mNumOfItems = 0;
    double mTotal = 0.0;
    std::array<float, 4> mFrame{};
    std::vector<std::int32_t> mIndices;
    std::vector<double> mValues;
};
