// TIFF pictures drawn as another reader shows them: every orientation (striped, tiled, measured
// as decoded), every layout in tiles that the picture's edges clip, every sample format beside
// every layout (or refused), CIELab samples turned into sRGB as a worked conversion gives them,
// BigTIFF read, and the memory a turned picture takes held against the ceiling.
#include "DecodedPictures.h"

#include "macos/PictureCodecs.h"
#include "macos/TiffLab.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

using namespace decodedpictures;

namespace {

// Opaque, and no two pixels alike: a pixel put in the wrong place shows.
PictureRGBA distinctPixels(std::size_t width, std::size_t height) {
    PictureRGBA picture;
    picture.width = width;
    picture.height = height;
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            picture.pixels.insert(
                picture.pixels.end(),
                {static_cast<UInt8>(x * 6), static_cast<UInt8>(y * 11), static_cast<UInt8>(x + y), 255});
        }
    }
    return picture;
}

// Those pixels as a PNG in the folder, for ImageMagick to write in other layouts.
std::filesystem::path distinctPixelsPng(const std::filesystem::path& folder, std::size_t width,
                                        std::size_t height) {
    std::vector<UInt8> png;
    EXPECT_TRUE(encodePNG(distinctPixels(width, height), png));
    return save(folder / "source.png", png);
}

// Whether ImageMagick wrote the file as `target` (a path, maybe after a format's prefix such as
// "tiff:") with these options of its own.
bool writtenByImageMagick(const std::filesystem::path& file, const std::string& options,
                          const std::filesystem::path& target, const std::string& prefix = "") {
    const pztest::RunResult run = pztest::run("convert " + pztest::shellQuote(file.string()) + " " + options +
                                              " " + prefix + pztest::shellQuote(target.string()));
    EXPECT_TRUE(run.ok()) << run.output;
    return run.ok();
}

// The file as ImageMagick shows it, with these options of its own: straight RGBA, 8 bits a sample.
std::vector<UInt8> shownByImageMagick(const std::filesystem::path& file, const std::string& options = "") {
    const std::filesystem::path shown = file.parent_path() / "shown";
    const pztest::RunResult run = pztest::run("convert " + pztest::shellQuote(file.string()) + " " + options +
                                              " -depth 8 rgba:" + pztest::shellQuote(shown.string()));
    EXPECT_TRUE(run.ok()) << run.output;
    return readBytes(shown);
}

// Photometric interpretations.
constexpr std::uint16_t kGreyFromWhite = 0;
constexpr std::uint16_t kGreyFromBlack = 1;
constexpr std::uint16_t kRgb = 2;
constexpr std::uint16_t kPalette = 3;
constexpr std::uint16_t kCmyk = 5;
constexpr std::uint16_t kCieLab = 8;

// The largest difference between two pictures' bytes; none when their sizes differ.
int largestDifference(const std::vector<UInt8>& a, const std::vector<UInt8>& b) {
    if (a.size() != b.size())
        return 256;
    int largest = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

} // namespace

// ImageMagick sets the orientation without turning the stored pixels, and shows the file turned
// by its -auto-orient: each of the eight orientations, in strips (the last one short) and in
// tiles (clipped at the right and bottom edges), decodes to that picture at the size measured.
// A Lab file, which this reader reads and places itself, decodes as its upright twin does.
TEST(TiffDecoding, EveryOrientationDrawsAsAnotherReaderShowsIt) {
    const auto folder = pztest::scratchDir("tiff_decoding_orientation");
    const std::filesystem::path source = distinctPixelsPng(folder, 37, 23);
    const char* const orientations[] = {"TopLeft", "TopRight", "BottomRight", "BottomLeft",
                                        "LeftTop", "RightTop", "RightBottom", "LeftBottom"};
    struct Storage {
        const char* name;
        const char* options; // of ImageMagick's writing
        const char* tiffinfoSays;
        bool lab;
    };
    const Storage storages[] = {
        {"strips of 4 rows", "-depth 8 -define tiff:rows-per-strip=4", "Rows/Strip: 4", false},
        {"tiles of 16 x 16", "-depth 8 -define tiff:tile-geometry=16x16", "Tile Length: 16", false},
        {"16-bit Lab in strips of 4 rows", "-colorspace Lab -depth 16 -define tiff:rows-per-strip=4",
         "Rows/Strip: 4", true},
        {"16-bit Lab in tiles of 16 x 16, big-endian",
         "-colorspace Lab -depth 16 -define tiff:tile-geometry=16x16 -define tiff:endian=msb",
         "Tile Length: 16", true},
    };
    const std::filesystem::path tiff = folder / "turned.tif";
    const std::filesystem::path twin = folder / "twin.tif";
    for (std::size_t o = 0; o < 8; ++o) {
        const bool turned = o >= 4;
        for (const Storage& storage : storages) {
            SCOPED_TRACE(testing::Message()
                         << "orientation " << o + 1 << " (" << orientations[o] << "), " << storage.name);
            ASSERT_TRUE(writtenByImageMagick(
                source, std::string(storage.options) + " -orient " + orientations[o], tiff));
            ASSERT_NE(pztest::run("tiffinfo " + pztest::shellQuote(tiff.string()))
                          .output.find(storage.tiffinfoSays),
                      std::string::npos);
            // Lab turned by ImageMagick from its own file would be read and written again, a
            // sample here and there a step off: its upright twin is turned before it is Lab.
            if (storage.lab) {
                ASSERT_TRUE(
                    writtenByImageMagick(source,
                                         std::string("-orient ") + orientations[o] +
                                             " -auto-orient -orient TopLeft -colorspace Lab -depth 16",
                                         twin, "tiff:"));
            }
            std::size_t width = 0, height = 0;
            const std::vector<UInt8> expected =
                storage.lab ? decodedInto(readBytes(twin), PixelLayout::kStraightRGBA, width, height)
                            : shownByImageMagick(tiff, "-auto-orient");
            ASSERT_EQ(expected.size(), 37u * 23u * 4u);
            const std::vector<UInt8> file = readBytes(tiff);
            std::size_t measuredWidth = 0, measuredHeight = 0;
            ASSERT_TRUE(measurePicture(file.data(), file.size(), measuredWidth, measuredHeight));
            EXPECT_EQ(measuredWidth, turned ? 23u : 37u);
            EXPECT_EQ(measuredHeight, turned ? 37u : 23u);
            const std::vector<UInt8> straight = decodedInto(file, PixelLayout::kStraightRGBA, width, height);
            EXPECT_EQ(width, measuredWidth);
            EXPECT_EQ(height, measuredHeight);
            EXPECT_TRUE(straight == expected);
            EXPECT_TRUE(decodedInto(file, PixelLayout::kPremultipliedARGB, width, height) ==
                        premultipliedBGRA(expected));
        }
    }
}

