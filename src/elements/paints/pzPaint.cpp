/*
 * Holds at most one paint kind and lets it answer for the whole. The constructors wrap the given
 * element in the kind of its category: colours in pzPaintColor, patterns with their two colours in
 * pzPaintPattern, textures in pzPaintTexture. Later calls go through the holder, which also covers
 * the empty state.
 */
#include "elements/paints/pzPaint.h"

#include "elements/paints/pzColorGradientLinear.h"
#include "elements/paints/pzColorGradientRadial.h"
#include "elements/paints/pzColorSolid.h"
#include "elements/paints/pzElementWriter.h"
#include "elements/paints/pzPaintColor.h"
#include "elements/paints/pzPaintPattern.h"
#include "elements/paints/pzPaintTexture.h"
#include "elements/paints/pzPatternBitmap.h"
#include "elements/paints/pzPatternHatching.h"
#include "elements/paints/pzPatternSymbol.h"
#include "elements/paints/pzTexturePaint.h"

namespace Trelvin {

pzPaint::pzPaint() = default;
// The pzPaintColor constructor for a bare pzColor makes a pzColorSolid from it, so this paint
// reports the class id of a solid colour.
pzPaint::pzPaint(const pzColor& color) { mPaint.emplace<pzPaintColor>(color); }
pzPaint::pzPaint(const pzColorSolid& color) { mPaint.emplace<pzPaintColor>(color); }
pzPaint::pzPaint(const pzColorGradientLinear& color) { mPaint.emplace<pzPaintColor>(color); }
pzPaint::pzPaint(const pzColorGradientRadial& color) { mPaint.emplace<pzPaintColor>(color); }
pzPaint::pzPaint(const pzPatternBitmap& pattern, const pzColor& foreground, const pzColor& background)
{
    mPaint.emplace<pzPaintPattern>(pattern, foreground, background);
}
pzPaint::pzPaint(const pzPatternHatching& pattern, const pzColor& foreground, const pzColor& background)
{
    mPaint.emplace<pzPaintPattern>(pattern, foreground, background);
}
pzPaint::pzPaint(const pzPatternSymbol& pattern, const pzColor& foreground, const pzColor& background)
{
    mPaint.emplace<pzPaintPattern>(pattern, foreground, background);
}
pzPaint::pzPaint(const pzTexturePaint& texture) { mPaint.emplace<pzPaintTexture>(texture); }
// Defaulted here and not in the header, because copying instantiates casts to the three paint
// kinds, which the header only declares.
pzPaint::pzPaint(const pzPaint& other) = default;
pzPaint& pzPaint::operator=(const pzPaint& other) = default;
pzPaint::~pzPaint() = default;

void pzPaint::deletePaint() { mPaint.reset(); }

// A source of a class outside the three paint kinds leaves this holder empty; the earlier paint is
// not kept.
void pzPaint::copyPaint(const pzPaintABC* source) { mPaint.hold(source); }

std::int32_t pzPaint::getClassID() const { return mPaint.getClassID(); }

// The null test must come first. A held paint can still answer false, for example a pzPaintColor
// whose colour was deleted.
bool pzPaint::hasPaint() const { return mPaint.get() && mPaint.get()->hasPaint(); }

bool pzPaint::operator==(const pzPaint& other) const { return mPaint == other.mPaint; }

pzString pzPaint::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                            const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzPaint", [this](pzElementWriter& w) {
        // The holder writes the paint through pzPaintABC, whose serialize is not virtual, so only
        // the base heading appears and the colour, pattern or texture inside does not.
        if (w.doVariables())
            mPaint.write(w, L"mPaint: PZ_NULL_PTR");
    });
}

} // namespace Trelvin
