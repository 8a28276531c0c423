/*
 * Looks for a process limit first and the kernel's overcommit policy second, taking whatever
 * cannot be read as bounded.
 */
#include "linux/AddressSpace.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <initializer_list>

bool MemoryIsBounded() {
    for (const int resource : {RLIMIT_AS, RLIMIT_DATA}) {
        rlimit limit{};
        if (getrlimit(resource, &limit) != 0 || limit.rlim_cur != RLIM_INFINITY)
            return true;
    }
    // Mode 2 is strict overcommit, assumed unless the file says otherwise.
    char mode = '2';
    const int policy = open("/proc/sys/vm/overcommit_memory", O_RDONLY | O_CLOEXEC);
    if (policy >= 0) {
        if (read(policy, &mode, 1) != 1)
            mode = '2';
        close(policy);
    }
    return mode == '2';
}
