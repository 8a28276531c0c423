/*
 * Keeps a shape as two parallel coordinate lists and works out its bounding box only when somebody
 * asks for it. Whatever moves points raises a stale flag, and the box getters recalculate first if
 * the flag is up. Transforms change the points and then hand the same change to the attached
 * symbols, so that both stay together. Drawing reads the box too, so it also brings the selection
 * knobs up to date. A derived class that edits mX or mY itself has to call markStale, or the old
 * box stays in use.
 */
#include "text/pzPointShape2D.h"

#include "text/pzBoundsBox.h"
#include "base/pzMath.h"
#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzCoordinateList.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzShadowOLD.h"
#include "script/pzAssign.h"
#include "script/pzLimits.h"
#include "text/pzSymbolArray.h"

#include <algorithm>

// mBounds has no initializer of its own, so it is emptied here before anything can read it.
pzPointShape2D::pzPointShape2D(const pzUserSettings* settings) : pzGObject2D(settings) { resetBounds(); }

pzPointShape2D::~pzPointShape2D() = default;

void pzPointShape2D::resetBounds() {
    pzBoundsBox::setEmpty(mBounds);
    mDoRecalcBounds = true;
}

// Takes over the error first: if the source is in error, nothing else is copied and the caller
// should stop. The final test also catches an error raised by the setters themselves.
bool pzPointShape2D::copyDrawableParts(const pzPointShape2D& other) {
    setError(other.getError());
    if (isError())
        return false;
    setUserSettings(other.getUserSettings());
    setSelectionKnobs(other.getSelectionKnobs());
    setAppearance(other.getAppearance());
    setState(other.getState());
    setSymbols(other.getSymbols());
    return !isError();
}

// Count must not exceed either list of the source, as the elements are read unchecked. The source
// must be another object, because clearing comes first and would empty it. Both reservations come
// before the first push, so an allocation that fails leaves two empty lists.
void pzPointShape2D::copyPointsAndBounds(const pzPointShape2D& other, std::size_t count) {
    mX.clear();
    mY.clear();
    mX.reserve(count);
    mY.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        mX.push_back(other.mX[i]);
        mY.push_back(other.mY[i]);
    }
    // The box and its stale flag travel together: a box that was out of date in the source is
    // recalculated in the copy as well.
    std::copy(other.mBounds, other.mBounds + 4, mBounds);
    mDoRecalcBounds = other.mDoRecalcBounds;
}

void pzPointShape2D::calculateBounds() {
    // The iterators below may be dereferenced only when both lists hold something. For x values 3,
    // 1, 5 and y values 2, 8, 4 the box becomes 1, 2, 5, 8.
    if (mX.empty() || mY.empty()) {
        resetBounds();
    } else {
        const auto [minX, maxX] = std::minmax_element(mX.begin(), mX.end());
        const auto [minY, maxY] = std::minmax_element(mY.begin(), mY.end());
        mBounds[0] = *minX;
        mBounds[1] = *minY;
        mBounds[2] = *maxX;
        mBounds[3] = *maxY;
    }
    getSelectionKnobs()->setRect(mBounds);
    // Cleared last because resetBounds raises the flag again in the empty case; an empty shape
    // would otherwise recalculate on every request.
    mDoRecalcBounds = false;
}

// ---- the box -------------------------------------------------------------------------

float pzPointShape2D::getLeft() {
    refreshBounds();
    return mBounds[0];
}

float pzPointShape2D::getTop() {
    refreshBounds();
    return mBounds[1];
}

float pzPointShape2D::getWidth() {
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float pzPointShape2D::getHeight() {
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

// The pointer leads into this object, so its values change with the next recalculation; the
// overload with an output array gives the caller a copy.
const float* pzPointShape2D::getBounds() {
    refreshBounds();
    return mBounds;
}

void pzPointShape2D::getBounds(float* out) {
    refreshBounds();
    std::copy(mBounds, mBounds + 4, out);
}

void pzPointShape2D::getBoundsCenter(float* out) {
    refreshBounds();
    pzBoundsBox::center(mBounds, out);
}

void pzPointShape2D::setLeft(float x) {
    pzCoordinateList::shiftTo(mX, x);
    markStale();
}

void pzPointShape2D::setTop(float y) {
    pzCoordinateList::shiftTo(mY, y);
    markStale();
}

bool pzPointShape2D::contains(float x, float y) {
    return pzBoundsBox::contains(mBounds, x, y);
}

bool pzPointShape2D::contains(const float* r) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, r);
}

bool pzPointShape2D::contains(float x, float y, float w, float h) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, x, y, w, h);
}

bool pzPointShape2D::getSpecs(pzObjectSpecs* specs) { return pick(specs, getBounds()); }

