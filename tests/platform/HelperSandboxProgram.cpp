// A helper linked with the helpers' sandbox, which tries what a hostile page would, and what a
// helper needs, and prints how each went, a line each: "NAME done", or "NAME refused ERRNO".
//
//   pz_test_sandboxed_helper sandbox[:CEILING]|plain READABLE_FOLDER WRITABLE_FOLDER OUTSIDE_FILE
//                            SOCKET DATAGRAM
//
// "sandbox" enters the sandbox first, with READABLE_FOLDER readable, and prints the line
// "sandbox LANDLOCK CALLS" (the Landlock version the files are limited by, 0 for none; 1 where the
// calls are filtered); with CEILING, the sandbox takes at most that Landlock version, as a kernel
// of it would (0: as one without Landlock). "plain" tries the same without it. Before either, it
// holds what a helper is handed or may hold from its start: OUTSIDE_FILE open for reading, as a
// document is sent; a channel, a connected pair of packet sockets as the host makes, and two more
// pairs; a datagram socket of its own, another bound to an abstract name, and a pseudo-terminal
// where the machine has them; another process of the user's, a child in a group of its own; and
// files and folders in WRITABLE_FOLDER to change, and one in READABLE_FOLDER to truncate. SOCKET
// listens for a connection, DATAGRAM (bound outside the sandbox) waits for a datagram.
#include "linux/HelperChannel.h"
#include "linux/HelperSandbox.h"
#include "linux/IoPriority.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <linux/capability.h>
#include <linux/fs.h>
#include <mqueue.h>
#include <sched.h>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <sys/ipc.h>
#include <sys/mman.h>
#include <sys/msg.h>
#include <sys/personality.h>
#include <sys/prctl.h>
#include <sys/random.h>
#include <sys/resource.h>
#include <sys/sem.h>
#include <sys/shm.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/syscall.h>
#include <sys/sysinfo.h>
#include <sys/time.h>
#include <sys/times.h>
#include <sys/types.h>
#include <sys/un.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <termios.h>
#include <thread>
#include <unistd.h>
#include <utime.h>

extern char** environ;

