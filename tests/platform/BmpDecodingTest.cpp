// BMP files drawn as other readers draw them: what ImageMagick and Pillow write, compared with
// their own decoding (or with the picture they were given, where their reading falls short);
// layouts no tool writes, built here and compared with values worked by hand; and the files
// this reader refuses, refused before any memory is taken.
#include "DecodedPictures.h"

#include "macos/PictureCodecs.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

using namespace decodedpictures;

namespace {

namespace fs = std::filesystem;

// The bytes of a literal, zeros included.
template <std::size_t N>
std::string raw(const char (&literal)[N]) {
    return std::string(literal, N - 1);
}

std::string le16(std::uint32_t value) { return {static_cast<char>(value), static_cast<char>(value >> 8)}; }

std::string le32(std::uint32_t value) { return le16(value) + le16(value >> 16); }

std::uint32_t readLE32(const std::vector<UInt8>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 4; i-- > 0;)
        value = value << 8 | bytes[at + i];
    return value;
}

// A header of `size` bytes with the 40-byte header's fields as far as it reaches and the colour
// masks (red, green, blue, alpha) where a longer one holds them.
std::string infoHeader(std::uint32_t size, std::int32_t width, std::int32_t height, std::uint32_t bits,
                       std::uint32_t compression, std::uint32_t colours = 0,
                       std::initializer_list<std::uint32_t> masks = {}) {
    std::string header = le32(size) + le32(static_cast<std::uint32_t>(width)) +
                         le32(static_cast<std::uint32_t>(height)) + le16(1) + le16(bits) + le32(compression) +
                         le32(0) + le32(2835) + le32(2835) + le32(colours) + le32(0);
    for (const std::uint32_t mask : masks)
        header += le32(mask);
    header.resize(size, '\0');
    return header;
}

// The 12-byte header: sides of 16 bits.
std::string coreHeader(std::uint32_t width, std::uint32_t height, std::uint32_t bits) {
    return le32(12) + le16(width) + le16(height) + le16(1) + le16(bits);
}

// A whole file: the file header, the info header, what lies between it and the pixels (masks,
// a palette), then the pixels.
std::vector<UInt8> bmpFile(const std::string& header, const std::string& between, const std::string& pixels) {
    const auto offset = static_cast<std::uint32_t>(14 + header.size() + between.size());
    return bytesOf("BM" + le32(offset + static_cast<std::uint32_t>(pixels.size())) + le32(0) + le32(offset) +
                   header + between + pixels);
}

// Palette entries B, G, R and a reserved byte, the reserved byte set so that a reader taking it
// for alpha shows it.
std::string palette4(std::initializer_list<std::uint32_t> rgbs) {
    std::string entries;
    for (const std::uint32_t rgb : rgbs)
        entries += {static_cast<char>(rgb), static_cast<char>(rgb >> 8), static_cast<char>(rgb >> 16), '\x7F'};
    return entries;
}

// The same file with its pixels said to start at `offset`.
std::vector<UInt8> withPixelsAt(std::vector<UInt8> file, std::uint32_t offset) {
    const std::string field = le32(offset);
    std::copy(field.begin(), field.end(), file.begin() + 10);
    return file;
}

// The same file with its info header cut or padded with zeros to `size` bytes.
std::vector<UInt8> withHeaderSize(const std::vector<UInt8>& file, std::uint32_t size) {
    const std::uint32_t old = readLE32(file, 14);
    std::string header(file.begin() + 14, file.begin() + 14 + old);
    header.resize(size, '\0');
    header.replace(0, 4, le32(size));
    const std::uint32_t offset = readLE32(file, 10) + size - old;
    return bytesOf("BM" + le32(static_cast<std::uint32_t>(file.size() + size - old)) + le32(0) + le32(offset) +
                   header + std::string(file.begin() + 14 + old, file.end()));
}

struct Picture {
    std::size_t width = 0;
    std::size_t height = 0;
    std::vector<UInt8> pixels;   // empty when the file does not decode
};

