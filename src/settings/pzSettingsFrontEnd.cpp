/*
 * Sets up the front end record and writes it out as debug text. A new record has an empty
 * directory and language 0 until the setters are called. serialize() passes one callback for the
 * language constants and one for the two members to the shared frame in pzSettingsSerialize.
 */
#include "settings/pzSettingsFrontEnd.h"

#include "settings/pzSettingsSerialize.h"

namespace Trelvin {

// 0 matches none of the kLanguageID constants, which run from 1 to 6, so it marks a language that
// has not been set.
pzSettingsFrontEnd::pzSettingsFrontEnd() : mLanguageID(0) {}

pzSettingsFrontEnd::pzSettingsFrontEnd(const pzSettingsFrontEnd& other) = default;

pzSettingsFrontEnd& pzSettingsFrontEnd::operator=(const pzSettingsFrontEnd& other) = default;

pzSettingsFrontEnd::~pzSettingsFrontEnd() = default;

pzString pzSettingsFrontEnd::serialize(std::int32_t target, std::int32_t what, std::int32_t depth,
                                       std::int32_t level, const pzString& path) const {
    return pzSettingsSerialize::write(
        target, what, depth, level, path, "pzSettingsFrontEnd.cpp",
        [](const pzSerialize& out, pzStreamStringOut& stream) {
            const auto names = pzSettingsSerialize::padded({L"kLanguageIDEnglish", L"kLanguageIDGerman",
                                                            L"kLanguageIDJapanese", L"kLanguageIDSpanish",
                                                            L"kLanguageIDFrench", L"kLanguageIDChinese"});
            // Must keep the order and the length of the names above, since the loop runs over
            // names.size() and reads values at the same index.
            const std::int32_t values[] = {kLanguageIDEnglish, kLanguageIDGerman, kLanguageIDJapanese,
                                           kLanguageIDSpanish, kLanguageIDFrench, kLanguageIDChinese};
            for (std::size_t i = 0; i < names.size(); ++i) {
                out.addConstant(stream, pzString(L"long"), names[i], values[i]);
            }
        },
        [this](const pzSerialize& out, pzStreamStringOut& stream) {
            // Padded to the 16 characters of mParentDirectory, so mLanguageID gets 5 blanks.
            const auto names = pzSettingsSerialize::padded({L"mParentDirectory", L"mLanguageID"});
            out.addVariable(stream, pzString(L"std::wstring"), names[0], mParentDirectory);
            out.addVariable(stream, pzString(L"long"), names[1], mLanguageID);
        });
}

} // namespace Trelvin
