// A helper in its sandbox (HelperSandbox) is refused what a hostile page would try: creating a file
// in a folder it may write to, reading a file outside the folders it was given, connecting a
// socket, opening a network socket, starting a program, reaching another process, setting its own
// limits (raising its processor time, setting its memory anew); and keeps what a helper needs:
// reading the folders given, threads, blocks of shared memory, reading its own limits, the
// libraries it loads later. Each is tried by a helper program linked with the sandbox, once without
// it (everything works there, so each refusal is the sandbox's) and once in it.
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// What the program printed: each attempt's name and "done" or "refused ERRNO".
std::map<std::string, std::string> attempts(const std::string& output) {
    std::map<std::string, std::string> answers;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        const std::size_t space = line.find(' ');
        if (space != std::string::npos)
            answers[line.substr(0, space)] = line.substr(space + 1);
    }
    return answers;
}

} // namespace

TEST(HelperSandbox, APageIsRefusedFilesSocketsProgramsAndOtherProcessesAndKeepsWhatDrawingNeeds) {
    const fs::path dir = pztest::scratchDir("helper-sandbox");
    const fs::path readable = dir / "readable";
    const fs::path writable = dir / "writable";
    fs::create_directories(readable);
    fs::create_directories(writable);
    std::ofstream(readable / "allowed") << "allowed";
    std::ofstream(dir / "outside") << "outside";
    // A listening socket of the test's: a connection needs only the call to be let through.
    const std::string socketPath = (dir / "socket").string();
    const int listening = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(listening, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(::bind(listening, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(listening, 8), 0);

    const auto runIn = [&](const char* mode, const char* created) {
        fs::remove(writable / "created");
        const pztest::RunResult run = pztest::run(
            std::string(PZ_TEST_SANDBOXED_HELPER) + " " + mode + " " + pztest::shellQuote(readable.string()) +
            " " + pztest::shellQuote(writable.string()) + " " +
            pztest::shellQuote((dir / "outside").string()) + " " + pztest::shellQuote(socketPath));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(fs::exists(writable / "created"), created != nullptr) << mode;
        return attempts(run.output);
    };
    const char* const refusedInside[] = {"create",           "read-outside",       "connect",
                                         "network",          "run",                "parent-limits",
                                         "setrlimit-own-time", "setrlimit-call-own-time", "prlimit-own-time",
                                         "set-own-memory"};
    const char* const keptInside[] = {"read-allowed", "thread", "shared-memory", "read-own-limits", "library"};

    const std::map<std::string, std::string> plain = runIn("plain", "created");
    for (const char* name : refusedInside)
        EXPECT_EQ(plain.at(name), "done") << name;
    for (const char* name : keptInside)
        EXPECT_EQ(plain.at(name), "done") << name;

    const std::map<std::string, std::string> sandboxed = runIn("sandbox", nullptr);
    ASSERT_EQ(sandboxed.count("sandbox"), 1u);
    if (sandboxed.at("sandbox") != "1 1")
        GTEST_SKIP() << "this kernel has no Landlock or no seccomp filters: " << sandboxed.at("sandbox");
    for (const char* name : refusedInside)
        EXPECT_EQ(sandboxed.at(name).rfind("refused ", 0), 0u) << name << ": " << sandboxed.at(name);
    for (const char* name : keptInside)
        EXPECT_EQ(sandboxed.at(name), "done") << name;
    ::close(listening);
}