// Decoded into memory lent cleared, as both plug-ins lend it.
Picture decodedPicture(const std::vector<UInt8>& file, PixelLayout layout) {
    Picture picture;
    const PictureRoom room = [&picture](std::size_t width, std::size_t height) {
        picture.width = width;
        picture.height = height;
        picture.pixels.assign(width * height * 4, 0);
        return picture.pixels.data();
    };
    if (!decodePictureInto(file.data(), file.size(), layout, room))
        picture.pixels.clear();
    return picture;
}

// The file drawn as `expected` (straight RGBA, rows from the top) in both layouts and measured at
// the size it decodes to. Each channel within `levels`; colours only where the pixel shows.
void expectDrawnAs(const std::vector<UInt8>& file, std::size_t width, std::size_t height,
                   const std::vector<UInt8>& expected, int levels) {
    std::size_t measuredWidth = 0, measuredHeight = 0;
    ASSERT_TRUE(measurePicture(file.data(), file.size(), measuredWidth, measuredHeight));
    EXPECT_EQ(measuredWidth, width);
    EXPECT_EQ(measuredHeight, height);
    const Picture straight = decodedPicture(file, PixelLayout::kStraightRGBA);
    ASSERT_FALSE(straight.pixels.empty()) << "not decoded";
    ASSERT_EQ(straight.width, width);
    ASSERT_EQ(straight.height, height);
    ASSERT_EQ(straight.pixels.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); i += 4) {
        SCOPED_TRACE(testing::Message() << "pixel " << i / 4 % width << ", " << i / 4 / width);
        EXPECT_NEAR(straight.pixels[i + 3], expected[i + 3], levels);
        for (std::size_t c = 0; c < 3 && expected[i + 3] != 0; ++c)
            EXPECT_NEAR(straight.pixels[i + c], expected[i + c], levels) << "channel " << c;
    }
    EXPECT_EQ(decodedPicture(file, PixelLayout::kPremultipliedARGB).pixels, premultipliedBGRA(straight.pixels));
}

// ImageMagick's reading of a picture file as straight RGBA bytes.
std::vector<UInt8> imageMagickRgba(const fs::path& picture) {
    const fs::path raw = picture.parent_path() / (picture.stem().string() + ".rgba");
    if (!pztest::run("convert " + pztest::shellQuote(picture.string()) + " -depth 8 rgba:" +
                     pztest::shellQuote(raw.string()))
             .ok())
        return {};
    return readBytes(raw);
}

// Pillow's reading of a picture file as straight RGBA bytes.
std::vector<UInt8> pillowRgba(const fs::path& picture) {
    const fs::path raw = picture.parent_path() / (picture.stem().string() + ".pillow");
    if (!pztest::runPython("from PIL import Image\nopen(" + pztest::shellQuote(raw.string()) +
                           ", 'wb').write(Image.open(" + pztest::shellQuote(picture.string()) +
                           ").convert('RGBA').tobytes())\n")
             .ok())
        return {};
    return readBytes(raw);
}

// An ImageMagick picture of 19 x 7 with colours in every channel (every source here is 19 x 7:
// its rows need padding at 24, 16, 4 and 1 bits).
constexpr const char* kPlasma = "-seed 3 -size 19x7 plasma:";

} // namespace

