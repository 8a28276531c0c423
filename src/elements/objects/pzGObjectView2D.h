#pragma once

#include "base/pzString.h"
#include "elements/objects/pzGObjectABC.h"
#include "geometry/pzTransform2D.h"

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace Trelvin {

class pzGObjectCounter;
class pzMacroDefinitionManager;
class pzSettingsUser;
class pzTaskGObjectAdd;
class pzTaskGObjectAttribute;
class pzTaskGObjectDelete;
class pzTaskGObjectGroup;
class pzTaskGObjectReorder;

// An object that owns child objects and places them through its transform. Copies share
// the children: each child is destroyed once, by the last view that holds it.
class pzGObjectView2D : public pzGObjectABC {
public:
    pzGObjectView2D(const pzGObjectView2D* parent, const pzSettingsUser& settings,
                    const pzMacroDefinitionManager& macros, pzGObjectCounter& counter);
    pzGObjectView2D(const pzGObjectView2D& other) = default;
    // A copy that refers to other macro definitions and another counter (a copied drawing's own).
    pzGObjectView2D(const pzGObjectView2D& other, const pzMacroDefinitionManager& macros,
                    pzGObjectCounter& counter);
    // Copies the source counter's contents into the counter this view refers to; the
    // settings and macro definitions stay.
    pzGObjectView2D& operator=(const pzGObjectView2D& other);
    ~pzGObjectView2D() override;

    std::int32_t getClassID() const override { return pzGObjectConstants::kTypeView2D; }
    const pzSettingsUser& getSettings() const { return *mSettings; }
    void draw(pzTaskGObjectDraw& task) const override;
    void search(pzTaskGObjectSearch& task) const override;

    const pzGObjectView2D* getParent() const { return mParent; }
    const pzGObjectCounter& getCounter() const { return *mCounter; }
    const pzMacroDefinitionManager& getMacroDefinitions() const { return *mMacros; }
    const std::map<std::int32_t, std::shared_ptr<pzGObjectABC>>& getObjects() const { return mObjects; }
    const std::vector<std::int32_t>& getDrawingOrder() const { return mDrawingOrder; }
    const pzTransform2D& getTransform() const { return mTransform; }
    void setTransform(const pzTransform2D& transform) { mTransform = transform; }
    // Takes the object over under its own id and puts it on top of the drawing order.
    void insertObject(std::unique_ptr<pzGObjectABC> object);

    // Only an add task aimed at this view is looked at, and its objects stay with the task.
    void addObjects(pzTaskGObjectAdd& task);
    void deleteObjects(pzTaskGObjectDelete& task);
    void groupObjects(pzTaskGObjectGroup& task);
    void ungroupObjects(pzTaskGObjectGroup& task);
    void reorderObjects(pzTaskGObjectReorder& task);
    void getAttribute(pzTaskGObjectAttribute& task);
    void setAttribute(pzTaskGObjectAttribute& task);

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    const pzGObjectView2D* mParent;
    const pzSettingsUser* mSettings;
    const pzMacroDefinitionManager* mMacros;
    pzGObjectCounter* mCounter;
    std::set<std::int32_t> mObjectIDs;
    std::map<pzString, std::int32_t> mNames;
    std::vector<std::int32_t> mDrawingOrder;
    pzTransform2D mTransform;
    std::map<std::int32_t, std::shared_ptr<pzGObjectABC>> mObjects;
};

} // namespace Trelvin
