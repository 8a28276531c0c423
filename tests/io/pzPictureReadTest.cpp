#include "io/mac/pzReadFileMAC.h"
#include "io/mac/pzReadResourceMAC.h"
#include "io/pzReadFile.h"
#include "io/pzImageMapping.h"
#include "io/pzImageOLD.h"
#include "errors/pzError.h"
#include "pzIoTestPaths.h"
#include "pzIoTestPictures.h"
#include "script/pzAssign.h"
#include "script/pzFunction.h"

#include "linux/ReadableFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <memory>
#include <utility>

using pziotest::Canvas;
using pziotest::internalPath;
using pziotest::near;

namespace {

constexpr std::array<int, 4> kRed{255, 0, 0, 255};
constexpr std::array<int, 4> kBlue{0, 0, 255, 255};

// A 20 x 10 picture file, its top half red and its bottom half blue, made by ImageMagick.
std::filesystem::path makePicture(const std::filesystem::path& dir, const std::string& name) {
    const std::filesystem::path file = dir / name;
    if (file.extension() == ".pdf") {
        const auto bytes = pziotest::makePDF(20, 10, [](CGContext* context) {
            pziotest::fillRect(context, 0, 5, 20, 5, 1, 0, 0);   // the page's y runs up
            pziotest::fillRect(context, 0, 0, 20, 5, 0, 0, 1);
        });
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return file;
    }
    const auto made = pztest::run("convert -size 20x10 xc:blue -fill red -draw 'rectangle 0,0 19,4' " +
                                  pztest::shellQuote(file.string()));
    EXPECT_TRUE(made.ok()) << made.output;
    return file;
}

std::string textOf(const std::wstring& text) {
    return std::string(text.begin(), text.end());
}

} // namespace

TEST(PictureSources, AddPictureOfEachFormatDrawsUprightIntoItsRectangle) {
    const auto dir = pztest::scratchDir("sources");
    for (const char* name : {"p.png", "p.jpg", "p.gif", "p.tif", "p.bmp", "p.pdf"}) {
        SCOPED_TRACE(name);
        const auto file = makePicture(dir, name);
        pzAssign call(nullptr, pzFunction::kAddPicture);
        call.addShort(pzExternal::kFile);
        call.addString(internalPath(file));
        pzImageOLD image(&call);
        ASSERT_FALSE(image.isError()) << textOf(image.getError()->getLocation());
        EXPECT_EQ(image.getWidth(), 20);
        EXPECT_EQ(image.getHeight(), 10);

        Canvas canvas(40, 30);
        const float destination[4] = {10, 5, 30, 25};
        static_cast<pzReadFileMAC*>(image.getSource())->draw(canvas.context, destination);
        ASSERT_FALSE(image.getSource()->isError());
        EXPECT_TRUE(near(canvas.at(20, 8), kRed, 40));
        EXPECT_TRUE(near(canvas.at(20, 22), kBlue, 40));
        EXPECT_EQ(canvas.at(5, 3)[3], 0);
        EXPECT_EQ(canvas.at(35, 28)[3], 0);
    }
}

namespace {

// Renames a file over the one just opened, once: another program replacing a picture in the
// folder between its check and its read.
std::filesystem::path gReplacement;

void replaceOnce(const std::string& path) {
    if (gReplacement.empty())
        return;
    std::filesystem::rename(gReplacement, path);
    gReplacement.clear();
}

// A sparse file past the picture files' ceiling, renamed over the picture when it is next opened.
void replaceAtNextOpen(const std::filesystem::path& dir) {
    gReplacement = dir / "vast.bin";
    std::ofstream(gReplacement, std::ios::binary).put('x');
    std::filesystem::resize_file(gReplacement, std::uintmax_t{300} << 20);
    SetFileOpenedHookForTesting(replaceOnce);
}

} // namespace

