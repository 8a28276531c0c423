#pragma once

#include "text/pzSymbol.h"

#include <cstdint>
#include <string>

class pzAssign;
class pzDevice_OLD;
class pzObjectSpecs;
class pzUserSettings;

// The marker symbol: one of eighteen simple shapes of a given size at its centre. It
// computes none of the shape: the device draws it from the type, size and position.
class pzBasicSymbol : public pzSymbol {
public:
    static constexpr const wchar_t* kClassName = L"pzBasicSymbol";

    static constexpr std::int16_t kNone = 0;
    static constexpr std::int16_t kCross = 1;
    static constexpr std::int16_t kBullet = 2;
    static constexpr std::int16_t kSquare = 3;
    static constexpr std::int16_t kDiamond = 4;
    static constexpr std::int16_t kDownTriangle = 5;
    static constexpr std::int16_t kUpTriangle = 6;
    static constexpr std::int16_t kPlus = 7;
    static constexpr std::int16_t kCircle = 8;
    static constexpr std::int16_t kHollowSquare = 9;
    static constexpr std::int16_t kHollowDiamond = 10;
    static constexpr std::int16_t kHollowDownTriangle = 11;
    static constexpr std::int16_t kHollowUpTriangle = 12;
    static constexpr std::int16_t kHBar = 13;
    static constexpr std::int16_t kVBar = 14;
    static constexpr std::int16_t kLeftBar = 15;
    static constexpr std::int16_t kRightBar = 16;
    static constexpr std::int16_t kTopBar = 17;
    static constexpr std::int16_t kBottomBar = 18;

    static constexpr std::int16_t kNumOfTypes = 18;         // the drawable types 1..18
    static constexpr std::int16_t kNumOfDefaultTypes = 12;  // series take types 1..12 in turn
    static constexpr std::int16_t kDefaultType = kBullet;
    static constexpr float kDefaultSize = 7.0f;
    static constexpr float kMaxSymbolSize = 10000.0f;

    // Each constructor throws when the symbol ends in error.
    explicit pzBasicSymbol(const pzUserSettings* settings);
    pzBasicSymbol(const pzBasicSymbol& other);
    explicit pzBasicSymbol(const pzBasicSymbol* other);    // not null
    explicit pzBasicSymbol(pzAssign* call);
    ~pzBasicSymbol() override;
    pzBasicSymbol& operator=(const pzBasicSymbol&) = delete;

    std::int32_t getID() const override;
    bool getSpecs(pzObjectSpecs* specs) override;
    void draw(pzDevice_OLD* device) override;
    void drawShadowOnly(pzDevice_OLD* device) override;
    void drawWithoutShadow(pzDevice_OLD* device) override;
    void setDefaults() override;
    void dump(std::int16_t indent, const std::wstring& title) const override;
    void assign(pzAssign* call) override;
    bool isHollow() const override;
    bool hasSymbol() const override;
    float getMaxSize() const override;

    // Draws the symbol as if its centre were (x, y): the shadow pass and the body pass,
    // whichever are asked for. For shapes that place one look at many centres.
    void drawAt(pzDevice_OLD* device, float x, float y, bool shadow, bool body) const;

    virtual std::int16_t getType() const { return mType; }
    virtual float getSize() const { return mSize; }
    virtual void set(const pzBasicSymbol& other);
    virtual void set(const pzBasicSymbol* other);          // null: defaults
    virtual void setType(std::int16_t type);                // outside 0..18: the default type
    virtual void setSize(float size);                       // clamped to 0..kMaxSymbolSize

private:
    void resetBasic();
    void assignAddSymbol(pzAssign* call);
    void assignSymbolStyle(pzAssign* call, bool styleSetsDimension);
    bool assignPaints(pzAssign* call, bool returnFromBorderPaint);

    std::wstring mClassName;
    std::int16_t mType = kDefaultType;
    float mSize = kDefaultSize;
};
