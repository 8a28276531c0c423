#include "QuartzTestSupport.h"

#include "macos/PDFHelperClient.h"
#include "support/pzHeapInUse.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

CFStringRef text(const char* utf8) {
    return CFStringCreateWithBytes(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(utf8),
                                   static_cast<CFIndex>(std::char_traits<char>::length(utf8)), kCFStringEncodingUTF8,
                                   false);
}

void setInfo(CFMutableDictionaryRef info, CFStringRef key, const char* value) {
    CFStringRef string = text(value);
    CFDictionarySetValue(info, key, string);
    CFRelease(string);
}

// A page of 300.4 x 200.5 points with a red square at (20, 20) .. (80, 80), y downwards.
CFMutableDataRef makeDocument(bool withInfo) {
    CFMutableDataRef data = CFDataCreateMutable(kCFAllocatorDefault, 0);
    CGDataConsumerRef consumer = CGDataConsumerCreateWithCFData(data);
    CFMutableDictionaryRef info = nullptr;
    if (withInfo) {
        info = CFDictionaryCreateMutable(kCFAllocatorDefault, 0, &kCFTypeDictionaryKeyCallBacks,
                                         &kCFTypeDictionaryValueCallBacks);
        setInfo(info, kCGPDFContextTitle, "Quarterly pie");
        setInfo(info, kCGPDFContextAuthor, "Ann \xC3\x85s");
        setInfo(info, kCGPDFContextCreator, "Chart engine");
        setInfo(info, kCGPDFContextSubject, "Sales");
        setInfo(info, kCGPDFContextKeywords, "pie, sales");
    }
    const CGRect box = CGRectMake(0, 0, 300.4f, 200.5f);
    CGContextRef context = CGPDFContextCreate(consumer, &box, info);
    CGDataConsumerRelease(consumer);
    if (info != nullptr)
        CFRelease(info);
    CGContextBeginPage(context, &box);
    CGContextTranslateCTM(context, 0, box.size.height);
    CGContextScaleCTM(context, 1, -1);
    CGContextSetRGBFillColor(context, 1, 0, 0, 1);
    CGContextFillRect(context, CGRectMake(20, 20, 60, 60));
    CGContextEndPage(context);
    CGContextRelease(context);
    return data;
}

// The colour pixmap the poppler tools write (P6, 8 bits).
struct PortablePixmap {
    int width = 0;
    int height = 0;
    std::string pixels;
    std::array<int, 3> rgb(int x, int y) const {
        const std::size_t at = static_cast<std::size_t>((y * width + x) * 3);
        return {static_cast<unsigned char>(pixels[at]), static_cast<unsigned char>(pixels[at + 1]),
                static_cast<unsigned char>(pixels[at + 2])};
    }
};

PortablePixmap readPixmap(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::string magic;
    int maximum = 0;
    PortablePixmap pixmap;
    file >> magic >> pixmap.width >> pixmap.height >> maximum;
    file.get();
    if (magic != "P6" || maximum != 255)
        return PortablePixmap();
    pixmap.pixels.resize(static_cast<std::size_t>(pixmap.width * pixmap.height * 3));
    file.read(pixmap.pixels.data(), static_cast<std::streamsize>(pixmap.pixels.size()));
    return pixmap;
}

std::string writeFile(const std::filesystem::path& path, CFDataRef data) {
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(CFDataGetBytePtr(data)), CFDataGetLength(data));
    return path.string();
}

// Page 1 of the PDF file as the poppler tools rasterise it at one pixel a point (an empty pixmap
// when the tool fails).
PortablePixmap rasterised(const std::string& path) {
    const std::string prefix = path.substr(0, path.rfind('.'));
    const std::string command = "pdftoppm -r 72 -singlefile " + pztest::shellQuote(path) + " ";
    if (!pztest::run(command + pztest::shellQuote(prefix)).ok())
        return PortablePixmap();
    return readPixmap(prefix + ".ppm");
}

CGPDFDocumentRef documentOf(CFDataRef data) {
    CGDataProviderRef provider = CGDataProviderCreateWithCFData(data);
    CGPDFDocumentRef document = CGPDFDocumentCreateWithProvider(provider);
    CGDataProviderRelease(provider);
    return document;
}

CGPDFDocumentRef documentOfBytes(const std::string& bytes) {
    CFDataRef data = CFDataCreate(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(bytes.data()),
                                  static_cast<CFIndex>(bytes.size()));
    CGPDFDocumentRef document = documentOf(data);
    CFRelease(data);
    return document;
}

std::string readFile(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

CGPDFDocumentRef documentOfFile(const std::string& path) { return documentOfBytes(readFile(path)); }

const unsigned char kStripes[8] = {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0};

void drawStripeCell(void* info, CGContextRef cell) {
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, info, 8, nullptr);
    CGImageRef mask = CGImageMaskCreate(8, 8, 1, 1, 1, provider, nullptr, false);
    CGDataProviderRelease(provider);
    CGContextDrawImage(cell, CGRectMake(0, 0, 8, 8), mask);
    CGImageRelease(mask);
}

void greenToBlue(void*, const CGFloat* in, CGFloat* out) {
    out[0] = 0;
    out[1] = 1 - in[0];
    out[2] = in[0];
    out[3] = 1;
}