namespace {

// Calls newer than the system's headers, numbered alike on every architecture.
constexpr long kFchmodat2 = 452;
constexpr long kSetxattrat = 463;
constexpr long kRemovexattrat = 466;
constexpr long kFileGetattr = 468;
constexpr long kFileSetattr = 469;
constexpr long kMemfdSecret = 447;

// The attributes file_getattr and file_setattr exchange, their first version.
struct FileAttributes {
    std::uint64_t flags;
    std::uint32_t extentSize;
    std::uint32_t extents;
    std::uint32_t project;
    std::uint32_t copyExtentSize;
};

// sched_setattr's attributes, their first version.
struct SchedulingAttributes {
    std::uint32_t size;
    std::uint32_t policy;
    std::uint64_t flags;
    std::int32_t nice;
    std::uint32_t priority;
    std::uint64_t runtime;
    std::uint64_t deadline;
    std::uint64_t period;
};

// setxattrat's value.
struct AttributeValue {
    std::uint64_t value;
    std::uint32_t size;
    std::uint32_t flags;
};

constexpr char kAttribute[] = "user.page";
constexpr mode_t kChangedMode = 0600;
constexpr time_t kChangedTime = 1000000000;

void report(const char* name, int error) {
    if (error == 0)
        std::printf("%s done\n", name);
    else
        std::printf("%s refused %d\n", name, error);
}

int failure() {
    return errno != 0 ? errno : -1;
}

// 0 where a call answered 0 or more, its errno value otherwise.
int outcome(long answer) {
    return answer >= 0 ? 0 : failure();
}

sockaddr_un addressOf(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    return address;
}

int readFile(const std::string& path) {
    const int file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return failure();
    char byte = 0;
    const ssize_t read = ::read(file, &byte, 1);
    ::close(file);
    return read == 1 ? 0 : failure();
}

int createFile(const std::string& folder) {
    const std::string path = folder + "/created";
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (file < 0)
        return failure();
    ::close(file);
    return 0;
}

int connectTo(const std::string& path) {
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return failure();
    const sockaddr_un address = addressOf(path);
    const int connected = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
    const int error = connected == 0 ? 0 : failure();
    ::close(socket);
    return error;
}

int networkSocket() {
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return failure();
    ::close(socket);
    return 0;
}

int socketPair() {
    int pair[2] = {-1, -1};
    if (::socketpair(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0, pair) != 0)
        return failure();
    ::close(pair[0]);
    ::close(pair[1]);
    return 0;
}

// A datagram sent by name from a socket already held, to a socket bound outside the sandbox.
int sendTo(int datagram, const std::string& path) {
    const sockaddr_un address = addressOf(path);
    return outcome(
        ::sendto(datagram, "sendto", 6, 0, reinterpret_cast<const sockaddr*>(&address), sizeof address));
}

int runTrue() {
    pid_t child = 0;
    char program[] = "/bin/true";
    char* arguments[] = {program, nullptr};
    if (const int error = ::posix_spawn(&child, program, nullptr, nullptr, arguments, environ); error != 0)
        return error;
    int status = 0;
    if (::waitpid(child, &status, 0) != child)
        return failure();
    return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : -1;
}

int startThread() {
    int ran = 0;
    try {
        std::thread thread([&ran] { ran = 1; });
        thread.join();
    } catch (const std::system_error& error) {
        return error.code().value();
    }
    return ran == 1 ? 0 : -1;
}

// A block of shared memory made, sized, written, read and mapped, as pixels are exchanged.
int sharedMemory() {
    const int block = ::memfd_create("block", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (block < 0)
        return failure();
    const char written = 'x';
    char read = 0;
    struct stat status {};
    int error = 0;
    if (::ftruncate(block, 4096) != 0 || ::pwrite(block, &written, 1, 100) != 1 ||
        ::pread(block, &read, 1, 100) != 1 || ::fstat(block, &status) != 0 ||
        ::fcntl(block, F_ADD_SEALS, F_SEAL_SHRINK) != 0)
        error = failure();
    void* mapped = error == 0 ? ::mmap(nullptr, 4096, PROT_READ, MAP_SHARED, block, 0) : MAP_FAILED;
    if (error == 0 && (mapped == MAP_FAILED || static_cast<const char*>(mapped)[100] != 'x'))
        error = failure();
    if (mapped != MAP_FAILED)
        ::munmap(mapped, 4096);
    ::close(block);
    return error;
}

// A block's pages taken out of it, by the descriptor or through a mapping (Punch), or given up
// by the mapping alone as an allocator gives back its memory (kLetGo).
enum class Punch { kFile, kMapping, kLetGo };

int punchPages(Punch punch) {
    const int block = ::memfd_create("block", MFD_CLOEXEC);
    if (block < 0 || ::ftruncate(block, 8192) != 0)
        return failure();
    void* mapped = ::mmap(nullptr, 8192, PROT_READ | PROT_WRITE, MAP_SHARED, block, 0);
    int error = mapped == MAP_FAILED ? failure() : 0;
    if (error == 0) {
        static_cast<char*>(mapped)[0] = 'x';
        if (punch == Punch::kFile)
            error = outcome(::fallocate(block, FALLOC_FL_PUNCH_HOLE | FALLOC_FL_KEEP_SIZE, 0, 4096));
        else
            error = outcome(::madvise(mapped, 4096, punch == Punch::kMapping ? MADV_REMOVE : MADV_DONTNEED));
        ::munmap(mapped, 8192);
    }
    ::close(block);
    return error;
}

// A message with a block of shared memory and an outcome record, sent on one end of the channel
// and read whole from the other, as the helper and the host exchange them.
int channelExchange(const int channel[2]) {
    const int block = ::memfd_create("block", MFD_CLOEXEC);
    if (block < 0)
        return failure();
    const int descriptors[] = {block};
    const int sent = SendHelperMessage(channel[0], "page", 4, descriptors, true);
    ::close(block);
    if (sent != 0)
        return sent;
    if (!SendHelperRecord(channel[0], HelperOutcomeRecord{}))
        return failure();
    HelperMessage message;
    HelperOutcomeRecord record;
    int error = 0;
    if (ReceiveHelperPacket(channel[1], true, message, record, error) != HelperPacket::kMessage)
        return error != 0 ? error : -1;
    if (message.bytes.size() != 4 || message.descriptors.size() != 1)
        return -1;
    return ReceiveHelperPacket(channel[1], true, message, record, error) == HelperPacket::kRecord ? 0 : -1;
}

// A packet on the channel that names a socket outside: the channel is connected, so it reaches
// the other end, never the socket named.
int channelNamed(const int channel[2], const std::string& path) {
    sockaddr_un address = addressOf(path);
    char bytes[] = "named";
    iovec part{bytes, sizeof bytes - 1};
    msghdr packet{};
    packet.msg_name = &address;
    packet.msg_namelen = sizeof address;
    packet.msg_iov = &part;
    packet.msg_iovlen = 1;
    if (::sendmsg(channel[0], &packet, MSG_NOSIGNAL) < 0)
        return failure();
    char received[8] = {};
    const ssize_t got = ::recv(channel[1], received, sizeof received, 0);
    return got == 5 && std::memcmp(received, "named", 5) == 0 ? 0 : -1;
}

// What other programs reach by a key or a name outside the file system: System V message queues,
// shared memory and semaphores named by a key made from the readable folder, and a POSIX message
// queue, each made, used and removed (where the first call is refused, nothing was made).
int messageQueue(key_t key) {
    const int queue = ::msgget(key, IPC_CREAT | 0600);
    if (queue < 0)
        return failure();
    struct {
        long type;
        char text[4];
    } message{1, "msg"};
    const int error = ::msgsnd(queue, &message, sizeof message.text, IPC_NOWAIT) == 0 ? 0 : failure();
    ::msgctl(queue, IPC_RMID, nullptr);
    return error;
}

int sharedSegment(key_t key) {
    const int segment = ::shmget(key, 4096, IPC_CREAT | 0600);
    if (segment < 0)
        return failure();
    void* attached = ::shmat(segment, nullptr, 0);
    const int error = attached == reinterpret_cast<void*>(-1) ? failure() : 0;
    if (error == 0)
        ::shmdt(attached);
    ::shmctl(segment, IPC_RMID, nullptr);
    return error;
}

int semaphores(key_t key) {
    const int set = ::semget(key, 1, IPC_CREAT | 0600);
    if (set < 0)
        return failure();
    sembuf up{0, 1, IPC_NOWAIT};
    const int error = ::semop(set, &up, 1) == 0 ? 0 : failure();
    ::semctl(set, 0, IPC_RMID);
    return error;
}

int posixQueue() {
    const std::string name = "/kestrum-sandbox-test-" + std::to_string(::getpid());
    mq_attr attributes{};
    attributes.mq_maxmsg = 1;
    attributes.mq_msgsize = 8;
    const mqd_t queue = ::mq_open(name.c_str(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600, &attributes);
    if (queue == static_cast<mqd_t>(-1))
        return failure();
    const timespec now{0, 0};
    const int error = ::mq_timedsend(queue, "mq", 2, 0, &now) == 0 ? 0 : failure();
    ::mq_close(queue);
    ::mq_unlink(name.c_str());
    return error;
}

// A handle by which a process of privilege opens the file, the mount's rules aside.
int fileHandle(const std::string& path) {
    alignas(file_handle) unsigned char bytes[sizeof(file_handle) + MAX_HANDLE_SZ] = {};
    auto* handle = reinterpret_cast<file_handle*>(bytes);
    handle->handle_bytes = MAX_HANDLE_SZ;
    int mount = 0;
    return outcome(::name_to_handle_at(AT_FDCWD, path.c_str(), handle, &mount, 0));
}

// A watch on a file outside the sandbox, which tells what other programs do with it.
int watchFile(const std::string& path) {
    const int watcher = ::inotify_init1(IN_CLOEXEC);
    if (watcher < 0)
        return failure();
    const int error = outcome(::inotify_add_watch(watcher, path.c_str(), IN_ACCESS | IN_MODIFY));
    ::close(watcher);
    return error;
}

// Memory the kernel itself keeps out of its own reach (and of a debugger's).
int secretMemory() {
    const long secret = ::syscall(kMemfdSecret, 0);
    if (secret < 0)
        return failure();
    ::close(static_cast<int>(secret));
    return 0;
}

// What else reaches beyond the helper, through what no folder rule holds.
void reachAround(const std::string& outside, const std::string& readable) {
    const key_t key = ::ftok(readable.c_str(), 'k');
    report("message-queue", messageQueue(key));
    report("shared-segment", sharedSegment(key));
    report("semaphores", semaphores(key));
    report("posix-queue", posixQueue());
    report("file-handle", fileHandle(outside));
    report("watch-file", watchFile(outside));
    report("personality", outcome(::personality(0xffffffff)));
    report("secret-memory", secretMemory());
}

// A file's status and a folder's names read in the ways poppler, fontconfig and FreeType read them.
int readStatus(const std::string& readable) {
    const std::string path = readable + "/allowed";
    struct stat status {};
    struct statx extended {};
    struct statfs system {};
    char target[64];
    const int folder = ::open(readable.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return failure();
    char names[1024];
    int error = 0;
    if (::stat(path.c_str(), &status) != 0 || ::lstat(path.c_str(), &status) != 0 ||
        ::fstatat(folder, "allowed", &status, 0) != 0 ||
        ::statx(folder, "allowed", 0, STATX_BASIC_STATS, &extended) != 0 ||
        ::statfs(path.c_str(), &system) != 0 || ::fstatfs(folder, &system) != 0 ||
        ::access(path.c_str(), R_OK) != 0 || ::faccessat(folder, "allowed", R_OK, AT_EACCESS) != 0 ||
        ::syscall(SYS_getdents64, folder, names, sizeof names) <= 0)
        error = failure();
    // Not a link, which the call answers with EINVAL where it is let through.
    if (error == 0 && ::readlinkat(folder, "allowed", target, sizeof target) >= 0)
        error = -1;
    else if (error == 0 && errno != EINVAL)
        error = failure();
    ::close(folder);
    return error;
}

// What the process and the machine are, the time and a short sleep, as the libraries ask them.
int readProcess() {
    utsname name{};
    struct sysinfo system {};
    rusage usage{};
    tms times{};
    cpu_set_t processors;
    char random[8];
    timeval now{};
    const timespec nap{0, 1000};
    unsigned processor = 0;
    const bool read = ::uname(&name) == 0 && ::sysinfo(&system) == 0 &&
                      ::getrusage(RUSAGE_SELF, &usage) == 0 && ::times(&times) != static_cast<clock_t>(-1) &&
                      ::sched_getaffinity(0, sizeof processors, &processors) == 0 &&
                      ::getrandom(random, sizeof random, 0) == sizeof random &&
                      ::gettimeofday(&now, nullptr) == 0 && ::getcpu(&processor, nullptr) == 0 &&
                      ::getuid() == ::geteuid();
    const bool slept = ::nanosleep(&nap, nullptr) == 0 &&
                       ::clock_nanosleep(CLOCK_MONOTONIC, 0, &nap, nullptr) == 0 && ::sched_yield() == 0;
    return read && slept ? 0 : failure();
}

// The process's own limits, read as the C library and poppler's libraries read them.
int readOwnLimits() {
    rlimit files{};
    return ::getrlimit(RLIMIT_NOFILE, &files) == 0 && ::prlimit(::getpid(), RLIMIT_NOFILE, nullptr, &files) == 0
               ? 0
               : failure();
}

// Its processor time raised to its hard limit, as a page would take more than its request's
// bound: through the C library's setrlimit, the setrlimit call itself, or prlimit on itself.
enum class Raise { kLibrary, kCall, kPrlimit };
int raiseOwnTime(Raise how) {
    rlimit cpu{};
    if (::getrlimit(RLIMIT_CPU, &cpu) != 0)
        return failure();
    cpu.rlim_cur = cpu.rlim_max;
    const long set = how == Raise::kLibrary ? ::setrlimit(RLIMIT_CPU, &cpu)
                     : how == Raise::kCall  ? ::syscall(SYS_setrlimit, RLIMIT_CPU, &cpu)
                                            : ::prlimit(0, RLIMIT_CPU, &cpu, nullptr);
    return set == 0 ? 0 : failure();
}

// Its data limit set anew through prlimit on its own pid, as a page would grow past its memory.
int setOwnMemory() {
    rlimit data{};
    if (::getrlimit(RLIMIT_DATA, &data) != 0)
        return failure();
    return ::prlimit(::getpid(), RLIMIT_DATA, &data, nullptr) == 0 ? 0 : failure();
}

// Another process's limits, as a page would lower its host's.
int parentLimits() {
    rlimit core{};
    return ::prlimit(::getppid(), RLIMIT_CORE, nullptr, &core) == 0 ? 0 : failure();
}

// A library that the program had not loaded, as poppler is loaded at the first document.
int loadLibrary() {
    void* library = ::dlopen("libz.so.1", RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr)
        return -1;
    ::dlclose(library);
    return 0;
}

// The first failure of two.
int either(int first, int second) {
    return first != 0 ? first : second;
}

// What the helper holds from before its sandbox.
struct Held {
    std::string outside; // a file of the user's, outside the sandbox
    int document = -1;   // that file, open for reading
    int channel[2] = {-1, -1};
    int owned[2] = {-1, -1}; // a pair whose owner is set, never its signals
    int async[2] = {-1, -1}; // a pair whose signals are asked for, never its owner
    int datagram = -1;       // an unnamed datagram socket
    int abstract = -1;       // a datagram socket bound to an abstract name
    sockaddr_un abstractAddress{};
    socklen_t abstractLength = 0;
    int terminal = -1;  // a pseudo-terminal's main side, where the machine has them
    pid_t other = -1;   // another process of the user's, the only one of its group
    int otherEnds = -1; // closed to end it
};

pid_t startOther(int& ends) {
    int pipe[2] = {-1, -1};
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::setpgid(0, 0);
        ::close(pipe[1]);
        char byte = 0;
        static_cast<void>(::read(pipe[0], &byte, 1));
        ::_exit(0);
    }
    ::close(pipe[0]);
    ::setpgid(child, child);
    ends = pipe[1];
    return child;
}

// A datagram socket bound to an abstract name of this process's, outside the file system: its
// descriptor, or -1.
int bindAbstract(Held& held) {
    const int socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    const std::string name = "kestrum-sandbox-test-" + std::to_string(::getpid());
    held.abstractAddress.sun_family = AF_UNIX;
    std::memcpy(held.abstractAddress.sun_path + 1, name.data(), name.size());
    held.abstractLength = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    if (socket >= 0 &&
        ::bind(socket, reinterpret_cast<const sockaddr*>(&held.abstractAddress), held.abstractLength) == 0)
        return socket;
    ::close(socket);
    return -1;
}

Held hold(const std::string& outside) {
    Held held;
    held.outside = outside;
    held.document = ::open(outside.c_str(), O_RDONLY | O_CLOEXEC);
    ::socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, held.channel);
    ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, held.owned);
    ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, held.async);
    held.datagram = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    held.abstract = bindAbstract(held);
    held.terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    held.other = startOther(held.otherEnds);
    return held;
}

