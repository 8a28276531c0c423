/*
 * Checks that large-page blocks come back zeroed, 2 MiB aligned and rounded up to whole pages, and
 * that zero bytes yield no block.
 */
#include "linux/LargePages.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

constexpr std::size_t kLargePage = std::size_t{2} << 20;

bool allZero(const void* block, std::size_t bytes) {
    const auto* p = static_cast<const unsigned char*>(block);
    for (std::size_t i = 0; i < bytes; ++i)
        if (p[i] != 0)
            return false;
    return true;
}

}  // namespace

TEST(LargePages, BlocksAreWholeAlignedLargePagesAndStartCleared) {
    // Starts nonzero so the check for 0 shows that the call wrote it.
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
        // Rules out a spare page: 1 byte must map 2 MiB, and 2 MiB plus one byte 4 MiB.
        EXPECT_LT(mapped - bytes, kLargePage);
        EXPECT_TRUE(allZero(block, mapped));
        UnmapLargePageBlock(block, mapped);
    }
}
