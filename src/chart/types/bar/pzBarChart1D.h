#pragma once

#include "chart/types/base/pzBaseChart.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzLabelOLD;
class pzBarChartItem;
class pzLayer;
class pzLayerManager;
class pzLine2DOLD;
class pzPath2DOLD;

// The category bar chart ("barchart"): every chart series is a row of bars over the category
// axis, side by side within a category, stacked or stacked to 100 percent, vertical or
// horizontal. Set-up computes the bar width and gaps from the axis length, places one bar per
// valid value in its cell (series s, item i at s * m + i, m the longest series) and makes one
// bar item per cell; the layer steps hand the items to layers in a fixed painting order.
//
// Rectangles of cells are not normalised: the edge named by the bar direction holds the
// value end, the opposite edge the base (the reference value or the previous stacked piece).
class pzBarChart1D : public pzBaseChart {
public:
    static constexpr const wchar_t* kClassName = L"pzBarChart1D";
    static constexpr float kDefaultCategoryGapPercent = 100.0f;
    static constexpr float kDefaultSeriesGapPercent = 0.0f;
    static constexpr float kDefaultStackedSeriesGapPercent = -100.0f;
    static constexpr float kDefaultDepthPercent = 0.0f;
    static constexpr double kDefaultReferenceValue = 0.0;
    static constexpr bool kDefaultDoForceIntegerBarWidth = false;
    static constexpr bool kDefaultUseRelativeDepth = true;
    static constexpr bool kDefaultShowConnectingLines = false;
    static constexpr bool kDefaultDoSplitColors = false;
    // Shadow, label, symbol, horizontal, stacked and proportional are kept; never oval.
    static constexpr bool kAppearanceFlagFilter[7] = {true, true, true, true, true, true, false};

    explicit pzBarChart1D(pzAssign* call);
    explicit pzBarChart1D(const pzBarChart1D* other);   // keeps any error of the copy
    ~pzBarChart1D() override;

    std::int16_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void setUp() override;
    bool setUpLayers(pzLayerManager* lm) override;
    void assignOptions(pzAssign* call) override;
    void setDefaults() override;
    void setUpRelativeDepth(const float* plotBounds) override;
    bool getUseRelativeDepth() const override { return useRelativeDepth; }
    // Error bars stand on the middle of their bars instead of the series points.
    void addErrorBars(pzLayerManager* lm, std::int32_t s) override;
    void addErrorBarShadows(pzLayerManager* lm, std::int32_t s) override;
    void dump(std::int16_t level, const std::wstring& path) const override;

    virtual void set(const pzBarChart1D* other);
    virtual bool getDoForceIntegerBarWidth() const { return doForceIntegerBarWidth; }
    virtual bool getShowConnectingLines() const { return showConnectingLines; }
    virtual bool getDoSplitColors() const { return doSplitColors; }
    virtual void setDoForceIntegerBarWidth(bool on) { doForceIntegerBarWidth = on; }
    virtual void setUseRelativeDepth(bool on) { useRelativeDepth = on; }
    virtual void setShowConnectingLines(bool on) { showConnectingLines = on; }
    virtual void setDoSplitColors(bool on) { doSplitColors = on; }

    // Queries.
    virtual float getIntervalOffsetDC(std::int32_t s, std::int32_t i) const;
    float getXDepthOffsetDC(std::int32_t, std::int32_t) const { return 0.0f; }
    float getYDepthOffsetDC(std::int32_t, std::int32_t) const { return 0.0f; }
    bool isValidBarValue(std::int32_t s, std::int32_t i) const;
    bool isVisibleBarValue(std::int32_t, std::int32_t) const { return true; }
    std::int16_t getBarDirection(std::int32_t s, std::int32_t i) const;
    std::int16_t calculateMetricsFlag() const;
    std::int16_t getDrawingFlag(std::int32_t k) const;
    float getDefaultSeriesGapPercent() const;

