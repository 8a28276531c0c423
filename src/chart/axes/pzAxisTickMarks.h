#pragma once

#include "errors/pzErrorOwner.h"
#include "values/pzScalingUnits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzAxisScaling;
class pzAxisTickMarkLabels;
class pzBaseChartDepthInfo;
class pzLayer;
class pzLine2DOLD;
class pzLineArray2DOLD;
class pzUserSettings;

// One set of tick marks of one axis, its major or its minor marks: where each mark lies in
// user coordinates (the scaling's values) and in device coordinates (its anchor on the axis
// line), one short segment per mark in a single line array, and the labels of the marks.
// The axis item drives the set-up in a fixed order:
//   cartesian: storeScalingValues, setUpCartesianPositions, setUpCartesianLines;
//   histogram (major set): storeScalingValues, storeCategoryValues, setUpHistogramPositions,
//              setUpCartesianLines (a histogram's minor set goes the cartesian way);
//   polar:     setUpPolarPositions alone (it builds the lines itself).
// Axis indices are the chart's axis numbers (1 the X axis, 2 the Y axis); device y grows
// downwards. Copies (set, the pointer constructor) take the look and the labels but no
// positions: a copy is set up again before it is drawn.
class pzAxisTickMarks : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzAxisTickMarks";

    // Where a mark lies against the axis line.
    static constexpr std::int16_t kIn = 1;
    static constexpr std::int16_t kCenter = 2;
    static constexpr std::int16_t kOut = 3;
    static constexpr std::int16_t kDefaultLocation = kCenter;
    static constexpr float kDefaultMajorLength = 5.0f;
    static constexpr float kDefaultMinorLength = 3.0f;
    static constexpr std::int16_t kDefaultOrder = pzScalingUnits::kMajor;

    // The chart's axis numbers as the axis item passes them.
    static constexpr std::int16_t kXAxisIndex = 1;
    static constexpr std::int16_t kYAxisIndex = 2;

    // Throws when the error object, the tick lines or the labels cannot be made; the
    // creator reports that as out of memory.
    pzAxisTickMarks(const pzUserSettings* settings, std::int16_t order);
    explicit pzAxisTickMarks(const pzAxisTickMarks* other);   // null: the defaults
    ~pzAxisTickMarks() override;
    pzAxisTickMarks(const pzAxisTickMarks&) = delete;          // copies go through set()
    pzAxisTickMarks& operator=(const pzAxisTickMarks&) = delete;

    virtual void setUp() {}
    virtual void addToLayer(pzLayer& layer);
    virtual void setDefaults();
    virtual void set(const pzAxisTickMarks* other);             // null: the defaults
    // Reads "axismajorticks"/"axisminorticks"; every other call goes to the labels.
    virtual void assign(pzAssign* call);

    // `shift` and `shiftIntervalValues` go on to the labels unchanged (1: labels stand
    // between the marks; true: interval values move up by one).
    virtual void storeScalingValues(std::int32_t axisIndex, std::int16_t dataType, const pzAxisScaling* scaling,
                                    std::int16_t shift, bool shiftIntervalValues);
    // Histogram class bounds; the labels keep them, the marks do not.
    virtual void storeCategoryValues(const std::vector<double>& categories, bool closed);
    virtual void setUpCartesianPositions(std::int16_t axisIndex, bool relocated, std::int16_t dataType,
                                         const pzAxisScaling* scaling, const pzLine2DOLD* axisLine,
                                         const pzBaseChartDepthInfo* depthInfo);
    virtual void setUpHistogramPositions(std::int16_t axisIndex, bool relocated, const pzAxisScaling* scaling,
                                         const pzLine2DOLD* axisLine, const pzBaseChartDepthInfo* depthInfo,
                                         const std::vector<std::int32_t>& classOrder, bool countData,
                                         bool includeEnds, bool moveHigher);
    // Marks along a radial axis at `angle` (radians, 0 up, clockwise) from `centre`.
    virtual void setUpPolarPositions(std::int16_t dataType, const pzAxisScaling* hScaling,
                                     const pzAxisScaling* vScaling, const pzLine2DOLD* axisLine,
                                     const float* centre, float angle);
    virtual void setUpCartesianLines(std::int16_t axisIndex, bool relocated);
    virtual void setUpPolarLines(const float* centre);
    // Drops the lines and the labels; the positions stay.
    virtual void removeTickMarks();
    // Left, top, right, bottom of the lines and labels; the inverted rectangle when empty.
    virtual void getBounds(float* rect);

    virtual std::int32_t getNumOfTickMarks() const;
    virtual std::int32_t getNumOfIntervals() const;   // marks less one, never below 0
    virtual std::int16_t getOrder() const { return mOrder; }
    virtual std::int16_t getLocation() const { return mLocation; }
    virtual float getLength() const { return mLength; }
    virtual float getMaxLabelWidth() const;
    virtual float getMaxLabelHeight() const;
    virtual float getLabelGap() const;
    virtual float getHLabelOffset() const;
    virtual float getVLabelOffset() const;
    // The anchor of mark `index`; (0, 0) outside the marks.
    virtual void getTickMarkDC(std::int32_t index, float* point) const;
    virtual void setOrder(std::int16_t order) { mOrder = order; }
    virtual void setLocation(std::int16_t location) { mLocation = location; }
    virtual void setLength(float length) { mLength = length; }

    virtual void dump(std::int16_t depth, const std::wstring& path) const;

    // Parts for the axis item and for tests; none after setDefaults or removeTickMarks.
    pzAxisTickMarkLabels* getTickMarkLabels() const { return mLabels.get(); }
    pzLineArray2DOLD* getTickLines() const { return mTickLines.get(); }
    const std::vector<double>& getXUC() const { return mXUC; }
    const std::vector<double>& getYUC() const { return mYUC; }
    const std::vector<float>& getXDC() const { return mXDC; }
    const std::vector<float>& getYDC() const { return mYDC; }

    void setUpTickMarkPositions(std::int16_t axisIndex, bool relocated, const pzAxisScaling* scaling,
                                const pzLine2DOLD* axisLine, const pzBaseChartDepthInfo* depthInfo);
    // Minor date-time marks that coincide with major marks go (the labels stay where they are).
    void removeRedundantTickMarks(const pzAxisScaling* scaling);
    void createTickMarks();
    void createTickMarks(const pzLineArray2DOLD* lines);
    void createTickMarkLabels();
    void createTickMarkLabels(const pzAxisTickMarkLabels* labels);
    void deleteTickMarks();
    void deleteTickMarkLabels();
    void calculateBounds();
    bool isLayerError(const pzLayer& layer);
    bool isTickMarkError();
    bool isTickMarkLabelsError();

private:
    void setMemoryError(const wchar_t* method, int number);
    static float axisLineWidth(const pzLine2DOLD* axisLine);
    void placeLabelsBesideMarks(std::int16_t axisIndex, bool relocated, const pzLine2DOLD* axisLine);
    // Keeps the marks whose flag is set, in their order, in all four vectors.
    void keepMarks(const std::vector<bool>& keep);

    const pzUserSettings* mUserSettings = nullptr;   // not owned: the request's settings
    std::int16_t mOrder = kDefaultOrder;
    std::int16_t mLocation = kDefaultLocation;
    float mLength = kDefaultMajorLength;
    std::unique_ptr<pzLineArray2DOLD> mTickLines;
    std::unique_ptr<pzAxisTickMarkLabels> mLabels;
    std::vector<double> mXUC;
    std::vector<double> mYUC;
    std::vector<float> mXDC;
    std::vector<float> mYDC;
    bool mDoRecalcBounds = true;
    float mBounds[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
