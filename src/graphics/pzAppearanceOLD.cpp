/*
 * Limits the state flag of paints and strokes to four codes and puts it back to normal, together
 * with the error record, whenever the defaults are set.
 */
#include "graphics/pzAppearanceOLD.h"

#include "base/pzLogFile.h"

pzAppearanceOLD::pzAppearanceOLD() { setDefaults(); }

pzAppearanceOLD::~pzAppearanceOLD() = default;

void pzAppearanceOLD::setDefaults()
{
    // The user-settings pointer is left alone here, so it survives a reset.
    resetError();
    mState = kNormal;
}

void pzAppearanceOLD::setStateFlag(std::int16_t flag)
{
    mState = (flag == kNormal || flag == kDimmed || flag == kHilited) ? flag : kUndefined;
}

void pzAppearanceOLD::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzAppearanceOLD");
    pzLogFile::writeClassHeader(newPath, L"");
    pzLogFile::write(L"short mState: ", mState);
}
