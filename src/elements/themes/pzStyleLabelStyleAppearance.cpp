/*
 * Builds the text appearance a new table starts with, from a default record.
 */
#include "elements/themes/pzStyleLabelStyleAppearance.h"

namespace Trelvin {

pzAppearanceText pzStyleLabelStyleAppearanceTraits::defaultElement()
{
    return pzAppearanceText(pzAppearanceTextData(), pzString(), pzString());
}

} // namespace Trelvin
