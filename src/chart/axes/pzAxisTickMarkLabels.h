#pragma once

#include "errors/pzErrorOwner.h"
#include "values/pzScalingUnits.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzAxisScaling;
class pzLabelArray;
class pzLabelOLD;
class pzLayer;
class pzUserSettings;

// The labels of one set of tick marks of one axis (its major or its minor set). The
// tick-mark set drives every step: it hands over the scaling's values (or a histogram's
// class bounds), asks for the texts, then for the positions. Which values carry a label
// follows the visibility intervals; each label is a copy of the reference label, which
// carries the script's style and background. Texts are the script's texts, used as
// formats and cycled over the labels, or a format chosen from the values.
// Device coordinates have y growing downwards.
class pzAxisTickMarkLabels : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzAxisTickMarkLabels";

    static constexpr std::int16_t kVisible = 1;
    static constexpr std::int16_t kInvisible = 0;
    static constexpr std::int32_t kDefaultStartIndex = 0;
    static constexpr std::int32_t kDefaultVisibilityInterval = 1;
    static constexpr float kDefaultGap = 25.0f;
    static constexpr float kDefaultHOffset = 0.0f;
    static constexpr float kDefaultVOffset = 0.0f;
    static constexpr bool kDefaultUseRelativeGaps = true;
    static constexpr const wchar_t* kDefaultFormat = L"";
    static constexpr std::int16_t kDefaultOrder = pzScalingUnits::kMajor;
    // The sides of the axis line, as the tick marks name them (in, centre, out).
    static constexpr std::int16_t kIn = 1;
    static constexpr std::int16_t kCenter = 2;
    static constexpr std::int16_t kOut = 3;
    static constexpr std::int16_t kDefaultLocation = kOut;
    // The chart's axis numbers.
    static constexpr std::int16_t kXAxisIndex = 1;
    static constexpr std::int16_t kYAxisIndex = 2;
    // Range characters of histogram class texts: "<", "≤", "[", "(", ")", "]", "≥", ">".
    static constexpr const wchar_t* kRangeCharacters = L"<\u2264[()]\u2265>";

    // Throws when the error object or the defaults cannot be made.
    pzAxisTickMarkLabels(const pzUserSettings* settings, std::int16_t order);
    explicit pzAxisTickMarkLabels(const pzAxisTickMarkLabels* other);   // null: the defaults
    ~pzAxisTickMarkLabels() override;
    pzAxisTickMarkLabels(const pzAxisTickMarkLabels&) = delete;          // copies go through set()
    pzAxisTickMarkLabels& operator=(const pzAxisTickMarkLabels&) = delete;

    virtual void setUp() {}
    virtual void addToLayer(pzLayer& layer);
    virtual void setDefaults();
    virtual void set(const pzAxisTickMarkLabels* other);                 // null: the defaults
    // The tick-label texts, style, background, background-options and options calls.
    virtual void assign(pzAssign* call);

    // Values of the set's order; shift 1 puts the labels between the marks (one fewer),
    // shiftIntervalValues adds 1 to the values of an interval axis.
    virtual void storeScalingValues(const pzAxisScaling* scaling, std::int16_t dataType, std::int16_t shift,
                                    bool shiftIntervalValues);
    // Histogram class bounds; an open last class gets one more bound at the last spacing.
    virtual void storeCategoryValues(const std::vector<double>& categories, bool closed);
    virtual void setUpTexts(const pzAxisScaling* scaling, std::int16_t dataType);
    virtual void setUpHistogramTexts(const pzAxisScaling* scaling, const std::vector<std::int32_t>& classOrder,
                                     bool countData, bool includeEnds, bool moveHigher);
    virtual void setUpCartesianPositions(std::int16_t axisIndex, bool relocated, float lineWidth,
                                         float tickLength, std::int16_t tickLocation,
                                         const std::vector<float>& xDC, const std::vector<float>& yDC);
    virtual void setUpPolarPositions(float lineWidth, float tickLength, std::int16_t tickLocation,
                                     const std::vector<float>& xDC, const std::vector<float>& yDC);
    virtual void getBounds(float* rect);

    virtual std::int32_t getNumOfFormats() const { return static_cast<std::int32_t>(mFormats.size()); }
    virtual std::int32_t getNumOfValues() const { return static_cast<std::int32_t>(mValuesUC.size()); }
    virtual std::int32_t getNumOfLabels() const;
    // Entry n modulo the count; "" and 0.0 when the list is empty.
    virtual std::wstring getNthFormat(std::int32_t n) const;
    virtual double getNthValue(std::int32_t n) const;
    virtual pzLabelOLD* getNthLabel(std::int32_t n) const;   // none without labels
    virtual pzLabelOLD* getReferenceLabel() const { return mReferenceLabel.get(); }
    virtual std::int16_t getOrder() const { return mOrder; }
    virtual std::int16_t getLocation() const { return mLocation; }
    virtual float getHOffset() const { return mHOffset; }
    virtual float getVOffset() const { return mVOffset; }
    virtual float getGap() const { return mGap; }
    virtual float getGapDC() const;
    virtual bool getUseRelativeGaps() const { return mUseRelativeGaps; }
    virtual const std::vector<std::int32_t>& getVisibilityIntervals() const { return mVisibilityIntervals; }
    virtual std::int32_t getStartIndex() const { return mStartIndex; }
    virtual float getMaxLabelWidth() const { return mMaxLabelWidth; }
    virtual float getMaxLabelHeight() const { return mMaxLabelHeight; }
    virtual float getOutermostLabelWidth(std::int16_t i) const;    // i 0 or 1; 0.0 otherwise
    virtual float getOutermostLabelHeight(std::int16_t i) const;

    virtual void setOrigFormats(const std::vector<std::wstring>& formats);
    virtual void setFormats(const std::vector<std::wstring>& formats);
    virtual void setValues(const std::vector<double>& values);
    virtual void setLabels(const pzLabelArray* labels);
    virtual void setReferenceLabel(const pzLabelOLD* label);
    virtual void setOrder(std::int16_t order) { mOrder = order; }
    virtual void setLocation(std::int16_t location) { mLocation = location; }
    virtual void setHOffset(float offset) { mHOffset = offset; }
    virtual void setVOffset(float offset) { mVOffset = offset; }
    virtual void setGap(float gap) { mGap = gap; }
    virtual void setUseRelativeGaps(bool on) { mUseRelativeGaps = on; }
    virtual void setVisibilityIntervals(const std::vector<std::int32_t>& intervals);
    virtual void setVisibilityInterval(std::int32_t interval);
    virtual void setStartIndex(std::int32_t index) { mStartIndex = index; }

    virtual void dump(std::int16_t depth, const std::wstring& path) const;

    // Read-only views for the tick-mark set, the axis item and tests.
    const std::vector<std::wstring>& getOrigFormats() const { return mOrigFormats; }
    const std::vector<double>& getValues() const { return mValuesUC; }
    const std::vector<std::int32_t>& getIntervals() const { return mIntervals; }
    const std::vector<std::int16_t>& getVisibilityFlags() const { return mVisibilityFlags; }
    pzLabelArray* getLabels() const { return mLabels.get(); }
    bool getDoShiftLabels() const { return mDoShiftLabels; }
    bool getDoRestartVisibility() const { return mDoRestartVisibility; }
    std::int16_t getDataType() const { return mDataType; }

    // Which values carry a label, from the interval lists, the start index and the order.
    void setUpVisibilityFlags();
    void createLabels();
    void createReferenceLabel();
    void createReferenceLabel(const pzLabelOLD* label);

    // Texts (number, category and date-time labels).
    void setUpFormats(const pzAxisScaling* scaling, std::int16_t dataType);
    std::wstring formatValue(std::int16_t dataType, double value, const std::wstring& format) const;
    bool isZeroLabel(std::int16_t dataType, double value, const std::wstring& format) const;
    std::wstring prepare24HourFormat(const std::wstring& format) const;
    bool doShiftDateTimeLabels(const pzAxisScaling* scaling, std::int16_t dataType);
    std::wstring formatHistogramLabel(std::int32_t index, std::int32_t formatIndex, bool includeEnds,
                                      bool moveHigher) const;

    // Positions: the distance from the axis line to the labels' near edge.
    float calculateCartesianOffset(std::int16_t axisIndex, float lineWidth, float tickLength,
                                   std::int16_t tickLocation) const;
    float calculatePolarOffset(float lineWidth, float tickLength, std::int16_t tickLocation) const;
    void calculateBounds();

    bool isLabelsError();
    bool isReferenceLabelError();
    bool isLayerError(const pzLayer& layer);

