#pragma once

#include "graphics/pzGradientPaint.h"

#include <vector>

namespace Trelvin {
class pzPoint2D;
class pzRect2D;
}

// A gradient along a direction; angle in radians from +x towards +y (0 left to right,
// pi/2 top to bottom). A scalable angle is meant for a square and follows the proportions
// of the rectangle it fills.
class pzLinearGradient : public pzGradientPaint {
public:
    static constexpr const wchar_t* kClassName = L"pzLinearGradient";

    pzLinearGradient();
    pzLinearGradient(double angle, bool scalable);   // stored as given
    explicit pzLinearGradient(const pzLinearGradient* other);
    explicit pzLinearGradient(pzAssign* call);
    ~pzLinearGradient() override;

    std::int16_t getID() const override { return kLinearGradient; }
    void setDefaults() override;
    void dump(std::int16_t level, const std::wstring& path) const override;
    void assign(pzAssign* call) override;

    double getAngle() const { return mAngle; }
    bool getIsAngleScalable() const { return mIsAngleScalable; }
    void setAngle(double angle);                     // fmod(angle + 2 pi, 2 pi)
    void setIsAngleScalable(bool value) { mIsAngleScalable = value; }
    double getScaledAngle(double width, double height) const;
    double getScaledAngle(const Trelvin::pzRect2D& rect) const;
    // The gradient axis for a rectangle: offset 0 at start, offset 1 at end.
    void map(const Trelvin::pzRect2D& rect, Trelvin::pzPoint2D& start, Trelvin::pzPoint2D& end) const;
    pzColorOLD getColor(const Trelvin::pzRect2D& rect, const Trelvin::pzPoint2D& point) const;
    using pzGradientPaint::getColor;
    // Rewrites the offsets so that the ramp spans the points' extent; call it on a copy.
    void adjustOffsets(const std::vector<Trelvin::pzPoint2D>& points, const Trelvin::pzRect2D& rect);

private:
    double effectiveAngle(double width, double height) const;

    double mAngle = 0.0;
    bool mIsAngleScalable = true;
};
