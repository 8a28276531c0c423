#include "linux/HelperSandbox.h"

#include "linux/Descriptor.h"
#include "linux/IoPriority.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <iterator>
#include <link.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <optional>
#include <sched.h>
#include <span>
#include <string_view>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <utility>

namespace {

// The file-system rights of each Landlock version, the later ones named here where the system's
// headers are older than the kernel.
constexpr std::uint64_t kTruncate = 1ULL << 14;    // version 3
constexpr std::uint64_t kIoctlDevice = 1ULL << 15; // version 5
constexpr std::uint64_t kNetBindTcp = 1ULL << 0;   // version 4
constexpr std::uint64_t kNetConnectTcp = 1ULL << 1;
constexpr std::uint64_t kScopeAbstractUnixSocket = 1ULL << 0; // version 6
constexpr std::uint64_t kScopeSignal = 1ULL << 1;

// Every file-system right Landlock version `abi` knows: all of them are refused but reading.
std::uint64_t fileRights(long abi) {
    std::uint64_t rights = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1; // version 1: execute to make_sym
    if (abi >= 2)
        rights |= LANDLOCK_ACCESS_FS_REFER;
    if (abi >= 3)
        rights |= kTruncate;
    if (abi >= 5)
        rights |= kIoctlDevice;
    return rights;
}

// The ruleset's attributes as the kernel reads them: the later fields only where it knows them.
struct RulesetAttributes {
    std::uint64_t handledFiles = 0;
    std::uint64_t handledNetwork = 0; // version 4
    std::uint64_t scoped = 0;         // version 6
};

std::size_t attributesSize(long abi) {
    if (abi >= 6)
        return sizeof(RulesetAttributes);
    return abi >= 4 ? offsetof(RulesetAttributes, scoped) : offsetof(RulesetAttributes, handledNetwork);
}

// Lets the ruleset read the file, or the folder and all beneath it. A path that is not there is left
// out; 0, or the errno value where a rule could not be made.
int allowReading(int ruleset, const std::string& path) {
    const Descriptor beneath(::open(path.c_str(), O_PATH | O_CLOEXEC));
    if (!beneath)
        return errno == EMFILE || errno == ENFILE || errno == ENOMEM ? errno : 0;
    struct stat status {};
    if (::fstat(beneath.get(), &status) != 0)
        return errno;
    landlock_path_beneath_attr rule{};
    rule.allowed_access = LANDLOCK_ACCESS_FS_READ_FILE;
    if (S_ISDIR(status.st_mode))
        rule.allowed_access |= LANDLOCK_ACCESS_FS_READ_DIR;
    rule.parent_fd = beneath.get();
    if (::syscall(SYS_landlock_add_rule, ruleset, LANDLOCK_RULE_PATH_BENEATH, &rule, 0) != 0)
        return errno;
    return 0;
}

// Limits the file system to reading what is readable (Landlock), by the kernel's version or the
// ceiling where that is lower. Sets `version` to the one that holds.
int limitFiles(const std::vector<std::string>& readable, int ceiling, int& version) {
    const long abi = std::min<long>(
        ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION), ceiling);
    if (abi < 1)
        return 0; // no Landlock in this kernel, or not enabled: the helper works without it
    RulesetAttributes attributes;
    attributes.handledFiles = fileRights(abi);
    attributes.handledNetwork = kNetBindTcp | kNetConnectTcp;
    attributes.scoped = kScopeAbstractUnixSocket | kScopeSignal;
    const Descriptor ruleset(
        static_cast<int>(::syscall(SYS_landlock_create_ruleset, &attributes, attributesSize(abi), 0)));
    if (!ruleset)
        return errno;
    for (const std::string& path : readable)
        if (const int error = allowReading(ruleset.get(), path); error != 0)
            return error;
    if (::syscall(SYS_landlock_restrict_self, ruleset.get(), 0) != 0)
        return errno;
    version = static_cast<int>(abi);
    return 0;
}

#if defined(__x86_64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#endif

