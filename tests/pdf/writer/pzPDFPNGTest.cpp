/*
 * Builds PNG files byte by byte, hands them to the PDF image reader, and checks either the picture
 * that comes out or the error code raised. The helpers build on each other: PNGParts describes a
 * picture, makePNG turns it into chunks with lengths and checksums, and codeOf reduces a load to
 * one number. Opaque pictures keep PNG's row filters and describe them in decode parameters,
 * whereas RGBA pictures are unpacked so that the alpha can become a soft mask. Two tests also rely
 * on outside programs, to confirm that a generated file is sound and to render the finished PDF.
 */
#include "pzPDFWriterTestSupport.h"

#include "base/pzEncodeFlate.h"
#include "base/pzString.h"
#include "errors/pzErrorConstants.h"
#include "errors/pzExceptionRuntime.h"
#include "io/pzImageOLD.h"
#include "pdf/pzPDFCatalog.h"
#include "pdf/pzPDFDocumentInfo.h"
#include "pdf/pzPDFPage.h"
#include "pdf/pzPDFResources.h"
#include "pdf/pzPDFStream.h"
#include "pdf/pzPDFXObjectImage.h"
#include "pdf/pzPDFXObjectImageClipboard.h"
#include "pdf/pzPDFXObjectImageFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <regex>
#include <sstream>

using namespace Trelvin;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Computes the checksum PNG uses, bit by bit and without a table. "from" skips the bytes before
// the chunk, so the caller can pass the whole file built so far. Subtracting the low bit from 0
// gives a mask of all ones or all zeros, which applies the polynomial just when that bit is set.
std::uint32_t crc32(const Bytes& data, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (std::size_t i = from; i < data.size(); ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320U & (0U - (crc & 1U)));
    }
    return crc ^ 0xFFFFFFFFU;
}

