#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <cstdint>
#include <string>
#include <vector>

class pzAssign;
class pzLayerManager;
class pzPath2DOLD;

// The category line chart ("linechart"): each chart series is a line over the category axis
// in the series' line shape, with optional symbols, shadows and value labels. A missing item
// ends a line; every run of two or more valid items is a path of its own. Category and value
// positions are mapped once per set-up; the drawing steps copy one series at a time.
class pzLineChart1D : public pzBaseChart {
public:
    static constexpr const wchar_t* kClassName = L"pzLineChart1D";
    // Shadow, label, symbol and horizontal are kept; a line chart is never stacked.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, false, false, false};
    static constexpr double kDefaultReferenceValue = 0.0;

    explicit pzLineChart1D(pzAssign* call);
    explicit pzLineChart1D(const pzLineChart1D* other);   // keeps any error of the copy
    ~pzLineChart1D() override;

    std::int16_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    virtual void set(const pzLineChart1D* other);

    // Not virtual.
    void createPolygonVectors();
    void deletePolygonVectors();
    void setUpPolygonVectors();
    void createSinglePolygonVectors(std::int32_t count);
    void deleteSinglePolygonVectors();
    void setUpSeriesPolygon(std::int32_t s);
    void setUpSinglePoint(std::int32_t s, std::int32_t i, std::int32_t rowOffset, double reference, float* point) const;
    bool doShowItem(std::int32_t s, std::int32_t i) const;
    void addSingleLine(pzPath2DOLD& path, std::int32_t s, std::int32_t start, std::int32_t count);
    void addLines(pzLayerManager* lm, std::int32_t s);
    void addLineShadows(pzLayerManager* lm, std::int32_t s);
    void addSymbols(pzLayerManager* lm, std::int32_t s);
    void addSymbolShadows(pzLayerManager* lm, std::int32_t s);
    void addLabels(pzLayerManager* lm);
    void addNonStackedLabels(pzLayerManager* lm, std::int32_t s);

    const std::vector<float>& getXDC() const { return mXDC; }
    const std::vector<float>& getYDC() const { return mYDC; }
    const std::vector<float>& getIntervalValuesDC() const { return mIntervalValuesDC; }
    const std::vector<float>& getPositiveValuesDC() const { return mPositiveValuesDC; }

private:
    void addLineLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void addSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow);

    std::vector<float> mXDC;
    std::vector<float> mYDC;
    std::vector<float> mIntervalValuesDC;
    std::vector<float> mPositiveValuesDC;
    std::vector<float> mNegativeValuesDC;
};
