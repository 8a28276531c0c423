#pragma once

#include "chart/overlays/pzDoubleDouble.h"
#include "errors/pzError.h"
#include "errors/pzErrorOwner.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzAxisManager;
class pzDataManager;
class pzLayerManager;
class pzLineStyle;
class pzSymbolStyle;
class pzUserSettings;

// One least-squares fit of one series (or, as a manager's first item, the settings for all
// series): its script settings, the series' values, the normal equations in double-double,
// the sampling range, the mapping to device coordinates and the layer of the drawn curve.
// Series indices count from 1; 0 marks the all-series item.
class pzCurveFittingItem : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzCurveFittingItem";
    static constexpr std::int16_t kNone = 0;
    static constexpr std::int16_t kLinear = 1;
    static constexpr std::int16_t kUserDefined = -1;
    static constexpr std::int16_t kPower = -2;
    static constexpr std::int16_t kExponential = -3;
    static constexpr std::int16_t kLogarithmic = -4;
    static constexpr std::int32_t kDefaultSeriesIndex = 0;
    static constexpr bool kDefaultDoSwitchAxes = false;
    static constexpr bool kDefaultDoExtrapolate = false;
    static constexpr bool kDefaultDoForceThruZero = false;
    // A pivot counts as zero only below both thresholds: the absolute one alone rejects
    // well-posed fits whose normal matrix is small throughout (x in [0, 1], x near 1e-5).
    static constexpr double kRelativePivotEpsilon = 1e-25;

    pzCurveFittingItem();
    ~pzCurveFittingItem() override;

    virtual void setUserSettings(const pzUserSettings* settings) { mUserSettings = settings; }
    virtual void setUp(const pzDataManager* data, const pzAxisManager* axes);
    virtual std::int16_t getType() const = 0;
    virtual bool setUpLayer(pzLayerManager* lm, bool horizontal) = 0;
    // Fits the current series without drawing: coefficients and correlation coefficient.
    virtual bool fit() = 0;
    virtual void setDefaults();
    virtual bool set(const pzCurveFittingItem* other);
    virtual bool assign(pzAssign* call);

    const pzUserSettings* getUserSettings() const { return mUserSettings; }
    std::int32_t getSeriesIndex() const { return mSeriesIndex; }
    bool getDoSwitchAxes() const { return mDoSwitchAxes; }
    bool getDoExtrapolate() const { return mDoExtrapolate; }
    bool getDoForceThruZero() const { return mDoForceThruZero; }
    virtual std::int32_t getNumOfItems() const;
    std::int32_t getNumOfCoefficients() const { return mNumOfCoefficients; }
    virtual std::int32_t getCoefficients(double* out) const = 0;
    virtual const double* getCoefficients() const = 0;
    double getCorrCoefficient() const { return mCorrCoefficient; }
    virtual double getMean(std::int32_t v) const;
    virtual double getValue(std::int32_t v, std::int32_t k) const;
    virtual void getXLimits(double* /*limits*/) const {}
    virtual void getYLimits(double* /*limits*/) const {}
    virtual bool isPolynomial() const { return false; }
    const pzLineStyle* getLineStyle() const { return mLineStyle.get(); }
    const pzSymbolStyle* getSymbolStyle() const { return mSymbolStyle.get(); }

    void setSeriesIndex(std::int32_t s) { mSeriesIndex = s; }
    void setDoSwitchAxes(bool v) { mDoSwitchAxes = v; }
    void setDoExtrapolate(bool v) { mDoExtrapolate = v; }
    void setDoForceThruZero(bool v) { mDoForceThruZero = v; }
    void setNumOfCoefficients(std::int32_t n) { mNumOfCoefficients = n; }
    // Kept within [-1, 1]; a NaN becomes -1.
    void setCorrCoefficient(double r);

    // The independent value index (x) and the dependent one (y).
    std::int32_t getXIndex() const { return mDoSwitchAxes ? 1 : 0; }
    std::int32_t getYIndex() const { return mDoSwitchAxes ? 0 : 1; }

    // Normal equations from the function-vector matrix F (n + 1 rows of m entries, the last
    // row the dependent values) into A (n rows of n + 1 entries, the last column the
    // right-hand side); then Gaussian elimination with partial pivoting into c.
    void setUpEquationSystem(const std::vector<pzDoubleDouble>& f, std::vector<pzDoubleDouble>& a) const;
    // The same sums one point at a time: row holds the point's n function values and then
    // its dependent value; a must start at zero. Adds to the upper triangle and the right-hand
    // side; mirrorEquationSystem completes the matrix once every point is in.
    void accumulateEquationSystem(const pzDoubleDouble* row, std::vector<pzDoubleDouble>& a) const;
    void mirrorEquationSystem(std::vector<pzDoubleDouble>& a) const;
    void solveEquationSystem(std::vector<pzDoubleDouble>& a, double* c);
    void calculateLimits(double* limits, bool horizontal) const;
    void mapPoint(double x, double y, float* point) const;
    bool isLinearScaling() const;
    void addPath(pzLayerManager* lm, const std::vector<float>& xs, const std::vector<float>& ys);
    // Samples f over limits with n points (x advanced by a running step) and draws the curve.
    template <class F>
    void sampleAndDraw(pzLayerManager* lm, const double* limits, std::int32_t n, bool horizontal, F f,
                       const std::wstring& location);