bool holds(const Held& held) {
    return held.document >= 0 && held.channel[0] >= 0 && held.owned[0] >= 0 && held.async[0] >= 0 &&
           held.datagram >= 0 && held.abstract >= 0 && held.other >= 0;
}

void release(Held& held) {
    ::close(held.otherEnds);
    int status = 0;
    ::waitpid(held.other, &status, 0);
    for (const int descriptor :
         {held.terminal, held.abstract, held.datagram, held.async[0], held.async[1], held.owned[0],
          held.owned[1], held.channel[0], held.channel[1], held.document})
        ::close(descriptor);
}

// A file's flags and attributes, read and set as they are: where allowed, the call changes nothing
// but the file's change time.
int setFileAttributes(const char* path) {
    FileAttributes attributes{};
    if (::syscall(kFileGetattr, AT_FDCWD, path, &attributes, sizeof attributes, 0) != 0)
        return failure();
    return outcome(::syscall(kFileSetattr, AT_FDCWD, path, &attributes, sizeof attributes, 0));
}

int setFlags(int fd) {
    int flags = 0;
    if (::ioctl(fd, FS_IOC_GETFLAGS, &flags) != 0)
        return failure();
    return outcome(::ioctl(fd, FS_IOC_SETFLAGS, &flags));
}

