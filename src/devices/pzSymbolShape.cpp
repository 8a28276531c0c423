/*
 * Turns a marker symbol's type, size, centre and stroke width into geometry that a device can
 * draw. The constructor settles the outline, the fill and cap flags and the paint rectangle,
 * sending the types it does not handle itself to setBar. The remaining queries are const and
 * derive paint rectangles, stroke growths and gradient points from that stored state. The y axis
 * runs downwards, so the top edge is y minus half the size.
 */
#include "devices/pzSymbolShape.h"

#include "text/pzBasicSymbol.h"

namespace {

// How far a stroked outline reaches past the shape's rectangle, in line widths: half a
// width for shapes with straight sides along the axes, more where a corner sticks out.
constexpr double kHalfWidth = 0.5;
// Half a width measured across a side that runs at 45 degrees is 0.5 * sqrt(2) = 0.707 widths
// along either axis.
constexpr double kDiamondGrowth = 0.707;
constexpr double kCircleGrowth = 0.55;
// The triangle is as high as its base is wide, so half its apex angle has a sine of 0.447. A
// mitred tip there reaches 0.5 / 0.447 = 1.118 widths past the vertex.
constexpr double kTriangleGrowthY = 1.118;

bool isTriangle(std::int16_t type) {
    return type == pzBasicSymbol::kDownTriangle || type == pzBasicSymbol::kUpTriangle ||
           type == pzBasicSymbol::kHollowDownTriangle || type == pzBasicSymbol::kHollowUpTriangle;
}

bool isDiamond(std::int16_t type) { return type == pzBasicSymbol::kDiamond || type == pzBasicSymbol::kHollowDiamond; }

} // namespace

// The bounds start as the symbol's square, and only setBar replaces them. For example, an up
// triangle of size 10 at (50, 50) gets the vertices (50, 45), (55, 55), (45, 55) in a square from
// (45, 45) to (55, 55).
pzSymbolShape::pzSymbolShape(std::int16_t type, float size, float x, float y, float lineWidth)
    : mType(type), mSize(size), mX(x), mY(y), mLineWidth(lineWidth), mBounds(x - size * 0.5f, y - size * 0.5f, size) {
    const float h = size * 0.5f;
    const float left = x - h;
    const float right = x + h;
    const float top = y - h;
    const float bottom = y + h;
    switch (type) {
    case pzBasicSymbol::kCross:
        setSegments({left, right, right, left}, {top, bottom, top, bottom});
        mHasFlatCaps = true;
        break;
    case pzBasicSymbol::kPlus:
        setSegments({x, x, left, right}, {top, bottom, y, y});
        mHasFlatCaps = true;
        break;
    case pzBasicSymbol::kBullet:
    case pzBasicSymbol::kCircle:
        // A circle stores no points; devices draw it from the centre and getRadius().
        mOutline = Outline::kCircle;
        mIsFilled = type == pzBasicSymbol::kBullet;
        break;
    case pzBasicSymbol::kSquare:
    case pzBasicSymbol::kHollowSquare:
        setPolygon({left, right, right, left}, {bottom, bottom, top, top});
        mIsSquare = true;
        mIsFilled = type == pzBasicSymbol::kSquare;
        break;
    case pzBasicSymbol::kDiamond:
    case pzBasicSymbol::kHollowDiamond:
        setPolygon({x, right, x, left}, {top, y, bottom, y});
        mIsFilled = type == pzBasicSymbol::kDiamond;
        break;
    case pzBasicSymbol::kDownTriangle:
    case pzBasicSymbol::kHollowDownTriangle:
        setPolygon({left, right, x}, {top, top, bottom});
        mIsFilled = type == pzBasicSymbol::kDownTriangle;
        break;
    case pzBasicSymbol::kUpTriangle:
    case pzBasicSymbol::kHollowUpTriangle:
        setPolygon({x, right, left}, {top, bottom, bottom});
        mIsFilled = type == pzBasicSymbol::kUpTriangle;
        break;
    // Besides the bars this also receives kNone and unknown types, which leave the outline at
    // kNone.
    default:
        setBar(type);
        break;
    }
}

void pzSymbolShape::setSegments(std::initializer_list<float> xs, std::initializer_list<float> ys) {
    mOutline = Outline::kSegments;
    mXs = xs;
    mYs = ys;
}

