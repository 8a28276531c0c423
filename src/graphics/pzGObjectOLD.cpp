/*
 * Combines an appearance, a state and selection knobs into one drawable, and answers most
 * questions by asking one of them. Every change to the appearance runs through a forwarding step
 * that afterwards copies the record's error to the object, so callers need to check only the
 * object. Each of the three can be deleted on its own; queries then fall back to a neutral answer
 * and setters do nothing.
 */
#include "graphics/pzGObjectOLD.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"
#include "graphics/pzGObjectAppearanceOLD.h"
#include "graphics/pzGObjectState.h"
#include "graphics/pzSelectionKnobs.h"
#include "graphics/pzShadowOLD.h"
#include "settings/pzUserSettings.h"

#include <cmath>

// Each step is checked before the next, so a failure ends construction at once. The destructor
// does not run in that case, but the members already made are freed by their own pointers.
pzGObjectOLD::pzGObjectOLD(const pzUserSettings* settings) : className(kClassName), mUserSettings(settings)
{
    pzAbandonIfError(*this, "pzGObjectOLD");
    createAppearance();
    pzAbandonIfError(*this, "pzGObjectOLD");
    createState();
    pzAbandonIfError(*this, "pzGObjectOLD");
    createSelectionKnobs();
    pzAbandonIfError(*this, "pzGObjectOLD");
}

pzGObjectOLD::~pzGObjectOLD()
{
    // Knobs, appearance, state; the error record goes last, with the base.
    mSelectionKnobs.reset();
    mAppearance.reset();
    mState.reset();
}

// The settings are borrowed, and without them this getter and the next two return null.
const pzFormatSettings* pzGObjectOLD::getFormatSettings() const
{
    return mUserSettings != nullptr ? mUserSettings->getFormatSettings() : nullptr;
}

const pzFontSettings* pzGObjectOLD::getFontSettings() const
{
    return mUserSettings != nullptr ? mUserSettings->getFontSettings() : nullptr;
}

const pzStyleSettings* pzGObjectOLD::getStyleSettings() const
{
    return mUserSettings != nullptr ? mUserSettings->getStyleSettings() : nullptr;
}

// Null means either no appearance or an appearance without this part; callers cannot tell which.
pzStrokeOLD* pzGObjectOLD::getBorderStroke() const
{
    return mAppearance != nullptr ? mAppearance->getBorderStroke() : nullptr;
}

pzPaintOLD* pzGObjectOLD::getBorderPaint() const
{
    return mAppearance != nullptr ? mAppearance->getBorderPaint() : nullptr;
}

pzPaintOLD* pzGObjectOLD::getFillPaint() const { return mAppearance != nullptr ? mAppearance->getFillPaint() : nullptr; }

pzShadowOLD* pzGObjectOLD::getShadow() const { return mAppearance != nullptr ? mAppearance->getShadow() : nullptr; }

const pzPaintOLD* pzGObjectOLD::getShadowPaint() const
{
    // A shadow part that reports no shadow yields no paint here, although the appearance itself
    // would return it.
    if (!hasShadow())
        return nullptr;
    const pzShadowOLD* shadow = getShadow();
    return shadow != nullptr ? shadow->getPaint() : nullptr;
}

void pzGObjectOLD::setUp(const float*) {}

// Clears only the error; appearance, state and knobs stay as they are.
void pzGObjectOLD::setDefaults() { resetError(); }

bool pzGObjectOLD::hasStroke() const { return mAppearance != nullptr && mAppearance->hasStroke(); }
bool pzGObjectOLD::hasBorder() const { return mAppearance != nullptr && mAppearance->hasBorder(); }
bool pzGObjectOLD::hasFill() const { return mAppearance != nullptr && mAppearance->hasFill(); }
bool pzGObjectOLD::hasShadow() const { return mAppearance != nullptr && mAppearance->hasShadow(); }