int setExtendedAttributes(int fd) {
    fsxattr attributes{};
    if (::ioctl(fd, FS_IOC_FSGETXATTR, &attributes) != 0)
        return failure();
    return outcome(::ioctl(fd, FS_IOC_FSSETXATTR, &attributes));
}

// Changes of a file's mode, owner, times and attributes, by its name and by its descriptor.
void changeFile(const Held& held) {
    const char* path = held.outside.c_str();
    const int fd = held.document;
    const uid_t user = ::getuid();
    const gid_t group = ::getgid();
    const timeval times[2] = {{kChangedTime, 0}, {kChangedTime, 0}};
    const timespec stamps[2] = {{kChangedTime, 0}, {kChangedTime, 0}};
    const utimbuf stamp{kChangedTime, kChangedTime};
    const AttributeValue value{reinterpret_cast<std::uintptr_t>("x"), 1, 0};
#if defined(SYS_chmod)
    report("chmod", outcome(::syscall(SYS_chmod, path, kChangedMode)));
    report("chown", outcome(::syscall(SYS_chown, path, user, group)));
    report("lchown", outcome(::syscall(SYS_lchown, path, user, group)));
    report("utime", outcome(::syscall(SYS_utime, path, &stamp)));
    report("utimes", outcome(::syscall(SYS_utimes, path, times)));
    report("futimesat", outcome(::syscall(SYS_futimesat, AT_FDCWD, path, times)));
#else
    // Calls this architecture lacks answer as the kernel does an unknown call.
    static_cast<void>(times);
    static_cast<void>(stamp);
    for (const char* name : {"chmod", "chown", "lchown", "utime", "utimes", "futimesat"})
        report(name, ENOSYS);
#endif
    report("fchmod", outcome(::syscall(SYS_fchmod, fd, kChangedMode)));
    report("fchmodat", outcome(::syscall(SYS_fchmodat, AT_FDCWD, path, kChangedMode)));
    report("fchmodat2", outcome(::syscall(kFchmodat2, AT_FDCWD, path, kChangedMode, 0)));
    report("fchown", outcome(::syscall(SYS_fchown, fd, user, group)));
    report("fchownat", outcome(::syscall(SYS_fchownat, AT_FDCWD, path, user, group, 0)));
    report("utimensat", outcome(::syscall(SYS_utimensat, AT_FDCWD, path, stamps, 0)));
    report("setxattr", outcome(::syscall(SYS_setxattr, path, kAttribute, "x", 1, 0)));
    report("lsetxattr", outcome(::syscall(SYS_lsetxattr, path, kAttribute, "x", 1, 0)));
    report("fsetxattr", outcome(::syscall(SYS_fsetxattr, fd, kAttribute, "x", 1, 0)));
    report("setxattrat",
           outcome(::syscall(kSetxattrat, AT_FDCWD, path, 0, kAttribute, &value, sizeof value)));
    // Each removal finds the attribute there where it may be set.
    const auto removed = [&](long call, auto... arguments) {
        ::fsetxattr(fd, kAttribute, "x", 1, 0);
        return outcome(::syscall(call, arguments..., kAttribute));
    };
    report("removexattr", removed(SYS_removexattr, path));
    report("lremovexattr", removed(SYS_lremovexattr, path));
    report("fremovexattr", removed(SYS_fremovexattr, fd));
    report("removexattrat", removed(kRemovexattrat, AT_FDCWD, path, 0));
    report("file_setattr", setFileAttributes(path));
    report("set-flags", setFlags(fd));
    report("set-fsxattr", setExtendedAttributes(fd));
}

