#pragma once

#include "base/pzSerialize.h"
#include "base/pzString.h"

#include "pzElementTestSupport.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace pzstyletest {

// The heading of a debug block as the writer's format has it: the title between two rows
// of dashes as long as the title, each line indented three blanks per level.
inline std::string heading(int level, const std::string& title)
{
    const std::string indent(static_cast<std::size_t>(3 * level), ' ');
    const std::string dashes(title.size(), '-');
    return indent + dashes + "\n" + indent + title + "\n" + indent + dashes + "\n";
}

template <class T>
std::string debug(const T& value, std::int32_t mode, std::int32_t depth)
{
    return pzelementtest::text(
        value.serialize(Trelvin::pzSerialize::kTargetDebug, mode, depth, 0, Trelvin::pzString()));
}

inline std::size_t count(const std::string& haystack, const std::string& needle)
{
    std::size_t n = 0;
    for (auto at = haystack.find(needle); at != std::string::npos; at = haystack.find(needle, at + 1))
        ++n;
    return n;
}

} // namespace pzstyletest
