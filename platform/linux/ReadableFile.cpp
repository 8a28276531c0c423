/*
 * Opens regular files for reading and records the state each was in when opened, so that a later
 * look at the descriptor can tell whether the file was written since. The constructor ends either
 * with an open descriptor and mError 0, or with no descriptor and an errno value, so error() is
 * looked at before reading. ReadWholeFile puts the steps together: open, hand out the version,
 * hold the size against the limit, read.
 */
#include "linux/ReadableFile.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

void (*gOpenedHook)(const std::string& path) = nullptr;

int kindError(mode_t mode) {
    if (S_ISREG(mode))
        return 0;
    return S_ISDIR(mode) ? EISDIR : ENODEV;
}

FileVersion versionOf(const struct stat& status) {
    return {static_cast<std::uint64_t>(status.st_dev), static_cast<std::uint64_t>(status.st_ino),
            static_cast<std::uint64_t>(status.st_size), static_cast<std::int64_t>(status.st_mtim.tv_sec),
            static_cast<std::int64_t>(status.st_mtim.tv_nsec),
            static_cast<std::int64_t>(status.st_ctim.tv_sec),
            static_cast<std::int64_t>(status.st_ctim.tv_nsec)};
}

} // namespace

ReadableFile::ReadableFile(const std::string& path) {
    struct stat named {};
    if (path.empty() || ::stat(path.c_str(), &named) != 0) {
        // An empty path never reaches stat, so errno would be left from some earlier call.
        mError = path.empty() ? ENOENT : errno;
        return;
    }
    if ((mError = kindError(named.st_mode)) != 0)
        return;
    // Non-blocking, so that a FIFO that took the name since it was looked at does not wait
    // for a writer; the kind is checked again on what was opened.
    mDescriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (mDescriptor < 0) {
        mError = errno;
        return;
    }
    struct stat opened {};
    if (::fstat(mDescriptor, &opened) != 0)
        mError = errno;
    else
        mError = kindError(opened.st_mode);
    if (mError != 0) {
        ::close(mDescriptor);
        // The destructor closes what is not -1: a number left here would be closed twice, perhaps
        // after another open had reused it.
        mDescriptor = -1;
        return;
    }
    mVersion = versionOf(opened);
    if (gOpenedHook != nullptr)
        gOpenedHook(path);
}

void SetFileOpenedHookForTesting(void (*hook)(const std::string& path)) {
    gOpenedHook = hook;
}

ReadableFile::~ReadableFile() {
    if (mDescriptor >= 0)
        ::close(mDescriptor);
}

// Afterwards the destructor closes nothing and readAt answers -1, while size() and version() keep
// their values.
int ReadableFile::takeDescriptor() {
    const int descriptor = mDescriptor;
    mDescriptor = -1;
    return descriptor;
}

std::int64_t ReadableFile::readAt(std::uint64_t offset, void* buffer, std::size_t count) const {
    if (mDescriptor < 0)
        return -1;
    auto* next = static_cast<unsigned char*>(buffer);
    std::size_t total = 0;
    while (total < count) {
        // One pread may bring less than asked: with count 100 and 60 bytes read, the next asks for
        // 40 at offset + 60.
        const ssize_t got = ::pread(mDescriptor, next + total, count - total, static_cast<off_t>(offset + total));
        if (got < 0 && errno == EINTR)
            continue;
        // A failure partway answers -1 too, though the buffer already holds the earlier bytes.
        if (got < 0)
            return -1;
        if (got == 0)
            break;
        total += static_cast<std::size_t>(got);
    }
    return static_cast<std::int64_t>(total);
}

bool ReadableFile::unchanged() const {
    struct stat status {};
    return mDescriptor >= 0 && ::fstat(mDescriptor, &status) == 0 && SameBytes(versionOf(status), mVersion);
}

bool SameBytes(const FileVersion& one, const FileVersion& other) {
    return one.device == other.device && one.inode == other.inode && one.size == other.size &&
           one.modifiedSeconds == other.modifiedSeconds &&
           one.modifiedNanoseconds == other.modifiedNanoseconds;
}

FileVersion FileVersionAt(const std::string& path) {
    struct stat named {};
    if (path.empty() || ::stat(path.c_str(), &named) != 0)
        return {};
    return versionOf(named);
}

namespace {

int readInto(const ReadableFile& file, std::uint64_t count, std::vector<unsigned char>& bytes) {
    bytes.resize(static_cast<std::size_t>(count));
    const std::int64_t got = file.readAt(0, bytes.data(), bytes.size());
    if (got < 0) {
        bytes.clear();
        return EIO;
    }
    bytes.resize(static_cast<std::size_t>(got));   // a file that shrank meanwhile
    return 0;
}

} // namespace

int ReadWholeFile(const std::string& path, std::uint64_t maxBytes, std::vector<unsigned char>& bytes,
                  FileVersion* version) {
    bytes.clear();
    const ReadableFile file(path);
    if (file.error() != 0)
        return file.error();
    // Set before the size is judged, so a caller answered EFBIG still learns the version; a failed
    // open leaves it untouched.
    if (version != nullptr)
        *version = file.version();
    if (file.size() > maxBytes)
        return EFBIG;
    return readInto(file, file.size(), bytes);
}
