#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <array>
#include <cstdint>
#include <string>

class pzAssign;
class pzLayerManager;
class pzPath2DOLD;
class pzQuad2D;

// What both candlestick charts share: per item a box between open and close, wicks to the
// high and the low value with optional ticks across their ends, and a body fill when the item
// fell (open above close); offset shadows of all of it. Items carry high (value 1), low (2),
// close (3) and open (4). The 1-D and 2-D types differ in where an interval lies.
class pzCandlestickChart : public pzBaseChart {
public:
    static constexpr float kDefaultItemGapPercent = 100.0f;
    static constexpr std::int16_t kMaxNumOfQuantities = 2;
    static constexpr bool kAppearanceFlagFilter[7] = {true, false, false, true, false, false, false};

    ~pzCandlestickChart() override;

    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual float getItemGapPercent() const { return mItemGapPercent; }
    // Element q modulo 2 (0: the high end, 1: the low end); a negative q answers the default.
    virtual float getTickMarkLengthPercent(std::int16_t q) const;
    virtual std::int16_t getTickMarkLocation(std::int16_t q) const;
    virtual float getTickMarkLengthDC(std::int16_t q) const;
    virtual float getBoxWidthDC() const { return mBoxWidthDC; }
    virtual void setItemGapPercent(float percent) { mItemGapPercent = percent; }
    virtual void setTickMarkLengthPercent(std::int16_t q, float percent);
    virtual void setTickMarkLocation(std::int16_t q, std::int16_t location);

    // Not virtual.
    void setUpBoxWidthDC();
    void setUpTickMarkLengthsDC();
    void setUpFillRect(pzQuad2D& quad, const float* open, const float* close) const;
    void setUpBorderPath(pzPath2DOLD& path, bool falling, const float* p1, const float* p2, const float* p3,
                         const float* p4) const;
    void addTickMark(pzPath2DOLD& path, const float* p, float length, std::int16_t location) const;
    void addCandlesticks(pzLayerManager* lm);
    void addCandlestickShadows(pzLayerManager* lm);
    void addLabels(pzLayerManager* lm);

protected:
    pzCandlestickChart() = default;
    void construct(pzAssign* call);   // the arguments after the appearance
    void copyCandlesticks(const pzCandlestickChart& other);
    virtual void setUpIntervals() {}

private:
    void addLayers(pzLayerManager* lm, bool shadow);
    void resetCandlesticks();

    float mItemGapPercent = kDefaultItemGapPercent;
    std::array<float, 2> mTickMarkLengthPercents{};
    std::array<float, 2> mTickMarkLengthsDC{};
    std::array<std::int16_t, 2> mTickMarkLocations{};
    float mBoxWidthDC = 0.0f;
};

// The candlestick chart over categories ("candlestickchart"); categories sit mid-interval.
class pzCandlestickChart1D : public pzCandlestickChart {
public:
    static constexpr const wchar_t* kClassName = L"pzCandlestickChart1D";

    explicit pzCandlestickChart1D(pzAssign* call);
    explicit pzCandlestickChart1D(const pzCandlestickChart1D* other);
    ~pzCandlestickChart1D() override;

    std::int16_t getID() const override;
    virtual void set(const pzCandlestickChart1D* other);
};

// The candlestick chart over x values ("candlestickchart2d"): one interval is one x unit, and
// candlesticks of dates without times stand in the middle of their day.
class pzCandlestickChart2D : public pzCandlestickChart {
public:
    static constexpr const wchar_t* kClassName = L"pzCandlestickChart2D";

    explicit pzCandlestickChart2D(pzAssign* call);
    explicit pzCandlestickChart2D(const pzCandlestickChart2D* other);
    ~pzCandlestickChart2D() override;

    std::int16_t getID() const override;
    using pzBaseChart::getPointDC;
    void getPointDC(std::int32_t s, std::int32_t v, std::int32_t i, float* point) const override;
    float getIntervalWidthDC() const override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    virtual void set(const pzCandlestickChart2D* other);

    void setUpMinIntervalValues();

protected:
    void setUpIntervals() override { setUpMinIntervalValues(); }

private:
    double mMinIntervalValueUC = 0.0;
    double mMinIntervalDifferenceUC = 0.0;
};
