/*
 * Covers the file sink from choosing a name to putting the bytes on disk. A sink gets a name in
 * "/" form and a flag; prepareFileName settles what an existing file means, and a write call then
 * replaces the whole content in one step. With a pzSavedFiles attached, the write only lays the
 * file aside, and commit gives all waiting files their names together. Errors stay on the sink as
 * a code and a location, which codeOf and locationOf read for the tests.
 */
#include "io/mac/pzWriteFileMAC.h"
#include "io/pzFile.h"
#include "io/pzImageOLD.h"
#include "io/pzSavedFiles.h"
#include "base/pzStreamString.h"
#include "errors/pzError.h"
#include "pzIoTestPaths.h"

#include "macos/FileForks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

using pziotest::internalPath;
using pziotest::readFile;
using pziotest::writeFile;

namespace {

// getError is null on a sink without an error. Empty text in its place lets a comparison fail with
// a readable message instead of crashing the test.
std::wstring locationOf(const pzWriteFileMAC& sink) {
    return sink.getError() != nullptr ? sink.getError()->getLocation() : L"";
}

// Zero stands for "no error", so a table of cases can list success beside the error codes.
std::int16_t codeOf(const pzWriteFileMAC& sink) {
    return sink.getError() != nullptr ? sink.getError()->getErrorCode() : 0;
}

// The sink's own getFileName is compared in the platform's form, so expected names go through the
// same conversion. The base class's getFileName, called with its qualifier, is compared in the "/"
// form.
std::wstring platformOf(const std::filesystem::path& path) {
    return pzFile::toPlatformPath(internalPath(path));
}

// Lifts the injected save failure whatever the test's outcome.
struct SaveFailure {
    // The injected result is set through a free function and is not tied to any sink. It stays in
    // force until set back, so without the destructor later saves in the same process would fail
    // as well.
    explicit SaveFailure(OSErr result) { FSSetSaveFailureForTesting(result); }
    ~SaveFailure() { FSSetSaveFailureForTesting(noErr); }
};

} // namespace

TEST(WriteFileNaming, TheNextFreeNumberIsUsedOnlyWhenTheFileExists) {
    const auto dir = pztest::scratchDir("numbering");
    // Built without a flag, the sink numbers its names, just as with kAddCounter.
    pzWriteFileMAC sink;
    sink.setFileName(internalPath(dir / "pie.png"));
    sink.prepareFileName();
    EXPECT_FALSE(sink.isError());
    EXPECT_EQ(sink.pzWriteFile::getFileName(), internalPath(dir / "pie.png"));   // unchanged, "/" form

    writeFile(dir / "pie.png", "x");
    writeFile(dir / "pie-1.png", "x");
    // A second call looks at the folder again. Now pie.png and pie-1.png are both taken, so the
    // count goes on to 2, and the number is put before the extension.
    sink.prepareFileName();
    EXPECT_FALSE(sink.isError());
    EXPECT_EQ(sink.getFileName(), platformOf(dir / "pie-2.png"));
}

TEST(WriteFileNaming, ADotInAFolderNameIsNeverTakenForTheExtension) {
    const auto dir = pztest::scratchDir("dotted");
    std::filesystem::create_directories(dir / "Year.2009");
    // The file has no extension, but its folder has a dot. The number must go at the end of the
    // path, giving "chart-1", and not in front of ".2009", which would point to another folder.
    writeFile(dir / "Year.2009" / "chart", "x");
    pzWriteFileMAC sink(internalPath(dir / "Year.2009" / "chart"), pzWriteFile::kAddCounter, pzImageOLD::kTXT);
    sink.prepareFileName();
    ASSERT_FALSE(sink.isError());
    EXPECT_EQ(sink.getFileName(), platformOf(dir / "Year.2009" / "chart-1"));
    // The name that was checked is the name that is written.
    sink.writeString(std::wstring(L"data"));
    ASSERT_FALSE(sink.isError());
    EXPECT_EQ(readFile(dir / "Year.2009" / "chart-1"), "data");
    EXPECT_EQ(readFile(dir / "Year.2009" / "chart"), "x");
}