// Where ImageMagick or Pillow reads its own kind of file right, the file is compared with that
// reading; where they fall short (ImageMagick's 4-bit and 1-bit channels, the fourth byte
// Pillow writes and does not read), with the picture the writer was given, whose colours the
// file's channels hold exactly.
TEST(BmpDecoding, WhatCommonWritersWriteDrawsAsTheirReadersShowIt) {
    enum class Oracle { kImageMagick, kPillow, kSource };
    struct Case {
        const char* name;
        std::string source;   // ImageMagick's arguments that make the picture
        std::string writer;   // ImageMagick's arguments that write it, or the Pillow mode it is saved in
        unsigned bits;        // what the file holds, so that a tool's change of mind shows
        Oracle oracle;
    };
    const std::string translucent = "-size 19x7 gradient:'#FF0000FF'-'#2040F020'";
    const Case cases[] = {
        {"24 bits, rows padded", kPlasma, "BMP3:", 24, Oracle::kImageMagick},
        {"12-byte header, 24 bits", kPlasma, "BMP2:", 24, Oracle::kImageMagick},
        {"12-byte header, 8-bit palette of three-byte entries", kPlasma, "-colors 200 -type Palette BMP2:",
         8, Oracle::kImageMagick},
        {"1-bit palette", kPlasma, "-colors 2 -type Palette BMP3:", 1, Oracle::kImageMagick},
        {"4-bit palette", kPlasma, "-colors 16 -compress none BMP3:", 4, Oracle::kImageMagick},
        {"8-bit palette", kPlasma, "-colors 200 -type Palette -compress none BMP3:", 8, Oracle::kImageMagick},
        {"8-bit palette of five entries", "-size 19x7 gradient:red-blue -colors 5", "P", 8, Oracle::kImageMagick},
        {"8-bit run lengths", kPlasma, "-colors 200 -type Palette -compress RLE BMP3:", 8, Oracle::kImageMagick},
        {"32 bits with alpha, 124-byte header", translucent, "BMP:", 32, Oracle::kImageMagick},
        {"16 bits, 5-6-5", kPlasma, "-define bmp:subtype=RGB565 BMP:", 16, Oracle::kPillow},
        {"16 bits, 5-5-5", kPlasma, "-define bmp:subtype=RGB555 BMP:", 16, Oracle::kPillow},
        {"16 bits, 4-4-4-4 with alpha", translucent + " -depth 4", "-define bmp:subtype=ARGB4444 BMP:",
         16, Oracle::kSource},
        {"16 bits, 1-5-5-5 with alpha", translucent + " -channel RGBA -threshold 50% +channel",
         "-define bmp:subtype=ARGB1555 BMP:", 16, Oracle::kSource},
        {"32 bits, B, G, R, A without masks", translucent, "RGBA", 32, Oracle::kSource},
    };
    const fs::path folder = pztest::scratchDir("bmp_decoding_writers");
    const fs::path source = folder / "source.png";
    const fs::path bmp = folder / "picture.bmp";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(pztest::run("convert " + c.source + " " + pztest::shellQuote(source.string())).ok());
        if (c.writer.find(':') != std::string::npos) {
            ASSERT_TRUE(pztest::run("convert " + pztest::shellQuote(source.string()) + " " + c.writer +
                                    pztest::shellQuote(bmp.string()))
                            .ok());
        } else {
            ASSERT_TRUE(pztest::runPython("from PIL import Image\nImage.open(" + pztest::shellQuote(source.string()) +
                                          ").convert('" + c.writer + "').save(" + pztest::shellQuote(bmp.string()) +
                                          ")\n")
                            .ok());
        }
        const std::vector<UInt8> expected = c.oracle == Oracle::kImageMagick ? imageMagickRgba(bmp)
                                            : c.oracle == Oracle::kPillow     ? pillowRgba(bmp)
                                                                              : imageMagickRgba(source);
        ASSERT_EQ(expected.size(), 19u * 7u * 4u);
        const std::vector<UInt8> file = readBytes(bmp);
        ASSERT_EQ(file.at(readLE32(file, 14) == 12 ? 24 : 28), c.bits);
        expectDrawnAs(file, 19, 7, expected, 1);
    }
}

