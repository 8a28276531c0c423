#pragma once

#include "base/pzString.h"
#include "geometry/pzPoint2D.h"
#include "geometry/pzSize2D.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

// An axis-aligned rectangle: top-left corner and size, y growing downward (the bottom
// edge is top + height). Width and height are never negative except after scale() with a
// negative factor. Empty means both extents are 0; one zero extent alone is not empty.
class pzRect2D {
public:
    pzRect2D() = default;
    explicit pzRect2D(double side);
    pzRect2D(double width, double height);
    pzRect2D(double left, double top, double side);
    pzRect2D(double left, double top, double width, double height);
    pzRect2D(const pzPoint2D& topLeft, const pzSize2D& size);
    // The rectangle spanned by two corners given in any order.
    pzRect2D(const pzPoint2D& corner1, const pzPoint2D& corner2);

    double getLeft() const { return mLeft; }
    double getTop() const { return mTop; }
    double getWidth() const { return mWidth; }
    double getHeight() const { return mHeight; }
    double getRight() const { return mLeft + mWidth; }
    double getBottom() const { return mTop + mHeight; }
    double getMidX() const { return mLeft + 0.5 * mWidth; }
    double getMidY() const { return mTop + 0.5 * mHeight; }
    pzPoint2D getTopLeft() const { return {mLeft, mTop}; }
    pzPoint2D getBottomRight() const { return {getRight(), getBottom()}; }
    pzPoint2D getMidPoint() const { return {getMidX(), getMidY()}; }
    pzSize2D getSize() const { return {mWidth, mHeight}; }
    double getDiagonalSq() const { return mWidth * mWidth + mHeight * mHeight; }
    double getDiagonal() const;
    double getMaxDiameter() const;
    double getMinDiameter() const;

    void set(double left, double top, double width, double height);
    void set(const pzPoint2D& topLeft, const pzSize2D& size);
    void set(const pzPoint2D& corner1, const pzPoint2D& corner2);
    void setTopLeft(const pzPoint2D& topLeft) { setTopLeft(topLeft.getX(), topLeft.getY()); }
    void setTopLeft(double left, double top) { mLeft = left; mTop = top; }
    void setLeft(double left) { mLeft = left; }
    void setTop(double top) { mTop = top; }
    void setSize(const pzSize2D& size) { mWidth = size.getWidth(); mHeight = size.getHeight(); }
    void setSize(double width, double height);
    void setWidth(double width);
    void setHeight(double height);

    void translate(double dx, double dy) { mLeft += dx; mTop += dy; }
    // Move the edges inward by d on each side (outward for negative d). An extent that
    // would turn negative becomes 0 while the corner keeps its full move.
    void indent(double dx, double dy);
    void indent(double d) { indent(d, d); }
    void indentWidth(double dx);
    void indentHeight(double dy);
    // Scales about the centre; factors are taken as they come (no clamping).
    void scale(double sx, double sy);
    void reset() { set(0.0, 0.0, 0.0, 0.0); }

    bool isEmpty() const;
    bool isSquare() const;
    // Edges included.
    bool isWithin(const pzPoint2D& point) const;
    // True when the rectangles share at least one point (edge and corner contact count).
    bool doesIntersect(const pzRect2D& other) const;
    // The rectangle spanned by exactly two points; any other count answers false.
    bool doesIntersect(const std::vector<pzPoint2D>& corners) const;
    // True when this rectangle lies within the other one.
    bool doesEnclose(const pzRect2D& other) const;
    // Answers false: the point-list form of enclosure has no defined test.
    bool doesEnclose(const std::vector<pzPoint2D>& points) const;

    // Union; an empty operand's position is ignored.
    void add(const pzRect2D& other);
    // Intersection; separated or empty operands give (0, 0, 0, 0).
    void intersect(const pzRect2D& other);

    // Each field equal at machine precision; the point tolerance does not apply.
    bool operator==(const pzRect2D& other) const;
    bool operator!=(const pzRect2D& other) const { return !(*this == other); }

    pzString toString() const;
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                       std::int32_t indentLevel, const pzString& path) const;

private:
    void setEdges(double left, double top, double right, double bottom);

    double mLeft = 0.0;
    double mTop = 0.0;
    double mWidth = 0.0;
    double mHeight = 0.0;
};

} // namespace Trelvin
