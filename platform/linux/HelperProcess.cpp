#include "linux/HelperProcess.h"

#include "linux/ProcessDescriptors.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// The limits a helper follows: the room it may take, the descriptors it may open.
constexpr __rlimit_resource kFollowedLimits[] = {RLIMIT_AS, RLIMIT_DATA, RLIMIT_NOFILE};

// The file actions and attributes of one start, freed with it.
class SpawnSetup {
public:
    SpawnSetup()
        : mActionsError(posix_spawn_file_actions_init(&mActions)),
          mAttributesError(posix_spawnattr_init(&mAttributes)) {}
    ~SpawnSetup() {
        if (mActionsError == 0)
            posix_spawn_file_actions_destroy(&mActions);
        if (mAttributesError == 0)
            posix_spawnattr_destroy(&mAttributes);
    }
    SpawnSetup(const SpawnSetup&) = delete;
    SpawnSetup& operator=(const SpawnSetup&) = delete;

    // The helper's descriptors and signals: 0, or the errno value.
    int prepare(int helperEnd) {
        if (mActionsError != 0 || mAttributesError != 0)
            return mActionsError != 0 ? mActionsError : mAttributesError;
        // The channel first, while the host's number for it is still open in the child (it may be
        // 0 to 2 where the host closed those); a dup2 onto its own number clears its
        // close-on-exec flag.
        int error = posix_spawn_file_actions_adddup2(&mActions, helperEnd, kHelperChannel);
        for (int standard = 0; standard < 3 && error == 0; ++standard)
            error = posix_spawn_file_actions_addopen(&mActions, standard, "/dev/null", O_RDWR, 0);
        // Whatever the host holds, close-on-exec or not: a helper keeps none of its files, pipes
        // or sockets open, so none of them waits for the helper to close it.
        if (error == 0)
            error = posix_spawn_file_actions_addclosefrom_np(&mActions, kHelperChannel + 1);
        sigset_t all;
        sigset_t none;
        sigfillset(&all);
        sigemptyset(&none);
        if (error == 0)
            error = posix_spawnattr_setsigdefault(&mAttributes, &all);
        if (error == 0)
            error = posix_spawnattr_setsigmask(&mAttributes, &none);
        if (error == 0)
            error = posix_spawnattr_setflags(&mAttributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
        return error;
    }

    const posix_spawn_file_actions_t* actions() const { return &mActions; }
    const posix_spawnattr_t* attributes() const { return &mAttributes; }

private:
    posix_spawn_file_actions_t mActions{};
    posix_spawnattr_t mAttributes{};
    int mActionsError;
    int mAttributesError;
};

// Milliseconds until the deadline for poll: -1 without one, never below 0, rounded up so that a
// wait never ends before its deadline.
int millisecondsLeft(bool forever, std::chrono::steady_clock::time_point deadline) {
    if (forever)
        return -1;
    if (deadline == std::chrono::steady_clock::time_point::max())
        return 1 << 30;
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::clamp<std::int64_t>(left.count(), 0, 1 << 30));
}

std::chrono::steady_clock::time_point deadlineIn(int milliseconds) {
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(milliseconds, 0));
}

// Whether the descriptor became readable within the time (a pidfd is readable once its process
// has ended).
bool readableWithin(int descriptor, int milliseconds) {
    const auto deadline = deadlineIn(milliseconds);
    for (;;) {
        pollfd watched{descriptor, POLLIN, 0};
        const int ready = ::poll(&watched, 1, millisecondsLeft(false, deadline));
        if (ready >= 0 || errno != EINTR)
            return ready > 0;
    }
}

std::int64_t nanosecondsOf(const timespec& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + time.tv_nsec;
}

std::int64_t nanosecondsOf(const timeval& time) {
    return std::int64_t{time.tv_sec} * 1'000'000'000 + std::int64_t{time.tv_usec} * 1000;
}

constexpr std::int64_t kNanosecondsPerSecond = 1'000'000'000;

