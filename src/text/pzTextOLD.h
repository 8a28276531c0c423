#pragma once

#include "graphics/pzGObjectOLD.h"
#include "text/pzTextLayout.h"

#include <cstdint>
#include <memory>
#include <string>

class pzAssign;
class pzDevice_OLD;
class pzFontOLD;
class pzFontSettings;
class pzObjectSpecs;
class pzPaintOLD;
class pzTransform2DOLD;
class pzUserSettings;

// The retained multi-line text of titles, legends, labels, text symbols and "addtext":
// the caller's text and the text as drawn (wrapped to the maximum width, cut to the
// maximum height with an ellipsis), an owned font, an anchor with two alignments, an
// orientation, and the block's measured size and bounds, both computed lazily.
// The paint is the drawable base's fill paint.
class pzTextOLD : public pzGObjectOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzTextOLD";

    static constexpr std::int16_t kHLeft = 1;
    static constexpr std::int16_t kHCenter = 2;
    static constexpr std::int16_t kHRight = 3;
    static constexpr std::int16_t kVTop = 1;
    static constexpr std::int16_t kVCenter = 2;
    static constexpr std::int16_t kVBottom = 3;
    static constexpr std::int16_t kVBaseline = 4;
    static constexpr std::int16_t kEllipsisNone = pzTextLayout::kEllipsisNone;
    static constexpr std::int16_t kEllipsisBegin = pzTextLayout::kEllipsisBegin;
    static constexpr std::int16_t kEllipsisCenter = pzTextLayout::kEllipsisCenter;
    static constexpr std::int16_t kEllipsisEnd = pzTextLayout::kEllipsisEnd;
    static constexpr std::int16_t kEllipsisBeginAndEnd = pzTextLayout::kEllipsisBeginAndEnd;
    static constexpr float kHorizontal = 0.0f;
    static constexpr float kNoMaxWidth = -1.0f;
    static constexpr float kNoMaxHeight = -1.0f;
    static constexpr float kUseAutoWidth = -2.0f;   // resolved later by setMaxDimension
    static constexpr float kUseAutoHeight = -2.0f;

    explicit pzTextOLD(const pzUserSettings* settings);
    // Reads an "addtext" call; a text that ends in error keeps the error and has no font.
    explicit pzTextOLD(pzAssign* call);
    explicit pzTextOLD(const pzTextOLD* other);      // not null; the copy carries any error
    pzTextOLD(const pzTextOLD& other);
    ~pzTextOLD() override;
    pzTextOLD& operator=(const pzTextOLD&) = delete;

    std::int32_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void draw(pzDevice_OLD* device) override;
    void drawShadowOnly(pzDevice_OLD* device) override;
    void drawWithoutShadow(pzDevice_OLD* device) override;
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(std::int16_t axis, float x, float y) override;
    void flip(std::int16_t axis) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float x) override;
    void setTop(float y) override;
    void setWidth(float w) override;                 // the maximum width
    void setHeight(float h) override;                // the maximum height
    bool contains(float x, float y) override;        // on the bounds as they stand
    bool contains(const float* r) override;
    bool contains(float x, float y, float w, float h) override;
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;

    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    virtual const float* getStringBounds();          // the unrotated block at the anchor
    virtual void getStringBounds(float* out);
    virtual float getStringWidth();
    virtual float getStringHeight();
    virtual std::wstring getInputString() const { return mInputString; }
    virtual std::wstring getOutputString() const { return mOutputString; }
    virtual pzFontOLD* getFont() const { return mFont.get(); }   // still owned by the text
    virtual pzPaintOLD* getPaint() const;
    virtual bool isEmpty() const { return mInputString.empty(); }
    virtual float getXAnchor() const { return mXAnchor; }
    virtual float getYAnchor() const { return mYAnchor; }
    virtual void getAnchor(float* xy) const;
    virtual std::int16_t getHAlignment() const { return mHAlignment; }
    virtual std::int16_t getVAlignment() const { return mVAlignment; }
    virtual float getOrientation() const { return mOrientation; }
    virtual bool isHorizontal() const;
    virtual bool doRunHorizontal() const;            // upright or upside down
    virtual bool doRunVertical() const;
    virtual float getMaxWidth() const { return mMaxWidth; }
    virtual bool hasMaxWidth() const { return mMaxWidth >= 0.0f; }
    virtual bool useAutoWidth() const;
    virtual float getMaxHeight() const { return mMaxHeight; }
    virtual bool hasMaxHeight() const { return mMaxHeight >= 0.0f; }
    virtual bool useAutoHeight() const;
    virtual std::int16_t getEllipsisPosition() const { return mEllipsisPosition; }
    virtual float getMaxDimension();                 // the larger of width and height
    virtual void getDimension(float* wh);
    virtual std::int32_t getNumOfLines();

    virtual void set(const pzTextOLD& other);
    virtual void set(const pzTextOLD* other);        // null: nothing
    virtual void set(float x, float y, const std::wstring& text);
    virtual void set(float x, float y, const std::wstring& text, const pzFontOLD* font);
    virtual void setString(const std::wstring& text);
    virtual void setFont(const pzFontOLD* font);     // null: the font's defaults
    virtual void setPaint(const pzPaintOLD* paint);
    virtual void assign(pzAssign* call);
    virtual void assignString(pzAssign* call);
    virtual void assignFont(pzAssign* call);         // name, size, style, colour
    virtual void setXAnchor(float x);
    virtual void setYAnchor(float y);
    virtual void setAnchor(float x, float y);
    virtual void setHAlignment(std::int16_t alignment);
    virtual void setVAlignment(std::int16_t alignment);
    virtual void setOrientation(float angle);        // a negative angle gets one turn added
    virtual void setMaxWidth(float width);
    virtual void setMaxHeight(float height);
    virtual void setEllipsisPosition(std::int16_t position);
    virtual void setMaxDimension(const float* rect); // resolves automatic maxima

    // Replaces the font by the given one, which the text then owns (a font measured
    // another way than the platform's, as layout tests use).
    void adoptFont(std::unique_ptr<pzFontOLD> font);

    void deleteFont();
    void createFont(const pzFontOLD* font);
    void createFont(const pzFontSettings* settings);
    void createFont(pzAssign* call);
    std::wstring adjust(const std::wstring& s, float maxWidth) const;
    std::wstring truncate(const std::wstring& s, float maxWidth, float maxHeight, float lineHeight, float leading,
                          std::int16_t ellipsisPosition) const;
    void calculateStringDimension();
    void calculateBounds();

