/*
 * Drives one plug-in library through the host interface. start opens it and fills the Plugin,
 * whose pointers stop, idle, setLanguage and draw use unchecked, so it must have returned true
 * first. A request goes through draw into an fmx::Data, which answerOf flattens to a string that
 * can be compared with another request's.
 */
#include "pzLoadedPlugin.h"

#include <dlfcn.h>

#include <cstdint>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

namespace pzloaded {

namespace {

const fmx::QuadChar kPluginID('K', 'S', 'T', 'M');
constexpr std::int16_t kDrawChart = 1;

// Overwrites in place, so the length stays: "(D:2024Z)" becomes "(D:00000)". A date without its
// closing parenthesis is zeroed to the end of the bytes.
void blankDates(std::string& bytes) {
    for (std::size_t at = bytes.find("(D:"); at != std::string::npos; at = bytes.find("(D:", at + 1)) {
        for (std::size_t i = at + 3; i < bytes.size() && bytes[i] != ')'; ++i)
            bytes[i] = '0';
    }
}

bool loaded(const std::string& path, Plugin& plugin) {
    // RTLD_NOW makes an unresolved function fail here, not in the middle of a later request;
    // RTLD_NODELETE keeps the code mapped even after a dlclose.
    plugin.library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (plugin.library == nullptr)
        return false;
    plugin.entry = reinterpret_cast<fmx::ExternCallProc>(dlsym(plugin.library, fmx::kEntryPointName));
    plugin.setLanguage = reinterpret_cast<fmx::ExtPluginType>(dlsym(plugin.library, "pzTV_SetLanguage"));
    if (plugin.entry == nullptr || plugin.setLanguage == nullptr)
        return false;
    const std::intptr_t answer = fmx::host::StartPlugin(plugin.entry, u"Host 10.0v1");
    plugin.draw = fmx::host::FindFunction(kPluginID, kDrawChart);
    return answer == fmx::host::kPluginAccepted && plugin.draw != nullptr;
}

} // namespace

bool start(const std::string& path, const std::filesystem::path& folder, Plugin& plugin,
           fmx::ExprEnv& environment) {
    std::filesystem::create_directories(folder);
    if (!loaded(path, plugin)) {
        std::cerr << "the plug-in did not start: " << path << "\n";
        return false;
    }
    // Each byte is widened to one UTF-16 unit below, so the folder's path has to be ASCII.
    const std::string database = "file:" + (folder / "database.kst").string();
    environment.SetValue(u"FilePath", std::u16string(database.begin(), database.end()));
    environment.SetValue(u"ApplicationVersion", u"Host 10.0v1");
    environment.SetValue(u"WindowZoomLevel", u"100");
    return true;
}

void stop(const Plugin& plugin) { fmx::host::StopPlugin(plugin.entry); }

void idle(const Plugin& plugin) { fmx::host::IdlePlugin(plugin.entry); }

void setLanguage(const Plugin& plugin, const fmx::ExprEnv& environment, bool german) {
    fmx::DataVect arguments;
    arguments.PushBackNumber(german ? 1 : 0);
    fmx::Data ignored;
    plugin.setLanguage(0, environment, arguments, ignored);
}

void draw(const Plugin& plugin, const fmx::ExprEnv& environment, const std::string& script, fmx::Data& result) {
    fmx::DataVect arguments;
    arguments.PushBackText(fmx::host::FromUtf8(script, fmx::host::LineEnds::kCarriageReturns));
    arguments.PushBackText(u"");
    plugin.draw->callback(kDrawChart, environment, arguments, result);
}

std::string answerOf(const fmx::Data& result) {
    const fmx::BinaryData* container = result.GetBinaryData();
    // Without container data the answer counts as an error, even when its text is empty.
    if (container == nullptr)
        return "error: " + fmx::host::ToUtf8(result.GetAsText().units());
    std::string bytes;
    for (std::int32_t i = 0; i < container->GetCount(); ++i) {
        const std::vector<std::uint8_t>& data = container->GetData(i);
        std::string entry(data.begin(), data.end());
        if (container->GetType(i).AsString() == "PDF ")
            blankDates(entry);
        // The size marks where each entry ends: five bytes of type "PDF " begin "PDF 5:".
        bytes += container->GetType(i).AsString() + std::to_string(data.size()) + ":" + entry;
    }
    return bytes;
}

// A file that cannot be opened reads as an empty string.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace pzloaded
