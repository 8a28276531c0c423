/*
 * Sends small synthetic images through the graphics exporters and importers and checks what comes
 * out. An image becomes bytes through an exporter writing to a handle; those bytes are saved to a
 * scratch folder for command-line tools to judge, or opened again by an importer and drawn into a
 * bitmap whose pixels are compared. Other tests feed in cut, broken or merely declared files, to
 * pin down which step fails and with which error. Images, providers and components are
 * reference-counted or opened by hand, so each test releases what it made.
 */
#include "QuartzTestSupport.h"

#include "macos/QDPict.h"
#include "macos/QuickTimeComponents.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// 10 x 5 pixels: the left half opaque red, the right half transparent.
CGImageRef halfRedImage() {
    std::vector<unsigned char> pixels(10 * 5 * 4, 0);
    // Only columns 0 to 4 are written; the zeroed rest is already transparent. Alpha comes last,
    // so byte 0 of a pixel is red and byte 3 its alpha, and a row takes 40 bytes.
    for (std::size_t y = 0; y < 5; ++y)
        for (std::size_t x = 0; x < 5; ++x) {
            pixels[(y * 10 + x) * 4] = 255;
            pixels[(y * 10 + x) * 4 + 3] = 255;
        }
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr);
    CGImageRef image = CGImageCreate(10, 5, 8, 32, 40, nullptr, kCGImageAlphaPremultipliedLast, provider, nullptr, false,
                                     kCGRenderingIntentDefault);
    // The image keeps its own reference to the provider, so the local one can go.
    CGDataProviderRelease(provider);
    return image;
}

// Exports through a handle, as the devices do; empty on failure.
std::string exportToBytes(OSType type, CGImageRef image, CodecQ quality = codecMaxQuality) {
    ComponentInstance exporter = nullptr;
    // Nothing has been allocated yet when the exporter can't be opened, so there is nothing to
    // clean up.
    if (OpenADefaultComponent(GraphicsExporterComponentType, type, &exporter) != noErr)
        return std::string();
    // The handle starts at 8 bytes, and the exporter has to resize it to fit the file; the size
    // check below relies on that.
    Handle handle = NewHandle(8);
    unsigned long written = 0;
    // The chain stops at the first error. Input, output and quality must be set before the export
    // runs, as GraphicsExportDoExport takes no image or destination itself.
    const bool ok = GraphicsExportSetInputCGImage(exporter, image) == noErr &&
                    GraphicsExportSetOutputHandle(exporter, handle) == noErr &&
                    GraphicsExportSetCompressionQuality(exporter, quality) == noErr &&
                    GraphicsExportDoExport(exporter, &written) == noErr;
    // The bytes are copied out before the handle is disposed of.
    std::string bytes = ok ? std::string(*handle, written) : std::string();
    // After a success the handle must be exactly as long as the count reported, with no slack at
    // the end. After a failure both sides are 0 and the check passes.
    EXPECT_EQ(ok ? static_cast<Size>(written) : 0, ok ? GetHandleSize(handle) : 0);
    DisposeHandle(handle);
    CloseComponent(exporter);
    return bytes;
}

std::string save(const std::filesystem::path& path, const std::string& bytes) {
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // a tool is given the path. Binary mode keeps newline bytes in the image data as they are.
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path.string();
}

// An importer of bytes held in a handle, through a handle data reference, as the file source
// makes them; closed, with its handles, when it goes.
class BytesImporter {
public:
    explicit BytesImporter(const std::string& bytes) {
        // Two levels of handle: mBytes holds the file, and mReference holds the value of mBytes
        // itself, as a handle data reference expects. Because mReference points at mBytes rather
        // than at a copy, both must live as long as the importer.
        if (PtrToHand(bytes.data(), &mBytes, static_cast<long>(bytes.size())) == noErr &&
            PtrToHand(&mBytes, &mReference, sizeof mBytes) == noErr)
            mStatus = GetGraphicsImporterForDataRefWithFlags(mReference, HandleDataHandlerSubType, &mImporter, 0);
    }
    ~BytesImporter() {
        // The importer is closed first, since it was opened on the handles released after it.
        if (mImporter != nullptr)
            CloseComponent(mImporter);
        DisposeHandle(mReference);
        DisposeHandle(mBytes);
    }
    // A copy would close the same importer and dispose of the same handles twice.
    BytesImporter(const BytesImporter&) = delete;
    BytesImporter& operator=(const BytesImporter&) = delete;

