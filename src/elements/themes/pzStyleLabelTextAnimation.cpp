/*
 * Builds the text animation a new table starts with, from a default record.
 */
#include "elements/themes/pzStyleLabelTextAnimation.h"

namespace Trelvin {

pzAnimationText pzStyleLabelTextAnimationTraits::defaultElement()
{
    return pzAnimationText(pzAnimationTextData(), pzString(), pzString());
}

} // namespace Trelvin
