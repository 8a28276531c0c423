#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzAxisItem;
class pzAxisLabel;
class pzAxisScaling;
class pzAxisTickMarks;
class pzBaseChartDepthInfo;
class pzBaseChartParameters;
class pzLayerManager;
class pzLine2DOLD;
class pzUserSettings;

// The axes of one chart. Keeps two lists of axis items: the input items, which collect what
// the script says about the axes (position 0 the item for all axes, then one item per axis
// number the script named, in the order of their first call), and the axes proper, which the
// chart's set-up builds as copies of the input items (position p has axis number p + 1; the
// X axis at 0, the Y axis at 1). Holds the polar geometry (oval centre and radii, inner
// radius, start and arc angle in degrees), the axis numbers whose tick marks a polar or
// radar chart keeps, and the cached union of the axes' bounds.
//
// The chart object drives it: assign() for each axis call; once per chart setUpCartesianAxes,
// setUpPolarAxes or setUpSpiderAxes; per layout pass setDepthInfo, then scalings, axis
// lines, tick marks and titles of the chart's coordinate system, then getBounds; later
// setUpLayer and, after the chart type's layers, reorderLayers. Every step stops at the
// first axis error, which the manager then carries (test isError after each call).
//
// Queries by position answer none (null, or zeros) when the position does not exist:
// getAxis(p) takes p modulo the number of axes and answers none without axes; getXAxis and
// getYAxis answer none with too few axes.
//
// Owns its items; refers to the request's settings and the chart type's depth information.
class pzAxisManager : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzAxisManager";
    // Above this size an arc is a full circle (the single-precision value of 359.9999).
    static constexpr float kWedgeLimit = 359.9999f;

    // Both throw when the error object or the default input item cannot be made.
    explicit pzAxisManager(const pzUserSettings* settings);
    explicit pzAxisManager(const pzAxisManager* other);   // settings and stale flag only
    ~pzAxisManager() override;
    pzAxisManager(const pzAxisManager&) = delete;          // copies go through set()
    pzAxisManager& operator=(const pzAxisManager&) = delete;

    virtual void setDepthInfo(const pzBaseChartDepthInfo* depthInfo);
    virtual const pzBaseChartDepthInfo* getDepthInfo() const { return mDepthInfo; }
    virtual void setUpLayer(pzLayerManager* layerManager);
    // Moves the layers of front axes above the chart's series (below its series labels).
    virtual void reorderLayers(pzLayerManager* layerManager);
    virtual void setDefaults();
    virtual void set(const pzAxisManager* other);
    // One call of the axis group: the first argument is the axis number (none: all axes).
    virtual void assign(pzAssign* call);
    // {-1}: every axis; {0}: none; otherwise the numbers given, ascending, without repeats.
    virtual void setScalingAxisIndices(const std::vector<std::int32_t>& indices);

    // Building the axes from the input items (consumes them).
    virtual void setUpCartesianAxes(std::int32_t n);
    virtual void setUpPolarAxes(std::int32_t n);
    virtual void setUpSpiderAxes(std::int32_t n);

    // Per-axis vectors are indexed by axis position; types are data types, the two flag
    // vectors non-zero when the date-time values carry a date or a time of day.
    virtual void setUpCartesianScalings(const float* plotRect, const std::vector<double>& minima,
                                        const std::vector<double>& maxima, const std::vector<std::int16_t>& types,
                                        const std::vector<std::int16_t>& hasDate,
                                        const std::vector<std::int16_t>& hasTime, bool barOrArea,
                                        std::int16_t chartID);
    virtual void setUpPolarScalings(const float* plotRect, float startAngle, float arcAngle, float innerRadiusPercent,
                                    const std::vector<double>& minima, const std::vector<double>& maxima,
                                    const std::vector<std::int16_t>& types, const std::vector<std::int16_t>& hasDate,
                                    const std::vector<std::int16_t>& hasTime, std::int16_t chartID);
    virtual void setUpRadarScalings(const float* plotRect, float startAngle, float arcAngle, float innerRadiusPercent,
                                    const std::vector<double>& minima, const std::vector<double>& maxima,
                                    const std::vector<std::int16_t>& types, const std::vector<std::int16_t>& hasDate,
                                    const std::vector<std::int16_t>& hasTime, std::int16_t chartID);
    virtual void setUpSpiderScalings(const float* plotRect, float startAngle, float arcAngle,
                                     float innerRadiusPercent, const std::vector<double>& minima,
                                     const std::vector<double>& maxima, const std::vector<std::int16_t>& types,
                                     const std::vector<std::int16_t>& hasDate,
                                     const std::vector<std::int16_t>& hasTime, std::int16_t chartID);
    virtual void setUpHistogramScalings(const float* plotRect, const std::vector<double>& minima,
                                        const std::vector<double>& maxima, const std::vector<std::int16_t>& types,
                                        const std::vector<std::int16_t>& hasDate,
                                        const std::vector<std::int16_t>& hasTime, std::int16_t chartID);

    virtual void setUpCartesianAxisLines(const float* plotRect);
    virtual void setUpPolarAxisLines();

    virtual void setUpCartesianTickMarks(const pzBaseChartParameters* parameters);
    virtual void setUpPolarTickMarks(const std::vector<std::int16_t>& types);
    virtual void setUpRadarTickMarks(const std::vector<std::int16_t>& types);
    virtual void setUpSpiderTickMarks(const std::vector<std::int16_t>& types);
    // categories and sortIndices: the data manager's; the flags: the histogram's count-data,
    // include-ends and move-higher settings.
    virtual void setUpHistogramTickMarks(const pzBaseChartParameters* parameters,
                                         const std::vector<std::int16_t>& types,
                                         const std::vector<double>& categories,
                                         const std::vector<std::int32_t>& sortIndices, bool countData,
                                         bool includeEnds, bool moveHigher);

    virtual void setUpCartesianAxisLabels(const float* plotRect);
    virtual void setUpPolarAxisLabels();
    virtual void setUpRadarAxisLabels(bool shift, std::int16_t gridShape);
    virtual void setUpSpiderAxisLabels();

    // Axes and their parts by position; the parts stay owned by their axis.
    virtual pzAxisItem* getAxis(std::int32_t p) const;
    virtual pzAxisItem* getXAxis() const;
    virtual pzAxisItem* getYAxis() const;
    virtual pzLine2DOLD* getAxisLine(std::int32_t p) const;
    virtual pzAxisLabel* getAxisLabel(std::int32_t p) const;
    virtual pzAxisTickMarks* getMajorTickMarks(std::int32_t p) const;
    virtual pzAxisTickMarks* getMinorTickMarks(std::int32_t p) const;
    virtual pzAxisScaling* getXScaling() const;
    virtual pzAxisScaling* getYScaling() const;
    virtual pzAxisScaling* getScaling(std::int32_t p) const;
    virtual pzAxisScaling* getHScaling(std::int32_t p) const;
    virtual pzAxisScaling* getVScaling(std::int32_t p) const;

    // Union of the bounds of all axes; the inverted rectangle without axes.
    virtual void getBounds(float* rect);
    virtual std::int32_t getNumOfAxes() const { return static_cast<std::int32_t>(mAxes.size()); }
    virtual std::int16_t getCoordinateSystem() const { return mCoordinateSystem; }

    virtual void getCenterPointDC(float* point) const;
    virtual void getOvalRadiusDC(float* radii) const;
    virtual float getOvalWidthDC() const { return mOvalRadiusDC[0]; }    // the radius, not the width
    virtual float getOvalHeightDC() const { return mOvalRadiusDC[1]; }
    virtual float getInnerRadiusPercent() const { return mInnerRadiusPercent; }

    virtual double getMinUC(std::int32_t p) const;
    virtual double getMaxUC(std::int32_t p) const;
    virtual float getMinDC(std::int32_t p) const;
    virtual float getMaxDC(std::int32_t p) const;

    virtual float getStartAngle() const { return mStartAngle; }
    virtual float getArcAngle() const { return mArcAngle; }
    virtual float getAxisAngle(std::int32_t p) const;
    // From axis p to axis q in [0, 2 pi).
    virtual float getAxisAngle(std::int32_t p, std::int32_t q) const;
    virtual float getAxisMidAngle(std::int32_t p, std::int32_t q) const;
    virtual void getAxisStartPointDC(std::int32_t p, float* point) const;
    virtual void getAxisEndPointDC(std::int32_t p, float* point) const;
    virtual bool isWedge() const;
    virtual bool isDoughnut() const;
    virtual bool goClockwise() const { return mArcAngle >= 0.0f; }

    virtual std::int32_t getNumOfMajorIntervals(std::int32_t p) const;
    virtual std::int32_t getNumOfMinorIntervals(std::int32_t p) const;
    virtual std::int32_t getNumOfMajorTickMarks(std::int32_t p) const;
    virtual std::int32_t getNumOfMinorTickMarks(std::int32_t p) const;
    virtual std::int32_t getNumOfRadialMinorIntervals(std::int32_t p) const;
    virtual bool hasMajorTickMarks(std::int32_t p) const;
    virtual bool hasMinorTickMarks(std::int32_t p) const;
    virtual void getMajorTickMarkDC(std::int32_t p, std::int32_t i, float* point) const;
    virtual void getMinorTickMarkDC(std::int32_t p, std::int32_t i, float* point) const;
    // The rectangle of the oval through the i-th major (minor) value of the first axis.
    virtual void getMajorTickMarkFrameDC(std::int32_t i, float* rect) const;
    virtual void getMinorTickMarkFrameDC(std::int32_t i, float* rect) const;

    virtual double mapXValue(double v) const;
    virtual double mapYValue(double v) const;
    virtual void mapXValues(const std::vector<double>& in, std::vector<float>& out) const;
    virtual void mapYValues(const std::vector<double>& in, std::vector<float>& out) const;
    virtual void mapCartesianToPolarValue(double x, double y, float* point) const;
    virtual void mapPolarValue(double r, double angle, float* point) const;
    virtual void mapPolarValue(std::int32_t p, double v, float* point) const;

    virtual bool hasXYPlane() const { return mAxes.size() > 1; }

    virtual void dump(std::int16_t level, const std::wstring& path) const;

    void createAxes(std::int32_t n);
    void deleteAxes();
    void createDefaultInputAxisItem();
    void attachInputAxisItem(std::int32_t axisNumber);
    void deleteInputAxes();
    void deleteScalingAxisIndices() { mScalingAxisIndices.clear(); }
    // The first input item with the axis number, else the item for all axes.
    pzAxisItem* getInputAxis(std::int32_t axisNumber) const;
    bool hasInputAxis(std::int32_t axisNumber) const;
    std::int32_t getNumOfInputAxes() const { return static_cast<std::int32_t>(mInputAxes.size()); }
    const std::vector<std::int32_t>& getScalingAxisIndices() const { return mScalingAxisIndices; }
    bool isAxisError(std::int32_t p);
    bool isInputAxisError(std::int32_t p);
    bool isXAxisError();
    bool isYAxisError();
    void calculateBounds();
    void setUpOvalParameters(const float* rect, float startAngle, float arcAngle, float innerRadiusPercent);
    void setUpAxisAngles();