// The same page on any context, drawn as the drawing code draws (origin top-left, y down):
// stripes of a one-bit pattern, a clipped shading and a dashed outline.
void drawScene(CGContextRef context, CGFloat height) {
    CGContextTranslateCTM(context, 0, height);
    CGContextScaleCTM(context, 1, -1);
    CGColorSpaceRef rgb = CGColorSpaceCreateDeviceRGB();
    CGColorSpaceRef space = CGColorSpaceCreatePattern(rgb);
    CGContextSetFillColorSpace(context, space);
    CGColorSpaceRelease(space);
    CGColorSpaceRelease(rgb);
    const CGPatternCallbacks stripes{0, drawStripeCell, nullptr};
    CGPatternRef pattern = CGPatternCreate(const_cast<unsigned char*>(kStripes), CGRectMake(0, 0, 8, 8),
                                           CGAffineTransformIdentity, 8, 8, kCGPatternTilingConstantSpacing, false,
                                           &stripes);
    const CGFloat red[] = {1, 0, 0, 1};
    CGContextSetFillPattern(context, pattern, red);
    CGPatternRelease(pattern);
    CGContextFillRect(context, CGRectMake(0, 0, 64, 40));
    CGContextSaveGState(context);
    CGContextClipToRect(context, CGRectMake(80, 0, 100, 40));
    const CGFloat domain[] = {0, 1};
    const CGFunctionCallbacks colours{0, greenToBlue, nullptr};
    CGFunctionRef function = CGFunctionCreate(nullptr, 1, domain, 4, nullptr, &colours);
    CGShadingRef shading = CGShadingCreateAxial(nullptr, CGPointMake(80, 0), CGPointMake(180, 0), function, true, true);
    CGContextDrawShading(context, shading);
    CGShadingRelease(shading);
    CGFunctionRelease(function);
    CGContextRestoreGState(context);
    CGContextSetRGBStrokeColor(context, 0, 0, 0, 1);
    CGContextSetLineWidth(context, 6);
    const CGFloat dash[] = {12, 12};
    CGContextSetLineDash(context, 0, dash, 2);
    CGContextMoveToPoint(context, 0, 70);
    CGContextAddLineToPoint(context, 200, 70);
    CGContextStrokePath(context);
}

}  // namespace

TEST(QuartzPDF, DocumentPassesTheCheckersWithItsPageSizeAndInformation) {
    CFMutableDataRef data = makeDocument(true);
    ASSERT_GT(CFDataGetLength(data), 100);
    const auto folder = pztest::scratchDir("quartz_pdf_info");
    const std::string path = writeFile(folder / "page.pdf", data);
    CFRelease(data);
    const pztest::RunResult check = pztest::run("qpdf --check " + pztest::shellQuote(path));
    EXPECT_TRUE(check.ok()) << check.output;
    const pztest::RunResult info = pztest::run("pdfinfo " + pztest::shellQuote(path));
    ASSERT_TRUE(info.ok()) << info.output;
    EXPECT_NE(info.output.find("300.4 x 200.5 pts"), std::string::npos) << info.output;
    EXPECT_NE(info.output.find("Pages:           1\n"), std::string::npos) << info.output;
    for (const char* expected : {"Quarterly pie", "Ann \xC3\x85s", "Chart engine", "Sales", "pie, sales"})
        EXPECT_NE(info.output.find(expected), std::string::npos) << expected << "\n" << info.output;
}