// PNG numbers have their high byte first: 0x01020304 is appended as 1, 2, 3, 4.
void put32(Bytes& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void chunk(Bytes& png, const char* type, const Bytes& body) {
    put32(png, static_cast<std::uint32_t>(body.size()));
    // Taken after the length has been written, because a chunk's checksum covers its type and body
    // but not its length. The type must have at least four characters, as four are copied.
    const std::size_t start = png.size();
    png.insert(png.end(), type, type + 4);
    png.insert(png.end(), body.begin(), body.end());
    put32(png, crc32(png, start));
}

// The defaults describe a valid 2 by 2 picture in 8-bit RGB, so a test names just what it changes.
struct PNGParts {
    std::uint32_t width = 2;
    std::uint32_t height = 2;
    std::uint8_t depth = 8;
    std::uint8_t colorType = 2;
    std::uint8_t interlace = 0;
    Bytes palette;
    Bytes transparency;
    Bytes scanlines; // filtered rows, filter byte first; empty: zero rows of the right size
};

// Bytes in a row without its filter byte, rounded up to whole bytes: two RGB pixels of 8 bits take
// 6, and 230400 one-bit pixels take 28800. Types without a case of their own, including invalid
// ones, count as one channel.
std::size_t rowBytes(const PNGParts& s) {
    const int channels = s.colorType == 2 ? 3 : s.colorType == 4 ? 2 : s.colorType == 6 ? 4 : 1;
    return (static_cast<std::size_t>(s.width) * static_cast<std::size_t>(channels) * s.depth + 7) / 8;
}

// Chunks go out in the order PNG requires: the palette before the transparency, and both before
// the data. Nothing is validated here, so the same function can build broken headers. The
// compression and filter methods are fixed at 0; tests that need other values change the finished
// bytes.
Bytes makePNG(const PNGParts& s) {
    Bytes png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    Bytes header;
    put32(header, s.width);
    put32(header, s.height);
    header.insert(header.end(), {s.depth, s.colorType, 0, 0, s.interlace});
    chunk(png, "IHDR", header);
    if (!s.palette.empty())
        chunk(png, "PLTE", s.palette);
    if (!s.transparency.empty())
        chunk(png, "tRNS", s.transparency);
    Bytes rows = s.scanlines;
    // Each row has one filter byte in front, so the default picture needs (6 + 1) * 2 = 14 bytes.
    // All zeros means filter "none" and black or fully transparent pixels.
    if (rows.empty())
        rows.assign((rowBytes(s) + 1) * s.height, 0);
    Bytes compressed;
    pzEncodeFlate encoder;
    EXPECT_TRUE(encoder.encode(compressed, rows));
    chunk(png, "IDAT", compressed);
    chunk(png, "IEND", {});
    return png;
}

// Gives 0 for an accepted file, otherwise the reader's error code. Another kind of exception is
// not caught and fails the calling test, which the test with damaged files depends on.
std::int32_t codeOf(const Bytes& png) {
    try {
        pzPDFXObjectImageFile::fromPNGBytes(png, L"test.png");
    } catch (const pzExceptionRuntime& e) {
        return e.getErrorCode();
    }
    return 0;
}

std::filesystem::path saveFile(const std::string& folder, const std::string& name, const Bytes& bytes) {
    const auto path = pztest::scratchDir(folder) / name;
    // The stream is a temporary that closes at the end of this statement, so the bytes are on disk
    // before the path is returned.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
}

TEST(PDFPNGTest, NamesChooseTheFormat) {
    const Bytes rgb = makePNG({});
    // The first name checks that the case of the extension does not matter, the second that the
    // last dot counts.
    for (const char* name : {"Picture.PNG", "logo.old.png"}) {
        SCOPED_TRACE(name);
        const auto path = saveFile("png-names", name, rgb);
        const pzPDFXObjectImageFile file(path.wstring());
        EXPECT_EQ(file.getFormatID(), pzImageOLD::kPNG);
        EXPECT_EQ(file.getWidth(), 2U);
        EXPECT_EQ(file.getDecodeParmsData(), "<< /Predictor 15 /Colors 3 /BitsPerComponent 8 /Columns 2 >>");
        EXPECT_NE(file.serialize(2, 3, 1, 0, Trelvin::pzString("x")).getString().find(name),
                  std::string::npos);
    }
    const pzPDFXObjectImageFile gif(L"/no/such/folder/chart.gif"); // recognised, not read
    EXPECT_EQ(gif.getFormatID(), pzImageOLD::kGIF);
    EXPECT_TRUE(gif.isEmpty());
    // The dot in the second name belongs to a folder, so that file has no extension and must be
    // refused like the third.
    for (const wchar_t* name : {L"data.xyz", L"/tmp/v1.5/picture", L"noextension"}) {
        try {
            pzPDFXObjectImageFile unknown(name);
            ADD_FAILURE() << "accepted";
        } catch (const pzExceptionRuntime& e) {
            EXPECT_EQ(e.getErrorCode(), pzErrorConstants::kFileExtensionUnknown);
        }
    }
    // Here the extension is known, so the reader gets as far as opening the file, and the error is
    // a different one from that for an unknown name.
    try {
        pzPDFXObjectImageFile missing(L"/no/such/folder/missing.png");
        ADD_FAILURE() << "accepted";
    } catch (const pzExceptionRuntime& e) {
        EXPECT_EQ(e.getErrorCode(), pzErrorConstants::kFileOpenError);
    }
}

TEST(PDFPNGTest, HeaderAndChunkChecks) {
    // Applies one change to a valid description before the file is built, so its checksums and
    // lengths match the changed header. The byte edits below work on the finished file instead.
    const auto with = [](auto change) {
        PNGParts png;
        change(png);
        return makePNG(png);
    };
    Bytes truncated = makePNG({});
    // The last chunk takes 12 bytes: length, type and checksum with no body. Cutting 14 also
    // removes the last two bytes of the IDAT checksum.
    truncated.resize(truncated.size() - 14);
    Bytes badSignature = makePNG({});
    badSignature[3] = 'X';
    Bytes notHeader = makePNG({});
    // After the 8 signature bytes and 4 length bytes, offset 12 is the first letter of IHDR.
    notHeader[12] = 'J';
    Bytes oversized = makePNG({});
    // An IHDR chunk is 4 + 4 + 13 + 4 = 25 bytes long, so the next chunk's length field starts at
    // offset 33.
    const std::size_t idat = 8 + 25; // after the signature and IHDR
    oversized[idat] = 0x7F;          // the IDAT length now runs past the end
    Bytes compression = makePNG({});
    // The header body starts at offset 16: width, height, depth and colour type fill 16 to 25,
    // then come the compression method at 26 and the filter method at 27. The checksum is left as
    // it was, and the expected code is still that of the changed field.
    compression[26] = 1;
    Bytes filter = makePNG({});
    filter[27] = 1;
    const struct {
        const char* name;
        Bytes png;
        std::int32_t code;
    } cases[] = {
        {"valid", makePNG({}), 0},
        {"signature", badSignature, pzErrorConstants::kPNGInvalidFile},
        {"not IHDR", notHeader, pzErrorConstants::kPNGInvalidFileHeader},
        {"width 230401", with([](PNGParts& s) {
             s.width = 230401;
             s.depth = 1;
             s.colorType = 0;
             s.height = 1;
         }),
         pzErrorConstants::kPNGInvalidImageSize},
        {"width 230400", with([](PNGParts& s) {
             // The widest picture accepted; one more pixel is refused in the case above. One-bit
             // grey and a single row keep the data small.
             s.width = 230400;
             s.depth = 1;
             s.colorType = 0;
             s.height = 1;
         }),
         0},
        {"height 0", with([](PNGParts& s) { s.height = 0; }), pzErrorConstants::kPNGInvalidImageSize},
        {"depth 3", with([](PNGParts& s) { s.depth = 3; }), pzErrorConstants::kPNGInvalidBitDepth},
        {"RGB depth 4", with([](PNGParts& s) { s.depth = 4; }), pzErrorConstants::kPNGInvalidBitDepth},
        {"type 5", with([](PNGParts& s) { s.colorType = 5; }), pzErrorConstants::kPNGInvalidColorSpace},
        {"compression", compression, pzErrorConstants::kPNGInvalidCompressionMethod},
        {"filter", filter, pzErrorConstants::kPNGInvalidFilterMethod},
        {"interlaced", with([](PNGParts& s) { s.interlace = 1; }),
         pzErrorConstants::kPNGInvalidInterlaceMethod},
        {"truncated", truncated, pzErrorConstants::kPNGInvalidFile},
        {"oversized chunk", oversized, pzErrorConstants::kPNGInvalidFile},
        {"no palette", with([](PNGParts& s) { s.colorType = 3; }), pzErrorConstants::kPNGMissingColorPalette},
        {"PLTE 12 at depth 2", with([](PNGParts& s) {
             // A 2-bit index reaches four entries, so 12 bytes is the largest palette allowed at
             // this depth.
             s.colorType = 3;
             s.depth = 2;
             s.palette.assign(12, 9);
         }),
         0},
        {"PLTE 15 at depth 2", with([](PNGParts& s) {
             // Five entries, one more than a 2-bit index can reach, although the size is a
             // multiple of three.
             s.colorType = 3;
             s.depth = 2;
             s.palette.assign(15, 9);
         }),
         pzErrorConstants::kPNGInvalidColorPalette},
        {"PLTE 16 at depth 2", with([](PNGParts& s) {
             // 16 bytes do not divide into entries of three bytes.
             s.colorType = 3;
             s.depth = 2;
             s.palette.assign(16, 9);
         }),
         pzErrorConstants::kPNGInvalidColorPalette},
        {"PLTE 9 at depth 1", with([](PNGParts& s) {
             // Three entries, where a 1-bit index reaches two.
             s.colorType = 3;
             s.depth = 1;
             s.palette.assign(9, 9);
         }),
         pzErrorConstants::kPNGInvalidColorPalette},
        {"RGBA damaged data", with([](PNGParts& s) {
             // A 2 by 2 RGBA picture needs (8 + 1) * 2 = 18 bytes. The short data is noticed while
             // loading because RGBA rows are unpacked there.
             s.colorType = 6;
             s.scanlines.assign(3, 0);
         }),
         pzErrorConstants::kPNGInvalidFile},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codeOf(c.png), c.code);
    }
}

