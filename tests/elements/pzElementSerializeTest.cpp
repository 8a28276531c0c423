/*
 * Pins down the text that strokes, paints, themes, appearances and graphic-object classes write
 * about themselves, in the debug form and as XML. The debug tests compare whole blocks where the
 * layout matters and search for fragments elsewhere; the XML of the catalogue entries goes to
 * files that xmllint parses. Blocks nest by path: a child's heading is its parent's path, a slash
 * and its own name. The depth argument limits how many levels are written, and the flags choose
 * constants, variables or both. Changing a member name, its padding or a heading in the classes
 * can therefore break tests here.
 */
#include "elements/appearance/pzAnimationLineBasic.h"
#include "elements/appearance/pzAppearanceBackground.h"
#include "elements/appearance/pzAppearanceFillBasic.h"
#include "elements/appearance/pzAppearanceFillTheme.h"
#include "elements/appearance/pzAppearanceLine.h"
#include "elements/appearance/pzAppearanceLineBasic.h"
#include "elements/appearance/pzAppearanceLineTheme.h"
#include "elements/appearance/pzAppearanceMarkerArrow.h"
#include "elements/appearance/pzAppearanceMarkerBasic.h"
#include "elements/appearance/pzAppearanceMarkerEssentials.h"
#include "elements/appearance/pzBehaviorFillTheme.h"
#include "elements/objects/pzDeviceABC.h"
#include "elements/objects/pzGObjectAnnotation.h"
#include "elements/objects/pzGObjectAppearance.h"
#include "elements/objects/pzGObjectGeometry.h"
#include "elements/objects/pzGObjectStatus.h"
#include "elements/objects/pzTaskGObjectDelete.h"
#include "elements/objects/pzTaskGObjectDraw.h"
#include "elements/objects/pzTaskGObjectSearch.h"
#include "elements/objects/pzText.h"
#include "elements/objects/pzTextAdjustment.h"
#include "elements/objects/pzTextStyleRun.h"
#include "elements/paints/pzColorGradientLinear.h"
#include "elements/paints/pzColorGradientRadial.h"
#include "elements/paints/pzColorSolid.h"
#include "elements/paints/pzPaint.h"
#include "elements/paints/pzPaintColor.h"
#include "elements/paints/pzPaintPattern.h"
#include "elements/paints/pzPaintTexture.h"
#include "elements/paints/pzPaintTheme.h"
#include "elements/paints/pzPatternBitmap.h"
#include "elements/paints/pzPatternHatching.h"
#include "elements/paints/pzPatternSymbol.h"
#include "elements/paints/pzShadow.h"
#include "elements/paints/pzStroke.h"
#include "elements/paints/pzStrokeBasic.h"
#include "elements/paints/pzStrokeMarker.h"
#include "elements/paints/pzStrokeOutline.h"
#include "elements/paints/pzStrokeText.h"
#include "elements/paints/pzStrokeTheme.h"
#include "elements/paints/pzStrokeWave.h"
#include "elements/paints/pzTexturePaint.h"
#include "elements/themes/pzStyleBorder.h"
#include "elements/themes/pzStyleMarker.h"
#include "elements/themes/pzStyleMarkerAppearance.h"
#include "elements/themes/pzStyleShadow.h"
#include "base/pzSerialize.h"

#include "pzElementTestSupport.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

using namespace Trelvin;
using pzelementtest::text;

