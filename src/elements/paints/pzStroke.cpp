/*
 * Wraps a single stroke of one of four kinds and leaves copying, comparing and class ids to the
 * element holder. The typed constructors all go through copyStroke, so they follow the same rules
 * as a copy made from a base pointer.
 */
#include "elements/paints/pzStroke.h"

#include "elements/paints/pzElementWriter.h"
#include "elements/paints/pzStrokeBasic.h"
#include "elements/paints/pzStrokeMarker.h"
#include "elements/paints/pzStrokeText.h"
#include "elements/paints/pzStrokeWave.h"

namespace Trelvin {

// The special members are defaulted here and not in the header, which only forward-declares the
// four kinds that the holder has to copy and destroy.
pzStroke::pzStroke() = default;
pzStroke::pzStroke(const pzStrokeBasic& stroke) { copyStroke(&stroke); }
pzStroke::pzStroke(const pzStrokeWave& stroke) { copyStroke(&stroke); }
pzStroke::pzStroke(const pzStrokeMarker& stroke) { copyStroke(&stroke); }
pzStroke::pzStroke(const pzStrokeText& stroke) { copyStroke(&stroke); }
pzStroke::pzStroke(const pzStroke& other) = default;
pzStroke& pzStroke::operator=(const pzStroke& other) = default;
pzStroke::~pzStroke() = default;

void pzStroke::deleteStroke() { mStroke.reset(); }

void pzStroke::copyStroke(const pzStrokeABC* source) { mStroke.hold(source); }

std::int32_t pzStroke::getClassID() const { return mStroke.getClassID(); }

// The pointer is tested first, so an empty holder answers false instead of calling through null.
bool pzStroke::hasStroke() const { return mStroke.get() && mStroke.get()->hasStroke(); }

bool pzStroke::operator==(const pzStroke& other) const { return mStroke == other.mStroke; }

pzString pzStroke::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                             const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzStroke", [this](pzElementWriter& w) {
        if (w.doVariables())
            mStroke.write(w, L"mStroke: PZ_NULL_PTR");
    });
}

} // namespace Trelvin
