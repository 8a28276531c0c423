/*
 * Builds the kBasic fill appearance, wrapped as pzAppearanceFill, which a default-constructed
 * table stores under kDefaultIndex.
 */
#include "elements/themes/pzStyleFillAppearance.h"

#include "elements/appearance/pzAppearanceFillBasic.h"

namespace Trelvin {

pzAppearanceFill pzStyleFillAppearanceTraits::defaultElement()
{
    return pzAppearanceFill(pzAppearanceFillBasic(pzAppearanceFillBasic::kBasic));
}

} // namespace Trelvin
