#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementHolder.h"
#include "elements/paints/pzPaintABC.h"

#include <cstdint>

namespace Trelvin {

class pzColor;
class pzColorGradientLinear;
class pzColorGradientRadial;
class pzColorSolid;
class pzPaintColor;
class pzPaintPattern;
class pzPaintTexture;
class pzPatternBitmap;
class pzPatternHatching;
class pzPatternSymbol;
class pzTexturePaint;

// One paint of any kind, owned alone at every level: every copy of the holder makes a new
// paint kind and a new element. This is what the element model stores and passes around.
class pzPaint {
public:
    pzPaint();
    explicit pzPaint(const pzColor& color);   // a user-defined solid colour without texts
    explicit pzPaint(const pzColorSolid& color);
    explicit pzPaint(const pzColorGradientLinear& color);
    explicit pzPaint(const pzColorGradientRadial& color);
    pzPaint(const pzPatternBitmap& pattern, const pzColor& foreground, const pzColor& background);
    pzPaint(const pzPatternHatching& pattern, const pzColor& foreground, const pzColor& background);
    pzPaint(const pzPatternSymbol& pattern, const pzColor& foreground, const pzColor& background);
    explicit pzPaint(const pzTexturePaint& texture);
    pzPaint(const pzPaint& other);
    pzPaint& operator=(const pzPaint& other);   // a failed copy keeps what the holder held
    ~pzPaint();

    void deletePaint();
    // Holds a new deep copy of source, or nothing for null.
    void copyPaint(const pzPaintABC* source);

    // The class id of the element inside (1 to 7); pzPaintConstants::kUndefined when empty.
    std::int32_t getClassID() const;
    bool hasPaint() const;

    // Same class id, same paint kind and equal values; two empty holders are equal.
    bool operator==(const pzPaint& other) const;
    bool operator!=(const pzPaint& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    // The dynamic class of a paint kind is its category: colour, pattern or texture.
    pzElementHolder<pzPaintABC, pzPaintColor, pzPaintPattern, pzPaintTexture> mPaint;
};

} // namespace Trelvin
