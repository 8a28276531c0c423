#include "linux/SharedMemory.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <sys/mman.h>
#include <filesystem>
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

// A box's rows go into their places in a block holding a whole surface and come back from there:
// nothing of the block outside the box is written, nothing of the surface outside it read back.
TEST(SharedMemory, TheRowsOfABoxGoIntoTheirPlacesInAWholeSurfaceAndComeBackAlone) {
    constexpr std::size_t kStride = 40;
    constexpr std::size_t kLeft = 8;
    constexpr std::size_t kTop = 2;
    for (const std::size_t row : {std::size_t{12}, kStride}) {   // a box within the rows, and whole rows
        SCOPED_TRACE(row);
        const std::size_t left = row == kStride ? 0 : kLeft;
        constexpr std::size_t kRows = 5;
        std::vector<unsigned char> surface(kStride * (kTop + kRows + 1));
        for (std::size_t i = 0; i < surface.size(); ++i)
            surface[i] = static_cast<unsigned char>(i * 13 % 251);
        SharedMemory block;
        ASSERT_EQ(block.create(surface.size()), 0);
        std::memset(block.data(), 0xaa, block.size());
        const std::size_t at = kTop * kStride + left;
        ASSERT_EQ(block.writeRowsAt(at, kStride, surface.data() + at, kStride, row, kRows), 0);
        for (std::size_t i = 0; i < surface.size(); ++i) {
            const bool inBox = i >= at && i < at + kRows * kStride && (i - at) % kStride < row;
            ASSERT_EQ(block.data()[i], inBox ? surface[i] : 0xaa) << i;
        }
        std::vector<unsigned char> back(surface.size(), 0xee);
        ASSERT_EQ(block.readRowsAt(at, kStride, back.data() + at, kStride, row, kRows), 0);
        for (std::size_t i = 0; i < back.size(); ++i) {
            const bool inBox = i >= at && i < at + kRows * kStride && (i - at) % kStride < row;
            ASSERT_EQ(back[i], inBox ? surface[i] : 0xee) << i;
        }
        // Rows past the block's end neither read nor fit.
        std::vector<unsigned char> past(surface.size() + 4 * kStride);
        EXPECT_EQ(block.readRowsAt(at, kStride, past.data(), kStride, row, kRows + 4), EIO);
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
