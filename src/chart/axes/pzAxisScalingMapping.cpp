#include "chart/axes/pzAxisScaling.h"

#include "base/pzMath.h"

#include <algorithm>
#include <cmath>

using Trelvin::pzMath;

namespace {
// The nearest a probability axis comes to 0 % and 100 %, where the quantile is infinite.
constexpr double kProbabilityClamp = 1e-12;

// The device position of a scaled value, in float as devices take it.
struct Placement {
    float minDC;
    float maxDC;
    double factor;
    double scaledStart;   // factor times the scaled lower limit
    bool reversed;
    float at(double scaled) const {
        const double offset = factor * scaled - scaledStart;
        return static_cast<float>(reversed ? maxDC - offset : minDC + offset);
    }
};

Placement placementOf(const pzAxisScaling& scaling, double scaledStart) {
    const double f = scaling.getFactor();
    return {scaling.getMinDC(), scaling.getMaxDC(), f, f * scaledStart, scaling.getDoReverseScaling()};
}
} // namespace

namespace {
// A rational approximation of the normal quantile with a relative error of about 1e-9: a
// thousandth of a device unit on an axis a million units long, so positions need no
// refinement. The library's inverse searches by bisection, far too slow for a whole series.
// The central part has no branch and no library call, so a loop over a series vectorises;
// the tails, below 2.425 % and above 97.575 %, take a second, scalar pass.
constexpr double kTail = 0.02425;

inline double probabilityOfPercent(double percent) {
    const double p = percent / 100.0;
    const double above = p < kProbabilityClamp ? kProbabilityClamp : p;
    return above > 1.0 - kProbabilityClamp ? 1.0 - kProbabilityClamp : above;
}

inline bool isInTail(double p) { return p < kTail || p > 1.0 - kTail; }

inline double centralQuantile(double p) {
    static constexpr double a[] = {-3.969683028665376e+01, 2.209460984245205e+02, -2.759285104469687e+02,
                                   1.383577518672690e+02,  -3.066479806614716e+01, 2.506628277459239e+00};
    static constexpr double b[] = {-5.447609879822406e+01, 1.615858368580409e+02, -1.556989798598866e+02,
                                   6.680131188771972e+01,  -1.328068155288572e+01};
    const double q = p - 0.5;
    const double r = q * q;
    return (((((a[0] * r + a[1]) * r + a[2]) * r + a[3]) * r + a[4]) * r + a[5]) * q /
           (((((b[0] * r + b[1]) * r + b[2]) * r + b[3]) * r + b[4]) * r + 1.0);
}

inline double tailQuantile(double p) {
    static constexpr double c[] = {-7.784894002430293e-03, -3.223964580411365e-01, -2.400758277161838e+00,
                                   -2.549732539343734e+00, 4.374664141464968e+00,  2.938163982698783e+00};
    static constexpr double d[] = {7.784695709101556e-03, 3.224671290700398e-01, 2.445134137142996e+00,
                                   3.754408661907416e+00};
    const bool lower = p < 0.5;
    const double t = std::sqrt(-2.0 * std::log(lower ? p : 1.0 - p));
    const double x = (((((c[0] * t + c[1]) * t + c[2]) * t + c[3]) * t + c[4]) * t + c[5]) /
                     ((((d[0] * t + d[1]) * t + d[2]) * t + d[3]) * t + 1.0);
    return lower ? x : -x;
}

inline double quantileOfPercent(double percent) {
    const double p = probabilityOfPercent(percent);
    return isInTail(p) ? tailQuantile(p) : centralQuantile(p);
}
} // namespace

double pzAxisScaling::probabilityQuantile(double percent) { return quantileOfPercent(percent); }

double pzAxisScaling::mapValueToPercent(double v) const {
    const double a = mMinDataUC;
    const double b = mMaxDataUC;
    double p = 0.0;
    if (a >= 0.0)
        p = (v - a) * 100.0 / (b - a);
    else if (b <= 0.0)
        p = (v - b) * 100.0 / (b - a);
    else if (b >= std::fabs(a))
        p = v * 100.0 / b;
    else
        p = v * -100.0 / a;
    return static_cast<float>(p);
}

double pzAxisScaling::mapValue(double v) const {
    switch (mType) {
    case kLinear: return mapLinear(v);
    case kPercent: return mapPercent(v);
    case kLogarithmic: return mapLogarithmic(v);
    case kExponential: return mapExponential(v);
    case kPower: return mapPower(v);
    case kProbability: return mapProbability(v);
    default: return static_cast<float>(v);
    }
}

