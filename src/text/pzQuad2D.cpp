/*
 * Keeps a rectangle as four corner points in two parallel coordinate lists and reads such
 * rectangles from script calls. The constructors run create() first, because the corner setters
 * index the lists without checking their length. Each corner setter ends in markStale(), directly
 * or through setCorner(). For a script call, assign() restores the defaults and picks a reader by
 * the call's function index. The rectangle, frame and picture readers take position and size from
 * the first four arguments and move the argument offset past them before the rest is read.
 */
#include "text/pzQuad2D.h"

#include "graphics/pzConstruction.h"
#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "base/pzString.h"
#include "errors/pzError.h"
#include "graphics/pzCoordinateList.h"
#include "graphics/pzPaintOLD.h"
#include "graphics/pzTexturePaintOLD.h"
#include "io/pzImageOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <algorithm>


namespace {
// Extents up to this are degenerate: setting a width or height moves the far corners.
constexpr float kDegenerateExtent = 0.0001f;
constexpr std::size_t kCorners = 4;

// The spread is the largest value minus the smallest, whichever corners hold them: {5, 5, 5, 5}
// gives 0 and is degenerate, {0, 1, 1, 0} gives 1 and is not. The list must hold at least one
// value, since both iterators are dereferenced.
bool isDegenerate(const std::vector<float>& values) {
    const auto [low, high] = std::minmax_element(values.begin(), values.end());
    return *high - *low <= kDegenerateExtent;
}

// The range is tested while n is still signed, because a negative n cast to size_t would become a
// huge index. The 0 returned for a bad n cannot be told from a corner that lies at 0.
float cornerOf(const std::vector<float>& values, std::int32_t n) {
    return n >= 0 && n < static_cast<std::int32_t>(kCorners) ? values[static_cast<std::size_t>(n)] : 0.0f;
}
} // namespace

pzQuad2D::pzQuad2D(const pzUserSettings* settings) : pzPointShape2D(settings), mClassName(kClassName) {
    setUserSettings(settings);
    create();
    pzAbandonIfError(*this, "pzQuad2D");
    pzQuad2D::setDefaults();
}

pzQuad2D::pzQuad2D(pzAssign* call) : pzPointShape2D(call->getUserSettings()), mClassName(kClassName) {
    setUserSettings(call->getUserSettings());
    create();
    pzAbandonIfError(*this, "pzQuad2D");
    // No check follows the reading, so the caller has to look at the error of the finished object.
    assign(call);
}

pzQuad2D::pzQuad2D(const pzQuad2D& other) : pzPointShape2D(other.getUserSettings()), mClassName(kClassName) {
    create();
    pzAbandonIfError(*this, "pzQuad2D");
    set(other);
    // This second check covers errors that arise during the copy, while the first one covers only
    // the making of the corners.
    pzAbandonIfError(*this, "pzQuad2D");
}

pzQuad2D::pzQuad2D(const pzQuad2D* other) : pzQuad2D(*other) {}

pzQuad2D::~pzQuad2D() = default;

std::int32_t pzQuad2D::getID() const { return pzGObjectOLD::kQuad2D; }

// The unit square, so that every rectangle always has its four corners.
void pzQuad2D::create() {
    try {
        // In the order P1 to P4 these are (0, 1), (1, 1), (1, 0) and (0, 0), the same corners that
        // setRect(0, 0, 1, 1) gives.
        mX = {0.0f, 1.0f, 1.0f, 0.0f};
        mY = {1.0f, 1.0f, 0.0f, 0.0f};
    } catch (...) {
        // A failed allocation becomes an error on the shape, which the constructors test right
        // after create().
        setError(pzError::kOutOfMemory, mClassName + L"/create/1");
    }
    markStale();
}

void pzQuad2D::setDefaults() {
    try {
        pzGObject2D::setDefaults();
    } catch (...) {
        setError(pzError::kOutOfMemory, mClassName + L"/setDefaults/1");
    }
}

