#include "elements/paints/pzPaintTexture.h"

#include "elements/paints/pzElementHolder.h"
#include "elements/paints/pzElementWriter.h"
#include "elements/paints/pzTexturePaint.h"

namespace Trelvin {

namespace {
using Holder = pzElementHolder<pzTextureABC, pzTexturePaint>;
} // namespace

pzPaintTexture::pzPaintTexture(const pzTexturePaint& texture) { copyTexture(&texture); }
pzPaintTexture::pzPaintTexture(const pzPaintTexture& other) : pzPaintABC(other) { copyTexture(other.mTexture.get()); }
pzPaintTexture::~pzPaintTexture() = default;

pzPaintTexture& pzPaintTexture::operator=(const pzPaintTexture& other)
{
    if (this != &other)
        copyTexture(other.mTexture.get());
    return *this;
}

void pzPaintTexture::deleteTexture() { mTexture.reset(); }

void pzPaintTexture::copyTexture(const pzTextureABC* source)
{
    mTexture = Holder::copy(source, "copyTexture", __FILE__, __LINE__);
}

std::int32_t pzPaintTexture::getClassID() const
{
    return mTexture ? mTexture->getClassID() : pzPaintConstants::kUndefined;
}

bool pzPaintTexture::hasPaint() const { return mTexture && mTexture->hasPaint(); }

bool pzPaintTexture::operator==(const pzPaintTexture& other) const
{
    return Holder::equal(mTexture.get(), other.mTexture.get());
}

pzString pzPaintTexture::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, __FILE__, [this](pzElementWriter& w) {
        if (w.doVariables()) {
            if (mTexture)
                w.nest(static_cast<const pzTextureABC&>(*mTexture));
            else
                w.text(L"mTexture: PZ_NULL_PTR");
        }
        w.nest(static_cast<const pzPaintABC&>(*this));
    });
}

} // namespace Trelvin
