/*
 * Implements the fill holder by passing the work on to its pzElementHolder member, which owns the
 * copied kind, reports its class id and compares it.
 */
#include "elements/appearance/pzAppearanceFill.h"

#include "elements/appearance/pzAppearanceFillBasic.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

// Takes the same copying path as copyFill, so the holder does not depend on the lifetime of the
// caller's fill.
pzAppearanceFill::pzAppearanceFill(const pzAppearanceFillBasic& fill) { copyFill(&fill); }
// Defaulted here and not in the header, which just forward-declares pzAppearanceFillBasic; this
// source includes the full type.
pzAppearanceFill::pzAppearanceFill(const pzAppearanceFill& other) = default;
pzAppearanceFill& pzAppearanceFill::operator=(const pzAppearanceFill& other) = default;
pzAppearanceFill::~pzAppearanceFill() = default;

void pzAppearanceFill::deleteFill() { mFill.reset(); }

void pzAppearanceFill::copyFill(const pzAppearanceFillABC* source) { mFill.hold(source); }

std::int32_t pzAppearanceFill::getClassID() const { return mFill.getClassID(); }

bool pzAppearanceFill::operator==(const pzAppearanceFill& other) const { return mFill == other.mFill; }

pzString pzAppearanceFill::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzAppearanceFill", [this](pzElementWriter& w) {
        if (w.doVariables())
            mFill.write(w, L"mFill: PZ_NULL_PTR");
    });
}

} // namespace Trelvin
