/*
 * Builds the kBasic line animation that a default-constructed table stores under kDefaultIndex.
 */
#include "elements/themes/pzStyleLineAnimation.h"

namespace Trelvin {

pzAnimationLine pzStyleLineAnimationTraits::defaultElement()
{
    return pzAnimationLine(pzAnimationLineBasic(pzAnimationLineBasic::kBasic));
}

} // namespace Trelvin
