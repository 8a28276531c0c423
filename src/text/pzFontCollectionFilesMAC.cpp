#include "text/pzFontCollection.h"

namespace Trelvin {

// The default plug-in's font writer searches the font folders itself: nothing to fill.
void pzFontCollection::setUpFontFileNameMap() const {}

} // namespace Trelvin
