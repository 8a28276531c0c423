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
#include <sys/mman.h>
#include <sys/stat.h>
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

// A block of `bytes`, filled with `fill` (through its descriptor); mapped here, its pages reserved,
// or not.
SharedMemory filledBlock(std::size_t bytes, bool mapped, unsigned char fill) {
    SharedMemory block;
    EXPECT_EQ(block.createUnmapped(bytes), 0);
    const std::vector<unsigned char> filled(bytes, fill);
    EXPECT_EQ(block.write(0, filled.data(), filled.size()), 0);
    if (mapped) {
        EXPECT_EQ(block.mapHere(), 0);
        EXPECT_EQ(block.reserve(0, bytes), 0);
    }
    return block;
}

// The block as another process receives it: another descriptor of its file, taken.
SharedMemory received(const SharedMemory& block) {
    SharedMemory taken;
    EXPECT_EQ(taken.adopt(Descriptor(::fcntl(block.descriptor(), F_DUPFD_CLOEXEC, 0))), 0);
    return taken;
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

// The pages one process reserved are known to another that receives the block as the block's
// own, so that it copies through its mapping into pages that need no memory; a missing page, one
// never reserved, is not, and rows that lie on it go through the descriptor.
TEST(SharedMemory, ABlocksReservedPagesAreKnownToTheProcessThatReceivesIt) {
    const auto page = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    SharedMemory made;
    ASSERT_EQ(made.create(page * 10), 0);
    ASSERT_EQ(made.reserve(page * 2, page * 3 + 10), 0);
    ASSERT_EQ(made.reserve(page * 5 + 1, page * 6), 0);   // the pages between are reserved with them
    SharedMemory taken = received(made);
    EXPECT_FALSE(taken.holdsReserved(page, page * 3));
    EXPECT_FALSE(taken.holdsReserved(page * 2, page * 7));
    EXPECT_TRUE(taken.holdsReserved(page * 2, page * 6));
    ASSERT_EQ(taken.mapHere(), 0);
    const std::vector<unsigned char> rows(page, 7);
    ASSERT_EQ(taken.writeRowsAt(page * 3, page, rows.data(), page, page, 1), 0);
    EXPECT_EQ(taken.data()[page * 3], 7);
    // Nothing is reserved past the block, nor in a block not mapped here; no empty span is held.
    EXPECT_EQ(made.reserve(page * 9, page * 11), EINVAL);
    EXPECT_EQ(received(made).reserve(0, page), EINVAL);
    EXPECT_FALSE(taken.holdsReserved(page * 4, page * 4));
}

// A received block is taken only where it is a block of shared memory sealed against shrinking:
// one that could be cut under a reader's mapping, a file of another kind, or a block of huge pages
// (which the kernel takes from a pool that may lack them when they are touched) is refused.
TEST(SharedMemory, OnlyABlockOfSharedMemorySealedAgainstShrinkingIsTaken) {
    const fs::path dir = pztest::scratchDir("shared-memory-received");
    std::ofstream(dir / "file.bin", std::ios::binary) << std::string(4096, 'x');
    const auto sealedBlock = [](unsigned flags) {
        Descriptor block(::memfd_create("block", MFD_CLOEXEC | MFD_ALLOW_SEALING | flags));
        if (block && (::ftruncate(block.get(), 2 << 20) != 0 || ::fcntl(block.get(), F_ADD_SEALS, F_SEAL_SHRINK) != 0))
            block.reset();
        return block;
    };
    SharedMemory kept;
    EXPECT_EQ(kept.adopt(sealedBlock(0)), 0);
    Descriptor unsealed(::memfd_create("block", MFD_CLOEXEC));
    ASSERT_EQ(::ftruncate(unsealed.get(), 4096), 0);
    EXPECT_EQ(SharedMemory().adopt(std::move(unsealed)), EPERM);
    EXPECT_EQ(SharedMemory().adopt(Descriptor(::open((dir / "file.bin").c_str(), O_RDWR | O_CLOEXEC))), EPERM);
    // A kernel without huge pages makes no such block.
    if (Descriptor huge = sealedBlock(MFD_HUGETLB)) {
        EXPECT_EQ(SharedMemory().adopt(std::move(huge)), EPERM);
    }
}
