#pragma once

#include "graphics/pzAppearanceOLD.h"

#include <cstdint>
#include <memory>

class pzAssign;

// The abstract paint: solid or pattern (pzBasicPaint), linear or radial gradient, texture.
class pzPaintOLD : public pzAppearanceOLD {
public:
    static constexpr const wchar_t* kClassName = L"pzPaintOLD";
    static constexpr std::int16_t kUnknown = 0;
    static constexpr std::int16_t kBasic = 1;
    static constexpr std::int16_t kLinearGradient = 2;
    static constexpr std::int16_t kRadialGradient = 3;
    static constexpr std::int16_t kTexture = 4;

    pzPaintOLD();
    ~pzPaintOLD() override;

    virtual bool isTransparent() const = 0;
    virtual bool isTranslucent() const = 0;
    virtual bool isOpaque() const = 0;
    virtual void lighten(float factor) = 0;
    virtual void darken(float factor) = 0;
    virtual void assign(pzAssign* call) = 0;   // at the call's current argument offset

    // A deep copy of the same kind (an unknown kind copies as a basic paint). None when the
    // paint is none or the copy could not be made; a copy of a paint in error carries that
    // error. A caller that must change a paint it was lent (a device re-mapping gradient
    // offsets) works on such a copy.
    static std::unique_ptr<pzPaintOLD> createCopy(const pzPaintOLD* paint);

private:
};
