#pragma once

#include <cstdint>
#include <vector>

namespace Trelvin {

class pzGObjectABC;   // the element model's graphic object base
class pzString;

// How a definition destroys and copies its objects. The graphic objects belong to the
// element model, which hands these over with each object it places in a definition.
struct pzMacroObjectOps {
    void (*destroy)(pzGObjectABC* object);
    pzGObjectABC* (*clone)(const pzGObjectABC& object);
};

// A macro definition: an owned, ordered list of graphic objects of the element model.
// Copies are deep: each object is cloned, so no object is ever owned twice.
class pzMacroDefinition {
public:
    pzMacroDefinition() = default;
    pzMacroDefinition(const pzMacroDefinition& other);
    pzMacroDefinition& operator=(const pzMacroDefinition& other);
    ~pzMacroDefinition();

    // Takes ownership of the object.
    void addObject(pzGObjectABC* object, const pzMacroObjectOps& ops);
    std::uint32_t getNumOfObjects() const { return static_cast<std::uint32_t>(mObjects.size()); }
    const pzGObjectABC* getObject(std::uint32_t index) const { return mObjects.at(index).object; }
    // Destroys every object and empties the list.
    void deleteObjects();

    // The class heading and closing only: the objects are not written.
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    struct Entry {
        pzGObjectABC* object;   // owned
        pzMacroObjectOps ops;
    };
    std::vector<Entry> mObjects;
};

} // namespace Trelvin
