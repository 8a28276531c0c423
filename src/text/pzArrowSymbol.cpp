/*
 * Builds an arrow head's outline from its length, width, inset, tip and angle and hands it to the
 * device as lines or a polygon. The head's values come from the setters, from another arrow, or
 * from a script call read by assign(). draw() runs the shadow pass before the body pass, so that
 * the body lies over its shadow, and both passes end in drawSymbol(). Errors met while reading or
 * drawing stay on the object; the constructors finish with a check that throws on them.
 */
#include "text/pzArrowSymbol.h"

#include "graphics/pzConstruction.h"
#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "base/pzString.h"
#include "errors/pzError.h"
#include "graphics/pzDevice_OLD.h"
#include "graphics/pzGObject2D.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include <cmath>
#include <vector>

namespace {
// Arguments after the placement of the arrow on its line: the line's shadow comes five
// positions on, and only a call with at least this many arguments carries one.
constexpr std::int32_t kShadowDistance = 5;
constexpr std::int32_t kMinArgumentsWithShadow = 13;
} // namespace

pzArrowSymbol::pzArrowSymbol(const pzUserSettings* settings) : pzSymbol(settings), mClassName(kClassName) {
    setUserSettings(settings);
    pzSymbol::setDefaults();
    resetHead();
    pzAbandonIfError(*this, "pzArrowSymbol");
}

pzArrowSymbol::pzArrowSymbol(const pzArrowSymbol& other)
    : pzSymbol(other.getUserSettings()), mClassName(kClassName) {
    set(other);
    pzAbandonIfError(*this, "pzArrowSymbol");
}

// Dereferences at once, so null is not allowed here, whereas set() takes null as a request for the
// defaults.
pzArrowSymbol::pzArrowSymbol(const pzArrowSymbol* other) : pzArrowSymbol(*other) {}

pzArrowSymbol::pzArrowSymbol(pzAssign* call) : pzSymbol(call->getUserSettings()), mClassName(kClassName) {
    assign(call);
    pzAbandonIfError(*this, "pzArrowSymbol");
}

pzArrowSymbol::~pzArrowSymbol() = default;

std::int32_t pzArrowSymbol::getID() const { return pzGObjectOLD::kArrowSymbol; }

// Writes the four head fields directly and leaves the base's width and height alone; only the
// setters carry a head value over to them.
void pzArrowSymbol::resetHead() {
    mHeadIsHollow = kDefaultHeadIsHollow;
    mHeadLength = kDefaultHeadLength;
    mHeadWidth = kDefaultHeadWidth;
    mHeadInset = kDefaultHeadInset;
}

void pzArrowSymbol::setDefaults() {
    pzSymbol::setDefaults();
    resetHead();
}

void pzArrowSymbol::set(const pzArrowSymbol& other) {
    if (&other == this)
        return;
    // The base is copied first; if that reports false, the head keeps the values it had.
    if (!setSymbolBase(other))
        return;
    mHeadLength = other.mHeadLength;
    mHeadWidth = other.mHeadWidth;
    mHeadInset = other.mHeadInset;
    mHeadIsHollow = other.mHeadIsHollow;
}

void pzArrowSymbol::set(const pzArrowSymbol* other) {
    if (other == nullptr)
        setDefaults();
    else
        set(*other);
}

// Sets the height to the length alone, which drops what a negative inset had added. Set the length
// before the inset: length 16, then inset -4 gives height 20, while the other order ends at 16.
void pzArrowSymbol::setHeadLength(float length) {
    mHeadLength = Trelvin::pzMath::clamp(length, 0.0f, kMaxHeadSize);
    setHeight(mHeadLength);
}

void pzArrowSymbol::setHeadWidth(float width) {
    mHeadWidth = Trelvin::pzMath::clamp(width, 0.0f, kMaxHeadSize);
    setWidth(mHeadWidth);
}

// A zero or positive inset lies within the head and leaves the height as it is. With length 16, an
// inset of -4 gives a height of 16 - (-4) = 20.
void pzArrowSymbol::setHeadInset(float inset) {
    mHeadInset = Trelvin::pzMath::clamp(inset, -kMaxHeadSize, kMaxHeadSize);
    if (inset < 0.0f)
        setHeight(mHeadLength - mHeadInset);   // a notch behind the base lengthens the head
}

void pzArrowSymbol::setHeadIsHollow(bool hollow) { mHeadIsHollow = hollow; }

float pzArrowSymbol::getMaxSize() const { return mHeadLength > mHeadWidth ? mHeadLength : mHeadWidth; }

bool pzArrowSymbol::getSpecs(pzObjectSpecs* specs) { return pick(specs); }

// ---- drawing -------------------------------------------------------------------------

