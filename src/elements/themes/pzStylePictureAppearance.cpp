/*
 * Supplies the catalogue fill a picture appearance table starts from, returned by value each call.
 */
#include "elements/themes/pzStylePictureAppearance.h"

#include "elements/appearance/pzAppearanceFillBasic.h"

namespace Trelvin {

pzAppearanceFill pzStylePictureAppearanceTraits::defaultElement()
{
    return pzAppearanceFill(pzAppearanceFillBasic(pzAppearanceFillBasic::kBasic));
}

} // namespace Trelvin
