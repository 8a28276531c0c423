// A helper linked with the helpers' sandbox, which tries what a hostile page would, and what a
// helper needs, and prints how each went, a line each: "NAME done", or "NAME refused ERRNO".
//
//   pz_test_sandboxed_helper sandbox|plain READABLE_FOLDER WRITABLE_FOLDER OUTSIDE_FILE SOCKET
//
// "sandbox" enters the sandbox first, with READABLE_FOLDER readable, and prints the line
// "sandbox FILES CALLS" (1 where that part holds); "plain" tries the same without it.
#include "linux/HelperSandbox.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

void report(const char* name, int error) {
    if (error == 0)
        std::printf("%s done\n", name);
    else
        std::printf("%s refused %d\n", name, error);
}

int failure() {
    return errno != 0 ? errno : -1;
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
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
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

} // namespace

int main(int argc, char** argv) {
    if (argc != 6)
        return 2;
    const std::string readable = argv[2];
    if (std::strcmp(argv[1], "sandbox") == 0) {
        HelperSandbox entered;
        if (const int error = EnterHelperSandbox({readable}, entered); error != 0) {
            std::printf("sandbox refused %d\n", error);
            return 1;
        }
        std::printf("sandbox %d %d\n", entered.files ? 1 : 0, entered.calls ? 1 : 0);
    }
    report("create", createFile(argv[3]));
    report("read-outside", readFile(argv[4]));
    report("connect", connectTo(argv[5]));
    report("network", networkSocket());
    report("run", runTrue());
    report("parent-limits", parentLimits());
    report("setrlimit-own-time", raiseOwnTime(Raise::kLibrary));
    report("setrlimit-call-own-time", raiseOwnTime(Raise::kCall));
    report("prlimit-own-time", raiseOwnTime(Raise::kPrlimit));
    report("set-own-memory", setOwnMemory());
    report("read-allowed", readFile(readable + "/allowed"));
    report("thread", startThread());
    report("shared-memory", sharedMemory());
    report("read-own-limits", readOwnLimits());
    report("library", loadLibrary());
    return 0;
}
