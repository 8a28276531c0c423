#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <cstdint>
#include <string>
#include <vector>

class pzAssign;
class pzLayerManager;
class pzPath2DOLD;

// The XY line chart ("linechart2d"): each chart series is a line through points whose x and
// y are both values. The device points of the series being drawn are kept compact (missing
// items left out), so a run of valid items lies side by side. Never horizontal or stacked,
// no reference value, no options.
class pzLineChart2D : public pzBaseChart {
public:
    static constexpr const wchar_t* kClassName = L"pzLineChart2D";
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, false};

    explicit pzLineChart2D(pzAssign* call);
    explicit pzLineChart2D(const pzLineChart2D* other);   // keeps any error of the copy
    ~pzLineChart2D() override;

    std::int16_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    virtual void set(const pzLineChart2D* other);

    // Not virtual.
    void setUpSeriesPolygon(std::int32_t s);
    void deleteSeriesPolygon();
    bool doShowItem(std::int32_t s, std::int32_t i) const;
    void addSingleLine(pzPath2DOLD& path, std::int32_t s, std::int32_t start, std::int32_t count);
    void addLines(pzLayerManager* lm, std::int32_t s);
    void addLineShadows(pzLayerManager* lm, std::int32_t s);
    void addSymbols(pzLayerManager* lm, std::int32_t s);
    void addSymbolShadows(pzLayerManager* lm, std::int32_t s);
    void addLabels(pzLayerManager* lm);

    const std::vector<float>& getXDC() const { return mXDC; }
    const std::vector<float>& getYDC() const { return mYDC; }

private:
    void addLineLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void addSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void addSeriesLabels(pzLayerManager* lm, std::int32_t s);

    std::vector<float> mXDC;
    std::vector<float> mYDC;
};
