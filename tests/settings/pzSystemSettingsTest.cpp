/*
 * Checks what the retained model's system settings read from the simulated platform: the Gestalt
 * version and two international resources, 0 for the separators and 1 for the long-date names. The
 * object reads them while it is constructed, so each test installs its version or record first and
 * builds the settings afterwards. Both sources outlive the object, and the fixture resets them
 * after each test.
 */
#include "settings/pzSystemSettings.h"

#include "macos/Gestalt.h"
#include "macos/IntlResources.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Each test starts from the configured system and the C locale's resources.
class SystemSettings : public ::testing::Test {
protected:
    void TearDown() override {
        ResetGestaltForTesting();
        ResetIntlResourcesForTesting();
    }

    static void setVersion(SInt32 version) { SetGestaltSystemVersionForTesting(&version); }

    // A long-date record with German names and the given abbreviation length.
    static std::vector<unsigned char> germanLongDate(unsigned char abbreviationLength) {
        static const char* const kDays[] = {"Sonntag", "Montag", "Dienstag", "Mittwoch",
                                            "Donnerstag", "Freitag", "Samstag"};
        // The escape \xE4 ends at the r because that is no hexadecimal digit. A name with a letter
        // from a to f after such an escape would need its literal split.
        static const char* const kMonths[] = {"Januar", "Februar", "M\xE4rz",   "April",   "Mai",      "Juni",
                                              "Juli",   "August",  "September", "Oktober", "November", "Dezember"};
        // Bytes that are not written stay zero, so the rest of each slot is empty.
        std::vector<unsigned char> record(kIntl1RecordSize, 0);
        // Writes a Pascal string: a length byte, then the characters without a terminator. Montag
        // becomes 6 and its six letters. Nothing is checked here, so the name has to fit its slot.
        auto put = [&record](std::size_t offset, const char* name) {
            record[offset] = static_cast<unsigned char>(std::strlen(name));
            std::memcpy(record.data() + offset + 1, name, std::strlen(name));
        };
        for (std::size_t i = 0; i < 7; ++i) {
            // Slots have a fixed size whatever the name's length, so day i is found by
            // multiplication; Sunday comes first.
            put(kIntl1DaysOffset + i * kIntl1SlotSize, kDays[i]);
        }
        for (std::size_t i = 0; i < 12; ++i) {
            put(kIntl1MonthsOffset + i * kIntl1SlotSize, kMonths[i]);
        }
        record[kIntl1AbbreviationLengthOffset] = abbreviationLength;
        return record;
    }
};

} // namespace

