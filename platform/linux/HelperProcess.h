#pragma once

#include "linux/Descriptor.h"
#include "linux/HelperChannel.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <sys/types.h>
#include <vector>

// How a helper ended, as the host reads it: the helper's own record where it wrote one (its crash
// handlers and its normal end do), else the status the kernel kept for it, else killed: the status
// is gone where the host ignores SIGCHLD or reaps every child itself, and a helper ends without its
// record only by a signal its handlers do not catch: SIGKILL, which the kernel's out-of-memory
// killer sends (and the kernel at a hard limit of processor time, and the host), or another that
// only someone else sends it (SIGTERM, say), which then reads as killed too.
struct HelperOutcome {
    enum class End {
        kRunning, // not ended, or never started
        kExited,  // exit(code), or a return from main
        kSignal,  // ended by the signal `code`
        kKilled,  // ended by SIGKILL, or without a word (`code` is SIGKILL)
    };
    End end = End::kRunning;
    int code = 0;
    bool allocationFailed = false; // its record says an allocation in it answered no memory
    // Its request's time ran out: the kernel's SIGXCPU at the soft limit of processor time, its
    // SIGKILL at the hard one, or the host past the request's bound (see bound()).
    bool pastBound = false;
    // The host killed it: past its bound, or still running once its grace after the channel
    // closed had gone.
    bool endedByHost = false;
    // It ended before it read the last message sent to it: that message could not be sent, or its
    // end of the channel closed with the message still in it. Whatever ended it, the message did
    // not.
    bool unread = false;
};

// The bound of a helper's requests (HelperProcess::bound), as the waits on it read it.
struct HelperRequestBound {
    std::int64_t processorUntil = INT64_MAX; // nanoseconds of its processor clock; none: no bound
    std::chrono::steady_clock::time_point wallUntil = std::chrono::steady_clock::time_point::max();
    std::int64_t hardLimit = INT64_MAX;      // its hard limit of processor time, nanoseconds
    std::int64_t lastRead = 0;               // its processor time as a wait last read it
};

// A helper executable, started and owned by the host's side, never forked without exec (the host
// has threads of its own) and a well-behaved child of the host:
// - it has one descriptor of ours, its end of the channel at kHelperChannel; 0, 1 and 2 are
//   /dev/null, and every other descriptor of the host is closed in it, close-on-exec or not;
// - every signal is at its default disposition in it, and none is blocked;
// - it has the host's environment;
// - it is reaped by its own pid only (a pidfd), never by waiting for any child, whatever the host
//   does with SIGCHLD; the host's other children are left to the host, and no zombie outlives
//   the object;
// - the host's descriptors for it (the channel, the pidfd) are close-on-exec;
// - nothing here raises SIGPIPE in the host, and nothing waits for a helper that has ended.
class HelperProcess {
public:
    // How long a helper has to end on its own once its channel closes before it is killed.
    static constexpr int kEndGraceMilliseconds = 100;

    enum class Received {
        kMessage,  // a message came
        kEnded,    // the helper has ended: outcome() says how
        kTimedOut, // nothing came within the time given
        kError,    // see error(); the helper still runs
    };

    HelperProcess() = default;
    // Ends the helper if it still runs, as end() does.
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    // Starts the executable with these arguments (its path is its first): 0, or the errno value
    // (ENOENT or EACCES for a missing or unusable executable, ENOEXEC for a file that is none,
    // EMFILE or ENFILE for want of a descriptor, ENOMEM for want of memory, EAGAIN where a limit of
    // processes is reached, EBUSY while a helper started before still runs). A failed start leaves
    // no process behind.
    int start(const std::string& executable, const std::vector<std::string>& arguments);

    // Whether a helper was started and its end has not been seen yet.
    bool running() const { return static_cast<bool>(mChannel); }
    // Whether a running helper has ended, its end not yet seen: end() then reaps it at once.
    bool hasEnded() const;
    // Its process id while it runs, for looking at it (never for waiting for it); -1 before.
    pid_t pid() const { return mPid; }

