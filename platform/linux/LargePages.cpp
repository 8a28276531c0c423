#include "linux/LargePages.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <mutex>
#include <sys/mman.h>
#include <vector>

namespace {

constexpr std::uintptr_t kLargePage = std::uintptr_t{1} << 21;
constexpr std::size_t kWorthAdvising = std::size_t{4} << 20;

struct Block {
    void* start;
    std::size_t mapped;
};

// Blocks made ready ahead and not yet taken; never given back (a process prepares a few).
class PreparedBlocks {
public:
    static PreparedBlocks& shared() {
        static auto* blocks = new PreparedBlocks;
        return *blocks;
    }

    // False when there is no room to keep it.
    bool add(Block block) noexcept {
        const std::lock_guard<std::mutex> lock(mMutex);
        try {
            mBlocks.push_back(block);
            return true;
        } catch (...) {
            return false;
        }
    }

    // The smallest that holds bytes, or none.
    Block take(std::size_t bytes) {
        const std::lock_guard<std::mutex> lock(mMutex);
        auto best = mBlocks.end();
        for (auto it = mBlocks.begin(); it != mBlocks.end(); ++it)
            if (it->mapped >= bytes && (best == mBlocks.end() || it->mapped < best->mapped))
                best = it;
        if (best == mBlocks.end())
            return {nullptr, 0};
        const Block taken = *best;
        mBlocks.erase(best);
        return taken;
    }

private:
    std::mutex mMutex;
    std::vector<Block> mBlocks;
};

std::size_t roundedToLargePages(std::size_t bytes) {
    return (bytes + kLargePage - 1) & ~(std::size_t{kLargePage} - 1);
}

Block mapBlock(std::size_t bytes) {
    const std::size_t rounded = roundedToLargePages(bytes);
    void* area = mmap(nullptr, rounded + kLargePage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (area == MAP_FAILED)
        return {nullptr, 0};
    // Keep the aligned part only.
    const auto start = reinterpret_cast<std::uintptr_t>(area);
    const std::uintptr_t aligned = (start + kLargePage - 1) & ~(kLargePage - 1);
    if (aligned > start)
        munmap(area, aligned - start);
    if (aligned + rounded < start + rounded + kLargePage)
        munmap(reinterpret_cast<void*>(aligned + rounded), start + kLargePage - aligned);
    madvise(reinterpret_cast<void*>(aligned), rounded, MADV_HUGEPAGE);   // advice only: failure is harmless
    return {reinterpret_cast<void*>(aligned), rounded};
}

bool sizeFits(std::size_t bytes) { return bytes != 0 && bytes <= std::numeric_limits<std::size_t>::max() / 2; }

} // namespace

void AdviseLargePages(void* data, std::size_t bytes) {
    if (data == nullptr || bytes < kWorthAdvising)
        return;
    const auto begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t from = (begin + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t to = (begin + bytes) & ~(kLargePage - 1);
    if (to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);   // advice only: failure is harmless
}

void* MapLargePageBlock(std::size_t bytes, std::size_t& mapped) {
    mapped = 0;
    if (!sizeFits(bytes))
        return nullptr;
    Block block = PreparedBlocks::shared().take(bytes);
    if (block.start == nullptr)
        block = mapBlock(bytes);
    mapped = block.mapped;
    return block.start;
}

void PrepareLargePageBlocks(std::size_t bytes, std::size_t count) {
    if (!sizeFits(bytes))
        return;
    for (std::size_t i = 0; i < count; ++i) {
        const Block block = mapBlock(bytes);
        if (block.start == nullptr)
            return;
        std::memset(block.start, 0, block.mapped);   // faults every page in; they stay cleared
        if (!PreparedBlocks::shared().add(block)) {
            UnmapLargePageBlock(block.start, block.mapped);
            return;
        }
    }
}

void UnmapLargePageBlock(void* block, std::size_t mapped) {
    if (block != nullptr && mapped != 0)
        munmap(block, mapped);
}
