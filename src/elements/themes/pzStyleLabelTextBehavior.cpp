/*
 * Builds the text behavior a new table starts with, from a default record.
 */
#include "elements/themes/pzStyleLabelTextBehavior.h"

namespace Trelvin {

pzBehaviorText pzStyleLabelTextBehaviorTraits::defaultElement()
{
    return pzBehaviorText(pzBehaviorTextData(), pzString(), pzString());
}

} // namespace Trelvin
