#pragma once

#include "chart/styles/pzStyle.h"

#include <cstdint>
#include <memory>

class pzAssign;
class pzShadowOLD;

// The drop shadow of a series' or an item's shapes: offsets, blur and paint, by default
// (3, 3) in grey.
class pzShadowStyle : public pzStyle {
public:
    static constexpr const wchar_t* kClassName = L"pzShadowStyle";
    static constexpr std::int16_t kNumOfDefaultStyles = 1;

    // Each constructor throws when the record ends in error.
    pzShadowStyle(const pzUserSettings* settings, std::int32_t series);
    explicit pzShadowStyle(const pzShadowStyle* other); // user settings are not copied
    explicit pzShadowStyle(pzAssign* call);
    ~pzShadowStyle() override;

    void dump(std::int16_t depth, const std::wstring& path) const override;
    virtual void set(const pzShadowStyle* other); // none: the default shadow
    virtual void assign(pzAssign* call);          // offsets, colour or gradient, pattern
    virtual const pzShadowOLD* getShadow() const { return shadow.get(); }
    virtual bool hasShadow() const;
    virtual float getXOffset() const; // 0 without a shadow
    virtual float getYOffset() const;

    void createShadow();
    void createShadow(const pzShadowOLD* source);
    void createShadow(pzAssign* call);
    void deleteShadow();
    bool isShadowError();

private:
    std::wstring className;
    std::unique_ptr<pzShadowOLD> shadow;
};
