/*
 * Checks the text that settings objects write to the log when dumped. The LogFile fixture supplies
 * the log and its lines, and debugging is started before anything is dumped. The dump level
 * decides how deep the output goes: 0 writes nothing, 1 the object's own values, and 2 also its
 * parts, indented further.
 */
#include "settings/pzFormatSettings.h"
#include "settings/pzRenderingSettings.h"
#include "settings/pzUserSettings.h"

#include "../base/pzLogFileFixture.h"

#include <gtest/gtest.h>

TEST_F(LogFile, UserSettingsDumpNestsItsParts) {
    startDebugging();
    const pzUserSettings settings;
    settings.dump(0, L"");
    EXPECT_TRUE(lines().empty());   // level 0 visits no part
    settings.dump(1, L"");
    EXPECT_EQ(lines(), (Lines{"   --------------", "   pzUserSettings", "   --------------", "   short languageID: 0"}));
    // Without clearing, the lines of the level 1 dump would come first and shift the indexes
    // below.
    pzLogFile::clear();
    settings.dump(2, L"pzInterface");
    const Lines nested = lines();
    ASSERT_GT(nested.size(), 12u);
    EXPECT_EQ(nested[1], "   pzInterface/pzUserSettings");
    EXPECT_EQ(nested[5], "      pzInterface/pzRenderingSettings");
    EXPECT_EQ(nested[7], "      short compositingMode:    1");
    EXPECT_EQ(pzLogFile::getIndent(), 0);
}

TEST_F(LogFile, FormatSettingsDumpListsTheNames) {
    startDebugging();
    pzFormatSettings().dump(1, L"");
    const Lines written = lines();
    ASSERT_GT(written.size(), 10u);
    EXPECT_EQ(written[3], "   wstring defaultNumberFormat:   \"u\"");
    EXPECT_EQ(written[6], "   std::vector<std::wstring> monthNames:        ");
    // A list takes a title line and then one line per name, with the index padded to two
    // characters.
    EXPECT_EQ(written[7], "   [ 0]  January");
    EXPECT_EQ(written.back(), "   short weekStartIndex:  1");
}
