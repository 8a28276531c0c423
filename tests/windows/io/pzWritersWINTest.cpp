// The Windows picture writers: numbered file names under the file flag, texts and byte
// streams, enhanced metafiles as files, and pictures on the clipboard.
#include "windows/io/pzWriteClipboardWIN.h"
#include "windows/io/pzWriteFileWIN.h"

#include "base/pzStreamString.h"
#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzDrawingFormat.h"
#include "io/pzImageOLD.h"
#include "settings/pzUserSettings.h"
#include "windows/gdiplus/pzDeviceGDIPlus_OLD.h"

#include "support/pzTestTools.h"

#include "windows/gdi/WinGdi.h"
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/user/WinBase.h"
#include "windows/user/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

using namespace Gdiplus;
namespace fs = std::filesystem;

// Gives 0 for a writer without an error, so that success and failure can be compared in one
// expression and getError is asked only when there is an error.
std::int16_t codeOf(const pzExternal& e) { return e.isError() ? e.getError()->getErrorCode() : 0; }

// Reads in binary mode, so line ends arrive unchanged. A file that cannot be opened gives an empty
// string, the same as an empty file.
std::string contentOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. The temporary stream is destroyed at the end of the statement, so
// the bytes are on disk when the function returns.
void touch(const fs::path& path, const std::string& bytes = "old") { std::ofstream(path, std::ios::binary) << bytes; }

// The caller owns the returned handle and frees it with DeleteEnhMetaFile. The screen context
// serves only as the reference for the recording and is released as soon as the Metafile exists.
HENHMETAFILE greenMetafile(int w, int h, const wchar_t* description = nullptr) {
    HDC screen = GetDC(nullptr);
    Metafile recording(screen, RectF{0, 0, static_cast<REAL>(w), static_cast<REAL>(h)},
                       MetafileFrameUnitPixel, EmfTypeEmfPlusDual, description);
    ReleaseDC(nullptr, screen);
    {
        // The inner block ends the recording: the Graphics object must be gone before the handle
        // is taken, or the metafile would still be open.
        Graphics context(&recording);
        SolidBrush green(Color(255, 0, 160, 0));
        context.FillRectangle(&green, 0, 0, w, h);
    }
    return recording.GetHENHMETAFILE();
}

std::vector<unsigned char> bytesOf(HENHMETAFILE file) {
    // The first call, with no buffer, returns only the size; the second fills a buffer of just
    // that size.
    std::vector<unsigned char> bytes(GetEnhMetaFileBits(file, 0, nullptr));
    GetEnhMetaFileBits(file, static_cast<UINT>(bytes.size()), bytes.data());
    return bytes;
}

class WritersWINTest : public testing::Test {
protected:
    // The clipboard is shared by all tests of the program, so each one starts with it emptied.
    void SetUp() override {
        dir = pztest::scratchDir("windows-writers");
        user::host::ResetClipboard();
    }
    // The open check comes first, before anything is reset. The failure switches go back next, and
    // the clipboard is emptied before the blocks are counted, because the memory it holds would
    // otherwise count as leaked.
    void TearDown() override {
        EXPECT_FALSE(user::host::IsClipboardOpen());
        user::host::SetClipboardRefusesOpen(false);
        user::host::SetClipboardRefusesData(false);
        kernel::host::SetGlobalAllocFails(false);
        user::host::ResetClipboard();
        EXPECT_EQ(kernel::host::LiveGlobalBlocks(), 0u);
        fs::remove_all(dir);
    }
    // The internal form of a path in the scratch folder ("/" separators).
    std::wstring name(const std::string& file) const { return (dir / file).wstring(); }
    fs::path dir;
};

