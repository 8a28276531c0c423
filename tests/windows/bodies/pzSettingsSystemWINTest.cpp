// The element model's system record as the Windows branch senses it.
#include "settings/pzSettingsSystem.h"

#include "windows/system/WinNls.h"
#include "windows/system/WinVersion.h"

#include <gtest/gtest.h>

using Trelvin::pzSettingsSystem;

namespace {

class SettingsSystemWIN : public ::testing::Test {
protected:
    void TearDown() override {
        winver::host::Reset();
        winnls::host::Reset();
    }

    // The record starts zeroed, so build number, service pack text and suite mask stay empty and a
    // case differs by platform and version alone.
    static void setSystem(DWORD platform, DWORD major, DWORD minor) {
        OSVERSIONINFOEXW info{};
        info.dwPlatformId = platform;
        info.dwMajorVersion = major;
        info.dwMinorVersion = minor;
        info.wProductType = VER_NT_WORKSTATION;
        winver::host::SetVersion(&info);
    }
};

} // namespace

TEST_F(SettingsSystemWIN, TheMachineIsWindowsWithItsLocaleAndBackslash) {
    ASSERT_TRUE(winnls::host::SetUserDefaultLocale(u"fr-FR"));
    const pzSettingsSystem system;
    EXPECT_TRUE(system.getIsWindowsOS());
    EXPECT_FALSE(system.getIsMacOS());
    EXPECT_FALSE(system.getIsMacOSX());
    EXPECT_FALSE(system.getIsMacOSClassic());
    EXPECT_TRUE(system.getUseWindowsGDIPlus());
    // No version was set in this test, so this is the one the host reports after a reset.
    EXPECT_EQ(system.getOSVersionID(), pzSettingsSystem::kWindowsXP);
    EXPECT_EQ(system.getOSVersionString(), L"Windows XP Professional 5.1 Service Pack 3 (Build 2600)");
    EXPECT_EQ(system.getOSLanguageID(), 0);
    EXPECT_EQ(system.getOSDecimalPointCharacter(), L",");
    EXPECT_EQ(system.getOSThousandsSeparator(), L"\u00a0");
    EXPECT_EQ(system.getOSThousandsGrouping(), L"3");
    EXPECT_EQ(system.getOSDirectorySeparator(), L"\\");
    // Month lists count from 0, so index 7 is August; weekday lists start on Sunday, which puts
    // Saturday at 6.
    EXPECT_EQ(system.getOSMonthNames()[7], L"ao\u00fbt");
    EXPECT_EQ(system.getOSShortMonthNames()[1], L"f\u00e9vr.");
    EXPECT_EQ(system.getOSWeekdayNames()[0], L"dimanche");
    EXPECT_EQ(system.getOSShortWeekdayNames()[6], L"sam.");
}

TEST_F(SettingsSystemWIN, GDIPlusFromWindows98OnAndOnNewerSystems) {
    struct Case {
        DWORD platform, major, minor;
        std::int32_t id;
        bool gdiPlus;
    };
    const Case cases[] = {
        {VER_PLATFORM_WIN32_WINDOWS, 4, 0, pzSettingsSystem::kWindows95, false},
        {VER_PLATFORM_WIN32s, 3, 10, pzSettingsSystem::kWindows31, false},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 10, pzSettingsSystem::kWindows98, true},
        {VER_PLATFORM_WIN32_WINDOWS, 4, 90, pzSettingsSystem::kWindowsME, true},
        // NT 3.51's id lies above Windows 98's, so it counts as a GDI+ system.
        {VER_PLATFORM_WIN32_NT, 3, 51, pzSettingsSystem::kWindowsNT351, true},
        {VER_PLATFORM_WIN32_NT, 5, 2, pzSettingsSystem::kWindowsServer2003, true},
        // A system newer than the table has no id, yet draws with GDI+.
        {VER_PLATFORM_WIN32_NT, 6, 1, pzSettingsSystem::kUnknown, true},
        {VER_PLATFORM_WIN32_NT, 10, 0, pzSettingsSystem::kUnknown, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.major << "." << c.minor);
        setSystem(c.platform, c.major, c.minor);
        // Built anew for each case, after setSystem, because construction does the sensing.
        const pzSettingsSystem system;
        EXPECT_EQ(system.getOSVersionID(), c.id);
        EXPECT_EQ(system.getUseWindowsGDIPlus(), c.gdiPlus);
    }
}

TEST_F(SettingsSystemWIN, SensingAgainStartsOverAndAFailedQueryClearsTheVersion) {
    ASSERT_TRUE(winnls::host::SetUserDefaultLocale(u"de-DE"));
    pzSettingsSystem system;
    // Shows that the German locale did reach the object; without it the English name expected
    // below would prove nothing about starting over.
    EXPECT_EQ(system.getOSMonthNames()[0], L"Januar");

    // Unlike the other branch, a failed version query clears what an earlier sensing found.
    winnls::host::Reset();
    winnls::host::SetQueriesFail(true);
    // Both the extended and the basic query fail, so there is no record left to take a version
    // from.
    winver::host::SetExtendedQueryFails(true);
    winver::host::SetBasicQueryFails(true);
    system.sense();
    EXPECT_EQ(system.getOSVersionID(), pzSettingsSystem::kUnknown);
    EXPECT_EQ(system.getOSVersionString(), L"");
    // kUnknown alone does not decide this: version 10.0 has the same id and counts as a GDI+
    // system, while a failed query does not.
    EXPECT_FALSE(system.getUseWindowsGDIPlus());
    EXPECT_EQ(system.getOSMonthNames()[0], L"January");
    EXPECT_EQ(system.getOSDecimalPointCharacter(), L".");
    EXPECT_EQ(system.getOSThousandsSeparator(), L"");
    // The backslash depends on neither the version nor the locale query, so it survives both
    // failures.
    EXPECT_EQ(system.getOSDirectorySeparator(), L"\\");
}
