// A host for the test of a host killed while its helper works: starts the helper named on its
// command line, has it busy itself, prints its pid and waits to be killed.
#include "linux/HelperProcess.h"

#include <cstdio>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2)
        return 2;
    HelperProcess helper;
    if (helper.start(argv[1], {}) != 0 || helper.send("busy", 4) != 0)
        return 1;
    HelperMessage reply;
    if (helper.receive(reply, 10000) != HelperProcess::Received::kMessage)
        return 1;
    std::printf("%d\n", static_cast<int>(helper.pid()));
    std::fflush(stdout);
    for (;;)
        ::pause();
}
