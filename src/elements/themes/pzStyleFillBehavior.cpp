/*
 * Builds the starting fill behavior from a default data record, not a catalogue constant.
 */
#include "elements/themes/pzStyleFillBehavior.h"

namespace Trelvin {

pzBehaviorFill pzStyleFillBehaviorTraits::defaultElement()
{
    return pzBehaviorFill(pzBehaviorFillBasic(pzBehaviorFillBasicData(), pzString(), pzString()));
}

} // namespace Trelvin
