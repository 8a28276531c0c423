#include "linux/ReadableFile.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string text(const std::vector<unsigned char>& bytes) { return std::string(bytes.begin(), bytes.end()); }

} // namespace

// Only a regular file opens, whatever else stands at the name or behind a link there; nothing
// waits, not even a FIFO without a writer.
TEST(ReadableFile, OnlyARegularFileOpensAndNothingWaits) {
    const fs::path dir = pztest::scratchDir("readable-kinds");
    std::ofstream(dir / "file.txt", std::ios::binary) << "abcdef";
    fs::create_directory(dir / "folder");
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero");
    fs::create_symlink(dir / "file.txt", dir / "link.txt");
    struct Case {
        const char* name;
        int error;
        std::uint64_t size;
    };
    const Case cases[] = {
        {"file.txt", 0, 6}, {"link.txt", 0, 6}, {"folder", EISDIR, 0},
        {"fifo", ENODEV, 0}, {"zero", ENODEV, 0}, {"missing", ENOENT, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto start = std::chrono::steady_clock::now();
        ReadableFile file((dir / c.name).string());
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));   // a wait is for ever
        EXPECT_EQ(file.error(), c.error);
        EXPECT_EQ(file.size(), c.size);
        EXPECT_EQ(file.descriptor() >= 0, c.error == 0);
    }
    EXPECT_EQ(ReadableFile("").error(), ENOENT);
}

// The whole file is read only within its ceiling; a larger one is refused before any of it is
// read, however little of it is on the disk.
TEST(ReadableFile, WholeFilesWithinTheirCeiling) {
    const fs::path dir = pztest::scratchDir("readable-whole");
    std::ofstream(dir / "small.bin", std::ios::binary) << "0123456789";
    const fs::path sparse = dir / "sparse.bin";
    std::ofstream(sparse, std::ios::binary).put('x');
    fs::resize_file(sparse, std::uint64_t{4} << 30);

    std::vector<unsigned char> bytes;
    EXPECT_EQ(ReadWholeFile((dir / "small.bin").string(), 10, bytes), 0);
    EXPECT_EQ(text(bytes), "0123456789");
    EXPECT_EQ(ReadWholeFile((dir / "small.bin").string(), 9, bytes), EFBIG);
    EXPECT_TRUE(bytes.empty());
    EXPECT_EQ(ReadWholeFile(sparse.string(), std::uint64_t{1} << 30, bytes), EFBIG);
    EXPECT_EQ(ReadWholeFile(dir.string(), 100, bytes), EISDIR);

    const ReadableFile file((dir / "small.bin").string());
    char middle[4] = {};
    EXPECT_EQ(file.readAt(8, middle, sizeof middle), 2);
    EXPECT_EQ(std::string(middle, 2), "89");
}
