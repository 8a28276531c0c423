#include "linux/KeptMemory.h"
#include "linux/Requests.h"
#include "macos/PictureCodecs.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace {

// A page's size of buffer, as a 300 x 200 drawing's pixels take.
constexpr std::size_t kPageBytes = 300 * 200 * 4;

std::size_t pageBytes() {
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

std::size_t pagesOf(std::size_t bytes) {
    return (bytes + pageBytes() - 1) / pageBytes() * pageBytes();
}

// Whether the page at `page` (page-aligned) is mapped: mincore refuses an address that is not.
bool mapped(const void* page) {
    unsigned char state = 0;
    return mincore(const_cast<void*>(page), pageBytes(), &state) == 0;
}

// Whether every page of the `bytes` from `from` (page-aligned) is in memory.
bool resident(const void* from, std::size_t bytes) {
    std::vector<unsigned char> states(pagesOf(bytes) / pageBytes());
    if (mincore(const_cast<void*>(from), bytes, states.data()) != 0)
        return false;
    return std::all_of(states.begin(), states.end(), [](unsigned char state) { return (state & 1) != 0; });
}

bool allZero(const unsigned char* bytes, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i)
        if (bytes[i] != 0)
            return false;
    return true;
}

// Every test starts with nothing kept, as a fresh process does.
class KeptMemory : public ::testing::Test {
protected:
    void SetUp() override { GiveBackKeptMemory(); }
    void TearDown() override { GiveBackKeptMemory(); }
};

std::vector<UInt8> pngOf(std::size_t width, std::size_t height, UInt8 seed) {
    std::vector<UInt8> pixels(width * height * 4);
    std::uint32_t state = seed;
    for (UInt8& byte : pixels) {
        state = state * 1103515245u + 12345u;
        byte = static_cast<UInt8>(state >> 16);
    }
    const PictureRows rows{width, height,
                           [&](std::size_t y, UInt8*) { return static_cast<const UInt8*>(&pixels[y * width * 4]); }};
    std::vector<UInt8> file;
    EXPECT_TRUE(encodePNGRows(rows, file));
    return file;
}

}  // namespace

TEST_F(KeptMemory, ABufferGivenBackServesTheNextOfItsSizeClearedWhereAskedAndNoMuchSmallerOne) {
    const unsigned char* first = nullptr;
    {
        const KeptBuffer buffer(kPageBytes, false);
        ASSERT_NE(buffer.data(), nullptr);
        std::fill(buffer.data(), buffer.data() + kPageBytes, 0xAB);
        first = buffer.data();
    }
    EXPECT_GE(KeptBytes(), kPageBytes);
    {
        const KeptBuffer again(kPageBytes, true);
        EXPECT_EQ(again.data(), first);
        EXPECT_TRUE(allZero(again.data(), kPageBytes));
        // Taken out of the keeping while in use: another of its size has memory of its own.
        const KeptBuffer beside(kPageBytes, false);
        EXPECT_NE(beside.data(), first);
    }
    {
        // A third of it is not served from the page's block, which would hold three times its size.
        const KeptBuffer third(kPageBytes / 3, false);
        EXPECT_NE(third.data(), first);
    }
    // Below the kept sizes a buffer comes from the heap and is not kept.
    GiveBackKeptMemory();
    { const KeptBuffer small(kKeptBufferFrom / 2, true); }
    EXPECT_EQ(KeptBytes(), 0u);
}

TEST_F(KeptMemory, WhatTheRequestBeforeDidNotUseGoesBackAsTheNextRequestStarts) {
    StartRequest();
    { const KeptBuffer page(kPageBytes, false); }
    const std::size_t kept = KeptBytes();
    EXPECT_GE(kept, kPageBytes);
    StartRequest();   // the request before used it: kept for this one
    EXPECT_EQ(KeptBytes(), kept);
    StartRequest();   // the request before asked for nothing
    EXPECT_EQ(KeptBytes(), 0u);
    EXPECT_EQ(KeptThings(), 0u);
}

