/*
 * Lets one value own a marker appearance of any of five kinds, so that code can copy, compare and
 * serialize a marker without knowing which kind it has. Each constructor that takes a kind passes
 * the address of its argument to copyMarker, and from then on the class id, equality and output
 * all go through mMarker. A marker is therefore filled at first and becomes empty only through
 * deleteMarker or a copyMarker call that finds nothing to hold.
 */
#include "elements/appearance/pzAppearanceMarker.h"

#include "elements/appearance/pzAppearanceMarkerArrow.h"
#include "elements/appearance/pzAppearanceMarkerBasic.h"
#include "elements/appearance/pzAppearanceMarkerCompound.h"
#include "elements/appearance/pzAppearanceMarkerText.h"
#include "elements/appearance/pzAppearanceMarkerTexture.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

pzAppearanceMarker::pzAppearanceMarker(const pzAppearanceMarkerBasic& marker) { copyMarker(&marker); }
pzAppearanceMarker::pzAppearanceMarker(const pzAppearanceMarkerText& marker) { copyMarker(&marker); }
pzAppearanceMarker::pzAppearanceMarker(const pzAppearanceMarkerArrow& marker) { copyMarker(&marker); }
pzAppearanceMarker::pzAppearanceMarker(const pzAppearanceMarkerTexture& marker) { copyMarker(&marker); }
pzAppearanceMarker::pzAppearanceMarker(const pzAppearanceMarkerCompound& marker) { copyMarker(&marker); }
// Defaulted in this source, where the five kinds are complete types; the header only
// forward-declares them.
pzAppearanceMarker::pzAppearanceMarker(const pzAppearanceMarker& other) = default;
pzAppearanceMarker& pzAppearanceMarker::operator=(const pzAppearanceMarker& other) = default;
pzAppearanceMarker::~pzAppearanceMarker() = default;

void pzAppearanceMarker::deleteMarker() { mMarker.reset(); }

void pzAppearanceMarker::copyMarker(const pzAppearanceMarkerABC* source) { mMarker.hold(source); }

std::int32_t pzAppearanceMarker::getClassID() const { return mMarker.getClassID(); }

bool pzAppearanceMarker::operator==(const pzAppearanceMarker& other) const { return mMarker == other.mMarker; }

pzString pzAppearanceMarker::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                       std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzAppearanceMarker", [this](pzElementWriter& w) {
        if (w.doVariables())
            mMarker.write(w, L"mMarker: PZ_NULL_PTR");
    });
}

} // namespace Trelvin
