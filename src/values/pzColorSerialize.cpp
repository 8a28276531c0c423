// The debug serialization of the colour value and the colour palette of the newer kernel.
#include "values/pzColor.h"
#include "values/pzColorPalette.h"

#include "base/pzSerialize.h"
#include "base/pzStreamStringOut.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace Trelvin {

namespace {

// Source names without an extension, handed to addOpenClass() when a class block is opened.
constexpr char kColorSourceFile[] = "src/values/pzColor";
constexpr char kPaletteSourceFile[] = "src/values/pzColorPalette";

// The names of one group, each padded with trailing blanks to the longest, so that the debug
// text lines up.
std::vector<pzString> paddedGroup(const std::vector<std::wstring>& names) {
    // The longest name sets the width: kTransparent has 12 characters, so kOpaque with 7 gets 5
    // trailing blanks.
    std::size_t width = 0;
    for (const std::wstring& name : names) width = std::max(width, name.size());
    std::vector<pzString> padded;
    for (const std::wstring& name : names) padded.emplace_back(name + std::wstring(width - name.size(), L' '));
    return padded;
}

// Gives the labels in the order serializeConstants() reads them: the count first, then the colours
// by index, so the label of colour i sits at i + 1. The entry for index 0 is spelled out, and the
// loop starts at 1 so that it is not added twice.
std::vector<std::wstring> colorConstantNames() {
    std::vector<std::wstring> names{L"kNumOfPredefinedColors", L"kNone"};
    for (std::int32_t i = 1; i < pzColor::kNumOfPredefinedColors; ++i) {
        names.push_back(L"k" + std::wstring(pzColor::kColorNames[i]));
    }
    return names;
}

// Writes the constants group by group. Each group is padded on its own, so names line up within a
// group but not from one group to the next.
void serializeConstants(const pzSerialize& out, pzStreamStringOut& stream) {
    const pzString real(L"tReal");
    const pzString unsignedInt(L"tUInt");
    const std::vector<pzString> alphas = paddedGroup({L"kTransparent", L"kOpaque"});
    out.addConstant(stream, real, alphas[0], pzColor::kTransparent);
    out.addConstant(stream, real, alphas[1], pzColor::kOpaque);
    const std::vector<pzString> colors = paddedGroup(colorConstantNames());
    out.addConstant(stream, unsignedInt, colors[0], static_cast<std::uint32_t>(pzColor::kNumOfPredefinedColors));
    // The value of a predefined colour constant is its index. The label is read one place further
    // on because colors[0] holds the name of the count, written just above.
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(pzColor::kNumOfPredefinedColors); ++i) {
        out.addConstant(stream, unsignedInt, colors[i + 1], i);
    }
    out.addConstant(stream, pzString(L"char"), pzString(L"kHexCodeSpecifier"), pzColor::kHexCodeSpecifier);
    const std::vector<pzString> tolerances = paddedGroup({L"kTransparencyTolerance", L"kOpacityTolerance"});
    out.addConstant(stream, real, tolerances[0], pzColor::kTransparencyTolerance);
    out.addConstant(stream, real, tolerances[1], pzColor::kOpacityTolerance);
}

// A label and value for the palette's constant lists. The name carries its own trailing blanks,
// because these lists do not pass through paddedGroup().
struct NamedConstant {
    const wchar_t* name;
    std::int32_t value;
};

}  // namespace

