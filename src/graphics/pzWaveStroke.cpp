/*
 * Implements a stroke whose only copied state is the state flag, everything else being fixed in
 * the class. The copy and script constructors go through set and assign and then throw if the
 * stroke is in error.
 */
#include "graphics/pzWaveStroke.h"

#include "base/pzLogFile.h"
#include "graphics/pzConstruction.h"

pzWaveStroke::pzWaveStroke() {}

pzWaveStroke::pzWaveStroke(const pzWaveStroke* other) : pzWaveStroke()
{
    set(other);
    pzAbandonIfError(*this, "pzWaveStroke");
}

pzWaveStroke::pzWaveStroke(pzAssign* call) : pzWaveStroke()
{
    assign(call);
    pzAbandonIfError(*this, "pzWaveStroke");
}

pzWaveStroke::~pzWaveStroke() = default;

void pzWaveStroke::setDefaults() { pzStrokeOLD::setDefaults(); }

void pzWaveStroke::dump(std::int16_t level, const std::wstring& path) const
{
    if (level == 0)
        return;
    const std::wstring newPath = pzLogFile::getNewPath(path, "pzWaveStroke");
    pzLogFile::writeClassHeader(newPath, L"");
    pzStrokeOLD::dump(static_cast<std::int16_t>(level - 1), newPath);
}

// The call is never read, so a null one does no harm.
void pzWaveStroke::assign(pzAssign*) { setDefaults(); }

void pzWaveStroke::set(const pzWaveStroke* other)
{
    // The flag is copied only when pzStartCopy allows the copy to go ahead.
    if (pzStartCopy(*this, other))
        setStateFlag(other->getStateFlag());
}
