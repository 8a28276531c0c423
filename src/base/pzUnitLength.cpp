/*
 * Applies the shared conversion templates to the length tables: 2 with id 7 gives 144 pixels.
 */
#include "base/pzUnitLength.h"

#include "base/pzUnitConversion.h"

namespace Trelvin {

double pzUnitLength::toBase(double value, std::int32_t unitId) {
    return pzUnitConversion::toBase<pzUnitLength>(value, unitId);
}

double pzUnitLength::toBase(const pzString& text) {
    return pzUnitConversion::toBase<pzUnitLength>(text);
}

} // namespace Trelvin