// Collects the text in a local stream between the open and close calls, while the flags given to
// pzSerialize decide whether constants and variables appear. A depth of 0 gives an empty string
// without even the class frame; any other depth gives the same text, as depth is not used further.
pzString pzColor::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth, std::int32_t indentLevel,
                            const pzString& path) const {
    if (depth == 0) return pzString();
    pzStreamStringOut stream;
    const pzSerialize out(target, flags, indentLevel);
    out.addOpenClass(stream, path, kColorSourceFile);
    if (out.doAddConstants()) serializeConstants(out, stream);
    if (out.doAddVariables()) {
        const std::vector<pzString> flagNames = paddedGroup({L"mHasRGBDefinition", L"mHasCMYKDefinition"});
        const std::vector<pzString> rgbNames = paddedGroup({L"mRGBRed", L"mRGBGreen", L"mRGBBlue"});
        const std::vector<pzString> cmykNames =
            paddedGroup({L"mCMYKCyan", L"mCMYKMagenta", L"mCMYKYellow", L"mCMYKBlack"});
        const pzString flag(L"tBool");
        const pzString component(L"tUInt");
        const pzString fraction(L"tReal");
        // Both flags and all components are written whatever the flags say, so the text also shows
        // values of a definition that is marked as absent.
        out.addVariable(stream, flag, flagNames[0], mHasRGBDefinition);
        out.addVariable(stream, flag, flagNames[1], mHasCMYKDefinition);
        out.addVariable(stream, component, rgbNames[0], mRGBRed);
        out.addVariable(stream, component, rgbNames[1], mRGBGreen);
        out.addVariable(stream, component, rgbNames[2], mRGBBlue);
        out.addVariable(stream, fraction, cmykNames[0], mCMYKCyan);
        out.addVariable(stream, fraction, cmykNames[1], mCMYKMagenta);
        out.addVariable(stream, fraction, cmykNames[2], mCMYKYellow);
        out.addVariable(stream, fraction, cmykNames[3], mCMYKBlack);
        out.addVariable(stream, fraction, pzString(L"mAlpha"), mAlpha);
    }
    // The block has to be closed before the string is taken, or the returned text would lack its
    // end.
    out.addCloseClass(stream);
    return stream.getString();
}

// Follows the same sequence as pzColor::serialize(), including the empty result for depth 0, but
// takes its constants from local tables.
pzString pzColorPalette::serialize(std::int32_t target, std::int32_t flags, std::int32_t depth,
                                   std::int32_t indentLevel, const pzString& path) const {
    if (depth == 0) return pzString();
    pzStreamStringOut stream;
    const pzSerialize out(target, flags, indentLevel);
    out.addOpenClass(stream, path, kPaletteSourceFile);
    if (out.doAddConstants()) {
        // The values are literals, not references to the class constants, so a change in
        // pzColorPalette must be repeated here. The id names are filled up to the 12 characters of
        // kUserDefined; the first and last entries stand outside that group.
        static constexpr std::array<NamedConstant, 6> kShortConstants{{{L"kNumOfPredefinedPalettes", 2},
                                                                       {L"kUserDefined", -1},
                                                                       {L"kUnknown    ", 0},
                                                                       {L"kClassic    ", 1},
                                                                       {L"kWeb        ", 2},
                                                                       {L"kDefaultPalette", 1}}};
        // All four names are 26 characters wide, the length of kMinNumOfUserDefinedColors; a
        // longer name would need new blanks in the others.
        static constexpr std::array<NamedConstant, 4> kLongConstants{{{L"kMinNumOfUserDefinedColors", 2},
                                                                      {L"kMaxNumOfUserDefinedColors", 1024},
                                                                      {L"kNumOfClassicColors       ", 88},
                                                                      {L"kNumOfWebColors           ", 216}}};
        for (const NamedConstant& c : kShortConstants) out.addConstant(stream, pzString(L"short"), pzString(c.name), c.value);
        for (const NamedConstant& c : kLongConstants) out.addConstant(stream, pzString(L"long"), pzString(c.name), c.value);
        // The colours themselves are not passed on: each array name goes out with true as its
        // value.
        out.addConstant(stream, pzString(L"short"), pzString(L"kClassicColors[]"), true);
        out.addConstant(stream, pzString(L"short"), pzString(L"kWebColors[]"), true);
    }
    if (out.doAddVariables()) {
        out.addVariable(stream, pzString(L"short"), pzString(L"mPaletteID"), mPaletteID);
        // Written for predefined palettes as well, since choosing a palette by id keeps the colour
        // list.
        out.addVariable(stream, pzString(L"std::vector<short>"), pzString(L"mUserDefinedColors"), mUserDefinedColors);
    }
    out.addCloseClass(stream);
    return stream.getString();
}

}  // namespace Trelvin
