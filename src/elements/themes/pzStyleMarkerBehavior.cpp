/*
 * Supplies the element a marker behavior table starts from, built anew each call.
 */
#include "elements/themes/pzStyleMarkerBehavior.h"

namespace Trelvin {

pzBehaviorMarker pzStyleMarkerBehaviorTraits::defaultElement()
{
    return pzBehaviorMarker(pzBehaviorMarkerBasic(pzBehaviorMarkerBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
