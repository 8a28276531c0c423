/*
 * Checks the reading side: splitting and testing paths, picking a format from the file name, and
 * reading text through pzReadFileMAC. The text tests share the TextFile fixture, which writes its
 * bytes to a scratch file and hands back an opened source. Counting and line reading then work
 * from the source's file position, so the order of calls within a test matters. Failures are
 * recorded in the source as a code and a location, and the tests look them up there.
 */
#include "io/mac/pzReadFileMAC.h"
#include "io/pzFile.h"
#include "io/pzImageOLD.h"
#include "errors/pzError.h"
#include "pzIoTestPaths.h"

#include <gtest/gtest.h>

#include <string>

using pziotest::internalPath;
using pziotest::writeFile;

// The volume is the text before the first slash. A bare file name and a path that starts with a
// slash both have none, which gives an empty name.
TEST(FilePaths, VolumeNamesAndFlags) {
    EXPECT_EQ(pzFile::getVolumeName(L"Disk/Folder/a.png"), L"Disk");
    EXPECT_EQ(pzFile::getVolumeName(L"a.png"), L"");
    EXPECT_EQ(pzFile::getVolumeName(L"/Folder/a.png"), L"");
    // The flag compares two volume names exactly: "disk" and "Disk" differ in case and so do not
    // match.
    const std::pair<const wchar_t*, std::int16_t> cases[] = {
        {L"Disk/x.png", pzFile::kVolumeIdentical}, {L"Other/x.png", pzFile::kVolumeUndefined},
        {L"x.png", pzFile::kVolumeUndefined}, {L"disk/x.png", pzFile::kVolumeUndefined}};
    for (const auto& [path, flag] : cases) {
        SCOPED_TRACE(testing::Message() << std::string(path, path + std::wcslen(path)));
        EXPECT_EQ(pzFile::getVolumeFlag(path, L"Disk/Folder"), flag);
    }
    EXPECT_EQ(pzFile::getVolumeFlag(L"Disk/x.png", L"Folder"), pzFile::kVolumeUndefined);
}

TEST(FilePaths, ExistenceOfFilesNotFoldersAndUnencodablePaths) {
    const auto dir = pztest::scratchDir("exists");
    writeFile(dir / "here.txt", "x");
    EXPECT_TRUE(pzFile::doesFileExist(internalPath(dir / "here.txt")));
    EXPECT_FALSE(pzFile::doesFileExist(internalPath(dir / "gone.txt")));
    // A lone high surrogate has no valid encoding, so this path cannot name a file. The answer has
    // to be false, not that of "here.txt" with the odd character dropped.
    EXPECT_FALSE(pzFile::doesFileExist(internalPath(dir / "here.txt") + wchar_t(0xD800)));
}

// Case is ignored, and only the text after the last dot counts: "picture.png.bak" is judged by
// "bak" and stays unknown.
TEST(FileSource, TheFormatFollowsTheExtensionOfTheWholePath) {
    const std::pair<const wchar_t*, std::int16_t> cases[] = {
        {L"Disk/Data/Sales.TXT", pzImageOLD::kTXT}, {L"chart.Jpeg", pzImageOLD::kJPG},
        {L"noext", pzImageOLD::kUnknown},           {L"picture.png.bak", pzImageOLD::kUnknown},
        {L"Disk/Data.old/sales", pzImageOLD::kUnknown}, {L"a.tiff", pzImageOLD::kTIF},
        {L"a.pict", pzImageOLD::kPCT},              {L"a.pdf", pzImageOLD::kPDF}};
    for (const auto& [path, format] : cases) {
        pzReadFileMAC source;
        source.setInfo(path);
        EXPECT_EQ(source.getFormatID(), format) << std::wstring(path).size();
    }
    // The last dot is sought in the entire path, folders included. For a file without an extension
    // in a dotted folder this gives "old/sales", which matches no format, hence kUnknown in the
    // table above.
    EXPECT_EQ(pzReadFile::extractExtension(L"Disk/Data.old/sales"), L"old/sales");
    // A format passed to the constructor wins over the extension, so a .png path can be read as
    // text. The path itself comes back with colons as separators.
    const pzReadFileMAC fixed(L"Disk/x.png", pzImageOLD::kTXT);
    EXPECT_EQ(fixed.getFormatID(), pzImageOLD::kTXT);
    EXPECT_EQ(fixed.getInfo(), L"Disk:x.png");
    EXPECT_EQ(fixed.getSourceID(), pzExternal::kFile);
}

