#include "values/pzStringArray.h"
#include "values/pzStringOLD.h"

#include "errors/pzError.h"
#include "settings/pzFormatSettings.h"
#include "values/pzFormat.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(StringValue, NumbersAreReadFromTheStartOfTheText) {
    const pzStringOLD weight(L"42.5kg");
    EXPECT_DOUBLE_EQ(weight.toDouble(), 42.5);
    EXPECT_EQ(weight.toLong(), 42);
    EXPECT_EQ(pzStringOLD(L"  12abc").toShort(), 12);
    EXPECT_EQ(pzStringOLD(L"abc").toLong(), 0);
    EXPECT_EQ(pzStringOLD(L"99999").toShort(), 32767);
    EXPECT_EQ(weight.toStringNth(0), L"42.5kg");
    EXPECT_EQ(weight.toStringNth(1), L"");
    EXPECT_EQ(weight.toDoubleNth(1), 0.0);
    EXPECT_EQ(weight.getID(), pzPrimitive::kString);
    EXPECT_EQ(weight.getNumOfItems(), 1);
}

TEST(StringValue, EqualityWithAndWithoutTheEncodingTag) {
    const pzStringOLD utf8(L"abc", pzStringOLD::kUTF8Encoding);
    const pzStringOLD unicode(L"abc");
    EXPECT_FALSE(utf8.isEqual(&unicode));
    EXPECT_TRUE(utf8.isEqual(std::wstring(L"abc")));
    EXPECT_TRUE(utf8.isEqual(L"abc"));
    EXPECT_FALSE(utf8.isEqual(static_cast<const pzStringOLD*>(nullptr)));
    EXPECT_TRUE(unicode.isEqual(&unicode));
}

TEST(StringValue, SettersCopiesAndDefaults) {
    pzStringOLD s;
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.getEncoding(), pzStringOLD::kDefaultEncoding);
    s.setString(static_cast<const wchar_t*>(nullptr));
    EXPECT_EQ(s.getString(), L"");
    s.setString(L"a\rb\r");
    EXPECT_EQ(s.getNumOfLines(), 2);
    unsigned char pascalText[] = {3, 'x', 'y', 'z'};
    s.setString(pascalText);
    EXPECT_EQ(s.getString(), L"xyz");
    s.setEncoding(pzStringOLD::kASCIIEncoding);
    const pzStringOLD copy(s);
    EXPECT_TRUE(copy.isEqual(&s));
    s.setDefaults();
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.getEncoding(), pzStringOLD::kDefaultEncoding);
    EXPECT_EQ(copy.getString(), L"xyz");
}

TEST(StringArray, SplittingSkipsEmptyPiecesAndAppends) {
    pzStringArray a;
    std::int32_t result[2] = {9, 9};
    EXPECT_TRUE(a.addStrings(L"red, green,,blue", L", ", result));
    EXPECT_EQ(result[0], 0);
    EXPECT_EQ(result[1], -1);
    EXPECT_EQ(a.getNumOfStrings(), 3);
    EXPECT_EQ(a.toString(), L"red green blue");
    EXPECT_TRUE(a.addStrings(L"", L',', result));
    EXPECT_EQ(a.getNumOfStrings(), 3);
    EXPECT_EQ(a.addStrings(L"cyan", L','), pzError::kNoError);
    EXPECT_EQ(a.getNthString(3), L"cyan");
    EXPECT_TRUE(a.addStrings(L"one \"two three\"", L" \"", result));
    EXPECT_EQ(a.getNthString(5), L"two three");
}

TEST(StringArray, LengthChecksNameTheFirstOffender) {
    const pzStringArray a(std::vector<std::wstring>{L"ab", L"abcdef", L""});
    std::int32_t result[2];
    EXPECT_FALSE(a.verifyLength(1, 5, result));
    EXPECT_EQ(result[0], 1120);
    EXPECT_EQ(result[1], 1);
    EXPECT_EQ(a.verifyLength(0, 6), pzError::kNoError);
    EXPECT_EQ(a.verifyLength(1, 6), pzError::kOutOfRange);
    EXPECT_TRUE(pzStringArray().verifyLength(1, 5, result));
    EXPECT_EQ(result[0], 0);
    EXPECT_EQ(result[1], -1);
}

TEST(StringArray, AccessAndConversions) {
    const pzStringArray a(std::vector<std::wstring>{L"12", L"b c", L"2.5"});
    EXPECT_EQ(a.getNthString(-1), L"");
    EXPECT_EQ(a.getNthString(3), L"");
    EXPECT_EQ(a.toLong(), 12);
    EXPECT_EQ(a.toDoubleNth(2), 2.5);
    EXPECT_EQ(a.toLongNth(5), 0);
    EXPECT_EQ(a.toStringNth(1), L"b c");
    EXPECT_EQ(pzStringArray().toLong(), 0);
    EXPECT_EQ(pzStringArray().toString(), L"");
    EXPECT_EQ(a.getID(), pzPrimitive::kStringArray);
    const std::wstring texts[] = {L"x", L"y", L"z"};
    EXPECT_EQ(pzStringArray(2, texts).toString(), L"x y");
}

TEST(StringArray, SetTakesTheOthersStringsAndFormatter) {
    pzFormatSettings settings;
    auto other = std::make_unique<pzStringArray>(std::vector<std::wstring>{L"p", L"q"});
    other->setNumberFormat(settings, L"|f1|");
    pzStringArray target(std::vector<std::wstring>{L"old"});
    target.set(other.get());
    other.reset();
    EXPECT_EQ(target.toString(), L"p q");
    ASSERT_TRUE(target.hasFormat());
    EXPECT_EQ(target.getFormat()->getID(), pzFormat::kNumber);
    target.set(nullptr);
    EXPECT_EQ(target.getNumOfStrings(), 0);
    EXPECT_FALSE(target.hasFormat());
}
