#include "linux/OpenFilePool.h"

#include <sys/resource.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

namespace {

bool wantsDescriptor(int error) {
    return error == EMFILE || error == ENFILE;
}

// The pool's bound as the process's limit of descriptors stands now: a host lowers it, and a
// process of a few dozen descriptors needs every one but a few for its own files.
std::size_t mostOpenNow(std::size_t bound) {
    rlimit limit{};
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return bound;
    return std::clamp<std::size_t>(static_cast<std::size_t>(limit.rlim_cur) / OpenFilePool::kShareOfDescriptors,
                                   1, std::max<std::size_t>(bound, 1));
}

} // namespace

OpenFilePool::OpenFilePool(std::size_t mostOpen, std::size_t mostBlocks)
    : mOpen(mostOpen), mBlocks(mostBlocks), mMostBlocks(mostBlocks) {}

OpenFilePool::~OpenFilePool() = default;

std::unique_ptr<ReadableFile> OpenFilePool::openWithRoom(const std::string& path) {
    // Room first, so that the pool never holds more than its bound, not even for a moment.
    const std::size_t most = mostOpenNow(mOpen.bound());
    while (!mOpen.empty() && mOpen.size() >= most)
        mOpen.dropLeastRecent();
    auto file = std::make_unique<ReadableFile>(path);
    while (wantsDescriptor(file->error()) && !mOpen.empty()) {
        mOpen.dropLeastRecent();
        file = std::make_unique<ReadableFile>(path);
    }
    return file;
}

// Kept as `version`, whose bytes the file holds (its status may have changed since).
const ReadableFile* OpenFilePool::keepOpen(const std::string& path, const FileVersion& version,
                                           std::unique_ptr<ReadableFile> file) {
    // The path's versions of other bytes are gone from it, or going: their descriptors would only
    // hold a removed file's space until pushed out.
    mOpen.eraseIf([&](const FileVersion& kept, const OpenFile& open) {
        return open.path == path && !SameBytes(kept, version);
    });
    if (OpenFile* kept = mOpen.find(version))
        return kept->file.get();
    const ReadableFile* opened = file.get();
    mOpen.put(version, OpenFile{path, std::move(file)});
    return opened;
}

int OpenFilePool::open(const std::string& path, FileVersion& version) {
    const std::lock_guard<std::mutex> lock(mLock);
    std::unique_ptr<ReadableFile> file = openWithRoom(path);
    if (file->error() != 0)
        return file->error();
    version = file->version();
    keepOpen(path, version, std::move(file));
    return 0;
}

const ReadableFile* OpenFilePool::descriptorOf(const std::string& path, const FileVersion& version) {
    if (OpenFile* kept = mOpen.find(version))
        return kept->file.get();
    // Opened again by its name, the file must be the very version: its status-change time is the
    // one witness of bytes written with the modification time put back. (A descriptor kept open
    // reads its own inode whatever its status says.)
    std::unique_ptr<ReadableFile> file = openWithRoom(path);
    if (file->error() != 0 || file->version() != version)
        return nullptr; // gone, or another file (or another state of it) by now
    return keepOpen(path, version, std::move(file));
}

std::int64_t OpenFilePool::readVersion(const std::string& path, const FileVersion& version, std::uint64_t offset,
                                       void* buffer, std::size_t count) {
    const ReadableFile* file = descriptorOf(path, version);
    if (file == nullptr)
        return -1;
    const std::int64_t got = file->readAt(offset, buffer, count);
    // Looked at after the read, so that a write under it is seen too.
    if (got >= 0 && file->unchanged())
        return got;
    mOpen.erase(version);
    return -1;
}

const OpenFilePool::Block* OpenFilePool::blockOf(const std::string& path, const FileVersion& version,
                                                 std::uint64_t index) {
    const BlockKey key{version, index};
    if (const Block* kept = mBlocks.find(key))
        return kept;
    // The block used longest ago gives its memory to the new one: a reader that goes through more
    // files than the blocks hold asks the heap for nothing.
    Block block;
    if (mHolds == 0 && mBlocks.size() >= mBlocks.bound())
        if (std::optional<Block> dropped = mBlocks.dropLeastRecent())
            block = std::move(*dropped);
    if (block.bytes == nullptr)
        block.bytes = std::make_unique_for_overwrite<unsigned char[]>(kBlockBytes);
    const std::int64_t got = readVersion(path, version, index * kBlockBytes, block.bytes.get(), kBlockBytes);
    if (got < 0)
        return nullptr;
    block.size = static_cast<std::size_t>(got);
    mBlocks.put(key, std::move(block));
    return mBlocks.find(key);
}

std::int64_t OpenFilePool::read(const std::string& path, const FileVersion& version, std::uint64_t offset,
                                void* buffer, std::size_t count) {
    const std::lock_guard<std::mutex> lock(mLock);
    if (count > kBlockBytes || mMostBlocks == 0)
        return readVersion(path, version, offset, buffer, count);
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < count) {
        const std::uint64_t at = offset + done;
        const Block* block = blockOf(path, version, at / kBlockBytes);
        if (block == nullptr)
            return done > 0 ? static_cast<std::int64_t>(done) : -1;
        const std::size_t within = static_cast<std::size_t>(at % kBlockBytes);
        if (within >= block->size)
            break; // the file ends before
        const std::size_t taken = std::min(count - done, block->size - within);
        std::memcpy(out + done, block->bytes.get() + within, taken);
        done += taken;
        if (block->size < kBlockBytes)
            break; // the file's last block
    }
    return static_cast<std::int64_t>(done);
}

void OpenFilePool::holdBlocks() {
    const std::lock_guard<std::mutex> lock(mLock);
    if (mHolds++ == 0)
        mBlocks.setBound(std::numeric_limits<std::size_t>::max());
}

void OpenFilePool::releaseBlocks() {
    const std::lock_guard<std::mutex> lock(mLock);
    if (mHolds > 0 && --mHolds == 0)
        mBlocks.setBound(mMostBlocks);
}

std::size_t OpenFilePool::openCount() const {
    const std::lock_guard<std::mutex> lock(mLock);
    return mOpen.size();
}

std::size_t OpenFilePool::blockCount() const {
    const std::lock_guard<std::mutex> lock(mLock);
    return mBlocks.size();
}
