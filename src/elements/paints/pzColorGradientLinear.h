/*
 * Declares linear gradient colours as three cooperating classes plus a traits struct that
 * configures the shared templates. The colour object owns the index, while the Data holds the
 * user-defined values and is given the index on every indexed read. A kUserDefined index selects
 * the stored values, and a catalogue index selects fixed ones that the static getPredefined
 * functions return.
 */
#pragma once

#include "base/pzString.h"
#include "elements/paints/pzColorGradientKind.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzPaintConstants.h"
#include "geometry/pzPoint2D.h"

#include <cstdint>

namespace Trelvin {

// Passed as the template argument to the Info, Data and colour bases, so that all three agree on
// the catalogue's size and names.
struct pzColorGradientLinearTraits {
    static const pzElementLayout kLayout;
    // Also published as kNumOfPredefinedGradients and used as the bound in index checks, so a
    // change here moves all of them together.
    static constexpr std::int32_t kCount = 32;
    static constexpr const char* kDataFile = "pzColorGradientLinearData";
};

// Catalogue names are "LinearGradient-" and the index, for any index.
class pzColorGradientLinearInfo : public pzKindInfo<pzColorGradientLinearTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// Stops and spread, then the start and end points of a linear gradient.
class pzColorGradientLinearData : public pzColorGradientKindData<pzColorGradientLinearTraits> {
public:
    pzColorGradientLinearData();   // black to white from (0, 0) to (1, 1)
    // Keeps the points as given; equal start and end points are accepted.
    pzColorGradientLinearData(const pzColorGradientData& gradient, const pzPoint2D& start, const pzPoint2D& end);

    // The Data does not know which entry it stands for, so the caller supplies the index; an
    // invalid one is rejected by check.
    pzPoint2D getStartPoint(std::int32_t index) const;
    pzPoint2D getEndPoint(std::int32_t index) const;
    // The index is ignored because all catalogue entries share one geometry; being static, it
    // needs no Data object.
    static pzPoint2D getPredefinedStartPoint(std::int32_t) { return pzPoint2D(0.0, 0.0); }
    static pzPoint2D getPredefinedEndPoint(std::int32_t) { return pzPoint2D(1.0, 1.0); }

    bool operator==(const pzColorGradientLinearData& other) const;
    bool operator!=(const pzColorGradientLinearData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    // Read only for kUserDefined; for a catalogue index the getters pass over both points.
    pzPoint2D mStartPoint;
    pzPoint2D mEndPoint;
};

// A linear gradient colour: one of 32 alike catalogue entries or a user-defined one.
class pzColorGradientLinear : public pzColorGradientKind<pzColorGradientLinearTraits, pzColorGradientLinearInfo,
                                                         pzColorGradientLinearData, pzPaintConstants::kColorGradientLinear> {
public:
    // Explicit, so that a plain integer does not silently turn into a gradient colour.
    explicit pzColorGradientLinear(std::int32_t index) : pzColorGradientKind(index) {}
    pzColorGradientLinear(const pzColorGradientLinearData& data, const pzString& name, const pzString& description)
        : pzColorGradientKind(data, name, description)
    {
    }
    pzColorGradientLinear(const pzColorGradientLinearData& data, const pzColorGradientLinearInfo& info)
        : pzColorGradientKind(data, info)
    {
    }

    // Data and index are passed on together, since the Data alone cannot tell a user-defined
    // gradient from a catalogue one.
    pzPoint2D getStartPoint() const { return data().getStartPoint(index()); }
    pzPoint2D getEndPoint() const { return data().getEndPoint(index()); }
};

} // namespace Trelvin
