/*
 * Holds a shadow's paint, offsets and blur radius and keeps them consistent with its error state.
 * The set methods and assign restore the defaults first and then overwrite them, so an early
 * return leaves defaults in whatever was not reached. A paint comes in as a copy or is built from
 * a script call, and a failure to make it is recorded as the shadow's own error. The constructors
 * go through the same methods and turn such an error into an exception.
 */
#include "graphics/pzShadowOLD.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzTexturePaintOLD.h"
#include "script/pzAssign.h"

namespace {
// A paint argument of this many items or more is a gradient array.
constexpr std::int32_t kMinGradientItems = 5;
constexpr std::int16_t kLinearKind = 1;
constexpr std::int16_t kRadialKind = 2;
} // namespace

pzShadowOLD::pzShadowOLD() : className(kClassName)
{
    // An error left by the base class has to be caught here, because setDefaults calls resetError
    // and would wipe it out.
    pzAbandonIfError(*this, "pzShadowOLD");
    setDefaults();
    pzAbandonIfError(*this, "pzShadowOLD");
}

// The delegated constructor has finished by the time set runs, so the object counts as built: if
// the check below throws, the destructor runs and frees the paint.
pzShadowOLD::pzShadowOLD(const pzPaintOLD* newPaint, float x, float y, float blur) : pzShadowOLD()
{
    set(newPaint, x, y, blur);
    pzAbandonIfError(*this, "pzShadowOLD");
}

pzShadowOLD::pzShadowOLD(const pzPaintOLD* newPaint, float x, float y) : pzShadowOLD()
{
    set(newPaint, x, y);
    pzAbandonIfError(*this, "pzShadowOLD");
}

pzShadowOLD::pzShadowOLD(const pzPaintOLD* newPaint) : pzShadowOLD()
{
    set(newPaint, kDefaultOffset, kDefaultOffset);
    pzAbandonIfError(*this, "pzShadowOLD");
}

// A null other gives the default shadow; another shadow that is in error makes this constructor
// throw.
pzShadowOLD::pzShadowOLD(const pzShadowOLD* other) : pzShadowOLD()
{
    set(other);
    pzAbandonIfError(*this, "pzShadowOLD");
}

pzShadowOLD::pzShadowOLD(pzAssign* call) : pzShadowOLD()
{
    assign(call);
    pzAbandonIfError(*this, "pzShadowOLD");
}

pzShadowOLD::~pzShadowOLD() = default;

bool pzShadowOLD::hasShadow() const { return paint != nullptr && !paint->isTransparent(); }

// out needs room for two floats, x first.
void pzShadowOLD::getOffsets(float* out) const
{
    out[0] = xOffset;
    out[1] = yOffset;
}

bool pzShadowOLD::isDimmed() const { return paint != nullptr && paint->isDimmed(); }

bool pzShadowOLD::isHilited() const { return paint != nullptr && paint->isHilited(); }

std::int16_t pzShadowOLD::getStateFlag() const
{
    return paint != nullptr ? paint->getStateFlag() : pzAppearanceOLD::kUndefined;
}

void pzShadowOLD::setDefaults()
{
    // The error is reset before createPaint, so that an out of memory error set there survives.
    resetError();
    xOffset = kDefaultOffset;
    yOffset = kDefaultOffset;
    blurRadius = kDefaultBlurRadius;
    createPaint();
}

void pzShadowOLD::set(const pzShadowOLD* other)
{
    // Copying onto itself must stop here, as setDefaults would replace the very paint that is to
    // be copied.
    if (other == this)
        return;
    setDefaults();
    if (other == nullptr)
        return;
    // The other shadow's error is taken over as well, and this shadow then stays at its default
    // values.
    setError(other->getError());
    if (isError())
        return;
    // The paint goes first, so a failed copy leaves the default offsets and blur radius.
    setPaint(other->paint.get());
    if (isError())
        return;
    xOffset = other->xOffset;
    yOffset = other->yOffset;
    blurRadius = other->blurRadius;
}

void pzShadowOLD::set(const pzPaintOLD* newPaint, float x, float y)
{
    set(newPaint, x, y, kDefaultBlurRadius);
}

void pzShadowOLD::set(const pzPaintOLD* newPaint, float x, float y, float blur)
{
    setDefaults();
    setPaint(newPaint);
    if (isError())
        return;
    xOffset = x;
    yOffset = y;
    blurRadius = blur;
}

