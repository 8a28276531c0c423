/*
 * Implements the visibility test, the tolerant comparison and the serialization of a line's basic
 * values.
 */
#include "elements/paints/pzStrokeEssentials.h"

#include "base/pzMath.h"
#include "elements/paints/pzElementWriter.h"

#include <cmath>

namespace Trelvin {

// The absolute value lets a negative thickness count: -1.0 gives true, 0.00005 gives false, and
// NaN gives false because the comparison fails.
bool pzStrokeEssentials::hasStroke() const { return std::fabs(mLineThickness) >= 0.0001; }

bool pzStrokeEssentials::operator==(const pzStrokeEssentials& other) const
{
    return mLineCap == other.mLineCap && mLineJoin == other.mLineJoin &&
           pzMath::isEqual0001(mLineThickness, other.mLineThickness) &&
           pzMath::isEqual0001(mMiterLimit, other.mMiterLimit);
}

pzString pzStrokeEssentials::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                       std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzStrokeEssentials", [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        // All four names are padded to 15 characters.
        w.variable(L"tReal", L"mLineThickness ", mLineThickness);
        w.variable(L"tSInt", L"mLineCap       ", mLineCap);
        w.variable(L"tSInt", L"mLineJoin      ", mLineJoin);
        w.variable(L"tReal", L"mMiterLimit    ", mMiterLimit);
    });
}

} // namespace Trelvin
