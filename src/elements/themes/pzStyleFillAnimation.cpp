/*
 * Builds the starting fill animation from a default data record, not a catalogue constant.
 */
#include "elements/themes/pzStyleFillAnimation.h"

namespace Trelvin {

pzAnimationFill pzStyleFillAnimationTraits::defaultElement()
{
    return pzAnimationFill(pzAnimationFillBasic(pzAnimationFillBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
