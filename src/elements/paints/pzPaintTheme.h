#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzPaint.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

struct pzPaintThemeTraits {
    static const pzElementLayout kLayout;
};

class pzPaintThemeInfo : public pzKindInfo<pzPaintThemeTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// The paints of a theme in order, owned; any kinds, any number, none included. A catalogue
// theme's list stays empty: its paints are made afresh on every request.
class pzPaintThemeData {
public:
    pzPaintThemeData() = default;
    explicit pzPaintThemeData(const std::vector<pzPaint>& paints);

    std::uint32_t getNumOfPaints(std::int32_t index) const;
    // Positions past the end wrap round to the start of the list.
    pzPaint getPaint(std::int32_t index, std::uint32_t n) const;

    static std::uint32_t getPredefinedNumOfPaints(std::int32_t index);   // 0 outside the catalogue
    // Outside the catalogue a paint of the colour without values, which paints nothing.
    static pzPaint getPredefinedPaint(std::int32_t index, std::uint32_t n);

    bool operator==(const pzPaintThemeData& other) const { return mPaints == other.mPaints; }
    bool operator!=(const pzPaintThemeData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::vector<pzPaint> mPaints;
};

// An ordered list of paints picked by position, wrapping round: the colour themes Classic
// (16 colours), Basic (12) and BasicDull (6, alpha 0.8) or a user-defined list.
class pzPaintTheme : public pzElementKind<pzPaintThemeTraits, pzElementNoBase, pzPaintThemeInfo, pzPaintThemeData> {
public:
    static constexpr std::int32_t kClassic = 0;
    static constexpr std::int32_t kBasic = 1;
    static constexpr std::int32_t kBasicDull = 2;
    static constexpr std::int32_t kNumOfPredefinedThemes = 3;
    static constexpr std::int32_t kNumOfClassicPaints = 16;
    static constexpr std::int32_t kNumOfBasicPaints = 12;
    static constexpr std::int32_t kNumOfBasicDullPaints = 6;

    explicit pzPaintTheme(std::int32_t index) : pzElementKind(index) {}
    pzPaintTheme(const std::vector<pzPaint>& paints, const pzString& name, const pzString& description)
        : pzElementKind(pzPaintThemeData(paints), name, description)
    {
    }
    pzPaintTheme(const pzPaintThemeData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzPaintTheme(const pzPaintThemeData& data, const pzPaintThemeInfo& info) : pzElementKind(data, info) {}

    std::uint32_t getNumOfPaints() const { return data().getNumOfPaints(index()); }
    pzPaint getPaint(std::uint32_t n) const { return data().getPaint(index(), n); }
};

} // namespace Trelvin
