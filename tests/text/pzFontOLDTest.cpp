#include "text/pzFontOLD.h"

#include "settings/pzUserSettings.h"
#include "text/pzFontCollection.h"
#include "text/pzTextOLD.h"

#include "errors/pzError.h"
#include "pzFixedFont.h"

#include "macos/Fonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using pztest::FixedFont;

constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

TEST(FontOLD, NamesAreKeptTrimmedSingleSpacedAndLowerCase) {
    EXPECT_EQ(pzFontOLD::normalizeName(L"  DejaVu   SANS  "), L"dejavu sans");
    EXPECT_EQ(pzFontOLD::normalizeName(L"\tApplFont "), L"applfont");
    EXPECT_TRUE(pzFontOLD::isAvailable(L""));
    EXPECT_TRUE(pzFontOLD::isAvailable(L" SystemFont"));
}

TEST(FontOLD, SizeAndStyleRules) {
    FixedFont font(9.0f, 3.0f, 2.0f);
    font.setDefaultSize(11.0f);
    for (float size : {0.0f, -3.0f}) {
        SCOPED_TRACE(size);
        font.setSize(size);
        EXPECT_EQ(font.getSize(), 11.0f);
    }
    font.setSize(14.5f);
    EXPECT_EQ(font.getSize(), 14.5f);

    font.setStyle(5);
    EXPECT_TRUE(font.isBold());
    EXPECT_FALSE(font.isItalic());
    EXPECT_TRUE(font.isUnderline());
    font.setStyle(8);
    EXPECT_FALSE(font.isBold() || font.isItalic() || font.isUnderline() || font.isPlain());
}

TEST(FontOLD, MeasuresLinesWithItsMetrics) {
    FixedFont font(9.0f, 3.0f, 2.0f);
    EXPECT_EQ(font.getWidth(L""), 0.0f);
    EXPECT_EQ(font.widthCalls(), 0);   // an empty text asks the platform nothing

    float size[2] = {-1.0f, -1.0f};
    EXPECT_EQ(font.getDimension(L"ab\rabc", size), 2);
    EXPECT_EQ(size[0], 3.0f);                        // the width of "abc"
    EXPECT_EQ(size[1], 2.0f * 12.0f + 2.0f);         // two string heights and one leading
    EXPECT_EQ(font.getDimension(L"abcd", size), 1);
    EXPECT_EQ(size[1], 12.0f);
    EXPECT_EQ(font.getDimension(L"", size), 0);
    EXPECT_EQ(size[0], 0.0f);
    EXPECT_EQ(size[1], 0.0f);

    // n line breaks make n + 1 lines: one line is one string height, never negative.
    EXPECT_EQ(font.getHeight(L"abc"), 12.0f);
    EXPECT_EQ(font.getHeight(L"a\rb\rc"), 3.0f * 12.0f + 2.0f * 2.0f);
    EXPECT_EQ(font.getLineHeight(), 14.0f);
    EXPECT_EQ(font.metricCalls(), 1);   // measured once and kept
}

TEST(FontOLD, CopiesKeepMetricsAndSettingsInvalidateThem) {
    FixedFont font(9.0f, 3.0f, 2.0f);
    font.setStyle(pzFontOLD::kItalic);
    EXPECT_EQ(font.getAscent(), 9.0f);
    pzFontOLD copy(&font);
    EXPECT_EQ(copy.getStyle(), pzFontOLD::kItalic);
    EXPECT_EQ(copy.getStringHeight(), 12.0f);   // no platform measure needed

    font.setSize(20.0f);
    EXPECT_EQ(font.getAscent(), 9.0f);
    EXPECT_EQ(font.metricCalls(), 2);
    font.setEmbedPDFFontFlag(1);                // the embedding flag is no metric
    EXPECT_EQ(font.getAscent(), 9.0f);
    EXPECT_EQ(font.metricCalls(), 2);
}

