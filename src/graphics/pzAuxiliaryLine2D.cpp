/*
 * Draws and edits a straight segment with two optional extension lines, leaving the geometry to
 * mSegment and the look to the border stroke, paint and shadow of the base class. The bounds are
 * cached in mSegment and worked out with the selection knobs, so readers go through getBounds or
 * refresh them first. Transforming, moving, rotating and flipping carry the symbols along, but the
 * extension points are absolute numbers that these calls do not touch. Errors stay in the object:
 * setDefaults and assign test isError between steps and stop at the first failure.
 */
#include "graphics/pzAuxiliaryLine2D.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzLineShape.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzStrokeOLD.h"
#include "script/pzAssign.h"
#include "text/pzSymbolArray.h"

#include <algorithm>
#include <memory>

pzAuxiliaryLine2D::pzAuxiliaryLine2D(const pzUserSettings* settings) : pzGObject2D(settings), className(kClassName) {
    setUserSettings(settings);
    setDefaults();
    // This test has to follow setDefaults, which makes the default stroke and paint and may
    // therefore record an out-of-memory error.
    pzAbandonIfError(*this, "pzAuxiliaryLine2D");
}

// Copies without calling setDefaults. An error in the source is taken over first and ends the
// copy, so such a line keeps its member initializers: no extensions and a tension factor of 0.
pzAuxiliaryLine2D::pzAuxiliaryLine2D(const pzAuxiliaryLine2D* other)
    : pzGObject2D(other->getUserSettings()), className(kClassName) {
    setError(other->getError());
    if (isError()) return;
    setUserSettings(other->getUserSettings());
    setSelectionKnobs(other->getSelectionKnobs());
    setAppearance(other->getAppearance());
    setState(other->getState());
    setSymbols(other->getSymbols());
    mSegment = other->mSegment;
    hasP1Extension = other->hasP1Extension;
    hasP2Extension = other->hasP2Extension;
    x1Extension = other->x1Extension;
    y1Extension = other->y1Extension;
    x2Extension = other->x2Extension;
    y2Extension = other->y2Extension;
    tensionFactor = other->tensionFactor;
}

pzAuxiliaryLine2D::~pzAuxiliaryLine2D() = default;

std::int32_t pzAuxiliaryLine2D::getID() const { return kAuxiliaryLine2D; }

void pzAuxiliaryLine2D::setDefaults() {
    pzGObject2D::setDefaults();
    mSegment.reset(0.0f, 0.0f, 1.0f, 1.0f);
    hasP1Extension = false;
    hasP2Extension = false;
    x1Extension = y1Extension = x2Extension = y2Extension = 0.0f;
    // The stroke and the paint are both allocated, so either step can fail. A failure returns at
    // once and leaves the tension factor and the knob setting as they were.
    setLineWidth(kDefaultWidth);
    if (isError()) return;
    setColor(4, kDefaultColor);
    if (isError()) return;
    tensionFactor = kDefaultTensionFactor;
    if (getSelectionKnobs() != nullptr) getSelectionKnobs()->setDoShowMidKnobs(false);
}

// ----- points and look -----

void pzAuxiliaryLine2D::getP1(float* p) const {
    p[0] = mSegment.x1;
    p[1] = mSegment.y1;
}

void pzAuxiliaryLine2D::getP2(float* p) const {
    p[0] = mSegment.x2;
    p[1] = mSegment.y2;
}

// Gives (0, 0) while the extension is off, so ask getHasP1Extension to tell that from a real point
// at the origin.
void pzAuxiliaryLine2D::getP1Extension(float* p) const {
    p[0] = x1Extension;
    p[1] = y1Extension;
}

void pzAuxiliaryLine2D::getP2Extension(float* p) const {
    p[0] = x2Extension;
    p[1] = y2Extension;
}

// The array forms go through the pair forms, so both take the same path into mSegment.
void pzAuxiliaryLine2D::setP1(const float* p) { setP1(p[0], p[1]); }
void pzAuxiliaryLine2D::setP1(float x, float y) { mSegment.setP1(x, y); }
void pzAuxiliaryLine2D::setP2(const float* p) { setP2(p[0], p[1]); }
void pzAuxiliaryLine2D::setP2(float x, float y) { mSegment.setP2(x, y); }

// Storing the point also switches the extension on, even for a point equal to P1. Only setDefaults
// switches it off again, and then both ends together.
void pzAuxiliaryLine2D::setP1Extension(const float* p) {
    x1Extension = p[0];
    y1Extension = p[1];
    hasP1Extension = true;
}

void pzAuxiliaryLine2D::setP2Extension(const float* p) {
    x2Extension = p[0];
    y2Extension = p[1];
    hasP2Extension = true;
}

void pzAuxiliaryLine2D::setLineWidth(float width) {
    std::unique_ptr<pzBasicStroke> stroke = pzTryMake<pzBasicStroke>(width);
    if (!stroke) {
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/setLineWidth/1");
        return;
    }
    // The local stroke is destroyed when this method returns, so setBorderStroke must not hold on
    // to this pointer. The same goes for the paint in setColor.
    setBorderStroke(stroke.get());
}