TEST(QuartzPDF, RasterisedPageMatchesTheRendererOfThePopplerTools) {
    CFMutableDataRef data = makeDocument(false);
    const auto folder = pztest::scratchDir("quartz_pdf_raster");
    const std::string path = writeFile(folder / "page.pdf", data);
    const std::string prefix = (folder / "tool").string();
    const pztest::RunResult raster =
        pztest::run("pdftoppm -r 72 -singlefile " + pztest::shellQuote(path) + " " + pztest::shellQuote(prefix));
    ASSERT_TRUE(raster.ok()) << raster.output;
    const PortablePixmap tool = readPixmap(prefix + ".ppm");
    ASSERT_GE(tool.width, 300);
    ASSERT_GE(tool.height, 200);
    EXPECT_EQ(tool.rgb(50, 50), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(tool.rgb(10, 10), (std::array<int, 3>{255, 255, 255}));
    // Our own rendering through the document reader: red square at the same place.
    CGPDFDocumentRef document = documentOf(data);
    ASSERT_NE(document, nullptr);
    QuartzTestBitmap bitmap(300, 201);
    CGContextDrawPDFDocument(bitmap.context(), CGRectMake(0, 0, 300, 201), document, 1);
    EXPECT_TRUE(isColour(bitmap.pixel(50, 50), 255, 0, 0, 255));
    EXPECT_EQ(bitmap.pixel(10, 10)[3], 0);
    EXPECT_EQ(bitmap.pixel(90, 50)[3], 0);
    CGPDFDocumentRelease(document);
    CFRelease(data);
}

TEST(QuartzPDF, DocumentReaderAnswersPagesBoxVersionAndPermissions) {
    CFMutableDataRef data = makeDocument(false);
    CGPDFDocumentRef document = documentOf(data);
    CFRelease(data);
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(CGPDFDocumentGetNumberOfPages(document), 1u);
    EXPECT_EQ(CGPDFDocumentGetPage(document, 0), nullptr);
    EXPECT_EQ(CGPDFDocumentGetPage(document, 2), nullptr);
    const CGRect box = CGPDFPageGetBoxRect(CGPDFDocumentGetPage(document, 1), kCGPDFMediaBox);
    EXPECT_NEAR(box.size.width, 300.4, 0.01);
    EXPECT_NEAR(box.size.height, 200.5, 0.01);
    EXPECT_NEAR(CGPDFDocumentGetMediaBox(document, 1).size.width, 300.4, 0.01);
    int major = 0;
    int minor = 0;
    CGPDFDocumentGetVersion(document, &major, &minor);
    EXPECT_EQ(major, 1);
    EXPECT_GE(minor, 4);
    EXPECT_TRUE(CGPDFDocumentAllowsCopying(document));
    EXPECT_TRUE(CGPDFDocumentAllowsPrinting(document));
    EXPECT_FALSE(CGPDFDocumentIsEncrypted(document));
    EXPECT_TRUE(CGPDFDocumentIsUnlocked(document));
    CGPDFDocumentRelease(document);
    CFDataRef junk = CFDataCreate(kCFAllocatorDefault, reinterpret_cast<const UInt8*>("not a pdf at all"), 16);
    EXPECT_EQ(documentOf(junk), nullptr);
    CFRelease(junk);
}

// A document has as many pages as its page tree claims, and holds none until one is asked for: a
// file of a few hundred bytes claiming 3,000,000 pages (and as many objects, under which poppler
// believes the claim) made the host keep a page for each, 220 MB, and the helper measure each.
TEST(QuartzPDF, ADocumentClaimingMillionsOfPagesHoldsOnlyThePagesAskedFor) {
    const auto page = [](const char* box) {
        return std::string("<< /Type /Page /Parent 2 0 R /MediaBox [") + box + "] >>";
    };
    const struct {
        const char* name;
        std::string kids;
        std::string size; // the trailer's /Size claimed, in place of the true one; none keeps it
        std::size_t pages;
        double secondWidth; // page 2's, 0 where poppler cannot load it
    } cases[] = {
        {"two pages as claimed", "/Kids [3 0 R 4 0 R] /Count 2", "", 2, 60},
        {"one page claimed as three", "/Kids [3 0 R] /Count 3", "", 3, 0},
        {"one page claimed as 3,000,000", "/Kids [3 0 R] /Count 3000000", "/Size 3000001 ", 3000000, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes =
            pztest::pdfFile({"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages " + c.kids + " >>",
                             page("0 0 120 80"), page("0 0 60 40")},
                            "/Root 1 0 R");
        if (!c.size.empty())
            bytes.replace(bytes.find("/Size 5 "), 8, c.size);
        const std::size_t before = pztest::heapInUse();
        CGPDFDocumentRef document = documentOfBytes(bytes);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(CGPDFDocumentGetNumberOfPages(document), c.pages);
        EXPECT_NEAR(CGPDFDocumentGetMediaBox(document, 1).size.width, 120, 0.01);
        EXPECT_NEAR(CGPDFDocumentGetMediaBox(document, 2).size.width, c.secondWidth, 0.01);
        EXPECT_LT(pztest::heapInUse() - before, std::size_t{1} << 20);
        CGPDFDocumentRelease(document);
    }
}

TEST(QuartzPDF, EncryptedDocumentsReportTheirRestrictionsAndLockedOnesHaveNoPages) {
    CFMutableDataRef data = makeDocument(false);
    const auto folder = pztest::scratchDir("quartz_pdf_encrypted");
    const std::string plain = writeFile(folder / "plain.pdf", data);
    CFRelease(data);
    const std::string restricted = (folder / "restricted.pdf").string();
    const std::string locked = (folder / "locked.pdf").string();
    ASSERT_TRUE(pztest::run("qpdf --encrypt '' owner 256 --print=none --extract=n -- " + pztest::shellQuote(plain) +
                            " " + pztest::shellQuote(restricted)).ok());
    ASSERT_TRUE(pztest::run("qpdf --encrypt user owner 256 --print=none --extract=n -- " + pztest::shellQuote(plain) +
                            " " + pztest::shellQuote(locked)).ok());
    CGPDFDocumentRef open = documentOfFile(restricted);
    ASSERT_NE(open, nullptr);
    EXPECT_TRUE(CGPDFDocumentIsEncrypted(open));
    EXPECT_TRUE(CGPDFDocumentIsUnlocked(open));
    EXPECT_FALSE(CGPDFDocumentAllowsCopying(open));
    EXPECT_FALSE(CGPDFDocumentAllowsPrinting(open));
    EXPECT_EQ(CGPDFDocumentGetNumberOfPages(open), 1u);
    CGPDFDocumentRelease(open);
    CGPDFDocumentRef closed = documentOfFile(locked);
    ASSERT_NE(closed, nullptr);
    EXPECT_TRUE(CGPDFDocumentIsEncrypted(closed));
    EXPECT_FALSE(CGPDFDocumentIsUnlocked(closed));
    EXPECT_FALSE(CGPDFDocumentAllowsCopying(closed));
    EXPECT_FALSE(CGPDFDocumentAllowsPrinting(closed));
    EXPECT_EQ(CGPDFDocumentGetNumberOfPages(closed), 0u);
    CGPDFDocumentRelease(closed);
}

TEST(QuartzPDF, BitmapWrappedIntoAPDFPageComesBackFromTheDocument) {
    // A bitmap page drawn, then placed as an image on a PDF page of the same size.
    QuartzTestBitmap bitmap(40, 30);
    bitmap.flip();
    CGContextSetRGBFillColor(bitmap.context(), 0, 0, 1, 1);
    CGContextFillRect(bitmap.context(), CGRectMake(0, 0, 20, 30));   // left half blue
    const std::vector<unsigned char>& pixels = bitmap.bytes();
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr);
    CGImageRef image = CGImageCreate(40, 30, 8, 32, 160, nullptr, kCGImageAlphaPremultipliedLast, provider, nullptr,
                                     false, kCGRenderingIntentDefault);
    CGDataProviderRelease(provider);
    const CGRect rect = CGRectMake(0, 0, 40, 30);
    CFMutableDataRef data =
        quartzPDFPageDrawnBy(rect, [&](CGContextRef pdf) { CGContextDrawImage(pdf, rect, image); });
    CGImageRelease(image);
    CGPDFDocumentRef document = documentOf(data);
    CFRelease(data);
    ASSERT_NE(document, nullptr);
    QuartzTestBitmap back(40, 30);
    CGContextDrawPDFDocument(back.context(), rect, document, 1);
    CGPDFDocumentRelease(document);
    EXPECT_TRUE(isColour(back.pixel(10, 15), 0, 0, 255, 255, 4));
    EXPECT_EQ(back.pixel(30, 15)[3], 0);
}

// A document writes its page out when the page ends, after the images drawn on it were drawn and
// often let go: it keeps the images themselves, not a snapshot of their pixels that cairo would
// copy, unchecked, once the bitmap drew again. The page still shows the pixels as they were drawn:
// the bitmap's image, drawn on after it was placed and let go before the page ended, and a mask
// coloured for the page.
TEST(QuartzPDF, APageShowsItsImagesAsTheyWereWhenDrawnThoughTheirBitmapDrawsOn) {
    CGContextRef bitmap =
        CGBitmapContextCreate(nullptr, 40, 30, 8, 0, nullptr, kCGImageAlphaPremultipliedLast);
    ASSERT_NE(bitmap, nullptr);
    CGContextSetRGBFillColor(bitmap, 0, 0, 1, 1);
    CGContextFillRect(bitmap, CGRectMake(0, 0, 40, 30));
    const unsigned char stripe[30] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, stripe, sizeof stripe, nullptr);
    CGImageRef mask = CGImageMaskCreate(8, 30, 1, 1, 1, provider, nullptr, false); // 10 rows of ones
    CGDataProviderRelease(provider);
    const CGRect box = CGRectMake(0, 0, 80, 30);
    CFMutableDataRef data = quartzPDFPageDrawnBy(box, [&](CGContextRef pdf) {
        CGImageRef image = CGBitmapContextCreateImage(bitmap);
        CGContextDrawImage(pdf, CGRectMake(0, 0, 40, 30), image);
        CGImageRelease(image);
        CGContextSetRGBFillColor(bitmap, 1, 0, 0, 1);
        CGContextFillRect(bitmap, CGRectMake(0, 0, 40, 30));
        CGContextSetRGBFillColor(pdf, 0, 0.5, 0, 1);
        CGContextDrawImage(pdf, CGRectMake(40, 0, 8, 30), mask);
    });
    const std::string path = writeFile(pztest::scratchDir("quartz-pdf-kept-images") / "page.pdf", data);
    CFRelease(data);
    const PortablePixmap page = rasterised(path);
    ASSERT_EQ(page.width, 80);
    EXPECT_EQ(page.rgb(20, 15), (std::array<int, 3>{0, 0, 255})) << "the bitmap as it was when drawn";
    QuartzTestBitmap masked(8, 30);
    CGContextSetRGBFillColor(masked.context(), 0, 0.5, 0, 1);
    CGContextDrawImage(masked.context(), CGRectMake(0, 0, 8, 30), mask);
    CGImageRelease(mask);
    for (const int row : {5, 25}) {
        SCOPED_TRACE(row < 10 ? "a row of the mask's first ten" : "a row below them");
        const std::array<int, 4> onBitmap = masked.pixel(4, static_cast<std::size_t>(row));
        const int uncovered = 255 - onBitmap[3]; // premultiplied, composed over white as the page is
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(page.rgb(44, row)[c], onBitmap[c] + uncovered, 2);
    }
    CGImageRef now = CGBitmapContextCreateImage(bitmap);
    QuartzTestBitmap back(40, 30);
    CGContextDrawImage(back.context(), CGRectMake(0, 0, 40, 30), now);
    CGImageRelease(now);
    CGContextRelease(bitmap);
    EXPECT_TRUE(isColour(back.pixel(20, 15), 255, 0, 0, 255, 0)) << "the bitmap as it drew on";
}