TEST(PDFPNGTest, TransparencyBecomesColourKeysAndMasks) {
    PNGParts grey;
    grey.colorType = 0;
    // The transparent grey level is stored as two bytes even at depth 8. The value 0x0080 is 128,
    // which becomes a colour key from 128 to 128.
    grey.transparency = {0x00, 0x80};
    const pzPDFXObjectImageFile greyFile = pzPDFXObjectImageFile::fromPNGBytes(makePNG(grey), L"g.png");
    EXPECT_EQ(greyFile.getMaskType(), pzPDFXObjectImage::kPDFColorKeyMask);
    pzPDFXObjectImage greyImage(greyFile);
    std::string mask;
    greyImage.getMaskData(mask);
    EXPECT_EQ(mask, "[128 128]");

    PNGParts palette;
    palette.colorType = 3;
    palette.palette = {0, 0, 0, 255, 255, 255, 255, 0, 0};
    // One alpha per palette entry. Entry 2 is fully transparent and the others are opaque, so a
    // colour key for index 2 can express it without a soft mask.
    palette.transparency = {255, 255, 0};
    pzPDFXObjectImage paletteImage(pzPDFXObjectImageFile::fromPNGBytes(makePNG(palette), L"p.png"));
    mask.clear();
    paletteImage.getMaskData(mask);
    EXPECT_EQ(mask, "[2 2]");
    std::string body;
    paletteImage.getData(body);
    EXPECT_NE(body.find("/ColorSpace [/Indexed /DeviceRGB 2 <000000ffffffff0000>]"), std::string::npos);
    // With all the entries opaque there is nothing to hide, so the chunk must not lead to a mask.
    palette.transparency = {255, 255, 255};
    EXPECT_EQ(pzPDFXObjectImageFile::fromPNGBytes(makePNG(palette), L"p.png").getMaskType(),
              pzPDFXObjectImage::kPDFMaskNone);

    PNGParts deep;
    deep.depth = 16;
    const pzPDFXObjectImageFile deepFile = pzPDFXObjectImageFile::fromPNGBytes(makePNG(deep), L"d.png");
    // Three channels of two bytes each.
    EXPECT_EQ(deepFile.getNumOfImageBytesPerPixel(), 6U);
    EXPECT_EQ(deepFile.getDecodeParmsData(), "<< /Predictor 15 /Colors 3 /BitsPerComponent 16 /Columns 2 >>");
}

