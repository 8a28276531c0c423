#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzAxisLabel;
class pzAxisScaling;
class pzAxisTickMarks;
class pzBaseChartDepthInfo;
class pzBaseChartParameters;
class pzLayer;
class pzLayerManager;
class pzLine2DOLD;
class pzUserSettings;

// One axis of a chart: its line, its title, its major and minor tick marks (whose labels
// belong to them), its scaling and, on polar and spider charts, a horizontal and a vertical
// scaling that map the two components of a polar point. Carries the script's axis settings
// (drawn behind or in front of the series or not at all, moved to the opposite side, the
// mirror constant) and the axis angle. Owns its parts; refers to the request's settings and
// to the chart type's depth information, which both outlive it.
//
// After construction the axis line, the major tick marks and the scaling always exist; the
// title, the minor tick marks and the polar scalings are made on demand.
class pzAxisItem : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzAxisItem";

    // Where the axis is drawn against the series.
    static constexpr std::int16_t kNone = 0;
    static constexpr std::int16_t kBack = 1;
    static constexpr std::int16_t kFront = 2;
    static constexpr std::int16_t kDefaultAxisLocation = kBack;
    static constexpr bool kDefaultDoRelocateAxis = false;
    static constexpr std::int16_t kDefaultMirrorConstant = 0;

    // The chart's axis numbers; polar and spider axes are numbered 1, 2, 3 ... in turn.
    static constexpr std::int32_t kAllAxisIndices = 0;
    static constexpr std::int32_t kXAxisIndex = 1;
    static constexpr std::int32_t kYAxisIndex = 2;
    static constexpr std::int32_t kZAxisIndex = 3;
    static constexpr std::int32_t kOppositeXAxisIndex = 4;
    static constexpr std::int32_t kOppositeYAxisIndex = 5;
    static constexpr std::int32_t kOppositeZAxisIndex = 6;
    static constexpr std::int32_t kUndefinedAxisIndex = -1;
    static constexpr std::int32_t kDefaultAxisIndex = kAllAxisIndices;
    static constexpr std::int16_t kDefaultAxisType = 0;   // no data type yet

    // Device units per interval that number and date-time axes allow.
    static constexpr std::int32_t kMaxNumOfNumberIntervals = 24;
    static constexpr std::int32_t kMaxNumOfDateTimeIntervals = 24;

    // Both throw when the error object or a default part cannot be made; the creator
    // reports that as out of memory.
    explicit pzAxisItem(const pzUserSettings* settings);
    explicit pzAxisItem(const pzAxisItem* other);   // null: the defaults
    ~pzAxisItem() override;
    pzAxisItem(const pzAxisItem&) = delete;          // copies go through set()
    pzAxisItem& operator=(const pzAxisItem&) = delete;

    virtual void setDepthInfo(const pzBaseChartDepthInfo* depthInfo) { mDepthInfo = depthInfo; }
    virtual const pzBaseChartDepthInfo* getDepthInfo() const { return mDepthInfo; }
    // One layer of type pzLayer::kAxis, sub-type the axis number; none for an axis kNone.
    virtual void setUpLayer(pzLayerManager* layerManager);
    virtual void setDefaults();
    virtual void set(const pzAxisItem* other);       // null: the defaults
    // The axis calls with the argument offset past the axis number.
    virtual void assign(pzAssign* call);

    // Scalings (rect: left, top, right, bottom of the plot; centre and radii of the oval).
    virtual void setUpHScaling(const float* rect, double min, double max, bool countCategories,
                               bool barOrAreaDateTime, bool hasDate, bool hasTime, std::int16_t chartID);
    virtual void setUpVScaling(const float* rect, double min, double max, bool countCategories,
                               bool barOrAreaDateTime, bool hasDate, bool hasTime, std::int16_t chartID);
    virtual void setUpPolarScaling(const float* centre, const float* radii, double min, double max, bool hasDate,
                                   bool hasTime, std::int16_t chartID);
    virtual void setUpSpiderScaling(const float* centre, const float* radii, double min, double max, bool hasDate,
                                    bool hasTime, std::int16_t chartID);

    virtual void setScaling(const pzAxisScaling* scaling);
    virtual void setHScaling(const pzAxisScaling* scaling);
    virtual void setVScaling(const pzAxisScaling* scaling);
    virtual void setAxisLine(const pzLine2DOLD* line);
    virtual void setAxisLabel(const pzAxisLabel* label);
    virtual void setMajorTickMarks(const pzAxisTickMarks* tickMarks);
    virtual void setMinorTickMarks(const pzAxisTickMarks* tickMarks);

    virtual void setUpCartesianAxisLine(const float* plotRect);
    virtual void setUpPolarAxisLine(float innerRadiusPercent);   // the argument is not read

    virtual void setUpCartesianTickMarks(const pzBaseChartParameters* parameters,
                                         const pzBaseChartDepthInfo* depthInfo);
    virtual void setUpPolarTickMarks(const float* centre, float innerRadiusPercent);
    virtual void setUpHistogramTickMarks(const pzBaseChartParameters* parameters,
                                         const pzBaseChartDepthInfo* depthInfo, const std::vector<double>& values,
                                         const std::vector<std::int32_t>& counts, bool countData, bool includeEnds,
                                         bool moveHigher);

    virtual void setUpCartesianAxisLabel(const float* plotRect);
    virtual void setUpPolarAxisLabel(const float* centre, const float* radii, float startAngle, bool clockwise);
    virtual void setUpRadarAxisLabel(const float* centre, const float* radii, float angleOffset);
    virtual void setUpSpiderAxisLabel(const float* centre, const float* radii);

    // Polar mapping; the horizontal and vertical scalings must exist.
    virtual void mapCartesianToPolarValue(double x, double y, float* point) const;
    virtual void mapPolarValue(double r, double angle, float* point) const;
    virtual void mapPolarValue(double r, float* point) const;   // along this axis

    virtual void getBounds(float* rect);

    virtual std::int32_t getAxisIndex() const { return mAxisIndex; }
    virtual std::int16_t getAxisType() const { return mAxisType; }
    virtual std::int16_t getAxisLocation() const { return mAxisLocation; }
    virtual bool getDoRelocateAxis() const { return mDoRelocateAxis; }
    virtual bool getDoReverseScaling() const;
    virtual std::int16_t getMirrorConstant() const { return mMirrorConstant; }
    virtual float getAngle() const { return mPhi; }
    virtual std::int32_t getNumOfRadialMinorIntervals() const { return mNumOfRadialMinorIntervals; }
    virtual float getAxisWidth() const;
    virtual void getMajorTickMarkDC(std::int32_t i, float* point) const;
    virtual void getMinorTickMarkDC(std::int32_t i, float* point) const;
    // The parts stay owned by the item.
    virtual pzLine2DOLD* getAxisLine() const { return mAxisLine.get(); }
    virtual pzAxisLabel* getAxisLabel() const { return mAxisLabel.get(); }
    virtual pzAxisTickMarks* getMajorTickMarks() const { return mMajorTickMarks.get(); }
    virtual pzAxisTickMarks* getMinorTickMarks() const { return mMinorTickMarks.get(); }
    virtual pzAxisScaling* getScaling() const { return mScaling.get(); }
    virtual pzAxisScaling* getHScaling() const { return mHScaling.get(); }
    virtual pzAxisScaling* getVScaling() const { return mVScaling.get(); }

    // Whether the line would show: visible, stroked with a visible stroke and an opaque paint.
    virtual bool hasAxisLine() const;
    virtual bool hasAxisLabel() const { return mAxisLabel != nullptr; }
    virtual bool hasMajorTickMarks() const { return mMajorTickMarks != nullptr; }
    virtual bool hasMinorTickMarks() const { return mMinorTickMarks != nullptr; }

    virtual void setAxisIndex(std::int32_t index) { mAxisIndex = index; }
    virtual void setAxisType(std::int16_t type) { mAxisType = type; }
    virtual void setAxisLocation(std::int16_t location) { mAxisLocation = location; }
    virtual void setDoRelocateAxis(bool on) { mDoRelocateAxis = on; }
    virtual void setMirrorConstant(std::int16_t value) { mMirrorConstant = value; }
    virtual void setAngle(float phi) { mPhi = phi; }
    virtual void setNumOfRadialMinorIntervals(std::int32_t n) { mNumOfRadialMinorIntervals = n; }

    virtual void deleteAxisLabel();

    virtual void dump(std::int16_t level, const std::wstring& path) const;

    // Geometry helpers; the layout of the chart calls only some of them.
    void calculateBounds();
    // The largest number of major intervals the scaling may choose for `length` device units.
    std::int32_t calculateMaxNumOfIntervals(double min, double max, float length) const;
    // area: extents from the axis line, [0] inward, [1] outward.
    static void calcTickMarkArea(float* area, float axisWidth, std::int16_t location, float length,
                                 float maxLabelSize, float labelGap, float labelOffset);
    void setUpTickMarkArea(float* area) const;
    static void calcAxisLabelArea(float* area, std::int16_t side, float size, float gap, float offset);
    void setUpAxisLabelArea(float* area) const;
    void addAxisLineToLayer(pzLayer& layer);

    void createAxisLine();
    void createAxisLine(const pzLine2DOLD* line);
    void deleteAxisLine();
    void createAxisLabel();
    void createAxisLabel(const pzAxisLabel* label);
    void createMajorTickMarks();
    void createMajorTickMarks(const pzAxisTickMarks* tickMarks);
    void deleteMajorTickMarks();
    void createMinorTickMarks();
    void createMinorTickMarks(const pzAxisTickMarks* tickMarks);
    void deleteMinorTickMarks();
    void createScaling();
    void createScaling(const pzAxisScaling* scaling);
    void deleteScaling();
    void createHScaling();
    void deleteHScaling();
    void createVScaling();
    void deleteVScaling();

    bool isAxisLineError();
    bool isAxisLabelError();
    bool isMajorTickMarksError();
    bool isMinorTickMarksError();
    bool isScalingError();
    bool isHScalingError();
    bool isVScalingError();
    bool isLayerError(const pzLayer& layer);

    bool getDoRecalcBounds() const { return mDoRecalcBounds; }
    const pzUserSettings* getUserSettings() const { return mUserSettings; }