// Calls newer than the system's headers, numbered alike on every architecture since 5.1.
constexpr long kFchmodat2 = 452;     // 6.6
constexpr long kSetxattrat = 463;    // 6.13
constexpr long kRemovexattrat = 466; // 6.13
constexpr long kFileGetattr = 468;   // 6.17
constexpr long kFileSetattr = 469;

constexpr std::uint32_t kIoPriorityOfProcess = IoPriority::kOfProcess;
constexpr std::uint32_t kCoreScheduling = PR_SCHED_CORE;

// A system call refused, with the errno value it answers.
struct Refusal {
    long call;
    int error;
};

// What a page could reach beyond the helper with, named for the error it answers: a refusal
// (EPERM), or a kernel without the call (ENOSYS) where the C library falls back on another (clone3
// to clone) or where a library may try the call and go on without it (io_uring). Every call the
// lists below lack is refused as well, as a kernel without it.
constexpr Refusal kRefused[] = {
    // Programs and processes: threads start by clone, whose flags are checked below.
    {SYS_execve, EPERM},
    {SYS_execveat, EPERM},
#if defined(SYS_fork)
    {SYS_fork, EPERM},
    {SYS_vfork, EPERM},
#endif
    {SYS_clone3, ENOSYS},
    // The network and other sockets: the helper's channel is handed to it connected, so that it
    // holds no socket that could reach another program's by its name.
    {SYS_socket, EPERM},
    {SYS_socketpair, EPERM},
    {SYS_connect, EPERM},
    {SYS_bind, EPERM},
    {SYS_listen, EPERM},
    // Files and folders removed, renamed, linked, made or cut by their name, as the file-system
    // rules refuse them (EACCES), where the kernel's rules are older or missing too.
    {SYS_unlinkat, EACCES},
    {SYS_renameat2, EACCES},
    {SYS_linkat, EACCES},
    {SYS_symlinkat, EACCES},
    {SYS_mkdirat, EACCES},
    {SYS_mknodat, EACCES},
    {SYS_truncate, EACCES},
#if defined(SYS_unlink)
    {SYS_unlink, EACCES},
    {SYS_rmdir, EACCES},
    {SYS_rename, EACCES},
    {SYS_renameat, EACCES},
    {SYS_link, EACCES},
    {SYS_symlink, EACCES},
    {SYS_mkdir, EACCES},
    {SYS_mknod, EACCES},
    {SYS_creat, EACCES},
#endif
    // A file's mode, owner, times and extended attributes, which the file-system rules leave to
    // the file's owner: a page could make the user's files unreadable, or their keys readable.
    {SYS_fchmod, EPERM},
    {SYS_fchmodat, EPERM},
    {kFchmodat2, EPERM},
    {SYS_fchown, EPERM},
    {SYS_fchownat, EPERM},
    {SYS_utimensat, EPERM},
    {SYS_setxattr, EPERM},
    {SYS_lsetxattr, EPERM},
    {SYS_fsetxattr, EPERM},
    {kSetxattrat, EPERM},
    {SYS_removexattr, EPERM},
    {SYS_lremovexattr, EPERM},
    {SYS_fremovexattr, EPERM},
    {kRemovexattrat, EPERM},
    {kFileSetattr, EPERM},
#if defined(SYS_chmod)
    {SYS_chmod, EPERM},
    {SYS_chown, EPERM},
    {SYS_lchown, EPERM},
    {SYS_utime, EPERM},
    {SYS_utimes, EPERM},
    {SYS_futimesat, EPERM},
#endif
    // Other processes, traced, read or reached by a descriptor of theirs.
    {SYS_ptrace, EPERM},
    {SYS_process_vm_readv, EPERM},
    {SYS_process_vm_writev, EPERM},
    {SYS_perf_event_open, EPERM},
    {SYS_pidfd_open, EPERM},
    {SYS_pidfd_getfd, EPERM},
    {SYS_tkill, EPERM},
    // Ways around a filter or a sandbox.
    {SYS_io_uring_setup, ENOSYS},
    {SYS_io_uring_enter, ENOSYS},
    {SYS_io_uring_register, ENOSYS},
    {SYS_bpf, EPERM},
    {SYS_unshare, EPERM},
    {SYS_setns, EPERM},
    {SYS_userfaultfd, EPERM},
    {SYS_keyctl, EPERM},
    {SYS_add_key, EPERM},
    {SYS_request_key, EPERM},
    // Its own limits: the host sets them for each request, and a page may not raise them.
    {SYS_setrlimit, EPERM},
    // A file's pages given or taken (punched out): the host copies through its mapping of a block
    // whose pages it gave beforehand, and a page freed under it would need memory again, which the
    // kernel could refuse it only with a signal.
    {SYS_fallocate, EPERM},
};

