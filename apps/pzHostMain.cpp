// kestrum-host: a command-line stand-in for the database host. See pzHostUsage.
#include "pzHostDesktop.h"
#include "pzHostOptions.h"
#include "pzHostRun.h"

#include <cerrno>
#include <csignal>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The whole of an open file: a regular file in one read of its size (one more byte finds its
// end), anything else (a pipe, standard input) as it comes.
bool readAll(int fd, std::string& text) {
    constexpr std::size_t kPipeChunk = 64 * 1024;
    struct stat info {};
    const bool regular = fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    text.resize(regular ? static_cast<std::size_t>(info.st_size) + 1 : kPipeChunk);
    std::size_t filled = 0;
    for (;;) {
        if (filled == text.size())
            text.resize(text.size() * 2);
        const ssize_t got = read(fd, text.data() + filled, text.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    text.resize(filled);
    return true;
}

bool readScript(const std::string& name, std::string& text) {
    if (name == "-")
        return readAll(STDIN_FILENO, text);
    const int fd = open(name.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool whole = readAll(fd, text);
    close(fd);
    return whole;
}
} // namespace

// The plug-in's font stand-in keeps fontconfig's configuration and one FreeType library for
// the whole process, as a host keeps what a loaded plug-in made; the system frees them at
// exit. The leak checker of a sanitizer build asks the program itself, not the plug-in it
// loaded, for what to leave out: fontconfig's and FreeType's blocks, by their libraries.
extern "C" const char* __lsan_default_suppressions();  // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so\nleak:libfreetype.so\n";
}
// Quietly: the host's standard error carries the plug-in's messages.
extern "C" const char* __lsan_default_options();  // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    return "print_suppressions=0";
}

int main(int argc, char** argv) {
    // A write beyond the file-size limit then fails (EFBIG) and is reported as a failed write,
    // with the writers' clean-up done, instead of the signal ending the process.
    std::signal(SIGXFSZ, SIG_IGN);
    const std::string program = "kestrum-host";
    pzHostOptions options;
    std::string message;
    if (!pzParseHostOptions(argc, argv, options, message)) {
        std::cerr << program << ": " << message << "\n" << pzHostUsage(program);
        return kExitUsage;
    }
    if (options.help) {
        std::cout << pzHostUsage(program);
        return kExitPicture;
    }
    std::string script;
    if (!readScript(options.script, script)) {
        std::cerr << program << ": cannot read " << options.script << "\n";
        return kExitUsage;
    }
    pzLayOutHostWindows(options);
    return pzRunHost(options, script, std::cerr);
}
