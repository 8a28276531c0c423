#pragma once

// Libraries that only a few requests need are loaded by their shared-object name on first
// use instead of with the plug-in: every library loaded with it costs each host process its
// mapping, relocation and first-touch page faults, whether the request uses it or not.
#include <dlfcn.h>

// The library, or null when it cannot be loaded (the caller then fails as for bad input).
inline void* quartzOpenLibrary(const char* sharedObjectName) {
    return dlopen(sharedObjectName, RTLD_NOW | RTLD_LOCAL);
}

// Points `function` at the library's symbol; false when it is missing.
template <typename Function>
bool quartzBind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}
