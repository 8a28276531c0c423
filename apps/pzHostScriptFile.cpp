#include "pzHostScriptFile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t kReadChunk = 64 * 1024;

// A descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd) : mFd(fd) {}
    ~Descriptor() {
        if (mFd >= 0)
            close(mFd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return mFd; }

private:
    int mFd;
};
} // namespace

pzHostScriptFile::~pzHostScriptFile() {
    if (mMapping != nullptr)
        munmap(mMapping, mMappedSize);
}

bool pzHostScriptFile::open(const std::string& name) {
    if (name == "-")
        return readAll(STDIN_FILENO);
    const Descriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return false;
    struct stat info {};
    if (fstat(file.get(), &info) != 0)
        return false;
    if (!S_ISREG(info.st_mode) || info.st_size == 0)
        return readAll(file.get());   // a folder fails to read; an empty file reads as empty
    const auto size = static_cast<std::size_t>(info.st_size);
    // Mapped with its page table filled at once: a page touched first by the reading costs a
    // fault each, which on a virtual machine is far more than the page's bytes.
    void* mapping = mmap(nullptr, size, PROT_READ, MAP_PRIVATE | MAP_POPULATE, file.get(), 0);
    if (mapping == MAP_FAILED)
        return readAll(file.get());
    mMapping = mapping;
    mMappedSize = size;
    return true;
}

std::string_view pzHostScriptFile::bytes() const {
    if (mMapping != nullptr)
        return std::string_view(static_cast<const char*>(mMapping), mMappedSize);
    return mRead;
}

bool pzHostScriptFile::readAll(int descriptor) {
    std::size_t filled = 0;
    for (;;) {
        if (filled == mRead.size())
            mRead.resize(std::max(kReadChunk, 2 * mRead.size()));   // doubling: each byte moves about once
        const ssize_t got = read(descriptor, mRead.data() + filled, mRead.size() - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return false;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    mRead.resize(filled);
    return true;
}