    OSErr status() const { return mStatus; }
    ComponentInstance get() const { return mImporter; }

private:
    Handle mBytes = nullptr;
    Handle mReference = nullptr;
    ComponentInstance mImporter = nullptr;
    // Stays as it is when either handle can't be made, so status() reports a failure even though
    // no importer was asked for.
    OSErr mStatus = memFullErr;
};

// Reads a file's bytes back through the importer and draws them into a 10 x 5 bitmap.
void importInto(const std::string& bytes, QuartzTestBitmap& bitmap) {
    const BytesImporter importer(bytes);
    // ASSERT returns from this helper alone and the calling test goes on. The bitmap then keeps
    // its zeroes, so the caller's colour checks fail too.
    ASSERT_EQ(importer.status(), noErr);
    CGImageRef image = nullptr;
    EXPECT_EQ(GraphicsImportCreateCGImage(importer.get(), &image, 0), noErr);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(CGImageGetWidth(image), 10u);
    EXPECT_EQ(CGImageGetHeight(image), 5u);
    CGContextDrawImage(bitmap.context(), CGRectMake(0, 0, 10, 5), image);
    CGImageRelease(image);
}

}  // namespace

TEST(QuickTimeCodecs, EveryExportPassesItsCheckerAndReadsBackWithOrWithoutTransparency) {
    struct Case {
        OSType type;
        const char* file;
        const char* checker;
        bool keepsTransparency;
    };
    const Case cases[] = {
        {kQTFileTypePNG, "out.png", "pngcheck", true},
        {kQTFileTypeTIFF, "out.tif", "tiffinfo", true},
        {kQTFileTypeGIF, "out.gif", "identify", true},
        {kQTFileTypeJPEG, "out.jpg", "identify", false},
        {kQTFileTypeBMP, "out.bmp", "identify", false},
    };
    const auto folder = pztest::scratchDir("quicktime_exports");
    CGImageRef image = halfRedImage();
    ASSERT_NE(image, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string bytes = exportToBytes(c.type, image);
        ASSERT_FALSE(bytes.empty());
        const std::string path = save(folder / c.file, bytes);
        const pztest::RunResult check = pztest::run(std::string(c.checker) + " " + pztest::shellQuote(path));
        EXPECT_TRUE(check.ok()) << check.output;
        // The comparison is exact, so the tool must report a single image: a second frame would
        // add its own size to the output.
        const pztest::RunResult size = pztest::run("identify -format '%w x %h' " + pztest::shellQuote(path));
        EXPECT_EQ(size.output, "10 x 5");
        QuartzTestBitmap bitmap(10, 5);
        importInto(bytes, bitmap);
        // Column 2 lies in the red half and column 7 in the clear one. Row 2 is the middle of
        // five, so the check doesn't depend on which way up the image is. The tolerance of 8
        // leaves room for lossy JPEG.
        EXPECT_TRUE(isColour(bitmap.pixel(2, 2), 255, 0, 0, 255, 8));
        // Formats without transparency must show the clear half as white, not as the black of its
        // zeroed colour bytes.
        if (c.keepsTransparency)
            EXPECT_EQ(bitmap.pixel(7, 2)[3], 0);
        else
            EXPECT_TRUE(isColour(bitmap.pixel(7, 2), 255, 255, 255, 255, 8));
    }
    CGImageRelease(image);
}

