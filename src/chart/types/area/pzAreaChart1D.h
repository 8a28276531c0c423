#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <cstdint>
#include <string>
#include <vector>

class pzAssign;
class pzLayerManager;
class pzPath2DOLD;

// The category area chart ("areachart"): each series is one closed polygon whose top follows
// the series' values and whose bottom returns to the reference line, or, stacked, to the edge
// of the stack below it (positive and negative stacks apart when split). Fills, borders,
// optional top lines, symbols, their shadows, value labels and stack totals, each series
// from the last to the first.
class pzAreaChart1D : public pzBaseChart {
public:
    static constexpr const wchar_t* kClassName = L"pzAreaChart1D";
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, true, true, false};
    static constexpr double kDefaultReferenceValue = 0.0;
    static constexpr bool kDefaultUseLineStyles = false;
    static constexpr bool kDefaultDoSplitStackedValues = true;

    explicit pzAreaChart1D(pzAssign* call);
    explicit pzAreaChart1D(const pzAreaChart1D* other);
    ~pzAreaChart1D() override;

    std::int16_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    virtual void set(const pzAreaChart1D* other);
    virtual bool getUseLineStyles() const { return mUseLineStyles; }
    virtual void setUseLineStyles(bool on) { mUseLineStyles = on; }

    // Not virtual.
    void createPolygonVectors();
    void setUpPolygonVectors();
    void setUpStackedPolygonVectors();
    void calculateImageStackValueDC(std::int32_t s, std::int32_t i);
    void createSinglePolygonVectors(std::int32_t size);
    void setUpSeriesPolygon(std::int32_t s);
    void setUpStackedSeriesPolygon(std::int32_t s);
    void setUpSinglePoint(std::int32_t s, std::int32_t i, std::int32_t rowOffset, double reference, float* point) const;
    void setUpSingleMidPoint(std::int32_t s, std::int32_t i, std::int32_t rowA, std::int32_t rowB, double reference,
                             float* point) const;
    bool doShowItem(std::int32_t s, std::int32_t i) const;
    void addSingleFill(pzPath2DOLD& path, std::int32_t s);
    void addSingleBorder(pzPath2DOLD& path, std::int32_t s);
    void addSingleLine(pzPath2DOLD& path, std::int32_t s);
    void addFills(pzLayerManager* lm);
    void addFillShadows(pzLayerManager* lm);
    void addBorders(pzLayerManager* lm);
    void addBorderShadows(pzLayerManager* lm);
    void addLines(pzLayerManager* lm);
    void addLineShadows(pzLayerManager* lm);
    void addSymbols(pzLayerManager* lm);
    void addSymbolShadows(pzLayerManager* lm);
    void addLabels(pzLayerManager* lm);
    void addNonStackedLabels(pzLayerManager* lm, std::int32_t s);
    void addStackedLabels(pzLayerManager* lm, std::int32_t s);
    void deletePolygonVectors();
    void deleteSinglePolygonVectors();

    const std::vector<float>& getXDC() const { return mXDC; }
    const std::vector<float>& getYDC() const { return mYDC; }
    const std::vector<float>& getPositiveValuesDC() const { return mPositiveValuesDC; }
    const std::vector<float>& getNegativeValuesDC() const { return mNegativeValuesDC; }

private:
    enum class Part { kFill, kBorder, kLine };
    void addPolygonLayers(pzLayerManager* lm, Part part, bool shadow);
    void addSymbolLayers(pzLayerManager* lm, bool shadow);
    void setUpAnySeriesPolygon(std::int32_t s);
    void setUpRows(bool stacked);
    double stackValue(std::int32_t s, std::int32_t i) const;
    // A stepped, jumping or smooth outline: the top edge, then back along the bottom.
    void addShapedOutline(pzPath2DOLD& path, std::int32_t s, std::int16_t shape, bool isFill);

    bool mUseLineStyles = kDefaultUseLineStyles;
    std::vector<float> mXDC;
    std::vector<float> mYDC;
    std::vector<float> mIntervalValuesDC;
    std::vector<float> mPositiveValuesDC;
    std::vector<float> mNegativeValuesDC;
};
