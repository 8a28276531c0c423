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

// The calls of the library of that shared-object name, bound by `bind` the first time they are
// asked for (a thread asking meanwhile waits for that); null when the library or one of its
// calls is missing. One library per table of calls.
template <typename Calls>
const Calls* quartzLoadCalls(const char* sharedObjectName, bool (*bind)(void* library, Calls& calls)) {
    static const Calls* const loaded = [&]() -> const Calls* {
        static Calls calls;
        void* library = quartzOpenLibrary(sharedObjectName);
        return library != nullptr && bind(library, calls) ? &calls : nullptr;
    }();
    return loaded;
}
