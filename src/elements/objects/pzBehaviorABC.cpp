#include "elements/objects/pzBehaviorABC.h"

namespace Trelvin {

pzBehaviorABC::~pzBehaviorABC() = default;

} // namespace Trelvin