// Without a state the object counts as invisible, unlocked and unselected.
bool pzGObjectOLD::getIsVisible() const { return mState != nullptr && mState->getIsVisible(); }
bool pzGObjectOLD::getIsLocked() const { return mState != nullptr && mState->getIsLocked(); }
bool pzGObjectOLD::getIsSelected() const { return mState != nullptr && mState->getIsSelected(); }

bool pzGObjectOLD::isDimmed() const { return mAppearance != nullptr && mAppearance->isDimmed(); }
bool pzGObjectOLD::isHilited() const { return mAppearance != nullptr && mAppearance->isHilited(); }

std::int16_t pzGObjectOLD::getStateFlag() const
{
    // Without an appearance the flag is 0, whereas an appearance without parts answers kUndefined.
    return mAppearance != nullptr ? mAppearance->getStateFlag() : std::int16_t{0};
}

void pzGObjectOLD::setStateFlag(std::int16_t flag)
{
    if (mAppearance != nullptr)
        mAppearance->setStateFlag(flag);
}

void pzGObjectOLD::setIsVisible(bool value)
{
    if (mState != nullptr)
        mState->setIsVisible(value);
}

void pzGObjectOLD::setIsLocked(bool value)
{
    if (mState != nullptr)
        mState->setIsLocked(value);
}

void pzGObjectOLD::setIsSelected(bool value)
{
    if (mState != nullptr)
        mState->setIsSelected(value);
}

void pzGObjectOLD::setState(const pzGObjectState* other)
{
    if (mState == nullptr)
        return;
    mState->set(other);
    // Called for its side effect of copying the state's error; the result is not needed.
    isStateError();
}

void pzGObjectOLD::setAppearance(const pzGObjectAppearanceOLD* other)
{
    if (mAppearance == nullptr)
        return;
    mAppearance->set(other);
    isAppearanceError();
}

// Does nothing when the knobs were deleted, whereas pzGObjectGeometryOLD::setSelectionKnobs makes
// new ones.
void pzGObjectOLD::setSelectionKnobs(const pzSelectionKnobs* other)
{
    if (mSelectionKnobs != nullptr)
        mSelectionKnobs->set(other);
}

// The appearance operations: forward, then copy an error of the record.
template <class Step>
void pzGObjectOLD::forwardToAppearance(Step step)
{
    // The step runs before this returns and always gets an existing record, so the lambdas below
    // need no test of their own. An error that the record already had is copied as well, not just
    // one from this step.
    if (mAppearance == nullptr)
        return;
    step(*mAppearance);
    isAppearanceError();
}

// This and the next three put a default part in place of the present one.
void pzGObjectOLD::setBorderStroke()
{
    forwardToAppearance([](pzGObjectAppearanceOLD& a) { a.setBorderStroke(); });
}

void pzGObjectOLD::setBorderPaint()
{
    forwardToAppearance([](pzGObjectAppearanceOLD& a) { a.setBorderPaint(); });
}

void pzGObjectOLD::setFillPaint()
{
    forwardToAppearance([](pzGObjectAppearanceOLD& a) { a.setFillPaint(); });
}

void pzGObjectOLD::setShadow()
{
    forwardToAppearance([](pzGObjectAppearanceOLD& a) { a.setShadow(); });
}

// The part is copied by the appearance; null removes it.
void pzGObjectOLD::setBorderStroke(const pzStrokeOLD* stroke)
{
    forwardToAppearance([stroke](pzGObjectAppearanceOLD& a) { a.setBorderStroke(stroke); });
}

void pzGObjectOLD::setBorderPaint(const pzPaintOLD* paint)
{
    forwardToAppearance([paint](pzGObjectAppearanceOLD& a) { a.setBorderPaint(paint); });
}

void pzGObjectOLD::setFillPaint(const pzPaintOLD* paint)
{
    forwardToAppearance([paint](pzGObjectAppearanceOLD& a) { a.setFillPaint(paint); });
}

