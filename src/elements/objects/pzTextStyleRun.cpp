/*
 * Implements a style run whose paints sit in a map keyed by use, with one paint per key.
 */
#include "elements/objects/pzTextStyleRun.h"

#include "elements/objects/pzTextConstants.h"
#include "elements/paints/pzElementWriter.h"
#include "values/pzColor.h"

namespace Trelvin {

pzTextStyleRun::pzTextStyleRun()
{
    // Gives getPaints a fill entry from the start; border and background stay absent until
    // setPaint adds them.
    mPaints.emplace(pzTextConstants::kPaintFill, pzPaint(pzColor(pzColor::kBlack)));
}

void pzTextStyleRun::setPaint(std::int32_t use, const pzPaint& paint)
{
    // Replaces a paint already stored for this use, where emplace would keep the old one; this is
    // how the constructor's black fill can be overridden.
    mPaints.insert_or_assign(use, paint);
}

bool pzTextStyleRun::operator==(const pzTextStyleRun& other) const
{
    // Sizes compare exactly: a run is a stored setting, not a computed measure.
    return mFont == other.mFont && mSize == other.mSize && mStyle == other.mStyle && mPaints == other.mPaints;
}

pzString pzTextStyleRun::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzTextStyleRun", [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.variable(L"tReal", L"mSize", mSize);
        w.variable(L"tUInt", L"mStyle", mStyle);
        // The font comes first, then the paints in ascending order of use; the use keys themselves
        // are not written.
        w.nest(mFont);
        for (const auto& entry : mPaints)
            w.nest(entry.second);
    });
}

} // namespace Trelvin
