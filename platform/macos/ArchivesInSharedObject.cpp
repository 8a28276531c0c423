// Linked into every shared object that takes libjpeg from its static archive.
//
// Debian builds that archive for programs: its error printer reaches the C library's stderr
// directly, which a shared object cannot. A copy of our own, hidden, satisfies it; it holds
// the C library's stream as it stands when the object is loaded.
#include <dlfcn.h>

#include <cstdio>

extern "C" {
__attribute__((visibility("hidden"))) FILE* stderr = nullptr;
}

namespace {

__attribute__((constructor)) void takeStandardError() {
    if (auto* const process = static_cast<FILE**>(dlsym(RTLD_DEFAULT, "stderr")))
        stderr = *process;
}

}  // namespace
