#pragma once

#include <cmath>

// An unevaluated sum of two doubles, about 106 significant bits. The normal equations of a
// tenth-order fit sum twentieth powers, whose cancellation loses the constant term in double
// and even in the 64-bit mantissa of an x86 long double.
struct pzDoubleDouble {
    double hi = 0.0;
    double lo = 0.0;

    constexpr pzDoubleDouble() = default;
    constexpr pzDoubleDouble(double v) : hi(v), lo(0.0) {}   // NOLINT: values enter as (v, 0)
    constexpr pzDoubleDouble(double h, double l) : hi(h), lo(l) {}

    double toDouble() const { return hi + lo; }

    static pzDoubleDouble twoSum(double a, double b) {
        const double s = a + b;
        const double bb = s - a;
        const double e = (a - (s - bb)) + (b - bb);
        return {s, e};
    }
    static pzDoubleDouble quickTwoSum(double a, double b) {
        const double s = a + b;
        return {s, b - (s - a)};
    }
    static pzDoubleDouble twoProduct(double a, double b) {
        const double p = a * b;
        return {p, std::fma(a, b, -p)};
    }

    friend pzDoubleDouble operator+(const pzDoubleDouble& a, const pzDoubleDouble& b) {
        pzDoubleDouble s = twoSum(a.hi, b.hi);
        const pzDoubleDouble t = twoSum(a.lo, b.lo);
        s.lo += t.hi;
        s = quickTwoSum(s.hi, s.lo);
        s.lo += t.lo;
        return quickTwoSum(s.hi, s.lo);
    }
    friend pzDoubleDouble operator-(const pzDoubleDouble& a) { return {-a.hi, -a.lo}; }
    friend pzDoubleDouble operator-(const pzDoubleDouble& a, const pzDoubleDouble& b) { return a + (-b); }
    friend pzDoubleDouble operator*(const pzDoubleDouble& a, const pzDoubleDouble& b) {
        pzDoubleDouble p = twoProduct(a.hi, b.hi);
        p.lo += a.hi * b.lo + a.lo * b.hi;
        return quickTwoSum(p.hi, p.lo);
    }
    friend pzDoubleDouble operator/(const pzDoubleDouble& a, const pzDoubleDouble& b) {
        // Two rounds of long division, each corrected with an exact product.
        const double q1 = a.hi / b.hi;
        pzDoubleDouble r = a - b * pzDoubleDouble(q1);
        const double q2 = r.hi / b.hi;
        r = r - b * pzDoubleDouble(q2);
        const double q3 = r.hi / b.hi;
        return pzDoubleDouble(quickTwoSum(q1, q2)) + pzDoubleDouble(q3);
    }
    pzDoubleDouble& operator+=(const pzDoubleDouble& b) { return *this = *this + b; }
    pzDoubleDouble& operator-=(const pzDoubleDouble& b) { return *this = *this - b; }
    pzDoubleDouble& operator*=(const pzDoubleDouble& b) { return *this = *this * b; }
};
