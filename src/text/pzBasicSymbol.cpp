/*
 * Keeps a marker's type and size, fills them and the stroke and paints from a script call, and
 * passes them to the device for drawing. draw() runs the shadow pass and then the body pass, both
 * through drawAt(), which tests visibility and adds the offsets. assign() resets the symbol, picks
 * a reader by the call's function and lets both readers share assignPaints(). The readers walk the
 * call's argument position step by step, so each move counts on the one before it.
 */
#include "text/pzBasicSymbol.h"

#include "graphics/pzConstruction.h"
#include "base/pzLogFile.h"
#include "base/pzMath.h"
#include "base/pzString.h"
#include "graphics/pzDevice_OLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"


namespace {
// Largest extent of each type as a multiple of its size: the diagonal of the square types
// turned by 45 degrees, the circle of equal area, the triangles' circumscribed extent.
float extentFactor(std::int16_t type) {
    // For a shape of area 1, 1.12838 is the diameter of the circle and 1.51967 the side of the
    // equilateral triangle; 1.41421 is the diagonal of the unit square. A type outside the list
    // has no extent.
    switch (type) {
    case pzBasicSymbol::kNone:
    case pzBasicSymbol::kSquare:
    case pzBasicSymbol::kPlus:
    case pzBasicSymbol::kHollowSquare:
    case pzBasicSymbol::kHBar:
    case pzBasicSymbol::kVBar:
    case pzBasicSymbol::kLeftBar:
    case pzBasicSymbol::kRightBar:
    case pzBasicSymbol::kTopBar:
    case pzBasicSymbol::kBottomBar: return 1.0f;
    case pzBasicSymbol::kCross:
    case pzBasicSymbol::kDiamond:
    case pzBasicSymbol::kHollowDiamond: return 1.41421f;
    case pzBasicSymbol::kBullet:
    case pzBasicSymbol::kCircle: return 1.12838f;
    case pzBasicSymbol::kDownTriangle:
    case pzBasicSymbol::kUpTriangle:
    case pzBasicSymbol::kHollowDownTriangle:
    case pzBasicSymbol::kHollowUpTriangle: return 1.51967f;
    default: return 0.0f;
    }
}
} // namespace

pzBasicSymbol::pzBasicSymbol(const pzUserSettings* settings) : pzSymbol(settings), mClassName(kClassName) {
    setUserSettings(settings);
    pzSymbol::setDefaults();
    resetBasic();
    setBorderStroke();
    setBorderPaint();
    setFillPaint();
    pzAbandonIfError(*this, "pzBasicSymbol");
}

pzBasicSymbol::pzBasicSymbol(const pzBasicSymbol& other)
    : pzSymbol(other.getUserSettings()), mClassName(kClassName) {
    set(other);
    pzAbandonIfError(*this, "pzBasicSymbol");
}

pzBasicSymbol::pzBasicSymbol(const pzBasicSymbol* other) : pzBasicSymbol(*other) {}

pzBasicSymbol::pzBasicSymbol(pzAssign* call) : pzSymbol(call->getUserSettings()), mClassName(kClassName) {
    assign(call);
    pzAbandonIfError(*this, "pzBasicSymbol");
}

pzBasicSymbol::~pzBasicSymbol() = default;

std::int32_t pzBasicSymbol::getID() const { return pzGObjectOLD::kBasicSymbol; }

// Unlike the arrow's reset, this one also sets the base's width and height, so a default symbol
// has a box of 7 by 7.
void pzBasicSymbol::resetBasic() {
    mType = kDefaultType;
    mSize = kDefaultSize;
    setWidth(mSize);
    setHeight(mSize);
}

void pzBasicSymbol::setDefaults() {
    pzSymbol::setDefaults();
    resetBasic();
}

void pzBasicSymbol::set(const pzBasicSymbol& other) {
    if (&other == this)
        return;
    if (!setSymbolBase(other))
        return;
    mType = other.mType;
    mSize = other.mSize;
}

void pzBasicSymbol::set(const pzBasicSymbol* other) {
    if (other == nullptr)
        setDefaults();
    else
        set(*other);
}

void pzBasicSymbol::setType(std::int16_t type) {
    // The unsigned comparison covers both ends of the range: -1 becomes 65535 and fails just as 19
    // does, and both give the default type, while 0 (no symbol) is kept.
    mType = static_cast<std::uint16_t>(type) <= static_cast<std::uint16_t>(kBottomBar) ? type : kDefaultType;
}

void pzBasicSymbol::setSize(float size) {
    mSize = Trelvin::pzMath::clamp(size, 0.0f, kMaxSymbolSize);
    setDimension(mSize, mSize);
}

// Relies on the hollow types being numbered without a gap, 8 to 12. A new hollow type outside that
// range would be treated as filled here and in assignPaints().
bool pzBasicSymbol::isHollow() const { return mType >= kCircle && mType <= kHollowUpTriangle; }

bool pzBasicSymbol::hasSymbol() const { return mType != kNone; }

// Example: a diamond of size 10 reaches 14.1421 across, a square of the same size 10.
float pzBasicSymbol::getMaxSize() const { return mSize * extentFactor(mType); }

bool pzBasicSymbol::getSpecs(pzObjectSpecs* specs) { return pick(specs); }

