/*
 * Holds the settings of a chart type as plain values behind virtual getters and setters. The
 * inline setters store what they are given without a check, while those for the angles and the
 * inner radius are defined in the source file and normalise first. The appearance flags share one
 * array, which assignAppearance fills from a single number and filterAppearance then thins out.
 * Some answers are derived: the wedge flag follows the arc angle, and the doughnut, direction and
 * reference value answers are worked out when asked.
 */
#pragma once

#include <cstdint>
#include <string>

class pzAssign;

// The fixed facts of one chart type that the chart object, the data manager and the axis
// manager read before anything is laid out: coordinate system, dimensions, interval axes,
// the number of raw series per plotted series, category placement, angles, the reference
// value, stacking and the seven appearance flags. Owns nothing and never fails.
class pzBaseChartParameters {
public:
    static constexpr const wchar_t* kClassName = L"pzBaseChartParameters";
    // The appearance constants are indexes into mAppearance and equally into the filter a chart
    // type passes to filterAppearance. Changing their order changes the meaning of both the
    // filters and the appearance number read from a script.
    static constexpr std::int16_t kAppearanceShadow = 0;
    static constexpr std::int16_t kAppearanceLabel = 1;
    static constexpr std::int16_t kAppearanceSymbol = 2;
    static constexpr std::int16_t kAppearanceHorizontal = 3;
    static constexpr std::int16_t kAppearanceStacked = 4;
    static constexpr std::int16_t kAppearanceProportional = 5;
    static constexpr std::int16_t kAppearanceOval = 6;
    // This count sizes mAppearance and bounds the loop in filterAppearance, so a filter with fewer
    // entries would be read past its end.
    static constexpr std::int16_t kNumOfAppearanceFlags = 7;
    static constexpr float kDefaultStartAngle = 0.0f;
    static constexpr float kDefaultArcAngle = 360.0f;
    static constexpr float kDefaultInnerRadiusPercent = 0.0f;

    pzBaseChartParameters();
    virtual ~pzBaseChartParameters();
    // Copying is ruled out, so a derived class that wants a copy has to carry the values over by
    // its own means.
    pzBaseChartParameters(const pzBaseChartParameters&) = delete;
    pzBaseChartParameters& operator=(const pzBaseChartParameters&) = delete;

