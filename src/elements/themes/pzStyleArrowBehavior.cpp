/*
 * Builds the kBasic line behavior that a default-constructed table stores under kDefaultIndex.
 */
#include "elements/themes/pzStyleArrowBehavior.h"

namespace Trelvin {

pzBehaviorLine pzStyleArrowBehaviorTraits::defaultElement()
{
    return pzBehaviorLine(pzBehaviorLineBasic(pzBehaviorLineBasic::kBasic));
}

} // namespace Trelvin
