#pragma once

#include "base/pzStreamStringOut.h"
#include "base/pzString.h"

#include <type_traits>
#include <vector>

namespace Trelvin {

// The debug text of a map: one "key | value" line per entry, each after the prefix.
template <typename Map>
std::vector<pzString> pzPDFMapLines(const Map& map, const char* prefix = "") {
    std::vector<pzString> lines;
    for (const auto& [key, value] : map) {
        pzStreamStringOut line;
        line << prefix;
        if constexpr (std::is_arithmetic_v<std::decay_t<decltype(key)>>)
            line << key;
        else
            line << pzString(key);
        line << " | " << value;
        lines.push_back(line.getString());
    }
    return lines;
}

} // namespace Trelvin
