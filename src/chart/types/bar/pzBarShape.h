#pragma once

#include "chart/types/bar/pzBarCap.h"
#include "chart/types/bar/pzBarProfile.h"

#include <cstdint>

namespace Trelvin {

class pzString;

// How a bar of the element model looks: its two end caps and its profile.
class pzBarShape {
public:
    pzBarShape() = default;   // straight caps of size 0 and a rectangular profile
    pzBarShape(const pzBarCap& endCap, const pzBarCap& startCap, const pzBarProfile& profile)
        : mEndCap(endCap), mStartCap(startCap), mProfile(profile) {}

    // The argument is accepted for the callers that pass an item index; it has no effect.
    pzBarCap getEndCap(std::int32_t = 0) const { return mEndCap; }
    pzBarCap getStartCap(std::int32_t = 0) const { return mStartCap; }
    pzBarProfile getProfile(std::int32_t = 0) const { return mProfile; }
    bool operator==(const pzBarShape& other) const {
        return mEndCap == other.mEndCap && mStartCap == other.mStartCap && mProfile == other.mProfile;
    }
    bool operator!=(const pzBarShape& other) const { return !(*this == other); }
    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    pzBarCap mEndCap{pzBarCap::kStraight};
    pzBarCap mStartCap{pzBarCap::kStraight};
    pzBarProfile mProfile{pzBarProfile::kRect};
};

} // namespace Trelvin