// How often a wait on a bounded helper reads its processor time: how far past its bound a helper
// that escapes the kernel's limit runs before the wait ends it.
constexpr int kBoundSliceMilliseconds = 100;
// How long after the soft limit of processor time the host ends a helper the kernel has not: the
// kernel's SIGXCPU comes first, and the helper's record says so.
constexpr std::int64_t kPastSoftLimitNanoseconds = 500'000'000;
// The wall time a request may hold its wait: a few times its processor time, and a while more for
// a loaded machine's start.
constexpr int kWallTimesProcessor = 4;
constexpr std::chrono::milliseconds kWallTimeMore{10'000};

// Watches the processor time of a helper the host waits on: one that takes none for the whole of
// the still bound is stopped (SIGSTOP, a debugger) or waits itself, and will not answer; one that
// has taken more than its bound, or held the wait past its wall time, is past its bound. Its time
// is first read once a wait has lasted a slice, so a wait that ends sooner costs nothing; a clock
// that cannot be read counts as work within the bound.
class Watch {
public:
    enum class Verdict { kWaiting, kStill, kPastBound };

    Watch(pid_t pid, int stillMilliseconds, HelperRequestBound& bound)
        : mStill(stillMilliseconds), mBound(bound), mSince(now()) {
        mBounded = bound.processorUntil != INT64_MAX || bound.wallUntil != std::chrono::steady_clock::time_point::max();
        if ((mStill >= 0 || mBounded) && ::clock_getcpuclockid(pid, &mClock) != 0) {
            mStill = -1;
            mClockless = true;
        }
    }

    // How long a poll may wait, given the milliseconds left before the caller's own deadline.
    int slice(int left) const {
        int slice = left;
        const auto shorter = [&](int most) { slice = slice < 0 ? most : std::min(slice, most); };
        if (mStill >= 0)
            shorter(std::max(mStill / 4, 1));
        if (mBounded) {
            shorter(kBoundSliceMilliseconds);
            shorter(millisecondsLeft(false, mBound.wallUntil));
        }
        return slice;
    }

    // After a poll that came back empty: whether the helper still works within its bound.
    Verdict verdict() {
        if (mBounded && now() >= mBound.wallUntil)
            return Verdict::kPastBound;
        timespec used{};
        if (mClockless || ::clock_gettime(mClock, &used) != 0)
            return Verdict::kWaiting;
        const std::int64_t nanoseconds = nanosecondsOf(used);
        mBound.lastRead = nanoseconds;
        if (nanoseconds >= mBound.processorUntil)
            return Verdict::kPastBound;
        if (mStill < 0)
            return Verdict::kWaiting;
        if (!mRead || nanoseconds != mUsed) {
            mRead = true;
            mUsed = nanoseconds;
            mSince = now();
        }
        return now() - mSince >= std::chrono::milliseconds(mStill) ? Verdict::kStill : Verdict::kWaiting;
    }

private:
    static std::chrono::steady_clock::time_point now() { return std::chrono::steady_clock::now(); }

    int mStill;
    HelperRequestBound& mBound; // not owned: the helper's, which outlives its waits
    bool mBounded = false;
    bool mClockless = false;
    clockid_t mClock{};
    bool mRead = false;
    std::int64_t mUsed = 0;
    std::chrono::steady_clock::time_point mSince;
};

// The helper's processor time now, nanoseconds; -1 where it cannot be read.
std::int64_t processorTimeOf(pid_t pid) {
    clockid_t clock{};
    timespec used{};
    if (::clock_getcpuclockid(pid, &clock) != 0 || ::clock_gettime(clock, &used) != 0)
        return -1;
    return nanosecondsOf(used);
}

// The soft limit of processor time, whole seconds of the helper's time, that gives it `processor`
// more from `used`: at least a second below its hard limit, so that the kernel's SIGXCPU, which
// the helper records, comes before the SIGKILL of the hard one; at the hard limit itself where the
// helper has used all but that second (the kernel's SIGKILL then ends it, read as past its time).
rlim_t softLimitFor(std::int64_t used, std::chrono::milliseconds processor, rlim_t hard) {
    const std::int64_t until = used + std::max<std::int64_t>(processor.count(), 1) * 1'000'000;
    rlim_t soft = static_cast<rlim_t>((until + kNanosecondsPerSecond - 1) / kNanosecondsPerSecond);
    if (hard == RLIM_INFINITY)
        return soft;
    soft = std::min(soft, hard > 0 ? hard - 1 : 0);
    return static_cast<std::int64_t>(soft) * kNanosecondsPerSecond > used ? soft : hard;
}

HelperOutcome outcomeOf(const HelperOutcomeRecord* record, const siginfo_t* status) {
    HelperOutcome outcome;
    if (record != nullptr) {
        outcome.end = record->signal != 0 ? HelperOutcome::End::kSignal : HelperOutcome::End::kExited;
        outcome.code = record->signal != 0 ? record->signal : record->exitStatus;
        outcome.allocationFailed = record->allocationFailed != 0;
    } else if (status != nullptr && status->si_code == CLD_EXITED) {
        outcome.end = HelperOutcome::End::kExited;
        outcome.code = status->si_status;
    } else if (status != nullptr && status->si_status != SIGKILL) {
        outcome.end = HelperOutcome::End::kSignal;
        outcome.code = status->si_status;
    } else {
        outcome.end = HelperOutcome::End::kKilled;
        outcome.code = SIGKILL;
    }
    outcome.pastBound = outcome.end == HelperOutcome::End::kSignal && outcome.code == SIGXCPU;
    return outcome;
}

// Whether the process is already ending (the kernel's PF_EXITING: a SIGKILL of someone else's, the
// out-of-memory killer's say, being carried out while its memory is given back, which takes a
// while for a large process): a kill of the host's then ends nothing that was not ending. Read
// from /proc without allocating: the host may be short of memory.
bool isEnding(pid_t pid) {
    constexpr unsigned long kExiting = 0x4;
    char path[32];
    std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    const int stat = ::open(path, O_RDONLY | O_CLOEXEC);
    if (stat < 0)
        return false;
    char text[1024];
    const ssize_t got = ::read(stat, text, sizeof text - 1);
    ::close(stat);
    if (got <= 0)
        return false;
    text[got] = '\0';
    // After the name in parentheses: state, ppid, pgrp, session, tty, tpgid, then the flags.
    const char* field = std::strrchr(text, ')');
    for (int skipped = 0; field != nullptr && skipped < 7; ++skipped)
        field = std::strchr(field + 1, ' ');
    return field != nullptr && (std::strtoul(field + 1, nullptr, 10) & kExiting) != 0;
}

// Whether a helper killed without its record had reached its hard limit of processor time (the
// kernel's SIGKILL there): by what its status says it used, or where the status is gone by the
// time a wait last read, a slice of a wait before.
bool reachedHardLimit(const HelperRequestBound& bound, const rusage* used) {
    if (bound.hardLimit == INT64_MAX)
        return false;
    // The kernel's accounting and the status's round apart by a little.
    constexpr std::int64_t kRounding = 10'000'000;
    const std::int64_t time = used != nullptr ? nanosecondsOf(used->ru_utime) + nanosecondsOf(used->ru_stime)
                                              : bound.lastRead + std::int64_t{kBoundSliceMilliseconds} * 1'000'000;
    return time + kRounding >= bound.hardLimit;
}

} // namespace