namespace {
constexpr std::int32_t kDebug = pzSerialize::kTargetDebug;
constexpr std::int32_t kXML = pzSerialize::kTargetXML;
constexpr std::int32_t kConstantsOnly = pzSerialize::kAddConstantsOnly;
constexpr std::int32_t kVariablesOnly = pzSerialize::kAddVariablesOnly;
constexpr std::int32_t kBoth = pzSerialize::kAddVariablesAndConstants;
// Passed as the depth, not among the flags.
constexpr std::int32_t kAllLevels = pzSerialize::kAddAllSubLevels;

// Depth 0 gives an empty text, depth 1 the value's own block, and each further level the blocks
// nested one deeper. No parent path is given, so the heading is the class name alone.
template <class T>
std::string debug(const T& value, std::int32_t flags, std::int32_t depth)
{
    return text(value.serialize(kDebug, flags, depth, 0, pzString()));
}

// The framed heading of a block at the top level.
std::string heading(const std::string& name)
{
    // One dash per character: 13 for pzStrokeBasic.
    const std::string rule(name.size(), '-');
    return rule + "\n" + name + "\n" + rule + "\n";
}

pzPath2D triangle()
{
    pzPath2D path;
    path.moveTo(pzPoint2D(0, 0));
    path.lineTo(pzPoint2D(4, 0));
    path.lineTo(pzPoint2D(2, 3));
    path.close();
    return path;
}
} // namespace