TEST_F(WritersWINTest, ExistingFilesGetTheLowestFreeCounterBeforeTheExtension) {
    // One case: the name asked for, the files made beforehand, and the name the writer must settle
    // on, all relative to the scratch folder.
    struct Case {
        const char* file;
        std::vector<const char*> existing;
        const char* expected;
    };
    // With out.png and out-1.png present, the counter passes 1 and stops at 2, giving out-2.png. A
    // name without an extension gets the counter at its end, and a name that is free stays as it
    // is.
    const Case cases[] = {
        {"out.png", {"out.png"}, "out-1.png"},
        {"out.png", {"out.png", "out-1.png"}, "out-2.png"},
        {"data", {"data"}, "data-1"},
        {"fresh.png", {}, "fresh.png"},
        {"v1.2/chart", {"v1.2/chart"}, "v1.2/chart-1"},   // a "." in a folder is no extension
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        fs::create_directories(dir / "v1.2");
        for (const char* existing : c.existing)
            touch(dir / existing);
        // Only the name is prepared and nothing is written, so the files made for the case are the
        // only ones that have to be removed after it.
        pzWriteFileWIN writer(name(c.file), pzWriteFile::kAddCounter, pzImageOLD::kPNG);
        writer.prepareFileName();
        EXPECT_EQ(codeOf(writer), 0);
        std::wstring expected = name(c.expected);
        // The writer keeps its name with backslashes, while the scratch path uses slashes, so the
        // expected name is converted before the comparison.
        std::replace(expected.begin(), expected.end(), L'/', L'\\');
        EXPECT_EQ(writer.getFileName(), expected);
        // Without this, the files of one case would raise the counter of a later one.
        for (const char* existing : c.existing)
            fs::remove(dir / existing);
    }
}

TEST_F(WritersWINTest, TheFileFlagDecidesWhatHappensToAnExistingFile) {
    touch(dir / "chart.png", "previous content");
    // Appending to an existing file is refused with the same error as kThrowError; only kReplace
    // accepts the file.
    const std::pair<std::int16_t, std::int16_t> cases[] = {{pzWriteFile::kReplace, 0},
                                                           {pzWriteFile::kThrowError, pzError::kFileExistError},
                                                           {pzWriteFile::kAppend, pzError::kFileExistError}};
    for (const auto& [flag, error] : cases) {
        SCOPED_TRACE(flag);
        pzWriteFileWIN writer(name("chart.png"), flag, pzImageOLD::kPNG);
        writer.prepareFileName();
        EXPECT_EQ(codeOf(writer), error);
        // The last 9 units are the length of chart.png: whatever the flag, no counter is added to
        // the name.
        EXPECT_EQ(writer.getFileName().substr(writer.getFileName().size() - 9), L"chart.png");
    }
    pzWriteFileWIN replacing(name("chart.png"), pzWriteFile::kReplace, pzImageOLD::kTXT);
    replacing.writeString(std::wstring(L"new"));
    // The old content is replaced only on closing, so the file must not be read before this.
    replacing.close();
    EXPECT_EQ(contentOf(dir / "chart.png"), "new");
    pzWriteFileWIN refusing(name("chart.png"), pzWriteFile::kThrowError, pzImageOLD::kTXT);
    // No prepareFileName comes before this, so the write itself has to find the existing file and
    // set the error.
    refusing.writeString(std::wstring(L"lost"));
    EXPECT_EQ(codeOf(refusing), pzError::kFileExistError);
    EXPECT_EQ(contentOf(dir / "chart.png"), "new");
}

TEST_F(WritersWINTest, NamesAreLimitedTo259Utf16Units) {
    const std::wstring folder = name("");
    // Pads the folder path with the fill character until it has the wanted number of UTF-16 units.
    // The fill has to be a one-unit character, or the length could step over the target; a folder
    // that is already longer would come back unpadded.
    const auto nameOfUnits = [&](std::size_t units, wchar_t fill) {
        std::wstring n = folder;
        while (pzWriteFileWIN::utf16Length(n) < units)
            n += fill;
        return n;
    };
    pzWriteFileWIN accepted(nameOfUnits(259, L'a'), pzWriteFile::kAddCounter, pzImageOLD::kPNG);
    accepted.prepareFileName();
    EXPECT_EQ(codeOf(accepted), 0);
    pzWriteFileWIN refused(nameOfUnits(260, L'a'), pzWriteFile::kAddCounter, pzImageOLD::kPNG);
    refused.prepareFileName();
    EXPECT_EQ(codeOf(refused), pzError::kFileNameError);
    // The static check gives the same verdict as prepareFileName at both sides of the limit, but
    // returns the code and needs no writer.
    EXPECT_EQ(pzWriteFileWIN::verifyFileName(nameOfUnits(259, L'a')), 0);
    EXPECT_EQ(pzWriteFileWIN::verifyFileName(nameOfUnits(260, L'a')), pzError::kFileNameError);
    // A character beyond U+FFFF is one position of the text but two UTF-16 units.
    std::wstring wide = nameOfUnits(257, L'a') + L"\U0001F600";
    // 257 units and a character of two make 259, the longest name allowed; the added b makes 260.
    // Counting wchar_t positions would give 258 and 259 and let the second name pass.
    EXPECT_EQ(pzWriteFileWIN::utf16Length(wide), 259u);
    EXPECT_EQ(pzWriteFileWIN::verifyFileName(wide + L"b"), pzError::kFileNameError);
}

