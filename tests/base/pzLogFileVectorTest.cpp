/*
 * Compares the lines that reach the debug log with the expected text for plain, paired, character
 * and empty vectors. Writing comes after startDebugging(), and lines() then returns what was
 * logged.
 */
#include "base/pzLogFile.h"

#include "pzLogFileFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

TEST_F(LogFile, Vectors) {
    startDebugging();
    pzLogFile::write("bools:", std::vector<bool>{true, false});
    pzLogFile::write("empty:", std::vector<std::int32_t>{});
    pzLogFile::write("", std::vector<std::int32_t>{});
    // Rows stop at the shorter vector: three keys against five values give three rows, and an
    // empty second vector leaves only the title.
    pzLogFile::write("pair:", std::vector<std::wstring>{L"a", L"b", L"c"},
                     std::vector<std::wstring>{L"1", L"2", L"3", L"4", L"5"});
    pzLogFile::write("one empty:", std::vector<std::string>{"a"}, std::vector<std::string>{});
    pzLogFile::write("chars:", std::vector<char>{'a', 'b'});
    pzLogFile::write("", std::vector<unsigned char>{});
    EXPECT_EQ(lines(), (Lines{"bools:", "[0]  1", "[1]  0", "empty:[empty]", "[empty]", "pair:", "[0]  a   1",
                              "[1]  b   2", "[2]  c   3", "one empty:", "chars:", "<a b >", "<0x61 0x62 >", "<>",
                              "<>"}));
}

TEST_F(LogFile, NumberVectorsLineUpInAColumn) {
    startDebugging();
    std::vector<std::int32_t> values;
    for (std::int32_t i = 0; i < 12; ++i) {
        // The last value, -100, is four characters wide, so it sets the column width for the
        // eleven shorter ones before it.
        values.push_back(i == 11 ? -100 : i);
    }
    pzLogFile::write("v:", values);
    const Lines written = lines();
    ASSERT_EQ(written.size(), 13u);
    EXPECT_EQ(written[1], "[ 0]     0");
    EXPECT_EQ(written[11], "[10]    10");
    EXPECT_EQ(written[12], "[11]  -100");
}

