/*
 * Builds the default-constructed bar shape that a new table stores under kDefaultIndex.
 */
#include "elements/themes/pzStyleBarShapeItem.h"

namespace Trelvin {

pzBarShape pzStyleBarShapeItemTraits::defaultElement()
{
    return pzBarShape();
}

} // namespace Trelvin
