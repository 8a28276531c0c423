#pragma once

#include "base/pzMacroDefinition.h"
#include "base/pzString.h"

#include <cstdint>
#include <map>

namespace Trelvin {

// The named table of macro definitions that each drawing root of the element model keeps.
// Owns its definitions; copies are deep.
class pzMacroDefinitionManager {
public:
    pzMacroDefinitionManager() = default;

    // Stores a copy of the definition under the name, replacing one of the same name.
    void setDefinition(const pzString& name, const pzMacroDefinition& definition);
    const pzMacroDefinition* findDefinition(const pzString& name) const;
    std::uint32_t getNumOfDefinitions() const { return static_cast<std::uint32_t>(mDefinitions.size()); }

    // The class heading and closing only: the definitions are not written.
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::map<pzString, pzMacroDefinition> mDefinitions;
};

} // namespace Trelvin
