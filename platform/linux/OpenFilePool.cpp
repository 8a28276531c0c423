#include "linux/OpenFilePool.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>

namespace {

bool wantsDescriptor(int error) {
    return error == EMFILE || error == ENFILE;
}

} // namespace

OpenFilePool::OpenFilePool(std::size_t mostOpen, std::size_t mostBlocks)
    : mOpen(mostOpen), mBlocks(mostBlocks) {}

OpenFilePool::~OpenFilePool() = default;

std::unique_ptr<ReadableFile> OpenFilePool::openWithRoom(const std::string& path) {
    // Room first, so that the pool never holds more than its bound, not even for a moment.
    if (mOpen.bound() > 0 && mOpen.size() >= mOpen.bound())
        mOpen.dropLeastRecent();
    auto file = std::make_unique<ReadableFile>(path);
    while (wantsDescriptor(file->error()) && !mOpen.empty()) {
        mOpen.dropLeastRecent();
        file = std::make_unique<ReadableFile>(path);
    }
    return file;
}

void OpenFilePool::keepOpen(std::unique_ptr<ReadableFile> file) {
    const FileVersion version = file->version();
    if (mOpen.find(version) == nullptr)
        mOpen.put(version, std::move(file));
}

int OpenFilePool::open(const std::string& path, FileVersion& version) {
    const std::lock_guard<std::mutex> lock(mLock);
    std::unique_ptr<ReadableFile> file = openWithRoom(path);
    if (file->error() != 0)
        return file->error();
    version = file->version();
    keepOpen(std::move(file));
    return 0;
}

const ReadableFile* OpenFilePool::descriptorOf(const std::string& path, const FileVersion& version) {
    if (const std::unique_ptr<ReadableFile>* kept = mOpen.find(version))
        return kept->get();
    std::unique_ptr<ReadableFile> file = openWithRoom(path);
    if (file->error() != 0 || file->version() != version)
        return nullptr; // gone, or another file (or another state of it) by now
    const ReadableFile* opened = file.get();
    keepOpen(std::move(file));
    return opened;
}

const OpenFilePool::Block* OpenFilePool::blockOf(const std::string& path, const FileVersion& version,
                                                 std::uint64_t index) {
    const BlockKey key{version, index};
    if (const Block* kept = mBlocks.find(key))
        return kept;
    const ReadableFile* file = descriptorOf(path, version);
    if (file == nullptr)
        return nullptr;
    // The block used longest ago gives its memory to the new one: a reader that goes through more
    // files than the blocks hold asks the heap for nothing.
    Block block;
    if (mBlocks.size() >= mBlocks.bound())
        if (std::optional<Block> dropped = mBlocks.dropLeastRecent())
            block = std::move(*dropped);
    if (block.bytes == nullptr)
        block.bytes = std::make_unique_for_overwrite<unsigned char[]>(kBlockBytes);
    const std::int64_t got = file->readAt(index * kBlockBytes, block.bytes.get(), kBlockBytes);
    if (got < 0)
        return nullptr;
    block.size = static_cast<std::size_t>(got);
    mBlocks.put(key, std::move(block));
    return mBlocks.find(key);
}

std::int64_t OpenFilePool::read(const std::string& path, const FileVersion& version, std::uint64_t offset,
                                void* buffer, std::size_t count) {
    const std::lock_guard<std::mutex> lock(mLock);
    if (count > kBlockBytes || mBlocks.bound() == 0) {
        const ReadableFile* file = descriptorOf(path, version);
        return file == nullptr ? -1 : file->readAt(offset, buffer, count);
    }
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

std::size_t OpenFilePool::openCount() const {
    const std::lock_guard<std::mutex> lock(mLock);
    return mOpen.size();
}

std::size_t OpenFilePool::blockCount() const {
    const std::lock_guard<std::mutex> lock(mLock);
    return mBlocks.size();
}
