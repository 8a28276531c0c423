/*
 * Builds the kBasic line animation that a default-constructed table stores under kDefaultIndex.
 */
#include "elements/themes/pzStyleArrowAnimation.h"

namespace Trelvin {

pzAnimationLine pzStyleArrowAnimationTraits::defaultElement()
{
    return pzAnimationLine(pzAnimationLineBasic(pzAnimationLineBasic::kBasic));
}

} // namespace Trelvin
