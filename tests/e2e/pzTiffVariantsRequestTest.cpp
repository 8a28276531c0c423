// TIFF layouts that common writers make and libtiff's own tools read: each draws through a whole
// request on both plug-ins as common decoders show it, its left half in one colour and its right
// half in another, over a green page where the picture is clear; grey in tiles that the picture's
// edge clips is compared with ImageMagick's showing pixel by pixel.
#include "pzE2eSupport.h"

#include "support/pzLibtiffFiles.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

using Colour = std::array<int, 3>;

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{255, 255, 255};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kBlue{0, 0, 255};
constexpr Colour kLime{0, 255, 0};

struct Variant {
    const char* name;
    const char* leftSource; // ImageMagick's colours of the source's halves, 20 x 20 each
    const char* rightSource;
    std::string command; // makes the file from left.png and right.png, or from strips.tif
    Colour left;         // as drawn
    Colour right;
    std::string strips = {}; // written as strips.tif before the command runs, where not empty
};

// ImageMagick's writing of the two halves side by side with these options, then tiffcp's
// copy with its own options when they are given.
std::string written(const fs::path& folder, const std::string& options, const std::string& tiffcp = "") {
    const std::string halves = "convert " + pztest::shellQuote((folder / "left.png").string()) + " " +
                               pztest::shellQuote((folder / "right.png").string()) + " +append " + options +
                               " ";
    const std::string made = pztest::shellQuote((folder / "made").string());
    if (tiffcp.empty())
        return halves + "tiff:" + made;
    const std::string strips = pztest::shellQuote((folder / "strips.tif").string());
    return halves + strips + " && tiffcp " + tiffcp + " " + strips + " " + made;
}

// An uncompressed TIFF of one strip, 40 x 20, of signed samples of that many bits (two's
// complement): those of `left` in its left half, of `right` in its right half.
std::string signedHalves(std::uint16_t bits, std::uint16_t photometric, const std::vector<int>& left,
                         const std::vector<int>& right) {
    constexpr std::uint32_t kWidth = 40, kHeight = 20;
    std::string samples;
    for (std::uint32_t y = 0; y < kHeight; ++y)
        for (std::uint32_t x = 0; x < kWidth; ++x)
            for (const int value : x < kWidth / 2 ? left : right)
                pztest::appendLittle(samples, static_cast<std::uint32_t>(value), bits / 8);
    const auto count = static_cast<std::uint16_t>(left.size());
    std::vector<pztest::TiffField> fields =
        pztest::tiffStripFields(kWidth, kHeight, bits, count, photometric, samples.size());
    fields.push_back({339, 3, std::vector<std::uint32_t>(count, 2)}); // signed integers
    return pztest::tiffFile(samples, fields);
}

// A program that writes the two halves side by side as CIELab relative to D50, as littleCMS
// converts them (through Pillow, which states no white point).
std::string lcmsLab(const fs::path& folder, const fs::path& out) {
    const std::string program = "from PIL import Image, ImageCms\n"
                                "left, right = Image.open('" +
                                (folder / "left.png").string() + "'), Image.open('" +
                                (folder / "right.png").string() +
                                "')\n"
                                "rgb = Image.new('RGB', (40, 20))\n"
                                "rgb.paste(left.convert('RGB'), (0, 0))\n"
                                "rgb.paste(right.convert('RGB'), (20, 0))\n"
                                "to_lab = ImageCms.buildTransform(ImageCms.createProfile('sRGB'), "
                                "ImageCms.createProfile('LAB'), 'RGB', 'LAB')\n"
                                "ImageCms.applyTransform(rgb, to_lab).save('" +
                                out.string() + "', format='TIFF')\n";
    return std::string(pztest::python3()) + " -c " + pztest::shellQuote(program);
}

// Runs `check(caseName, options)` on each plug-in, the case's name telling the plug-ins apart.
template <typename Check> void onBothPlugIns(const std::string& caseName, Check check) {
    for (const char* options : {"", "--windows"}) {
        SCOPED_TRACE(*options == '\0' ? "default plug-in" : options);
        check(caseName + (*options ? "-windows" : ""), options);
    }
}

