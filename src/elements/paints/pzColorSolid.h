#pragma once

#include "base/pzString.h"
#include "elements/paints/pzColorABC.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzPaintConstants.h"
#include "values/pzColor.h"

#include <cstdint>

namespace Trelvin {

struct pzColorSolidTraits {
    static const pzElementLayout kLayout;
};

// Names and descriptions: the named colours' own for a catalogue index.
class pzColorSolidInfo : public pzKindInfo<pzColorSolidTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// The colour of a solid colour element; black by default.
class pzColorSolidData {
public:
    pzColorSolidData();
    explicit pzColorSolidData(const pzColor& color);

    pzColor getColor(std::int32_t index) const;
    // Every named colour paints, "No Color" included; a user-defined one when it has values.
    bool hasPaint(std::int32_t index) const;

    bool operator==(const pzColorSolidData& other) const { return mColor == other.mColor; }
    bool operator!=(const pzColorSolidData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzColor mColor;
};

// One colour: a named colour of pzColor by its index (0 to 144) or a user-defined one.
class pzColorSolid : public pzElementKind<pzColorSolidTraits, pzColorABC, pzColorSolidInfo, pzColorSolidData> {
public:
    static constexpr std::int32_t kClassID = pzPaintConstants::kColorSolid;

    explicit pzColorSolid(std::int32_t index) : pzElementKind(index) {}
    pzColorSolid(const pzColorSolidData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzColorSolid(const pzColor& color, const pzString& name, const pzString& description)
        : pzElementKind(pzColorSolidData(color), name, description)
    {
    }
    pzColorSolid(const pzColor& color, const pzColorSolidInfo& info) : pzElementKind(pzColorSolidData(color), info) {}

    std::int32_t getClassID() const override { return kClassID; }
    bool hasPaint() const override { return data().hasPaint(index()); }
    pzColor getColor() const { return data().getColor(index()); }
};

} // namespace Trelvin
