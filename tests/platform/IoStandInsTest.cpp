#include "macos/Clipboard.h"
#include "macos/FileForks.h"
#include "macos/MacMemory.h"
#include "macos/Pasteboard.h"
#include "macos/Scrap.h"

#include "support/pzTestTools.h"

#include "linux/ReplacingFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// A file that cannot be opened reads as an empty string, so a missing file shows up as a mismatch
// with the expected text.
std::string readAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The caller owns the string returned and must release it with CFRelease.
CFStringRef cfText(const char* text) {
    return CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(text),
                                   static_cast<CFIndex>(std::strlen(text)), kCFStringEncodingUTF8, false);
}

} // namespace

TEST(MemoryManagerStandIn, HandlesKeepTheirBytesWhenResizedAndReportFailures) {
    Handle handle = nullptr;
    ASSERT_EQ(PtrToHand("abc", &handle, 3), noErr);
    ASSERT_EQ(GetHandleSize(handle), 3);
    SetHandleSize(handle, 5);
    EXPECT_EQ(MemError(), noErr);
    // Growing from 3 to 5 bytes keeps "abc" and zeroes the two new ones. The length is given to
    // std::string because the text would otherwise end at the first zero.
    EXPECT_EQ(std::string(*handle, 5), std::string("abc\0\0", 5));
    SetHandleSize(handle, 1);
    EXPECT_EQ(GetHandleSize(handle), 1);
    EXPECT_EQ(**handle, 'a');
    DisposeHandle(handle);

    // A negative size yields no handle and leaves memFullErr in MemError; the successful
    // NewHandleClear below sets it back to noErr.
    EXPECT_EQ(NewHandle(-1), nullptr);
    EXPECT_EQ(MemError(), memFullErr);
    Handle cleared = NewHandleClear(4);
    EXPECT_EQ(MemError(), noErr);
    EXPECT_EQ(std::string(*cleared, 4), std::string(4, '\0'));
    DisposeHandle(cleared);
    // SetHandleSize returns nothing, so a null handle can be noticed only through MemError.
    SetHandleSize(nullptr, 3);
    EXPECT_EQ(MemError(), nilHandleErr);
}

namespace {

// What the release function of a block taken over was given back, in order.
// What went back: the bytes, the size they were taken over with and their room.
std::vector<std::tuple<void*, std::size_t, std::size_t>> gGivenBack;

// Notes the block before freeing it. The address kept in the list is dangling from then on and
// serves only for comparison.
void noteGivenBack(void* bytes, std::size_t size, std::size_t capacity) {
    gGivenBack.emplace_back(bytes, size, capacity);
    std::free(bytes);
}

} // namespace

// A block taken over with its own release goes back through it, with the size it was taken over
// with and its room, whichever way the handle lets it go: disposed, given another block, or resized
// (its bytes then copied to the heap).
TEST(MemoryManagerStandIn, ABlockTakenOverWithItsReleaseGoesBackThroughIt) {
    // The room of 64 differs from the length of each text, so a record that mixed up size and room
    // would not match: "first" must come back as 5 and 64. The length leaves out the terminating
    // zero.
    const auto taken = [](Handle handle, const char* text) {
        auto* bytes = static_cast<char*>(std::malloc(64));
        std::memcpy(bytes, text, std::strlen(text));
        EXPECT_EQ(SetHandleBytesTakingOver(handle, bytes, static_cast<Size>(std::strlen(text)), noteGivenBack, 64),
                  noErr);
        EXPECT_EQ(*handle, bytes);   // the very block, no copy
        return static_cast<void*>(bytes);
    };
    Handle handle = NewHandle(1);
    ASSERT_NE(handle, nullptr);
    // The list is global and the counts below are absolute, so it has to start empty.
    gGivenBack.clear();
    void* first = taken(handle, "first");
    // Taking over the second block makes the handle let go of the first, which is why one record
    // exists before anything is resized or disposed.
    void* second = taken(handle, "second");
    ASSERT_EQ(gGivenBack.size(), 1u);
    EXPECT_EQ(gGivenBack[0], std::make_tuple(first, std::size_t{5}, std::size_t{64}));
    // Growing from 6 to 8 bytes would fit the room of 64, yet the bytes still move to the heap and
    // the block goes back; from here on, second may be compared but not read.
    SetHandleSize(handle, 8);
    EXPECT_EQ(MemError(), noErr);
    ASSERT_EQ(gGivenBack.size(), 2u);
    EXPECT_EQ(gGivenBack[1], std::make_tuple(second, std::size_t{6}, std::size_t{64}));
    EXPECT_EQ(std::string(*handle, 8), std::string("second\0\0", 8));
    DisposeHandle(handle);   // a block of the heap now: freed, not given back
    EXPECT_EQ(gGivenBack.size(), 2u);
    Handle disposed = NewHandle(1);
    void* third = taken(disposed, "third");
    DisposeHandle(disposed);
    ASSERT_EQ(gGivenBack.size(), 3u);
    EXPECT_EQ(gGivenBack[2], std::make_tuple(third, std::size_t{5}, std::size_t{64}));
}

