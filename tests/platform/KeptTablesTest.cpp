// What the stand-ins keep between requests stays within its bound however many requests a
// process serves: the table that keeps the most recently used entries, the file references,
// the names no installed font family answers, and the faces of font files.
#include "linux/FontAnswers.h"
#include "linux/RecentlyUsedMap.h"
#include "linux/Requests.h"
#include "macos/CFURL.h"
#include "macos/FileForks.h"
#include "macos/FontFaces.h"
#include "macos/FontFile.h"

#include "support/pzHeapInUse.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using pztest::heapInUse;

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

using Table = RecentlyUsedMap<std::string, int>;

// The keys from the least to the most recently used.
std::string keysOf(const Table& table) {
    std::string keys;
    for (const auto& [key, value] : table)
        keys += key;
    return keys;
}

// Names of one length, so that one leaving and one coming take the same bytes.
std::string nameOf(const char* prefix, int number) {
    const std::string digits = std::to_string(number);
    return prefix + std::string(digits.size() < 6 ? 6 - digits.size() : 0, '0') + digits;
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

TEST(RecentlyUsedMap, TheLeastRecentlyUsedKeyLeavesFirst) {
    struct Step {
        char action;   // '+' puts the key with the value, '?' finds it
        char key;
        int value;
    };
    const struct {
        const char* what;
        std::vector<Step> steps;
        const char* keys;
    } cases[] = {
        {"puts past the bound", {{'+', 'a', 1}, {'+', 'b', 2}, {'+', 'c', 3}, {'+', 'd', 4}}, "bcd"},
        {"a key found stays", {{'+', 'a', 1}, {'+', 'b', 2}, {'+', 'c', 3}, {'?', 'a', 0}, {'+', 'd', 4}}, "cad"},
        {"a key put again stays", {{'+', 'a', 1}, {'+', 'b', 2}, {'+', 'c', 3}, {'+', 'a', 9}, {'+', 'd', 4}}, "cad"},
        {"a key not there changes nothing",
         {{'+', 'a', 1}, {'+', 'b', 2}, {'+', 'c', 3}, {'?', 'z', 0}, {'+', 'd', 4}}, "bcd"},
        {"within the bound", {{'+', 'a', 1}, {'+', 'b', 2}, {'?', 'a', 0}}, "ba"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Table table(3);
        for (const Step& step : c.steps) {
            if (step.action == '+')
                table.put(std::string(1, step.key), step.value);
            else
                table.find(std::string(1, step.key));
        }
        EXPECT_EQ(keysOf(table), c.keys);
        EXPECT_LE(table.size(), table.bound());
    }
    Table table(3);
    table.put("a", 1);
    table.put("a", 9);
    ASSERT_NE(table.find("a"), nullptr);
    EXPECT_EQ(*table.find("a"), 9);
    EXPECT_EQ(table.size(), 1u);
}

// Many more keys than the bound: the last ones stay with their values, and so does a key that
// is used all along; a table moved elsewhere goes on working.
TEST(RecentlyUsedMap, AFloodOfKeysKeepsTheBoundAndTheMostRecent) {
    constexpr int kBound = 4096;
    constexpr int kKeys = 3 * kBound;
    Table flooded(kBound);
    flooded.put("used all along", -1);
    for (int i = 0; i < kKeys; ++i) {
        flooded.put(nameOf("k", i), i);
        if (i % 1000 == 0) {
            ASSERT_NE(flooded.find("used all along"), nullptr) << i;
        }
    }
    Table table = std::move(flooded);
    EXPECT_EQ(table.size(), std::size_t{kBound});
    EXPECT_EQ(table.find(nameOf("k", 0)), nullptr);
    EXPECT_EQ(table.find(nameOf("k", kKeys - kBound - 1)), nullptr);
    for (const int i : {kKeys - kBound + 1, kKeys - 2, kKeys - 1}) {
        ASSERT_NE(table.find(nameOf("k", i)), nullptr) << i;
        EXPECT_EQ(*table.find(nameOf("k", i)), i);
    }
    EXPECT_NE(table.find("used all along"), nullptr);
    table.put("one more", 0);
    EXPECT_EQ(table.size(), std::size_t{kBound});
    EXPECT_EQ(std::prev(table.end())->first, "one more");
}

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

// Scripts may name families without end: the names that no installed family answers are kept
// up to the bound, and every name, kept or not, answers as it did.
TEST(FontManagerNames, NamesOfNoFamilyAreKeptUpToTheBoundAndAnswerAsBefore) {
    const std::optional<FMFontFamily> installed = fontFamilyNumberOfName("DejaVu Sans");
    ASSERT_TRUE(installed.has_value());
    const int names = static_cast<int>(kMostFontAnswersKept) + 500;
    for (int i = 0; i < names; ++i)
        ASSERT_FALSE(fontFamilyNumberOfName(nameOf("Qv No Family ", i)).has_value()) << i;
    EXPECT_EQ(GetFontStandInMissingNamesKept(), kMostFontAnswersKept);
    for (const int i : {0, names / 2, names - 1})
        EXPECT_FALSE(fontFamilyNumberOfName(nameOf("Qv No Family ", i)).has_value()) << i;
    EXPECT_EQ(fontFamilyNumberOfName("DejaVu Sans"), installed);
    EXPECT_EQ(fontFamilyNumberOfName("dejavu sans"), installed);
    // A name longer than any family's is asked each time, not kept.
    EXPECT_FALSE(fontFamilyNumberOfName(std::string(kLongestFontQuestionKept + 1, 'q')).has_value());
    EXPECT_LE(GetFontStandInMissingNamesKept(), kMostFontAnswersKept);
}

// Once the tables are full, asking for yet more names that no family answers takes nothing more
// from the heap: neither the names kept as missing nor the answers kept for the next process.
TEST(FontManagerNames, MoreNamesOfNoFamilyLeaveTheHeapAsItWas) {
    const int fill = static_cast<int>(kMostFontAnswersKept) + 100;
    const double perName = heapGrowthPerCall(fill, 3000, [](int i) {
        ASSERT_FALSE(fontFamilyNumberOfName(nameOf("Qv Heap Family ", i)).has_value());
    });
    RecordProperty("heapBytesPerName", std::to_string(perName));
    EXPECT_LT(perName, 1.0);
}

// The faces a text stand-in keeps stay within their number, the least recently used leaving
// first; a face that left opens again when asked for, one that does not open is asked once while
// its file stays as it is, and an answer whose file has changed under its name since (written,
// cut, replaced by another file) is asked again: a face that no longer opens is kept no more.
TEST(KeptFontFaces, AtMostTheBoundAreKeptAndAnAnswerWhoseFileChangedIsAskedAgain) {
    struct Face {
        std::shared_ptr<FontFileFace> file;
    };
    namespace fs = std::filesystem;
    const fs::path dir = pztest::scratchDir("kept-font-faces");
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    const std::string font = pztest::readText(dejavu + "DejaVuSansMono.ttf");
    const std::string other = "/usr/share/fonts/truetype/liberation2/LiberationSerif-Regular.ttf";
    const std::string files[] = {dejavu + "DejaVuSans.ttf", dejavu + "DejaVuSerif.ttf",
                                 (dir / "copy.ttf").string(), dejavu + "no-such-face.ttf"};
    fs::copy_file(dejavu + "DejaVuSansMono.ttf", files[2]);
    // An hour back, so that each write below changes the file whatever the clock's tick.
    fs::last_write_time(files[2], fs::last_write_time(files[2]) - std::chrono::hours(1));
    const struct {
        char action;          // '?' asks for the file's face, '>' writes the font's first bytes over
                              // the file, 'R' renames another font over it
        int file;             // index into files
        std::size_t cut;      // '>': how many of the font's bytes are written
        bool opened;          // '?': whether asking opened it
        const char* family;   // '?': the family of the face answered; null: none
    } steps[] = {
        {'?', 0, 0, true, "DejaVu Sans"},       {'?', 1, 0, true, "DejaVu Serif"},
        {'?', 0, 0, false, "DejaVu Sans"},
        {'?', 2, 0, true, "DejaVu Sans Mono"},  // 1 leaves
        {'?', 1, 0, true, "DejaVu Serif"},      // 0 leaves
        {'?', 2, 0, false, "DejaVu Sans Mono"},
        {'>', 2, font.size(), false, nullptr},
        {'?', 2, 0, true, "DejaVu Sans Mono"},  // written again: opened again
        {'?', 2, 0, false, "DejaVu Sans Mono"},
        {'>', 2, 20000, false, nullptr},
        {'?', 2, 0, true, nullptr},             // cut short: tried, and no face is kept
        {'?', 2, 0, false, nullptr},            // not tried again for the same file
        {'>', 2, font.size(), false, nullptr},
        {'?', 2, 0, true, "DejaVu Sans Mono"},  // whole again
        {'R', 2, 0, false, nullptr},
        {'?', 2, 0, true, "Liberation Serif"},  // another file under the name
        {'?', 3, 0, true, nullptr},             // 1 leaves
        {'?', 3, 0, false, nullptr},            // a face that does not open is not opened again
        {'?', 2, 0, false, "Liberation Serif"},
        {'?', 1, 0, true, "DejaVu Serif"},
    };
    KeptFontFaces<int, Face> faces(2);
    std::string done;
    for (const auto& step : steps) {
        SCOPED_TRACE(std::string(1, step.action) + std::to_string(step.file) + " after " + done);
        done += std::string(1, step.action) + std::to_string(step.file) + " ";
        StartRequest(); // each step a request of its own, which looks at the files again
        if (step.action == '>') {
            std::ofstream(files[step.file], std::ios::binary | std::ios::trunc) << font.substr(0, step.cut);
            continue;
        }
        if (step.action == 'R') {
            const fs::path renamed = dir / "renamed.ttf";
            fs::copy_file(other, renamed, fs::copy_options::overwrite_existing);
            fs::rename(renamed, files[step.file]);
            continue;
        }
        bool opened = false;
        Face* face = faces.face(step.file, [&] {
            opened = true;
            std::shared_ptr<FontFileFace> file = FontFileFace::open(files[step.file], 0);
            return file == nullptr ? nullptr : std::make_unique<Face>(Face{file});
        });
        EXPECT_EQ(opened, step.opened);
        ASSERT_EQ(face != nullptr, step.family != nullptr);
        if (face != nullptr) {
            EXPECT_STREQ(face->file->face()->family_name, step.family);
        }
        EXPECT_LE(faces.size(), 2u);
    }
}

// A face that did not open for a reason that may pass by itself (no descriptor or memory to be
// had) is asked again at its very next use, where one whose file does not read waits for the file
// to change.
TEST(KeptFontFaces, AFaceThatFoundNoDescriptorIsAskedAgainAtItsNextUse) {
    struct Face {
        std::shared_ptr<FontFileFace> file;
    };
    KeptFontFaces<int, Face> faces(2);
    for (const bool passing : {true, false}) {
        SCOPED_TRACE(passing ? "no descriptor to be had" : "a file that does not read");
        int asked = 0;
        const std::string file = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
        const auto open = [&] {
            ++asked;
            FontFileLooks::note(file, FileVersionAt(file), passing);   // the file as it stands
            return std::unique_ptr<Face>();
        };
        EXPECT_EQ(faces.face(passing ? 1 : 2, open), nullptr);
        EXPECT_EQ(faces.face(passing ? 1 : 2, open), nullptr);
        EXPECT_EQ(asked, passing ? 2 : 1);
    }
}

// Once the font list changes (a font installed or removed, here one the process adds), every kept
// answer is asked again, faces that opened and faces that did not alike: the family a name stands
// for, or the face fontconfig matches, may be another now.
TEST(KeptFontFaces, EveryAnswerIsAskedAgainOnceTheFontListChanges) {
    struct Face {
        std::shared_ptr<FontFileFace> file;
    };
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/";
    const std::string files[] = {dejavu + "DejaVuSans.ttf", dejavu + "no-such-face.ttf"};
    KeptFontFaces<int, Face> faces(2);
    int asked[2] = {};
    const auto ask = [&](int key) {
        return faces.face(key, [&] {
            ++asked[key];
            std::shared_ptr<FontFileFace> file = FontFileFace::open(files[key], 0);
            return file == nullptr ? nullptr : std::make_unique<Face>(Face{file});
        });
    };
    for (int round = 0; round < 2; ++round) {
        EXPECT_NE(ask(0), nullptr);
        EXPECT_EQ(ask(1), nullptr);
    }
    EXPECT_EQ(asked[0], 1);
    EXPECT_EQ(asked[1], 1);
    ASSERT_TRUE(AddFontFileToConfiguration(dejavu + "DejaVuSansMono.ttf"));
    for (int round = 0; round < 2; ++round) {
        EXPECT_NE(ask(0), nullptr);
        EXPECT_EQ(ask(1), nullptr);
    }
    EXPECT_EQ(asked[0], 2);
    EXPECT_EQ(asked[1], 2);
}
