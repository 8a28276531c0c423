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
#include <utility>

namespace {

// The new file's name in the target's folder: hidden, made unique by its last six characters.
constexpr const char* kNewFilePattern = "/.pzsave-XXXXXX";
constexpr std::size_t kUniquePart = 6;
constexpr int kNameAttempts = 100;

std::atomic<bool> gWithoutRenameFlags{false};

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
    mFormer = name;   // made now: the commit asks for no memory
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

ReplacingFile::ReplacingFile(ReplacingFile&& other) noexcept : ReplacingFile() { swap(other); }

ReplacingFile& ReplacingFile::operator=(ReplacingFile&& other) noexcept {
    ReplacingFile taken(std::move(other));
    swap(taken);   // this file's former one goes with `taken`
    return *this;
}

void ReplacingFile::swap(ReplacingFile& other) noexcept {
    std::swap(mTarget, other.mTarget);
    std::swap(mTemporary, other.mTemporary);
    std::swap(mFormer, other.mFormer);
    std::swap(mDescriptor, other.mDescriptor);
    std::swap(mError, other.mError);
    std::swap(mLimit, other.mLimit);
    std::swap(mWritten, other.mWritten);
    std::swap(mFinished, other.mFinished);
    std::swap(mMayReplace, other.mMayReplace);
    std::swap(mPlaced, other.mPlaced);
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

bool ReplacingFile::finish(bool mayReplace) {
    if (mError != 0)
        return false;
    if (mDescriptor < 0)
        return fail(EBADF);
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
    if (closed != 0)
        return fail(errno);
    mFinished = true;
    mMayReplace = mayReplace;
    return true;
}

bool ReplacingFile::commit(bool mayReplace) {
    return finish(mayReplace) && CommitFiles(std::span<ReplacingFile>(this, 1)) == 1;
}

// What makes the move fail in any case is found before any file moves: a folder in the way, or
// an item where none may be replaced.
bool ReplacingFile::checkTarget() {
    if (mError != 0)
        return false;
    if (!mFinished)
        return fail(EBADF);
    struct stat item {};
    if (::lstat(mTarget.c_str(), &item) != 0)
        return errno == ENOENT || fail(errno);
    if (!mMayReplace)
        return fail(EEXIST);
    return !S_ISDIR(item.st_mode) || fail(EISDIR);
}

bool ReplacingFile::place() { return mMayReplace ? exchange() : moveIn(); }

// The names are exchanged, and the former item, now under the new file's first name, is removed
// once every file of the commit is in place. A rename over an existing file would replace it in
// one call, but the former file could not go back, and ext4 then writes the new file through at
// once, which costs milliseconds a file here.
bool ReplacingFile::exchange() {
    const char* from = mTemporary.c_str();
    const char* to = mTarget.c_str();
    if (gWithoutRenameFlags.load(std::memory_order_relaxed) ||
        ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) != 0) {
        const int error = gWithoutRenameFlags.load(std::memory_order_relaxed) ? EINVAL : errno;
        if (error == ENOENT)
            return moveIn();   // no item at the target
        return error == EINVAL ? setFormerAside() : fail(error);
    }
    // A folder that came to the target since it was looked at goes back to its place.
    struct stat former {};
    if (::lstat(from, &former) == 0 && S_ISDIR(former.st_mode)) {
        ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE);
        return fail(EISDIR);
    }
    mPlaced = Placed::kExchanged;
    return true;
}

// Where two names cannot be exchanged, the former item first moves to a new name of its own, so
// that it can go back; between the two renames the target names nothing.
bool ReplacingFile::setFormerAside() {
    const int placeholder = createNew(mFormer);   // the name is ours; the rename takes its place
    if (placeholder < 0)
        return fail(errno);
    ::close(placeholder);
    if (::rename(mTarget.c_str(), mFormer.c_str()) != 0) {
        const int error = errno;
        ::unlink(mFormer.c_str());
        return error == ENOENT ? moveIn() : fail(error);
    }
    if (::rename(mTemporary.c_str(), mTarget.c_str()) != 0) {
        const int error = errno;
        ::rename(mFormer.c_str(), mTarget.c_str());
        return fail(error);
    }
    mPlaced = Placed::kFormerAside;
    return true;
}

// To a free name: the rename refuses a name taken meanwhile; where the file system has no such
// rename, a hard link is refused there as well.
bool ReplacingFile::moveIn() {
    const char* from = mTemporary.c_str();
    const char* to = mTarget.c_str();
    if (!gWithoutRenameFlags.load(std::memory_order_relaxed) &&
        ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
        mPlaced = Placed::kMoved;
        return true;
    }
    const int error = gWithoutRenameFlags.load(std::memory_order_relaxed) ? EINVAL : errno;
    if (error != EINVAL)
        return fail(error);
    if (::link(from, to) != 0)
        return fail(errno);
    mPlaced = Placed::kLinked;
    return true;
}

// The target gets its former item back; the new file goes.
void ReplacingFile::putBack() {
    const char* to = mTarget.c_str();
    switch (mPlaced) {
    case Placed::kAside: return;
    case Placed::kExchanged: ::renameat2(AT_FDCWD, mTemporary.c_str(), AT_FDCWD, to, RENAME_EXCHANGE); break;
    case Placed::kMoved:
        ::unlink(to);
        mTemporary.clear();   // its first name went with the move
        break;
    case Placed::kLinked: ::unlink(to); break;
    case Placed::kFormerAside:
        ::rename(mFormer.c_str(), to);
        mTemporary.clear();
        break;
    }
    mPlaced = Placed::kAside;
    fail(ECANCELED);
}

// The file keeps its name; what stood there before goes.
void ReplacingFile::settle() {
    if (mPlaced == Placed::kExchanged || mPlaced == Placed::kLinked)
        ::unlink(mTemporary.c_str());
    else if (mPlaced == Placed::kFormerAside)
        ::unlink(mFormer.c_str());
    mTemporary.clear();
}

std::size_t CommitFiles(std::span<ReplacingFile> files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (!files[i].checkTarget())
            return i;
    }
    for (std::size_t i = 0; i < files.size(); ++i) {
        if (files[i].place())
            continue;
        for (std::size_t j = i; j > 0; --j)   // the last move first: a target taken twice goes back in turn
            files[j - 1].putBack();
        return i;
    }
    for (ReplacingFile& file : files)
        file.settle();
    return files.size();
}

void CommitFilesWithoutRenameFlagsForTesting(bool on) { gWithoutRenameFlags.store(on, std::memory_order_relaxed); }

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
