/*
 * Declares the arrow marker as a thin class over a record of its own. Constructors, class id,
 * name, description and placement come from pzAppearanceMarkerSized; the class adds only the
 * getters for the arrow's shape. Each of these hands the element's index to the record, which
 * checks it before answering.
 */
#pragma once

#include "base/pzString.h"
#include "elements/appearance/pzAppearanceMarkerConstants.h"
#include "elements/appearance/pzAppearanceMarkerSized.h"

#include <cstdint>

namespace Trelvin {

// Ties the shared templates to the arrow. It has no kDataFile, since only the shared sized record
// reads one and the arrow does not use that record.
struct pzAppearanceMarkerArrowTraits {
    static const pzElementLayout kLayout;
};

class pzAppearanceMarkerArrowInfo : public pzKindInfo<pzAppearanceMarkerArrowTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// Placement and shape of an arrow head: its length along the line, its width across, how
// far the back is drawn in, and whether it is only outlined.
class pzAppearanceMarkerArrowData {
public:
    // These four feed the default constructor, the getPredefined functions and the constants part
    // of the serialized output, so a change here shows in all three.
    static constexpr double kDefaultLength = 16.0;
    static constexpr double kDefaultWidth = 8.0;
    static constexpr double kDefaultInset = 0.0;
    static constexpr bool kDefaultIsHollow = false;

    pzAppearanceMarkerArrowData();
    pzAppearanceMarkerArrowData(const pzAppearanceMarkerEssentials& essentials, double length, double width,
                                double inset, bool isHollow);

    pzAppearanceMarkerEssentials getEssentials(std::int32_t index) const;
    double getLength(std::int32_t index) const;
    double getWidth(std::int32_t index) const;
    double getInset(std::int32_t index) const;
    bool getIsHollow(std::int32_t index) const;

    // Static, so the defaults can be read without a record.
    static pzAppearanceMarkerEssentials getPredefinedEssentials(std::int32_t index);
    static double getPredefinedLength(std::int32_t index);
    static double getPredefinedWidth(std::int32_t index);
    static double getPredefinedInset(std::int32_t index);
    static bool getPredefinedIsHollow(std::int32_t index);

    // Lengths within 0.0001 of each other are equal; the hollow flags must match.
    bool operator==(const pzAppearanceMarkerArrowData& other) const;
    bool operator!=(const pzAppearanceMarkerArrowData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    // This type has no default constructor, so each constructor of the record has to initialize
    // it.
    pzAppearanceMarkerEssentials mEssentials;
    double mLength;
    double mWidth;
    double mInset;
    bool mIsHollow;
};

// Brings its own record because it stores a length and a width in place of one size. The shared
// class itself calls only getEssentials with an index on the record, so the other getters are
// added here.
class pzAppearanceMarkerArrow
    : public pzAppearanceMarkerSized<pzAppearanceMarkerArrowTraits, pzAppearanceMarkerArrowInfo,
                                     pzAppearanceMarkerArrowData, pzAppearanceMarkerConstants::kArrow> {
public:
    using pzAppearanceMarkerSized::pzAppearanceMarkerSized;

    double getLength() const { return data().getLength(index()); }
    double getWidth() const { return data().getWidth(index()); }
    double getInset() const { return data().getInset(index()); }
    bool getIsHollow() const { return data().getIsHollow(index()); }
};

} // namespace Trelvin
