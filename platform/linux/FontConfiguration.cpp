#include "linux/FontConfiguration.h"

#include "linux/BackgroundTask.h"

namespace {

BackgroundTask& loading() {
    static BackgroundTask task;
    return task;
}

} // namespace

void StartLoadingFontConfiguration() {
    loading().start([] { FcInit(); });
}

void FinishLoadingFontConfiguration() { loading().finish(); }

FcConfig* FontConfiguration() {
    FinishLoadingFontConfiguration();
    FcInit();   // returns at once when loaded
    return FcConfigGetCurrent();
}