private:
    // The per-axis vectors of a scaling set-up, by axis position.
    struct Limits {
        const std::vector<double>& minima;
        const std::vector<double>& maxima;
        const std::vector<std::int16_t>& types;
        const std::vector<std::int16_t>& hasDate;
        const std::vector<std::int16_t>& hasTime;
    };
    void setMemoryError(const wchar_t* method, int number);
    bool buildAxesFromInputItems(std::int32_t n, std::int16_t coordinateSystem);
    void setUpXYScalings(const float* plotRect, const Limits& limits, bool countCategories, bool barOrArea,
                         std::int16_t chartID);
    void markBoundsStale() { mDoRecalcBounds = true; }
    bool isValidPosition(std::int32_t p) const { return p >= 0 && p < getNumOfAxes(); }
    // The polar scalings of the first axis handed to every further axis.
    void shareFirstAxisScalings();
    void tickMarkFrame(double v, float* rect) const;

    const pzUserSettings* mUserSettings = nullptr;          // not owned: the request's settings
    const pzBaseChartDepthInfo* mDepthInfo = nullptr;       // not owned: the chart type's
    bool mIsHorizontal = false;
    std::int16_t mCoordinateSystem = 1;
    float mCenterPointDC[2] = {0.0f, 0.0f};
    float mOvalRadiusDC[2] = {0.0f, 0.0f};
    float mInnerRadiusPercent = 0.0f;
    float mStartAngle = 0.0f;
    float mArcAngle = 360.0f;
    std::vector<std::unique_ptr<pzAxisItem>> mAxes;
    std::vector<std::unique_ptr<pzAxisItem>> mInputAxes;
    // Answers getInputAxis once the set-up has consumed the input items.
    std::unique_ptr<pzAxisItem> mFallbackInputAxis;
    std::vector<std::int32_t> mScalingAxisIndices;
    bool mDoRecalcBounds = true;
    float mBounds[4];
};
