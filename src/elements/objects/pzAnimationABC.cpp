#include "elements/objects/pzAnimationABC.h"

namespace Trelvin {

pzAnimationABC::~pzAnimationABC() = default;

} // namespace Trelvin
