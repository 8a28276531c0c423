#include "linux/HelperProcess.h"
#include "linux/ProcessDescriptors.h"
#include "linux/SharedMemory.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <linux/capability.h>
#include <poll.h>
#include <set>
#include <spawn.h>
#include <string>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;
using End = HelperOutcome::End;

// Far more than any step here takes on a loaded machine: only a hang reaches it.
constexpr int kPatienceMilliseconds = 20000;

const char* helperPath() {
    return PZ_TEST_HELPER;
}

std::string textOf(const HelperMessage& message) {
    return {message.bytes.begin(), message.bytes.end()};
}

// The helper's answer to a command; "no answer" where it ended or said nothing in time.
std::string ask(HelperProcess& helper, const std::string& command, std::span<const int> descriptors = {},
                HelperMessage* answer = nullptr) {
    HelperMessage message;
    if (helper.send(command.data(), command.size(), descriptors) != 0 ||
        helper.receive(message, kPatienceMilliseconds) != HelperProcess::Received::kMessage)
        return "no answer";
    const std::string text = textOf(message);
    if (answer != nullptr)
        *answer = std::move(message);
    return text;
}

// Reads what the helper still sends until its end: how it ended.
HelperOutcome endOf(HelperProcess& helper) {
    HelperMessage message;
    HelperProcess::Received received = HelperProcess::Received::kMessage;
    while (received == HelperProcess::Received::kMessage)
        received = helper.receive(message, kPatienceMilliseconds);
    EXPECT_EQ(received, HelperProcess::Received::kEnded) << "the end never came";
    return helper.outcome();
}

std::string describe(const HelperOutcome& outcome) {
    const char* ends[] = {"running", "exited", "signal", "killed"};
    return std::string(ends[static_cast<int>(outcome.end)]) + " " + std::to_string(outcome.code) +
           (outcome.allocationFailed ? " allocation failed" : "") + (outcome.pastBound ? " past its bound" : "") +
           (outcome.endedByHost ? " ended by the host" : "");
}

// This process's open descriptors, but the listing's own.
std::set<int> openDescriptors() {
    std::set<int> open;
    DIR* folder = ::opendir("/proc/self/fd");
    EXPECT_NE(folder, nullptr);
    while (const dirent* entry = folder != nullptr ? ::readdir(folder) : nullptr)
        if (entry->d_name[0] != '.' && std::atoi(entry->d_name) != ::dirfd(folder))
            open.insert(std::atoi(entry->d_name));
    if (folder != nullptr)
        ::closedir(folder);
    return open;
}

// A process's pidfd, or the test's own child's, to look at it without the code under test.
Descriptor pidfdOf(pid_t pid) {
    return Descriptor(::pidfd_open(pid, 0));
}

// Whether the process is a zombie of ours (ended, not reaped): looked at, left as it is.
bool isUnreapedChild(const Descriptor& process) {
    siginfo_t info{};
    return ::waitid(P_PIDFD, static_cast<id_t>(process.get()), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
           info.si_pid != 0;
}

bool endsWithin(const Descriptor& process, int milliseconds) {
    pollfd watched{process.get(), POLLIN, 0};
    return ::poll(&watched, 1, milliseconds) == 1;
}

// Lowers the helper's address-space limit to what it maps now and 32 MiB more: its next
// allocations fail.
void squeeze(pid_t helper) {
    std::ifstream status("/proc/" + std::to_string(helper) + "/status");
    unsigned long kib = 0;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmSize:", 0) == 0)
            kib = std::stoul(line.substr(7));
    ASSERT_GT(kib, 0u);
    const rlimit room{(kib + 32 * 1024) * 1024, RLIM_INFINITY};
    ASSERT_EQ(::prlimit(helper, RLIMIT_AS, &room, nullptr), 0);
}

// While it lives, this thread works without the capability (where it had it), as an
// unprivileged host does.
class WithoutCapability {
public:
    explicit WithoutCapability(unsigned capability) {
        ::syscall(SYS_capget, &mHeader, mBefore);
        __user_cap_data_struct lowered[2] = {mBefore[0], mBefore[1]};
        lowered[capability / 32].effective &= ~(1u << (capability % 32));
        EXPECT_EQ(::syscall(SYS_capset, &mHeader, lowered), 0);
    }
    ~WithoutCapability() { ::syscall(SYS_capset, &mHeader, mBefore); }
    WithoutCapability(const WithoutCapability&) = delete;
    WithoutCapability& operator=(const WithoutCapability&) = delete;

private:
    __user_cap_header_struct mHeader{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct mBefore[2]{};
};

pid_t spawnShell(const char* script) {
    const char* argv[] = {"/bin/sh", "-c", script, nullptr};
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
    return pid;
}

// A host's SIGCHLD handler that reaps every child there is, and keeps what it reaped.
struct Reaped {
    pid_t pid;
    int status;
};
Reaped gReaped[256];
std::atomic<int> gReapedCount{0};

void reapEveryChild(int) {
    const int saved = errno;
    int status = 0;
    for (pid_t pid; (pid = ::waitpid(-1, &status, WNOHANG)) > 0;) {
        const int at = gReapedCount.fetch_add(1);
        if (at < 256)
            gReaped[at] = {pid, status};
    }
    errno = saved;
}

std::uint64_t maskOf(std::initializer_list<int> signals) {
    std::uint64_t mask = 0;
    for (const int signal : signals)
        mask |= std::uint64_t{1} << (signal - 1);
    return mask;
}

// The C library's own signals, below the first real-time one it hands out.
const std::uint64_t kLibraryOwn = maskOf({__SIGRTMIN, __SIGRTMIN + 1});

std::string hexMask(std::uint64_t mask) {
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(mask));
    return text;
}

int reapedStatusOf(pid_t pid) {
    for (int i = 0; i < std::min(gReapedCount.load(), 256); ++i)
        if (gReaped[i].pid == pid)
            return gReaped[i].status;
    return -1;
}

} // namespace