protected:
    std::wstring location(const std::wstring& head, const wchar_t* method, int number) const;
    void createDefaultLineStyle();
    double normalize(std::int32_t v, double value) const;
    double denormalize(std::int32_t v, double value) const;
    bool isDateTime(std::int32_t v) const;
    // The straight line l = a + b·u through the pairs, as {e^a, b} for the kinds that fit
    // ln y: fewer than two pairs or a single u value answer the not-enough-data error.
    bool fitLogLine(const std::vector<double>& u, const std::vector<double>& l, double* c, const std::wstring& head);
    // SSR/SST of ln y against ln f: the share of the variation of ln y that the line explains.
    void rateLogFit(const std::vector<double>& l, const std::vector<double>& lf);
    // Reset after copying an all-series item into a per-series one.
    const pzDataManager* getDataManager() const { return mDataManager; }

private:
    const pzUserSettings* mUserSettings = nullptr;
    const pzDataManager* mDataManager = nullptr;
    const pzAxisManager* mAxisManager = nullptr;
    std::unique_ptr<pzLineStyle> mLineStyle;
    std::unique_ptr<pzSymbolStyle> mSymbolStyle;
    std::int32_t mSeriesIndex = kDefaultSeriesIndex;
    bool mDoSwitchAxes = kDefaultDoSwitchAxes;
    bool mDoExtrapolate = kDefaultDoExtrapolate;
    bool mDoForceThruZero = kDefaultDoForceThruZero;
    std::int32_t mNumOfCoefficients = 0;
    double mCorrCoefficient = 0.0;
    mutable std::map<std::int32_t, std::array<double, 2>> mNormalizations;   // {scale, offset}
};

template <class F>
void pzCurveFittingItem::sampleAndDraw(pzLayerManager* lm, const double* limits, std::int32_t n, bool horizontal,
                                       F f, const std::wstring& location) {
    if (isError() || n < 2)
        return;
    try {
        std::vector<float> xs(static_cast<std::size_t>(n), 0.0f);
        std::vector<float> ys(static_cast<std::size_t>(n), 0.0f);
        double x = limits[0];
        const double step = (limits[1] - limits[0]) / static_cast<double>(n - 1);
        const bool exchange = mDoSwitchAxes != horizontal;
        for (std::size_t i = 0; i < xs.size(); ++i) {
            const double y = f(x);
            if (isError())
                return;
            float p[2];
            if (exchange)
                mapPoint(y, x, p);
            else
                mapPoint(x, y, p);
            xs[i] = p[0];
            ys[i] = p[1];
            x += step;
        }
        addPath(lm, xs, ys);
    } catch (...) {
        setError(pzError::kOutOfMemory, location);
    }
}
