/*
 * Checks a binary reader against small files whose bytes are spelled out in the tests. fileWith
 * writes the bytes and returns the path; a parser opened on it reads in sequence, so an expected
 * value depends on how far earlier reads moved the position. The second constructor argument picks
 * the byte order: false keeps the host's, true swaps it. A read past the end leaves a failure that
 * lasts until resetPointer or readAll clears it.
 */
#include "base/pzStreamParserBinary.h"
#include "base/pzString.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using Trelvin::pzStreamParserBinary;
using Trelvin::pzString;

namespace {

// The temporary stream dies at the end of its statement, which closes the file before a parser
// opens it.
pzString fileWith(const std::string& name, const std::string& bytes) {
    const auto path = pztest::scratchDir("parser") / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return pzString(path.string());
}

} // namespace

TEST(StreamParserBinary, ByteOrderFollowsTheSwitch) {
    const pzString path = fileWith("order.bin", std::string("\x12\x34\xFF\xFE\x01\x02\x03\x04", 8));
    pzStreamParserBinary host(path, false);   // this host is little-endian
    ASSERT_TRUE(host.isOpen());
    EXPECT_EQ(host.readUInt16(), 0x3412);
    // FF FE taken low byte first is 0xFEFF, and 65279 - 65536 = -257.
    EXPECT_EQ(host.readSInt16(), -257);
    EXPECT_EQ(host.readUInt32(), 0x04030201u);
    pzStreamParserBinary swapped(path, true);
    EXPECT_EQ(swapped.readUInt16(), 0x1234);
    EXPECT_EQ(swapped.readSInt16(), -2);
    EXPECT_EQ(swapped.readSInt32(), 0x01020304);
    EXPECT_TRUE(swapped.isGood());
}

TEST(StreamParserBinary, SignedAndFixedPointReads) {
    const pzString path = fileWith("fixed.bin",
        std::string("\xFF\xFF\xF4\x80\x00\x00\x01\x00\x00\x00\x02\x00\x05", 13));
    pzStreamParserBinary parser(path, true);   // big-endian data
    EXPECT_EQ(parser.readSInt8(), -1);
    parser.resetPointer();
    EXPECT_EQ(parser.readUInt8(), 255);
    // The signed 32-bit value is divided by 65536: FFF4 is -12 and 8000 adds a half. The third
    // value, 0002 0005, is 2 + 5/65536.
    EXPECT_EQ(parser.readFixed(), -11.5);     // FFF4 8000
    EXPECT_EQ(parser.readFixed(), 1.0);       // 0001 0000
    EXPECT_EQ(parser.readFixed(), 2.0000762939453125);
    EXPECT_TRUE(parser.isGood());
}

TEST(StreamParserBinary, Texts) {
    // The length 17 is given because a plain literal would end at its first zero byte.
    const pzString path = fileWith("texts.bin", std::string("ab\0c" "\0A\0B\0C" "\x03" "abc" "xyz", 17));
    pzStreamParserBinary parser(path, false);
    EXPECT_EQ(parser.readString(4).getWString(), L"ab");
    EXPECT_EQ(parser.readWString(6).getWString(), L"ABC");
    EXPECT_EQ(parser.readPString().getWString(), L"abc");
    // Only three bytes are left of the ten asked for; they still come back as text, whereas
    // readString below returns nothing when short.
    EXPECT_EQ(parser.readWString(10).getWString(), L"xyz");
    EXPECT_FALSE(parser.isGood());
    parser.resetPointer();
    parser.setPointerAbs(14);
    EXPECT_TRUE(parser.readString(4).isEmpty());   // fewer bytes than asked remain
    EXPECT_FALSE(parser.isGood());
    parser.resetPointer();
    EXPECT_TRUE(parser.readString(0xFFFFFFFFu).isEmpty());   // a wild length allocates nothing
    EXPECT_FALSE(parser.isGood());
}

TEST(StreamParserBinary, FailureLastsUntilReset) {
    const pzString path = fileWith("short.bin", "abcdef");
    pzStreamParserBinary parser(path, false);
    EXPECT_EQ(parser.getSize(), 6u);
    parser.setPointerRel(5);
    EXPECT_EQ(parser.readUInt8(), 'f');
    (void)parser.readUInt16();
    EXPECT_FALSE(parser.isGood());
    // A failed parser reports the largest 32-bit value as its size, and moving the pointer does
    // not clear the failure.
    EXPECT_EQ(parser.getSize(), 4294967295u);
    parser.setPointerAbs(0);
    EXPECT_FALSE(parser.isGood());
    parser.resetPointer();
    EXPECT_TRUE(parser.isGood());
    EXPECT_EQ(parser.readUInt8(), 'a');

    pzStreamParserBinary missing(pzString("/nonexistent/file.bin"), false);
    EXPECT_FALSE(missing.isOpen());
    EXPECT_FALSE(missing.isGood());
}

TEST(StreamParserBinary, WholeFilesAndBlocks) {
    const pzString path = fileWith("all.bin", "0123456789");
    pzStreamParserBinary parser(path, false);
    parser.setPointerAbs(4);
    std::vector<std::uint8_t> all;
    parser.readAll(all);
    EXPECT_EQ(std::string(all.begin(), all.end()), "0123456789");
    EXPECT_TRUE(parser.isGood());
    EXPECT_EQ(parser.readUInt8(), '4');   // the position is kept

    std::vector<std::uint8_t> block;
    // The third argument is the index of the first element to fill, so the vector grows to 2 + 4
    // and starts with two zeros.
    parser.readBlock(4, block, 2);
    EXPECT_EQ(block, (std::vector<std::uint8_t>{0, 0, '5', '6', '7', '8'}));
    // The vector is cut to 1 + 4 elements, which drops '8', and the one byte left goes to index 1.
    parser.readBlock(4, block, 1);   // reaches the end: the rest stays as it was
    EXPECT_FALSE(parser.isGood());
    EXPECT_EQ(block, (std::vector<std::uint8_t>{0, '9', '5', '6', '7'}));

    (void)parser.readUInt32();   // a failed parser still reads the whole file
    parser.readAll(all);
    EXPECT_EQ(all.size(), 10u);
    EXPECT_TRUE(parser.isGood());

    std::vector<std::uint16_t> units;
    parser.resetPointer();
    parser.readBlock(2, units, 1);
    ASSERT_EQ(units.size(), 3u);
    EXPECT_EQ(units[1], '0' | ('1' << 8));   // bytes in the host's order
}