// The file system would read a name only up to its U+0000: such a name is refused, never
// checked or written shortened.
TEST_F(WritersWINTest, ANameHoldingU0000IsRefused) {
    // The zero is added as a string of length 1, because a plain literal would end at it and the
    // name would never hold it.
    const std::wstring cut = name("a") + std::wstring(1, L'\0') + L"b.png";
    EXPECT_EQ(pzWriteFileWIN::verifyFileName(cut), pzError::kFileNameError);
    pzWriteFileWIN writer(cut, pzWriteFile::kReplace, pzImageOLD::kTXT);
    writer.prepareFileName();
    EXPECT_EQ(codeOf(writer), pzError::kFileNameError);
    // Writing and closing after the refusal must do nothing. The empty folder shows that neither
    // the shortened name a nor a file meant to become the target was made.
    writer.writeString(std::wstring(L"lost"));
    writer.close();
    EXPECT_TRUE(fs::is_empty(dir));
}

// The file is written beside its target and takes its name on closing: a link there is
// replaced, never followed, and a failure leaves what was there and nothing beside it.
TEST_F(WritersWINTest, TheFileTakesItsNameWholeOnClosing) {
    fs::create_directories(dir / "outside");
    touch(dir / "outside" / "kept.txt", "outside");
    fs::create_symlink(dir / "outside" / "kept.txt", dir / "link.txt");
    // If the writer opened the link itself, kept.txt outside would be overwritten. Replacing the
    // directory entry instead leaves the link's target with its old content.
    pzWriteFileWIN linked(name("link.txt"), pzWriteFile::kReplace, pzImageOLD::kTXT);
    linked.writeString(std::wstring(L"new"));
    EXPECT_EQ(contentOf(dir / "link.txt"), "outside");   // read through the link, not yet replaced
    linked.close();
    EXPECT_EQ(codeOf(linked), 0);
    EXPECT_FALSE(fs::is_symlink(dir / "link.txt"));
    EXPECT_EQ(contentOf(dir / "link.txt"), "new");
    EXPECT_EQ(contentOf(dir / "outside" / "kept.txt"), "outside");

    // A folder already has the wanted name and cannot be replaced by a file, so the write cannot
    // be completed even under kReplace.
    fs::create_directories(dir / "folder.txt");
    pzWriteFileWIN blocked(name("folder.txt"), pzWriteFile::kReplace, pzImageOLD::kTXT);
    blocked.writeString(std::wstring(L"new"));
    blocked.close();
    EXPECT_NE(codeOf(blocked), 0);
    EXPECT_TRUE(fs::is_directory(dir / "folder.txt"));
    // The full list of names is compared, so a temporary file left over from either writer would
    // make this fail.
    EXPECT_EQ(pztest::namesIn(dir), (std::set<std::string>{"folder.txt", "link.txt", "outside"}));
}

TEST_F(WritersWINTest, TextsAreWrittenAsUtf8AndNeverAsAFormat) {
    pzWriteFileWIN writer(L"", pzWriteFile::kReplace, pzImageOLD::kTXT);
    // A name set later is treated like one given to the constructor: its separators become
    // backslashes too.
    writer.setFileName(name("text.txt"));
    EXPECT_NE(writer.getFileName().find(L'\\'), std::wstring::npos);
    // An empty text does not open the file, so a writer that never gets any text leaves nothing
    // behind. The first text that is not empty opens it.
    writer.writeString(std::wstring());
    EXPECT_FALSE(writer.getIsOpen());
    EXPECT_FALSE(fs::exists(dir / "text.txt"));
    writer.writeString(std::wstring(L"50% \u0100"));
    // This percent sign and the next text together put %s into the file, and the text before holds
    // a percent sign of its own. Used as a format, any of them could change or read arguments that
    // are not there. U+0100 becomes the two bytes C4 80.
    writer.writeString(L'%');
    writer.writeString(L"s\n");
    writer.close();
    EXPECT_EQ(codeOf(writer), 0);
    EXPECT_EQ(contentOf(dir / "text.txt"), "50% \xC4\x80%s\n");
}

