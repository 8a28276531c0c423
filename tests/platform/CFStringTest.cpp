/*
 * Checks the string calls and the byte uppercasing against literal expected text. Each string a
 * test creates successfully is read back whole through unitsOf, so length and content are compared
 * in one step, and the test then releases it. Refused input is expected as a null result, which
 * leaves nothing to release.
 */
#include "macos/CFString.h"
#include "macos/TextUtils.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::u16string unitsOf(CFStringRef string) {
    std::u16string units(static_cast<std::size_t>(CFStringGetLength(string)), u'\0');
    std::vector<UniChar> buffer(units.size());
    CFStringGetCharacters(string, CFRangeMake(0, CFStringGetLength(string)), buffer.data());
    return std::u16string(buffer.begin(), buffer.end());
}

} // namespace

TEST(CFString, DecodesUtf8IntoUtf16Units) {
    // Seven bytes become four units: 'a', C3 A9 as U+00E9, and the last four bytes as U+1F600,
    // which takes the surrogate pair D83D DE00.
    const UInt8 bytes[] = {'a', 0xC3, 0xA9, 0xF0, 0x9F, 0x98, 0x80};
    CFStringRef string = CFStringCreateWithBytes(kCFAllocatorDefault, bytes, 7, kCFStringEncodingUTF8, false);
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(unitsOf(string), u"a\u00E9\U0001F600");
    EXPECT_EQ(CFStringGetCharacterAtIndex(string, 1), 0xE9);
    CFRelease(string);
}

TEST(CFString, RejectsMalformedUtf8) {
    const std::vector<std::vector<UInt8>> malformed = {
        {0xC3},                    // cut short
        {0xC0, 0x80},              // overlong
        {0xE0, 0x80, 0x80},        // overlong
        {0xF4, 0x90, 0x80, 0x80},  // beyond U+10FFFF
        {0x80},                    // continuation without a lead
        {0xC3, 0x41},              // lead without continuation
    };
    for (const auto& bytes : malformed)
        EXPECT_EQ(CFStringCreateWithBytes(kCFAllocatorDefault, bytes.data(), static_cast<CFIndex>(bytes.size()),
                                          kCFStringEncodingUTF8, false),
                  nullptr);
}

TEST(CFString, PascalStringsInTheSystemEncoding) {
    // The first byte counts the three that follow. 0xFC cannot occur in UTF-8, so getting U+00FC
    // shows that the system encoding is read one byte at a time.
    const unsigned char text[] = {3, 'a', 0xFC, 'z'};
    CFStringRef string = CFStringCreateWithPascalString(kCFAllocatorDefault, text, CFStringGetSystemEncoding());
    ASSERT_NE(string, nullptr);
    EXPECT_EQ(unitsOf(string), u"a\u00FCz");
    CFRelease(string);
    EXPECT_EQ(CFStringCreateWithPascalString(kCFAllocatorDefault, text, 0x0600), nullptr);   // not a known encoding
    CFRelease(nullptr);
}

TEST(TextUtils, UppercasesLatin1Bytes) {
    // Only E9 changes among the high bytes, by 0x20 to C9. F7 is the division sign, and DF and FF
    // have no capital within Latin-1, so they must stay.
    std::string text = "ab\xE9\xF7\xDF\xFFz";
    UppercaseText(text.data(), static_cast<SInt16>(text.size()), smCurrentScript);
    EXPECT_EQ(text, "AB\xC9\xF7\xDF\xFFZ");
}
