// Preloaded into the command-line host by its tests: changes the file named by
// PZ_CHANGE_FILE the moment the host has taken its size from the open file, as another
// process could, and only then lets the host go on to read it. PZ_CUT_TO cuts the file to that
// many bytes; PZ_APPEND adds its text at the file's end. The change is made once a process.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace {

using FstatFunction = int (*)(int, struct stat*);

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

void append(const char* path, const char* text) {
    const int fd = open(path, O_WRONLY | O_APPEND | O_CLOEXEC);
    if (fd < 0)
        return;
    const ssize_t written = write(fd, text, std::strlen(text));
    static_cast<void>(written);   // a test that finds the text missing says so
    close(fd);
}

void changeOnce(const struct stat& opened) {
    static bool changed = false;
    const char* path = std::getenv("PZ_CHANGE_FILE");
    struct stat named {};
    if (changed || path == nullptr || !S_ISREG(opened.st_mode) || stat(path, &named) != 0 || !sameFile(opened, named))
        return;
    changed = true;
    if (const char* size = std::getenv("PZ_CUT_TO"))
        static_cast<void>(truncate(path, std::strtoll(size, nullptr, 10)));
    if (const char* text = std::getenv("PZ_APPEND"))
        append(path, text);
}

} // namespace

extern "C" int fstat(int fd, struct stat* info) noexcept {
    static const auto real = reinterpret_cast<FstatFunction>(dlsym(RTLD_NEXT, "fstat"));
    const int result = real(fd, info);
    if (result == 0)
        changeOnce(*info);
    return result;
}