// The helper holds its channel and /dev/null on 0 to 2, nothing else of the host's, whether the
// host's descriptors are close-on-exec or not (nor another helper's channel); the host's own
// descriptors for the helper are close-on-exec.
TEST(HelperProcess, HelperHasOnlyItsChannelAndNullStandardDescriptors) {
    const fs::path dir = pztest::scratchDir("helper-descriptors");
    std::ofstream(dir / "file") << "x";
    const Descriptor plain(::open((dir / "file").c_str(), O_RDONLY));
    const Descriptor closing(::open((dir / "file").c_str(), O_RDONLY | O_CLOEXEC));
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    const Descriptor reading(pipeEnds[0]);
    const Descriptor writing(pipeEnds[1]);
    const Descriptor high(::fcntl(plain.get(), F_DUPFD, 200));
    ASSERT_TRUE(plain && closing && high);
    HelperProcess other;
    ASSERT_EQ(other.start(helperPath(), {}), 0);

    const std::set<int> before = openDescriptors();
    HelperProcess helper;
    ASSERT_EQ(helper.start(helperPath(), {}), 0);
    int added = 0;
    for (const int descriptor : openDescriptors()) {
        if (before.count(descriptor) != 0)
            continue;
        SCOPED_TRACE(descriptor);
        EXPECT_EQ(::fcntl(descriptor, F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);
        ++added;
    }
    EXPECT_EQ(added, 2); // the channel and the pidfd
    std::istringstream lines(ask(helper, "descriptors"));
    std::vector<std::string> held;
    for (std::string line; std::getline(lines, line);)
        held.push_back(line);
    ASSERT_EQ(held.size(), 4u) << lines.str();
    EXPECT_EQ(held[0], "0 /dev/null");
    EXPECT_EQ(held[1], "1 /dev/null");
    EXPECT_EQ(held[2], "2 /dev/null");
    EXPECT_EQ(held[3].rfind("3 socket:[", 0), 0u) << held[3];
}

// The helper starts with every signal at its default and none blocked, however the host set its
// own; it then catches only its crash signals.
TEST(HelperProcess, HelperStartsWithDefaultSignalsAndNoneBlocked) {
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    struct sigaction handle {};
    handle.sa_handler = [](int) {};
    const int ignored[] = {SIGINT, SIGTERM, SIGPIPE, SIGQUIT};
    const int handled[] = {SIGUSR1, SIGHUP, SIGWINCH};
    struct sigaction before[2][4] = {};
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(::sigaction(ignored[i], &ignore, &before[0][i]), 0);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(::sigaction(handled[i], &handle, &before[1][i]), 0);
    sigset_t blocked;
    sigset_t mask;
    sigemptyset(&blocked);
    for (const int signal : {SIGUSR2, SIGALRM, SIGCHLD, SIGTERM})
        sigaddset(&blocked, signal);
    ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &blocked, &mask), 0);

    HelperProcess helper;
    const int started = helper.start(helperPath(), {});
    const std::string signals = started == 0 ? ask(helper, "signals") : "not started";
    ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
    for (int i = 0; i < 4; ++i)
        ::sigaction(ignored[i], &before[0][i], nullptr);
    for (int i = 0; i < 3; ++i)
        ::sigaction(handled[i], &before[1][i], nullptr);

    // glibc's posix_spawn leaves the C library's own two signals (thread cancellation and set-id
    // calls across threads, numbers 32 and 33) ignored in every program it starts, which installs
    // its own handlers for them when it needs them (at its first thread): they are no host's.
    EXPECT_EQ(signals, "SigBlk:\t0000000000000000\nSigIgn:\t" + hexMask(kLibraryOwn) + "\nSigCgt:\t" +
                           hexMask(0) + "\n");
    // After its set-up: SIGILL, SIGABRT, SIGBUS, SIGFPE and SIGSEGV, SIGXCPU (a request past its
    // processor time), SIGIO (by which the kernel tells it the host hung up), and no other of ours.
    std::ifstream status("/proc/" + std::to_string(helper.pid()) + "/status");
    std::uint64_t caught = 0;
    std::string threads;
    for (std::string line; std::getline(status, line);) {
        caught = line.rfind("SigCgt:", 0) == 0 ? std::stoull(line.substr(7), nullptr, 16) : caught;
        threads = line.rfind("Threads:", 0) == 0 ? line.substr(8) : threads;
    }
    EXPECT_EQ(hexMask(caught & ~kLibraryOwn),
              hexMask(maskOf({SIGILL, SIGABRT, SIGBUS, SIGFPE, SIGSEGV, SIGXCPU, SIGIO})));
    // One thread: with a second the C library would lock every stdio call and allocation.
    EXPECT_EQ(threads, "\t1");
}

