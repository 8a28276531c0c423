#pragma once

#include "errors/pzErrorOwner.h"

#include <cstdint>
#include <memory>
#include <string>

class pzAssign;
class pzDevice_OLD;
class pzFontSettings;
class pzFormatSettings;
class pzGObjectAppearanceOLD;
class pzGObjectState;
class pzObjectSpecs;
class pzPaintOLD;
class pzSelectionKnobs;
class pzShadowOLD;
class pzStrokeOLD;
class pzStyleSettings;
class pzTransform2DOLD;
class pzUserSettings;

// The abstract base of every drawable of the retained model. Holds what every drawable
// shares (borrowed user settings, index, error, state, appearance, selection knobs) and
// forwards the appearance operations to its record, so that every drawable answers them
// the same way. A leaf drawable draws its shadow pass, then its body pass.
//
// Copies go through each class's own set(): error first (stop when it is one), then user
// settings, knobs, appearance, state, attached symbols, the class's own data; never the index.
class pzGObjectOLD : public pzErrorOwner {
public:
    static constexpr const wchar_t* kClassName = L"pzGObjectOLD";

    // Kind ids answered by getID.
    static constexpr std::int32_t kUndefined = -1;
    static constexpr std::int32_t kUnknown = 0;
    static constexpr std::int32_t kLayer = 1;
    static constexpr std::int32_t kView = 100;
    static constexpr std::int32_t kClip2D = 101;
    static constexpr std::int32_t kLine2D = 102;
    static constexpr std::int32_t kLineArray2D = 103;
    static constexpr std::int32_t kAuxiliaryLine2D = 104;
    static constexpr std::int32_t kQuad2D = 105;
    static constexpr std::int32_t kPolygon2D = 106;
    static constexpr std::int32_t kPath2D = 107;
    static constexpr std::int32_t kImage = 108;
    // Many paths or symbols that share a few looks, kept as one drawable by the charts.
    static constexpr std::int32_t kPathBatch = 109;
    static constexpr std::int32_t kText = 120;
    static constexpr std::int32_t kStyledText = 121;
    static constexpr std::int32_t kLabel = 122;
    static constexpr std::int32_t kLabelArray = 123;
    static constexpr std::int32_t kSymbolArray = 150;
    static constexpr std::int32_t kBasicSymbol = 151;
    static constexpr std::int32_t kArrowSymbol = 152;
    static constexpr std::int32_t kTextSymbol = 153;
    static constexpr std::int32_t kTextureSymbol = 154;
    static constexpr std::int32_t kUserDefinedSymbol = 155;
    static constexpr std::int32_t kSymbolBatch = 156;
    static constexpr std::int32_t kChart = 200;
    static constexpr std::int32_t kAxisTickMarks = 211;
    static constexpr std::int32_t kAxisTickMarkLabels = 212;
    static constexpr std::int32_t kGridLines = 230;
    static constexpr std::int32_t kGridStripes = 231;
    static constexpr std::int32_t kGridFrame = 232;
    static constexpr std::int32_t kLegend = 240;
    static constexpr std::int32_t kTitle = 245;
    static constexpr std::int32_t kDropLinesToAxis = 250;
    static constexpr std::int32_t kDropLinesToPoint = 251;
    static constexpr std::int32_t kDropLinesToLine = 252;
    static constexpr std::int32_t kDropLinesToSeries = 253;
    static constexpr std::int32_t kTable = 500;
    static constexpr std::int32_t kCalendar = 600;

    // Rotations by less than this (radians, about 0.01 degree) are skipped.
    static constexpr float kMinRotation = 0.0001745f;

    // Throws when a record cannot be made; the creator records kOutOfMemory.
    explicit pzGObjectOLD(const pzUserSettings* settings);
    ~pzGObjectOLD() override;

