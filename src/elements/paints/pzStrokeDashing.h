#pragma once

#include "base/pzString.h"
#include "elements/paints/pzElementKind.h"
#include "elements/paints/pzStrokeConstants.h"

#include <cstdint>
#include <vector>

namespace Trelvin {

class pzPoint2D;

struct pzStrokeDashingTraits {
    static const pzElementLayout kLayout;
};

class pzStrokeDashingInfo : public pzKindInfo<pzStrokeDashingTraits> {
public:
    using pzKindInfo::pzKindInfo;
};

// The segment lengths of a dash cycle (drawn, gap, drawn, ...) and the cap at each dash's ends.
// No segments is a solid line. Values are stored unchecked.
class pzStrokeDashingData {
public:
    pzStrokeDashingData() = default;
    pzStrokeDashingData(const std::vector<double>& segments, std::int32_t dashCap);

    std::uint32_t getNumOfSegments(std::int32_t index) const;
    double getSegment(std::int32_t index, std::uint32_t n) const;
    std::int32_t getDashCap(std::int32_t index) const;

    static std::uint32_t getPredefinedNumOfSegments(std::int32_t index);   // 0 outside the catalogue
    // Throws for the solid pattern, outside the catalogue and past the pattern's length.
    static double getPredefinedSegment(std::int32_t index, std::uint32_t n);
    static std::int32_t getPredefinedDashCap(std::int32_t) { return pzStrokeConstants::kCapFlat; }

    // Segments compare exactly: a dash pattern is a cycle of lengths, not a measurement.
    bool operator==(const pzStrokeDashingData& other) const;
    bool operator!=(const pzStrokeDashingData& other) const { return !(*this == other); }

    pzString serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                       const pzString& path) const;

private:
    std::vector<double> mSegments;
    std::int32_t mDashCap = pzStrokeConstants::kCapFlat;
};

// The dash pattern of a line: one of nine catalogue patterns or a user-defined cycle.
class pzStrokeDashing
    : public pzElementKind<pzStrokeDashingTraits, pzElementNoBase, pzStrokeDashingInfo, pzStrokeDashingData> {
public:
    static constexpr std::int32_t kSolid = 0;
    static constexpr std::int32_t kDot = 1;
    static constexpr std::int32_t kDash = 2;
    static constexpr std::int32_t kLongDash = 3;
    static constexpr std::int32_t kDotDash = 4;
    static constexpr std::int32_t kDotLongDash = 5;
    static constexpr std::int32_t kDashLongDash = 6;
    static constexpr std::int32_t kDotDotDash = 7;
    static constexpr std::int32_t kDotDotLongDash = 8;
    static constexpr std::int32_t kNumOfPredefinedPatterns = 9;

    explicit pzStrokeDashing(std::int32_t index) : pzElementKind(index) {}
    pzStrokeDashing(const pzStrokeDashingData& data, const pzString& name, const pzString& description)
        : pzElementKind(data, name, description)
    {
    }
    pzStrokeDashing(const pzStrokeDashingData& data, const pzStrokeDashingInfo& info) : pzElementKind(data, info) {}

    std::uint32_t getNumOfSegments() const { return data().getNumOfSegments(index()); }
    double getSegment(std::uint32_t n) const { return data().getSegment(index(), n); }
    std::int32_t getDashCap() const { return data().getDashCap(index()); }
    // Where a run of points starts in the dash cycle; the drawing code starts every run at 0.
    double calculatePhase(const std::vector<pzPoint2D>& points, bool isClosed, std::uint32_t start,
                          std::uint32_t count) const;
};

} // namespace Trelvin