// How a helper ended is known whatever the host does with SIGCHLD: left at its default, ignored
// (the kernel reaps children itself and their status is gone), or handled by a handler that reaps
// every child (and interrupts the host's calls). The host's own children are never reaped here,
// and no helper is left a zombie.
TEST(HelperProcess, OutcomeIsKnownWhateverTheHostDoesWithSIGCHLD) {
    struct Mode {
        const char* name;
        void (*disposition)(int);
    };
    const Mode modes[] = {
        {"default", SIG_DFL}, {"ignored", SIG_IGN}, {"a handler reaping every child", reapEveryChild}};
    struct Ending {
        const char* command; // null: SIGKILL while it is busy
        bool squeezed;
        std::chrono::milliseconds bound; // the host's bound on its request; 0: none
        rlim_t hardSeconds;              // its hard limit of processor time; 0: the host's
        End end;
        int code;
        bool allocationFailed;
        bool pastBound;
        bool endedByHost;
    };
    using std::chrono::milliseconds;
    const Ending endings[] = {
        {"exit 3", false, {}, 0, End::kExited, 3, false, false, false},
        {"segv", false, {}, 0, End::kSignal, SIGSEGV, false, false, false},
        {"abort", false, {}, 0, End::kSignal, SIGABRT, false, false, false},
        {"overflow", false, {}, 0, End::kSignal, SIGSEGV, false, false, false},
        {"allocate malloc abort", true, {}, 0, End::kSignal, SIGABRT, true, false, false},
        // The kernel's SIGXCPU at the soft limit, and its SIGKILL at a hard one with no second
        // below it left for the soft one.
        {"runaway", false, milliseconds(1000), 0, End::kSignal, SIGXCPU, false, true, false},
        {"runaway", false, milliseconds(30'000), 1, End::kKilled, SIGKILL, false, true, false},
        // Still there once its grace after the channel closed has gone: the host kills it.
        {"shut", false, {}, 0, End::kKilled, SIGKILL, false, false, true},
        {nullptr, false, {}, 0, End::kKilled, SIGKILL, false, false, false},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        struct sigaction chosen {};
        chosen.sa_handler = mode.disposition; // no SA_RESTART: the host's calls see EINTR
        struct sigaction before {};
        ASSERT_EQ(::sigaction(SIGCHLD, &chosen, &before), 0);
        // The host's own child, ended before any helper starts: left for the host to reap. Its
        // pidfd is opened before the handler can reap it; ignored, the kernel reaps it at once.
        gReapedCount = 0;
        sigset_t childSignal;
        sigset_t mask;
        sigemptyset(&childSignal);
        sigaddset(&childSignal, SIGCHLD);
        ASSERT_EQ(::pthread_sigmask(SIG_BLOCK, &childSignal, &mask), 0);
        const pid_t own = spawnShell("exit 7");
        const Descriptor ownProcess = pidfdOf(own);
        ::pthread_sigmask(SIG_SETMASK, &mask, nullptr);
        ASSERT_TRUE(ownProcess || mode.disposition == SIG_IGN);
        ASSERT_TRUE(!ownProcess || endsWithin(ownProcess, kPatienceMilliseconds));

        for (const Ending& ending : endings) {
            SCOPED_TRACE(ending.command != nullptr ? ending.command : "SIGKILL");
            HelperProcess helper;
            ASSERT_EQ(helper.start(helperPath(), {}), 0);
            const Descriptor process = pidfdOf(helper.pid());
            if (ending.squeezed)
                squeeze(helper.pid());
            if (ending.hardSeconds > 0) {
                const rlimit hard{ending.hardSeconds, ending.hardSeconds};
                ASSERT_EQ(::prlimit(helper.pid(), RLIMIT_CPU, &hard, nullptr), 0);
            }
            if (ending.bound.count() > 0) {
                ASSERT_EQ(helper.bound(ending.bound, UINT64_MAX), 0);
            }
            if (ending.command == nullptr) {
                ASSERT_EQ(ask(helper, "busy"), "busy");
                ASSERT_EQ(::kill(helper.pid(), SIGKILL), 0);
            } else {
                ASSERT_EQ(helper.send(ending.command, std::strlen(ending.command)), 0);
            }
            const HelperOutcome outcome = endOf(helper);
            EXPECT_EQ(outcome.end, ending.end) << describe(outcome);
            EXPECT_EQ(outcome.code, ending.code) << describe(outcome);
            EXPECT_EQ(outcome.allocationFailed, ending.allocationFailed) << describe(outcome);
            EXPECT_EQ(outcome.pastBound, ending.pastBound) << describe(outcome);
            EXPECT_EQ(outcome.endedByHost, ending.endedByHost) << describe(outcome);
            EXPECT_FALSE(isUnreapedChild(process));
        }

        if (mode.disposition == SIG_DFL) {
            siginfo_t info{};
            ASSERT_EQ(::waitid(P_PIDFD, static_cast<id_t>(ownProcess.get()), &info, WEXITED | WNOHANG), 0);
            EXPECT_EQ(info.si_pid, own);
            EXPECT_EQ(info.si_status, 7);
        } else if (mode.disposition == reapEveryChild) {
            EXPECT_EQ(reapedStatusOf(own), 7 << 8);
        }
        ::sigaction(SIGCHLD, &before, nullptr);
    }
}

// A host killed with SIGKILL while its helper is busy (not reading its channel) leaves no helper:
// it is gone within a second.
TEST(HelperProcess, HelperEndsWithAHostKilledWhileItWorks) {
    // The host and the helper, gone and reaped however the test ends. Orphans come to this
    // process meanwhile, which can then see the helper end and reap it.
    struct Processes {
        pid_t host = -1;
        Descriptor helper;
        ~Processes() {
            if (host > 0 && ::kill(host, SIGKILL) == 0)
                ::waitpid(host, nullptr, 0);
            siginfo_t info{};
            if (helper && ::pidfd_send_signal(helper.get(), SIGKILL, nullptr, 0) == 0)
                ::waitid(P_PIDFD, static_cast<id_t>(helper.get()), &info, WEXITED);
            ::prctl(PR_SET_CHILD_SUBREAPER, 0);
        }
    } processes;
    ASSERT_EQ(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
    int out[2];
    ASSERT_EQ(::pipe2(out, O_CLOEXEC), 0);
    const Descriptor reading(out[0]);
    Descriptor writing(out[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, writing.get(), 1);
    const char* argv[] = {PZ_TEST_HELPER_HOST, PZ_TEST_HELPER, nullptr};
    const int spawned =
        posix_spawn(&processes.host, argv[0], &actions, nullptr, const_cast<char**>(argv), environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0);
    writing.reset();
    std::string line;
    char c = 0;
    while (::read(reading.get(), &c, 1) == 1 && c != '\n')
        line += c;
    ASSERT_FALSE(line.empty()) << "the host started no helper";
    processes.helper = pidfdOf(static_cast<pid_t>(std::stoi(line)));
    ASSERT_TRUE(processes.helper);

    ASSERT_EQ(::kill(processes.host, SIGKILL), 0);
    ASSERT_EQ(::waitpid(processes.host, nullptr, 0), processes.host);
    processes.host = -1;
    EXPECT_TRUE(endsWithin(processes.helper, 1000)) << "the helper outlived its host by a second";
}

// An allocation that fails anywhere in the helper, through any of the C library's allocation
// functions and those built on them (operator new, strdup), is in its outcome record; nothing is
// noted while none fails.
TEST(HelperProcess, FailedAllocationsAreInTheOutcome) {
    const char* functions[] = {"malloc",   "calloc",        "realloc",        "reallocarray",
                               "memalign", "aligned_alloc", "posix_memalign", "valloc",
                               "pvalloc",  "new",           "strdup"};
    for (const char* function : functions) {
        SCOPED_TRACE(function);
        HelperProcess helper;
        ASSERT_EQ(helper.start(helperPath(), {}), 0);
        EXPECT_EQ(ask(helper, "echo before"), "echo before");
        squeeze(helper.pid());
        EXPECT_EQ(ask(helper, std::string("allocate ") + function), "noted");
        const HelperOutcome outcome = helper.finish(kPatienceMilliseconds);
        EXPECT_EQ(outcome.end, End::kExited) << describe(outcome);
        EXPECT_EQ(outcome.code, 0);
        EXPECT_TRUE(outcome.allocationFailed);
    }
    HelperProcess helper;
    ASSERT_EQ(helper.start(helperPath(), {}), 0);
    EXPECT_EQ(ask(helper, "echo"), "echo");
    EXPECT_FALSE(helper.finish(kPatienceMilliseconds).allocationFailed);
}

// A start that fails answers why and leaves no process; the next start with what was missing
// works.
TEST(HelperProcess, FailedStartsAnswerWhyAndTheNextStartWorks) {
    const fs::path dir = pztest::scratchDir("helper-starts");
    std::ofstream(dir / "plain") << "not a program";
    std::ofstream(dir / "garbage") << "\x7f"
                                      "ELF garbage";
    fs::permissions(dir / "garbage", fs::perms::owner_all);
    struct Case {
        fs::path executable;
        int error;
    };
    const Case cases[] = {
        {dir / "missing", ENOENT}, {dir, EACCES}, {dir / "plain", EACCES}, {dir / "garbage", ENOEXEC}};
    HelperProcess helper;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.executable.string());
        EXPECT_EQ(helper.start(c.executable, {}), c.error);
        EXPECT_FALSE(helper.running());
    }
    {
        const pztest::DescriptorLimit none(1024, true);
        EXPECT_EQ(helper.start(helperPath(), {}), EMFILE);
    }
    EXPECT_FALSE(helper.running());
    siginfo_t info{};
    EXPECT_TRUE(::waitid(P_ALL, 0, &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0)
        << "a failed start left process " << info.si_pid;
    ASSERT_EQ(helper.start(helperPath(), {}), 0);
    EXPECT_EQ(helper.start(helperPath(), {}), EBUSY);
    EXPECT_EQ(ask(helper, "echo works"), "echo works");
}

// Messages arrive whole, in order, up to the largest; shared memory goes both ways, and a block
// is mapped only when it is sealed against shrinking. A message to a helper that has ended
// answers EPIPE and raises no SIGPIPE (which would end this process).
TEST(HelperProcess, MessagesAndSharedMemoryGoBothWays) {
    HelperProcess helper;
    ASSERT_EQ(helper.start(helperPath(), {}), 0);
    for (const char* command : {"echo one", "echo two", "echo three"})
        ASSERT_EQ(helper.send(command, std::strlen(command)), 0);
    HelperMessage message;
    for (const char* command : {"echo one", "echo two", "echo three"}) {
        ASSERT_EQ(helper.receive(message, kPatienceMilliseconds), HelperProcess::Received::kMessage);
        EXPECT_EQ(textOf(message), command);
    }
    std::string largest = "echo " + std::string(kHelperMostMessageBytes - 5, 'm');
    EXPECT_EQ(ask(helper, largest), largest);
    const std::vector<int> many(kHelperMostDescriptors + 1, 0);
    EXPECT_EQ(helper.send(largest.data(), largest.size() + 1), EMSGSIZE);
    EXPECT_EQ(helper.send("echo", 4, many), EMSGSIZE);

    SharedMemory block;
    ASSERT_EQ(block.create(3 * 4096), 0);
    for (std::size_t i = 0; i < block.size(); ++i)
        block.data()[i] = static_cast<unsigned char>(i % 251);
    const int sent = block.descriptor();
    HelperMessage answer;
    ASSERT_EQ(ask(helper, "echo block", {&sent, 1}, &answer), "echo block");
    ASSERT_EQ(answer.descriptors.size(), 1u);
    SharedMemory back;
    ASSERT_EQ(back.map(std::move(answer.descriptors[0])), 0);
    ASSERT_EQ(back.size(), block.size());
    EXPECT_EQ(back.data()[0], block.data()[block.size() - 1]);
    EXPECT_EQ(back.data()[block.size() - 1], block.data()[0]);
    EXPECT_EQ(::fcntl(back.descriptor(), F_GETFD) & FD_CLOEXEC, FD_CLOEXEC);

    // A block that could still be cut under its mapping, and a pipe, are refused at both ends.
    Descriptor unsealed(::memfd_create("unsealed", MFD_CLOEXEC));
    ASSERT_EQ(::ftruncate(unsealed.get(), 4096), 0);
    const int raw = unsealed.get();
    EXPECT_EQ(ask(helper, "echo unsealed", {&raw, 1}), "refused " + std::to_string(EPERM));
    SharedMemory refused;
    EXPECT_EQ(refused.map(std::move(unsealed)), EPERM);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[1]);
    EXPECT_EQ(refused.map(Descriptor(pipeEnds[0])), EPERM);

    const Descriptor process = pidfdOf(helper.pid());
    ASSERT_EQ(helper.send("exit 0", 6), 0);
    ASSERT_TRUE(endsWithin(process, kPatienceMilliseconds));
    EXPECT_EQ(helper.send("echo", 4), EPIPE);
    EXPECT_EQ(endOf(helper).end, End::kExited);
}

// A kept helper takes the host's limits as they stand at each request; it writes no core file and
// asks to be the first one the kernel takes when memory runs out.
TEST(HelperProcess, HelperFollowsTheHostsLimits) {
    // A host that would write core files: the helper writes none all the same.
    rlimit core{};
    ASSERT_EQ(::getrlimit(RLIMIT_CORE, &core), 0);
    const rlimit dumping{std::min<rlim_t>(core.rlim_max, rlim_t{1} << 30), core.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_CORE, &dumping), 0);
    HelperProcess helper;
    const int started = helper.start(helperPath(), {});
    ::setrlimit(RLIMIT_CORE, &core);
    ASSERT_EQ(started, 0);
    ASSERT_GT(dumping.rlim_cur, 0u);
    ASSERT_EQ(ask(helper, "echo set up"), "echo set up");
    EXPECT_EQ(pztest::readText("/proc/" + std::to_string(helper.pid()) + "/oom_score_adj"), "1000\n");

    rlimit as{};
    rlimit data{};
    rlimit files{};
    ASSERT_EQ(::getrlimit(RLIMIT_AS, &as), 0);
    ASSERT_EQ(::getrlimit(RLIMIT_DATA, &data), 0);
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &files), 0);
    // Far above what a sanitized process maps, below what it may: no limit this process feels.
    constexpr rlim_t kPebibyte = rlim_t{1} << 50;
    const rlimit lowerAs{kPebibyte, as.rlim_max};
    const rlimit lowerData{kPebibyte + 4096, data.rlim_max};
    const rlimit lowerFiles{std::min<rlim_t>(files.rlim_cur, 512) - 1, files.rlim_max};
    ::setrlimit(RLIMIT_AS, &lowerAs);
    ::setrlimit(RLIMIT_DATA, &lowerData);
    ::setrlimit(RLIMIT_NOFILE, &lowerFiles);
    const int followed = helper.followLimits();
    ::setrlimit(RLIMIT_AS, &as);
    ::setrlimit(RLIMIT_DATA, &data);
    ::setrlimit(RLIMIT_NOFILE, &files);
    EXPECT_EQ(followed, 0);
    const auto line = [](const char* name, rlim_t soft, rlim_t hard) {
        return std::string(name) + " " + std::to_string(soft) + " " + std::to_string(hard) + "\n";
    };
    EXPECT_EQ(ask(helper, "limits"),
              line("as", lowerAs.rlim_cur, as.rlim_max) + line("data", lowerData.rlim_cur, data.rlim_max) +
                  line("nofile", lowerFiles.rlim_cur, files.rlim_max) + line("core", 0, core.rlim_max));

    // A hard limit of the helper's below the host's soft limit: only a privileged process could
    // raise it, so the soft limit goes as high as it can and the host hears so.
    ASSERT_GT(files.rlim_cur, 64u);
    const rlimit lowered{32, 64};
    ASSERT_EQ(::prlimit(helper.pid(), RLIMIT_NOFILE, &lowered, nullptr), 0);
    {
        const WithoutCapability unprivileged(CAP_SYS_RESOURCE);
        EXPECT_EQ(helper.followLimits(), EPERM);
    }
    rlimit now{};
    ASSERT_EQ(::prlimit(helper.pid(), RLIMIT_NOFILE, nullptr, &now), 0);
    EXPECT_EQ(now.rlim_cur, 64u);
    helper.end();
    EXPECT_EQ(helper.followLimits(), ESRCH);
}

