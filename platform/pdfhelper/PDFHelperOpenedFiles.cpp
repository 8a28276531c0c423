#include "pdfhelper/PDFHelperOpenedFiles.h"

#include "pdfhelper/PDFHelperFontFileCheck.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstddef>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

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
bool gCutFontRefused = false;

// The font folders of the helper's configuration: what its libraries open there is a font file.
std::vector<std::string>& fontFolders() {
    static auto* folders = new std::vector<std::string>;   // never destroyed, as noted()
    return *folders;
}

bool inFontFolder(std::string_view path) {
    return std::any_of(fontFolders().begin(), fontFolders().end(), [path](const std::string& folder) {
        return path.starts_with(folder) && (folder.ends_with('/') || path.substr(folder.size()).starts_with('/'));
    });
}

// A file as it was first opened, and whether it may be read: a font file that does not hold its
// font whole is not.
struct Noted {
    Version version;
    bool readable = true;
};

// Never destroyed: the helper's libraries may open files as it ends.
std::map<std::string, Noted>& noted() {
    static auto* files = new std::map<std::string, Noted>;
    return *files;
}

// Whether the file opened at the descriptor may be read; noted as it stands where it is new. A font
// file is looked at once for each version of it the helper opens: a version other than the noted
// one is looked at anew (and starts a helper anew before the next page).
bool note(const char* path, int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        return true;
    std::map<std::string, Noted>& files = noted();
    const auto known = files.find(path);
    if (known != files.end() && known->second.version == versionOf(status))
        return known->second.readable;
    const bool readable =
        !inFontFolder(path) || FontFileOpensWhole(descriptor, static_cast<std::uint64_t>(status.st_size));
    if (known != files.end())
        return readable;
    if (files.size() >= kMostNoted) {
        gTooMany = true;
        return readable;
    }
    try {
        files.try_emplace(path, Noted{versionOf(status), readable});
    } catch (const std::bad_alloc&) {
        gTooMany = true;
    }
    return readable;
}

// A font file cut short in place, which the font configuration still lists, fails to open as a
// missing one does, whoever opens it: FreeType would open some such faces (their directory whole,
// their glyphs gone) and poppler keep them by the file's name, drawing the text without ink at
// every page after.
int openedAt(int folder, const char* path, int flags, mode_t mode) {
    const auto descriptor = static_cast<int>(::syscall(SYS_openat, folder, path, flags | O_LARGEFILE, mode));
    // A path of its own, so that it names the same file wherever it is looked at from.
    if (descriptor < 0 || !gNoting || path == nullptr || path[0] != '/' || (flags & O_ACCMODE) != O_RDONLY ||
        note(path, descriptor))
        return descriptor;
    ::close(descriptor);
    gCutFontRefused = true;
    errno = EIO;
    return -1;
}

mode_t modeOf(int flags, va_list arguments) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

} // namespace

void NotePDFHelperOpenedFiles(std::vector<std::string> folders) {
    fontFolders() = std::move(folders);
    gNoting = true;
}

bool PDFHelperCutFontRefused() {
    const bool refused = gCutFontRefused;
    gCutFontRefused = false;
    return refused;
}

PDFHelperFontFile LookAtPDFHelperFontFile(const char* path) {
    struct stat status {};
    if (::stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return PDFHelperFontFile::kGone;
    // Opened without waiting, whatever it has become since.
    const auto descriptor =
        static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_LARGEFILE, 0));
    if (descriptor < 0)
        return PDFHelperFontFile::kStands;
    const bool readable = note(path, descriptor);
    ::close(descriptor);
    return readable ? PDFHelperFontFile::kStands : PDFHelperFontFile::kCut;
}

bool PDFHelperOpenedFilesStand() {
    if (gTooMany)
        return false;
    for (const auto& [path, file] : noted()) {
        struct stat status {};
        if (::stat(path.c_str(), &status) != 0 || versionOf(status) != file.version)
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
