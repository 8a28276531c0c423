#include "linux/SharedMemory.h"

#include "linux/FileSizeLimit.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <linux/magic.h>
#include <memory>
#include <new>
#include <sys/mman.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/uio.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kFixedSize = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL;
// The most rows one call of preadv or pwritev takes (the kernel's own bound on its parts).
constexpr std::size_t kMostRowsPerCall = 1024;
// What one sendfile call moves at most, and the buffer where the kernel cannot copy the file.
constexpr std::size_t kMostPerCall = 0x7ffff000;
constexpr std::size_t kBufferBytes = 64 * 1024;

// A new, empty block's descriptor: 0, or the errno value. A block is a file to the kernel, which
// the file-size limit bounds as any other.
int newBlock(std::size_t bytes, Descriptor& block) {
    if (bytes == 0)
        return EINVAL;
    if (const auto limit = FileSizeLimit(); limit && bytes > *limit)
        return EFBIG;
    block.reset(::memfd_create("helper-shared", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    return block ? 0 : errno;
}

// Writes all count bytes at offset into the file: 0, or the errno value.
int writeAll(int file, const unsigned char* bytes, std::size_t count, std::size_t offset) {
    for (std::size_t done = 0; done < count;) {
        const ssize_t wrote = ::pwrite(file, bytes + done, count - done, static_cast<off_t>(offset + done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return wrote < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(wrote);
    }
    return 0;
}

// The bytes of `file` from `offset`, up to count, written at the same place in the block through a
// buffer of this process: how many (0 at the file's end), or -1 with errno set.
ssize_t copyThroughBuffer(int block, int file, off_t* offset, std::size_t count, unsigned char* buffer) {
    const ssize_t got = ::pread(file, buffer, std::min(count, kBufferBytes), *offset);
    if (got <= 0)
        return got;
    const auto bytes = static_cast<std::size_t>(got);
    if (const int error = writeAll(block, buffer, bytes, static_cast<std::size_t>(*offset)); error != 0) {
        errno = error;
        return -1;
    }
    *offset += got;
    return got;
}

// Copies the first count bytes of `file` into the block, fewer where it ends sooner; `copied` tells
// how many. The kernel copies them where it can splice the file; where it cannot (EINVAL), or a
// filter of the host's refuses the call (ENOSYS), they pass through a buffer.
int copyFile(int block, int file, std::size_t count, std::size_t& copied) {
    std::unique_ptr<unsigned char[]> buffer;
    off_t offset = 0;
    while (copied < count) {
        const std::size_t want = std::min(count - copied, kMostPerCall);
        const ssize_t got = buffer == nullptr ? ::sendfile(block, file, &offset, want)
                                              : copyThroughBuffer(block, file, &offset, want, buffer.get());
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && buffer == nullptr && copied == 0 && (errno == EINVAL || errno == ENOSYS)) {
            buffer.reset(new (std::nothrow) unsigned char[kBufferBytes]);
            if (buffer == nullptr)
                return ENOMEM;
            continue;
        }
        if (got < 0)
            return errno;
        if (got == 0)
            break;
        copied += static_cast<std::size_t>(got);
    }
    return 0;
}

// Moves `rows` rows of rowBytes bytes between memory (each `stride` bytes after the one before,
// from `first`) and the file (packed from `base`), as many rows a call as the kernel takes:
// 0, or the errno value (EIO where the file ends before them, ENOSPC where it takes no more).
int moveRows(int file, std::size_t base, unsigned char* first, std::size_t stride, std::size_t rowBytes,
             std::size_t rows, bool toFile) {
    std::size_t row = 0;
    std::size_t within = 0;   // bytes of the row `row` already moved
    while (row < rows) {
        iovec parts[kMostRowsPerCall];
        int count = 0;
        for (std::size_t r = row; r < rows && count < static_cast<int>(kMostRowsPerCall); ++r, ++count) {
            const std::size_t skip = r == row ? within : 0;
            parts[count] = {first + r * stride + skip, rowBytes - skip};
        }
        const auto offset = static_cast<off_t>(base + row * rowBytes + within);
        const ssize_t moved = toFile ? ::pwritev(file, parts, count, offset) : ::preadv(file, parts, count, offset);
        if (moved < 0 && errno == EINTR)
            continue;
        if (moved <= 0)
            return moved < 0 ? errno : (toFile ? ENOSPC : EIO);
        const std::size_t done = within + static_cast<std::size_t>(moved);
        row += done / rowBytes;
        within = done % rowBytes;
    }
    return 0;
}

// The same with the rows in the file each `fileStride` bytes after the one before from `base`:
// packed rows go many a call, spaced ones a call each.
int moveRowsAt(int file, std::size_t base, std::size_t fileStride, unsigned char* first, std::size_t stride,
               std::size_t rowBytes, std::size_t rows, bool toFile) {
    if (rowBytes == 0)
        return 0;
    if (fileStride == rowBytes)
        return moveRows(file, base, first, stride, rowBytes, rows, toFile);
    for (std::size_t r = 0; r < rows; ++r)
        if (const int error = moveRows(file, base + r * fileStride, first + r * stride, stride, rowBytes, 1, toFile);
            error != 0)
            return error;
    return 0;
}

} // namespace

int PopulatePages(unsigned char* bytes, std::size_t count) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(bytes);
    const std::size_t lead = start % page;
    unsigned char* const from = bytes - lead;
    const std::size_t span = count + lead;
    if (count == 0)
        return 0;
    int answer = 0;
    do
        answer = ::madvise(from, span, MADV_POPULATE_WRITE);
    while (answer != 0 && errno == EINTR);
    if (answer == 0 || errno != EINVAL)
        return answer == 0 ? 0 : errno;
    // A kernel without the call: a write of each page's own first byte back into it.
    for (std::size_t at = lead == 0 ? 0 : page - lead; at < count; at += page) {
        volatile unsigned char* const byte = bytes + at;
        *byte = *byte;
    }
    if (lead != 0) {
        volatile unsigned char* const byte = bytes;
        *byte = *byte;
    }
    return 0;
}

SharedMemory::~SharedMemory() {
    unmap();
}

SharedMemory::SharedMemory(SharedMemory&& other) noexcept
    : mDescriptor(std::move(other.mDescriptor)), mBytes(std::exchange(other.mBytes, nullptr)),
      mSize(std::exchange(other.mSize, 0)), mReservedFrom(std::exchange(other.mReservedFrom, 0)),
      mReservedTo(std::exchange(other.mReservedTo, 0)) {}

SharedMemory& SharedMemory::operator=(SharedMemory&& other) noexcept {
    if (this != &other) {
        unmap();
        mDescriptor = std::move(other.mDescriptor);
        mBytes = std::exchange(other.mBytes, nullptr);
        mSize = std::exchange(other.mSize, 0);
        mReservedFrom = std::exchange(other.mReservedFrom, 0);
        mReservedTo = std::exchange(other.mReservedTo, 0);
    }
    return *this;
}

void SharedMemory::unmap() {
    if (mBytes != nullptr)
        ::munmap(mBytes, mSize);
    mBytes = nullptr;
    mSize = 0;
    mReservedFrom = 0;
    mReservedTo = 0;
    mDescriptor.reset();
}

int SharedMemory::create(std::size_t bytes) {
    const int error = createUnmapped(bytes);
    return error != 0 ? error : map(std::move(mDescriptor));
}

int SharedMemory::createUnmapped(std::size_t bytes) {
    return createSealed(bytes, kFixedSize);
}

int SharedMemory::createSealed(std::size_t bytes, int seals) {
    unmap();
    Descriptor block;
    if (const int error = newBlock(bytes, block); error != 0)
        return error;
    if (::ftruncate(block.get(), static_cast<off_t>(bytes)) != 0 || ::fcntl(block.get(), F_ADD_SEALS, seals) != 0)
        return errno;
    mDescriptor = std::move(block);
    mSize = bytes;
    return 0;
}

int SharedMemory::createCopyOf(int file, std::size_t count) {
    unmap();
    Descriptor block;
    std::size_t copied = 0;
    if (const int error = newBlock(count, block); error != 0)
        return error;
    if (const int error = copyFile(block.get(), file, count, copied); error != 0)
        return error;
    if (copied == 0)
        return EINVAL;
    if (::fcntl(block.get(), F_ADD_SEALS, kFixedSize) != 0)
        return errno;
    mDescriptor = std::move(block);
    mSize = copied;
    return 0;
}

int SharedMemory::write(std::size_t offset, const void* bytes, std::size_t count) const {
    return writeAll(mDescriptor.get(), static_cast<const unsigned char*>(bytes), count, offset);
}

int SharedMemory::read(std::size_t offset, void* bytes, std::size_t count) const {
    auto* into = static_cast<unsigned char*>(bytes);
    for (std::size_t done = 0; done < count;) {
        const ssize_t got = ::pread(mDescriptor.get(), into + done, count - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got < 0 ? errno : EIO;
        done += static_cast<std::size_t>(got);
    }
    return 0;
}

int SharedMemory::writeRowsAt(std::size_t offset, std::size_t blockStride, const unsigned char* first,
                              std::size_t stride, std::size_t rowBytes, std::size_t rows) {
    return copyRowsAt(offset, blockStride, const_cast<unsigned char*>(first), stride, rowBytes, rows, true);
}

int SharedMemory::readRowsAt(std::size_t offset, std::size_t blockStride, unsigned char* first, std::size_t stride,
                             std::size_t rowBytes, std::size_t rows) {
    return copyRowsAt(offset, blockStride, first, stride, rowBytes, rows, false);
}

int SharedMemory::copyRowsAt(std::size_t offset, std::size_t blockStride, unsigned char* first, std::size_t stride,
                             std::size_t rowBytes, std::size_t rows, bool toBlock) {
    if (rowBytes == 0 || rows == 0)
        return 0;
    const std::size_t span = (rows - 1) * blockStride + rowBytes;
    const bool reserved = offset >= mReservedFrom && offset <= mSize && span <= mSize - offset &&
                          offset + span <= mReservedTo;
    if (mBytes == nullptr || !reserved)
        return moveRowsAt(mDescriptor.get(), offset, blockStride, first, stride, rowBytes, rows, toBlock);
    for (std::size_t r = 0; r < rows; ++r) {
        unsigned char* mine = first + r * stride;
        unsigned char* block = mBytes + offset + r * blockStride;
        std::memcpy(toBlock ? block : mine, toBlock ? mine : block, rowBytes);
    }
    return 0;
}

int SharedMemory::reserve(std::size_t from, std::size_t to) {
    if (mBytes == nullptr || from > to || to > mSize)
        return EINVAL;
    if (mReservedFrom == mReservedTo) {
        mReservedFrom = from;
        mReservedTo = from;
    }
    const std::size_t start = std::min(from, mReservedFrom);
    const std::size_t end = std::max(to, mReservedTo);
    if (const int error = PopulatePages(mBytes + start, mReservedFrom - start); error != 0)
        return error;
    mReservedFrom = start;
    if (const int error = PopulatePages(mBytes + mReservedTo, end - mReservedTo); error != 0)
        return error;
    mReservedTo = end;
    return 0;
}

bool SharedMemory::holdsReserved(std::size_t from, std::size_t to) {
    if (from >= to || to > mSize)
        return false;
    // A block of shared memory has a hole wherever a page is missing.
    const off_t hole = ::lseek(mDescriptor.get(), static_cast<off_t>(from), SEEK_HOLE);
    if (hole < 0 || static_cast<std::size_t>(hole) < to)
        return false;
    mReservedFrom = from;
    mReservedTo = to;
    return true;
}

int SharedMemory::mapHere() {
    if (mBytes != nullptr)
        return 0;
    void* bytes = ::mmap(nullptr, mSize, PROT_READ | PROT_WRITE, MAP_SHARED, mDescriptor.get(), 0);
    if (bytes == MAP_FAILED)
        return errno;
    mBytes = static_cast<unsigned char*>(bytes);
    mapReserved();
    return 0;
}

// The reserved pages mapped in one call rather than a fault each: a read of shared memory maps a
// page writable, and maps its neighbours with it. Only those reserved, which need no memory; a
// kernel without the call (before Linux 5.14) faults them in as they are copied.
void SharedMemory::mapReserved() const {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    const std::size_t from = mReservedFrom / page * page;
    if (mReservedTo > from)
        ::madvise(mBytes + from, mReservedTo - from, MADV_POPULATE_READ);
}

int SharedMemory::adopt(Descriptor descriptor) {
    unmap();
    // Shared memory alone: a block of huge pages takes them from a pool that may lack them when
    // they are touched, which the kernel answers only with a signal.
    struct statfs system {};
    const int seals = ::fcntl(descriptor.get(), F_GET_SEALS);
    if (seals < 0 || (seals & F_SEAL_SHRINK) == 0 || ::fstatfs(descriptor.get(), &system) != 0 ||
        system.f_type != TMPFS_MAGIC)
        return EPERM;
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0)
        return errno;
    if (status.st_size <= 0)
        return EINVAL;
    mSize = static_cast<std::size_t>(status.st_size);
    mDescriptor = std::move(descriptor);
    return 0;
}

int SharedMemory::map(Descriptor descriptor) {
    if (const int error = adopt(std::move(descriptor)); error != 0)
        return error;
    void* bytes = ::mmap(nullptr, mSize, PROT_READ | PROT_WRITE, MAP_SHARED, mDescriptor.get(), 0);
    if (bytes == MAP_FAILED) {
        const int error = errno;
        unmap();
        return error;
    }
    mBytes = static_cast<unsigned char*>(bytes);
    return 0;
}