TEST_F(SystemSettings, VersionIdsFromTheSystemVersion) {
    struct Case {
        SInt32 version;
        std::int16_t id;
        const wchar_t* text;
        bool macOSX;
    };
    // The last digit of the version is ignored: 0x1039 gives 2103 and 0x0922 gives 2092. From 10.5
    // on the versions share 2105 and one text, so 0x1068 has no id of its own. 0x0600 gives 0 with
    // an empty text and counts as classic.
    const Case cases[] = {
        {0x1039, 2103, L"MacOS 10.3", true},  {0x1040, 2104, L"MacOS 10.4", true},
        {0x1050, 2105, L"MacOS 10.5 or greater", true}, {0x1068, 2105, L"MacOS 10.5 or greater", true},
        {0x1000, 2100, L"MacOS 10.0", true},  {0x0922, 2092, L"MacOS 9.2", false},
        {0x0860, 2085, L"MacOS 8.5", false},  {0x0600, 0, L"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        setVersion(c.version);
        const pzSystemSettings settings;
        EXPECT_EQ(settings.getVersionID(), c.id);
        EXPECT_EQ(settings.getVersionString(), c.text);
        EXPECT_EQ(settings.getIsMacOSX(), c.macOSX);
        EXPECT_EQ(settings.getIsMacOSClassic(), !c.macOSX);
    }
    // A null version makes the query fail; the settings then report kUnknown and count as classic
    // Mac OS.
    SetGestaltSystemVersionForTesting(nullptr);
    const pzSystemSettings failed;
    EXPECT_EQ(failed.getVersionID(), pzSystemSettings::kUnknown);
    EXPECT_TRUE(failed.getIsMacOSClassic());
}

TEST_F(SystemSettings, TheConfiguredSystemIsMacOSXWithTheCLocale) {
    const pzSystemSettings settings;
    EXPECT_TRUE(settings.getIsMacOS());
    EXPECT_TRUE(settings.getIsMacOSX());
    EXPECT_FALSE(settings.getIsWindowsOS());
    EXPECT_FALSE(settings.getUseWindowsGDIPlus());
    EXPECT_EQ(settings.getLanguageID(), 1);
    EXPECT_EQ(settings.getDecimalPointCharacter(), L'.');
    EXPECT_EQ(settings.getThousandsSeparator(), 0);
    EXPECT_EQ(settings.getDirectorySeparator(), L':');
    // The sizes are asserted first because the lines below index the lists directly.
    ASSERT_EQ(settings.getMonthNames().size(), 12u);
    ASSERT_EQ(settings.getWeekdayNames().size(), 7u);
    EXPECT_EQ(settings.getMonthNames()[0], L"January");
    EXPECT_EQ(settings.getShortMonthNames()[8], L"Sep");
    EXPECT_EQ(settings.getWeekdayNames()[0], L"Sunday");
    EXPECT_EQ(settings.getShortWeekdayNames()[6], L"Sat");
}

TEST_F(SystemSettings, LocalNamesAndAbbreviations) {
    const auto record = germanLongDate(3);
    SetIntlResourceForTesting(1, record.data(), record.size());
    const pzSystemSettings three;
    EXPECT_EQ(three.getWeekdayNames()[1], L"Montag");
    // Short names are cut from the full ones using the length in the record: 3 turns Montag into
    // Mon, while Mai fits whole.
    EXPECT_EQ(three.getShortWeekdayNames()[1], L"Mon");
    EXPECT_EQ(three.getMonthNames()[11], L"Dezember");
    EXPECT_EQ(three.getShortMonthNames()[4], L"Mai");

    // A length of 0 is taken literally and gives empty short names; the full names are not
    // affected.
    const auto none = germanLongDate(0);
    SetIntlResourceForTesting(1, none.data(), none.size());
    const pzSystemSettings zero;
    EXPECT_EQ(zero.getShortMonthNames()[0], L"");
    EXPECT_EQ(zero.getMonthNames()[0], L"Januar");
}

TEST_F(SystemSettings, MissingResourcesLeaveTheEnglishDefaults) {
    // A null record stands for a resource that cannot be found.
    SetIntlResourceForTesting(0, nullptr, 0);
    SetIntlResourceForTesting(1, nullptr, 0);
    const pzSystemSettings settings;
    EXPECT_EQ(settings.getDecimalPointCharacter(), L'.');
    EXPECT_EQ(settings.getThousandsSeparator(), 0);
    EXPECT_EQ(settings.getMonthNames()[1], L"February");

    // The first byte is the decimal point and the second the thousands separator.
    const unsigned char separators[] = {',', '.'};
    SetIntlResourceForTesting(0, separators, sizeof separators);
    const pzSystemSettings german;
    EXPECT_EQ(german.getDecimalPointCharacter(), L',');
    EXPECT_EQ(german.getThousandsSeparator(), L'.');

    const unsigned char french[] = {',', 0xA0};   // a non-breaking space keeps its meaning
    SetIntlResourceForTesting(0, french, sizeof french);
    EXPECT_EQ(pzSystemSettings().getThousandsSeparator(), L'\u00a0');
}

TEST_F(SystemSettings, AShortOrOverlongRecordIsNeverReadPastItsEnd) {
    // The record ends after 20 bytes, within the weekday names and well before the months.
    std::vector<unsigned char> record(20, 0);
    record[0] = 200;   // claims far more than its 15-character slot
    for (std::size_t i = 1; i < record.size(); ++i) {
        record[i] = 'x';
    }
    SetIntlResourceForTesting(1, record.data(), record.size());
    const pzSystemSettings settings;
    // The claimed 200 characters are cut to the 15 that a slot holds.
    EXPECT_EQ(settings.getWeekdayNames()[0], std::wstring(15, L'x'));
    // A record that is present but too short gives an empty name, whereas a missing one leaves the
    // English default.
    EXPECT_EQ(settings.getMonthNames()[11], L"");
}
