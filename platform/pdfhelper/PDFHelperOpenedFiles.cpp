#include "pdfhelper/PDFHelperOpenedFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdarg>
#include <cstddef>
#include <map>
#include <new>
#include <string>
#include <tuple>

namespace {

// Far more than the fonts and data files a helper's pages open; past it nothing more is noted.
constexpr std::size_t kMostNoted = 4096;

using Version = std::tuple<dev_t, ino_t, off_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t>;

Version versionOf(const struct stat& status) {
    return {status.st_dev, status.st_ino, status.st_size, status.st_mtim.tv_sec, status.st_mtim.tv_nsec,
            status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

bool gNoting = false;
bool gTooMany = false;

// Never destroyed: the helper's libraries may open files as it ends.
std::map<std::string, Version>& noted() {
    static auto* files = new std::map<std::string, Version>;
    return *files;
}

void note(const char* path, int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return;
    std::map<std::string, Version>& files = noted();
    if (files.size() >= kMostNoted) {
        gTooMany = gTooMany || files.find(path) == files.end();
        return;
    }
    try {
        files.try_emplace(path, versionOf(status));
    } catch (const std::bad_alloc&) {
        gTooMany = true;
    }
}

int openedAt(int folder, const char* path, int flags, mode_t mode) {
    const auto descriptor = static_cast<int>(::syscall(SYS_openat, folder, path, flags | O_LARGEFILE, mode));
    // A path of its own, so that it names the same file wherever it is looked at from.
    if (descriptor >= 0 && gNoting && path != nullptr && path[0] == '/' && (flags & O_ACCMODE) == O_RDONLY)
        note(path, descriptor);
    return descriptor;
}

mode_t modeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

void NotePDFHelperOpenedFiles() {
    gNoting = true;
}

bool PDFHelperOpenedFilesStand() {
    if (gTooMany)
        return false;
    for (const auto& [path, version] : noted()) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0 || versionOf(status) != version)
            return false;
    }
    return true;
}

// The C library's open functions, by their own names, for every library of the helper: poppler
// and FreeType open font files through them. The C library's own opens (its streams, the loader)
// do not come here. The 64-bit names are the same functions: every offset is 64 bits here.
extern "C" {
int pzHelperOpen(const char* path, int flags, ...) __asm__("open");
int pzHelperOpenAt(int folder, const char* path, int flags, ...) __asm__("openat");
int pzHelperOpenChecked(const char* path, int flags) __asm__("__open_2");

int pzHelperOpen(const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openedAt(AT_FDCWD, path, flags, mode);
}

int pzHelperOpenAt(int folder, const char* path, int flags, ...) {
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return openedAt(folder, path, flags, mode);
}

int pzHelperOpenChecked(const char* path, int flags) {
    return openedAt(AT_FDCWD, path, flags, 0);
}

int pzHelperOpen64(const char* path, int flags, ...) __asm__("open64") __attribute__((alias("open")));
int pzHelperOpenAt64(int folder, const char* path, int flags, ...) __asm__("openat64") __attribute__((alias("openat")));
int pzHelperOpen64Checked(const char* path, int flags) __asm__("__open64_2") __attribute__((alias("__open_2")));
}
