#pragma once

#include "base/pzString.h"
#include "elements/appearance/pzAppearanceFillABC.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzPaint.h"

#include <cstdint>

namespace Trelvin {

struct pzAppearanceFillConstants {
    static constexpr std::int32_t kUndefined = 0;   // a holder that holds nothing
    static constexpr std::int32_t kBasic = 1;
};

struct pzAppearanceFillBasicTraits {
    static const pzElementLayout kLayout;
};

class pzAppearanceFillBasicInfo : public pzKindInfo<pzAppearanceFillBasicTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// The paint of an area; empty by default.
class pzAppearanceFillBasicData {
public:
    pzAppearanceFillBasicData() = default;
    explicit pzAppearanceFillBasicData(const pzPaint& paint);

    pzPaint getPaint(std::int32_t index) const;
    // The sixteen catalogue colours of the lines, repeating; black for a negative index.
    static pzPaint getPredefinedPaint(std::int32_t index);

    bool operator==(const pzAppearanceFillBasicData& other) const { return mPaint == other.mPaint; }
    bool operator!=(const pzAppearanceFillBasicData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzPaint mPaint;
};

// A fill of one of the sixteen catalogue colours, or a user-defined one.
class pzAppearanceFillBasic
    : public pzElementKind<pzAppearanceFillBasicTraits, pzAppearanceFillABC, pzAppearanceFillBasicInfo,
                           pzAppearanceFillBasicData> {
public:
    static constexpr std::int32_t kNumOfPredefinedFills = 16;
    static constexpr std::int32_t kBasic = 1;   // the default fill of the item tables: blue

    explicit pzAppearanceFillBasic(std::int32_t index) : pzElementKind(index) {}
    pzAppearanceFillBasic(const pzAppearanceFillBasicData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzAppearanceFillBasic(const pzAppearanceFillBasicData& data, const pzAppearanceFillBasicInfo& info)
        : pzElementKind(data, info)
    {
    }

    std::int32_t getClassID() const override { return pzAppearanceFillConstants::kBasic; }
    pzString getName() const override { return pzElementKind::getName(); }
    pzString getDescription() const override { return pzElementKind::getDescription(); }
    pzPaint getPaint() const { return data().getPaint(index()); }
};

} // namespace Trelvin
