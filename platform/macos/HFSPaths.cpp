/*
 * Drops everything up to the first colon, then turns later colons into slashes; "HD:" alone gives
 * "/".
 */
#include "macos/HFSPaths.h"

std::string HFSPathToPOSIX(const std::string& hfsPath) {
    const std::size_t volumeEnd = hfsPath.find(':');
    if (volumeEnd == std::string::npos)
        return hfsPath;
    std::string posix = "/";
    for (std::size_t i = volumeEnd + 1; i < hfsPath.size(); ++i)
        posix += hfsPath[i] == ':' ? '/' : hfsPath[i];
    return posix;
}
