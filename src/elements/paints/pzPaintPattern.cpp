#include "elements/paints/pzPaintPattern.h"

#include "elements/paints/pzElementHolder.h"
#include "elements/paints/pzElementWriter.h"
#include "elements/paints/pzPatternBitmap.h"
#include "elements/paints/pzPatternHatching.h"
#include "elements/paints/pzPatternSymbol.h"

namespace Trelvin {

namespace {
using Holder = pzElementHolder<pzPatternABC, pzPatternBitmap, pzPatternHatching, pzPatternSymbol>;
} // namespace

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

pzPaintPattern::pzPaintPattern(const pzPaintPattern& other)
    : pzPaintABC(other), mForegroundColor(other.mForegroundColor), mBackgroundColor(other.mBackgroundColor)
{
    copyPattern(other.mPattern.get());
}

pzPaintPattern::~pzPaintPattern() = default;

pzPaintPattern& pzPaintPattern::operator=(const pzPaintPattern& other)
{
    if (this == &other)
        return *this;
    copyPattern(other.mPattern.get());
    mForegroundColor = other.mForegroundColor;
    mBackgroundColor = other.mBackgroundColor;
    return *this;
}

void pzPaintPattern::deletePattern() { mPattern.reset(); }

void pzPaintPattern::copyPattern(const pzPatternABC* source)
{
    mPattern = Holder::copy(source, "copyPattern", __FILE__, __LINE__);
}

std::int32_t pzPaintPattern::getClassID() const
{
    return mPattern ? mPattern->getClassID() : pzPaintConstants::kUndefined;
}

bool pzPaintPattern::hasPaint() const { return mPattern && mPattern->hasPaint(); }

bool pzPaintPattern::operator==(const pzPaintPattern& other) const
{
    return mForegroundColor == other.mForegroundColor && mBackgroundColor == other.mBackgroundColor &&
           Holder::equal(mPattern.get(), other.mPattern.get());
}

pzString pzPaintPattern::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, __FILE__, [this](pzElementWriter& w) {
        if (w.doVariables()) {
            w.variable(L"pzColor", L"mForegroundColor", mForegroundColor);
            w.variable(L"pzColor", L"mBackgroundColor", mBackgroundColor);
            if (mPattern)
                w.nest(static_cast<const pzPatternABC&>(*mPattern));
            else
                w.text(L"mPattern: PZ_NULL_PTR");
        }
        w.nest(static_cast<const pzPaintABC&>(*this));
    });
}

} // namespace Trelvin
