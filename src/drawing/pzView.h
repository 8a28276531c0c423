#pragma once

#include "drawing/pzCornerObject.h"
#include "script/pzScriptTargets.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class pzAssign;
class pzChart;
class pzCurveFittingData;
class pzLayer;
class pzLayerManager;
class pzPath2DOLD;
class pzSelection;

// A rectangular region of the drawing and the receiver of the script's layout, drawing,
// background and chart calls. Owns its children in script order (sub-views, tables,
// calendars, charts and the shapes the script draws directly) and its background. All
// positions are turned into drawing coordinates while the script is read; the layout and
// layer passes then work in drawing coordinates only.
class pzView : public pzCornerObject, public pzScriptView {
public:
    static constexpr const wchar_t* kClassName = L"pzView";

    // The background a Background call starts from: opaque white, black border of width 1.
    static constexpr std::int16_t kDefaultBackgroundFillColor[4] = {255, 255, 255, 255};
    static constexpr std::int16_t kDefaultBackgroundFillPattern = 0;
    static constexpr std::int16_t kDefaultBackgroundBorderColor[4] = {0, 0, 0, 255};
    static constexpr std::int16_t kDefaultBackgroundBorderPattern = 0;
    static constexpr float kDefaultBackgroundBorderWidth = 1.0f;

    explicit pzView(const pzUserSettings* settings);                  // the root view
    pzView(pzView* parent, pzAssign* call, std::int16_t level);       // a sub-view of OpenView
    ~pzView() override;
    pzView(const pzView&) = delete;
    pzView& operator=(const pzView&) = delete;

    // Drawable ------------------------------------------------------------------------
    std::int32_t getID() const override { return kView; }
    bool getSpecs(pzObjectSpecs* specs) override;
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(std::int16_t kind, float cx, float cy) override;
    void flip(std::int16_t kind) override;
    void setUp(const float* clip) override;
    std::int32_t getIndex() const override { return pzGObjectOLD::getIndex(); }
    void setIndex(std::int32_t value) override;
    void dump(std::int16_t depth, const std::wstring& path) const override;

    // Script calls ----------------------------------------------------------------------
    pzView* assign(pzAssign* call) override;
    bool isError() const override { return pzGObjectOLD::isError(); }
    const pzError* getError() const override { return pzGObjectOLD::getError(); }
    pzView* assignLayout(pzAssign* call);
    void assignChart(pzAssign* call);
    void assignTable(pzAssign* call);
    void assignCalendar(pzAssign* call);
    void assignBackground(pzAssign* call);
    void assignAdditions(pzAssign* call);
    bool tooManyObjects();

    // Passes ------------------------------------------------------------------------------
    virtual void setUpLayers(pzLayerManager* manager);
    virtual void select(pzSelection*) {}
    virtual bool hasBackground() const { return mBackground != nullptr; }
    virtual bool isMainView() const { return mParent == nullptr; }
    virtual bool isDirty() const { return false; }
    virtual void clearDirtyFlags() {}
    virtual std::wstring getScriptText() const { return {}; }
    virtual void setRotation(float angle, float xPivot, float yPivot);
    virtual void collectCurveFittingData(pzCurveFittingData* results);

    void setUpBackground();
    void getViewClipRect(const float* clip, float* out);
    void getBackgroundClipRect(const float* clip, float* out);
    void setUpBackgroundLayer(pzLayerManager* manager);

    // Queries ---------------------------------------------------------------------------
    std::int32_t getNumOfObjects() const { return static_cast<std::int32_t>(mObjects.size()); }
    pzGObjectOLD* getNthObject(std::int32_t n) const;
    const pzPath2DOLD* getBackground() const { return mBackground.get(); }
    pzView* getParent() const { return mParent; }
    std::int16_t getSubViewLevel() const { return mSubViewLevel; }
    float getAngle() const { return mViewAngle; }
    float getXPivot() const { return mViewXPivot; }
    float getYPivot() const { return mViewYPivot; }
    bool hasActiveChart() const { return mChartIndex != -1; }
    bool hasActiveTable() const { return mTableIndex != -1; }
    bool hasActiveCalendar() const { return mCalendarIndex != -1; }
    bool hasActiveComponent() const { return hasActiveChart() || hasActiveTable() || hasActiveCalendar(); }
    pzGObjectOLD* getActiveChart() const { return getNthObject(mChartIndex); }
    pzGObjectOLD* getActiveTable() const { return getNthObject(mTableIndex); }
    pzGObjectOLD* getActiveCalendar() const { return getNthObject(mCalendarIndex); }
    const pzLayerManager* getLayerManager() const { return mLayerManager.get(); }

    // Each takes the part's error into the view and answers whether there was one.
    bool isObjectError();
    bool isObjectError(std::int32_t n);
    bool isActiveChartError() { return isObjectError(mChartIndex); }
    bool isActiveTableError() { return isObjectError(mTableIndex); }
    bool isActiveCalendarError() { return isObjectError(mCalendarIndex); }
    bool isBackgroundError();
    bool isLayerManagerError();
    bool isLayerError(const pzLayer& layer);

    void createBackground();
    void createBackground(const pzPath2DOLD* path);
    void createBackgroundPict();
    void deleteBackground();

private:
    void createLayerManager();
    // Appends a container child, numbers it and answers its position.
    std::int32_t appendNumbered(std::unique_ptr<pzGObjectOLD> child);
    void openSubView(pzAssign* call, pzView** next);
    void openChart(pzAssign* call);
    // Appends a new chart, numbers it and makes it the active chart; false on a failure.
    bool appendChart(pzAssign* call, const wchar_t* location, pzChart** created);
    template <class Placeholder>
    void assignPlaceholder(pzAssign* call, std::int32_t& activeIndex, const wchar_t* location);
    float halfBorderWidth() const;
    bool hasRootShadow() const;
    // The view's children all see the same transform; the background too unless root.
    template <class Change>
    void changeGeometry(Change change);
    void addDrawnShapesLayer(pzLayerManager* manager, pzLayer& shapes);

    std::int32_t mObjectCounter = 0;
    float mViewAngle = 0.0f;
    float mViewXPivot = 0.0f;
    float mViewYPivot = 0.0f;
    std::int16_t mSubViewLevel = 0;
    pzView* mParent = nullptr;   // not owned: the parent owns this view
    std::unique_ptr<pzLayerManager> mLayerManager;
    std::int32_t mChartIndex = -1;
    std::int32_t mTableIndex = -1;
    std::int32_t mCalendarIndex = -1;
    std::vector<std::unique_ptr<pzGObjectOLD>> mObjects;   // owned, in script order
    std::unique_ptr<pzPath2DOLD> mBackground;
};