void pzAuxiliaryLine2D::setColor(std::int16_t count, const std::int16_t* components) {
    std::unique_ptr<pzBasicPaint> paint = pzTryMake<pzBasicPaint>(count, components);
    if (!paint) {
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/setColor/1");
        return;
    }
    setBorderPaint(paint.get());
}

// Stroke and paint are handed on even when null, whereas a null shape keeps the present tension
// factor.
void pzAuxiliaryLine2D::setLineStyle(const pzStrokeOLD* stroke, const pzPaintOLD* paint, const pzLineShape* shape) {
    setBorderStroke(stroke);
    setBorderPaint(paint);
    if (shape != nullptr) tensionFactor = shape->getTensionFactor();
}

// The line is reset even when there is no call to read. Otherwise the argument offset moves by 1
// and then by 2: from a starting offset of 3, the stroke is read at 3, the paint at 4 and the
// shadow at 6. The offset is not put back afterwards.
void pzAuxiliaryLine2D::assign(pzAssign* call) {
    setDefaults();
    if (call == nullptr || isError()) return;
    const std::int32_t n = call->getNumOfArguments();
    assignBorderStroke(call);
    if (isError()) return;
    call->moveArgumentOffset(1);
    assignBorderPaint(call);
    if (isError()) return;
    if (n > 6) {
        call->moveArgumentOffset(2);
        assignShadow(call);
    }
}

// ----- bounds and hit tests -----

void pzAuxiliaryLine2D::calculateBounds() { mSegment.calculate(getSelectionKnobs()); }

const float* pzAuxiliaryLine2D::getBounds() { return mSegment.getBounds(getSelectionKnobs()); }

// Copies the four numbers out, so the caller's array does not follow later changes of the line.
void pzAuxiliaryLine2D::getBounds(float* out) {
    const float* b = getBounds();
    std::copy(b, b + 4, out);
}

void pzAuxiliaryLine2D::getBoundsCenter(float* out) { mSegment.getBoundsCenter(getSelectionKnobs(), out); }

float pzAuxiliaryLine2D::getLeft() { return getBounds()[0]; }
float pzAuxiliaryLine2D::getTop() { return getBounds()[1]; }
// Bounds are left, top, right, bottom, so {10, 20, 40, 25} gives a width of 30 here and a height
// of 5 below.
float pzAuxiliaryLine2D::getWidth() { return getBounds()[2] - getBounds()[0]; }
float pzAuxiliaryLine2D::getHeight() { return getBounds()[3] - getBounds()[1]; }

bool pzAuxiliaryLine2D::contains(const float* rect) { return mSegment.boundsContain(getSelectionKnobs(), rect); }

bool pzAuxiliaryLine2D::contains(float x, float y, float w, float h) {
    // Turns position and size into edges: (10, 20, 30, 5) becomes {10, 20, 40, 25}.
    const float rect[4] = {x, y, x + w, y + h};
    return contains(rect);
}

bool pzAuxiliaryLine2D::contains(float x, float y) {
    // isOnSegment is not given the selection knobs that a recalculation takes, so the bounds are
    // brought up to date before it runs.
    refreshBounds();
    const pzStrokeOLD* stroke = getBorderStroke();
    // The stroke width goes into the hit test; without a stroke the width counts as 0.
    return mSegment.isOnSegment(x, y, stroke != nullptr ? stroke->getLineWidth() : 0.0f);
}

bool pzAuxiliaryLine2D::getSpecs(pzObjectSpecs* specs) { return pick(specs, getBounds()); }

// ----- geometry changes: P1, P2 and the symbols; the extension points stay -----

void pzAuxiliaryLine2D::transform(const pzTransform2DOLD* t) {
    mSegment.transform(t);
    // The symbols hold their own geometry and would stay behind if only the segment changed.
    if (getSymbols() != nullptr) getSymbols()->transform(t);
}

void pzAuxiliaryLine2D::translate(float dx, float dy) {
    mSegment.translate(dx, dy);
    if (getSymbols() != nullptr) getSymbols()->translate(dx, dy);
}

void pzAuxiliaryLine2D::translate(float d, bool horizontal) {
    mSegment.translate(d, horizontal);
    if (getSymbols() != nullptr) getSymbols()->translate(d, horizontal);
}

void pzAuxiliaryLine2D::rotate(float angle, float cx, float cy) {
    // The base class decides whether the angle calls for a rotation. When it does not, segment and
    // symbols both stay as they are.
    if (!doRotate(angle)) return;
    mSegment.rotate(angle, cx, cy);
    if (getSymbols() != nullptr) getSymbols()->rotate(angle, cx, cy);
}

void pzAuxiliaryLine2D::rotate(float angle) { rotate(angle, mSegment.getMidX(), mSegment.getMidY()); }