TEST_F(KeptMemory, WhatIsKeptStaysWithinItsBoundAndALargerBufferIsNotKept) {
    {
        std::vector<std::unique_ptr<KeptBuffer>> buffers;
        for (std::size_t i = 0; i < kMostKeptThings + 4; ++i)
            buffers.push_back(std::make_unique<KeptBuffer>(kMostKeptBytes / 8, false));
    }
    EXPECT_LE(KeptBytes(), kMostKeptBytes);
    EXPECT_LE(KeptThings(), kMostKeptThings);
    GiveBackKeptMemory();
    { const KeptBuffer vast(kMostKeptBytes + 1, false); }
    EXPECT_EQ(KeptBytes(), 0u);
}

TEST_F(KeptMemory, APngEncodedOnKeptWorkingMemoryIsTheFileOfFreshMemory) {
    const std::vector<UInt8> fresh = pngOf(300, 200, 7);
    EXPECT_GT(KeptBytes(), 0u);   // its rows, its output and its compressor
    // Another picture of the size leaves its bytes in what is kept; the first is encoded again.
    pngOf(300, 200, 99);
    EXPECT_EQ(pngOf(300, 200, 7), fresh);
}

// A JPEG or PNG encoded into a block to take over is written in place in kept working memory, the
// same bytes as a file encoded into a vector. Taken over, it holds the pages of its bytes alone:
// the room reserved past them for the worst case is kept apart, for what comes next or, where
// memory is short, for the system. Once its taker gives it back it is kept whole again, with that
// room where it is kept still and mapped anew otherwise, and the next file of the size is written
// into the very pages, faulted in once.
TEST_F(KeptMemory, AFileTakenOverHoldsItsPagesAloneAndIsKeptWholeAgainForTheNextFile) {
    std::vector<UInt8> pixels(1000 * 800 * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = static_cast<UInt8>(i / 4000 % 7 * 36);
    const PictureRows rows{1000, 800,
                           [&](std::size_t y, UInt8*) { return static_cast<const UInt8*>(&pixels[y * 1000 * 4]); }};
    const struct {
        const char* name;
        bool (*vector)(const PictureRows&, std::vector<UInt8>&);
        bool (*block)(const PictureRows&, PictureBytes&);
    } formats[] = {
        {"JPEG", [](const PictureRows& r, std::vector<UInt8>& f) { return encodeJPEGRows(r, 90, f); },
         [](const PictureRows& r, PictureBytes& f) { return encodeJPEGRows(r, 90, f); }},
        {"PNG", [](const PictureRows& r, std::vector<UInt8>& f) { return encodePNGRows(r, f); },
         [](const PictureRows& r, PictureBytes& f) { return encodePNGRows(r, f); }},
    };
    for (const auto& format : formats) {
        GiveBackKeptMemory();
        std::vector<UInt8> expected;
        ASSERT_TRUE(format.vector(rows, expected));
        const UInt8* first = nullptr;
        // The first file's room is kept still when the file is given back, the second's has gone.
        for (const bool memoryShort : {false, true}) {
            SCOPED_TRACE(testing::Message() << format.name << (memoryShort ? ", memory short" : ""));
            PictureBytes bytes;
            ASSERT_TRUE(format.block(rows, bytes));
            const std::size_t keptBefore = KeptBytes();
            const PictureBytes::Block taken = bytes.release();
            ASSERT_EQ(taken.size, expected.size());
            EXPECT_TRUE(std::equal(expected.begin(), expected.end(), taken.bytes));
            EXPECT_EQ(taken.release, &GiveKeptBlock);
            if (first == nullptr)
                first = taken.bytes;
            EXPECT_EQ(taken.bytes, first);
            const std::size_t pages = pagesOf(taken.size);
            ASSERT_LT(pages, taken.capacity);
            EXPECT_EQ(KeptBytes(), keptBefore + taken.capacity - pages) << "the room past the file is not kept apart";
            if (memoryShort) {
                GiveBackKeptMemory();
                EXPECT_FALSE(mapped(taken.bytes + pages)) << "the room past the file's pages is still mapped";
                EXPECT_TRUE(std::equal(expected.begin(), expected.end(), taken.bytes));
            }
            const std::size_t kept = KeptBytes();
            taken.giveBack();
            EXPECT_EQ(KeptBytes(), kept - (memoryShort ? 0 : taken.capacity - pages) + taken.capacity);
            // Kept where it lies (the room past it is free to grow into), its written pages in memory.
            EXPECT_TRUE(resident(first, pages)) << "the file's pages went back to the system";
            EXPECT_TRUE(mapped(first + taken.capacity - pageBytes())) << "the room is not whole";
        }
    }
}
