#pragma once

#include "graphics/pzGObjectOLD.h"

#include <cstdint>
#include <memory>
#include <string>

class pzAssign;
class pzAuxiliaryLine2D;
class pzDevice_OLD;
class pzFontOLD;
class pzObjectSpecs;
class pzPath2DOLD;
class pzTextOLD;
class pzTransform2DOLD;
class pzUserSettings;

// A piece of chart text beside what it describes: an owned text, an optional background
// shape behind it (kept apart from the text by margins) and an optional leader line. The
// label sizes itself from the text, the margins and the background's border, lazily, and
// places itself round a point or against a bar. Copies are deep.
class pzLabelOLD : public pzGObjectOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzLabelOLD";

    // Gaps to an anchor, in percent of the font's string height.
    static constexpr float kDefaultLocationXOffsetPercent = 30.0f;
    static constexpr float kDefaultLocationYOffsetPercent = 15.0f;
    static constexpr float kDefaultBackgroundBorderWidth = 1.0f;
    static constexpr bool kDefaultUseRelativeMargins = true;
    static constexpr float kDefaultMargins[4] = {20.0f, 10.0f, 20.0f, 10.0f};   // left, top, right, bottom
    static constexpr std::int16_t kDefaultBackgroundFillColor[4] = {255, 255, 255, 255};
    static constexpr std::int16_t kDefaultBackgroundBorderColor[4] = {0, 0, 0, 255};
    static const std::int16_t kDefaultBackgroundShape;
    static const std::int16_t kDefaultBackgroundFillPattern;
    static const std::int16_t kDefaultBackgroundBorderPattern;

    explicit pzLabelOLD(const pzUserSettings* settings);
    explicit pzLabelOLD(const pzLabelOLD* other);       // not null
    pzLabelOLD(const pzLabelOLD& other);
    ~pzLabelOLD() override;
    pzLabelOLD& operator=(const pzLabelOLD&) = delete;

    std::int32_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void draw(pzDevice_OLD* device) override;
    // Background shadow, then the leader line's shadow; the text casts none here.
    void drawShadowOnly(pzDevice_OLD* device) override;
    // Leader line, background, then the text with its own two passes.
    void drawWithoutShadow(pzDevice_OLD* device) override;
    void transform(const pzTransform2DOLD* t) override;
    void translate(float dx, float dy) override;
    void translate(float d, bool horizontal) override;
    void rotate(float angle, float cx, float cy) override;
    void rotate(float angle) override;
    void flip(std::int16_t axis, float cx, float cy) override;
    void flip(std::int16_t axis) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float x) override;                     // moves background and text together
    void setTop(float y) override;
    void setWidth(float w) override;                    // the cached bounds only
    void setHeight(float h) override;
    bool contains(float x, float y) override;           // on the bounds as they stand
    bool contains(const float* r) override;
    bool contains(float x, float y, float w, float h) override;
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;

    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    virtual bool hasText() const { return mText != nullptr; }
    virtual bool hasBackground() const { return mBackground != nullptr; }
    virtual bool hasAuxiliaryLine() const { return mAuxiliaryLine != nullptr; }
    virtual pzTextOLD* getText() const { return mText.get(); }              // owned by the label
    virtual pzPath2DOLD* getBackground() const { return mBackground.get(); }
    virtual pzAuxiliaryLine2D* getAuxiliaryLine() const { return mAuxiliaryLine.get(); }
    virtual void getMargins(float* out) const;
    virtual bool getUseRelativeMargins() const { return mUseRelativeMargins; }
    virtual void set(const pzLabelOLD* other);          // null: defaults
    virtual void set(const pzLabelOLD& other);
    // Round a point: one of the nine alignment positions, gaps scaled by the font.
    virtual void setPosition(std::int16_t location, const float* point, const float* offsets);
    // On, in or beyond a bar that grows in the given direction inside the plot rectangle.
    virtual void setPosition(std::int16_t location, std::int16_t direction, const float* barRect,
                             const float* plotRect, float gap, const float* depth, const float* offsets);
    virtual void setText(const pzTextOLD* text);
    virtual void setString(const std::wstring& text);
    virtual void setFont(const pzFontOLD* font);
    virtual void setBackground(const pzPath2DOLD* background);        // none removes it
    virtual void setAuxiliaryLine(const pzAuxiliaryLine2D* line);     // none: a default line
    virtual void setMargins(const float* margins);
    virtual void setMargins(float margin);
    virtual void setMargins(float horizontal, float vertical);
    virtual void setMargins(float left, float top, float right, float bottom);
    virtual void assignString(pzAssign* call);
    virtual void assignFont(pzAssign* call);
    virtual void assignBackground(pzAssign* call);
    virtual void assignBackgroundOptions(pzAssign* call);
    virtual void deleteBackground();

    void calculateBounds();
    void createText();
    void createBackground();
    void createBackground(const pzPath2DOLD* background);
    void createAuxiliaryLine();
    void createAuxiliaryLine(const pzAuxiliaryLine2D* line);
    void deleteText();
    void deleteAuxiliaryLine();
    bool isTextError();
    bool isBackgroundError();
    bool isAuxiliaryLineError();
    float getLineHeight() const;
    float getBorderWidth() const;
    float getXShadowOffset() const;
    float getYShadowOffset() const;

private:
    template <typename Make> bool replacePart(Make make, const wchar_t* site);
    template <typename Step> void forEachPart(Step step);
    float marginFactor() const;
    float marginPoints(std::size_t side) const;
    bool afterTextStep();
    void readMargins(pzAssign* call, std::int32_t at);
    void readShape(pzAssign* call, std::int32_t at);
    void resetLabel();
    void refreshBounds() { if (mDoRecalcBounds) calculateBounds(); }

    std::wstring mClassName;
    std::unique_ptr<pzTextOLD> mText;
    std::unique_ptr<pzPath2DOLD> mBackground;
    std::unique_ptr<pzAuxiliaryLine2D> mAuxiliaryLine;
    float mMargins[4];
    bool mUseRelativeMargins = kDefaultUseRelativeMargins;
    bool mDoRecalcBounds = true;
    float mBounds[4];
};