// The file measured and drawn is the one that was opened and checked: a 300 MiB file renamed over
// it after it was opened is never read, and the next read refuses it from its size.
TEST(PictureSources, APictureReplacedAfterItWasOpenedIsReadAsItWasChecked) {
    const auto dir = pztest::scratchDir("replaced");
    for (const char* name : {"p.png", "p.jpg", "p.gif", "p.tif", "p.bmp", "p.pdf"}) {
        SCOPED_TRACE(name);
        const auto original = makePicture(dir, std::string("original-") + name);
        const auto file = dir / name;
        std::filesystem::copy_file(original, file, std::filesystem::copy_options::overwrite_existing);
        pzReadFileMAC measured;
        measured.setInfo(internalPath(file));
        replaceAtNextOpen(dir);
        EXPECT_EQ(measured.getWidth(), 20);
        EXPECT_FALSE(measured.isError());
        EXPECT_EQ(std::filesystem::file_size(file), std::uintmax_t{300} << 20);

        std::filesystem::copy_file(original, file, std::filesystem::copy_options::overwrite_existing);
        pzReadFileMAC drawn;
        drawn.setInfo(internalPath(file));
        replaceAtNextOpen(dir);
        Canvas canvas(20, 10);
        const float destination[4] = {0, 0, 20, 10};
        drawn.draw(canvas.context, destination);
        ASSERT_FALSE(drawn.isError());
        EXPECT_TRUE(near(canvas.at(10, 2), kRed, 40));
        EXPECT_TRUE(near(canvas.at(10, 8), kBlue, 40));

        drawn.draw(canvas.context, destination);
        ASSERT_TRUE(drawn.isError());
        EXPECT_EQ(drawn.getError()->getErrorCode(), pzError::kFileSizeError);
    }
    SetFileOpenedHookForTesting(nullptr);
}

namespace {

std::string gCounted;
int gOpens = 0;

void countOpen(const std::string& path) {
    if (std::filesystem::path(path).filename() == std::filesystem::path(gCounted).filename())
        ++gOpens;
}

} // namespace

// A PDF picture is read once for its size and its first drawing: the document the helper opened
// to measure it is the one drawn, by the picture or by a copy of it (a shape draws a deep copy of
// the picture the script named). A later drawing reads the file again.
TEST(PictureSources, APdfMeasuredAndThenDrawnIsOpenedOnce) {
    for (const bool copied : {false, true}) {
        SCOPED_TRACE(copied ? "drawn by a copy" : "drawn by itself");
        const auto dir = pztest::scratchDir(copied ? "measured_then_copied" : "measured_then_drawn");
        const auto file = makePicture(dir, "p.pdf");
        pzAssign call(nullptr, pzFunction::kAddPicture);
        call.addShort(pzExternal::kFile);
        call.addString(internalPath(file));
        gCounted = file.string();
        gOpens = 0;
        SetFileOpenedHookForTesting(countOpen);
        auto image = std::make_unique<pzImageOLD>(&call);
        ASSERT_FALSE(image->isError());
        EXPECT_EQ(image->getWidth(), 20);
        if (copied)
            image = std::make_unique<pzImageOLD>(image.get());   // the original is gone before the drawing
        Canvas canvas(20, 10);
        const float destination[4] = {0, 0, 20, 10};
        auto* source = static_cast<pzReadFileMAC*>(image->getSource());
        source->draw(canvas.context, destination);
        const int opensToMeasureAndDraw = gOpens;
        source->draw(canvas.context, destination);
        SetFileOpenedHookForTesting(nullptr);
        ASSERT_FALSE(source->isError());
        EXPECT_TRUE(near(canvas.at(10, 2), kRed, 40));
        EXPECT_TRUE(near(canvas.at(10, 8), kBlue, 40));
        EXPECT_EQ(opensToMeasureAndDraw, 1);
        EXPECT_EQ(gOpens, 2);
    }
}

