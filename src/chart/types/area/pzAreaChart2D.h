#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <cstdint>
#include <string>
#include <vector>

class pzAssign;
class pzLayerManager;
class pzPath2DOLD;

// The XY area chart ("areachart2d"): each series is the polygon through its (x, y) points in
// data order, left open (the fill closes it along the chord), closed down to the X axis or
// sideways to the Y axis. No stacking and no horizontal form.
class pzAreaChart2D : public pzBaseChart {
public:
    static constexpr const wchar_t* kClassName = L"pzAreaChart2D";
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, false, false, false, false};
    static constexpr double kDefaultReferenceValue = 0.0;
    static constexpr std::int16_t kFillNotAreaToAxis = 0;
    static constexpr std::int16_t kFillAreaToXAxis = 1;
    static constexpr std::int16_t kFillAreaToYAxis = 2;
    static constexpr std::int16_t kDefaultFillAreaToAxis = kFillNotAreaToAxis;
    static constexpr bool kDefaultUseLineStyles = false;

    explicit pzAreaChart2D(pzAssign* call);
    explicit pzAreaChart2D(const pzAreaChart2D* other);
    ~pzAreaChart2D() override;

    std::int16_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    virtual void set(const pzAreaChart2D* other);

    // Not virtual.
    void setUpSeriesPolygon(std::int32_t s, bool close);
    void setUpSeriesPolygonToXAxis(std::int32_t s);
    void setUpSeriesPolygonToYAxis(std::int32_t s);
    bool doShowItem(std::int32_t s, std::int32_t i) const;
    bool doShowLabel(std::int32_t s, std::int32_t i) const;
    void setUpPlotClipRect2();
    void deleteSeriesPolygon();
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

    std::int16_t getFillAreaToAxis() const { return mFillAreaToAxis; }
    bool getUseLineStyles() const { return mUseLineStyles; }
    const std::vector<float>& getXDC() const { return mXDC; }
    const std::vector<float>& getYDC() const { return mYDC; }

private:
    enum class Part { kFill, kBorder, kLine };
    void addPolygonLayers(pzLayerManager* lm, Part part, bool shadow);
    void addSymbolLayers(pzLayerManager* lm, bool shadow);
    // Closes the polygon to the X axis (alongX) or to the Y axis.
    void setUpSeriesPolygonToAxis(std::int32_t s, bool alongX);

    std::int16_t mFillAreaToAxis = kDefaultFillAreaToAxis;
    bool mUseLineStyles = kDefaultUseLineStyles;
    std::vector<float> mXDC;
    std::vector<float> mYDC;
};
