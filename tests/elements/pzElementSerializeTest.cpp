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
constexpr std::int32_t kAllLevels = pzSerialize::kAddAllSubLevels;

template <class T>
std::string debug(const T& value, std::int32_t flags, std::int32_t depth)
{
    return text(value.serialize(kDebug, flags, depth, 0, pzString()));
}

// The framed heading of a block at the top level.
std::string heading(const std::string& name)
{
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
    EXPECT_EQ(debug(pzStrokeBasic(pzStrokeBasic::kBasic), kConstantsOnly, 1),
              heading("pzStrokeBasic.cpp") +
                  "   const tSInt kNumOfPredefinedStrokes: 2\n"
                  "   const tSInt kUserDefined: -1\n"
                  "   const tSInt kNone:        0\n"
                  "   const tSInt kBasic:       1\n");
    EXPECT_EQ(debug(pzStrokeBasic(pzStrokeBasic::kBasic), kBoth, 0), "");

    // The padding of each kind's names lines their values up.
    struct Case { const char* what; std::string text; std::vector<std::string> lines; };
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
        for (const std::string& line : c.lines)
            EXPECT_NE(c.text.find(line + "\n"), std::string::npos) << line << "\nin\n" << c.text;
        EXPECT_EQ(c.text.find(" m"), std::string::npos);   // no variables asked for
    }
}

