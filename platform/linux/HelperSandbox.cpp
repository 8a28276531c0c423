#include "linux/HelperSandbox.h"

#include "linux/Descriptor.h"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <link.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <string_view>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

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

// Limits the file system to reading what is readable (Landlock). Sets `limited` where it holds.
int limitFiles(const std::vector<std::string>& readable, bool& limited) {
    const long abi = ::syscall(SYS_landlock_create_ruleset, nullptr, 0, LANDLOCK_CREATE_RULESET_VERSION);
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
    limited = true;
    return 0;
}

#if defined(__x86_64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#endif

// A system call refused, with the errno value it answers.
struct Refusal {
    long call;
    int error;
};

// What a helper never needs. Answered as a kernel without the call (ENOSYS) where the C library
// falls back on another (clone3 to clone) or where a library may try the call and go on without
// it (io_uring), as a refusal (EPERM) otherwise.
constexpr Refusal kRefused[] = {
    // Programs and processes: threads start by clone, whose flags are checked below.
    {SYS_execve, EPERM},
    {SYS_execveat, EPERM},
#if defined(SYS_fork)
    {SYS_fork, EPERM},
    {SYS_vfork, EPERM},
#endif
    {SYS_clone3, ENOSYS},
    // The network and other sockets: the helper's channel is handed to it connected.
    {SYS_socket, EPERM},
    {SYS_connect, EPERM},
    {SYS_bind, EPERM},
    {SYS_listen, EPERM},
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
};

// Calls whose first argument, a process, must be this one (or 0, this one, where `orNone`):
// reading its own limits (setting them is refused below), signalling itself.
struct OwnProcessCall {
    long call;
    bool orNone;
};
constexpr OwnProcessCall kOwnProcessCalls[] = {{SYS_prlimit64, true},
                                               {SYS_kill, false},
                                               {SYS_tgkill, false},
                                               {SYS_rt_sigqueueinfo, false},
                                               {SYS_rt_tgsigqueueinfo, false}};

// The low 32 bits of the first argument: a process id, or clone's flags.
constexpr std::uint32_t kFirstArgument = offsetof(seccomp_data, args)
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
                                         + 4
#endif
    ;
// The low and the high 32 bits of prlimit64's third argument, the new limit (null: only reading).
constexpr std::uint32_t kNewLimitLow = offsetof(seccomp_data, args) + 2 * sizeof(std::uint64_t);
constexpr std::uint32_t kNewLimitHigh = kNewLimitLow + 4;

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

// Filters the system calls (seccomp). Sets `filtered` where it holds.
int filterCalls(bool& filtered) {
#if defined(__x86_64__) || defined(__aarch64__)
    const auto self = static_cast<std::uint32_t>(::getpid());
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
    for (const Refusal& refusal : kRefused) {
        program.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(refusal.call), 0, 1));
        program.push_back(refuseWith(refusal.error));
    }
    // prlimit64 may read limits, never set them.
    program.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(SYS_prlimit64), 0, 6));
    for (const std::uint32_t half : {kNewLimitLow, kNewLimitHigh}) {
        program.push_back(statement(BPF_LD | BPF_W | BPF_ABS, half));
        program.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, 0, 1, 0));
        program.push_back(refuseWith(EPERM));
    }
    program.push_back(statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    for (const OwnProcessCall& own : kOwnProcessCalls) {
        program.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(own.call), 0, 5));
        program.push_back(statement(BPF_LD | BPF_W | BPF_ABS, kFirstArgument));
        program.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, own.orNone ? 0U : self, 1, 0));
        program.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, self, 0, 1));
        program.push_back(statement(BPF_RET | BPF_K, kAllow));
        program.push_back(refuseWith(EPERM));
    }
    // A new thread shares the process (CLONE_THREAD); any other clone makes a process.
    program.push_back(jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(SYS_clone), 0, 4));
    program.push_back(statement(BPF_LD | BPF_W | BPF_ABS, kFirstArgument));
    program.push_back(jump(BPF_JMP | BPF_JSET | BPF_K, CLONE_THREAD, 0, 1));
    program.push_back(statement(BPF_RET | BPF_K, kAllow));
    program.push_back(refuseWith(EPERM));
    program.push_back(statement(BPF_RET | BPF_K, kAllow));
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

int EnterHelperSandbox(const std::vector<std::string>& readable, HelperSandbox& entered) {
    entered = HelperSandbox();
    // Neither Landlock nor a filter may be set by a process that could gain privileges (a program
    // it starts with set-user-ID): it gives that up first.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0)
        return errno == EINVAL ? 0 : errno;
    std::vector<std::string> paths = HelperLibraryFolders();
    paths.insert(paths.end(), readable.begin(), readable.end());
    if (const int error = limitFiles(paths, entered.files); error != 0)
        return error;
    return filterCalls(entered.calls);
}
