#pragma once

#include "chart/types/base/pzChartKind.h"
#include "graphics/pzGObjectOLD.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzAxisManager;
class pzBackgroundManager;
class pzBaseChart;
class pzCurveFittingData;
class pzCurveFittingManager;
class pzDropLineManager;
class pzErrorBarManager;
class pzMovingAverageManager;
class pzDataManager;
class pzDevice_OLD;
class pzGridManager;
class pzLayer;
class pzLayerManager;
class pzLegend;
class pzLegendItem;
class pzStyleManager;
class pzTitle;

// One chart of the drawing. Owns everything the chart is made of: its chart type (chosen
// by the script's chart function), the managers of data, styles, axes and grids, the
// legend, the title and shapes drawn into it (its additions). Receives the chart calls
// that its view hands on, routes each by its function group to the owning part and
// creates that part on first use. After the script has been read, it lays itself out
// (chart, graph, plot and inner rectangles, in a variable or a fixed plot area), sets its
// parts up and fills the drawing's layers in its own drawing order. A chart is drawn only
// through its layers.
class pzChart : public pzGObjectOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzChart";

    // Chart kinds; each chart type records its own and the chart asks it. The spider kind
    // is reserved: no chart type is built for it.
    static constexpr std::int16_t kScatterChart1D = pzChartKind::kScatterChart1D;
    static constexpr std::int16_t kScatterChart2D = pzChartKind::kScatterChart2D;
    static constexpr std::int16_t kBubbleChart1D = pzChartKind::kBubbleChart1D;
    static constexpr std::int16_t kBubbleChart2D = pzChartKind::kBubbleChart2D;
    static constexpr std::int16_t kLineChart1D = pzChartKind::kLineChart1D;
    static constexpr std::int16_t kLineChart2D = pzChartKind::kLineChart2D;
    static constexpr std::int16_t kAreaChart1D = pzChartKind::kAreaChart1D;
    static constexpr std::int16_t kAreaChart2D = pzChartKind::kAreaChart2D;
    static constexpr std::int16_t kBarChart1D = pzChartKind::kBarChart1D;
    static constexpr std::int16_t kBarChart2D = pzChartKind::kBarChart2D;
    static constexpr std::int16_t kGanttChart = pzChartKind::kGanttChart;
    static constexpr std::int16_t kHistogram = pzChartKind::kHistogram;
    static constexpr std::int16_t kPieChart = pzChartKind::kPieChart;
    static constexpr std::int16_t kPolarChart = pzChartKind::kPolarChart;
    static constexpr std::int16_t kRadarChart = pzChartKind::kRadarChart;
    static constexpr std::int16_t kSpiderChart = pzChartKind::kSpiderChart;
    static constexpr std::int16_t kHighLowChart1D = pzChartKind::kHighLowChart1D;
    static constexpr std::int16_t kHighLowChart2D = pzChartKind::kHighLowChart2D;
    static constexpr std::int16_t kCandlestickChart1D = pzChartKind::kCandlestickChart1D;
    static constexpr std::int16_t kCandlestickChart2D = pzChartKind::kCandlestickChart2D;
    static constexpr std::int16_t kBoxPlot = pzChartKind::kBoxPlot;

    static constexpr std::int32_t kUndefinedAxisIndex = -1;
    static constexpr std::int32_t kAllAxisIndices = 0;
    static constexpr std::int32_t kXAxisIndex = 1;
    static constexpr std::int32_t kYAxisIndex = 2;
    static constexpr std::int32_t kZAxisIndex = 3;
    static constexpr std::int32_t kOppositeXAxisIndex = 4;
    static constexpr std::int32_t kOppositeYAxisIndex = 5;
    static constexpr std::int32_t kOppositeZAxisIndex = 6;

    static constexpr std::int32_t kUndefinedPlaneIndex = -1;
    static constexpr std::int32_t kAllPlaneIndices = 0;
    static constexpr std::int32_t kXYPlaneIndex = 1;
    static constexpr std::int32_t kXZPlaneIndex = 2;
    static constexpr std::int32_t kYZPlaneIndex = 3;
    static constexpr std::int32_t kOppositeXYPlaneIndex = 4;
    static constexpr std::int32_t kOppositeXZPlaneIndex = 5;
    static constexpr std::int32_t kOppositeYZPlaneIndex = 6;

    static constexpr std::int32_t kAllSeriesIndices = 0;
    static constexpr std::int32_t kStackedSeriesIndex = -1;

    static constexpr bool kDefaultHasFixedPlotArea = false;
    static constexpr std::array<float, 4> kDefaultChartMargins{10.0f, 10.0f, 10.0f, 10.0f};
    static constexpr std::array<float, 4> kDefaultGraphMargins{8.0f, 8.0f, 8.0f, 8.0f};
    static constexpr std::array<float, 4> kDefaultInnerMargins{8.0f, 8.0f, 8.0f, 8.0f};
    static constexpr std::array<float, 2> kDefaultTitleLegendGaps{8.0f, 8.0f};   // horizontal, vertical

    // Each throws when the drawable's records cannot be made; the creator records the
    // shortage. The call form reads OpenChart's x, y, width, height and fixed-plot flag.
    explicit pzChart(const pzUserSettings* settings);
    explicit pzChart(pzAssign* call);
    explicit pzChart(const pzChart* other);
    ~pzChart() override;
    pzChart(const pzChart&) = delete;
    pzChart& operator=(const pzChart&) = delete;

    // Drawable. The getters report the chart rectangle, laid out first when stale. -------
    std::int32_t getID() const override { return kChart; }
    bool getSpecs(pzObjectSpecs*) override { return false; }
    void draw(pzDevice_OLD*) override {}
    void drawShadowOnly(pzDevice_OLD*) override {}
    void drawWithoutShadow(pzDevice_OLD*) override {}
    void transform(const pzTransform2DOLD*) override {}
    void translate(float, float) override {}
    void translate(float, bool) override {}
    void rotate(float, float, float) override {}
    void rotate(float) override {}
    void flip(std::int16_t, float, float) override {}
    void flip(std::int16_t) override {}
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float x) override;
    void setTop(float y) override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float w, float h) override;
    void setUp(const float* viewBounds) override;
    void setDefaults() override;
    void dump(std::int16_t depth, const std::wstring& path) const override;

    virtual void setUpLayers(pzLayerManager* manager);
    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    virtual void set(const pzChart* other);
    // The script's rectangle: the whole chart, or the plot area when the plot area is fixed.
    virtual void setBounds(float left, float top, float width, float height);
    virtual void setHasFixedPlotArea(bool fixed);
    virtual bool getHasFixedPlotArea() const { return mHasFixedPlotArea; }
    virtual void assign(pzAssign* call);
    virtual void collectCurveFittingData(pzCurveFittingData* results);

    void setViewBounds(const float* bounds);
    std::int32_t getMaxNumOfAdditions() const { return mMaxNumOfAdditions; }
    void setMaxNumOfAdditions(std::int32_t n) { mMaxNumOfAdditions = n; }

    // The rectangles as they stand (no layout is run), left, top, right, bottom.
    const float* getViewBounds() const { return mViewBounds.data(); }
    const float* getChartBounds() const { return mChartBounds.data(); }
    const float* getGraphBounds() const { return mGraphBounds.data(); }
    const float* getPlotBounds() const { return mPlotBounds.data(); }
    const float* getInnerBounds() const { return mInnerBounds.data(); }
    const float* getChartMargins() const { return mChartMargins.data(); }
    const float* getGraphMargins() const { return mGraphMargins.data(); }
    const float* getInnerMargins() const { return mInnerMargins.data(); }
    const float* getTitleLegendGaps() const { return mTitleLegendGaps.data(); }
    bool getDoRecalcBounds() const { return mDoRecalcBounds; }

    // Owned parts, or none.
    pzBaseChart* getChart() const { return mChartType.get(); }
    pzStyleManager* getStyleManager() const { return mStyleManager.get(); }
    pzDataManager* getDataManager() const { return mDataManager.get(); }
    pzAxisManager* getAxisManager() const { return mAxisManager.get(); }
    pzGridManager* getGridManager() const { return mGridManager.get(); }
    pzBackgroundManager* getBackgroundManager() const { return mBackgroundManager.get(); }
    pzCurveFittingManager* getCurveFittingManager() const { return mCurveFittingManager.get(); }
    pzDropLineManager* getDropLineManager() const { return mDropLineManager.get(); }
    pzErrorBarManager* getErrorBarManager() const { return mErrorBarManager.get(); }
    pzMovingAverageManager* getMovingAverageManager() const { return mMovingAverageManager.get(); }
    pzLegend* getLegend() const { return mLegend.get(); }
    pzTitle* getTitle() const { return mTitle.get(); }
    std::int32_t getNumOfAdditions() const;
    const pzGObjectOLD* getNthAddition(std::int32_t n) const;   // or none

    // The per-axis working lists of the last layout, entry 0 for the first (X) axis.
    const std::vector<double>& getAxisMinValues() const { return mAxisMinValues; }
    const std::vector<double>& getAxisMaxValues() const { return mAxisMaxValues; }
    const std::vector<std::int16_t>& getAxisDataTypes() const { return mAxisDataTypes; }
    const std::vector<std::int16_t>& getAxisDateFlags() const { return mAxisDateFlags; }
    const std::vector<std::int16_t>& getAxisTimeFlags() const { return mAxisTimeFlags; }

    // Script calls by receiver. Each creates its receiver when missing, hands it the call
    // and copies the receiver's error into the chart.
    void assignChart(pzAssign* call);
    void assignChartOptions(pzAssign* call);
    void assignStyle(pzAssign* call);
    void assignData(pzAssign* call);
    void assignAxis(pzAssign* call);
    void assignGrid(pzAssign* call);
    void assignDropLine(pzAssign* call);
    void assignErrorBar(pzAssign* call);
    void assignCurveFitting(pzAssign* call);
    void assignMovingAverage(pzAssign* call);
    void assignLegend(pzAssign* call);
    void assignTitle(pzAssign* call);
    void assignBackground(pzAssign* call);
    void assignAddition(pzAssign* call);

    // Parts: a fresh one from the chart's settings, or a copy (none: the part is removed).
    void createChart(const pzBaseChart* source);
    virtual void createStyleManager();
    virtual void createDataManager();
    virtual void createAxisManager();
    virtual void createGridManager();
    virtual void createBackgroundManager();
    virtual void createCurveFittingManager();
    virtual void createDropLineManager();
    virtual void createErrorBarManager();
    virtual void createMovingAverageManager();
    virtual void createLegend();
    virtual void createTitle();
    void createStyleManager(const pzStyleManager* source);
    void createDataManager(const pzDataManager* source);
    void createAxisManager(const pzAxisManager* source);
    void createGridManager(const pzGridManager* source);
    void createBackgroundManager(const pzBackgroundManager* source);
    void createCurveFittingManager(const pzCurveFittingManager* source);
    void createDropLineManager(const pzDropLineManager* source);
    void createErrorBarManager(const pzErrorBarManager* source);
    void createMovingAverageManager(const pzMovingAverageManager* source);
    void createLegend(const pzLegend* source);
    void createTitle(const pzTitle* source);
    void deleteChart();
    void deleteStyleManager();
    void deleteDataManager();
    void deleteAxisManager();
    void deleteGridManager();
    void deleteBackgroundManager();
    void deleteCurveFittingManager();
    void deleteDropLineManager();
    void deleteErrorBarManager();
    void deleteMovingAverageManager();
    void deleteLegend();
    void deleteTitle();
    void setAdditions(const pzLayer* source);   // none: no additions
    void deleteAdditions();
    void setUpAdditions() {}
    bool tooManyAdditions();

    // Each copies the part's error into the chart and answers whether there was one.
    bool isChartError();
    bool isStyleError();
    bool isDataError();
    bool isAxisError();
    bool isGridError();
    bool isBackgroundError();
    bool isCurveFittingError();
    bool isDropLineError();
    bool isErrorBarError();
    bool isMovingAverageError();
    bool isLegendError();
    bool isTitleError();
    bool isAdditionError(std::int32_t i);

    // Layout ---------------------------------------------------------------------------
    void calculateBounds();
    bool isPlotAreaTooSmall();
    bool isGraphAreaTooSmall();
    void setUpVariableAxes();
    void setUpFixedAxes();
    void setUpVariablePieChartBounds();
    void setUpFixedPieChartBounds();
    void makeSquareBounds(float* rect) const;

    // Axes and axis limits ----------------------------------------------------------------
    void setUpAxisItems();
    void setUpAxisLimits();
    void createAuxScalingVectors(std::int32_t n);
    void setUpDateTimeComponentFlags(std::int32_t n);
    void setUpCartesianAxisLimits();
    void setUpBarChart2DAxisLimits();
    void setUpRoundAxisLimits();   // polar and radar charts
    void setUpGanttChartAxisLimits();
    void setUpBubbleChartAxisLimits();
    void setUpHistogramAxisLimits();
    void setUpBoxPlotAxisLimits();
    void setUpCartesianAxes();
    void setUpPolarAxes();
    void setUpRadarAxes();
    void setUpHistogramAxes();

    // Legend and title placement ------------------------------------------------------------
    void setUpLegendDimension();
    void setUpLegendMarkerType();
    void setUpLegendTexts();
    void setUpLegendMarkerAppearance();
    void setUpLegendPosition();
    void setUpTitlePosition();
    void setUpLegendMargins(float* margins);
    // Whether legend and title share a side: 1 top, 2 bottom, 3 left, 4 right, 0 none.
    static std::int16_t sharedSide(std::int16_t legendLocation, std::int16_t titleLocation);

    // Set-up and layers ----------------------------------------------------------------------
    void setUpData();
    void setUpSingleItemShift();
    void prepareHistogramData();
    void sortHistogramData();
    void setUpChart();
    void setUpChartManagers();
    void setUpGrids();
    void setUpBackground();
    void setUpBackgroundLayer(pzLayerManager* manager);
    void setUpChartLayers(pzLayerManager* manager);
    void setUpAdditionLayers(pzLayerManager* manager);

