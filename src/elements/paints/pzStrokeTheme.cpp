/*
 * Hands out strokes by position, either from a stored list or from the single built-in theme. Both
 * member getters check the theme index before they choose the source. A stored list wraps round at
 * its end, while the built-in theme builds the same basic stroke for whatever position is asked.
 * Only the stored list takes part in serialize.
 */
#include "elements/paints/pzStrokeTheme.h"

#include "elements/paints/pzStrokeBasic.h"

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzStrokeThemeData";

constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedThemes", pzStrokeTheme::kNumOfPredefinedThemes},
    {L"kNumOfBasicStrokes    ", pzStrokeTheme::kNumOfBasicStrokes},
    {L"kUserDefined", pzStrokeTheme::kUserDefined},
    {L"kBasic      ", pzStrokeTheme::kBasic},
};

void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, pzStrokeTheme::kNumOfPredefinedThemes, operation, kDataFile, line);
}
} // namespace

// The first null stands where the text stroke's layout passes predefinedName: themes supply no
// name function.
const pzElementLayout pzStrokeThemeTraits::kLayout = {
    "pzStrokeTheme", "pzStrokeTheme", "pzStrokeThemeInfo", L"mThemeIndex",
    pzStrokeTheme::kNumOfPredefinedThemes, kConstants, std::size(kConstants), nullptr, nullptr};

pzStrokeThemeData::pzStrokeThemeData(const std::vector<pzStroke>& strokes)
    : mStrokes(pzElementIndex::storing("pzStrokeThemeData", kDataFile, __LINE__, [&strokes] { return strokes; }))
{
}

std::uint32_t pzStrokeThemeData::getNumOfStrokes(std::int32_t index) const
{
    checkIndex(index, "getNumOfStrokes", __LINE__);
    return index == pzElementIndex::kUserDefined ? static_cast<std::uint32_t>(mStrokes.size())
                                                 : getPredefinedNumOfStrokes(index);
}

pzStroke pzStrokeThemeData::getStroke(std::int32_t index, std::uint32_t i) const
{
    checkIndex(index, "getStroke", __LINE__);
    if (index != pzElementIndex::kUserDefined)
        return getPredefinedStroke(index, i);
    // With three stored strokes, position 4 wraps to 4 - 3 = 1, the second stroke.
    return pzElementIndex::copyWrapped(mStrokes, i, "getStroke", kDataFile, __LINE__);
}

// An index other than kBasic counts 0 strokes here instead of being reported, as it is by
// getNumOfStrokes.
std::uint32_t pzStrokeThemeData::getPredefinedNumOfStrokes(std::int32_t index)
{
    return index == pzStrokeTheme::kBasic ? pzStrokeTheme::kNumOfBasicStrokes : 0u;
}

// Both arguments are ignored and a new pzStroke is built on each call.
pzStroke pzStrokeThemeData::getPredefinedStroke(std::int32_t, std::uint32_t)
{
    return pzStroke(pzStrokeBasic(pzStrokeBasic::kBasic));
}

pzString pzStrokeThemeData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                      std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        // Strokes are written in list order, which is also the order of their positions; an empty
        // theme writes none.
        for (const pzStroke& stroke : mStrokes)
            w.nest(stroke);
    });
}

} // namespace Trelvin
