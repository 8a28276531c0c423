#pragma once

#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"
#include "base/pzString.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

// The frame of the debug serialization that the settings and the exceptions of the
// element model share: nothing at depth 0; otherwise the class entry, the constants when
// they are asked for, the members when they are asked for, and the closing.
namespace pzSettingsSerialize {

// The names of one group, padded with trailing blanks to the longest so that they line up.
inline std::vector<Trelvin::pzString> padded(std::initializer_list<const wchar_t*> names) {
    std::size_t width = 0;
    for (const wchar_t* name : names) {
        width = std::max(width, std::wstring(name).size());
    }
    std::vector<Trelvin::pzString> result;
    for (const wchar_t* name : names) {
        const std::wstring text(name);
        result.emplace_back(text + std::wstring(width - text.size(), L' '));
    }
    return result;
}

// Constants and Variables are called with (const pzSerialize&, pzStreamStringOut&).
template <typename Constants, typename Variables>
Trelvin::pzString write(std::int32_t target, std::int32_t what, std::int32_t depth, std::int32_t level,
                        const Trelvin::pzString& path, const char* sourceFile, Constants constants,
                        Variables variables) {
    if (depth == 0) {
        return Trelvin::pzString();
    }
    Trelvin::pzStreamStringOut stream;
    const Trelvin::pzSerialize out(target, what, level);
    out.addOpenClass(stream, path, sourceFile);
    if (out.doAddConstants()) {
        constants(out, stream);
    }
    if (out.doAddVariables()) {
        variables(out, stream);
    }
    out.addCloseClass(stream);
    return stream.getString();
}

// For a class without constants.
inline void noConstants(const Trelvin::pzSerialize&, Trelvin::pzStreamStringOut&) {}

// Writes a member's own serialization, one level deeper, under the path of its holder.
template <typename Member>
void nested(Trelvin::pzStreamStringOut& stream, const Member& member, std::int32_t target, std::int32_t what,
            std::int32_t depth, std::int32_t level, const Trelvin::pzString& path, const char* holderFile) {
    const Trelvin::pzSerialize holder(target, what, level);
    stream << member.serialize(target, what, depth - 1, level + 1, holder.getNewPath(path, holderFile));
}

} // namespace pzSettingsSerialize