// The fields of a 40-byte header are read wherever a longer or an OS/2 header holds them, and the
// masks inside the header from 52 bytes on (alpha from 56): the same file with its header
// lengthened or cut draws as ImageMagick draws the original.
TEST(BmpDecoding, EveryHeaderLengthReadsTheFieldsItHolds) {
    const fs::path folder = pztest::scratchDir("bmp_decoding_headers");
    const fs::path translucent = folder / "translucent.bmp";
    const fs::path indexed = folder / "indexed.bmp";
    const fs::path coded = folder / "coded.bmp";
    ASSERT_TRUE(pztest::run("convert -size 19x7 gradient:'#FF0000FF'-'#2040F020' BMP:" +
                            pztest::shellQuote(translucent.string()))
                    .ok());
    const std::string palette = std::string("convert ") + kPlasma + " -colors 200 -type Palette ";
    ASSERT_TRUE(pztest::run(palette + "-compress none BMP3:" + pztest::shellQuote(indexed.string())).ok());
    ASSERT_TRUE(pztest::run(palette + "-compress RLE BMP3:" + pztest::shellQuote(coded.string())).ok());
    const std::vector<UInt8> withAlpha = imageMagickRgba(translucent);
    std::vector<UInt8> opaque = withAlpha;
    for (std::size_t i = 3; i < opaque.size(); i += 4)
        opaque[i] = 255;
    struct Case {
        const char* name;
        fs::path original;
        std::uint32_t headerSize;
        const std::vector<UInt8>& expected;
    };
    const std::vector<UInt8> indexes = imageMagickRgba(indexed);
    const std::vector<UInt8> runs = imageMagickRgba(coded);
    const Case cases[] = {
        {"108 bytes, alpha mask", translucent, 108, withAlpha},
        {"56 bytes, alpha mask", translucent, 56, withAlpha},
        {"52 bytes, colour masks alone", translucent, 52, opaque},
        {"OS/2, 64 bytes, palette", indexed, 64, indexes},
        {"OS/2, 16 bytes, palette of every index", indexed, 16, indexes},
        {"OS/2, 64 bytes, run lengths", coded, 64, runs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.expected.size(), 19u * 7u * 4u);
        expectDrawnAs(withHeaderSize(readBytes(c.original), c.headerSize), 19, 7, c.expected, 0);
    }
}

namespace {

// Opaque straight RGBA pixels of 0xRRGGBB colours, rows from the top; kClear where nothing is drawn.
constexpr std::uint32_t kClear = 0xFF000000;
std::vector<UInt8> rgba(std::initializer_list<std::uint32_t> colours) {
    std::vector<UInt8> pixels;
    for (const std::uint32_t colour : colours) {
        if (colour == kClear) {
            pixels.insert(pixels.end(), {0, 0, 0, 0});
        } else {
            pixels.insert(pixels.end(), {static_cast<UInt8>(colour >> 16), static_cast<UInt8>(colour >> 8),
                                         static_cast<UInt8>(colour), 255});
        }
    }
    return pixels;
}

constexpr std::uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0;

struct WorkedCase {
    const char* name;
    std::vector<UInt8> file;
    std::size_t width, height;
    std::vector<UInt8> expected;
};

void expectEachDrawnAsWorkedOut(const std::vector<WorkedCase>& cases) {
    for (const WorkedCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectDrawnAs(c.file, c.width, c.height, c.expected, 0);
        const Picture straight = decodedPicture(c.file, PixelLayout::kStraightRGBA);
        EXPECT_EQ(straight.pixels, c.expected);   // colours of clear pixels too
    }
}

} // namespace