// ---- corners -------------------------------------------------------------------------

float pzQuad2D::getNthX(std::int32_t n) const { return cornerOf(mX, n); }

float pzQuad2D::getNthY(std::int32_t n) const { return cornerOf(mY, n); }

void pzQuad2D::getNthPoint(std::int32_t n, float* xy) const {
    xy[0] = getNthX(n);
    xy[1] = getNthY(n);
}

// n is not checked here; the four callers pass the constants 0 to 3.
void pzQuad2D::setCorner(std::size_t n, float x, float y) {
    mX[n] = x;
    mY[n] = y;
    markStale();
}

void pzQuad2D::setP1(float x, float y) { setCorner(0, x, y); }

void pzQuad2D::setP2(float x, float y) { setCorner(1, x, y); }

void pzQuad2D::setP3(float x, float y) { setCorner(2, x, y); }

void pzQuad2D::setP4(float x, float y) { setCorner(3, x, y); }

// y is the top edge and y + h the bottom one: setRect(2, 3, 8, 5) gives P1 (2, 8), P2 (10, 8), P3
// (10, 3) and P4 (2, 3).
void pzQuad2D::setRect(float x, float y, float w, float h) {
    setP1(x, y + h);
    setP2(x + w, y + h);
    setP3(x + w, y);
    setP4(x, y);
}

void pzQuad2D::setRect(const float* r) {
    setP1(r[0], r[3]);
    setP2(r[2], r[3]);
    setP3(r[2], r[1]);
    setP4(r[0], r[1]);
}

// xs must hold four values in the order P1 to P4. Nothing checks that they form an upright
// rectangle.
void pzQuad2D::setX(const float* xs) {
    for (std::size_t i = 0; i < kCorners; ++i)
        mX[i] = xs[i];
    markStale();
}

void pzQuad2D::setY(const float* ys) {
    for (std::size_t i = 0; i < kCorners; ++i)
        mY[i] = ys[i];
    markStale();
}

void pzQuad2D::set(float x, float y, float w, float h) {
    setDefaults();
    setRect(x, y, w, h);
}

// The edges are turned into a size: {2, 3, 10, 8} is passed on as (2, 3, 8, 5), and setRect() adds
// the size back to reach the right and bottom edges.
void pzQuad2D::set(const float* r) { set(r[0], r[1], r[2] - r[0], r[3] - r[1]); }

void pzQuad2D::set(const float* xs, const float* ys) {
    setDefaults();
    setX(xs);
    setY(ys);
}

void pzQuad2D::set(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4) {
    setDefaults();
    setP1(x1, y1);
    setP2(x2, y2);
    setP3(x3, y3);
    setP4(x4, y4);
}

void pzQuad2D::set(const pzQuad2D& other) {
    if (&other == this)
        return;
    // A failed copy of the drawable parts ends the whole copy, so the source's corners are not
    // taken over.
    if (!copyDrawableParts(other))
        return;
    copyPointsAndBounds(other, kCorners);
}

void pzQuad2D::set(const pzQuad2D* other) {
    if (other == nullptr)
        setDefaults();
    else
        set(*other);
}

void pzQuad2D::setWidth(float w) {
    if (isDegenerate(mX) || !pzCoordinateList::scaleTo(mX, w)) {
        // Each right corner is placed from the left corner of its own side, P2 from P1 and P3 from
        // P4. With mX at {5, 5, 5, 5} and a width of 10 the result is {5, 15, 15, 5}.
        mX[1] = mX[0] + w;
        mX[2] = mX[3] + w;
    }
    markStale();
}

void pzQuad2D::setHeight(float h) {
    if (isDegenerate(mY) || !pzCoordinateList::scaleTo(mY, h)) {
        // The top corners P4 and P3 stay, and the bottom corners P1 and P2 are placed h below
        // them.
        mY[0] = mY[3] + h;
        mY[1] = mY[2] + h;
    }
    markStale();
}

// ---- script reading ------------------------------------------------------------------