// Each step reads at the call's current argument offset, so the offset has to move past one item
// before the next is read: two arguments for a paint, one for the stroke.
void pzPointShape2D::assignLook(pzAssign* call, bool withFill, std::int32_t argumentsBeforeShadow) {
    if (withFill) {
        assignFillPaint(call);
        if (isError())
            return;
        call->moveArgumentOffset(2);
    }
    assignBorderStroke(call);
    if (isError())
        return;
    call->moveArgumentOffset(1);
    assignBorderPaint(call);
    // The number of arguments is that of the whole call, not of what is left, so the limit must
    // include those read before this method.
    if (isError() || call->getNumOfArguments() <= argumentsBeforeShadow)
        return;
    call->moveArgumentOffset(2);
    assignShadow(call);
}

bool pzPointShape2D::cutOutHollowSymbols() {
    pzSymbolArray* attached = getSymbols();
    if (attached == nullptr || !attached->hasHollows())
        return false;
    return attached->cutOut(mX, mY);
}

// ---- transforms: every point, then the attached symbols ------------------------------

void pzPointShape2D::transformPoints(const pzTransform2DOLD& t) {
    // The lists can differ in length; the shorter one sets the count, so that neither raw pointer
    // is read past its end.
    const auto count = static_cast<std::int32_t>(std::min(mX.size(), mY.size()));
    t.transform(count, mX.data(), mY.data());
    markStale();
}

void pzPointShape2D::transform(const pzTransform2DOLD* t) {
    // The transform is dereferenced here, so it must not be null.
    transformPoints(*t);
    if (pzSymbolArray* attached = getSymbols())
        attached->transform(t);
}

void pzPointShape2D::translate(float dx, float dy) {
    for (float& x : mX)
        x += dx;
    for (float& y : mY)
        y += dy;
    markStale();
    if (pzSymbolArray* attached = getSymbols())
        attached->translate(dx, dy);
}

void pzPointShape2D::translate(float d, bool horizontal) {
    for (float& v : horizontal ? mX : mY)
        v += d;
    markStale();
    if (pzSymbolArray* attached = getSymbols())
        attached->translate(d, horizontal);
}

void pzPointShape2D::rotate(float angle, float cx, float cy) {
    // When doRotate turns the angle down, the points and the symbols both stay as they are.
    if (!doRotate(angle))
        return;
    pzTransform2DOLD rotation;
    rotation.setToRotation(angle, cx, cy);
    transformPoints(rotation);
    if (pzSymbolArray* attached = getSymbols())
        attached->rotate(angle, cx, cy);
}

void pzPointShape2D::rotate(float angle) {
    float centre[2];
    // The centre is fetched before any point moves. It is the middle of the box, not the mean of
    // the points.
    getBoundsCenter(centre);
    rotate(angle, centre[0], centre[1]);
}

void pzPointShape2D::flip(std::int16_t axis, float cx, float cy) {
    if (axis == pzTransform2DOLD::kFlipHorizontal || axis == pzTransform2DOLD::kFlipBothAxes) {
        for (float& x : mX)
            x = 2.0f * cx - x;
    }
    if (axis == pzTransform2DOLD::kFlipVertical || axis == pzTransform2DOLD::kFlipBothAxes) {
        for (float& y : mY)
            y = 2.0f * cy - y;
    }
    markStale();
    if (pzSymbolArray* attached = getSymbols())
        attached->flip(axis, cx, cy);
}

void pzPointShape2D::flip(std::int16_t axis) {
    float centre[2];
    getBoundsCenter(centre);
    flip(axis, centre[0], centre[1]);
}

// ---- drawing: fill, border, then the attached symbols --------------------------------

void pzPointShape2D::draw(pzDevice_OLD* device) {
    // The shadow goes first so that the shape is painted over it.
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void pzPointShape2D::drawShadowOnly(pzDevice_OLD* device) {
    if (!getIsVisible() || !hasShadow())
        return;
    float box[4];
    // The points are passed unshifted; the shadow acts as the paint and gets a box of its own,
    // derived from the shape's.
    shadowBounds(getBounds(), box);
    const pzShadowOLD* shadow = getShadow();
    if (hasFill())
        device->fillPolygon2D(shadow, mX, mY, box, fillRule());
    if (hasBorder())
        device->drawPolygon2D(getBorderStroke(), shadow, mX, mY, box, closesOutline());
    if (pzSymbolArray* attached = getSymbols())
        attached->drawShadowOnly(device);
}

void pzPointShape2D::drawWithoutShadow(pzDevice_OLD* device) {
    if (!getIsVisible())
        return;
    const float* box = getBounds();
    if (hasFill())
        device->fillPolygon2D(getFillPaint(), mX, mY, box, fillRule());
    if (hasBorder())
        device->drawPolygon2D(getBorderStroke(), getBorderPaint(), mX, mY, box, closesOutline());
    if (pzSymbolArray* attached = getSymbols())
        attached->drawWithoutShadow(device);
}

void pzPointShape2D::drawSelectionKnobs(pzDevice_OLD* device) { drawKnobs(device); }
