/*
 * Supplies the element a marker animation table starts from, built anew each call.
 */
#include "elements/themes/pzStyleMarkerAnimation.h"

namespace Trelvin {

pzAnimationMarker pzStyleMarkerAnimationTraits::defaultElement()
{
    return pzAnimationMarker(pzAnimationMarkerBasic(pzAnimationMarkerBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
