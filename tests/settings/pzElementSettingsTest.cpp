/*
 * Exercises the element model's settings classes through their public getters and setters: default
 * values, fallbacks, index ranges and the differences between platforms. Tests of plain settings
 * work on local objects alone. The SettingsSystem tests also steer a simulated Gestalt answer,
 * which lives outside the object under test, so it has to be set before the object is built and is
 * put back by the fixture's TearDown. Out-of-range ids are checked through thrownCodes, which
 * turns a thrown runtime exception into a pair that can be compared.
 */
#include "settings/pzSettingsConfiguration.h"
#include "settings/pzSettingsSystem.h"
#include "settings/pzSettingsUser.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "macos/Gestalt.h"

#include <gtest/gtest.h>

using namespace Trelvin;

namespace {

// Runs the call and answers the code and system code of the runtime exception it throws.
template <typename Call>
std::pair<std::int32_t, std::int32_t> thrownCodes(Call call) {
    try {
        call();
    } catch (const pzExceptionRuntime& e) {
        return {e.getErrorCode(), e.getOSErrorCode()};
    }
    // Reached only when the call returned normally. The pairs expected below have a system code
    // other than 0, so a missing exception fails the comparison. An exception of an unrelated type
    // is not caught here and fails the test by itself.
    return {0, 0};
}

} // namespace

TEST(SettingsObject, HandsOutIdsWithTheirGroups) {
    pzSettingsObject ids;
    // Id 0 exists from the start and belongs to group 1, before an id has been handed out.
    EXPECT_EQ(ids.getGroupID(0), 1);
    // Id 1 is not handed out until the next line, so it is still out of range; the exception
    // carries the offending id as its system code.
    EXPECT_EQ(thrownCodes([&] { ids.getGroupID(1); }), std::make_pair(pzErrorConstants::kIndexOutOfRange, 1));
    EXPECT_EQ(ids.getNewObjectID(7), 1);
    EXPECT_EQ(ids.getNewObjectID(8), 2);
    EXPECT_EQ(ids.getNewObjectID(7), 3);
    EXPECT_EQ(ids.getGroupID(2), 8);
    // Deleting keeps the slot: id 2 then answers group -1 instead of throwing, and the next new id
    // is 4, so the freed number is not used again.
    ids.deleteObjectID(2);
    EXPECT_EQ(ids.getGroupID(2), -1);
    ids.deleteObjectID(2);   // again, without complaint
    EXPECT_EQ(ids.getNewObjectID(9), 4);

    // The copy takes the group table along, including the id added last.
    const pzSettingsObject copy(ids);
    EXPECT_EQ(copy.getGroupID(4), 9);
    EXPECT_EQ(thrownCodes([&] { ids.deleteObjectID(-1); }), std::make_pair(pzErrorConstants::kIndexOutOfRange, -1));
    EXPECT_EQ(thrownCodes([&] { ids.getGroupID(-5); }), std::make_pair(pzErrorConstants::kIndexOutOfRange, -5));
    // The two refused calls above left the table as it was.
    EXPECT_EQ(ids.getGroupID(4), 9);
}

TEST(SettingsConfiguration, LimitsAndWhiteSpace) {
    EXPECT_FALSE(pzSettingsConfiguration::doAllowWhiteSpace());
    EXPECT_EQ(pzSettingsConfiguration::kMaxNumOfObjects, -1);
    EXPECT_EQ(pzSettingsConfiguration::kMaxNumOfStyles, 10000);
}

