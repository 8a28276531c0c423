#pragma once

#include "errors/pzErrorOwner.h"
#include "layers/pzDrawingOrder.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzDevice_OLD;
class pzLayer;
class pzObjectSpecs;
class pzTransform2DOLD;
class pzUserSettings;

// Every layer of one drawing in drawing order. Builders stamp their object index and
// read the current clip rectangle while they add layers; the output draws the whole
// stack once per device. Reordering moves only the drawing-order entries, never layers.
class pzLayerManager : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzLayerManager";

    explicit pzLayerManager(const pzUserSettings* settings);
    explicit pzLayerManager(const pzLayerManager* other);   // deep copy; throws when it fails
    pzLayerManager(const pzLayerManager&) = delete;
    pzLayerManager& operator=(const pzLayerManager&) = delete;
    ~pzLayerManager() override;

    virtual bool getSpecs(pzObjectSpecs* specs) const;
    virtual void setUp() {}
    virtual void draw(pzDevice_OLD* device);
    virtual void addLayer(const pzLayer& layer);
    // Take a finished layer over instead of copying it, with the same answers as the
    // copying form: an empty layer is skipped and a layer in error is refused. Not
    // virtual, for the reason pzLayer::addPath's owning form is not.
    void addLayer(pzLayer&& layer);
    void addLayer(std::unique_ptr<pzLayer> layer);
    virtual void set(const pzLayerManager* other);
    virtual void transform(const pzTransform2DOLD* t);
    virtual void translate(float dx, float dy);
    virtual void translate(float d, bool isHorizontal);
    virtual void rotate(float angle, float cx, float cy);
    virtual void rotate(float angle);
    virtual void flip(std::int16_t kind, float cx, float cy);
    virtual void flip(std::int16_t kind);

    virtual std::int32_t getNumOfLayers() const { return static_cast<std::int32_t>(mLayers.size()); }
    virtual std::int32_t getObjectIndex(std::int32_t i) const;
    virtual std::int32_t getTypeID(std::int32_t i) const;
    virtual std::int32_t getSubTypeID(std::int32_t i) const;
    virtual void bringLayerToFront(std::int32_t i);
    virtual void sendLayerToBack(std::int32_t i);
    virtual void bringLayerForward(std::int32_t i);
    virtual void sendLayerBackward(std::int32_t i);
    // 0 when moved (layer i now drawn right after layer j); 1 when i, 2 when j is unknown.
    virtual std::int32_t moveLayer(std::int32_t i, std::int32_t j);
    virtual void deleteNthLayer(std::int32_t i);
    virtual std::int32_t findLayerIndexByID(std::int32_t objectIndex, std::int32_t typeID,
                                            std::int32_t subTypeID) const;
    virtual bool isEmpty() const { return mLayers.empty(); }

    virtual std::int32_t getCurrentObjectIndex() const { return mCurrentObjectIndex; }
    virtual void setCurrentObjectIndex(std::int32_t index) { mCurrentObjectIndex = index; }
    virtual const float* getCurrentClipRect() const { return mCurrentClipRect.data(); }
    virtual void getCurrentClipRect(float* out) const;
    virtual void setCurrentClipRect(const float* rect);
    virtual void resetCurrentClipRect();

    virtual void dump(std::int16_t depth, const std::wstring& path) const;

    const std::vector<std::int32_t>& getDrawingIndices() const { return mDrawingOrder.entries(); }
    const pzLayer* getNthLayer(std::int32_t i) const;
    bool isLayerError(std::int32_t i);

private:
    // Stamps the current object index on a layer and stores it on top of the drawing
    // order; the layer and its entry go in together or not at all.
    void append(std::unique_ptr<pzLayer> layer);
    // True for a layer the owning forms leave out: an empty one, or one in error (which
    // the manager's error then reports).
    bool refuses(const pzLayer& layer);
    template <class Change>
    void forEachLayer(Change change);

    const pzUserSettings* mUserSettings;   // not owned: the request's settings outlive the drawing
    pzDrawingOrder mDrawingOrder;
    std::vector<std::unique_ptr<pzLayer>> mLayers;   // owned copies, in the order added
    std::int32_t mCurrentObjectIndex = -1;
    std::array<float, 4> mCurrentClipRect{};
};
