// The Windows picture readers: files (pictures by extension, text in blocks), the
// clipboard and the library's bitmap resources, drawn tiled through the drawing interface.
#include "windows/io/pzReadClipboardWIN.h"
#include "windows/io/pzReadFileWIN.h"
#include "windows/io/pzReadResourceWIN.h"

#include "errors/pzError.h"
#include "io/pzImageOLD.h"
#include "io/pzReadResource.h"

#include "support/pzTestTools.h"

#include "windows/gdi/WinGdi.h"
#include "windows/gdiplus/GdiPlusGraphics.h"
#include "windows/ole/ObjIdl.h"
#include "windows/user/WinBase.h"
#include "windows/user/WinUser.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace {

using namespace Gdiplus;
namespace fs = std::filesystem;

// Gives 0 when no error is held, so a table of cases can list 0 for success. getError() is only
// dereferenced after isError() has said there is one.
std::int16_t codeOf(const pzExternal& e) { return e.isError() ? e.getError()->getErrorCode() : 0; }

// Out of memory, with the drawing interface's status for it (3) as the error's own code.
testing::AssertionResult answersOutOfMemory(const pzExternal& e) {
    // Passing this check means an error is held, because codeOf answers 0 without one; that is
    // what lets the next statement dereference getError().
    if (codeOf(e) != pzError::kOutOfMemory)
        return testing::AssertionFailure() << "error " << codeOf(e);
    const auto* status = e.getError()->getRuntimeError();
    // The nested error is tested for null first, so an error that carries no status fails with a
    // message instead of crashing the test.
    if (status == nullptr || status->getErrorCode() != OutOfMemory)
        return testing::AssertionFailure() << "no status " << OutOfMemory;
    return testing::AssertionSuccess();
}

// Binary mode keeps "\n" and "\r" exactly as given, which the line tests depend on. An existing
// file is truncated and written again under the same name, and the stream is closed on return, so
// a reader opened next sees all the bytes.
void writeBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A w x h picture, blue in its first column and red elsewhere, as a bitmap.
std::unique_ptr<Bitmap> markedPicture(int w, int h) {
    auto picture = std::make_unique<Bitmap>(w, h, PixelFormat32bppARGB);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            picture->SetPixel(x, y, x == 0 ? Color(255, 0, 0, 255) : Color(255, 255, 0, 0));
    return picture;
}

// Returns void because ASSERT_EQ needs it; a failure there leaves this helper but not the calling
// test.
void savePNG(Bitmap& picture, const fs::path& path) {
    UINT count = 0, size = 0;
    GetImageEncodersSize(&count, &size);
    std::vector<ImageCodecInfo> encoders(count);
    GetImageEncoders(count, size, encoders.data());
    // Starts as a failure, so the assertion also catches the case where no encoder offers
    // image/png and Save is never called.
    Status saved = GenericError;
    for (const auto& codec : encoders) {
        if (std::wstring(codec.MimeType) == L"image/png")
            saved = picture.Save(path.wstring().c_str(), &codec.Clsid);
    }
    ASSERT_EQ(saved, Ok);
}

Color pixel(const Bitmap& b, int x, int y) {
    Color c;
    b.GetPixel(x, y, &c);
    return c;
}

// The alpha test matters as much as the colour: an untouched pixel of a fresh page has alpha 0 and
// so counts as neither blue nor red. The margins of 50 and 200 tolerate slight changes from
// scaling.
bool isBlue(const Color& c) { return c.GetB() > 200 && c.GetR() < 50 && c.GetA() > 200; }
bool isRed(const Color& c) { return c.GetR() > 200 && c.GetB() < 50 && c.GetA() > 200; }

