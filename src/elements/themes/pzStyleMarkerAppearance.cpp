/*
 * Supplies the catalogue element a marker appearance table starts from, returned by value each
 * call.
 */
#include "elements/themes/pzStyleMarkerAppearance.h"

#include "elements/appearance/pzAppearanceMarkerBasic.h"

namespace Trelvin {

pzAppearanceMarker pzStyleMarkerAppearanceTraits::defaultElement()
{
    return pzAppearanceMarker(pzAppearanceMarkerBasic(pzAppearanceMarkerBasic::kBasic));
}

} // namespace Trelvin
