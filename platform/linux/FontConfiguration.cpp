#include "linux/FontConfiguration.h"

#include "linux/FontAnswers.h"

#include <mutex>

namespace {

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

FcConfig* FontConfiguration() {
    FcInit();   // returns at once when loaded
    return FcConfigGetCurrent();
}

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

void ForgetFontAnswersGiving(const std::string& answer) {
    loadAnswers();
    RecalledAnswers& state = recalled();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.answers.forgetAnswersGiving(answer);
}

void ForgetFontAnswers() {
    RecalledAnswers& state = recalled();
    const std::lock_guard<std::mutex> lock(state.mutex);
    state.forgotten = true;
}

void SaveFontAnswers() {
    RecalledAnswers& state = recalled();
    const std::lock_guard<std::mutex> lock(state.mutex);
    if (!state.forgotten && state.answers.changed())
        state.answers.save(FontAnswers::defaultPath(), FontConfiguration());
}
