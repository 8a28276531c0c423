#pragma once

#include "graphics/pzGObjectOLD.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzDevice_OLD;
class pzLabelOLD;
class pzObjectSpecs;
class pzTransform2DOLD;
class pzUserSettings;

// An ordered list of owned labels drawn, moved, bounded and copied as one drawable: every
// label's shadow is drawn before any label. Items pick their label by index modulo the
// count, so a short list of templates repeats over any number of items.
class pzLabelArray : public pzGObjectOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzLabelArray";

    explicit pzLabelArray(const pzUserSettings* settings);
    explicit pzLabelArray(const pzLabelArray* other);   // not null
    pzLabelArray(const pzLabelArray& other);
    ~pzLabelArray() override;
    pzLabelArray& operator=(const pzLabelArray&) = delete;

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
    void flip(std::int16_t axis, float cx, float cy) override;
    void flip(std::int16_t axis) override;
    float getLeft() override;
    float getTop() override;
    float getWidth() override;
    float getHeight() override;
    const float* getBounds() override;
    void getBounds(float* out) override;
    void getBoundsCenter(float* out) override;
    void setLeft(float x) override;                     // the cached bounds only
    void setTop(float y) override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    bool contains(float x, float y) override;
    bool contains(const float* r) override;
    bool contains(float x, float y, float w, float h) override;
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;

    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    virtual void clear();
    virtual std::int32_t getNumOfLabels() const;
    // Label n modulo the count, n taken as unsigned 32 bits (-1 is 4294967295); none when empty.
    virtual pzLabelOLD* getNthLabel(std::int32_t n) const;
    virtual void set(const pzLabelArray* other);        // null: defaults
    virtual void set(const pzLabelArray& other);
    virtual void addLabel();                            // a copy of the last, or a new label
    virtual void addLabel(const pzLabelOLD* label);     // a copy; none: nothing
    virtual void removeLastLabel();
    virtual void removeNthLabel(std::int32_t n);
    virtual void removeLabels(std::int32_t first);
    virtual void removeLabels(std::int32_t first, std::int32_t count);
    virtual bool isEmpty() const { return mLabels.empty(); }

    void deleteLabels();
    void calculateBounds();
    bool isLabelError(std::int32_t n);

private:
    template <typename Step> void forEachLabel(Step step);
    template <typename Step> void drawLabels(Step step);
    void removeRange(std::size_t first, std::size_t last);
    void resetBounds();
    void refreshBounds() { if (mDoRecalcBounds) calculateBounds(); }

    std::wstring mClassName;
    std::vector<std::unique_ptr<pzLabelOLD>> mLabels;   // owned, never none
    bool mDoRecalcBounds = true;
    float mBounds[4];
};
