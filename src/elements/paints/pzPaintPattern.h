#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementHolder.h"
#include "elements/paints/pzPaintABC.h"
#include "elements/paints/pzPatternABC.h"
#include "values/pzColor.h"

#include <cstdint>

namespace Trelvin {

class pzPatternBitmap;
class pzPatternHatching;
class pzPatternSymbol;

// A paint of one pattern element (one-bit bitmap, hatching or symbol pattern), owned alone,
// drawn with a foreground and a background colour.
class pzPaintPattern : public pzPaintABC {
public:
    pzPaintPattern(const pzPatternBitmap& pattern, const pzColor& foreground, const pzColor& background);
    pzPaintPattern(const pzPatternHatching& pattern, const pzColor& foreground, const pzColor& background);
    pzPaintPattern(const pzPatternSymbol& pattern, const pzColor& foreground, const pzColor& background);
    pzPaintPattern(const pzPaintPattern& other);
    pzPaintPattern& operator=(const pzPaintPattern& other);   // a failed copy changes nothing
    ~pzPaintPattern() override;

    void deletePattern();   // the colours stay
    void copyPattern(const pzPatternABC* source);
    const pzPatternABC* getPattern() const { return mPattern.get(); }
    const pzColor& getForegroundColor() const { return mForegroundColor; }
    const pzColor& getBackgroundColor() const { return mBackgroundColor; }

    std::int32_t getClassID() const override;
    bool hasPaint() const override;

    // Both colours first, then the patterns.
    bool operator==(const pzPaintPattern& other) const;
    bool operator!=(const pzPaintPattern& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzElementHolder<pzPatternABC, pzPatternBitmap, pzPatternHatching, pzPatternSymbol> mPattern;
    pzColor mForegroundColor;
    pzColor mBackgroundColor;
};

} // namespace Trelvin
