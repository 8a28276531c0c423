/*
 * Supplies the fill behavior a picture table starts from, built anew each call.
 */
#include "elements/themes/pzStylePictureBehavior.h"

namespace Trelvin {

pzBehaviorFill pzStylePictureBehaviorTraits::defaultElement()
{
    return pzBehaviorFill(pzBehaviorFillBasic(pzBehaviorFillBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
