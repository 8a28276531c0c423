// The Quartz device's pages, streams and PDF document, checked with real decoders and the
// command-line PDF tools; the JPEG and PNG streams against the platform's exporters run on
// the finished page by hand, and a failing encoder reported where and as it always was, on
// bitmap pages (whose two streams are encoded at the same time) and vector pages.
#include "pzQuartzTestTools.h"

#include "errors/pzError.h"
#include "graphics/pzBasicPaint.h"
#include "graphics/pzBasicStroke.h"
#include "graphics/pzLinearGradient.h"
#include "io/pzExternal.h"
#include "io/pzImageOLD.h"
#include "io/mac/pzWriteFileMAC.h"
#include "io/mac/pzWriteStreamMAC.h"
#include "io/pzWriteFile.h"
#include "support/pzTestTools.h"

#include "macos/CGColorSpace.h"
#include "macos/CGDataProvider.h"
#include "macos/CGImage.h"
#include "macos/MacMemory.h"
#include "macos/QuickTimeComponents.h"

#include <gtest/gtest.h>

#include <regex>
#include <span>

using namespace quartztest;

namespace {

// Draws small scenes on Quartz devices and compares the results, from bitmap bytes and picture
// streams to the PDF and the target files, with decoders, exporters and command-line tools. The
// usual order is size and page kind, open, drawing, close and then reading, since the picture
// streams are null until close has run. The device keeps its errors, and a test has to ask for
// them with isError. The one state outside a device is the refused handle size, which a scoped
// object sets and puts back so that later devices can encode again.
void fillRect(pzDeviceQuartz_OLD& device, const pzPaintOLD& paint, float l, float t, float r, float b) {
    const float bounds[4] = {l, t, r, b};
    device.fillPolygon2D(&paint, {l, r, r, l}, {t, t, b, b}, bounds, pzDevice_OLD::kWindingNonZero);
}

// A scene with colours, a stroke and a gradient, away from the page's edges.
void drawScene(pzDeviceQuartz_OLD& device) {
    const pzBasicPaint red(S{255}, S{0}, S{0});
    fillRect(device, red, 20, 20, 120, 90);
    const pzBasicStroke wide(6.0f);
    const pzBasicPaint blue(S{0}, S{0}, S{255});
    const float lineBounds[4] = {30, 150, 270, 150};
    device.drawLine2D(&wide, &blue, 30, 150, 270, 150, lineBounds);
    pzLinearGradient gradient(0.0, false);
    gradient.addColor(0, 128, 0, 255, 0.0f);
    gradient.addColor(255, 255, 0, 255, 1.0f);
    fillRect(device, gradient, 160, 20, 280, 100);
}

std::string pdfInfo(const std::filesystem::path& pdf) {
    const pztest::RunResult info = pztest::run("pdfinfo " + pztest::shellQuote(pdf.string()));
    EXPECT_TRUE(info.ok()) << info.output;
    return info.output;
}

constexpr std::int32_t kJPEGStream = 0;
constexpr std::int32_t kPNGStream = 1;

// The scene on a page of either kind, closed.
std::unique_ptr<pzDeviceQuartz_OLD> drawnDevice(bool bitmap) {
    auto device = makeDevice(300.0f, 200.0f, bitmap);
    device->open();
    EXPECT_FALSE(device->isError());
    drawScene(*device);
    // Encoding happens in close, so an error that it raises is not checked here: the
    // failing-encoder test draws through this same function and expects one.
    device->close();
    return device;
}

// What the platform's exporter makes of premultiplied RGBA pixels, as the device asks for
// it (highest quality for JPEG).
std::vector<unsigned char> exported(const std::vector<unsigned char>& pixels, std::size_t w, std::size_t h,
                                    OSType type) {
    CGColorSpaceRef space = CGColorSpaceCreateDeviceRGB();
    // With no release callback the provider only points at the caller's pixels and neither copies
    // nor frees them. That holds here because everything that reads them is released before the
    // function returns.
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr);
    CGImageRef image = CGImageCreate(w, h, 8, 32, 4 * w, space, kCGImageAlphaPremultipliedLast, provider, nullptr,
                                     true, kCGRenderingIntentDefault);
    Handle handle = NewHandle(0);
    ComponentInstance exporter = nullptr;
    unsigned long written = 0;
    std::vector<unsigned char> bytes;
    // The steps stop at the first failure and leave bytes empty, so one emptiness check in the
    // caller covers them all. Quality is set for JPEG alone; for PNG the type test is already true
    // and the call is skipped.
    if (image && handle && OpenADefaultComponent(GraphicsExporterComponentType, type, &exporter) == noErr &&
        GraphicsExportSetInputCGImage(exporter, image) == noErr &&
        GraphicsExportSetOutputHandle(exporter, handle) == noErr &&
        (type != kQTFileTypeJPEG || GraphicsExportSetCompressionQuality(exporter, codecMaxQuality) == noErr) &&
        GraphicsExportDoExport(exporter, &written) == noErr)
        bytes.assign(*handle, *handle + written);
    // The exporter is still null when no component opened. It is closed before the handle because
    // the handle is its output.
    if (exporter)
        CloseComponent(exporter);
    DisposeHandle(handle);
    CGImageRelease(image);
    CGDataProviderRelease(provider);
    CGColorSpaceRelease(space);
    return bytes;
}