// A request's bounds, which the host sets on the helper, count from the request: a kept helper's
// earlier processor time is not its own. Its memory stops at its bound (an allocation past it is
// noted as failed), or at a lower limit of the host's or the helper's own hard one; past its
// processor time it ends by SIGXCPU.
TEST(HelperProcess, EachRequestIsBoundedByItsOwnProcessorTimeAndMemory) {
    using std::chrono::milliseconds;
    HelperProcess helper;
    ASSERT_EQ(helper.start(helperPath(), {}), 0);
    ASSERT_EQ(ask(helper, "spin 1500"), "spun");
    ASSERT_EQ(helper.bound(milliseconds(1000), 64u << 20), 0);
    EXPECT_EQ(ask(helper, "spin 400"), "spun");
    const auto dataLimit = [&] {
        rlimit data{};
        EXPECT_EQ(::prlimit(helper.pid(), RLIMIT_DATA, nullptr, &data), 0);
        return data.rlim_cur;
    };
    EXPECT_EQ(dataLimit(), 64u << 20);
    // The host's own data limit, lowered far above what a sanitized process maps.
    rlimit own{};
    ASSERT_EQ(::getrlimit(RLIMIT_DATA, &own), 0);
    constexpr rlim_t kPebibyte = rlim_t{1} << 50;
    const rlimit lowered{kPebibyte, own.rlim_max};
    ASSERT_EQ(::setrlimit(RLIMIT_DATA, &lowered), 0);
    const int bounded = helper.bound(milliseconds(1000), std::uint64_t{1} << 52);
    ::setrlimit(RLIMIT_DATA, &own);
    ASSERT_EQ(bounded, 0);
    EXPECT_EQ(dataLimit(), kPebibyte);
    const rlimit hard{32u << 20, 32u << 20};
    ASSERT_EQ(::prlimit(helper.pid(), RLIMIT_DATA, &hard, nullptr), 0);
    ASSERT_EQ(helper.bound(milliseconds(1000), 64u << 20), 0);
    EXPECT_EQ(dataLimit(), 32u << 20);
    EXPECT_EQ(ask(helper, "allocate malloc"), "noted");
    ASSERT_EQ(ask(helper, "busy"), "busy");
    const HelperOutcome outcome = endOf(helper);
    EXPECT_EQ(outcome.end, End::kSignal) << describe(outcome);
    EXPECT_EQ(outcome.code, SIGXCPU) << describe(outcome);
    EXPECT_TRUE(outcome.pastBound);
}