HelperProcess::~HelperProcess() {
    if (running() || mProcess)
        end();
}

int HelperProcess::start(const std::string& executable, const std::vector<std::string>& arguments) {
    if (running() || mProcess)
        return EBUSY;
    mPid = -1;
    mRecorded = false;
    mOutcome = {};
    mBound = {};
    mPastBound = false;
    mUnread = false;
    mError = 0;
    int pair[2];
    // Both ends close-on-exec: the helper's end reaches the helper only through the dup2 below,
    // never a program the host starts meanwhile on another thread, so that the helper's end reads
    // as end of file here the moment the helper has gone.
    if (::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) != 0)
        return errno;
    Descriptor ours(pair[0]);
    Descriptor theirs(pair[1]);
    SpawnSetup setup;
    if (const int error = setup.prepare(theirs.get()); error != 0)
        return error;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(executable.c_str()));
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    pid_t pid = -1;
    // The C library reaps, by its pid, a child whose exec failed; a failed start leaves none.
    if (const int error =
            posix_spawn(&pid, executable.c_str(), setup.actions(), setup.attributes(), argv.data(), environ);
        error != 0)
        return error;
    theirs.reset();
    // Between the start and this open the helper can only be reaped by the host (SIGCHLD ignored,
    // or a handler that reaps every child): then it has ended (ESRCH) and its channel says how.
    // Another process could take its pid only after the kernel had handed out every other one in
    // that time.
    Descriptor process(::pidfd_open(pid, 0));
    if (!process && errno != ESRCH) {
        const int error = errno;
        ::kill(pid, SIGKILL); // still our child, unreaped: its pid is its own
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
        }
        return error;
    }
    mPid = pid;
    mChannel = std::move(ours);
    mProcess = std::move(process);
    return 0;
}

