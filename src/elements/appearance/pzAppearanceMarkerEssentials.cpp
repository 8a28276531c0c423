/*
 * Answers where a marker sits on its point, from stored members or from the catalogue. Each getter
 * checks its index against the basic marker's count, then returns the member for kUserDefined and
 * the predefined value for 0 to 18. The function predefined() builds a placement from those same
 * values, and the marker records use it as their default.
 */
#include "elements/appearance/pzAppearanceMarkerEssentials.h"

#include "elements/appearance/pzAppearanceMarkerBasic.h"
#include "elements/paints/pzElementIndex.h"
#include "elements/paints/pzElementWriter.h"

namespace Trelvin {

namespace {
// The name that headings and exceptions give for this source.
constexpr const char* kSourceFile = "pzAppearanceMarkerEssentials";

// Borrows the count of the basic marker, so changing that number also changes which indexes are
// accepted here.
void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, pzAppearanceMarkerBasic::kNumOfPredefinedMarkers, operation, kSourceFile, line);
}
} // namespace

pzAppearanceMarkerEssentials::pzAppearanceMarkerEssentials(const pzPoint2D& anchorPoint, const pzPoint2D& offsets,
                                                           const pzOrientation2D& orientation)
    : mAnchorPoint(anchorPoint), mOffsets(offsets), mOrientation(orientation)
{
}

pzAppearanceMarkerEssentials pzAppearanceMarkerEssentials::predefined()
{
    // The zeros are only fillers, as the three functions ignore their index. If one of them came
    // to depend on it, every default placement would become that of index 0.
    return pzAppearanceMarkerEssentials(getPredefinedAnchorPoint(0), getPredefinedOffsets(0),
                                        getPredefinedOrientation(0));
}

pzPoint2D pzAppearanceMarkerEssentials::getAnchorPoint(std::int32_t index) const
{
    checkIndex(index, "getAnchorPoint", __LINE__);
    // With (0, 0) stored, index 3 still gives (0.5, 0.5); only kUserDefined gives (0, 0).
    return index == pzElementIndex::kUserDefined ? mAnchorPoint : getPredefinedAnchorPoint(index);
}

pzPoint2D pzAppearanceMarkerEssentials::getOffsets(std::int32_t index) const
{
    checkIndex(index, "getOffsets", __LINE__);
    return index == pzElementIndex::kUserDefined ? mOffsets : getPredefinedOffsets(index);
}

pzOrientation2D pzAppearanceMarkerEssentials::getOrientation(std::int32_t index) const
{
    checkIndex(index, "getOrientation", __LINE__);
    return index == pzElementIndex::kUserDefined ? mOrientation : getPredefinedOrientation(index);
}

pzPoint2D pzAppearanceMarkerEssentials::getPredefinedAnchorPoint(std::int32_t) { return pzPoint2D(0.5, 0.5); }
pzPoint2D pzAppearanceMarkerEssentials::getPredefinedOffsets(std::int32_t) { return pzPoint2D(0.0, 0.0); }
pzOrientation2D pzAppearanceMarkerEssentials::getPredefinedOrientation(std::int32_t)
{
    return pzOrientation2D(pzOrientation2D::kNone, 0.0);
}

// Compares the stored members alone, so placements that differ here still answer alike for a
// catalogue index.
bool pzAppearanceMarkerEssentials::operator==(const pzAppearanceMarkerEssentials& other) const
{
    return mAnchorPoint == other.mAnchorPoint && mOffsets == other.mOffsets && mOrientation == other.mOrientation;
}

pzString pzAppearanceMarkerEssentials::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                                 std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kSourceFile, [this](pzElementWriter& w) {
        // There are no constants to write, so this one test can end the whole body.
        if (!w.doVariables())
            return;
        w.variable(L"pzPoint2D", L"mAnchorPoint", mAnchorPoint);
        w.variable(L"pzPoint2D", L"mOffsets    ", mOffsets);
        w.nest(mOrientation);
    });
}

} // namespace Trelvin