// Uncompressed tiles of any size draw as ImageMagick shows them, whether a tile holds a few
// bytes, a few hundred, or a whole number of KiB, and where the picture's edges clip them.
TEST(TiffDecoding, UncompressedTilesOfEverySizeDraw) {
    const auto folder = pztest::scratchDir("tiff_decoding_tiles");
    const std::filesystem::path source = distinctPixelsPng(folder, 250, 245);
    struct Case {
        const char* name;
        const char* options; // of ImageMagick's writing, before the picture is tiled
        int tileWidth, tileLength;
    };
    const Case cases[] = {
        {"16 x 16 grey (256 bytes a tile)", "-type Grayscale -depth 8", 16, 16},
        {"16 x 16 RGB (768 bytes)", "-type TrueColor -depth 8", 16, 16},
        {"240 x 240 RGB (168.75 KiB)", "-type TrueColor -depth 8", 240, 240},
        {"16 x 16 bilevel (32 bytes)", "-monochrome -depth 1", 16, 16},
        {"32 x 16 bilevel, white is zero", "-monochrome -depth 1 -define tiff:photometric=min-is-white", 32,
         16},
        {"16 x 32 RGBA (2 KiB)", "-type TrueColorAlpha -depth 8", 16, 32},
    };
    const std::filesystem::path strips = folder / "strips.tif";
    const std::filesystem::path tiled = folder / "tiled.tif";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writtenByImageMagick(source, c.options, strips));
        ASSERT_TRUE(pztest::run("tiffcp -c none -t -w " + std::to_string(c.tileWidth) + " -l " +
                                std::to_string(c.tileLength) + " " + pztest::shellQuote(strips.string()) +
                                " " + pztest::shellQuote(tiled.string()))
                        .ok());
        const std::string info = pztest::run("tiffinfo " + pztest::shellQuote(tiled.string())).output;
        ASSERT_NE(info.find("Tile Width: " + std::to_string(c.tileWidth)), std::string::npos) << info;
        ASSERT_NE(info.find("Compression Scheme: None"), std::string::npos) << info;
        const std::vector<UInt8> expected = shownByImageMagick(tiled);
        ASSERT_EQ(expected.size(), 250u * 245u * 4u);
        std::size_t width = 0, height = 0;
        const std::vector<UInt8> straight =
            decodedInto(readBytes(tiled), PixelLayout::kStraightRGBA, width, height);
        EXPECT_EQ(width, 250u);
        EXPECT_EQ(height, 245u);
        EXPECT_TRUE(straight == expected);
    }
}

namespace {

using pztest::SampleFormat;
using pztest::SampleLayout;

// Where ImageMagick shows a layout wrong, the picture is compared with another showing:
// ImageMagick takes an extra sample of no stated meaning for alpha, where libtiff and this reader
// take it for none; and it draws grey with alpha as if zero were black whatever the file says, so
// that grey whose zero is white is compared with its twin whose zero is black, each grey sample
// the complement of the picture's. It shows CIELab up to 10 levels off, so that Lab is compared
// with the same samples' drawing as unsigned ones, which the Lab tests below hold to a worked
// conversion.
enum class Shown { kAsItIs, kWithoutAlpha, kAsItsTwin, kNotByImageMagick };

struct LayoutCase {
    SampleLayout layout;
    bool signedToo; // drawn from signed samples as well (converted here)
    Shown shown = Shown::kAsItIs;
    const char* planes = "contig"; // as tiffcp stores them: "separate" where each is apart
};

// Every layout of unsigned samples that libtiff's reader takes: grey of 1 to 16 bits (black or
// white at zero), with alpha or an extra sample of no stated meaning, palettes, RGB with and
// without alpha, CMYK.
const LayoutCase kReaderLayouts[] = {
    {{"1-bit grey", 1, 1, kGreyFromBlack, -1}, false},
    {{"1-bit grey, white at zero", 1, 1, kGreyFromWhite, -1}, false},
    {{"2-bit grey", 2, 1, kGreyFromBlack, -1}, false},
    {{"4-bit grey", 4, 1, kGreyFromBlack, -1}, false},
    {{"8-bit grey", 8, 1, kGreyFromBlack, -1}, true},
    {{"8-bit grey, white at zero", 8, 1, kGreyFromWhite, -1}, true},
    {{"16-bit grey", 16, 1, kGreyFromBlack, -1}, true},
    {{"16-bit grey, white at zero", 16, 1, kGreyFromWhite, -1}, true},
    {{"16-bit grey, said to store its planes apart", 16, 1, kGreyFromBlack, -1},
     true,
     Shown::kAsItIs,
     "separate"},
    {{"8-bit grey with alpha", 8, 1, kGreyFromBlack, 2}, true},
    {{"8-bit grey with associated alpha", 8, 1, kGreyFromBlack, 1}, true},
    {{"8-bit grey with alpha, white at zero", 8, 1, kGreyFromWhite, 2}, true, Shown::kAsItsTwin},
    {{"8-bit grey and an extra sample", 8, 1, kGreyFromBlack, 0}, true, Shown::kWithoutAlpha},
    {{"16-bit grey with alpha", 16, 1, kGreyFromBlack, 2}, true},
    {{"16-bit grey with associated alpha", 16, 1, kGreyFromBlack, 1}, true},
    {{"16-bit grey with alpha, white at zero", 16, 1, kGreyFromWhite, 2}, true, Shown::kAsItsTwin},
    {{"16-bit grey and an extra sample", 16, 1, kGreyFromBlack, 0}, true, Shown::kWithoutAlpha},
    {{"1-bit palette", 1, 1, kPalette, -1}, false},
    {{"2-bit palette", 2, 1, kPalette, -1}, false},
    {{"4-bit palette", 4, 1, kPalette, -1}, false},
    {{"8-bit palette", 8, 1, kPalette, -1}, false},
    {{"8-bit RGB", 8, 3, kRgb, -1}, true},
    {{"16-bit RGB", 16, 3, kRgb, -1}, true},
    {{"8-bit RGB with alpha", 8, 3, kRgb, 2}, true},
    {{"8-bit RGB with associated alpha", 8, 3, kRgb, 1}, true},
    {{"16-bit RGB with alpha", 16, 3, kRgb, 2}, true},
    {{"8-bit CMYK", 8, 4, kCmyk, -1}, true},
};

// 37 x 21 pixels: 16 x 16 tiles leave the right and bottom ones clipped.
constexpr std::uint32_t kClippedWidth = 37, kClippedHeight = 21;

// The samples of that layout in the file named, of one strip, stating that format and whatever
// more fields are given; signed ones stand for the shades their unsigned twins do, except Lab's,
// whose meaning its interpretation alone sets.
std::string writeLayout(const std::filesystem::path& file, const SampleLayout& layout, SampleFormat format,
                        bool complements = false, const std::vector<pztest::TiffField>& more = {}) {
    const bool offset = format == SampleFormat::kSigned && layout.photometric != kCieLab;
    const std::string samples =
        pztest::layoutSamples(layout, kClippedWidth, kClippedHeight, complements, offset);
    std::vector<pztest::TiffField> fields =
        pztest::layoutFields(layout, kClippedWidth, kClippedHeight, samples.size(), format);
    fields.insert(fields.end(), more.begin(), more.end());
    return pztest::shellQuote(save(file, bytesOf(pztest::tiffFile(samples, fields))).string());
}

// tiffcp's copy of a file in 16 x 16 tiles (LZW), its planes stored as asked, for a command line.
std::string tiledCopy(const std::string& from, const std::string& to, const char* planes) {
    return std::string("tiffcp -c lzw -t -w 16 -l 16 -p ") + planes + " " + from + " " + to;
}

// ImageMagick's showing of the files (names for a command line) as shown0, shown1, ... in the
// folder, turned as their orientation says, straight RGBA of 8 bits a sample.
bool shownByImageMagick(const std::filesystem::path& folder, const std::string& files, Shown shown) {
    const pztest::RunResult run =
        pztest::run("convert" + files + (shown == Shown::kWithoutAlpha ? " -alpha off" : "") +
                    " -auto-orient -depth 8 rgba:" + pztest::shellQuote((folder / "shown").string()) + "%d");
    EXPECT_TRUE(run.ok()) << run.output;
    return run.ok();
}

// The pixels drawn (premultiplied, so that a clear pixel's colour does not count) that stray
// more than a level from the showing (straight RGBA): a level apart where ImageMagick rounds 16
// bits to 8 and libtiff's reader takes the top byte.
std::size_t pixelsDrawnWrong(const std::vector<UInt8>& drawn, const std::vector<UInt8>& showing) {
    const std::vector<UInt8> shown = premultipliedBGRA(showing);
    if (drawn.size() != shown.size())
        return shown.size() / 4; // not drawn, or at another size: every pixel wrong
    std::size_t wrong = 0;
    for (std::size_t i = 0; i < drawn.size(); i += 4) {
        for (std::size_t k = 0; k < 4; ++k) {
            if (std::abs(drawn[i + k] - shown[i + k]) > 1) {
                ++wrong;
                break;
            }
        }
    }
    return wrong;
}

} // namespace

