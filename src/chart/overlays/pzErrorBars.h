#pragma once

#include "errors/pzErrorOwner.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzAxisManager;
class pzDataManager;
class pzLayer;
class pzLayerManager;
class pzLine2DOLD;
class pzPath2DOLD;
class pzUserSettings;

// The error bars of one series (counted from 1), or with series 0 the settings for all
// series: per direction (plus x, minus x, plus y, minus y) an error type with its factor,
// caps and cap length, the styles of the x and y bars, and a 2-D error shape (rectangle or
// oval) spanned by the four errors around each point. Owns its styles and value lists;
// borrows the settings and the chart's managers.
class pzErrorBars : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzErrorBars";
    // Directions; the value index of a direction is the direction / 2.
    static constexpr std::int16_t kPlusXError = 0;
    static constexpr std::int16_t kMinusXError = 1;
    static constexpr std::int16_t kPlusYError = 2;
    static constexpr std::int16_t kMinusYError = 3;
    // Error types.
    static constexpr std::int16_t kNone = 0;
    static constexpr std::int16_t kStandardError = 1;
    static constexpr std::int16_t kStandardDeviation = 2;
    static constexpr std::int16_t kPercentValue = 3;
    static constexpr std::int16_t kConstantValue = 4;
    static constexpr std::int16_t kUserDefinedValues = 5;
    // Direction selectors of the script.
    static constexpr std::int16_t kPlus = 1;
    static constexpr std::int16_t kMinus = 2;
    static constexpr std::int16_t kBoth = 3;
    // 2-D shapes.
    static constexpr std::int16_t kNoneShape2D = 0;
    static constexpr std::int16_t kRectShape2D = 1;
    static constexpr std::int16_t kOvalShape2D = 2;

    static constexpr std::int16_t kDefaultErrorType = kStandardError;
    static constexpr std::int16_t kDefaultErrorDirection = kBoth;
    static constexpr std::int16_t kDefaultShape2D = kOvalShape2D;
    static constexpr bool kDefaultShowCapsOnly = false;
    static constexpr float kDefaultCapLengthDC = 5.0f;
    static constexpr float kDefaultLineWidth = 1.0f;
    static constexpr float kDefaultBorderWidth = 1.0f;
    static constexpr double kDefaultStdDevFactor = 1.0;
    static constexpr double kDefaultPercentFactor = 5.0;
    static constexpr double kDefaultConstantFactor = 1.0;
    static constexpr std::int16_t kDefaultLineColor[4] = {0, 0, 0, 255};
    static constexpr std::int16_t kDefaultBorderColor[4] = {0, 0, 0, 255};
    static constexpr std::int16_t kDefaultFillColor[4] = {136, 136, 136, 255};
    static constexpr std::int16_t kDefaultLinePattern = 0;      // no pattern
    static constexpr std::int16_t kDefaultBorderPattern = 0;
    static constexpr std::int16_t kDefaultFillPattern = 1;      // transparent
    static constexpr std::int32_t kDefaultSeriesIndex = 0;      // all series
    static constexpr std::int16_t kDefaultAxisIndex = 0;        // both axes
    static constexpr std::int16_t kXAxisIndex = 1;
    static constexpr std::int16_t kYAxisIndex = 2;
    // The control-point factor of a quarter ellipse, as single precision keeps it.
    static constexpr double kQuarterEllipse = static_cast<double>(0.552285f);

    pzErrorBars(const pzUserSettings* settings, std::int32_t seriesIndex);   // throws without memory
    explicit pzErrorBars(const pzErrorBars* other);                          // throws without memory
    ~pzErrorBars() override;

    virtual void setUp(const pzDataManager* data, const pzAxisManager* axes);
    // offsets: none, or one device offset per item along the chart's category axis.
    virtual void setUpLayer(pzLayerManager* lm, bool horizontal, const std::vector<float>& offsets);
    virtual void setDefaults();
    virtual void set(const pzErrorBars* other);
    virtual bool assign(pzAssign* call);

    std::int32_t getSeriesIndex() const { return mSeriesIndex; }
    void setSeriesIndex(std::int32_t s) { mSeriesIndex = s; }
    std::int16_t getShape2D() const { return mShape2D; }
    void setShape2D(std::int16_t shape) { mShape2D = shape; }
    // Per direction; a direction outside 0..3 answers zero and takes nothing.
    std::int16_t getErrorType(std::int16_t d) const;
    double getStdDevFactor(std::int16_t d) const;
    double getPercentFactor(std::int16_t d) const;
    double getConstantFactor(std::int16_t d) const;
    bool getShowCapsOnly(std::int16_t d) const;
    float getCapsLengthDC(std::int16_t d) const;
    bool hasErrorValue(std::int16_t d) const { return getErrorType(d) != kNone; }
    void setErrorType(std::int16_t d, std::int16_t type);
    void setStdDevFactor(std::int16_t d, double factor);
    void setPercentFactor(std::int16_t d, double factor);
    void setConstantFactor(std::int16_t d, double factor);
    void setShowCapsOnly(std::int16_t d, bool capsOnly);
    void setCapsLengthDC(std::int16_t d, float length);

    void createUserDefinedValues(std::int16_t d, const std::vector<double>& values);
    void deleteUserDefinedValues();
    double getUserDefinedValue(std::int32_t item, std::int16_t d) const;
    std::int32_t getNumOfUserDefinedValues(std::int16_t d) const;

    // The error of an item in one direction, and all four (0 where a direction is off).
    double getErrorValue(std::int32_t item, std::int16_t d) const;
    void setUpErrorValues(std::int32_t item, double* errors) const;

    const pzLine2DOLD* getXErrorBar() const { return mXErrorBar.get(); }
    const pzLine2DOLD* getYErrorBar() const { return mYErrorBar.get(); }
    const pzPath2DOLD* getErrorShape2D() const { return mErrorShape2D.get(); }
    void createXErrorBar();
    void createYErrorBar();
    void createErrorShape2D();
    void createXErrorBar(const pzLine2DOLD* line);
    void createYErrorBar(const pzLine2DOLD* line);
    void createErrorShape2D(const pzPath2DOLD* path);

    // Not asked for by any chart: error bars do not widen axes.
    void getXLimits(double* limits) const;
    void getYLimits(double* limits) const;

    // The quadrant combination of the 2-D shape for four errors (0 none .. 9 all four).
    std::int16_t determineShapeType(const double* errors) const;
    static std::int16_t determineShapeType(const double* errors, const std::array<std::int16_t, 4>& types);

