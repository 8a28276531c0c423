// The pool of open files reads each file's bytes as they are, at most its bound of descriptors
// open at once and its bound of blocks kept; a file whose descriptor was closed is opened again by
// its name, and read only while the name still gives the same version of it; wanting a
// descriptor, the pool closes its own.
#include "linux/OpenFilePool.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kMostOpen = 2;
constexpr std::size_t kMostBlocks = 4;

// Bytes that differ from file to file and from block to block.
std::string bytesOf(int file, std::size_t size) {
    std::mt19937 random(static_cast<unsigned>(file) + 1);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

void write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readOf(OpenFilePool& pool, const fs::path& path, const FileVersion& version, std::uint64_t offset,
                   std::size_t count) {
    std::string got(count, '\0');
    const std::int64_t read = pool.read(path.string(), version, offset, got.data(), count);
    got.resize(read < 0 ? 0 : static_cast<std::size_t>(read));
    return read < 0 ? "(failed)" : got;
}

} // namespace

TEST(OpenFilePool, ReadsEachFileAsItIsWithinItsBoundsOfDescriptorsAndBlocks) {
    const fs::path folder = pztest::scratchDir("open-file-pool");
    constexpr std::size_t kBlock = OpenFilePool::kBlockBytes;
    const std::size_t sizes[] = {3 * kBlock + 123, kBlock, 17};
    OpenFilePool pool(kMostOpen, kMostBlocks);
    FileVersion versions[3];
    for (int file = 0; file < 3; ++file) {
        write(folder / std::to_string(file), bytesOf(file, sizes[file]));
        FileVersion version;
        ASSERT_EQ(pool.open((folder / std::to_string(file)).string(), version), 0);
        EXPECT_EQ(version.size, sizes[file]);
        versions[file] = version;
    }
    const struct {
        std::uint64_t offset;
        std::size_t count;
    } reads[] = {{0, 4},          {kBlock - 2, 4},   {kBlock, kBlock},
                 {1, kBlock + 5}, {3 * kBlock, 200}, {3 * kBlock + 120, 10},
                 {5 * kBlock, 4}, {kBlock - 1, 1}};
    for (int round = 0; round < 2; ++round) {
        for (int file = 0; file < 3; ++file) {
            const std::string bytes = bytesOf(file, sizes[file]);
            for (const auto& r : reads) {
                SCOPED_TRACE("file " + std::to_string(file) + " at " + std::to_string(r.offset) + ", " +
                             std::to_string(r.count));
                const std::string expected = r.offset >= bytes.size() ? "" : bytes.substr(r.offset, r.count);
                EXPECT_EQ(readOf(pool, folder / std::to_string(file), versions[file], r.offset, r.count),
                          expected);
                EXPECT_LE(pool.openCount(), kMostOpen);
                EXPECT_LE(pztest::descriptorsUnder(folder), static_cast<int>(kMostOpen));
                EXPECT_LE(pool.blockCount(), kMostBlocks);
            }
        }
    }
}

TEST(OpenFilePool, AFileNoLongerUnderItsNameIsNotReadAsItWas) {
    const fs::path folder = pztest::scratchDir("open-file-pool-changes");
    const fs::path path = folder / "font";
    const struct {
        const char* change;
        void (*make)(const fs::path& path);
    } changes[] = {
        {"another file renamed over it",
         [](const fs::path& p) {
             write(p.string() + ".new", bytesOf(9, 3 * OpenFilePool::kBlockBytes));
             fs::rename(p.string() + ".new", p);
         }},
        {"removed", [](const fs::path& p) { fs::remove(p); }},
        {"written in place, its times put back",
         [](const fs::path& p) {
             const auto modified = fs::last_write_time(p);
             std::fstream(p, std::ios::binary | std::ios::in | std::ios::out) << bytesOf(9, 100);
             fs::last_write_time(p, modified);
         }},
    };
    for (const auto& c : changes) {
        SCOPED_TRACE(c.change);
        write(path, bytesOf(1, 3 * OpenFilePool::kBlockBytes));
        // One descriptor at most: the file's closes when another is opened.
        OpenFilePool pool(1, kMostBlocks);
        FileVersion version;
        ASSERT_EQ(pool.open(path.string(), version), 0);
        EXPECT_EQ(readOf(pool, path, version, 10, 4), bytesOf(1, 14).substr(10));
        FileVersion other;
        write(folder / "other", "other");
        ASSERT_EQ(pool.open((folder / "other").string(), other), 0);
        c.make(path);
        // The block read before is at hand; the others are not read from what the name now gives.
        EXPECT_EQ(readOf(pool, path, version, 10, 4), bytesOf(1, 14).substr(10));
        EXPECT_EQ(readOf(pool, path, version, OpenFilePool::kBlockBytes, 4), "(failed)");
        EXPECT_EQ(readOf(pool, path, version, 0, 2 * OpenFilePool::kBlockBytes), "(failed)");
    }
}

TEST(OpenFilePool, WantingADescriptorThePoolClosesItsOwn) {
    const fs::path folder = pztest::scratchDir("open-file-pool-limit");
    for (int file = 0; file < 3; ++file)
        write(folder / std::to_string(file), bytesOf(file, 100));
    // Room for all three within the bound: what stops the third is the process's limit.
    OpenFilePool pool(3, kMostBlocks);
    FileVersion versions[3];
    for (int file = 0; file < 2; ++file)
        ASSERT_EQ(pool.open((folder / std::to_string(file)).string(), versions[file]), 0);

    // Every descriptor the process may have taken: the pool's two are the only ones it can free.
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    rlimit lowered = before;
    lowered.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lowered), 0);
    std::vector<int> taken;
    for (int descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC); descriptor >= 0;
         descriptor = ::open("/dev/null", O_RDONLY | O_CLOEXEC))
        taken.push_back(descriptor);
    const int third = pool.open((folder / "2").string(), versions[2]);
    const std::string read = readOf(pool, folder / "0", versions[0], 0, 100);
    for (const int descriptor : taken)
        ::close(descriptor);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);

    EXPECT_EQ(third, 0);
    EXPECT_EQ(read, bytesOf(0, 100)) << "the first file's descriptor given up for the third, and taken again";
}