// ---- drawing: the device draws the shape from type, size and position -----------------

void pzBasicSymbol::draw(pzDevice_OLD* device) {
    drawShadowOnly(device);
    drawWithoutShadow(device);
}

void pzBasicSymbol::drawShadowOnly(pzDevice_OLD* device) { drawAt(device, getXCenter(), getYCenter(), true, false); }

void pzBasicSymbol::drawWithoutShadow(pzDevice_OLD* device) {
    drawAt(device, getXCenter(), getYCenter(), false, true);
}

// Takes the centre from the caller and changes nothing in the symbol, so one symbol can be drawn
// at many places. The symbol's own offsets still apply: x = 50 with an x offset of 3 draws at 53.
void pzBasicSymbol::drawAt(pzDevice_OLD* device, float x, float y, bool shadow, bool body) const {
    if (!getIsVisible() || mType == kNone)
        return;
    const float cx = x + getXOffset();
    const float cy = y + getYOffset();
    if (shadow && hasShadow())
        device->drawSymbol(getBorderStroke(), getShadow(), mType, mSize, cx, cy);
    if (body)
        device->drawSymbol(getBorderStroke(), getBorderPaint(), getFillPaint(), mType, mSize, cx, cy);
}

// ---- script reading ------------------------------------------------------------------

void pzBasicSymbol::assign(pzAssign* call) {
    setDefaults();
    switch (call->getFnIndex()) {
    case pzFunction::kAddSymbol: assignAddSymbol(call); break;
    case pzFunction::kSymbolStyle: assignSymbolStyle(call, true); break;
    case pzFunction::kCurveFittingSymbolStyle:
    case pzFunction::kMovingAverageSymbolStyle: assignSymbolStyle(call, false); break;
    default: break;
    }
    // A symbol of type none takes up no room, whatever size the call gave.
    if (!isError() && mType == kNone) {
        setWidth(0.0f);
        setHeight(0.0f);
    }
}

// Paint pair at the current position for outline and interior, then, for a filled type
// whose call gives one, a separate outline paint two positions on. False on an error.
bool pzBasicSymbol::assignPaints(pzAssign* call, bool returnFromBorderPaint) {
    assignBorderPaint(call);
    if (isError())
        return false;
    assignFillPaint(call);
    if (isError())
        return false;
    // The outline paint read here replaces the one taken from the shared pair. A hollow type shows
    // only its outline and keeps the shared paint.
    const std::int32_t at = call->getArgumentOffset() + 2;
    if ((call->isEmpty(at) && call->isEmpty(at + 1)) || isHollow())
        return true;
    call->moveArgumentOffset(2);
    assignBorderPaint(call);
    if (isError())
        return false;
    // Goes back to the shared pair, so that the caller can count its next move from there whether
    // or not a separate outline was given.
    if (returnFromBorderPaint)
        call->moveArgumentOffset(-2);
    return true;
}

void pzBasicSymbol::assignAddSymbol(pzAssign* call) {
    setBorderStroke();
    setBorderPaint();
    setFillPaint();
    if (isError())
        return;
    // From p on: centre at p and p + 1, type at p + 2, size at p + 3, stroke at p + 4, the shared
    // paint at p + 5 and a separate outline at p + 7.
    const std::int32_t p = call->getArgumentOffset();
    setCenter(call->getFloat(p), call->getFloat(p + 1));
    mType = call->getShort(p + 2, kDefaultType);
    mSize = call->getFloat(p + 3, kDefaultSize);
    call->moveArgumentOffset(4);
    assignBorderStroke(call);
    if (isError())
        return;
    call->moveArgumentOffset(1);
    if (!assignPaints(call, true))
        return;
    // assignPaints() has come back to p + 5, so four more positions lead to the shadow at p + 9,
    // the tenth argument when the centre comes first. Without that return the shadow would be read
    // two positions too far.
    if (call->getNumOfArguments() >= 10) {
        call->moveArgumentOffset(4);
        assignShadow(call);
    }
}

// The flag decides two things: whether the box follows the size, and whether the call's position
// returns to p. The moves are +2 to the stroke, +1 to the paints and -3 back. With the flag off
// the position stays at p + 3, or at p + 5 after a separate outline.
void pzBasicSymbol::assignSymbolStyle(pzAssign* call, bool styleSetsDimension) {
    const std::int32_t p = call->getArgumentOffset();
    mType = call->getShort(p, kDefaultType);
    mSize = call->getFloat(p + 1, kDefaultSize);
    if (styleSetsDimension) {
        setWidth(mSize);
        setHeight(mSize);
    }
    call->moveArgumentOffset(2);
    assignBorderStroke(call);
    if (isError())
        return;
    call->moveArgumentOffset(1);
    if (!assignPaints(call, styleSetsDimension))
        return;
    if (styleSetsDimension)
        call->moveArgumentOffset(-3);
}

void pzBasicSymbol::dump(std::int16_t indent, const std::wstring& title) const {
    if (indent == 0 || !pzLogFile::mDoDebug)
        return;
    const pzLogDumpScope scope(title, "pzBasicSymbol");
    pzLogFile::write("short type: ", mType);
    pzLogFile::write("float size: ", mSize);
    pzSymbol::dump(indent, scope.getPath());
}
