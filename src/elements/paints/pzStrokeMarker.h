/*
 * Declares a stroke drawn with marker shapes and the data object that holds its shapes, gap and
 * orientation. The stroke's methods forward to the data object together with the stroke's own
 * index(), and the data object checks that index before answering. Data is set through the
 * constructors and has no setters, so changing a marker stroke means building new data. The static
 * getPredefined functions take no part in those queries.
 */
#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzStrokeABC.h"
#include "elements/paints/pzStrokeEssentials.h"
#include "geometry/pzOrientation2D.h"
#include "geometry/pzPath2D.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

struct pzStrokeMarkerTraits {
    // Defined in the .cpp, as it refers to constants of pzStrokeMarker, which is built on this
    // struct and incomplete at this point.
    static const pzElementLayout kLayout;
};

class pzStrokeMarkerInfo : public pzKindInfo<pzStrokeMarkerTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// The essentials of a line of marker shapes, the shapes in order, the gap between them and
// their orientation, stored unchecked.
class pzStrokeMarkerData {
public:
    pzStrokeMarkerData();
    // Shorthand for a list with one shape and the default orientation.
    pzStrokeMarkerData(const pzStrokeEssentials& essentials, const pzPath2D& shape, double gap);
    pzStrokeMarkerData(const pzStrokeEssentials& essentials, const std::vector<pzPath2D>& shapes, double gap,
                       const pzOrientation2D& orientation);

    // kUserDefined only: the catalogue is empty.
    pzStrokeEssentials getEssentials(std::int32_t index) const;
    std::uint32_t getNumOfShapes(std::int32_t index) const;
    pzPath2D getShape(std::int32_t index, std::uint32_t i) const;   // i does not wrap
    double getGap(std::int32_t index) const;
    pzOrientation2D getOrientation(std::int32_t index) const;
    bool hasStroke(std::int32_t index) const;

    // These static functions ignore their arguments and do not check them. With an empty catalogue
    // they return neutral values: the ordinary line, 0 shapes, an empty path, a gap of 0.0 and a
    // default orientation. Unlike getShape, getPredefinedShape therefore hands back a path for any
    // position.
    static pzStrokeEssentials getPredefinedEssentials(std::int32_t) { return pzStrokeEssentials::ordinary(); }
    static std::uint32_t getPredefinedNumOfShapes(std::int32_t) { return 0; }
    static pzPath2D getPredefinedShape(std::int32_t, std::uint32_t) { return pzPath2D(); }
    static double getPredefinedGap(std::int32_t) { return 0.0; }
    static pzOrientation2D getPredefinedOrientation(std::int32_t) { return pzOrientation2D(); }

    bool operator==(const pzStrokeMarkerData& other) const;
    bool operator!=(const pzStrokeMarkerData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    // The constructors list the members in this order, which is the order C++ initializes them in;
    // keep the two in step when adding one.
    pzStrokeEssentials mEssentials;
    std::vector<pzPath2D> mShapes;
    // Has no default initializer, so every constructor must set it.
    double mGap;
    pzOrientation2D mOrientation;
};

// A line drawn as a row of shapes. The catalogue is empty: every marker stroke is user-defined.
class pzStrokeMarker
    : public pzElementKind<pzStrokeMarkerTraits, pzStrokeABC, pzStrokeMarkerInfo, pzStrokeMarkerData> {
public:
    // Being 0, it leaves kUserDefined as the only index the data getters are meant for, which is
    // why they read the members without a branch.
    static constexpr std::int32_t kNumOfPredefinedStrokes = 0;

    explicit pzStrokeMarker(std::int32_t index) : pzElementKind(index) {}   // always throws
    pzStrokeMarker(const pzStrokeMarkerData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzStrokeMarker(const pzStrokeMarkerData& data, const pzStrokeMarkerInfo& info) : pzElementKind(data, info) {}

    std::int32_t getClassID() const override { return pzStrokeConstants::kMarker; }
    // Qualified so that the base version runs; a plain getName() would recurse into this override.
    pzString getName() const override { return pzElementKind::getName(); }
    pzString getDescription() const override { return pzElementKind::getDescription(); }
    pzStrokeEssentials getEssentials() const override { return data().getEssentials(index()); }
    bool hasStroke() const override { return data().hasStroke(index()); }
    std::uint32_t getNumOfShapes() const { return data().getNumOfShapes(index()); }
    // Returns a copy of the shape, so changing the result leaves the stroke as it was.
    pzPath2D getShape(std::uint32_t i) const { return data().getShape(index(), i); }
    double getGap() const { return data().getGap(index()); }
    pzOrientation2D getOrientation() const { return data().getOrientation(index()); }
};

} // namespace Trelvin