TEST(ElementSerialize, VariablesAndNestedBlocks)
{
    // At one level the nested Info, Data and base blocks are empty texts.
    EXPECT_EQ(debug(pzStrokeBasic(pzStrokeBasic::kNone), kVariablesOnly, 1),
              heading("pzStrokeBasic.cpp") + "   tSInt mStrokeIndex: 0\n");
    EXPECT_EQ(debug(pzStrokeEssentials(2.5, 3, 2, 4.0), kBoth, 1),
              heading("pzStrokeEssentials.cpp") +
                  "   tReal mLineThickness:  2.5\n"
                  "   tSInt mLineCap:        3\n"
                  "   tSInt mLineJoin:       2\n"
                  "   tReal mMiterLimit:     4\n");
    EXPECT_EQ(debug(pzPaint(), kVariablesOnly, 1), heading("pzPaint.cpp") + "mPaint: PZ_NULL_PTR");
    EXPECT_EQ(debug(pzStroke(), kVariablesOnly, 1), heading("pzStroke.cpp") + "mStroke: PZ_NULL_PTR");
    EXPECT_EQ(debug(pzShadow(pzPaint(pzColor(pzColor::kGray)), pzPoint2D(3, 3), 0.5), kBoth, 1),
              heading("pzShadow.cpp") +
                  "   pzPoint2D mOffsets: X:3  Y:3\n"
                  "   tReal     mBlur:    0.5\n");

    // The holders write the base's block only, not the held kind's members.
    const std::string held = debug(pzStroke(pzStrokeBasic(1)), kBoth, kAllLevels);
    EXPECT_NE(held.find("pzStroke.cpp/pzStrokeABC.cpp"), std::string::npos);
    EXPECT_EQ(held.find("mStrokeIndex"), std::string::npos);
    const std::string paint = debug(pzPaint(pzColorSolid(1)), kBoth, kAllLevels);
    EXPECT_NE(paint.find("pzPaint.cpp/pzPaintABC.cpp"), std::string::npos);
    EXPECT_EQ(paint.find("mColorIndex"), std::string::npos);

    // Base blocks close the kinds whatever the flags say.
    const std::string constantsOnly = debug(pzStrokeWave(pzStrokeWaveData(), pzString(), pzString()), kConstantsOnly, 2);
    EXPECT_NE(constantsOnly.find("pzStrokeWave.cpp/pzStrokeABC.cpp"), std::string::npos);
    EXPECT_EQ(constantsOnly.find("pzStrokeWaveData"), std::string::npos);
    EXPECT_EQ(debug(pzStrokeTheme(0), kBoth, 2).find("ABC"), std::string::npos);   // themes have no base

    const std::string pattern = debug(pzPaintPattern(pzPatternHatching(1), pzColor(pzColor::kRed), pzColor()), kBoth, 2);
    EXPECT_NE(pattern.find("pzColor mForegroundColor: "), std::string::npos);
    EXPECT_NE(pattern.find("pzPaintPattern.cpp/pzPatternABC.cpp"), std::string::npos);
    EXPECT_NE(pattern.find("pzPaintPattern.cpp/pzPaintABC.cpp"), std::string::npos);
    pzPaintColor emptied{pzColor(pzColor::kRed)};
    emptied.deleteColor();
    EXPECT_NE(debug(emptied, kBoth, 1).find("mColor: PZ_NULL_PTR"), std::string::npos);

    const std::string text = debug(pzStrokeText(pzStrokeTextData(), pzString(L"abc"), pzString()), kBoth, kAllLevels);
    for (const char* line : {"      pzString mText:     \"\"", "      tBool    mDoRepeat: true",
                             "      tReal    mGap:      0", "pzStrokeTextData.cpp/pzFont.cpp"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(ElementSerialize, EveryCatalogueEntryIsWellFormedXML)
{
    std::vector<std::pair<std::string, std::function<pzString()>>> documents;
    const auto add = [&documents](const std::string& name, auto make) {
        documents.emplace_back(name, [make] { return make().serialize(kXML, kBoth, kAllLevels, 0, pzString()); });
    };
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
    add("usertheme", [&e] {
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
    add("emptycolor", [] {
        pzPaintColor color{pzColor(pzColor::kRed)};
        color.deleteColor();
        return color;
    });

    const auto dir = pztest::scratchDir("element_xml");
    std::string files;
    for (const auto& [name, make] : documents) {
        const auto path = dir / (name + ".xml");
        std::ofstream(path) << text(make());
        files += " " + pztest::shellQuote(path.string());
    }
    const auto result = pztest::run("xmllint --noout" + files);
    EXPECT_TRUE(result.ok()) << result.output;
}

TEST(ElementSerialize, InfoAndDataBlocksCarryTheirOwnNames)
{
    EXPECT_EQ(debug(pzStrokeBasic(pzStrokeBasicData(), pzString(L"n"), pzString(L"d")), kVariablesOnly, 2),
              heading("pzStrokeBasic.cpp") +
                  "   tSInt mStrokeIndex: -1\n"
                  "   ---------------------------------------\n"
                  "   pzStrokeBasic.cpp/pzStrokeBasicInfo.cpp\n"
                  "   ---------------------------------------\n"
                  "      pzString mName:        \"n\"\n"
                  "      pzString mDescription: \"d\"\n"
                  "   ---------------------------------------\n"
                  "   pzStrokeBasic.cpp/pzStrokeBasicData.cpp\n"
                  "   ---------------------------------------\n"
                  "   ---------------------------------\n"
                  "   pzStrokeBasic.cpp/pzStrokeABC.cpp\n"
                  "   ---------------------------------\n");

    struct Case { const char* what; std::string text; std::vector<std::string> blocks; };
    const Case cases[] = {
        {"bitmap", debug(pzPatternBitmap(2), kBoth, 2),
         {"pzPatternBitmap.cpp/pzPatternBitmapInfo.cpp", "pzPatternBitmap.cpp/pzPatternBitmapData.cpp",
          "pzPatternBitmap.cpp/pzPatternABC.cpp", "tSInt mPatternIndex: 2"}},
        {"texture", debug(pzTexturePaint(2), kBoth, 2),
         {"pzTexturePaint.cpp/pzTexturePaintInfo.cpp", "pzTexturePaint.cpp/pzTexturePaintData.cpp",
          "pzTexturePaint.cpp/pzTextureABC.cpp", "tSInt mTextureIndex: 2"}},
        {"hatching item", debug(pzPatternHatching(pzPatternHatchingData(pzPatternHatchingDataItem()), pzString(),
                                                  pzString()),
                                kVariablesOnly, kAllLevels),
         {"pzPatternHatchingData.cpp/pzPatternHatchingDataItem.cpp", "tReal     mAngle:     1.5708",
          "pzPoint2D mOffsets:   X:0.5  Y:0.5", "pzPatternHatchingDataItem.cpp/pzStrokeDashing.cpp"}},
        {"symbol data", debug(pzPatternSymbolData(), kVariablesOnly, 2),
         {"tReal     mLineWidth: 1", "pzPoint2D mOrigin:    X:0  Y:0", "pzPatternSymbolData.cpp/pzPath2D\n"}},
        {"radial data", debug(pzColorGradientRadialData(), kVariablesOnly, 3),
         {"pzPoint2D mFocalPoint:  X:0  Y:0", "tReal     mRadius:      1",
          "pzColorGradientData.cpp/pzColorGradientStop.cpp", "tReal   mStop:  1"}},
        {"outline", debug(pzStrokeOutline(pzPath2D(), pzStrokeEssentials::ordinary()), kVariablesOnly, 2),
         {"tBool    mDoRecalcOutline: true", "pzStrokeOutline.cpp/pzStrokeEssentials.cpp"}},
        {"marker data", debug(pzStrokeMarkerData(pzStrokeEssentials::ordinary(), triangle(), 2.5), kVariablesOnly, 2),
         {"pzStrokeMarkerData.cpp/pzPath2D\n", "tReal mGap: 2.5", "pzStrokeMarkerData.cpp/pzOrientation2D\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const std::string& block : c.blocks)
            EXPECT_NE(c.text.find(block), std::string::npos) << block << "\nin\n" << c.text;
    }
}
