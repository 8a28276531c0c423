/*
 * Fills, copies, queries and frees the four optional parts of an appearance. A part can be made as
 * a default, as a copy of another part or from a script call, and each of these routes ends in
 * replacePart, which empties the slot, makes the new part and passes its error to the record. The
 * setters and assign methods decide beforehand whether anything should change, and makePaint
 * chooses the kind of paint for a call. A state flag is written to every part present but read
 * back from just the first one.
 */
#include "graphics/pzGObjectAppearanceOLD.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzLinearGradient.h"
#include "graphics/pzRadialGradient.h"
#include "graphics/pzShadowOLD.h"
#include "graphics/pzTexturePaintOLD.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

namespace {
// A colour argument of this many items or more is a gradient array.
constexpr std::int32_t kMinGradientItems = 5;
// Compared with the first item of a gradient array in makePaint; another value there gives a
// default basic paint.
constexpr std::int16_t kLinearKind = 1;
constexpr std::int16_t kRadialKind = 2;

// The picture calls, whose fill is always a texture read from the call.
bool isPictureCall(const pzAssign& call)
{
    // assignFillPaint uses this to let a picture call through with empty arguments, and makePaint
    // uses it to choose the texture before it counts colour items.
    const std::int32_t fn = call.getFnIndex();
    return fn == pzFunction::kAddPicture || fn == pzFunction::kBackgroundPict || fn == pzFunction::kChartBackgroundPict;
}

// A paint takes two neighbouring arguments, starting at the call's argument offset: with offset 3,
// arguments 3 and 4 are tested. One filled argument is enough for the call to make a paint.
bool bothEmpty(const pzAssign& call)
{
    const std::int32_t at = call.getArgumentOffset();
    return call.isEmpty(at) && call.isEmpty(at + 1);
}

// The state flag of the first part present.
template <class... Parts>
const pzAppearanceOLD* firstPart(const Parts*... parts)
{
    // The fold runs from left to right, so the order of the arguments is the priority, and once a
    // part is found the later ones leave it alone. With no stroke but both paints present, the
    // border paint is returned; with no part at all, null.
    const pzAppearanceOLD* found = nullptr;
    ((found = (found == nullptr && parts != nullptr) ? static_cast<const pzAppearanceOLD*>(parts) : found), ...);
    return found;
}
} // namespace

// During construction the virtual setDefaults resolves to this class's version, so an override in
// a derived class does not run here.
pzGObjectAppearanceOLD::pzGObjectAppearanceOLD(const pzUserSettings* settings)
    : className(kClassName), userSettings(settings)
{
    setDefaults();
    pzAbandonIfError(*this, "pzGObjectAppearanceOLD");
}

// The settings start as null and are taken from the other record by set. With a null other they
// stay null and the record has no parts.
pzGObjectAppearanceOLD::pzGObjectAppearanceOLD(const pzGObjectAppearanceOLD* other)
    : className(kClassName), userSettings(nullptr)
{
    set(other);
    pzAbandonIfError(*this, "pzGObjectAppearanceOLD");
}

pzGObjectAppearanceOLD::~pzGObjectAppearanceOLD()
{
    // Parts go in this order: border stroke, border paint, fill paint, shadow.
    borderStroke.reset();
    // Left to the language, the members would be destroyed in reverse order of declaration, the
    // shadow first; the explicit resets impose the order above.
    borderPaint.reset();
    fillPaint.reset();
    shadow.reset();
}

// One part answers for all, because setStateFlag gives every present part the same flag. The
// shadow is asked only when stroke and paints are all absent.
bool pzGObjectAppearanceOLD::isDimmed() const
{
    if (const pzAppearanceOLD* part = firstPart(borderStroke.get(), borderPaint.get(), fillPaint.get()))
        return part->isDimmed();
    return shadow != nullptr && shadow->isDimmed();
}

bool pzGObjectAppearanceOLD::isHilited() const
{
    if (const pzAppearanceOLD* part = firstPart(borderStroke.get(), borderPaint.get(), fillPaint.get()))
        return part->isHilited();
    return shadow != nullptr && shadow->isHilited();
}

// A record without parts has nowhere to keep a flag and answers kUndefined.
std::int16_t pzGObjectAppearanceOLD::getStateFlag() const
{
    if (const pzAppearanceOLD* part = firstPart(borderStroke.get(), borderPaint.get(), fillPaint.get()))
        return part->getStateFlag();
    return shadow != nullptr ? shadow->getStateFlag() : pzAppearanceOLD::kUndefined;
}

