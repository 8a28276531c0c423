#include "linux/HelperChild.h"

#include "linux/HelperChannel.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The signals a crash ends a helper with: faults, abort (poppler's allocator aborts where an
// allocation fails), and the processor-time limit of a request (the soft limit the host sets),
// whose signal a host that ignores SIGCHLD would otherwise never see.
constexpr int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, SIGXCPU};
// The crash handlers' own stack: a stack overflow leaves none to run them on.
constexpr std::size_t kCrashStackBytes = 64 * 1024;
// The kernel takes the process of the highest score first when memory runs out.
constexpr char kLowestPriority[] = "1000";

alignas(16) unsigned char gCrashStack[kCrashStackBytes];
// One record a helper: the first of a crash in two threads at once, or of a crash in an exit.
std::atomic<bool> gRecordWritten{false};

void writeRecord(std::int32_t exitStatus, std::int32_t signal) {
    if (gRecordWritten.exchange(true))
        return;
    HelperOutcomeRecord record;
    record.exitStatus = exitStatus;
    record.signal = signal;
    record.allocationFailed = HelperAllocationFailed() ? 1 : 0;
    SendHelperRecord(kHelperChannel, record);
}

void onCrash(int signal) {
    writeRecord(0, signal);
    // The signal again, at its default: the helper ends by it once this handler returns (it is
    // blocked until then), and the kernel's status says so too.
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    ::sigaction(signal, &fallback, nullptr);
    ::raise(signal);
}

void onExit(int status, void*) {
    writeRecord(status, 0);
}

// The one tie to the host that holds whichever of the host's threads started the helper: the
// host's end of the channel, which closes when the host ends, however it ends. The kernel sends
// this process SIGIO as the channel changes (at each message of the host's, a few microseconds
// each, and when the host's end is gone), and the handler ends the process at once where the host
// has hung up, even while the main thread draws. A host that only shuts its sending side (no more
// requests) is no hang-up: the main thread reads end of file and ends with its record.
// No thread watches: with a second thread the C library takes a lock at every stdio call, and at
// every allocation its thread cache cannot answer, for the helper's life, and poppler reads its
// character maps a character at a time.
// No parent-death signal: it fires when the thread that started the helper ends, and the host's
// worker threads come and go; a helper kept between requests would be killed with one, and the
// next request would read that as the kernel killing it for memory.
void onChannelChange(int) {
    const int saved = errno;
    // Hang-up, an error, or no channel at all: there is no host to work for.
    pollfd channel{kHelperChannel, 0, 0};
    if (::poll(&channel, 1, 0) > 0)
        ::_exit(0);
    errno = saved;
}

int watchHost() {
    struct sigaction handler {};
    handler.sa_handler = onChannelChange;
    handler.sa_flags = SA_RESTART | SA_ONSTACK;
    sigemptyset(&handler.sa_mask);
    if (::sigaction(SIGIO, &handler, nullptr) != 0 || ::fcntl(kHelperChannel, F_SETOWN, ::getpid()) != 0)
        return errno;
    const int flags = ::fcntl(kHelperChannel, F_GETFL);
    if (flags < 0 || ::fcntl(kHelperChannel, F_SETFL, flags | O_ASYNC) != 0)
        return errno;
    // A hang-up before the kernel was asked to tell it is told by no signal.
    onChannelChange(SIGIO);
    return 0;
}

int handleCrashes() {
    stack_t stack{};
    stack.ss_sp = gCrashStack;
    stack.ss_size = sizeof gCrashStack;
    if (::sigaltstack(&stack, nullptr) != 0)
        return errno;
    struct sigaction handler {};
    handler.sa_handler = onCrash;
    handler.sa_flags = SA_ONSTACK;
    sigemptyset(&handler.sa_mask);
    for (const int signal : kCrashSignals)
        if (::sigaction(signal, &handler, nullptr) != 0)
            return errno;
    return 0;
}

void takeMemoryFirst() {
    const int score = ::open("/proc/self/oom_score_adj", O_WRONLY | O_CLOEXEC);
    if (score < 0)
        return;
    [[maybe_unused]] const ssize_t written = ::write(score, kLowestPriority, sizeof kLowestPriority - 1);
    ::close(score);
}

void writeNoCore() {
    rlimit core{};
    if (::getrlimit(RLIMIT_CORE, &core) != 0)
        return;
    core.rlim_cur = 0;
    ::setrlimit(RLIMIT_CORE, &core);
}

} // namespace

int BeginHelper() {
    struct stat channel {};
    if (::fstat(kHelperChannel, &channel) != 0 || !S_ISSOCK(channel.st_mode))
        return EBADF;
    takeMemoryFirst();
    writeNoCore();
    // The crash handlers' stack first: the watch's handler runs on it too.
    if (const int error = handleCrashes(); error != 0)
        return error;
    if (const int error = watchHost(); error != 0)
        return error;
    if (::on_exit(onExit, nullptr) != 0)
        return ENOMEM;
    return 0;
}
