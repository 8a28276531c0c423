/*
 * Checks how numbers, characters and strings turn into text in a wide output stream with
 * adjustable notation, precision, base, width and fill. Most tests send several insertions into
 * one stream and compare the joined text, so a setting made early shows up in what follows. The
 * last test instead writes random doubles to a file, lets a Python script format them and compares
 * the two results line by line.
 */
#include "base/pzStreamStringOut.h"
#include "base/pzString.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cmath>
#include <cstring>
#include <fstream>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <vector>

using Trelvin::pzStreamConstants;
using Trelvin::pzStreamStringOut;
using Trelvin::pzString;

namespace {

// A fresh stream for each value keeps the default notation and precision in force.
std::wstring written(double value) {
    pzStreamStringOut out;
    out << value;
    return out.getString().getWString();
}

} // namespace

TEST(StreamStringOut, GeneralNotationDefaults) {
    struct Case { double value; const wchar_t* text; };
    // The default is six significant digits without trailing zeros. Exponent form starts when the
    // decimal exponent is below -4 or reaches the precision: 100000 has exponent 5 and stays
    // plain, 1000000 has 6 and becomes 1e+06.
    const Case cases[] = {
        {0.0, L"0"}, {1.0, L"1"}, {0.5, L"0.5"}, {123.456789, L"123.457"}, {12345.678, L"12345.7"},
        {100000.0, L"100000"}, {1000000.0, L"1e+06"}, {1234567.0, L"1.23457e+06"},
        {0.0001, L"0.0001"}, {0.00001, L"1e-05"}, {-2.5, L"-2.5"}, {-0.0, L"-0"}, {1e21, L"1e+21"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        EXPECT_EQ(written(c.value), c.text);
    }
}

TEST(StreamStringOut, FixedAndScientificNotation) {
    pzStreamStringOut out;
    out.setNotation(pzStreamConstants::kFixed);
    out << 1234567.0 << L' ' << 0.00001;
    // In fixed and scientific notation the precision counts digits after the point, so 123.456789
    // gives 123.46 here, where the general notation would give 1.2e+02.
    out.setPrecision(2);
    out << L' ' << 123.456789 << L' ' << 2.0;
    out.setNotation(pzStreamConstants::kScientific);
    out.setPrecision(6);
    out << L' ' << 123.456789;
    out.setNotation(99);   // ignored
    out << L' ' << 1.0;
    EXPECT_EQ(out.getString().getWString(), L"1234567.000000 0.000010 123.46 2.00 1.234568e+02 1.000000e+00");
}

TEST(StreamStringOut, SavedFlagsReturnToGeneralNotation) {
    pzStreamStringOut out;
    out.saveFlags();
    out.setNotation(pzStreamConstants::kFixed);
    out << 0.00001;
    out.restoreFlags();
    out << 0.00001;
    // The two results stand side by side without a separator: 0.000010 in fixed notation, then
    // 1e-05 once the saved flags are back.
    EXPECT_EQ(out.getString().getWString(), L"0.0000101e-05");

    pzStreamStringOut empty;
    empty.setBase(pzStreamConstants::kHex);
    // Restoring replaces the hexadecimal setting as well; had it stayed, -12 would print as
    // fffffff4.
    empty.restoreFlags();   // never saved: the empty flag set still prints decimal and general
    empty << std::int32_t{-12} << L' ' << 0.5;
    EXPECT_EQ(empty.getString().getWString(), L"-12 0.5");
}

TEST(StreamStringOut, IntegerBasesAndBytes) {
    pzStreamStringOut out;
    out.setBase(pzStreamConstants::kHex);
    // A negative number in base 16 shows its 32-bit two's complement pattern, and an unsigned char
    // goes in as a number, so 65 further down prints as 65 and not as A.
    out << std::int32_t{255} << L' ' << std::int32_t{-1} << L' ' << static_cast<unsigned char>(10);
    out.setBase(pzStreamConstants::kOct);
    out << L' ' << std::uint32_t{8};
    out.setBase(7);   // ignored
    out << L' ' << std::uint32_t{8};
    out.setBase(pzStreamConstants::kDec);
    out << L' ' << static_cast<unsigned char>(65) << L' ' << std::int32_t{-7};
    EXPECT_EQ(out.getString().getWString(), L"ff ffffffff a 10 10 65 -7");
}

TEST(StreamStringOut, FieldWidthLastsOneInsertion) {
    pzStreamStringOut out;
    out.setFieldWidth(5);
    // The width is used up by 42, so 7 follows directly after the padded "   42".
    out << std::int32_t{42} << std::int32_t{7};
    EXPECT_EQ(out.getString().getWString(), L"   427");

    pzStreamStringOut padded;
    padded.setFillCharacter('0');
    padded.setFieldWidth(4);
    padded << std::int32_t{7};
    padded.setFieldWidth(4);
    // The fill goes before the sign, which gives 00-7 and not -007; the whole text is 0007, 00-7,
    // 0ab and the newline.
    padded << std::int32_t{-7};
    padded.setFieldWidth(3);
    padded << pzString("ab") << std::endl;
    EXPECT_EQ(padded.getString().getWString(), L"000700-70ab\n");
}

TEST(StreamStringOut, ContentAndWritePosition) {
    pzStreamStringOut out;
    EXPECT_EQ(out.getSize(), 0u);
    EXPECT_TRUE(out.getString().isEmpty());
    // setString leaves the write position at the start, so XY replaces ab. The next seven
    // characters begin at position 2, cover cdef and extend the text to nine.
    out.setString(pzString("abcdef"));
    EXPECT_EQ(out.getSize(), 6u);
    out << "XY";
    EXPECT_EQ(out.getString().getWString(), L"XYcdef");
    out << "1234567";
    EXPECT_EQ(out.getString().getWString(), L"XY1234567");
    out << L"\x20AC";
    EXPECT_EQ(out.getSize(), 10u);   // wide characters, not bytes

    EXPECT_EQ(pzStreamStringOut(std::int32_t{-3}).getString().getWString(), L"-3");
    EXPECT_EQ(pzStreamStringOut(0.25).getString().getWString(), L"0.25");
    EXPECT_EQ(pzStreamStringOut(pzString("t")).getString().getWString(), L"t");
}

// The general notation is an external format (SVG numbers): compare it with an independent
// printf-style formatter over random doubles of every magnitude and over every precision.
TEST(StreamStringOut, GeneralNotationMatchesPythonFormatting) {
    // The fixed seed repeats the same engine sequence in each run, so a mismatch can be
    // reproduced.
    std::mt19937_64 random(20261213);
    std::ostringstream bits;
    std::vector<double> values;
    std::vector<int> precisions;
    std::uniform_int_distribution<int> precision(0, 17);
    std::uniform_int_distribution<int> kind(0, 2);
    std::uniform_real_distribution<double> mantissa(-10.0, 10.0);
    std::uniform_int_distribution<int> decade(-30, 30);
    for (int i = 0; i < 3000; ++i) {
        double value;
        if (kind(random) == 0) {   // raw bit patterns reach subnormals and huge values
            std::uint64_t pattern = random();
            std::memcpy(&value, &pattern, sizeof value);
            // Infinities and NaN are replaced by zero, which keeps the comparison to finite
            // numbers.
            if (!std::isfinite(value))
                value = 0.0;
        } else {
            value = mantissa(random) * std::pow(10.0, decade(random));
        }
        values.push_back(value);
        // The first half tests the default precision of 6, the rest 0 to 17. Seventeen significant
        // digits are enough to tell any two doubles apart, and %g treats precision 0 as 1.
        precisions.push_back(i < 1500 ? 6 : precision(random));
        std::uint64_t pattern;
        std::memcpy(&pattern, &value, sizeof value);
        // The bit pattern travels as a decimal integer, because a printed double could be rounded
        // before Python sees it.
        bits << pattern << ' ' << precisions.back() << '\n';
    }
    const auto dir = pztest::scratchDir("stream_general");
    const auto input = dir / "values.txt";
    {
        // The enclosing block ends the stream's life, so the data is on disk before the script
        // opens the file.
        std::ofstream file(input);
        file << bits.str();
    }
    // The script packs the integer back into eight bytes, reads them as a double and prints one
    // line per value in input order; the loop below pairs results by that order alone.
    const auto result = pztest::runPython(
        "import struct\n"
        "for line in open('" + input.string() + "'):\n"
        "    b, p = line.split()\n"
        "    v = struct.unpack('<d', struct.pack('<Q', int(b)))[0]\n"
        "    print('%.*g' % (int(p), v))\n");
    ASSERT_TRUE(result.ok()) << result.output;
    std::istringstream expected(result.output);
    for (std::size_t i = 0; i < values.size(); ++i) {
        std::string line;
        ASSERT_TRUE(std::getline(expected, line));
        pzStreamStringOut out;
        out.setPrecision(static_cast<std::uint32_t>(precisions[i]));
        out << values[i];
        ASSERT_EQ(out.getString().getString(), line) << "value " << values[i] << " precision " << precisions[i];
    }
}