// Every layout of unsigned samples that libtiff's reader takes, in 16 x 16 tiles that the
// picture's right and bottom edges clip (37 x 21), draws the pixels of each tile where they
// belong, as ImageMagick shows them, in each of the eight orientations.
TEST(TiffDecoding, ClippedTilesDrawTheirOwnPixelsInEveryLayout) {
    const auto folder = pztest::scratchDir("tiff_decoding_clipped_tiles");
    constexpr std::uint32_t kOrientations = 8;
    const auto named = [&](const char* name, std::uint32_t orientation) {
        return folder / (name + std::to_string(orientation));
    };
    // The picture of that layout in strips, in each orientation, as files named name1 to name8;
    // answers their names for a command line.
    const auto writeOriented = [&](const char* name, const SampleLayout& layout, bool complements) {
        std::string names;
        for (std::uint32_t orientation = 1; orientation <= kOrientations; ++orientation) {
            names += " " + writeLayout(named(name, orientation), layout, SampleFormat::kUnsigned, complements,
                                       {{274, 3, {orientation}}});
        }
        return names;
    };
    for (const LayoutCase& c : kReaderLayouts) {
        const SampleLayout& layout = c.layout;
        // Each file tiled by tiffcp, and ImageMagick's showing of each: two commands for all eight.
        writeOriented("strips", layout, false);
        std::string tiling = "true", tiled;
        for (std::uint32_t orientation = 1; orientation <= kOrientations; ++orientation) {
            const std::string target = pztest::shellQuote(named("tiled", orientation).string());
            tiling += " && " +
                      tiledCopy(pztest::shellQuote(named("strips", orientation).string()), target, c.planes);
            tiled += " " + target;
        }
        ASSERT_TRUE(pztest::run(tiling).ok()) << layout.name;
        SampleLayout twin = layout;
        twin.photometric = kGreyFromBlack;
        ASSERT_TRUE(shownByImageMagick(
            folder, c.shown == Shown::kAsItsTwin ? writeOriented("twin", twin, true) : tiled, c.shown))
            << layout.name;
        for (std::uint32_t orientation = 1; orientation <= kOrientations; ++orientation) {
            SCOPED_TRACE(testing::Message() << layout.name << ", orientation " << orientation);
            const std::vector<UInt8> expected = readBytes(named("shown", orientation - 1));
            ASSERT_EQ(expected.size(), kClippedWidth * kClippedHeight * 4u);
            const std::vector<UInt8> drawn =
                decodedInto(readBytes(named("tiled", orientation)), PixelLayout::kPremultipliedARGB);
            EXPECT_EQ(pixelsDrawnWrong(drawn, expected), 0u)
                << "pixels of " << kClippedWidth * kClippedHeight << " drawn wrong";
        }
    }
}