void pzSymbolShape::setPolygon(std::initializer_list<float> xs, std::initializer_list<float> ys) {
    mOutline = Outline::kPolygon;
    mXs = xs;
    mYs = ys;
}

// The bars: kHBar and kVBar are centred on the point, the one-sided bars start at it and
// run the whole size to one side. Their rectangle is the stroke's band along the bar.
void pzSymbolShape::setBar(std::int16_t type) {
    // A left bar of size 10 and line width 2 at (50, 20) runs from (40, 20) to (50, 20), and its
    // rectangle starts at (40, 19) and measures 10 by 2.
    const float s = mSize;
    const float h = s * 0.5f;
    const float w = mLineWidth;
    const float halfW = w * 0.5f;
    const float x = mX;
    const float y = mY;
    switch (type) {
    case pzBasicSymbol::kHBar:
        setSegments({x - h, x + h}, {y, y});
        mBounds.set(x - h, y - halfW, s, w);
        break;
    case pzBasicSymbol::kVBar:
        setSegments({x, x}, {y - h, y + h});
        mBounds.set(x - halfW, y - h, w, s);
        break;
    case pzBasicSymbol::kLeftBar:
        setSegments({x - s, x}, {y, y});
        mBounds.set(x - s, y - halfW, s, w);
        break;
    case pzBasicSymbol::kRightBar:
        setSegments({x, x + s}, {y, y});
        mBounds.set(x, y - halfW, s, w);
        break;
    case pzBasicSymbol::kTopBar:
        setSegments({x, x}, {y - s, y});
        mBounds.set(x - halfW, y - s, w, s);
        break;
    case pzBasicSymbol::kBottomBar:
        setSegments({x, x}, {y, y + s});
        mBounds.set(x - halfW, y, w, s);
        break;
    default:
        return;   // kNone and unknown types draw nothing
    }
    // Flat caps end the stroke exactly at the end points, so it fills the rectangle set above and
    // does not reach past it.
    mHasFlatCaps = true;
}

Trelvin::pzRect2D pzSymbolShape::getRasterBounds() const {
    if (mType != pzBasicSymbol::kBullet)
        return mBounds;
    const double side = static_cast<double>(mSize) + 1.0;
    return Trelvin::pzRect2D(mBounds.getLeft(), mBounds.getTop(), side, side);
}

double pzSymbolShape::getStrokeGrowthX() const {
    const double w = mLineWidth;
    // Sideways, a full width covers the mitred base corners, which reach about 0.81 widths out.
    // The other shapes grow equally on both axes and share the vertical value.
    if (isTriangle(mType))
        return w;
    return getStrokeGrowthY();
}

double pzSymbolShape::getStrokeGrowthY() const {
    const double w = mLineWidth;
    if (isTriangle(mType))
        return kTriangleGrowthY * w;
    if (isDiamond(mType))
        return kDiamondGrowth * w;
    if (mType == pzBasicSymbol::kCircle)
        return kCircleGrowth * w;
    if (mType == pzBasicSymbol::kCross || mType == pzBasicSymbol::kBullet || mIsSquare)
        return kHalfWidth * w;
    return 0.0;   // plus and bars: the paint rectangle already spans the stroke
}

void pzSymbolShape::getGradientPoints(std::vector<double>& xs, std::vector<double>& ys) const {
    // Both lists are emptied first, so a caller can take empty results as a sign that the shape
    // has no points of its own.
    xs.clear();
    ys.clear();
    if (isDiamond(mType) || isTriangle(mType)) {
        xs.assign(mXs.begin(), mXs.end());
        ys.assign(mYs.begin(), mYs.end());
        return;
    }
    if (mType != pzBasicSymbol::kPlus)
        return;
    // The plus stores segment pairs, not a ring, so its four tips are built here clockwise from
    // the top. Size 10 at (50, 50) gives (50, 45), (55, 50), (50, 55), (45, 50).
    const float h = mSize * 0.5f;
    xs = {mX, mX + h, mX, mX - h};
    ys = {mY - h, mY, mY + h, mY};
}

// The order starts at the top left, unlike a square's polygon, so the two lists do not match index
// by index.
void pzSymbolShape::getCorners(const Trelvin::pzRect2D& rect, std::vector<double>& xs, std::vector<double>& ys) {
    xs = {rect.getLeft(), rect.getRight(), rect.getRight(), rect.getLeft()};
    ys = {rect.getTop(), rect.getTop(), rect.getBottom(), rect.getBottom()};
}
