/*
 * Defines the layout of the label text behavior, with its constant names and a catalogue count of
 * 1.
 */
#include "elements/appearance/pzBehaviorText.h"

#include <iterator>

namespace Trelvin {

namespace {
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedTexts", pzBehaviorText::kNumOfPredefinedTexts},
    {L"kUserDefined", pzBehaviorText::kUserDefined},
};
} // namespace

// The info name comes from the traits, so the layout and kInfoFile cannot drift apart.
const pzElementLayout pzBehaviorTextTraits::kLayout = {
    "pzBehaviorText", "pzBehaviorText", pzBehaviorTextTraits::kInfoFile, L"mTextIndex", pzBehaviorText::kNumOfPredefinedTexts,
    kConstants, std::size(kConstants), nullptr, nullptr};

} // namespace Trelvin
