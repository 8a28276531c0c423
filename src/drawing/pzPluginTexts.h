#pragma once

#include <cstdint>

// The plug-in's own texts by number, the same in both plug-in libraries: its options text
// (1), the prototypes of its functions 0, 1 and 2 (102, 103, 104: the name, "(", the
// parameters, ")"), its name (128) and its configuration text (129). Each library keeps them
// where its platform looks for a library's texts.

// The text of the number; null when the library has none of that number.
inline const char16_t* pzPluginText(std::uint32_t number) {
    struct Entry {
        std::uint32_t number;
        const char16_t* text;
    };
    static constexpr Entry kTexts[] = {
        {1, u"Kestrum 1.0.0 draws charts and pictures from chart scripts."},
        {128, u"Kestrum"},
        {129, u"KSTM 1.0.0"},
        {102, u"pzTV_GetVersion(selector)"},
        {103, u"pzTV_DrawChart(script; options)"},
        {104, u"pzTV_GetMouse(pattern)"},
    };
    for (const Entry& entry : kTexts)
        if (entry.number == number)
            return entry.text;
    return nullptr;
}

// The host asks for text 131 and gets text 1; every other id is the text's number.
inline std::uint32_t pzMapStringID(std::uint32_t id) {
    return id == 131 ? 1 : id;
}
