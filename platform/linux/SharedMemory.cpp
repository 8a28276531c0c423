#include "linux/SharedMemory.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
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
    unmap();
    if (bytes == 0)
        return EINVAL;
    Descriptor block(::memfd_create("helper-shared", MFD_CLOEXEC | MFD_ALLOW_SEALING));
    if (!block)
        return errno;
    if (::ftruncate(block.get(), static_cast<off_t>(bytes)) != 0 ||
        ::fcntl(block.get(), F_ADD_SEALS, kFixedSize) != 0)
        return errno;
    return map(std::move(block));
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