TEST(MemoryManagerStandIn, AHandleTakesMallocBytesOverAndMemoryErrorsStayWithTheirThread) {
    Handle handle = nullptr;
    ASSERT_EQ(PtrToHand("old", &handle, 3), noErr);
    auto* bytes = static_cast<char*>(std::malloc(6));
    ASSERT_NE(bytes, nullptr);
    std::memcpy(bytes, "encode", 6);
    // With no release function given, the handle now owns the malloc block, and the test must not
    // free it.
    ASSERT_EQ(SetHandleBytesTakingOver(handle, bytes, 6), noErr);
    EXPECT_EQ(MemError(), noErr);
    EXPECT_EQ(*handle, bytes);   // the very block, no copy
    EXPECT_EQ(GetHandleSize(handle), 6);
    SetHandleSize(handle, 8);   // the block taken over resizes like any other
    EXPECT_EQ(std::string(*handle, 8), std::string("encode\0\0", 8));

    // Failures leave the handle as it was; the caller still owns its bytes.
    auto* spare = static_cast<char*>(std::malloc(4));
    // All three cases must be refused: spare is offered more than once and freed by the test at
    // the end, which would be a double free had any call taken it.
    struct Case { Handle handle; void* bytes; Size size; OSErr expected; };
    const Case cases[] = {{nullptr, spare, 4, nilHandleErr}, {handle, nullptr, 4, nilHandleErr},
                          {handle, spare, -1, memFullErr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(SetHandleBytesTakingOver(c.handle, c.bytes, c.size), c.expected);
        EXPECT_EQ(MemError(), c.expected);
        EXPECT_EQ(GetHandleSize(handle), 8);
    }
    // With 4 set, taking over 4 bytes and resizing to 4 both answer memFullErr, and the handle
    // stays at 8. Setting -1 afterwards lets the later calls succeed again.
    SetHandleSizeFailureForTesting(4);
    EXPECT_EQ(SetHandleBytesTakingOver(handle, spare, 4), memFullErr);
    SetHandleSize(handle, 4);
    EXPECT_EQ(MemError(), memFullErr);
    SetHandleSizeFailureForTesting(-1);
    EXPECT_EQ(GetHandleSize(handle), 8);
    std::free(spare);

    // Another thread's success does not hide this thread's failure.
    SetHandleSize(nullptr, 1);
    // Starts as an error, so the noErr expected below can only have come from the thread; the join
    // makes it safe to read.
    OSErr other = memFullErr;
    std::thread([&]() {
        Handle own = NewHandle(2);
        other = MemError();
        DisposeHandle(own);
    }).join();
    EXPECT_EQ(other, noErr);
    EXPECT_EQ(MemError(), nilHandleErr);
    DisposeHandle(handle);
}

TEST(ClipboardStandIn, ScrapAndPasteboardShareOneItemWithPairedTypes) {
    ScrapRef scrap = nullptr;
    const CFStringRef scrapName = cfText("com.apple.scrap.clipboard");
    // Clearing while opening the scrap means the flavor put next is the first in the list, which
    // the check of front() relies on.
    ASSERT_EQ(GetScrapByName(scrapName, kScrapClearNamedScrap, &scrap), noErr);
    CFRelease(scrapName);
    ASSERT_EQ(PutScrapFlavor(scrap, 0x504E4766 /* PNGf */, kScrapFlavorMaskNone, 3, "png"), noErr);
    EXPECT_EQ(ClipboardGetFlavors().front().type, "public.png");

    PasteboardRef pasteboard = nullptr;
    const CFStringRef name = cfText("com.apple.pasteboard.clipboard");
    ASSERT_EQ(PasteboardCreate(name, &pasteboard), noErr);
    CFRelease(name);
    const CFStringRef pdfType = cfText("com.adobe.pdf");
    CFDataRef data = CFDataCreate(kCFAllocatorDefault, reinterpret_cast<const UInt8*>("%PDF"), 4);
    // The item's ID is just a number in pointer form, never dereferenced here; using it twice with
    // the same type is what provokes the duplicate error.
    auto* item = reinterpret_cast<PasteboardItemID>(1);
    EXPECT_EQ(PasteboardPutItemFlavor(pasteboard, item, pdfType, data, kPasteboardFlavorNoFlags), noErr);
    EXPECT_EQ(PasteboardPutItemFlavor(pasteboard, item, pdfType, data, kPasteboardFlavorNoFlags),
              duplicatePasteboardFlavorErr);

    ScrapRef current = nullptr;
    ASSERT_EQ(GetCurrentScrap(&current), noErr);
    Size size = 0;
    // Put as com.adobe.pdf through the pasteboard, the data is found here under the scrap's
    // four-character type, with its 4 bytes.
    ASSERT_EQ(GetScrapFlavorSize(current, 0x50444620 /* 'PDF ' */, &size), noErr);
    EXPECT_EQ(size, 4);
    char bytes[4] = {};
    ASSERT_EQ(GetScrapFlavorData(current, 0x50444620, &size, bytes), noErr);
    EXPECT_EQ(std::string(bytes, 4), "%PDF");
    EXPECT_EQ(GetScrapFlavorFlags(current, 0x4A504547 /* JPEG */, nullptr), noTypeErr);

    EXPECT_EQ(PasteboardClear(pasteboard), noErr);
    // The clearing was done through this same pasteboard reference, so it does not count as a
    // change made by someone else.
    EXPECT_EQ(PasteboardSynchronize(pasteboard) & kPasteboardModified, 0U);
    EXPECT_TRUE(ClipboardGetFlavors().empty());
    CFRelease(data);
    CFRelease(pdfType);
    CFRelease(pasteboard);
}

TEST(ClipboardStandIn, TheHostCanSaveTheClipboardToFiles) {
    ClipboardClear();
    ClipboardPut("public.png", reinterpret_cast<const UInt8*>("1"), 1);
    ClipboardPut("public.utf8-plain-text", reinterpret_cast<const UInt8*>("2"), 1);
    const auto dir = pztest::scratchDir("clipboard-files");
    // The extension follows from the type: public.png becomes clip.png and public.utf8-plain-text
    // becomes clip.txt.
    ASSERT_TRUE(ClipboardSaveToFiles(dir.string(), "clip"));
    EXPECT_EQ(readAll(dir / "clip.png"), "1");
    EXPECT_EQ(readAll(dir / "clip.txt"), "2");
    ClipboardClear();
}

TEST(FileForkStandIn, ForksReadInBlocksWithEndOfFileAndMoveTheirMark) {
    const auto dir = pztest::scratchDir("forks");
    // The temporary stream closes at the end of the statement, so the five bytes are in the file
    // before the fork is opened.
    std::ofstream(dir / "f.txt") << "hello";
    const std::string path = (dir / "f.txt").string();
    FSRef ref{};
    // Starts as 1 so that the 0 expected below must have been written by the call.
    Boolean folder = 1;
    ASSERT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(path.c_str()), &ref, &folder), noErr);
    EXPECT_EQ(folder, 0);
    const std::string missing = (dir / "none.txt").string();
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(missing.c_str()), nullptr, nullptr), fnfErr);
    // A missing parent folder is told apart from a missing file: dirNFErr here, fnfErr above.
    const std::string noFolder = (dir / "no" / "none.txt").string();
    EXPECT_EQ(FSPathMakeRef(reinterpret_cast<const UInt8*>(noFolder.c_str()), nullptr, nullptr), dirNFErr);

    SInt16 fork = 0;
    ASSERT_EQ(FSOpenFork(&ref, 0, nullptr, fsRdPerm, &fork), noErr);
    char buffer[8] = {};
    ByteCount got = 0;
    EXPECT_EQ(FSReadFork(fork, fsAtMark, 0, 3, buffer, &got), noErr);
    EXPECT_EQ(std::string(buffer, got), "hel");
    // The mark stands at 3 after the first read, so asking for 8 bytes gives the remaining 2 with
    // eofErr; the count and bytes are valid despite the error.
    EXPECT_EQ(FSReadFork(fork, fsAtMark, 0, 8, buffer, &got), eofErr);
    EXPECT_EQ(std::string(buffer, got), "lo");
    // From the end at 5, moving back 4 puts the mark at 1, the 'e' of "hello".
    EXPECT_EQ(FSSetForkPosition(fork, fsFromMark, -4), noErr);
    EXPECT_EQ(FSReadFork(fork, fsAtMark, 0, 1, buffer, &got), noErr);
    EXPECT_EQ(buffer[0], 'e');
    EXPECT_EQ(FSCloseFork(fork), noErr);
    EXPECT_EQ(FSCloseFork(fork), rfNumErr);
}