TEST(QuickTimeCodecs, PartlyCoveredPixelsKeepTheirColourInPNGAndGoOverWhiteInJPEG) {
    // Premultiplied (0, 0, 128, 128): blue at half cover. Straight, it is (0, 0, 255, 128);
    // over white, (127, 127, 255).
    std::vector<unsigned char> pixels(64 * 16 * 4, 0);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i + 2] = 128;
        pixels[i + 3] = 128;
    }
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr);
    CGImageRef image = CGImageCreate(64, 16, 8, 32, 256, nullptr, kCGImageAlphaPremultipliedLast, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    ASSERT_NE(image, nullptr);
    const auto folder = pztest::scratchDir("quicktime_partly_covered");
    struct Case {
        OSType type;
        const char* file;
        const char* expected;   // the centre pixel as ImageMagick reads it
    };
    const Case cases[] = {
        {kQTFileTypePNG, "half.png", "0,0,255,128"},
        {kQTFileTypeJPEG, "half.jpg", "127,127,255"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = save(folder / c.file, exportToBytes(c.type, image));
        // pngcheck reads PNG alone, so the JPEG goes straight to the pixel probe.
        if (c.type == kQTFileTypePNG) {
            const pztest::RunResult check = pztest::run("pngcheck " + pztest::shellQuote(path));
            EXPECT_TRUE(check.ok()) << check.output;
        }
        // Crops the pixel at (32, 8), prints it as text and strips all but the numbers in the
        // first brackets: "0,0: (0,0,255,128) #0000FF80" becomes "0,0,255,128". Fractions are cut
        // off as well.
        const pztest::RunResult probe = pztest::run(
            "convert " + pztest::shellQuote(path) + " -crop 1x1+32+8 -depth 8 txt:- | tail -1 | "
            "sed -e 's/^[^(]*(//' -e 's/).*//' -e 's/ //g' -e 's/\\.[0-9]*//g'");
        ASSERT_TRUE(probe.ok()) << probe.output;
        std::string value = probe.output;
        // The output ends in a newline, which would spoil the exact comparison below.
        while (!value.empty() && (value.back() == '\n' || value.back() == ' '))
            value.pop_back();
        if (c.type == kQTFileTypeJPEG) {
            // Lossy: each channel within 2 of the composed colour.
            int r = 0, g = 0, b = 0;
            ASSERT_EQ(std::sscanf(value.c_str(), "%d,%d,%d", &r, &g, &b), 3) << value;
            // White shows through with weight 255 - 128 = 127, which is added to each
            // premultiplied channel: 0 + 127 for red and green, 128 + 127 = 255 for blue.
            EXPECT_NEAR(r, 127, 2);
            EXPECT_NEAR(g, 127, 2);
            EXPECT_NEAR(b, 255, 2);
        } else {
            EXPECT_EQ(value, c.expected);
        }
    }
    CGImageRelease(image);
}

TEST(QuickTimeCodecs, JPEGQualityChangesTheFileAndPICTHasNoExporter) {
    CGImageRef image = halfRedImage();
    const std::string low = exportToBytes(kQTFileTypeJPEG, image, codecMinQuality);
    const std::string high = exportToBytes(kQTFileTypeJPEG, image, codecLosslessQuality);
    // A failed export gives an empty string, which any real file would exceed, so the size
    // comparison means something only once this holds.
    EXPECT_FALSE(low.empty());
    EXPECT_GT(high.size(), low.size());
    CGImageRelease(image);
    // Starts as a non-null dummy, so the null check below proves that the failed open cleared it.
    ComponentInstance exporter = reinterpret_cast<ComponentInstance>(1);
    EXPECT_EQ(OpenADefaultComponent(GraphicsExporterComponentType, kQTFileTypePicture, &exporter),
              couldntGetRequiredComponent);
    EXPECT_EQ(exporter, nullptr);
    EXPECT_EQ(OpenADefaultComponent(GraphicsExporterComponentType, 0x3F3F3F3F, &exporter), couldntGetRequiredComponent);
}

TEST(QuickTimeCodecs, ExportWithoutInputOrOutputFailsAndWritesNothing) {
    ComponentInstance exporter = nullptr;
    ASSERT_EQ(OpenADefaultComponent(GraphicsExporterComponentType, kQTFileTypePNG, &exporter), noErr);
    // Starts away from zero to show that a failed export resets the count rather than leaving it
    // alone.
    unsigned long written = 99;
    EXPECT_NE(GraphicsExportDoExport(exporter, &written), noErr);
    EXPECT_EQ(written, 0u);
    CloseComponent(exporter);
}

TEST(QuickTimeCodecs, CorruptFilesGiveNoImage) {
    CGImageRef image = halfRedImage();
    std::string png = exportToBytes(kQTFileTypePNG, image);
    CGImageRelease(image);
    png.resize(png.size() / 2);   // cut in the middle of the image data
    CFDataRef data = CFDataCreate(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(png.data()),
                                  static_cast<CFIndex>(png.size()));
    CGDataProviderRef provider = CGDataProviderCreateWithCFData(data);
    // The same cut data goes to both decoders: the PNG one must refuse an incomplete file, the
    // JPEG one a file of another format.
    EXPECT_EQ(CGImageCreateWithPNGDataProvider(provider, nullptr, true, kCGRenderingIntentDefault), nullptr);
    EXPECT_EQ(CGImageCreateWithJPEGDataProvider(provider, nullptr, true, kCGRenderingIntentDefault), nullptr);
    CGDataProviderRelease(provider);
    CFRelease(data);
    const BytesImporter importer(png);
    // Opening an importer on damaged data succeeds; the damage comes to light when an image is
    // asked for.
    ASSERT_EQ(importer.status(), noErr);
    CGImageRef decoded = nullptr;
    EXPECT_EQ(GraphicsImportCreateCGImage(importer.get(), &decoded, 0), codecBadDataErr);
    EXPECT_EQ(decoded, nullptr);
}

// The natural bounds come from the file's header alone: a file that declares 30000 x 20000
// pixels and holds none of them is measured all the same, without the 2.4 GB a decoder takes.
TEST(QuickTimeCodecs, NaturalBoundsAreReadFromTheHeaderOfEveryFormat) {
    CGImageRef image = halfRedImage();
    struct Case {
        std::string name, bytes;
        ComponentResult status;
        SInt16 bottom, right;
    };
    // The exports run while this list is being built, so the image can be released right after it.
    // Sizes are given as bottom, then right, so 5, 10 means 10 wide and 5 high. Rect holds 16-bit
    // signed coordinates up to 32767: 30000 x 20000 fits, while a width of 40000 must be refused
    // rather than wrap to a negative number.
    const std::vector<Case> cases = {
        {"small.png", exportToBytes(kQTFileTypePNG, image), noErr, 5, 10},
        {"small.jpg", exportToBytes(kQTFileTypeJPEG, image), noErr, 5, 10},
        {"small.tif", exportToBytes(kQTFileTypeTIFF, image), noErr, 5, 10},
        {"small.bmp", exportToBytes(kQTFileTypeBMP, image), noErr, 5, 10},
        {"small.gif", exportToBytes(kQTFileTypeGIF, image), noErr, 5, 10},
        {"declared.png", pztest::pngDeclaring(30000, 20000), noErr, 20000, 30000},
        {"wider than a short.png", pztest::pngDeclaring(40000, 10), codecBadDataErr, 0, 0},
        {"broken header.png", std::string("\x89PNG\r\n\x1a\nnot a header", 20), codecBadDataErr, 0, 0},
    };
    CGImageRelease(image);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BytesImporter importer(c.bytes);
        ASSERT_EQ(importer.status(), noErr);
        // No edge starts at a value that a good file would give, so an edge left unwritten is
        // noticed.
        Rect bounds{-1, -1, -1, -1};
        EXPECT_EQ(GraphicsImportGetNaturalBounds(importer.get(), &bounds), c.status);
        if (c.status == noErr) {
            EXPECT_EQ(bounds.top, 0);
            EXPECT_EQ(bounds.left, 0);
            EXPECT_EQ(bounds.bottom, c.bottom);
            EXPECT_EQ(bounds.right, c.right);
        }
    }
}