// Gives each test its own scratch directory and an empty clipboard. The clipboard's contents and
// its refusal switch live outside the fixture, so they are put back on both sides of a test.
// Readers are locals of the test bodies and are therefore destroyed before TearDown removes their
// files.
class ReadersWINTest : public testing::Test {
protected:
    void SetUp() override {
        dir = pztest::scratchDir("windows-readers");
        user::host::ResetClipboard();
    }
    void TearDown() override {
        // Checked before the reset, so a reader that returns without closing the clipboard, even
        // on a failure path, fails the test that used it.
        EXPECT_FALSE(user::host::IsClipboardOpen());
        // The refusal would otherwise carry over, and putOnClipboard would fail in the next test
        // that needs it.
        user::host::SetClipboardRefusesOpen(false);
        user::host::ResetClipboard();
        fs::remove_all(dir);
    }
    std::wstring path(const std::string& name) const { return (dir / name).wstring(); }
    // A metafile file of w x h pixels, all green.
    void recordGreenMetafile(const std::string& name, int w, int h) const {
        HDC screen = GetDC(nullptr);
        Metafile recording(path(name).c_str(), screen,
                           RectF{0, 0, static_cast<REAL>(w), static_cast<REAL>(h)}, MetafileFrameUnitPixel);
        ReleaseDC(nullptr, screen);
        // Declared after the metafile and so destroyed before it: the end of the Graphics ends the
        // recording, then the metafile lets go of its file. The picture is complete once this
        // method returns.
        Graphics context(&recording);
        SolidBrush green(Color(255, 0, 160, 0));
        context.FillRectangle(&green, 0, 0, w, h);
    }
    fs::path dir;
};

// With kUnknown as the format, open() settles it from the extension whatever its case. A WMF file
// is given the EMF format, while "jpe", "txt" and a name without an extension leave the format at
// 0 and the file closed.
TEST_F(ReadersWINTest, PictureFormatsComeFromTheLowerCaseExtension) {
    struct Case {
        const char* name;
        std::int16_t format;
        std::int16_t error;
    };
    const Case cases[] = {
        {"PHOTO.JPG", pzImageOLD::kJPG, 0}, {"a.jpeg", pzImageOLD::kJPG, 0}, {"b.Png", pzImageOLD::kPNG, 0},
        {"c.tif", pzImageOLD::kTIF, 0},     {"d.emf", pzImageOLD::kEMF, 0},  {"e.wmf", pzImageOLD::kEMF, 0},
        {"f.pict", pzImageOLD::kPCT, 0},    {"g.jpe", 0, pzError::kFileFormatError},
        {"noextension", 0, pzError::kFileFormatError}, {"h.txt", 0, pzError::kFileFormatError},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One byte that is no picture is enough, since open() goes by the name and decodes
        // nothing.
        writeBytes(dir / c.name, "x");
        pzReadFileWIN reader(path(c.name), pzImageOLD::kUnknown);
        reader.open();
        EXPECT_EQ(codeOf(reader), c.error);
        EXPECT_EQ(reader.getImageFormat(), c.format);
        EXPECT_EQ(reader.getIsOpen(), c.error == 0);
        // Also called after a failed open(), where it must be harmless and leave no file held.
        reader.close();
        EXPECT_FALSE(reader.hasFile());
    }
}

// The constructor turns the separators round but does not touch the disk; that the file is missing
// only shows at open().
TEST_F(ReadersWINTest, PathsAreKeptInTheWindowsFormAndMissingFilesFailToOpen) {
    pzReadFileWIN reader(L"Disk/folder/missing.png", pzImageOLD::kPNG);
    EXPECT_EQ(reader.getInfo(), L"Disk\\folder\\missing.png");
    reader.open();
    EXPECT_EQ(codeOf(reader), pzError::kFileOpenError);
    EXPECT_FALSE(reader.getIsOpen());
}

