/*
 * Supplies the fill animation a picture table starts from, built anew each call.
 */
#include "elements/themes/pzStylePictureAnimation.h"

namespace Trelvin {

pzAnimationFill pzStylePictureAnimationTraits::defaultElement()
{
    return pzAnimationFill(pzAnimationFillBasic(pzAnimationFillBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
