/*
 * Stores the annotation's texts and colour tag and writes them as four labelled lines of debug
 * text.
 */
#include "elements/objects/pzGObjectAnnotation.h"

#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

pzGObjectAnnotation::pzGObjectAnnotation(const pzString& name, const pzString& description, const pzString& comment,
                                         const pzColor& colorTag)
    : mName(name), mDescription(description), mComment(comment), mColorTag(colorTag)
{
}

pzString pzGObjectAnnotation::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                        std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, "pzGObjectAnnotation", [this](pzElementWriter& w) {
        // Leaves only the callback, so the block is written without its members when variables are
        // not wanted.
        if (!w.doVariables())
            return;
        // The labels are padded by hand, names to 12 characters (the length of mDescription) and
        // types to 8; a new member should follow these widths.
        w.variable(L"pzString", L"mName       ", mName);
        w.variable(L"pzString", L"mDescription", mDescription);
        w.variable(L"pzString", L"mComment    ", mComment);
        w.variable(L"pzColor ", L"mColorTag   ", mColorTag);
    });
}

} // namespace Trelvin
