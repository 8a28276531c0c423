/*
 * Checks the four numeric value classes along the path a value takes: a text is checked for
 * syntax, then for the range of the type, then stored, narrowed to other types and written out
 * again. Codes report the outcome of the checks, and a rejected text leaves the stored number
 * alone. A value can also carry a formatter and an error. Both belong to that value, travel with a
 * copy and are cleared by a null argument to setFormat.
 */
#include "values/pzDouble.h"
#include "values/pzFloat.h"
#include "values/pzFormatDateTime.h"
#include "values/pzFormatNumber.h"
#include "values/pzLong.h"
#include "values/pzShort.h"

#include "errors/pzError.h"
#include "settings/pzFormatSettings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {
// Cuts each wide character down to one byte, which is enough for the plain texts shown in traces.
std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }
}

TEST(ScalarSyntax, IntegerTexts) {
    struct Case { const wchar_t* text; std::int16_t code; };
    // Code 0 means accepted. A sign and leading zeros are allowed, but a fraction or an exponent
    // is rejected even where the number would be whole, as in 3.0 and 1e3.
    const Case cases[] = {
        {L"0", 0}, {L"-32768", 0}, {L"+7", 0}, {L"007", 0},
        {L"", 1140}, {L"+", 1140}, {L"5-", 1140}, {L"1 2", 1140}, {L"3.0", 1140}, {L"--5", 1140}, {L"1e3", 1140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.text));
        EXPECT_EQ(pzShort::verifySyntax(c.text), c.code);
        EXPECT_EQ(pzLong::verifySyntax(c.text), c.code);
    }
}

TEST(ScalarSyntax, FixedPointAndRealTexts) {
    struct Case { const wchar_t* text; std::int16_t floatCode, doubleCode; };
    // At least one digit is needed, before or after the point. The two types differ in the
    // exponent alone, which pzDouble accepts and pzFloat rejects. An exponent needs digits of its
    // own and takes no point.
    const Case cases[] = {
        {L"5", 0, 0},       {L"-5", 0, 0},       {L"+5.", 0, 0},      {L".5", 0, 0},      {L"-.5", 0, 0},
        {L"5.25", 0, 0},    {L"+.5", 0, 0},      {L"", 1140, 1140},   {L"-", 1140, 1140}, {L".", 1140, 1140},
        {L"5-", 1140, 1140}, {L"--5", 1140, 1140}, {L"1.2.3", 1140, 1140}, {L"1,5", 1140, 1140},
        {L"5e3", 1140, 0},  {L"1e5", 1140, 0},   {L"-1.5E-3", 1140, 0}, {L".5e+2", 1140, 0},
        {L"e5", 1140, 1140}, {L"1e", 1140, 1140}, {L"1e5.0", 1140, 1140}, {L"1e--5", 1140, 1140},
        {L"-.-5", 1140, 1140}, {L"1.5.2", 1140, 1140}, {L".-5", 1140, 1140}, {L"1e+", 1140, 1140},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(narrow(c.text));
        EXPECT_EQ(pzFloat::verifySyntax(c.text), c.floatCode);
        EXPECT_EQ(pzDouble::verifySyntax(c.text), c.doubleCode);
    }
    // This looks at the characters one by one and not at their order, so an empty text passes here
    // although verifySyntax rejects it.
    EXPECT_TRUE(pzDouble::verifyCharacters(L""));
    EXPECT_TRUE(pzDouble::verifyCharacters(L"-1.5e+3"));
    EXPECT_FALSE(pzDouble::verifyCharacters(L"1,5"));
}

TEST(ScalarValue, SetValueFromTextChecksSyntaxAndTheTypesRange) {
    pzFloat f;
    // One comma is taken as the decimal point, although verifySyntax itself rejects commas. A
    // second comma makes the text invalid.
    EXPECT_EQ(f.setValue(std::wstring(L"2,5")), pzError::kNoError);
    EXPECT_FLOAT_EQ(f.getValue(), 2.5f);
    EXPECT_EQ(f.setValue(std::wstring(L"2,5e1")), pzError::kValueError);
    EXPECT_FLOAT_EQ(f.getValue(), 2.5f);   // unchanged

    pzDouble d;
    EXPECT_EQ(d.setValue(std::wstring(L"2,5e1")), pzError::kNoError);
    EXPECT_DOUBLE_EQ(d.getValue(), 25.0);
    EXPECT_EQ(d.setValue(std::wstring(L"1,000,5")), pzError::kValueError);

    pzShort s(std::int16_t{9});
    // A number too large for the type is refused and not cut to the limit, so the 9 stays.
    EXPECT_EQ(s.setValue(std::wstring(L"40000")), pzError::kOutOfRange);
    EXPECT_EQ(s.getValue(), 9);
    EXPECT_EQ(s.setValue(std::wstring(L"-32768")), pzError::kNoError);
    EXPECT_EQ(s.getValue(), -32768);
    pzLong l;
    EXPECT_EQ(l.setValue(std::wstring(L"2147483648")), pzError::kOutOfRange);
    EXPECT_EQ(l.setValue(std::wstring(L"-2147483648")), pzError::kNoError);
    // Written as a difference because 2147483648 does not fit into an int, so negating it would
    // not give an int constant.
    EXPECT_EQ(l.getValue(), -2147483647 - 1);
    // A 1 with 40 zeros is 1e40, above the largest float of about 3.4e38. For double, 1e400
    // exceeds about 1.8e308.
    EXPECT_EQ(f.setValue(std::wstring(L"1" + std::wstring(40, L'0'))), pzError::kOutOfRange);
    EXPECT_EQ(d.setValue(std::wstring(L"1e400")), pzError::kOutOfRange);
    EXPECT_EQ(d.setValue(std::wstring(L"1e-400")), pzError::kNoError);   // underflow is a tiny number, not an error
}