protected:
    // Seams for parts made elsewhere (a test's recording manager): the part is taken as is.
    void adoptAxisManager(std::unique_ptr<pzAxisManager> manager);
    void adoptChart(std::unique_ptr<pzBaseChart> chart);

private:
    void initFields();
    std::wstring at(const wchar_t* suffix) const;
    // Lays out when the rectangles are stale; answers the chart rectangle.
    const float* freshChartBounds();
    bool hasTitleInside() const;
    bool hasTitleOutside() const;
    bool hasLegendInside() const;
    bool hasLegendOutside() const;
    void placeLegendOutsideVariable();
    void placeLegendOutsideFixed();
    void placeLegendInside();
    void setUpAreaMarker(pzLegendItem& entry, std::int32_t series);
    // The planes whose walls the chart draws, in drawing order.
    std::vector<std::int16_t> getWallPlanes() const;
    void placeTitleOutsideVariable();
    void placeTitleOutsideFixed();
    void placeTitleInside();
    void variableLayout();
    void fixedLayout();
    void finishLayout();
    // Axes of the chart kind around the current plot rectangle; false on an error.
    bool setUpAxesOfKind();
    bool setUpDepthOfAxes();
    bool takeAxisExtent();
    std::int32_t numOfAxes() const;
    bool isLogarithmicValueAxis() const;
    bool referenceJoinsLimits() const;
    void setLimits(std::size_t entry, double lo, double hi, std::int16_t type);
    // The plot's extent along the value axis before the axes are laid out.
    double estimatedPlotExtent(bool vertical) const;

    bool mHasFixedPlotArea = kDefaultHasFixedPlotArea;
    std::int32_t mMaxNumOfAdditions = -1;
    bool mDoRecalcBounds = true;
    std::array<float, 4> mViewBounds{};
    std::array<float, 4> mChartBounds{};
    std::array<float, 4> mGraphBounds{};
    std::array<float, 4> mPlotBounds{};
    std::array<float, 4> mInnerBounds{};
    std::array<float, 4> mChartMargins = kDefaultChartMargins;
    std::array<float, 4> mGraphMargins = kDefaultGraphMargins;
    std::array<float, 4> mInnerMargins = kDefaultInnerMargins;
    std::array<float, 2> mTitleLegendGaps = kDefaultTitleLegendGaps;
    std::unique_ptr<pzBaseChart> mChartType;
    std::unique_ptr<pzStyleManager> mStyleManager;
    std::unique_ptr<pzDataManager> mDataManager;
    std::unique_ptr<pzAxisManager> mAxisManager;
    std::unique_ptr<pzGridManager> mGridManager;
    std::unique_ptr<pzBackgroundManager> mBackgroundManager;
    std::unique_ptr<pzDropLineManager> mDropLineManager;
    std::unique_ptr<pzErrorBarManager> mErrorBarManager;
    std::unique_ptr<pzCurveFittingManager> mCurveFittingManager;
    std::unique_ptr<pzMovingAverageManager> mMovingAverageManager;
    std::unique_ptr<pzLegend> mLegend;
    std::unique_ptr<pzTitle> mTitle;
    std::unique_ptr<pzLayer> mAdditions;   // the shapes in call order; clipped when layered
    std::vector<double> mAxisMinValues;
    std::vector<double> mAxisMaxValues;
    std::vector<std::int16_t> mAxisDataTypes;
    std::vector<std::int16_t> mAxisDateFlags;
    std::vector<std::int16_t> mAxisTimeFlags;
};
