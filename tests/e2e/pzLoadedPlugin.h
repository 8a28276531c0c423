#pragma once

// A plug-in library loaded as a database host loads it, for the programs that keep it loaded
// over many requests: its entry point started, its draw function found, requests made through
// it and their answers read back.
#include "fmx/FMXCall.h"
#include "fmx/FMXHost.h"
#include "fmx/FMXTypes.h"

#include <filesystem>
#include <string>

namespace pzloaded {

struct Plugin {
    void* library = nullptr;
    fmx::ExternCallProc entry = nullptr;
    fmx::ExtPluginType setLanguage = nullptr;
    const fmx::host::RegisteredFunction* draw = nullptr;
};

// Loads and starts the library at path, for requests whose database file lies in the folder
// (made when missing), with the environment they see; false, said on standard error, when the
// library does not load or start.
bool start(const std::string& path, const std::filesystem::path& folder, Plugin& plugin,
           fmx::ExprEnv& environment);
void stop(const Plugin& plugin);
// One idle call, as the host sends them between requests.
void idle(const Plugin& plugin);

void setLanguage(const Plugin& plugin, const fmx::ExprEnv& environment, bool german);

// The draw function's answer to the script (UTF-8, lines ending in CR or LF).
void draw(const Plugin& plugin, const fmx::ExprEnv& environment, const std::string& script, fmx::Data& result);

// The answer as bytes: every container entry's type and bytes, or "error: " and the error text.
// A PDF's dates, the time of its request, read as zeros.
std::string answerOf(const fmx::Data& result);

std::string readFile(const std::filesystem::path& path);

} // namespace pzloaded