TEST(QuartzPDF, PatternsShadingsAndDashesOnAPDFPageLookAsOnABitmap) {
    QuartzTestBitmap bitmap(200, 100);
    drawScene(bitmap.context(), 100);
    CFMutableDataRef data =
        quartzPDFPageDrawnBy(CGRectMake(0, 0, 200, 100), [](CGContextRef pdf) { drawScene(pdf, 100); });
    const auto folder = pztest::scratchDir("quartz_pdf_scene");
    const std::string path = writeFile(folder / "scene.pdf", data);
    CFRelease(data);
    EXPECT_TRUE(pztest::run("qpdf --check " + pztest::shellQuote(path)).ok());
    const PortablePixmap tool = rasterised(path);
    ASSERT_EQ(tool.width, 200);
    ASSERT_EQ(tool.height, 100);
    // Probes well inside the stripes, the shading and the dashes; the bitmap composed over
    // white as the tool renders.
    const int probes[][2] = {{2, 20}, {6, 20}, {10, 20}, {14, 20}, {85, 20}, {130, 20}, {175, 20},
                             {6, 70}, {18, 70}, {30, 70}, {100, 50}};
    for (const auto& probe : probes) {
        SCOPED_TRACE(std::to_string(probe[0]) + "," + std::to_string(probe[1]));
        const auto ours = bitmap.pixel(static_cast<std::size_t>(probe[0]), static_cast<std::size_t>(probe[1]));
        const auto theirs = tool.rgb(probe[0], probe[1]);
        for (std::size_t c = 0; c < 3; ++c)
            EXPECT_NEAR(ours[c] + (255 - ours[3]), theirs[c], 12);
    }
}