// Masks of any run of bits, in any order; channels wider than 8 bits rounded to the nearest
// level (512 of 1023 is 127.6, so 128); a fourth channel that is zero everywhere is padding;
// rows from the top; palettes short of their bits and indexes past them; the 12-byte header.
// The values are worked out by hand from the bytes.
TEST(BmpDecoding, LayoutsNoToolWritesDrawAsWorkedOut) {
    const auto rgbaOf = [](std::initializer_list<UInt8> bytes) { return std::vector<UInt8>(bytes); };
    const std::string fourColours = palette4({kWhite, kRed, kGreen, kBlue});
    const std::vector<WorkedCase> cases = {
        {"10-10-10-2 masks after a 40-byte header",
         bmpFile(infoHeader(40, 2, 1, 32, 6), le32(0x3FF00000) + le32(0x000FFC00) + le32(0x3FF) + le32(0xC0000000),
                 le32(0x7FF80000) + le32(0xC00FFD55)),
         2, 1, rgbaOf({255, 128, 0, 85, 0, 255, 85, 255})},
        {"R, G, B, X bytes; three masks, so no alpha",
         bmpFile(infoHeader(40, 2, 1, 32, 3), le32(0xFF) + le32(0xFF00) + le32(0xFF0000),
                 raw("\x0A\x14\x1E\x63\xC8\x64\x32\x00")),
         2, 1, rgbaOf({10, 20, 30, 255, 200, 100, 50, 255})},
        {"A, B, G, R bytes in a 56-byte header",
         bmpFile(infoHeader(56, 2, 1, 32, 3, 0, {0xFF000000, 0xFF0000, 0xFF00, 0xFF}), "",
                 raw("\x80\x1E\x14\x0A\x00\x00\x00\xFF")),
         2, 1, rgbaOf({10, 20, 30, 128, 255, 0, 0, 0})},
        {"5-6-5 after a 40-byte header, rows padded",
         bmpFile(infoHeader(40, 3, 1, 16, 3), le32(0xF800) + le32(0x7E0) + le32(0x1F),
                 le16(0xF800) + le16(0x07E0) + le16(0x8410) + le16(0)),
         3, 1, rgba({kRed, kGreen, 0x848284})},
        {"16 bits without masks: 5-5-5, the top bit unused", bmpFile(infoHeader(40, 2, 1, 16, 0), "", le16(0x7C00) + le16(0x83E0)),
         2, 1, rgba({kRed, kGreen})},
        {"1-5-5-5 whose alpha bit is clear everywhere",
         bmpFile(infoHeader(56, 2, 1, 16, 3, 0, {0x7C00, 0x3E0, 0x1F, 0x8000}), "", le16(0x001F) + le16(0x7C00)),
         2, 1, rgba({kBlue, kRed})},
        {"alpha mask in a 108-byte header, zero everywhere",
         bmpFile(infoHeader(108, 2, 1, 32, 3, 0, {0xFF0000, 0xFF00, 0xFF, 0xFF000000}), "",
                 raw("\x01\x02\x03\x00\x04\x05\x06\x00")),
         2, 1, rgba({0x030201, 0x060504})},
        {"24 bits from the top", bmpFile(infoHeader(40, 1, -2, 24, 0), "", raw("\x00\x00\xFF\x00\xFF\x00\x00\x00")),
         1, 2, rgba({kRed, kBlue})},
        {"8-bit palette from the top",
         bmpFile(infoHeader(40, 2, -2, 8, 0, 2), palette4({kGreen, kRed}), raw("\x00\x01\x00\x00\x01\x01\x00\x00")),
         2, 2, rgba({kGreen, kRed, kRed, kRed})},
        {"2-bit palette, rows padded", bmpFile(infoHeader(40, 5, 1, 2, 0), fourColours, raw("\x1B\x80\x00\x00")),
         5, 1, rgba({kWhite, kRed, kGreen, kBlue, kGreen})},
        {"4-bit palette of three entries, an index past them",
         bmpFile(infoHeader(40, 3, 1, 4, 0, 3), palette4({kWhite, kRed, kGreen}), raw("\x25\x00\x00\x00")),
         3, 1, rgba({kGreen, kBlack, kWhite})},
        {"palette of four cut to two by where the pixels start",
         bmpFile(infoHeader(40, 4, 1, 8, 0, 4), palette4({kRed, kGreen}), raw("\x00\x01\x02\x03")),
         4, 1, rgba({kRed, kGreen, kBlack, kBlack})},
        {"12-byte header, 1 bit, three-byte entries",
         bmpFile(coreHeader(9, 1, 1), raw("\xFF\x00\x00\x00\x00\xFF"), raw("\xAA\x80\x00\x00")),
         9, 1, rgba({kRed, kBlue, kRed, kBlue, kRed, kBlue, kRed, kBlue, kRed})},
        {"pixels said to start at the palette's own start, the 252 entries declared before them",
         withPixelsAt(bmpFile(infoHeader(40, 2, 1, 8, 0, 252),
                              palette4({kRed}) + std::string(250 * 4, '\x40') + palette4({kGreen}),
                              raw("\x00\xFB\x00\x00")),
                      54),
         2, 1, rgba({kRed, kGreen})},
        {"12-byte header, pixels said to start at the palette's start",
         withPixelsAt(bmpFile(coreHeader(2, 1, 1), raw("\xFF\x00\x00\x00\x00\xFF"), raw("\x40\x00\x00\x00")), 26),
         2, 1, rgba({kBlue, kRed})},
        {"the last row's padding missing", bmpFile(infoHeader(40, 1, 2, 24, 0), "", raw("\xFF\x00\x00\x00\x00\xFF\x00")),
         1, 2, rgba({kGreen, kBlue})},
    };
    expectEachDrawnAsWorkedOut(cases);
}