// A 20 x 20 RGBA picture of 4 x 4 blocks of different colour and alpha; its rows use each
// of the five PNG filters in turn.
constexpr std::size_t kSide = 20;
// The side of a block in pixels: 20 / 5 gives four blocks across and four down.
constexpr std::size_t kBlock = 5;

// With detail, every pixel differs from its neighbours (for the decoding); without, each
// block is one colour (for rendering, where a renderer may blend neighbouring pixels).
Bytes rgbaPixels(bool detail) {
    Bytes pixels;
    for (std::size_t y = 0; y < kSide; ++y) {
        for (std::size_t x = 0; x < kSide; ++x) {
            const int bx = static_cast<int>(x / kBlock);
            const int by = static_cast<int>(y / kBlock);
            // The added detail keeps the values inside a byte. "fine" reaches at most 2 * 19 + 3 *
            // 19 = 95, so red stays at or below 180 + 47 = 227, and alpha stays at or above 255 -
            // 180 - 4 = 71.
            const int fine = detail ? static_cast<int>(2 * x + 3 * y) : 0;
            pixels.insert(pixels.end(), {static_cast<std::uint8_t>(60 * bx + fine / 2),
                                         static_cast<std::uint8_t>(200 - 50 * by + fine % 7),
                                         static_cast<std::uint8_t>(30 + 20 * bx * by),
                                         static_cast<std::uint8_t>(255 - 60 * ((bx + by) % 4) - fine % 5)});
        }
    }
    return pixels;
}

// Encodes the rows as a PNG writer would, with the filter number in front: 0 none, 1 left, 2
// above, 3 average, 4 Paeth. Using y % 5 means that 20 rows pass through the five filters four
// times.
Bytes filteredRows(const Bytes& pixels, std::size_t width, std::size_t height) {
    const std::size_t row = width * 4;
    Bytes out;
    for (std::size_t y = 0; y < height; ++y) {
        const int filter = static_cast<int>(y % 5);
        out.push_back(static_cast<std::uint8_t>(filter));
        for (std::size_t i = 0; i < row; ++i) {
            const int value = pixels[y * row + i];
            // Neighbours of the same channel: a is one pixel (4 bytes) to the left, b is above, c
            // is above and to the left. Outside the picture they count as 0. They are read from
            // the original pixels, which is what a decoder has rebuilt by then.
            const int a = i >= 4 ? pixels[y * row + i - 4] : 0;
            const int b = y > 0 ? pixels[(y - 1) * row + i] : 0;
            const int c = (y > 0 && i >= 4) ? pixels[(y - 1) * row + i - 4] : 0;
            const int p = a + b - c;
            const int pa = std::abs(p - a);
            const int pb = std::abs(p - b);
            const int pc = std::abs(p - c);
            // Picks the neighbour nearest to a + b - c, and the order a, b, c settles ties as PNG
            // requires. With a = 10, b = 20 and c = 15 the estimate is 15, so c is chosen.
            const int paeth = (pa <= pb && pa <= pc) ? a : (pb <= pc ? b : c);
            const int predictor[5] = {0, a, b, (a + b) / 2, paeth};
            // Differences wrap at 256: a value of 5 with a prediction of 10 is stored as 251, and
            // adding 10 again gives 5.
            out.push_back(static_cast<std::uint8_t>((value - predictor[filter]) & 0xFF));
        }
    }
    return out;
}