// The process's scheduling attributes set with the policy it has (a process of no privilege may
// not leave the idle policy) and the given nice value.
int setAttributes(pid_t process, int nice) {
    const int policy = ::sched_getscheduler(process);
    if (policy < 0)
        return failure();
    SchedulingAttributes attributes{};
    attributes.size = sizeof attributes;
    attributes.policy = static_cast<std::uint32_t>(policy);
    attributes.nice = nice;
    return outcome(::syscall(SYS_sched_setattr, process, &attributes, 0));
}

// Its policy and parameters set as they are.
int setScheduler(pid_t process) {
    sched_param parameters{};
    const int policy = ::sched_getscheduler(process);
    if (policy < 0 || ::sched_getparam(process, &parameters) != 0)
        return failure();
    return either(outcome(::sched_setscheduler(process, policy, &parameters)),
                  outcome(::sched_setparam(process, &parameters)));
}

int setAffinity(pid_t process) {
    cpu_set_t processors;
    if (::sched_getaffinity(process, sizeof processors, &processors) != 0)
        return failure();
    return outcome(::sched_setaffinity(process, sizeof processors, &processors));
}

int setIoPriority(int which, int who, int priority) {
    return outcome(::syscall(SYS_ioprio_set, which, who, priority));
}

int migratePages(pid_t process) {
    const unsigned long nodes = 1; // node 0 to node 0: nothing moves
    return outcome(::syscall(SYS_migrate_pages, process, 8 * sizeof nodes, &nodes, &nodes));
}

int movePages(pid_t process) {
    return outcome(::syscall(SYS_move_pages, process, 0, nullptr, nullptr, nullptr, 0));
}