// The file drawn through a whole request on the plug-in the options choose, over a green page.
void drawsItsHalves(const std::string& caseName, const std::string& bytes, const char* options,
                    const Variant& variant) {
    const std::string script = "OpenDrawing(300;200)\rAddRect(0;0;300;200;lime)\r"
                               "AddPicture(0;0;200;100;file;\"p.tif\")";
    pze2e::HostRun run = pze2e::prepareHost(caseName, script, {{bytes, "p.tif"}});
    pze2e::runPrepared(run, options);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels page = pze2e::decode(pze2e::entryFile(run, "PNGf"), 300, 200);
    ASSERT_FALSE(page.empty());
    const auto near = [&](int x, int y, const Colour& c) {
        return pze2e::near(page, x, y, c[0], c[1], c[2], 3);
    };
    EXPECT_TRUE(near(50, 50, variant.left)) << "the left half";
    EXPECT_TRUE(near(150, 50, variant.right)) << "the right half";
    EXPECT_TRUE(near(250, 50, kLime)) << "beside the picture's box";
}

void drawsItsHalvesOnBothPlugIns(const std::string& caseName, const std::string& bytes,
                                 const Variant& variant) {
    onBothPlugIns(caseName, [&](const std::string& pluginCaseName, const char* options) {
        drawsItsHalves(pluginCaseName, bytes, options, variant);
    });
}

} // namespace

TEST(TiffVariantsRequest, EachLayoutDrawsAsCommonDecodersShowIt) {
    const fs::path folder = pztest::scratchDir("tiff_variants");
    const std::string uncompressedTiles = "-c none -t -w 16 -l 16";
    const fs::path made = folder / "made";
    const fs::path strips = folder / "strips.tif";
    const std::string copied =
        "tiffcp " + pztest::shellQuote(strips.string()) + " " + pztest::shellQuote(made.string());
    const std::string tiled = "tiffcp -t -w 16 -l 16 " + pztest::shellQuote(strips.string()) + " " +
                              pztest::shellQuote(made.string());
    const Variant variants[] = {
        {"uncompressed 16 x 16 grey tiles", "black", "white",
         written(folder, "-type Grayscale -depth 8", uncompressedTiles), kBlack, kWhite},
        {"uncompressed 16 x 16 RGB tiles", "red", "blue",
         written(folder, "-type TrueColor -depth 8", uncompressedTiles), kRed, kBlue},
        {"uncompressed 240 x 240 RGB tiles", "red", "blue",
         written(folder, "-type TrueColor -depth 8", "-c none -t -w 240 -l 240"), kRed, kBlue},
        {"uncompressed 16 x 16 bilevel tiles", "black", "white",
         written(folder, "-monochrome -depth 1", uncompressedTiles), kBlack, kWhite},
        // Signed samples: the lowest value black (or no colour), the highest white (or full colour).
        {"signed 8-bit grey", "black", "white", copied, kBlack, kWhite, signedHalves(8, 1, {-128}, {127})},
        {"signed 16-bit grey in tiles", "black", "white", tiled, kBlack, kWhite,
         signedHalves(16, 1, {-32768}, {32767})},
        {"signed 8-bit RGB in tiles", "red", "blue", tiled, kRed, kBlue,
         signedHalves(8, 2, {127, -128, -128}, {-128, -128, 127})},
        {"signed 16-bit RGB", "red", "blue", copied, kRed, kBlue,
         signedHalves(16, 2, {32767, -32768, -32768}, {-32768, -32768, 32767})},
        // CMYK with alpha, its right half clear.
        {"CMYK with unassociated alpha and a predictor", "red", "none",
         written(folder, "-colorspace CMYK -depth 8 -compress lzw -define tiff:predictor=2"), kRed, kLime},
        {"CMYK with associated alpha", "red", "none",
         written(folder, "-colorspace CMYK -depth 8 -define tiff:alpha=associated"), kRed, kLime},
        // CIELab: ImageMagick's is relative to D65 and says so; littleCMS's (through Pillow) is
        // relative to D50 and says nothing.
        {"16-bit CIELab, a D65 white point", "red", "blue", written(folder, "-colorspace Lab -depth 16"),
         kRed, kBlue},
        {"8-bit CIELab, no white point", "red", "blue", lcmsLab(folder, made), kRed, kBlue},
    };
    for (std::size_t v = 0; v < std::size(variants); ++v) {
        const Variant& variant = variants[v];
        SCOPED_TRACE(variant.name);
        for (const auto& [half, colour] :
             {std::pair{"left.png", variant.leftSource}, {"right.png", variant.rightSource}}) {
            ASSERT_TRUE(pztest::run(std::string("convert -size 20x20 xc:") + colour + " " +
                                    pztest::shellQuote((folder / half).string()))
                            .ok());
        }
        if (!variant.strips.empty())
            std::ofstream(strips, std::ios::binary) << variant.strips;
        const pztest::RunResult making = pztest::run(variant.command);
        ASSERT_TRUE(making.ok()) << making.output;
        const std::string bytes = pze2e::readText(made);
        ASSERT_FALSE(bytes.empty());
        drawsItsHalvesOnBothPlugIns("tiff-variant-" + std::to_string(v), bytes, variant);
    }
}

