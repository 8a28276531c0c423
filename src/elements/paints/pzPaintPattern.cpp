/*
 * Ties one pattern element to a foreground and a background colour and answers questions about the
 * pair. The constructors set the colours first and then pass the pattern through copyPattern into
 * the holder mPattern, which the class id, the paint test and the comparison all consult. Deleting
 * or replacing the pattern leaves both colours as they were.
 */
#include "elements/paints/pzPaintPattern.h"

#include "elements/paints/pzElementWriter.h"
#include "elements/paints/pzPatternBitmap.h"
#include "elements/paints/pzPatternHatching.h"
#include "elements/paints/pzPatternSymbol.h"

namespace Trelvin {

pzPaintPattern::pzPaintPattern(const pzPatternBitmap& pattern, const pzColor& foreground, const pzColor& background)
    : mForegroundColor(foreground), mBackgroundColor(background)
{
    copyPattern(&pattern);
}

pzPaintPattern::pzPaintPattern(const pzPatternHatching& pattern, const pzColor& foreground,
                               const pzColor& background)
    : mForegroundColor(foreground), mBackgroundColor(background)
{
    copyPattern(&pattern);
}

pzPaintPattern::pzPaintPattern(const pzPatternSymbol& pattern, const pzColor& foreground, const pzColor& background)
    : mForegroundColor(foreground), mBackgroundColor(background)
{
    copyPattern(&pattern);
}

// Member order puts the pattern first: a copy that fails stops before the colours change.
pzPaintPattern::pzPaintPattern(const pzPaintPattern& other) = default;
// The default assigns the members in the order the header declares them, so moving mPattern below
// the colours there would change what a failed copy leaves behind.
pzPaintPattern& pzPaintPattern::operator=(const pzPaintPattern& other) = default;
pzPaintPattern::~pzPaintPattern() = default;

void pzPaintPattern::deletePattern() { mPattern.reset(); }

void pzPaintPattern::copyPattern(const pzPatternABC* source) { mPattern.hold(source); }

std::int32_t pzPaintPattern::getClassID() const { return mPattern.getClassID(); }

// The pointer is tested first because the holder is empty after deletePattern; without a pattern
// the colours alone paint nothing.
bool pzPaintPattern::hasPaint() const { return mPattern.get() && mPattern.get()->hasPaint(); }

bool pzPaintPattern::operator==(const pzPaintPattern& other) const
{
    return mForegroundColor == other.mForegroundColor && mBackgroundColor == other.mBackgroundColor &&
           mPattern == other.mPattern;
}

pzString pzPaintPattern::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzPaintPattern", [this](pzElementWriter& w) {
        if (w.doVariables()) {
            w.variable(L"pzColor", L"mForegroundColor", mForegroundColor);
            w.variable(L"pzColor", L"mBackgroundColor", mBackgroundColor);
            mPattern.write(w, L"mPattern: PZ_NULL_PTR");
        }
        // The cast hands the writer the base part of this paint, not the whole paint again, and it
        // happens even when variables are switched off.
        w.nest(static_cast<const pzPaintABC&>(*this));
    });
}

} // namespace Trelvin