TEST_F(ReadersWINTest, CountsReadTheWholeFileInBlocks) {
    // 20000 bytes: three blocks of 8192, 8192 and 3616; every tenth byte ends a line.
    std::string bytes;
    // Each group of ten bytes is "aaa,aaaaa\n", so 20000 bytes hold 2000 line feeds and 2000
    // commas, one comma to a line.
    for (int i = 0; i < 20000; ++i)
        bytes += i % 10 == 9 ? '\n' : (i % 10 == 3 ? ',' : 'a');
    writeBytes(dir / "big.txt", bytes);
    pzReadFileWIN reader(path("big.txt"), pzImageOLD::kTXT);
    reader.open();
    ASSERT_FALSE(reader.isError());
    EXPECT_EQ(reader.count(L'\n'), 2000);
    // Counting starts at the file pointer and leaves it at the end, so each count over the whole
    // file needs a rewind. The false makes the offset absolute.
    reader.setFilePointer(0, false);
    EXPECT_EQ(reader.count(L','), 2000);
    // Bytes 19990 to 19999 are the last group, with a single line feed at 19999.
    reader.setFilePointer(19990, false);
    EXPECT_EQ(reader.count(L'\n'), 1);
    reader.setFilePointer(0, false);
    // With two arguments the answer is the number of separators in a line, not in the file.
    EXPECT_EQ(reader.count(L'\n', L','), 1);
    EXPECT_FALSE(reader.isError());
}

TEST_F(ReadersWINTest, SeparatorsPerLineCountTheLastLineEndedOrNot) {
    // The result is the largest count of any line: "1,2\n3,4,5" has 1 and then 2, "1,2,3\n4" has 2
    // and then 0, and both give 2. A final line feed adds no further line, and a semicolon is not
    // the separator asked for.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"1,2\n3,4,5", 2}, {"1,2\n3,4,5\n", 2}, {"1,2,3\n4", 2}, {"", 0}, {"a;b", 0}};
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        writeBytes(dir / "data.txt", text);
        pzReadFileWIN reader(path("data.txt"), pzImageOLD::kTXT);
        reader.open();
        EXPECT_EQ(reader.count(L'\n', L','), expected);
    }
}

// Only the character passed in ends a line. In "ab\r\n" the carriage return comes before that end
// and stays in the text; in "ab\n\r" it comes directly after and is swallowed with it.
TEST_F(ReadersWINTest, ReadLineKeepsCarriageReturnsBeforeALineFeedAndSkipsOneAfterIt) {
    writeBytes(dir / "crlf.txt", "ab\r\ncd\r\n");
    writeBytes(dir / "lfcr.txt", "ab\n\rcd\n\r\rx");
    pzReadFileWIN crlf(path("crlf.txt"), pzImageOLD::kTXT);
    crlf.open();
    EXPECT_EQ(crlf.readLine(L'\n'), L"ab\r");
    EXPECT_EQ(crlf.readLine(L'\n'), L"cd\r");
    // At the end of the file a further call gives an empty line.
    EXPECT_EQ(crlf.readLine(L'\n'), L"");
    pzReadFileWIN lfcr(path("lfcr.txt"), pzImageOLD::kTXT);
    lfcr.open();
    EXPECT_EQ(lfcr.readLine(L'\n'), L"ab");
    EXPECT_EQ(lfcr.readLine(L'\n'), L"cd");
    EXPECT_EQ(lfcr.readLine(L'\n'), L"\rx");   // only one carriage return is taken
    EXPECT_FALSE(lfcr.isError());
}

TEST_F(ReadersWINTest, ALongLineIsReadWholeAndTheNextStartsAfterItsEnd) {
    // 10000 characters do not fit in one block of 8192, so the line has to be put together from
    // more than one, and the pointer must then go back to just behind the "\r", at 10001.
    const std::string line(10000, 'q');
    writeBytes(dir / "long.txt", line + "\r  next \r");
    pzReadFileWIN reader(path("long.txt"), pzImageOLD::kTXT);
    reader.open();
    EXPECT_EQ(reader.readLine(L'\r'), std::wstring(10000, L'q'));
    EXPECT_EQ(reader.readLine(L'\r'), L"  next ");   // untrimmed
    // The file is 10009 bytes long and the second line ends with it. Three back from there is
    // 10006, the "t" of "next". This only works if readLine leaves the pointer right after the
    // line's end and not where its block ended.
    reader.setFilePointer(-3, true);
    EXPECT_EQ(reader.readLine(L'\r'), L"t ");
}

