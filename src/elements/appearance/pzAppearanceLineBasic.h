#pragma once

#include "base/pzString.h"
#include "elements/appearance/pzAppearanceLineABC.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzPaint.h"
#include "elements/paints/pzStroke.h"

#include <cstdint>

namespace Trelvin {

struct pzAppearanceLineConstants {
    static constexpr std::int32_t kUndefined = 0;   // a holder that holds nothing
    static constexpr std::int32_t kBasic = 1;
};

struct pzAppearanceLineBasicTraits {
    static const pzElementLayout kLayout;
};

class pzAppearanceLineBasicInfo : public pzKindInfo<pzAppearanceLineBasicTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// The stroke and the paint of a line; both empty by default.
class pzAppearanceLineBasicData {
public:
    pzAppearanceLineBasicData() = default;
    pzAppearanceLineBasicData(const pzStroke& stroke, const pzPaint& paint);

    pzStroke getStroke(std::int32_t index) const;
    pzPaint getPaint(std::int32_t index) const;

    static pzStroke getPredefinedStroke(std::int32_t index);
    // The sixteen catalogue colours, repeating for larger indexes; black for a negative one.
    static pzPaint getPredefinedPaint(std::int32_t index);

    bool operator==(const pzAppearanceLineBasicData& other) const;
    bool operator!=(const pzAppearanceLineBasicData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzStroke mStroke;
    pzPaint mPaint;
};

// A line of one of the sixteen catalogue colours, or a user-defined one.
class pzAppearanceLineBasic
    : public pzElementKind<pzAppearanceLineBasicTraits, pzAppearanceLineABC, pzAppearanceLineBasicInfo,
                           pzAppearanceLineBasicData> {
public:
    static constexpr std::int32_t kNumOfPredefinedLines = 16;
    static constexpr std::int32_t kBasic = 1;   // the default line of the item tables: blue

    explicit pzAppearanceLineBasic(std::int32_t index) : pzElementKind(index) {}
    pzAppearanceLineBasic(const pzAppearanceLineBasicData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzAppearanceLineBasic(const pzAppearanceLineBasicData& data, const pzAppearanceLineBasicInfo& info)
        : pzElementKind(data, info)
    {
    }

    std::int32_t getClassID() const override { return pzAppearanceLineConstants::kBasic; }
    pzString getName() const override { return pzElementKind::getName(); }
    pzString getDescription() const override { return pzElementKind::getDescription(); }
    pzStroke getStroke() const { return data().getStroke(index()); }
    pzPaint getPaint() const { return data().getPaint(index()); }
};

} // namespace Trelvin