TEST(SettingsUser, MembersHoldTheirDefaults) {
    const pzSettingsUser user;
    EXPECT_EQ(user.getFrontEndSettings().getLanguageID(), 0);
    EXPECT_TRUE(user.getFrontEndSettings().getParentDirectory().isEmpty());
    EXPECT_EQ(user.getObjectSettings().getGroupID(0), 1);

    const pzSettingsFormatNumber& number = user.getNumberFormatSettings();
    EXPECT_EQ(number.getFieldWidth(), -1);
    EXPECT_EQ(number.getDefaultNumberFormat().getWString(), L"u");
    EXPECT_EQ(number.getFillCharacter().getWString(), L" ");
    EXPECT_EQ(number.getDecimalPointCharacter().getWString(), L".");
    EXPECT_TRUE(number.getThousandsSeparator().isEmpty());
    EXPECT_EQ(number.getThousandsGrouping().getWString(), L"3");

    const pzSettingsError& error = user.getErrorSettings();
    EXPECT_FALSE(error.getDoShowErrorCode());
    EXPECT_TRUE(error.getDoPlayAlertSound() && error.getDoShowDescription() && error.getDoShowInputErrorLocation() &&
                error.getDoShowErrScriptPart() && error.getDoShowLocation() && error.getDoShowAddlInfo());
    EXPECT_EQ(error.getMaxCharsOfErrScriptPart(), pzSettingsError::kOneLine);
    EXPECT_TRUE(error.getMessagePrefix().isEmpty());
    EXPECT_EQ(error.getErrPartPrefix().getWString(), L"--->");
    EXPECT_EQ(error.getErrPartPostfix().getWString(), L"<---");

    EXPECT_EQ(user.getStyleSettings().getColorPalette().getPaletteID(), pzColorPalette::kClassic);
    EXPECT_EQ(user.getRenderingSettings().getAlphaInterpolation(), 2);

    // Assigns to an object that already holds its own members, which is a different path from copy
    // construction.
    pzSettingsUser other;
    other = user;
    EXPECT_EQ(other.getFontSettings().getName(), L"geneva");
}

TEST(SettingsFont, PlatformOfTheBuildIsMacOSX) {
    pzSettingsFont font;
    EXPECT_EQ(font.getSize(), 9.0f);
    EXPECT_EQ(font.getSizeWinOS(), 10.0f);
    EXPECT_EQ(font.getMissingFontHandling(), 0);
    // The setter without a platform suffix writes the Mac OS X size here and leaves the Windows
    // size at 10. pzFontSettings::setSize differs: it writes the size of each platform.
    font.setSize(12.5f);
    EXPECT_EQ(font.getSizeMacOSX(), 12.5f);
    EXPECT_EQ(font.getSizeWinOS(), 10.0f);
    font.setNameMacOSClassic(L"chicago");
    EXPECT_EQ(font.getNameMacOSClassic(), L"chicago");
    EXPECT_EQ(font.getNameMacOSX(), L"geneva");
    EXPECT_EQ(font.getName(), L"geneva");
}

TEST(SettingsFormatDateTime, FallbacksAndNames) {
    pzSettingsFormatDateTime format;
    EXPECT_FALSE(format.isYearFormatDefined());
    // The getter answers a usable format even while none is defined, so isYearFormatDefined is the
    // way to tell a fallback from a chosen value.
    EXPECT_EQ(format.getYearFormatID(), pzDateTimeConstants::kYYYY);
    format.setYearFormatID(6);
    EXPECT_TRUE(format.isYearFormatDefined());
    EXPECT_EQ(format.getYearFormatID(), 6);
    // Storing kUndefined takes the choice of 6 back, and the fallback is answered again.
    format.setYearFormatID(pzDateTimeConstants::kUndefined);
    EXPECT_EQ(format.getYearFormatID(), pzDateTimeConstants::kYYYY);
    EXPECT_EQ(format.getDateOrderID(), 2);
    EXPECT_EQ(format.getHourFormatID(), 38);
    EXPECT_EQ(format.getWeekStartIndex(), 1);
    // Name indexes start at 0, so 4 is May, and 12 or -1 gives an empty text rather than an
    // exception.
    EXPECT_EQ(format.getShortMonthName(4), L"May");
    EXPECT_EQ(format.getMonthName(12), L"");
    EXPECT_EQ(format.getMonthName(-1), L"");
    EXPECT_EQ(format.getWeekdayName(0), L"Sunday");
    EXPECT_EQ(format.getWeekdayName(7), L"");
    format.setWeekdayNames({L"So"});   // a shorter list is never read past its end
    EXPECT_EQ(format.getWeekdayName(0), L"So");
    EXPECT_EQ(format.getWeekdayName(3), L"");
}

