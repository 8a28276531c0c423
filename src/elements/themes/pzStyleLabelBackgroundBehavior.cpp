/*
 * Builds the kBasic background behavior that a default-constructed table stores under
 * kDefaultIndex.
 */
#include "elements/themes/pzStyleLabelBackgroundBehavior.h"

namespace Trelvin {

pzBehaviorBackground pzStyleLabelBackgroundBehaviorTraits::defaultElement()
{
    return pzBehaviorBackground(pzBehaviorBackground::kBasic);
}

} // namespace Trelvin
