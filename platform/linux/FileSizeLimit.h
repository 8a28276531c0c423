#pragma once

#include <sys/resource.h>

#include <cstdint>
#include <optional>

// The process's file-size limit as it stands, in bytes; none where it has none. A file written or
// sized past it makes the kernel send SIGXFSZ, which ends a process that leaves that signal at its
// default, as a host may: the plug-in's writers refuse such bytes themselves (EFBIG), as the
// kernel does where the signal is ignored.
inline std::optional<std::uint64_t> FileSizeLimit() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return static_cast<std::uint64_t>(limit.rlim_cur);
}
