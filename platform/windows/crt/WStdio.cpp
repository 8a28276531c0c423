/*
 * Opens wide-named files as C library streams and seeks in them with 64-bit positions, sending
 * plain reads through ReadableFile and every other mode to fopen.
 */
#include "windows/crt/WStdio.h"

#include "windows/gdiplus/GdiPlusInternal.h"

#include "linux/ReadableFile.h"

#include <sys/types.h>
#include <unistd.h>

namespace crt::host {

// The drawing interface's stand-in turns its file names into the file system's the same way.
std::string SystemNameOf(const wchar_t* name) { return Gdiplus::detail::fileSystemName(name); }

} // namespace crt::host

std::FILE* _wfopen(const wchar_t* name, const wchar_t* mode) {
    if (!name || !mode || !*name)
        return nullptr;
    std::string narrowMode;
    // Each character is cut to one byte, so "rt" becomes "r" and "wb" stays "wb".
    for (const wchar_t* p = mode; *p; ++p) {
        if (*p == L't')   // text and binary streams are alike here
            continue;
        narrowMode += static_cast<char>(*p);
    }
    const std::string path = crt::host::SystemNameOf(name);
    // "w", "a", "r+" and an empty mode leave here, so what follows deals with reading alone.
    if (narrowMode.empty() || narrowMode.front() != 'r' || narrowMode.find('+') != std::string::npos)
        return std::fopen(path.c_str(), narrowMode.c_str());
    ReadableFile file(path);
    const int descriptor = file.takeDescriptor();
    if (descriptor < 0)
        return nullptr;
    std::FILE* stream = ::fdopen(descriptor, narrowMode.c_str());
    // fdopen takes the descriptor over only when it succeeds; after a failure it is still owned
    // here and would leak.
    if (stream == nullptr)
        ::close(descriptor);
    return stream;
}

int _fseeki64(std::FILE* file, std::int64_t offset, int origin) {
    return fseeko(file, static_cast<off_t>(offset), origin);
}

std::int64_t _ftelli64(std::FILE* file) { return static_cast<std::int64_t>(ftello(file)); }
