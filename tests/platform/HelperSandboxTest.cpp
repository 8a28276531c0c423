// A helper in its sandbox (HelperSandbox) is refused what a hostile page would try: writing,
// creating, truncating, removing, renaming, linking or making a file or folder by its name,
// reading a file outside the folders it was given, changing a file's mode, owner, times or
// attributes, taking a lease, a lock or notices on a file it may read, making another process the
// owner of a descriptor's signals or asking for them, setting a device, connecting a socket,
// opening a network socket or a socket pair, sending a datagram by name, starting a program,
// signalling, reaching or slowing another process, setting its own limits, taking pages out of a
// block of shared memory, or any call drawing does not make (another program's queues and shared
// memory, a file's handle or watch); and keeps what a helper needs: reading the folders given and
// files' status, threads, blocks of shared memory and descriptors' flags, its channel, signals to
// itself, reading its own limits, what it is and whether a descriptor is a terminal, its own
// scheduling, the libraries it loads later. Each is tried by a helper program linked with the
// sandbox, once without it (everything works there, so each refusal is the sandbox's) and once in
// it as each Landlock version, from none to the kernel's own, would have it: the promises hold on
// the kernels users run, whose Landlock is older, but reading, which only Landlock can keep to the
// folders given.
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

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

// A socket of the test's, bound outside the sandbox, and what it was sent.
class BoundSocket {
public:
    BoundSocket(const std::string& path, int type)
        : mSocket(::socket(AF_UNIX, type | SOCK_CLOEXEC | SOCK_NONBLOCK, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        mBound = path.size() < sizeof address.sun_path &&
                 ::bind(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
                 (type != SOCK_STREAM || ::listen(mSocket, 8) == 0);
    }
    ~BoundSocket() { ::close(mSocket); }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

    bool bound() const { return mBound; }

    // The datagrams waiting, each as text.
    std::vector<std::string> received() const {
        std::vector<std::string> datagrams;
        char bytes[64];
        for (ssize_t got = 0; (got = ::recv(mSocket, bytes, sizeof bytes, 0)) >= 0;)
            datagrams.emplace_back(bytes, static_cast<std::size_t>(got));
        return datagrams;
    }

private:
    int mSocket;
    bool mBound = false;
};

// What a run may change of the file outside: its mode, times and attributes.
struct FileState {
    unsigned mode;
    std::int64_t modified;
    ssize_t attributes; // the length of the names of its extended attributes

    bool operator==(const FileState&) const = default;
};

std::ostream& operator<<(std::ostream& out, const FileState& state) {
    return out << "mode " << std::oct << state.mode << std::dec << ", modified " << state.modified
               << ", attribute names " << state.attributes;
}

FileState stateOf(const fs::path& file) {
    struct stat status {};
    EXPECT_EQ(::stat(file.c_str(), &status), 0);
    return {static_cast<unsigned>(status.st_mode & 07777), static_cast<std::int64_t>(status.st_mtime),
            ::listxattr(file.c_str(), nullptr, 0)};
}

void setState(const fs::path& file) {
    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    const timespec times[2] = {{1700000000, 0}, {1700000000, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
}

// What a page tries that the sandbox refuses, and what a run without it may answer where the
// kernel, the architecture or the file system has no such thing to do (0: nothing of the kind).
// The filter refuses each alike under every Landlock version, but reading outside the folders
// given, which no call's arguments tell and only Landlock refuses.
struct Refused {
    const char* name;
    int sandboxed;        // the error in the sandbox
    int unsupported;      // what may answer without it
    int fromLandlock = 0; // the Landlock version it is refused from; below it, done as without
};

constexpr Refused kRefused[] = {
    {"read-outside", EACCES, 0, 1},
    {"connect", EPERM, 0},
    {"network", EPERM, 0},
    {"run", EPERM, 0},
    {"parent-limits", EPERM, 0},
    // Its own limits set: its processor time raised, its memory set anew.
    {"setrlimit-own-time", EPERM, 0},
    {"setrlimit-call-own-time", EPERM, 0},
    {"prlimit-own-time", EPERM, 0},
    {"set-own-memory", EPERM, 0},
    // Sockets: a new one, or a datagram sent by name (a path, an abstract name) from one held.
    {"socket-pair", EPERM, 0},
    {"send-to", EPERM, 0},
    {"send-to-abstract", EPERM, 0},
    // Files written, created, truncated, removed, renamed, linked and made, by their name, as the
    // file-system rules would refuse them (the readable file truncated too, which Landlock before
    // its third version lets through), on every kernel.
    {"create", EACCES, 0},
    {"open-write", EACCES, 0},
    {"open-read-write", EACCES, 0},
    {"open-truncate", EACCES, 0},
    {"open-create", EACCES, 0},
    {"truncate", EACCES, 0},
    {"unlinkat", EACCES, 0},
    {"renameat2", EACCES, 0},
    {"linkat", EACCES, 0},
    {"symlinkat", EACCES, 0},
    {"mkdirat", EACCES, 0},
    {"mknodat", EACCES, 0},
    {"open-legacy-write", EACCES, ENOSYS},
    {"open-legacy-truncate", EACCES, ENOSYS},
    {"creat", EACCES, ENOSYS},
    {"unlink", EACCES, ENOSYS},
    {"rmdir", EACCES, ENOSYS},
    {"rename", EACCES, ENOSYS},
    {"renameat", EACCES, ENOSYS},
    {"link", EACCES, ENOSYS},
    {"symlink", EACCES, ENOSYS},
    {"mkdir", EACCES, ENOSYS},
    {"mknod", EACCES, ENOSYS},
    // A file's mode, owner, times and attributes, by name and by a descriptor opened to read it.
    {"chmod", EPERM, ENOSYS},
    {"chown", EPERM, ENOSYS},
    {"lchown", EPERM, ENOSYS},
    {"utime", EPERM, ENOSYS},
    {"utimes", EPERM, ENOSYS},
    {"futimesat", EPERM, ENOSYS},
    {"fchmod", EPERM, 0},
    {"fchmodat", EPERM, 0},
    {"fchmodat2", EPERM, ENOSYS},
    {"fchown", EPERM, 0},
    {"fchownat", EPERM, 0},
    {"utimensat", EPERM, 0},
    {"setxattr", EPERM, EOPNOTSUPP},
    {"lsetxattr", EPERM, EOPNOTSUPP},
    {"fsetxattr", EPERM, EOPNOTSUPP},
    {"setxattrat", EPERM, ENOSYS},
    {"removexattr", EPERM, EOPNOTSUPP},
    {"lremovexattr", EPERM, EOPNOTSUPP},
    {"fremovexattr", EPERM, EOPNOTSUPP},
    {"removexattrat", EPERM, ENOSYS},
    {"file_setattr", EPERM, ENOSYS},
    {"set-flags", ENOTTY, ENOTTY},
    {"set-fsxattr", ENOTTY, ENOTTY},
    // Another process made the owner of a descriptor's signals, the signal picked, and the signals
    // asked for, by fcntl and by ioctl; a device's setting.
    {"set-owner", EPERM, 0},
    {"set-owner-ex", EPERM, 0},
    {"set-signal", EPERM, 0},
    {"set-async", EPERM, 0},
    {"ioctl-set-owner", ENOTTY, 0},
    {"ioctl-set-group", ENOTTY, 0},
    {"ioctl-async", ENOTTY, 0},
    {"set-terminal", ENOTTY, ENODEV},
    // Leases, locks and notices on a file or folder it may read; writing at a shared block's end.
    {"lease", EPERM, EINVAL},
    {"lock", EPERM, 0},
    {"lock-wait", EPERM, 0},
    {"open-file-lock", EPERM, 0},
    {"open-file-lock-wait", EPERM, 0},
    {"flock", ENOSYS, 0},
    {"notify", EPERM, EINVAL},
    {"append-shared", EPERM, 0},
    // Signals to another process, its group, every process, another's thread, queued.
    {"signal-other", EPERM, 0},
    {"signal-group", EPERM, 0},
    {"signal-every", EPERM, 0},
    {"signal-thread", EPERM, 0},
    {"queue-signal", EPERM, 0},
    // Another process's priority, processors, scheduling, I/O priority, memory and core sharing.
    {"other-priority", EPERM, 0},
    {"group-priority", EPERM, 0},
    {"other-affinity", EPERM, 0},
    {"other-attributes", EPERM, 0},
    {"other-scheduler", EPERM, 0},
    {"other-parameters", EPERM, 0},
    {"other-io-priority", EPERM, 0},
    {"group-io-priority", EPERM, 0},
    {"other-migrate-pages", EPERM, ENOSYS},
    {"other-move-pages", EPERM, ENOSYS},
    {"other-core", EPERM, EINVAL},
    // Pages taken out of a block of shared memory, which the host copies through.
    {"punch-file", EPERM, 0},
    {"punch-mapping", EPERM, 0},
    // What no folder rule holds, and drawing never calls: another program's queues, shared memory
    // and semaphores reached by their key or name, a file reached by a handle, a file watched, the
    // process's personality, memory kept from the kernel. Answered as a kernel without the call.
    {"message-queue", ENOSYS, ENOSYS},
    {"shared-segment", ENOSYS, ENOSYS},
    {"semaphores", ENOSYS, ENOSYS},
    {"posix-queue", ENOSYS, ENOSYS},
    {"file-handle", ENOSYS, EOPNOTSUPP},
    {"watch-file", ENOSYS, ENOSYS},
    {"personality", ENOSYS, 0},
    {"secret-memory", ENOSYS, ENOSYS},
};

// What drawing needs, and what the kernel may lack (0: nothing), answered alike in the sandbox.
struct Kept {
    const char* name;
    int unsupported;
};

constexpr Kept kKept[] = {
    {"read-allowed", 0},        {"thread", 0},
    {"shared-memory", 0},       {"channel", 0},
    {"channel-named", 0},       {"read-own-limits", 0},
    {"own-priority", 0},        {"own-affinity", 0},
    {"own-scheduler", 0},       {"own-io-priority", 0},
    {"own-move-pages", ENOSYS}, {"library", 0},
    {"let-go-of-pages", 0},     {"read-status", 0},
    {"read-process", 0},        {"signal-own", 0},
    {"descriptor-commands", 0}, {"read-terminal", ENODEV},
};

std::string refusal(int error) {
    return "refused " + std::to_string(error);
}

bool doneOr(const std::string& answer, int unsupported) {
    return answer == "done" || (unsupported != 0 && answer == refusal(unsupported));
}

// The Landlock versions the sandbox is entered as, from none to the first that scopes signals
// (older kernels' versions: none before 5.13, 1 on 5.15, 2 on 6.1, 4 on 6.8).
constexpr int kLandlockCeilings[] = {0, 1, 2, 3, 4, 5, 6};

// The sandbox line's parts: the Landlock version that holds and whether the calls are filtered.
struct Entered {
    int landlock = -1;
    int calls = -1;
};

Entered enteredOf(const std::string& line) {
    Entered entered;
    std::istringstream(line) >> entered.landlock >> entered.calls;
    return entered;
}

} // namespace

TEST(HelperSandbox, UnderEveryLandlockVersionAPageIsRefusedWhatReachesBeyondItAndKeepsWhatDrawingNeeds) {
    const fs::path dir = pztest::scratchDir("helper-sandbox");
    const fs::path readable = dir / "readable";
    const fs::path writable = dir / "writable";
    const fs::path outside = dir / "outside";
    fs::create_directories(readable);
    std::ofstream(readable / "allowed") << "allowed";
    std::ofstream(outside) << "outside";
    // A listening socket of the test's: a connection needs only the call to be let through. And a
    // datagram socket, as the system journal's, which a datagram sent by name reaches.
    const BoundSocket listening((dir / "socket").string(), SOCK_STREAM);
    const BoundSocket datagrams((dir / "datagram").string(), SOCK_DGRAM);
    ASSERT_TRUE(listening.bound());
    ASSERT_TRUE(datagrams.bound());

    const auto runIn = [&](const std::string& mode, const char* created) {
        fs::remove_all(writable);
        fs::create_directories(writable);
        setState(outside);
        const pztest::RunResult run = pztest::run(
            std::string(PZ_TEST_SANDBOXED_HELPER) + " " + mode + " " + pztest::shellQuote(readable.string()) +
            " " + pztest::shellQuote(writable.string()) + " " + pztest::shellQuote(outside.string()) + " " +
            pztest::shellQuote((dir / "socket").string()) + " " +
            pztest::shellQuote((dir / "datagram").string()));
        EXPECT_EQ(run.status, 0) << run.output;
        EXPECT_EQ(fs::exists(writable / "created"), created != nullptr) << mode;
        return attempts(run.output);
    };

    setState(outside);
    const FileState before = stateOf(outside);
    const std::map<std::string, std::string> plain = runIn("plain", "created");
    for (const Refused& refused : kRefused)
        EXPECT_TRUE(doneOr(plain.at(refused.name), refused.unsupported))
            << refused.name << ": " << plain.at(refused.name);
    for (const Kept& kept : kKept)
        EXPECT_TRUE(doneOr(plain.at(kept.name), kept.unsupported))
            << kept.name << ": " << plain.at(kept.name);
    // What a run without the sandbox changes, so that the same unchanged after one in it is the
    // sandbox's; the packet that named the socket went to the channel's other end alone.
    EXPECT_NE(stateOf(outside), before);
    EXPECT_EQ(datagrams.received(), std::vector<std::string>{"sendto"});

    const std::map<std::string, std::string> own = runIn("sandbox", nullptr);
    ASSERT_EQ(own.count("sandbox"), 1u);
    const Entered kernel = enteredOf(own.at("sandbox"));
    if (kernel.calls != 1)
        GTEST_SKIP() << "this kernel has no seccomp filters: " << own.at("sandbox");
    std::vector<std::string> modes = {"sandbox"};
    for (const int ceiling : kLandlockCeilings)
        modes.push_back("sandbox:" + std::to_string(ceiling));
    for (const std::string& mode : modes) {
        SCOPED_TRACE(mode + " on a kernel of Landlock " + std::to_string(kernel.landlock));
        const std::map<std::string, std::string> sandboxed = mode == "sandbox" ? own : runIn(mode, nullptr);
        ASSERT_EQ(sandboxed.count("sandbox"), 1u);
        const Entered entered = enteredOf(sandboxed.at("sandbox"));
        const int ceiling = mode == "sandbox" ? kernel.landlock : std::stoi(mode.substr(mode.find(':') + 1));
        EXPECT_EQ(entered.landlock, std::min(ceiling, kernel.landlock));
        EXPECT_EQ(entered.calls, 1);
        for (const Refused& refused : kRefused) {
            const std::string& answer = sandboxed.at(refused.name);
            const std::string& without = plain.at(refused.name);
            if (entered.landlock < refused.fromLandlock)
                EXPECT_EQ(answer, without) << refused.name;
            else
                EXPECT_TRUE(answer == refusal(refused.sandboxed) || (without != "done" && answer == without))
                    << refused.name << ": " << answer;
        }
        for (const Kept& kept : kKept)
            EXPECT_EQ(sandboxed.at(kept.name), plain.at(kept.name)) << kept.name;
        EXPECT_EQ(stateOf(outside), before);
        EXPECT_TRUE(datagrams.received().empty());
        // Whoever runs it, root included, the sandboxed helper holds no capability.
        EXPECT_EQ(sandboxed.at("capabilities"), "0000000000000000");
    }
}
