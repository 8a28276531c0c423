#include "linux/FontConfiguration.h"

#include "linux/BackgroundTask.h"
#include "linux/FontAnswers.h"

#include <mutex>

namespace {

BackgroundTask& loading() {
    static BackgroundTask task;
    return task;
}

struct RecalledAnswers {
    std::mutex mutex;
    std::once_flag loaded;
    FontAnswers answers;
    bool forgotten = false;
};

// Never destroyed: a host may shut the library down from its own static destructors.
RecalledAnswers& recalled() {
    static auto* state = new RecalledAnswers;
    return *state;
}

// Loads the answers once, on whichever thread needs them first; true when there are any.
bool loadAnswers() {
    RecalledAnswers& state = recalled();
    std::call_once(state.loaded, [&state] { state.answers = FontAnswers::load(FontAnswers::defaultPath()); });
    const std::lock_guard<std::mutex> lock(state.mutex);
    return !state.answers.empty();
}

} // namespace

void StartLoadingFontConfiguration() {
    loading().start([] { FcInit(); });
}

void StartRecallingFontAnswers() {
    loading().start([] {
        if (!loadAnswers())   // none, or out of date: the questions will go to fontconfig
            FcInit();
    });
}

void FinishLoadingFontConfiguration() { loading().finish(); }

FcConfig* FontConfiguration() {
    FinishLoadingFontConfiguration();
    FcInit();   // returns at once when loaded
    return FcConfigGetCurrent();
}

// Loads the answers here when the background thread has not got to them yet, rather than
// wait for it: a thread started by a busy one can wait milliseconds for a core of its own.
std::optional<std::string> RecalledFontAnswer(const std::string& question) {
    if (!loadAnswers())
        return std::nullopt;
    RecalledAnswers& state = recalled();
    const std::lock_guard<std::mutex> lock(state.mutex);
    const std::string* answer = state.forgotten ? nullptr : state.answers.find(question);
    return answer == nullptr ? std::nullopt : std::optional<std::string>(*answer);
}

void RememberFontAnswer(const std::string& question, const std::string& answer) {
    loadAnswers();   // the answers of the file are kept beside it
    RecalledAnswers& state = recalled();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.forgotten)
        state.answers.remember(question, answer);
}

void ForgetFontAnswers() {
    RecalledAnswers& state = recalled();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.forgotten = true;
}

void SaveFontAnswers() {
    FinishLoadingFontConfiguration();
    RecalledAnswers& state = recalled();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.forgotten && state.answers.changed())
        state.answers.save(FontAnswers::defaultPath(), FontConfiguration());
}
