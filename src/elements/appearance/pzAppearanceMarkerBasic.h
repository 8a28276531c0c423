/*
 * Declares the basic marker, which is either a catalogue shape picked by index or a user-defined
 * marker described by its own record. The marker class adds no fields: pzElementKind supplies the
 * record, the index, the name and the description, and each getter here asks the record with that
 * index. The record then answers from the catalogue or from its fields, so a marker with a
 * catalogue index shows catalogue values whatever its record holds.
 */
#pragma once

#include "base/pzString.h"
#include "elements/appearance/pzAppearanceMarkerABC.h"
#include "elements/appearance/pzAppearanceMarkerConstants.h"
#include "elements/appearance/pzAppearanceMarkerEssentials.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzPaint.h"
#include "elements/paints/pzStroke.h"
#include "geometry/pzPoint2D.h"

#include <cstdint>

namespace Trelvin {

struct pzAppearanceMarkerBasicTraits {
    static const pzElementLayout kLayout;
};

// A type of its own, so that the info of another kind does not fit this marker's constructor.
class pzAppearanceMarkerBasicInfo : public pzKindInfo<pzAppearanceMarkerBasicTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// Placement, extent, border and fill of a basic marker. The catalogue differs from a
// default record in one place only: every catalogue shape is filled black.
class pzAppearanceMarkerBasicData {
public:
    // Used for both coordinates: the catalogue size is (9, 9), and so is that of a record built
    // without a size.
    static constexpr double kDefaultSize = 9.0;

    pzAppearanceMarkerBasicData();
    // Explicit, so that a placement does not turn into a whole record unnoticed.
    explicit pzAppearanceMarkerBasicData(const pzAppearanceMarkerEssentials& essentials);
    pzAppearanceMarkerBasicData(const pzAppearanceMarkerEssentials& essentials, const pzPoint2D& size,
                                const pzStroke& borderStroke, const pzPaint& borderPaint, const pzPaint& fillPaint);

    // In these getters the index decides the source: kUserDefined reads the field, 0 to 18 give
    // the catalogue value, and other indexes do not pass the check.
    pzAppearanceMarkerEssentials getEssentials(std::int32_t index) const;
    pzPoint2D getSize(std::int32_t index) const;
    pzStroke getBorderStroke(std::int32_t index) const;
    pzPaint getBorderPaint(std::int32_t index) const;
    pzPaint getFillPaint(std::int32_t index) const;

    // Static, so the catalogue can be read without a record. These do not check the index.
    static pzAppearanceMarkerEssentials getPredefinedEssentials(std::int32_t index);
    static pzPoint2D getPredefinedSize(std::int32_t index);
    static pzStroke getPredefinedBorderStroke(std::int32_t index);
    static pzPaint getPredefinedBorderPaint(std::int32_t index);
    static pzPaint getPredefinedFillPaint(std::int32_t index);

    bool operator==(const pzAppearanceMarkerBasicData& other) const;
    bool operator!=(const pzAppearanceMarkerBasicData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    // The getters read these fields for kUserDefined alone; equality and serialization use them
    // regardless of any index.
    pzAppearanceMarkerEssentials mEssentials;
    pzPoint2D mSize;
    pzStroke mBorderStroke;
    pzPaint mBorderPaint;
    pzPaint mFillPaint;
};

// A marker of one of the 19 catalogue shapes, named by its index, or a user-defined one.
class pzAppearanceMarkerBasic
    : public pzElementKind<pzAppearanceMarkerBasicTraits, pzAppearanceMarkerABC, pzAppearanceMarkerBasicInfo,
                           pzAppearanceMarkerBasicData> {
public:
    // Bounds the catalogue at 0 to 18, so it has to stay one above kBottomBar.
    // pzAppearanceMarkerEssentials checks its indexes against this number as well.
    static constexpr std::int32_t kNumOfPredefinedMarkers = 19;
    static constexpr std::int32_t kBasic = 1;   // the default marker: the cross
    // A catalogue index like the others: its getters still answer the size (9, 9) and the black
    // fill, so code that must treat it apart has to test the index.
    static constexpr std::int32_t kNone = 0;
    static constexpr std::int32_t kCross = 1;
    static constexpr std::int32_t kBullet = 2;
    static constexpr std::int32_t kSquare = 3;
    static constexpr std::int32_t kDiamond = 4;
    static constexpr std::int32_t kDownTriangle = 5;
    static constexpr std::int32_t kUpTriangle = 6;
    static constexpr std::int32_t kPlus = 7;
    static constexpr std::int32_t kCircle = 8;
    static constexpr std::int32_t kHollowSquare = 9;
    static constexpr std::int32_t kHollowDiamond = 10;
    static constexpr std::int32_t kHollowDownTriangle = 11;
    static constexpr std::int32_t kHollowUpTriangle = 12;
    static constexpr std::int32_t kHBar = 13;
    static constexpr std::int32_t kVBar = 14;
    static constexpr std::int32_t kLeftBar = 15;
    static constexpr std::int32_t kRightBar = 16;
    static constexpr std::int32_t kTopBar = 17;
    static constexpr std::int32_t kBottomBar = 18;

    // Explicit, so that a plain integer is not taken for a marker by accident.
    explicit pzAppearanceMarkerBasic(std::int32_t index) : pzElementKind(index) {}
    pzAppearanceMarkerBasic(const pzAppearanceMarkerBasicData& data, const pzString& name,
                            const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzAppearanceMarkerBasic(const pzAppearanceMarkerBasicData& data, const pzAppearanceMarkerBasicInfo& info)
        : pzElementKind(data, info)
    {
    }

    std::int32_t getClassID() const override { return pzAppearanceMarkerConstants::kBasic; }
    // The qualified name reaches the version in pzElementKind; without it the function would call
    // itself without end. The same goes for getDescription.
    pzString getName() const override { return pzElementKind::getName(); }
    pzString getDescription() const override { return pzElementKind::getDescription(); }
    // Virtual through pzAppearanceMarkerABC, so the placement can be read without knowing the
    // kind. The getters below need the concrete type.
    pzAppearanceMarkerEssentials getEssentials() const override { return data().getEssentials(index()); }
    pzPoint2D getSize() const { return data().getSize(index()); }
    pzStroke getBorderStroke() const { return data().getBorderStroke(index()); }
    pzPaint getBorderPaint() const { return data().getBorderPaint(index()); }
    pzPaint getFillPaint() const { return data().getFillPaint(index()); }
};

} // namespace Trelvin
