#include "elements/appearance/pzAppearanceBackground.h"

#include "values/pzColor.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzAppearanceBackgroundData.cpp";
constexpr std::int32_t kCount = pzAppearanceBackground::kNumOfPredefinedBackgrounds;

constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedBackgrounds", kCount},
    {L"kUserDefined", pzAppearanceBackground::kUserDefined},
};

template <class T, class Predefined>
T resolved(std::int32_t index, const T& stored, Predefined predefined, const char* operation, const char* file,
           std::uint32_t line)
{
    pzElementIndex::check(index, kCount, operation, file, line);
    return index == pzElementIndex::kUserDefined ? stored : predefined(index);
}
} // namespace

const pzElementLayout pzAppearanceBackgroundTraits::kLayout = {
    "pzAppearanceBackground.cpp", "pzAppearanceBackground", pzAppearanceBackgroundTraits::kInfoFile, L"mBackgroundIndex",
    kCount, kConstants, std::size(kConstants), nullptr, nullptr};

pzAppearanceBackgroundData::pzAppearanceBackgroundData()
    : mShadow(getPredefinedShadow(0)), mMargins(getPredefinedMargins(0))
{
}

pzAppearanceBackgroundData::pzAppearanceBackgroundData(const pzStroke& borderStroke, const pzPaint& borderPaint,
                                                       const pzPaint& fillPaint, const pzShadow& shadow,
                                                       const pzMargin2D& margins)
    : mBorderStroke(borderStroke), mBorderPaint(borderPaint), mFillPaint(fillPaint), mShadow(shadow),
      mMargins(margins)
{
}

pzStroke pzAppearanceBackgroundData::getBorderStroke(std::int32_t index) const
{
    return resolved(index, mBorderStroke, getPredefinedBorderStroke, "getBorderStroke", kDataFile, __LINE__);
}
pzPaint pzAppearanceBackgroundData::getBorderPaint(std::int32_t index) const
{
    return resolved(index, mBorderPaint, getPredefinedBorderPaint, "getBorderPaint", kDataFile, __LINE__);
}
pzPaint pzAppearanceBackgroundData::getFillPaint(std::int32_t index) const
{
    return resolved(index, mFillPaint, getPredefinedFillPaint, "getFillPaint", kDataFile, __LINE__);
}
pzShadow pzAppearanceBackgroundData::getShadow(std::int32_t index) const
{
    return resolved(index, mShadow, getPredefinedShadow, "getShadow", kDataFile, __LINE__);
}
pzMargin2D pzAppearanceBackgroundData::getMargins(std::int32_t index) const
{
    return resolved(index, mMargins, getPredefinedMargins, "getMargins", kDataFile, __LINE__);
}

pzStroke pzAppearanceBackgroundData::getPredefinedBorderStroke(std::int32_t) { return pzStroke(); }
pzPaint pzAppearanceBackgroundData::getPredefinedBorderPaint(std::int32_t) { return pzPaint(); }
pzPaint pzAppearanceBackgroundData::getPredefinedFillPaint(std::int32_t) { return pzPaint(); }
pzShadow pzAppearanceBackgroundData::getPredefinedShadow(std::int32_t)
{
    return pzShadow(pzPaint(pzColor(pzColor::kGray)), pzPoint2D(3.0, 3.0), 0.0);
}
pzMargin2D pzAppearanceBackgroundData::getPredefinedMargins(std::int32_t) { return pzMargin2D(); }

bool pzAppearanceBackgroundData::operator==(const pzAppearanceBackgroundData& other) const
{
    return mBorderStroke == other.mBorderStroke && mBorderPaint == other.mBorderPaint &&
           mFillPaint == other.mFillPaint && mShadow == other.mShadow && mMargins == other.mMargins;
}

pzString pzAppearanceBackgroundData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                               std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.nest(mBorderStroke);
        w.nest(mBorderPaint);
        w.nest(mFillPaint);
        w.nest(mShadow);
        w.nest(mMargins);
    });
}

} // namespace Trelvin
