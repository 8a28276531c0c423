#pragma once

#include "base/pzString.h"
#include "geometry/pzPoint2D.h"

#include <cstdint>

namespace Trelvin {

class pzRect2D;

// An elliptic arc, kept in two forms with a validity flag each:
//   rectangle form: box of the unrotated ellipse, start angle and signed arc angle;
//   endpoint form:  start and end point, radii, large-arc and sweep flags.
// Both share the x-axis rotation and the shape. Setting a member of one form makes it the
// only valid one; reading a member of the other converts once and keeps the result.
// Angles are radians, 0 at the top of the ellipse, growing clockwise with y downward.
class pzArc2D {
public:
    static constexpr std::int32_t kShapeOpen = 1;
    static constexpr std::int32_t kShapePie = 2;
    static constexpr std::int32_t kShapeChord = 3;

    pzArc2D() = default;
    pzArc2D(double left, double top, double width, double height, double startAngle, double arcAngle,
            double xAxisRotation, std::int32_t arcShape);
    pzArc2D(const pzPoint2D& startPoint, const pzPoint2D& endPoint, const pzPoint2D& radius, bool useLargeArc,
            bool doSweep, double xAxisRotation, std::int32_t arcShape);

    void setRect(const pzRect2D& rect);
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);
    void setStartAngle(double angle);
    void setArcAngle(double angle);

    void setStartPoint(const pzPoint2D& point);
    void setEndPoint(const pzPoint2D& point);
    void setRadius(const pzPoint2D& radius);
    void setUseLargeArc(bool useLargeArc);
    void setDoSweep(bool doSweep);

    void setXAxisRotation(double rotation) { mXAxisRotation = rotation; }
    void setArcShape(std::int32_t shape) { mArcShape = shape; }
    double getXAxisRotation() const { return mXAxisRotation; }
    std::int32_t getArcShape() const { return mArcShape; }

    double getLeft() const;
    double getTop() const;
    double getWidth() const;
    double getHeight() const;
    double getStartAngle() const;
    double getArcAngle() const;
    pzRect2D getRect() const;

    pzPoint2D getStartPoint() const;
    pzPoint2D getEndPoint() const;
    pzPoint2D getRadius() const;
    bool getUseLargeArc() const;
    bool getDoSweep() const;

    // Endpoint form to rectangle form; leaves the rectangle form invalid when the end
    // points nearly coincide or a radius is nearly 0.
    void convertToDefinition1() const;
    // Rectangle form to endpoint form; always succeeds.
    void convertToDefinition2() const;

    // Compares the parts that are valid in the left operand, then rotation and shape;
    // nothing is converted, so the result may depend on the operand order.
    bool operator==(const pzArc2D& other) const;
    bool operator!=(const pzArc2D& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

private:
    void useRectForm() { mHasArcDefinition1 = true; mHasArcDefinition2 = false; }
    void useEndpointForm() { mHasArcDefinition1 = false; mHasArcDefinition2 = true; }
    void ensureRectForm() const;
    void ensureEndpointForm() const;
    pzPoint2D pointAtAngle(double angle) const;

    // The form that is not the last one set is a cache, filled by the const readers.
    mutable bool mHasArcDefinition1 = false;
    mutable bool mHasArcDefinition2 = false;
    mutable double mLeft = 0.0;
    mutable double mTop = 0.0;
    mutable double mWidth = 0.0;
    mutable double mHeight = 0.0;
    mutable double mStartAngle = 0.0;
    mutable double mArcAngle = 0.0;
    mutable pzPoint2D mStartPoint;
    mutable pzPoint2D mEndPoint;
    mutable pzPoint2D mRadius;
    mutable bool mUseLargeArc = false;
    mutable bool mDoSweep = false;
    double mXAxisRotation = 0.0;
    std::int32_t mArcShape = kShapeOpen;
};

} // namespace Trelvin
