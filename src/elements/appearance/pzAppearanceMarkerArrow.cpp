/*
 * Supplies the record and the layout of the arrow marker, a kind with no catalogue. The arrow
 * class passes its own index to the record's getters, and each getter checks that index before it
 * returns the stored field. The static getPredefined functions give fixed defaults, the same ones
 * the default constructor starts from.
 */
#include "elements/appearance/pzAppearanceMarkerArrow.h"

#include "base/pzMath.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzAppearanceMarkerArrowData";

constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", pzAppearanceMarkerArrow::kNumOfPredefinedMarkers},
    {L"kUserDefined", pzAppearanceMarkerArrow::kUserDefined},
};

// The line number comes in as an argument because __LINE__ written here would be the same for
// every getter.
void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, pzAppearanceMarkerArrow::kNumOfPredefinedMarkers, operation, kDataFile, line);
}
} // namespace

// The table goes in together with std::size, so a new row is counted without a second edit.
const pzElementLayout pzAppearanceMarkerArrowTraits::kLayout = {
    "pzAppearanceMarkerArrow", "pzAppearanceMarkerArrow", "pzAppearanceMarkerArrowInfo", L"mMarkerIndex",
    pzAppearanceMarkerArrow::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

// Starts from the same values that the getPredefined functions return: length 16, width 8, inset 0
// and not hollow.
pzAppearanceMarkerArrowData::pzAppearanceMarkerArrowData()
    : pzAppearanceMarkerArrowData(pzAppearanceMarkerEssentials::predefined(), kDefaultLength, kDefaultWidth,
                                  kDefaultInset, kDefaultIsHollow)
{
}

pzAppearanceMarkerArrowData::pzAppearanceMarkerArrowData(const pzAppearanceMarkerEssentials& essentials,
                                                         double length, double width, double inset, bool isHollow)
    : mEssentials(essentials), mLength(length), mWidth(width), mInset(inset), mIsHollow(isHollow)
{
}

// No index but kUserDefined passes the check, so every getter answers what is stored.
pzAppearanceMarkerEssentials pzAppearanceMarkerArrowData::getEssentials(std::int32_t index) const
{
    checkIndex(index, "getEssentials", __LINE__);
    return mEssentials;
}
double pzAppearanceMarkerArrowData::getLength(std::int32_t index) const
{
    checkIndex(index, "getLength", __LINE__);
    return mLength;
}
double pzAppearanceMarkerArrowData::getWidth(std::int32_t index) const
{
    checkIndex(index, "getWidth", __LINE__);
    return mWidth;
}
double pzAppearanceMarkerArrowData::getInset(std::int32_t index) const
{
    checkIndex(index, "getInset", __LINE__);
    return mInset;
}
bool pzAppearanceMarkerArrowData::getIsHollow(std::int32_t index) const
{
    checkIndex(index, "getIsHollow", __LINE__);
    return mIsHollow;
}

// The index is neither checked nor used here or in the four functions below, so all indexes get
// the same answer.
pzAppearanceMarkerEssentials pzAppearanceMarkerArrowData::getPredefinedEssentials(std::int32_t)
{
    return pzAppearanceMarkerEssentials::predefined();
}
double pzAppearanceMarkerArrowData::getPredefinedLength(std::int32_t) { return kDefaultLength; }
double pzAppearanceMarkerArrowData::getPredefinedWidth(std::int32_t) { return kDefaultWidth; }
double pzAppearanceMarkerArrowData::getPredefinedInset(std::int32_t) { return kDefaultInset; }
bool pzAppearanceMarkerArrowData::getPredefinedIsHollow(std::int32_t) { return kDefaultIsHollow; }

bool pzAppearanceMarkerArrowData::operator==(const pzAppearanceMarkerArrowData& other) const
{
    return mEssentials == other.mEssentials && mIsHollow == other.mIsHollow &&
           pzMath::isEqual0001(mLength, other.mLength) && pzMath::isEqual0001(mWidth, other.mWidth) &&
           pzMath::isEqual0001(mInset, other.mInset);
}

pzString pzAppearanceMarkerArrowData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                                std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        // Constants and variables are switched separately. This block must stay ahead of the early
        // return, or the defaults would be lost when only constants are wanted.
        if (w.doConstants()) {
            // The names are padded to the width of the longest one, kDefaultIsHollow; a longer
            // name would need all four padded again.
            w.constant(L"tReal", L"kDefaultLength  ", kDefaultLength);
            w.constant(L"tReal", L"kDefaultWidth   ", kDefaultWidth);
            w.constant(L"tReal", L"kDefaultInset   ", kDefaultInset);
            w.constant(L"tBool", L"kDefaultIsHollow", kDefaultIsHollow);
        }
        if (!w.doVariables())
            return;
        // The placement has a serialize of its own, so it is nested as an element and not written
        // as a plain value.
        w.nest(mEssentials);
        w.variable(L"tReal", L"mLength  ", mLength);
        w.variable(L"tReal", L"mWidth   ", mWidth);
        w.variable(L"tReal", L"mInset   ", mInset);
        w.variable(L"tBool", L"mIsHollow", mIsHollow);
    });
}

} // namespace Trelvin
