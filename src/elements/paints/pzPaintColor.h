#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementHolder.h"
#include "elements/paints/pzPaintABC.h"
#include "elements/paints/pzColorABC.h"

#include <cstdint>

namespace Trelvin {

class pzColor;
class pzColorGradientLinear;
class pzColorGradientRadial;
class pzColorSolid;

// A paint of one colour element (solid, linear or radial gradient), owned alone.
class pzPaintColor : public pzPaintABC {
public:
    explicit pzPaintColor(const pzColor& color);   // a user-defined solid colour without texts
    explicit pzPaintColor(const pzColorSolid& color);
    explicit pzPaintColor(const pzColorGradientLinear& color);
    explicit pzPaintColor(const pzColorGradientRadial& color);
    pzPaintColor(const pzPaintColor& other);
    pzPaintColor& operator=(const pzPaintColor& other);   // a failed copy keeps the old colour
    ~pzPaintColor() override;

    void deleteColor();
    // Holds a new copy of source, or nothing for null or a class the paint does not know.
    void copyColor(const pzColorABC* source);
    const pzColorABC* getColor() const { return mColor.get(); }

    std::int32_t getClassID() const override;
    bool hasPaint() const override;

    bool operator==(const pzPaintColor& other) const;
    bool operator!=(const pzPaintColor& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzElementHolder<pzColorABC, pzColorSolid, pzColorGradientLinear, pzColorGradientRadial> mColor;
};

} // namespace Trelvin
