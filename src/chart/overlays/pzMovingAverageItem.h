#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzAxisManager;
class pzDataManager;
class pzLayer;
class pzLayerManager;
class pzLineStyle;
class pzSymbolStyle;
class pzUserSettings;

// One moving average over one series (counted from 1; 0 in the all-series template): which
// series and how many intervals, the shifts of the finished curve, its line and symbol
// styles, access to the series through the chart's data manager and the drawing of one curve
// into a layer. The kinds supply the averaging. Owns its styles; borrows the settings and
// the chart's managers.
class pzMovingAverageItem : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzMovingAverageItem";
    static constexpr std::int16_t kNone = 0;
    static constexpr std::int16_t kMeanAverage = 1;
    static constexpr std::int16_t kMedianAverage = 2;
    static constexpr std::int16_t kExponentialSmoothing = 3;
    static constexpr std::int16_t kDefaultCalculationMethod = kMeanAverage;
    static constexpr std::int32_t kDefaultNumOfIntervals = 2;
    static constexpr double kDefaultHShift = 0.0;
    static constexpr double kDefaultVShift = 0.0;
    static constexpr bool kDefaultIsRelativeHShift = false;
    static constexpr bool kDefaultIsRelativeVShift = false;
    static constexpr std::int32_t kDefaultSeriesIndex = 0;   // all series

    pzMovingAverageItem();   // throws without memory
    ~pzMovingAverageItem() override;

    virtual void setUserSettings(const pzUserSettings* settings) { mUserSettings = settings; }
    virtual void setUp(const pzDataManager* data, const pzAxisManager* axes);
    virtual void setUpLayer(pzLayerManager* lm, bool horizontal) = 0;
    virtual void setDefaults();
    virtual void set(const pzMovingAverageItem* other);
    virtual bool assign(pzAssign* call);
    virtual std::int16_t getCalculationMethod() const = 0;
    virtual const pzUserSettings* getUserSettings() const { return mUserSettings; }
    // Fills the vector with the interval positions of the curve's points.
    virtual void setUpIntervals(std::vector<double>& xs) const;
    virtual std::int32_t getNumOfItems() const;
    virtual double getXDataValue(std::int32_t i) const;
    virtual double getYDataValue(std::int32_t i) const;

    std::int32_t getSeriesIndex() const { return mSeriesIndex; }
    std::int32_t getNumOfIntervals() const { return mNumOfIntervals; }
    double getHShift() const { return mHShift; }
    double getVShift() const { return mVShift; }
    bool getIsRelativeHShift() const { return mIsRelativeHShift; }
    bool getIsRelativeVShift() const { return mIsRelativeVShift; }
    void setSeriesIndex(std::int32_t s) { mSeriesIndex = s; }
    void setNumOfIntervals(std::int32_t n) { mNumOfIntervals = n; }
    void setHShift(double v) { mHShift = v; }
    void setVShift(double v) { mVShift = v; }
    void setIsRelativeHShift(bool v) { mIsRelativeHShift = v; }
    void setIsRelativeVShift(bool v) { mIsRelativeVShift = v; }
    const pzLineStyle* getLineStyle() const { return mLineStyle.get(); }
    const pzSymbolStyle* getSymbolStyle() const { return mSymbolStyle.get(); }

    // Widen {minimum, maximum}; no chart asks for them: moving averages do not widen axes.
    virtual void getXLimits(double* limits);
    virtual void getYLimits(double* limits) = 0;

    bool isValidItem(std::int32_t i) const;
    void shiftHorizontally(std::vector<double>& xs) const;
    void shiftVertically(std::vector<double>& ys) const;
    // Maps the points (data values after the shifts) and draws them as one layer.
    void addCurve(pzLayerManager* lm, const std::vector<double>& xs, const std::vector<double>& ys);

    void createLineStyle(const pzLineStyle* style);
    void createSymbolStyle(const pzSymbolStyle* style);
    void createLineStyle(pzAssign* call);
    void createSymbolStyle(pzAssign* call);
    void createDefaultLineStyle();

protected:
    // What every kind's constructor does: the kind's defaults with these settings (the
    // default line style is series 0's), then its series and window. Throws on an error.
    void start(const pzUserSettings* settings, std::int32_t series, std::int32_t intervals);
    std::wstring location(const wchar_t* className, const wchar_t* method, int number) const;
    static void widen(double* limits, const std::vector<double>& values);

private:
    void addPath(pzLayer& layer, const std::vector<float>& xs, const std::vector<float>& ys);
    void addSymbols(pzLayer& layer, const std::vector<float>& xs, const std::vector<float>& ys);
    static void shift(std::vector<double>& values, double amount, bool relative);

    const pzUserSettings* mUserSettings = nullptr;   // not owned
    const pzDataManager* mDataManager = nullptr;     // not owned
    const pzAxisManager* mAxisManager = nullptr;     // not owned
    std::unique_ptr<pzLineStyle> mLineStyle;
    std::unique_ptr<pzSymbolStyle> mSymbolStyle;
    std::int32_t mSeriesIndex = kDefaultSeriesIndex;
    std::int32_t mNumOfIntervals = kDefaultNumOfIntervals;
    double mHShift = kDefaultHShift;
    double mVShift = kDefaultVShift;
    bool mIsRelativeHShift = kDefaultIsRelativeHShift;
    bool mIsRelativeVShift = kDefaultIsRelativeVShift;
};
