#pragma once

#include "text/pzSymbol.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class pzAssign;
class pzDevice_OLD;
class pzObjectSpecs;
class pzTransform2DOLD;
class pzUserSettings;

// A symbol made of owned copies of drawables (symbols and 2-D shapes), drawn one after the
// other. The objects keep absolute coordinates: the symbol's transforms move them, its
// centre and offsets do not.
class pzUserDefinedSymbol : public pzSymbol {
public:
    static constexpr const wchar_t* kClassName = L"pzUserDefinedSymbol";

    explicit pzUserDefinedSymbol(const pzUserSettings* settings);
    pzUserDefinedSymbol(const pzUserDefinedSymbol& other);
    explicit pzUserDefinedSymbol(const pzUserDefinedSymbol* other);   // not null
    ~pzUserDefinedSymbol() override;
    pzUserDefinedSymbol& operator=(const pzUserDefinedSymbol&) = delete;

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
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;
    void assign(pzAssign* call) override;                // takes nothing: defaults
    bool isHollow() const override;                      // some object has no fill
    bool hasSymbol() const override { return false; }
    float getMaxSize() const override { return 0.0f; }

    virtual void set(const pzUserDefinedSymbol* other); // null: defaults
    virtual void set(const pzUserDefinedSymbol& other); // onto itself: nothing changes
    // Appends a copy made by the object's kind; other kinds and null are skipped. False
    // only when memory ran out.
    virtual bool addObject(const pzGObjectOLD* object);

    std::int32_t getNumOfObjects() const { return static_cast<std::int32_t>(mObjects.size()); }
    void deleteObjects();

private:
    template <typename Step> void forEachObject(Step step);
    template <typename Step> void drawObjects(Step step);

    std::wstring mClassName;
    std::vector<std::unique_ptr<pzGObjectOLD>> mObjects;   // owned copies
};
