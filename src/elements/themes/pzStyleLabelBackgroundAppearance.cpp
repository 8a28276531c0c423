/*
 * Builds the kBasic background appearance directly from its constant, without a separate Basic
 * wrapper.
 */
#include "elements/themes/pzStyleLabelBackgroundAppearance.h"

namespace Trelvin {

pzAppearanceBackground pzStyleLabelBackgroundAppearanceTraits::defaultElement()
{
    return pzAppearanceBackground(pzAppearanceBackground::kBasic);
}

} // namespace Trelvin