TEST_F(ReadersWINTest, AFilePictureIsTiledByTheAnchorAndMeasured) {
    const auto picture = markedPicture(40, 50);
    savePNG(*picture, dir / "tile.png");
    pzReadFileWIN reader(path("tile.png"), pzImageOLD::kPNG);
    // The counter runs on across tests, so only differences from this value mean anything.
    const std::size_t decoded = gdiplus::host::PicturesDecoded();
    std::int32_t size[2] = {0, 0};
    reader.getDimension(size);
    EXPECT_EQ(size[0], 40);
    EXPECT_EQ(size[1], 50);
    EXPECT_EQ(gdiplus::host::PicturesDecoded(), decoded);   // measured from its header
    // 100 x 50 with a 40 x 50 anchor at the left edge: three copies side by side.
    Bitmap page(100, 50, PixelFormat32bppARGB);
    const float rect[4] = {0, 0, 100, 50};
    const float anchor[4] = {0, 0, 40, 50};
    {
        // The inner scope ends the Graphics before the page's pixels are read.
        Graphics context(&page);
        context.SetPageUnit(UnitPixel);
        reader.draw(&context, rect, anchor);
    }
    EXPECT_FALSE(reader.isError());
    // The test never called open(): draw() opened the file itself and closed it again.
    EXPECT_FALSE(reader.getIsOpen());
    EXPECT_EQ(gdiplus::host::PicturesDecoded(), decoded + 1);   // and decoded once, to be drawn
    // Copies start at 0, 40 and 80, the last one cut off at 100. The blue first column marks each
    // start, and the red neighbours show that no copy is shifted or blended into the next.
    for (int x : {0, 40, 80})
        EXPECT_TRUE(isBlue(pixel(page, x, 25))) << x;
    for (int x : {1, 39, 41, 79, 81, 99})
        EXPECT_TRUE(isRed(pixel(page, x, 25))) << x;
}

TEST_F(ReadersWINTest, AnEnhancedMetafileFileDrawsItsPicture) {
    recordGreenMetafile("pic.emf", 20, 10);
    pzReadFileWIN reader(path("pic.emf"), pzImageOLD::kEMF);
    // A metafile read from a file measures its full recorded width, unlike the one from the
    // clipboard, which gives 29 for 30.
    EXPECT_EQ(reader.getWidth(), 20);
    EXPECT_EQ(reader.getHeight(), 10);
    Bitmap page(40, 20, PixelFormat32bppARGB);
    const float rect[4] = {0, 0, 40, 20};
    // Anchor and rectangle are the same, so there is one copy, stretched from 20 x 10 to 40 x 20.
    // The pixel at (30, 15) lies outside the unstretched picture and is green only if the scaling
    // took place.
    reader.draw(static_cast<Image*>(&page), rect, rect);
    EXPECT_FALSE(reader.isError());
    const Color c = pixel(page, 30, 15);
    EXPECT_EQ(c.GetG(), 160);
    EXPECT_EQ(c.GetR(), 0);
}

TEST_F(ReadersWINTest, AFileThatDoesNotDecodeIsAFormatError) {
    writeBytes(dir / "broken.png", "not a picture at all");
    pzReadFileWIN measured(path("broken.png"), pzImageOLD::kPNG);
    EXPECT_EQ(measured.getWidth(), pzImageOLD::kUndefined);
    EXPECT_EQ(codeOf(measured), pzError::kFileFormatError);
    // A second reader, so that the error checked after drawing cannot be the one left by
    // measuring.
    pzReadFileWIN drawn(path("broken.png"), pzImageOLD::kPNG);
    Bitmap page(10, 10, PixelFormat32bppARGB);
    const float rect[4] = {0, 0, 10, 10};
    drawn.draw(static_cast<Image*>(&page), rect, rect);
    EXPECT_EQ(codeOf(drawn), pzError::kFileFormatError);
    EXPECT_FALSE(drawn.getIsOpen());
}

