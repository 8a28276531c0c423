// The vector overloads of pzSerialize whose elements line up in columns through the
// number formatter, and the colour overloads.
#include "base/pzSerialize.h"

#include "base/pzStreamStringOut.h"
#include "settings/pzSettingsFormatNumber.h"
#include "values/pzColor.h"
#include "values/pzFormatNumberNEW.h"

namespace Trelvin {

namespace {

// One formatter for the whole vector, measured over every element, so that all lines align.
template <typename Number, typename Measured>
std::vector<pzString> columnTexts(const std::vector<Number>& values) {
    const pzSettingsFormatNumber settings;
    pzFormatNumberNEW formatter(settings);
    // Converting the whole vector first gives the formatter Measured values throughout. Measuring
    // has to finish before the first text is made, because a wide last element also decides the
    // width of the first line.
    std::vector<Measured> measured(values.begin(), values.end());
    formatter.findMaxFieldWidth(measured);
    std::vector<pzString> texts;
    for (Measured value : measured)
        texts.push_back(formatter.toFixedWidthString(value));
    return texts;
}

// The text of color.toString() comes first, then red, green, blue and alpha, with a space after
// each of the first three. The formatter is passed in, so every line of a vector shares its
// settings.
pzString colorLine(const pzColor& color, pzFormatNumberNEW& component) {
    pzString line = color.toString();
    line += component.toFixedWidthString(color.getRGBRed()) + pzString(L" ");
    line += component.toFixedWidthString(color.getRGBGreen()) + pzString(L" ");
    line += component.toFixedWidthString(color.getRGBBlue()) + pzString(L" ");
    line += component.toFixedWidthString(color.getAlpha());
    return line;
}

} // namespace

void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              const std::vector<pzColor>& values) const {
    const pzSettingsFormatNumber settings;
    pzFormatNumberNEW component(settings);
    // Nothing is measured here, unlike in columnTexts: the column width is fixed in advance. Three
    // integer digits hold components up to 999, and shorter ones are filled with blanks.
    component.setMaxNumOfIntDigits(3);
    component.setMaxNumOfFracDigits(0);
    component.setFillCharacter(pzString(L" "));
    std::vector<pzString> texts;
    for (const pzColor& color : values)
        texts.push_back(colorLine(color, component));
    addVectorLines(stream, type, name, texts);
}

void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              const std::vector<double>& values) const {
    addVectorLines(stream, type, name, columnTexts<double, double>(values));
}

void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              const std::vector<std::uint32_t>& values) const {
    // Measured stays unsigned, since a value above 2147483647 would turn negative as std::int32_t.
    addVectorLines(stream, type, name, columnTexts<std::uint32_t, std::uint32_t>(values));
}

void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              const std::vector<std::int32_t>& values) const {
    addVectorLines(stream, type, name, columnTexts<std::int32_t, std::int32_t>(values));
}

void pzSerialize::addVariable(pzStreamStringOut& stream, const pzString& type, const pzString& name,
                              const std::vector<std::int16_t>& values) const {
    // Widening to std::int32_t keeps every value and its sign, -32768 included, so the lines match
    // those of a 32-bit vector with the same numbers.
    addVectorLines(stream, type, name, columnTexts<std::int16_t, std::int32_t>(values));
}

} // namespace Trelvin
