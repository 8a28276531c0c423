#pragma once

// Whether a process has room for a library that opens files while it holds others open (fontconfig
// holds a folder of its configuration open while it opens the files in it, and those may name
// further folders), which loads what it could open and says nothing of the rest.
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

// The descriptors such a load is given: one with fewer free may have missed files.
inline constexpr int kLoadDescriptors = 16;

// Whether the process has fewer than kLoadDescriptors descriptors free.
inline bool DescriptorsAreShort() {
    int probes[kLoadDescriptors];
    int opened = 0;
    int error = 0;
    while (opened < kLoadDescriptors) {
        const int probe = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        if (probe < 0) {
            error = errno;
            break;
        }
        probes[opened++] = probe;
    }
    for (int i = 0; i < opened; ++i)
        ::close(probes[i]);
    return error == EMFILE || error == ENFILE;
}
