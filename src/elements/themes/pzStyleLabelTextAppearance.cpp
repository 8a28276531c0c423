/*
 * Builds the text appearance that a new label text table stores under kDefaultIndex.
 */
#include "elements/themes/pzStyleLabelTextAppearance.h"

namespace Trelvin {

pzAppearanceText pzStyleLabelTextAppearanceTraits::defaultElement()
{
    return pzAppearanceText(pzAppearanceTextData(), pzString(), pzString());
}

} // namespace Trelvin