TEST_F(WritersWINTest, AByteStreamIsWrittenByteForByte) {
    Trelvin::pzStreamString stream;
    std::string document = "%PDF-1.4\n";
    // Every byte value occurs once here, among them zero and both line end characters, so a stop
    // at zero or a conversion of line ends would change the result.
    for (int i = 0; i < 256; ++i)
        document += static_cast<char>(i);
    stream.write(document.data(), static_cast<std::uint32_t>(document.size()));
    pzWriteFileWIN writer(name("doc.pdf"), pzWriteFile::kAddCounter, pzImageOLD::kPDF);
    writer.prepareFileName();
    writer.writeStream(stream);
    writer.close();
    EXPECT_EQ(contentOf(dir / "doc.pdf"), document);
}

TEST_F(WritersWINTest, EnhancedMetafilesAreWrittenAsFilesTheFileToolRecognises) {
    HENHMETAFILE picture = greenMetafile(30, 20);
    pzWriteFileWIN copied(name("copy.emf"), pzWriteFile::kAddCounter, pzImageOLD::kEMF);
    EXPECT_TRUE(copied.isEMFFile());
    // With false, the given metafile is copied and no device context is needed. The file is
    // complete when the call returns: no close follows before it is examined.
    copied.writeEnhMetaFile(false, 30, 20, nullptr, picture);
    EXPECT_EQ(codeOf(copied), 0);
    DeleteEnhMetaFile(picture);   // still the caller's
    HDC screen = GetDC(nullptr);
    pzWriteFileWIN recorded(name("recorded.emf"), pzWriteFile::kAddCounter, pzImageOLD::kEMF);
    // With true, the writer makes a recording of its own from the given context, so no metafile is
    // passed, and the size may have fractions.
    recorded.writeEnhMetaFile(true, 40.4f, 10.6f, screen, nullptr);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(codeOf(recorded), 0);
    // A recording named after a file is written there as it ends.
    const RECT frame{0, 0, 1000, 500};
    HENHMETAFILE named =
        CloseEnhMetaFile(CreateEnhMetaFileW(nullptr, name("named.emf").c_str(), &frame, nullptr));
    EXPECT_NE(named, nullptr);
    // Frees only the handle; the file on disk stays and is examined below.
    DeleteEnhMetaFile(named);
    // Each recording that was started must also have been ended, the writer's own included.
    EXPECT_EQ(gdi::host::LiveRecordingContexts(), 0);
    for (const char* file : {"copy.emf", "recorded.emf", "named.emf"}) {
        SCOPED_TRACE(file);
        const auto result = pztest::run("file -b " + pztest::shellQuote((dir / file).string()));
        EXPECT_NE(result.output.find("Windows Enhanced Metafile"), std::string::npos) << result.output;
    }
    // The writer does not create the folders of a path, so a missing one ends in a write error.
    // The metafile passed in stays the caller's here as well.
    pzWriteFileWIN failing(name("missing/folder/x.emf"), pzWriteFile::kAddCounter, pzImageOLD::kEMF);
    HENHMETAFILE again = greenMetafile(4, 4);
    failing.writeEnhMetaFile(false, 4, 4, nullptr, again);
    DeleteEnhMetaFile(again);
    EXPECT_EQ(codeOf(failing), pzError::kFileWriteError);
}

// A metafile whose copy finds no memory (the copy's picture of its size): a want of memory for the
// clipboard and for a file, whose former bytes stay; once there is memory each is written.
TEST_F(WritersWINTest, AMetafileWhoseCopyFindsNoMemoryIsAWantOfMemory) {
    HENHMETAFILE picture = greenMetafile(23, 17);
    touch(dir / "copy.emf");
    // The pass without memory has to come first: it must find the old bytes still in place, and
    // the pass with memory then replaces them.
    for (const bool memory : {false, true}) {
        SCOPED_TRACE(memory ? "with memory" : "without memory");
        // The shortage hits bitmaps of 23 by 17, the size of the metafile made above; 0 by 0 ends
        // it.
        gdiplus::host::SetBitmapSizeWithoutMemory(memory ? 0 : 23, memory ? 0 : 17);
        pzWriteClipboardWIN clipboard;
        clipboard.writeEnhMetaFile(picture, true);
        clipboard.close();
        pzWriteFileWIN file(name("copy.emf"), pzWriteFile::kReplace, pzImageOLD::kEMF);
        file.writeEnhMetaFile(false, 23, 17, nullptr, picture);
        // Ended before the checks, so that nothing after the two writes meets the shortage.
        gdiplus::host::SetBitmapSizeWithoutMemory(0, 0);
        EXPECT_EQ(codeOf(clipboard), memory ? 0 : pzError::kOutOfMemory);
        EXPECT_EQ(IsClipboardFormatAvailable(CF_ENHMETAFILE) != 0, memory);
        EXPECT_EQ(codeOf(file), memory ? 0 : pzError::kOutOfMemory);
        EXPECT_EQ(contentOf(dir / "copy.emf") == "old", !memory);
    }
    DeleteEnhMetaFile(picture);
}

