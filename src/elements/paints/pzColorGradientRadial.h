/*
 * Declares radial gradient colours on the same shared templates as the linear ones, adding a
 * centre, a focal point and a radius. The colour object keeps the index and sends it to the Data
 * with each read of stops or geometry. The Data answers from its stored members for kUserDefined
 * and from fixed values for a catalogue index. The traits struct ties the classes to one catalogue
 * size and one layout.
 */
#pragma once

#include "base/pzString.h"
#include "elements/paints/pzColorGradientKind.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzPaintConstants.h"
#include "geometry/pzPoint2D.h"

#include <cstdint>

namespace Trelvin {

// Keeps this catalogue apart from the linear one: the templates take their size, layout and error
// source name from here.
struct pzColorGradientRadialTraits {
    static const pzElementLayout kLayout;
    // The bound for index checks and the value of kNumOfPredefinedGradients; an index of 20 fits
    // the linear catalogue of 32 but not this one.
    static constexpr std::int32_t kCount = 10;
    static constexpr const char* kDataFile = "pzColorGradientRadialData";
};

// Catalogue names are "RadialGradient-" and the index, for any index.
class pzColorGradientRadialInfo : public pzKindInfo<pzColorGradientRadialTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// Stops and spread, then the centre, the focal point and the radius of a radial gradient.
class pzColorGradientRadialData : public pzColorGradientKindData<pzColorGradientRadialTraits> {
public:
    // Delegates to the constructor below, with the focal point at the centre.
    pzColorGradientRadialData();   // black to white around (0, 0), radius 1.0
    // Centre and focal point have the same type, so swapped arguments would compile unnoticed; the
    // centre comes first.
    pzColorGradientRadialData(const pzColorGradientData& gradient, const pzPoint2D& center, const pzPoint2D& focal,
                              double radius);

    // The index decides the source of the value, so the stored centre is returned only for
    // kUserDefined.
    pzPoint2D getCenterPoint(std::int32_t index) const;
    pzPoint2D getFocalPoint(std::int32_t index) const;
    double getRadius(std::int32_t index) const;
    // These three ignore the index and check nothing, since the entries share one geometry; the
    // indexed getters check before calling them.
    static pzPoint2D getPredefinedCenterPoint(std::int32_t) { return pzPoint2D(0.0, 0.0); }
    static pzPoint2D getPredefinedFocalPoint(std::int32_t) { return pzPoint2D(0.0, 0.0); }
    static double getPredefinedRadius(std::int32_t) { return 1.0; }

    // Compares the stored values only; the index belongs to the colour object and plays no part
    // here.
    bool operator==(const pzColorGradientRadialData& other) const;
    bool operator!=(const pzColorGradientRadialData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzPoint2D mCenterPoint;
    pzPoint2D mFocalPoint;
    // Has no default initializer, so each constructor must set it; the default one does so by
    // delegating.
    double mRadius;
};

// A radial gradient colour: one of 10 alike catalogue entries or a user-defined one.
class pzColorGradientRadial : public pzColorGradientKind<pzColorGradientRadialTraits, pzColorGradientRadialInfo,
                                                         pzColorGradientRadialData, pzPaintConstants::kColorGradientRadial> {
public:
    // Selects an entry by index alone; the constructors below take user-supplied Data instead.
    explicit pzColorGradientRadial(std::int32_t index) : pzColorGradientKind(index) {}
    pzColorGradientRadial(const pzColorGradientRadialData& data, const pzString& name, const pzString& description)
        : pzColorGradientKind(data, name, description)
    {
    }
    pzColorGradientRadial(const pzColorGradientRadialData& data, const pzColorGradientRadialInfo& info)
        : pzColorGradientKind(data, info)
    {
    }

    // The index must be the one stored with this Data, which is why callers of the colour never
    // pass one.
    pzPoint2D getCenterPoint() const { return data().getCenterPoint(index()); }
    pzPoint2D getFocalPoint() const { return data().getFocalPoint(index()); }
    double getRadius() const { return data().getRadius(index()); }
};

} // namespace Trelvin
