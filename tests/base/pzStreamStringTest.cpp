/*
 * Checks a byte stream that mixes formatted text with raw binary writes. Formatted insertions and
 * write calls share one buffer and one write position, and getSize is derived from that position,
 * not from the length of the content. The tests look at the exact bytes through getBuffer, since
 * getString stops at a zero byte.
 */
#include "base/pzStreamString.h"
#include "base/pzStreamStringOut.h"
#include "base/pzString.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <vector>

using Trelvin::pzStreamConstants;
using Trelvin::pzStreamString;
using Trelvin::pzString;

TEST(StreamString, SizeIsTheWritePositionPlusOne) {
    pzStreamString stream;
    EXPECT_EQ(stream.getSize(), 1u);
    EXPECT_TRUE(stream.getString().isEmpty());
    stream << "%PDF-";
    EXPECT_EQ(stream.getSize(), 6u);
    // An empty write succeeds even with a null pointer and leaves the position alone.
    EXPECT_TRUE(stream.write(nullptr, 0));
    EXPECT_TRUE(stream.write(std::vector<std::uint8_t>{}));
    EXPECT_EQ(stream.getSize(), 6u);
}

TEST(StreamString, FormattedAndRawInsertions) {
    pzStreamString stream;
    // An unsigned char goes in as the raw byte 0x0A, not as the number 10, and the euro sign,
    // which has no single-byte form, becomes a question mark.
    stream << static_cast<unsigned char>(0x0A) << std::int32_t{-12} << ' ' << std::uint32_t{7} << ' ' << 0.5
           << ' ' << pzString(L"a\x20AC") << std::endl;
    stream.setFieldWidth(10);
    stream.setFillCharacter('0');
    stream << std::uint32_t{1234} << ' ' << std::uint32_t{1234};
    stream.saveFlags();
    stream.setBase(pzStreamConstants::kHex);
    stream << ' ' << std::int32_t{-1};
    stream.restoreFlags();
    stream << ' ' << std::int32_t{255};
    EXPECT_EQ(stream.getBuffer()->str(), "\n-12 7 0.5 a?\n0000001234 1234 ffffffff 255");
}

TEST(StreamString, RawWritesKeepEveryByte) {
    pzStreamString stream;
    EXPECT_TRUE(stream.write("a\0b", 3));
    EXPECT_TRUE(stream.write(std::vector<std::uint8_t>{0xFF, 0x00, 'c'}));
    EXPECT_EQ(stream.getBuffer()->str(), std::string("a\0b\xFF\0c", 6));
    EXPECT_EQ(stream.getString().getWString(), L"a");   // the text form ends at the first zero byte

    pzStreamString source;
    source << "abc";
    pzStreamString target;
    target << "x";
    EXPECT_TRUE(target.write(source));
    EXPECT_EQ(target.getBuffer()->str(), "xabc");
    EXPECT_EQ(target.getSize(), 5u);
}

TEST(StreamString, SetStringOverwritesFromTheStart) {
    pzStreamString stream;
    stream.setString(pzString("abcdef"));
    // Six characters are stored, yet the size is 0 + 1, so it can't serve as the content's length
    // here.
    EXPECT_EQ(stream.getSize(), 1u);   // the write position is back at the first byte
    stream << "XY";
    EXPECT_EQ(stream.getString().getWString(), L"XYcdef");
    EXPECT_EQ(pzStreamString(pzString("t")).getString().getWString(), L"t");
    EXPECT_EQ(pzStreamString(std::int32_t{-3}).getString().getWString(), L"-3");
}

TEST(StreamString, BufferMovesBothPositionsAndWritesBlocks) {
    pzStreamString stream;
    stream << "0123456789";
    std::stringbuf* buffer = stream.getBuffer();
    EXPECT_EQ(buffer->sbumpc(), '0');
    // Both positions move to 4. Reading '4' advances only the read position, so AB still lands on
    // 4 and 5, and the write position ends at 6, which makes the size 7.
    buffer->pubseekpos(4, std::ios_base::in | std::ios_base::out);
    EXPECT_EQ(buffer->sbumpc(), '4');
    buffer->sputn("AB", 2);
    EXPECT_EQ(buffer->str(), "0123AB6789");
    EXPECT_EQ(stream.getSize(), 7u);
}