TEST(ScalarValue, RangeChecksIncludeBothBounds) {
    EXPECT_EQ(pzLong::verifyRange(5, 5, 10), pzError::kNoError);
    EXPECT_EQ(pzLong::verifyRange(10, 5, 10), pzError::kNoError);
    EXPECT_EQ(pzLong::verifyRange(4, 5, 10), pzError::kOutOfRange);
    EXPECT_EQ(pzDouble::verifyRange(10.000001, 5, 10), pzError::kOutOfRange);
    // The member form takes only the bounds and tests the stored number, here 7.5 against a lower
    // bound of 7.6.
    EXPECT_EQ(pzFloat(7.5f).verifyRange(7.6, 8.0), pzError::kOutOfRange);
    EXPECT_EQ(pzFloat(7.5f).verifyRange(7.5, 8.0), pzError::kNoError);
    EXPECT_EQ(pzShort(std::int16_t{3}).verifyRange(-3, 3), pzError::kNoError);
}

TEST(ScalarValue, ConversionsNarrowAsDocumented) {
    // toShort keeps the low 16 bits: 65537 - 65536 = 1 and 40000 - 65536 = -25536. The float
    // 70000.5 first loses its fraction and then becomes 70000 - 65536 = 4464.
    EXPECT_EQ(pzLong(65537).toShort(), 1);
    EXPECT_EQ(pzLong(40000).toShort(), -25536);
    EXPECT_EQ(pzDouble(-2.7).toLong(), -2);
    EXPECT_EQ(pzFloat(70000.5f).toShort(), 4464);
    // toLong stops at the nearest limit instead of wrapping, and a value that is not a number
    // gives the minimum.
    EXPECT_EQ(pzDouble(1e12).toLong(), 2147483647);
    EXPECT_EQ(pzDouble(-1e12).toLong(), -2147483647 - 1);
    EXPECT_EQ(pzDouble(std::nan("")).toLong(), -2147483647 - 1);
    // A float has 24 significant bits, so 2^24 + 1 cannot be held and rounds to 2^24.
    EXPECT_FLOAT_EQ(pzLong(16777217).toFloat(), 16777216.0f);
    EXPECT_TRUE(pzFloat::isInteger(2.0f));
    // An excess of 1e-11 above a whole number is tolerated, while the same distance below one is
    // not.
    EXPECT_TRUE(pzDouble::isInteger(2.00000000001));
    EXPECT_FALSE(pzDouble(2.99999999999).isInteger());
    EXPECT_FALSE(pzDouble(-2.5).isInteger());
}

TEST(ScalarValue, NthFormsAnswerOnlyIndexZero) {
    const pzDouble d(2.5);
    EXPECT_EQ(d.toStringNth(0), L"2.5");
    // An index other than 0, including a negative one, gives an empty text or a zero and raises no
    // error.
    EXPECT_EQ(d.toStringNth(1), L"");
    EXPECT_EQ(d.toDoubleNth(3), 0.0);
    EXPECT_EQ(d.toLongNth(0), d.toLong());
    EXPECT_EQ(d.toShortNth(-1), 0);
    EXPECT_EQ(d.getNumOfItems(), 1);
    EXPECT_EQ(d.getID(), pzPrimitive::kDouble);
    EXPECT_EQ(pzShort().getID(), pzPrimitive::kShort);
    EXPECT_EQ(pzLong().getID(), pzPrimitive::kLong);
    EXPECT_EQ(pzFloat().getID(), pzPrimitive::kFloat);
}