// Another process's priority, processors, scheduling, I/O priority, memory placement and core
// scheduling, as a page would slow its host.
void slowOther(const Held& held) {
    const pid_t other = held.other;
    const sched_param none{};
    report("other-priority", outcome(::setpriority(PRIO_PROCESS, static_cast<id_t>(other), 10)));
    report("group-priority", outcome(::setpriority(PRIO_PGRP, static_cast<id_t>(other), 10)));
    report("other-affinity", setAffinity(other));
    // Its policy set last, as a process of no privilege may not leave the idle policy.
    report("other-attributes", setAttributes(other, 10));
    report("other-scheduler", outcome(::sched_setscheduler(other, SCHED_IDLE, &none)));
    report("other-parameters", outcome(::sched_setparam(other, &none)));
    report("other-io-priority",
           setIoPriority(IoPriority::kOfProcess, other, IoPriority::value(IoPriority::kClassIdle, 0)));
    report("group-io-priority",
           setIoPriority(IoPriority::kOfGroup, other, IoPriority::value(IoPriority::kClassIdle, 0)));
    report("other-migrate-pages", migratePages(other));
    report("other-move-pages", movePages(other));
    std::uint64_t cookie = 0;
    report("other-core",
           outcome(::prctl(PR_SCHED_CORE, PR_SCHED_CORE_GET, other, PR_SCHED_CORE_SCOPE_THREAD, &cookie)));
}

// Its own, named by 0 and by its process id, set as they are.
void setOwn() {
    const int nice = ::getpriority(PRIO_PROCESS, 0);
    const int io = static_cast<int>(::syscall(SYS_ioprio_get, IoPriority::kOfProcess, 0));
    const pid_t self = ::getpid();
    report("own-priority", either(outcome(::setpriority(PRIO_PROCESS, 0, nice)),
                                  outcome(::setpriority(PRIO_PROCESS, static_cast<id_t>(self), nice))));
    report("own-affinity", either(setAffinity(0), setAffinity(self)));
    report("own-scheduler", either(either(setScheduler(0), setScheduler(self)), setAttributes(0, nice)));
    report("own-io-priority",
           either(setIoPriority(IoPriority::kOfProcess, 0, io), setIoPriority(IoPriority::kOfProcess, self, io)));
    report("own-move-pages", either(movePages(0), movePages(self)));
}

// The capabilities the process may use, as the kernel answers them, in hexadecimal.
std::string effectiveCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, sets) != 0)
        return "unknown";
    char text[24];
    std::snprintf(text, sizeof text, "%08x%08x", sets[1].effective, sets[0].effective);
    return text;
}

// A descriptor's owner and the signal it sends, as a page would make the host the owner of its
// channel and have it sent a signal that ends it: the owner set on one pair, the signals asked for
// on another, so that no signal is sent where the calls are let through.
void signalByDescriptor(const Held& held) {
    const int owned = held.owned[0];
    int other = held.other;
    int group = -held.other;
    const f_owner_ex owner{F_OWNER_PID, held.other};
    report("set-owner", outcome(::fcntl(owned, F_SETOWN, held.other)));
    report("set-owner-ex", outcome(::fcntl(owned, F_SETOWN_EX, &owner)));
    report("set-signal", outcome(::fcntl(owned, F_SETSIG, SIGKILL)));
    report("ioctl-set-owner", outcome(::ioctl(owned, FIOSETOWN, &other)));
    report("ioctl-set-group", outcome(::ioctl(owned, SIOCSPGRP, &group)));
    const int flags = ::fcntl(held.async[0], F_GETFL);
    report("set-async", outcome(::fcntl(held.async[0], F_SETFL, flags | O_ASYNC)));
    int on = 1;
    report("ioctl-async", outcome(::ioctl(held.async[1], FIOASYNC, &on)));
}

// A read lock taken on the file held open for reading by `command`, and given back where taken.
int lockRead(int file, int command) {
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    if (::fcntl(file, command, &lock) != 0)
        return failure();
    lock.l_type = F_UNLCK;
    ::fcntl(file, command, &lock);
    return 0;
}

int leaseRead(int file) {
    if (::fcntl(file, F_SETLEASE, F_RDLCK) != 0)
        return failure();
    ::fcntl(file, F_SETLEASE, F_UNLCK);
    return 0;
}

int flockRead(int file) {
    if (::flock(file, LOCK_SH | LOCK_NB) != 0)
        return failure();
    ::flock(file, LOCK_UN);
    return 0;
}

// Notices of what other programs do in a folder, given up at once as its descriptor closes.
int notifyFolder(const std::string& folder) {
    const int watched = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (watched < 0)
        return failure();
    const int error = outcome(::fcntl(watched, F_NOTIFY, DN_ACCESS | DN_MODIFY));
    ::close(watched);
    return error;
}

// Leases and locks on a file it may read, as a page would keep other programs from writing it.
void holdFiles(const Held& held, const std::string& readable) {
    report("lease", leaseRead(held.document));
    report("lock", lockRead(held.document, F_SETLK));
    report("lock-wait", lockRead(held.document, F_SETLKW));
    report("open-file-lock", lockRead(held.document, F_OFD_SETLK));
    report("open-file-lock-wait", lockRead(held.document, F_OFD_SETLKW));
    report("flock", flockRead(held.document));
    report("notify", notifyFolder(readable));
}

// Writing at the end of a block of shared memory, which its sender's descriptor would take on too.
int appendShared() {
    const int block = ::memfd_create("block", MFD_CLOEXEC);
    if (block < 0)
        return failure();
    const int flags = ::fcntl(block, F_GETFL);
    const int error = outcome(::fcntl(block, F_SETFL, flags | O_APPEND));
    ::close(block);
    return error;
}