// poppler's cairo output leaves the context it draws with in an error state on this page, and a
// cairo context in error draws nothing more: the drawing says so, on a bitmap as on a PDF page,
// and a context made after it draws.
TEST(QuartzPDF, APageTheRendererCannotDrawIsReportedAndALaterContextDraws) {
    const auto folder = pztest::scratchDir("quartz_pdf_renderer_error");
    const std::string glyphs = (folder / "glyphs.pdf").string();
    std::ofstream(glyphs, std::ios::binary) << pztest::pdfWithSoftMaskedType3Glyphs();
    const pztest::RunResult tool = pztest::run("pdftocairo -png " + pztest::shellQuote(glyphs) + " " +
                                               pztest::shellQuote((folder / "tool").string()));
    ASSERT_NE(tool.output.find("cairo context error: invalid value (typically too big)"), std::string::npos)
        << tool.output;
    CGPDFDocumentRef document = documentOfFile(glyphs);
    ASSERT_NE(document, nullptr);
    CGPDFPageRef page = CGPDFDocumentGetPage(document, 1);
    {
        SCOPED_TRACE("bitmap");
        QuartzTestBitmap bitmap(200, 100);
        EXPECT_EQ(CGContextDrawPDFPageChecked(bitmap.context(), page), CGPDFPageDrawing::kUndrawable);
    }
    CFMutableDataRef failed = quartzPDFPageDrawnBy(CGRectMake(0, 0, 200, 100), [&](CGContextRef pdf) {
        EXPECT_EQ(CGContextDrawPDFPageChecked(pdf, page), CGPDFPageDrawing::kUndrawable);
    });
    CFRelease(failed);
    CGPDFDocumentRelease(document);

    QuartzTestBitmap later(200, 100);
    CGContextSetRGBFillColor(later.context(), 0, 1, 0, 1);
    CGContextFillRect(later.context(), CGRectMake(120, 20, 60, 60));
    EXPECT_TRUE(isColour(later.pixel(150, 50), 0, 255, 0, 255));
}

// A page whose band of yellow is painted with Multiply, drawn over lime on a bitmap and on a PDF
// page: the band multiplies the lime beneath it and shows lime, as the page drawn on the context
// itself does, where a page drawn apart and laid over the context blended with nothing and showed
// yellow. The page's box cuts its red, which runs past it, once: the box's left edge a third of
// the way into a pixel leaves two thirds of that pixel red, where cutting it twice left four ninths.
TEST(QuartzPDF, APageBlendsWithWhatTheContextDrewBeneathIt) {
    const std::string multiply =
        pztest::pdfOfOnePage("/ExtGState << /G 5 0 R >>",
                             pztest::pdfStream("", "1 0 0 rg -10 -10 120 40 re f /G gs 1 1 0 rg -10 30 120 40 re f"),
                             {"<< /BM /Multiply >>"});
    CGPDFDocumentRef document = documentOfBytes(multiply);
    ASSERT_NE(document, nullptr);
    // The page at (20.33, 0) .. (120.33, 100) on a page of 200 x 100, lime beneath.
    const auto draw = [&](CGContextRef context) {
        CGContextSetRGBFillColor(context, 0, 1, 0, 1);
        CGContextFillRect(context, CGRectMake(0, 0, 200, 100));
        CGContextDrawPDFDocument(context, CGRectMake(20.0f + 1.0f / 3, 0, 100, 100), document, 1);
    };
    {
        SCOPED_TRACE("bitmap");
        QuartzTestBitmap bitmap(200, 100);
        draw(bitmap.context());
        EXPECT_TRUE(isColour(bitmap.pixel(70, 50), 0, 255, 0, 255));
        EXPECT_TRUE(isColour(bitmap.pixel(70, 10), 0, 255, 0, 255));
        EXPECT_TRUE(isColour(bitmap.pixel(70, 85), 255, 0, 0, 255));
        EXPECT_TRUE(isColour(bitmap.pixel(20, 85), 170, 85, 0, 255, 6));
    }
    {
        SCOPED_TRACE("PDF page");
        CFMutableDataRef data = quartzPDFPageDrawnBy(CGRectMake(0, 0, 200, 100), draw);
        const std::string path = writeFile(pztest::scratchDir("quartz_pdf_multiply") / "drawn.pdf", data);
        CFRelease(data);
        const PortablePixmap drawn = rasterised(path);
        ASSERT_EQ(drawn.width, 200);
        EXPECT_EQ(drawn.rgb(70, 50), (std::array<int, 3>{0, 255, 0}));
        EXPECT_EQ(drawn.rgb(70, 10), (std::array<int, 3>{0, 255, 0}));
    }
    CGPDFDocumentRelease(document);
}

