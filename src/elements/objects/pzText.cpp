/*
 * Builds, compares and serializes a text value; its serialized block carries the heading but none
 * of the members.
 */
#include "elements/objects/pzText.h"

#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

pzText::pzText(const pzString& text, const pzTextStyles& styles, const pzTextLayout& layout,
               const pzTextAdjustment& adjustment)
    : mText(text), mStyles(styles), mLayout(layout), mAdjustment(adjustment)
{
}

// Two texts that differ only in mSecondText or mFlag are equal, so this cannot be used to detect a
// change in either.
bool pzText::operator==(const pzText& other) const
{
    return mText == other.mText && mStyles == other.mStyles && mLayout == other.mLayout &&
           mAdjustment == other.mAdjustment;
}

pzString pzText::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                           const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzText", [](pzElementWriter&) {});
}

} // namespace Trelvin