// Runs write where the escapes move them: an absolute run of odd length padded to a whole word, a
// run past its row's end clipped there, a move that leaves some pixels clear (as lent) and one
// past the last row ending the picture, data that ends without the end of picture keeping what
// it drew. Rows are stored from the bottom.
TEST(BmpDecoding, RunLengthsLandWhereTheirEscapesPutThem) {
    const std::string palette = palette4({kWhite, kRed, kGreen, kBlue});
    const std::vector<WorkedCase> cases = {
        {"8 bits: a run, an absolute run past the row's end, a move up, a clipped run",
         bmpFile(infoHeader(40, 4, 3, 8, 1, 4), palette,
                 raw("\x02\x01"            // two of red
                             "\x00\x03\x02\x03\x01\x00"   // green, blue, red (clipped), padding
                             "\x00\x00"            // end of line
                             "\x00\x02\x01\x01"    // one right, one up: the middle row stays clear
                             "\x09\x02"            // nine of green from x = 1, clipped at the end
                             "\x00\x01"            // end of picture
                             "\x02\x03")),         // past it: not drawn
         4, 3, rgba({kClear, kGreen, kGreen, kGreen, kClear, kClear, kClear, kClear, kRed, kRed, kGreen, kBlue})},
        {"4 bits: alternating indexes, an absolute run, no end of picture",
         bmpFile(infoHeader(40, 5, 2, 4, 2, 4), palette,
                 raw("\x05\x12"       // 1, 2, 1, 2, 1
                             "\x00\x00"       // end of line
                             "\x00\x03\x31\x20"   // 3, 1, 2: two bytes, a whole word
                             "\x02\x30")),    // 3, 0; the data ends here
         5, 2, rgba({kBlue, kRed, kGreen, kBlue, kWhite, kRed, kGreen, kRed, kGreen, kRed})},
        {"a move past the last row ends the picture",
         bmpFile(infoHeader(40, 2, 2, 8, 1, 4), palette, raw("\x01\x01\x00\x02\x00\x05\x02\x02")), 2, 2,
         rgba({kClear, kClear, kRed, kClear})},
        {"an end of line past the last row ends the picture",
         bmpFile(infoHeader(40, 1, 1, 8, 1, 4), palette, raw("\x01\x01\x00\x00\x01\x02")), 1, 1,
         rgba({kRed})},
        {"pixels said to start at the palette's start",
         withPixelsAt(bmpFile(infoHeader(40, 2, 1, 8, 1, 4), palette, raw("\x01\x01\x01\x03\x00\x01")), 54), 2, 1,
         rgba({kRed, kBlue})},
        {"an index past the palette; an absolute run cut by the data's end",
         bmpFile(infoHeader(40, 3, 1, 8, 1, 2), palette4({kWhite, kRed}), raw("\x00\x03\x01\x07")), 3, 1,
         rgba({kRed, kBlack, kClear})},
    };
    expectEachDrawnAsWorkedOut(cases);
}

