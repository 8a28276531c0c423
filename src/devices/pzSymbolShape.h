#pragma once

#include "geometry/pzRect2D.h"

#include <cstdint>
#include <vector>

// The geometry of a basic marker symbol (types 1 to 18 of pzBasicSymbol) as the devices
// draw it: its outline (segments, a circle or a closed polygon), whether it is filled,
// whether its segments take flat caps, and the rectangle that gradients and textures are
// placed on. Device-independent: every device that draws symbols reads the same shape.
class pzSymbolShape {
public:
    enum class Outline { kNone, kSegments, kCircle, kPolygon };

    // size: the side of the symbol's square (the length of a bar); (x, y): its centre;
    // lineWidth: the border stroke's width, which sizes the bars' rectangles.
    pzSymbolShape(std::int16_t type, float size, float x, float y, float lineWidth);

    Outline getOutline() const { return mOutline; }
    bool isDrawn() const { return mOutline != Outline::kNone; }
    bool isFilled() const { return mIsFilled; }           // bullet, square, diamond, the two filled triangles
    bool hasFlatCaps() const { return mHasFlatCaps; }     // cross, plus and the bars
    bool isSquare() const { return mIsSquare; }           // square and hollow square
    bool isCircle() const { return mOutline == Outline::kCircle; }

    // Segments: the end points of each segment as pairs (point 2k to point 2k + 1), in
    // drawing order. Polygon: the vertices in drawing order; a square starts at its
    // bottom-left corner and runs (L,B), (R,B), (R,T), (L,T).
    const std::vector<float>& getXs() const { return mXs; }
    const std::vector<float>& getYs() const { return mYs; }
    float getCenterX() const { return mX; }
    float getCenterY() const { return mY; }
    float getRadius() const { return mSize * 0.5f; }
    float getSize() const { return mSize; }

    // The rectangle that paints are placed on: the symbol's square, or for the bars the
    // stroke's band along the bar.
    const Trelvin::pzRect2D& getBounds() const { return mBounds; }

    // What a raster device needs beyond the outline: a bullet's paint rectangle is one
    // unit wider and taller than its square (same top-left corner); the growth of the
    // rectangle on the left/right and top/bottom sides when the outline is stroked, so that
    // a paint covers the whole stroke; and the points that place a linear gradient on
    // the shape (diamond, triangles and plus; empty for the others, circles use the corners
    // of the square turned with the gradient).
    Trelvin::pzRect2D getRasterBounds() const;
    double getStrokeGrowthX() const;
    double getStrokeGrowthY() const;
    void getGradientPoints(std::vector<double>& xs, std::vector<double>& ys) const;
    // The corners (left,top), (right,top), (right,bottom), (left,bottom) of a rectangle.
    static void getCorners(const Trelvin::pzRect2D& rect, std::vector<double>& xs, std::vector<double>& ys);

private:
    void setSegments(std::initializer_list<float> xs, std::initializer_list<float> ys);
    void setPolygon(std::initializer_list<float> xs, std::initializer_list<float> ys);
    void setBar(std::int16_t type);
    void setClosedShape(std::int16_t type);

    std::int16_t mType;
    float mSize;
    float mX;
    float mY;
    float mLineWidth;
    Outline mOutline = Outline::kNone;
    bool mIsFilled = false;
    bool mHasFlatCaps = false;
    bool mIsSquare = false;
    std::vector<float> mXs;
    std::vector<float> mYs;
    Trelvin::pzRect2D mBounds;
};