TEST(WriteFileNaming, NamesUpTo1024CharactersPassTheLengthCheck) {
    for (const std::size_t length : {std::size_t{1024}, std::size_t{1025}}) {
        SCOPED_TRACE(length);
        std::wstring name = L"Disk/tmp/";
        // The limit counts the whole path, volume included: "Disk/tmp/" has 9 characters, so 1015
        // letters make 1024, the longest name accepted. Nothing is written here.
        name.append(length - name.size(), L'a');
        pzWriteFileMAC sink(name, pzWriteFile::kAddCounter, pzImageOLD::kPNG);
        sink.prepareFileName();
        if (length == 1024) {
            EXPECT_FALSE(sink.isError());
        } else {
            EXPECT_EQ(codeOf(sink), pzError::kFileNameError);
            EXPECT_EQ(locationOf(sink), L"pzWriteFileMAC/prepareFileName/2");
        }
    }
}

TEST(WriteFileNaming, FlagsDecideWhatAnExistingFileMeans) {
    const auto dir = pztest::scratchDir("flags");
    writeFile(dir / "a.txt", "old");
    const std::wstring name = internalPath(dir / "a.txt");
    struct Case {
        std::int16_t flag;
        std::int16_t code;
    };
    // An existing file is an error only under kThrowError. kReplace and kAppend pass with the name
    // as it was.
    const Case cases[] = {
        {pzWriteFile::kThrowError, pzError::kFileExistError},
        {pzWriteFile::kReplace, 0},
        {pzWriteFile::kAppend, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flag);
        pzWriteFileMAC sink(name, c.flag, pzImageOLD::kTXT);
        sink.prepareFileName();
        EXPECT_EQ(codeOf(sink), c.code);
        if (c.code != 0) {
            EXPECT_EQ(locationOf(sink), L"pzWriteFileMAC/prepareFileName/3");
        }
        // The name stays as given in each case, even when it was refused, so no flag in this table
        // leads to a numbered name.
        EXPECT_EQ(sink.pzWriteFile::getFileName(), name);
    }
    // kThrowError objects to an existing file, not to the flag's use as such: a free name passes.
    pzWriteFileMAC missing(internalPath(dir / "b.txt"), pzWriteFile::kThrowError, pzImageOLD::kTXT);
    missing.prepareFileName();
    EXPECT_FALSE(missing.isError());
}

TEST(WriteFileNaming, TheScriptsNameCheckAnswersThePlatformResult) {
    const auto dir = pztest::scratchDir("verify");
    writeFile(dir / "here.png", "x");
    // The answer is a platform result, not a yes or no. Zero means the file exists, -43 that the
    // name is new in an existing folder, and dirNFErr that the folder itself is not there.
    EXPECT_EQ(pzWriteFileMAC::verifyFileName(internalPath(dir / "here.png")), 0);
    EXPECT_EQ(pzWriteFileMAC::verifyFileName(internalPath(dir / "new.png")), -43);
    EXPECT_EQ(pzWriteFileMAC::verifyFileName(internalPath(dir / "no-such-folder" / "new.png")), dirNFErr);
    // Never the shorter name the file system would read up to a U+0000.
    EXPECT_EQ(pzWriteFileMAC::verifyFileName(internalPath(dir / "here.png") + std::wstring(1, L'\0') + L"x"),
              bdNamErr);
}

