#include "support/pzTestTools.h"

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

namespace pztest {

RunResult run(const std::string& commandLine) {
    RunResult result;
    const std::string withStderr = commandLine + " 2>&1";
    FILE* pipe = ::popen(withStderr.c_str(), "r");
    if (pipe == nullptr)
        return result;
    std::array<char, 4096> buffer{};
    std::size_t count = 0;
    while ((count = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        result.output.append(buffer.data(), count);
    const int status = ::pclose(pipe);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string shellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'')
            quoted += "'\\''";
        else
            quoted += c;
    }
    return quoted + "'";
}

RunResult runPython(const std::string& code) {
    const std::filesystem::path script = scratchDir("python") / "oracle.py";
    std::ofstream(script) << code;
    return run(std::string(python3()) + " " + shellQuote(script.string()));
}

std::filesystem::path scratchDir(const std::string& name) {
    const char* binary = std::getenv("PZ_BINARY_DIR");
    const std::filesystem::path root =
        binary != nullptr ? std::filesystem::path(binary) / "test-output" : std::filesystem::temp_directory_path() / "pztest";
    // Test executables run in parallel: each gets its own folder, so equal names never collide.
    const std::filesystem::path dir = root / program_invocation_short_name / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace pztest
