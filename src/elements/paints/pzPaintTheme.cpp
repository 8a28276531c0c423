/*
 * Supplies the paints of a theme by position, either from constant colour tables or from a stored
 * list. The index passed in decides the source: the user-defined index reads mPaints, and a
 * catalogue index reads kThemes and builds a new paint on each call. The member functions check
 * the index and report a bad one, while the static ones answer any index with a fallback.
 */
#include "elements/paints/pzPaintTheme.h"

#include "values/pzColor.h"

#include <array>

namespace Trelvin {

namespace {
constexpr const char* kDataFile = "pzPaintThemeData";

struct Rgb {
    std::uint32_t red;
    std::uint32_t green;
    std::uint32_t blue;
};

// The size comes from the header constant. Too many rows fail to compile, but missing rows would
// be filled with zeros and show up as black.
constexpr std::array<Rgb, pzPaintTheme::kNumOfClassicPaints> kClassic = {{
    {255, 49, 0}, {0, 0, 222}, {255, 255, 0}, {206, 156, 0}, {82, 82, 82}, {0, 0, 82}, {156, 255, 255}, {0, 239, 0},
    {156, 0, 206}, {0, 0, 0}, {255, 255, 206}, {255, 156, 99}, {0, 156, 255}, {0, 99, 0}, {255, 255, 153},
    {255, 102, 255},
}};
constexpr std::array<Rgb, pzPaintTheme::kNumOfBasicPaints> kBasic = {{
    {128, 78, 0}, {103, 0, 131}, {252, 70, 43}, {181, 207, 14}, {24, 0, 131}, {132, 115, 0}, {0, 94, 127},
    {58, 155, 8}, {205, 14, 63}, {255, 155, 5}, {80, 80, 80}, {51, 102, 255},
}};
constexpr std::array<Rgb, pzPaintTheme::kNumOfBasicDullPaints> kBasicDull = {{
    {100, 130, 150}, {100, 130, 100}, {160, 100, 130}, {220, 170, 100}, {150, 150, 150}, {100, 100, 200},
}};

// The colours of each catalogue theme and the alpha they are painted with.
struct Theme {
    const Rgb* colors;
    std::uint32_t count;
    double alpha;
};
// A theme index is used directly as the position here, so the order must match kClassic = 0,
// kBasic = 1 and kBasicDull = 2.
constexpr std::array<Theme, pzPaintTheme::kNumOfPredefinedThemes> kThemes = {{
    {kClassic.data(), kClassic.size(), 1.0},
    {kBasic.data(), kBasic.size(), 1.0},
    {kBasicDull.data(), kBasicDull.size(), 0.8},
}};

// The trailing spaces belong to the names and pad each group to one width, 22 characters for the
// counts and 12 for the indices.
constexpr pzElementConstant kConstants[] = {
    {L"kNumOfPredefinedThemes", pzPaintTheme::kNumOfPredefinedThemes},
    {L"kNumOfClassicPaints   ", pzPaintTheme::kNumOfClassicPaints},
    {L"kNumOfBasicPaints     ", pzPaintTheme::kNumOfBasicPaints},
    {L"kNumOfBasicDullPaints ", pzPaintTheme::kNumOfBasicDullPaints},
    {L"kUserDefined", pzPaintTheme::kUserDefined},
    {L"kClassic    ", pzPaintTheme::kClassic},
    {L"kBasic      ", pzPaintTheme::kBasic},
    {L"kBasicDull  ", pzPaintTheme::kBasicDull},
};

bool isPredefined(std::int32_t index)
{
    return pzElementIndex::isPredefined(index, pzPaintTheme::kNumOfPredefinedThemes);
}

void checkIndex(std::int32_t index, const char* operation, std::uint32_t line)
{
    pzElementIndex::check(index, pzPaintTheme::kNumOfPredefinedThemes, operation, kDataFile, line);
}
} // namespace

const pzElementLayout pzPaintThemeTraits::kLayout = {
    "pzPaintTheme", "pzPaintTheme", "pzPaintThemeInfo", L"mThemeIndex",
    pzPaintTheme::kNumOfPredefinedThemes, kConstants, std::size(kConstants), nullptr, nullptr};

// The list is copied inside the callback, so a copy that fails does so within storing, which has
// been given the operation, file and line.
pzPaintThemeData::pzPaintThemeData(const std::vector<pzPaint>& paints)
    : mPaints(pzElementIndex::storing("pzPaintThemeData", kDataFile, __LINE__, [&paints] { return paints; }))
{
}

std::uint32_t pzPaintThemeData::getNumOfPaints(std::int32_t index) const
{
    checkIndex(index, "getNumOfPaints", __LINE__);
    return index == pzElementIndex::kUserDefined ? static_cast<std::uint32_t>(mPaints.size())
                                                 : getPredefinedNumOfPaints(index);
}

pzPaint pzPaintThemeData::getPaint(std::int32_t index, std::uint32_t n) const
{
    checkIndex(index, "getPaint", __LINE__);
    if (index != pzElementIndex::kUserDefined)
        return getPredefinedPaint(index, n);
    return pzElementIndex::copyWrapped(mPaints, n, "getPaint", kDataFile, __LINE__);
}

std::uint32_t pzPaintThemeData::getPredefinedNumOfPaints(std::int32_t index)
{
    return isPredefined(index) ? kThemes[static_cast<std::size_t>(index)].count : 0u;
}

pzPaint pzPaintThemeData::getPredefinedPaint(std::int32_t index, std::uint32_t n)
{
    // Must come before the cast below, which would turn a negative index into a huge position.
    if (!isPredefined(index))
        return pzPaint(pzColor());
    const Theme& theme = kThemes[static_cast<std::size_t>(index)];
    // The remainder makes positions wrap: in BasicDull, n = 7 gives 7 % 6 = 1, the colour {100,
    // 130, 100} with alpha 0.8.
    const Rgb& rgb = theme.colors[n % theme.count];
    return pzPaint(pzColor(rgb.red, rgb.green, rgb.blue, theme.alpha));
}

pzString pzPaintThemeData::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                     std::int32_t indentLevel, const pzString& path) const
{
    return pzSerializeElement(target, flags, depth, indentLevel, path, kDataFile, [this](pzElementWriter& w) {
        if (!w.doVariables())
            return;
        // Only stored paints are written, so a catalogue theme adds none here.
        for (const pzPaint& paint : mPaints)
            w.nest(paint);
    });
}

} // namespace Trelvin