namespace {

// A text file source over the bytes, opened.
struct TextFile {
    explicit TextFile(const std::string& name, const std::string& bytes)
        : path(pztest::scratchDir("text-" + name) / "data.txt") {
        // The file has to exist before open is called. The constructor does not check the outcome
        // of open; a test that depends on it asks isError itself.
        writeFile(path, bytes);
        source = std::make_unique<pzReadFileMAC>(internalPath(path), pzImageOLD::kTXT);
        source->open();
    }
    std::filesystem::path path;
    std::unique_ptr<pzReadFileMAC> source;
};

} // namespace

TEST(FileSourceText, CountsLineFeedsAndTheMostTabsInOneLine) {
    struct Case {
        const char* name;
        std::string bytes;
        std::int32_t lineFeeds, tabsPerLine;
    };
    // In "ended" the lines hold one and two tabs, so the greatest number is 2. "unended" has one
    // line feed fewer, yet its last line still counts for the tabs.
    const Case cases[] = {
        {"ended", "1\t2\n3\t4\t5\n", 2, 2},
        {"unended", "1\t2\n3\t4\t5", 1, 2},
        {"empty", "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextFile file(c.name, c.bytes);
        ASSERT_FALSE(file.source->isError());
        // Both counts are meant to cover the whole file, so the position is put back to byte 0
        // before each.
        file.source->setFilePointer(0, false);
        EXPECT_EQ(file.source->count(L'\n'), c.lineFeeds);
        file.source->setFilePointer(0, false);
        EXPECT_EQ(file.source->count(L'\n', L'\t'), c.tabsPerLine);
        EXPECT_FALSE(file.source->isError());
    }
}

TEST(FileSourceText, LinesEndAtTheSeparatorWithWhiteSpaceDroppedAtBothEnds) {
    // The tab between a and b stays because only the ends are trimmed. The carriage return goes as
    // white space, so files with CR LF line ends need no separator of their own.
    TextFile file("lines", "  a\tb \r\nc");
    EXPECT_EQ(file.source->readLine(L'\n'), L"a\tb");
    EXPECT_EQ(file.source->readLine(L'\n'), L"c");
    // Past the end of the file the result is an empty string, the same as for an empty line, so a
    // caller cannot detect the end from the text alone.
    EXPECT_EQ(file.source->readLine(L'\n'), L"");

    TextFile empty("empty-line", "");
    EXPECT_EQ(empty.source->readLine(L'\n'), L"");
    EXPECT_FALSE(empty.source->isError());
}

TEST(FileSourceText, ALineSpansBlocksAndUtf8ComesBackAsCharacters) {
    std::string longLine(20000, 'x');
    // The second line is 5 bytes but 3 characters, since each accented letter takes two bytes in
    // UTF-8. The hex escape before the t ends there because t is not a hex digit.
    TextFile file("long", longLine + "\n\xC3\xA9t\xC3\xA9\n");
    EXPECT_EQ(file.source->readLine(L'\n').size(), 20000U);
    EXPECT_EQ(file.source->readLine(L'\n'), L"\u00E9t\u00E9");
}

TEST(FileSourceText, OpeningAMissingFileAndReadingAClosedOneFail) {
    pzReadFileMAC missing(internalPath(pztest::scratchDir("missing") / "none.txt"), pzImageOLD::kTXT);
    missing.open();
    ASSERT_TRUE(missing.isError());
    EXPECT_EQ(missing.getError()->getErrorCode(), pzError::kFileNotFound);
    EXPECT_EQ(missing.getError()->getLocation(), L"pzReadFileMAC/open/3");
    // A failed open leaves the source closed.
    EXPECT_FALSE(missing.getIsOpen());

    TextFile file("closed", "1\n2\n");
    file.source->close();
    // Zero is also a valid count, as for an empty file, so only isError tells the two cases apart.
    EXPECT_EQ(file.source->count(L'\n'), 0);
    ASSERT_TRUE(file.source->isError());
    EXPECT_EQ(file.source->getError()->getLocation(), L"pzReadFileMAC/count/2");
}
