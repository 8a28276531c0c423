#pragma once

#include <cstddef>

// Asks the system to back the whole 2 MB blocks of a freshly allocated, still untouched
// buffer with large pages. Filling a buffer of tens of megabytes then takes a few dozen page
// faults instead of one for every 4 KB, which on a virtual machine is most of its cost.
// Buffers under a few megabytes are left alone; a system that declines changes nothing.
void AdviseLargePages(void* data, std::size_t bytes);
