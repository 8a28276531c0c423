#include "linux/LargePages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

// How many of the block's pages are in memory now.
std::size_t residentPages(void* block, std::size_t bytes) {
    const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    std::vector<unsigned char> resident((bytes + page - 1) / page);
    if (mincore(block, bytes, resident.data()) != 0)
        return 0;
    std::size_t count = 0;
    for (const unsigned char flag : resident)
        count += flag & 1u;
    return count;
}

bool allZero(const void* block, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(block);
    for (std::size_t i = 0; i < bytes; ++i)
        if (p[i] != 0)
            return false;
    return true;
}

}  // namespace

TEST(LargePages, BlocksAreWholeAlignedLargePagesAndStartCleared) {
    std::size_t mapped = 1;
    EXPECT_EQ(MapLargePageBlock(0, mapped), nullptr);
    EXPECT_EQ(mapped, 0u);
    for (const std::size_t bytes : {std::size_t{1}, kLargePage, kLargePage + 1}) {
        SCOPED_TRACE(bytes);
        void* block = MapLargePageBlock(bytes, mapped);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % kLargePage, 0u);
        EXPECT_EQ(mapped % kLargePage, 0u);
        EXPECT_GE(mapped, bytes);
        EXPECT_LT(mapped - bytes, kLargePage);
        EXPECT_TRUE(allZero(block, mapped));
        UnmapLargePageBlock(block, mapped);
    }
}

// A block made ready ahead is taken once, by the first block it holds, with its pages in and
// still cleared; the next is mapped afresh. (Sizes no other user of the process prepares.)
TEST(LargePages, APreparedBlockIsTakenOnceWithItsPagesIn) {
    const std::size_t prepared = 6 * kLargePage;
    PrepareLargePageBlocks(prepared, 1);
    std::size_t mapped = 0;
    void* first = MapLargePageBlock(5 * kLargePage + 1, mapped);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(mapped, prepared);
    EXPECT_EQ(residentPages(first, mapped), mapped / static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
    EXPECT_TRUE(allZero(first, mapped));
    std::size_t again = 0;
    void* second = MapLargePageBlock(5 * kLargePage + 1, again);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(residentPages(second, again), 0u);
    UnmapLargePageBlock(second, again);
    UnmapLargePageBlock(first, mapped);
}
