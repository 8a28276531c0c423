#include "macos/LazyLibrary.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

namespace {

// A library the tests' process has not loaded otherwise, and one call of it.
constexpr char kLibrary[] = "liblz4.so.1";
struct Lz4Calls {
    int (*version)() = nullptr;
};
bool bindLz4(void* library, Lz4Calls& calls) {
    return quartzBind(library, "LZ4_versionNumber", calls.version);
}

struct MissingCalls {
    int (*nothing)() = nullptr;
};
bool bindMissing(void* library, MissingCalls& calls) {
    return quartzBind(library, "no_such_call", calls.nothing);
}

} // namespace

// A library that could not be opened for want of a descriptor is no missing library: a plug-in kept
// loaded loads it once descriptors are back. A library that is not there stays missing.
TEST(LazyLibrary, ALibraryNotOpenedForWantOfADescriptorIsLoadedOnceOneIsThere) {
    {
        const pztest::DescriptorLimit none(512, true);
        bool outOfMemory = true;
        EXPECT_EQ(quartzLoadCalls<Lz4Calls>(kLibrary, bindLz4, &outOfMemory), nullptr);
        EXPECT_FALSE(outOfMemory);
    }
    const Lz4Calls* calls = quartzLoadCalls<Lz4Calls>(kLibrary, bindLz4);
    ASSERT_NE(calls, nullptr);
    EXPECT_GT(calls->version(), 0);

    EXPECT_EQ(quartzLoadCalls<MissingCalls>("libkestrum-no-such-library.so.1", bindMissing), nullptr);
    EXPECT_EQ(quartzLoadFailure("libx.so.1: cannot open shared object file: No such file or directory"),
              QuartzLoadFailure::kMissing);
    EXPECT_EQ(quartzLoadFailure("libx.so.1: cannot open shared object file: Too many open files"),
              QuartzLoadFailure::kNoDescriptor);
    EXPECT_EQ(quartzLoadFailure("libx.so.1: failed to map segment from shared object"),
              QuartzLoadFailure::kOutOfMemory);
}