// Luminance and colour coded as logarithms through libtiff's SGILog codecs (which hand over their
// samples as 16-bit signed integers unless asked for colours) draw as ImageMagick shows them, as
// libtiff's reader turns them into colours: XYZ of sRGB's red and blue in 32 or 24 bits a pixel,
// and the luminance of a dark and a light grey. The picture is one strip whose rows the file does
// not state: ImageMagick shows a luminance picture that states them as the logarithms coded in it.
TEST(TiffVariantsRequest, SgiLogPicturesDrawAsImageMagickShowsThem) {
    const fs::path folder = pztest::scratchDir("tiff_variants_sgilog");
    struct Case {
        const char* name;
        pztest::SgiLog kind;
        std::vector<float> left; // the samples of each pixel of the left half
        std::vector<float> right;
    };
    const std::vector<float> red{0.4124f, 0.2126f, 0.0193f}, blue{0.1805f, 0.0722f, 0.9505f};
    const Case cases[] = {
        {"LogLuv, 32 bits a pixel", pztest::SgiLog::kColour, red, blue},
        {"LogLuv, 24 bits a pixel", pztest::SgiLog::kColour24, red, blue},
        {"LogL", pztest::SgiLog::kLuminance, {0.05f}, {0.9f}},
    };
    constexpr std::uint32_t kWidth = 40, kHeight = 20;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        std::vector<float> samples;
        for (std::uint32_t y = 0; y < kHeight; ++y)
            for (std::uint32_t x = 0; x < kWidth; ++x)
                samples.insert(samples.end(), x < kWidth / 2 ? c.left.begin() : c.right.begin(),
                               x < kWidth / 2 ? c.left.end() : c.right.end());
        const fs::path file = folder / "sgilog.tif";
        ASSERT_TRUE(pztest::writeSgiLogTiff(file, c.kind, kWidth, kHeight, samples));
        const pze2e::Pixels shown = pze2e::decode(file, kWidth, kHeight);
        ASSERT_FALSE(shown.empty());
        const auto shownAt = [&](int x) {
            return Colour{shown.channel(x, 10, 0), shown.channel(x, 10, 1), shown.channel(x, 10, 2)};
        };
        const Variant variant{c.name, "", "", "", shownAt(10), shownAt(30)};
        ASSERT_NE(variant.left, variant.right);
        const std::string bytes = pze2e::readText(file);
        drawsItsHalvesOnBothPlugIns("tiff-sgilog-" + std::to_string(i), bytes, variant);
    }
}

