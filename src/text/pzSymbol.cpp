/*
 * Places a symbol by its centre and derives its box from centre, offsets and dimension. The
 * setters that affect the box only store values and raise mDoRecalcBounds; the box getters and the
 * contains() tests go through refreshBounds(), which calls calculateBounds() when the flag is up.
 * That call also hands the box to the selection knobs, so knobs and box change together.
 * Transforms act on the centre alone, and pick() joins the box test with the symbol's own
 * contains() before it fills in the specs.
 */
#include "text/pzSymbol.h"

#include "text/pzBoundsBox.h"
#include "base/pzLogFile.h"
#include "base/pzString.h"
#include "errors/pzError.h"
#include "geometry/pzTransform2DOLD.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzObjectPick.h"
#include "graphics/pzSelectionKnobs.h"
#include "script/pzLimits.h"

#include <new>

pzSymbol::pzSymbol(const pzUserSettings* settings) : pzGObjectOLD(settings), mClassName(kClassName) {
    pzSymbol::setDefaults();
}

pzSymbol::~pzSymbol() = default;

// mBounds has no initial value in the class, so it is emptied here as well as marked for
// recalculation. The next read then gives a box of size zero at (0, 0).
void pzSymbol::resetPlacement() {
    mOrientation = 0.0f;
    mDoRecalcBounds = true;
    mWidth = mHeight = 0.0f;
    mXCenter = mYCenter = 0.0f;
    mXOffset = mYOffset = 0.0f;
    pzBoundsBox::setEmpty(mBounds);
}

void pzSymbol::setDefaults() {
    try {
        pzGObjectOLD::setDefaults();
    } catch (...) {
        setError(pzError::kOutOfMemory, mClassName + L"/setDefaults/1");
        // The placement keeps its old values when the base class fails.
        return;
    }
    resetPlacement();
}

// The values pass through the virtual getters and setters, so overrides in derived classes take
// part. The setters also raise the flag, and the box is computed afresh instead of being copied.
void pzSymbol::setPlacement(const pzSymbol& other) {
    float values[2];
    other.getDimension(values);
    setDimension(values);
    setCenter(other.getXCenter(), other.getYCenter());
    setOffsets(other.getXOffset(), other.getYOffset());
    setOrientation(other.getOrientation());
}

bool pzSymbol::setSymbolBase(const pzSymbol& other) {
    // The source's error is taken over before anything else, so a source in error passes on its
    // error and none of its other parts.
    setError(other.getError());
    if (isError())
        return false;
    setUserSettings(other.getUserSettings());
    setSelectionKnobs(other.getSelectionKnobs());
    setAppearance(other.getAppearance());
    setState(other.getState());
    setPlacement(other);
    return true;
}

// Nothing is written to the specs until both tests have passed, so a miss leaves their kind,
// appearance and state as they were. The box is tested first, and contains() is virtual, so a
// derived class can narrow the hit to its real shape.
bool pzSymbol::pick(pzObjectSpecs* specs) {
    if (!specs->contains(getBounds()))
        return false;
    if (!contains(specs->getXCursor(), specs->getYCursor()))
        return false;
    specs->setID(static_cast<std::int16_t>(getID()));
    specs->setObjectAppearance(getAppearance());
    specs->setObjectState(getState());
    return true;
}

void pzSymbol::drawSelectionKnobs(pzDevice_OLD* device) {
    if (!getIsVisible())
        return;
    // The knobs get their rectangle in calculateBounds(), so without this refresh they would be
    // drawn at the place the symbol had before its last move.
    refreshBounds();
    device->drawSelectionKnobs(getSelectionKnobs());
}

// ---- placement -----------------------------------------------------------------------

void pzSymbol::getDimension(float* out) const {
    out[0] = mWidth;
    out[1] = mHeight;
}

void pzSymbol::getCenter(float* out) const {
    out[0] = mXCenter;
    out[1] = mYCenter;
}

void pzSymbol::getOffsets(float* out) const {
    out[0] = mXOffset;
    out[1] = mYOffset;
}

void pzSymbol::setDimension(float width, float height) {
    mWidth = width;
    mHeight = height;
    mDoRecalcBounds = true;
}

void pzSymbol::setDimension(const float* wh) { setDimension(wh[0], wh[1]); }

void pzSymbol::setXCenter(float x) {
    mXCenter = x;
    mDoRecalcBounds = true;
}

void pzSymbol::setYCenter(float y) {
    mYCenter = y;
    mDoRecalcBounds = true;
}

void pzSymbol::setCenter(float x, float y) {
    mXCenter = x;
    mYCenter = y;
    mDoRecalcBounds = true;
}

void pzSymbol::setCenter(const float* xy) { setCenter(xy[0], xy[1]); }

void pzSymbol::setXOffset(float dx) {
    mXOffset = dx;
    mDoRecalcBounds = true;
}

void pzSymbol::setYOffset(float dy) {
    mYOffset = dy;
    mDoRecalcBounds = true;
}

void pzSymbol::setOffsets(float dx, float dy) {
    mXOffset = dx;
    mYOffset = dy;
    mDoRecalcBounds = true;
}

void pzSymbol::setOffsets(const float* d) { setOffsets(d[0], d[1]); }