namespace {

// Puts the simulated Gestalt version back after each test, so a version set in one test does not
// reach the next.
class SettingsSystem : public ::testing::Test {
protected:
    void TearDown() override { ResetGestaltForTesting(); }
    // The address is that of the parameter, which is gone after the return, so the version has to
    // be read during the call. A null pointer, as used further down, stands for a failing query.
    static void setVersion(SInt32 version) { SetGestaltSystemVersionForTesting(&version); }
};

} // namespace

TEST_F(SettingsSystem, VersionTextsAndIds) {
    struct Case {
        SInt32 version;
        std::int32_t id;
        const wchar_t* text;
    };
    // The hexadecimal digits spell the version: 0x1039 reads as 10.3.9. 0x1070 has no id of its
    // own and yet gets its full text, 0x0922 loses its last digit in the text, and 0x0600 gets
    // neither an id nor a number.
    const Case cases[] = {
        {0x1039, pzSettingsSystem::kMacOS103, L"Mac OS 10.3.9"}, {0x1068, pzSettingsSystem::kMacOS106, L"Mac OS 10.6.8"},
        {0x1070, 0, L"Mac OS 10.7.0"},                          {0x1000, pzSettingsSystem::kMacOS100, L"Mac OS 10.0.0"},
        {0x0922, pzSettingsSystem::kMacOS92, L"MacOS 9.2"},      {0x0860, pzSettingsSystem::kMacOS85, L"MacOS 8.5"},
        {0x0600, 0, L"Mac OS"},
    };
    for (const Case& c : cases) {
        // The trace shows the version in decimal, so a failure for 0x1039 is reported as 4153.
        SCOPED_TRACE(c.version);
        setVersion(c.version);
        // The constructor queries the version, so setVersion has to come first.
        const pzSettingsSystem system;
        EXPECT_EQ(system.getOSVersionID(), c.id);
        EXPECT_EQ(system.getOSVersionString(), c.text);
        EXPECT_EQ(system.getIsMacOSX(), c.id >= pzSettingsSystem::kMacOS100);
    }
}

TEST_F(SettingsSystem, AFailedQueryLeavesTheUnknownRecord) {
    SetGestaltSystemVersionForTesting(nullptr);
    const pzSettingsSystem system;
    EXPECT_EQ(system.getOSVersionID(), pzSettingsSystem::kUnknown);
    EXPECT_EQ(system.getOSVersionString(), L"Unknown");
    EXPECT_TRUE(system.getIsMacOSClassic());
}

TEST_F(SettingsSystem, TheConfiguredSystem) {
    // No version is set here, so this reads the configured one, which the last line of the test
    // shows to be Mac OS 10.6.
    pzSettingsSystem system;
    EXPECT_TRUE(system.getIsMacOSX());
    EXPECT_FALSE(system.getIsMacOSClassic());
    EXPECT_FALSE(system.getIsWindowsOS());
    EXPECT_EQ(system.getOSLanguageID(), 0);
    EXPECT_EQ(system.getOSDecimalPointCharacter(), L".");
    EXPECT_EQ(system.getOSThousandsSeparator(), L"");
    EXPECT_EQ(system.getOSThousandsGrouping(), L"3");
    EXPECT_EQ(system.getOSDirectorySeparator(), L":");
    EXPECT_EQ(system.getOSMonthNames().at(11), L"December");
    EXPECT_EQ(system.getOSShortWeekdayNames().at(3), L"Wed");
    // A Pascal string: the first byte is the length, 5, and no terminating zero follows.
    const unsigned char name[] = {5, 'M', 'o', 'n', 'a', 't'};
    EXPECT_EQ(pzSettingsSystem::toString(name), L"Monat");
    // On a fresh object a failed query gives kUnknown, as tested above; this object has already
    // sensed a version.
    SetGestaltSystemVersionForTesting(nullptr);
    system.sense();   // a failed query keeps the version of the earlier sensing
    EXPECT_EQ(system.getOSVersionID(), pzSettingsSystem::kMacOS106);
}
