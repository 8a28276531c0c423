#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <array>
#include <cstdint>
#include <string>

class pzAssign;
class pzLayerManager;
class pzLineArray2DOLD;

// What both high-low charts share: 2 to 4 quantities per item (the item's values 1..n), a line
// from quantity 2 to quantity 1, a short tick across it at every quantity (a share of the
// interval width, left of, centred on or right of the point), symbols at each quantity,
// their shadows and a label per quantity. The 1-D and 2-D types differ in how they read their
// call and where an interval lies.
class pzHighLowChart : public pzBaseChart {
public:
    static constexpr std::int16_t kDefaultNumOfQuantities = 2;
    static constexpr std::int16_t kMaxNumOfQuantities = 4;
    static constexpr float kDefaultTickMarkLengthPercent = 25.0f;
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, false, false, false};

    ~pzHighLowChart() override;

    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    void setUpPlotClipRect() override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual std::int16_t getNumOfQuantities() const { return mNumOfQuantities; }
    // Entry q of the per-quantity arrays (q reduced modulo 4); a negative q answers the default.
    virtual float getTickMarkLengthPercent(std::int16_t q) const;
    virtual float getTickMarkLengthDC(std::int16_t q) const;
    virtual std::int16_t getTickMarkLocation(std::int16_t q) const;
    virtual void setNumOfQuantities(std::int16_t n);   // kept within 2 to 4
    virtual void setTickMarkLengthPercent(std::int16_t q, float percent);
    virtual void setTickMarkLocation(std::int16_t q, std::int16_t location);

    // Not virtual.
    void setUpTickMarkLengthsDC();
    void addTickMark(pzLineArray2DOLD& lines, const float* point, float length, std::int16_t location) const;
    void addLineAndTickMarks(pzLayerManager* lm, std::int32_t s);
    void addLineAndTickMarkShadows(pzLayerManager* lm, std::int32_t s);
    void addSymbols(pzLayerManager* lm, std::int32_t s);
    void addSymbolShadows(pzLayerManager* lm, std::int32_t s);
    void addLabels(pzLayerManager* lm);

protected:
    pzHighLowChart() = default;
    // Reads the quantities, tick lengths and locations from argument `at` on.
    void assignQuantities(pzAssign* call, std::int32_t at);
    void copyQuantities(const pzHighLowChart& other);
    // The 2-D type finds its interval here.
    virtual void setUpIntervals() {}

private:
    void addLineLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void addSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void resetQuantities();

    std::int16_t mNumOfQuantities = kDefaultNumOfQuantities;
    std::array<float, 4> mTickMarkLengthPercents{};
    std::array<float, 4> mTickMarkLengthsDC{};
    std::array<std::int16_t, 4> mTickMarkLocations{};
};

// The high-low chart over categories ("highlowchart").
class pzHighLowChart1D : public pzHighLowChart {
public:
    static constexpr const wchar_t* kClassName = L"pzHighLowChart1D";

    explicit pzHighLowChart1D(pzAssign* call);
    explicit pzHighLowChart1D(const pzHighLowChart1D* other);
    ~pzHighLowChart1D() override;

    std::int16_t getID() const override;
    virtual void set(const pzHighLowChart1D* other);
};

// The high-low chart over x values ("highlowchart2d"): one interval is one x unit wide, and
// points of dates without times stand in the middle of their day.
class pzHighLowChart2D : public pzHighLowChart {
public:
    static constexpr const wchar_t* kClassName = L"pzHighLowChart2D";

    explicit pzHighLowChart2D(pzAssign* call);
    explicit pzHighLowChart2D(const pzHighLowChart2D* other);
    ~pzHighLowChart2D() override;

    std::int16_t getID() const override;
    using pzBaseChart::getPointDC;
    void getPointDC(std::int32_t s, std::int32_t v, std::int32_t i, float* point) const override;
    float getIntervalWidthDC() const override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    virtual void set(const pzHighLowChart2D* other);

    void setUpMinIntervalValues();
    double getMinIntervalValueUC() const { return mMinIntervalValueUC; }

protected:
    void setUpIntervals() override { setUpMinIntervalValues(); }

private:
    double mMinIntervalValueUC = 0.0;
    double mMinIntervalDifferenceUC = 0.0;
};