// The saved file waits beside its target, which keeps its bytes until the file takes its name.
TEST(FileForkStandIn, SafeSavesReplaceOnlyWhenAllowedAndLeaveNoTemporaryFile) {
    const auto dir = pztest::scratchDir("safe-save");
    const std::string path = (dir / "a.txt").string();
    // Saves in two steps, writing aside and then giving the file its name. CommitFiles returns how
    // many files were named, so anything but 1 is turned into a Mac error from the file's own.
    const auto save = [](const std::string& target, const std::string& bytes, bool mayReplace) {
        ReplacingFile file;
        const OSErr aside = FSSaveFileAside(target.c_str(), bytes.data(), bytes.size(), mayReplace, file);
        if (aside != noErr)
            return aside;
        const bool named = CommitFiles(std::span<ReplacingFile>(&file, 1)) == 1;
        return named ? noErr : FSResultOfFileError(file.error());
    };
    EXPECT_EQ(save(path, "one", false), noErr);
    // Without leave to replace, a new name is accepted but an existing one is refused, and the
    // first bytes stay.
    EXPECT_EQ(save(path, "two", false), dupFNErr);
    EXPECT_EQ(readAll(dir / "a.txt"), "one");
    ReplacingFile pending;
    ASSERT_EQ(FSSaveFileAside(path.c_str(), "three", 5, true, pending), noErr);
    EXPECT_EQ(readAll(dir / "a.txt"), "one");
    ASSERT_EQ(CommitFiles(std::span<ReplacingFile>(&pending, 1)), 1u);
    EXPECT_EQ(readAll(dir / "a.txt"), "three");
    // Counts the folder's entries: only a.txt may remain after the refused save and the committed
    // ones.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
    // A missing folder is reported, not created.
    EXPECT_EQ(save((dir / "no" / "a.txt").string(), "x", true), dirNFErr);
    EXPECT_FALSE(std::filesystem::exists(dir / "no"));
}
