/*
 * Holds the inputs and results of one axis scaling side by side, so that a set-up reads fields it
 * also overwrites. In the date-time path the interval counts go in as requests, where negative
 * numbers stand for calendar or clock units, and come out as the number of intervals built. A
 * limit is to be read together with its predefined flag, because lowerLimit() and upperLimit()
 * fall back to the data range while the flag is off. The inline setters just store: tick values
 * and the factor keep their old state until they are calculated again.
 */
#pragma once

#include "errors/pzErrorOwner.h"
#include "values/pzScalingUnits.h"

#include <cstdint>
#include <string>
#include <vector>

// Both classes appear here just as pointers, so forward declarations are enough and the header
// does not pull in their definitions.
class pzAssign;
class pzUserSettings;

// The scaling of one axis: the kind of scale, the data range it must show, the limits and
// interval counts the script fixed, and what its set-up makes of them: the axis limits and
// the major and minor scaling values in user coordinates (UC), and the factor that turns UC
// into device coordinates (DC) along the axis. Refers to the request's user settings, which
// outlive it. Date-time values run on the linear kind, as decimal days.
class pzAxisScaling : public pzScalingUnits, public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzAxisScaling";

    static constexpr std::int16_t kLinear = 1;
    static constexpr std::int16_t kPercent = 2;
    static constexpr std::int16_t kLogarithmic = 3;
    static constexpr std::int16_t kExponential = 4;
    static constexpr std::int16_t kPower = 5;
    static constexpr std::int16_t kProbability = 6;
    static constexpr std::int16_t kDefaultType = kLinear;
    static constexpr double kDefaultBase = 10.0;
    static constexpr double kDefaultPower = 2.0;
    // The ceiling for automatic steps. The date-time search takes a unit once span / length - 0.5
    // lies below it: with 12, ten days are refused hourly steps (239.5) and get daily ones (9.5).
    static constexpr std::int32_t kDefaultMaxNumMajorOfIntervals = 12;
    static constexpr std::int32_t kDefaultMaxNumMinorOfIntervals = 1000;
    static constexpr std::int32_t kDefaultNumOfMajorIntervals = 4;
    static constexpr std::int32_t kDefaultNumOfMinorIntervals = 1;
    static constexpr bool kDefaultDoReverseScaling = false;
    static constexpr bool kDefaultUseIntegersOnly = false;
    static constexpr bool kDefaultDoSuppressZeroLabel = false;
    static constexpr bool kDefaultUseEquidistantLogScaling = false;
    static constexpr std::int16_t kNumOfScales = 3;
    // The array is sized by kNumOfScales, not by its list: raising the number without adding an
    // entry would fill the rest with 0.0, a useless interval length.
    static constexpr double kScales[kNumOfScales] = {1.0, 2.0, 5.0};
    // Eight sets of cumulative percentages, set k (1..8) for 2k intervals, from index k*k - 1.
    static constexpr std::int32_t kNumOfProbabilityScalings = 80;
    // A set for 2k intervals has 2k + 1 values: set 3 starts at index 8 and ends at 14, and set 4
    // starts at 15. The eight sets fill the 80 entries exactly, so another set needs a larger
    // kNumOfProbabilityScalings as well.
    static const double kProbabilityScalings[kNumOfProbabilityScalings];
    // Chart kind whose predefined limits are cut to whole numbers (the chart object's id).
    static constexpr std::int16_t kBarChart2DKind = 10;

    explicit pzAxisScaling(const pzUserSettings* settings);
    explicit pzAxisScaling(const pzAxisScaling* other);
    ~pzAxisScaling() override;
    pzAxisScaling(const pzAxisScaling&) = delete;   // copies go through set()
    pzAxisScaling& operator=(const pzAxisScaling&) = delete;

    virtual void setUp(std::int16_t chartKind, std::int16_t dataType);
    virtual void setDefaults();
    virtual void set(const pzAxisScaling* other);
    virtual void assign(pzAssign* assign);
    virtual void assignOptions(pzAssign* assign);

    // Mapping of UC to DC; the scalar forms return the float result widened to double.
    virtual double mapValue(double v) const;
    virtual void mapValues(const std::vector<double>& in, std::vector<float>& out) const;
    virtual bool isWithinRange(double v);
    double mapLinear(double v) const;
    double mapPercent(double v) const;
    double mapLogarithmic(double v) const;
    double mapExponential(double v) const;
    double mapPower(double v) const;
    double mapProbability(double v) const;
    void mapLinear(const std::vector<double>& in, std::vector<float>& out) const;
    void mapPercent(const std::vector<double>& in, std::vector<float>& out) const;
    void mapLogarithmic(const std::vector<double>& in, std::vector<float>& out) const;
    void mapExponential(const std::vector<double>& in, std::vector<float>& out) const;
    void mapPower(const std::vector<double>& in, std::vector<float>& out) const;
    void mapProbability(const std::vector<double>& in, std::vector<float>& out) const;
    double mapValueToPercent(double v) const;

    virtual void calculateScalingFactor();
    // Flips the flag and nothing else: the factor and the tick values stay as they are, and a
    // second call restores the first state.
    virtual void swapScalingDirection() { mDoReverseScaling = !mDoReverseScaling; }
    virtual void clipScaling(double lo, double hi);
    void reverseScaling();
    void verifyScalingLimits();
    void findDefaultScalingLimits();
    // Empties the values but leaves mNumOfMajorIntervals alone, so after this call the interval
    // count and getNumOfMajorValues() no longer fit together.
    void deleteMajorValuesUC() { mMajorValuesUC.clear(); }
    void deleteMinorValuesUC() { mMinorValuesUC.clear(); }

    // Nice interval search.
    double calculateIntervalLength(double lo, double hi);
    double findBestInterval(double lo, double hi, bool hasPredefinedMin, bool hasPredefinedMax,
                            std::int32_t minNum, std::int32_t maxNum, bool useIntegersOnly,
                            std::int16_t numOfScales, const double* scales) const;
    void markValidScalings(double lo, double hi, bool hasPredefinedMin, bool hasPredefinedMax,
                           std::int32_t numOfScales, const std::vector<double>& intervals,
                           const std::vector<std::int32_t>& bestNums, std::vector<std::int16_t>& valid) const;
    std::int32_t calculateNumOfIntervals(double lo, double hi, double interval) const;
    // The first tick: lo moved down to a multiple of the length (a remainder within the
    // tolerance of a whole length counts as none).
    static double alignStart(double lo, double length, double tolerance);
    void findPossibleIntervals(double lo, double hi, std::vector<double>& intervals,
                               std::vector<double>& extensions) const;
    double findBestInterval(double lo, double hi, const std::vector<double>& intervals,
                            const std::vector<double>& extensions) const;
    void markValidScalings(double lo, double hi, const std::vector<double>& intervals,
                           const std::int32_t* bestNums, bool* valid) const;

    // Numeric scaling types.
    void setUpLinearScaling();
    void setUpPercentScaling();
    void setUpLogarithmicScaling();
    void setUpExponentialScaling();
    void setUpPowerScaling();
    void setUpProbabilityScaling();
    static double findLogStartValue(double minData, double interval);
    std::int32_t calculateNumOfProbabilityIntervals() const;

    // Date-time scalings.
    void setUpDateTimeScaling();
    // Reads the unit code in mNumOfMajorIntervals, so it has to run before
    // setUpMajorDateTimeScalingValues() replaces that code by a plain count.
    void findDefaultDateTimeScalingLimits();
    // Takes units, not the codes stored in the interval counts; a code is turned into its unit by
    // subtracting 1.
    void verifyDateTimeScales(std::int32_t majorUnit, std::int32_t minorUnit);
    void findMajorDateTimeScale();
    void findMinorDateTimeScale();
    void findYearIncrement(std::int16_t firstYear, std::int16_t lastYear);
    // Belongs at the end of the date-time set-up: it needs the finished major and minor values and
    // rewrites the interval counts to match what is left.
    void clipDateTimeScaling();
    void setUpMajorDateTimeScalingValues();
    void setUpMinorDateTimeScalingValues();
    virtual bool doShiftMinorDateTimeLabels() const;
    // Days divided into hours are such a mix. The comparisons rely on the unit constants rising
    // from kSecond to kYear, with kDay as the first calendar unit.
    virtual bool hasMixedDateTimeScaling() const { return mMajorScalingBase >= kDay && mMinorScalingBase < kDay; }

    virtual std::int16_t getType() const { return mType; }
    virtual double getBase() const { return mBase; }
    virtual double getPower() const { return mPower; }
    virtual std::int32_t getMaxNumOfMajorIntervals() const { return mMaxNumOfMajorIntervals; }
    virtual std::int32_t getMaxNumOfMinorIntervals() const { return mMaxNumOfMinorIntervals; }
    virtual std::int32_t getNumOfMajorIntervals() const { return mNumOfMajorIntervals; }
    virtual std::int32_t getNumOfMinorIntervals() const { return mNumOfMinorIntervals; }
    // The date-time set-up leaves one value more than there are intervals, since both ends carry a
    // value; a loop over the values must not use the interval count as its bound.
    virtual std::int32_t getNumOfMajorValues() const { return static_cast<std::int32_t>(mMajorValuesUC.size()); }
    // Date-time minors may hold a major boundary twice, once for each neighbour: two hours in
    // quarter hours give 10 values but 8 intervals.
    virtual std::int32_t getNumOfMinorValues() const { return static_cast<std::int32_t>(mMinorValuesUC.size()); }
    // The reference is to the member itself, so a later set-up, clip or delete changes what the
    // caller sees and invalidates iterators into it.
    virtual const std::vector<double>& getMajorValueUC() const { return mMajorValuesUC; }
    virtual const std::vector<double>& getMinorValueUC() const { return mMinorValuesUC; }
    virtual double getMajorValueUC(std::int32_t i) const;
    virtual double getMinorValueUC(std::int32_t i) const;
    virtual double getMinDataUC() const { return mMinDataUC; }
    virtual double getMaxDataUC() const { return mMaxDataUC; }
    virtual double getMinDataExtFactor() const { return mMinDataExtFactor; }
    virtual double getMaxDataExtFactor() const { return mMaxDataExtFactor; }
    virtual double getMinUC() const { return mMinUC; }
    virtual double getMaxUC() const { return mMaxUC; }
    virtual float getMinDC() const { return mMinDC; }
    virtual float getMaxDC() const { return mMaxDC; }
    // The date-time set-up also turns this on for limits it has calculated, so afterwards it no
    // longer tells whether the limit was fixed from outside.
    virtual bool getHasPredefinedMinUC() const { return mHasPredefinedMinUC; }
    virtual bool getHasPredefinedMaxUC() const { return mHasPredefinedMaxUC; }
    virtual bool getDoReverseScaling() const { return mDoReverseScaling; }
    virtual bool getUseIntegersOnly() const { return mUseIntegersOnly; }
    virtual bool getDoSuppressZeroLabel() const { return mDoSuppressZeroLabel; }
    virtual bool getUseEquidistantLogScaling() const { return mUseEquidistantLogScaling; }
    virtual double getFactor() const { return mFactor; }
    virtual bool isLinearScaling() const { return mType == kLinear; }
    virtual bool isPercentScaling() const { return mType == kPercent; }
    virtual bool isLogarithmicScaling() const { return mType == kLogarithmic; }
    virtual bool isExponentialScaling() const { return mType == kExponential; }
    virtual bool isPowerScaling() const { return mType == kPower; }
    virtual bool isProbabilityScaling() const { return mType == kProbability; }
    virtual bool hasMajorScaling() const { return !mMajorValuesUC.empty(); }
    virtual bool hasMinorScaling() const { return !mMinorValuesUC.empty(); }
    // Judged by the major unit, not by mType or mDataType, so it stays false until a set-up or a
    // copy has put another unit in place of kNumberDecimal.
    virtual bool isDateTimeScaling() const { return mMajorScalingBase != kNumberDecimal; }
    virtual std::int16_t getMajorScalingBase() const { return mMajorScalingBase; }
    virtual std::int16_t getMinorScalingBase() const { return mMinorScalingBase; }
    virtual std::int32_t getYearIncrement() const { return mYearIncrement; }
    virtual bool getHasDateComponents() const { return mHasDateComponents; }
    virtual bool getHasTimeComponents() const { return mHasTimeComponents; }
    virtual void setHasDateComponents(bool on) { mHasDateComponents = on; }
    // The date-time set-up switches this on by itself as soon as it uses a clock unit, even if the
    // data had no time of day.
    virtual void setHasTimeComponents(bool on) { mHasTimeComponents = on; }
    virtual const std::vector<std::int32_t>& getNumOfMinorDateTimeIntervals() const { return mNumOfMinorDateTimeIntervals; }
    // When on, the date-time set-up adds no extra day behind the last date, and the default window
    // around a single date starts at that date, not a day earlier.
    virtual void setIsBarOrAreaDateTimeChart(bool on) { mIsBarOrAreaDateTimeChart = on; }
    std::int16_t getDataType() const { return mDataType; }
    const pzUserSettings* getUserSettings() const { return mUserSettings; }

    virtual void setType(std::int16_t type) { mType = type; }
    virtual void setBase(double base) { mBase = base; }
    virtual void setPower(double power) { mPower = power; }
    virtual void setMaxNumOfMajorIntervals(std::int32_t n) { mMaxNumOfMajorIntervals = n; }
    virtual void setMaxNumOfMinorIntervals(std::int32_t n) { mMaxNumOfMinorIntervals = n; }
    // For date-time axes 0 asks for an automatic unit and -1 to -18 name one, from years down to
    // single seconds: -3 is months, -5 days, -6 hours. A count of 2 or more caps the automatic
    // search there.
    virtual void setNumOfMajorIntervals(std::int32_t n) { mNumOfMajorIntervals = n; }
    // Uses the same codes as the major count for date-time axes; a positive number divides each
    // major interval evenly, and 1 means no division.
    virtual void setNumOfMinorIntervals(std::int32_t n) { mNumOfMinorIntervals = n; }
    virtual void setMinDataUC(double v) { mMinDataUC = v; }
    virtual void setMaxDataUC(double v) { mMaxDataUC = v; }
    virtual void setMinDataExtFactor(double v) { mMinDataExtFactor = v; }
    virtual void setMaxDataExtFactor(double v) { mMaxDataExtFactor = v; }
    virtual void setMinUC(double v) { mMinUC = v; }
    virtual void setMaxUC(double v) { mMaxUC = v; }
    virtual void setMinDC(float v) { mMinDC = v; }
    virtual void setMaxDC(float v) { mMaxDC = v; }
    // Set this together with setMinUC(): while it is off, the stored minimum is ignored and the
    // data minimum is used.
    virtual void setHasPredefinedMinUC(bool on) { mHasPredefinedMinUC = on; }
    virtual void setHasPredefinedMaxUC(bool on) { mHasPredefinedMaxUC = on; }
    virtual void setDoReverseScaling(bool on) { mDoReverseScaling = on; }
    virtual void setUseIntegersOnly(bool on) { mUseIntegersOnly = on; }
    virtual void setDoSuppressZeroLabel(bool on) { mDoSuppressZeroLabel = on; }
    virtual void setUseEquidistantLogScaling(bool on) { mUseEquidistantLogScaling = on; }
    void setFactor(double f) { mFactor = f; }

    // Writes every field from the type to the script's maximum into the debug log.
    virtual void dump(std::int16_t level, const std::wstring& path) const;