// Which values of one argument let a call through.
enum class Let {
    Own,       // this process's id
    OwnOrNone, // this process's id, or 0: the caller itself
    Only,      // `value` alone
    AllBut,    // any value but `value`
    Among,     // one of `among`
    Having,    // any value with the bit `value` set
    Lacking,   // any value with none of the bits of `value` set
    Null,      // no pointer (both halves 0)
};

// Where a condition is asked: only where another argument of the call has a value (a command's
// own argument).
struct Where {
    unsigned argument;
    std::uint32_t value;
};

// A condition on one argument of a call. A call with conditions goes through where all of its
// hold, and is refused where one does not, with the condition's error: these are calls drawing
// makes too.
struct Condition {
    long call;
    unsigned argument;
    Let let;
    std::uint32_t value = 0;
    int error = EPERM;
    std::span<const std::uint32_t> among = {};
    std::optional<Where> where = std::nullopt;
};

// The fcntl commands drawing makes, with the others of their kind: a descriptor's flags and its
// file's status flags read and set, duplicates, and a block's seals. Never a file's owner or the
// signal it sends, a lease, a folder's notices or a lock, by which a page would have another
// process signalled (the host, ended by the signal it picked) or kept from a file it may read.
constexpr std::uint32_t kDescriptorCommands[] = {F_GETFD, F_SETFD,         F_GETFL,     F_SETFL,
                                                 F_DUPFD, F_DUPFD_CLOEXEC, F_ADD_SEALS, F_GET_SEALS};
// The status flags a descriptor is never given: signals as input comes (the helper's channel has
// them from its start, sent to itself), and writing at the file's end or past the page cache,
// which a block of shared memory the host sends would take on in the host too, as the host's own
// descriptor shares them.
constexpr std::uint32_t kSharedStatusFlags = O_ASYNC | O_APPEND | O_DIRECT;
// The ioctl requests drawing makes (the C library asks whether a stream is a terminal), with the
// others that read a terminal's size or what a descriptor has waiting. Any other is a device's,
// a terminal's, a socket's or a file's setting (its owner, its signals, its flags), answered as a
// file without it answers.
constexpr std::uint32_t kReadingRequests[] = {TCGETS, TIOCGWINSZ, FIONREAD};
// A file opened to write, create or truncate it: the file-system rules refuse it too (EACCES), but
// for truncating before their third version, and all of it where there are none.
constexpr std::uint32_t kChangingOpen = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC;