// Each file declares more pixels than the budget and holds none of them: measured from its
// header, it is refused before anything decodes it, on the way to its size and on the way to
// the page. A header beyond the first 64 KiB is found in the rest of the file.
TEST_F(ReadersWINTest, APictureOverThePixelBudgetIsRefusedFromItsHeader) {
    // 30000 x 30000 is 900,000,000 pixels; 16384 x 16400 is 268,697,600, which is 262,144 more
    // than 16384 squared. The 70000 bytes of text push the header data past the first 65536 bytes.
    const std::pair<const char*, std::string> files[] = {
        {"huge.png", pztest::pngDeclaring(30000, 30000)},
        {"late.png", pztest::pngWithTextAfterHeader(pztest::pngDeclaring(16384, 16400), 70000)},
        {"late.jpg", pztest::jpegDeclaringAfterComments(16384, 16400, 2)},
    };
    const std::size_t decoded = gdiplus::host::PicturesDecoded();
    for (const auto& [name, bytes] : files) {
        SCOPED_TRACE(name);
        writeBytes(dir / name, bytes);
        pzReadFileWIN measured(path(name), pzImageOLD::kUnknown);
        EXPECT_EQ(measured.getWidth(), pzImageOLD::kUndefined);
        ASSERT_EQ(codeOf(measured), pzError::kFileFormatError);
        // A file that does not decode gives the same error code, so the location is what shows
        // that this particular check refused it. The ASSERT above guards the dereference.
        EXPECT_EQ(measured.getError()->getLocation(), L"pzReadFileWIN/calculateDimension/3");
        EXPECT_FALSE(measured.getIsOpen());
        pzReadFileWIN drawn(path(name), pzImageOLD::kUnknown);
        Bitmap page(10, 10, PixelFormat32bppARGB);
        const float rect[4] = {0, 0, 10, 10};
        drawn.draw(static_cast<Image*>(&page), rect, rect);
        ASSERT_EQ(codeOf(drawn), pzError::kFileFormatError);
        EXPECT_EQ(drawn.getError()->getLocation(), L"pzReadFileWIN/draw/3");
        EXPECT_FALSE(drawn.getIsOpen());
        EXPECT_EQ(pixel(page, 5, 5).GetA(), 0);
    }
    EXPECT_EQ(gdiplus::host::PicturesDecoded(), decoded);
    // Within the budget, the late header gives the size.
    writeBytes(dir / "small.jpg", pztest::jpegDeclaringAfterComments(300, 200, 2));
    // Shows that the files above were refused for their size and not because their header came
    // late.
    pzReadFileWIN small(path("small.jpg"), pzImageOLD::kJPG);
    EXPECT_EQ(small.getWidth(), 300);
    EXPECT_EQ(small.getHeight(), 200);
}

