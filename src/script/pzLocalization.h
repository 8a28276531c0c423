#pragma once

#include <cstdint>
#include <string>

// Language ids passed in by the host side, and the text-table index of each: tables keep
// English at index 0 and German at index 1; every other language reads the English texts.
class pzLocalization {
public:
    pzLocalization() = delete;

    static constexpr std::int16_t kLanguageIDEnglishUS = 1;
    static constexpr std::int16_t kLanguageIDGerman = 2;
    static constexpr std::int16_t kLanguageIDJapanese = 3;
    static constexpr std::int16_t kLanguageIDSpanish = 4;
    static constexpr std::int16_t kLanguageIDFrench = 5;
    static constexpr std::int16_t kLanguageIDChinese = 6;

    static constexpr std::int16_t kLanguageIndexEnglishUS = 0;
    static constexpr std::int16_t kLanguageIndexGerman = 1;
    static constexpr std::int16_t kLanguageIndexJapanese = 0;
    static constexpr std::int16_t kLanguageIndexSpanish = 0;
    static constexpr std::int16_t kLanguageIndexFrench = 0;
    static constexpr std::int16_t kLanguageIndexChinese = 0;

    static const std::wstring kClassName;

    static constexpr std::int16_t getLanguageIndex(std::int16_t languageID) {
        return languageID == kLanguageIDGerman ? kLanguageIndexGerman : kLanguageIndexEnglishUS;
    }

    static void dump();
};
