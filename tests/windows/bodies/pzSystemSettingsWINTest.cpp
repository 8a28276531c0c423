// The request's system settings as the Windows branch senses them: the version query's
// records, the user locale's texts and the backslash between folders.
#include "settings/pzSystemSettings.h"

#include "windows/registry/WinReg.h"
#include "windows/system/WinNls.h"
#include "windows/system/WinVersion.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class SystemSettingsWIN : public ::testing::Test {
protected:
    void TearDown() override {
        winver::host::Reset();
        winnls::host::Reset();
    }

    // Builds a whole extended record from the parts a case cares about. The defaults describe a
    // workstation without suites at build 1234, so the id cases can leave them out.
    static OSVERSIONINFOEXW system(DWORD platform, DWORD major, DWORD minor, const char16_t* servicePack,
                                   BYTE productType = VER_NT_WORKSTATION, WORD suites = 0, DWORD build = 1234) {
        OSVERSIONINFOEXW info{};
        info.dwPlatformId = platform;
        info.dwMajorVersion = major;
        info.dwMinorVersion = minor;
        info.dwBuildNumber = build;
        // Copies the text with its terminator, two bytes a unit: " C" has length 2, so (2 + 1) * 2
        // = 6 bytes. The text must fit the record's field, as nothing here limits it.
        std::memcpy(info.szCSDVersion, servicePack, (std::char_traits<char16_t>::length(servicePack) + 1) * 2);
        info.wProductType = productType;
        info.wSuiteMask = suites;
        return info;
    }
};

} // namespace

TEST_F(SystemSettingsWIN, TheMachineIsWindowsWithGDIPlusAndBackslashedPaths) {
    const pzSystemSettings settings;
    EXPECT_TRUE(settings.getIsWindowsOS());
    EXPECT_TRUE(settings.getUseWindowsGDIPlus());
    EXPECT_FALSE(settings.getIsMacOS());
    EXPECT_FALSE(settings.getIsMacOSX());
    EXPECT_FALSE(settings.getIsMacOSClassic());
    EXPECT_EQ(settings.getLanguageID(), pzSystemSettings::kLanguageIDEnglishUS);
    EXPECT_EQ(settings.getDirectorySeparator(), L'\\');
    EXPECT_EQ(settings.getVersionID(), pzSystemSettings::kWindowsXP);
    EXPECT_EQ(settings.getVersionString(), L"Windows XP Professional 5.1 Service Pack 3 (Build 2600)");
    // en-US writes its thousands with a comma, which the other branch's resources never do.
    EXPECT_EQ(settings.getDecimalPointCharacter(), L'.');
    EXPECT_EQ(settings.getThousandsSeparator(), L',');
    EXPECT_EQ(settings.getMonthNames()[0], L"January");
    EXPECT_EQ(settings.getWeekdayNames()[0], L"Sunday");
    EXPECT_EQ(settings.getShortWeekdayNames()[6], L"Sat");
}

TEST_F(SystemSettingsWIN, VersionIdsByPlatformAndVersion) {
    struct Case {
        OSVERSIONINFOEXW info;
        std::int16_t id;
    };
    // The service pack text splits releases that share a number: 4.0 with " B" or " C" is OSR2,
    // and 4.10 with " A" is 98 SE. The letters carry a leading space. Version 4.3 lies between
    // Windows 95's 4.0 and Windows 98's 4.10 and still gets no id, so a number is not rounded to
    // its neighbour.
    const Case cases[] = {
        {system(VER_PLATFORM_WIN32s, 3, 10, u""), pzSystemSettings::kWindows31},
        {system(VER_PLATFORM_WIN32_WINDOWS, 4, 0, u""), pzSystemSettings::kWindows95},
        {system(VER_PLATFORM_WIN32_WINDOWS, 4, 0, u" C"), pzSystemSettings::kWindows95OSR2},
        {system(VER_PLATFORM_WIN32_WINDOWS, 4, 0, u" B"), pzSystemSettings::kWindows95OSR2},
        {system(VER_PLATFORM_WIN32_WINDOWS, 4, 10, u""), pzSystemSettings::kWindows98},
        {system(VER_PLATFORM_WIN32_WINDOWS, 4, 10, u" A"), pzSystemSettings::kWindows98SE},
        {system(VER_PLATFORM_WIN32_WINDOWS, 4, 90, u""), pzSystemSettings::kWindowsME},
        {system(VER_PLATFORM_WIN32_NT, 5, 2, u""), pzSystemSettings::kWindowsServer2003},
        {system(VER_PLATFORM_WIN32_NT, 5, 1, u""), pzSystemSettings::kWindowsXP},
        {system(VER_PLATFORM_WIN32_NT, 5, 0, u""), pzSystemSettings::kWindows2000},
        {system(VER_PLATFORM_WIN32_NT, 4, 0, u""), pzSystemSettings::kWindowsNT4},
        {system(VER_PLATFORM_WIN32_NT, 3, 51, u""), pzSystemSettings::kWindowsNT351},
        // Newer systems are not in the table: id 0 and no text, yet still Windows with GDI+.
        {system(VER_PLATFORM_WIN32_NT, 10, 0, u""), pzSystemSettings::kUnknown},
        {system(VER_PLATFORM_WIN32_WINDOWS, 4, 3, u""), pzSystemSettings::kUnknown},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.info.dwPlatformId << " " << c.info.dwMajorVersion << "."
                                        << c.info.dwMinorVersion);
        winver::host::SetVersion(&c.info);
        const pzSystemSettings settings;
        EXPECT_EQ(settings.getVersionID(), c.id);
        // Compares two truths, so it demands a text for each known id and none for an unknown one.
        EXPECT_EQ(settings.getVersionString().empty(), c.id == pzSystemSettings::kUnknown);
        // Holds for Windows 3.1 and 95 too, where pzSettingsSystem answers false; the two classes
        // follow different rules.
        EXPECT_TRUE(settings.getUseWindowsGDIPlus());
    }
}

