#include "linux/HelperProcess.h"

#include "linux/ProcessDescriptors.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <ctime>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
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

// Milliseconds until the deadline for poll: -1 without one, never below 0.
int millisecondsLeft(bool forever, std::chrono::steady_clock::time_point deadline) {
    if (forever)
        return -1;
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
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

// Watches the processor time of a helper the host waits on: a helper that takes none for the whole
// of the still bound is stopped (SIGSTOP, a debugger) or waits itself, and will not answer. Its
// time is first read once a wait has lasted a slice of the bound, so a wait that ends sooner costs
// nothing; a clock that cannot be read counts as work.
class StillWatch {
public:
    StillWatch(pid_t pid, int stillMilliseconds) : mBound(stillMilliseconds), mSince(now()) {
        if (mBound >= 0 && ::clock_getcpuclockid(pid, &mClock) != 0)
            mBound = -1;
    }

    // How long a poll may wait, given the milliseconds left before the caller's own deadline.
    int slice(int left) const {
        if (mBound < 0)
            return left;
        const int slice = std::max(mBound / 4, 1);
        return left < 0 ? slice : std::min(left, slice);
    }

    // After a poll that came back empty: whether the helper has taken no processor time for the
    // whole bound.
    bool givenUp() {
        if (mBound < 0)
            return false;
        timespec used{};
        if (::clock_gettime(mClock, &used) != 0)
            return false;
        const std::int64_t nanoseconds = std::int64_t{used.tv_sec} * 1'000'000'000 + used.tv_nsec;
        if (!mRead || nanoseconds != mUsed) {
            mRead = true;
            mUsed = nanoseconds;
            mSince = now();
        }
        return now() - mSince >= std::chrono::milliseconds(mBound);
    }

private:
    static std::chrono::steady_clock::time_point now() { return std::chrono::steady_clock::now(); }

    int mBound;
    clockid_t mClock{};
    bool mRead = false;
    std::int64_t mUsed = 0;
    std::chrono::steady_clock::time_point mSince;
};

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
    return outcome;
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
    StillWatch still(mPid, stillMilliseconds);
    for (;;) {
        const int error = SendHelperMessage(mChannel.get(), bytes, count, descriptors, false);
        if (error != EAGAIN)
            return error;
        // Room comes as the helper reads; a helper that ends meanwhile ends the wait.
        pollfd watched[2] = {{mChannel.get(), POLLOUT, 0}, {mProcess.get(), POLLIN, 0}};
        const int ready = ::poll(watched, mProcess ? 2 : 1, still.slice(-1));
        if (ready < 0 && errno != EINTR)
            return errno;
        if (ready == 0 && still.givenUp())
            return ETIMEDOUT;
        if ((watched[1].revents & POLLIN) != 0 && (watched[0].revents & POLLOUT) == 0)
            return EPIPE;
    }
}

HelperProcess::Received HelperProcess::receive(HelperMessage& message, int timeoutMilliseconds,
                                               int stillMilliseconds) {
    if (!running())
        return Received::kEnded;
    const bool forever = timeoutMilliseconds < 0;
    const auto deadline = deadlineIn(timeoutMilliseconds);
    StillWatch still(mPid, stillMilliseconds);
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
        const int ready = ::poll(watched, mProcess ? 2 : 1, still.slice(left));
        if (ready < 0 && errno != EINTR) {
            mError = errno;
            return Received::kError;
        }
        if (ready == 0 && (left == 0 || still.givenUp() || millisecondsLeft(forever, deadline) == 0))
            return Received::kTimedOut;
        helperGone = ready > 0 && (watched[1].revents & POLLIN) != 0;
    }
}

const HelperOutcome& HelperProcess::finish(int timeoutMilliseconds) {
    if (!running())
        return mOutcome;
    ::shutdown(mChannel.get(), SHUT_WR);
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
    bool haveStatus = false;
    if (mProcess) {
        if (!readableWithin(mProcess.get(), graceMilliseconds))
            ::pidfd_send_signal(mProcess.get(), SIGKILL, nullptr, 0);
        int waited = 0;
        do
            waited = ::waitid(P_PIDFD, static_cast<id_t>(mProcess.get()), &status, WEXITED);
        while (waited < 0 && errno == EINTR);
        // ECHILD: the host ignores SIGCHLD, or reaped the helper itself; its record tells.
        haveStatus = waited == 0 && status.si_pid != 0;
        mProcess.reset();
    }
    mOutcome = outcomeOf(mRecorded ? &mRecord : nullptr, haveStatus ? &status : nullptr);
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
