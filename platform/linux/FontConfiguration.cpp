#include "linux/FontConfiguration.h"

#include "linux/AddressSpace.h"
#include "linux/FontAnswers.h"
#include "linux/FontConfigurationStamp.h"
#include "linux/FreeDescriptors.h"
#include "linux/Requests.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <new>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// fontconfig's own rescan interval, for a stamp that does not know the configuration's.
constexpr std::chrono::seconds kDefaultRescanInterval{30};

// The room left free before fontconfig reads its configuration. Its XML reader follows some
// failed allocations with a write through the null pointer, which ends the host where its memory
// runs out in the middle of a read; a stock configuration takes under a megabyte to read (its
// data), so a load that finds less than this free is refused as out of memory instead.
constexpr AddressSpaceRoom kConfigurationRoom{std::size_t{8} << 20, std::size_t{2} << 20};

// The room left free before each question asked of fontconfig (a match, a list): its matching
// and substitutions follow some failed allocations of their own with reads through the null
// pointer. A match takes far less than this; a list of every font grows with the machine's fonts.
// Probed only where memory is bounded (looked at once a request): a probe costs ten to twenty
// microseconds, and a request that cycles through more families than the faces kept asks once a
// text.
constexpr AddressSpaceRoom kQuestionRoom{std::size_t{1} << 20, std::size_t{256} << 10};

struct FontState {
    std::mutex lock;
    FcConfig* config = nullptr;              // the plug-in's reference to its configuration
    std::vector<std::string> addedFiles;     // the fonts the process added, in order
    // What the configuration, or the answers recalled from the last process, were taken under.
    FontConfigurationStamp stamp;
    std::uint64_t generation = 0;
    std::uint64_t namesGeneration = 0;         // see FontNamesGeneration
    std::optional<std::uint64_t> namesRequest; // the request it was taken in
    std::optional<std::uint64_t> lookedIn;     // the request of the last look
    Clock::time_point lastLook;
    bool answersLoaded = false;
    FontAnswers answers;
    bool ownAnswers = false;   // the process added fonts: its answers are its own
    // The configuration was loaded only to stamp the font list that a helper follows: the stamp
    // goes to the answers' file, so that the next process recalls it rather than loading it again.
    bool stampUnsaved = false;
    std::optional<std::uint64_t> boundsRequest; // the request MemoryIsBounded was last asked in
    bool memoryBounded = true;
    // The request whose configuration was loaded with descriptors short (see kLoadDescriptors): it
    // serves that request alone.
    std::optional<std::uint64_t> loadedShortIn;
};

// Never destroyed: a host may shut the library down from its own static destructors.
FontState& fontState() {
    static auto* state = new FontState;
    return *state;
}

// The stamp was just taken or found to hold: the next look is due after the rescan interval.
void noteLook(FontState& state) {
    state.lookedIn = RequestNumber();
    state.lastLook = Clock::now();
}

// The answers taken so far no longer hold: what is asked from now on is asked anew.
void forgetAnswers(FontState& state) {
    state.answers = FontAnswers();
    ++state.generation;
}

// The answers of the last process, loaded at their first use.
void loadAnswers(FontState& state) {
    if (state.answersLoaded)
        return;
    state.answersLoaded = true;
    state.answers = FontAnswers::load(FontAnswers::defaultPath()); // only while its stamp holds
    if (state.config != nullptr)
        return;
    state.stamp = state.answers.stamp();
    noteLook(state);
}

// Lets the configuration go, with what was answered under it: the next use loads it again.
void dropConfiguration(FontState& state) {
    if (state.config != nullptr)
        FcConfigDestroy(state.config);
    state.config = nullptr;
    state.loadedShortIn.reset();
    forgetAnswers(state);
}

// The configuration loaded where descriptors were short is let go at the next request's first use.
void dropShortConfiguration(FontState& state) {
    if (state.loadedShortIn.has_value() && state.loadedShortIn != RequestNumber())
        dropConfiguration(state);
}

void loadConfiguration(FontState& state) {
    dropShortConfiguration(state);
    if (state.config != nullptr)
        return;
    const bool loadsShort = DescriptorsAreShort();
    if (HasRoomFor(kConfigurationRoom))
        state.config = FcInitLoadConfigAndFonts(); // null where it found no memory for itself
    if (state.config == nullptr) {
        // What was to use it may draw on without it: the request is noted as out of memory too.
        NoteRequestOutOfMemory();
        throw std::bad_alloc();
    }
    for (const std::string& file : state.addedFiles)
        FcConfigAppFontAddFile(state.config, reinterpret_cast<const FcChar8*>(file.c_str()));
    // The answers recalled were taken under the fonts as the last process found them.
    if (!state.stamp.holds())
        forgetAnswers(state);
    if (loadsShort) {
        // It answers this request's questions alone: neither stamped nor saved.
        state.loadedShortIn = RequestNumber();
        return;
    }
    state.stamp = FontConfigurationStamp::of(state.config);
    noteLook(state);
}

// Whether a question finds the room it may take: always where memory is not bounded, else where a
// probe finds it.
bool hasQuestionRoom(FontState& state) {
    if (state.boundsRequest != RequestNumber()) {
        state.boundsRequest = RequestNumber();
        state.memoryBounded = MemoryIsBounded();
    }
    return !state.memoryBounded || HasRoomFor(kQuestionRoom);
}