// The picture is read from the one open file whose size was taken. What happens to its name
// afterwards (another file renamed over it, 300 MiB, over the ceiling) or to its bytes (the
// rest written, or most of them cut off) never brings more than that size, nor another file.
TEST_F(ReadersWINTest, APictureIsReadFromTheOpenFileWhoseSizeWasTaken) {
    savePNG(*markedPicture(40, 50), dir / "whole.png");
    std::string whole;
    {
        std::ifstream in(dir / "whole.png", std::ios::binary);
        whole.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    enum class Change { kReplaced, kCompleted, kCut };
    struct Case {
        const char* label;
        Change change;
        std::int32_t width;   // measured; 0: the file does not decode
        bool drawn;
    };
    const Case cases[] = {
        {"replaced", Change::kReplaced, 40, true},
        {"completed", Change::kCompleted, 40, false},   // its first half: the header, part of the data
        {"cut", Change::kCut, 0, false},
    };
    const std::size_t blocks = kernel::host::LiveGlobalBlocks();
    for (const Case& c : cases) {
        // Measuring and drawing each get a new file and a new reader, since the change made below
        // spoils both.
        for (const bool draw : {false, true}) {
            SCOPED_TRACE(std::string(c.label) + (draw ? ", drawn" : ", measured"));
            writeBytes(dir / "p.png", c.change == Change::kCompleted ? whole.substr(0, whole.size() / 2) : whole);
            pzReadFileWIN reader(path("p.png"), pzImageOLD::kPNG);
            // Has to come before the change: this is the moment that fixes which file, and how
            // much of it, is read.
            reader.open();
            ASSERT_FALSE(reader.isError());
            switch (c.change) {
            case Change::kReplaced:
                // The newcomer would be refused by its header alone, so a reader that went back to
                // the name would report an error instead of a width of 40. The open reader keeps
                // to the first file.
                writeBytes(dir / "other.png", pztest::pngDeclaring(30000, 30000));
                fs::resize_file(dir / "other.png", std::uintmax_t{300} << 20);
                fs::rename(dir / "other.png", dir / "p.png");
                break;
            // Unlike the rename, this rewrites the same file. The reader still takes only the half
            // it measured at open(), so the header gives 40 but the picture does not decode.
            case Change::kCompleted: writeBytes(dir / "p.png", whole); break;
            // Twenty bytes of a PNG hold the signature, the header chunk's length and type, and
            // the width. The height is gone, so the picture cannot even be measured.
            case Change::kCut: fs::resize_file(dir / "p.png", 20); break;
            }
            if (!draw) {
                std::int32_t size[2] = {0, 0};
                reader.getDimension(size);
                EXPECT_EQ(size[0], c.width != 0 ? c.width : pzImageOLD::kUndefined);
                EXPECT_EQ(codeOf(reader), c.width != 0 ? 0 : pzError::kFileFormatError);
                continue;
            }
            Bitmap page(40, 50, PixelFormat32bppARGB);
            const float rect[4] = {0, 0, 40, 50};
            reader.draw(static_cast<Image*>(&page), rect, rect);
            EXPECT_EQ(codeOf(reader), c.drawn ? 0 : pzError::kFileFormatError);
            // When nothing is drawn the page stays transparent, and both colour tests are false.
            EXPECT_EQ(isBlue(pixel(page, 0, 25)), c.drawn);
            EXPECT_EQ(isRed(pixel(page, 20, 25)), c.drawn);
        }
    }
    EXPECT_EQ(kernel::host::LiveGlobalBlocks(), blocks);   // each file's bytes went with their stream
    EXPECT_EQ(ole::host::LiveStreams(), 0u);
}

// Clipboard ---------------------------------------------------------------------------------------

HBITMAP solidBitmap(int w, int h, unsigned char b, unsigned char g, unsigned char r) {
    // Bytes go in as blue, green, red, alpha, so the arguments 0, 0, 255 make an opaque red.
    std::vector<unsigned char> bgra;
    for (int i = 0; i < w * h; ++i)
        bgra.insert(bgra.end(), {b, g, r, 255});
    return CreateBitmapFromPixels(w, h, bgra.data());
}

HENHMETAFILE solidMetafile(int w, int h) {
    HDC screen = GetDC(nullptr);
    Metafile recording(screen, RectF{0, 0, static_cast<REAL>(w), static_cast<REAL>(h)}, MetafileFrameUnitPixel);
    ReleaseDC(nullptr, screen);
    {
        // The scope is needed: the recording must end with its Graphics before the handle is taken
        // from the metafile.
        Graphics context(&recording);
        SolidBrush blue(Color(255, 0, 0, 255));
        context.FillRectangle(&blue, 0, 0, w, h);
    }
    // The handle passes to the caller and outlives the local metafile; the callers here give it on
    // to the clipboard.
    return recording.GetHENHMETAFILE();
}

// Does not empty the clipboard first, so formats add up over several calls. Once SetClipboardData
// succeeds the clipboard owns the handle, and callers must not free it.
void putOnClipboard(unsigned format, HANDLE data) {
    ASSERT_EQ(OpenClipboard(nullptr), 1);
    ASSERT_EQ(SetClipboardData(format, data), data);
    CloseClipboard();
}

TEST_F(ReadersWINTest, TheClipboardHoldsAPictureOnlyAsABitmapOrAnEnhancedMetafile) {
    EXPECT_FALSE(pzReadClipboardWIN::verifyType());
    // Only the format counts here; the eight bytes are never filled.
    putOnClipboard(CF_UNICODETEXT, GlobalAlloc(GMEM_MOVEABLE, 8));
    EXPECT_FALSE(pzReadClipboardWIN::verifyType());
    putOnClipboard(CF_ENHMETAFILE, solidMetafile(30, 20));
    EXPECT_TRUE(pzReadClipboardWIN::verifyType());
    EXPECT_FALSE(user::host::IsClipboardOpen());
    // The metafile is still there, but a clipboard that cannot be opened counts as holding no
    // picture.
    user::host::SetClipboardRefusesOpen(true);
    EXPECT_FALSE(pzReadClipboardWIN::verifyType());
}

TEST_F(ReadersWINTest, ABitmapIsPreferredToAnEnhancedMetafile) {
    putOnClipboard(CF_ENHMETAFILE, solidMetafile(30, 20));
    // Measured while the metafile is the only picture, because the bitmap added next takes
    // precedence.
    pzReadClipboardWIN metafileOnly;
    EXPECT_EQ(metafileOnly.getWidth(), 29);   // the bounds' extent, as the header gives it
    putOnClipboard(CF_BITMAP, solidBitmap(12, 7, 0, 0, 255));
    pzReadClipboardWIN reader;
    std::int32_t size[2] = {0, 0};
    reader.getDimension(size);
    EXPECT_EQ(size[0], 12);
    EXPECT_EQ(size[1], 7);
    Bitmap page(30, 10, PixelFormat32bppARGB);
    const float rect[4] = {0, 0, 30, 10};
    // Copies of 12 x 7 over 30 x 10 put the pixel (25, 8) in the third column and second row. Red
    // means the bitmap was used, as the metafile is blue.
    const float anchor[4] = {0, 0, 12, 7};
    {
        Graphics context(&page);
        reader.draw(&context, rect, anchor);
    }
    EXPECT_FALSE(reader.isError());
    EXPECT_TRUE(isRed(pixel(page, 25, 8)));   // the bitmap, tiled over the whole rectangle
}

// Two different errors: a clipboard that opens but holds no picture, and one that holds a picture
// but does not open.
TEST_F(ReadersWINTest, ClipboardFailuresAreReported) {
    pzReadClipboardWIN empty;
    EXPECT_EQ(empty.getWidth(), pzImageOLD::kUndefined);
    EXPECT_EQ(codeOf(empty), pzError::kClipboardError);
    putOnClipboard(CF_BITMAP, solidBitmap(4, 4, 0, 0, 255));
    // Set only after the bitmap is in place, since putOnClipboard has to open the clipboard too.
    user::host::SetClipboardRefusesOpen(true);
    pzReadClipboardWIN refused;
    Bitmap page(8, 8, PixelFormat32bppARGB);
    const float rect[4] = {0, 0, 8, 8};
    refused.draw(static_cast<Image*>(&page), rect, rect);
    EXPECT_EQ(codeOf(refused), pzError::kOpenClipboardError);
}

// A metafile whose picture finds no memory, read from a file (measured, drawn) or from the
// clipboard: a want of memory, not a picture that does not read; once there is memory it reads.
TEST_F(ReadersWINTest, AnEnhancedMetafileWhosePictureFindsNoMemoryIsAWantOfMemory) {
    recordGreenMetafile("pic.emf", 23, 17);
    putOnClipboard(CF_ENHMETAFILE, solidMetafile(23, 17));
    // The page's size differs from 23 x 17, so the shortage set below strikes the metafile's
    // picture and not the page.
    Bitmap page(40, 30, PixelFormat32bppARGB);
    const float rect[4] = {0, 0, 40, 30};
    // The failing pass comes first, and the second uses the same file and clipboard, which shows
    // that the failure damaged neither.
    for (const bool memory : {false, true}) {
        SCOPED_TRACE(memory ? "with memory" : "without memory");
        gdiplus::host::SetBitmapSizeWithoutMemory(memory ? 0 : 23, memory ? 0 : 17);
        pzReadFileWIN measured(path("pic.emf"), pzImageOLD::kEMF);
        const std::int32_t width = measured.getWidth();
        pzReadFileWIN drawn(path("pic.emf"), pzImageOLD::kEMF);
        drawn.draw(static_cast<Image*>(&page), rect, rect);
        pzReadClipboardWIN clipboard;
        clipboard.draw(static_cast<Image*>(&page), rect, rect);
        // Lifted before anything is checked, so that the shortage cannot reach the checks or later
        // tests.
        gdiplus::host::SetBitmapSizeWithoutMemory(0, 0);
        if (memory) {
            EXPECT_EQ(width, 23);
            EXPECT_FALSE(drawn.isError());
            EXPECT_FALSE(clipboard.isError());
            continue;
        }
        EXPECT_EQ(width, pzImageOLD::kUndefined);
        EXPECT_TRUE(answersOutOfMemory(measured));
        EXPECT_TRUE(answersOutOfMemory(drawn));
        EXPECT_TRUE(answersOutOfMemory(clipboard));
    }
}

// Resources ---------------------------------------------------------------------------------------

TEST_F(ReadersWINTest, ResourcesAre64SquareAndOverlapByFourPixelsOnThePage) {
    pzReadResourceWIN reader;
    reader.setInfo(L"65");   // the first colour pattern
    EXPECT_EQ(reader.getWidth(), 64);
    EXPECT_EQ(reader.getHeight(), 64);
    Bitmap page(120, 120, PixelFormat32bppARGB);
    // The anchor is 50 wide and drawn 54 wide, from 10 to 64. Pixel 62 is therefore covered
    // although the rectangle ends at 60, while 66 and 8 stay empty.
    const float rect[4] = {10, 10, 60, 60};
    {
        Graphics context(&page);
        context.SetPageUnit(UnitPixel);
        reader.draw(&context, rect, rect);
    }
    ASSERT_FALSE(reader.isError());
    EXPECT_GT(pixel(page, 62, 62).GetA(), 200);   // one copy of 50 + 4 pixels
    EXPECT_EQ(pixel(page, 66, 66).GetA(), 0);
    EXPECT_EQ(pixel(page, 8, 8).GetA(), 0);
    // Into a bitmap the copy sits at the bitmap's corner, at the anchor's size.
    Bitmap texture(120, 120, PixelFormat32bppARGB);
    // Here the anchor's offset of 10 is dropped and so is the overlap: the copy runs from 0 to 50.
    // With four more pixels it would reach 54 and cover the pixel at 53.
    reader.draw(static_cast<Image*>(&texture), rect, rect);
    EXPECT_GT(pixel(texture, 1, 1).GetA(), 200);
    EXPECT_GT(pixel(texture, 48, 48).GetA(), 200);
    EXPECT_EQ(pixel(texture, 53, 53).GetA(), 0);
}

// Without setInfo() there is no resource to look up, and the error comes out of draw().
TEST_F(ReadersWINTest, AResourceWithoutAnIdIsAResourceError) {
    pzReadResourceWIN reader;
    Bitmap page(10, 10, PixelFormat32bppARGB);
    const float rect[4] = {0, 0, 10, 10};
    reader.draw(static_cast<Image*>(&page), rect, rect);
    EXPECT_EQ(codeOf(reader), pzError::kResourceError);
}

} // namespace
