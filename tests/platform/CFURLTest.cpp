/*
 * Checks how colon-separated paths turn into slash paths, and how lookups answer for what is on
 * disk. The results depend on the machine: /tmp must exist, while /no/such/item, /tmp/nonex and
 * /nope must not.
 */
#include "macos/CFURL.h"
#include "macos/Files.h"
#include "macos/HFSPaths.h"

#include <gtest/gtest.h>

#include <string>

namespace {

CFStringRef ascii(const std::string& text) {
    return CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(text.data()),
                                   static_cast<CFIndex>(text.size()), kCFStringEncodingUTF8, false);
}

} // namespace

TEST(HFSPaths, TheVolumeNamesTheRoot) {
    // The part before the first colon is dropped and the other colons become slashes. A leading
    // colon is thus an empty volume name, and text without a colon passes unchanged.
    EXPECT_EQ(HFSPathToPOSIX("HD:Users:x"), "/Users/x");
    EXPECT_EQ(HFSPathToPOSIX(":tmp:x"), "/tmp/x");
    EXPECT_EQ(HFSPathToPOSIX("name"), "name");
    EXPECT_EQ(HFSPathToPOSIX("HD:"), "/");
}

TEST(CFURL, FileSystemReferencesOfExistingItems) {
    CFStringRef root = ascii("HD:tmp:");
    CFURLRef folder = CFURLCreateWithFileSystemPath(kCFAllocatorDefault, root, kCFURLHFSPathStyle, false);
    ASSERT_NE(folder, nullptr);
    // The URL was created with false for its directory argument, so this answer cannot come from
    // that flag.
    EXPECT_TRUE(CFURLHasDirectoryPath(folder));
    FSRef reference{};
    EXPECT_TRUE(CFURLGetFSRef(folder, &reference));
    CFStringRef missing = ascii("HD:no:such:item");
    CFURLRef nothing = CFURLCreateWithFileSystemPath(kCFAllocatorDefault, missing, kCFURLHFSPathStyle, false);
    EXPECT_FALSE(CFURLGetFSRef(nothing, &reference));
    EXPECT_FALSE(CFURLHasDirectoryPath(nothing));
    EXPECT_EQ(CFURLCreateWithFileSystemPath(kCFAllocatorDefault, root, 7, false), nullptr);
    for (CFTypeRef object : {CFTypeRef(root), CFTypeRef(folder), CFTypeRef(missing), CFTypeRef(nothing)})
        CFRelease(object);
}

TEST(Files, MakeFSSpecAnswersByWhatExists) {
    const unsigned char tmp[] = {7, 'H', 'D', ':', 't', 'm', 'p', ':'};
    FSSpec spec{};
    EXPECT_EQ(FSMakeFSSpec(0, 0, tmp, &spec), noErr);
    // The parent /tmp exists and only the last part is missing, which gives fnfErr. The spec is
    // still filled in, with the length 5 in name[0] and "nonex" after it.
    const unsigned char missing[] = {10, ':', 't', 'm', 'p', ':', 'n', 'o', 'n', 'e', 'x'};
    EXPECT_EQ(FSMakeFSSpec(0, 0, missing, &spec), fnfErr);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]), "nonex");
    // Here the parent /nope is missing too, so the answer is dirNFErr rather than fnfErr.
    const unsigned char deep[] = {9, ':', 'n', 'o', 'p', 'e', ':', 'x', 'y', 'z'};
    EXPECT_EQ(FSMakeFSSpec(0, 0, deep, &spec), dirNFErr);
}
