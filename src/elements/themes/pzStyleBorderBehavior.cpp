/*
 * Builds the kBasic line behavior a border table falls back on by default.
 */
#include "elements/themes/pzStyleBorderBehavior.h"

namespace Trelvin {

pzBehaviorLine pzStyleBorderBehaviorTraits::defaultElement()
{
    return pzBehaviorLine(pzBehaviorLineBasic(pzBehaviorLineBasic::kBasic));
}

} // namespace Trelvin