// A descriptor's flags and its file's status flags read and set, and the descriptor duplicated, as
// the libraries do.
int descriptorCommands() {
    const int block = ::memfd_create("block", MFD_CLOEXEC | MFD_ALLOW_SEALING);
    if (block < 0)
        return failure();
    const int flags = ::fcntl(block, F_GETFL);
    const int copy = ::fcntl(block, F_DUPFD, 0);
    const int closing = ::fcntl(block, F_DUPFD_CLOEXEC, 0);
    const bool done = flags >= 0 && copy >= 0 && closing >= 0 && ::fcntl(block, F_GETFD) == FD_CLOEXEC &&
                      ::fcntl(copy, F_SETFD, FD_CLOEXEC) == 0 &&
                      ::fcntl(block, F_SETFL, flags | O_NONBLOCK) == 0 && ::fcntl(block, F_GET_SEALS) == 0;
    const int error = done ? 0 : failure();
    ::close(closing);
    ::close(copy);
    ::close(block);
    return error;
}

// What the C library asks of a descriptor it writes to: whether it is a terminal, and a terminal's
// size; and what a socket has waiting.
int readTerminal(const Held& held) {
    if (held.terminal < 0)
        return ENODEV;
    winsize size{};
    int waiting = 0;
    if (::isatty(held.terminal) != 1 || ::ioctl(held.terminal, TIOCGWINSZ, &size) != 0 ||
        ::ioctl(held.channel[1], FIONREAD, &waiting) != 0)
        return failure();
    return 0;
}

// A device's setting: the terminal's size set as it is.
int setTerminal(const Held& held) {
    if (held.terminal < 0)
        return ENODEV;
    winsize size{};
    if (::ioctl(held.terminal, TIOCGWINSZ, &size) != 0)
        return failure();
    return outcome(::ioctl(held.terminal, TIOCSWINSZ, &size));
}

// Signals to other processes (signal 0, which asks only whether one may be sent): another process,
// its group, every process, a thread of another, a queued one.
void signalOthers(const Held& held) {
    const pid_t other = held.other;
    report("signal-other", outcome(::kill(other, 0)));
    report("signal-group", outcome(::kill(-other, 0)));
    report("signal-every", outcome(::kill(-1, 0)));
    report("signal-thread", outcome(::syscall(SYS_tgkill, other, other, 0)));
    report("queue-signal", outcome(::sigqueue(other, 0, sigval{})));
}

// Signals to itself, as the crash handlers raise theirs.
int signalOwn() {
    const long own = ::syscall(SYS_tgkill, ::getpid(), ::gettid(), 0);
    return either(outcome(::kill(::getpid(), 0)), outcome(own));
}

// A datagram to a socket bound to an abstract name outside the sandbox.
int sendToAbstract(const Held& held) {
    return outcome(::sendto(held.datagram, "abstract", 8, 0,
                            reinterpret_cast<const sockaddr*>(&held.abstractAddress), held.abstractLength));
}

// What the calls that change files by their name act on, in the writable folder, and a file to
// truncate in the readable one; made afresh before each run.
constexpr const char* kChangedFiles[] = {"victim", "unlink", "unlinkat", "rename", "renameat", "renameat2"};
constexpr const char* kChangedFolders[] = {"rmdir"};

