/*
 * Holds the catalogue and the record behind the basic marker. A getter first checks the index,
 * then resolved picks the source: the stored field for kUserDefined, the matching getPredefined
 * function for a catalogue index. Those functions ignore the index, so the catalogue shapes share
 * one placement, size, border and fill and are told apart by their index alone. Serialization
 * writes the stored fields, not the resolved values.
 */
#include "elements/appearance/pzAppearanceMarkerBasic.h"

#include "values/pzColor.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzAppearanceMarkerBasicData";

using K = pzAppearanceMarkerBasic;
// The table is kept in step with the header by hand. A new shape with index 19 needs a row here
// and kNumOfPredefinedMarkers raised to 20, or its index would not pass the check. The value 1
// appears twice, as kBasic and as kCross, so a value does not lead back to a single name.
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedMarkers", K::kNumOfPredefinedMarkers},
    {L"kUserDefined", K::kUserDefined},
    {L"kBasic      ", K::kBasic},
    {L"kNone              ", K::kNone},
    {L"kCross             ", K::kCross},
    {L"kBullet            ", K::kBullet},
    {L"kSquare            ", K::kSquare},
    {L"kDiamond           ", K::kDiamond},
    {L"kDownTriangle      ", K::kDownTriangle},
    {L"kUpTriangle        ", K::kUpTriangle},
    {L"kPlus              ", K::kPlus},
    {L"kCircle            ", K::kCircle},
    {L"kHollowSquare      ", K::kHollowSquare},
    {L"kHollowDiamond     ", K::kHollowDiamond},
    {L"kHollowDownTriangle", K::kHollowDownTriangle},
    {L"kHollowUpTriangle  ", K::kHollowUpTriangle},
    {L"kHBar              ", K::kHBar},
    {L"kVBar              ", K::kVBar},
    {L"kLeftBar           ", K::kLeftBar},
    {L"kRightBar          ", K::kRightBar},
    {L"kTopBar            ", K::kTopBar},
    {L"kBottomBar         ", K::kBottomBar},
};

// Takes the caller's __LINE__, so that a failed check points at the getter that was asked.
void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, K::kNumOfPredefinedMarkers, operation, kDataFile, line);
}

// Chooses between the record and the catalogue. Call it only after checkIndex, because anything
// other than kUserDefined is taken for a catalogue index here. With a stored size of 20 by 20,
// index kSquare (3) still gives 9 by 9, while kUserDefined gives 20 by 20. The catalogue function
// runs only when its value is needed.
template <class T, class Predefined>
T resolved(std::int32_t index, const T& stored, Predefined predefined)
{
    return index == pzElementIndex::kUserDefined ? stored : predefined(index);
}
} // namespace

const pzElementLayout pzAppearanceMarkerBasicTraits::kLayout = {
    "pzAppearanceMarkerBasic", "pzAppearanceMarkerBasic", "pzAppearanceMarkerBasicInfo", L"mMarkerIndex",
    K::kNumOfPredefinedMarkers, kConstants, std::size(kConstants), nullptr, nullptr};

pzAppearanceMarkerBasicData::pzAppearanceMarkerBasicData()
    : pzAppearanceMarkerBasicData(pzAppearanceMarkerEssentials::predefined())
{
}

// Sets the placement and the size (9, 9) and leaves the stroke and both paints to their default
// constructors. The stored fill is then pzPaint(), where the catalogue has black.
pzAppearanceMarkerBasicData::pzAppearanceMarkerBasicData(const pzAppearanceMarkerEssentials& essentials)
    : mEssentials(essentials), mSize(kDefaultSize, kDefaultSize)
{
}

pzAppearanceMarkerBasicData::pzAppearanceMarkerBasicData(const pzAppearanceMarkerEssentials& essentials,
                                                         const pzPoint2D& size, const pzStroke& borderStroke,
                                                         const pzPaint& borderPaint, const pzPaint& fillPaint)
    : mEssentials(essentials), mSize(size), mBorderStroke(borderStroke), mBorderPaint(borderPaint),
      mFillPaint(fillPaint)
{
}

pzAppearanceMarkerEssentials pzAppearanceMarkerBasicData::getEssentials(std::int32_t index) const
{
    // The check has to come before resolved, which would answer an index out of range with a
    // catalogue value.
    checkIndex(index, "getEssentials", __LINE__);
    return resolved(index, mEssentials, getPredefinedEssentials);
}

pzPoint2D pzAppearanceMarkerBasicData::getSize(std::int32_t index) const
{
    checkIndex(index, "getSize", __LINE__);
    return resolved(index, mSize, getPredefinedSize);
}

pzStroke pzAppearanceMarkerBasicData::getBorderStroke(std::int32_t index) const
{
    checkIndex(index, "getBorderStroke", __LINE__);
    return resolved(index, mBorderStroke, getPredefinedBorderStroke);
}

pzPaint pzAppearanceMarkerBasicData::getBorderPaint(std::int32_t index) const
{
    checkIndex(index, "getBorderPaint", __LINE__);
    return resolved(index, mBorderPaint, getPredefinedBorderPaint);
}

pzPaint pzAppearanceMarkerBasicData::getFillPaint(std::int32_t index) const
{
    checkIndex(index, "getFillPaint", __LINE__);
    return resolved(index, mFillPaint, getPredefinedFillPaint);
}

// The index is unused in all five catalogue functions; it is there so that resolved can call each
// of them in the same way.
pzAppearanceMarkerEssentials pzAppearanceMarkerBasicData::getPredefinedEssentials(std::int32_t)
{
    return pzAppearanceMarkerEssentials::predefined();
}
pzPoint2D pzAppearanceMarkerBasicData::getPredefinedSize(std::int32_t) { return pzPoint2D(kDefaultSize, kDefaultSize); }
pzStroke pzAppearanceMarkerBasicData::getPredefinedBorderStroke(std::int32_t) { return pzStroke(); }
pzPaint pzAppearanceMarkerBasicData::getPredefinedBorderPaint(std::int32_t) { return pzPaint(); }
// Black holds for kNone and the hollow shapes too, so the fill does not show whether a shape is
// solid.
pzPaint pzAppearanceMarkerBasicData::getPredefinedFillPaint(std::int32_t) { return pzPaint(pzColor(pzColor::kBlack)); }

// Compares what the records store, not what the getters answer. Two records can differ here and
// still give the same values for a catalogue index.
bool pzAppearanceMarkerBasicData::operator==(const pzAppearanceMarkerBasicData& other) const
{
    return mEssentials == other.mEssentials && mSize == other.mSize && mBorderStroke == other.mBorderStroke &&
           mBorderPaint == other.mBorderPaint && mFillPaint == other.mFillPaint;
}

pzString pzAppearanceMarkerBasicData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                                std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (w.doConstants())
            w.constant(L"tReal", L"kDefaultSize", kDefaultSize);
        // Comes after the constants, which are switched on their own and must still be written
        // when variables are off.
        if (!w.doVariables())
            return;
        w.nest(mEssentials);
        w.variable(L"pzPoint2D", L"mSize", mSize);
        w.nest(mBorderStroke);
        w.nest(mBorderPaint);
        w.nest(mFillPaint);
    });
}

} // namespace Trelvin
