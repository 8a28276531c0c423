/*
 * Keeps a list of graphic objects, each stored beside the functions that clone and destroy it, so
 * the element type can stay incomplete here. Copy construction goes through assignment, and both
 * assignment and the destructor release the old objects through deleteObjects. Serializing does
 * not touch the list.
 */
#include "base/pzMacroDefinition.h"

#include "base/pzSerialize.h"
#include "base/pzString.h"

#include <memory>

namespace Trelvin {

pzMacroDefinition::pzMacroDefinition(const pzMacroDefinition& other) {
    *this = other;
}

pzMacroDefinition& pzMacroDefinition::operator=(const pzMacroDefinition& other) {
    // Without this, self-assignment would replace every object with a clone and leave pointers
    // from getObject dangling.
    if (this == &other)
        return *this;
    // Clone everything first, so a failing clone leaves this definition as it was.
    std::vector<Entry> copies;
    try {
        for (const Entry& entry : other.mObjects)
            copies.push_back({entry.ops.clone(*entry.object), entry.ops});
    } catch (...) {
        for (Entry& copy : copies)
            copy.ops.destroy(copy.object);
        throw;
    }
    // The old objects go only once all clones exist; the move then just hands over the new list.
    deleteObjects();
    mObjects = std::move(copies);
    return *this;
}

pzMacroDefinition::~pzMacroDefinition() {
    deleteObjects();
}

void pzMacroDefinition::addObject(pzGObjectABC* object, const pzMacroObjectOps& ops) {
    try {
        mObjects.push_back({object, ops});
    } catch (...) {
        ops.destroy(object);   // the definition owns the object from the call on
        throw;
    }
}

void pzMacroDefinition::deleteObjects() {
    for (Entry& entry : mObjects) {
        entry.ops.destroy(entry.object);
        entry.object = nullptr;
    }
    mObjects.clear();
}

pzString pzMacroDefinition::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                      std::int32_t indentLevel, const pzString& path) const {
    return pzSerialize::serializeHeadingOnly(target, flags, depth, indentLevel, path, __FILE__);
}

} // namespace Trelvin
