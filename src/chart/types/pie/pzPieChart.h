#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzLayerManager;
class pzPieChartAddOnChart;
class pzPieChartExplodeManager;
class pzPieChartItem;
class pzPieChartLabels;

// The pie and doughnut chart ("piechart"): the values of the first data series as the slices
// of one pie, flat or three-dimensional, with radial and depth explodes. Angles are whole
// degrees here, clockwise on the device from 12 o'clock; the slice objects take radians.
// Rectangles are (left, top, right, bottom). A slice is styled as if its data item were a
// series. Slice numbers are positions in the value list; item indices are data item numbers.
class pzPieChart : public pzBaseChart {
public:
    static constexpr const wchar_t* kClassName = L"pzPieChart";
    static constexpr float kDefaultArcAngle = 360.0f;
    static constexpr float kDefaultStartAngle = 0.0f;
    static constexpr float kDefaultInnerRadiusPercent = 0.0f;
    static constexpr float kDefaultPieDepthPercent = 0.0f;
    static constexpr std::int16_t kDefaultOutlineFlag = 4;
    static constexpr std::int16_t kDefaultPieShape = kGridShapeOval;
    // Shadow, label and oval are kept.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, false, false, false, false, true};

    explicit pzPieChart(pzAssign* call);            // throws when the depth list cannot be made
    explicit pzPieChart(const pzPieChart* other);   // throws when the copy ends in error
    ~pzPieChart() override;

    std::int16_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    bool hasDepth() const override;
    using pzBaseChart::isValidItem;
    using pzBaseChart::isValidValue;
    bool isValidItem(std::int32_t s, std::int32_t i) const override;
    bool isValidValue(std::int32_t s, std::int32_t v, std::int32_t i) const override;
    using pzBaseChart::getBorderStroke;
    using pzBaseChart::getBorderPaint;
    using pzBaseChart::getFillPaint;
    using pzBaseChart::getShadow;
    // Slice s styled by its data item; the series argument is not used.
    const pzStrokeOLD* getBorderStroke(std::int32_t series, std::int32_t s) const override;
    const pzPaintOLD* getBorderPaint(std::int32_t series, std::int32_t s) const override;
    const pzPaintOLD* getFillPaint(std::int32_t series, std::int32_t s) const override;
    const pzShadowOLD* getShadow(std::int32_t series, std::int32_t s) const override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void set(const pzPieChart* other);
    virtual float getNthPieDepthPercent(std::int32_t slice) const;
    virtual float getMaxPieDepthPercent() const { return mMaxPieDepthPercent; }
    virtual std::int16_t getPieShape() const { return mPieShape; }
    virtual float getPieWidth() const { return mPieWidth; }
    virtual float getPieHeight() const { return mPieHeight; }
    virtual float getPieCenterX() const { return mPieCenter[0]; }
    virtual float getPieCenterY() const { return mPieCenter[1]; }

    // Queries of the slices.
    float getMaxPieDepthDC() const { return mMaxPieDepthDC; }
    float getNthPieDepthDC(std::int32_t slice) const;
    float getNthDepthExplodeOffsetDC(std::int32_t slice) const;
    float getNthStartAngleDeg(std::int32_t slice) const;
    float getNthStartAngleRad(std::int32_t slice) const;
    float getNthArcAngleDeg(std::int32_t slice) const;
    float getNthArcAngleRad(std::int32_t slice) const;
    const pzStrokeOLD* getOutlineStroke(std::int32_t series, std::int32_t s) const;
    const pzPaintOLD* getOutlinePaint(std::int32_t series, std::int32_t s) const;
    bool hasFill(std::int32_t s) const;
    bool hasBorder(std::int32_t s) const;
    bool hasOutline(std::int32_t s) const;
    std::int16_t getDrawingFlag(std::int32_t s) const;
    bool hasShadow() const { return hasShadows(0); }
    std::int16_t getOutlineFlag() const { return mOutlineFlag; }
    std::int16_t getNeighborFlag(std::int32_t slice) const;

    // Explodes; false or 0 without explode calls.
    pzPieChartExplodeManager* getExplodeManager() const { return mExplodeManager.get(); }
    bool hasExplodes() const;
    bool hasRadialExplodes() const;
    bool hasDepthExplodes() const;
    bool doRadialExplode(std::int32_t slice) const;
    bool doDepthExplode(std::int32_t slice) const;
    bool doExplode(std::int32_t slice) const { return doRadialExplode(slice) || doDepthExplode(slice); }
    float getNthRadialExplodeRelativeOffset(std::int32_t slice) const;
    float getNthDepthExplodeRelativeOffset(std::int32_t slice) const;
    float getMaxRadialExplodeRelativeOffset() const;
    float getMaxDepthExplodeRelativeOffset() const;
    bool isExplodesError();
    pzPieChartAddOnChart* getAddOnChart() const { return mAddOnChart.get(); }
    bool isAddOnChartError();
    void createAddOnChart();
    void deleteAddOnChart();
    void setUpAddOnChart();
    void createExplodes();
    void deleteExplodes();
    pzPieChartLabels* getLabels() const { return mLabels.get(); }
    void createLabels();
    bool isLabelsError();