TEST(WriteFileCodes, TypeAndCreatorCodes) {
    // Four characters are packed into 32 bits with the first in the highest byte: '8' is 0x38, 'B'
    // 0x42, 'I' 0x49 and 'M' 0x4D. Longer text is cut after the fourth character; text that is too
    // short gives the unknown code.
    EXPECT_EQ(pzWriteFileMAC::stringToOSType(L"8BIM"), 0x3842494DU);
    EXPECT_EQ(pzWriteFileMAC::stringToOSType(L"ab"), 0x3F3F3F3FU);   // "????"
    EXPECT_EQ(pzWriteFileMAC::stringToOSType(L"TEXTual"), 0x54455854U);

    pzWriteFileMAC sink;
    EXPECT_EQ(sink.getFileType(), 0x3F3F3F3FU);
    EXPECT_EQ(sink.getFileCreator(), 0x3F3F3F3FU);
    // Takes a format id and turns it into a type code. Creator and format id keep their values, so
    // a caller who wants them changed has to set them separately.
    sink.setFileType(pzImageOLD::kPNG);
    EXPECT_EQ(sink.getFileType(), 0x504E4766U);   // "PNGf"
    EXPECT_EQ(sink.getFileCreator(), 0x3F3F3F3FU);
    EXPECT_EQ(sink.getFormatID(), pzImageOLD::kUnknown);   // the format id is set apart
    EXPECT_EQ(sink.getTargetID(), pzExternal::kFile);
}

TEST(WriteFileCodes, JpegQualityMapsToTheExportersScale) {
    const pzWriteFileMAC sink;
    // Quality falls into bands of 20, each with its upper bound included: 20 gives 0, 21 to 40
    // give 256, 41 to 60 give 512, 61 to 80 give 768, and 81 upwards 1023. So 50 becomes 512. Of
    // the negative values, -1 alone has a meaning, lossless, and maps to 1024; -7 is treated like
    // 0.
    const std::pair<std::int16_t, std::int16_t> cases[] = {
        {50, 512}, {20, 0}, {21, 256}, {80, 768}, {81, 1023}, {100, 1023}, {-1, 1024}, {-7, 0}, {0, 0}, {40, 256},
        {41, 512}, {60, 512}, {61, 768}};
    for (const auto& [quality, codec] : cases) {
        SCOPED_TRACE(quality);
        EXPECT_EQ(sink.compressionQualityToCodecQ(quality), codec);
    }
}

TEST(WriteFileText, WideTextIsWrittenAsUtf8AndEachWriteReplacesTheWholeFile) {
    const auto dir = pztest::scratchDir("text");
    pzWriteFileMAC sink(internalPath(dir / "t.txt"), pzWriteFile::kAddCounter, pzImageOLD::kTXT);
    sink.prepareFileName();
    sink.open();
    EXPECT_TRUE(sink.getIsOpen());
    // One, two and three bytes in UTF-8 for the three characters, 6 in all.
    sink.writeString(std::wstring(L"A\u00E9\u20AC"));
    ASSERT_FALSE(sink.isError());
    EXPECT_EQ(readFile(dir / "t.txt"), "A\xC3\xA9\xE2\x82\xAC");
    sink.writeString(std::wstring(L"x\ry"));   // line ends as they are
    ASSERT_FALSE(sink.isError());
    EXPECT_EQ(readFile(dir / "t.txt"), "x\ry");
    sink.writeString(L'z');
    EXPECT_EQ(readFile(dir / "t.txt"), "z");
    // A narrow string is written byte for byte. 0xFF cannot occur in UTF-8, so a conversion on the
    // way would show up here.
    sink.writeString(std::string("\x01\xFF"));
    EXPECT_EQ(readFile(dir / "t.txt"), "\x01\xFF");
    sink.close();
    EXPECT_FALSE(sink.getIsOpen());

    Trelvin::pzStreamString stream;
    stream << "12 34";
    pzWriteFileMAC streamSink(internalPath(dir / "s.pdf"), pzWriteFile::kReplace, pzImageOLD::kPDF);
    // Neither prepareFileName nor open comes before this write: a sink can write straight to the
    // name it was given, and open is not a condition for writing.
    streamSink.writeStream(stream);
    ASSERT_FALSE(streamSink.isError());
    EXPECT_EQ(readFile(dir / "s.pdf"), "12 34");
}

