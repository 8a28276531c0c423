#pragma once

#include "errors/pzErrorOwner.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzArrowStyle;
class pzAssign;
class pzAxisItem;
class pzAxisManager;
class pzAxisScaling;
class pzBarStyle;
class pzBaseChartDepthInfo;
class pzBaseChartParameters;
class pzBorderStyle;
class pzCurveFittingManager;
class pzDataManager;
class pzDropLineManager;
class pzErrorBarManager;
class pzFillStyle;
class pzGObjectOLD;
class pzGridManager;
class pzLabelOLD;
class pzLabelStyle;
class pzLayer;
class pzLayerManager;
class pzLine2DOLD;
class pzLineShape;
class pzLineStyle;
class pzMovingAverageManager;
class pzObjectSpecs;
class pzPaintOLD;
class pzShadowOLD;
class pzShadowStyle;
class pzStrokeOLD;
class pzStyleManager;
class pzSymbol;
class pzSymbolStyle;
class pzUserSettings;

// What every chart type shares: its parameters and depth, borrowed references to the chart's
// managers, the graph and plot bounds the chart object lays out, the four clip rectangles
// (view, plot, shadow, label), and one virtual query for everything a chart type asks of
// data, axes, grids and styles, so that a chart type which redefines a query changes every
// other query built on it. Chart series and items count from 0 here; the style manager counts
// series from 1 (0 meaning all), and the style queries add the 1.
//
// Rectangles are four floats {left, top, right, bottom} in device units, y growing downwards.
// Errors of managers, layers and drawables reach the chart type only through the isError
// overloads with an argument and the is...Error() checks, which copy the first error in.
class pzBaseChart : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzBaseChart";
    static constexpr float kMinPlotWidth = 1.0f;
    static constexpr float kMinPlotHeight = 1.0f;
    static constexpr float kMinGraphWidth = 1.0f;
    static constexpr float kMinGraphHeight = 1.0f;
    // Grid shapes a chart type asks for, and legend marker bits (the grid and legend use the
    // same numbers).
    static constexpr std::int16_t kGridShapeUndefined = 0;
    static constexpr std::int16_t kGridShapeRect = 1;
    static constexpr std::int16_t kGridShapePolygonal = 2;
    static constexpr std::int16_t kGridShapeOval = 3;
    static constexpr std::int16_t kMarkerTypeArea = 1;
    static constexpr std::int16_t kMarkerTypeSymbol = 2;
    static constexpr std::int16_t kMarkerTypeLine = 4;

    // Throws when the parameters or the depth info cannot be made; the chart object's creator
    // catches it and reports out of memory.
    pzBaseChart();
    ~pzBaseChart() override;
    pzBaseChart(const pzBaseChart&) = delete;
    pzBaseChart& operator=(const pzBaseChart&) = delete;

    // Implemented by every chart type.
    virtual std::int16_t getID() const = 0;
    virtual bool getSpecs(pzObjectSpecs* specs) = 0;
    virtual void setUp() = 0;
    virtual bool setUpLayers(pzLayerManager* lm) = 0;
    virtual void assignOptions(pzAssign* call) = 0;

    // References and settings; none is owned.
    virtual void setReferences(pzDataManager* data, pzAxisManager* axes, pzGridManager* grids,
                               pzStyleManager* styles, pzDropLineManager* dropLines,
                               pzErrorBarManager* errorBars, pzCurveFittingManager* curveFittings,
                               pzMovingAverageManager* movingAverages);
    virtual void setUserSettings(const pzUserSettings* settings) { mUserSettings = settings; }
    virtual const pzUserSettings* getUserSettings() const { return mUserSettings; }

    virtual void setDefaults();
    // Null: the defaults. Otherwise references, bounds, clip rects and the chart type's own
    // choices; never the has-bounds flags, the parameters, the depth info or the error.
    virtual void setBase(const pzBaseChart* other);

    // Set-up steps.
    virtual void setUpBasics();
    virtual void setUpComponents();
    virtual void setUpPlotClipRect();
    virtual void setUpShadowClipRect();
    virtual void setUpLabelClipRect();

    virtual pzBaseChartParameters* getBasicParameters() const { return mParameters.get(); }
    virtual pzBaseChartDepthInfo* getDepthInfo() const { return mDepthInfo.get(); }

    // Bounds and clip rects: pointers to the stored four floats, or copies.
    virtual const float* getGraphBounds() const { return mGraphBounds.data(); }
    virtual const float* getPlotBounds() const { return mPlotBounds.data(); }
    virtual const float* getViewClipRect() const { return mViewClipRect.data(); }
    virtual const float* getPlotClipRect() const { return mPlotClipRect.data(); }
    virtual const float* getShadowClipRect() const { return mShadowClipRect.data(); }
    virtual const float* getLabelClipRect() const { return mLabelClipRect.data(); }
    virtual float getMinPlotWidth() const { return kMinPlotWidth; }
    virtual float getMinPlotHeight() const { return kMinPlotHeight; }
    virtual float getMinGraphWidth() const { return kMinGraphWidth; }
    virtual float getMinGraphHeight() const { return kMinGraphHeight; }
    virtual bool getHasGraphBounds() const { return mHasGraphBounds; }
    virtual bool getHasPlotBounds() const { return mHasPlotBounds; }
    virtual void getGraphBounds(float* out) const;
    virtual void getPlotBounds(float* out) const;
    virtual void getViewClipRect(float* out) const;
    virtual void getPlotClipRect(float* out) const;
    virtual void getShadowClipRect(float* out) const;
    virtual void getLabelClipRect(float* out) const;
    virtual void setGraphBounds(const float* rect);
    virtual void setPlotBounds(const float* rect);
    virtual void setViewClipRect(const float* rect);
    virtual void setPlotClipRect(const float* rect);
    virtual void setShadowClipRect(const float* rect);
    virtual void setLabelClipRect(const float* rect);

    // Parameters, forwarded to pzBaseChartParameters except the two own fields.
    virtual std::int16_t getChartID() const;
    virtual std::int16_t getCoordinateSystem() const;
    virtual std::int32_t getNumOfDimensions() const;
    virtual std::int32_t getNumOfIntervalAxes() const;
    virtual std::int32_t getMinNumOfDataSeries() const;
    virtual std::int32_t getNumOfSubValues() const;
    virtual bool getDoShiftIntervalValues() const;
    virtual bool getDoShowOneSeriesPerInterval() const;
    virtual float getStartAngle() const;
    virtual float getArcAngle() const;
    virtual float getInnerRadiusPercent() const;
    virtual bool getIsWedge() const;
    virtual bool getGoClockwise() const;
    virtual bool getIsDoughnut() const;
    virtual bool getHasReferenceValue() const;
    virtual double getReferenceValue() const;
    virtual std::int16_t getDefaultLabelLocation() const { return mDefaultLabelLocation; }
    virtual bool getDoSplitStackedValues() const;
    virtual std::int16_t getDefaultLegendMarkerType() const { return mDefaultLegendMarkerType; }
    virtual void setChartID(std::int16_t id);
    virtual void setCoordinateSystem(std::int16_t id);
    virtual void setNumOfDimensions(std::int32_t n);
    virtual void setNumOfIntervalAxes(std::int32_t n);
    virtual void setMinNumOfDataSeries(std::int32_t n);
    virtual void setNumOfSubValues(std::int32_t n);
    virtual void setDoShiftIntervalValues(bool on);
    virtual void setDoShowOneSeriesPerInterval(bool on);
    virtual void setStartAngle(float degrees);
    virtual void setArcAngle(float degrees);
    virtual void setInnerRadiusPercent(float percent);
    virtual void setHasReferenceValue(bool on);
    virtual void setReferenceValue(double value);
    virtual void setDoSplitStackedValues(bool on);
    virtual void setDefaultLabelLocation(std::int16_t location) { mDefaultLabelLocation = location; }
    virtual void setDefaultLegendMarkerType(std::int16_t bits) { mDefaultLegendMarkerType = bits; }

    // Appearance, forwarded to the parameters.
    virtual void assignAppearance(pzAssign* call);
    virtual void filterAppearance(const bool* filter);
    virtual bool getHasShadow() const;
    virtual bool getHasLabel() const;
    virtual bool getHasSymbol() const;
    virtual bool getIsHorizontal() const;
    virtual bool getIsStacked() const;
    virtual bool getIsProportional() const;
    virtual bool getIsOval() const;
    virtual void setHasShadow(bool on);
    virtual void setHasLabel(bool on);
    virtual void setHasSymbol(bool on);
    virtual void setIsHorizontal(bool on);
    virtual void setIsStacked(bool on);
    virtual void setIsProportional(bool on);
    virtual void setIsOval(bool on);

    // Depth, forwarded to the depth info; relative depth is for bar-like charts.
    virtual void assignDepthInfo(pzAssign* call);
    virtual void setUpRelativeDepth(const float* /*plotBounds*/) {}
    virtual bool getUseRelativeDepth() const { return false; }
    virtual bool hasDepth() const;
    virtual float getDepth() const;
    virtual float getXDepth() const;
    virtual float getYDepth() const;
    virtual float getDepthAngle() const;
    virtual float getTiltAngle() const;
    virtual void setDepth(float xDepth, float yDepth);
    virtual void setTiltAngle(float radians);

    // Data queries: the data manager's answers for unchanged indices; value index 0 is the
    // category or x value, 1 the first value. Without a data manager: 0, 0.0 or false.
    virtual pzDataManager* getDataRef() const { return mDataManager; }
    virtual std::int32_t getNumOfChartSeries() const;
    virtual std::int32_t getNumOfValueSeries() const;
    virtual std::int32_t getMaxNumOfItems() const;
    virtual std::int32_t getNumOfItems(std::int32_t s) const;
    virtual std::int32_t getNumOfContinuousItems(std::int32_t s, std::int32_t start) const;
    virtual std::int16_t getDataType(std::int32_t v) const;
    virtual bool isValidChartSeries(std::int32_t s) const;
    virtual bool isValidSeries(std::int32_t s, std::int32_t v) const;
    virtual bool isValidItem(std::int32_t s, std::int32_t i) const;
    virtual bool isValidPoint(std::int32_t s, std::int32_t i) const;
    virtual bool isValidValue(std::int32_t s, std::int32_t v, std::int32_t i) const;
    virtual std::int32_t getItem(std::int32_t s, std::int32_t i, double* out) const;
    virtual double getValue(std::int32_t s, std::int32_t v, std::int32_t i) const;
    virtual double getStackedValue(std::int32_t s, std::int32_t i) const;
    virtual double getProportionalValue(std::int32_t s, std::int32_t i) const;
    virtual void getPointDC(std::int32_t s, std::int32_t i, float* point) const;
    virtual void getPointDC(std::int32_t s, std::int32_t v, std::int32_t i, float* point) const;
    virtual std::int32_t getStackedMaxPositiveSeriesIndex(std::int32_t i) const;
    virtual std::int32_t getStackedMaxNegativeSeriesIndex(std::int32_t i) const;
    virtual double getPositiveStackedSum(std::int32_t i) const;
    virtual double getNegativeStackedSum(std::int32_t i) const;
    virtual double getPositiveProportionalSum(std::int32_t i) const;
    virtual double getNegativeProportionalSum(std::int32_t i) const;
    virtual double getMinValue(std::int32_t s, std::int32_t v) const;
    virtual double getMaxValue(std::int32_t s, std::int32_t v) const;
    virtual double getMinDifference(std::int32_t s, std::int32_t v) const;
    virtual double getMean(std::int32_t s, std::int32_t v) const;
    virtual double getMedian(std::int32_t s, std::int32_t v) const;
    virtual double getStandardDeviation(std::int32_t s, std::int32_t v) const;
    virtual double getPercentile(std::int32_t s, std::int32_t v, double percent) const;
    virtual std::int32_t getMaxNumOfCategories() const;
    virtual std::int32_t getNumOfCategories(std::int32_t s) const;

    // Axis queries. Without an axis manager the axes and scalings are none.
    virtual pzAxisManager* getAxisMngRef() const { return mAxisManager; }
    virtual pzAxisItem* getAxis(std::int32_t position) const;
    virtual pzAxisItem* getXAxis() const;
    virtual pzAxisItem* getYAxis() const;
    virtual pzAxisScaling* getScaling(std::int32_t position) const;
    virtual pzAxisScaling* getXScaling() const;
    virtual pzAxisScaling* getYScaling() const;
    virtual pzAxisScaling* getIntervalScaling() const;   // y when horizontal, else x
    virtual pzAxisScaling* getValueScaling() const;      // x when horizontal, else y
    virtual bool getDoReverseXScaling() const;
    virtual bool getDoReverseYScaling() const;
    virtual float getIntervalAxisLengthDC() const;
    virtual float getIntervalWidthDC() const;
    virtual void getCenterPointDC(float* point) const;
    virtual bool isVisibleValue(std::int32_t axis, double v) const;   // axis 0: x, 1: y
    virtual bool isVisibleValue(double v) const;                      // on the value scaling

    // Grid.
    virtual pzGridManager* getGridMngRef() const { return mGridManager; }
    virtual std::int16_t getGridShape() const { return mGridShape; }
    virtual void setGridShape(std::int16_t shape) { mGridShape = shape; }

    // Style queries: series s and item i count from 0. Results are borrowed.
    virtual const pzBarStyle* getBarStyle(std::int32_t s) const;
    virtual const pzBarStyle* getBarStyle(std::int32_t s, std::int32_t i) const;
    virtual bool hasSymbols(std::int32_t s) const;
    virtual const pzSymbolStyle* getSymbolStyle(std::int32_t s) const;
    virtual const pzSymbolStyle* getSymbolStyle(std::int32_t s, std::int32_t i) const;
    virtual const pzSymbol* getSymbol(std::int32_t s) const;
    virtual const pzSymbol* getSymbol(std::int32_t s, std::int32_t i) const;
    virtual float getSymbolWidth(std::int32_t s) const;
    virtual float getSymbolHeight(std::int32_t s) const;
    virtual float getMaxSymbolSize() const;
    virtual bool hasLines(std::int32_t s) const;
    virtual const pzLineStyle* getLineStyle(std::int32_t s) const;
    virtual const pzLineStyle* getLineStyle(std::int32_t s, std::int32_t i) const;
    virtual const pzLineShape* getLineShape(std::int32_t s) const;
    virtual const pzStrokeOLD* getLineStroke(std::int32_t s) const;
    virtual const pzPaintOLD* getLinePaint(std::int32_t s) const;
    virtual float getLineWidth(std::int32_t s) const;
    virtual float getMaxLineWidth() const;
    virtual bool hasBorders(std::int32_t s) const;
    virtual const pzBorderStyle* getBorderStyle(std::int32_t s) const;
    virtual const pzBorderStyle* getBorderStyle(std::int32_t s, std::int32_t i) const;
    virtual const pzLineShape* getBorderShape(std::int32_t s) const;
    virtual const pzStrokeOLD* getBorderStroke(std::int32_t s) const;
    virtual const pzStrokeOLD* getBorderStroke(std::int32_t s, std::int32_t i) const;
    virtual const pzPaintOLD* getBorderPaint(std::int32_t s) const;
    virtual const pzPaintOLD* getBorderPaint(std::int32_t s, std::int32_t i) const;
    virtual float getBorderWidth(std::int32_t s) const;
    virtual float getMaxBorderWidth() const;
    virtual bool hasFills(std::int32_t s) const;
    virtual const pzFillStyle* getFillStyle(std::int32_t s) const;
    virtual const pzFillStyle* getFillStyle(std::int32_t s, std::int32_t i) const;
    virtual const pzPaintOLD* getFillPaint(std::int32_t s) const;
    virtual const pzPaintOLD* getFillPaint(std::int32_t s, std::int32_t i) const;
    virtual bool hasArrows(std::int32_t s) const;
    virtual const pzArrowStyle* getArrowStyle(std::int32_t s) const;
    virtual const pzArrowStyle* getArrowStyle(std::int32_t s, std::int32_t i) const;
    virtual const pzLine2DOLD* getArrow(std::int32_t s) const;
    virtual const pzLine2DOLD* getArrow(std::int32_t s, std::int32_t i) const;
    virtual const pzStrokeOLD* getArrowStroke(std::int32_t s) const;
    virtual const pzStrokeOLD* getArrowStroke(std::int32_t s, std::int32_t i) const;
    virtual const pzPaintOLD* getArrowPaint(std::int32_t s) const;
    virtual const pzPaintOLD* getArrowPaint(std::int32_t s, std::int32_t i) const;
    virtual bool hasShadows(std::int32_t s) const;
    virtual bool hasSymbolShadows(std::int32_t s) const;
    virtual bool hasLineShadows(std::int32_t s) const;
    virtual bool hasBorderShadows(std::int32_t s) const;
    virtual bool hasFillShadows(std::int32_t s) const;
    virtual bool hasArrowShadows(std::int32_t s) const;
    virtual void getShadowOffsets(std::int32_t s, float* xy) const;
    virtual const pzShadowStyle* getShadowStyle(std::int32_t s) const;
    virtual const pzShadowStyle* getShadowStyle(std::int32_t s, std::int32_t i) const;
    virtual const pzShadowOLD* getShadow(std::int32_t s) const;
    virtual const pzShadowOLD* getShadow(std::int32_t s, std::int32_t i) const;
    virtual const pzPaintOLD* getShadowPaint(std::int32_t s) const;
    virtual const pzPaintOLD* getShadowPaint(std::int32_t s, std::int32_t i) const;
    // {smallest x, smallest y, largest x, largest y} offset, each bounded by 0.
    virtual void getMaxShadowOffsets(float* offsets) const;

    // Value labels.
    virtual const pzLabelStyle* getLabelStyle(std::int32_t s) const;
    virtual const pzLabelStyle* getLabelStyle(std::int32_t s, std::int32_t i) const;
    virtual const pzLabelStyle* getStackedLabelStyle() const;
    virtual const pzLabelOLD* getLabel(std::int32_t s, std::int32_t i) const;
    virtual bool hasStackedLabelStyle() const;
    virtual bool isValidLabel(std::int32_t s, double value) const;
    virtual std::int16_t getLabelLocation(std::int32_t s, std::int32_t i) const;
    virtual void getLabelOffsets(std::int32_t s, std::int32_t i, float* xy) const;
    virtual std::wstring getLabelString(std::int32_t s, std::int32_t i) const;
    // A bad format sets the chart type's error and answers the empty text.
    virtual std::wstring formatLabelString(std::int16_t dataType, double value, const std::wstring& format);
    virtual std::wstring evaluateLabelString(std::int32_t s, std::int32_t i,
                                             const std::vector<std::int32_t>& indices);
    // Moves a label's anchor point off the series symbol, by the label's location.
    virtual void fineTuneLabelPosition(std::int32_t s, std::int32_t i, std::int16_t location, float* point);

    // Series overlays; each does nothing without its manager.
    virtual void setUpDropLines();
    virtual void addDropLines(pzLayerManager* lm);
    virtual void addDropLineShadows(pzLayerManager* lm);
    virtual void setUpErrorBars();
    virtual void addErrorBars(pzLayerManager* lm, std::int32_t s);
    virtual void addErrorBars(pzLayerManager* lm, std::int32_t s, const std::vector<float>& xOffsets,
                              const std::vector<float>& yOffsets);
    virtual void addErrorBarShadows(pzLayerManager* lm, std::int32_t s);
    virtual void addErrorBarShadows(pzLayerManager* lm, std::int32_t s, const std::vector<float>& xOffsets,
                                    const std::vector<float>& yOffsets);
    virtual void setUpCurveFittings();
    virtual void addCurveFittings(pzLayerManager* lm, std::int32_t s);
    virtual void addCurveFittingShadows(pzLayerManager* lm, std::int32_t s);
    virtual void setUpMovingAverages();
    virtual void addMovingAverages(pzLayerManager* lm, std::int32_t s);
    virtual void addMovingAverageShadows(pzLayerManager* lm, std::int32_t s);

    // Error block: the overloads with an argument copy the part's first error in.
    using pzErrorOwner::isError;
    virtual bool isError(const pzLayerManager* lm);
    virtual bool isError(const pzLayer& layer);
    virtual bool isError(const pzGObjectOLD& object);

    virtual void dump(std::int16_t level, const std::wstring& path) const;

    // Not virtual.
    void createParameters();
    void createDepthInfo();
    void deleteParameters();
    void deleteDepthInfo();
    void setUpReferenceValue();
    std::int32_t getNumOfContinuousPoints(std::int32_t s, std::int32_t start) const;
    bool isDataError();
    bool isAxesError();
    bool isStylesError();
    bool isDropLinesError();
    bool isErrorBarsError();
    bool isCurveFittingsError();
    bool isMovingAveragesError();
    // The clip of fitted curves: the plot bounds reaching 1.01 past their right and bottom
    // edges, cut by the view clip rect.
    void getCurveFittingClipRect(float* out) const;

