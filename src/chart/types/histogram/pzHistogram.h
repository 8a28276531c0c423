#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class pzAssign;
class pzLayer;
class pzLayerManager;

// The histogram ("histogram"): for every chart series, how many of its values fall into each
// class. The chart object reads the options below, has the data manager replace every value
// series by its class counts (range classes or, when counting, the distinct values) and builds
// the class axis before set-up; the histogram itself only places bars over those counts, side
// by side within a class or stacked, and draws over them per series a frequency polygon, an
// ogive or a reverse ogive.
//
// Chart object contract (chart function "histogram" = pzFunction::kHistogram, kind
// pzChartKind::kHistogram; options "histogramoptions" = pzFunction::kHistogramOptions and
// "histogramrange" = pzFunction::kHistogramRange, both through assignOptions):
//   pzHistogram(pzAssign*) reads the chart call; pzHistogram(const pzHistogram*) copies.
//   Before setUp: getDoCountData() ? dataManager.setUpDataFrequencies()
//     : setUpRangeFrequencies(getRangeMinValue(), getRangeMaxValue(), getHasUserDefinedMinValue(),
//                             getHasUserDefinedMaxValue(), getNumOfSteps(), getDoMoveHigher(),
//                             getDoIncludeEnds());
//   when counting and getSortFlag() != kNoSort: sortDataFrequencies(getSortSeriesIndex(),
//     getSortFlag(), getIsStacked()). The value axis runs from 0 to the largest count (stacked:
//     positive stacked sum); with doDrawOgives() to the largest series total (stacked: the sum of
//     all positive stacked sums). getUseRelativeDepth() -> setUpRelativeDepth(plotBounds).
//
// Bar rectangles are kept per cell k = s * M + i (M classes) as {left, top, right, bottom}.
// They are not normalised: along the value axis the edge named by the bar direction holds the
// value end and the opposite edge the reference (or the stack below). Cells without a valid
// count stay 0.
class pzHistogram : public pzBaseChart {
public:
    static constexpr const wchar_t* kClassName = L"pzHistogram";
    // Frequency lines drawn over the bars.
    static constexpr std::int16_t kNone = 0;
    static constexpr std::int16_t kFrequency = 1;
    static constexpr std::int16_t kOgive = 2;
    static constexpr std::int16_t kReverseOgive = 3;
    // Orders of counted classes (the data manager's codes).
    static constexpr std::int16_t kNoSort = 0;
    static constexpr std::int16_t kSortAscending = 1;
    static constexpr std::int16_t kSortDescending = 2;
    // Bar directions handed to label placement.
    static constexpr std::int16_t kTop = 1;
    static constexpr std::int16_t kBottom = 2;
    static constexpr std::int16_t kLeft = 3;
    static constexpr std::int16_t kRight = 4;
    static constexpr std::int32_t kDefaultNumOfSteps = 10;
    static constexpr std::int32_t kDefaultSortIndex = -1;
    static constexpr std::int16_t kDefaultFrequencyLineType = kNone;
    static constexpr bool kDefaultDoCountData = false;
    static constexpr bool kDefaultDoMoveHigher = true;
    static constexpr bool kDefaultDoIncludeEnds = true;
    static constexpr bool kDefaultUseRelativeDepth = true;
    static constexpr bool kDefaultShowConnectingLines = false;
    static constexpr float kDefaultCategoryGapPercent = 0.0f;
    static constexpr float kDefaultSeriesGapPercent = 0.0f;
    static constexpr float kDefaultStackedSeriesGapPercent = -100.0f;
    static constexpr float kDefaultDepthPercent = 0.0f;
    static constexpr double kDefaultReferenceValue = 0.0;
    // Shadow, label, symbol, horizontal and stacked are kept; proportional and oval are not.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, true, false, false};

    explicit pzHistogram(pzAssign* call);
    explicit pzHistogram(const pzHistogram* other);   // keeps any error of the copy
    ~pzHistogram() override;

    std::int16_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    void setUpRelativeDepth(const float* plotBounds) override;
    bool getUseRelativeDepth() const override { return mUseRelativeDepth; }
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void set(const pzHistogram* other);
    virtual bool getShowConnectingLines() const { return mShowConnectingLines; }
    virtual double getRangeMinValue() const { return mRangeMinValue; }
    virtual double getRangeMaxValue() const { return mRangeMaxValue; }
    virtual bool getHasUserDefinedMinValue() const { return mHasUserDefinedMinValue; }
    virtual bool getHasUserDefinedMaxValue() const { return mHasUserDefinedMaxValue; }
    virtual std::int32_t getNumOfSteps() const { return mNumOfSteps; }
    virtual bool getDoCountData() const { return mDoCountData; }
    virtual bool getDoMoveHigher() const { return mDoMoveHigher; }
    virtual bool getDoIncludeEnds() const { return mDoIncludeEnds; }
    virtual std::int16_t getSortFlag() const { return mSortFlag; }
    virtual std::int32_t getSortSeriesIndex() const { return mSortSeriesIndex; }
    virtual std::int16_t getFrequencyLineType() const { return mFrequencyLineType; }
    virtual bool doDrawOgives() const { return mFrequencyLineType == kOgive || mFrequencyLineType == kReverseOgive; }
    virtual void setUseRelativeDepth(bool on) { mUseRelativeDepth = on; }
    virtual void setShowConnectingLines(bool on) { mShowConnectingLines = on; }
    virtual void setRangeMinValue(double value);
    virtual void setRangeMaxValue(double value);
    // Fewer than one step would leave no class to count in: kept at 1 or more.
    virtual void setNumOfSteps(std::int32_t steps);
    virtual void setDoCountData(bool on) { mDoCountData = on; }
    virtual void setDoMoveHigher(bool on) { mDoMoveHigher = on; }
    virtual void setDoIncludeEnds(bool on) { mDoIncludeEnds = on; }
    virtual void setFrequencyLineType(std::int16_t type) { mFrequencyLineType = type; }

