/*
 * Models the box behind a label as a record of five parts and an element class over it. A getter
 * of the element passes its own index to the getter of the same name in the record, which goes
 * through resolved(): the index is checked, then the answer is either the stored part or a fixed
 * catalogue value. The record does not hold the index, so it has to travel with each call.
 */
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

namespace pzLabelBackgroundCatalogue {
// A grey shadow three units down and right, without blur: the catalogue backgrounds' shadow,
// and the default of the shadow style tables.
pzShadow shadow();
} // namespace pzLabelBackgroundCatalogue

// The box behind a label as each of the three trees keeps it: border, fill, drop shadow
// and margins. Traits gives kLayout, kInfoFile, kDataFile and kCount.
template <class Traits>
class pzLabelBackgroundData {
public:
    // No border, no fill, the catalogue's grey shadow, no margins.
    pzLabelBackgroundData() : mShadow(pzLabelBackgroundCatalogue::shadow()) {}
    // Stores the parts as given, without checks; the shadow passed in takes the place of the grey
    // default.
    pzLabelBackgroundData(const pzStroke& borderStroke, const pzPaint& borderPaint, const pzPaint& fillPaint,
                          const pzShadow& shadow, const pzMargin2D& margins)
        : mBorderStroke(borderStroke), mBorderPaint(borderPaint), mFillPaint(fillPaint), mShadow(shadow),
          mMargins(margins)
    {
    }

    // __LINE__ is expanded in each getter, so the check receives the line of the getter called and
    // not one inside resolved().
    pzStroke getBorderStroke(std::int32_t index) const
    {
        return resolved(index, mBorderStroke, getPredefinedBorderStroke, "getBorderStroke", __LINE__);
    }
    pzPaint getBorderPaint(std::int32_t index) const
    {
        return resolved(index, mBorderPaint, getPredefinedBorderPaint, "getBorderPaint", __LINE__);
    }
    pzPaint getFillPaint(std::int32_t index) const
    {
        return resolved(index, mFillPaint, getPredefinedFillPaint, "getFillPaint", __LINE__);
    }
    pzShadow getShadow(std::int32_t index) const
    {
        return resolved(index, mShadow, getPredefinedShadow, "getShadow", __LINE__);
    }
    pzMargin2D getMargins(std::int32_t index) const
    {
        return resolved(index, mMargins, getPredefinedMargins, "getMargins", __LINE__);
    }

    // These functions take an index only to fit the predefined(index) call in resolved(). They
    // ignore it, so 0 and 1 give equal strokes, and a direct call does no range check.
    static pzStroke getPredefinedBorderStroke(std::int32_t) { return pzStroke(); }
    static pzPaint getPredefinedBorderPaint(std::int32_t) { return pzPaint(); }
    static pzPaint getPredefinedFillPaint(std::int32_t) { return pzPaint(); }
    static pzShadow getPredefinedShadow(std::int32_t) { return pzLabelBackgroundCatalogue::shadow(); }
    static pzMargin2D getPredefinedMargins(std::int32_t) { return pzMargin2D(); }

    // Compares the stored parts alone; with no index here, it cannot tell one catalogue entry from
    // another.
    bool operator==(const pzLabelBackgroundData& other) const
    {
        return mBorderStroke == other.mBorderStroke && mBorderPaint == other.mBorderPaint &&
               mFillPaint == other.mFillPaint && mShadow == other.mShadow && mMargins == other.mMargins;
    }
    bool operator!=(const pzLabelBackgroundData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kDataFile,
                                  [this](pzElementWriter& w) {
            if (!w.doVariables())
                return;
            // Writes the stored members, not what resolved() would return. The order of these
            // calls sets the order of the parts in the text.
            w.nest(mBorderStroke);
            w.nest(mBorderPaint);
            w.nest(mFillPaint);
            w.nest(mShadow);
            w.nest(mMargins);
        });
    }

private:
    // For kUserDefined, getShadow() returns a copy of mShadow; for catalogue index 0 it returns a
    // new grey shadow and leaves mShadow unread.
    template <class T, class Predefined>
    static T resolved(std::int32_t index, const T& stored, Predefined predefined, const char* operation,
                      std::uint32_t line)
    {
        // Has to come first: the next line treats every number other than kUserDefined as a
        // catalogue entry, so a bad index would pass for a valid one.
        pzElementIndex::check(index, Traits::kCount, operation, Traits::kDataFile, line);
        return index == pzElementIndex::kUserDefined ? stored : predefined(index);
    }

    pzStroke mBorderStroke;
    pzPaint mBorderPaint;
    pzPaint mFillPaint;
    pzShadow mShadow;
    pzMargin2D mMargins;
};

// A label background: the catalogue entries (equal in value, told apart by index) or a
// user-defined one. A single kind, so no base and no holder.
template <class Traits, class Info, class Data>
class pzLabelBackgroundElement : public pzElementKind<Traits, pzElementNoBase, Info, Data> {
    using Kind = pzElementKind<Traits, pzElementNoBase, Info, Data>;

public:
    static constexpr std::int32_t kNumOfPredefinedBackgrounds = Traits::kCount;
    static constexpr std::int32_t kBasic = 1;

    explicit pzLabelBackgroundElement(std::int32_t index) : Kind(index) {}
    pzLabelBackgroundElement(const Data& data, const pzString& name, const pzString& description)
        : Kind(data, name, description)
    {
    }
    pzLabelBackgroundElement(const Data& data, const Info& info) : Kind(data, info) {}

    // data() and index() come from a base that depends on the template arguments, so they are
    // found only through this->.
    pzStroke getBorderStroke() const { return this->data().getBorderStroke(this->index()); }
    pzPaint getBorderPaint() const { return this->data().getBorderPaint(this->index()); }
    pzPaint getFillPaint() const { return this->data().getFillPaint(this->index()); }
    pzShadow getShadow() const { return this->data().getShadow(this->index()); }
    pzMargin2D getMargins() const { return this->data().getMargins(this->index()); }
};

} // namespace Trelvin
