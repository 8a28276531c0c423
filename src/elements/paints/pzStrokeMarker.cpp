/*
 * Stores and returns the parts of a line made of repeated shapes. Since the catalogue is empty,
 * the getters have no predefined branch: they check the index and then read the stored member. The
 * index still travels through each call so that the data class keeps the same calling pattern as
 * the other stroke kinds. The constructor for a single shape delegates to the one for a list, so a
 * given list of shapes is copied in one place.
 */
#include "elements/paints/pzStrokeMarker.h"

#include "base/pzMath.h"

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzStrokeMarkerData";

constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedStrokes", pzStrokeMarker::kNumOfPredefinedStrokes},
    {L"kUserDefined", pzStrokeMarker::kUserDefined},
};

void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, pzStrokeMarker::kNumOfPredefinedStrokes, operation, kDataFile, line);
}
} // namespace

// The naming function is null because there are no predefined strokes to name.
const pzElementLayout pzStrokeMarkerTraits::kLayout = {
    "pzStrokeMarker", "pzStrokeMarker", "pzStrokeMarkerInfo", L"mStrokeIndex",
    pzStrokeMarker::kNumOfPredefinedStrokes, kConstants, std::size(kConstants), nullptr, nullptr};

// Starts with no shapes at all, so getNumOfShapes gives 0 until the data is built with some; the
// orientation is default-constructed.
pzStrokeMarkerData::pzStrokeMarkerData() : mEssentials(pzStrokeEssentials::ordinary()), mGap(0.0) {}

// One shape becomes a list of length 1 with the default orientation.
pzStrokeMarkerData::pzStrokeMarkerData(const pzStrokeEssentials& essentials, const pzPath2D& shape, double gap)
    : pzStrokeMarkerData(essentials, std::vector<pzPath2D>{shape}, gap, pzOrientation2D())
{
}

pzStrokeMarkerData::pzStrokeMarkerData(const pzStrokeEssentials& essentials, const std::vector<pzPath2D>& shapes,
                                       double gap, const pzOrientation2D& orientation)
    : mEssentials(essentials),
      mShapes(pzElementIndex::storing("pzStrokeMarkerData", kDataFile, __LINE__, [&shapes] { return shapes; })),
      mGap(gap), mOrientation(orientation)
{
}

pzStrokeEssentials pzStrokeMarkerData::getEssentials(std::int32_t index) const
{
    checkIndex(index, "getEssentials", __LINE__);
    return mEssentials;
}

std::uint32_t pzStrokeMarkerData::getNumOfShapes(std::int32_t index) const
{
    checkIndex(index, "getNumOfShapes", __LINE__);
    return static_cast<std::uint32_t>(mShapes.size());
}

// Two separate checks apply: first the stroke index, then the position i within the list.
pzPath2D pzStrokeMarkerData::getShape(std::int32_t index, std::uint32_t i) const
{
    checkIndex(index, "getShape", __LINE__);
    return pzElementIndex::copyAt(mShapes, i, "getShape", kDataFile, __LINE__);
}

double pzStrokeMarkerData::getGap(std::int32_t index) const
{
    checkIndex(index, "getGap", __LINE__);
    return mGap;
}

pzOrientation2D pzStrokeMarkerData::getOrientation(std::int32_t index) const
{
    checkIndex(index, "getOrientation", __LINE__);
    return mOrientation;
}

bool pzStrokeMarkerData::hasStroke(std::int32_t index) const
{
    checkIndex(index, "hasStroke", __LINE__);
    // Depends on the thickness alone: a thick enough line without any shapes still gives true.
    return mEssentials.hasStroke();
}

// Shapes are compared as a list, so the same shapes in another order are unequal; the gap is
// compared through isEqual0001 rather than exactly.
bool pzStrokeMarkerData::operator==(const pzStrokeMarkerData& other) const
{
    return mEssentials == other.mEssentials && mShapes == other.mShapes && mOrientation == other.mOrientation &&
           pzMath::isEqual0001(mGap, other.mGap);
}

pzString pzStrokeMarkerData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                       std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.nest(mEssentials);
        // Shapes are nested one after another in list order, with no count written before them.
        for (const pzPath2D& shape : mShapes)
            w.nest(shape);
        w.variable(L"tReal", L"mGap", mGap);
        w.nest(mOrientation);
    });
}

} // namespace Trelvin
