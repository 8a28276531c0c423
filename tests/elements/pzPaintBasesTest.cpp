/*
 * Checks the one-bit pattern cells and the RGB texture paints through their public getters,
 * comparisons and error reports. Cells are read with getData, turned into hex text and held
 * against a fixed table, while textures are checked for size, repeatability and difference from
 * one another. Failing calls run through a helper that turns the exception into a code and a text,
 * so that a bad index can be checked like a normal value. User-defined data goes through the same
 * getters, which shows how sizes are derived when no catalogue entry supplies them.
 */
#include "elements/paints/pzPatternBitmap.h"
#include "elements/paints/pzTexturePaint.h"

#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace Trelvin;

namespace {
// The expected cell of every predefined one-bit pattern, rows 0 to 7 as hex digits.
const char* const kExpectedRows[64] = {
        "FFFFFFFFFFFFFFFF", "0000000000000000", "8000000008000000", "8000080080000800", 
        "0011004400110044", "8822882288228822", "55AA55AA55AA55AA", "77DD77DD77DD77DD", 
        "55FF55FF55FF55FF", "55FFBBFF55FFEEFF", "77FF55FF77FF55FF", "77FFDDFF77FFDDFF", 
        "7FFFF7FF7FFFF7FF", "FFFFFFEEFFFFFFEE", "7FFFFFFFF7FFFFFF", "FFFFFFFFFFFFFFFE", 
        "1122448811224488", "CC993366CC993366", "EEDDBB77EEDDBB77", "7CF8F1E3C78F1F3E", 
        "FCF9F3E7CF9F3F7E", "FEFDFBF7EFDFBF7F", "0000FFFFFFFFFFFF", "00FFFFFFFFFFFFFF", 
        "8844221188442211", "663399CC663399CC", "77BBDDEE77BBDDEE", "1F8FC7E3F1F87C3E", 
        "3F9FCFE7F3F9FC7E", "7FBFDFEFF7FBFDFE", "3F3F3F3F3F3F3F3F", "7F7F7F7F7F7F7F7F", 
        "0055005500550055", "1B1B1B1B1B1B1B1B", "000000FFFF00FFFF", "5555555555555555", 
        "00FF00FF00FF00FF", "00FFFFFF00FFFFFF", "7777777777777777", "007F7F7F7F7F7F7F", 
        "B130031BB8C00C8D", "9FF9C94E7EE7E49C", "DFFBBFFDEF7FF7FE", "6F9FF9F66F9FF9F6", 
        "77EBDDBE77FF55FF", "DFAF77777777FAFD", "55FF7FFF77FF7FFF", "DFBF7FFFF7FBFDFF", 
        "0F0F0F0FF0F0F0F0", "FF888888FF888888", "0077777700777777", "55BB55EE55BB55EE", 
        "7DBBD7EFD7BB7DFE", "7F7FBEC1F7F7EB1C", "7EBDDBE7EFDFBF7F", "BF5FFFFFFBF5FFFF", 
        "8876707088670707", "0E07933970E0C99C", "40FF40404F4F4F4F", "007F7F7F00F7F7F7", 
        "EFDFAB5500FDFBF7", "FFF7EBD5AAD5EBF7", "AA5FBFBFAAF5FBFB", "7DBBC6BB7DFEFEFE",
};

// Writes two uppercase digits per byte without separators, so an 8-row cell becomes 16 characters
// in row order and an empty list gives empty text.
std::string hexOf(const std::vector<std::uint8_t>& bytes)
{
    std::string text;
    // Two hex digits and the terminating null fill this exactly.
    char buffer[3];
    for (std::uint8_t b : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02X", b);
        text += buffer;
    }
    return text;
}

// The code and detail text of the runtime exception a call throws; code 0 when none.
std::pair<std::int32_t, std::string> thrown(const std::function<void()>& call)
{
    // Only pzExceptionRuntime is turned into a result; an exception of another type passes through
    // and fails the calling test. A call that does not throw yields empty text, so a comparison
    // with a detail such as "-1" fails then too.
    try {
        call();
    } catch (const pzExceptionRuntime& e) {
        return {e.getErrorCode(), e.getAddlInfo().getString()};
    }
    return {0, ""};
}
} // namespace

