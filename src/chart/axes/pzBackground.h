#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>

class pzAssign;
class pzBaseChart;
class pzLayer;
class pzLayerManager;
class pzPath2DOLD;
class pzTexturePaintOLD;
class pzUserSettings;

// What a pie chart tells the wall behind it: the pie's centre, width and height in device
// units. A pie chart type offers it beside pzBaseChart; the wall behind a pie is the oval of
// that rectangle.
class pzPieWallGeometry {
public:
    virtual ~pzPieWallGeometry() = default;
    virtual float getPieCenterX() const = 0;
    virtual float getPieCenterY() const = 0;
    virtual float getPieWidth() const = 0;
    virtual float getPieHeight() const = 0;
};

// One wall behind or beside a chart's plot area, in one plane: filled and framed like a
// shape, or showing a picture, drawn as a flat outline or, with a thickness, as a 3-D plate.
// A pie's wall is the oval about the pie; a polar chart's wall follows its grid's shape.
// Owns its outline and its picture; refers to the request's settings.
class pzBackground : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzBackground";

    // The chart's plane numbers.
    static constexpr std::int16_t kAllPlaneIndices = 0;
    static constexpr std::int16_t kXYPlaneIndex = 1;
    static constexpr std::int16_t kXZPlaneIndex = 2;
    static constexpr std::int16_t kYZPlaneIndex = 3;
    static constexpr std::int16_t kOppositeXYPlaneIndex = 4;
    static constexpr std::int16_t kOppositeXZPlaneIndex = 5;
    static constexpr std::int16_t kOppositeYZPlaneIndex = 6;
    static constexpr std::int16_t kUndefinedPlaneIndex = -1;

    static constexpr std::int16_t kDefaultFillColor[4] = {255, 255, 255, 255};
    static constexpr std::int16_t kDefaultBorderColor[4] = {0, 0, 0, 255};
    static const std::int16_t kDefaultFillPattern;     // solid
    static const std::int16_t kDefaultBorderPattern;   // solid
    static constexpr float kDefaultBorderWidth = 1.0f;
    static constexpr float kDefaultThickness = 0.0f;
    static constexpr float kDefaultXDepth = 0.0f;
    static constexpr float kDefaultYDepth = 0.0f;

    // Both throw when the error object cannot be made.
    pzBackground(const pzUserSettings* settings, std::int16_t plane);
    explicit pzBackground(const pzBackground* other);   // null: the defaults
    ~pzBackground() override;
    pzBackground(const pzBackground&) = delete;          // copies go through set()
    pzBackground& operator=(const pzBackground&) = delete;

    virtual void setUp2DBackground(const pzBaseChart* chart);
    virtual void setUp3DBackground(const pzBaseChart* chart);
    // One layer of type pzLayer::kChartBackground, sub-type the plane; none without outline.
    virtual void setUpLayer(pzLayerManager* layerManager);
    virtual void setDefaults();
    virtual void set(const pzBackground* other);
    // "chartbackground", "chartbackgroundpict" and "chartbackgroundoptions", with the
    // argument offset past the plane.
    virtual void assign(pzAssign* call);
    virtual void assignPicture(pzAssign* call);
    virtual void assignOptions(pzAssign* call);   // reads nothing: walls stay flat
    virtual bool isActive() const { return hasBackground() || hasPicture(); }
    virtual bool hasBackground() const { return mBackground != nullptr; }
    virtual bool hasPicture() const { return mPicture != nullptr; }
    virtual bool hasThickness() const;
    virtual std::int16_t getPlaneIndex() const { return mPlaneIndex; }
    virtual float getThickness() const { return mThickness; }
    virtual float getXDepth() const { return mXDepth; }
    virtual float getYDepth() const { return mYDepth; }
    virtual void setPlaneIndex(std::int16_t plane) { mPlaneIndex = plane; }
    virtual void setThickness(float thickness) { mThickness = thickness; }
    virtual void setDepth(float x, float y);
    virtual void dump(std::int16_t level, const std::wstring& path) const;

    pzPath2DOLD* getBackground() const { return mBackground.get(); }     // still owned
    pzTexturePaintOLD* getPicture() const { return mPicture.get(); }     // still owned

    void createBackground();
    void deleteBackground();
    void createPicture();
    void deletePicture();
    void createPictureBackground();
    bool isBackgroundError();
    bool isPictureError();
    bool isLayerError(const pzLayer& layer);

private:
    void setMemoryError(const wchar_t* method, int number);
    // Half the frame's width, rounded, so that the frame line lies inside the plot.
    float frameInset(bool flat) const;
    void setUpPolarOutline(const pzBaseChart& chart, const float* plot, float d);
    void setUpPlaneOutline(const float* plot, float d);

    const pzUserSettings* mUserSettings = nullptr;   // not owned: the request's settings
    std::unique_ptr<pzPath2DOLD> mBackground;
    std::unique_ptr<pzTexturePaintOLD> mPicture;
    std::int16_t mPlaneIndex = kUndefinedPlaneIndex;
    float mThickness = kDefaultThickness;
    float mXDepth = kDefaultXDepth;
    float mYDepth = kDefaultYDepth;
    float mPlateX[8] = {};
    float mPlateY[8] = {};
};
