#include "linux/SharedMemory.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstddef>
#include <fcntl.h>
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