TEST(ElementSerialize, ConstantsOfAKindAtOneLevel)
{
    // The index constants share one value column, while the count above them has its own spacing.
    EXPECT_EQ(debug(pzStrokeBasic(pzStrokeBasic::kBasic), kConstantsOnly, 1),
              heading("pzStrokeBasic") +
                  "   const tSInt kNumOfPredefinedStrokes: 2\n"
                  "   const tSInt kUserDefined: -1\n"
                  "   const tSInt kNone:        0\n"
                  "   const tSInt kBasic:       1\n");
    EXPECT_EQ(debug(pzStrokeBasic(pzStrokeBasic::kBasic), kBoth, 0), "");

    // The padding of each kind's names lines their values up.
    struct Case { const char* what; std::string text; std::vector<std::string> lines; };
    // The texts are made as the table is built. Each expected line is searched for on its own, so
    // their order is not checked.
    const Case cases[] = {
        {"dash pattern", debug(pzStrokeDashing(0), kConstantsOnly, 1),
         {"   const tSInt kNumOfPredefinedPatterns: 9", "   const tSInt kUserDefined:    -1",
          "   const tSInt kDotDotLongDash: 8"}},
        {"text stroke", debug(pzStrokeText(0), kConstantsOnly, 1),
         {"   const tSInt kNumOfPredefinedStrokes: 4", "   const tSInt kUserDefined:    -1",
          "   const tSInt kAsciiChars:     0", "   const tSInt kUpperCaseChars: 1", "   const tSInt kDigits:         3"}},
        {"stroke theme", debug(pzStrokeTheme(0), kConstantsOnly, 1),
         {"   const tSInt kNumOfPredefinedThemes: 1", "   const tSInt kNumOfBasicStrokes:     1",
          "   const tSInt kUserDefined: -1", "   const tSInt kBasic:       0"}},
        {"paint theme", debug(pzPaintTheme(0), kConstantsOnly, 1),
         {"   const tSInt kNumOfPredefinedThemes: 3", "   const tSInt kNumOfClassicPaints:    16",
          "   const tSInt kNumOfBasicDullPaints:  6", "   const tSInt kUserDefined: -1",
          "   const tSInt kBasicDull:   2"}},
        {"hatching", debug(pzPatternHatching(0), kConstantsOnly, 1),
         {"   const tSInt kNumOfPredefinedPatterns: 9", "   const tSInt kUserDefined:             -1",
          "   const tSInt kBottomLeftToMiddleRight: 4", "   const tSInt kDiagonalHatch:           8"}},
        {"symbol", debug(pzPatternSymbol(0), kConstantsOnly, 1),
         {"   const tSInt kNumOfPredefinedPatterns: 10", "   const tSInt kUserDefined: -1"}},
        {"linear gradient", debug(pzColorGradientLinear(0), kConstantsOnly, 1),
         {"   const tSInt kNumOfPredefinedGradients: 32", "   const tSInt kUserDefined: -1"}},
        {"solid colour", debug(pzColorSolid(3), kConstantsOnly, 1), {"   const tSInt kUserDefined: -1"}},
        {"wave data", debug(pzStrokeWaveData(), kConstantsOnly, 1),
         {"   const tReal kDefaultLength:    10", "   const tReal kDefaultAmplitude: 5"}},
        {"gradient data", debug(pzColorGradientData({}, 1), kConstantsOnly, 1),
         {"   const tSInt kPad:     1", "   const tSInt kRepeat:  2", "   const tSInt kReflect: 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The line break ends the match at the value; without it, an expected 1 would also be
        // found in 10 or 16.
        for (const std::string& line : c.lines)
            EXPECT_NE(c.text.find(line + "\n"), std::string::npos) << line << "\nin\n" << c.text;
        // Member names start with m and follow their type and a blank, so one such pair would
        // betray a variable.
        EXPECT_EQ(c.text.find(" m"), std::string::npos);   // no variables asked for
    }
}

TEST(ElementSerialize, VariablesAndNestedBlocks)
{
    // At one level the nested Info, Data and base blocks are empty texts.
    EXPECT_EQ(debug(pzStrokeBasic(pzStrokeBasic::kNone), kVariablesOnly, 1),
              heading("pzStrokeBasic") + "   tSInt mStrokeIndex: 0\n");
    // Both kinds are asked for, but this class has no constants to write. Reals drop trailing
    // zeros, so 4.0 comes out as 4.
    EXPECT_EQ(debug(pzStrokeEssentials(2.5, 3, 2, 4.0), kBoth, 1),
              heading("pzStrokeEssentials") +
                  "   tReal mLineThickness:  2.5\n"
                  "   tSInt mLineCap:        3\n"
                  "   tSInt mLineJoin:       2\n"
                  "   tReal mMiterLimit:     4\n");
    // An unset holder writes its null line without indentation or a closing line break, and the
    // exact comparison keeps it so.
    EXPECT_EQ(debug(pzPaint(), kVariablesOnly, 1), heading("pzPaint") + "mPaint: PZ_NULL_PTR");
    EXPECT_EQ(debug(pzStroke(), kVariablesOnly, 1), heading("pzStroke") + "mStroke: PZ_NULL_PTR");
    // The paint is a nested block and so does not appear at depth 1. The shorter type name tReal
    // is padded to the width of pzPoint2D.
    EXPECT_EQ(debug(pzShadow(pzPaint(pzColor(pzColor::kGray)), pzPoint2D(3, 3), 0.5), kBoth, 1),
              heading("pzShadow") +
                  "   pzPoint2D mOffsets: X:3  Y:3\n"
                  "   tReal     mBlur:    0.5\n");

    // The holders write the base's block only, not the held kind's members.
    const std::string held = debug(pzStroke(pzStrokeBasic(1)), kBoth, kAllLevels);
    EXPECT_NE(held.find("pzStroke/pzStrokeABC"), std::string::npos);
    // Missing even at full depth, so the index of a held stroke cannot be read from the holder's
    // text.
    EXPECT_EQ(held.find("mStrokeIndex"), std::string::npos);
    const std::string paint = debug(pzPaint(pzColorSolid(1)), kBoth, kAllLevels);
    EXPECT_NE(paint.find("pzPaint/pzPaintABC"), std::string::npos);
    EXPECT_EQ(paint.find("mColorIndex"), std::string::npos);

    // Base blocks close the kinds whatever the flags say.
    const std::string constantsOnly = debug(pzStrokeWave(pzStrokeWaveData(), pzString(), pzString()), kConstantsOnly, 2);
    EXPECT_NE(constantsOnly.find("pzStrokeWave/pzStrokeABC"), std::string::npos);
    // The Data block follows the flags: with constants only it is left out, unlike the base block.
    EXPECT_EQ(constantsOnly.find("pzStrokeWaveData"), std::string::npos);
    EXPECT_EQ(debug(pzStrokeTheme(0), kBoth, 2).find("ABC"), std::string::npos);   // themes have no base

    // A pattern paint has two base blocks, one for patterns and one for paints, both directly
    // under its own path.
    const std::string pattern = debug(pzPaintPattern(pzPatternHatching(1), pzColor(pzColor::kRed), pzColor()), kBoth, 2);
    EXPECT_NE(pattern.find("pzColor mForegroundColor: "), std::string::npos);
    EXPECT_NE(pattern.find("pzPaintPattern/pzPatternABC"), std::string::npos);
    EXPECT_NE(pattern.find("pzPaintPattern/pzPaintABC"), std::string::npos);
    // After deleteColor the member is null and is written with the same null text as an unset
    // holder.
    pzPaintColor emptied{pzColor(pzColor::kRed)};
    emptied.deleteColor();
    EXPECT_NE(debug(emptied, kBoth, 1).find("mColor: PZ_NULL_PTR"), std::string::npos);

    // This local hides the imported function text for the rest of the test. The font block's
    // heading carries an extension, which the headings of the element classes must not have.
    const std::string text = debug(pzStrokeText(pzStrokeTextData(), pzString(L"abc"), pzString()), kBoth, kAllLevels);
    for (const char* line : {"      pzString mText:     \"\"", "      tBool    mDoRepeat: true",
                             "      tReal    mGap:      0", "pzStrokeTextData/pzFont.cpp"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(ElementSerialize, EveryCatalogueEntryIsWellFormedXML)
{
    // Entries are only described at first; each is built and serialized in the loop that writes
    // the files, so whatever a recipe refers to must live until then.
    std::vector<std::pair<std::string, std::function<pzString()>>> documents;
    // make is captured by value because documents outlives this call. It must return an object
    // with a serialize method, whose type can differ from entry to entry; the std::function hides
    // that.
    const auto add = [&documents](const std::string& name, auto make) {
        documents.emplace_back(name, [make] { return make().serialize(kXML, kBoth, kAllLevels, 0, pzString()); });
    };
    // Names join kind and index, such as dashing0 to dashing8 for the nine dash patterns. They
    // become file names, so two entries with one name would overwrite each other and leave one
    // unchecked.
    const auto addCatalogue = [&add](const std::string& kind, std::int32_t count, auto make) {
        for (std::int32_t i = 0; i < count; ++i)
            add(kind + std::to_string(i), [make, i] { return make(i); });
    };
    addCatalogue("dashing", pzStrokeDashing::kNumOfPredefinedPatterns, [](std::int32_t i) { return pzStrokeDashing(i); });
    addCatalogue("basic", pzStrokeBasic::kNumOfPredefinedStrokes, [](std::int32_t i) { return pzStrokeBasic(i); });
    addCatalogue("text", pzStrokeText::kNumOfPredefinedStrokes, [](std::int32_t i) { return pzStrokeText(i); });
    addCatalogue("stroketheme", 1, [](std::int32_t i) { return pzStrokeTheme(i); });
    addCatalogue("solid", pzColor::kNumOfPredefinedColors, [](std::int32_t i) { return pzColorSolid(i); });
    addCatalogue("linear", 32, [](std::int32_t i) { return pzColorGradientLinear(i); });
    addCatalogue("radial", 10, [](std::int32_t i) { return pzColorGradientRadial(i); });
    addCatalogue("hatching", 9, [](std::int32_t i) { return pzPatternHatching(i); });
    addCatalogue("symbol", 10, [](std::int32_t i) { return pzPatternSymbol(i); });
    addCatalogue("painttheme", 3, [](std::int32_t i) { return pzPaintTheme(i); });
    addCatalogue("bitmap", pzPatternBitmap::kNumOfPredefinedPatterns, [](std::int32_t i) { return pzPatternBitmap(i); });
    addCatalogue("texture", pzTexturePaint::kNumOfPredefinedTextures, [](std::int32_t i) { return pzTexturePaint(i); });

    // User-defined values with every nested kind, texts that need escaping included.
    const pzStrokeEssentials e(1.5, 3, 2, 4.0);
    // e is held by reference, which works because it lives to the end of the test, past the loop
    // that calls this.
    add("usertheme", [&e] {
        // The last stroke is unset, so the null form is also parsed as XML inside a list.
        return pzStrokeTheme(
            {pzStroke(pzStrokeBasic(pzStrokeBasicData(e, pzStrokeDashing(2)), pzString(L"a<b"), pzString(L"&"))),
             pzStroke(pzStrokeWave(pzStrokeWaveData(e, 3, 4), pzString(L"\"w\""), pzString())),
             pzStroke(pzStrokeMarker(pzStrokeMarkerData(e, triangle(), 2.0), pzString(), pzString())),
             pzStroke(pzStrokeText(pzStrokeTextData(e, pzString(L"<&>"), pzFont()), pzString(), pzString())), pzStroke()},
            pzString(L"theme & co"), pzString());
    });
    add("userpaints", [] {
        return pzPaintTheme({pzPaint(pzColor(1, 2, 3, 0.5)), pzPaint(pzColorGradientLinear(3)),
                             pzPaint(pzColorGradientRadial(pzColorGradientRadialData(), pzString(L"r"), pzString())),
                             pzPaint(pzPatternBitmap(9), pzColor(pzColor::kRed), pzColor()),
                             pzPaint(pzPatternHatching(pzPatternHatchingData(pzPatternHatchingDataItem()),
                                                       pzString(), pzString()),
                                     pzColor(), pzColor()),
                             pzPaint(pzPatternSymbol(pzPatternSymbolData(triangle(), 1, pzPoint2D(), pzPoint2D(1, 1)),
                                                     pzString(), pzString()),
                                     pzColor(), pzColor()),
                             pzPaint(pzTexturePaint(2)), pzPaint()},
                            pzString(L"p"), pzString());
    });
    add("shadow", [] { return pzShadow(pzPaint(), pzPoint2D(3, 3), 1.0); });
    add("outline", [] { return pzStrokeOutline(triangle(), pzStrokeEssentials::ordinary()); });
    // Covers a paint whose colour has been deleted, as opposed to a holder that never had a value.
    add("emptycolor", [] {
        pzPaintColor color{pzColor(pzColor::kRed)};
        color.deleteColor();
        return color;
    });

    const auto dir = pztest::scratchDir("element_xml");
    std::string files;
    for (const auto& [name, make] : documents) {
        const auto path = dir / (name + ".xml");
        // The temporary stream is closed at the end of the statement, so the file is complete
        // before xmllint reads it.
        std::ofstream(path) << text(make());
        // Quoted because the scratch path may contain blanks or other characters the shell would
        // interpret.
        files += " " + pztest::shellQuote(path.string());
    }
    // One process parses all the files, which needs xmllint on the machine that runs the tests.
    // With --noout it does not print the documents themselves, and its output becomes the message
    // on failure. Well-formedness is checked, not a schema.
    const auto result = pztest::run("xmllint --noout" + files);
    EXPECT_TRUE(result.ok()) << result.output;
}

TEST(ElementSerialize, InfoAndDataBlocksCarryTheirOwnNames)
{
    // User-defined values have index -1. Nested headings are indented by three blanks and their
    // members by six, and each rule is as long as its path: 31 dashes for
    // pzStrokeBasic/pzStrokeBasicInfo. The Data block shows a heading only, since its parts are
    // blocks of their own and lie below depth 2.
    EXPECT_EQ(debug(pzStrokeBasic(pzStrokeBasicData(), pzString(L"n"), pzString(L"d")), kVariablesOnly, 2),
              heading("pzStrokeBasic") +
                  "   tSInt mStrokeIndex: -1\n"
                  "   -------------------------------\n"
                  "   pzStrokeBasic/pzStrokeBasicInfo\n"
                  "   -------------------------------\n"
                  "      pzString mName:        \"n\"\n"
                  "      pzString mDescription: \"d\"\n"
                  "   -------------------------------\n"
                  "   pzStrokeBasic/pzStrokeBasicData\n"
                  "   -------------------------------\n"
                  "   -------------------------\n"
                  "   pzStrokeBasic/pzStrokeABC\n"
                  "   -------------------------\n");

    // blocks are fragments that must occur somewhere in text; their order and leading indentation
    // are not compared.
    struct Case { const char* what; std::string text; std::vector<std::string> blocks; };
    // The depth fits the fragments sought: a gradient stop sits in the gradient data, which sits
    // in the radial data, so that case needs 3 levels where the outline needs 2. A fragment ending
    // in a line break also requires that the heading has no extension.
    const Case cases[] = {
        {"bitmap", debug(pzPatternBitmap(2), kBoth, 2),
         {"pzPatternBitmap/pzPatternBitmapInfo", "pzPatternBitmap/pzPatternBitmapData",
          "pzPatternBitmap/pzPatternABC", "tSInt mPatternIndex: 2"}},
        {"texture", debug(pzTexturePaint(2), kBoth, 2),
         {"pzTexturePaint/pzTexturePaintInfo", "pzTexturePaint/pzTexturePaintData",
          "pzTexturePaint/pzTextureABC", "tSInt mTextureIndex: 2"}},
        {"hatching item", debug(pzPatternHatching(pzPatternHatchingData(pzPatternHatchingDataItem()), pzString(),
                                                  pzString()),
                                kVariablesOnly, kAllLevels),
         {"pzPatternHatchingData/pzPatternHatchingDataItem", "tReal     mAngle:     1.5708",
          "pzPoint2D mOffsets:   X:0.5  Y:0.5", "pzPatternHatchingDataItem/pzStrokeDashing"}},
        {"symbol data", debug(pzPatternSymbolData(), kVariablesOnly, 2),
         {"tReal     mLineWidth: 1", "pzPoint2D mOrigin:    X:0  Y:0", "pzPatternSymbolData/pzPath2D\n"}},
        {"radial data", debug(pzColorGradientRadialData(), kVariablesOnly, 3),
         {"pzPoint2D mFocalPoint:  X:0  Y:0", "tReal     mRadius:      1",
          "pzColorGradientData/pzColorGradientStop", "tReal   mStop:  1"}},
        {"outline", debug(pzStrokeOutline(pzPath2D(), pzStrokeEssentials::ordinary()), kVariablesOnly, 2),
         {"tBool    mDoRecalcOutline: true", "pzStrokeOutline/pzStrokeEssentials"}},
        {"marker data", debug(pzStrokeMarkerData(pzStrokeEssentials::ordinary(), triangle(), 2.5), kVariablesOnly, 2),
         {"pzStrokeMarkerData/pzPath2D\n", "tReal mGap: 2.5", "pzStrokeMarkerData/pzOrientation2D\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& block : c.blocks)
            EXPECT_NE(c.text.find(block), std::string::npos) << block << "\nin\n" << c.text;
    }
}

namespace {
// The headings of a debug text: each line framed by rule lines of its own length.
std::vector<std::string> headingsOf(const std::string& debugText)
{
    // First pass: cut the text into lines and drop their leading blanks, so that nested headings
    // compare with their rules like top-level ones.
    std::vector<std::string> lines;
    for (std::size_t at = 0; at < debugText.size();) {
        const std::size_t end = debugText.find('\n', at);
        const std::string line = debugText.substr(at, end - at);
        // For a line of blanks alone find_first_not_of gives npos, and substr would throw; the
        // minimum turns that into an empty line.
        lines.push_back(line.substr(std::min(line.find_first_not_of(' '), line.size())));
        // A last line without a line break ends the loop.
        at = end == std::string::npos ? debugText.size() : end + 1;
    }
    std::vector<std::string> headings;
    // A heading needs a neighbour on both sides, so the first and last line are left out; writing
    // i + 1 < size also copes with an empty list, where size - 1 would wrap.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        const std::string rule(lines[i].size(), '-');
        // An empty line would have an empty rule and match empty neighbours. A rule between two
        // equal rules is no heading either, which the second condition excludes.
        if (!lines[i].empty() && lines[i] != rule && lines[i - 1] == rule && lines[i + 1] == rule)
            headings.push_back(lines[i]);
    }
    return headings;
}
} // namespace

// Every class of the element model heads its block with its source file's name, without an
// extension: in the element form, in the text form under a path, and in the child paths of
// everything it holds. (The background's margins hold ranges of the base library, which keeps
// its own headings: its tree is read down to the margins.)
TEST(ElementSerialize, EveryClassIsHeadedByItsSourceName)
{
    using Serialize = std::function<pzString(std::int32_t target, std::int32_t depth, const pzString& path)>;
    // Wraps a copy of the value in one common function type, so that objects of unrelated classes
    // fit in a single table and temporaries can be passed. The flags are fixed to constants and
    // variables together.
    const auto of = [](auto value) -> Serialize {
        return [value](std::int32_t target, std::int32_t depth, const pzString& path) {
            return value.serialize(target, kBoth, depth, 0, path);
        };
    };
    const pzDeviceABC device;
    // Braces are needed: in parentheses these arguments would read as parameter types, and the
    // line would declare a function.
    const pzAppearanceMarkerEssentials essentials{pzPoint2D(), pzPoint2D(), pzOrientation2D()};
    // levels has a default, so an entry names it only to stop earlier, as the background does with
    // 3.
    const struct {
        const char* name;
        Serialize serialize;
        std::int32_t levels = kAllLevels;
    } cases[] = {
        {"pzGObjectStatus", of(pzGObjectStatus())},
        {"pzGObjectAnnotation", of(pzGObjectAnnotation())},
        {"pzGObjectGeometry", of(pzGObjectGeometry())},
        {"pzGObjectAppearance", of(pzGObjectAppearance())},
        {"pzTaskGObjectDraw", of(pzTaskGObjectDraw(device, pzRect2D(), 0))},
        {"pzTaskGObjectSearch", of(pzTaskGObjectSearch(pzRect2D(), 0, false, false))},
        {"pzTaskGObjectDelete", of(pzTaskGObjectDelete({1}, true))},
        {"pzText", of(pzText())},
        {"pzTextAdjustment", of(pzTextAdjustment())},
        {"pzStroke", of(pzStroke(pzStrokeBasic(1)))},
        {"pzStrokeBasic", of(pzStrokeBasic(pzStrokeBasicData(), pzString(L"n"), pzString()))},
        {"pzStrokeOutline", of(pzStrokeOutline(triangle(), pzStrokeEssentials::ordinary()))},
        {"pzPaint", of(pzPaint(pzColorSolid(1)))},
        {"pzPaintPattern", of(pzPaintPattern(pzPatternHatching(1), pzColor(pzColor::kRed), pzColor()))},
        {"pzColorGradientRadial", of(pzColorGradientRadial(1))},
        {"pzShadow", of(pzShadow(pzPaint(pzColor(pzColor::kGray)), pzPoint2D(3, 3), 0.5))},
        {"pzPaintTheme", of(pzPaintTheme(0))},
        {"pzStyleShadow", of(pzStyleShadow(pzShadow(pzPaint(pzColor(pzColor::kRed)), pzPoint2D(1, 1), 2.0)))},
        {"pzStyleMarkerAppearance", of(pzStyleMarkerAppearance())},
        {"pzStyleMarker", of(pzStyleMarker())},
        {"pzStyleBorder", of(pzStyleBorder())},
        {"pzAppearanceLine", of(pzAppearanceLine(pzAppearanceLineBasic(1)))},
        {"pzAppearanceLineTheme", of(pzAppearanceLineTheme(pzAppearanceLineTheme::kBasic))},
        {"pzAppearanceFillBasic", of(pzAppearanceFillBasic(1))},
        {"pzAppearanceFillTheme", of(pzAppearanceFillTheme(pzAppearanceFillTheme::kBasic))},
        {"pzAppearanceBackground", of(pzAppearanceBackground(1)), 3},
        {"pzAppearanceMarkerBasic", of(pzAppearanceMarkerBasic(pzAppearanceMarkerBasic::kBasic))},
        {"pzAppearanceMarkerArrow", of(pzAppearanceMarkerArrow(pzAppearanceMarkerArrowData(), pzString(), pzString()))},
        {"pzAppearanceMarkerEssentials", of(essentials)},
        {"pzAnimationLineBasic", of(pzAnimationLineBasic(0))},
        {"pzBehaviorFillTheme", of(pzBehaviorFillTheme(pzBehaviorFillTheme::kBasic))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = c.name;
        // The opening tag is the name plus 15 characters, 13 before it and 2 after: 21 for pzText.
        // Just this start of the text is compared.
        EXPECT_EQ(text(c.serialize(kXML, 1, pzString())).substr(0, name.size() + 15),
                  "<class name=\"" + name + "\">");
        const std::string rooted = "root/" + name;
        const std::string rule(rooted.size(), '-');
        // Three lines, each of the rooted name's length plus a line break: root/pzText has 11
        // characters, which makes 36.
        EXPECT_EQ(text(c.serialize(kDebug, 1, pzString(L"root"))).substr(0, 3 * (rooted.size() + 1)),
                  rule + "\n" + rooted + "\n" + rule + "\n");
        const std::string tree = text(c.serialize(kDebug, c.levels, pzString(L"root")));
        const std::vector<std::string> headings = headingsOf(tree);
        ASSERT_FALSE(headings.empty()) << tree;
        EXPECT_EQ(headings.front(), rooted);
        // The loop variable hides the helper function heading.
        for (const std::string& heading : headings) {
            // rfind from position 0 can match nowhere but at the start, so this is a prefix test:
            // each nested path must begin with the root and the class itself.
            EXPECT_EQ(heading.rfind(rooted, 0), 0u) << heading;
            EXPECT_EQ(heading.find(".cpp"), std::string::npos) << heading;
        }
        // Searches the complete XML, members and nested classes included, not just the headings.
        const std::string xml = text(c.serialize(kXML, c.levels, pzString()));
        EXPECT_EQ(xml.find(".cpp"), std::string::npos) << xml;
    }
}

// Whole blocks as the records' tables give them: the heading is the bare source name, and each
// name keeps exactly the blanks of its literal.
TEST(ElementSerialize, RecordBlocksInFull)
{
    const pzGObjectStatus status;
    // Constants come first, then variables, and the two groups are padded to different columns.
    EXPECT_EQ(text(status.serialize(kDebug, kBoth, 1, 0, pzString(L"root"))),
              heading("root/pzGObjectStatus") +
                  "   const tSInt kStateNormal:    1\n"
                  "   const tSInt kStateDimmed:    2\n"
                  "   const tSInt kStateHilited:   3\n"
                  "   tSInt mState:     1\n"
                  "   tBool mIsLocked:  false\n"
                  "   tBool mIsHidden:  false\n"
                  "   tBool mIsDeleted: false\n");
    // The same path is passed as above, but it does not enter the XML: the class name stays bare.
    EXPECT_EQ(text(status.serialize(kXML, kBoth, 1, 0, pzString(L"root"))),
              "<class name=\"pzGObjectStatus\">\n"
              "   <constant name=\"kStateNormal\" type=\"tSInt\">1</constant>\n"
              "   <constant name=\"kStateDimmed\" type=\"tSInt\">2</constant>\n"
              "   <constant name=\"kStateHilited\" type=\"tSInt\">3</constant>\n"
              "   <variable name=\"mState\" type=\"tSInt\">1</variable>\n"
              "   <variable name=\"mIsLocked\" type=\"tBool\">false</variable>\n"
              "   <variable name=\"mIsHidden\" type=\"tBool\">false</variable>\n"
              "   <variable name=\"mIsDeleted\" type=\"tBool\">false</variable>\n"
              "</class>\n");

    // The setters give both members known values, so the block does not depend on the defaults.
    pzTextStyleRun run;
    run.setSize(12.5);
    run.setStyle(3);
    // The names here are not padded: mStyle is one character longer than mSize, and the values do
    // not line up. Aligning them in the class would change the text and fail this test.
    EXPECT_EQ(text(run.serialize(kDebug, kBoth, 1, 0, pzString())),
              heading("pzTextStyleRun") +
                  "   tReal mSize: 12.5\n"
                  "   tUInt mStyle: 3\n");
}
