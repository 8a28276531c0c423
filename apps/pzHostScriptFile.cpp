#include "pzHostScriptFile.h"

#include "pzHostRun.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {
// The bytes go through one buffer of this size, which stays in the processor's cache: of a
// script of many megabytes only the text takes fresh memory, whose first touch is dear.
constexpr std::size_t kPieceSize = 64 * 1024;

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

// Reads into the room until it is full or the descriptor is at its end: the count read, none
// when a read fails.
std::optional<std::size_t> fill(int descriptor, char* room, std::size_t size) {
    std::size_t filled = 0;
    while (filled < size) {
        const ssize_t got = ::read(descriptor, room + filled, size - filled);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return std::nullopt;
        if (got == 0)
            break;
        filled += static_cast<std::size_t>(got);
    }
    return filled;
}
} // namespace

bool pzHostScriptFile::open(const std::string& name) {
    constexpr std::size_t kAll = std::numeric_limits<std::size_t>::max();
    if (name == "-")
        return read(STDIN_FILENO, kAll);
    const Descriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0)
        return false;
    struct stat info {};
    if (fstat(file.get(), &info) != 0)
        return false;
    // A folder fails to read; a file that reports no size (as the kernel's own files do) is
    // read as it comes.
    if (!S_ISREG(info.st_mode) || info.st_size == 0)
        return read(file.get(), kAll);
    const auto size = static_cast<std::size_t>(info.st_size);
    mText.reserve(size);   // at most a unit a byte
    return read(file.get(), size);
}

std::u16string pzHostScriptFile::takeText() {
    return std::move(mText);
}

bool pzHostScriptFile::read(int descriptor, std::size_t mostBytes) {
    const auto piece = std::make_unique_for_overwrite<char[]>(kPieceSize);
    std::size_t held = 0;   // what the last cut left: the start of a character or a line end
    for (bool scriptStart = true;; scriptStart = false) {
        const std::size_t room = std::min(kPieceSize - held, mostBytes);
        const std::optional<std::size_t> got = fill(descriptor, piece.get() + held, room);
        if (!got)
            return false;
        held += *got;
        mostBytes -= *got;
        const bool last = *got < room || mostBytes == 0;
        const std::string_view bytes(piece.get(), held);
        const std::size_t cut = last ? held : pzHostScriptTextCut(bytes);
        pzAppendHostScriptText(mText, bytes.substr(0, cut), scriptStart);
        if (last)
            return true;
        held -= cut;
        std::memmove(piece.get(), piece.get() + cut, held);
    }
}
