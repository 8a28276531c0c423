// Runs a program with one system call refused, as an older kernel (ENOSYS) or a container's
// system-call filter (EPERM) refuses it, or as the kernel refuses a new process past a limit of
// processes (clone3, EAGAIN), or as a file system the kernel cannot splice refuses a copy between
// files (sendfile, EINVAL): the call answers -1 with that errno in the program and in every
// process it starts.
//
//   pz_refused_system_call pidfd_open|clone3|sendfile ERRNO PROGRAM [ARGUMENT...]
//
// Exits 2 where the filter cannot be set or the program cannot be started.
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The calls a test may refuse, by name.
struct Call {
    const char* name;
    long number;
};
constexpr Call kCalls[] = {
    {"pidfd_open", SYS_pidfd_open}, {"clone3", SYS_clone3}, {"sendfile", SYS_sendfile}};

bool refuse(long number, int error) {
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(number), 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(error) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    // Without privileges a filter may be set only once the process can gain none.
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: pz_refused_system_call CALL ERRNO PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    const Call* call = nullptr;
    for (const Call& known : kCalls)
        if (std::strcmp(known.name, argv[1]) == 0)
            call = &known;
    const int error = std::atoi(argv[2]);
    if (call == nullptr || error <= 0 || !refuse(call->number, error)) {
        std::fprintf(stderr, "pz_refused_system_call: cannot refuse %s\n", argv[1]);
        return 2;
    }
    execv(argv[3], argv + 3);
    std::perror(argv[3]);
    return 2;
}