// Every sample format beside each of those layouts and CIELab, in strips and in 16 x 16 tiles
// that the right and bottom edges clip: unsigned samples and samples of no stated kind draw as
// ImageMagick shows them, signed ones of the layouts converted here as it shows their unsigned
// twins (each sample offset by half the range), and Lab alike whatever kind of whole number its
// samples are said to be; every other layout is refused, floating-point and complex samples
// whatever their layout: none is drawn from the bits of samples it does not read.
TEST(TiffDecoding, EverySampleFormatDrawsAsImageMagickShowsItOrIsRefused) {
    const auto folder = pztest::scratchDir("tiff_decoding_sample_formats");
    std::vector<LayoutCase> cases(std::begin(kReaderLayouts), std::end(kReaderLayouts));
    cases.push_back({{"8-bit Lab", 8, 3, kCieLab, -1}, true, Shown::kNotByImageMagick});
    cases.push_back({{"16-bit Lab with alpha", 16, 3, kCieLab, 2}, true, Shown::kNotByImageMagick});
    const SampleFormat formats[] = {SampleFormat::kUnsigned,       SampleFormat::kSigned,
                                    SampleFormat::kFloat,          SampleFormat::kUntyped,
                                    SampleFormat::kComplexInteger, SampleFormat::kComplexFloat};
    const auto named = [&](const char* name, SampleFormat format) {
        return folder / (name + std::to_string(static_cast<int>(format)));
    };
    for (const LayoutCase& c : cases) {
        const SampleLayout& layout = c.layout;
        std::string tiling = "true";
        for (const SampleFormat format : formats) {
            const std::string strips = writeLayout(named("strips", format), layout, format);
            tiling +=
                " && " + tiledCopy(strips, pztest::shellQuote(named("tiled", format).string()), c.planes);
        }
        ASSERT_TRUE(pztest::run(tiling).ok()) << layout.name;
        // ImageMagick's showing of the unsigned samples and of the same samples of no stated kind.
        SampleLayout twin = layout;
        twin.photometric = kGreyFromBlack;
        std::string shownFiles;
        for (const SampleFormat format : {SampleFormat::kUnsigned, SampleFormat::kUntyped}) {
            shownFiles +=
                " " + (c.shown == Shown::kAsItsTwin ? writeLayout(named("twin", format), twin, format, true)
                                                    : pztest::shellQuote(named("strips", format).string()));
        }
        std::vector<UInt8> showings[2];
        if (c.shown == Shown::kNotByImageMagick) {
            showings[0] =
                decodedInto(readBytes(named("strips", SampleFormat::kUnsigned)), PixelLayout::kStraightRGBA);
            showings[1] = showings[0];
        } else {
            ASSERT_TRUE(shownByImageMagick(folder, shownFiles, c.shown)) << layout.name;
            showings[0] = readBytes(folder / "shown0");
            showings[1] = readBytes(folder / "shown1");
        }
        for (const std::vector<UInt8>& showing : showings)
            ASSERT_EQ(showing.size(), kClippedWidth * kClippedHeight * 4u) << layout.name;
        for (const SampleFormat format : formats) {
            const bool drawn = format == SampleFormat::kUnsigned || format == SampleFormat::kUntyped ||
                               (format == SampleFormat::kSigned && c.signedToo);
            const std::vector<UInt8>& showing = showings[format == SampleFormat::kUntyped ? 1 : 0];
            for (const char* storage : {"strips", "tiled"}) {
                SCOPED_TRACE(testing::Message() << layout.name << ", sample format "
                                                << static_cast<int>(format) << ", " << storage);
                const std::vector<UInt8> decoded =
                    decodedInto(readBytes(named(storage, format)), PixelLayout::kPremultipliedARGB);
                if (!drawn) {
                    EXPECT_TRUE(decoded.empty()) << "drawn where it is refused";
                    continue;
                }
                EXPECT_EQ(pixelsDrawnWrong(decoded, showing), 0u)
                    << "pixels of " << kClippedWidth * kClippedHeight << " drawn wrong";
            }
        }
    }
}

namespace {

// Samples spread over their whole range, each channel its own way, the first four of the first
// row the lowest signed value, -1, 0 and the highest; stored signed (two's complement), or as
// their unsigned twins, each offset by half the range.
std::string spreadSamples(std::uint32_t width, std::uint32_t height, int bits, std::size_t samplesPerPixel,
                          bool isSigned) {
    const std::uint32_t span = bits == 8 ? 0x100 : 0x10000;
    const std::uint32_t corners[4] = {0, span / 2 - 1, span / 2, span - 1}; // offset by half the range
    std::string samples;
    for (std::uint32_t y = 0; y < height; ++y) {
        for (std::uint32_t x = 0; x < width; ++x) {
            for (std::uint32_t c = 0; c < samplesPerPixel; ++c) {
                const std::uint32_t spread =
                    (x * 937 + y * 3331 + c * 17041) * (span == 0x100 ? 1 : 257) % span;
                const std::uint32_t offset = y == 0 && x < 4 ? corners[x] : spread;
                pztest::appendLittle(samples, isSigned ? offset ^ (span / 2) : offset, bits / 8);
            }
        }
    }
    return samples;
}

} // namespace

// Signed samples are offset by half their range: the lowest value is black (or no ink), -1 and 0
// the greys either side of the middle, the highest white (or full ink), and each picture draws as
// its unsigned twin in strips does (each sample plus half the range, read by libtiff's reader);
// grey (black or white at zero), RGB, RGB with alpha and CMYK, in strips and in tiles.
TEST(TiffDecoding, SignedSamplesAreOffsetByHalfTheirRange) {
    const auto folder = pztest::scratchDir("tiff_decoding_signed");
    struct Case {
        const char* name;
        std::uint16_t bits;
        std::uint16_t samplesPerPixel;
        std::uint16_t photometric;
        bool alpha;
    };
    const Case cases[] = {
        {"8-bit grey", 8, 1, kGreyFromBlack, false},
        {"16-bit grey", 16, 1, kGreyFromBlack, false},
        {"8-bit grey, white at zero", 8, 1, kGreyFromWhite, false},
        {"8-bit RGB", 8, 3, kRgb, false},
        {"16-bit RGB", 16, 3, kRgb, false},
        {"8-bit RGB with alpha", 8, 4, kRgb, true},
        {"8-bit CMYK", 8, 4, kCmyk, false},
    };
    constexpr std::uint32_t kWidth = 37, kHeight = 23;
    // A file of those samples in strips, and tiled by tiffcp (LZW with a predictor).
    const auto files = [&](const Case& c, bool isSigned) {
        const std::string samples = spreadSamples(kWidth, kHeight, c.bits, c.samplesPerPixel, isSigned);
        std::vector<pztest::TiffField> fields = pztest::tiffStripFields(
            kWidth, kHeight, c.bits, c.samplesPerPixel, c.photometric, samples.size());
        fields.push_back({339, 3, std::vector<std::uint32_t>(c.samplesPerPixel, isSigned ? 2 : 1)});
        if (c.alpha)
            fields.push_back({338, 3, {2}});
        const std::filesystem::path strips =
            save(folder / "strips.tif", bytesOf(pztest::tiffFile(samples, fields)));
        const std::filesystem::path tiled = folder / "tiled.tif";
        EXPECT_TRUE(pztest::run("tiffcp -c lzw:2 -t -w 16 -l 16 " + pztest::shellQuote(strips.string()) +
                                " " + pztest::shellQuote(tiled.string()))
                        .ok());
        return std::array<std::vector<UInt8>, 2>{readBytes(strips), readBytes(tiled)};
    };
    for (const Case& c : cases) {
        const auto signedFiles = files(c, true);
        const std::vector<UInt8> twin = files(c, false)[0];
        for (std::size_t f = 0; f < 2; ++f) {
            SCOPED_TRACE(testing::Message() << c.name << (f == 0 ? ", strips" : ", tiles"));
            const std::vector<UInt8> straight = decodedInto(signedFiles[f], PixelLayout::kStraightRGBA);
            ASSERT_EQ(straight.size(), kWidth * kHeight * 4u);
            const std::vector<UInt8> premultiplied =
                decodedInto(signedFiles[f], PixelLayout::kPremultipliedARGB);
            EXPECT_EQ(premultiplied, premultipliedBGRA(straight));
            // libtiff takes a 16-bit grey's top byte, where this reader rounds.
            const int tolerance = c.bits == 16 && c.samplesPerPixel == 1 ? 1 : 0;
            EXPECT_LE(largestDifference(premultiplied, decodedInto(twin, PixelLayout::kPremultipliedARGB)),
                      tolerance);
            if (!c.alpha) {
                EXPECT_LE(largestDifference(straight, decodedInto(twin, PixelLayout::kStraightRGBA)),
                          tolerance);
            }
            if (c.samplesPerPixel == 1) {
                const int corners[4] = {0, 127, 128, 255};
                for (std::size_t x = 0; x < 4; ++x) {
                    EXPECT_EQ(straight[x * 4],
                              c.photometric == kGreyFromWhite ? 255 - corners[x] : corners[x])
                        << "pixel " << x;
                }
            }
        }
    }
}