private:
    template <typename Make> void makeFont(Make make, const wchar_t* site);
    void raiseAllFlags() { mDoRecalcStringDimension = true; mDoRecalcBounds = true; }
    void refreshDimension() { if (mDoRecalcStringDimension) calculateStringDimension(); }
    void refreshBounds() { if (mDoRecalcBounds) calculateBounds(); }
    bool hasVisibleText() const;
    void resetFields();
    void copyFields(const pzTextOLD& other);
    void assignAddText(pzAssign* call);
    void assignStyle(pzAssign* call);

    std::wstring mClassName;
    std::wstring mInputString;
    std::wstring mOutputString;
    std::unique_ptr<pzFontOLD> mFont;                // owned; null only after a failure
    float mXAnchor = 0.0f;
    float mYAnchor = 0.0f;
    std::int16_t mVAlignment = kVBaseline;
    std::int16_t mHAlignment = kHLeft;
    float mOrientation = 0.0f;
    float mMaxWidth = kNoMaxWidth;
    float mMaxHeight = kNoMaxHeight;
    std::int32_t mNumOfLines = 0;
    std::int16_t mEllipsisPosition = kEllipsisEnd;
    float mStringWidth = 0.0f;
    float mStringHeight = 0.0f;
    float mStringBounds[4];
    bool mDoRecalcStringDimension = true;
    float mBounds[4];
    bool mDoRecalcBounds = true;
};