TEST(PatternBitmap, PredefinedCellsAndNames)
{
    // The loop bound comes from the class, the expected cells from the table above, so both must
    // grow together or the lookup runs past the 64 entries.
    for (std::int32_t i = 0; i < pzPatternBitmap::kNumOfPredefinedPatterns; ++i) {
        SCOPED_TRACE(i);
        const pzPatternBitmap pattern(i);
        // The list starts longer than a cell and filled with another value. Leftover bytes would
        // lengthen the hex text beyond 16 digits, so the comparison also proves that getData
        // replaces both size and contents.
        std::vector<std::uint8_t> rows(20, 0xAB);
        pattern.getData(rows);
        EXPECT_EQ(hexOf(rows), kExpectedRows[i]);
        EXPECT_EQ(pattern.getWidth(), 8);
        EXPECT_EQ(pattern.getHeight(), 8);
        EXPECT_EQ(pattern.getNumOfElements(), 8);
        EXPECT_EQ(pattern.getElement(7), rows[7]);
        EXPECT_TRUE(pattern.hasPaint());
        EXPECT_EQ(pattern.getClassID(), 4);
        EXPECT_EQ(pattern.getDescription().getWString(), L"");
        // The size reported here is 8, the number of row bytes, and not the 16 digits that hexOf
        // writes for the same cell.
        EXPECT_EQ(pattern.getBitmapDataAsHexString().getSize(), 8u);
    }
    EXPECT_EQ(pzPatternBitmap(0).getName().getWString(), L"Transparent");
    EXPECT_EQ(pzPatternBitmap(1).getName().getWString(), L"Black");
    EXPECT_EQ(pzPatternBitmap(63).getName().getWString(), L"Pattern 63");
    EXPECT_EQ(pzPatternBitmap::kBitsPerComponent, 1);
}

