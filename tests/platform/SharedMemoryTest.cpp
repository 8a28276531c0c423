#include "linux/SharedMemory.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <iterator>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The block's bytes, read through its descriptor.
std::string contentOf(const SharedMemory& block) {
    std::string bytes(block.size(), '\0');
    EXPECT_EQ(block.read(0, bytes.data(), bytes.size()), 0);
    return bytes;
}

// A block of `bytes`, mapped here or not, filled with `fill` (through its descriptor).
SharedMemory filledBlock(std::size_t bytes, bool mapped, unsigned char fill) {
    SharedMemory block;
    EXPECT_EQ(block.createUnmapped(bytes), 0);
    const std::vector<unsigned char> filled(bytes, fill);
    EXPECT_EQ(block.write(0, filled.data(), filled.size()), 0);
    if (mapped) {
        EXPECT_EQ(block.mapHere(), 0);
    }
    return block;
}

} // namespace

// A block copied from a file holds the file's first bytes, as many as asked or up to the file's end,
// and is sealed against growing and shrinking as every block is; a file with no bytes gives none.
// The file's own position is left where it was.
TEST(SharedMemory, ACopyOfAFileHoldsItsBytesUpToTheCountOrItsEnd) {
    const fs::path dir = pztest::scratchDir("shared-memory-copy");
    std::string bytes(300'001, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<char>(i * 7 % 251);
    std::ofstream(dir / "file.bin", std::ios::binary) << bytes;
    std::ofstream(dir / "empty.bin", std::ios::binary).flush();
    const Descriptor file(::open((dir / "file.bin").c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(file);
    ASSERT_EQ(::lseek(file.get(), 10, SEEK_SET), 10);
    for (const std::size_t count :
         {std::size_t{1}, std::size_t{4096}, bytes.size(), bytes.size() + 100'000}) {
        SCOPED_TRACE(count);
        SharedMemory block;
        ASSERT_EQ(block.createCopyOf(file.get(), count), 0);
        EXPECT_EQ(contentOf(block), bytes.substr(0, count));
        EXPECT_EQ(block.data(), nullptr);
        const int seals = ::fcntl(block.descriptor(), F_GET_SEALS);
        EXPECT_EQ(seals & (F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL),
                  F_SEAL_GROW | F_SEAL_SHRINK | F_SEAL_SEAL);
    }
    EXPECT_EQ(::lseek(file.get(), 0, SEEK_CUR), 10);
    const Descriptor empty(::open((dir / "empty.bin").c_str(), O_RDONLY | O_CLOEXEC));
    SharedMemory none;
    EXPECT_EQ(none.createCopyOf(empty.get(), 100), EINVAL);
    EXPECT_EQ(none.createCopyOf(file.get(), 0), EINVAL);
}

// A box's rows go into their places in a block holding a whole surface and come back from there,
// through the block's mapping or its descriptor alike: nothing of the block outside the box is
// written, nothing of the surface outside it read back.
TEST(SharedMemory, TheRowsOfABoxGoIntoTheirPlacesInAWholeSurfaceAndComeBackAlone) {
    constexpr std::size_t kStride = 40;
    constexpr std::size_t kLeft = 8;
    constexpr std::size_t kTop = 2;
    constexpr std::size_t kRows = 5;
    for (const bool mapped : {true, false})
        for (const std::size_t row : {std::size_t{12}, kStride}) { // a box within the rows, and whole rows
            SCOPED_TRACE(std::string(mapped ? "mapped" : "not mapped") + ", rows of " + std::to_string(row));
            const std::size_t left = row == kStride ? 0 : kLeft;
            std::vector<unsigned char> surface(kStride * (kTop + kRows + 1));
            for (std::size_t i = 0; i < surface.size(); ++i)
                surface[i] = static_cast<unsigned char>(i * 13 % 251);
            SharedMemory block = filledBlock(surface.size(), mapped, 0xaa);
            EXPECT_EQ(block.data() != nullptr, mapped);
            const std::size_t at = kTop * kStride + left;
            const auto inBox = [&](std::size_t i) {
                return i >= at && i < at + kRows * kStride && (i - at) % kStride < row;
            };
            ASSERT_EQ(block.writeRowsAt(at, kStride, surface.data() + at, kStride, row, kRows), 0);
            const std::string written = contentOf(block);
            for (std::size_t i = 0; i < surface.size(); ++i)
                ASSERT_EQ(static_cast<unsigned char>(written[i]), inBox(i) ? surface[i] : 0xaa) << i;
            std::vector<unsigned char> back(surface.size(), 0xee);
            ASSERT_EQ(block.readRowsAt(at, kStride, back.data() + at, kStride, row, kRows), 0);
            for (std::size_t i = 0; i < back.size(); ++i)
                ASSERT_EQ(back[i], inBox(i) ? surface[i] : 0xee) << i;
            // Rows past the block's end neither read nor fit.
            std::vector<unsigned char> past(surface.size() + 4 * kStride);
            EXPECT_EQ(block.readRowsAt(at, kStride, past.data(), kStride, row, kRows + 4), EIO);
        }
}

// A mapped block's rows are copied only once their pages are the block's own, so that no page
// of it needs memory as the mapping writes it, which the kernel could refuse only by a signal.
// Where the process may not reserve them (a filter of the host's refuses the call), the rows go
// through the descriptor as they would for a block not mapped; where no memory is left for them,
// the want of memory is answered and nothing copied.
TEST(SharedMemory, AMappedBlocksRowsAreCopiedOnceTheirPagesAreReserved) {
    const long page = ::sysconf(_SC_PAGESIZE);
    const auto stride = static_cast<std::size_t>(page);
    constexpr std::size_t kRows = 6;
    const struct {
        int refusal;
        int answer;
    } cases[] = {{EPERM, 0}, {ENOSYS, 0}, {ENOSPC, ENOSPC}, {ENOMEM, ENOMEM}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::strerror(c.refusal));
        // Everything the child needs is made before it starts: it only makes calls.
        SharedMemory block = filledBlock(stride * 10, true, 1);
        const std::vector<unsigned char> rows(stride * kRows, 9);
        std::vector<unsigned char> copied(stride * 10, 1);
        std::fill_n(copied.begin() + static_cast<std::ptrdiff_t>(stride), stride * kRows, 9);
        const std::vector<unsigned char> untouched(stride * 10, 1);
        std::vector<unsigned char> held(stride * 10);
        sock_filter program[] = {
            BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, SYS_fallocate, 0, 1),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | static_cast<std::uint32_t>(c.refusal)),
            BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        };
        const sock_fprog filter{static_cast<unsigned short>(std::size(program)), program};
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0 || ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &filter) != 0)
                ::_exit(100);
            const int answer = block.writeRowsAt(stride, stride, rows.data(), stride, stride, kRows);
            if (block.read(0, held.data(), held.size()) != 0 || held != (answer == 0 ? copied : untouched))
                ::_exit(101);
            ::_exit(answer);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), c.answer);
    }
}

// A block sent again comes as another descriptor of the same file: known as the block mapped
// already, where a block made alike is another.
TEST(SharedMemory, ABlockIsKnownByAnyDescriptorOfItsFile) {
    SharedMemory block;
    ASSERT_EQ(block.create(4096), 0);
    const Descriptor again(::fcntl(block.descriptor(), F_DUPFD_CLOEXEC, 0));
    ASSERT_TRUE(again);
    EXPECT_TRUE(block.isSameBlock(again.get()));
    SharedMemory other;
    ASSERT_EQ(other.create(4096), 0);
    EXPECT_FALSE(block.isSameBlock(other.descriptor()));
    EXPECT_FALSE(SharedMemory().isSameBlock(again.get()));
}
