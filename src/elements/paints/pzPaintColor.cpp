#include "elements/paints/pzPaintColor.h"

#include "elements/paints/pzColorGradientLinear.h"
#include "elements/paints/pzColorGradientRadial.h"
#include "elements/paints/pzColorSolid.h"
#include "elements/paints/pzElementHolder.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

namespace {
using Holder = pzElementHolder<pzColorABC, pzColorSolid, pzColorGradientLinear, pzColorGradientRadial>;
} // namespace

pzPaintColor::pzPaintColor(const pzColor& color)
{
    const pzColorSolid solid(color, pzString(), pzString());
    copyColor(&solid);
}

pzPaintColor::pzPaintColor(const pzColorSolid& color) { copyColor(&color); }
pzPaintColor::pzPaintColor(const pzColorGradientLinear& color) { copyColor(&color); }
pzPaintColor::pzPaintColor(const pzColorGradientRadial& color) { copyColor(&color); }
pzPaintColor::pzPaintColor(const pzPaintColor& other) : pzPaintABC(other) { copyColor(other.mColor.get()); }
pzPaintColor::~pzPaintColor() = default;

pzPaintColor& pzPaintColor::operator=(const pzPaintColor& other)
{
    if (this != &other)
        copyColor(other.mColor.get());
    return *this;
}

void pzPaintColor::deleteColor() { mColor.reset(); }

void pzPaintColor::copyColor(const pzColorABC* source)
{
    mColor = Holder::copy(source, "copyColor", __FILE__, __LINE__);
}

std::int32_t pzPaintColor::getClassID() const { return mColor ? mColor->getClassID() : pzPaintConstants::kUndefined; }

bool pzPaintColor::hasPaint() const { return mColor && mColor->hasPaint(); }

bool pzPaintColor::operator==(const pzPaintColor& other) const
{
    return Holder::equal(mColor.get(), other.mColor.get());
}

pzString pzPaintColor::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                 std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, __FILE__, [this](pzElementWriter& w) {
        if (w.doVariables()) {
            if (mColor)
                w.nest(static_cast<const pzColorABC&>(*mColor));
            else
                w.text(L"mColor: PZ_NULL_PTR");
        }
        w.nest(static_cast<const pzPaintABC&>(*this));
    });
}

} // namespace Trelvin