    float getCategoryGapPercent() const { return categoryGapPercent; }
    float getSeriesGapPercent() const { return seriesGapPercent; }
    float getDepthPercent() const { return depthPercent; }
    float getBarWidthDC() const { return barWidthDC; }
    float getCategoryGapDC() const { return categoryGapDC; }
    float getSeriesGapDC() const { return seriesGapDC; }
    // The cell of series s and item i: its item (none where no bar) and its four edges. A
    // cell's item is made when asked, from the cell's edges and direction, the series' bar
    // style and the chart's depth, rather than kept per cell: a chart of ten million bars
    // would hold a gigabyte of items that tell nothing the cell does not.
    std::unique_ptr<pzBarChartItem> makeBarItem(std::int32_t s, std::int32_t i) const;
    std::array<float, 4> getBarRect(std::int32_t s, std::int32_t i) const;

    // Set-up steps.
    virtual void setUpBarDimensions();
    void setUpBarItems();
    void setUpStackedBarItems();
    void calculateImageStackValueDC(std::int32_t s, std::int32_t i);
    void createBarVectors();
    void createItems();   // from now on the placed cells have items; deleteItems ends that
    void deleteBarVectors();
    void deleteItems();
    void forceIntegerBarWidth() {}   // the flag is kept for the options; widths stay as computed

