/*
 * Declares the title block together with its defaults. Setters and script calls only change
 * settings and parts; the effect on the chart comes when setUpDimension, one positioning and, if
 * wanted, fineTunePosition run, with setUpLayer handing over the parts. These steps share mBounds,
 * the path rectangle that setWidth and setHeight size and setLeft and setTop move.
 */
#pragma once

#include "graphics/pzGObjectOLD.h"

#include <array>
#include <cstdint>
#include <memory>

// Forward declarations suffice here because the parts are held by pointer; code that uses a part
// needs its own header.
class pzLayer;
class pzLayerManager;
class pzPath2DOLD;
class pzTextOLD;

// A chart's title block: an optional title text, an optional subtitle below it and an
// optional background shape behind both, with the settings that place the block in the
// chart. It never draws itself: its parts go into one layer.
class pzTitle : public pzGObjectOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzTitle";

    static constexpr std::int16_t kDefaultLocation = 2;   // top centre
    static constexpr bool kDefaultDoPlaceInside = false;
    static constexpr float kDefaultXOffsetDC = 0.0f;
    static constexpr float kDefaultYOffsetDC = 0.0f;
    static constexpr float kDefaultSubTitleOffsetDC = 0.0f;
    static constexpr std::int16_t kDefaultTitleAlignment = 2;   // centred
    static constexpr std::int16_t kDefaultTextAlignment = 2;
    // A percentage of the line height while relative margins are on, as they are by default, and
    // otherwise a plain distance.
    static constexpr float kDefaultMargin = 25.0f;
    static constexpr bool kDefaultUseRelativeMargins = true;
    static constexpr std::int16_t kDefaultTitleStyle = 1;       // bold
    static constexpr std::int16_t kDefaultSubTitleStyle = 0;    // plain
    static constexpr std::int16_t kDefaultBackgroundShape = 1;  // rectangle
    static constexpr float kDefaultBackgroundBorderWidth = 1.0f;
    static constexpr std::int16_t kDefaultBackgroundBorderColor[4] = {0, 0, 0, 255};
    static constexpr std::int16_t kDefaultBackgroundFillColor[4] = {255, 255, 255, 255};
    static constexpr std::int16_t kDefaultBackgroundBorderPattern = 0;
    static constexpr std::int16_t kDefaultBackgroundFillPattern = 0;

    explicit pzTitle(const pzUserSettings* settings);
    explicit pzTitle(const pzTitle* other);
    ~pzTitle() override;
    // The parts have a single owner, so copies go through the pointer constructor or set, which
    // duplicate them.
    pzTitle(const pzTitle&) = delete;
    pzTitle& operator=(const pzTitle&) = delete;

    std::int32_t getID() const override { return kTitle; }
    bool getSpecs(pzObjectSpecs* specs) override;
    // Empty on purpose: the parts reach the chart through setUpLayer.
    void draw(pzDevice_OLD*) override {}
    void drawShadowOnly(pzDevice_OLD*) override {}
    void drawWithoutShadow(pzDevice_OLD*) override {}
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(std::int16_t kind, float cx, float cy) override;
    void flip(std::int16_t kind) override;
    float getLeft() override { return mBounds[0]; }
    float getTop() override { return mBounds[1]; }
    // Size of the path rectangle, without the outer halves of the border and without the shadow.
    float getWidth() override { return mBounds[2] - mBounds[0]; }
    float getHeight() override { return mBounds[3] - mBounds[1]; }
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float x) override;
    void setTop(float y) override;
    // Moves only the right edge and resizes no part; setUpDimension sizes the background itself.
    // setLeft keeps the width set here.
    void setWidth(float w) override { mBounds[2] = mBounds[0] + w; }
    void setHeight(float h) override { mBounds[3] = mBounds[1] + h; }
    bool contains(float x, float y) override;
    bool contains(const float* rect) override;
    bool contains(float x, float y, float w, float h) override;
    void setDefaults() override;
    void dump(std::int16_t depth, const std::wstring& path) const override;

    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    virtual void setUpLayer(pzLayerManager* manager);
    // Placement: size first, then one of the three positionings, then fine tuning.
    virtual void setUpDimension();
    // free is both input and output: the room taken by the block is cut off it.
    virtual void setUpPositionInside(const float* area, float* free);
    // gaps holds the extra distances for left, top, right and bottom; only those on the block's
    // own sides are used. free shrinks as well.
    virtual void setUpPositionOutside1(const float* anchor, const float* gaps, float* free);
    // outer is both input and output and grows by the block's room.
    virtual void setUpPositionOutside2(const float* area, const float* anchor, float* outer);
    // Meant for after a positioning, since it starts from the position already stored in mBounds.
    virtual void fineTunePosition(const float* rect);

    // The title keeps ownership of the returned part. The result is null if there is no such part,
    // and the pointer ends with the next call that deletes or replaces it.
    virtual const pzTextOLD* getTitle() const { return mTitle.get(); }
    virtual const pzTextOLD* getSubTitle() const { return mSubTitle.get(); }
    virtual const pzPath2DOLD* getBackground() const { return mBackground.get(); }
    virtual std::int16_t getLocation() const { return mLocation; }
    virtual bool getDoPlaceInside() const { return mDoPlaceInside; }
    virtual float getXOffsetDC() const { return mXOffsetDC; }
    virtual float getYOffsetDC() const { return mYOffsetDC; }
    virtual std::int16_t getTitleAlignment() const { return mTitleAlignment; }
    virtual float getSubTitleOffsetDC() const { return mSubTitleOffsetDC; }
    virtual void getMargins(float* out) const;
    virtual bool getUseRelativeMargins() const { return mUseRelativeMargins; }
    virtual void set(const pzTitle* other);
    virtual void assign(pzAssign* call);
    virtual void setLocation(std::int16_t location) { mLocation = location; }
    virtual void setDoPlaceInside(bool inside) { mDoPlaceInside = inside; }
    virtual void setXOffsetDC(float dx) { mXOffsetDC = dx; }
    virtual void setYOffsetDC(float dy) { mYOffsetDC = dy; }
    virtual void setTitleAlignment(std::int16_t alignment) { mTitleAlignment = alignment; }
    virtual void setSubTitleOffsetDC(float gap) { mSubTitleOffsetDC = gap; }
    // Reads four values in the order left, top, right, bottom.
    virtual void setMargins(const float* margins);
    virtual void setMargins(float left, float top, float right, float bottom);
    virtual void setUseRelativeMargins(bool relative) { mUseRelativeMargins = relative; }

    // The versions without an argument make a part with default style; those with one copy it, and
    // null removes the part.
    void createTitle();
    void createSubTitle();
    void createBackground();
    void createTitle(const pzTextOLD* text);
    void createSubTitle(const pzTextOLD* text);
    void createBackground(const pzPath2DOLD* path);
    void deleteTitle();
    void deleteSubTitle();
    void deleteBackground();
    // These four also copy the error they find into the title, so call them right after an
    // operation on the part.
    bool isTitleError();
    bool isSubTitleError();
    bool isBackgroundError();
    bool isLayerError(const pzLayer& layer);
    // Refreshes the selection knobs only and leaves mBounds alone.
    void calculateBounds();

    // Measurements of the placement, in device units.
    float getLineHeight();
    float getBorderWidth() const;
    float getSubTitleGap() const;
    float getXShadowOffset() const;
    float getYShadowOffset() const;

