#pragma once

#include "geometry/pzPoint2D.h"
#include "graphics/pzGradientPaint.h"

namespace Trelvin {
class pzRect2D;
}

// A gradient by distance from a centre; centre and focal point are fractions of the
// rectangle it fills, the radius a fraction of half the diagonal unless it is scalable
// (then it reaches the farthest corner).
class pzRadialGradient : public pzGradientPaint {
public:
    static constexpr const wchar_t* kClassName = L"pzRadialGradient";
    static constexpr double kDefaultCenterPointX = 0.5;
    static constexpr double kDefaultCenterPointY = 0.5;
    static constexpr double kDefaultFocalPointX = 0.5;
    static constexpr double kDefaultFocalPointY = 0.5;
    static constexpr double kDefaultRadius = 1.0;

    pzRadialGradient();
    pzRadialGradient(const Trelvin::pzPoint2D& center, double radius, bool scalable);
    pzRadialGradient(const Trelvin::pzPoint2D& center, const Trelvin::pzPoint2D& focal, double radius,
                     bool scalable);
    explicit pzRadialGradient(const pzRadialGradient* other);
    explicit pzRadialGradient(pzAssign* call);
    ~pzRadialGradient() override;

    std::int16_t getID() const override { return kRadialGradient; }
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    void assign(pzAssign* call) override;

    const Trelvin::pzPoint2D& getCenterPoint() const { return mCenterPoint; }
    const Trelvin::pzPoint2D& getFocalPoint() const { return mFocalPoint; }
    double getRadius() const { return mRadius; }
    bool getIsRadiusScalable() const { return mIsRadiusScalable; }
    void setCenterPoint(const Trelvin::pzPoint2D& point) { mCenterPoint = point; }
    void setFocalPoint(const Trelvin::pzPoint2D& point) { mFocalPoint = point; }
    void setRadius(double radius) { mRadius = radius; }
    void setIsRadiusScalable(bool value) { mIsRadiusScalable = value; }
    double getScaledRadius(double width, double height) const;
    double getScaledRadius(const Trelvin::pzRect2D& rect) const;
    // Sets centre and focal point in device coordinates and answers the radius.
    double map(const Trelvin::pzRect2D& rect, Trelvin::pzPoint2D& center, Trelvin::pzPoint2D& focal) const;
    pzColorOLD getColor(const Trelvin::pzRect2D& rect, const Trelvin::pzPoint2D& point) const;
    using pzGradientPaint::getColor;

private:
    double deviceRadius(const Trelvin::pzRect2D& rect) const;

    Trelvin::pzPoint2D mCenterPoint{kDefaultCenterPointX, kDefaultCenterPointY};
    Trelvin::pzPoint2D mFocalPoint{kDefaultFocalPointX, kDefaultFocalPointY};
    double mRadius = kDefaultRadius;
    bool mIsRadiusScalable = true;
};