// CMYK with an alpha sample keeps its coverage, as ImageMagick shows it: alpha unassociated
// (with or without a predictor, in strips or tiles) or associated (the inks scaled by it).
TEST(TiffDecoding, CmykKeepsItsAlpha) {
    const auto folder = pztest::scratchDir("tiff_decoding_cmyk_alpha");
    const std::filesystem::path source = distinctPixelsPng(folder, 37, 23);
    const std::filesystem::path covered = folder / "covered.png";
    ASSERT_TRUE(writtenByImageMagick(source, "-alpha set -channel A -fx '(i+j)%5/4' +channel", covered));
    struct Case {
        const char* name;
        const char* options; // of ImageMagick's writing
        const char* tiffinfoSays;
        int tolerance; // premultiplied inks, rounded to 8 bits, stray a level or two more
    };
    const Case cases[] = {
        {"unassociated, LZW with a predictor", "-compress lzw -define tiff:predictor=2", "unassoc-alpha", 1},
        {"unassociated, uncompressed", "-compress none", "unassoc-alpha", 1},
        {"unassociated, 16 x 16 tiles", "-define tiff:tile-geometry=16x16", "unassoc-alpha", 1},
        {"associated", "-define tiff:alpha=associated -compress lzw", "assoc-alpha", 2},
    };
    const std::filesystem::path cmyk = folder / "cmyk.tif";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(
            writtenByImageMagick(covered, std::string("-colorspace CMYK -depth 8 ") + c.options, cmyk));
        const std::string info = pztest::run("tiffinfo " + pztest::shellQuote(cmyk.string())).output;
        ASSERT_NE(info.find(std::string("Extra Samples: 1<") + c.tiffinfoSays), std::string::npos) << info;
        const std::vector<UInt8> expected = shownByImageMagick(cmyk);
        ASSERT_EQ(expected.size(), 37u * 23u * 4u);
        const std::vector<UInt8> premultiplied =
            decodedInto(readBytes(cmyk), PixelLayout::kPremultipliedARGB);
        EXPECT_LE(largestDifference(premultiplied, premultipliedBGRA(expected)), c.tolerance);
        const std::vector<UInt8> straight = decodedInto(readBytes(cmyk), PixelLayout::kStraightRGBA);
        ASSERT_EQ(straight.size(), expected.size());
        for (std::size_t i = 3; i < straight.size(); i += 4)
            ASSERT_EQ(straight[i], expected[i]) << "pixel " << i / 4;
    }
}

namespace {

// The worked conversion: Lab relative to D50 to XYZ, Bradford's adaptation to D65, linear sRGB
// clipped to its range, and the sRGB curve.
std::array<double, 3> srgbOfLab(double l, double a, double b) {
    const double fy = (l + 16) / 116;
    const auto inverse = [](double t) {
        constexpr double kEdge = 6.0 / 29;
        return t > kEdge ? t * t * t : 3 * kEdge * kEdge * (t - 4.0 / 29);
    };
    const double d50[3] = {0.9642 * inverse(fy + a / 500), inverse(fy), 0.8249 * inverse(fy - b / 200)};
    constexpr double kBradfordD50ToD65[3][3] = {{0.9555766, -0.0230393, 0.0631636},
                                                {-0.0282895, 1.0099416, 0.0210077},
                                                {0.0122982, -0.0204830, 1.3299098}};
    constexpr double kXyzToLinearSrgb[3][3] = {{3.2404542, -1.5371385, -0.4985314},
                                               {-0.9692660, 1.8760108, 0.0415560},
                                               {0.0556434, -0.2040259, 1.0572252}};
    double d65[3] = {};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            d65[i] += kBradfordD50ToD65[i][j] * d50[j];
    std::array<double, 3> srgb{};
    for (std::size_t i = 0; i < 3; ++i) {
        double linear = 0;
        for (std::size_t j = 0; j < 3; ++j)
            linear += kXyzToLinearSrgb[i][j] * d65[j];
        linear = std::clamp(linear, 0.0, 1.0);
        srgb[i] = 255 * (linear <= 0.0031308 ? 12.92 * linear : 1.055 * std::pow(linear, 1 / 2.4) - 0.055);
    }
    return srgb;
}

struct Lab {
    double l, a, b;
};

// Colours from dark to light, neutral and saturated, within sRGB and beyond it (clipped).
std::vector<Lab> labColours() {
    std::vector<Lab> colours;
    for (double l : {0.0, 12.5, 33.3, 50.0, 71.7, 92.1, 100.0})
        for (double a : {-100.25, -41.5, -0.5, 0.0, 22.75, 80.0, 127.0})
            for (double b : {-110.5, -30.25, 0.0, 0.5, 45.0, 96.75})
                colours.push_back({l, a, b});
    return colours;
}

// The colours as a row of Lab samples, 8 or 16 bits each (L unsigned over 0 .. 100, a and b
// signed, a unit each or 256 a unit), each followed by `alpha` where it is not negative.
std::string labSamples(const std::vector<Lab>& colours, int bits, int alpha) {
    std::string samples;
    const int bytes = bits / 8;
    const double top = bits == 8 ? 255 : 65535;
    const double unit = bits == 8 ? 1 : 256;
    for (const Lab& c : colours) {
        pztest::appendLittle(samples, static_cast<std::uint32_t>(std::lround(c.l * top / 100)), bytes);
        pztest::appendLittle(samples, static_cast<std::uint32_t>(std::lround(c.a * unit)), bytes);
        pztest::appendLittle(samples, static_cast<std::uint32_t>(std::lround(c.b * unit)), bytes);
        if (alpha >= 0)
            pztest::appendLittle(samples, static_cast<std::uint32_t>(std::lround(alpha * top / 255)), bytes);
    }
    return samples;
}

// The Lab each sample stands for, once stored at that depth.
Lab storedLab(const Lab& c, int bits) {
    if (bits == 16)
        return {std::round(c.l * 655.35) / 655.35, std::round(c.a * 256) / 256, std::round(c.b * 256) / 256};
    return {std::round(c.l * 2.55) / 2.55, std::round(c.a), std::round(c.b)};
}

} // namespace