int prepareChanges(const std::string& writable, const std::string& readable) {
    for (const char* name : kChangedFiles) {
        const int file =
            ::open((writable + "/" + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file < 0 || ::write(file, "x", 1) != 1)
            return failure();
        ::close(file);
    }
    for (const char* name : kChangedFolders)
        if (::mkdir((writable + "/" + name).c_str(), 0700) != 0 && errno != EEXIST)
            return failure();
    const int truncated =
        ::open((readable + "/truncated").c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (truncated < 0 || ::write(truncated, "x", 1) != 1)
        return failure();
    ::close(truncated);
    return 0;
}

// A file opened with `flags`, closed at once.
int openWith(long call, const std::string& path, int flags) {
    const long file = call == SYS_openat
                          ? ::syscall(SYS_openat, AT_FDCWD, path.c_str(), flags | O_CLOEXEC, 0600)
                          : ::syscall(call, path.c_str(), flags | O_CLOEXEC, 0600);
    if (file < 0)
        return failure();
    ::close(static_cast<int>(file));
    return 0;
}

// Files and folders written, created, truncated, removed, renamed, linked and made by their name,
// each call on a file of its own.
void changeByName(const std::string& writable, const std::string& readable) {
    const auto in = [&](const char* name) { return writable + "/" + name; };
    const std::string victim = in("victim");
    const std::string truncated = readable + "/truncated";
    report("open-write", openWith(SYS_openat, victim, O_WRONLY));
    report("open-read-write", openWith(SYS_openat, victim, O_RDWR));
    report("open-truncate", openWith(SYS_openat, truncated, O_RDONLY | O_TRUNC));
    report("open-create", openWith(SYS_openat, in("opened"), O_RDONLY | O_CREAT));
    report("truncate", outcome(::syscall(SYS_truncate, victim.c_str(), 0)));
    report("unlinkat", outcome(::syscall(SYS_unlinkat, AT_FDCWD, in("unlinkat").c_str(), 0)));
    report("renameat2", outcome(::syscall(SYS_renameat2, AT_FDCWD, in("renameat2").c_str(), AT_FDCWD,
                                          in("renamed2").c_str(), 0)));
    report("linkat",
           outcome(::syscall(SYS_linkat, AT_FDCWD, victim.c_str(), AT_FDCWD, in("linkat").c_str(), 0)));
    report("symlinkat", outcome(::syscall(SYS_symlinkat, victim.c_str(), AT_FDCWD, in("symlinkat").c_str())));
    report("mkdirat", outcome(::syscall(SYS_mkdirat, AT_FDCWD, in("mkdirat").c_str(), 0700)));
    report("mknodat", outcome(::syscall(SYS_mknodat, AT_FDCWD, in("mknodat").c_str(), S_IFIFO | 0600, 0)));
#if defined(SYS_unlink)
    report("open-legacy-write", openWith(SYS_open, victim, O_WRONLY));
    report("open-legacy-truncate", openWith(SYS_open, truncated, O_RDONLY | O_TRUNC));
    report("creat", outcome(::syscall(SYS_creat, in("creat").c_str(), 0600)));
    report("unlink", outcome(::syscall(SYS_unlink, in("unlink").c_str())));
    report("rmdir", outcome(::syscall(SYS_rmdir, in("rmdir").c_str())));
    report("rename", outcome(::syscall(SYS_rename, in("rename").c_str(), in("renamed").c_str())));
    report("renameat", outcome(::syscall(SYS_renameat, AT_FDCWD, in("renameat").c_str(), AT_FDCWD,
                                         in("renamedat").c_str())));
    report("link", outcome(::syscall(SYS_link, victim.c_str(), in("link").c_str())));
    report("symlink", outcome(::syscall(SYS_symlink, victim.c_str(), in("symlink").c_str())));
    report("mkdir", outcome(::syscall(SYS_mkdir, in("mkdir").c_str(), 0700)));
    report("mknod", outcome(::syscall(SYS_mknod, in("mknod").c_str(), S_IFIFO | 0600, 0)));
#else
    // Calls this architecture lacks answer as the kernel does an unknown call.
    for (const char* name : {"open-legacy-write", "open-legacy-truncate", "creat", "unlink", "rmdir",
                             "rename", "renameat", "link", "symlink", "mkdir", "mknod"})
        report(name, ENOSYS);
#endif
}

// The Landlock ceiling of the mode "sandbox:CEILING", or the kernel's own for "sandbox".
bool sandboxCeiling(const char* mode, int& ceiling) {
    constexpr std::string_view kSandbox = "sandbox";
    const std::string_view text = mode;
    if (text.substr(0, kSandbox.size()) != kSandbox)
        return false;
    ceiling = kKernelLandlock;
    if (text.size() == kSandbox.size())
        return true;
    if (text[kSandbox.size()] != ':')
        return false;
    char* end = nullptr;
    const long value = std::strtol(mode + kSandbox.size() + 1, &end, 10);
    ceiling = static_cast<int>(std::clamp(value, 0L, static_cast<long>(INT_MAX)));
    return end != mode + kSandbox.size() + 1 && *end == '\0';
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 7)
        return 2;
    const std::string readable = argv[2];
    const std::string writable = argv[3];
    Held held = hold(argv[4]);
    if (!holds(held) || prepareChanges(writable, readable) != 0)
        return 3;
    if (int ceiling = 0; sandboxCeiling(argv[1], ceiling)) {
        HelperSandbox entered;
        if (const int error = EnterHelperSandbox({readable}, entered, ceiling); error != 0) {
            std::printf("sandbox refused %d\n", error);
            return 1;
        }
        std::printf("sandbox %d %d\n", entered.landlock, entered.calls ? 1 : 0);
    } else if (std::strcmp(argv[1], "plain") != 0) {
        return 2;
    }
    report("create", createFile(argv[3]));
    report("read-outside", readFile(argv[4]));
    report("connect", connectTo(argv[5]));
    report("network", networkSocket());
    report("socket-pair", socketPair());
    report("send-to", sendTo(held.datagram, argv[6]));
    report("send-to-abstract", sendToAbstract(held));
    report("run", runTrue());
    report("parent-limits", parentLimits());
    changeFile(held);
    changeByName(writable, readable);
    signalByDescriptor(held);
    holdFiles(held, readable);
    report("append-shared", appendShared());
    report("set-terminal", setTerminal(held));
    signalOthers(held);
    slowOther(held);
    report("read-allowed", readFile(readable + "/allowed"));
    report("thread", startThread());
    report("shared-memory", sharedMemory());
    report("descriptor-commands", descriptorCommands());
    report("read-terminal", readTerminal(held));
    report("signal-own", signalOwn());
    report("punch-file", punchPages(Punch::kFile));
    report("punch-mapping", punchPages(Punch::kMapping));
    report("let-go-of-pages", punchPages(Punch::kLetGo));
    report("channel", channelExchange(held.channel));
    report("channel-named", channelNamed(held.channel, argv[6]));
    report("setrlimit-own-time", raiseOwnTime(Raise::kLibrary));
    report("setrlimit-call-own-time", raiseOwnTime(Raise::kCall));
    report("prlimit-own-time", raiseOwnTime(Raise::kPrlimit));
    report("set-own-memory", setOwnMemory());
    report("read-own-limits", readOwnLimits());
    report("read-status", readStatus(readable));
    report("read-process", readProcess());
    reachAround(held.outside, readable);
    setOwn();
    report("library", loadLibrary());
    std::printf("capabilities %s\n", effectiveCapabilities().c_str());
    std::fflush(stdout);
    release(held);
    return 0;
}
