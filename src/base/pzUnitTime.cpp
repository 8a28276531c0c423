/*
 * Applies the shared conversion templates to the time tables: 1.5 with id 3 gives 90 seconds.
 */
#include "base/pzUnitTime.h"

#include "base/pzUnitConversion.h"

namespace Trelvin {

double pzUnitTime::toBase(double value, std::int32_t unitId) {
    return pzUnitConversion::toBase<pzUnitTime>(value, unitId);
}

double pzUnitTime::toBase(const pzString& text) {
    return pzUnitConversion::toBase<pzUnitTime>(text);
}

} // namespace Trelvin