// Clipboard ---------------------------------------------------------------------------------------

TEST_F(WritersWINTest, TheClipboardGetsAnEnhancedMetafileAndABitmapInOneSession) {
    pzWriteClipboardWIN writer;
    HENHMETAFILE picture = greenMetafile(30, 20, L"pzDeviceGDIPlus_OLD");
    writer.writeEnhMetaFile(picture, true);   // opens the clipboard itself
    EXPECT_TRUE(writer.getIsOpen());
    Bitmap rendering(30, 20, PixelFormat32bppARGB);
    HBITMAP bitmap = nullptr;
    // White is the background for transparent pixels. The handle is not deleted in this test,
    // because a bitmap that the clipboard accepts belongs to it from then on.
    ASSERT_EQ(rendering.GetHBITMAP(Color(255, 255, 255, 255), &bitmap), Ok);
    // A second write in the same session must not drop the metafile put there before, which is why
    // the checks below look for both formats.
    writer.writeBitmap(bitmap, false);
    // Ignored without an error: the code stays 0 and no text format appears.
    writer.writeString(L"text is not put on the clipboard");
    writer.close();
    EXPECT_EQ(codeOf(writer), 0);
    // Taken while the caller's handle still exists, since the clipboard's copy is compared with
    // these bytes after that handle is deleted.
    const std::vector<unsigned char> source = bytesOf(picture); // the caller's metafile is untouched
    EXPECT_FALSE(source.empty());
    DeleteEnhMetaFile(picture);
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_ENHMETAFILE));
    EXPECT_TRUE(IsClipboardFormatAvailable(CF_BITMAP));
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_UNICODETEXT));
    // Data can be fetched only while the clipboard is open. The handles it returns stay the
    // clipboard's, so the test does not delete them.
    ASSERT_EQ(OpenClipboard(nullptr), 1);
    ENHMETAHEADER header;
    EXPECT_EQ(GetEnhMetaFileHeader(static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE)), sizeof header, &header),
              sizeof header);
    // The bounds include their last pixel, so a width of 30 starting at 0 ends at 29.
    EXPECT_EQ(header.rclBounds.right, 29);
    // The clipboard's copy is the metafile itself, its description among its bytes.
    EXPECT_EQ(bytesOf(static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE))), source);
    CloseClipboard();
}

TEST_F(WritersWINTest, AMetafilePictureKeepsWholeExtents) {
    const unsigned char bytes[] = {1, 2, 3, 4};
    pzWriteClipboardWIN writer;
    // The fractions are cut off and not rounded: 100.7 becomes 100, where rounding would give 101.
    // The new metafile handle is handed over with the call and not freed by the test.
    writer.writeMetaFile(SetMetaFileBitsEx(sizeof bytes, bytes), 100.7f, 50.2f, true);
    writer.close();
    ASSERT_EQ(codeOf(writer), 0);
    ASSERT_EQ(OpenClipboard(nullptr), 1);
    HANDLE block = GetClipboardData(CF_METAFILEPICT);
    // The clipboard holds a memory block with the structure in it, not the structure itself, so
    // the block is locked for reading and unlocked before the clipboard is closed.
    const auto* picture = static_cast<const METAFILEPICT*>(GlobalLock(block));
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->mm, 1);
    EXPECT_EQ(picture->xExt, 100);
    EXPECT_EQ(picture->yExt, 50);
    EXPECT_EQ(GetMetaFileBitsEx(picture->hMF, 0, nullptr), 4u);
    GlobalUnlock(block);
    CloseClipboard();
}

