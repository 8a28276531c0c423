#pragma once

#include "base/pzString.h"

#include <cstdint>
#include <map>
#include <vector>

namespace Trelvin {

// Hands out object ids (the first is 2) and builds default object names per object type.
class pzGObjectCounter {
public:
    static constexpr bool kAddSpaceBetweenNameAndCounter = true;
    static constexpr bool kAddNumberSignBeforeCounter = true;

    pzGObjectCounter();

    std::int32_t getNewObjectID() { return ++mObjectID; }
    // The type's name (or "Object"), " #", then getNextCounterID: "View #View".
    pzString getDefaultName(std::int32_t type) const;
    // The type's name (or "Untitled") followed by the last recorded number of the type.
    pzString getNextCounterID(std::int32_t type) const;

    bool operator==(const pzGObjectCounter& other) const;
    bool operator!=(const pzGObjectCounter& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mObjectID = 1;
    std::map<std::int32_t, pzString> mDefaultNames;
    std::map<std::int32_t, std::vector<std::int32_t>> mNumbers;
};

} // namespace Trelvin
