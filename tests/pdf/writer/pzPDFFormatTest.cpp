/*
 * Pins the text that pzPDFFormat produces for numbers, strings, arrays, dictionaries, filters and
 * hexadecimal streams. The functions are static and are compared with exact strings, because their
 * output goes into the document unchanged. Two tests use outside references: numbers are parsed
 * back under a comma locale, and Python's cp1252 codec supplies the character table.
 */
#include "pdf/pzPDFFormat.h"

#include "geometry/pzRect2D.h"
#include "pdf/pzPDFStream.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <locale>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using Trelvin::pzPDFFormat;
using Trelvin::pzPDFStream;

namespace {

// Below a million a number keeps six significant digits, so 12.3456789 becomes 12.3457; from a
// million on it has six fixed decimals. Small values also switch to fixed decimals instead of an
// exponent: 0.00001234 becomes 0.000012. Whatever rounds away, negative zero and NaN give a plain
// "0" without a sign.
TEST(PDFFormatTest, NumbersAreShortDecimalsWithoutExponent) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {400, "400"},
        {0.5, "0.5"},
        {-2.25, "-2.25"},
        {12.3456789, "12.3457"},
        {100000, "100000"},
        {999999, "999999"},
        {1000000, "1000000.000000"},
        {1234567, "1234567.000000"},
        {0.0001, "0.0001"},
        {0.00001234, "0.000012"},
        {0.000001, "0.000001"},
        {0.0000009, "0"},
        {-0.0000009, "0"},
        {0.0, "0"},
        {-0.0, "0"},
        {std::nan(""), "0"},
        {-1e20, "-100000000000000000000.000000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(pzPDFFormat::toString(c.value), c.text);
    }
}

TEST(PDFFormatTest, TheLargestNumbersStayPlainDigits) {
    const std::string text = pzPDFFormat::toString(1.7e308);
    // 1.7e308 has 309 digits before the point; the point and six decimals add 7. A short fixed
    // buffer would not hold this.
    EXPECT_EQ(text.size(), 309U + 7U);
    EXPECT_EQ(text.find_first_not_of("0123456789."), std::string::npos);
    EXPECT_EQ(pzPDFFormat::toString(std::numeric_limits<double>::infinity()), "0");
}

// Sets LC_NUMERIC to a locale whose decimal point is a comma: the system's de_DE.UTF-8, or one
// built for the test where the system has none installed; false where neither can be had.
bool useCommaLocale() {
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") == nullptr) {
        const std::filesystem::path folder = pztest::scratchDir("comma_locale");
        if (!pztest::run("localedef -i de_DE -f UTF-8 " +
                         pztest::shellQuote((folder / "de_DE.UTF-8").string()))
                 .ok())
            return false;
        const char* path = std::getenv("LOCPATH");
        // The old value is copied before setenv, which may invalidate the pointer from getenv.
        // After that the pointer is only tested for null, to tell an unset variable from an empty
        // one.
        const std::string before = path != nullptr ? path : "";
        setenv("LOCPATH", folder.c_str(), 1);
        // LOCPATH is needed only during this call, so it is restored right after, on success and
        // failure alike.
        const bool set = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
        if (path != nullptr)
            setenv("LOCPATH", before.c_str(), 1);
        else
            unsetenv("LOCPATH");
        if (!set)
            return false;
    }
    // The locale's name is not proof enough; the decimal point actually in force decides.
    return std::localeconv()->decimal_point[0] == ',';
}

TEST(PDFFormatTest, NumbersReadBackWithinSixDigitsWhateverTheLocale) {
    // A comma locale must not change the output: the numbers go into files.
    struct BackToC {
        // A destructor restores the locale on every way out, including a skip or a failed
        // assertion, so later tests do not run with a decimal comma.
        ~BackToC() { std::setlocale(LC_NUMERIC, "C"); }
    } backToC;
    if (!useCommaLocale())
        GTEST_SKIP() << "no locale with a decimal comma here, and none could be built";
    std::mt19937 random(7);
    std::uniform_real_distribution<double> exponent(-5.0, 9.0);
    for (int i = 0; i < 2000; ++i) {
        // Magnitudes run from 1e-5 to 1e9 with alternating signs, which covers both number formats
        // and the switch between them.
        const double value = std::pow(10.0, exponent(random)) * (i % 2 == 0 ? 1.0 : -1.0);
        const std::string text = pzPDFFormat::toString(value);
        SCOPED_TRACE(text);
        ASSERT_EQ(text.find_first_of("eE,"), std::string::npos);
        std::istringstream reading(text);
        // The reader must expect a point, whatever locale is set around it.
        reading.imbue(std::locale::classic());
        double back = 0;
        reading >> back;
        // The relative part is half a unit in the sixth significant digit, the absolute part half
        // a unit in the sixth decimal. For 12.3456789, written 12.3457, the error is 0.000021 and
        // about 0.000062 is allowed.
        EXPECT_LE(std::fabs(back - value), std::fabs(value) * 5e-6 + 5e-7);
    }
}