constexpr Condition kConditions[] = {
    // A new thread shares the process (CLONE_THREAD); any other clone makes a process.
    {SYS_clone, 0, Let::Having, CLONE_THREAD},
    // Its own limits read (never set: the host sets them for each request), and signals to itself.
    {SYS_prlimit64, 0, Let::OwnOrNone},
    {SYS_prlimit64, 2, Let::Null},
    {SYS_kill, 0, Let::Own},
    {SYS_tgkill, 0, Let::Own},
    {SYS_rt_sigqueueinfo, 0, Let::Own},
    {SYS_rt_tgsigqueueinfo, 0, Let::Own},
    // Its own priority, processors, scheduling, I/O priority and memory placement, never another
    // process's: a page would slow the host, or the user's other programs, to a crawl.
    {SYS_setpriority, 0, Let::Only, PRIO_PROCESS},
    {SYS_setpriority, 1, Let::OwnOrNone},
    {SYS_ioprio_set, 0, Let::Only, kIoPriorityOfProcess},
    {SYS_ioprio_set, 1, Let::OwnOrNone},
    {SYS_sched_setaffinity, 0, Let::OwnOrNone},
    {SYS_sched_setscheduler, 0, Let::OwnOrNone},
    {SYS_sched_setparam, 0, Let::OwnOrNone},
    {SYS_sched_setattr, 0, Let::OwnOrNone},
    {SYS_migrate_pages, 0, Let::OwnOrNone},
    {SYS_move_pages, 0, Let::OwnOrNone},
    // A shared mapping's pages punched out of its file (see fallocate above).
    {SYS_madvise, 2, Let::AllBut, MADV_REMOVE},
    // Core scheduling, which names other processes and groups to share processors with.
    {SYS_prctl, 0, Let::AllBut, kCoreScheduling},
    // A datagram sent to an address, which reaches any socket bound to a name: the helper sends
    // only on its channel, connected, which takes none. sendmsg's address lies in memory a filter
    // cannot read, but the only socket the helper can hold is that channel, a connected packet
    // socket, which sends to its other end whatever address it is given.
    {SYS_sendto, 4, Let::Null},
    // Files opened only to read them.
    {SYS_openat, 2, Let::Lacking, kChangingOpen, EACCES},
#if defined(SYS_open)
    {SYS_open, 1, Let::Lacking, kChangingOpen, EACCES},
#endif
    {SYS_fcntl, 1, Let::Among, 0, EPERM, kDescriptorCommands},
    {SYS_fcntl, 2, Let::Lacking, kSharedStatusFlags, EPERM, {}, Where{1, F_SETFL}},
    {SYS_ioctl, 1, Let::Among, 0, ENOTTY, kReadingRequests},
};

// What drawing calls, let through whole: poppler, cairo, fontconfig and FreeType reading fonts and
// documents, the C library's allocator, threads and standard streams, and the helper's own channel
// and blocks of shared memory; with the calls of the same kind those libraries make on paths a page
// may lead them down (another way to read a file's status, a sleep, the time). Files are opened
// only to read them (the conditions above), so the calls that read and write descriptors are let
// through whole. Any other call answers as a kernel without it (ENOSYS), which a library takes for
// a feature missing and goes on without, and never ends the helper.
constexpr long kAllowed[] = {
    // Files read, and descriptors: the documents, fonts and libraries, the blocks of shared memory,
    // the channel and the standard error's pipe.
    SYS_read, SYS_readv, SYS_pread64, SYS_preadv, SYS_preadv2, SYS_write, SYS_writev, SYS_pwrite64,
    SYS_pwritev, SYS_pwritev2, SYS_close, SYS_close_range, SYS_lseek, SYS_fstat, SYS_newfstatat,
    SYS_statx, SYS_fstatfs, SYS_statfs, SYS_faccessat, SYS_faccessat2, SYS_readlinkat, kFileGetattr,
    SYS_getdents64, SYS_getcwd, SYS_fadvise64, SYS_dup, SYS_dup3, SYS_pipe2,
    SYS_ftruncate, SYS_memfd_create, SYS_sendmsg, SYS_recvmsg, SYS_recvfrom, SYS_ppoll,
    // Memory.
    SYS_brk, SYS_mmap, SYS_munmap, SYS_mremap, SYS_mprotect, SYS_msync, SYS_mincore, SYS_membarrier,
    // Threads, their locks, and the process's end.
    SYS_futex, SYS_set_robust_list, SYS_rseq, SYS_set_tid_address, SYS_sched_yield, SYS_exit,
    SYS_exit_group, SYS_restart_syscall,
    // Signals: the crash handlers, their stack, and the channel's.
    SYS_rt_sigaction, SYS_rt_sigprocmask, SYS_rt_sigreturn, SYS_rt_sigpending, SYS_rt_sigtimedwait,
    SYS_rt_sigsuspend, SYS_sigaltstack,
    // The time, sleeps, and what the process has used.
    SYS_clock_gettime, SYS_clock_getres, SYS_gettimeofday, SYS_nanosleep, SYS_clock_nanosleep,
    SYS_times, SYS_getrusage,
    // What the process and the machine are, read: its ids, limits, priority and processors.
    SYS_getpid, SYS_gettid, SYS_getppid, SYS_getuid, SYS_geteuid, SYS_getgid, SYS_getegid,
    SYS_getresuid, SYS_getresgid, SYS_getgroups, SYS_capget, SYS_uname, SYS_sysinfo, SYS_getrandom,
    SYS_getrlimit, SYS_getpriority, SYS_ioprio_get, SYS_sched_getaffinity, SYS_sched_getscheduler,
    SYS_sched_getparam, SYS_sched_getattr, SYS_sched_get_priority_max, SYS_sched_get_priority_min,
    SYS_getcpu,
#if defined(__x86_64__)
    // The same, by the calls this architecture kept from before their later forms.
    SYS_stat, SYS_lstat, SYS_access, SYS_readlink, SYS_getdents, SYS_dup2, SYS_pipe,
    SYS_poll, SYS_time, SYS_arch_prctl,
#endif
};