void pzShadowOLD::assign(pzAssign* call)
{
    setDefaults();
    if (call == nullptr)
        return;
    // at is read before the offset is moved below, so at stays the offsets argument and at + 1 the
    // paint argument throughout.
    const std::int32_t at = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfItems(at);
    // One item serves both offsets: {5} gives x 5 and y 5, {5, 2} gives x 5 and y 2, and {5, 2, 4}
    // adds a blur radius of 4. With no items the defaults stay.
    if (n == 1) {
        setOffsets(call->getNthFloat(at, 0));
    } else if (n >= 2) {
        setOffsets(call->getNthFloat(at, 0), call->getNthFloat(at, 1));
        if (n >= 3)
            blurRadius = call->getNthFloat(at, 2);
    }
    const std::int32_t m = call->isEmpty(at + 1) ? 0 : call->getNumOfItems(at + 1);
    if (m == 0)
        return;
    // The paint constructors receive only the call, so its offset points at the paint argument
    // while they run and is moved back afterwards for whoever reads the call next.
    call->moveArgumentOffset(1);
    if (m < kMinGradientItems) {
        createBasicPaint(call);
    } else {
        // The first item of a gradient array picks its kind; with a value that is neither kind,
        // the default paint from setDefaults stays.
        const std::int16_t kind = call->getNthShort(at + 1, 0);
        if (kind == kLinearKind)
            createLinearGradient(call);
        else if (kind == kRadialKind)
            createRadialGradient(call);
    }
    call->moveArgumentOffset(-1);
}

void pzShadowOLD::setStateFlag(std::int16_t flag)
{
    // Only the paint stores the flag: without one the flag is dropped and getStateFlag goes on
    // answering kUndefined.
    if (paint != nullptr)
        paint->setStateFlag(flag);
}

void pzShadowOLD::setPaint(const pzPaintOLD* newPaint)
{
    if (newPaint == nullptr)
        createPaint();
    else
        createPaint(newPaint);
}

void pzShadowOLD::setOffsets(float value) { setOffsets(value, value); }

void pzShadowOLD::setOffsets(float x, float y)
{
    xOffset = x;
    yOffset = y;
}

void pzShadowOLD::setOffsets(const float* xy) { setOffsets(xy[0], xy[1]); }

void pzShadowOLD::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzShadowOLD");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"float xOffset,yOffset,blurRadius: ", xOffset, yOffset, blurRadius);
    const auto inner = static_cast<std::int16_t>(level - 1);
    if (paint != nullptr)
        paint->dump(inner, newPath);
    if (getError() != nullptr)
        getError()->dump(inner, newPath);
}

void pzShadowOLD::takePaintError()
{
    // With no paint the error is left alone, so the callers can run this right after setting an
    // out of memory error without losing it.
    if (paint != nullptr && paint->isError())
        setError(paint->getError());
}

void pzShadowOLD::createPaint()
{
    // The old paint is freed before the new one is made, so when memory runs out the shadow has no
    // paint and hasShadow answers false.
    paint.reset();
    paint = pzTryMake<pzBasicPaint>(kDefaultColor[0], kDefaultColor[1], kDefaultColor[2], kDefaultColor[3]);
    if (paint == nullptr)
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createPaint/1");
}

void pzShadowOLD::createPaint(const pzPaintOLD* source)
{
    if (source == paint.get())
        return;   // already its own paint
    paint.reset();
    paint = pzPaintOLD::createCopy(source);
    if (paint == nullptr) {
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createPaint/2");
        return;
    }
    // A copy that was made but is itself in error is kept, and its error becomes the shadow's.
    takePaintError();
}

void pzShadowOLD::createBasicPaint(pzAssign* call)
{
    paint.reset();
    paint = pzTryMake<pzBasicPaint>(call);
    if (paint == nullptr)
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createBasicPaint/1");
    takePaintError();
}

void pzShadowOLD::createLinearGradient(pzAssign* call)
{
    paint.reset();
    paint = pzTryMake<pzLinearGradient>(call);
    if (paint == nullptr)
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createLinearGradient/1");
    takePaintError();
}

void pzShadowOLD::createRadialGradient(pzAssign* call)
{
    paint.reset();
    paint = pzTryMake<pzRadialGradient>(call);
    if (paint == nullptr)
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createRadialGradient/1");
    takePaintError();
}

void pzShadowOLD::deletePaint() { paint.reset(); }