TEST(WriteFileText, AFailedWriteLeavesTheFormerFileWholeAndReplaceWorksOnlyOnSuccess) {
    const auto dir = pztest::scratchDir("atomic");
    writeFile(dir / "keep.txt", "former");
    pzWriteFileMAC sink(internalPath(dir / "keep.txt"), pzWriteFile::kReplace, pzImageOLD::kTXT);
    sink.prepareFileName();
    {
        // The inner block limits the injected disk-full result to this one write, so the retry
        // below meets a working file system.
        const SaveFailure full(dskFulErr);
        sink.writeString(std::wstring(L"new content"));
    }
    EXPECT_EQ(codeOf(sink), pzError::kFileWriteError);
    EXPECT_EQ(locationOf(sink), L"pzWriteFileMAC/writeString/5");
    EXPECT_EQ(readFile(dir / "keep.txt"), "former");
    // Clears the recorded error so that the check after the retry speaks for the retry alone.
    sink.resetError();
    sink.writeString(std::wstring(L"new content"));
    EXPECT_FALSE(sink.isError());
    EXPECT_EQ(readFile(dir / "keep.txt"), "new content");
    // Nothing but the target is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), std::filesystem::directory_iterator()), 1);
}

TEST(WriteFileText, ANumberedOrProtectedNameIsNeverReplacedByTheWrite) {
    const auto dir = pztest::scratchDir("exclusive");
    pzWriteFileMAC sink(internalPath(dir / "c.txt"), pzWriteFile::kThrowError, pzImageOLD::kTXT);
    sink.prepareFileName();
    ASSERT_FALSE(sink.isError());
    // The name was free when prepareFileName looked, so that check cannot help here. The write has
    // to refuse an existing file itself, or it would destroy what another program put there in the
    // meantime.
    writeFile(dir / "c.txt", "someone else's");   // appears between the check and the write
    sink.writeString(std::wstring(L"mine"));
    EXPECT_EQ(codeOf(sink), pzError::kFileExistError);
    EXPECT_EQ(readFile(dir / "c.txt"), "someone else's");
}

TEST(WriteFileText, AMissingFolderIsNeverCreated) {
    const auto dir = pztest::scratchDir("nofolder");
    // Even kReplace, the most permissive flag towards an existing file, gives no leave to create
    // folders: the write fails and the path stays absent.
    pzWriteFileMAC sink(internalPath(dir / "missing" / "a.txt"), pzWriteFile::kReplace, pzImageOLD::kTXT);
    sink.writeString(std::wstring(L"x"));
    EXPECT_EQ(codeOf(sink), pzError::kFileWriteError);
    EXPECT_FALSE(std::filesystem::exists(dir / "missing"));
}