TEST(PatternBitmap, BadIndexesThrow)
{
    // Valid catalogue indexes run from 0 to 63, so 64 is the first one refused. For a bad
    // catalogue index the detail text is the index alone.
    EXPECT_EQ(thrown([] { pzPatternBitmap p(64); }).first, pzErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(thrown([] { pzPatternBitmap p(-1); }).second, "-1");
    EXPECT_EQ(thrown([] { (void)pzPatternBitmap(2).getElement(8); }).first, pzErrorConstants::kIndexOutOfRange);
    // With three rows the last valid element is 2. The detail for a bad element holds two numbers,
    // unlike the single one for a bad catalogue index.
    const pzPatternBitmap user(pzPatternBitmapData(std::vector<std::uint8_t>{1, 2, 3}), pzString(L"u"), pzString());
    EXPECT_EQ(thrown([&user] { (void)user.getElement(3); }).second, "3 3");
    EXPECT_EQ(thrown([] { (void)pzPatternBitmapData().getWidth(70); }).first, pzErrorConstants::kIndexOutOfRange);
}

TEST(PatternBitmap, UserDefinedCellsAndEquality)
{
    // Both sides of a user-defined cell follow the number of bytes given, so three bytes make it 3
    // by 3 and not 8 by 8.
    const pzPatternBitmap user(pzPatternBitmapData(std::vector<std::uint8_t>{1, 2, 3}), pzString(L"mine"),
                               pzString(L"three rows"));
    EXPECT_EQ(user.getWidth(), 3);
    EXPECT_EQ(user.getHeight(), 3);
    EXPECT_EQ(user.getDataSize(), 3);
    EXPECT_EQ(user.getName().getWString(), L"mine");
    EXPECT_EQ(user.getDescription().getWString(), L"three rows");

    struct Case { const char* what; pzPatternBitmapData data; const char* rows; };
    // A 0 in the list, or the character 0 in the text, sets a bit, and the other values used here
    // clear it. The sequence repeats over the cell: 1, 0 gives the bits 01010101, which is 55 in
    // every row. Empty text has nothing to repeat and leaves all bits clear.
    const Case cases[] = {
        {"single 0 cell", pzPatternBitmapData(std::vector<std::int32_t>{0}), "FFFFFFFFFFFFFFFF"},
        {"1, 0 repeated", pzPatternBitmapData(std::vector<std::int32_t>{1, 0}), "5555555555555555"},
        {"text 0", pzPatternBitmapData(pzString(L"0")), "FFFFFFFFFFFFFFFF"},
        {"empty text", pzPatternBitmapData(pzString(L"")), "0000000000000000"},
        {"text x0", pzPatternBitmapData(pzString(L"x0")), "5555555555555555"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const pzPatternBitmap p(c.data, pzPatternBitmapInfo());
        std::vector<std::uint8_t> rows;
        p.getData(rows);
        EXPECT_EQ(hexOf(rows), c.rows);
    }

    EXPECT_EQ(pzPatternBitmap(5), pzPatternBitmap(5));
    EXPECT_NE(pzPatternBitmap(5), pzPatternBitmap(6));
    // The cell of pattern 6 is read out and wrapped as user data. The bits are the same, yet the
    // result must not equal the catalogue pattern, so equality looks at more than the cell.
    std::vector<std::uint8_t> gray;
    pzPatternBitmap(6).getData(gray);
    EXPECT_NE(pzPatternBitmap(pzPatternBitmapData(gray), pzPatternBitmapInfo()), pzPatternBitmap(6));
    // The target starts as a catalogue pattern, so the assignment has to replace that choice as
    // well as the data and the texts.
    pzPatternBitmap copy(7);
    copy = user;
    EXPECT_EQ(copy, user);
}

TEST(TexturePaint, PredefinedTexturesAreDistinctFullSizeAndStable)
{
    // A set drops duplicates, so its final size of 64 shows that no two textures share the same
    // pixels.
    std::set<std::vector<std::uint8_t>> seen;
    for (std::int32_t i = 0; i < pzTexturePaint::kNumOfPredefinedTextures; ++i) {
        SCOPED_TRACE(i);
        const pzTexturePaint texture(i);
        // 20000 bytes are more than the 64 * 64 * 3 = 12288 a texture needs, so getData must
        // shrink the list and overwrite the filler.
        std::vector<std::uint8_t> pixels(20000, 1);
        texture.getData(pixels);
        ASSERT_EQ(pixels.size(), 12288u);
        std::vector<std::uint8_t> again;
        texture.getData(again);
        EXPECT_EQ(again, pixels);   // made afresh, the same every time
        seen.insert(pixels);
    }
    EXPECT_EQ(seen.size(), 64u);

    const pzTexturePaint t(0);
    EXPECT_EQ(t.getWidth(), 64);
    EXPECT_EQ(t.getHeight(), 64);
    EXPECT_EQ(t.getBitsPerComponent(), 8);
    EXPECT_EQ(t.getBitsPerPixel(), 24);
    // Three bytes per pixel give 64 * 3 = 192 per row, and 64 such rows give the data size of
    // 12288.
    EXPECT_EQ(t.getBytesPerRow(), 192);
    EXPECT_EQ(t.getDataSize(), 12288);
    EXPECT_EQ(t.getName().getWString(), L"");
    EXPECT_EQ(t.getClassID(), 7);
    EXPECT_TRUE(t.hasPaint());
}

TEST(TexturePaint, PredefinedTexturesHoldSeveralColours)
{
    // A pattern, not a plain fill.
    for (std::int32_t i = 0; i < pzTexturePaint::kNumOfPredefinedTextures; ++i) {
        SCOPED_TRACE(i);
        std::vector<std::uint8_t> p;
        pzTexturePaint(i).getData(p);
        std::set<std::uint32_t> colours;
        // Each step packs three bytes into one number, so 1, 2, 3 becomes 0x010203. Testing k + 2
        // rather than subtracting from the size avoids unsigned wrap-around on an empty list.
        for (std::size_t k = 0; k + 2 < p.size(); k += 3)
            colours.insert((std::uint32_t{p[k]} << 16) | (std::uint32_t{p[k + 1]} << 8) | p[k + 2]);
        EXPECT_GE(colours.size(), 2u);
    }
}

TEST(TexturePaint, UserTexturesAndIndexes)
{
    // The side is derived from the byte count: 768 / 3 = 256 pixels, which is 16 by 16, with 16 *
    // 3 = 48 bytes per row.
    const pzTexturePaint user(pzTexturePaintData(std::vector<std::uint8_t>(768, 9)), pzString(L"n"), pzString(L"d"));
    EXPECT_EQ(user.getWidth(), 16);
    EXPECT_EQ(user.getHeight(), 16);
    EXPECT_EQ(user.getBytesPerRow(), 48);
    EXPECT_EQ(user.getName().getWString(), L"n");
    EXPECT_EQ(user.getDescription().getWString(), L"d");
    // 800 bytes are too few for 17 by 17, which needs 867, so the side is rounded down to 16.
    EXPECT_EQ(pzTexturePaint(pzTexturePaintData(std::vector<std::uint8_t>(800, 9)), pzTexturePaintInfo()).getWidth(),
              16);

    EXPECT_EQ(thrown([] { pzTexturePaint t(64); }).first, pzErrorConstants::kIndexOutOfRange);
    EXPECT_EQ(thrown([] { pzTexturePaint t(-1); }).second, "-1");
    EXPECT_NO_THROW(pzTexturePaint(63));

    std::vector<std::uint8_t> decoded;
    pzTexturePaint(3).getData(decoded);
    EXPECT_EQ(pzTexturePaint(3), pzTexturePaint(3));
    EXPECT_NE(pzTexturePaint(pzTexturePaintData(decoded), pzTexturePaintInfo()), pzTexturePaint(3));
}

TEST(PaintBases, BasePartsAlwaysCompareEqual)
{
    const pzPatternBitmap a(2), b(3);
    // Patterns 2 and 3 differ, but their base parts hold nothing that tells them apart. A derived
    // comparison therefore has to compare its own data.
    EXPECT_TRUE(static_cast<const pzPatternABC&>(a) == static_cast<const pzPatternABC&>(b));
    // The qualified name bypasses virtual dispatch and runs the base version. Its third argument
    // decides the result here: 0 gives empty text, 1 does not.
    EXPECT_EQ(a.pzPatternABC::serialize(2, 3, 0, 0, pzString()).getWString(), L"");
    EXPECT_FALSE(a.pzPatternABC::serialize(2, 3, 1, 0, pzString()).getWString().empty());
    EXPECT_EQ(a.serialize(2, 3, 0, 0, pzString()).getWString(), L"");
}
