/*
 * Loads one of the plug-in's texts into a host text by way of a local buffer, and can cut a
 * prototype down to its function name.
 */
#include "plugin/pzPluginStrings.h"

#include "drawing/pzPluginPlatform.h"

#include <string>

namespace {
// A loaded text is at most this long, terminator included.
constexpr std::int32_t kLocalBufferSize = 1024;
} // namespace

void Do_GetString(std::uint32_t n, fmx::TextAutoPtr& text, bool nameOnly) {
    // Zeroed beforehand, so a load that writes nothing ends as the empty text.
    std::uint16_t buffer[kLocalBufferSize] = {0};
    pzPlatformLoadString(n, 0, kLocalBufferSize, buffer);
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