TEST(PictureSources, TiledImageCellsOverlapByOneUnitAndPdfCellsDoNot) {
    const auto dir = pztest::scratchDir("tiles");
    ASSERT_TRUE(pztest::run("convert -size 10x10 xc:red " + pztest::shellQuote((dir / "red.png").string())).ok());
    const auto pdf = pziotest::makePDF(10, 10, [](CGContext* c) { pziotest::fillRect(c, 0, 0, 10, 10, 1, 0, 0); });
    std::ofstream(dir / "red.pdf", std::ios::binary)
        .write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
    const float destination[4] = {0, 0, 100, 100};
    const float anchor[4] = {0, 0, 40, 40};

    pzReadFileMAC png;
    png.setInfo(internalPath(dir / "red.png"));
    Canvas pngCanvas(130, 130);
    png.draw(pngCanvas.context, destination, anchor);
    ASSERT_FALSE(png.isError());
    // 3 x 3 cells of 39 x 39: columns from 0, 39 and 78; lower edges at 40, 79 and 118.
    EXPECT_LT(pngCanvas.at(20, 0)[3], 128);
    EXPECT_EQ(pngCanvas.at(20, 60)[3], 255);
    EXPECT_EQ(pngCanvas.at(20, 116)[3], 255);
    EXPECT_LT(pngCanvas.at(20, 119)[3], 128);
    EXPECT_EQ(pngCanvas.at(115, 60)[3], 255);
    EXPECT_LT(pngCanvas.at(118, 60)[3], 128);

    pzReadFileMAC document;
    document.setInfo(internalPath(dir / "red.pdf"));
    Canvas pdfCanvas(130, 130);
    document.draw(pdfCanvas.context, destination, anchor);
    ASSERT_FALSE(document.isError());
    // 3 x 3 cells of 40 x 40 from 0, 40 and 80.
    EXPECT_EQ(pdfCanvas.at(20, 0)[3], 255);
    EXPECT_EQ(pdfCanvas.at(118, 119)[3], 255);
    EXPECT_EQ(pdfCanvas.at(121, 60)[3], 0);
}

