#include "pzHostMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <malloc.h>
#include <optional>
#include <pthread.h>
#include <sstream>
#include <string>
#include <thread>

namespace {

bool systemOffersLargePages() {
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string modes;
    std::getline(setting, modes);
    return !modes.empty() && modes.find("[never]") == std::string::npos;
}

struct AddressRange {
    std::uintptr_t from = 0;
    std::uintptr_t to = 0;
    bool holds(const void* address) const {
        const auto at = reinterpret_cast<std::uintptr_t>(address);
        return from <= at && at < to;
    }
};

// The range a line of /proc/self/maps or smaps opens with, if it opens with one.
std::optional<AddressRange> rangeOf(const std::string& line) {
    AddressRange range;
    char dash = 0;
    std::istringstream in(line);
    if (in >> std::hex >> range.from >> dash >> range.to && dash == '-')
        return range;
    return std::nullopt;
}

// The smaps line "THPeligible: 1" of the mapping that holds address.
bool mayLieOnLargePage(const void* address) {
    std::ifstream maps("/proc/self/smaps");
    bool inside = false;
    for (std::string line; std::getline(maps, line);) {
        if (const std::optional<AddressRange> range = rangeOf(line)) {
            inside = range->holds(address);
            continue;
        }
        if (inside && line.rfind("THPeligible:", 0) == 0)
            return line.find('1') != std::string::npos;
    }
    return false;
}

// The heap that grows by sbrk, which the main thread allocates from (advice may have split
// it into several mappings).
bool liesInMainHeap(const void* address) {
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const std::optional<AddressRange> range = rangeOf(line);
        if (range && range->holds(address) && line.find("[heap]") != std::string::npos)
            return true;
    }
    return false;
}

// How many heaps the C library's allocator keeps (one, until a thread gets an arena).
int allocatorHeaps() {
    char* text = nullptr;
    std::size_t size = 0;
    FILE* report = open_memstream(&text, &size);
    malloc_info(0, report);
    std::fclose(report);
    int heaps = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")) != nullptr; ++at)
        ++heaps;
    std::free(text);
    return heaps;
}

} // namespace

TEST(HostMemory, LaterBlocksOfTheHeapMayLieOnLargePages) {
#if defined(PZ_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the sanitizer's allocator has no heap to advise";
#endif
    if (!systemOffersLargePages())
        GTEST_SKIP() << "the system offers no large pages";
    pzPlaceHeapOnLargePages();
    // Above the C library's usual threshold for a mapping of its own, below the heap's reserve.
    void* block = std::malloc(std::size_t{1} << 20);
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(mayLieOnLargePage(static_cast<char*>(block) + (std::size_t{1} << 19)));
    std::free(block);
}

TEST(HostMemory, WorkerThreadsAllocateFromTheMainHeap) {
#if defined(PZ_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the sanitizer's allocator has no heap to share";
#endif
    if (allocatorHeaps() > 1)
        GTEST_SKIP() << "an earlier test's thread has an arena of its own already";
    pzPlaceHeapOnLargePages();
    void* block = nullptr;
    std::thread([&block] { block = std::malloc(4096); }).join();
    ASSERT_NE(block, nullptr);
    EXPECT_TRUE(liesInMainHeap(block));
    std::free(block);
}

TEST(HostMemory, LaterThreadsGetSmallStacks) {
#if defined(PZ_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the sanitizer's frames keep the default stacks";
#endif
    pzUseSmallThreadStacks();
    std::size_t size = 0;
    std::thread([&size] {
        pthread_attr_t attributes;
        ASSERT_EQ(pthread_getattr_np(pthread_self(), &attributes), 0);
        pthread_attr_getstacksize(&attributes, &size);
        pthread_attr_destroy(&attributes);
    }).join();
    EXPECT_EQ(size, std::size_t{512} << 10);
}