// A neutral Lab white draws white, and every other colour within 3 levels of the worked
// conversion of its samples, 8 or 16 bits each (16-bit a and b have 256 steps a unit).
TEST(TiffDecoding, LabPicturesDrawInTheirSrgbColours) {
    const std::vector<Lab> colours = labColours();
    const auto width = static_cast<std::uint32_t>(colours.size());
    for (const int bits : {8, 16}) {
        SCOPED_TRACE(testing::Message() << bits << "-bit samples");
        const std::string samples = labSamples(colours, bits, -1);
        const std::vector<UInt8> file = bytesOf(
            pztest::tiffFile(samples, pztest::tiffStripFields(width, 1, static_cast<std::uint16_t>(bits), 3,
                                                              kCieLab, samples.size())));
        std::size_t w = 0, h = 0;
        const std::vector<UInt8> straight = decodedInto(file, PixelLayout::kStraightRGBA, w, h);
        ASSERT_EQ(straight.size(), colours.size() * 4);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            const Lab stored = storedLab(colours[i], bits);
            SCOPED_TRACE(testing::Message() << "L " << stored.l << " a " << stored.a << " b " << stored.b);
            const std::array<double, 3> expected = srgbOfLab(stored.l, stored.a, stored.b);
            for (std::size_t c = 0; c < 3; ++c)
                EXPECT_NEAR(straight[i * 4 + c], expected[c], 3.0) << "channel " << c;
            EXPECT_EQ(straight[i * 4 + 3], 255);
            if (colours[i].l == 100 && colours[i].a == 0 && colours[i].b == 0) {
                EXPECT_EQ(std::vector<UInt8>(&straight[i * 4], &straight[i * 4 + 4]),
                          (std::vector<UInt8>{255, 255, 255, 255}));
            }
        }
        EXPECT_EQ(decodedInto(file, PixelLayout::kPremultipliedARGB, w, h), premultipliedBGRA(straight));
    }
}

