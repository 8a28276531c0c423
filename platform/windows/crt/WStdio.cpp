#include "windows/crt/WStdio.h"

#include <sys/types.h>

namespace crt::host {

std::string SystemNameOf(const wchar_t* name) {
    std::string out;
    if (!name)
        return out;
    for (const wchar_t* p = name; *p; ++p) {
        auto c = static_cast<std::uint32_t>(*p);
        if (c == '\\')
            c = '/';
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

} // namespace crt::host

std::FILE* _wfopen(const wchar_t* name, const wchar_t* mode) {
    if (!name || !mode || !*name)
        return nullptr;
    std::string narrowMode;
    for (const wchar_t* p = mode; *p; ++p) {
        if (*p == L't')   // text and binary streams are alike here
            continue;
        narrowMode += static_cast<char>(*p);
    }
    return std::fopen(crt::host::SystemNameOf(name).c_str(), narrowMode.c_str());
}

int _fseeki64(std::FILE* file, std::int64_t offset, int origin) {
    return fseeko(file, static_cast<off_t>(offset), origin);
}

std::int64_t _ftelli64(std::FILE* file) { return static_cast<std::int64_t>(ftello(file)); }
