/*
 * Maps names to definitions held by value, so storing one clones its objects and the caller keeps
 * its own.
 */
#include "base/pzMacroDefinitionManager.h"

#include "base/pzSerialize.h"

namespace Trelvin {

void pzMacroDefinitionManager::setDefinition(const pzString& name, const pzMacroDefinition& definition) {
    // A new name first gets an empty definition, which the assignment then fills.
    mDefinitions[name] = definition;
}

const pzMacroDefinition* pzMacroDefinitionManager::findDefinition(const pzString& name) const {
    // The pointer stays valid while other names are added, but setting the same name again
    // replaces the contents behind it.
    const auto found = mDefinitions.find(name);
    return found == mDefinitions.end() ? nullptr : &found->second;
}

pzString pzMacroDefinitionManager::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                             std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeHeadingOnly(target, flags, depth, indentLevel, path, __FILE__);
}

} // namespace Trelvin