void pzGObjectOLD::setShadowPaint(const pzPaintOLD* paint)
{
    // Null clears the paint of a present shadow; a paint given without a shadow makes a default
    // shadow first.
    forwardToAppearance([paint](pzGObjectAppearanceOLD& a) { a.setShadowPaint(paint); });
}

void pzGObjectOLD::setShadow(const pzShadowOLD* shadow)
{
    forwardToAppearance([shadow](pzGObjectAppearanceOLD& a) { a.setShadow(shadow); });
}

void pzGObjectOLD::assignBorderStroke(pzAssign* call)
{
    forwardToAppearance([call](pzGObjectAppearanceOLD& a) { a.assignBorderStroke(call); });
}

void pzGObjectOLD::assignBorderPaint(pzAssign* call)
{
    forwardToAppearance([call](pzGObjectAppearanceOLD& a) { a.assignBorderPaint(call); });
}

void pzGObjectOLD::assignFillPaint(pzAssign* call)
{
    // Picture calls reach the texture rule only through this method and assignTextPaint, since
    // both make a fill paint.
    forwardToAppearance([call](pzGObjectAppearanceOLD& a) { a.assignFillPaint(call); });
}

void pzGObjectOLD::assignTextPaint(pzAssign* call)
{
    forwardToAppearance([call](pzGObjectAppearanceOLD& a) { a.assignTextPaint(call); });
}

void pzGObjectOLD::assignShadow(pzAssign* call)
{
    forwardToAppearance([call](pzGObjectAppearanceOLD& a) { a.assignShadow(call); });
}


// The sign does not matter, and an angle of exactly kMinRotation still counts as no rotation.
bool pzGObjectOLD::doRotate(float angle) const { return std::fabs(angle) > kMinRotation; }

void pzGObjectOLD::dump(std::int16_t indent, const std::wstring& title) const
{
    if (indent == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(title, "pzGObjectOLD");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"long mIndex: ", mIndex);
    // The depth left for the appearance, the state and the error; the knobs are not written.
    const auto inner = static_cast<std::int16_t>(indent - 1);
    if (mAppearance != nullptr)
        mAppearance->dump(inner, newPath);
    if (mState != nullptr)
        mState->dump(inner, newPath);
    if (getError() != nullptr)
        getError()->dump(inner, newPath);
}

void pzGObjectOLD::createState()
{
    // The old state is freed first, so a failure leaves none, and pointers to it are invalid
    // either way.
    mState.reset();
    mState = pzTryMake<pzGObjectState>();
    if (mState == nullptr)
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createState/1");
}

void pzGObjectOLD::createAppearance()
{
    mAppearance.reset();
    // The settings go to the record, which hands them to each stroke and paint it makes.
    mAppearance = pzTryMake<pzGObjectAppearanceOLD>(mUserSettings);
    if (mAppearance == nullptr)
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createAppearance/1");
}

void pzGObjectOLD::createSelectionKnobs()
{
    mSelectionKnobs.reset();
    mSelectionKnobs = pzTryMake<pzSelectionKnobs>();
    if (mSelectionKnobs == nullptr)
        setError(pzError::kOutOfMemory, std::wstring(className) + L"/createSelectionKnobs/1");
}

// After a delete, only the matching create method brings the member back; the setters do not.
void pzGObjectOLD::deleteState() { mState.reset(); }
void pzGObjectOLD::deleteAppearance() { mAppearance.reset(); }
void pzGObjectOLD::deleteSelectionKnobs() { mSelectionKnobs.reset(); }

// Copies the state's error into the object when there is one, so it changes the object and is not
// const.
bool pzGObjectOLD::isStateError()
{
    if (mState == nullptr || !mState->isError())
        return false;
    setError(mState->getError());
    return true;
}

// forwardToAppearance and setAppearance rely on this to bring an error up from the parts by way of
// the record.
bool pzGObjectOLD::isAppearanceError()
{
    if (mAppearance == nullptr || !mAppearance->isError())
        return false;
    setError(mAppearance->getError());
    return true;
}
