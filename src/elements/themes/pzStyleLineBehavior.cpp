/*
 * Builds the kBasic line behavior that a default-constructed table stores under kDefaultIndex.
 */
#include "elements/themes/pzStyleLineBehavior.h"

namespace Trelvin {

pzBehaviorLine pzStyleLineBehaviorTraits::defaultElement()
{
    return pzBehaviorLine(pzBehaviorLineBasic(pzBehaviorLineBasic::kBasic));
}

} // namespace Trelvin