// Grey in tiles that the picture's right edge clips draws each tile's own pixels through a whole
// request on both plug-ins, at its own size over a green page, as ImageMagick shows it laid on
// that page: 16-bit grey (a gradient 300 wide in 256 x 256 tiles, whose last 44 columns are its
// darkest), grey with alpha of 8 and 16 bits, associated or not, turned a quarter, and beside
// them 8-bit grey with alpha in strips, whose partly covered pixels are not taken as scaled.
TEST(TiffVariantsRequest, GreyDrawsItsClippedTilesAsImageMagickShowsThem) {
    const fs::path folder = pztest::scratchDir("tiff_variants_clipped_grey");
    const std::string source = pztest::shellQuote((folder / "source.png").string());
    ASSERT_TRUE(pztest::run("convert -size 37x21 xc: -fx '(i*7+j*13)%256/255' -alpha set -channel A "
                            "-fx '(i+j)%5/4' +channel " +
                            source)
                    .ok());
    const std::string made = pztest::shellQuote((folder / "made").string());
    const std::string strips = pztest::shellQuote((folder / "strips.tif").string());
    struct Case {
        const char* name;
        std::string command; // makes the file
        int width, height;   // as drawn
    };
    const Case cases[] = {
        {"16-bit grey in 256 x 256 tiles",
         "convert -size 100x300 gradient:black-white -rotate 90 -depth 16 -type Grayscale -compress none " +
             strips + " && tiffcp -c lzw -t -w 256 -l 256 " + strips + " " + made,
         300, 100},
        {"8-bit grey with alpha in 16 x 16 tiles",
         "convert " + source + " -type GrayscaleAlpha -depth 8 -define tiff:tile-geometry=16x16 tiff:" + made,
         37, 21},
        {"16-bit grey with associated alpha in 16 x 16 tiles, turned a quarter",
         "convert " + source +
             " -type GrayscaleAlpha -depth 16 -define tiff:alpha=associated -define tiff:tile-geometry=16x16 "
             "-orient RightTop tiff:" +
             made,
         21, 37},
        {"8-bit grey with alpha in strips",
         "convert " + source + " -type GrayscaleAlpha -depth 8 tiff:" + made, 37, 21},
    };
    constexpr int kPageWidth = 320, kPageHeight = 120;
    constexpr int kFrame = 2; // the frame each plug-in draws round the page, left out
    const fs::path expected = folder / "expected.png";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const pztest::RunResult making = pztest::run(c.command);
        ASSERT_TRUE(making.ok()) << making.output;
        ASSERT_TRUE(pztest::run("convert -size " + std::to_string(kPageWidth) + "x" +
                                std::to_string(kPageHeight) + " xc:lime \\( " + made +
                                " -auto-orient \\) -geometry +10+10 -composite " +
                                pztest::shellQuote(expected.string()))
                        .ok());
        const pze2e::Pixels shown = pze2e::decode(expected, kPageWidth, kPageHeight);
        ASSERT_FALSE(shown.empty());
        const std::string script = "OpenDrawing(" + std::to_string(kPageWidth) + ";" +
                                   std::to_string(kPageHeight) + ")\rBackground(lime)\rAddPicture(10;10;" +
                                   std::to_string(c.width) + ";" + std::to_string(c.height) +
                                   ";file;\"p.tif\")";
        const std::string bytes = pze2e::readText(folder / "made");
        onBothPlugIns("tiff-clipped-grey-" + std::to_string(i), [&](const std::string& caseName,
                                                                    const char* options) {
            pze2e::HostRun run = pze2e::prepareHost(caseName, script, {{bytes, "p.tif"}});
            pze2e::runPrepared(run, options);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const pze2e::Pixels page = pze2e::decode(pze2e::entryFile(run, "PNGf"), kPageWidth, kPageHeight);
            EXPECT_EQ(pze2e::differingShare(page, shown, 2, kFrame), 0.0);
        });
    }
}
