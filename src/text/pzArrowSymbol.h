#pragma once

#include "text/pzSymbol.h"

#include <cstdint>
#include <string>

class pzAssign;
class pzDevice_OLD;
class pzObjectSpecs;
class pzUserSettings;

// The arrow head that a line carries at its start or end: the tip sits on the centre and
// the head turns by the orientation (0 points up the page, the angle grows clockwise).
// It builds its own outline and draws it through the device's line and polygon calls.
class pzArrowSymbol : public pzSymbol {
public:
    static constexpr const wchar_t* kClassName = L"pzArrowSymbol";

    static constexpr float kDefaultHeadLength = 16.0f;
    static constexpr float kDefaultHeadWidth = 8.0f;
    static constexpr float kDefaultHeadInset = 0.0f;
    static constexpr float kMaxHeadSize = 10000.0f;
    static constexpr bool kDefaultHeadIsHollow = false;

    // Each constructor throws when the arrow ends in error.
    explicit pzArrowSymbol(const pzUserSettings* settings);
    pzArrowSymbol(const pzArrowSymbol& other);
    explicit pzArrowSymbol(const pzArrowSymbol* other);    // not null
    explicit pzArrowSymbol(pzAssign* call);
    ~pzArrowSymbol() override;
    pzArrowSymbol& operator=(const pzArrowSymbol&) = delete;

    std::int32_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void draw(pzDevice_OLD* device) override;
    void drawShadowOnly(pzDevice_OLD* device) override;
    void drawWithoutShadow(pzDevice_OLD* device) override;
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;
    void assign(pzAssign* call) override;
    bool isHollow() const override { return mHeadIsHollow; }
    bool hasSymbol() const override { return true; }
    float getMaxSize() const override;

    virtual float getHeadLength() const { return mHeadLength; }
    virtual float getHeadWidth() const { return mHeadWidth; }
    virtual float getHeadInset() const { return mHeadInset; }
    virtual bool getHeadIsHollow() const { return mHeadIsHollow; }
    virtual void set(const pzArrowSymbol* other);          // null: defaults
    virtual void set(const pzArrowSymbol& other);
    virtual void setHeadLength(float length);               // clamped; height follows
    virtual void setHeadWidth(float width);                 // clamped; width follows
    virtual void setHeadInset(float inset);                 // a negative inset lengthens the box
    virtual void setHeadIsHollow(bool hollow);

    // Draws the head with its tip at (x, y) turned by angle, in the shadow or the paint pass.
    void drawSymbol(pzDevice_OLD* device, bool shadow, float x, float y, float angle);

private:
    void resetHead();

    std::wstring mClassName;
    float mHeadLength = kDefaultHeadLength;
    float mHeadWidth = kDefaultHeadWidth;
    float mHeadInset = kDefaultHeadInset;
    bool mHeadIsHollow = kDefaultHeadIsHollow;
};