// A transparent paint counts as no border. The stroke plays no role here: a record can have a
// stroke and still no border.
bool pzGObjectAppearanceOLD::hasBorder() const { return borderPaint != nullptr && !borderPaint->isTransparent(); }

bool pzGObjectAppearanceOLD::hasFill() const { return fillPaint != nullptr && !fillPaint->isTransparent(); }

// A shadow part may be present and still report that it casts none, so presence alone is not
// enough.
bool pzGObjectAppearanceOLD::hasShadow() const { return shadow != nullptr && shadow->hasShadow(); }

// Returns the paint even when hasShadow is false; pzGObjectOLD::getShadowPaint adds that test.
const pzPaintOLD* pzGObjectAppearanceOLD::getShadowPaint() const
{
    return shadow != nullptr ? shadow->getPaint() : nullptr;
}

// The user settings stay, so parts made later still receive them. Pointers obtained earlier from
// the part getters are invalid after this.
void pzGObjectAppearanceOLD::setDefaults()
{
    resetError();
    deleteBorderStroke();
    deleteBorderPaint();
    deleteFillPaint();
    deleteShadow();
}

void pzGObjectAppearanceOLD::set(const pzGObjectAppearanceOLD* other)
{
    // A null source empties this record but keeps its own settings.
    if (other == nullptr) {
        setDefaults();
        return;
    }
    if (other == this)
        return;
    // The settings must be taken before the parts, since the create methods hand userSettings to
    // each new stroke and paint.
    userSettings = other->userSettings;
    // The source's error comes over first; if that puts this record in error, its old parts stay
    // as they were.
    setError(other->getError());
    if (isError())
        return;
    // A part absent in the source arrives as null and is deleted here too. An error on the way
    // stops the copy, leaving the earlier parts new and the later ones old.
    setBorderStroke(other->borderStroke.get());
    if (isError())
        return;
    setBorderPaint(other->borderPaint.get());
    if (isError())
        return;
    setFillPaint(other->fillPaint.get());
    if (isError())
        return;
    setShadow(other->shadow.get());
}

// The flag lives in the parts, not in the record, so a part made afterwards is not given it from
// here. Set the flag after the parts are in place.
void pzGObjectAppearanceOLD::setStateFlag(std::int16_t flag)
{
    if (borderStroke != nullptr)
        borderStroke->setStateFlag(flag);
    if (borderPaint != nullptr)
        borderPaint->setStateFlag(flag);
    if (fillPaint != nullptr)
        fillPaint->setStateFlag(flag);
    if (shadow != nullptr)
        shadow->setStateFlag(flag);
}

// These four replace a part that is already present by a default one; they do not keep it.
void pzGObjectAppearanceOLD::setBorderStroke() { createBorderStroke(); }
void pzGObjectAppearanceOLD::setBorderPaint() { createBorderPaint(); }
void pzGObjectAppearanceOLD::setFillPaint() { createFillPaint(); }
void pzGObjectAppearanceOLD::setShadow() { createShadow(); }

void pzGObjectAppearanceOLD::setBorderStroke(const pzStrokeOLD* stroke)
{
    // The identity test matters: createBorderStroke frees the old stroke before it copies, so
    // copying the slot's own stroke would read a destroyed object.
    if (stroke == nullptr)
        deleteBorderStroke();
    else if (stroke != borderStroke.get())
        createBorderStroke(stroke);
}

void pzGObjectAppearanceOLD::setBorderPaint(const pzPaintOLD* paint)
{
    if (paint == nullptr)
        deleteBorderPaint();
    else if (paint != borderPaint.get())
        createBorderPaint(paint);
}

void pzGObjectAppearanceOLD::setFillPaint(const pzPaintOLD* paint)
{
    if (paint == nullptr)
        deleteFillPaint();
    else if (paint != fillPaint.get())
        createFillPaint(paint);
}

void pzGObjectAppearanceOLD::setShadowPaint(const pzPaintOLD* paint)
{
    // Clearing the paint never makes a shadow, whereas a real paint makes a default shadow first
    // when there is none.
    if (paint == nullptr) {
        if (shadow != nullptr)
            shadow->setPaint(nullptr);
        return;
    }
    if (shadow == nullptr) {
        createShadow();
        if (isError() || shadow == nullptr)
            return;
    }
    shadow->setPaint(paint);
    // setPaint works inside the shadow without replacePart, so its error has to be fetched
    // separately.
    takePartError(shadow.get());
}

void pzGObjectAppearanceOLD::setShadow(const pzShadowOLD* newShadow)
{
    if (newShadow == nullptr)
        deleteShadow();
    else if (newShadow != shadow.get())
        createShadow(newShadow);
}

