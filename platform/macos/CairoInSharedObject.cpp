// Linked into every shared object that takes cairo and fontconfig from their static archives.
//
// Debian builds those archives for programs: a few of their objects (cairo's debugging
// printers, fontconfig's) reach the C library's stderr and stdout directly, which a shared
// object cannot. Copies of our own, hidden, satisfy them; they hold the C library's streams
// as they stand when the object is loaded.
#include <dlfcn.h>

#include <cstdio>

extern "C" {
__attribute__((visibility("hidden"))) FILE* stderr = nullptr;
__attribute__((visibility("hidden"))) FILE* stdout = nullptr;
}

namespace {

__attribute__((constructor)) void takeStandardStreams() {
    if (auto* const process = static_cast<FILE**>(dlsym(RTLD_DEFAULT, "stderr")))
        stderr = *process;
    if (auto* const process = static_cast<FILE**>(dlsym(RTLD_DEFAULT, "stdout")))
        stdout = *process;
}

}  // namespace
