#include "elements/paints/pzPaint.h"

#include "elements/paints/pzColorGradientLinear.h"
#include "elements/paints/pzColorGradientRadial.h"
#include "elements/paints/pzColorSolid.h"
#include "elements/paints/pzElementHolder.h"
#include "elements/paints/pzElementWriter.h"
#include "elements/paints/pzPaintColor.h"
#include "elements/paints/pzPaintPattern.h"
#include "elements/paints/pzPaintTexture.h"
#include "elements/paints/pzPatternBitmap.h"
#include "elements/paints/pzPatternHatching.h"
#include "elements/paints/pzPatternSymbol.h"
#include "elements/paints/pzTexturePaint.h"

namespace Trelvin {

namespace {
// The dynamic class of a paint kind is its category: colour, pattern or texture.
using Holder = pzElementHolder<pzPaintABC, pzPaintColor, pzPaintPattern, pzPaintTexture>;
} // namespace

template <class Kind, class... Args>
void pzPaint::hold(const Args&... args)
{
    mPaint = pzElementIndex::storing("pzPaint", __FILE__, __LINE__,
                                     [&args...] { return std::make_unique<Kind>(args...); });
}

pzPaint::pzPaint() = default;
pzPaint::pzPaint(const pzColor& color) { hold<pzPaintColor>(color); }
pzPaint::pzPaint(const pzColorSolid& color) { hold<pzPaintColor>(color); }
pzPaint::pzPaint(const pzColorGradientLinear& color) { hold<pzPaintColor>(color); }
pzPaint::pzPaint(const pzColorGradientRadial& color) { hold<pzPaintColor>(color); }
pzPaint::pzPaint(const pzPatternBitmap& pattern, const pzColor& foreground, const pzColor& background)
{
    hold<pzPaintPattern>(pattern, foreground, background);
}
pzPaint::pzPaint(const pzPatternHatching& pattern, const pzColor& foreground, const pzColor& background)
{
    hold<pzPaintPattern>(pattern, foreground, background);
}
pzPaint::pzPaint(const pzPatternSymbol& pattern, const pzColor& foreground, const pzColor& background)
{
    hold<pzPaintPattern>(pattern, foreground, background);
}
pzPaint::pzPaint(const pzTexturePaint& texture) { hold<pzPaintTexture>(texture); }
pzPaint::pzPaint(const pzPaint& other) { copyPaint(other.mPaint.get()); }
pzPaint::~pzPaint() = default;

pzPaint& pzPaint::operator=(const pzPaint& other)
{
    if (this != &other)
        copyPaint(other.mPaint.get());
    return *this;
}

void pzPaint::deletePaint() { mPaint.reset(); }

void pzPaint::copyPaint(const pzPaintABC* source) { mPaint = Holder::copy(source, "copyPaint", __FILE__, __LINE__); }

std::int32_t pzPaint::getClassID() const { return mPaint ? mPaint->getClassID() : pzPaintConstants::kUndefined; }

bool pzPaint::hasPaint() const { return mPaint && mPaint->hasPaint(); }

bool pzPaint::operator==(const pzPaint& other) const { return Holder::equal(mPaint.get(), other.mPaint.get()); }

pzString pzPaint::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                            const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, __FILE__, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        if (mPaint)
            w.nest(static_cast<const pzPaintABC&>(*mPaint));
        else
            w.text(L"mPaint: PZ_NULL_PTR");
    });
}

} // namespace Trelvin
