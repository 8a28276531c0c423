#include "text/pzFontCollection.h"

#include "windows/registry/WinReg.h"

namespace Trelvin {

// The folder the registry's relative font file names start from, so that a file registered
// by its name alone is found where the registry means it.
pzString pzFontCollection::getFontFilePath() const { return pzString(winreg::host::FontsFolder()); }

} // namespace Trelvin
