// The plug-in's font configuration loaded under an address-space limit a little above what the
// process holds: a climb in steps of STEP KiB from no room at all to TOP KiB of room, each step a
// child process of its own that sets its limit and loads the configuration.
//
//   pz_font_configuration_under_limits STEP TOP
//
// Prints one line a step, "KIB loaded", "KIB out-of-memory" (the load threw std::bad_alloc),
// "KIB null" or "KIB signal N", where KIB is the room the limit left above the process. A
// limit cannot be set under the address checker, which reserves terabytes: the sanitized build
// has no use for this program.
#include "linux/FontConfiguration.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <new>
#include <string>

namespace {

// The process's address space, as the limit counts it.
unsigned long long mappedKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            return std::strtoull(line.c_str() + 7, nullptr, 10);
    return 0;
}

[[noreturn]] void loadUnder(unsigned long long roomKiB) {
    // fontconfig tells of its failed allocations on standard error; the outcome is the exit code.
    if (std::freopen("/dev/null", "w", stderr) == nullptr)
        _exit(4);
    const rlim_t limit = (mappedKiB() + roomKiB) * 1024;
    const rlimit both{limit, limit};
    if (setrlimit(RLIMIT_AS, &both) != 0)
        _exit(4);
    try {
        _exit(FontConfiguration() != nullptr ? 0 : 2);
    } catch (const std::bad_alloc&) {
        _exit(3);
    }
}

std::string outcomeOf(int status) {
    if (WIFSIGNALED(status))
        return "signal " + std::to_string(WTERMSIG(status));
    switch (WEXITSTATUS(status)) {
    case 0:
        return "loaded";
    case 2:
        return "null";
    case 3:
        return "out-of-memory";
    default:
        return "exit " + std::to_string(WEXITSTATUS(status));
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3)
        return 2;
    const unsigned long long step = std::strtoull(argv[1], nullptr, 10);
    const unsigned long long top = std::strtoull(argv[2], nullptr, 10);
    if (step == 0)
        return 2;
    for (unsigned long long room = 0; room <= top; room += step) {
        std::cout.flush();
        const pid_t child = fork();
        if (child < 0)
            return 1;
        if (child == 0)
            loadUnder(room);
        int status = 0;
        if (waitpid(child, &status, 0) != child)
            return 1;
        std::cout << room << ' ' << outcomeOf(status) << '\n';
    }
    return 0;
}