// Where an argument's halves are in the call's data: the low 32 bits hold a process id, flags or
// an ioctl's request, which the kernel reads as 32-bit values.
std::uint32_t lowHalf(unsigned argument) {
    const std::size_t at = offsetof(seccomp_data, args) + argument * sizeof(std::uint64_t);
    return static_cast<std::uint32_t>(__BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? at + 4 : at);
}

// The other four bytes of the argument's eight, before or after the low half by the byte order.
std::uint32_t highHalf(unsigned argument) {
    return lowHalf(argument) ^ 4U;
}

sock_filter statement(std::uint16_t code, std::uint32_t k) {
    return BPF_STMT(code, k);
}

sock_filter jump(std::uint16_t code, std::uint32_t k, std::uint8_t ifTrue, std::uint8_t ifFalse) {
    return BPF_JUMP(code, k, ifTrue, ifFalse);
}

sock_filter refuseWith(int error) {
    return statement(BPF_RET | BPF_K,
                     SECCOMP_RET_ERRNO | (static_cast<std::uint32_t>(error) & SECCOMP_RET_DATA));
}

constexpr std::uint32_t kAllow = SECCOMP_RET_ALLOW;

// The instructions of one call with conditions: each condition's tests fall through where it holds
// and jump to its error's refusal at the block's end where it does not. The tests' jumps to the
// refusals, and past a condition not asked, are set once the lengths are known. A jump reaches at
// most 255 instructions on: a block longer than that is not made.
class ConditionBlock {
public:
    explicit ConditionBlock(std::uint32_t self) : mSelf(self) {}

    void add(const Condition& condition) {
        std::optional<std::size_t> asked;
        if (condition.where)
            asked = askOnlyWhere(*condition.where);
        const std::uint32_t half = lowHalf(condition.argument);
        mError = condition.error;
        switch (condition.let) {
        case Let::Own:
            oneOf(half, std::array{mSelf});
            break;
        case Let::OwnOrNone:
            oneOf(half, std::array{0U, mSelf});
            break;
        case Let::Only:
            oneOf(half, std::array{condition.value});
            break;
        case Let::AllBut:
            load(half);
            refuseWhere(jump(BPF_JMP | BPF_JEQ | BPF_K, condition.value, 0, 0), true);
            break;
        case Let::Among:
            oneOf(half, condition.among);
            break;
        case Let::Having:
            load(half);
            refuseWhere(jump(BPF_JMP | BPF_JSET | BPF_K, condition.value, 0, 0), false);
            break;
        case Let::Lacking:
            load(half);
            refuseWhere(jump(BPF_JMP | BPF_JSET | BPF_K, condition.value, 0, 0), true);
            break;
        case Let::Null:
            oneOf(half, std::array{0U});
            oneOf(highHalf(condition.argument), std::array{0U});
            break;
        }
        if (asked)
            mBody[*asked].jf = offset(*asked, mBody.size());
    }