    virtual std::int32_t getID() const = 0;
    // Pick test: when the cursor lies in the bounds and on the object, writes the kind,
    // appearance and state into the specs and answers true.
    virtual bool getSpecs(pzObjectSpecs* specs) = 0;
    virtual void draw(pzDevice_OLD* device) = 0;
    virtual void drawShadowOnly(pzDevice_OLD* device) = 0;
    virtual void drawWithoutShadow(pzDevice_OLD* device) = 0;
    virtual void transform(const pzTransform2DOLD* t) = 0;
    virtual void translate(float dx, float dy) = 0;
    virtual void translate(float d, bool horizontal) = 0;
    virtual void rotate(float angle, float cx, float cy) = 0;
    virtual void rotate(float angle) = 0;
    virtual void flip(std::int16_t kind, float cx, float cy) = 0;
    virtual void flip(std::int16_t kind) = 0;
    virtual float getLeft() = 0;
    virtual float getTop() = 0;
    virtual float getWidth() = 0;
    virtual float getHeight() = 0;
    virtual const float* getBounds() = 0;      // left, top, right, bottom
    virtual void getBounds(float* out) = 0;
    virtual void getBoundsCenter(float* out) = 0;
    virtual void setLeft(float x) = 0;
    virtual void setTop(float y) = 0;
    virtual void setWidth(float w) = 0;
    virtual void setHeight(float h) = 0;
    virtual bool contains(float x, float y) = 0;
    virtual bool contains(const float* rect) = 0;
    virtual bool contains(float x, float y, float w, float h) = 0;

    virtual const pzUserSettings* getUserSettings() const { return mUserSettings; }
    virtual const pzFormatSettings* getFormatSettings() const;
    virtual const pzFontSettings* getFontSettings() const;
    virtual const pzStyleSettings* getStyleSettings() const;
    virtual pzGObjectState* getState() const { return mState.get(); }
    virtual pzGObjectAppearanceOLD* getAppearance() const { return mAppearance.get(); }
    virtual pzSelectionKnobs* getSelectionKnobs() const { return mSelectionKnobs.get(); }
    virtual pzStrokeOLD* getBorderStroke() const;
    virtual pzPaintOLD* getBorderPaint() const;
    virtual pzPaintOLD* getFillPaint() const;
    virtual pzShadowOLD* getShadow() const;
    virtual const pzPaintOLD* getShadowPaint() const;   // none unless hasShadow()
    virtual void setUp(const float* bounds);
    virtual void setDefaults();
    virtual bool hasStroke() const;
    virtual bool hasBorder() const;   // border paint present and not transparent
    virtual bool hasFill() const;
    virtual bool hasShadow() const;
    virtual std::int32_t getIndex() const { return mIndex; }
    virtual bool getIsVisible() const;
    virtual bool getIsLocked() const;
    virtual bool getIsSelected() const;
    virtual bool isDimmed() const;
    virtual bool isHilited() const;
    virtual std::int16_t getStateFlag() const;
    virtual void setIndex(std::int32_t value) { mIndex = value; }
    virtual void setStateFlag(std::int16_t flag);
    virtual void setIsVisible(bool value);
    virtual void setIsLocked(bool value);
    virtual void setIsSelected(bool value);
    virtual void setUserSettings(const pzUserSettings* settings) { mUserSettings = settings; }
    virtual void setState(const pzGObjectState* other);
    virtual void setAppearance(const pzGObjectAppearanceOLD* other);
    virtual void setSelectionKnobs(const pzSelectionKnobs* other);
    virtual void setBorderStroke();
    virtual void setBorderPaint();
    virtual void setFillPaint();
    virtual void setShadow();
    virtual void setBorderStroke(const pzStrokeOLD* stroke);
    virtual void setBorderPaint(const pzPaintOLD* paint);
    virtual void setFillPaint(const pzPaintOLD* paint);
    virtual void setShadowPaint(const pzPaintOLD* paint);
    virtual void setShadow(const pzShadowOLD* shadow);
    virtual void assignBorderStroke(pzAssign* call);
    virtual void assignBorderPaint(pzAssign* call);
    virtual void assignFillPaint(pzAssign* call);
    virtual void assignTextPaint(pzAssign* call);
    virtual void assignShadow(pzAssign* call);
    virtual bool doRotate(float angle) const;
    virtual void dump(std::int16_t indent, const std::wstring& title) const;

    void createState();
    void createAppearance();
    void createSelectionKnobs();
    void deleteState();
    void deleteAppearance();
    void deleteSelectionKnobs();
    bool isStateError();
    bool isAppearanceError();

private:
    template <class Step>
    void forwardToAppearance(Step step);

    const wchar_t* className;
    const pzUserSettings* mUserSettings;   // not owned: the request's settings
    std::int32_t mIndex = 0;
    std::unique_ptr<pzGObjectState> mState;
    std::unique_ptr<pzGObjectAppearanceOLD> mAppearance;
    std::unique_ptr<pzSelectionKnobs> mSelectionKnobs;
};