namespace {

// The white Lab samples are relative to: D50, where the file states none or states it, or D65.
struct White {
    const char* name;
    bool stated;
    std::uint32_t x, y; // chromaticity, in 10,000ths
};

// The worked conversion from sRGB: linear sRGB, XYZ relative to D65, Bradford's adaptation to
// D50 where the white is D50, and Lab relative to that white.
Lab labOfSrgb(const std::array<int, 3>& rgb, const White& white) {
    double linear[3] = {};
    for (std::size_t c = 0; c < 3; ++c) {
        const double v = rgb[c] / 255.0;
        linear[c] = v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    constexpr double kLinearSrgbToXyz[3][3] = {{0.4124564, 0.3575761, 0.1804375},
                                               {0.2126729, 0.7151522, 0.0721750},
                                               {0.0193339, 0.1191920, 0.9503041}};
    constexpr double kBradfordD65ToD50[3][3] = {{1.0478112, 0.0228866, -0.0501270},
                                                {0.0295424, 0.9904844, -0.0170491},
                                                {-0.0092345, 0.0150436, 0.7521316}};
    const bool d50 = white.x == 3457;
    double xyz[3] = {};
    for (std::size_t i = 0; i < 3; ++i)
        for (std::size_t j = 0; j < 3; ++j)
            xyz[i] += kLinearSrgbToXyz[i][j] * linear[j];
    double relative[3] = {xyz[0], xyz[1], xyz[2]};
    if (d50) {
        for (std::size_t i = 0; i < 3; ++i) {
            relative[i] = 0;
            for (std::size_t j = 0; j < 3; ++j)
                relative[i] += kBradfordD65ToD50[i][j] * xyz[j];
        }
    }
    const double x = white.x / 10000.0, y = white.y / 10000.0;
    const double whiteXyz[3] = {d50 ? 0.9642 : x / y, 1.0, d50 ? 0.8249 : (1 - x - y) / y};
    double f[3] = {};
    for (std::size_t i = 0; i < 3; ++i) {
        const double t = relative[i] / whiteXyz[i];
        constexpr double kEdge = 6.0 / 29;
        f[i] = t > kEdge * kEdge * kEdge ? std::cbrt(t) : t / (3 * kEdge * kEdge) + 4.0 / 29;
    }
    return {116 * f[1] - 16, 500 * (f[0] - f[1]), 200 * (f[1] - f[2])};
}

} // namespace

// Lab samples are relative to the white point the file states, D50 where it states none: sRGB
// colours written as 16-bit Lab relative to D50 or D65 draw as those colours, each channel within
// 3 levels (8-bit Lab holds a colour near the gamut's edge a dozen levels off).
TEST(TiffDecoding, LabPicturesDrawRelativeToTheirWhitePoint) {
    std::vector<std::array<int, 3>> colours;
    for (const int r : {0, 51, 128, 204, 255})
        for (const int g : {0, 51, 128, 204, 255})
            for (const int b : {0, 51, 128, 204, 255})
                colours.push_back({r, g, b});
    const auto width = static_cast<std::uint32_t>(colours.size());
    const White whites[] = {{"no white point", false, 3457, 3585},
                            {"a D50 white point", true, 3457, 3585},
                            {"a D65 white point", true, 3127, 3290}};
    for (const White& white : whites) {
        std::vector<Lab> labs;
        for (const auto& rgb : colours)
            labs.push_back(labOfSrgb(rgb, white));
        SCOPED_TRACE(white.name);
        const std::string samples = labSamples(labs, 16, -1);
        std::vector<pztest::TiffField> fields =
            pztest::tiffStripFields(width, 1, 16, 3, kCieLab, samples.size());
        if (white.stated)
            fields.push_back({318, 5, {white.x, 10000, white.y, 10000}});
        const std::vector<UInt8> straight =
            decodedInto(bytesOf(pztest::tiffFile(samples, fields)), PixelLayout::kStraightRGBA);
        ASSERT_EQ(straight.size(), colours.size() * 4);
        for (std::size_t i = 0; i < colours.size(); ++i) {
            SCOPED_TRACE(testing::Message()
                         << "sRGB " << colours[i][0] << " " << colours[i][1] << " " << colours[i][2]);
            for (std::size_t c = 0; c < 3; ++c)
                EXPECT_NEAR(straight[i * 4 + c], colours[i][c], 3) << "channel " << c;
        }
    }
}

// ImageMagick writes Lab relative to D65 and states that white point: its 16-bit Lab of the
// primaries, their mixtures and greys draws each within 3 levels of the colours it was written
// from (ImageMagick's own showing of it strays up to 10 levels from them).
TEST(TiffDecoding, ImageMagicksLabDrawsTheColoursItWasWrittenFrom) {
    const auto folder = pztest::scratchDir("tiff_decoding_lab_white");
    const std::filesystem::path source = folder / "primaries.png";
    ASSERT_TRUE(pztest::run("convert -size 4x4 xc:red xc:lime xc:blue xc:cyan xc:magenta xc:yellow xc:white "
                            "xc:black xc:gray50 xc:'rgb(200,120,40)' +append " +
                            pztest::shellQuote(source.string()))
                    .ok());
    const std::filesystem::path lab = folder / "lab.tif";
    ASSERT_TRUE(writtenByImageMagick(source, "-colorspace Lab -depth 16", lab));
    const std::string info = pztest::run("tiffinfo " + pztest::shellQuote(lab.string())).output;
    ASSERT_NE(info.find("CIE L*a*b*"), std::string::npos) << info;
    ASSERT_NE(info.find("White Point: 0.3127-0.329"), std::string::npos) << info;
    const std::vector<UInt8> expected = shownByImageMagick(source);
    ASSERT_EQ(expected.size(), 40u * 4u * 4u);
    EXPECT_LE(largestDifference(decodedInto(readBytes(lab), PixelLayout::kStraightRGBA), expected), 3);
}

// A Lab picture whose littleCMS the process had no memory to load answers a want of memory, never
// libtiff's other colours, and draws once littleCMS loads.
TEST(TiffDecoding, LabPictureWhoseLittleCmsFoundNoMemoryToLoadAnswersOutOfMemory) {
    const auto folder = pztest::scratchDir("tiff_decoding_lab_lcms_no_memory");
    const std::filesystem::path lab = folder / "lab.tif";
    ASSERT_TRUE(
        writtenByImageMagick(distinctPixelsPng(folder, 37, 23), "-alpha off -colorspace Lab -depth 8", lab));
    const std::vector<UInt8> file = readBytes(lab);
    std::vector<UInt8> pixels;
    const PictureRoom room = [&](std::size_t w, std::size_t h) {
        pixels.assign(w * h * 4, 0);
        return pixels.data();
    };
    bool outOfMemory = false;
    pictureformats::SetLittleCmsForTesting(pictureformats::LittleCmsForTesting::kNoMemoryToLoad);
    const bool drawn =
        decodePictureInto(file.data(), file.size(), PixelLayout::kStraightRGBA, room, &outOfMemory);
    pictureformats::SetLittleCmsForTesting(pictureformats::LittleCmsForTesting::kAsUsual);
    EXPECT_FALSE(drawn);
    EXPECT_TRUE(outOfMemory);
    EXPECT_FALSE(decodedInto(file, PixelLayout::kStraightRGBA).empty());
}

// Without littleCMS a Lab picture still draws, through libtiff's own conversion: 8-bit Lab as
// libtiff's RGBA reader shows it (tiff2rgba), in strips or tiles, relative to the white point it
// states or to D50; 16-bit Lab at 8 bits' precision, as its 8-bit twin; beside an alpha sample,
// in its opaque twin's colours.
TEST(TiffDecoding, LabPicturesDrawWithoutLittleCms) {
    struct WithoutLittleCms {
        WithoutLittleCms() {
            pictureformats::SetLittleCmsForTesting(pictureformats::LittleCmsForTesting::kMissing);
        }
        ~WithoutLittleCms() {
            pictureformats::SetLittleCmsForTesting(pictureformats::LittleCmsForTesting::kAsUsual);
        }
    } withoutLittleCms;
    const auto folder = pztest::scratchDir("tiff_decoding_lab_without_lcms");
    const std::filesystem::path source = distinctPixelsPng(folder, 37, 23);
    struct Case {
        const char* name;
        const char* options; // of ImageMagick's writing
        bool d50;            // its white point taken away
    };
    const Case cases[] = {
        {"D65", "", false},
        {"D65 in tiles", "-define tiff:tile-geometry=16x16", false},
        {"D50", "", true},
    };
    const std::filesystem::path lab = folder / "lab.tif";
    const std::filesystem::path rgba = folder / "rgba.tif";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(writtenByImageMagick(
            source, std::string("-alpha off -colorspace Lab -depth 8 ") + c.options, lab));
        if (c.d50) {
            ASSERT_TRUE(pztest::run("tiffset -u 318 " + pztest::shellQuote(lab.string())).ok());
        }
        ASSERT_TRUE(pztest::run("tiff2rgba -c none " + pztest::shellQuote(lab.string()) + " " +
                                pztest::shellQuote(rgba.string()))
                        .ok());
        const std::vector<UInt8> expected = shownByImageMagick(rgba);
        ASSERT_EQ(expected.size(), 37u * 23u * 4u);
        EXPECT_EQ(decodedInto(readBytes(lab), PixelLayout::kStraightRGBA), expected);
    }
    // Colours that 8-bit samples hold exactly: L in 255ths of 100, a and b whole.
    std::vector<Lab> colours;
    for (const Lab& c : labColours())
        colours.push_back({std::round(c.l * 2.55) / 2.55, std::round(c.a), std::round(c.b)});
    const auto width = static_cast<std::uint32_t>(colours.size());
    const auto decoded = [&](int bits, int alpha) {
        const std::string samples = labSamples(colours, bits, alpha);
        const auto depth = static_cast<std::uint16_t>(bits);
        std::vector<pztest::TiffField> fields =
            pztest::tiffStripFields(width, 1, depth, alpha < 0 ? 3 : 4, kCieLab, samples.size());
        if (alpha >= 0)
            fields.push_back({338, 3, {2}});
        return decodedInto(bytesOf(pztest::tiffFile(samples, fields)), PixelLayout::kStraightRGBA);
    };
    const std::vector<UInt8> opaque = decoded(8, -1);
    ASSERT_EQ(opaque.size(), colours.size() * 4);
    EXPECT_EQ(decoded(16, -1), opaque);
    const std::vector<UInt8> covered = decoded(8, 204);
    ASSERT_EQ(covered.size(), opaque.size());
    for (std::size_t i = 0; i < covered.size(); ++i)
        EXPECT_EQ(covered[i], i % 4 == 3 ? 204 : opaque[i]) << "byte " << i;
}