void pzGObjectAppearanceOLD::assignBorderStroke(pzAssign* call)
{
    // An empty first argument means no change, so the present stroke survives.
    if (call == nullptr || call->isEmpty(call->getArgumentOffset()))
        return;
    if (borderStroke == nullptr) {
        createBorderStroke(call);
        return;
    }
    // A present stroke of any kind is updated, not replaced.
    borderStroke->assign(call);
    takePartError(borderStroke.get());
}

void pzGObjectAppearanceOLD::assignBorderPaint(pzAssign* call)
{
    // The present paint is kept only if both arguments are empty. Otherwise it is replaced, not
    // updated, because makePaint may choose another kind.
    if (call == nullptr || bothEmpty(*call))
        return;
    createBorderPaint(call);
}

void pzGObjectAppearanceOLD::assignFillPaint(pzAssign* call)
{
    if (call == nullptr || (!isPictureCall(*call) && bothEmpty(*call)))
        return;
    createFillPaint(call);
}

void pzGObjectAppearanceOLD::assignTextPaint(pzAssign* call)
{
    // Only the first argument counts: if it is empty and the second is filled, the paint stays,
    // while assignFillPaint would make a new one. Text shares the fill paint slot.
    if (call == nullptr || call->isEmpty(call->getArgumentOffset()))
        return;
    createFillPaint(call);
}

// There is no test for empty arguments, so any call given replaces the present shadow.
void pzGObjectAppearanceOLD::assignShadow(pzAssign* call)
{
    if (call != nullptr)
        createShadow(call);
}

std::unique_ptr<pzPaintOLD> pzGObjectAppearanceOLD::makePaint(pzAssign* call, bool fillRule) const
{
    // The picture test comes first because such a call is not read as colour items. With fillRule
    // false, as for borders, it is skipped.
    if (fillRule && isPictureCall(*call))
        return pzTryMake<pzTexturePaintOLD>(call);
    const std::int32_t at = call->getArgumentOffset();
    const std::int32_t n = call->getNumOfItems(at);
    // The create methods can be called without the tests of the assign methods, so an empty pair
    // of arguments is handled here as well.
    if (n == 0 && call->isEmpty(at + 1))
        return pzTryMake<pzBasicPaint>();
    // Three or four items make a basic paint read from the call; five items starting with 1 make a
    // linear gradient, and starting with 2 a radial one.
    if (n < kMinGradientItems)
        return pzTryMake<pzBasicPaint>(call);
    switch (call->getNthShort(at, 0)) {
    case kLinearKind:
        return pzTryMake<pzLinearGradient>(call);
    case kRadialKind:
        return pzTryMake<pzRadialGradient>(call);
    default:
        return pzTryMake<pzBasicPaint>();
    }
}

// Copies the error upwards and tells whether there was one; the part keeps its own.
bool pzGObjectAppearanceOLD::takePartError(const pzErrorOwner* part)
{
    if (part == nullptr || !part->isError())
        return false;
    setError(part->getError());
    return true;
}

namespace {
// Replaces a part by a newly made one, reporting a part that could not be made under the
// operation's location (the class's name and the site, put together only then) and copying
// the error of one that was made in error.
template <class Part, class Make>
void replacePart(std::unique_ptr<Part>& slot, Make make, pzErrorOwner& owner, const wchar_t* className,
                 const wchar_t* site)
{
    // The old part goes before the new one is made, so make must not read from this slot. If
    // making fails, the slot stays empty and the old part is lost.
    slot.reset();
    slot = make();
    // For site "/createShadow/1" the location reads "pzGObjectAppearanceOLD/createShadow/1". A
    // part made in error, unlike a missing one, stays in the slot.
    if (slot == nullptr)
        owner.setError(pzError::kOutOfMemory, std::wstring(className) + site);
    else if (slot->isError())
        owner.setError(slot->getError());
}
} // namespace

void pzGObjectAppearanceOLD::createBorderStroke()
{
    replacePart(borderStroke, [] { return pzTryMake<pzBasicStroke>(); }, *this, className, L"/createBorderStroke/1");
    // The slot is null if the stroke could not be made, hence the test before the settings are
    // passed on.
    if (borderStroke != nullptr)
        borderStroke->setUserSettings(userSettings);
}

void pzGObjectAppearanceOLD::createBorderStroke(const pzStrokeOLD* source)
{
    replacePart(borderStroke, [source] { return pzStrokeOLD::createCopy(source); }, *this,
                className, L"/createBorderStroke/2");
    if (borderStroke != nullptr)
        borderStroke->setUserSettings(userSettings);
}

