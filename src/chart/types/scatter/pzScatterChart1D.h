#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <cstdint>
#include <string>
#include <vector>

class pzAssign;
class pzLayerManager;
class pzLineShape;
class pzPath2DOLD;

// The category scatter chart ("scatterchart"): every item of every series is a symbol at its
// category along the interval axis and its value along the value axis, optionally joined by a
// connecting line through the series' valid points. Symbols are always drawn; the chart is
// never stacked. Category and value positions are mapped once per set-up; the drawing steps
// gather one series' points at a time.
class pzScatterChart1D : public pzBaseChart {
public:
    static constexpr const wchar_t* kClassName = L"pzScatterChart1D";
    // Shadow, label, symbol and horizontal are kept; stacked, proportional and oval are not.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, false, false, false};
    static constexpr bool kDefaultShowConnectingLines = false;
    static constexpr double kDefaultReferenceValue = 0.0;

    explicit pzScatterChart1D(pzAssign* call);
    explicit pzScatterChart1D(const pzScatterChart1D* other);   // keeps any error of the copy
    ~pzScatterChart1D() override;

    std::int16_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    virtual void set(const pzScatterChart1D* other);
    virtual bool getShowConnectingLines() const { return mShowConnectingLines; }
    virtual void setShowConnectingLines(bool on) { mShowConnectingLines = on; }

    // Not virtual.
    void createPointVectors();
    void setUpPointVectors();
    void deletePointVectors();
    void createSeriesPointVectors(std::int32_t count);
    void setUpSeriesPoints(std::int32_t s);
    void deleteSeriesPointVectors();
    void setUpSinglePoint(std::int32_t s, std::int32_t i, std::int32_t rowOffset, double reference, float* point) const;
    bool doShowItem(std::int32_t s, std::int32_t i) const;
    void addSingleLine(pzPath2DOLD& path, std::int32_t s);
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
    const std::vector<float>& getNegativeValuesDC() const { return mNegativeValuesDC; }

protected:
    // For a category chart built on these points (the bubble chart): it sets up its own
    // fields and flags in its constructor.
    pzScatterChart1D() = default;
    // What a chart built on these points draws differently: symbols only where the series
    // has them, symbol shadows by their own test, labels of another value without limits.
    virtual bool drawsSymbols(std::int32_t s) const;
    virtual bool drawsSymbolShadows(std::int32_t s) const;
    virtual std::int32_t getLabelValueIndex() const { return 1; }
    virtual bool getKeepsLabelLimits() const { return true; }
    // Whether the item's label passes the series' label limits (by default: the shown value
    // when the chart keeps limits).
    virtual bool passesLabelLimits(std::int32_t s, std::int32_t i) const;
    // Where one series' points and one item's point come from (the x/y chart maps each
    // item's own values).
    virtual void prepareSeriesPoints(std::int32_t s) { setUpSeriesPoints(s); }
    virtual void getShownPoint(std::int32_t s, std::int32_t i, float* point) const;
    // Whether step and jump lines take the line shape's outdents, shift and length. The x/y
    // charts draw them with the path's defaults instead, whatever the shape holds: a level
    // changes halfway between neighbouring x values and no line reaches beyond its outer
    // points.
    virtual bool getTakesStepFactors() const { return true; }
    void appendSeriesPoint(float x, float y);
    // The points of series s from each valid item's own x and y values (x/y charts).
    void prepareXYSeriesPoints(std::int32_t s);
    void copyPoints(const pzScatterChart1D& other);
    void emptyPoints();

private:
    void addLineLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void addSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    // A step or jump line through the series' points in the given direction.
    void addStepLine(pzPath2DOLD& path, const pzLineShape& shape, std::int16_t direction);
    // The outdent of one end of a step or jump line (start: leading plot edge).
    float stepOutdent(bool userDefined, float factor, bool start) const;

    bool mShowConnectingLines = kDefaultShowConnectingLines;
    std::vector<float> mXDC;
    std::vector<float> mYDC;
    std::vector<float> mIntervalValuesDC;
    std::vector<float> mPositiveValuesDC;
    std::vector<float> mNegativeValuesDC;
};