// The sinks of one request: each file waits beside its place until the request's files take their
// names together. A numbered name passes over the names the request's earlier files are to take,
// however the path spells their folder, and a protected name one of them holds is refused as a
// file there would be.
TEST(WriteFileSaves, ARequestsFilesTakeTheirNamesTogetherAndTheNamesTheyHoldCountAsTaken) {
    namespace fs = std::filesystem;
    const auto dir = pztest::scratchDir("saves");
    fs::create_directories(dir / "sub");
    writeFile(dir / "old.txt", "former");
    struct Case {
        fs::path name;
        std::int16_t flag;
        const char* savedAs;   // null: refused
    };
    // The first sink holds q.txt. The second reaches the same folder by way of "sub/..", so it has
    // to see that name as taken and gets q-1.txt; the third then gets q-2.txt. The fourth asks for
    // q-1.txt under kThrowError and is refused, although no such file is on disk yet. The last
    // replaces a file that does exist.
    const Case cases[] = {
        {dir / "q.txt", pzWriteFile::kAddCounter, "q.txt"},
        {dir / "sub" / ".." / "q.txt", pzWriteFile::kAddCounter, "q-1.txt"},
        {dir / "q.txt", pzWriteFile::kAddCounter, "q-2.txt"},
        {dir / "q-1.txt", pzWriteFile::kThrowError, nullptr},
        {dir / "old.txt", pzWriteFile::kReplace, "old.txt"},
    };
    pzSavedFiles saves;
    std::vector<std::unique_ptr<pzWriteFileMAC>> sinks;   // they outlive the commit
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzWriteFileMAC& sink = *sinks.emplace_back(
            std::make_unique<pzWriteFileMAC>(internalPath(c.name), c.flag, pzImageOLD::kTXT));
        // Has to come before prepareFileName, which needs the names already held, and before the
        // write, which would otherwise go to its final place at once.
        sink.setSavedFiles(&saves);
        sink.prepareFileName();
        if (c.savedAs == nullptr) {
            EXPECT_EQ(codeOf(sink), pzError::kFileExistError);
            continue;
        }
        ASSERT_FALSE(sink.isError());
        // Each file contains the name it should end up with, so the loop at the end also catches
        // two files that were swapped.
        sink.writeString(std::string(c.savedAs));
        ASSERT_FALSE(sink.isError());
    }
    // Before the commit the folder looks untouched to a reader: the old content is still there and
    // no new name has appeared.
    EXPECT_EQ(readFile(dir / "old.txt"), "former");
    EXPECT_FALSE(fs::exists(dir / "q.txt"));
    // Null means that no sink failed to get its name.
    EXPECT_EQ(saves.commit(), nullptr);
    // The exact listing also proves that the files laid aside are gone after the commit.
    EXPECT_EQ(pztest::namesIn(dir), (std::set<std::string>{"old.txt", "q-1.txt", "q-2.txt", "q.txt", "sub"}));
    for (const char* name : {"old.txt", "q-1.txt", "q-2.txt", "q.txt"})
        EXPECT_EQ(readFile(dir / name), name);
}

// A file that cannot take its name gives its sink the write's error, and no file of the request
// changes.
TEST(WriteFileSaves, AFileThatCannotTakeItsNameFailsItsSinkAndChangesNoFile) {
    namespace fs = std::filesystem;
    const auto dir = pztest::scratchDir("saves-refused");
    writeFile(dir / "a.txt", "former");
    pzSavedFiles saves;
    pzWriteFileMAC first(internalPath(dir / "a.txt"), pzWriteFile::kReplace, pzImageOLD::kTXT);
    pzWriteFileMAC blocked(internalPath(dir / "b.txt"), pzWriteFile::kReplace, pzImageOLD::kTXT);
    for (pzWriteFileMAC* sink : {&first, &blocked}) {
        sink->setSavedFiles(&saves);
        sink->prepareFileName();
        sink->writeString(std::string("new"));
        ASSERT_FALSE(sink->isError());
    }
    // A file cannot take the place of a folder, so this makes the commit fail after both writes
    // have succeeded.
    fs::create_directory(dir / "b.txt");   // comes between the write and the commit
    // The result points to the sink that failed, and the error is recorded on that same sink, so
    // sinks have to be alive when commit runs.
    EXPECT_EQ(saves.commit(), &blocked);
    EXPECT_EQ(codeOf(blocked), pzError::kFileWriteError);
    EXPECT_EQ(blocked.getError()->getErrorMessage(1, L"01"), L"File write error. (-36)\n");
    EXPECT_FALSE(first.isError());
    // The first file could have been replaced without trouble, yet it keeps its former content:
    // one failure holds back the whole group.
    EXPECT_EQ(readFile(dir / "a.txt"), "former");
    EXPECT_EQ(pztest::namesIn(dir), (std::set<std::string>{"a.txt", "b.txt"}));
}
