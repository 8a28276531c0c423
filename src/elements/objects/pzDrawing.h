#pragma once

#include "base/pzMacroDefinitionManager.h"
#include "elements/objects/pzGObjectCounter.h"
#include "elements/objects/pzGObjectView2D.h"

#include <cstdint>

namespace Trelvin {

class pzSettingsUser;

// A placeholder for the selection marks of a drawing; it holds nothing yet.
class pzSelectionLayer {
public:
    bool operator==(const pzSelectionLayer&) const { return true; }
    bool operator!=(const pzSelectionLayer&) const { return false; }
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;
};

// The root of the element model: settings, macro definitions, the object counter, the top
// view and the selection layer. Every task goes unchanged to the top view. A copy's top view
// refers to the copy's own counter and macro definitions.
class pzDrawing {
public:
    explicit pzDrawing(const pzSettingsUser& settings);
    pzDrawing(const pzDrawing& other);
    pzDrawing& operator=(const pzDrawing& other);

    const pzGObjectView2D& getTopView() const { return mTopView; }
    pzGObjectView2D& getTopView() { return mTopView; }
    const pzGObjectCounter& getCounter() const { return mCounter; }
    pzGObjectCounter& getCounter() { return mCounter; }
    const pzMacroDefinitionManager& getMacroDefinitions() const { return mMacros; }

    void draw(pzTaskGObjectDraw& task) const { mTopView.draw(task); }
    void search(pzTaskGObjectSearch& task) const { mTopView.search(task); }
    void addObjects(pzTaskGObjectAdd& task) { mTopView.addObjects(task); }
    void deleteObjects(pzTaskGObjectDelete& task) { mTopView.deleteObjects(task); }
    void groupObjects(pzTaskGObjectGroup& task) { mTopView.groupObjects(task); }
    void ungroupObjects(pzTaskGObjectGroup& task) { mTopView.ungroupObjects(task); }
    void reorderObjects(pzTaskGObjectReorder& task) { mTopView.reorderObjects(task); }
    void getAttribute(pzTaskGObjectAttribute& task) { mTopView.getAttribute(task); }
    void setAttribute(pzTaskGObjectAttribute& task) { mTopView.setAttribute(task); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    const pzSettingsUser* mSettings;
    pzMacroDefinitionManager mMacros;
    pzGObjectCounter mCounter;
    pzGObjectView2D mTopView;
    pzSelectionLayer mSelectionLayer;
};

} // namespace Trelvin
