#pragma once

// A helper executable's own side (see HelperProcess for the host's). Linked only into helper
// executables (pz_add_helper_executable), never into the plug-in: it replaces the process's
// allocation functions and installs signal handlers, which a guest in the host may not do.

// The first call of a helper's main; afterwards:
// - the kernel's out-of-memory killer takes the helper before other processes (oom_score_adj
//   1000, where /proc lets it write that);
// - it never outlives the host: the moment the host's end of the channel is gone the kernel's
//   SIGIO ends the process, whatever the main thread is doing; the host shutting only its sending
//   side is no hang-up (the main thread reads end of file and ends normally);
// - a crash (SIGSEGV, SIGBUS, SIGABRT, SIGFPE, SIGILL, handled on a stack of their own, so a stack
//   overflow too), the end of a request's processor time (SIGXCPU, at the soft limit the host
//   sets: HelperProcess::bound) and a normal end (exit, or a return from main) write the outcome
//   record on the channel, with whether an allocation failed; the crash then ends it by its
//   signal as before;
// - it writes no core file: its crashes are answers, many a day under a tight memory limit.
// 0, or the errno value of the step that failed (EBADF where no channel was handed to it); the
// helper should then end.
int BeginHelper();

// Whether an allocation in this process has answered no memory: malloc and its kin (calloc,
// realloc, reallocarray, memalign, aligned_alloc, posix_memalign, valloc, pvalloc), and through
// them operator new and every library's allocations, for a size above 0.
bool HelperAllocationFailed();
// Notes a want of memory that no allocation function answered (a library's own out-of-memory
// status, say): the outcome record then says an allocation failed. Async-signal-safe.
void NoteHelperAllocationFailed();
