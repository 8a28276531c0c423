/*
 * Builds the default-constructed label options that a new table stores under kDefaultIndex.
 */
#include "elements/themes/pzStyleLabelOptionsItem.h"

namespace Trelvin {

pzLabelOptions pzStyleLabelOptionsItemTraits::defaultElement()
{
    return pzLabelOptions();
}

} // namespace Trelvin