Bytes rgbaPNG(const Bytes& pixels) {
    PNGParts png;
    png.width = kSide;
    png.height = kSide;
    png.colorType = 6;
    png.scanlines = filteredRows(pixels, kSide, kSide);
    return makePNG(png);
}

TEST(PDFPNGTest, AlphaPictureIsUnfilteredIntoPackedPixels) {
    const Bytes pixels = rgbaPixels(true);
    const auto path = saveFile("png-rgba", "rgba.png", rgbaPNG(pixels));
    // Checks the hand-made file first, so that a mistake in the helpers stops the test here and is
    // not taken for one in the reader.
    const pztest::RunResult check = pztest::run("pngcheck " + pztest::shellQuote(path.string()));
    ASSERT_TRUE(check.ok()) << check.output;
    // Independent decoder: every pixel as the imaging library reads it.
    const pztest::RunResult oracle =
        pztest::runPython("from PIL import Image\n"
                          "im = Image.open(" +
                          pztest::shellQuote(path.string()) +
                          ").convert('RGBA')\n"
                          "print(' '.join(str(v) for p in im.getdata() for v in p))\n");
    ASSERT_TRUE(oracle.ok()) << oracle.output;
    std::istringstream values(oracle.output);
    Bytes decoded;
    // Read as int, because a stream would read a byte type as a single character and not as a
    // number.
    int v = 0;
    while (values >> v)
        decoded.push_back(static_cast<std::uint8_t>(v));
    ASSERT_EQ(decoded, pixels);

    const pzPDFXObjectImageFile file(path.wstring());
    // The pixels are held unpacked and unfiltered, so there is no predictor to describe and the
    // decode parameters are empty.
    EXPECT_FALSE(file.getIsImageDataCompressed());
    EXPECT_EQ(file.getImageData(), pixels);
    EXPECT_EQ(file.getDecodeParmsData(), "");
    // Turning the file into a plain image changes the colour type to RGB and marks the alpha as a
    // soft mask, since the file brings no separate mask data.
    const pzPDFXObjectImage image(file);
    EXPECT_EQ(image.getColorType(), pzPDFXObjectImage::kPDFColorTypeRGB);
    EXPECT_EQ(image.getMaskType(), pzPDFXObjectImage::kPDFSoftMaskAlphaChannel);
}

