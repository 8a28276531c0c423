/*
 * Builds the kBasic line animation a border table falls back on by default.
 */
#include "elements/themes/pzStyleBorderAnimation.h"

namespace Trelvin {

pzAnimationLine pzStyleBorderAnimationTraits::defaultElement()
{
    return pzAnimationLine(pzAnimationLineBasic(pzAnimationLineBasic::kBasic));
}

} // namespace Trelvin