TEST_F(SystemSettingsWIN, VersionTextsNameTheEditionFromTheExtendedRecord) {
    struct Case {
        OSVERSIONINFOEXW info;
        const wchar_t* text;
    };
    // An NT text is built from name, edition, version, service pack and build. An empty service
    // pack leaves no double space, as in "5.2 (Build 3790)". A domain controller is named as a
    // server, and the suite mask picks Home, Enterprise or Datacenter. Windows 98 SE gets its name
    // alone, without version or build.
    const Case cases[] = {
        {system(VER_PLATFORM_WIN32_NT, 5, 1, u"Service Pack 2", VER_NT_WORKSTATION, VER_SUITE_PERSONAL, 2600),
         L"Windows XP Home Edition 5.1 Service Pack 2 (Build 2600)"},
        {system(VER_PLATFORM_WIN32_NT, 5, 2, u"", VER_NT_SERVER, VER_SUITE_ENTERPRISE, 3790),
         L"Windows Server 2003 Enterprise Edition 5.2 (Build 3790)"},
        {system(VER_PLATFORM_WIN32_NT, 5, 0, u"Service Pack 4", VER_NT_DOMAIN_CONTROLLER, VER_SUITE_DATACENTER, 2195),
         L"Windows 2000 Datacenter Server 5.0 Service Pack 4 (Build 2195)"},
        {system(VER_PLATFORM_WIN32_NT, 4, 0, u"Service Pack 6", VER_NT_WORKSTATION, 0, 1381),
         L"Windows NT Workstation 4.0 Service Pack 6 (Build 1381)"},
        {system(VER_PLATFORM_WIN32_WINDOWS, 4, 10, u" A"), L"Windows 98 SE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.text);
        winver::host::SetVersion(&c.info);
        EXPECT_EQ(pzSystemSettings().getVersionString(), c.text);
    }
}

TEST_F(SystemSettingsWIN, FailedVersionQueriesFallBackThenLeaveTheVersionUnknown) {
    // Without the extended record the edition would come from the registry's product options,
    // which this machine does not have: the text goes on without it.
    winver::host::SetExtendedQueryFails(true);
    // Only the extended query fails here, so the id, service pack and build still come from the
    // basic record, and just "Professional" drops out of the text.
    const pzSystemSettings basic;
    EXPECT_EQ(basic.getVersionID(), pzSystemSettings::kWindowsXP);
    EXPECT_EQ(basic.getVersionString(), L"Windows XP 5.1 Service Pack 3 (Build 2600)");
    // Looking for the edition in the registry must leave no key open, even when nothing is found
    // there.
    EXPECT_EQ(winreg::host::OpenKeys(), 0);

    winver::host::SetBasicQueryFails(true);
    // The extended query is still failing from above, so this object gets no record at all. It has
    // to be a new object, as the first one did its sensing earlier.
    const pzSystemSettings none;
    EXPECT_EQ(none.getVersionID(), pzSystemSettings::kUnknown);
    EXPECT_EQ(none.getVersionString(), L"");
    EXPECT_TRUE(none.getIsWindowsOS());
    // Here GDI+ does not hang on the version, unlike in pzSettingsSystem, which turns it off when
    // both queries fail.
    EXPECT_TRUE(none.getUseWindowsGDIPlus());
}

TEST_F(SystemSettingsWIN, LocalNamesStartOnSundayAndSeparatorsComeFromTheLocale) {
    ASSERT_TRUE(winnls::host::SetUserDefaultLocale(u"de-DE"));
    const pzSystemSettings german;
    EXPECT_EQ(german.getDecimalPointCharacter(), L',');
    EXPECT_EQ(german.getThousandsSeparator(), L'.');
    const std::vector<std::wstring> weekdays = {L"Sonntag",    L"Montag",  L"Dienstag", L"Mittwoch",
                                                L"Donnerstag", L"Freitag", L"Samstag"};
    // Comparing the whole list fixes both its length of seven and Sunday as its first day.
    EXPECT_EQ(german.getWeekdayNames(), weekdays);
    EXPECT_EQ(german.getShortWeekdayNames()[0], L"So");
    EXPECT_EQ(german.getShortWeekdayNames()[1], L"Mo");
    EXPECT_EQ(german.getMonthNames()[2], L"M\u00e4rz");
    // Index 9 is October, counting from 0.
    EXPECT_EQ(german.getShortMonthNames()[9], L"Okt");
    ASSERT_EQ(german.getMonthNames().size(), 12u);

    ASSERT_TRUE(winnls::host::SetUserDefaultLocale(u"fr-FR"));
    // The temporary object senses the French locale just set. The separator is a no-break space,
    // which a comparison with a plain space would miss.
    EXPECT_EQ(pzSystemSettings().getThousandsSeparator(), L'\u00a0');

    // A locale whose queries fail leaves the English names and the separators "." and none.
    winnls::host::SetQueriesFail(true);
    // The locale is still French at this point, so English names can only come from the fallback.
    const pzSystemSettings failed;
    EXPECT_EQ(failed.getDecimalPointCharacter(), L'.');
    // This getter returns a single character, so "none" is the zero character, where
    // pzSettingsSystem gives an empty string.
    EXPECT_EQ(failed.getThousandsSeparator(), L'\0');
    EXPECT_EQ(failed.getMonthNames()[0], L"January");
    EXPECT_EQ(failed.getWeekdayNames().size(), 7u);
}