int HelperProcess::send(const void* bytes, std::size_t count, std::span<const int> descriptors,
                        int stillMilliseconds) {
    if (!running())
        return EPIPE;
    Watch watch(mPid, stillMilliseconds, mBound);
    for (;;) {
        const int error = SendHelperMessage(mChannel.get(), bytes, count, descriptors, false);
        // Its end of the channel is closed: this message never reached it.
        mUnread = error == EPIPE || error == ECONNRESET;
        if (error != EAGAIN)
            return error;
        // Room comes as the helper reads; a helper that ends meanwhile ends the wait.
        pollfd watched[2] = {{mChannel.get(), POLLOUT, 0}, {mProcess.get(), POLLIN, 0}};
        const int ready = ::poll(watched, mProcess ? 2 : 1, watch.slice(-1));
        if (ready < 0 && errno != EINTR)
            return errno;
        const Watch::Verdict verdict = ready == 0 ? watch.verdict() : Watch::Verdict::kWaiting;
        if (verdict == Watch::Verdict::kStill)
            return ETIMEDOUT;
        if (verdict == Watch::Verdict::kPastBound) {
            endPastBound();
            return EPIPE;
        }
        if ((watched[1].revents & POLLIN) != 0 && (watched[0].revents & POLLOUT) == 0) {
            mUnread = true;
            return EPIPE;
        }
    }
}

HelperProcess::Received HelperProcess::receive(HelperMessage& message, int timeoutMilliseconds,
                                               int stillMilliseconds) {
    if (!running())
        return Received::kEnded;
    const bool forever = timeoutMilliseconds < 0;
    const auto deadline = deadlineIn(timeoutMilliseconds);
    Watch watch(mPid, stillMilliseconds, mBound);
    bool helperGone = false;
    for (;;) {
        HelperOutcomeRecord record;
        switch (ReceiveHelperPacket(mChannel.get(), false, message, record, mError)) {
        case HelperPacket::kMessage:
            return Received::kMessage;
        case HelperPacket::kRecord:
            mRecord = record;
            mRecorded = true;
            reap(kEndGraceMilliseconds);
            return Received::kEnded;
        case HelperPacket::kEnd:
            reap(kEndGraceMilliseconds);
            return Received::kEnded;
        case HelperPacket::kError:
            // The kernel resets the channel where the helper's end closes with messages unread
            // in it, of which the last sent is the latest.
            mUnread = mError == ECONNRESET;
            return Received::kError;
        case HelperPacket::kNone:
            break;
        }
        // Its channel is empty and its process has ended: nothing more can come, even where
        // another process still holds the helper's end.
        if (helperGone) {
            reap(0);
            return Received::kEnded;
        }
        pollfd watched[2] = {{mChannel.get(), POLLIN, 0}, {mProcess.get(), POLLIN, 0}};
        const int left = millisecondsLeft(forever, deadline);
        const int ready = ::poll(watched, mProcess ? 2 : 1, watch.slice(left));
        if (ready < 0 && errno != EINTR) {
            mError = errno;
            return Received::kError;
        }
        const Watch::Verdict verdict = ready == 0 ? watch.verdict() : Watch::Verdict::kWaiting;
        if (verdict == Watch::Verdict::kPastBound) {
            endPastBound();
            return Received::kEnded;
        }
        if (ready == 0 && (left == 0 || verdict == Watch::Verdict::kStill || millisecondsLeft(forever, deadline) == 0))
            return Received::kTimedOut;
        helperGone = ready > 0 && (watched[1].revents & POLLIN) != 0;
    }
}

const HelperOutcome& HelperProcess::finish(int timeoutMilliseconds) {
    if (!running())
        return mOutcome;
    ::shutdown(mChannel.get(), SHUT_WR);
    // Its end is no request: the time given here bounds it, not the last request's bound.
    mBound.processorUntil = INT64_MAX;
    mBound.wallUntil = std::chrono::steady_clock::time_point::max();
    const auto deadline = deadlineIn(timeoutMilliseconds);
    HelperMessage unwanted;
    Received received = Received::kMessage;
    while (received == Received::kMessage)
        received = receive(unwanted, millisecondsLeft(timeoutMilliseconds < 0, deadline));
    if (received != Received::kEnded)
        reap(0);
    return mOutcome;
}

void HelperProcess::end() {
    reap(kEndGraceMilliseconds);
}