    // Set-up steps, in the order setUp runs them.
    void setUpSliceArrays();
    void setUpAngles();
    static void sortErrors(std::int32_t count, const std::vector<float>& errors, std::vector<std::int32_t>& order);
    void setUpMaxPieDepthPercent();
    void setUpExplodes();
    void setUpLabelFlags();
    void setUpCenterLabel();
    void setUpInnerLabels();
    void setUpOuterLabels();
    void setUpLabelPositions();
    void setUpPieGeometry();
    void setUpMaxPieDepthDC();
    void reservePieDepths(std::int32_t n);
    void setUpPieLimits();
    void setUpDrawingIndices();
    void setUpBounds();
    void calculateExplodeOffsets(std::int32_t slice, float* offsets) const;
    void calculateOuterArcFrame(std::int32_t slice, float* frame) const;
    void calculateInnerArcFrame(std::int32_t slice, float* frame) const;

    // Layers.
    void setUpItems();
    void setUpWedge2DItems();
    void setUpDoughnut2DItems();
    void setUpWedge3DItems();
    void setUpDoughnut3DItems();
    void deleteItems();
    void addSliceShadows(pzLayerManager* lm);
    void addSlices(pzLayerManager* lm);
    void addLabels(pzLayerManager* lm);

    // Results of the set-up.
    const std::vector<double>& getValues() const { return mValues; }
    const std::vector<std::int32_t>& getIndices() const { return mIndices; }
    const std::vector<std::int32_t>& getDrawingIndices() const { return mDrawingIndices; }
    const std::vector<float>& getAngles() const { return mAngles; }
    const std::vector<float>& getStartAngles() const { return mStartAngles; }
    const std::vector<float>& getMidAngles() const { return mMidAngles; }
    const std::vector<float>& getPieDepthPercents() const { return mPieDepthPercents; }
    const std::vector<float>& getPieDepthsDC() const { return mPieDepthsDC; }
    const std::array<float, 4>& getPieFrame() const { return mPieFrame; }
    const std::array<float, 4>& getPieInnerFrame() const { return mPieInnerFrame; }
    const std::array<float, 4>& getPieLimits() const { return mPieLimits; }
    double getTotal() const { return mTotal; }
    using pzBaseChart::getMinValue;
    double getMinValue() const { return mMinValue; }
    const std::vector<std::unique_ptr<pzPieChartItem>>& getItems() const { return mItems; }

private:
    std::int32_t numOfSlices() const { return static_cast<std::int32_t>(mValues.size()); }
    // The data item that styles slice s.
    std::int32_t styleIndex(std::int32_t s) const;
    // Adds one item per slice in painting order, made by make(slice, outer frame, inner frame).
    template <class Make>
    void buildItems(const wchar_t* method, Make make);
    void fillSliceLayer(pzLayerManager* lm, bool shadow);
    // Hands a label option call to the labels, made on the first one.
    void assignLabelCall(pzAssign* call);
    // True when the labels exist for a set-up step, made first when the chart shows labels.
    bool labelsForStep();
    void setDefaultDepths();
    bool neighborCounts(std::int32_t j) const;

    std::vector<std::unique_ptr<pzPieChartItem>> mItems;
    std::unique_ptr<pzPieChartExplodeManager> mExplodeManager;
    std::unique_ptr<pzPieChartLabels> mLabels;
    std::unique_ptr<pzPieChartAddOnChart> mAddOnChart;
    std::vector<double> mValues;
    std::vector<std::int32_t> mIndices;
    std::vector<std::int32_t> mDrawingIndices;
    std::vector<float> mAngles;
    std::vector<float> mStartAngles;
    std::vector<float> mMidAngles;
    std::vector<float> mPieDepthPercents;
    std::vector<float> mPieDepthsDC;
    float mMaxPieDepthPercent = 0.0f;
    float mMaxPieDepthDC = 0.0f;
    std::int16_t mOutlineFlag = kDefaultOutlineFlag;
    std::int16_t mPieShape = kDefaultPieShape;
    std::array<float, 4> mPieFrame{};
    std::array<float, 2> mPieCenter{};
    float mPieWidth = 0.0f;
    float mPieHeight = 0.0f;
    std::array<float, 4> mPieInnerFrame{};
    std::array<float, 4> mPieLimits{};
    double mTotal = 0.0;
    double mMinValue = 1e-10;
};