    // The block, taken where the call is `call`, or nothing where a jump of it cannot reach; the
    // accumulator then holds the call's number again for the blocks after it, as the block is
    // skipped before it loads anything.
    std::vector<sock_filter> finished(long call) {
        mBody.push_back(statement(BPF_RET | BPF_K, kAllow));
        for (const Exit& exit : mExits) {
            const std::size_t refusal = refusalOf(exit.error);
            (exit.whenTrue ? mBody[exit.at].jt : mBody[exit.at].jf) = offset(exit.at, refusal);
        }
        std::vector<sock_filter> block = {
            jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, narrow(mBody.size()))};
        block.insert(block.end(), mBody.begin(), mBody.end());
        return mFits ? block : std::vector<sock_filter>();
    }

private:
    struct Exit {
        std::size_t at;
        bool whenTrue;
        int error;
    };

    // A jump over `over` instructions.
    std::uint8_t narrow(std::size_t over) {
        mFits = mFits && over <= 0xff;
        return static_cast<std::uint8_t>(over);
    }

    // The jump from the instruction `from` to the instruction `to` after it.
    std::uint8_t offset(std::size_t from, std::size_t to) { return narrow(to - from - 1); }

    // Where the refusal with `error` lies, made at the block's end where it is the first of it.
    std::size_t refusalOf(int error) {
        for (const auto& [made, at] : mRefusals)
            if (made == error)
                return at;
        mRefusals.emplace_back(error, mBody.size());
        mBody.push_back(refuseWith(error));
        return mBody.size() - 1;
    }

    void load(std::uint32_t half) { mBody.push_back(statement(BPF_LD | BPF_W | BPF_ABS, half)); }

    void refuseWhere(sock_filter test, bool whenTrue) {
        mExits.push_back({mBody.size(), whenTrue, mError});
        mBody.push_back(test);
    }

    // Goes on to the condition's tests where the argument has the value, and past them where it
    // has not: the test, whose jump past them is set once they are there.
    std::size_t askOnlyWhere(const Where& where) {
        load(lowHalf(where.argument));
        mBody.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, where.value, 0, 0));
        return mBody.size() - 1;
    }

    // Goes on where the half is one of `values`: each match jumps past the tests after it, the
    // last test's miss to the refusal.
    void oneOf(std::uint32_t half, std::span<const std::uint32_t> values) {
        load(half);
        std::size_t left = values.size();
        for (const std::uint32_t value : values) {
            --left;
            const sock_filter test = jump(BPF_JMP | BPF_JEQ | BPF_K, value, narrow(left), 0);
            if (left == 0)
                refuseWhere(test, false);
            else
                mBody.push_back(test);
        }
    }

    std::uint32_t mSelf;
    int mError = EPERM; // the error of the condition being added
    std::vector<sock_filter> mBody;
    std::vector<Exit> mExits;
    std::vector<std::pair<int, std::size_t>> mRefusals; // each error's refusal, where it lies
    bool mFits = true;
};

// The blocks of every call with conditions, a block a call, its conditions gathered from the table:
// false where one is too long to make.
bool addConditions(std::vector<sock_filter>& program, std::uint32_t self) {
    std::vector<long> calls;
    for (const Condition& condition : kConditions)
        if (std::find(calls.begin(), calls.end(), condition.call) == calls.end())
            calls.push_back(condition.call);
    for (const long call : calls) {
        ConditionBlock block(self);
        for (const Condition& condition : kConditions)
            if (condition.call == call)
                block.add(condition);
        const std::vector<sock_filter> instructions = block.finished(call);
        if (instructions.empty())
            return false;
        program.insert(program.end(), instructions.begin(), instructions.end());
    }
    return true;
}

// The call answered at once by `answer`; any other goes on to the instructions after.
void answerCall(std::vector<sock_filter>& program, long call, sock_filter answer) {
    program.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1));
    program.push_back(answer);
}

