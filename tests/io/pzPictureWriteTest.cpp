/*
 * Writes small pictures through pzWriteFileMAC and judges the resulting files from outside, by
 * running command-line checkers and by decoding the files back to RGBA pixels. The inputs are a
 * drawn PDF, raw RGBA bytes and a CGImage. Two of the tests turn on uncovered or half-covered
 * pixels: alpha must survive in the formats that keep it here and be blended onto white in the
 * others. A sink records its error instead of throwing, so isError is checked before a file is
 * examined.
 */
#include "io/mac/pzWriteFileMAC.h"
#include "io/mac/pzQuartzRefs.h"
#include "io/pzImageOLD.h"
#include "errors/pzError.h"
#include "pzIoTestPaths.h"
#include "pzIoTestPictures.h"

#include "macos/CGDataProvider.h"
#include "macos/CGImage.h"

#include <gtest/gtest.h>

#include <string>

using pziotest::decode;
using pziotest::internalPath;
using pziotest::near;

namespace {

// Channels are in RGBA order, so index 3 of a decoded pixel is its alpha.
constexpr std::array<int, 4> kRed{255, 0, 0, 255};
constexpr std::array<int, 4> kWhite{255, 255, 255, 255};

// A 10 x 5 drawing: its left half red, its right half uncovered.
std::vector<unsigned char> halfRedDrawing() {
    // The fill covers x from 0 to 5 over the full height. Pixel (2, 2) therefore lies well inside
    // the red and (8, 2) well inside the empty half, both clear of the edge at x = 5 where
    // compression could mix the colours.
    return pziotest::makePDF(10, 5, [](CGContext* context) { pziotest::fillRect(context, 0, 0, 5, 5, 1, 0, 0); });
}

std::string checkerOf(std::int16_t format, const std::string& file) {
    switch (format) {
    case pzImageOLD::kPNG: return "pngcheck " + pztest::shellQuote(file);
    case pzImageOLD::kTIF:
        // `command -v` fails when the tool is not installed, so a machine without tiffinfo still
        // checks its TIFF files, through identify.
        if (pztest::run("command -v tiffinfo").ok())
            return "tiffinfo " + pztest::shellQuote(file);
        return "identify " + pztest::shellQuote(file);
    case pzImageOLD::kPDF: return "qpdf --check " + pztest::shellQuote(file);
    default: return "identify " + pztest::shellQuote(file);
    }
}

} // namespace

TEST(PictureFiles, EachFormatIsWrittenCheckedAndHasTheDrawingsPixels) {
    struct Case {
        std::int16_t format;
        const char* name;
        bool opaque;   // the uncovered part on white, else transparent
    };
    const Case cases[] = {
        {pzImageOLD::kPNG, "a.png", false}, {pzImageOLD::kTIF, "a.tif", false}, {pzImageOLD::kGIF, "a.gif", false},
        {pzImageOLD::kJPG, "a.jpg", true},  {pzImageOLD::kBMP, "a.bmp", true},
    };
    const auto dir = pztest::scratchDir("formats");
    const std::vector<unsigned char> drawing = halfRedDrawing();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pzWriteFileMAC sink(internalPath(dir / c.name), pzWriteFile::kAddCounter, c.format);
        // Full quality keeps the JPEG's loss small, which the pixel tolerances below count on.
        sink.setCompressionQuality(100);
        sink.prepareFileName();
        // The frame has the size of the drawing's page, so the picture must come out at 10 by 5
        // pixels, neither scaled nor cropped.
        sink.writeBitmap(drawing, pzPictureFrame{0, 0, 10, 5});
        ASSERT_FALSE(sink.isError()) << std::string(sink.getError()->getLocation().begin(),
                                                    sink.getError()->getLocation().end());
        const std::string file = (dir / c.name).string();
        const auto check = pztest::run(checkerOf(c.format, file));
        EXPECT_TRUE(check.ok()) << check.output;
        const pziotest::Decoded picture = decode(file);
        // The size is asserted before the pixels because positions such as (8, 2) mean what the
        // test intends only in a 10 by 5 picture. Four bytes for each of 50 pixels make the 200
        // below, with no padding between rows.
        ASSERT_EQ(picture.width, 10);
        ASSERT_EQ(picture.height, 5);
        ASSERT_EQ(picture.rgba.size(), 200U);   // 40-byte rows
        // JPEG gets the wider margin of 40 because it is lossy and the sharp red edge disturbs
        // nearby colours; the other formats must come within 8.
        EXPECT_TRUE(near(picture.at(2, 2), kRed, c.format == pzImageOLD::kJPG ? 40 : 8));
        if (c.opaque)
            EXPECT_TRUE(near(picture.at(8, 2), kWhite, 12));
        else
            EXPECT_EQ(picture.at(8, 2)[3], 0);
    }
}