namespace {

// The indexes of an uncompressed 4 or 8-bit file coded again as runs, with rows as they are
// stored: as absolute runs of the whole row, or as encoded runs of one byte (two pixels at four
// bits) each. The header and palette stay; the compression field says which coding.
std::vector<UInt8> codedAsRuns(const std::vector<UInt8>& file, bool absolute) {
    const std::uint32_t offset = readLE32(file, 10);
    const std::size_t width = readLE32(file, 18);
    const std::size_t height = readLE32(file, 22);
    const std::size_t bits = file[28];
    const std::size_t stride = (width * bits + 31) / 32 * 4;
    const std::size_t rowBytes = (width * bits + 7) / 8;
    std::string runs;
    for (std::size_t row = 0; row < height; ++row) {
        const auto* stored = reinterpret_cast<const char*>(&file[offset + row * stride]);
        if (absolute) {
            runs += std::string{'\0', static_cast<char>(width)} + std::string(stored, rowBytes);
            runs.resize(runs.size() + rowBytes % 2, '\0');
        } else {
            for (std::size_t x = 0; x < width; x += 8 / bits)
                runs += std::string{static_cast<char>(std::min(width - x, 8 / bits)), stored[x * bits / 8]};
        }
        runs += std::string(2, '\0');
    }
    runs += std::string("\0\1", 2);
    std::string coded(file.begin(), file.begin() + offset);
    coded.replace(30, 4, le32(bits == 8 ? 1 : 2));
    return bytesOf(coded + runs);
}

} // namespace

// ImageMagick writes no 4-bit runs and only encoded 8-bit ones: its uncompressed palette files,
// coded again as runs of both kinds, draw as it draws the originals.
TEST(BmpDecoding, RunLengthCodedPalettesDrawAsImageMagickDrawsTheirPixels) {
    const fs::path folder = pztest::scratchDir("bmp_decoding_runs");
    for (const char* colours : {"16", "200"}) {
        const fs::path bmp = folder / (std::string("palette") + colours + ".bmp");
        ASSERT_TRUE(pztest::run(std::string("convert ") + kPlasma + " -colors " + colours +
                                " -type Palette -compress none BMP3:" + pztest::shellQuote(bmp.string()))
                        .ok());
        const std::vector<UInt8> file = readBytes(bmp);
        ASSERT_EQ(file[28], colours[1] == '6' ? 4 : 8);
        const std::vector<UInt8> expected = imageMagickRgba(bmp);
        ASSERT_EQ(expected.size(), 19u * 7u * 4u);
        for (const bool absolute : {false, true}) {
            SCOPED_TRACE(testing::Message() << colours << " colours, " << (absolute ? "absolute" : "encoded"));
            expectDrawnAs(codedAsRuns(file, absolute), 19, 7, expected, 0);
        }
    }
}

