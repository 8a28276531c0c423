/*
 * Keeps one texture element in a holder and forwards the class id, the paint test, the comparison
 * and the writing to it. The constructor and copyTexture fill the holder by the same route, and
 * deleteTexture empties it.
 */
#include "elements/paints/pzPaintTexture.h"

#include "elements/paints/pzElementWriter.h"
#include "elements/paints/pzTexturePaint.h"

namespace Trelvin {

pzPaintTexture::pzPaintTexture(const pzTexturePaint& texture) { copyTexture(&texture); }
pzPaintTexture::pzPaintTexture(const pzPaintTexture& other) = default;
pzPaintTexture& pzPaintTexture::operator=(const pzPaintTexture& other) = default;
pzPaintTexture::~pzPaintTexture() = default;

void pzPaintTexture::deleteTexture() { mTexture.reset(); }

void pzPaintTexture::copyTexture(const pzTextureABC* source) { mTexture.hold(source); }

std::int32_t pzPaintTexture::getClassID() const { return mTexture.getClassID(); }

// The null test has to come first, since deleteTexture leaves no element to ask.
bool pzPaintTexture::hasPaint() const { return mTexture.get() && mTexture.get()->hasPaint(); }

bool pzPaintTexture::operator==(const pzPaintTexture& other) const { return mTexture == other.mTexture; }

pzString pzPaintTexture::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzPaintTexture", [this](pzElementWriter& w) {
        if (w.doVariables())
            mTexture.write(w, L"mTexture: PZ_NULL_PTR");
        // Sits outside the test for variables, so the base part is nested either way.
        w.nest(static_cast<const pzPaintABC&>(*this));
    });
}

} // namespace Trelvin
