#include "linux/FontConfiguration.h"

#include <future>
#include <mutex>

namespace {

struct Loading {
    std::mutex mutex;
    std::future<void> done;   // valid while a background loading has not been waited for
};

Loading& loading() {
    static Loading state;
    return state;
}

} // namespace

void StartLoadingFontConfiguration() {
    Loading& state = loading();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (state.done.valid())
        return;
    try {
        state.done = std::async(std::launch::async, [] { FcInit(); });
    } catch (...) {
        // No thread: the first use loads the configuration itself.
    }
}

void FinishLoadingFontConfiguration() {
    Loading& state = loading();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (state.done.valid())
        state.done.wait();
}

FcConfig* FontConfiguration() {
    FinishLoadingFontConfiguration();
    FcInit();   // returns at once when loaded
    return FcConfigGetCurrent();
}
