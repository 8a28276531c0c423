/*
 * Makes a solid or gradient colour usable as a paint kind. The constructors fill mColor with a new
 * element, and the class id, the paint test and equality are then answered from that element.
 * mColor can also be empty, after deleteColor or a null source.
 */
#include "elements/paints/pzPaintColor.h"

#include "elements/paints/pzColorGradientLinear.h"
#include "elements/paints/pzColorGradientRadial.h"
#include "elements/paints/pzColorSolid.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

// The empty texts select the user-defined constructor of pzColorSolid, so the element gets index
// -1 and returns the given colour itself.
pzPaintColor::pzPaintColor(const pzColor& color) { mColor.emplace<pzColorSolid>(color, pzString(), pzString()); }

pzPaintColor::pzPaintColor(const pzColorSolid& color) { copyColor(&color); }
pzPaintColor::pzPaintColor(const pzColorGradientLinear& color) { copyColor(&color); }
pzPaintColor::pzPaintColor(const pzColorGradientRadial& color) { copyColor(&color); }
pzPaintColor::pzPaintColor(const pzPaintColor& other) = default;
pzPaintColor& pzPaintColor::operator=(const pzPaintColor& other) = default;
pzPaintColor::~pzPaintColor() = default;

void pzPaintColor::deleteColor() { mColor.reset(); }

void pzPaintColor::copyColor(const pzColorABC* source) { mColor.hold(source); }

// Reports the element's id, not one for the category, so pzPaint can tell a solid colour from a
// gradient without a cast.
std::int32_t pzPaintColor::getClassID() const { return mColor.getClassID(); }

// For a solid colour this ends in pzColorSolidData::hasPaint: true for a catalogue index,
// otherwise whatever the stored colour's hasColor says.
bool pzPaintColor::hasPaint() const { return mColor.get() && mColor.get()->hasPaint(); }

bool pzPaintColor::operator==(const pzPaintColor& other) const { return mColor == other.mColor; }

pzString pzPaintColor::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                 std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzPaintColor", [this](pzElementWriter& w) {
        if (w.doVariables())
            mColor.write(w, L"mColor: PZ_NULL_PTR");
        // Stands outside the doVariables test, so the base heading is written even when the flags
        // leave the variables out.
        w.nest(static_cast<const pzPaintABC&>(*this));
    });
}

} // namespace Trelvin
