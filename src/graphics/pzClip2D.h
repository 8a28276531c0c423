#pragma once

#include "graphics/pzGObject2D.h"

#include <cstdint>
#include <memory>
#include <string>

class pzAssign;
class pzDevice_OLD;
class pzObjectSpecs;
class pzPath2DOLD;
class pzTransform2DOLD;
class pzUserSettings;

// A drawable that draws nothing: in its place among a layer's shapes it changes the
// device's clip region, so that it restricts (or frees) the drawing of the shapes after it
// in the same layer. It holds a region operation and, for every operation but the reset, a
// path whose outline it hands to the device. Owns its path; copies are deep.
//
// The clip region rule, the same on every device. Let C be the region in force before the
// clip shape (at the start of a layer: the layer's clip rectangle, or the whole page when
// the layer sets none) and P the inside of the path, decided by the path's own winding rule
// (kWindingEvenOdd or kWindingNonZero, whatever the operation):
//   kRegionNew (0)           C becomes P (inside the layer's clip rectangle);
//   kRegionIntersection (1)  C becomes C and P: drawing only where both allow it;
//   kRegionDifference (2)    C becomes C without P: drawing only inside C and outside P;
//   kRegionUnion (3)         C becomes C or P (inside the layer's clip rectangle): drawing
//                            where C allowed it and also inside P;
//   kRegionReset (-1)        never reaches the device's setClipRegion: the clip calls
//                            resetClipRegion(), which takes back every clip of clip shapes.
// A device never uses the opposite winding rule to stand in for difference or union, and
// never treats them as intersection or as a replacement. A device that cannot produce one
// of these regions exactly sets its error (pzError::kUnknownError with its own location:
// the path itself is sound) and leaves its clip as it was, rather than clip wrongly.
class pzClip2D : public pzGObject2D {
public:
    static constexpr const wchar_t* kClassName = L"pzClip2D";

    static constexpr std::int16_t kRegionReset = -1;
    static constexpr std::int16_t kRegionNew = 0;
    static constexpr std::int16_t kRegionIntersection = 1;
    static constexpr std::int16_t kRegionDifference = 2;
    static constexpr std::int16_t kRegionUnion = 3;

    explicit pzClip2D(const pzUserSettings* settings);
    // Throws when the copy ends in error; the creator records kOutOfMemory.
    explicit pzClip2D(const pzClip2D* other);   // not null
    // Keeps a reading error as its own (isError); throws only when no error could be kept.
    explicit pzClip2D(pzAssign* call);
    ~pzClip2D() override;
    pzClip2D(const pzClip2D&) = delete;
    pzClip2D& operator=(const pzClip2D&) = delete;

    std::int32_t getID() const override;
    // Geometry, extent and hit tests are the path's; without a path they do nothing and
    // answer 0, none or false.
    bool getSpecs(pzObjectSpecs* specs) override;
    void draw(pzDevice_OLD* device) override;               // clip(device)
    void drawShadowOnly(pzDevice_OLD* device) override;     // nothing: a clip casts no shadow
    void drawWithoutShadow(pzDevice_OLD* device) override;  // nothing
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(std::int16_t kind, float cx, float cy) override;
    void flip(std::int16_t kind) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float x) override;
    void setTop(float y) override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float w, float h) override;
    void setDefaults() override;   // kRegionNew, no path
    void dump(std::int16_t indent, const std::wstring& title) const override;

    virtual std::int16_t getType() const { return type; }
    virtual bool hasPath() const { return path != nullptr; }
    virtual pzPath2DOLD* getPath() const { return path.get(); }   // owned by the clip
    virtual void set(const pzClip2D* other);                      // none: the defaults
    virtual void assign(pzAssign* call);
    // 0 to 3 are stored as given; anything else is the reset.
    virtual void setType(std::int16_t value);
    virtual void setPath(const pzPath2DOLD* other);               // deep copy; none frees the path
    virtual void clip(pzDevice_OLD* device);

    void createPath();
    void deletePath();

private:
    const wchar_t* className;
    std::int16_t type = kRegionNew;
    std::unique_ptr<pzPath2DOLD> path;
};
