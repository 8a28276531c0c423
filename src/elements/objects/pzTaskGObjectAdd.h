#pragma once

#include "elements/objects/pzTaskABC.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Trelvin {

class pzGObjectABC;

// Hands objects to the view with the given id. Copies share the objects: each is destroyed
// once, by the last task (or view) that still holds it.
class pzTaskGObjectAdd : public pzTaskABC {
public:
    pzTaskGObjectAdd(std::vector<std::unique_ptr<pzGObjectABC>> objects, std::int32_t viewObjectID);
    pzTaskGObjectAdd(const pzTaskGObjectAdd& other);
    pzTaskGObjectAdd& operator=(const pzTaskGObjectAdd& other);
    ~pzTaskGObjectAdd() override;

    std::int32_t getClassID() const override { return pzTaskConstants::kTaskGObjectAdd; }
    std::int32_t getViewObjectID() const { return mViewObjectID; }
    const std::vector<std::shared_ptr<pzGObjectABC>>& getObjects() const { return mObjects; }
    // Releases this task's hold on its objects and empties the list.
    void deleteObjects();

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::int32_t mViewObjectID;
    std::vector<std::shared_ptr<pzGObjectABC>> mObjects;
};

} // namespace Trelvin