TEST(FontOLD, MissingNamesFallBackOrFail) {
    pzFontOLD font(L"applfont", 10.0f, 0);
    font.setName(L"No Such Family Anywhere");
    EXPECT_EQ(font.getName(), L"applfont");
    EXPECT_FALSE(font.isError());

    font.setMissingFontFlag(pzFontOLD::kThrowError);
    font.setName(L"No Such Family Anywhere");
    ASSERT_TRUE(font.isError());
    EXPECT_EQ(font.getError()->getErrorCode(), pzError::kInvalidFontName);
    EXPECT_EQ(font.getName(), L"applfont");
}

// Real measuring through the platform font stand-in, with DejaVu Sans loaded by file.
class DejaVuFont : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(AddFontStandInFontFile(kDejaVuSans)); }
};

TEST_F(DejaVuFont, MeasuresWholePointWidthsNearTheFontsAdvances) {
    pzFontOLD font(L"DejaVu Sans", 12.0f, 0);
    ASSERT_FALSE(font.isError());
    EXPECT_EQ(font.getName(), L"dejavu sans");
    // Advances from the font's own tables (2048 units per em): Hello 5191, the ellipsis
    // 2048, the space 651; ascent 1901 and descent 483.
    struct Case {
        const wchar_t* text;
        float expected;
    };
    const Case cases[] = {{L"Hello", 30.42f}, {L"\x2026", 12.0f}, {L"abc", 21.57f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.expected);
        const float width = font.getWidth(c.text);
        EXPECT_EQ(width, std::round(width));
        EXPECT_NEAR(width, c.expected, 1.0f);
    }
    EXPECT_NEAR(font.getAscent(), 11.14f, 0.6f);
    EXPECT_NEAR(font.getDescent(), 2.83f, 0.6f);
    EXPECT_NEAR(font.getStringHeight(), font.getAscent() + font.getDescent(), 1e-4f);
    EXPECT_FALSE(font.isError());
}

TEST_F(DejaVuFont, AnUnresolvableFontMeasuresMinusOneWithItsError) {
    const std::string fallback = GetFontStandInFallbackFamily();
    SetFontStandInFallbackFamily("");   // the application font then stands for no family
    pzFontOLD font(L"applfont", 12.0f, 0);
    const float width = font.getWidth(L"abc");
    SetFontStandInFallbackFamily(fallback);
    EXPECT_EQ(width, -1.0f);
    ASSERT_TRUE(font.isError());
    EXPECT_EQ(font.getError()->getErrorCode(), pzError::kATSUError);
    EXPECT_NE(font.getError()->getLocation().find(L"/getWidth/4"), std::wstring::npos);
}

TEST_F(DejaVuFont, ATextInTheSettingsFontMeasuresThroughThePlatform) {
    // The settings name a Mac family that is not installed; it stands for the configured
    // family, DejaVu Sans, at the settings' 9 points.
    pzUserSettings settings;
    pzTextOLD text(&settings);
    ASSERT_FALSE(text.isError());
    text.setString(L"Hello World");
    // 11831 font units of advance at 2048 units per em: 51.99 points; kerning may shave one.
    EXPECT_NEAR(text.getStringWidth(), 52.0f, 1.0f);
    EXPECT_NEAR(text.getStringHeight(), (1901.0f + 483.0f) * 9.0f / 2048.0f, 0.6f);
    EXPECT_FALSE(text.getFont()->isError());
}

TEST(FontCollection, IsOneEmptyRegistryNamingAFontFolderOfTheMachine) {
    Trelvin::pzFontCollection& collection = Trelvin::pzFontCollection::getInstance();
    EXPECT_EQ(&collection, &Trelvin::pzFontCollection::getInstance());
    const Trelvin::pzString key(L"DejaVu Sans");
    EXPECT_FALSE(collection.isFontFamilyAvailable(key));
    EXPECT_FALSE(collection.isFontKeyAvailable(key));
    EXPECT_TRUE(collection.getFontFileNameWithPath(key).getText().empty());   // not the folder alone
    const std::wstring folder = collection.getFontFilePath().getText();
    ASSERT_FALSE(folder.empty());
    EXPECT_EQ(folder.back(), L'/');
    bool known = false;
    for (const std::string& f : GetFontStandInFontFolders())
        known = known || std::wstring(f.begin(), f.end()) + (f.empty() || f.back() != '/' ? L"/" : L"") == folder;
    EXPECT_TRUE(known);
}

} // namespace