TEST(QuickTimeCodecs, PictureFrameComesFromTheHeaderWithOrWithoutTheFileHeader) {
    // Size word, frame (top, left, bottom, right) = (10, 20, 110, 220), version 2 opening.
    const unsigned char picture[] = {0x00, 0x00, 0x00, 0x0A, 0x00, 0x14, 0x00, 0x6E, 0x00, 0xDC,
                                     0x00, 0x11, 0x02, 0xFF, 0x0C, 0x00, 0x00, 0x00};
    // The picture is tried bare and behind 512 zero bytes. The same frame must be found both
    // times, so the reader has to work out where the picture begins.
    for (const std::size_t header : {0u, 512u}) {
        SCOPED_TRACE(header);
        std::vector<unsigned char> bytes(header, 0);
        bytes.insert(bytes.end(), std::begin(picture), std::end(picture));
        CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, bytes.data(), bytes.size(), nullptr);
        QDPictRef pict = QDPictCreateWithProvider(provider);
        CGDataProviderRelease(provider);
        ASSERT_NE(pict, nullptr);
        const CGRect bounds = QDPictGetBounds(pict);
        // Right minus left is 220 - 20 = 200, and bottom minus top is 110 - 10 = 100.
        EXPECT_FLOAT_EQ(bounds.size.width, 200);
        EXPECT_FLOAT_EQ(bounds.size.height, 100);
        QuartzTestBitmap bitmap(4, 4);
        // A picture can be opened and measured, but drawing it reports that it is not implemented.
        EXPECT_EQ(QDPictDrawToCGContext(bitmap.context(), bounds, pict), unimpErr);
        QDPictRelease(pict);
    }
    const unsigned char junk[] = "definitely not a picture";
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, junk, sizeof junk, nullptr);
    EXPECT_EQ(QDPictCreateWithProvider(provider), nullptr);
    CGDataProviderRelease(provider);
}

