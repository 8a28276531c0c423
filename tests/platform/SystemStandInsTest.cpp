#include "macos/Events.h"
#include "macos/Gestalt.h"
#include "macos/IntlResources.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The Pascal string in a slot of a long-date record.
std::string nameInSlot(const unsigned char* record, std::size_t offset) {
    // The first byte is the length and no terminator is needed: 6 followed by the letters gives
    // "Sunday".
    return std::string(reinterpret_cast<const char*>(record + offset + 1), record[offset]);
}

} // namespace

TEST(GestaltStandIn, AnswersTheConfiguredMacOSXVersion) {
    SInt32 version = 0;
    ASSERT_EQ(Gestalt(gestaltSystemVersion, &version), noErr);
    EXPECT_GE(version, 0x1000);
    EXPECT_EQ(Gestalt(0x71746d20 /* 'qtm ' */, &version), gestaltUndefSelectorErr);
    // QuickTime and image compression are there, at least in version 6.4 as the readers ask.
    for (const OSType selector : {gestaltQuickTime, gestaltCompressionMgr}) {
        ASSERT_EQ(Gestalt(selector, &version), noErr);
        // Compared unsigned and strictly, so 0x06408000 is the lowest version that passes.
        EXPECT_GT(static_cast<UInt32>(version), 0x06407FFFU);
    }

    const SInt32 fixed = 0x1039;
    SetGestaltSystemVersionForTesting(&fixed);
    ASSERT_EQ(Gestalt(gestaltSystemVersion, &version), noErr);
    EXPECT_EQ(version, 0x1039);
    // Null does not restore the default: it makes the selector undefined, until the reset below.
    SetGestaltSystemVersionForTesting(nullptr);
    EXPECT_EQ(Gestalt(gestaltSystemVersion, &version), gestaltUndefSelectorErr);
    ResetGestaltForTesting();
    EXPECT_EQ(Gestalt(gestaltSystemVersion, &version), noErr);
}

TEST(IntlResourcesStandIn, AnswerTheCLocale) {
    Handle numbers = GetIntlResource(0);
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ((*numbers)[kIntl0DecimalPointOffset], '.');
    EXPECT_EQ((*numbers)[kIntl0ThousandsSeparatorOffset], '\0');
    ReleaseResource(numbers);

    Handle dates = GetIntlResource(1);
    ASSERT_NE(dates, nullptr);
    const auto* record = reinterpret_cast<const unsigned char*>(*dates);
    EXPECT_EQ(nameInSlot(record, kIntl1DaysOffset), "Sunday");
    // Slots have a fixed size and count from zero, so Saturday is slot 6 and September slot 8.
    EXPECT_EQ(nameInSlot(record, kIntl1DaysOffset + 6 * kIntl1SlotSize), "Saturday");
    EXPECT_EQ(nameInSlot(record, kIntl1MonthsOffset + 8 * kIntl1SlotSize), "September");
    EXPECT_EQ(record[kIntl1AbbreviationLengthOffset], 3);
    ReleaseResource(dates);

    EXPECT_EQ(GetIntlResource(2), nullptr);
}

TEST(IntlResourcesStandIn, TestsReplaceAndRemoveRecords) {
    const unsigned char comma[] = {',', '.'};
    SetIntlResourceForTesting(0, comma, sizeof comma);
    Handle numbers = GetIntlResource(0);
    ASSERT_NE(numbers, nullptr);
    EXPECT_EQ((*numbers)[0], ',');
    EXPECT_EQ((*numbers)[kIntl0RecordSize - 1], '\0');   // padded to the full record
    ReleaseResource(numbers);
    // Null with no length removes the record, so the lookup gives a null handle until the reset.
    SetIntlResourceForTesting(1, nullptr, 0);
    EXPECT_EQ(GetIntlResource(1), nullptr);
    ResetIntlResourcesForTesting();
    Handle dates = GetIntlResource(1);
    EXPECT_NE(dates, nullptr);
    ReleaseResource(dates);
}

TEST(TickCountStandIn, RunsOnAndCanBeFixed) {
    const std::uint32_t first = TickCount();
    EXPECT_GE(TickCount(), first);   // a monotonic clock never goes back
    const std::uint32_t fixed = 7384;
    SetTickCountForTesting(&fixed);
    EXPECT_EQ(TickCount(), 7384u);
    SetTickCountForTesting(nullptr);
}