// Filters the system calls (seccomp). Sets `filtered` where it holds.
int filterCalls(bool& filtered) {
#if defined(__x86_64__) || defined(__aarch64__)
    std::vector<sock_filter> program = {
        statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        // Calls of another architecture's numbering (a 32-bit call on a 64-bit kernel) are none
        // of the helper's.
        jump(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0),
        refuseWith(ENOSYS),
        statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
    };
#if defined(__x86_64__)
    // x32's calls, numbered from this bit on the same architecture.
    program.push_back(jump(BPF_JMP | BPF_JGE | BPF_K, 0x40000000U, 0, 1));
    program.push_back(refuseWith(ENOSYS));
#endif
    for (const Refusal& refusal : kRefused)
        answerCall(program, refusal.call, refuseWith(refusal.error));
    if (!addConditions(program, static_cast<std::uint32_t>(::getpid())))
        return E2BIG; // a table too long for the filter's jumps: no sandbox rather than another one
    for (const long call : kAllowed)
        answerCall(program, call, statement(BPF_RET | BPF_K, kAllow));
    program.push_back(refuseWith(ENOSYS));
    const sock_fprog filter{static_cast<unsigned short>(program.size()), program.data()};
    if (::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
        return errno == EINVAL ? 0 : errno; // EINVAL: a kernel without seccomp filters
    filtered = true;
#else
    static_cast<void>(filtered);
#endif
    return 0;
}

void addFolder(std::vector<std::string>& folders, std::string_view folder) {
    if (!folder.empty())
        folders.emplace_back(folder);
}

int addLoadedFolder(dl_phdr_info* info, std::size_t, void* data) {
    const std::string_view name = info->dlpi_name != nullptr ? info->dlpi_name : "";
    const std::size_t slash = name.rfind('/');
    if (slash != std::string_view::npos && slash > 0)
        addFolder(*static_cast<std::vector<std::string>*>(data), name.substr(0, slash));
    return 0;
}

// Gives up every capability the process holds (a helper of a host run as root holds them all):
// drawing needs none, and with them a page could set the clock or the host name, load a module or
// reach past the limits and files a user's process keeps to. A process that holds none has nothing
// to give up and asks nothing of the kernel (a container may refuse the call itself).
int dropCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, held) == 0 &&
        std::all_of(std::begin(held), std::end(held), [](const __user_cap_data_struct& set) {
            return set.effective == 0 && set.permitted == 0 && set.inheritable == 0;
        }))
        return 0;
    const __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return ::syscall(SYS_capset, &header, none) == 0 ? 0 : errno;
}

} // namespace

std::vector<std::string> HelperLibraryFolders() {
    // The linker's own folders and cache, as on Linux distributions of either layout (/lib, or a
    // link to /usr/lib), and /usr/local's.
    std::vector<std::string> folders = {"/etc/ld.so.cache", "/lib",       "/lib64",
                                        "/usr/lib",         "/usr/lib64", "/usr/local/lib"};
    if (const char* path = std::getenv("LD_LIBRARY_PATH")) {
        std::string_view rest = path;
        for (std::size_t colon = rest.find(':');; colon = rest.find(':')) {
            addFolder(folders, rest.substr(0, colon));
            if (colon == std::string_view::npos)
                break;
            rest.remove_prefix(colon + 1);
        }
    }
    ::dl_iterate_phdr(addLoadedFolder, &folders);
    return folders;
}

int EnterHelperSandbox(const std::vector<std::string>& readable, HelperSandbox& entered,
                       int landlockCeiling) {
    entered = HelperSandbox();
    // Neither Landlock nor a filter may be set by a process that could gain privileges (a program
    // it starts with set-user-ID): it gives that up first.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return errno == EINVAL ? 0 : errno;
    if (const int error = dropCapabilities(); error != 0)
        return error;
    std::vector<std::string> paths = HelperLibraryFolders();
    paths.insert(paths.end(), readable.begin(), readable.end());
    if (const int error = limitFiles(paths, landlockCeiling, entered.landlock); error != 0)
        return error;
    return filterCalls(entered.calls);
}
