#pragma once

#include "base/pzString.h"

#include <cstdint>

namespace Trelvin {

// A point, or a vector, of two double coordinates. Points compare with a small absolute
// tolerance per coordinate, so positions that went through different arithmetic still meet.
class pzPoint2D {
public:
    // Largest difference per coordinate at which two points still compare equal.
    static constexpr double kEqualityTolerance = 0.001;

    pzPoint2D() = default;
    pzPoint2D(double x, double y) : mX(x), mY(y) {}

    double getX() const { return mX; }
    double getY() const { return mY; }

    void set(double x, double y) { mX = x; mY = y; }
    void setX(double x) { mX = x; }
    void setY(double y) { mY = y; }

    void offset(double dx, double dy) { mX += dx; mY += dy; }
    void offsetX(double dx) { mX += dx; }
    void offsetY(double dy) { mY += dy; }

    pzPoint2D& operator+=(const pzPoint2D& other);
    pzPoint2D& operator-=(const pzPoint2D& other);

    // Equal when each coordinate differs by at most kEqualityTolerance; a NaN difference
    // makes the points unequal, so a NaN point equals nothing, itself included.
    bool operator==(const pzPoint2D& other) const;
    bool operator!=(const pzPoint2D& other) const { return !(*this == other); }

    double distance(const pzPoint2D& other) const;
    double distance(double x, double y) const;
    double distanceSq(const pzPoint2D& other) const;
    double distanceSq(double x, double y) const;
    // |dx| + |dy|: the cheap difference measure of the curve flattening and approximation.
    double errorDiff(const pzPoint2D& other) const;

    pzString toString() const;
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

private:
    double mX = 0.0;
    double mY = 0.0;
};

pzPoint2D operator+(const pzPoint2D& p, const pzPoint2D& q);
pzPoint2D operator-(const pzPoint2D& p, const pzPoint2D& q);
pzPoint2D operator*(double s, const pzPoint2D& p);
pzPoint2D operator*(const pzPoint2D& p, double s);
// Divides the scalar by each coordinate: (s / x, s / y). Not the mirror of p / s.
pzPoint2D operator/(double s, const pzPoint2D& p);
pzPoint2D operator/(const pzPoint2D& p, double s);

} // namespace Trelvin