private:
    // One stepped scaling over [lo, hi]; `who` names the set-up in error locations.
    void setUpSteppedScaling(double lo, double hi, const wchar_t* who, bool isLinear);
    void buildLinearMinorValues();
    // The nice length and count over [lo, hi] and the major values stepped by it; false after an error.
    bool stepMajorValues(double lo, double hi, double tolerance, double& length, std::vector<double>& values);
    // Sets the limits from the major values and divides each major interval evenly.
    void finishWithLinearMinors(const wchar_t* who);
    // The two ends are decided separately: with a minimum fixed at 5 and data from 8 to 20, the
    // range is 5 to 20.
    double lowerLimit() const { return mHasPredefinedMinUC ? mMinUC : mMinDataUC; }
    double upperLimit() const { return mHasPredefinedMaxUC ? mMaxUC : mMaxDataUC; }
    // The standard normal quantile of a cumulative percentage, kept finite at 0 and 100.
    static double probabilityQuantile(double percent);
    void setScalingError(const wchar_t* method, int number);
    void setMemoryError(const wchar_t* method, int number);
    std::int16_t weekStartIndex() const;

    const pzUserSettings* mUserSettings = nullptr;   // not owned: the request's settings
    std::int16_t mType = kDefaultType;
    double mBase = kDefaultBase;
    double mPower = kDefaultPower;
    std::int32_t mMaxNumOfMajorIntervals = kDefaultMaxNumMajorOfIntervals;
    std::int32_t mMaxNumOfMinorIntervals = kDefaultMaxNumMinorOfIntervals;
    std::int32_t mNumOfMajorIntervals = 0;
    std::int32_t mNumOfMinorIntervals = 0;
    // Kept in ascending order and in double. Near 40000 a float moves in steps of 1/256, which for
    // a value in days would be more than five minutes.
    std::vector<double> mMajorValuesUC;
    std::vector<double> mMinorValuesUC;
    double mMinDataUC = 0.0;
    double mMaxDataUC = 0.0;
    double mMinDataExtFactor = 0.0;
    double mMaxDataExtFactor = 0.0;
    double mMinUC = 0.0;
    double mMaxUC = 0.0;
    float mMinDC = 0.0f;
    float mMaxDC = 0.0f;
    bool mHasPredefinedMinUC = false;
    bool mHasPredefinedMaxUC = false;
    bool mDoReverseScaling = kDefaultDoReverseScaling;
    bool mUseIntegersOnly = kDefaultUseIntegersOnly;
    bool mDoSuppressZeroLabel = kDefaultDoSuppressZeroLabel;
    bool mUseEquidistantLogScaling = kDefaultUseEquidistantLogScaling;
    double mFactor = 0.0;
    std::int16_t mDataType = 0;
    std::int16_t mMajorScalingBase = kNumberDecimal;
    std::int16_t mMinorScalingBase = kNumberDecimal;
    bool mHasDateComponents = false;
    bool mHasTimeComponents = false;
    // Years per major step of the kYear unit. It is used as a divisor for the first year, so it
    // must never become 0; findYearIncrement() sets it to 1 before it looks for more.
    std::int32_t mYearIncrement = 1;
    // Steps within each major interval, one entry per interval, because calendar units vary: by
    // days, January has 31 and April 30. It is empty when there is no minor division.
    std::vector<std::int32_t> mNumOfMinorDateTimeIntervals;
    bool mIsBarOrAreaDateTimeChart = false;
    std::int32_t mOrigNumOfMajorIntervals = 0;
    std::int32_t mOrigNumOfMinorIntervals = 0;
    std::int16_t mOrigMajorScalingBase = kNumberDecimal;
    std::int16_t mOrigMinorScalingBase = kNumberDecimal;
    bool mOrigHasPredefinedMinUC = false;
    bool mOrigHasPredefinedMaxUC = false;
    double mOrigMinUC = 0.0;
    double mOrigMaxUC = 0.0;
};