    // Queries.
    float getDefaultSeriesGapPercent() const;
    float getCategoryGapPercent() const { return mCategoryGapPercent; }
    float getSeriesGapPercent() const { return mSeriesGapPercent; }
    float getDepthPercent() const { return mDepthPercent; }
    float getBarWidthDC() const { return mBarWidthDC; }
    float getCategoryGapDC() const { return mCategoryGapDC; }
    float getSeriesGapDC() const { return mSeriesGapDC; }
    // Distance of the bar of series s in class i from the start of the class axis.
    float getIntervalOffsetDC(std::int32_t s, std::int32_t i) const;
    float getXDepthOffsetDC(std::int32_t, std::int32_t) const { return 0.0f; }
    float getYDepthOffsetDC(std::int32_t, std::int32_t) const { return 0.0f; }
    // Whether a bar rectangle has length along the value axis.
    bool isValidRect(const float* rect) const;
    std::int16_t calculateBarDirection(std::int32_t s, std::int32_t i, double reference) const;
    // The rectangle of series s in class i; zeros outside the cells.
    std::array<float, 4> getBarRect(std::int32_t s, std::int32_t i) const;

    // Set-up steps.
    void setUpBarDimensions();
    void setUpBarVectors();
    void setUpStackedBarVectors();
    void createBarVectors();
    void deleteBarVectors();

    // Layer steps, each over the series from the last to the first.
    void addBars(pzLayerManager* lm);
    void addBars(pzLayerManager* lm, std::int32_t s);
    void addBarShadows(pzLayerManager* lm);
    void addBarShadows(pzLayerManager* lm, std::int32_t s);
    void addBarSymbols(pzLayerManager* lm);
    void addBarSymbolShadows(pzLayerManager* lm);
    // The line of the chart's frequency line type over series s (nothing for kNone), with
    // its point symbols; the shadow form draws both moved by the series' shadow offsets.
    void addFrequencyLine(pzLayerManager* lm, std::int32_t s);
    void addFrequencyLineShadow(pzLayerManager* lm, std::int32_t s);
    void addFrequencyLines(pzLayerManager* lm);
    void addFrequencyLineShadows(pzLayerManager* lm);
    // The points of series s's line: a frequency polygon's M points on the bar ends, an
    // ogive's or reverse ogive's M + 1 points on the class limits with running totals.
    void getFrequencyPolygonPoints(std::int32_t s, std::vector<float>& x, std::vector<float>& y) const;
    void getOgivePoints(std::int32_t s, bool reverse, std::vector<float>& x, std::vector<float>& y) const;
    void addLabels(pzLayerManager* lm);
    void addNonStackedLabels(pzLayerManager* lm);
    void addStackedLabels(pzLayerManager* lm);

private:
    void resetFields();
    std::size_t cell(std::int32_t s, std::int32_t i) const;
    void setBarRect(std::size_t k, float left, float top, float right, float bottom);
    // Places the interval extent of cell k at offset off along the class axis.
    void placeIntervalExtent(std::size_t k, float offset, float d0);
    void placeBar(std::int32_t s, std::int32_t i, float d0, double v, float from, float to);
    void addBarLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void addBarSymbolLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    void addLineSymbols(pzLayerManager* lm, std::int32_t s, const std::vector<float>& x,
                        const std::vector<float>& y, bool shadow);
    void addLineLayer(pzLayerManager* lm, std::int32_t s, bool shadow);
    bool handOver(pzLayerManager* lm, pzLayer& layer);

    double mRangeMinValue = 0.0;
    double mRangeMaxValue = 0.0;
    bool mHasUserDefinedMinValue = false;
    bool mHasUserDefinedMaxValue = false;
    std::int32_t mNumOfSteps = kDefaultNumOfSteps;
    bool mDoCountData = kDefaultDoCountData;
    bool mDoMoveHigher = kDefaultDoMoveHigher;
    bool mDoIncludeEnds = kDefaultDoIncludeEnds;
    std::int16_t mSortFlag = kNoSort;
    std::int32_t mSortSeriesIndex = kDefaultSortIndex;
    std::int16_t mFrequencyLineType = kDefaultFrequencyLineType;
    float mCategoryGapPercent = kDefaultCategoryGapPercent;
    float mSeriesGapPercent = kDefaultSeriesGapPercent;
    float mDepthPercent = kDefaultDepthPercent;
    float mBarWidthDC = 0.0f;
    float mCategoryGapDC = 0.0f;
    float mSeriesGapDC = 0.0f;
    std::vector<float> mBarLeftDC;
    std::vector<float> mBarTopDC;
    std::vector<float> mBarRightDC;
    std::vector<float> mBarBottomDC;
    bool mUseRelativeDepth = kDefaultUseRelativeDepth;
    bool mShowConnectingLines = kDefaultShowConnectingLines;
};