void HelperProcess::reap(int graceMilliseconds) {
    // The helper ends on its own when its channel closes (it watches for the hang-up).
    mChannel.reset();
    siginfo_t status{};
    rusage used{};
    bool haveStatus = false;
    bool killedByHost = false;
    if (mProcess) {
        if (!readableWithin(mProcess.get(), graceMilliseconds)) {
            const bool ending = isEnding(mPid);
            killedByHost = ::pidfd_send_signal(mProcess.get(), SIGKILL, nullptr, 0) == 0 && !ending;
        }
        long waited = 0;
        // The system call itself, which also tells what the helper used (the C library's waitid
        // does not).
        do
            waited = ::syscall(SYS_waitid, P_PIDFD, mProcess.get(), &status, WEXITED, &used);
        while (waited < 0 && errno == EINTR);
        // ECHILD: the host ignores SIGCHLD, or reaped the helper itself; its record tells.
        haveStatus = waited == 0 && status.si_pid != 0;
        mProcess.reset();
    }
    mOutcome = outcomeOf(mRecorded ? &mRecord : nullptr, haveStatus ? &status : nullptr);
    // A SIGKILL the host sent is the host's, where the helper was neither ending nor had said how
    // it ends; one the kernel sent at the hard limit of processor time is the request past its
    // time.
    mOutcome.endedByHost = (killedByHost && !mRecorded) || mPastBound;
    mOutcome.unread = mUnread;
    const bool unexplained = mOutcome.end == HelperOutcome::End::kKilled && !mOutcome.endedByHost;
    mOutcome.pastBound = mOutcome.pastBound || mPastBound ||
                         (unexplained && reachedHardLimit(mBound, haveStatus ? &used : nullptr));
}

void HelperProcess::endPastBound() {
    if (mProcess)
        ::pidfd_send_signal(mProcess.get(), SIGKILL, nullptr, 0);
    mPastBound = true;
    reap(0);
}

bool HelperProcess::hasEnded() const {
    return running() && (!mProcess || readableWithin(mProcess.get(), 0));
}

int HelperProcess::followLimits() {
    if (!running() || hasEnded())
        return ESRCH;
    int result = 0;
    for (const __rlimit_resource which : kFollowedLimits) {
        rlimit own{};
        if (::getrlimit(which, &own) != 0)
            return errno;
        if (::prlimit(mPid, which, &own, nullptr) == 0)
            continue;
        if (errno != EPERM)
            return errno;
        rlimit theirs{};
        if (::prlimit(mPid, which, nullptr, &theirs) != 0)
            return errno;
        const rlimit within{std::min(own.rlim_cur, theirs.rlim_max), theirs.rlim_max};
        if (::prlimit(mPid, which, &within, nullptr) != 0)
            return errno;
        if (own.rlim_cur > theirs.rlim_max)
            result = EPERM;
    }
    return result;
}

std::chrono::milliseconds HelperProcess::wallTimeFor(std::chrono::milliseconds processor) {
    return kWallTimesProcessor * processor + kWallTimeMore;
}

int HelperProcess::bound(std::chrono::milliseconds processor, std::uint64_t dataBytes) {
    if (!running() || hasEnded())
        return ESRCH;
    const std::int64_t used = processorTimeOf(mPid);
    if (used < 0)
        return ESRCH;
    rlimit cpu{};
    if (::prlimit(mPid, RLIMIT_CPU, nullptr, &cpu) != 0)
        return errno;
    cpu.rlim_cur = softLimitFor(used, processor, cpu.rlim_max);
    if (::prlimit(mPid, RLIMIT_CPU, &cpu, nullptr) != 0)
        return errno;
    rlimit own{};
    rlimit data{};
    if (::getrlimit(RLIMIT_DATA, &own) != 0 || ::prlimit(mPid, RLIMIT_DATA, nullptr, &data) != 0)
        return errno;
    data.rlim_cur = std::min({own.rlim_cur, static_cast<rlim_t>(dataBytes), data.rlim_max});
    if (::prlimit(mPid, RLIMIT_DATA, &data, nullptr) != 0)
        return errno;
    const auto nanoseconds = [](rlim_t seconds) {
        return seconds == RLIM_INFINITY ? INT64_MAX : static_cast<std::int64_t>(seconds) * kNanosecondsPerSecond;
    };
    mBound.hardLimit = nanoseconds(cpu.rlim_max);
    // Where the kernel has not ended it (its SIGXCPU handled or blocked), the wait does, after it.
    mBound.processorUntil = std::min(nanoseconds(cpu.rlim_cur), INT64_MAX - kPastSoftLimitNanoseconds) +
                            kPastSoftLimitNanoseconds;
    mBound.wallUntil = std::chrono::steady_clock::now() + wallTimeFor(processor);
    mBound.lastRead = used;
    return 0;
}