void pzQuad2D::assign(pzAssign* call) {
    setDefaults();
    switch (call->getFnIndex()) {
    case pzFunction::kAddRect: assignRect(call); break;
    case pzFunction::kAddFrame: assignFrame(call); break;
    case pzFunction::kAddPicture: assignPicture(call); break;
    case pzFunction::kBackground:
    case pzFunction::kChartBackground:
    case pzFunction::kTitleBackground:
    case pzFunction::kLegendBackground: assignBackground(call); break;
    case pzFunction::kBackgroundPict:
    case pzFunction::kChartBackgroundPict: assignFillPaint(call); break;
    default: break;
    }
}

// The script's width and height count the pixels covered, so the far edges lie one less
// away from the near ones.
void pzQuad2D::assignRect(pzAssign* call) {
    setFillPaint();
    // The error has to be tested before set(), which starts from the defaults and clears it.
    if (isError())
        return;
    // For x = 5 and a width of 10 the right edge becomes 5 + 9 = 14, and the pixels 5 to 14 are
    // ten.
    const std::int32_t o = call->getArgumentOffset();
    set(call->getFloat(o), call->getFloat(o + 1), call->getFloat(o + 2) - 1.0f, call->getFloat(o + 3) - 1.0f);
    call->moveArgumentOffset(4);
    assignLook(call, true, 9);
}

void pzQuad2D::assignFrame(pzAssign* call) {
    setBorderStroke();
    setBorderPaint();
    if (isError())
        return;
    const std::int32_t o = call->getArgumentOffset();
    set(call->getFloat(o), call->getFloat(o + 1), call->getFloat(o + 2) - 1.0f, call->getFloat(o + 3) - 1.0f);
    call->moveArgumentOffset(4);
    assignLook(call, false, 7);
}

void pzQuad2D::assignPicture(pzAssign* call) {
    const std::int32_t o = call->getArgumentOffset();
    const float x = Trelvin::pzMath::round(call->getFloat(o));
    const float y = Trelvin::pzMath::round(call->getFloat(o + 1));
    // The paint arguments follow the four placement arguments, so the offset moves first. The size
    // is still read through o, which keeps the old offset.
    call->moveArgumentOffset(4);
    assignFillPaint(call);
    if (isError())
        return;
    const pzPaintOLD* paint = getFillPaint();
    // The cast is valid only for a texture paint, so the kind is tested before it. Any other
    // paint, or none, leaves the image null and ends in the error below.
    pzImageOLD* image = paint != nullptr && paint->getID() == pzPaintOLD::kTexture
                            ? static_cast<const pzTexturePaintOLD*>(paint)->getImage()
                            : nullptr;
    if (image == nullptr) {
        setError(pzError::kOutOfMemory, mClassName + L"/assignAddPicture/1");
        return;
    }
    float size[2];
    for (std::int32_t i = 0; i < 2; ++i) {
        const std::int32_t at = o + 2 + i;
        // Width and height are decided separately. With a width of 50, an empty height and an
        // image of 80 by 60, the rectangle is 50 by 60; the proportions are not kept.
        if (!call->isEmpty(at)) {
            size[i] = call->getFloat(at);
            continue;
        }
        size[i] = static_cast<float>(i == 0 ? image->getWidth() : image->getHeight());
        if (image->isError()) {
            setError(image->getError());
            return;
        }
    }
    // Only the corners are set here, because set() would go back to the defaults after the fill
    // paint has been read.
    setRect(x, y, size[0], size[1]);
}

void pzQuad2D::assignBackground(pzAssign* call) { assignLook(call, true, 5); }

void pzQuad2D::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzQuad2D");
    pzLogFile::write("vector<float> mX: ", mX);
    pzLogFile::write("vector<float> mY: ", mY);
    pzLogFile::write("bool  mDoRecalcBounds: ", mDoRecalcBounds);
    pzLogFile::write("float mBounds[4]: ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    pzGObject2D::dump(indent, scope.getPath());
}