TEST(ScalarValue, PlainTextsUseSixSignificantDigits) {
    struct Case { double value; const wchar_t* text; };
    // Six digits are kept, so 1234567 is rounded to 1.23457e+06. The exponent form begins below
    // 0.0001 and where more than six digits would stand before the point.
    const Case cases[] = {{0.1, L"0.1"}, {1234567.0, L"1.23457e+06"}, {0.0001, L"0.0001"},
                          {0.00001, L"1e-05"}, {100.0, L"100"}, {-0.5, L"-0.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(pzDouble(c.value).toString(), c.text);
    }
    // Six digits also hide the rounding error of the float.
    EXPECT_EQ(pzFloat(0.1f).toString(), L"0.1");
    EXPECT_EQ(pzShort(std::int16_t{-7}).toString(), L"-7");
}

TEST(TypedValueBase, DefaultsHaveNoFormatAndNoError) {
    const pzShort s;
    EXPECT_FALSE(s.isError());
    EXPECT_FALSE(s.hasFormat());
    EXPECT_EQ(s.getFormat(), nullptr);
    // The error object exists even without an error, so isError() has to be asked and not the
    // pointer.
    ASSERT_NE(s.getError(), nullptr);
    EXPECT_EQ(s.getValue(), 0);
}

TEST(TypedValueBase, FormatsAreHeldAsPrivateCopies) {
    pzFormatSettings settings;
    // The text outside the bars is copied literally, and f2 asks for two decimals, so 5 becomes
    // <5.00>.
    auto format = std::make_unique<pzFormatNumber>(settings, L"<|f2|>");
    pzShort s(std::int16_t{5});
    s.setFormat(format.get());
    format.reset();   // the value keeps its own copy
    ASSERT_TRUE(s.hasFormat());
    EXPECT_EQ(s.toString(), L"<5.00>");

    s.setError(pzError::kOutOfRange);
    // The copy is taken while value, formatter and error are all set, so the checks below show
    // that the later reset of the source does not reach it.
    const pzShort copy(s);
    s.setFormat(nullptr);   // resets the source completely
    EXPECT_EQ(s.getValue(), 0);
    EXPECT_FALSE(s.hasFormat());
    EXPECT_FALSE(s.isError());
    EXPECT_EQ(s.toString(), L"0");
    EXPECT_EQ(copy.toString(), L"<5.00>");
    ASSERT_NE(copy.getError(), nullptr);
    EXPECT_EQ(copy.getError()->getErrorCode(), pzError::kOutOfRange);
}

TEST(TypedValueBase, SecondNumberFormatReplacesTheFirstAndRejectsStayWithTheFormatter) {
    pzFormatSettings settings;
    pzDouble d(1.5);
    d.setNumberFormat(settings, L"|f1|");
    // Had the second format been stacked on the first, the text would still show traces of f1.
    d.setNumberFormat(settings, L"[|f3|]");
    EXPECT_EQ(d.toString(), L"[1.500]");
    d.setNumberFormat(settings, L"a|f2");   // the closing bar is missing
    EXPECT_FALSE(d.isError());
    // The broken formatter is installed all the same and holds the error, so a caller has to ask
    // the formatter and not the value.
    ASSERT_NE(d.getFormat(), nullptr);
    EXPECT_TRUE(d.getFormat()->isError());
}

TEST(TypedValueBase, FormattersOfOtherKindsChangeNothing) {
    class pzFormatOther : public pzFormatNumber {
    public:
        // In C++ terms this is still a number formatter. That it is ignored below shows that
        // setFormat goes by the reported kind and not by the class.
        std::int16_t getID() const override { return pzFormat::kUnknown; }
    };
    pzFormatSettings settings;
    pzLong l(3);
    l.setNumberFormat(settings, L"|f1|");
    const pzFormatOther other;
    l.setFormat(&other);
    EXPECT_EQ(l.toString(), L"3.0");

    const pzFormatDateTime dateFormat(&settings);
    l.setFormat(&dateFormat);   // the kind of the value does not restrict the formatter
    ASSERT_NE(l.getFormat(), nullptr);
    // The number formatter set before has been replaced.
    EXPECT_EQ(l.getFormat()->getID(), pzFormat::kDateTime);
}

TEST(ScalarValue, SetCopiesTheNumberOnly) {
    pzFormatSettings settings;
    pzLong target(1);
    target.setNumberFormat(settings, L"|f1|");
    const pzLong source(42);
    target.set(&source);
    EXPECT_EQ(target.getValue(), 42);
    EXPECT_EQ(target.toString(), L"42.0");   // its own formatter stays
    // Null resets more than the number: the formatter goes too, whereas a real source leaves it in
    // place.
    target.set(nullptr);
    EXPECT_EQ(target.getValue(), 0);
    EXPECT_FALSE(target.hasFormat());
    const pzLong fromPointer(&source);
    EXPECT_EQ(fromPointer.getValue(), 42);
}

TEST(ScalarValue, ToValueReadsTheLeadingNumber) {
    // toValue returns a bare number without any code, so 40000 becomes 32767 here where setValue
    // would report an error.
    EXPECT_EQ(pzShort::toValue(L"12"), 12);
    EXPECT_EQ(pzLong::toValue(L"-2147483648"), -2147483647 - 1);
    EXPECT_DOUBLE_EQ(pzDouble::toValue(L"1.5e3"), 1500.0);
    EXPECT_FLOAT_EQ(pzFloat::toValue(L"-.25"), -0.25f);
    EXPECT_EQ(pzShort::toValue(L"40000"), 32767);   // beyond the type: the nearest limit
}