TEST(QuickTimeCodecs, GIFOfMoreThan255ColoursFallsOnAColourCubeCloseToTheOriginal) {
    // 32 x 32 pixels, every one of its own colour.
    std::vector<unsigned char> pixels(32 * 32 * 4, 255);
    // Red follows the column and green the row in steps of 8, so no two pixels share the pair and
    // there are 1024 colours, more than a GIF palette of 256 can hold. Pixel 100 is column 4, row
    // 3: red 32, green 24 and, as 100 % 7 is 2, blue 72.
    for (std::size_t i = 0; i < 32 * 32; ++i) {
        pixels[i * 4] = static_cast<unsigned char>(i % 32 * 8);
        pixels[i * 4 + 1] = static_cast<unsigned char>(i / 32 * 8);
        pixels[i * 4 + 2] = static_cast<unsigned char>(i % 7 * 36);
    }
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr);
    CGImageRef image = CGImageCreate(32, 32, 8, 32, 128, nullptr, kCGImageAlphaLast, provider, nullptr, false,
                                     kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    const std::string gif = exportToBytes(kQTFileTypeGIF, image);
    CGImageRelease(image);
    ASSERT_FALSE(gif.empty());
    const auto folder = pztest::scratchDir("quicktime_gif_cube");
    const std::string path = save(folder / "many.gif", gif);
    EXPECT_TRUE(pztest::run("identify " + pztest::shellQuote(path)).ok());
    const BytesImporter importer(gif);
    ASSERT_EQ(importer.status(), noErr);
    CGImageRef back = nullptr;
    ASSERT_EQ(GraphicsImportCreateCGImage(importer.get(), &back, 0), noErr);
    QuartzTestBitmap bitmap(32, 32);
    CGContextDrawImage(bitmap.context(), CGRectMake(0, 0, 32, 32), back);
    CGImageRelease(back);
    // Samples both ends and two places between: 555 is column 11, row 17. A colour cube has few
    // levels per channel, so each channel may be off by up to 26, far more than the default
    // tolerance of 3.
    for (const std::size_t i : {0u, 100u, 555u, 1023u}) {
        const auto pixel = bitmap.pixel(i % 32, i / 32);
        EXPECT_TRUE(isColour(pixel, pixels[i * 4], pixels[i * 4 + 1], pixels[i * 4 + 2], 255, 26)) << i;
    }
}
