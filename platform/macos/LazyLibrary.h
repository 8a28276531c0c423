#pragma once

// Libraries that only a few requests need are loaded by their shared-object name on first
// use instead of with the plug-in: every library loaded with it costs each host process its
// mapping, relocation and first-touch page faults, whether the request uses it or not.
#include "linux/AddressSpace.h"

#include <dlfcn.h>

#include <atomic>
#include <mutex>
#include <string_view>

// Why a library did not load, as the loader's message tells it.
enum class QuartzLoadFailure {
    kMissing,     // it, or a library or symbol it needs, is not there or is no library
    kOutOfMemory, // the process could not map or allocate it
    kNoDescriptor // the process had no descriptor left to open it with
};

inline QuartzLoadFailure quartzLoadFailure(const char* message) {
    const std::string_view said = message != nullptr ? message : "";
    constexpr auto kNowhere = std::string_view::npos;
    if (said.find("map") != kNowhere || said.find("allocate") != kNowhere)
        return QuartzLoadFailure::kOutOfMemory;
    if (said.find("Too many open files") != kNowhere)
        return QuartzLoadFailure::kNoDescriptor;
    return QuartzLoadFailure::kMissing;
}

// The library, or null when it cannot be loaded (the caller then fails as for bad input), `failure`
// then telling why.
inline void* quartzOpenLibrary(const char* sharedObjectName, QuartzLoadFailure& failure) {
    void* library = dlopen(sharedObjectName, RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        failure = quartzLoadFailure(dlerror());
    return library;
}

// Points `function` at the library's symbol; false when it is missing.
template <typename Function>
bool quartzBind(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The calls of the library of that shared-object name, bound by `bind` the first time they are
// asked for (a thread asking meanwhile waits for that); null when the library or one of its
// calls is missing. A library the process had no memory to map, or no descriptor to open, is no
// missing library: it is tried again at the next asking, so that a plug-in kept loaded uses it
// once memory or descriptors are back, and `outOfMemory`, when given, says whether memory was
// wanted. A library whose loading ends the process where an allocation fails (its constructors'
// own) is given the room it needs: with less left it is not loaded, as for want of memory. One
// library per table of calls. `passing`, when given, says whether a null answer is such a want,
// memory or a descriptor, that may pass.
template <typename Calls>
const Calls* quartzLoadCalls(const char* sharedObjectName, bool (*bind)(void* library, Calls& calls),
                             bool* outOfMemory = nullptr, AddressSpaceRoom room = {},
                             bool* passing = nullptr) {
    enum State { kNotYet, kLoaded, kMissing };
    static std::atomic<State> state{kNotYet};
    static std::mutex loading;
    static Calls calls;
    if (outOfMemory != nullptr)
        *outOfMemory = false;
    if (passing != nullptr)
        *passing = false;
    State now = state.load(std::memory_order_acquire);
    if (now == kNotYet) {
        const std::lock_guard<std::mutex> lock(loading);
        now = state.load(std::memory_order_relaxed);
        if (now == kNotYet) {
            QuartzLoadFailure failure = QuartzLoadFailure::kMissing;
            void* library = nullptr;
            if (!HasRoomFor(room))
                failure = QuartzLoadFailure::kOutOfMemory;
            else
                library = quartzOpenLibrary(sharedObjectName, failure);
            if (library == nullptr && failure != QuartzLoadFailure::kMissing) {
                if (outOfMemory != nullptr)
                    *outOfMemory = failure == QuartzLoadFailure::kOutOfMemory;
                if (passing != nullptr)
                    *passing = true;
                return nullptr;
            }
            now = library != nullptr && bind(library, calls) ? kLoaded : kMissing;
            state.store(now, std::memory_order_release);
        }
    }
    return now == kLoaded ? &calls : nullptr;
}
