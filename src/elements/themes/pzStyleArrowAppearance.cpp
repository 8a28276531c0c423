/*
 * Builds the kBasic line appearance, wrapped as pzAppearanceLine, which a default-constructed
 * table stores under kDefaultIndex.
 */
#include "elements/themes/pzStyleArrowAppearance.h"

#include "elements/appearance/pzAppearanceLineBasic.h"

namespace Trelvin {

pzAppearanceLine pzStyleArrowAppearanceTraits::defaultElement()
{
    return pzAppearanceLine(pzAppearanceLineBasic(pzAppearanceLineBasic::kBasic));
}

} // namespace Trelvin