private:
    void setMemoryError(const wchar_t* method, int number);
    void setScalingRoomError(const wchar_t* method, int number);
    bool hasCalendarLimits(double min, double max) const;
    void setUpCartesianScaling(const float* rect, double min, double max, bool countCategories,
                               bool barOrAreaDateTime, bool hasDate, bool hasTime, std::int16_t chartID,
                               bool horizontal);
    // The polar and spider scalings differ by their room and their lowest radius.
    void setUpRadialScaling(const float* centre, const float* radii, double min, double max, bool hasDate,
                            bool hasTime, std::int16_t chartID, float room, double lowestRadius,
                            const wchar_t* method);
    // Label mode and shift flag that a cartesian set of the given order passes to its labels.
    void cartesianLabelMode(const pzBaseChartParameters* parameters, std::int16_t order, std::int16_t& mode,
                            bool& shift) const;
    // One set's cartesian road; false after an error (copied into the item).
    bool setUpCartesianSet(pzAxisTickMarks* set, const pzBaseChartParameters* parameters,
                           const pzBaseChartDepthInfo* depthInfo);
    void assignTickMarks(pzAssign* call, bool major);
    void assignAxisLabel(pzAssign* call);
    void assignOptions(pzAssign* call);

    const pzUserSettings* mUserSettings = nullptr;          // not owned: the request's settings
    const pzBaseChartDepthInfo* mDepthInfo = nullptr;       // not owned: the chart type's
    std::int32_t mAxisIndex = kDefaultAxisIndex;
    std::int16_t mAxisType = kDefaultAxisType;
    bool mDoRelocateAxis = kDefaultDoRelocateAxis;
    std::int16_t mAxisLocation = kDefaultAxisLocation;
    std::int16_t mMirrorConstant = kDefaultMirrorConstant;
    float mPhi = 0.0f;
    std::int32_t mNumOfRadialMinorIntervals = 1;
    std::unique_ptr<pzLine2DOLD> mAxisLine;
    std::unique_ptr<pzAxisLabel> mAxisLabel;
    std::unique_ptr<pzAxisTickMarks> mMajorTickMarks;
    std::unique_ptr<pzAxisTickMarks> mMinorTickMarks;
    std::unique_ptr<pzAxisScaling> mScaling;
    std::unique_ptr<pzAxisScaling> mHScaling;
    std::unique_ptr<pzAxisScaling> mVScaling;
    bool mDoRecalcBounds = true;
    float mBounds[4];
};
