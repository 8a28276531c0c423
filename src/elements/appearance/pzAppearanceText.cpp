#include "elements/appearance/pzAppearanceText.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzAppearanceTextData.cpp";

constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedTexts", pzAppearanceText::kNumOfPredefinedTexts},
    {L"kUserDefined", pzAppearanceText::kUserDefined},
};
} // namespace

const pzElementLayout pzAppearanceTextTraits::kLayout = {
    "pzAppearanceText.cpp", "pzAppearanceText", pzAppearanceTextTraits::kInfoFile, L"mTextIndex",
    pzAppearanceText::kNumOfPredefinedTexts, kConstants, std::size(kConstants), nullptr, nullptr};

pzAppearanceTextData::pzAppearanceTextData(const pzText& text) : mText(text) {}

pzText pzAppearanceTextData::getText(std::int32_t index) const
{
    pzElementIndex::check(index, pzAppearanceText::kNumOfPredefinedTexts, "getText", kDataFile, __LINE__);
    return index == pzElementIndex::kUserDefined ? mText : getPredefinedText(index);
}

pzText pzAppearanceTextData::getPredefinedText(std::int32_t) { return pzText(); }

pzString pzAppearanceTextData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                         std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (w.doVariables())
            w.nest(mText);
    });
}

} // namespace Trelvin
