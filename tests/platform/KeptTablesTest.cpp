// What the stand-ins keep between requests stays within its bound however many requests a
// process serves: the file references.
#include "macos/CFURL.h"
#include "macos/FileForks.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
// The address checker's count of the bytes it handed out; gcc ships no header declaring it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();   // NOLINT(bugprone-reserved-identifier)
#else
#include <malloc.h>
#endif

namespace {

// Bytes taken from the heap and not given back.
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// The heap's growth per call over `measured` calls that follow `warmUp` calls, which fill
// what is meant to be kept (tables up to their bounds, caches made once).
template <typename Work>
double heapGrowthPerCall(int warmUp, int measured, Work work) {
    for (int call = 0; call < warmUp; ++call)
        work(call);
    const std::size_t before = heapInUse();
    for (int call = warmUp; call < warmUp + measured; ++call)
        work(call);
    const std::size_t after = heapInUse();
    return (static_cast<double>(after) - static_cast<double>(before)) / measured;
}

OSErr referenceTo(const std::string& path, FSRef& reference) {
    return FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &reference, nullptr);
}

// The whole of the file the reference names, read through a fork; empty when it cannot be.
std::string readThrough(const FSRef& reference) {
    SInt16 fork = 0;
    if (FSOpenFork(&reference, 0, nullptr, fsRdPerm, &fork) != noErr)
        return {};
    char buffer[64] = {};
    ByteCount got = 0;
    FSReadFork(fork, fsFromStart, 0, sizeof buffer, buffer, &got);
    EXPECT_EQ(FSCloseFork(fork), noErr);
    return std::string(buffer, got);
}

} // namespace

// A reference names its item by itself: one made first still opens its file after thousands of
// others, a copy opens it as well, and one made from a URL too.
TEST(FileForkReferences, AReferenceOpensItsFileHoweverManyWereMadeAfterIt) {
    const auto dir = pztest::scratchDir("fork-references");
    std::ofstream(dir / "first.txt") << "first";
    std::ofstream(dir / "other.txt") << "other";
    FSRef first;
    ASSERT_EQ(referenceTo((dir / "first.txt").string(), first), noErr);
    FSRef other;
    for (int i = 0; i < 10000; ++i)
        ASSERT_EQ(referenceTo((dir / "other.txt").string(), other), noErr);
    EXPECT_EQ(readThrough(first), "first");
    EXPECT_EQ(readThrough(other), "other");
    const FSRef copy = first;
    EXPECT_EQ(readThrough(copy), "first");

    std::string hfs = "HD" + (dir / "first.txt").string();
    std::replace(hfs.begin(), hfs.end(), '/', ':');
    CFStringRef text = CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(hfs.data()),
                                               static_cast<CFIndex>(hfs.size()), kCFStringEncodingUTF8, false);
    CFURLRef url = CFURLCreateWithFileSystemPath(kCFAllocatorDefault, text, kCFURLHFSPathStyle, false);
    FSRef fromURL;
    EXPECT_TRUE(CFURLGetFSRef(url, &fromURL));
    EXPECT_EQ(readThrough(fromURL), "first");
    CFRelease(url);
    CFRelease(text);

    const FSRef none{};
    SInt16 fork = 0;
    EXPECT_EQ(FSOpenFork(&none, 0, nullptr, fsRdPerm, &fork), paramErrFile);
}

// As a request reads a file: a reference made, a fork opened, read and closed. Nothing of it
// stays behind.
TEST(FileForkReferences, ReadingFilesLeavesTheHeapAsItWas) {
    const auto dir = pztest::scratchDir("fork-heap");
    std::ofstream(dir / "data.txt") << "1,2,3";
    const std::string path = (dir / "data.txt").string();
    const double perRead = heapGrowthPerCall(1000, 50000, [&path](int) {
        FSRef reference;
        ASSERT_EQ(referenceTo(path, reference), noErr);
        ASSERT_EQ(readThrough(reference), "1,2,3");
    });
    RecordProperty("heapBytesPerRead", std::to_string(perRead));
    EXPECT_LT(perRead, 1.0);
}
