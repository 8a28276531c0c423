#pragma once

#include "graphics/pzGObjectOLD.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzDevice_OLD;
class pzError;
class pzObjectSpecs;
class pzSymbol;
class pzTransform2DOLD;
class pzUserSettings;

// An ordered list of owned symbols, drawn, moved and hit-tested as one drawable. Every
// 2-D shape keeps its attached symbols (a line its arrow heads) in one. The list always
// stores copies, made by the symbol's kind; a kind it cannot copy is kept as a null entry.
// All member shadows are drawn before any member.
class pzSymbolArray : public pzGObjectOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzSymbolArray";

    // Each constructor throws when the list's error object cannot be made.
    explicit pzSymbolArray(const pzUserSettings* settings);
    pzSymbolArray(const pzSymbolArray& other);
    explicit pzSymbolArray(const pzSymbolArray* other);    // not null
    ~pzSymbolArray() override;
    pzSymbolArray& operator=(const pzSymbolArray&) = delete;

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
    // The box setters write the box only; a stale box is replaced by the members' box at
    // the next read.
    void setLeft(float x) override;
    void setTop(float y) override;
    void setWidth(float w) override;
    void setHeight(float h) override;
    bool contains(float x, float y) override;
    bool contains(const float* r) override;
    bool contains(float x, float y, float w, float h) override;

    void setDefaults() override;
    bool hasShadow() const override;                 // any member has one
    void dump(std::int16_t indent, const std::wstring& title) const override;

    virtual void drawSelectionKnobs(pzDevice_OLD* device);
    virtual void setBounds(const float* r);
    virtual void setBounds(float x, float y, float w, float h);
    virtual void clear();
    virtual void set(const pzSymbolArray* other);           // null: defaults
    virtual void set(const pzSymbolArray& other);           // onto itself: nothing changes
    virtual bool hasSymbols() const;
    virtual bool hasNthSymbol(std::int32_t n) const;
    virtual std::int32_t getNumOfSymbols() const;
    virtual pzSymbol* getNthSymbol(std::int32_t n) const;  // still owned by the list
    virtual bool addSymbol(const pzSymbol* symbol);        // stores a copy
    virtual bool hasHollows() const;
    // Cutting hollow symbols out of their shape's outline is not done: each form changes
    // nothing and answers false, so hollow members draw over the full outline.
    virtual bool cutOut(float* xs, float* ys);
    virtual bool cutOut(std::vector<float>& xs, std::vector<float>& ys);
    virtual bool cutOut(std::vector<std::int16_t>& verbs, std::vector<float>& xs, std::vector<float>& ys);
    virtual bool isEmpty() const;

    void calculateBounds();

private:
    void deleteSymbols();
    void resetBox();
    void refreshBounds() { if (mDoRecalcBounds) calculateBounds(); }
    template <typename Step> void forEachMember(Step step);
    template <typename Step> void drawMembers(Step step);

    std::wstring mClassName;
    std::vector<std::unique_ptr<pzSymbol>> mSymbols;       // owned; an entry may be null
    bool mDoRecalcBounds = true;
    float mBounds[4];
};
