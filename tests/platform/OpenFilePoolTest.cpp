// The pool of open files reads each file's bytes as they are, at most its bound of descriptors
// open at once (and an eighth of the process's limit) and its bound of blocks kept; a file is read
// only while it is still the version it was opened at, through a descriptor kept or opened again by
// its name; a path opened at a new version closes its old versions' descriptors; wanting a
// descriptor, the pool closes its own.
#include "linux/OpenFilePool.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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

// How many descriptors of the process are of files under the folder that have been removed.
int removedFilesOpenUnder(const fs::path& folder) {
    const std::string prefix = fs::canonical(folder).string() + "/";
    int count = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code unreadable;
        const std::string named = fs::read_symlink(entry.path(), unreadable).string();
        count += named.rfind(prefix, 0) == 0 && named.ends_with(" (deleted)") ? 1 : 0;
    }
    return count;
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
    int third = -1;
    std::string read;
    {
        const pztest::DescriptorLimit none(512, true);
        third = pool.open((folder / "2").string(), versions[2]);
        read = readOf(pool, folder / "0", versions[0], 0, 100);
    }

    EXPECT_EQ(third, 0);
    EXPECT_EQ(read, bytesOf(0, 100)) << "the first file's descriptor given up for the third, and taken again";
}

// How many descriptors the process has open.
std::size_t descriptorsOpen() {
    std::size_t count = 0;
    for ([[maybe_unused]] const fs::directory_entry& entry : fs::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

// Under a lower limit the pool keeps no more than an eighth of it, whatever its own bound: a host
// under `ulimit -n 64` keeps 56 for its pictures, its files and its answers. The limits leave the
// room the pool is due above what the process has open already (the tests before this one keep
// faces and files of their own). Nothing but the pool runs under them: the sanitizer's checks
// want descriptors of their own.
TEST(OpenFilePool, KeepsAnEighthOfTheProcesssLimitOfDescriptorsAtTheMost) {
    const fs::path folder = pztest::scratchDir("open-file-pool-share");
    constexpr int kFiles = 40;
    for (int file = 0; file < kFiles; ++file)
        write(folder / std::to_string(file), bytesOf(file, 100));
    OpenFilePool pool(64, kMostBlocks);
    const std::size_t inUse = descriptorsOpen();
    for (const std::size_t room : {std::size_t{64}, std::size_t{32}, std::size_t{16}}) {
        const std::size_t limit = inUse + room;
        SCOPED_TRACE("a limit of " + std::to_string(limit));
        const std::size_t most = std::max<std::size_t>(limit / 8, 1);
        for (int file = 0; file < kFiles; ++file) {
            const fs::path path = folder / std::to_string(file);
            FileVersion version;
            int opened = -1;
            std::string read;
            std::size_t open = 0;
            {
                const pztest::DescriptorLimit lowered(limit);
                opened = pool.open(path.string(), version);
                read = readOf(pool, path, version, 0, 100);
                open = pool.openCount();
            }
            ASSERT_EQ(opened, 0);
            EXPECT_EQ(read, bytesOf(file, 100));
            EXPECT_LE(open, most);
        }
        EXPECT_LE(pztest::descriptorsUnder(folder), static_cast<int>(most));
    }
}

// A descriptor the pool keeps is read only while its file is still the version it was opened at:
// a block not read before, once the file has been written in place (at the same size), reads
// nothing, where its new bytes were taken as the old version's and kept so. And a path opened at
// a new version closes its old versions' descriptors: a file replaced 40 times by another renamed
// over it leaves no removed file open.
TEST(OpenFilePool, AKeptDescriptorIsReadOnlyWhileItsFileIsItsVersion) {
    const fs::path folder = pztest::scratchDir("open-file-pool-versions");
    const fs::path path = folder / "font";
    constexpr std::size_t kBlock = OpenFilePool::kBlockBytes;
    write(path, bytesOf(1, 3 * kBlock));
    // An hour back, so that writing it now changes its version whatever the clock's tick.
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
    OpenFilePool pool(64, kMostBlocks);
    FileVersion version;
    ASSERT_EQ(pool.open(path.string(), version), 0);
    EXPECT_EQ(readOf(pool, path, version, 0, 4), bytesOf(1, 4));
    std::fstream(path, std::ios::binary | std::ios::in | std::ios::out) << bytesOf(2, 3 * kBlock);
    for (const std::size_t count : {std::size_t{4}, 2 * kBlock}) {
        const std::string read = readOf(pool, path, version, 2 * kBlock - count + 4, count);
        EXPECT_TRUE(read == "(failed)") << read.size() << " bytes read of the new file as the old";
    }
    EXPECT_EQ(readOf(pool, path, version, 0, 4), bytesOf(1, 4)) << "the block read before is at hand";

    for (int replaced = 0; replaced < 40; ++replaced) {
        write(folder / "aside", bytesOf(10 + replaced, kBlock));
        fs::rename(folder / "aside", path);
        ASSERT_EQ(pool.open(path.string(), version), 0);
        EXPECT_EQ(readOf(pool, path, version, 0, 4), bytesOf(10 + replaced, 4));
    }
    EXPECT_EQ(removedFilesOpenUnder(folder), 0);
    EXPECT_EQ(pztest::descriptorsUnder(folder), 1);
}
