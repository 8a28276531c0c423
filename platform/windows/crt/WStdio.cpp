#include "windows/crt/WStdio.h"

#include "windows/gdiplus/GdiPlusInternal.h"

#include <sys/types.h>

namespace crt::host {

// The drawing interface's stand-in turns its file names into the file system's the same way.
std::string SystemNameOf(const wchar_t* name) { return Gdiplus::detail::fileSystemName(name); }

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