// A helper that escapes the kernel's limit on its processor time is ended by the host's wait at
// its bound all the same: one that raises its own limit, one whose second thread takes the time
// while the first never answers (the time counts for the whole process), and one that takes a
// trickle of time and never answers, ended at the wall time that follows its bound.
TEST(HelperProcess, AHelperPastItsBoundIsEndedWhateverItDoes) {
    constexpr std::chrono::milliseconds kBound(1000);
    const struct {
        const char* command;
        bool endedByHost; // else the kernel's SIGXCPU, recorded
        std::chrono::milliseconds atLeast;
    } helpers[] = {
        {"raise", true, kBound},
        {"thread", false, kBound},
        {"trickle", true, HelperProcess::wallTimeFor(kBound)},
    };
    for (const auto& h : helpers) {
        SCOPED_TRACE(h.command);
        HelperProcess helper;
        ASSERT_EQ(helper.start(helperPath(), {}), 0);
        ASSERT_EQ(helper.bound(kBound, UINT64_MAX), 0);
        const auto start = std::chrono::steady_clock::now();
        ASSERT_EQ(helper.send(h.command, std::strlen(h.command)), 0);
        HelperMessage message;
        const HelperProcess::Received received = helper.receive(message);
        const auto took = std::chrono::steady_clock::now() - start;
        ASSERT_EQ(received, HelperProcess::Received::kEnded);
        const HelperOutcome& outcome = helper.outcome();
        EXPECT_TRUE(outcome.pastBound) << describe(outcome);
        EXPECT_EQ(outcome.endedByHost, h.endedByHost) << describe(outcome);
        EXPECT_GE(took, h.atLeast);
        EXPECT_LT(took, h.atLeast + std::chrono::milliseconds(kPatienceMilliseconds));
    }
}

