/*
 * Declares a paint whose whole state is one texture holder, so copying, comparing and painting
 * depend on that element alone.
 */
#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementHolder.h"
#include "elements/paints/pzPaintABC.h"
#include "elements/paints/pzTextureABC.h"

#include <cstdint>

namespace Trelvin {

class pzTexturePaint;

// A paint of one texture element, owned alone.
class pzPaintTexture : public pzPaintABC {
public:
    explicit pzPaintTexture(const pzTexturePaint& texture);
    pzPaintTexture(const pzPaintTexture& other);
    pzPaintTexture& operator=(const pzPaintTexture& other);   // a failed copy keeps the old texture
    ~pzPaintTexture() override;

    void deleteTexture();
    void copyTexture(const pzTextureABC* source);
    // The paint keeps ownership: the pointer is null once the texture is deleted, and a caller
    // must not keep it across deleteTexture or copyTexture.
    const pzTextureABC* getTexture() const { return mTexture.get(); }

    std::int32_t getClassID() const override;
    bool hasPaint() const override;

    bool operator==(const pzPaintTexture& other) const;
    bool operator!=(const pzPaintTexture& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    // The first argument is the base class the element is reached through; the second is the
    // concrete class.
    pzElementHolder<pzTextureABC, pzTexturePaint> mTexture;
};

} // namespace Trelvin