TEST(PDFFormatTest, StringsAndCodes) {
    EXPECT_EQ(pzPDFFormat::toHexCode(std::vector<std::uint8_t>{0x00, 0xAB}), "<00ab>");
    EXPECT_EQ(pzPDFFormat::toHexCode(std::vector<std::uint8_t>{}), "<>");
    EXPECT_EQ(pzPDFFormat::toHexCode(L"Ab"), "<4162>");
    EXPECT_EQ(pzPDFFormat::toHexCode(L"\u2022"), "<95>");
    EXPECT_EQ(pzPDFFormat::toHexCode(L"\u20AC\u0178\t\u00E9"), "<809F09e9>");
    // Characters without a Windows-1252 code keep one code each: '?'.
    EXPECT_EQ(pzPDFFormat::toHexCode(L"a\u4E2Db"), "<613f62>");
    // Parentheses and backslashes delimit or escape inside a PDF string, so each gets a backslash
    // in front.
    EXPECT_EQ(pzPDFFormat::toPDFString(L"a(b)c\\"), "(a\\(b\\)c\\\\)");
}

TEST(PDFFormatTest, EveryWinAnsiHighCodeMapsBackToItsCharacter) {
    // Independent oracle: Python's cp1252 codec.
    const pztest::RunResult table =
        pztest::runPython("for b in range(0x80, 0xa0):\n"
                          "    try: print('%x %x' % (b, ord(bytes([b]).decode('cp1252'))))\n"
                          "    except UnicodeDecodeError: pass\n");
    ASSERT_TRUE(table.ok()) << table.output;
    std::istringstream lines(table.output);
    int count = 0;
    unsigned code = 0;
    unsigned character = 0;
    while (lines >> std::hex >> code >> character) {
        SCOPED_TRACE(code);
        EXPECT_EQ(pzPDFFormat::toWinAnsiCode(static_cast<wchar_t>(character)), code);
        ++count;
    }
    // Of the 32 codes from 80 to 9f, cp1252 leaves five undefined. The count also catches a table
    // that was cut short or not read at all.
    EXPECT_EQ(count, 27);
}

TEST(PDFFormatTest, StreamsArraysAndFilters) {
    const std::vector<std::uint8_t> bytes = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    // The arguments are group size, bytes taken and starting offset: of every 4 bytes, 3 from
    // offset 0 give 00 01 02 and 04 05 06, and 1 from offset 3 gives 03 and 07. The ninth byte
    // belongs to no whole group and is left out.
    EXPECT_EQ(pzPDFFormat::toHexStream(bytes, 4, 3, 0), "stream\r\n000102040506\r\nendstream");
    EXPECT_EQ(pzPDFFormat::toHexStream(bytes, 4, 1, 3), "stream\r\n0307\r\nendstream");
    EXPECT_EQ(pzPDFFormat::toHexStream(std::vector<std::uint16_t>{0x12, 0xABCD}),
              "stream\r\n0012abcd\r\nendstream");
    EXPECT_EQ(pzPDFFormat::toArray(Trelvin::pzRect2D(0, 0, 400, 300)), "[0 0 400 300]");
    EXPECT_EQ(pzPDFFormat::toArray(std::vector<double>{}), "[]");
    EXPECT_EQ(pzPDFFormat::toArray(std::vector<double>{5, 2.5}), "[5 2.5]");
    // The map sorts by key, so 128 is written before 130 although it was listed second.
    EXPECT_EQ(
        pzPDFFormat::toArray(std::map<std::int32_t, std::string>{{130, "/quotesinglbase"}, {128, "/Euro"}}),
        "[128 /Euro 130 /quotesinglbase]");
    EXPECT_EQ(pzPDFFormat::toDictionary({}), "<< >>");
    EXPECT_EQ(pzPDFFormat::toDictionary({"/A 1", "/B 2"}), "<< /A 1 /B 2 >>");
    EXPECT_EQ(pzPDFFormat::toFilter(pzPDFStream::kFilterNone), "");
    EXPECT_EQ(pzPDFFormat::toFilter(pzPDFStream::kFilterFlate), " /Filter /FlateDecode");
    EXPECT_EQ(pzPDFFormat::toFilter(pzPDFStream::kFilterDCT), " /Filter /DCTDecode");
    // An unknown filter number adds no entry, just like kFilterNone.
    EXPECT_EQ(pzPDFFormat::toFilter(9), "");
}

} // namespace