    // Layer steps.
    void addBars(pzLayerManager* lm);
    void addNonStacked2DBars(pzLayerManager* lm);
    void addStacked2DBars(pzLayerManager* lm);
    void addBarShadows(pzLayerManager* lm, std::int32_t s);
    // Lines along the value ends of each series' bars joined in the series' line shape, and a
    // base line along the reference side of the first series' bars; under the bars.
    void addConnectingLines(pzLayerManager* lm);
    void addConnectingLineShadows(pzLayerManager* lm);
    // A symbol at the middle of each painted bar's value end, over its series' bars.
    void addBarSymbols(pzLayerManager* lm, std::int32_t s);
    void addBarSymbolShadows(pzLayerManager* lm, std::int32_t s);
    // Labels, last of the layers: one per visible bar value (a layer per series) and, when
    // stacked with a stacked label style, totals or running totals at the stacks' ends.
    void addLabels(pzLayerManager* lm);
    void addNonStackedLabels(pzLayerManager* lm);
    void addStackedLabels(pzLayerManager* lm);
    void getBarSymbolCentre(std::int32_t s, std::int32_t i, float* point) const;
    // Per item of series s: how far the middle of its bar lies from its series point, along
    // the category axis (x of a vertical chart, y of a horizontal one); 0 without a bar.
    void calculateErrorBarOffsetsDC(std::int32_t s, std::vector<float>& xOffsets, std::vector<float>& yOffsets) const;
    void addNonStacked3DBars(pzLayerManager* lm);
    void addStacked3DBars(pzLayerManager* lm);
    // Solid bars are painted far to near in one layer: categories (and series) ascending or
    // descending, and within a stack the part below or at-or-above the reference first.
    void addNonStacked3DBarsOrdered(pzLayer& layer, bool reversed);
    void addStacked3DBarsOrdered(pzLayer& layer, bool categoriesDescending, bool belowFirst);

protected:
    // The cell offset formula for a category slot k of series s.
    float slotOffsetDC(std::int32_t s, double k) const;
    // What the bar dimensions read of the data before they are computed; nothing here.
    virtual void setUpIntervalValues() {}
    // Where the interval axis starts for the offsets: the interval value 0.
    virtual double getIntervalStartUC() const { return 0.0; }
    // Bar width, gaps and depth for c categories of the interval axis; units that come to
    // nothing fail at the numbered location.
    // With writeSteps the debug log gets each step's figures.
    void applyBarDimensions(double c, int errorNumber, bool writeSteps = false);
    // The fields of the bars over x values that their dump writes among these.
    struct IntervalFields {
        float widthDC;
        double minValueUC;
    };
    // The fields in declaration order (the interval fields, when given, after the depth and
    // last), then the base chart's.
    void dumpBars(std::int16_t level, const std::wstring& path, const IntervalFields* intervals) const;
    // The style index of a value: its series, or with split colours 2s / 2s + 1 by the
    // value's side of the reference value.
    std::int32_t styleIndex(std::int32_t s, double v) const;
    // A value that paints a bar: in the series, valid and not within epsilon of 0.
    bool isPaintedValue(std::int32_t s, std::int32_t i) const;
    // Places one cell: category edges from the interval offset, value end and base on the
    // value axis by the side of w against the reference; stores the edges.
    void placeCell(std::int32_t s, std::int32_t i, float start, float valueDC, float baseDC, double w);
    // One flat-bar layer of series s; true when the step must end (error).
    bool addSeries2DBars(pzLayerManager* lm, std::int32_t s, std::int16_t flag, const wchar_t* method);
    // Hands a filled layer over to the manager (no copy) unless it is empty or in error;
    // true on error. The layer is left empty.
    bool handOver(pzLayerManager* lm, pzLayer&& layer);
    // The fill call of one painted value; true when the item ends in error.
    bool addCell(pzLayer& layer, std::int32_t s, std::int32_t i);
    // Copies an item's error into the chart; true when there was one.
    bool isItemError(const pzBarChartItem& item);
    // Hands the cell's item, when it has one, to use, and copies its error into the chart;
    // true when the item ends in error. The item lives for the call only.
    template <class Use>
    bool useBarItem(std::int32_t s, std::int32_t i, Use use);
    bool hasBarItem(std::int32_t s, std::int32_t i) const;
    // Room in the layer's path batch for the figures of this many bars.
    void reserveBars(pzLayer& layer, std::size_t bars) const;
    std::size_t cell(std::int32_t s, std::int32_t i) const;

private:
    // How the labels of one side of the stacks are placed.
    struct StackLabelPlace {
        std::int16_t location;
        std::int16_t direction;
        const float* plot;
        float gap;
        const float* depth;
        const float* offsets;
    };
    // The item's label location; 0 means the centre when stacked and beyond the end otherwise.
    std::int16_t barLabelLocation(std::int32_t s, std::int32_t i) const;
    // One total at the extent rectangle (inset by half the gap, which stays); false on error.
    bool addStackLabel(pzLayer& layer, pzLabelOLD& label, const std::wstring& format, const StackLabelPlace& place,
                       std::array<float, 4>& extent, double value);
    void resetFields();
    void addConnectingLayer(pzLayerManager* lm, bool shadow);
    // The connecting path of series s through its painted bars; false when it has none.
    bool buildConnectingPath(pzPath2DOLD& path, std::int32_t s) const;
    bool buildBaseLine(pzLine2DOLD& line) const;
    // Edges of a cell along the category axis (in painting direction) and its value end.
    float leadingEdge(std::int32_t s, std::int32_t i) const;
    float trailingEdge(std::int32_t s, std::int32_t i) const;
    float connectingValueEnd(std::int32_t s, std::int32_t i) const;

    bool hasItems = false;   // set-up has placed the cells' items
    float categoryGapPercent = kDefaultCategoryGapPercent;
    float seriesGapPercent = kDefaultSeriesGapPercent;
    float depthPercent = kDefaultDepthPercent;
    float barWidthDC = 0.0f;
    float categoryGapDC = 0.0f;
    float seriesGapDC = 0.0f;
    std::vector<float> barLeftDC;
    std::vector<float> barTopDC;
    std::vector<float> barRightDC;
    std::vector<float> barBottomDC;
    bool doForceIntegerBarWidth = kDefaultDoForceIntegerBarWidth;
    bool useRelativeDepth = kDefaultUseRelativeDepth;
    bool showConnectingLines = kDefaultShowConnectingLines;
    bool doSplitColors = kDefaultDoSplitColors;
};
