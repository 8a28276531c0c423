#include "linux/ReplacingFile.h"

#include "linux/FileSizeLimit.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The new file's name in the target's folder: hidden, made unique by its last six characters.
constexpr const char* kNewFilePattern = "/.pzsave-XXXXXX";
constexpr std::size_t kUniquePart = 6;
constexpr int kNameAttempts = 100;

// Six characters for a new name, drawn from the kernel's randomness, else from the clock, the
// process and a counter (a name taken meanwhile only means another attempt).
void fillUniquePart(char* part) {
    static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static std::atomic<std::uint64_t> counter{0};
    std::uint64_t bits = 0;
    if (::getrandom(&bits, sizeof bits, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bits))
        bits = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
               (counter.fetch_add(1) << 40) ^ static_cast<std::uint64_t>(::getpid());
    for (std::size_t i = 0; i < kUniquePart; ++i, bits /= sizeof kLetters - 1)
        part[i] = kLetters[bits % (sizeof kLetters - 1)];
}

// Creates a new file of the pattern's name, its last characters made unique, as a program creates
// any file: its mode is 0666 less the process's umask (and the folder's default access list), as
// the target would have had written in place. The descriptor, or -1 with errno set.
int createNew(std::string& name) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        fillUniquePart(name.data() + name.size() - kUniquePart);
        const int descriptor = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (descriptor >= 0 || errno != EEXIST)
            return descriptor;
    }
    errno = EEXIST;
    return -1;
}

} // namespace

ReplacingFile::ReplacingFile(const std::string& target) : mTarget(target), mLimit(FileSizeLimit()) {
    if (target.empty()) {
        mError = ENOENT;
        return;
    }
    std::string name = FolderOf(target) + kNewFilePattern;
    mDescriptor = createNew(name);
    if (mDescriptor < 0) {
        mError = errno;
        return;
    }
    mTemporary = std::move(name);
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
    if (!finishWriting(mayReplace) || !takeName(mayReplace))
        return false;
    mTemporary.clear();
    return true;
}

bool ReplacingFile::finishWriting(bool mayReplace) {
    // A file that replaces another keeps the access its owner gave the former one, as a write in
    // place would; a link at the target says nothing of the file it is replaced by.
    struct stat former {};
    const bool keepsMode = mayReplace && ::lstat(mTarget.c_str(), &former) == 0 && S_ISREG(former.st_mode);
    const bool moded = !keepsMode || ::fchmod(mDescriptor, former.st_mode & 0777) == 0;
    const int modeError = errno;
    const int closed = ::close(mDescriptor);
    mDescriptor = -1;
    if (!moded)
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
