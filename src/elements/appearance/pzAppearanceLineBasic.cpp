/*
 * Resolves the stroke and paint of a basic line. Both getters check the index first, then return
 * the stored value for a user-defined line or the predefined one otherwise. Predefined paints come
 * from the shared colour catalogue, while predefined strokes are all the default stroke.
 */
#include "elements/appearance/pzAppearanceLineBasic.h"

#include "elements/appearance/pzAppearanceCatalogue.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzAppearanceLineBasicData";

constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedLines", pzAppearanceLineBasic::kNumOfPredefinedLines},
    {L"kUserDefined", pzAppearanceLineBasic::kUserDefined},
    {L"kBasic      ", pzAppearanceLineBasic::kBasic},
};

// The caller passes its own __LINE__, because the macro used in here would give the helper's line
// for both getters.
void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, pzAppearanceLineBasic::kNumOfPredefinedLines, operation, kDataFile, line);
}
} // namespace

const pzElementLayout pzAppearanceLineBasicTraits::kLayout = {
    "pzAppearanceLineBasic", "pzAppearanceLineBasic", "pzAppearanceLineBasicInfo", L"mLineIndex",
    pzAppearanceLineBasic::kNumOfPredefinedLines, kConstants, std::size(kConstants), nullptr, nullptr};

pzAppearanceLineBasicData::pzAppearanceLineBasicData(const pzStroke& stroke, const pzPaint& paint)
    : mStroke(stroke), mPaint(paint)
{
}

pzStroke pzAppearanceLineBasicData::getStroke(std::int32_t index) const
{
    checkIndex(index, "getStroke", __LINE__);
    return index == pzElementIndex::kUserDefined ? mStroke : getPredefinedStroke(index);
}

pzPaint pzAppearanceLineBasicData::getPaint(std::int32_t index) const
{
    checkIndex(index, "getPaint", __LINE__);
    return index == pzElementIndex::kUserDefined ? mPaint : getPredefinedPaint(index);
}

// The index is ignored, so catalogue lines differ in paint alone.
pzStroke pzAppearanceLineBasicData::getPredefinedStroke(std::int32_t) { return pzStroke(); }

// Does no range check of its own: 17 wraps to row 1, the same colour as index 1.
pzPaint pzAppearanceLineBasicData::getPredefinedPaint(std::int32_t index) { return pzAppearanceCatalogue::paint(index); }

bool pzAppearanceLineBasicData::operator==(const pzAppearanceLineBasicData& other) const
{
    return mStroke == other.mStroke && mPaint == other.mPaint;
}

// Writes the stored stroke, then the stored paint; the index is not known here, so catalogue
// values are not resolved.
pzString pzAppearanceLineBasicData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                              std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        w.nest(mStroke);
        w.nest(mPaint);
    });
}

} // namespace Trelvin
