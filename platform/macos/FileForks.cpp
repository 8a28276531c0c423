/*
 * Maps the File Manager's fork calls onto POSIX descriptors and its result codes. Opening a fork
 * puts its descriptor in a table under a small number; reading, seeking and sizing look that
 * number up, and closing removes it. The read position belongs to the descriptor, so reads and
 * seeks on one fork affect each other. Saving does not use the table: it fills a temporary file
 * and hands it to the caller to commit.
 */
#include "macos/FileForks.h"

#include "linux/ReadableFile.h"
#include "linux/ReplacingFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

std::map<SInt16, int>& forks() {
    static std::map<SInt16, int> table;
    return table;
}

// While this is not noErr, each save with valid arguments answers it before any file is made.
OSErr gSaveFailure = noErr;

// ENOENT means a missing folder here, because a save creates its file and only the folder can be
// absent. FSOpenFork turns ENOENT into fnfErr itself before coming here.
OSErr resultOfErrno(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR: return dirNFErr;
    case ENOSPC:
    case EDQUOT: return dskFulErr;
    case EACCES:
    case EPERM:
    case EROFS: return permErr;
    case EEXIST: return dupFNErr;
    case ENAMETOOLONG: return bdNamErr;
    case EMFILE:
    case ENFILE: return tmfoErr;
    default: return ioErr;
    }
}

} // namespace

OSErr FSPathMakeRef(const UInt8* path, FSRef* ref, Boolean* isDirectory) {
    if (path == nullptr)
        return paramErrFile;
    const std::string text(reinterpret_cast<const char*>(path));
    struct stat status {};
    if (stat(text.c_str(), &status) != 0) {
        struct stat folder {};
        // Only the folder's presence tells the two errors apart. The caller's reference is left
        // unchanged in both cases.
        return stat(FolderOf(text).c_str(), &folder) == 0 ? fnfErr : dirNFErr;
    }
    if (isDirectory != nullptr)
        *isDirectory = S_ISDIR(status.st_mode) ? 1 : 0;
    if (ref != nullptr)
        ref->path = text;
    return noErr;
}

OSErr FSOpenFork(const FSRef* ref, UniCharCount, const UniChar*, SInt8 permissions, SInt16* forkRefNum) {
    if (ref == nullptr || forkRefNum == nullptr)
        return paramErrFile;
    if (ref->path.empty())
        return paramErrFile;
    const std::string& path = ref->path;
    int descriptor = -1;
    if (permissions == fsRdWrPerm) {
        descriptor = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (descriptor < 0)
            return errno == ENOENT ? fnfErr : resultOfErrno(errno);
    } else {
        ReadableFile file(path);
        if (file.error() != 0)
            return file.error() == ENOENT ? fnfErr : resultOfErrno(file.error());
        // The table takes over the descriptor, which stays open until FSCloseFork.
        descriptor = file.takeDescriptor();
    }
    SInt16 number = 1;
    // The lowest free number from 1 is used, so closed numbers come back: with 1 and 2 open,
    // closing 1 makes the next fork 1 again.
    while (forks().count(number) != 0)
        ++number;
    forks()[number] = descriptor;
    *forkRefNum = number;
    return noErr;
}

OSErr FSReadFork(SInt16 forkRefNum, UInt16 positionMode, SInt64 positionOffset, ByteCount requestCount,
                 void* buffer, ByteCount* actualCount) {
    const auto found = forks().find(forkRefNum);
    if (found == forks().end())
        return rfNumErr;
    if (positionMode != fsAtMark) {
        const OSErr moved = FSSetForkPosition(forkRefNum, positionMode, positionOffset);
        if (moved != noErr)
            return moved;
    }
    ByteCount total = 0;
    auto* next = static_cast<unsigned char*>(buffer);
    while (total < requestCount) {
        // One read may deliver fewer bytes than asked, so the loop goes on until the request is
        // filled or the file ends. A read interrupted by a signal is repeated.
        const ssize_t got = ::read(found->second, next + total, requestCount - total);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return ioErr;
        }
        if (got == 0)
            break;
        total += static_cast<ByteCount>(got);
    }
    if (actualCount != nullptr)
        *actualCount = total;
    // Asking for 10 bytes where 4 are left gives eofErr and a count of 4; asking for exactly 4
    // gives noErr.
    return total < requestCount ? eofErr : noErr;
}

int FSGetForkDescriptor(SInt16 forkRefNum) {
    const auto found = forks().find(forkRefNum);
    return found == forks().end() ? -1 : found->second;
}

OSErr FSGetForkSize(SInt16 forkRefNum, SInt64* forkSize) {
    const auto found = forks().find(forkRefNum);
    if (found == forks().end())
        return rfNumErr;
    struct stat status {};
    if (forkSize == nullptr || ::fstat(found->second, &status) != 0)
        return forkSize == nullptr ? paramErrFile : ioErr;
    *forkSize = static_cast<SInt64>(status.st_size);
    return noErr;
}

OSErr FSSetForkPosition(SInt16 forkRefNum, UInt16 positionMode, SInt64 positionOffset) {
    const auto found = forks().find(forkRefNum);
    if (found == forks().end())
        return rfNumErr;
    // Only fsFromMark counts from the current position. FSReadFork skips this call for fsAtMark,
    // so such a read simply continues where the last one ended.
    const int whence = positionMode == fsFromMark ? SEEK_CUR : SEEK_SET;
    if (::lseek(found->second, static_cast<off_t>(positionOffset), whence) < 0)
        return posErr;
    return noErr;
}

OSErr FSCloseFork(SInt16 forkRefNum) {
    const auto found = forks().find(forkRefNum);
    if (found == forks().end())
        return rfNumErr;
    const int result = ::close(found->second);
    // The number is given up even when close reports an error, since the descriptor must not be
    // closed twice.
    forks().erase(found);
    return result == 0 ? noErr : ioErr;
}

OSErr FSSaveFileAside(const char* path, const void* bytes, std::size_t count, Boolean mayReplace,
                      ReplacingFile& saved) {
    if (path == nullptr || *path == '\0' || (bytes == nullptr && count > 0))
        return paramErrFile;
    if (gSaveFailure != noErr)
        return gSaveFailure;
    ReplacingFile file(path);
    // The file takes its final step only after a complete write, and the caller's object is
    // replaced only when both succeed.
    if (!file.write(bytes, count) || !file.finish(mayReplace != 0))
        return resultOfErrno(file.error());
    saved = std::move(file);
    return noErr;
}

OSErr FSResultOfFileError(int error) { return resultOfErrno(error); }

void FSSetSaveFailureForTesting(OSErr result) {
    gSaveFailure = result;
}