TEST(PDFPNGTest, EmbeddedAlphaPictureRendersAsTheSourceOverWhite) {
    const Bytes pixels = rgbaPixels(false);
    const pzPDFXObjectImage image(pzPDFXObjectImageFile::fromPNGBytes(rgbaPNG(pixels), L"blocks.png"));
    // Embedded through the resources into a written document, one point per pixel.
    pzPDFResources resources;
    // The flags are added, 1 + 8, one for each procedure set.
    resources.setProcSets(pzPDFResources::kProcSetPDF + pzPDFResources::kProcSetImageC);
    const std::string name = resources.add(image);
    pzPDFPage page;
    page.setMediaBox(pzRect2D(0, 0, kSide, kSide));
    // An image is drawn into the unit square; the matrix enlarges it to 20 by 20 points and so
    // fills the page. The name is the one under which the resources registered the image.
    page.write("q 20 0 0 20 0 0 cm " + name + " Do Q");
    const auto pdf = pdftest::writeFile("png-embedded", pdftest::assembleDocument(page, resources));
    pdftest::expectValidPDF(pdf);
    const pztest::RunResult list = pztest::run("pdfimages -list " + pztest::shellQuote(pdf.string()));
    // The columns after the type are width, height, colour, components and bits. The picture must
    // be listed as three-component RGB, and its alpha as a separate one-component mask of the same
    // size.
    EXPECT_TRUE(std::regex_search(list.output, std::regex(" image +20 +20 +rgb +3 +8 "))) << list.output;
    EXPECT_TRUE(std::regex_search(list.output, std::regex(" smask +20 +20 +gray +1 +8 "))) << list.output;
    const pdftest::Raster raster = pdftest::rasterOf(pdf);
    // The middle pixel of every block.
    for (std::size_t y = kBlock / 2; y < kSide; y += kBlock) {
        for (std::size_t x = kBlock / 2; x < kSide; x += kBlock) {
            SCOPED_TRACE(std::to_string(x) + "," + std::to_string(y));
            const std::uint8_t* p = &pixels[(y * kSide + x) * 4];
            // Expected colour on a white page: colour times alpha plus white times the rest. In
            // the second block of the top row red is 60 and alpha 195, so (60 * 195 + 255 * 60) /
            // 255 = 105.9, rounded to 106.
            std::array<int, 3> over{};
            for (std::size_t k = 0; k < 3; ++k)
                over[k] = static_cast<int>(std::lround((p[k] * p[3] + 255.0 * (255 - p[3])) / 255.0));
            pdftest::expectColor(raster, static_cast<int>(x), static_cast<int>(y), over, 2);
        }
    }
}

TEST(PDFPNGTest, DamagedFilesRaiseTheirCodesAndNothingElse) {
    // Mutations of valid files: every outcome is a picture or a reader error, never a crash.
    PNGParts rgba;
    rgba.width = kSide;
    rgba.height = kSide;
    rgba.colorType = 6;
    rgba.scanlines = filteredRows(rgbaPixels(true), kSide, kSide);
    PNGParts palette;
    palette.colorType = 3;
    palette.palette = {1, 2, 3, 4, 5, 6};
    palette.transparency = {0};
    const std::vector<Bytes> seeds = {makePNG(rgba), makePNG(palette), makePNG({})};
    // A fixed seed makes the sequence the same on each run, so a failing round can be repeated.
    std::mt19937 random(29);
    int rejected = 0;
    for (int round = 0; round < 3000; ++round) {
        Bytes png = seeds[static_cast<std::size_t>(round) % seeds.size()];
        const int edits = 1 + round % 4;
        for (int e = 0; e < edits; ++e) {
            // The size is never 0 here: the seeds are not empty, and the shortening below keeps at
            // least one byte.
            const std::size_t at = random() % png.size();
            switch (random() % 3) {
            case 0:
                png[at] = static_cast<std::uint8_t>(random());
                break;
            case 1:
                png.resize(at + 1);
                break;
            default:
                png.insert(png.begin() + static_cast<std::ptrdiff_t>(at),
                           static_cast<std::uint8_t>(random()));
                break;
            }
        }
        // Counts refused files. An exception of another type leaves codeOf and fails the test, so
        // reaching the end means that the rounds gave a picture or a reader code.
        rejected += codeOf(png) != 0;
    }
    // Guards the test itself: without a single refusal, the edits would not have damaged anything
    // the reader checks.
    EXPECT_GT(rejected, 0);
}

} // namespace

namespace {

TEST(PDFPNGTest, AClipboardPictureStaysEmpty) {
    // Built with no picture, so its sizes are 0. Those zeros appear in the predictor parameters
    // below and carry over when the plain image is made from it.
    const pzPDFXObjectImageClipboard clipboard;
    EXPECT_TRUE(clipboard.isEmpty());
    EXPECT_EQ(clipboard, pzPDFXObjectImageClipboard());
    EXPECT_EQ(clipboard.getMaskType(), pzPDFXObjectImage::kPDFMaskNone);
    // Its predictor parameters are given whether or not its data is compressed.
    EXPECT_EQ(clipboard.getDecodeParmsData(), "<< /Predictor 15 /Colors 1 /BitsPerComponent 0 /Columns 0 >>");
    const pzPDFXObjectImage image(clipboard);
    EXPECT_EQ(image.getWidth(), 0U);
    EXPECT_FALSE(image.hasMask());
}

} // namespace