TEST_F(WritersWINTest, ClipboardFailuresCloseTheClipboardAndSetTheirErrors) {
    user::host::SetClipboardRefusesOpen(true);
    pzWriteClipboardWIN refused;
    HBITMAP bitmap = CreateBitmapFromPixels(1, 1, std::vector<unsigned char>{0, 0, 255, 255}.data());
    // The clipboard cannot be opened, so the bitmap is not taken and can be used again for the
    // next writer.
    refused.writeBitmap(bitmap, true);
    EXPECT_EQ(codeOf(refused), pzError::kOpenClipboardError);
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    user::host::SetClipboardRefusesOpen(false);

    user::host::SetClipboardRefusesData(true);
    pzWriteClipboardWIN rejected;
    rejected.writeBitmap(bitmap, true);
    EXPECT_EQ(codeOf(rejected), pzError::kSetClipboardDataError);
    // There is no call to close in this test: a writer that fails has to close the clipboard
    // itself, or other programs could not open it. TearDown checks the same.
    EXPECT_FALSE(rejected.getIsOpen());
    DeleteObject(bitmap);   // a bitmap the clipboard did not take stays the caller's
    HENHMETAFILE picture = greenMetafile(2, 2);
    pzWriteClipboardWIN rejectedMetafile;
    rejectedMetafile.writeEnhMetaFile(picture, true);
    EXPECT_EQ(codeOf(rejectedMetafile), pzError::kSetClipboardDataError);
    // The writer puts a copy on the clipboard, so the caller deletes its own metafile whether the
    // write succeeded or not.
    DeleteEnhMetaFile(picture);
    user::host::SetClipboardRefusesData(false);

    kernel::host::SetGlobalAllocFails(true);
    pzWriteClipboardWIN noMemory;
    // The allocation fails before the metafile matters, so a null handle is enough to reach the
    // error.
    noMemory.writeMetaFile(nullptr, 1, 1, true);
    EXPECT_EQ(codeOf(noMemory), pzError::kOutOfMemory);
    EXPECT_FALSE(noMemory.getIsOpen());
}

TEST_F(WritersWINTest, TheGDIPlusDeviceHandsTheClipboardAMetafileThenABitmap) {
    pzUserSettings settings;
    pzDrawingSpecs specs;
    specs.setWidth(30);
    specs.setHeight(20);
    pzDeviceGDIPlus_OLD device(&settings);
    device.setDrawingSpecs(&specs);
    device.addTarget(pzExternal::kClipboard);
    // The device chooses the writer class from the kind of target; the cast proves that it is the
    // Windows one.
    ASSERT_NE(dynamic_cast<pzWriteClipboardWIN*>(device.getLastTarget()), nullptr);
    device.addTarget(pzExternal::kFile);
    ASSERT_NE(dynamic_cast<pzWriteFileWIN*>(device.getLastTarget()), nullptr);
    // The name and the format are set separately, both before open.
    static_cast<pzWriteFile*>(device.getLastTarget())->setFileName(name("device.png"));
    device.getLastTarget()->setFormatID(pzImageOLD::kPNG);
    device.open();
    const pzBasicPaint red(std::int16_t{255}, std::int16_t{0}, std::int16_t{0});
    // The first list holds the x values and the second the y values: the corners (0,0), (30,0),
    // (30,20) and (0,20) cover the whole drawing.
    device.fillPolygon2D(&red, pzDevice_OLD::Coords{0, 30, 30, 0}, pzDevice_OLD::Coords{0, 0, 20, 20}, nullptr,
                         pzDevice_OLD::kWindingEvenOdd);
    device.close();
    ASSERT_FALSE(device.isError());
    EXPECT_TRUE(pztest::run("pngcheck -q " + pztest::shellQuote((dir / "device.png").string())).ok());
    ASSERT_EQ(OpenClipboard(nullptr), 1);
    Status made = Ok;
    // Both pictures are turned into bitmaps of their own while the clipboard is open, because its
    // handles must not be used after it is closed.
    const std::unique_ptr<Bitmap> metafile =
        BitmapFromHENHMETAFILE(static_cast<HENHMETAFILE>(GetClipboardData(CF_ENHMETAFILE)), made);
    const std::unique_ptr<Bitmap> bitmap =
        BitmapFromHBITMAP(static_cast<HBITMAP>(GetClipboardData(CF_BITMAP)), made);
    CloseClipboard();
    ASSERT_NE(metafile, nullptr);
    ASSERT_NE(bitmap, nullptr);
    for (Bitmap* picture : {metafile.get(), bitmap.get()}) {
        Color c;
        // A point in the middle of the filled area. Red alone would not be enough, since a white
        // background also has 255 there; green at 0 tells them apart.
        picture->GetPixel(15, 10, &c);
        EXPECT_EQ(c.GetR(), 255);
        EXPECT_EQ(c.GetG(), 0);
    }
}

} // namespace
