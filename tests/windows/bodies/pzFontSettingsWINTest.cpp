// The default font of the Windows plug-in is the Windows one, for the request's font
// settings and for the element model's alike; the other platforms' fonts stay apart.
#include "settings/pzFontSettings.h"
#include "settings/pzSettingsFont.h"

#include <gtest/gtest.h>

TEST(FontSettingsWIN, TheRunningPlatformIsWindows) {
    pzFontSettings settings;
    EXPECT_EQ(settings.getName(), L"arial");
    EXPECT_FLOAT_EQ(settings.getSize(), 10.0f);
    EXPECT_EQ(settings.getStyle(), 0);

    // Only the Windows fields move what the plug-in answers as its own.
    settings.setNameMacOSX(L"Osaka");
    settings.setSizeMacOSX(14.0f);
    EXPECT_EQ(settings.getName(), L"arial");
    EXPECT_FLOAT_EQ(settings.getSize(), 10.0f);
    settings.setNameWinOS(L"Verdana");
    settings.setSizeWinOS(12.0f);
    settings.setStyleWinOS(3);
    EXPECT_EQ(settings.getName(), L"Verdana");
    EXPECT_FLOAT_EQ(settings.getSize(), 12.0f);
    EXPECT_EQ(settings.getStyle(), 3);

    // setSize writes every platform, so the answer follows it here too.
    settings.setSize(7.0f);
    EXPECT_FLOAT_EQ(settings.getSize(), 7.0f);
    EXPECT_FLOAT_EQ(settings.getSizeMacOSX(), 7.0f);
}

TEST(FontSettingsWIN, TheElementModelReadsAndWritesTheWindowsFont) {
    Trelvin::pzSettingsFont settings;
    EXPECT_EQ(settings.getName(), L"arial");
    EXPECT_FLOAT_EQ(settings.getSize(), 10.0f);

    settings.setSize(12.5f);
    settings.setName(L"Tahoma");
    settings.setStyle(2);
    EXPECT_FLOAT_EQ(settings.getSizeWinOS(), 12.5f);
    EXPECT_EQ(settings.getNameWinOS(), L"Tahoma");
    EXPECT_EQ(settings.getStyleWinOS(), 2);
    // The Mac OS X and classic fonts keep their defaults.
    EXPECT_FLOAT_EQ(settings.getSizeMacOSX(), 9.0f);
    EXPECT_EQ(settings.getNameMacOSX(), L"geneva");
    EXPECT_EQ(settings.getStyleMacOSX(), 0);
    EXPECT_EQ(settings.getNameMacOSClassic(), L"geneva");

    settings.setNameMacOSClassic(L"chicago");
    EXPECT_EQ(settings.getName(), L"Tahoma");
}
