/*
 * A plain value holder: each setter replaces one member and leaves the others alone, and nothing
 * is validated or derived from the values.
 */
#pragma once

#include "base/pzString.h"
#include "values/pzColor.h"

#include <cstdint>

namespace Trelvin {

// The texts attached to a graphic object and its colour tag (none by default).
class pzGObjectAnnotation {
public:
    pzGObjectAnnotation() = default;
    pzGObjectAnnotation(const pzString& name, const pzString& description, const pzString& comment,
                        const pzColor& colorTag);

    void setName(const pzString& name) { mName = name; }
    void setDescription(const pzString& description) { mDescription = description; }
    void setComment(const pzString& comment) { mComment = comment; }
    void setColorTag(const pzColor& colorTag) { mColorTag = colorTag; }
    // This and the getters below return a reference to the member, not a copy. It shows the effect
    // of a later setter call and must not outlive the annotation.
    const pzString& getName() const { return mName; }
    const pzString& getDescription() const { return mDescription; }
    const pzString& getComment() const { return mComment; }
    const pzColor& getColorTag() const { return mColorTag; }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    // Held by value, so the full pzString header is included above; a forward declaration would
    // not do.
    pzString mName;
    pzString mDescription;
    pzString mComment;
    pzColor mColorTag;
};

} // namespace Trelvin
