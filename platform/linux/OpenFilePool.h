#pragma once

// Files that a long-lived reader keeps in use but reads only now and then, such as the font files
// behind the faces of the text stand-ins: each is known by its path and the version it was opened
// at, and no descriptor belongs to a reader. At most `mostOpen` descriptors are open at once, and
// never more than an eighth of those the process may open (at least one), the one used longest ago
// closing first, so that however many files are in use the process keeps the descriptors it needs;
// a file whose descriptor was closed is opened again by its path when it is next read. A file is
// read only while it still holds the bytes of the version it was opened at (SameBytes), through a
// descriptor kept (a file removed, renamed over, given another mode or another link still reads
// through its descriptor) or opened again by its path at that very version, so that a reader never
// reads another file's bytes, nor another state of its file, as its own; a path opened at a version
// of other bytes closes its other versions' descriptors. Reads of up to a block go through a cache of at most
// `mostBlocks` blocks of the files, so that a reader of a few bytes at a time costs a few system calls, and a
// file opened again reads what was read of it before from memory. While the cache is held, no block leaves
// it: what a reader read of up to a block to prepare a step it reads again from memory, whatever happens to
// the file (a longer read goes to the file each time, and is refused where the file changed).
#include "linux/ReadableFile.h"
#include "linux/RecentlyUsedMap.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

class OpenFilePool {
public:
    static constexpr std::size_t kBlockBytes = 8192;
    // The pool keeps at most one descriptor for this many the process may open.
    static constexpr std::size_t kShareOfDescriptors = 8;

    OpenFilePool(std::size_t mostOpen, std::size_t mostBlocks);
    ~OpenFilePool();
    OpenFilePool(const OpenFilePool&) = delete;
    OpenFilePool& operator=(const OpenFilePool&) = delete;

    // Opens the regular file at path as it stands now (as ReadableFile does: the name looked at
    // first, opened without waiting) and keeps it among the open files: 0 and its version, or the
    // errno value. Wanting a descriptor, the pool closes its own before it gives up (EMFILE).
    int open(const std::string& path, FileVersion& version);

    // Up to count bytes from offset of the file at path as it was at version: fewer at its end,
    // and none (-1) when they cannot be read, such as when the file is no longer that version and
    // its bytes are not at hand.
    std::int64_t read(const std::string& path, const FileVersion& version, std::uint64_t offset, void* buffer,
                      std::size_t count);

    // While held (holds may nest), every block read stays in the cache, beyond its bound; once the
    // last hold is released the blocks used longest ago leave until the cache is within its bound.
    void holdBlocks();
    void releaseBlocks();

    // How many descriptors are open, and how many blocks are kept.
    std::size_t openCount() const;
    std::size_t blockCount() const;

private:
    struct OpenFile {
        std::string path;
        std::unique_ptr<ReadableFile> file;
    };
    struct BlockKey {
        FileVersion version;
        std::uint64_t index = 0;
        auto operator<=>(const BlockKey&) const = default;
    };
    struct Block {
        std::unique_ptr<unsigned char[]> bytes; // kBlockBytes, of which `size` were read
        std::size_t size = 0;
    };

    const ReadableFile* descriptorOf(const std::string& path, const FileVersion& version);
    std::unique_ptr<ReadableFile> openWithRoom(const std::string& path);
    const ReadableFile* keepOpen(const std::string& path, const FileVersion& version,
                                 std::unique_ptr<ReadableFile> file);
    std::int64_t readVersion(const std::string& path, const FileVersion& version, std::uint64_t offset,
                             void* buffer, std::size_t count);
    const Block* blockOf(const std::string& path, const FileVersion& version, std::uint64_t index);

    mutable std::mutex mLock;
    RecentlyUsedMap<FileVersion, OpenFile> mOpen;
    RecentlyUsedMap<BlockKey, Block> mBlocks;
    std::size_t mMostBlocks;
    std::size_t mHolds = 0;
};