TEST(PictureSources, UndecodableMissingAndUnknownFilesAreReported) {
    const auto dir = pztest::scratchDir("bad");
    pziotest::writeFile(dir / "corrupt.png", "\x89PNG\r\n\x1a\nnot really");
    pziotest::writeFile(dir / "corrupt.pdf", "%PDF-1.4 nothing");
    pziotest::writeFile(dir / "no-page-tree.pdf", pztest::pdfWithUnreadablePageTree());
    pziotest::writeFile(dir / "picture.xyz", "x");
    struct Case {
        const char* name;
        std::int16_t code;
        const wchar_t* location;
    };
    const Case cases[] = {
        {"corrupt.png", pzError::kFileFormatError, L"pzReadFileMAC/getCGImageRef/9"},
        {"corrupt.pdf", pzError::kFileFormatError, L"pzReadFileMAC/getCGPDFDocumentRef/6"},
        {"no-page-tree.pdf", pzError::kFileFormatError, L"pzReadFileMAC/getCGPDFDocumentRef/8"},
        {"missing.png", pzError::kFileNotFound, L"pzReadFileMAC/getCGImageRef/3"},
        {"missing.gif", pzError::kFileNotFound, L"pzReadFileMAC/getCGImageRef/3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzAssign call(nullptr, pzFunction::kAddPicture);
        call.addShort(pzExternal::kFile);
        call.addString(internalPath(dir / c.name));
        const pzImageOLD image(&call);
        ASSERT_TRUE(image.isError());
        EXPECT_EQ(image.getError()->getErrorCode(), c.code);
        EXPECT_EQ(image.getError()->getLocation(), c.location);
    }
    pzReadFileMAC unknown;
    unknown.setInfo(internalPath(dir / "picture.xyz"));
    EXPECT_EQ(unknown.getWidth(), -1);
    EXPECT_FALSE(unknown.isError());
    Canvas canvas(10, 10);
    const float destination[4] = {0, 0, 10, 10};
    unknown.draw(canvas.context, destination);
    ASSERT_TRUE(unknown.isError());
    EXPECT_EQ(unknown.getError()->getLocation(), L"pzReadFileMAC/draw/1");
}

// A picture file that is there, read when the process has no descriptor left, answers that it
// could not be opened, never that it is missing. (Nothing but the reading runs without
// descriptors: the sanitizer's checks want some of their own. Its check of an object's dynamic
// type reads the type through a pipe the first time it meets it, and reports a bad object where it
// cannot make one, so the same picture is read once first, with descriptors.)
TEST(PictureSources, AFileThereWithNoDescriptorLeftIsReportedAsNotOpenedNotAsMissing) {
    const auto file = makePicture(pztest::scratchDir("no_descriptor"), "p.png");
    pzAssign call(nullptr, pzFunction::kAddPicture);
    call.addShort(pzExternal::kFile);
    call.addString(internalPath(file));
    ASSERT_FALSE(pzImageOLD(&call).isError());
    std::unique_ptr<pzImageOLD> image;
    {
        const pztest::DescriptorLimit none(512, true);
        image = std::make_unique<pzImageOLD>(&call);
    }
    ASSERT_TRUE(image->isError());
    EXPECT_EQ(image->getError()->getErrorCode(), pzError::kFileOpenError);
    EXPECT_EQ(image->getError()->getLocation(), L"pzReadFileMAC/getCGImageRef/3");
}

// poppler's cairo output cannot draw this page (a soft mask inside a Type 3 glyph): the file
// source reports it as a picture that does not decode, where its canvas, left in error, drew
// nothing more and the request answered success.
TEST(PictureSources, APdfPageTheRendererCannotDrawIsReported) {
    const auto dir = pztest::scratchDir("undrawable_pdf");
    pziotest::writeFile(dir / "glyphs.pdf", pztest::pdfWithSoftMaskedType3Glyphs());
    pzReadFileMAC source;
    source.setInfo(internalPath(dir / "glyphs.pdf"));
    EXPECT_EQ(source.getWidth(), 100);
    Canvas canvas(200, 100);
    const float destination[4] = {0, 0, 100, 100};
    source.draw(canvas.context, destination);
    ASSERT_TRUE(source.isError());
    EXPECT_EQ(source.getError()->getErrorCode(), pzError::kFileFormatError);
    EXPECT_EQ(source.getError()->getLocation(), L"pzReadFileMAC/drawCGPDFDocument/2");
}

TEST(PictureSources, ThePixelBudgetTakesPicturesOfUpTo2To28Pixels) {
    struct Case {
        std::int64_t width, height;
        bool refused;
    };
    const Case cases[] = {
        {16384, 16384, false},                       // 2^28 exactly
        {16385, 16384, true},
        {std::int64_t{1} << 28, 1, false},
        {(std::int64_t{1} << 28) + 1, 1, true},
        {30000, 30000, true},
        {std::int64_t{1} << 40, std::int64_t{1} << 40, true},   // the product would overflow
        {20, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        EXPECT_EQ(pzReadFile::exceedsPixelBudget(c.width, c.height), c.refused);
    }
}

// The files declare their size and hold none of their pixels: a reader that decoded them
// first would take gigabytes before it failed; refused from the header, they cost nothing.
TEST(PictureSources, APictureOverThePixelBudgetIsRefusedFromItsHeader) {
    const auto dir = pztest::scratchDir("budget");
    for (const auto& [width, height] : {std::pair{30000u, 30000u}, std::pair{16385u, 16384u}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        const auto file = dir / ("declared-" + std::to_string(width) + ".png");
        pziotest::writeFile(file, pztest::pngDeclaring(width, height));
        pzAssign call(nullptr, pzFunction::kAddPicture);
        call.addShort(pzExternal::kFile);
        call.addString(internalPath(file));
        const pzImageOLD image(&call);
        ASSERT_TRUE(image.isError());
        EXPECT_EQ(image.getError()->getErrorCode(), pzError::kFileFormatError);
        EXPECT_EQ(image.getError()->getLocation(), L"pzReadFileMAC/getCGImageRef/10");

        pzReadFileMAC source;
        source.setInfo(internalPath(file));
        Canvas canvas(10, 10);
        const float destination[4] = {0, 0, 10, 10};
        source.draw(canvas.context, destination);
        ASSERT_TRUE(source.isError());
        EXPECT_EQ(source.getError()->getLocation(), L"pzReadFileMAC/getCGImageRef/10");
        EXPECT_EQ(canvas.at(5, 5)[3], 0);
    }
}

TEST(PictureSources, APictIsMeasuredFromItsHeaderAndDrawingItIsReported) {
    const auto dir = pztest::scratchDir("pict");
    ASSERT_TRUE(pztest::run("convert -size 30x20 xc:red " + pztest::shellQuote((dir / "a.pct").string())).ok());
    pzReadFileMAC pict;
    pict.setInfo(internalPath(dir / "a.pct"));
    EXPECT_EQ(pict.getWidth(), 30);
    EXPECT_EQ(pict.getHeight(), 20);
    Canvas canvas(40, 30);
    const float destination[4] = {0, 0, 30, 20};
    pict.draw(canvas.context, destination);
    ASSERT_TRUE(pict.isError());
    EXPECT_EQ(pict.getError()->getErrorCode(), pzError::kFileFormatError);
}

TEST(PictureSources, BuiltInPicturesDrawAndANumberPastThemIsAResourceError) {
    for (int n = 1; n <= 43; ++n) {
        SCOPED_TRACE(n);
        pzReadResourceMAC source;
        source.setInfo(std::to_wstring(n));
        Canvas canvas(20, 20);
        const float destination[4] = {2, 2, 18, 18};
        source.draw(canvas.context, destination);
        if (n <= 42) {
            ASSERT_FALSE(source.isError());
            EXPECT_EQ(canvas.at(10, 10)[3], 255);
            EXPECT_EQ(canvas.at(0, 0)[3], 0);
        } else {
            ASSERT_TRUE(source.isError());
            EXPECT_EQ(source.getError()->getErrorCode(), 1180);
        }
    }
    // Picture 1 runs from white at the top to grey at the bottom.
    pzReadResourceMAC first;
    first.setInfo(L"1");
    Canvas canvas(64, 64);
    const float destination[4] = {0, 0, 64, 64};
    first.draw(canvas.context, destination);
    EXPECT_GT(canvas.at(32, 1)[0], canvas.at(32, 62)[0] + 50);
}

TEST(PictureSources, AProtectedPdfIsRefusedAndItsSizeStaysUnknown) {
    const auto dir = pztest::scratchDir("protected");
    const auto pdf = pziotest::makePDF(20, 10, [](CGContext* c) { pziotest::fillRect(c, 0, 0, 20, 10, 1, 0, 0); });
    std::ofstream(dir / "open.pdf", std::ios::binary)
        .write(reinterpret_cast<const char*>(pdf.data()), static_cast<std::streamsize>(pdf.size()));
    const auto encrypted = pztest::run("qpdf --encrypt '' owner 256 --print=none -- " +
                                       pztest::shellQuote((dir / "open.pdf").string()) + " " +
                                       pztest::shellQuote((dir / "noprint.pdf").string()));
    ASSERT_TRUE(encrypted.ok()) << encrypted.output;
    pzReadFileMAC source;
    source.setInfo(internalPath(dir / "noprint.pdf"));
    EXPECT_EQ(source.getWidth(), -1);
    ASSERT_TRUE(source.isError());
    EXPECT_EQ(source.getError()->getErrorCode(), pzError::kFileFormatError);
    EXPECT_EQ(source.getError()->getLocation(), L"pzReadFileMAC/invalid PDF document/5");
}
