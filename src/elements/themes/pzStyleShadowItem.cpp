#include "elements/themes/pzStyleShadowItem.h"

#include "elements/appearance/pzLabelBackground.h"

namespace Trelvin {

// The same grey shadow the catalogue backgrounds cast.
pzShadow pzStyleShadowItemTraits::defaultElement()
{
    return pzLabelBackgroundCatalogue::shadow();
}

} // namespace Trelvin