private:
    // The four directions as the device sees them: plus and minus along the horizontal
    // axis, then along the vertical one. On a horizontal chart the value errors travel with
    // the values along the horizontal axis.
    struct Frame {
        std::array<std::int16_t, 4> direction{};   // the data direction drawn at each place
        std::array<std::int16_t, 4> type{};        // its type; none along a non-numeric axis
    };

    std::wstring at(const wchar_t* method, int number) const;
    void createDefaultBar(std::unique_ptr<pzLine2DOLD>& line, const wchar_t* method);
    void createBarCopy(std::unique_ptr<pzLine2DOLD>& line, const pzLine2DOLD* source, const wchar_t* method);
    void assignErrorBars(pzAssign* call);
    void assignErrorBarData(pzAssign* call);
    void assignErrorBarStyle(pzAssign* call);
    void assignErrorBarStyle2D(pzAssign* call);
    void assignAdditionalData(pzAssign* call, std::int32_t position, std::int16_t d);
    static bool isDirection(std::int16_t d) { return d >= 0 && d < 4; }

    // Statistics of the series' values of a direction (0 without a data manager).
    double getMean(std::int16_t d) const;
    double getDataValue(std::int32_t item, std::int16_t d) const;
    std::int32_t getNumOfItems() const;

    Frame makeFrame(bool horizontal) const;
    void setUpBar(pzLayer& layer, std::int32_t item, const double* point, const float* offset, const Frame& frame,
                  int axis);
    void setUpErrorShape2D(pzLayer& layer, std::int32_t item, const double* point, const float* offset,
                           const Frame& frame);
    void appendQuadrant(int quadrant, const double* errors, const double* centre, const float* offset,
                        bool continued);
    void mapPoint(const double* pointUC, float* pointDC, const float* offset) const;
    bool isLayerError(const pzLayer& layer);

    const pzUserSettings* mUserSettings = nullptr;   // not owned
    const pzDataManager* mDataManager = nullptr;     // not owned
    const pzAxisManager* mAxisManager = nullptr;     // not owned
    std::unique_ptr<pzLine2DOLD> mXErrorBar;
    std::unique_ptr<pzLine2DOLD> mYErrorBar;
    std::unique_ptr<pzPath2DOLD> mErrorShape2D;
    std::int32_t mSeriesIndex = kDefaultSeriesIndex;
    std::int16_t mShape2D = kNoneShape2D;
    std::array<std::int16_t, 4> mErrorType{};
    std::array<double, 4> mStdDevFactor{};
    std::array<double, 4> mPercentFactor{};
    std::array<double, 4> mConstantFactor{};
    std::array<bool, 4> mShowCapsOnly{};
    std::array<float, 4> mCapLengthDC{};
    std::array<std::vector<double>, 4> mUserDefinedValues;
    // Derived by setUp: the scalings' limits {min x, max x, min y, max y}, half caps, and
    // whether each axis (x, y) is numeric.
    std::array<double, 4> mScalingLimits{};
    std::array<float, 4> mHalfCapLengthDC{};
    std::array<bool, 2> mNumericAxis{true, true};
};