private:
    void initFields();
    void assignText(pzAssign* call);
    void assignStyle(pzAssign* call, bool forSubTitle);
    void assignBackground(pzAssign* call);
    void assignBackgroundOptions(pzAssign* call);
    void assignOptions(pzAssign* call);
    // offset is the index of the argument with the shape's parameters. The background must exist.
    void rebuildBackgroundShape(std::int16_t shape, pzAssign* call, std::int32_t offset);
    // Room of the block (background, outer border halves, shadow reach).
    void getRoom(float* width, float* height);
    // Moves the room's outer top-left corner onto the path position and places the block.
    void placeRoomAt(float x, float y, bool roundToWhole);
    // side is an index into mMargins from 0 to 3: left, top, right, bottom.
    float getMargin(std::int32_t side);
    template <class Change>
    void changeParts(Change change);

    // Each part is owned here and null when absent; code using one has to test it first.
    std::unique_ptr<pzTextOLD> mTitle;
    std::unique_ptr<pzTextOLD> mSubTitle;
    std::unique_ptr<pzPath2DOLD> mBackground;
    bool mDoPlaceInside = kDefaultDoPlaceInside;
    // One of the nine pzAlignment locations; another value means user-defined, with the offsets
    // counted from a given corner.
    std::int16_t mLocation = kDefaultLocation;
    float mXOffsetDC = kDefaultXOffsetDC;
    float mYOffsetDC = kDefaultYOffsetDC;
    std::int16_t mTitleAlignment = kDefaultTitleAlignment;
    float mSubTitleOffsetDC = kDefaultSubTitleOffsetDC;
    // In the order left, top, right, bottom, stored as given; getMargin scales and rounds them.
    std::array<float, 4> mMargins{kDefaultMargin, kDefaultMargin, kDefaultMargin, kDefaultMargin};
    bool mUseRelativeMargins = kDefaultUseRelativeMargins;
    // True while the selection knobs may not match the parts. calculateBounds clears it.
    bool mDoRecalcBounds = true;
    // Path rectangle as left, top, right, bottom, in the same edge form as the rectangles passed
    // to the positionings.
    std::array<float, 4> mBounds{};
};
