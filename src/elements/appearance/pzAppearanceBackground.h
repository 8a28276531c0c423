#pragma once

#include "base/pzString.h"
#include "elements/appearance/pzAppearanceSingleInfo.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzPaint.h"
#include "elements/paints/pzShadow.h"
#include "elements/paints/pzStroke.h"
#include "geometry/pzMargin2D.h"

#include <cstdint>

namespace Trelvin {

struct pzAppearanceBackgroundTraits {
    static const pzElementLayout kLayout;
    static constexpr const char* kInfoFile = "pzAppearanceBackgroundInfo.cpp";
    static constexpr std::int32_t kCount = 2;
};

class pzAppearanceBackgroundInfo : public pzAppearanceSingleInfo<pzAppearanceBackgroundTraits> {
public:
    using pzAppearanceSingleInfo::pzAppearanceSingleInfo;
};

// The box behind a label: border, fill, drop shadow and margins.
class pzAppearanceBackgroundData {
public:
    // No border, no fill, a grey shadow three units down and right without blur, no margins.
    pzAppearanceBackgroundData();
    pzAppearanceBackgroundData(const pzStroke& borderStroke, const pzPaint& borderPaint, const pzPaint& fillPaint,
                               const pzShadow& shadow, const pzMargin2D& margins);

    pzStroke getBorderStroke(std::int32_t index) const;
    pzPaint getBorderPaint(std::int32_t index) const;
    pzPaint getFillPaint(std::int32_t index) const;
    pzShadow getShadow(std::int32_t index) const;
    pzMargin2D getMargins(std::int32_t index) const;

    static pzStroke getPredefinedBorderStroke(std::int32_t index);
    static pzPaint getPredefinedBorderPaint(std::int32_t index);
    static pzPaint getPredefinedFillPaint(std::int32_t index);
    static pzShadow getPredefinedShadow(std::int32_t index);
    static pzMargin2D getPredefinedMargins(std::int32_t index);

    bool operator==(const pzAppearanceBackgroundData& other) const;
    bool operator!=(const pzAppearanceBackgroundData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzStroke mBorderStroke;
    pzPaint mBorderPaint;
    pzPaint mFillPaint;
    pzShadow mShadow;
    pzMargin2D mMargins;
};

// A label background: the two catalogue entries (equal in value, told apart by index) or
// a user-defined one. A single kind, so no base and no holder.
class pzAppearanceBackground
    : public pzElementKind<pzAppearanceBackgroundTraits, pzElementNoBase, pzAppearanceBackgroundInfo,
                           pzAppearanceBackgroundData> {
public:
    static constexpr std::int32_t kNumOfPredefinedBackgrounds = pzAppearanceBackgroundTraits::kCount;
    static constexpr std::int32_t kBasic = 1;

    explicit pzAppearanceBackground(std::int32_t index) : pzElementKind(index) {}
    pzAppearanceBackground(const pzAppearanceBackgroundData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzAppearanceBackground(const pzAppearanceBackgroundData& data, const pzAppearanceBackgroundInfo& info)
        : pzElementKind(data, info)
    {
    }

    pzStroke getBorderStroke() const { return data().getBorderStroke(index()); }
    pzPaint getBorderPaint() const { return data().getBorderPaint(index()); }
    pzPaint getFillPaint() const { return data().getFillPaint(index()); }
    pzShadow getShadow() const { return data().getShadow(index()); }
    pzMargin2D getMargins() const { return data().getMargins(index()); }
};

} // namespace Trelvin
