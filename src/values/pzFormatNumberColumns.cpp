/*
 * Lays numbers out in columns of equal width. A measurement copies the current counts into a local
 * Column, lets measureColumn update it and stores it back as the last step. Printing reads the
 * same counts, so a list is measured before its elements are printed.
 */
#include "values/pzFormatNumber.h"

#include "values/pzNumberText.h"

namespace text = Trelvin::pzNumberText;

namespace {

// Significant digits of measured floats: the stream default, enough for single precision.
constexpr std::int32_t kFloatDigits = 6;
// Significant digits of measured and printed doubles.
constexpr std::int32_t kDoubleDigits = 15;

} // namespace

void pzFormatNumber::findMaxFieldWidth(const std::vector<std::int16_t>& values) {
    text::Column measured = column();
    text::measureColumn(text::integerTexts(values), measured);
    takeColumn(measured);
}

void pzFormatNumber::findMaxFieldWidth(const std::vector<std::int32_t>& values) {
    text::Column measured = column();
    text::measureColumn(text::integerTexts(values), measured);
    takeColumn(measured);
}

void pzFormatNumber::findMaxFieldWidth(const std::vector<float>& values) {
    text::Column measured = column();
    // Widening 0.1f gives 0.10000000149..., which would take 15 fraction digits at double
    // precision. Six significant digits measure it as 0.1.
    text::measureColumn(std::vector<double>(values.begin(), values.end()), kFloatDigits, measured);
    takeColumn(measured);
}

void pzFormatNumber::findMaxFieldWidth(const std::vector<double>& values) {
    text::Column measured = column();
    text::measureColumn(values, kDoubleDigits, measured);
    takeColumn(measured);
}

std::wstring pzFormatNumber::toFixedWidthString(std::int16_t value) {
    // The cast selects the 32-bit overload; without it the method would call itself without end.
    return toFixedWidthString(static_cast<std::int32_t>(value));
}

std::wstring pzFormatNumber::toFixedWidthString(std::int32_t value) {
    return text::fixedWidthInteger(std::to_wstring(value), column());
}

std::wstring pzFormatNumber::toFixedWidthString(float value) {
    return toFixedWidthString(static_cast<double>(value));
}

std::wstring pzFormatNumber::toFixedWidthString(double value) { return text::fixedWidthText(value, column()); }
