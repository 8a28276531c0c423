// The plug-in's font configuration loaded under a limit a little above what the process holds:
// a climb in steps of STEP KiB from no room at all to TOP KiB of room, each step a child process
// of its own that sets its limit and loads the configuration. The limit is on the address space
// (as) or on data, the writable private memory (data).
//
//   pz_font_configuration_under_limits as|data STEP TOP
//
// Prints one line a step, "KIB loaded", "KIB out-of-memory" (the load threw std::bad_alloc),
// "KIB null" or "KIB signal N", where KIB is the room the limit left above the process. A
// limit cannot be set under the address checker, which reserves terabytes: the sanitized build
// has no use for this program.
#include "linux/FontConfiguration.h"
#include "pzForkedSteps.h"

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

namespace {

// A limit and the field of /proc/self/status that tells what the process holds of it.
struct Limit {
    int resource;
    const char* field;
};

[[noreturn]] void loadUnder(const Limit& kind, unsigned long long roomKiB) {
    // fontconfig tells of its failed allocations on standard error; the outcome is the exit code.
    if (std::freopen("/dev/null", "w", stderr) == nullptr)
        _exit(4);
    const rlim_t limit = (pzsteps::heldKiB(kind.field) + roomKiB) * 1024;
    const rlimit both{limit, limit};
    if (setrlimit(kind.resource, &both) != 0)
        _exit(4);
    try {
        _exit(FontConfiguration() != nullptr ? 0 : 2);
    } catch (const std::bad_alloc&) {
        _exit(3);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4)
        return 2;
    const std::string kind = argv[1];
    if (kind != "as" && kind != "data")
        return 2;
    const Limit limit = kind == "as" ? Limit{RLIMIT_AS, "VmSize:"} : Limit{RLIMIT_DATA, "VmData:"};
    const unsigned long long step = std::strtoull(argv[2], nullptr, 10);
    const unsigned long long top = std::strtoull(argv[3], nullptr, 10);
    if (step == 0)
        return 2;
    return pzsteps::climb(0, top, step, {{0, "loaded"}, {2, "null"}, {3, "out-of-memory"}},
                          [&limit](unsigned long long room) { loadUnder(limit, room); });
}