void pzAuxiliaryLine2D::flip(std::int16_t kind, float cx, float cy) {
    mSegment.flip(kind, cx, cy);
    if (getSymbols() != nullptr) getSymbols()->flip(kind, cx, cy);
}

void pzAuxiliaryLine2D::flip(std::int16_t kind) {
    // The midpoint is read before the segment changes, so the symbols are mirrored about the
    // centre the line had on entry.
    const float cx = mSegment.getMidX();
    const float cy = mSegment.getMidY();
    mSegment.flip(kind);
    if (getSymbols() != nullptr) getSymbols()->flip(kind, cx, cy);
}

// These four setters change the segment alone; unlike translate, they do not pass anything on to
// the symbols.
void pzAuxiliaryLine2D::setLeft(float x) { mSegment.setLeft(x); }
void pzAuxiliaryLine2D::setTop(float y) { mSegment.setTop(y); }
void pzAuxiliaryLine2D::setWidth(float w) { mSegment.setWidth(w); }
void pzAuxiliaryLine2D::setHeight(float h) { mSegment.setHeight(h); }

// ----- drawing -----

template <class DrawSegment>
void pzAuxiliaryLine2D::forEachSegment(DrawSegment drawSegment) const {
    // Each extension starts at its end of the main segment, so it moves at that end and stays
    // fixed at the other when the line is moved.
    if (hasP1Extension) drawSegment(mSegment.x1, mSegment.y1, x1Extension, y1Extension);
    drawSegment(mSegment.x1, mSegment.y1, mSegment.x2, mSegment.y2);
    if (hasP2Extension) drawSegment(mSegment.x2, mSegment.y2, x2Extension, y2Extension);
}

// The shadow goes first so that the line is painted over it.
void pzAuxiliaryLine2D::draw(pzDevice_OLD* device) {
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

// All three segments share the main segment's bounds, so a gradient runs over P1-P2 also
// on the extensions.
void pzAuxiliaryLine2D::drawShadowOnly(pzDevice_OLD* device) {
    // A line without a shadow returns here, so its symbols get no shadow pass either.
    if (device == nullptr || !getIsVisible() || !hasShadow()) return;
    if (hasBorder() && getBorderStroke() != nullptr) {
        const pzShadowOLD* shadow = getShadow();
        float shifted[4];
        // The box handed to the device is shifted like the shadow, and one box serves all the
        // segments.
        shadowBounds(getBounds(), shifted);
        const pzStrokeOLD* stroke = getBorderStroke();
        forEachSegment([&](float ax, float ay, float bx, float by) {
            device->drawLine2D(stroke, shadow, ax, ay, bx, by, shifted);
        });
    }
    // Outside the border test, so the symbols are drawn even when the line itself has no border or
    // stroke. drawWithoutShadow does the same.
    if (getSymbols() != nullptr) getSymbols()->drawShadowOnly(device);
}

void pzAuxiliaryLine2D::drawWithoutShadow(pzDevice_OLD* device) {
    if (device == nullptr || !getIsVisible()) return;
    if (hasBorder() && getBorderStroke() != nullptr) {
        // The bounds are read below straight from the field, which does not refresh itself, so
        // this calculation must come first.
        calculateBounds();
        const pzStrokeOLD* stroke = getBorderStroke();
        const pzPaintOLD* paint = getBorderPaint();
        const float* bounds = mSegment.bounds;
        forEachSegment([&](float ax, float ay, float bx, float by) {
            device->drawLine2D(stroke, paint, ax, ay, bx, by, bounds);
        });
    }
    if (getSymbols() != nullptr) getSymbols()->drawWithoutShadow(device);
}

void pzAuxiliaryLine2D::drawSelectionKnobs(pzDevice_OLD* device) { drawKnobs(device); }

void pzAuxiliaryLine2D::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0) return;
    const std::wstring path = pzLogFile::getNewPath(title, "pzAuxiliaryLine2D");
    pzLogFile::writeClassHeader(path, L"");
    pzLogFile::write(L"float x1, y1: ", mSegment.x1, mSegment.y1);
    pzLogFile::write(L"float x2, y2: ", mSegment.x2, mSegment.y2);
    pzLogFile::write(L"bool  hasP1Extension, hasP2Extension: ", hasP1Extension, hasP2Extension);
    pzLogFile::write(L"float x1Extension, y1Extension: ", x1Extension, y1Extension);
    pzLogFile::write(L"float x2Extension, y2Extension: ", x2Extension, y2Extension);
    pzLogFile::write(L"float tensionFactor: ", tensionFactor);
    // The dump is const and refreshes nothing, so the bounds written next can be out of date when
    // this flag is true.
    pzLogFile::write(L"bool  doRecalcBounds: ", mSegment.doRecalcBounds);
    pzLogFile::write(L"float bounds: ", mSegment.bounds[0], mSegment.bounds[1], mSegment.bounds[2],
                     mSegment.bounds[3]);
    pzGObject2D::dump(indent, path);
}
