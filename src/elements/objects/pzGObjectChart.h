#pragma once

#include "base/pzString.h"
#include "elements/objects/pzGObjectABC.h"
#include "geometry/pzTransform2D.h"

#include <cstdint>
#include <map>
#include <set>
#include <vector>

namespace Trelvin {

class pzSettingsUser;

// Lists objects like a view and draws and searches them the same way, but owns none of
// them: whoever inserts an object keeps it alive while the chart refers to it.
class pzGObjectChart : public pzGObjectABC {
public:
    explicit pzGObjectChart(const pzSettingsUser& settings) : mSettings(&settings) {}
    pzGObjectChart(const pzGObjectChart&) = default;
    pzGObjectChart& operator=(const pzGObjectChart& other);

    std::int32_t getClassID() const override { return pzGObjectConstants::kTypeChart; }
    const pzSettingsUser& getSettings() const { return *mSettings; }
    void draw(pzTaskGObjectDraw& task) const override;
    void search(pzTaskGObjectSearch& task) const override;

    const std::map<std::int32_t, const pzGObjectABC*>& getObjects() const { return mObjects; }
    void setTransform(const pzTransform2D& transform) { mTransform = transform; }
    // Refers to the object under its own id, on top of the drawing order; does not own it.
    void insertObject(const pzGObjectABC& object);

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    const pzSettingsUser* mSettings;
    std::set<std::int32_t> mObjectIDs;
    std::map<pzString, std::int32_t> mNames;
    std::vector<std::int32_t> mDrawingOrder;
    pzTransform2D mTransform;
    std::map<std::int32_t, const pzGObjectABC*> mObjects;
};

} // namespace Trelvin
