/*
 * Measures lists of numbers and prints single values to the measured width. The digit counts of
 * the object carry the result from one step to the other, so measuring comes first. Integers
 * travel as text and doubles as values with a fixed number of significant digits.
 */
#include "values/pzFormatNumberNEW.h"

#include "values/pzNumberText.h"

namespace Trelvin {

namespace {

// Significant digits of the numbers in an aligned column.
constexpr std::int32_t kColumnDigits = 15;

} // namespace

pzString pzFormatNumberNEW::toFixedWidthString(double value) {
    return pzString(pzNumberText::fixedWidthText(value, column()));
}

pzString pzFormatNumberNEW::toFixedWidthString(std::int32_t value) {
    return pzString(pzNumberText::fixedWidthInteger(std::to_wstring(value), column()));
}

// Unsigned values need their own overload: 4000000000 passed as std::int32_t would print as
// -294967296.
pzString pzFormatNumberNEW::toFixedWidthString(std::uint32_t value) {
    return pzString(pzNumberText::fixedWidthInteger(std::to_wstring(value), column()));
}

void pzFormatNumberNEW::findMaxFieldWidth(const std::vector<double>& values) {
    pzNumberText::Column measured = column();
    pzNumberText::measureColumn(values, kColumnDigits, measured);
    takeColumn(measured);
}

void pzFormatNumberNEW::findMaxFieldWidth(const std::vector<std::int32_t>& values) {
    // The measurement works on a local copy, so the members change only in takeColumn.
    pzNumberText::Column measured = column();
    pzNumberText::measureColumn(pzNumberText::integerTexts(values), measured);
    takeColumn(measured);
}

void pzFormatNumberNEW::findMaxFieldWidth(const std::vector<std::uint32_t>& values) {
    pzNumberText::Column measured = column();
    pzNumberText::measureColumn(pzNumberText::integerTexts(values), measured);
    takeColumn(measured);
}

} // namespace Trelvin
