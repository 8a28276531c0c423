/*
 * Builds the kBasic line appearance, wrapped as pzAppearanceLine, which a default-constructed
 * table stores under kDefaultIndex.
 */
#include "elements/themes/pzStyleLineAppearance.h"

#include "elements/appearance/pzAppearanceLineBasic.h"

namespace Trelvin {

pzAppearanceLine pzStyleLineAppearanceTraits::defaultElement()
{
    return pzAppearanceLine(pzAppearanceLineBasic(pzAppearanceLineBasic::kBasic));
}

} // namespace Trelvin
