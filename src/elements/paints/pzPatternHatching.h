#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzPaintConstants.h"
#include "elements/paints/pzPatternABC.h"
#include "elements/paints/pzStrokeDashing.h"
#include "geometry/pzPoint2D.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

struct pzPatternHatchingTraits {
    static const pzElementLayout kLayout;
};

class pzPatternHatchingInfo : public pzKindInfo<pzPatternHatchingTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// One family of parallel lines: width, angle in radians (0 horizontal, pi/2 vertical),
// origin, offsets and dash pattern, stored unchecked.
class pzPatternHatchingDataItem {
public:
    pzPatternHatchingDataItem();   // width 1, vertical, origin (0, 0), offsets (0.5, 0.5), solid
    pzPatternHatchingDataItem(double lineWidth, double angle, const pzPoint2D& origin, const pzPoint2D& offsets,
                              const pzStrokeDashing& dashing);

    double getLineWidth() const { return mLineWidth; }
    double getAngle() const { return mAngle; }
    pzPoint2D getOrigin() const { return mOrigin; }
    pzPoint2D getOffsets() const { return mOffsets; }
    pzStrokeDashing getDashing() const { return mDashing; }

    bool operator==(const pzPatternHatchingDataItem& other) const;
    bool operator!=(const pzPatternHatchingDataItem& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    double mLineWidth;
    double mAngle;
    pzPoint2D mOrigin;
    pzPoint2D mOffsets;
    pzStrokeDashing mDashing;
};

// The line families of a hatching, in order; set only by construction or assignment.
class pzPatternHatchingData {
public:
    pzPatternHatchingData() = default;
    explicit pzPatternHatchingData(const pzPatternHatchingDataItem& item);
    explicit pzPatternHatchingData(const std::vector<pzPatternHatchingDataItem>& items);

    std::uint32_t getNumOfHatchings(std::int32_t index) const;
    // Item n; for a catalogue index n is not checked and every n yields the entry's values.
    double getLineWidth(std::int32_t index, std::uint32_t n) const;
    double getAngle(std::int32_t index, std::uint32_t n) const;
    pzPoint2D getOrigin(std::int32_t index, std::uint32_t n) const;
    pzPoint2D getOffsets(std::int32_t index, std::uint32_t n) const;
    pzStrokeDashing getDashing(std::int32_t index, std::uint32_t n) const;
    // Every hatching paints, Transparent and an empty list included.
    bool hasPaint(std::int32_t index) const;

    static std::uint32_t getPredefinedNumOfHatchings(std::int32_t index);   // 0 outside the catalogue
    static double getPredefinedLineWidth(std::int32_t, std::uint32_t) { return 1.0; }
    static double getPredefinedAngle(std::int32_t index, std::uint32_t n);    // 0.0 outside the catalogue
    static pzPoint2D getPredefinedOrigin(std::int32_t, std::uint32_t) { return pzPoint2D(0.0, 0.0); }
    static pzPoint2D getPredefinedOffsets(std::int32_t, std::uint32_t) { return pzPoint2D(0.5, 0.5); }
    static pzStrokeDashing getPredefinedDashing(std::int32_t, std::uint32_t)
    {
        return pzStrokeDashing(pzStrokeDashing::kSolid);
    }

    bool operator==(const pzPatternHatchingData& other) const { return mItems == other.mItems; }
    bool operator!=(const pzPatternHatchingData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    // Item n of the stored list, or the two-number throw naming the getter.
    const pzPatternHatchingDataItem& item(std::uint32_t n, const char* operation, std::uint32_t line) const;

    std::vector<pzPatternHatchingDataItem> mItems;
};

// A pattern of one or more families of parallel lines: nine catalogue hatchings or a
// user-defined list. The pattern paint that holds it adds the colours.
class pzPatternHatching
    : public pzElementKind<pzPatternHatchingTraits, pzPatternABC, pzPatternHatchingInfo, pzPatternHatchingData> {
public:
    static constexpr std::int32_t kTransparent = 0;
    static constexpr std::int32_t kVertical = 1;
    static constexpr std::int32_t kHorizontal = 2;
    static constexpr std::int32_t kBottomLeftToTopRight = 3;
    static constexpr std::int32_t kBottomLeftToMiddleRight = 4;
    static constexpr std::int32_t kTopLeftToBottomRight = 5;
    static constexpr std::int32_t kTopLeftToMiddleRight = 6;
    static constexpr std::int32_t kHatch = 7;
    static constexpr std::int32_t kDiagonalHatch = 8;
    static constexpr std::int32_t kNumOfPredefinedPatterns = 9;
    static constexpr std::int32_t kClassID = pzPaintConstants::kPatternHatching;

    explicit pzPatternHatching(std::int32_t index) : pzElementKind(index) {}
    pzPatternHatching(const pzPatternHatchingData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzPatternHatching(const pzPatternHatchingData& data, const pzPatternHatchingInfo& info)
        : pzElementKind(data, info)
    {
    }

    std::int32_t getClassID() const override { return kClassID; }
    bool hasPaint() const override { return data().hasPaint(index()); }
    std::uint32_t getNumOfHatchings() const { return data().getNumOfHatchings(index()); }
    double getLineWidth(std::uint32_t n) const { return data().getLineWidth(index(), n); }
    double getAngle(std::uint32_t n) const { return data().getAngle(index(), n); }
    pzPoint2D getOrigin(std::uint32_t n) const { return data().getOrigin(index(), n); }
    pzPoint2D getOffsets(std::uint32_t n) const { return data().getOffsets(index(), n); }
    pzStrokeDashing getDashing(std::uint32_t n) const { return data().getDashing(index(), n); }
};

} // namespace Trelvin
