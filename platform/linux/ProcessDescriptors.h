#pragma once

// The process descriptor calls (pidfd_open, pidfd_send_signal). glibc 2.36's header declares them
// without C linkage, so that a C++ caller would look for C++ names.
#include <csignal>
#include <fcntl.h>

extern "C" {
#include <sys/pidfd.h>
}