private:
    void assignTexts(pzAssign* call);
    void assignStyle(pzAssign* call);
    void assignBackground(pzAssign* call);
    void assignBackgroundOptions(pzAssign* call);
    void assignOptions(pzAssign* call);
    void setMemoryError(const wchar_t* method, int number);
    bool hasReferenceLabel();
    void copyReferenceLabel(const pzLabelOLD* label, const wchar_t* method, int number);
    std::wstring chooseFormat(const pzAxisScaling* scaling, std::int16_t dataType) const;
    void deleteVisibilityVectors() { mVisibilityIntervals.clear(); mVisibilityFlags.clear(); }
    void setMajorFlags();
    void setMinorDateTimeFlags();
    void setMinorNumberFlags();
    // The k-th label gets its text; false when an error ends the walk.
    bool setLabelText(std::int32_t k, const std::wstring& text);
    std::wstring histogramText(double value, std::int32_t index, std::int32_t formatIndex, bool countData,
                               bool includeEnds, bool moveHigher, bool suppress) const;
    void placeCartesianLabel(pzLabelOLD& label, std::size_t i, std::int16_t axisIndex, bool relocated, float d,
                             const std::vector<float>& xDC, const std::vector<float>& yDC);

    const pzUserSettings* mUserSettings = nullptr;   // not owned: the request's settings
    std::vector<std::wstring> mOrigFormats;
    std::vector<std::wstring> mFormats;
    std::vector<double> mValuesUC;
    std::unique_ptr<pzLabelArray> mLabels;
    std::unique_ptr<pzLabelOLD> mReferenceLabel;
    std::int16_t mDataType = 0;
    std::int16_t mOrder = kDefaultOrder;
    bool mDoShiftLabels = false;
    bool mDoRestartVisibility = true;
    std::int16_t mLocation = kDefaultLocation;
    float mHOffset = kDefaultHOffset;
    float mVOffset = kDefaultVOffset;
    float mGap = kDefaultGap;
    bool mUseRelativeGaps = kDefaultUseRelativeGaps;
    std::vector<std::int32_t> mIntervals;
    std::vector<std::int32_t> mVisibilityIntervals;
    std::int32_t mStartIndex = kDefaultStartIndex;
    std::vector<std::int16_t> mVisibilityFlags;
    float mMaxLabelWidth = 0.0f;
    float mMaxLabelHeight = 0.0f;
    float mOutermostLabelWidths[2] = {0.0f, 0.0f};
    float mOutermostLabelHeights[2] = {0.0f, 0.0f};
    bool mDoRecalcBounds = true;
    float mBounds[4] = {0.0f, 0.0f, 0.0f, 0.0f};
};
