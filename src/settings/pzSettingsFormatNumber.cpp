/*
 * Builds the number format settings from the class defaults and writes them out as debug text. The
 * constructor copies the constants of the header into the members, so a new object and the listed
 * constants agree. serialize() hands two callbacks to pzSettingsSerialize::write(), one for the
 * constants and one for the members, and write() decides which of them run. Inside a callback
 * names and values are tied together only by index.
 */
#include "settings/pzSettingsFormatNumber.h"

#include "settings/pzSettingsSerialize.h"

namespace Trelvin {

pzSettingsFormatNumber::pzSettingsFormatNumber()
    : mFieldWidth(kDefaultFieldWidth),
      mDefaultNumberFormat(kDefaultNumberFormat),
      mFillCharacter(kDefaultFillCharacter),
      mDecimalPointCharacter(kDefaultDecimalPointCharacter),
      mThousandsSeparator(kDefaultThousandsSeparator),
      mThousandsGrouping(kDefaultThousandsGrouping) {}

pzSettingsFormatNumber::pzSettingsFormatNumber(const pzSettingsFormatNumber& other) = default;

pzSettingsFormatNumber& pzSettingsFormatNumber::operator=(const pzSettingsFormatNumber& other) = default;

pzSettingsFormatNumber::~pzSettingsFormatNumber() = default;

// The first callback captures nothing because it reads static constants only; the second needs
// this for the current member values. Both run before write() returns.
pzString pzSettingsFormatNumber::serialize(std::int32_t target, std::int32_t what, std::int32_t depth,
                                           std::int32_t level, const pzString& path) const {
    return pzSettingsSerialize::write(
        target, what, depth, level, path, "pzSettingsFormatNumber.cpp",
        [](const pzSerialize& out, pzStreamStringOut& stream) {
            // The brackets count towards the padded width: the longest name here has 31
            // characters, so kDefaultFieldWidth with 18 gets 13 trailing blanks.
            const auto names = pzSettingsSerialize::padded(
                {L"kDefaultFieldWidth", L"kDefaultNumberFormat[]", L"kDefaultFillCharacter[]",
                 L"kDefaultDecimalPointCharacter[]", L"kDefaultThousandsSeparator[]", L"kDefaultThousandsGrouping[]"});
            const pzString text(L"wchar_t");
            // The field width is the one number in the group, hence its own type label; the other
            // five share the text label.
            out.addConstant(stream, pzString(L"long"), names[0], kDefaultFieldWidth);
            out.addConstant(stream, text, names[1], kDefaultNumberFormat);
            out.addConstant(stream, text, names[2], kDefaultFillCharacter);
            out.addConstant(stream, text, names[3], kDefaultDecimalPointCharacter);
            out.addConstant(stream, text, names[4], kDefaultThousandsSeparator);
            out.addConstant(stream, text, names[5], kDefaultThousandsGrouping);
        },
        [this](const pzSerialize& out, pzStreamStringOut& stream) {
            // Padded separately from the constants, here to the 22 characters of
            // mDecimalPointCharacter. A new member needs its name and its addVariable() call at
            // the same position.
            const auto names = pzSettingsSerialize::padded({L"mFieldWidth", L"mDefaultNumberFormat", L"mFillCharacter",
                                                            L"mDecimalPointCharacter", L"mThousandsSeparator",
                                                            L"mThousandsGrouping"});
            const pzString text(L"pzString");
            out.addVariable(stream, pzString(L"long"), names[0], mFieldWidth);
            out.addVariable(stream, text, names[1], mDefaultNumberFormat);
            out.addVariable(stream, text, names[2], mFillCharacter);
            out.addVariable(stream, text, names[3], mDecimalPointCharacter);
            out.addVariable(stream, text, names[4], mThousandsSeparator);
            out.addVariable(stream, text, names[5], mThousandsGrouping);
        });
}

} // namespace Trelvin
