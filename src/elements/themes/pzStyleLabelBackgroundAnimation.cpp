/*
 * Builds the kBasic background animation that a default-constructed table stores under
 * kDefaultIndex.
 */
#include "elements/themes/pzStyleLabelBackgroundAnimation.h"

namespace Trelvin {

pzAnimationBackground pzStyleLabelBackgroundAnimationTraits::defaultElement()
{
    return pzAnimationBackground(pzAnimationBackground::kBasic);
}

} // namespace Trelvin
