/*
 * Holds three flags of a drawable, each read and written on its own, and copies them as a group.
 * Construction and copying both end in an error check that throws.
 */
#include "graphics/pzGObjectState.h"

#include "base/pzLogFile.h"
#include "errors/pzError.h"
#include "graphics/pzConstruction.h"

pzGObjectState::pzGObjectState() { pzAbandonIfError(*this, "pzGObjectState"); }

// Delegating first gives the flags their defaults before set() runs. The second check catches an
// error taken over by the copy.
pzGObjectState::pzGObjectState(const pzGObjectState* other) : pzGObjectState()
{
    set(other);
    pzAbandonIfError(*this, "pzGObjectState");
}

pzGObjectState::~pzGObjectState() = default;

void pzGObjectState::setDefaults()
{
    resetError();
    isVisible = true;
    isLocked = false;
    isSelected = false;
}

void pzGObjectState::set(const pzGObjectState* other)
{
    // On false the flags stay as pzStartCopy left them.
    if (!pzStartCopy(*this, other))
        return;
    isVisible = other->isVisible;
    isLocked = other->isLocked;
    isSelected = other->isSelected;
}

void pzGObjectState::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzGObjectState");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"bool isVisible,isLocked,isSelected: ", isVisible, isLocked, isSelected);
    if (getError() != nullptr)
        getError()->dump(static_cast<std::int16_t>(level - 1), newPath);
}
