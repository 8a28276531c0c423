#pragma once

#include "elements/objects/pzGObjectABC.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

class pzGObjectView2D;

// Names objects of its parent view and draws them in its own order; it owns nothing.
class pzGObjectGroup : public pzGObjectABC {
public:
    explicit pzGObjectGroup(const pzGObjectView2D* parent) : mParent(parent) {}

    std::int32_t getClassID() const override { return pzGObjectConstants::kTypeGroup; }
    void draw(pzTaskGObjectDraw& task) const override;
    void search(pzTaskGObjectSearch& task) const override;

    const std::vector<std::int32_t>& getObjectIDs() const { return mObjectIDs; }
    void addObjectID(std::int32_t id) { mObjectIDs.push_back(id); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    const pzGObjectView2D* mParent;
    std::vector<std::int32_t> mObjectIDs;
};

} // namespace Trelvin
