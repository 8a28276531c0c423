#include "plugin/pzPluginStrings.h"

#include <string>

namespace {

struct StringEntry {
    const char* key;
    const char16_t* text;
};

// The table "KSTM_FM_Plugin". Prototypes: the name, "(", the parameters, ")".
constexpr StringEntry kStringTable[] = {
    {"KSTM_FM_Plugin 1", u"Kestrum 1.0.0 draws charts and pictures from chart scripts."},
    {"KSTM_FM_Plugin 128", u"Kestrum"},
    {"KSTM_FM_Plugin 129", u"KSTM 1.0.0"},
    {"KSTM_FM_Plugin 102", u"pzTV_GetVersion(selector)"},
    {"KSTM_FM_Plugin 103", u"pzTV_DrawChart(script; options)"},
    {"KSTM_FM_Plugin 104", u"pzTV_GetMouse(pattern)"},
};

const char16_t* lookUp(const std::string& key) {
    for (const StringEntry& entry : kStringTable)
        if (key == entry.key)
            return entry.text;
    return nullptr;
}

// A loaded text is at most this long, terminator included.
constexpr std::int32_t kLocalBufferSize = 1024;

} // namespace

std::uint32_t pzMapStringID(std::uint32_t id) {
    return id == 131 ? 1 : id;
}

std::int32_t Sub_OSXLoadString(std::uint32_t n, std::uint16_t* buffer, std::int32_t size) {
    if (!buffer || size < 2)
        return 0;
    const char16_t* text = lookUp("KSTM_FM_Plugin " + std::to_string(n));
    if (!text)
        return 0;
    const std::u16string units(text);
    const auto length = static_cast<std::int32_t>(units.size());
    if (length >= size - 1)
        return 0;
    for (std::int32_t i = 0; i < length; ++i)
        buffer[i] = units[static_cast<std::size_t>(i)];
    buffer[length] = 0;
    return length;
}

void Do_GetString(std::uint32_t n, fmx::TextAutoPtr& text, bool nameOnly) {
    std::uint16_t buffer[kLocalBufferSize] = {0};
    Sub_OSXLoadString(pzMapStringID(n), buffer, kLocalBufferSize);
    std::u16string units;
    for (const std::uint16_t* c = buffer; *c; ++c)
        units.push_back(static_cast<char16_t>(*c));
    text->AssignUnicode(units.c_str());
    if (!nameOnly)
        return;
    fmx::TextAutoPtr open;
    open->Assign("(", fmx::Text::kEncoding_Native);
    text->DeleteText(text->Find(*open, 0));
}
