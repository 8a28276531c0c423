#include "linux/SharedMemory.h"

#include "linux/FileSizeLimit.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr int kFixedSize = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL;

} // namespace

SharedMemory::~SharedMemory() {
    unmap();
}

SharedMemory::SharedMemory(SharedMemory&& other) noexcept
    : mDescriptor(std::move(other.mDescriptor)), mBytes(std::exchange(other.mBytes, nullptr)),
      mSize(std::exchange(other.mSize, 0)) {}

SharedMemory& SharedMemory::operator=(SharedMemory&& other) noexcept {
    if (this != &other) {
        unmap();
        mDescriptor = std::move(other.mDescriptor);
        mBytes = std::exchange(other.mBytes, nullptr);
        mSize = std::exchange(other.mSize, 0);
    }
    return *this;
}

void SharedMemory::unmap() {
    if (mBytes != nullptr)
        ::munmap(mBytes, mSize);
    mBytes = nullptr;
    mSize = 0;
    mDescriptor.reset();
}

int SharedMemory::create(std::size_t bytes) {
    const int error = createUnmapped(bytes);
    return error != 0 ? error : map(std::move(mDescriptor));
}

int SharedMemory::createUnmapped(std::size_t bytes) {
    unmap();
    if (bytes == 0)
        return EINVAL;
    // A block is a file to the kernel, which the file-size limit bounds as any other.
    if (const auto limit = FileSizeLimit(); limit && bytes > *limit)
        return EFBIG;
    Descriptor block(::memfd_create("helper-shared", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!block)
        return errno;
    if (::ftruncate(block.get(), static_cast<off_t>(bytes)) != 0 ||
        ::fcntl(block.get(), F_ADD_SEALS, kFixedSize) != 0)
        return errno;
    mDescriptor = std::move(block);
    mSize = bytes;
    return 0;
}

int SharedMemory::write(std::size_t offset, const void* bytes, std::size_t count) const {
    const auto* from = static_cast<const unsigned char*>(bytes);
    for (std::size_t done = 0; done < count;) {
        const ssize_t wrote = ::pwrite(mDescriptor.get(), from + done, count - done,
                                       static_cast<off_t>(offset + done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0)
            return wrote < 0 ? errno : ENOSPC;
        done += static_cast<std::size_t>(wrote);
    }
    return 0;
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

int SharedMemory::map(Descriptor descriptor) {
    unmap();
    const int seals = ::fcntl(descriptor.get(), F_GET_SEALS);
    if (seals < 0 || (seals & F_SEAL_SHRINK) == 0)
        return EPERM;
    struct stat status {};
    if (::fstat(descriptor.get(), &status) != 0)
        return errno;
    if (status.st_size <= 0)
        return EINVAL;
    const auto size = static_cast<std::size_t>(status.st_size);
    void* bytes = ::mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor.get(), 0);
    if (bytes == MAP_FAILED)
        return errno;
    mBytes = static_cast<unsigned char*>(bytes);
    mSize = size;
    mDescriptor = std::move(descriptor);
    return 0;
}
