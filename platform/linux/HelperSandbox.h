#pragma once

// What a helper process gives up before it reads its first input, which may be hostile: a helper
// only reads what it was sent and the files its libraries read, and answers on its channel.
// Linked only into helper executables (pz_add_helper_executable).
//
// Once sandboxed the helper holds no capability (a host run as root gives it all of them), and
// it, and anything it could start, may
// - read (never write, create, remove or execute) only the files and folders it was given and the
//   folders its libraries are loaded from (Landlock);
// - on every kernel, whatever Landlock it has: not open a file to write, create or truncate it,
//   nor remove, rename, link, truncate or make a file or folder by its name; not make a socket or
//   a socket pair, connect one, bind one or send a datagram to a socket by its name (a path or an
//   abstract one); not change any file's mode, owner, times, flags or extended attributes, nor
//   take a lease or a lock on a file, watch a folder, make another process the owner of a
//   descriptor's signals, or have a descriptor send signals or write at its file's end; not start
//   a program or a process (threads still start), trace, read or signal another process, change
//   another's priority, processors, scheduling, I/O priority or memory placement, set its own
//   resource limits (the host sets them for each request), make an ioctl drawing does not make (a
//   device's, a terminal's or a socket's settings), or leave the sandbox by a new namespace,
//   io_uring or BPF (a seccomp filter); each such call fails with an error (EACCES for a file, as
//   Landlock answers; ENOTTY for an ioctl, as a file without it answers; EPERM otherwise, or ENOSYS
//   where a library goes on without the call), never ending the process, so that a library that
//   tries one answers an error;
// - work as before on the descriptors it holds or is sent: read, write, map, size and seal them,
//   send and receive on its channel, make blocks of shared memory (memfd_create), read its own
//   resource limits, set its own scheduling.
// Where the kernel has no Landlock (before 5.13, or not enabled) the helper may read whatever its
// user may, as no call's arguments tell a path's folder; where it has no seccomp filters, that part
// is left out and the helper works as without it.
#include <limits>
#include <string>
#include <vector>

struct HelperSandbox {
    int landlock = 0;   // the Landlock version the file system is limited by; 0: not limited
    bool calls = false; // the system calls are filtered (seccomp)
};

// The Landlock version a sandbox takes where nothing lowers it: the kernel's own.
constexpr int kKernelLandlock = std::numeric_limits<int>::max();

// The folders the dynamic linker loads libraries from: the system's, LD_LIBRARY_PATH's and those
// of the libraries loaded, with the linker's cache; a library loaded later (dlopen) is found there.
std::vector<std::string> HelperLibraryFolders();

// Enters the sandbox, `readable` (files, and folders with all beneath them; those that are not
// there are left out) and the library folders being all the helper may still read. 0, or the
// errno value of the step that failed where the kernel has the part but refused it (no descriptor
// or memory for the rules, say): the helper should then read no input. `entered` says which parts
// hold. `landlockCeiling`, for tests, limits the file system by at most that Landlock version, as
// a kernel of that version would (0: as one without Landlock).
int EnterHelperSandbox(const std::vector<std::string>& readable, HelperSandbox& entered,
                       int landlockCeiling = kKernelLandlock);