TEST(PictureFiles, PdfDocumentsAndRawPixelsMakeDocumentsThatQpdfAccepts) {
    const auto dir = pztest::scratchDir("pdf");
    pzWriteFileMAC document(internalPath(dir / "a.pdf"), pzWriteFile::kAddCounter, pzImageOLD::kPDF);
    document.prepareFileName();
    document.writePDF(halfRedDrawing());
    ASSERT_FALSE(document.isError());
    EXPECT_TRUE(pztest::run(checkerOf(pzImageOLD::kPDF, (dir / "a.pdf").string())).ok());

    // A picture of 4 by 3 pixels at 4 bytes each makes 48 bytes. The loop steps a whole pixel at a
    // time and sets red and alpha, which gives opaque red.
    std::vector<unsigned char> pixels(4 * 3 * 4, 0);
    for (std::size_t i = 0; i < pixels.size(); i += 4) {
        pixels[i] = 255;
        pixels[i + 3] = 255;
    }
    pzWriteFileMAC raw(internalPath(dir / "raw.pdf"), pzWriteFile::kAddCounter, pzImageOLD::kPDF);
    raw.writePDF(pixels.data(), pixels.size(), pzPictureFrame{0, 0, 4, 3});
    ASSERT_FALSE(raw.isError());
    EXPECT_TRUE(pztest::run(checkerOf(pzImageOLD::kPDF, (dir / "raw.pdf").string())).ok());
}

TEST(PictureFiles, APagesImageKeepsItsAlphaOrGoesOnWhite) {
    const auto dir = pztest::scratchDir("raw");
    // Premultiplied: red, transparent, red at half coverage.
    const std::vector<unsigned char> pixels = {255, 0, 0, 255, 0, 0, 0, 0, 128, 0, 0, 128};
    // The provider neither copies nor frees these bytes, since it gets no release callback, so
    // `pixels` has to outlive the image made from it.
    CGDataProviderRef provider = CGDataProviderCreateWithData(nullptr, pixels.data(), pixels.size(), nullptr);
    const pzQuartz::Image page(CGImageCreate(3, 1, 8, 32, 12, nullptr, kCGImageAlphaPremultipliedLast, provider,
                                             nullptr, true, kCGRenderingIntentDefault));
    // The image holds its own reference to the provider, so the local one can go at once.
    CGDataProviderRelease(provider);
    ASSERT_NE(page, nullptr);
    // Both formats are written from the same image, so the differences checked below come from the
    // format alone.
    for (const auto& [format, name] : {std::pair{pzImageOLD::kPNG, "r.png"}, std::pair{pzImageOLD::kBMP, "r.bmp"}}) {
        SCOPED_TRACE(name);
        pzWriteFileMAC sink(internalPath(dir / name), pzWriteFile::kAddCounter, format);
        sink.writeBitmap(page.get());
        ASSERT_FALSE(sink.isError());
        const pziotest::Decoded picture = decode(dir / name);
        EXPECT_TRUE(near(picture.at(0, 0), kRed));
        if (format == pzImageOLD::kPNG) {
            EXPECT_EQ(picture.at(1, 0)[3], 0);
            // The stored 128 is red already multiplied by its coverage. Decoding divides it out
            // again, 128 * 255 / 128 = 255, with alpha left at 128; the margin of 1 allows for
            // rounding.
            EXPECT_TRUE(near(picture.at(2, 0), {255, 0, 0, 128}, 1));
        } else {
            EXPECT_TRUE(near(picture.at(1, 0), kWhite, 0));
            EXPECT_TRUE(near(picture.at(2, 0), {255, 127, 127, 255}, 0));   // 128 + the 127 left uncovered
        }
    }
}