// Encrypted is what poppler reads, as pdfinfo shows it ("Encrypted:"): the word standing in a
// page's text, in a stream or as the key of another dictionary does not make a document so,
// nor does a trailer's /Encrypt that names a stream or a dictionary no handler reads; one
// encrypted with an empty user password, which poppler opens, is encrypted still, and so is a
// linearized one whose main trailer names no encryption (poppler reads the first page's) and one
// whose cross-reference stream is not typed as one.
TEST(QuartzPDF, ADocumentIsEncryptedAsPopplerReadsIt) {
    const auto folder = pztest::scratchDir("quartz_pdf_trailers");
    const auto made = [&](const std::string& name, const std::string& bytes) {
        const std::string path = (folder / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    int written = 0;
    const auto byQpdf = [&](const std::string& options, const std::string& from) {
        const std::string path = (folder / ("qpdf" + std::to_string(++written) + ".pdf")).string();
        const pztest::RunResult result =
            pztest::run("qpdf " + options + " " + pztest::shellQuote(from) + " " + pztest::shellQuote(path));
        EXPECT_TRUE(result.ok()) << options << "\n" << result.output;
        return readFile(path);
    };
    const std::string plain = made("plain.pdf", pztest::pdfShowingText("/Encrypt"));
    const std::string emptyPassword = byQpdf("--allow-weak-crypto --encrypt '' owner 128 --", plain);
    const std::string fontNamingEncryption = pztest::pdfOfOnePage(
        "/Font << /F1 5 0 R >>", pztest::pdfStream("", "BT /F1 12 Tf 10 50 Td (Encrypt) Tj ET"),
        {"<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encrypt 6 0 R >>", "<< /Filter /Standard /V 1 >>"});
    const std::string update = pztest::pdfStream("", "BT /F1 12 Tf 10 80 Td (/Encrypt) Tj ET");
    struct Case {
        std::string name;
        std::string bytes;
        const char* userPassword;
        bool encrypted;
    };
    std::vector<Case> cases = {
        {"a page showing (/Encrypt)", readFile(plain), "", false},
        {"the same page, its text in a compressed stream that stores it as it is",
         byQpdf("--compress-streams=y --compression-level=0", plain), "", false},
        {"a font dictionary naming an encryption dictionary", fontNamingEncryption, "", false},
        {"encrypted with a user password", byQpdf("--encrypt user owner 256 --", plain), "user", true},
        {"encrypted with an empty user password", emptyPassword, "", true},
        {"a cross-reference stream", byQpdf("--object-streams=generate --compress-streams=n", plain), "", false},
        {"a cross-reference stream, encrypted", byQpdf("--object-streams=generate --encrypt '' owner 256 --", plain),
         "", true},
        {"an incremental update showing (/Encrypt)",
         pztest::pdfWithUpdate(pztest::pdfShowingText("Encrypt"), {{4, update}}), "", false},
        {"an incremental update of an encrypted document", pztest::pdfWithUpdate(emptyPassword, {}), "", true},
        {"a startxref past the end, showing (/Encrypt)", pztest::pdfWithStartxrefPastItsEnd(readFile(plain)), "",
         false},
        {"a startxref past the end, encrypted", pztest::pdfWithStartxrefPastItsEnd(emptyPassword), "", true},
        {"linearized and encrypted, its last startxref at the main section, whose trailer names no encryption",
         pztest::pdfWithLastStartxrefAtMainSection(
             byQpdf("--allow-weak-crypto --linearize --encrypt '' owner 128 --", plain)),
         "", true},
        {"the same in cross-reference streams, AES-128",
         pztest::pdfWithLastStartxrefAtMainSection(
             byQpdf("--linearize --object-streams=generate --encrypt '' owner 128 --use-aes=y --", plain)),
         "", true},
        {"encrypted, its cross-reference stream without /Type /XRef",
         pztest::pdfWithUntypedCrossReferenceStream(
             byQpdf("--object-streams=generate --encrypt '' owner 256 --", plain)),
         "", true},
        {"a trailer whose /Encrypt names a stream",
         pztest::pdfShowingText("/Encrypt", {pztest::pdfStream("/Filter /Standard /V 1 /R 2", "x")}, "/Encrypt 6 0 R"),
         "", false},
        {"a trailer whose /Encrypt names a standard dictionary without its passwords' entries",
         pztest::pdfShowingText("/Encrypt", {"<< /Filter /Standard /V 1 /R 2 >>"}, "/Encrypt 6 0 R"), "", false},
    };
    // The standard handler's revisions 4 (AES-128) and 6 (AES-256), user password empty or not, in
    // every layout qpdf writes.
    for (const char* revision : {"128 --use-aes=y", "256"}) {
        for (const char* userPassword : {"", "user"}) {
            for (const char* layout :
                 {"", "--linearize", "--object-streams=generate", "--linearize --object-streams=generate"}) {
                const std::string options = std::string("--encrypt ") + pztest::shellQuote(userPassword) +
                                            " owner " + revision + " -- " + layout;
                cases.push_back({"qpdf " + options, byQpdf(options, plain), userPassword, true});
            }
        }
    }
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const std::string path = made("case" + std::to_string(i) + ".pdf", c.bytes);
        const pztest::RunResult info = pztest::run("pdfinfo -upw " + pztest::shellQuote(c.userPassword) + " " +
                                                   pztest::shellQuote(path));
        ASSERT_TRUE(info.ok()) << info.output;
        ASSERT_NE(info.output.find(c.encrypted ? "Encrypted:       yes" : "Encrypted:       no"), std::string::npos)
            << info.output;
        CGPDFDocumentRef document = documentOfBytes(c.bytes);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(CGPDFDocumentIsEncrypted(document), c.encrypted);
        CGPDFDocumentRelease(document);
    }
}

// A vector document (a PDF context) of one page of the box, begun; `finish` ends it and writes it
// into the folder, and says where.
struct VectorDocument {
    CFMutableDataRef data = CFDataCreateMutable(kCFAllocatorDefault, 0);
    CGContextRef context = nullptr;

    explicit VectorDocument(const CGRect& box) {
        CGDataConsumerRef consumer = CGDataConsumerCreateWithCFData(data);
        context = CGPDFContextCreate(consumer, &box, nullptr);
        CGDataConsumerRelease(consumer);
        CGContextBeginPage(context, &box);
    }
    std::string finish(const std::filesystem::path& file) {
        CGContextEndPage(context);
        EXPECT_TRUE(CGPDFContextCloseChecked(context));
        CGContextRelease(context);
        const std::string written = writeFile(file, data);
        CFRelease(data);
        return written;
    }
};

// A PDF page drawn into a vector document (a PDF context) comes back from the PDF helper as its
// drawing's operations, replayed there: the text stays text (pdftotext finds it, its font listed),
// and the page looks as the page it was drawn from, moved where it was drawn, under a clip.
TEST(QuartzPDF, APageDrawnIntoAVectorDocumentKeepsItsTextAsTextAndItsLook) {
    const auto folder = pztest::scratchDir("quartz-pdf-vector");
    const std::string source = folder / "source.pdf";
    std::ofstream(source, std::ios::binary) << pztest::pdfShowingText("Helper page text");
    CGPDFDocumentRef page = documentOfFile(source);
    ASSERT_NE(page, nullptr);
    VectorDocument document(CGRectMake(0, 0, 200, 150));
    CGContextRef context = document.context;
    CGContextClipToRect(context, CGRectMake(0, 0, 100, 150));   // cuts the page's blue half short
    CGContextTranslateCTM(context, 20, 30);
    EXPECT_EQ(CGContextDrawPDFPageChecked(context, CGPDFDocumentGetPage(page, 1)), CGPDFPageDrawing::kDrawn);
    CGPDFDocumentRelease(page);
    const std::string drawn = document.finish(folder / "drawn.pdf");
    const pztest::RunResult text = pztest::run("pdftotext " + pztest::shellQuote(drawn) + " -");
    ASSERT_TRUE(text.ok()) << text.output;
    EXPECT_NE(text.output.find("Helper page text"), std::string::npos) << text.output;
    const PortablePixmap pixmap = rasterised(drawn);
    ASSERT_EQ(pixmap.width, 200);
    // The page's red half at 20..70, its blue half at 70..120 cut at 100, y upwards from 30.
    EXPECT_EQ(pixmap.rgb(40, 150 - 60), (std::array<int, 3>{255, 0, 0}));
    EXPECT_EQ(pixmap.rgb(85, 150 - 60), (std::array<int, 3>{0, 0, 255}));
    EXPECT_EQ(pixmap.rgb(110, 150 - 60), (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(pixmap.rgb(10, 150 - 60), (std::array<int, 3>{255, 255, 255}));
}

namespace {

void drawPageAsCell(void* page, CGContextRef cell) {
    CGContextDrawPDFPage(cell, static_cast<CGPDFPageRef>(page));
}

} // namespace

// A page of Type 3 glyphs drawn as a pattern's cell into a vector document: the glyphs the replayed
// script made are drawn through its interpreter when the document writes its fonts out, at its end,
// long after the cell was replayed; the document ends whole, the glyphs inked.
TEST(QuartzPDF, AType3PageDrawnAsAPatternCellIntoAVectorDocumentEndsWhole) {
    const auto folder = pztest::scratchDir("quartz-pdf-vector-type3");
    const std::string source = folder / "type3.pdf";
    std::ofstream(source, std::ios::binary) << pztest::pdfOfOnePage(
        "/Font << /F 5 0 R >>", pztest::pdfStream("", "BT /F 20 Tf 10 40 Td (aaaa) Tj ET"),
        {"<< /Type /Font /Subtype /Type3 /FontBBox [0 0 1000 1000] /FontMatrix [0.001 0 0 0.001 0 0] "
         "/CharProcs << /a 6 0 R >> /Encoding << /Type /Encoding /Differences [97 /a] >> /FirstChar 97 "
         "/LastChar 97 /Widths [1000] /Resources << >> >>",
         pztest::pdfStream("", "1000 0 0 0 1000 1000 d1 0 0 1000 1000 re f")});
    CGPDFDocumentRef page = documentOfFile(source);
    ASSERT_NE(page, nullptr);
    const CGRect box = CGRectMake(0, 0, 200, 100);
    VectorDocument document(box);
    CGContextRef context = document.context;
    const CGPatternCallbacks callbacks{0, drawPageAsCell, nullptr};
    CGPatternRef pattern =
        CGPatternCreate(CGPDFDocumentGetPage(page, 1), CGRectMake(0, 0, 100, 100), CGAffineTransformIdentity,
                        100, 100, kCGPatternTilingConstantSpacing, true, &callbacks);
    CGColorSpaceRef space = CGColorSpaceCreatePattern(nullptr);
    CGContextSetFillColorSpace(context, space);
    const CGFloat alpha[] = {1};
    CGContextSetFillPattern(context, pattern, alpha);
    CGContextFillRect(context, box);
    CGColorSpaceRelease(space);
    CGPatternRelease(pattern);
    CGPDFDocumentRelease(page);
    const std::string drawn = document.finish(folder / "drawn.pdf");
    const pztest::RunResult check = pztest::run("qpdf --check " + pztest::shellQuote(drawn));
    EXPECT_TRUE(check.ok()) << check.output;
    // Each cell's four glyphs: squares of 20 pt from x 10 on, 40 pt above the cell's foot.
    const PortablePixmap pixmap = rasterised(drawn);
    ASSERT_EQ(pixmap.width, 200);
    for (const int x : {20, 80, 120, 180})
        EXPECT_EQ(pixmap.rgb(x, 100 - 50), (std::array<int, 3>{0, 0, 0})) << x;
    EXPECT_EQ(pixmap.rgb(5, 100 - 50), (std::array<int, 3>{255, 255, 255}));
}

// A request's bounds grow with the pixels its page covers, from a document's opening's: the box of
// a drawing onto pixels, the surface of one as operations; the host's knob lowers the processor
// time alike, base and share of each pixel, and never raises it; the memory is the knob's none.
TEST(QuartzPDF, ARequestsBoundsGrowWithThePixelsItsPageCovers) {
    constexpr std::uint64_t kGiB = std::uint64_t{1} << 30;
    const auto drawing = [](PDFTarget target, std::int32_t side, std::int32_t boxSide) {
        PDFDrawRequest request;
        request.target = target;
        request.width = side;
        request.height = side * 3 / 4;
        request.boxWidth = boxSide;
        request.boxHeight = boxSide * 3 / 4;
        return request;
    };
    const struct {
        const char* name;
        const char* knob; // null: unset
        std::optional<PDFDrawRequest> request; // none: a document's opening
        std::int64_t milliseconds;
        std::uint64_t bytes;
    } cases[] = {
        {"opening", nullptr, std::nullopt, 30'000, kGiB},
        {"pixels, the box counted", nullptr, drawing(PDFTarget::kPixels, 20'000, 10'000), 180'000,
         kGiB + 1'200'000'000},
        {"pixels, no box", nullptr, drawing(PDFTarget::kPixels, 10'000, 0), 30'000, kGiB},
        {"operations, the surface counted", nullptr, drawing(PDFTarget::kOperations, 10'000, 0), 180'000,
         kGiB + 1'200'000'000},
        {"lowered to 2 s", "2", drawing(PDFTarget::kPixels, 10'000, 10'000), 12'000, kGiB + 1'200'000'000},
        {"lowered to 1 s, opening", "1", std::nullopt, 1'000, kGiB},
        {"not lowered by 0", "0", std::nullopt, 30'000, kGiB},
        {"not raised by 45", "45", std::nullopt, 30'000, kGiB},
        {"not lowered by 30", "30", std::nullopt, 30'000, kGiB},
        {"not lowered by words", "5s", std::nullopt, 30'000, kGiB},
        {"not lowered by nothing", "", std::nullopt, 30'000, kGiB},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.knob != nullptr)
            ::setenv("KESTRUM_PDF_PAGE_SECONDS", c.knob, 1);
        const PDFRequestBounds bounds = c.request ? PDFDrawBounds(*c.request) : PDFOpenBounds();
        ::unsetenv("KESTRUM_PDF_PAGE_SECONDS");
        EXPECT_EQ(bounds.processor.count(), c.milliseconds);
        EXPECT_EQ(bounds.memoryBytes, c.bytes);
    }
}
