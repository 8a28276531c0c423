#pragma once

#include <cstdint>
#include <string>

// The clipboard's flavours of a picture format id: the four-character type of the Scrap
// Manager and the type identifier of the Pasteboard ("????" and "public.data" for a format
// without a flavour). Each picture format has its own concrete type, so PNG, GIF and BMP
// can lie on the clipboard side by side; text is UTF-8.
struct pzClipboardType {
    std::uint32_t scrapType;
    const char* identifier;
};

pzClipboardType pzClipboardTypeOf(std::int16_t formatID);