    // Sends a message with copies of the descriptors (see SendHelperMessage), waiting for room
    // while the helper lives, and gives up on a helper still for stillMilliseconds (see receive):
    // 0, or the errno value (EPIPE where it has ended, or was ended past its bound; ECONNRESET
    // where it ended with an earlier message unread; ETIMEDOUT where it was given up on).
    int send(const void* bytes, std::size_t count, std::span<const int> descriptors = {},
             int stillMilliseconds = -1);

    // Waits for the helper's next message or its end, whichever comes first, for at most
    // timeoutMilliseconds (-1: as long as it takes), and no longer than stillMilliseconds (-1:
    // no such bound) while the helper takes no processor time: a helper that is stopped, or waits
    // itself, is given up on (kTimedOut) within a quarter of that bound more; one that works is
    // waited for, within its bound: one past it is ended (kEnded, its outcome past its bound).
    // What the helper sent before it ended is read before its end; kError with ECONNRESET is a
    // helper that ended with a message unread. EINTR is retried.
    Received receive(HelperMessage& message, int timeoutMilliseconds = -1, int stillMilliseconds = -1);
    // The errno value behind the last kError (see ReceiveHelperPacket).
    int error() const { return mError; }

    // Tells the helper that nothing more comes (it reads end of file), waits up to
    // timeoutMilliseconds for it to end (its request's bound over), discarding what it still
    // sends, and ends it as end() does after that: how it ended.
    const HelperOutcome& finish(int timeoutMilliseconds);

    // Ends the helper now: closes the channel, gives it kEndGraceMilliseconds to end, kills it
    // (SIGKILL) if it is still there, and reaps it.
    void end();

    // How the helper ended; kRunning while it runs.
    const HelperOutcome& outcome() const { return mOutcome; }

    // Gives the running helper this process's resource limits as they stand now (address space,
    // data, descriptors), for each request to a kept helper: its soft limits become ours, its hard
    // limits too where that lowers them.
    // 0, or the errno value: EPERM where a soft limit of ours is above the helper's hard limit,
    // which only a privileged process may raise (that soft limit then goes as high as it can),
    // ESRCH where the helper has ended.
    int followLimits();

    // Bounds what the helper does from now until the next bound: it may take `processor` more of
    // processor time (every thread of it counted) and grow its own memory (its heap, not the
    // blocks it shares with the host) to dataBytes, or to this process's data limit where that is
    // lower. The host sets them, on the helper (which cannot raise a limit of its own once
    // sandboxed): past its memory an allocation answers no memory; past its time the kernel's
    // SIGXCPU ends it with its record, its soft limit at least a second below a hard limit the
    // helper has (from this process's), and a wait on it ends it where the kernel has not (a
    // helper that handles or blocks that signal), as where it has held the wait past a wall time
    // that follows its processor time (a few times it): one kept off the processor. 0, or the
    // errno value (ESRCH where it has ended).
    int bound(std::chrono::milliseconds processor, std::uint64_t dataBytes);
    // The wall time a bound of this processor time gives.
    static std::chrono::milliseconds wallTimeFor(std::chrono::milliseconds processor);

private:
    // Closes the channel, waits up to graceMilliseconds for the helper to end, kills it if it has
    // not, reaps it, and reads how it ended.
    void reap(int graceMilliseconds);
    // Ends a helper past its bound: how it ended says so.
    void endPastBound();

    pid_t mPid = -1;
    Descriptor mChannel;
    Descriptor mProcess; // the helper's pidfd; none where it had ended before one could be opened
    bool mRecorded = false;
    HelperOutcomeRecord mRecord;
    HelperOutcome mOutcome;
    HelperRequestBound mBound;
    bool mPastBound = false;
    bool mUnread = false;   // see HelperOutcome::unread
    int mError = 0;
};
