/*
 * Resolves the paint of a basic fill. A user-defined index selects the paint stored in the data,
 * while a predefined one goes to the shared colour catalogue and leaves the stored paint aside.
 * The layout record describes the kind and its constants to the shared element code.
 */
#include "elements/appearance/pzAppearanceFillBasic.h"

#include "elements/appearance/pzAppearanceCatalogue.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzAppearanceFillBasicData";

constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedFills", pzAppearanceFillBasic::kNumOfPredefinedFills},
    {L"kUserDefined", pzAppearanceFillBasic::kUserDefined},
    {L"kBasic      ", pzAppearanceFillBasic::kBasic},
};
} // namespace

const pzElementLayout pzAppearanceFillBasicTraits::kLayout = {
    "pzAppearanceFillBasic", "pzAppearanceFillBasic", "pzAppearanceFillBasicInfo", L"mFillIndex",
    pzAppearanceFillBasic::kNumOfPredefinedFills, kConstants, std::size(kConstants), nullptr, nullptr};

pzAppearanceFillBasicData::pzAppearanceFillBasicData(const pzPaint& paint) : mPaint(paint) {}

pzPaint pzAppearanceFillBasicData::getPaint(std::int32_t index) const
{
    // The catalogue wraps an index such as 16 to row 0, so the range has to be checked here.
    pzElementIndex::check(index, pzAppearanceFillBasic::kNumOfPredefinedFills, "getPaint", kDataFile, __LINE__);
    // Index 1, kBasic, takes the second catalogue row, 0, 0, 222.
    return index == pzElementIndex::kUserDefined ? mPaint : getPredefinedPaint(index);
}

pzPaint pzAppearanceFillBasicData::getPredefinedPaint(std::int32_t index) { return pzAppearanceCatalogue::paint(index); }

// Writes the stored paint and not the resolved one, as the data does not know the index.
pzString pzAppearanceFillBasicData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                              std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (w.doVariables())
            w.nest(mPaint);
    });
}

} // namespace Trelvin