// The configuration's rescan interval: the one loaded's, else the one the answers recalled from the
// last process were taken under, as their stamp keeps it.
Clock::duration rescanInterval(const FontState& state) {
    const std::optional<int> seconds =
        state.config != nullptr ? FcConfigGetRescanInterval(state.config) : state.stamp.rescanSeconds();
    if (!seconds.has_value())
        return kDefaultRescanInterval;
    return *seconds > 0 ? Clock::duration(std::chrono::seconds(*seconds)) : Clock::duration::max();
}

// At most one look a request, once the rescan interval has passed since the last or at once.
bool lookIsDue(FontState& state, FontLook when) {
    if (state.lookedIn == RequestNumber())
        return false;
    if (when == FontLook::kWhenDue && state.lookedIn.has_value() &&
        Clock::now() - state.lastLook < rescanInterval(state))
        return false;
    noteLook(state);
    return true;
}

// UpdateFontConfiguration, the state locked.
std::uint64_t update(FontState& state, FontLook when) {
    dropShortConfiguration(state);
    if (lookIsDue(state, when) && !state.stamp.holds()) {
        dropConfiguration(state);
        state.stamp = FontConfigurationStamp();
    }
    if (state.namesRequest != RequestNumber()) {
        state.namesGeneration = state.generation;
        state.namesRequest = RequestNumber();
    }
    return state.generation;
}

} // namespace

FcConfig* FontConfiguration() {
    FontState& state = fontState();
    const std::lock_guard<std::mutex> lock(state.lock);
    loadConfiguration(state);
    if (!hasQuestionRoom(state)) {
        NoteRequestOutOfMemory();
        throw std::bad_alloc();
    }
    return state.config;
}

void FontListDeleter::operator()(FcFontSet* fonts) const {
    FcFontSetDestroy(fonts);
}

FontList ListInstalledFonts(const std::string& family, std::initializer_list<const char*> objects) {
    FcConfig* const config = FontConfiguration();
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* named = FcObjectSetCreate();
    bool made = pattern != nullptr && named != nullptr &&
                (family.empty() ||
                 FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str())));
    for (const char* object : objects)
        made = made && FcObjectSetAdd(named, object);
    FontList fonts(made ? FcFontList(config, pattern, named) : nullptr);
    if (named != nullptr)
        FcObjectSetDestroy(named);
    if (pattern != nullptr)
        FcPatternDestroy(pattern);
    if (fonts == nullptr) {
        NoteRequestOutOfMemory();
        throw std::bad_alloc();
    }
    return fonts;
}

std::uint64_t UpdateFontConfiguration(FontLook when) {
    FontState& state = fontState();
    const std::lock_guard<std::mutex> lock(state.lock);
    return update(state, when);
}

std::uint64_t FollowFontConfiguration() {
    FontState& state = fontState();
    const std::lock_guard<std::mutex> lock(state.lock);
    loadAnswers(state);
    if (state.stamp.empty()) {
        loadConfiguration(state);
        state.stampUnsaved = !state.stamp.empty();
    }
    return update(state, FontLook::kWhenDue);
}

std::uint64_t FontNamesGeneration() {
    FontState& state = fontState();
    const std::lock_guard<std::mutex> lock(state.lock);
    return state.namesGeneration;
}

bool FontNamesMoved(std::uint64_t& keptFor) {
    FontState& state = fontState();
    const std::lock_guard<std::mutex> lock(state.lock);
    update(state, FontLook::kWhenDue);
    if (state.namesGeneration == keptFor)
        return false;
    keptFor = state.namesGeneration;
    return true;
}

bool AddFontFileToConfiguration(const std::string& path) {
    FontState& state = fontState();
    const std::lock_guard<std::mutex> lock(state.lock);
    loadConfiguration(state);
    state.ownAnswers = true;
    state.namesGeneration = ++state.generation;
    if (FcConfigAppFontAddFile(state.config, reinterpret_cast<const FcChar8*>(path.c_str())) != FcTrue)
        return false;
    if (std::find(state.addedFiles.begin(), state.addedFiles.end(), path) == state.addedFiles.end())
        state.addedFiles.push_back(path);
    return true;
}

std::optional<std::string> RecalledFontAnswer(const std::string& question) {
    FontState& state = fontState();
    const std::lock_guard<std::mutex> lock(state.lock);
    loadAnswers(state);
    const std::string* answer = state.ownAnswers ? nullptr : state.answers.find(question);
    return answer == nullptr ? std::nullopt : std::optional<std::string>(*answer);
}

void RememberFontAnswer(const std::string& question, const std::string& answer) {
    FontState& state = fontState();
    const std::lock_guard<std::mutex> lock(state.lock);
    loadAnswers(state);   // the answers of the file are kept beside it
    if (!state.ownAnswers)
        state.answers.remember(question, answer);
}

void ForgetFontAnswersGiving(const std::string& answer) {
    FontState& state = fontState();
    const std::lock_guard<std::mutex> lock(state.lock);
    loadAnswers(state);
    state.answers.forgetAnswersGiving(answer);
}

void SaveFontAnswers() {
    FontState& state = fontState();
    const std::lock_guard<std::mutex> lock(state.lock);
    if (!state.ownAnswers && !state.loadedShortIn.has_value() &&
        (state.answers.changed() || state.stampUnsaved))
        state.answers.save(FontAnswers::defaultPath(), state.stamp);
}

#if defined(__SANITIZE_ADDRESS__)
// fontconfig keeps blocks of its parsed configuration for the life of the process; the
// leak checker of sanitised builds is told so rather than reporting them in every program
// that loads it (a text measured, a PDF picture's fonts followed). Its blocks are known by its library's
// name. The sanitiser runtime looks this hook up by its reserved name.
extern "C" const char* __lsan_default_suppressions();  // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig.so\n";
}
#endif