// Whatever this reader does not draw it refuses from the header or the data's length, before it
// asks for any room: never a picture drawn wrong, never a read past the file.
TEST(BmpDecoding, LayoutsItDoesNotReadAreRefusedBeforeTakingRoom) {
    const std::string masks565 = le32(0xF800) + le32(0x7E0) + le32(0x1F);
    const std::string someRows(64, '\0');
    struct Case {
        const char* name;
        std::vector<UInt8> file;
    };
    const Case cases[] = {
        {"a JPEG inside", bmpFile(infoHeader(40, 4, 4, 24, 4), "", someRows)},
        {"a PNG inside", bmpFile(infoHeader(40, 4, 4, 24, 5), "", someRows)},
        {"64 bits", bmpFile(infoHeader(40, 2, 2, 64, 0), "", someRows)},
        {"CMYK", bmpFile(infoHeader(40, 2, 2, 32, 11), "", someRows)},
        {"3 bits", bmpFile(infoHeader(40, 2, 2, 3, 0), "", someRows)},
        {"OS/2's Huffman coding", bmpFile(infoHeader(64, 8, 2, 1, 3), "", someRows)},
        {"OS/2's 24-bit runs", bmpFile(infoHeader(64, 2, 2, 24, 4), "", someRows)},
        {"masks of 24 bits", bmpFile(infoHeader(40, 2, 2, 24, 3), le32(0xFF0000) + le32(0xFF00) + le32(0xFF), someRows)},
        {"a mask of two runs", bmpFile(infoHeader(40, 2, 2, 16, 3), le32(0xF0F0) + le32(0x0F00) + le32(0xF), someRows)},
        {"a mask past the pixel's 16 bits",
         bmpFile(infoHeader(40, 2, 2, 16, 3), le32(0x1F0000) + le32(0x7E0) + le32(0x1F), someRows)},
        {"masks past the file's end", bmpFile(infoHeader(40, 2, 2, 16, 3), masks565.substr(0, 8), "")},
        {"8-bit runs of 4 bits", bmpFile(infoHeader(40, 2, 2, 4, 1), "", someRows)},
        {"4-bit runs of 8 bits", bmpFile(infoHeader(40, 2, 2, 8, 2), "", someRows)},
        {"runs from the top", bmpFile(infoHeader(40, 2, -2, 8, 1), "", someRows)},
        {"a header of 20 bytes", bmpFile(infoHeader(20, 2, 2, 24, 0), "", someRows)},
        {"no width", bmpFile(infoHeader(40, 0, 2, 24, 0), "", someRows)},
        {"a negative width", bmpFile(infoHeader(40, -2, 2, 24, 0), "", someRows)},
        {"no height", bmpFile(infoHeader(40, 2, 0, 24, 0), "", someRows)},
        {"a palette picture without its palette: the pixels at the palette's start, no room for it",
         bmpFile(infoHeader(40, 2, 2, 8, 0), "", std::string(8, '\0'))},
        {"rows a byte short of the last row's pixels", bmpFile(infoHeader(40, 1, 2, 24, 0), "", std::string(6, '\0'))},
        {"pixels said to start past the file's end", [&someRows] {
             std::vector<UInt8> file = bmpFile(infoHeader(40, 2, 2, 8, 1), "", someRows);
             file[10] = file[11] = file[12] = file[13] = 0xFF;
             return file;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(asksForRoom(c.file));
        PictureRGBA picture;
        EXPECT_FALSE(decodeBMP(c.file.data(), c.file.size(), picture));
    }
}

// The budget is held against the size read from the header, with arithmetic that holds for any
// field: 16-bit sides of the 12-byte header, a height of INT_MIN, runs that would cover more
// than the budget in a few bytes. Each is measured as the header says.
TEST(BmpDecoding, SizesPastTheBudgetAreRefusedBeforeTakingRoom) {
    struct Case {
        const char* name;
        std::vector<UInt8> file;
        std::size_t width, height;
    };
    const Case cases[] = {
        {"12-byte header of 65535 x 65535", bmpFile(coreHeader(65535, 65535, 24), "", std::string(64, '\0')), 65535,
         65535},
        {"a height of INT_MIN", bmpFile(infoHeader(40, 1, INT_MIN, 24, 0), "", std::string(64, '\0')), 1,
         std::size_t{1} << 31},
        {"runs of 16384 x 16385", bmpFile(infoHeader(40, 16384, 16385, 8, 1), "", raw("\xFF\x00\x00\x01")),
         16384, 16385},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::size_t width = 0, height = 0;
        ASSERT_TRUE(measurePicture(c.file.data(), c.file.size(), width, height));
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_FALSE(asksForRoom(c.file));
    }
}
