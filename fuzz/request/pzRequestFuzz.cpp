// Drives a whole draw request on arbitrary bytes: the script goes through the plug-in's
// entry point and its registered draw function as the host sends it, with the database in
// a temporary folder so that any file the script names lands there and is removed after
// each input. Every input must end in a picture or an error text, never a crash.
#include "fmx/FMXCall.h"
#include "fmx/FMXHost.h"
#include "fmx/FMXTypes.h"
#include "plugin/pzPluginEntry.h"
#include "plugin/pzPluginFunctions.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The scratch folder and the host's answers, made once per process.
struct Host {
    Host() {
        std::string name = (fs::temp_directory_path() / "pz-fuzz-request-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr)
            std::abort();
        folder = name;
        const std::string path = "file:" + (folder / "base.kst").string();
        env.SetValue(u"FilePath", std::u16string(path.begin(), path.end()));
        env.SetValue(u"SystemLanguage", u"English");
        env.SetValue(u"ApplicationVersion", u"Host 10.0v1");
        env.SetValue(u"WindowZoomLevel", u"100");
        if (fmx::host::StartPlugin(FMExternCallProc, u"Host 10.0v1") != fmx::host::kPluginAccepted)
            std::abort();
    }
    ~Host() {
        fmx::host::StopPlugin(FMExternCallProc);
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    void clearFolder() {
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(folder, ignored))
            fs::remove_all(entry.path(), ignored);
    }
    fs::path folder;
    fmx::ExprEnv env;
};

Host& host() {
    static Host h;
    return h;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The largest drawings take seconds and hundreds of megabytes each; the reader's own
    // target covers long texts.
    if (size > 4096)
        return 0;
    Host& h = host();
    // Bytes as Latin-1 text: every byte one character, as a host field could hold it.
    std::wstring script(data, data + size);
    fmx::Text text;
    text.AssignWide(script.c_str());
    fmx::DataVect arguments;
    arguments.PushBackText(text.units());
    arguments.PushBackText(u"");   // the second argument, empty as the host sends it
    fmx::Data result;
    pzTV_DrawChart(0, h.env, arguments, result);
    if (std::getenv("PZ_FUZZ_VERBOSE") != nullptr) {
        // The answer's text (its ASCII) and the files the request wrote, for triage.
        std::string answer;
        for (const char16_t unit : result.GetAsText().units())
            answer += unit < 128 ? static_cast<char>(unit) : '?';
        std::fprintf(stderr, "answer: %s\n", answer.c_str());
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(h.folder, ignored))
            std::fprintf(stderr, "wrote: %s\n", entry.path().filename().c_str());
    }
    h.clearFolder();
    return 0;
}