    virtual void setDefaults();
    virtual std::int16_t getChartID() const { return mChartID; }
    virtual std::int16_t getCoordinateSystem() const { return mCoordinateSystem; }
    virtual std::int32_t getNumOfDimensions() const { return mNumOfDimensions; }
    virtual std::int32_t getNumOfIntervalAxes() const { return mNumOfIntervalAxes; }
    virtual std::int32_t getMinNumOfDataSeries() const { return mMinNumOfDataSeries; }
    virtual std::int32_t getNumOfSubValues() const { return mNumOfSubValues; }
    virtual bool getDoShiftIntervalValues() const { return mDoShiftIntervalValues; }
    virtual bool getDoShowOneSeriesPerInterval() const { return mDoShowOneSeriesPerInterval; }
    virtual float getStartAngle() const { return mStartAngle; }
    virtual float getArcAngle() const { return mArcAngle; }
    virtual float getInnerRadiusPercent() const { return mInnerRadiusPercent; }
    virtual bool getIsWedge() const { return mIsWedge; }
    // The sign of the arc angle gives the direction: 90 is clockwise and -90 is not. An arc of 0
    // also answers false.
    virtual bool getGoClockwise() const { return mArcAngle > 0.0f; }
    virtual bool getIsDoughnut() const;
    // This can be false although setHasReferenceValue(true) was called, as the stored value is
    // tested too.
    virtual bool getHasReferenceValue() const;
    // The raw value comes back whether or not it is in use, so ask getHasReferenceValue first.
    virtual double getReferenceValue() const { return mReferenceValue; }
    virtual bool getDoSplitStackedValues() const { return mDoSplitStackedValues; }
    virtual void setChartID(std::int16_t id) { mChartID = id; }
    virtual void setCoordinateSystem(std::int16_t id) { mCoordinateSystem = id; }
    virtual void setNumOfDimensions(std::int32_t n) { mNumOfDimensions = n; }
    virtual void setNumOfIntervalAxes(std::int32_t n) { mNumOfIntervalAxes = n; }
    virtual void setMinNumOfDataSeries(std::int32_t n) { mMinNumOfDataSeries = n; }
    virtual void setNumOfSubValues(std::int32_t n) { mNumOfSubValues = n; }
    virtual void setDoShiftIntervalValues(bool on) { mDoShiftIntervalValues = on; }
    virtual void setDoShowOneSeriesPerInterval(bool on) { mDoShowOneSeriesPerInterval = on; }
    virtual void setStartAngle(float degrees);
    virtual void setArcAngle(float degrees);
    // The percentage is limited to 0 to 100, so 120 is stored as 100 and -5 as 0.
    virtual void setInnerRadiusPercent(float percent);
    virtual void setHasReferenceValue(bool on) { mHasReferenceValue = on; }
    virtual void setReferenceValue(double value) { mReferenceValue = value; }
    virtual void setDoSplitStackedValues(bool on) { mDoSplitStackedValues = on; }
    // Reads the appearance number at the call's argument offset and moves the offset on.
    virtual void assignAppearance(pzAssign* call);
    // Clears every flag whose entry of the chart type's seven-entry filter is false.
    virtual void filterAppearance(const bool* filter);
    virtual bool getHasShadow() const { return mAppearance[kAppearanceShadow]; }
    virtual bool getHasLabel() const { return mAppearance[kAppearanceLabel]; }
    virtual bool getHasSymbol() const { return mAppearance[kAppearanceSymbol]; }
    virtual bool getIsHorizontal() const { return mAppearance[kAppearanceHorizontal]; }
    virtual bool getIsStacked() const { return mAppearance[kAppearanceStacked]; }
    virtual bool getIsProportional() const { return mAppearance[kAppearanceProportional]; }
    virtual bool getIsOval() const { return mAppearance[kAppearanceOval]; }
    virtual void setHasShadow(bool on) { mAppearance[kAppearanceShadow] = on; }
    virtual void setHasLabel(bool on) { mAppearance[kAppearanceLabel] = on; }
    virtual void setHasSymbol(bool on) { mAppearance[kAppearanceSymbol] = on; }
    virtual void setIsHorizontal(bool on) { mAppearance[kAppearanceHorizontal] = on; }
    virtual void setIsStacked(bool on) { mAppearance[kAppearanceStacked] = on; }
    // Only this one flag changes. The rule that a proportional chart is also stacked is applied in
    // assignAppearance, so a caller that sets the flag here has to set the stacked flag itself.
    virtual void setIsProportional(bool on) { mAppearance[kAppearanceProportional] = on; }
    virtual void setIsOval(bool on) { mAppearance[kAppearanceOval] = on; }
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    std::int16_t mChartID = 0;
    // Starts at 0, whereas setDefaults puts pzDataConstants::kUndefined here.
    std::int16_t mCoordinateSystem = 0;
    std::int32_t mNumOfDimensions = 0;
    std::int32_t mNumOfIntervalAxes = 0;
    std::int32_t mMinNumOfDataSeries = 0;
    std::int32_t mNumOfSubValues = 0;
    bool mDoShiftIntervalValues = false;
    bool mDoShowOneSeriesPerInterval = false;
    // Held in degrees, after folding into one turn and rounding.
    float mStartAngle = kDefaultStartAngle;
    // Held in signed, rounded degrees. Write it through setArcAngle so that mIsWedge stays in
    // step.
    float mArcAngle = kDefaultArcAngle;
    float mInnerRadiusPercent = kDefaultInnerRadiusPercent;
    // True when the arc is shorter than a full turn in either direction. It has no setter of its
    // own.
    bool mIsWedge = false;
    bool mHasReferenceValue = false;
    double mReferenceValue = 0.0;
    bool mDoSplitStackedValues = true;
    bool mAppearance[kNumOfAppearanceFlags] = {};
};
