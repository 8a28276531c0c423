#include "values/pzNumberText.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <random>
#include <sstream>
#include <string>
#include <vector>

// The plain conversions and the fixed and exponent forms checked against Python's own
// printf-style formatting and exact decimal arithmetic, over a few thousand random values.

namespace {

namespace text = Trelvin::pzNumberText;

// Random values over many magnitudes, with exact halves and whole numbers mixed in, so
// that ties, carries into a new digit and tiny negatives all occur.
std::vector<double> randomValues(std::size_t count) {
    std::mt19937_64 engine(20240305);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-12, 12);
    std::uniform_int_distribution<int> kind(0, 9);
    std::uniform_int_distribution<int> small(-100000, 100000);
    std::vector<double> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double sign = (i % 2 == 0) ? 1.0 : -1.0;
        switch (kind(engine)) {
        case 0: values.push_back(small(engine) / 8.0); break;      // exact binary ties
        case 1: values.push_back(static_cast<double>(small(engine))); break;
        case 2: values.push_back(sign * 9.9999 * std::pow(10.0, exponent(engine))); break;   // carries
        default: values.push_back(sign * mantissa(engine) * std::pow(10.0, exponent(engine))); break;
        }
    }
    return values;
}

std::string shortest(double v) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    return std::string(buffer.data(), result.ptr);
}

std::wstring widen(const std::string& s) { return std::wstring(s.begin(), s.end()); }

// One line per value: %.9g, then %.{d}f for d = 0..4 (with the point kept and no minus on
// a zero), then the exponent form with d = 1..4 decimals built from the value's exact
// decimal expansion, then the value rounded half away from zero to a whole number
// (exactly, without a 32-bit cap). A mantissa that is an exact tie gives "*": our mantissa comes from a
// division, so its side of the tie is not defined.
std::vector<std::string> pythonLines(const std::vector<double>& values) {
    std::ostringstream code;
    code << "from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP\n"
            "def fixedform(v, d):\n"
            "    t = '%.*f' % (d, v)\n"
            "    if d == 0: t += '.'\n"
            "    if t.startswith('-') and set(t[1:]) <= set('0.'): t = t[1:]\n"
            "    return t\n"
            "def expform(v, d):\n"
            "    x = Decimal(v)\n"
            "    e = x.adjusted() if x != 0 else 0\n"
            "    exact = x.scaleb(-e)\n"
            "    if (exact.scaleb(d) % 1).copy_abs() == Decimal('0.5'): return '*'\n"
            "    m = exact.quantize(Decimal(1).scaleb(-d), rounding=ROUND_HALF_EVEN)\n"
            "    t = format(m, 'f')\n"
            "    if t.startswith('-') and set(t[1:]) <= set('0.'): t = t[1:]\n"
            "    return t + 'e' + ('-' if e < 0 else '+') + '%02d' % abs(e)\n"
            "values = [";
    for (const double v : values)
        code << shortest(v) << ",";
    code << "]\n"
            "for v in values:\n"
            "    whole = str(int(Decimal(v).quantize(Decimal(1), rounding=ROUND_HALF_UP)))\n"
            "    print(' '.join(['%.9g' % v] + [fixedform(v, d) for d in range(5)] + [expform(v, d) for d in range(1, 5)] + [whole]))\n";
    const pztest::RunResult result = pztest::runPython(code.str());
    EXPECT_TRUE(result.ok()) << result.output;
    std::vector<std::string> lines;
    std::istringstream stream(result.output);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

TEST(NumberTextOracle, AgreesWithPythonFormatting) {
    const std::vector<double> values = randomValues(3000);
    const std::vector<std::string> lines = pythonLines(values);
    ASSERT_EQ(lines.size(), values.size());
    const text::Style style;
    int mismatches = 0;
    for (std::size_t i = 0; i < values.size() && mismatches < 10; ++i) {
        const double v = values[i];
        std::vector<std::wstring> ours{text::general(v, 9)};
        for (int d = 0; d < 5; ++d)
            ours.push_back(text::realForm(v, d));
        for (int d = 1; d < 5; ++d)
            ours.push_back(text::exponentialForm(v, d, L'e', false, style));
        ours.push_back(text::integerForm(v, 0));
        std::wstring joined;
        std::wistringstream expected(widen(lines[i]));
        for (const std::wstring& t : ours) {
            std::wstring token;
            expected >> token;
            joined += (joined.empty() ? L"" : L" ") + (token == L"*" ? token : t);
        }
        if (joined != widen(lines[i])) {
            ++mismatches;
            ADD_FAILURE() << "value " << shortest(v) << "\n ours:   " << std::string(joined.begin(), joined.end())
                          << "\n python: " << lines[i];
        }
    }
}

// Worked values of the two rounding rules: the forms that show decimals round the exact
// binary value (a true tie goes to the even digit, 0.15 is a little less than a tie), the
// integer form rounds half away from zero.
TEST(NumberTextOracle, FixedFormRoundsTheBinaryValueAndIntegerFormHalfAway) {
    struct Case { double value; std::int32_t decimals; const wchar_t* fixed; };
    const Case cases[] = {
        {0.125, 2, L"0.12"}, {0.375, 2, L"0.38"}, {-0.125, 2, L"-0.12"},
        {2.5, 0, L"2."}, {3.5, 0, L"4."}, {0.15, 1, L"0.1"}, {0.25, 1, L"0.2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(text::realForm(c.value, c.decimals), c.fixed);
    }
    EXPECT_EQ(text::integerForm(2.5, 0), L"3");
    EXPECT_EQ(text::integerForm(-2.5, 0), L"-3");
    EXPECT_EQ(text::integerForm(0.5, 0), L"1");
}