// A wait for a helper that takes no processor time (stopped, or waiting itself) gives up after the
// still bound and a quarter of it, whether it waits for an answer or for room to send; a helper that
// works is waited for as long as the caller's time allows.
TEST(HelperProcess, AWaitGivesUpOnAStillHelperAndNotOnOneThatWorks) {
    // Longer than a loaded machine, or a container's quota of processor time, keeps a working
    // process off the processor.
    constexpr int kStill = 1000;
    const auto elapsedSince = [](std::chrono::steady_clock::time_point start) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
            .count();
    };
    HelperProcess helper;
    ASSERT_EQ(helper.start(helperPath(), {}), 0);
    ASSERT_EQ(ask(helper, "busy"), "busy");
    HelperMessage message;
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(helper.receive(message, 3 * kStill, kStill), HelperProcess::Received::kTimedOut);
    EXPECT_GE(elapsedSince(start), 3 * kStill) << "a working helper was given up on";

    ASSERT_EQ(::kill(helper.pid(), SIGSTOP), 0);
    start = std::chrono::steady_clock::now();
    EXPECT_EQ(helper.receive(message, kPatienceMilliseconds, kStill), HelperProcess::Received::kTimedOut);
    EXPECT_GE(elapsedSince(start), kStill);
    EXPECT_LT(elapsedSince(start), kPatienceMilliseconds);
    helper.end();
    EXPECT_EQ(helper.outcome().end, End::kKilled);

    // One that reads no more: the channel fills, and the send waiting for room gives up.
    ASSERT_EQ(helper.start(helperPath(), {}), 0);
    ASSERT_EQ(ask(helper, "deaf"), "deaf");
    const std::string filler(kHelperMostMessageBytes, 'x');
    int error = 0;
    int sent = 0;
    start = std::chrono::steady_clock::now();
    while (error == 0 && sent < 10'000 && elapsedSince(start) < kPatienceMilliseconds) {
        error = helper.send(filler.data(), filler.size(), {}, kStill);
        sent += error == 0 ? 1 : 0;
    }
    EXPECT_EQ(error, ETIMEDOUT) << sent << " sent";
    EXPECT_EQ(helper.receive(message, kPatienceMilliseconds, kStill), HelperProcess::Received::kTimedOut);
}

// A program that does not end when its channel closes is killed and reaped; a wait for its
// message gives up at its time.
TEST(HelperProcess, AHelperThatDoesNotEndIsKilled) {
    HelperProcess helper;
    ASSERT_EQ(helper.start("/bin/sleep", {"60"}), 0);
    HelperMessage message;
    EXPECT_EQ(helper.receive(message, 50), HelperProcess::Received::kTimedOut);
    const Descriptor process = pidfdOf(helper.pid());
    const auto start = std::chrono::steady_clock::now();
    helper.end();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10)); // not the sleep's minute
    EXPECT_EQ(helper.outcome().end, End::kKilled);
    EXPECT_FALSE(isUnreapedChild(process));

    ASSERT_EQ(helper.start("/bin/sleep", {"60"}), 0);
    EXPECT_EQ(helper.finish(50).end, End::kKilled);
}