void pzAxisScaling::mapValues(const std::vector<double>& in, std::vector<float>& out) const {
    switch (mType) {
    case kLinear: return mapLinear(in, out);
    case kPercent: return mapPercent(in, out);
    case kLogarithmic: return mapLogarithmic(in, out);
    case kExponential: return mapExponential(in, out);
    case kPower: return mapPower(in, out);
    case kProbability: return mapProbability(in, out);
    default: return;
    }
}

namespace {
// Maps every element through `scale` into the caller's vector, which the caller has sized.
template <class Scale>
void mapAll(const std::vector<double>& in, std::vector<float>& out, const Placement& place, Scale scale) {
    const std::size_t n = std::min(in.size(), out.size());
    for (std::size_t i = 0; i < n; ++i)
        out[i] = place.at(scale(in[i]));
}
} // namespace

double pzAxisScaling::mapLinear(double v) const { return placementOf(*this, mMinUC).at(v); }

void pzAxisScaling::mapLinear(const std::vector<double>& in, std::vector<float>& out) const {
    mapAll(in, out, placementOf(*this, mMinUC), [](double v) { return v; });
}

double pzAxisScaling::mapPercent(double v) const { return placementOf(*this, mMinUC).at(mapValueToPercent(v)); }

void pzAxisScaling::mapPercent(const std::vector<double>& in, std::vector<float>& out) const {
    mapAll(in, out, placementOf(*this, mMinUC), [this](double v) { return mapValueToPercent(v); });
}

double pzAxisScaling::mapLogarithmic(double v) const {
    const double lnBase = std::log(mBase);
    const Placement place = placementOf(*this, std::log(mMinUC) / lnBase);
    // A value without a logarithm sits at the lower end of the axis.
    if (v <= 0.0)
        return place.at(std::log(mMinUC) / lnBase);
    return place.at(std::log(v) / lnBase);
}

void pzAxisScaling::mapLogarithmic(const std::vector<double>& in, std::vector<float>& out) const {
    const double lnBase = std::log(mBase);
    const double s0 = std::log(mMinUC) / lnBase;
    const Placement place = placementOf(*this, s0);
    mapAll(in, out, place, [=](double v) { return v <= 0.0 ? s0 : std::log(v) / lnBase; });
}

double pzAxisScaling::mapExponential(double v) const {
    return placementOf(*this, std::pow(mBase, mMinUC)).at(std::pow(mBase, v));
}

void pzAxisScaling::mapExponential(const std::vector<double>& in, std::vector<float>& out) const {
    const double base = mBase;
    mapAll(in, out, placementOf(*this, std::pow(mBase, mMinUC)), [base](double v) { return std::pow(base, v); });
}

double pzAxisScaling::mapPower(double v) const { return placementOf(*this, std::pow(mMinUC, mPower)).at(std::pow(v, mPower)); }

void pzAxisScaling::mapPower(const std::vector<double>& in, std::vector<float>& out) const {
    const double power = mPower;
    mapAll(in, out, placementOf(*this, std::pow(mMinUC, mPower)), [power](double v) { return std::pow(v, power); });
}

double pzAxisScaling::mapProbability(double v) const {
    return placementOf(*this, probabilityQuantile(mMinUC)).at(probabilityQuantile(v));
}

void pzAxisScaling::mapProbability(const std::vector<double>& in, std::vector<float>& out) const {
    const Placement place = placementOf(*this, probabilityQuantile(mMinUC));
    const std::size_t n = std::min(in.size(), out.size());
    // The direction as a sign and a start rather than a choice per value keeps the loop
    // straight, so it vectorises; adding the negated offset is subtracting it, exactly.
    const double start = place.reversed ? place.maxDC : place.minDC;
    const double sign = place.reversed ? -1.0 : 1.0;
    for (std::size_t i = 0; i < n; ++i) {
        const double offset = place.factor * centralQuantile(probabilityOfPercent(in[i])) - place.scaledStart;
        out[i] = static_cast<float>(start + sign * offset);
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double p = probabilityOfPercent(in[i]);
        if (isInTail(p))
            out[i] = place.at(tailQuantile(p));
    }
}

bool pzAxisScaling::isWithinRange(double v) {
    const double p = mType == kPercent ? mapValueToPercent(v) : v;
    return mMinUC - pzMath::kEpsilon <= p && p <= mMaxUC + pzMath::kEpsilon;
}
