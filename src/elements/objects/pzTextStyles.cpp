/*
 * Implements the container that pairs a list of offsets with a map of style runs; a fresh object
 * holds the single offset 0 and no runs.
 */
#include "elements/objects/pzTextStyles.h"

#include "elements/objects/pzTextStyleItem.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

// The parentheses matter: they make one element of value 0, while braces would make the two
// elements 1 and 0.
pzTextStyles::pzTextStyles() : mOffsets(1, 0U) {}

pzTextStyles::pzTextStyles(const pzTextStyleItem&) : pzTextStyles() {}

void pzTextStyles::setStyle(const pzTextStyleItem&) {}

void pzTextStyles::addStyle(const pzTextStyleItem&) {}

bool pzTextStyles::operator==(const pzTextStyles& other) const
{
    // Both members must match, so equal runs with different offset lists are unequal.
    return mOffsets == other.mOffsets && mRuns == other.mRuns;
}

pzString pzTextStyles::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                 std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzTextStyles", [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.variable(L"std::vector<tUInt>", L"mOffsets", mOffsets);
        // Runs follow in ascending key order, without their keys.
        for (const auto& entry : mRuns)
            w.nest(entry.second);
    });
}

} // namespace Trelvin