void pzArrowSymbol::draw(pzDevice_OLD* device) {
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void pzArrowSymbol::drawShadowOnly(pzDevice_OLD* device) {
    if (getIsVisible() && hasShadow())
        drawSymbol(device, true, getXCenter(), getYCenter(), getOrientation());
}

void pzArrowSymbol::drawWithoutShadow(pzDevice_OLD* device) {
    if (getIsVisible())
        drawSymbol(device, false, getXCenter(), getYCenter(), getOrientation());
}

// The tip sits at (x, y); the head points along (sin angle, -cos angle), so angle 0 points
// up the page and the angle turns clockwise. The offsets play no part.
void pzArrowSymbol::drawSymbol(pzDevice_OLD* device, bool shadow, float x, float y, float angle) {
    const double epsilon = Trelvin::pzMath::kEpsilon;
    const float length = mHeadLength;
    const float width = mHeadWidth;
    const float inset = mHeadInset;
    // A head without width is drawn in neither pass, whatever its length.
    if (static_cast<double>(width) < epsilon)
        return;
    // Example: tip (100, 100), angle 0, length 16, width 8. Then s = 0 and c = -1, the middle of
    // the base is (100, 116), and the half width gives hx = -4, hy = 0. The base corners p1 and p3
    // below become (96, 116) and (104, 116).
    const float s = Trelvin::pzMath::sin(angle);
    const float c = -Trelvin::pzMath::cos(angle);
    const float baseX = std::fma(-s, length, x);
    const float baseY = std::fma(-c, length, y);
    const float hx = c * (width * 0.5f);
    const float hy = s * (width * -0.5f);
    try {
        // Without length the base falls on the tip, and the head shrinks to one stroke across the
        // line's end, in the example from (96, 100) to (104, 100).
        if (static_cast<double>(length) < epsilon) {
            if (shadow)
                device->drawLine2D(getBorderStroke(), getShadow(), x + hx, y + hy, x - hx, y - hy, nullptr);
            else
                device->drawLine2D(getBorderStroke(), getBorderPaint(), x + hx, y + hy, x - hx, y - hy, nullptr);
            return;
        }
        const float p1x = baseX + hx;
        const float p1y = baseY + hy;
        const float p3x = baseX - hx;
        const float p3y = baseY - hy;
        // With inset equal to length the four-corner outline would run out and back along the same
        // two edges and enclose no area, so a fill would have nothing to cover. The hollow flag
        // plays no part in this case.
        if (std::fabs(static_cast<double>(length) - static_cast<double>(inset)) < epsilon) {
            // The notch reaches the tip: an open head of two strokes.
            if (shadow) {
                device->drawLine2D(getBorderStroke(), getShadow(), p1x, p1y, x, y, nullptr);
                device->drawLine2D(getBorderStroke(), getShadow(), x, y, p3x, p3y, nullptr);
            } else {
                device->drawLine2D(getBorderStroke(), getBorderPaint(), p1x, p1y, x, y, nullptr);
                device->drawLine2D(getBorderStroke(), getBorderPaint(), x, y, p3x, p3y, nullptr);
            }
            return;
        }
        // The corners run tip, p1, notch, p3. The notch is the base's middle moved by the inset
        // towards the tip: in the example inset 4 puts it at (100, 112), inset 0 on the base at
        // (100, 116), which makes a plain triangle, and inset -4 behind it at (100, 120).
        const std::vector<float> xs = {x, p1x, std::fma(s, inset, baseX), p3x};
        const std::vector<float> ys = {y, p1y, std::fma(c, inset, baseY), p3y};
        if (mHeadIsHollow) {
            if (shadow)
                device->drawPolygon2D(getBorderStroke(), getShadow(), xs, ys, nullptr, true);
            else
                device->drawPolygon2D(getBorderStroke(), getBorderPaint(), xs, ys, nullptr, true);
        } else if (shadow) {
            device->fillPolygon2D(getShadow(), xs, ys, nullptr, pzGObject2D::kDefaultWinding);
        } else {
            device->fillPolygon2D(getFillPaint(), xs, ys, nullptr, pzGObject2D::kDefaultWinding);
        }
    } catch (...) {
        // Catches whatever the vectors or the device throw and records it under this one code.
        setError(pzError::kOutOfMemory, mClassName + L"/drawSymbol/1");
    }
}

// ---- script reading: the head's values follow the line's arrow placement -------------

void pzArrowSymbol::assign(pzAssign* call) {
    // The defaults come first, so a call of another function leaves a default arrow.
    setDefaults();
    const std::int32_t fn = call->getFnIndex();
    if (fn != pzFunction::kAddArrow && fn != pzFunction::kArrowStyle)
        return;
    // p stays fixed for the four head values, while the moves below shift the call's own position.
    // From p = 8 the stroke is read at 5, the paints at 6 and the shadow at 13, and the position
    // ends at 8 again. A return on an error leaves it where it stood.
    const std::int32_t p = call->getArgumentOffset();
    mHeadLength = call->getFloat(p + 1, kDefaultHeadLength);
    mHeadWidth = call->getFloat(p + 2, kDefaultHeadWidth);
    mHeadInset = call->getFloat(p + 3, kDefaultHeadInset);
    mHeadIsHollow = call->getBoolean(p + 4, kDefaultHeadIsHollow);
    // The head shares the line's stroke and paint, three and two positions back.
    call->moveArgumentOffset(-3);
    assignBorderStroke(call);
    if (isError())
        return;
    call->moveArgumentOffset(1);
    assignBorderPaint(call);
    if (isError())
        return;
    // A hollow head is only outlined, so it needs no fill paint; a filled one reads it at the
    // border paint's position.
    if (!mHeadIsHollow) {
        assignFillPaint(call);
        if (isError())
            return;
    }
    call->moveArgumentOffset(2);
    if (fn != pzFunction::kAddArrow || call->getNumOfArguments() < kMinArgumentsWithShadow)
        return;
    call->moveArgumentOffset(kShadowDistance);
    assignShadow(call);
    if (isError())
        return;
    call->moveArgumentOffset(-kShadowDistance);
}

void pzArrowSymbol::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzArrowSymbol");
    pzLogFile::write("float headLength:   ", mHeadLength);
    pzLogFile::write("float headWidth:    ", mHeadWidth);
    pzLogFile::write("float headInset:    ", mHeadInset);
    pzLogFile::write("bool  headIsHollow: ", mHeadIsHollow);
    pzSymbol::dump(indent, scope.getPath());
}