void pzGObjectAppearanceOLD::createBorderStroke(pzAssign* call)
{
    replacePart(borderStroke, [call] { return pzTryMake<pzBasicStroke>(call); }, *this,
                className, L"/createBorderStroke/3");
    if (borderStroke != nullptr)
        borderStroke->setUserSettings(userSettings);
}

void pzGObjectAppearanceOLD::createBorderPaint()
{
    replacePart(borderPaint, [] { return pzTryMake<pzBasicPaint>(); }, *this, className, L"/createBorderPaint/1");
    if (borderPaint != nullptr)
        borderPaint->setUserSettings(userSettings);
}

void pzGObjectAppearanceOLD::createBorderPaint(const pzPaintOLD* source)
{
    replacePart(borderPaint, [source] { return pzPaintOLD::createCopy(source); }, *this,
                className, L"/createBorderPaint/2");
    if (borderPaint != nullptr)
        borderPaint->setUserSettings(userSettings);
}

// Passing false means that a picture call never gives the border a texture.
void pzGObjectAppearanceOLD::createBorderPaint(pzAssign* call)
{
    replacePart(borderPaint, [this, call] { return makePaint(call, false); }, *this,
                className, L"/createBorderPaint/3");
    if (borderPaint != nullptr)
        borderPaint->setUserSettings(userSettings);
}

void pzGObjectAppearanceOLD::createFillPaint()
{
    replacePart(fillPaint, [] { return pzTryMake<pzBasicPaint>(); }, *this, className, L"/createFillPaint/1");
    if (fillPaint != nullptr)
        fillPaint->setUserSettings(userSettings);
}

void pzGObjectAppearanceOLD::createFillPaint(const pzPaintOLD* source)
{
    replacePart(fillPaint, [source] { return pzPaintOLD::createCopy(source); }, *this,
                className, L"/createFillPaint/2");
    if (fillPaint != nullptr)
        fillPaint->setUserSettings(userSettings);
}

void pzGObjectAppearanceOLD::createFillPaint(pzAssign* call)
{
    replacePart(fillPaint, [this, call] { return makePaint(call, true); }, *this, className, L"/createFillPaint/3");
    if (fillPaint != nullptr)
        fillPaint->setUserSettings(userSettings);
}

// Shadows are made without a later setUserSettings, unlike strokes and paints.
void pzGObjectAppearanceOLD::createShadow()
{
    replacePart(shadow, [] { return pzTryMake<pzShadowOLD>(); }, *this, className, L"/createShadow/1");
}

void pzGObjectAppearanceOLD::createShadow(const pzShadowOLD* source)
{
    replacePart(shadow, [source] { return pzTryMake<pzShadowOLD>(source); }, *this, className, L"/createShadow/2");
}

void pzGObjectAppearanceOLD::createShadow(pzAssign* call)
{
    replacePart(shadow, [call] { return pzTryMake<pzShadowOLD>(call); }, *this, className, L"/createShadow/3");
}

void pzGObjectAppearanceOLD::deleteBorderStroke() { borderStroke.reset(); }
void pzGObjectAppearanceOLD::deleteBorderPaint() { borderPaint.reset(); }
void pzGObjectAppearanceOLD::deleteFillPaint() { fillPaint.reset(); }
void pzGObjectAppearanceOLD::deleteShadow() { shadow.reset(); }

// These are not plain queries: a part's error is copied into the record when one is found.
bool pzGObjectAppearanceOLD::isBorderStrokeError() { return takePartError(borderStroke.get()); }
bool pzGObjectAppearanceOLD::isBorderPaintError() { return takePartError(borderPaint.get()); }
bool pzGObjectAppearanceOLD::isFillPaintError() { return takePartError(fillPaint.get()); }
bool pzGObjectAppearanceOLD::isShadowError() { return takePartError(shadow.get()); }

void pzGObjectAppearanceOLD::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzGObjectAppearanceOLD");
    pzLogFile::writeClassHeader(newPath, L"");
    // The level counts the remaining depth: at 1 this record writes its header and passes 0 to its
    // parts.
    const auto inner = static_cast<std::int16_t>(level - 1);
    if (borderStroke != nullptr)
        borderStroke->dump(inner, newPath);
    if (borderPaint != nullptr)
        borderPaint->dump(inner, newPath);
    if (fillPaint != nullptr)
        fillPaint->dump(inner, newPath);
    if (shadow != nullptr)
        shadow->dump(inner, newPath);
    if (getError() != nullptr)
        getError()->dump(inner, newPath);
}
