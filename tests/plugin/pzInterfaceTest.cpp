/*
 * Drives pzInterface directly, without the plug-in's entry point, and reads back what it holds.
 * The constructor takes a path, the system language, a language number and one more value, and
 * fills the settings; runScript and runFile then leave streams or an error behind. The error text
 * is asked for separately, with flags passed to getErrorMessage.
 */
#include "pzPluginTestSupport.h"

#include "errors/pzError.h"
#include "plugin/pzDrawingRun.h"
#include "plugin/pzInterface.h"
#include "settings/pzErrorSettings.h"
#include "settings/pzFontSettings.h"
#include "settings/pzFormatSettings.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzSystemSettings.h"
#include "settings/pzUserSettings.h"

TEST(RequestDriver, SettingsAreSetUpForTheHost) {
    const pzInterface driver(L"/data", L"English", 2, 1);
    ASSERT_FALSE(driver.isError());
    const pzUserSettings* s = driver.getUserSettings();
    EXPECT_EQ(s->getFilePath(), L"/data");
    EXPECT_EQ(s->getSystemLanguage(), L"English");
    EXPECT_EQ(s->getLanguageID(), 2);
    EXPECT_EQ(driver.getM(), 1);
    EXPECT_EQ(s->getFontSettings()->getNameWinOS(), L"Verdana");
    EXPECT_FLOAT_EQ(s->getFontSettings()->getSizeWinOS(), 10.0f);
    EXPECT_EQ(s->getFontSettings()->getNameMacOSX(), L"Geneva");
    EXPECT_FLOAT_EQ(s->getFontSettings()->getSizeMacOSX(), 9.0f);
    EXPECT_EQ(s->getFontSettings()->getEmbedPDFFontFlag(), 0);
    EXPECT_EQ(s->getRenderingSettings()->getShapeAntialiasing(), pzRenderingSettings::kOn);
    EXPECT_EQ(s->getRenderingSettings()->getFractionalMetrics(), pzRenderingSettings::kOn);
    EXPECT_EQ(s->getFormatSettings()->getDefaultNumberFormat(), L"u");
    EXPECT_EQ(s->getFormatSettings()->getDecimalPointCharacter(), L'.');
    const pzSystemSettings system;
    // Compared with a fresh pzSystemSettings rather than a fixed word, so the test holds whatever
    // month names the system supplies.
    EXPECT_EQ(s->getFormatSettings()->getMonthName(0), system.getMonthNames().at(0));
    EXPECT_EQ(s->getErrorSettings()->getErrPartPrefix(), L"--->");
    EXPECT_EQ(s->getErrorSettings()->getErrPartPostfix(), L"<---");
    EXPECT_EQ(s->getErrorSettings()->getMaxCharsOfErrScriptPart(), pzErrorSettings::kOneLine);
}

TEST(RequestDriver, OnlyTheExactTextJapaneseSelectsOsaka) {
    struct Case { std::wstring language; std::wstring font; };
    // The comparison respects case and a trailing blank: either difference, like an empty
    // language, leaves Geneva as the Mac font.
    const Case cases[] = {{L"Japanese", L"Osaka"}, {L"japanese", L"Geneva"}, {L"Japanese ", L"Geneva"}, {L"", L"Geneva"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(pztest::ascii(c.language));
        const pzInterface driver(L"", c.language, 1, 1);
        EXPECT_EQ(driver.getUserSettings()->getFontSettings()->getNameMacOSX(), c.font);
    }
}

TEST(RequestDriver, ARunErrorLeavesNoStreamsAndAMessageInTheConstructionLanguage) {
    pzInterface driver(L"/data", L"English", 2, 1);
    driver.runScript(L"OpenDrawing(100;100)\r\rFoo(1;2)");
    ASSERT_TRUE(driver.isError());
    EXPECT_EQ(driver.getNumOfStreams(), 0);
    pzPictureStreamData stream;
    EXPECT_FALSE(driver.getNthStream(0, stream));
    EXPECT_FALSE(driver.hasCurveFittings());
    EXPECT_EQ(driver.getErrorMessage(L"03"), L"Zeile 3: Funktionsname falsch.\n--->Foo<---(1;2)\n");
    // Preloaded with another error, so the code read below can only come from getError overwriting
    // it.
    pzError copy;
    copy.set(std::wstring(L"old"));
    driver.getError(&copy);
    EXPECT_EQ(copy.getErrorCode(), pzError::kInvalidFunctionName);
}

TEST(RequestDriver, FileRunsWithoutSeparatorsRunNothing) {
    pzInterface driver(L"/data", L"English", 1, 1);
    driver.runFile(L"scripts.txt");
    // The error flag alone does not tell that nothing ran, so the stream count is checked as well.
    EXPECT_FALSE(driver.isError());
    EXPECT_EQ(driver.getNumOfStreams(), 0);
}