// Handle sizes refused for as long as the test runs.
struct RefusedHandleSize {
    explicit RefusedHandleSize(std::size_t size) { SetHandleSizeFailureForTesting(static_cast<Size>(size)); }
    // No handle has a size of -1, so this ends the refusal; it runs even when a fatal assertion
    // leaves the scope early.
    ~RefusedHandleSize() { SetHandleSizeFailureForTesting(-1); }
    RefusedHandleSize(const RefusedHandleSize&) = delete;
    RefusedHandleSize& operator=(const RefusedHandleSize&) = delete;
};

} // namespace

// A bitmap page rounds its size to the nearest whole pixel when it opens: 100.5 becomes 101 and
// 50.2 becomes 50, so the buffer is 101 * 4 * 50 = 20200 bytes. The small square in the page's top
// left corner then shows which way the rows run, since with the bottom row first it would turn up
// near row 49.
TEST(DeviceQuartzOutput, BitmapPageHasWholePixelsAndRowZeroAtTheTop) {
    auto device = makeDevice(100.5f, 50.2f, true);
    device->open();
    ASSERT_FALSE(device->isError());
    EXPECT_EQ(device->getBitmapData().size(), 20200u);   // 404 bytes a row (101 pixels), 50 rows
    const pzBasicPaint red(S{255}, S{0}, S{0});
    fillRect(*device, red, 0, 0, 5, 5);
    const std::span<const unsigned char> pixels = device->getBitmapData();   // read after drawing
    // The stride is written out as 404, so the width above and this index change together; pixel
    // (2, 2) starts at byte 2 * 404 + 8 = 816.
    const auto byteAt = [&](std::size_t x, std::size_t y, std::size_t c) { return pixels[y * 404 + 4 * x + c]; };
    for (const auto& [x, y] : std::vector<std::pair<std::size_t, std::size_t>>{{0, 0}, {4, 0}, {0, 4}, {2, 2}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        EXPECT_EQ(byteAt(x, y, 0), 255);
        EXPECT_EQ(byteAt(x, y, 1), 0);
        EXPECT_EQ(byteAt(x, y, 3), 255);
    }
    EXPECT_EQ(byteAt(6, 6, 3), 0);
    EXPECT_EQ(byteAt(0, 49, 3), 0);   // the bottom row stays clear
    EXPECT_EQ(byteAt(100, 0, 3), 0);  // the 101st column is part of the page
    device->close();
    ASSERT_FALSE(device->isError());
    const PictureRGBA png = decodeStream(*device, 1);
    EXPECT_EQ(png.width, 101u);
    EXPECT_EQ(png.height, 50u);
    EXPECT_EQ(overWhite(pixelAt(png, 2, 2)), (Pixel{255, 0, 0, 255}));
    EXPECT_EQ(pixelAt(png, 50, 25)[3], 0);

    // The PDF of a bitmap page takes the rounded size, 101 by 50, whereas a vector page's PDF
    // keeps its fractions.
    const auto pdf = writeFile("quartz-bitmap", "page.pdf", *device->getPDFData());
    const pztest::RunResult check = pztest::run("qpdf --check " + pztest::shellQuote(pdf.string()));
    EXPECT_TRUE(check.ok()) << check.output;
    const std::string info = pdfInfo(pdf);
    EXPECT_TRUE(std::regex_search(info, std::regex("Page size: +101 x 50 pts"))) << info;
}

// The three sizes fail for different reasons yet give the same error code: a row far too long,
// 40000 * 40000 * 4 = 6.4 billion bytes in all, and a width of zero. The device must still answer
// calls after the refusal, with no pixels to read and a close that makes no stream.
TEST(DeviceQuartzOutput, HugeOrEmptyBitmapPagesAreRefused) {
    for (const auto& [w, h] : std::vector<std::pair<float, float>>{{1e9f, 10.0f}, {40000.0f, 40000.0f}, {0.0f, 5.0f}}) {
        SCOPED_TRACE(testing::Message() << w << " x " << h);
        auto device = makeDevice(w, h, true);
        device->open();
        ASSERT_TRUE(device->isError());
        EXPECT_EQ(device->getError()->getErrorCode(), pzError::kOutOfMemory);
        EXPECT_TRUE(device->getBitmapData().empty());
        device->close();   // nothing opened: nothing to finish
        EXPECT_EQ(device->getNthStream(0), nullptr);
    }
}

// The stream pictures are rounded to whole pixels, 300.4 to 300 and 200.5 to 201, while the stream
// objects still report the unrounded page size.
TEST(DeviceQuartzOutput, VectorPageGivesJPEGAndPNGStreamsAtOnePixelPerPoint) {
    auto device = makeDevice(300.4f, 200.5f);
    EXPECT_EQ(device->getNumOfStreams(), 2);
    device->open();
    ASSERT_FALSE(device->isError());
    // The device already counts two streams, but a position stays null until close has made its
    // picture, so callers must test the pointer and not the count.
    EXPECT_EQ(device->getNthStream(0), nullptr);
    EXPECT_EQ(device->getNthStream(1), nullptr);
    const pzBasicPaint blue(S{0}, S{0}, S{255});
    fillRect(*device, blue, 100, 100, 200, 150);
    device->close();
    ASSERT_FALSE(device->isError());
    EXPECT_EQ(device->getNumOfStreams(), 2);
    EXPECT_EQ(device->getNthStream(2), nullptr);
    EXPECT_EQ(device->getNthStream(-1), nullptr);

    const struct {
        std::int32_t n;
        std::int16_t format;
        PictureFormat decoded;
    } cases[] = {{0, pzImageOLD::kJPG, PictureFormat::kJPEG}, {1, pzImageOLD::kPNG, PictureFormat::kPNG}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const auto* stream = dynamic_cast<const pzWriteStreamMAC*>(device->getNthStream(c.n));
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(stream->getFormatID(), c.format);
        EXPECT_FLOAT_EQ(stream->getWidth(), 300.4f);
        EXPECT_FLOAT_EQ(stream->getHeight(), 200.5f);
        const std::vector<unsigned char> bytes = streamBytes(*device, c.n);
        EXPECT_EQ(pictureFormatOf(bytes.data(), bytes.size()), c.decoded);
        const PictureRGBA picture = decodeStream(*device, c.n);
        EXPECT_EQ(picture.width, 300u);
        EXPECT_EQ(picture.height, 201u);
        const Pixel inside = overWhite(pixelAt(picture, 150, 125));
        EXPECT_NEAR(inside[0], 0, 6);
        EXPECT_NEAR(inside[2], 255, 6);
    }
    const PictureRGBA jpeg = decodeStream(*device, 0);
    const PictureRGBA png = decodeStream(*device, 1);
    // These points lie outside the rectangle, which spans 100..200 by 100..150. JPEG stores no
    // alpha, so unpainted page must come out near white and opaque, while the PNG keeps it fully
    // transparent.
    for (const auto& [x, y] : std::vector<std::pair<std::size_t, std::size_t>>{{10, 10}, {290, 190}, {50, 150}}) {
        SCOPED_TRACE(testing::Message() << x << "," << y);
        const Pixel j = pixelAt(jpeg, x, y);
        EXPECT_GE(j[0], 250);
        EXPECT_GE(j[1], 250);
        EXPECT_GE(j[2], 250);
        EXPECT_EQ(j[3], 255);
        EXPECT_EQ(pixelAt(png, x, y)[3], 0);
    }
}

TEST(DeviceQuartzOutput, PDFPassesTheToolsAndMatchesThePNGStream) {
    auto device = makeDevice(300.4f, 200.5f);
    device->setTitle(L"Sales \u00e9t\u00e9");
    device->setTitle(L"");   // an empty text keeps the earlier one
    device->setAuthor(L"Ann Author");
    device->setCreator(L"Chart Maker");
    device->setSubject(L"Quarterly figures");
    device->setKeywords(L"sales, charts");
    device->open();
    drawScene(*device);
    device->close();
    ASSERT_FALSE(device->isError());
    ASSERT_NE(device->getPDFData(), nullptr);
    const auto pdf = writeFile("quartz-pdf", "page.pdf", *device->getPDFData());

    const pztest::RunResult check = pztest::run("qpdf --check " + pztest::shellQuote(pdf.string()));
    EXPECT_TRUE(check.ok()) << check.output;
    const std::string info = pdfInfo(pdf);
    EXPECT_TRUE(std::regex_search(info, std::regex("Page size: +300\\.4 x 200\\.5 pts"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Title: +Sales \u00e9t\u00e9\n"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Author: +Ann Author\n"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Creator: +Chart Maker\n"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Subject: +Quarterly figures\n"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Keywords: +sales, charts\n"))) << info;
    EXPECT_TRUE(std::regex_search(info, std::regex("Pages: +1\n"))) << info;

    // A PDF point is 1/72 inch, so 72 dots per inch gives one pixel per point, the scale of the
    // PNG stream. With -singlefile the tool adds no page number and the result is page.png.
    const pztest::RunResult render = pztest::run("pdftoppm -r 72 -png -singlefile " + pztest::shellQuote(pdf.string()) +
                                                 " " + pztest::shellQuote((pdf.parent_path() / "page").string()));
    ASSERT_TRUE(render.ok()) << render.output;
    const PictureRGBA rendered = readPNG(pdf.parent_path() / "page.png");
    const PictureRGBA stream = decodeStream(*device, 1);
    ASSERT_GE(rendered.width, 300u);
    ASSERT_GE(rendered.height, 200u);
    // The stream scales the page to whole pixels (300.4 x 200.5 into 300 x 201), so edges
    // may move by part of a pixel; the inside of every shape agrees exactly.
    EXPECT_LT(countDifferences(rendered, stream, 40), 300u * 200u / 50u);
    // The lambda is true outside two boxes set five pixels inside the filled rectangles of
    // drawScene, and those pixels are left out: the red one, 20..120 by 20..90, is compared from
    // 26 to 114 and from 26 to 84. Moving a fill there means moving its box here. The blue stroke
    // is in neither box and counts only in the looser test, which allows fewer than 1200 differing
    // pixels, 2 percent of the page.
    EXPECT_EQ(countDifferences(rendered, stream, 40, [](std::size_t x, std::size_t y) {
                  return !(x > 25 && x < 115 && y > 25 && y < 85) && !(x > 165 && x < 275 && y > 25 && y < 95);
              }),
              0u);
}

TEST(DeviceQuartzOutput, OnlyClipboardAndFileTargetsAreAdded) {
    auto device = makeDevice(10, 10);
    device->addTarget(pzExternal::kStream);
    EXPECT_EQ(device->getNumOfTargets(), 0);
    EXPECT_EQ(device->getLastTarget(), nullptr);
    device->addTarget(pzExternal::kFile);
    EXPECT_EQ(device->getNumOfTargets(), 1);
    ASSERT_NE(device->getLastTarget(), nullptr);
    EXPECT_EQ(device->getLastTarget()->getTargetID(), pzExternal::kFile);
}

// The target that cannot be written stands first, so a device that stopped there would leave the
// other two files missing, and one that let later successes clear the error would fail the isError
// check.
TEST(DeviceQuartzOutput, EveryFileTargetIsWrittenAndTheLastFailureStays) {
    const std::filesystem::path dir = pztest::scratchDir("quartz-targets");
    const struct {
        std::filesystem::path path;
        std::int16_t format;
    } targets[] = {{dir / "missing" / "folder" / "a.pdf", pzImageOLD::kPDF},
                   {dir / "page.pdf", pzImageOLD::kPDF},
                   {dir / "page.png", pzImageOLD::kPNG}};
    auto device = makeDevice(120, 80);
    device->setTitle(L"Targets");
    for (const auto& t : targets) {
        device->addTarget(pzExternal::kFile);
        auto* file = dynamic_cast<pzWriteFileMAC*>(device->getLastTarget());
        ASSERT_NE(file, nullptr);
        // The name carries a leading part, Disk, that is absent from the path checked afterwards,
        // so the writer has to drop it.
        file->setFileName(L"Disk" + t.path.wstring());
        file->setFileFlag(pzWriteFile::kReplace);
        file->setFormatID(t.format);
        file->setFileType(t.format);
    }
    device->open();
    const pzBasicPaint red(S{255}, S{0}, S{0});
    fillRect(*device, red, 10, 10, 60, 40);
    device->close();
    ASSERT_TRUE(device->isError());   // the first target's failure
    // The error's location does not name the device class: the device passes on the target's error
    // as it is and does not report one of its own.
    const std::wstring where = device->getError()->getLocation();
    EXPECT_EQ(where.find(L"pzDeviceQuartz_OLD"), std::wstring::npos) << std::string(where.begin(), where.end());
    EXPECT_FALSE(std::filesystem::exists(targets[0].path));
    const pztest::RunResult check = pztest::run("qpdf --check " + pztest::shellQuote(targets[1].path.string()));
    EXPECT_TRUE(check.ok()) << check.output;
    EXPECT_TRUE(std::regex_search(pdfInfo(targets[1].path), std::regex("Title: +Targets\n")));
    const PictureRGBA png = readPNG(targets[2].path);
    EXPECT_EQ(png.width, 120u);
    EXPECT_EQ(png.height, 80u);
    EXPECT_EQ(overWhite(pixelAt(png, 30, 20)), (Pixel{255, 0, 0, 255}));
}

// A vector page of this width opens, since pixels are needed only when close turns the PDF into
// pictures. The size is refused at that point, so the error appears after close and the PDF is
// kept.
TEST(DeviceQuartzOutput, AVectorPageTooLargeForPixelsKeepsItsPDFButMakesNoPictureStreams) {
    auto device = makeDevice(40000.0f, 10.0f);
    device->open();
    ASSERT_FALSE(device->isError());
    device->close();
    ASSERT_TRUE(device->isError());
    EXPECT_EQ(device->getError()->getErrorCode(), pzError::kOutOfMemory);
    EXPECT_EQ(device->getError()->getLocation(), L"pzDeviceQuartz_OLD/convertPDFToImageData/1");
    EXPECT_EQ(device->getNthStream(0), nullptr);
    EXPECT_EQ(device->getNthStream(1), nullptr);
    ASSERT_NE(device->getPDFData(), nullptr);
    EXPECT_FALSE(device->getPDFData()->empty());
}

TEST(DeviceQuartzStreams, BitmapPageStreamsAreExactlyTheExportersFilesOfTheFinishedPage) {
    auto device = drawnDevice(true);
    ASSERT_FALSE(device->isError());
    const std::span<const unsigned char> page = device->getBitmapData();
    const std::vector<unsigned char> pixels(page.begin(), page.end());
    ASSERT_EQ(pixels.size(), 300u * 200u * 4u);
    const struct {
        std::int32_t n;
        OSType type;
    } cases[] = {{kJPEGStream, kQTFileTypeJPEG}, {kPNGStream, kQTFileTypePNG}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        const std::vector<unsigned char> expected = exported(pixels, 300, 200, c.type);
        ASSERT_FALSE(expected.empty());
        // Equality is byte for byte, so this holds only while the device asks the exporter for the
        // same settings as exported does, the JPEG quality included.
        EXPECT_EQ(streamBytes(*device, c.n), expected);
    }
    // The same picture again: the streams do not depend on which thread encoded them.
    auto again = drawnDevice(true);
    EXPECT_EQ(streamBytes(*again, kJPEGStream), streamBytes(*device, kJPEGStream));
    EXPECT_EQ(streamBytes(*again, kPNGStream), streamBytes(*device, kPNGStream));
}

TEST(DeviceQuartzStreams, AFailingEncoderIsReportedAtItsPlaceAndLeavesTheStreamsOfOneAfterTheOther) {
    // The exporter's handle cannot grow to one stream's size: that stream fails where the
    // export fails, answering that memory ran out (the QuickTime error is the codec's own
    // failures'); a failed JPEG leaves no PNG stream either, a failed PNG keeps the JPEG stream.
    for (const bool bitmap : {true, false}) {
        // An undisturbed run comes first, because its stream sizes are what the runs below refuse.
        auto good = drawnDevice(bitmap);
        ASSERT_FALSE(good->isError());
        const std::vector<unsigned char> jpeg = streamBytes(*good, kJPEGStream);
        const std::vector<unsigned char> png = streamBytes(*good, kPNGStream);
        ASSERT_FALSE(jpeg.empty());
        ASSERT_FALSE(png.empty());
        // If both streams had one size, refusing it would fail both, and the two cases could not
        // be told apart.
        ASSERT_NE(jpeg.size(), png.size());
        const struct {
            std::size_t refused;
            bool keepsJPEG;
        } cases[] = {{jpeg.size(), false}, {png.size(), true}};
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << (bitmap ? "bitmap page" : "vector page") << ", refused "
                                            << c.refused);
            // The refusal must stand before the device is drawn, and it needs a name: an unnamed
            // object would be destroyed at the end of this statement. It ends with each pass, so
            // the next good run encodes freely.
            const RefusedHandleSize refusal(c.refused);
            auto device = drawnDevice(bitmap);
            ASSERT_TRUE(device->isError());
            const pzError* error = device->getError();
            EXPECT_EQ(error->getErrorCode(), pzError::kOutOfMemory);
            EXPECT_EQ(error->getLocation(), L"pzDeviceQuartz_OLD/convertCGImage/7");
            EXPECT_EQ(error->getRuntimeError(), nullptr);
            EXPECT_EQ(streamBytes(*device, kJPEGStream), c.keepsJPEG ? jpeg : std::vector<unsigned char>());
            EXPECT_EQ(device->getNthStream(kPNGStream), nullptr);
        }
    }
}
