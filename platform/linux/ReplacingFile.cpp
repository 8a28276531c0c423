#include "linux/ReplacingFile.h"

#include "linux/FileSizeLimit.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Readable by everyone, as pictures and data files are meant to be; the new file starts private.
constexpr mode_t kFileMode = 0644;
// The new file's name in the target's folder: hidden, made unique by its last six characters.
constexpr const char* kNewFilePattern = "/.pzsave-XXXXXX";

} // namespace

ReplacingFile::ReplacingFile(const std::string& target) : mTarget(target), mLimit(FileSizeLimit()) {
    if (target.empty()) {
        mError = ENOENT;
        return;
    }
    const std::string pattern = FolderOf(target) + kNewFilePattern;
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    mDescriptor = ::mkostemp(name.data(), O_CLOEXEC);
    if (mDescriptor < 0) {
        mError = errno;
        return;
    }
    mTemporary.assign(name.data());
}

ReplacingFile::~ReplacingFile() {
    if (mDescriptor >= 0)
        ::close(mDescriptor);
    if (!mTemporary.empty())
        ::unlink(mTemporary.c_str());
}

bool ReplacingFile::fail(int error) {
    if (mError == 0)
        mError = error;
    return false;
}

bool ReplacingFile::write(const void* bytes, std::size_t count) {
    if (mError != 0)
        return false;
    if (mDescriptor < 0)
        return fail(EBADF);
    if (mLimit && count > *mLimit - mWritten)
        return fail(EFBIG);
    const auto* next = static_cast<const unsigned char*>(bytes);
    while (count > 0) {
        const ssize_t written = ::write(mDescriptor, next, count);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return fail(written < 0 ? errno : EIO);
        next += written;
        count -= static_cast<std::size_t>(written);
        mWritten += static_cast<std::uint64_t>(written);
    }
    return true;
}

bool ReplacingFile::commit(bool mayReplace) {
    if (mError != 0)
        return false;
    if (mTemporary.empty())
        return fail(EBADF);
    if (!finishWriting() || !takeName(mayReplace))
        return false;
    mTemporary.clear();
    return true;
}

bool ReplacingFile::finishWriting() {
    const bool readable = ::fchmod(mDescriptor, kFileMode) == 0;
    const int modeError = errno;
    const int closed = ::close(mDescriptor);
    mDescriptor = -1;
    if (!readable)
        return fail(modeError);
    return closed == 0 || fail(errno);
}

bool ReplacingFile::takeName(bool mayReplace) {
    const char* from = mTemporary.c_str();
    const char* to = mTarget.c_str();
    if (!mayReplace) {
        if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0)
            return true;
        if (errno != EINVAL)
            return fail(errno);
        // A file system without that rename: a hard link is refused as well where a name is taken.
        if (::link(from, to) != 0)
            return fail(errno);
        ::unlink(from);
        return true;
    }
    // The names are exchanged and the former item, now under the new file's first name, is
    // removed. A rename over an existing file would do the same in one call, but ext4 then
    // writes the new file through at once, which costs milliseconds a file here.
    if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) != 0) {
        if (errno != ENOENT && errno != EINVAL)
            return fail(errno);
        return ::rename(from, to) == 0 || fail(errno);   // no item at the target, or no exchange here
    }
    if (::unlink(from) == 0)
        return true;
    // A folder at the target cannot be removed this way: it goes back to its place.
    const int refused = errno;
    ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE);
    return fail(refused);
}

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

int WriteWholeFile(const std::string& path, const void* bytes, std::size_t count, bool mayReplace) {
    ReplacingFile file(path);
    if (file.write(bytes, count))
        file.commit(mayReplace);
    return file.error();
}
