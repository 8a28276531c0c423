/*
 * Provides the two templates from which a marker kind without a catalogue is put together: a
 * record of placement and extent, and an element class with the class id and the shared getters. A
 * kind supplies its traits, info type, record type and id. Its getters pass index() to the record,
 * which checks it against the layout's count before returning a field. The element class does not
 * depend on this record, so a kind with other fields can bring its own.
 */
#pragma once

#include "base/pzString.h"
#include "elements/appearance/pzAppearanceMarkerABC.h"
#include "elements/appearance/pzAppearanceMarkerEssentials.h"
#include "elements/paints/pzElementKind.h"
#include "geometry/pzPoint2D.h"

#include <cstdint>

namespace Trelvin {

// The record shared by the marker kinds that carry only a placement and an extent (text,
// texture, compound). None of them has a catalogue, so only kUserDefined is answered;
// the catalogue values exist for the templates but no index reaches them.
template <class Traits>
class pzAppearanceMarkerSizedData {
public:
    // Serves getPredefinedSize and the serialized constants; the constructors do not use it.
    static constexpr double kDefaultSize = 9.0;

    pzAppearanceMarkerSizedData() : pzAppearanceMarkerSizedData(pzAppearanceMarkerEssentials::predefined()) {}
    // The extent starts at (0, 0), so a record that needs a size must be built with the
    // constructor below.
    explicit pzAppearanceMarkerSizedData(const pzAppearanceMarkerEssentials& essentials)
        : mEssentials(essentials), mSize(0.0, 0.0)
    {
    }
    pzAppearanceMarkerSizedData(const pzAppearanceMarkerEssentials& essentials, const pzPoint2D& size)
        : mEssentials(essentials), mSize(size)
    {
    }

    pzAppearanceMarkerEssentials getEssentials(std::int32_t index) const
    {
        // The line is the same for each kind that uses this template; the data file name from the
        // traits tells them apart.
        check(index, "getEssentials", __LINE__);
        return mEssentials;
    }
    pzPoint2D getSize(std::int32_t index) const
    {
        check(index, "getSize", __LINE__);
        return mSize;
    }
    static pzAppearanceMarkerEssentials getPredefinedEssentials(std::int32_t)
    {
        return pzAppearanceMarkerEssentials::predefined();
    }
    static pzPoint2D getPredefinedSize(std::int32_t) { return pzPoint2D(kDefaultSize, kDefaultSize); }

    // Each Traits gives a separate record type, so comparing the records of two different kinds
    // does not compile.
    bool operator==(const pzAppearanceMarkerSizedData& other) const
    {
        return mEssentials == other.mEssentials && mSize == other.mSize;
    }
    bool operator!=(const pzAppearanceMarkerSizedData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const
    {
        // Traits used with this record must have kDataFile beside kLayout.
        return pzSerializeElement(target, flags, depth, indentLevel, path, Traits::kDataFile,
                                  [this](pzElementWriter& w) {
            if (w.doConstants())
                w.constant(L"tReal", L"kDefaultSize", kDefaultSize);
            if (!w.doVariables())
                return;
            w.nest(mEssentials);
            w.variable(L"pzPoint2D", L"mSize", mSize);
        });
    }

private:
    static void check(std::int32_t index, const char* operation, std::uint32_t line)
    {
        // The count is read from the layout, so the source of each kind has to define its kLayout
        // or the program will not link.
        pzElementIndex::check(index, Traits::kLayout.count, operation, Traits::kDataFile, line);
    }

    pzAppearanceMarkerEssentials mEssentials;
    pzPoint2D mSize;
};

// A marker kind without a catalogue: every index constructor throws, and the kind exists
// only as a user-defined element built from its records.
template <class Traits, class Info, class Data, std::int32_t ClassID>
class pzAppearanceMarkerSized : public pzElementKind<Traits, pzAppearanceMarkerABC, Info, Data> {
    using Kind = pzElementKind<Traits, pzAppearanceMarkerABC, Info, Data>;

public:
    // The arrow and compound layouts take their count from this constant, which is what makes the
    // index check refuse catalogue indexes.
    static constexpr std::int32_t kNumOfPredefinedMarkers = 0;

    explicit pzAppearanceMarkerSized(std::int32_t index) : Kind(index) {}
    pzAppearanceMarkerSized(const Data& data, const pzString& name, const pzString& description)
        : Kind(data, name, description)
    {
    }
    pzAppearanceMarkerSized(const Data& data, const Info& info) : Kind(data, info) {}

    // The id must differ from kind to kind, because the holder tells by it what it has.
    std::int32_t getClassID() const override { return ClassID; }
    pzString getName() const override { return Kind::getName(); }
    pzString getDescription() const override { return Kind::getDescription(); }
    // The base depends on the template arguments, so this-> is needed for the compiler to look for
    // data and index there.
    pzAppearanceMarkerEssentials getEssentials() const override { return this->data().getEssentials(this->index()); }
};

} // namespace Trelvin
