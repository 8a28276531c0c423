#include "text/pzFontCollection.h"

namespace Trelvin {

// The default plug-in's font writer searches the font folders itself: nothing to fill. Each
// set-up has a file of its own, so that a branch may bring its own body for either one.
void pzFontCollection::setUpFontFamilyNames() const {}

} // namespace Trelvin