protected:
    // The error location "<class name>/<method>/<number>" of the chart type.
    std::wstring location(const wchar_t* method, int number) const;
    // The class name of the most derived chart type; location texts start with it.
    void setClassName(const wchar_t* name) { mClassName = name; }
    const std::wstring& getClassName() const { return mClassName; }

private:
    void resetOwnFields();
    // The value formatted with a label text; errors are located at the given method.
    std::wstring formatValue(std::int16_t dataType, double value, const std::wstring& format,
                             const wchar_t* method);
    // The axis manager's polar mapping of a category (angle) and a value.
    void mapPolarPoint(double x, double y, float* point) const;

    std::wstring mClassName = kClassName;
    const pzUserSettings* mUserSettings = nullptr;
    std::unique_ptr<pzBaseChartParameters> mParameters;
    std::unique_ptr<pzBaseChartDepthInfo> mDepthInfo;
    pzDataManager* mDataManager = nullptr;
    pzAxisManager* mAxisManager = nullptr;
    pzGridManager* mGridManager = nullptr;
    pzStyleManager* mStyleManager = nullptr;
    pzDropLineManager* mDropLineManager = nullptr;
    pzErrorBarManager* mErrorBarManager = nullptr;
    pzCurveFittingManager* mCurveFittingManager = nullptr;
    pzMovingAverageManager* mMovingAverageManager = nullptr;
    bool mHasGraphBounds = false;
    std::array<float, 4> mGraphBounds{};
    bool mHasPlotBounds = false;
    std::array<float, 4> mPlotBounds{};
    std::array<float, 4> mViewClipRect{};
    std::array<float, 4> mPlotClipRect{};
    std::array<float, 4> mShadowClipRect{};
    std::array<float, 4> mLabelClipRect{};
    std::int16_t mGridShape = kGridShapeUndefined;
    std::int16_t mDefaultLabelLocation = 3;   // top right
    std::int16_t mDefaultLegendMarkerType = kMarkerTypeArea;
};
