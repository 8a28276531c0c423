/*
 * Builds the kBasic line appearance, wrapped as pzAppearanceLine, that a border table starts with
 * under kDefaultIndex.
 */
#include "elements/themes/pzStyleBorderAppearance.h"

#include "elements/appearance/pzAppearanceLineBasic.h"

namespace Trelvin {

pzAppearanceLine pzStyleBorderAppearanceTraits::defaultElement()
{
    return pzAppearanceLine(pzAppearanceLineBasic(pzAppearanceLineBasic::kBasic));
}

} // namespace Trelvin