// Beside an alpha sample, stored as it is (unassociated) or multiplied into L, a and b
// (associated): the colours are the opaque ones', and the coverage the sample's.
TEST(TiffDecoding, LabPicturesKeepTheirCoverage) {
    const std::vector<Lab> colours = {{100, 0, 0}, {50, 60, -40}, {71.7, -41.5, 45}, {33.3, 22.75, -30.25}};
    const auto width = static_cast<std::uint32_t>(colours.size());
    constexpr int kAlpha = 204;
    struct Case {
        const char* name;
        std::uint32_t extraSample;
        bool premultiplied;
    };
    for (const int bits : {8, 16}) {
        for (const Case c : {Case{"unassociated", 2, false}, Case{"associated", 1, true}}) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << bits << "-bit samples");
            std::vector<Lab> stored = colours;
            if (c.premultiplied) {
                for (Lab& lab : stored)
                    lab = {lab.l * kAlpha / 255, lab.a * kAlpha / 255, lab.b * kAlpha / 255};
            }
            const std::string samples = labSamples(stored, bits, kAlpha);
            std::vector<pztest::TiffField> fields = pztest::tiffStripFields(
                width, 1, static_cast<std::uint16_t>(bits), 4, kCieLab, samples.size());
            fields.push_back({338, 3, {c.extraSample}});
            const std::vector<UInt8> file = bytesOf(pztest::tiffFile(samples, fields));
            std::size_t w = 0, h = 0;
            const std::vector<UInt8> straight = decodedInto(file, PixelLayout::kStraightRGBA, w, h);
            ASSERT_EQ(straight.size(), colours.size() * 4);
            for (std::size_t i = 0; i < colours.size(); ++i) {
                SCOPED_TRACE(testing::Message() << "pixel " << i);
                const std::array<double, 3> expected = srgbOfLab(colours[i].l, colours[i].a, colours[i].b);
                for (std::size_t k = 0; k < 3; ++k)
                    EXPECT_NEAR(straight[i * 4 + k], expected[k], 3.0) << "channel " << k;
                EXPECT_EQ(straight[i * 4 + 3], kAlpha);
            }
            EXPECT_EQ(decodedInto(file, PixelLayout::kPremultipliedARGB, w, h), premultipliedBGRA(straight));
        }
    }
}

// BigTIFF files (64-bit offsets) of both byte orders decode to the picture they were made from.
TEST(TiffDecoding, BigTiffIsRead) {
    const auto folder = pztest::scratchDir("tiff_decoding_bigtiff");
    const PictureRGBA picture = distinctPixels(19, 7);
    std::vector<UInt8> png;
    ASSERT_TRUE(encodePNG(picture, png));
    save(folder / "source.png", png);
    struct Case {
        const char* endian;
        const char* magic;
    };
    for (const Case c : {Case{"lsb", "II+\0"}, Case{"msb", "MM\0+"}}) {
        SCOPED_TRACE(c.endian);
        const std::filesystem::path big = folder / "big.tif";
        ASSERT_TRUE(writtenByImageMagick(
            folder / "source.png", std::string("-depth 8 -define tiff:endian=") + c.endian, big, "TIFF64:"));
        const std::vector<UInt8> file = readBytes(big);
        ASSERT_GE(file.size(), 4u);
        ASSERT_TRUE(std::equal(file.begin(), file.begin() + 4, c.magic));
        std::size_t width = 0, height = 0;
        ASSERT_TRUE(measurePicture(file.data(), file.size(), width, height));
        EXPECT_EQ(width, 19u);
        EXPECT_EQ(height, 7u);
        EXPECT_TRUE(decodedInto(file, PixelLayout::kStraightRGBA, width, height) == picture.pixels);
    }
}

// A turned picture is read a strip at a time through a buffer of the strip's pixels, which counts
// toward the working memory: 16384 x 16384 pixels in strips of 2,000 rows fit upright (the
// picture, and one strip for libtiff), and not turned (a strip's pixels besides).
// And reading stops at the first strip that does not read, upright or turned, RGB, Lab or signed.
TEST(TiffDecoding, ATurnedPictureHoldsTheCeilingAndStopsAtAStripThatDoesNotRead) {
    const auto declaring = [](std::uint32_t side, std::uint32_t rowsPerStrip, std::uint32_t orientation,
                              std::uint32_t stripsInFile, std::uint16_t photometric = kRgb,
                              bool isSigned = false) {
        const std::uint32_t strips = (side + rowsPerStrip - 1) / rowsPerStrip;
        const std::uint32_t stripBytes = side * rowsPerStrip * 4;
        std::vector<pztest::TiffField> fields = pztest::tiffStripFields(side, side, 8, 4, photometric, 0);
        std::vector<std::uint32_t> offsets, counts;
        for (std::uint32_t s = 0; s < strips; ++s) {
            offsets.push_back(8 + s * stripBytes);
            counts.push_back(stripBytes);
        }
        for (pztest::TiffField& f : fields) {
            if (f.tag == 273)
                f.values = offsets;
            else if (f.tag == 278)
                f.values = {rowsPerStrip};
            else if (f.tag == 279)
                f.values = counts;
        }
        fields.push_back({274, 3, {orientation}});
        fields.push_back({338, 3, {2}});
        if (isSigned)
            fields.push_back({339, 3, {2, 2, 2, 2}});
        return bytesOf(pztest::tiffFile(std::string(std::size_t{stripsInFile} * stripBytes, '\x7f'), fields));
    };
    EXPECT_TRUE(asksForRoom(declaring(16384, 2000, 1, 0)));
    EXPECT_FALSE(asksForRoom(declaring(16384, 2000, 6, 0)));
    // Signed samples, converted here, hold the picture, their strip and a row of pixels.
    EXPECT_TRUE(asksForRoom(declaring(16384, 2000, 6, 0, kRgb, true)));
    EXPECT_FALSE(asksForRoom(declaring(16384, 4200, 1, 0, kRgb, true)));
    struct Samples {
        const char* name;
        std::uint16_t photometric;
        bool isSigned;
    };
    for (const Samples samples :
         {Samples{"RGB", kRgb, false}, {"Lab", kCieLab, false}, {"signed RGB", kRgb, true}}) {
        for (const std::uint32_t orientation : {1u, 6u, 8u}) {
            SCOPED_TRACE(testing::Message() << samples.name << ", orientation " << orientation);
            const auto decoded = [&](std::uint32_t stripsInFile) {
                return decodedInto(
                    declaring(16, 4, orientation, stripsInFile, samples.photometric, samples.isSigned),
                    PixelLayout::kStraightRGBA);
            };
            EXPECT_FALSE(decoded(4).empty());
            EXPECT_TRUE(decoded(3).empty()); // its last strip lies past the file's end
        }
    }
}