// The flag stays down because getBoundsAt() does not use the angle.
void pzSymbol::setOrientation(float angle) { mOrientation = angle; }

// The offsets shift the centre of the box, and half the dimension lies on each side of it. With
// (10, 20), offsets (2, 0) and a dimension of 6 by 4, the box centre is (12, 20) and the box is
// {9, 18, 15, 22}.
void pzSymbol::getBoundsAt(float x, float y, float* out) const {
    const float cx = x + mXOffset;
    const float cy = y + mYOffset;
    out[2] = cx + mWidth * 0.5f;
    out[3] = cy + mHeight * 0.5f;
    out[1] = cy - mHeight * 0.5f;
    out[0] = cx - mWidth * 0.5f;
}

void pzSymbol::calculateBounds() {
    getBoundsAt(mXCenter, mYCenter, mBounds);
    getSelectionKnobs()->setRect(mBounds);
    mDoRecalcBounds = false;
}

// ---- transforms: the centre moves, nothing else --------------------------------------

void pzSymbol::transform(const pzTransform2DOLD* t) {
    float x = mXCenter;
    float y = mYCenter;
    // The transform works on local copies, so that the result goes through setCenter() and the box
    // is marked for recalculation.
    t->transform(1, &x, &y);
    setCenter(x, y);
}

void pzSymbol::translate(float dx, float dy) { setCenter(mXCenter + dx, mYCenter + dy); }

void pzSymbol::translate(float d, bool horizontal) {
    if (horizontal)
        setXCenter(mXCenter + d);
    else
        setYCenter(mYCenter + d);
}

// The symbol's centre circles the point (cx, cy); mOrientation does not change, so the symbol
// itself is not turned.
void pzSymbol::rotate(float angle, float cx, float cy) {
    pzTransform2DOLD rotation;
    rotation.setToRotation(angle, cx, cy);
    transform(&rotation);
}

void pzSymbol::rotate(float) {}

// The centre is mirrored at the line through x or y: with x = 10 a centre at 4 goes to 2 * 10 - 4
// = 16. For both axes both branches run. The offsets keep their sign, and the flag is raised by
// hand because the setters are bypassed.
void pzSymbol::flip(std::int16_t axis, float x, float y) {
    if (axis == pzTransform2DOLD::kFlipHorizontal || axis == pzTransform2DOLD::kFlipBothAxes)
        mXCenter = 2.0f * x - mXCenter;
    if (axis == pzTransform2DOLD::kFlipVertical || axis == pzTransform2DOLD::kFlipBothAxes)
        mYCenter = 2.0f * y - mYCenter;
    mDoRecalcBounds = true;
}

void pzSymbol::flip(std::int16_t) {}

// ---- the box -------------------------------------------------------------------------

float pzSymbol::getLeft() {
    refreshBounds();
    return mBounds[0];
}

float pzSymbol::getTop() {
    refreshBounds();
    return mBounds[1];
}

float pzSymbol::getWidth() {
    refreshBounds();
    return mBounds[2] - mBounds[0];
}

float pzSymbol::getHeight() {
    refreshBounds();
    return mBounds[3] - mBounds[1];
}

// The pointer leads to the cached box itself. Its contents change at a later recalculation, so a
// caller that needs the old box must copy it.
const float* pzSymbol::getBounds() {
    refreshBounds();
    return mBounds;
}

void pzSymbol::getBounds(float* out) {
    refreshBounds();
    for (int i = 0; i < 4; ++i)
        out[i] = mBounds[i];
}

void pzSymbol::getBoundsCenter(float* out) {
    refreshBounds();
    pzBoundsBox::center(mBounds, out);
}

// For a width of 20, setLeft(100) puts the centre at 110. With an x offset of 0 the box then
// starts at 100, with an offset of 3 at 103.
void pzSymbol::setLeft(float x) { setXCenter(x + mWidth * 0.5f); }

void pzSymbol::setTop(float y) { setYCenter(y + mHeight * 0.5f); }

// The centre stays, so both edges move: a box from 45 to 55 that gets a width of 20 runs from 40
// to 60.
void pzSymbol::setWidth(float w) {
    mWidth = w;
    mDoRecalcBounds = true;
}

void pzSymbol::setHeight(float h) {
    mHeight = h;
    mDoRecalcBounds = true;
}

bool pzSymbol::contains(float x, float y) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, x, y);
}

bool pzSymbol::contains(const float* r) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, r);
}

bool pzSymbol::contains(float x, float y, float w, float h) {
    refreshBounds();
    return pzBoundsBox::contains(mBounds, x, y, w, h);
}

// Being const, this does not refresh the box. The bounds written may be out of date, which the
// flag written after them shows.
void pzSymbol::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzSymbol");
    pzLogFile::write("float width,height:        ", mWidth, mHeight);
    pzLogFile::write("float xCenter,yCenter:     ", mXCenter, mYCenter);
    pzLogFile::write("float xOffset,yOffset:     ", mXOffset, mYOffset);
    pzLogFile::write("float orientation:         ", mOrientation);
    pzLogFile::write("float bounds[4]:           ", mBounds[0], mBounds[1], mBounds[2], mBounds[3]);
    pzLogFile::write("bool  doRecalcBounds:      ", mDoRecalcBounds);
    pzGObjectOLD::dump(indent, scope.getPath());
}
