// TIFF layouts that common writers make and libtiff's own tools read: each draws through a whole
// request on both plug-ins as common decoders show it, its left half in one colour and its right
// half in another, over a green page where the picture is clear; grey in tiles that the picture's
// edge clips is compared with ImageMagick's showing pixel by pixel.
#include "pzE2eSupport.h"

#include "support/pzLibtiffFiles.h"
#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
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

// A page of 320 x 120 with pictures laid on it at their own sizes, each file's request or
// ImageMagick's showing, compared where the frame each plug-in draws round the page is left out.
constexpr int kPageWidth = 320, kPageHeight = 120;
constexpr int kFrame = 2;

// A picture's file and where it lies on the page, at its own size.
struct Placed {
    std::string bytes;
    int x, y, width, height;
};

// The request that draws the pictures on a lime page, as p0.tif, p1.tif, ...
pze2e::HostRun drawnOnLime(const std::string& caseName, const std::vector<Placed>& pictures,
                           const char* options) {
    std::string script = "OpenDrawing(" + std::to_string(kPageWidth) + ";" + std::to_string(kPageHeight) +
                         ")\rBackground(lime)";
    std::vector<pze2e::DatabaseFile> files;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const Placed& p = pictures[i];
        const std::string name = "p" + std::to_string(i) + ".tif";
        script += "\rAddPicture(" + std::to_string(p.x) + ";" + std::to_string(p.y) + ";" +
                  std::to_string(p.width) + ";" + std::to_string(p.height) + ";file;\"" + name + "\")";
        files.push_back({p.bytes, name});
    }
    pze2e::HostRun run = pze2e::prepareHost(caseName, script, files);
    pze2e::runPrepared(run, options);
    return run;
}

// The files (names for a command line) as ImageMagick shows them, turned as their orientation
// says, laid on a lime page where the placements say.
pze2e::Pixels shownOnLime(const fs::path& folder, const std::vector<std::pair<std::string, Placed>>& files) {
    std::string command =
        "convert -size " + std::to_string(kPageWidth) + "x" + std::to_string(kPageHeight) + " xc:lime";
    for (const auto& [file, placed] : files) {
        command += " \\( " + file + " -auto-orient \\) -geometry +" + std::to_string(placed.x) + "+" +
                   std::to_string(placed.y) + " -composite";
    }
    const fs::path shown = folder / "shown.png";
    const pztest::RunResult run = pztest::run(command + " " + pztest::shellQuote(shown.string()));
    EXPECT_TRUE(run.ok()) << run.output;
    return pze2e::decode(shown, kPageWidth, kPageHeight);
}

// The page the request drew, which it answered without error; empty where it did not.
pze2e::Pixels drawnPage(const pze2e::HostRun& run) {
    EXPECT_EQ(run.exitCode, 0) << run.err;
    if (run.exitCode != 0)
        return {};
    return pze2e::decode(pze2e::entryFile(run, "PNGf"), kPageWidth, kPageHeight);
}

void expectRefused(const pze2e::HostRun& run) {
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind("Unknown file format.", 0), 0u) << run.err;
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
// The codec's samples are its own whatever whole numbers the file calls them (unsigned, signed as
// the codec writes them, or of no stated kind); a file that calls them floating-point or complex
// answers "Unknown file format.", as other such samples do (each stated in the 32-bit LogLuv).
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
        // Every sample format stated once; the codec's own for the others.
        const std::vector<std::uint16_t> formats =
            i == 0 ? std::vector<std::uint16_t>{1, 2, 3, 4, 5, 6} : std::vector<std::uint16_t>{2};
        for (const std::uint16_t format : formats) {
            SCOPED_TRACE(testing::Message() << "stated sample format " << format);
            ASSERT_TRUE(pztest::writeSgiLogTiff(file, c.kind, kWidth, kHeight, samples, format));
            const std::string bytes = pze2e::readText(file);
            const std::string caseName = "tiff-sgilog-" + std::to_string(i) + "-" + std::to_string(format);
            const bool whole = format == 1 || format == 2 || format == 4; // unsigned, signed, untyped
            if (!whole) {
                onBothPlugIns(caseName, [&](const std::string& pluginCaseName, const char* options) {
                    expectRefused(drawnOnLime(pluginCaseName, {{bytes, 0, 0, 200, 100}}, options));
                });
                continue;
            }
            const pze2e::Pixels shown = pze2e::decode(file, kWidth, kHeight);
            ASSERT_FALSE(shown.empty());
            const auto shownAt = [&](int x) {
                return Colour{shown.channel(x, 10, 0), shown.channel(x, 10, 1), shown.channel(x, 10, 2)};
            };
            const Variant variant{c.name, "", "", "", shownAt(10), shownAt(30)};
            ASSERT_NE(variant.left, variant.right);
            drawsItsHalvesOnBothPlugIns(caseName, bytes, variant);
        }
    }
}

// Grey in tiles that the picture's right edge clips draws each tile's own pixels through a whole
// request on both plug-ins, at its own size over a green page, as ImageMagick shows it laid on
// that page: 16-bit grey (a gradient 300 wide in 256 x 256 tiles, whose last 44 columns are its
// darkest), grey with alpha of 8 and 16 bits, associated or not, turned a quarter, and beside
// them 8-bit grey with alpha in strips, whose partly covered pixels are not taken as scaled.
// ImageMagick's 16-bit floating-point grey, with alpha in strips or alone in such tiles, answers
// "Unknown file format.", as floating-point samples are not read.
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
        bool refused = false;
    };
    const std::string halfFloats = " -depth 16 -define quantum:format=floating-point ";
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
        {"16-bit floating-point grey with alpha in strips",
         "convert " + source + " -type GrayscaleAlpha" + halfFloats + "tiff:" + made, 37, 21, true},
        {"16-bit floating-point grey in 16 x 16 tiles",
         "convert " + source + " -alpha off -type Grayscale" + halfFloats +
             "-define tiff:tile-geometry=16x16 tiff:" + made,
         37, 21, true},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        const pztest::RunResult making = pztest::run(c.command);
        ASSERT_TRUE(making.ok()) << making.output;
        const Placed placed{pze2e::readText(folder / "made"), 10, 10, c.width, c.height};
        const pze2e::Pixels shown = c.refused ? pze2e::Pixels{} : shownOnLime(folder, {{made, placed}});
        onBothPlugIns("tiff-clipped-grey-" + std::to_string(i),
                      [&](const std::string& caseName, const char* options) {
                          const pze2e::HostRun run = drawnOnLime(caseName, {placed}, options);
                          if (c.refused) {
                              expectRefused(run);
                              return;
                          }
                          EXPECT_EQ(pze2e::differingShare(drawnPage(run), shown, 2, kFrame), 0.0);
                      });
    }
}

// Every sample format beside a layout of each route a picture's samples take, in strips and in
// 16 x 16 tiles that the right and bottom edges clip (37 x 21), through whole requests on both
// plug-ins: unsigned samples and samples of no stated kind draw as ImageMagick shows them, signed
// ones of the layouts converted here as it shows their unsigned twins (each sample offset by half
// the range), and Lab alike whatever kind of whole number its samples are said to be; the rest
// answer "Unknown file format.", floating-point and complex samples whatever their layout. The
// layouts: 16-bit grey (libtiff's reader in strips, converted here in those tiles), 16-bit grey
// with alpha and 8-bit Lab (converted here), 8-bit RGB with alpha (libtiff's reader; signed,
// converted here).
TEST(TiffVariantsRequest, EverySampleFormatDrawsAsImageMagickShowsItOrIsRefused) {
    const fs::path folder = pztest::scratchDir("tiff_variants_sample_formats");
    using pztest::SampleFormat;
    struct Case {
        pztest::SampleLayout layout;
        bool lab = false;
    };
    const Case cases[] = {
        {{"16-bit grey", 16, 1, 1, -1}},
        {{"16-bit grey with alpha", 16, 1, 1, 2}},
        {{"8-bit RGB with alpha", 8, 3, 2, 2}},
        {{"8-bit Lab", 8, 3, 8, -1}, true},
    };
    constexpr int kWidth = 37, kHeight = 21;
    const SampleFormat formats[] = {SampleFormat::kUnsigned,       SampleFormat::kSigned,
                                    SampleFormat::kFloat,          SampleFormat::kUntyped,
                                    SampleFormat::kComplexInteger, SampleFormat::kComplexFloat};
    const fs::path strips = folder / "strips.tif", tiled = folder / "tiled.tif";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.layout.name);
        // The files drawn, laid side by side on one page, and those refused, each in a request of
        // its own; what each drawn one is held to: ImageMagick's showing of the unsigned or the
        // untyped strips, laid where it lies.
        std::vector<Placed> drawn;
        std::vector<std::pair<std::string, Placed>> refused, shown;
        for (const SampleFormat format : formats) {
            const std::string samples = pztest::layoutSamples(c.layout, kWidth, kHeight, false,
                                                              format == SampleFormat::kSigned && !c.lab);
            std::ofstream(strips, std::ios::binary) << pztest::tiffFile(
                samples, pztest::layoutFields(c.layout, kWidth, kHeight, samples.size(), format));
            const pztest::RunResult tiling =
                pztest::run("tiffcp -c lzw -t -w 16 -l 16 " + pztest::shellQuote(strips.string()) + " " +
                            pztest::shellQuote(tiled.string()));
            ASSERT_TRUE(tiling.ok()) << tiling.output;
            const bool isDrawn = format == SampleFormat::kUnsigned || format == SampleFormat::kSigned ||
                                 format == SampleFormat::kUntyped;
            const fs::path showing =
                folder / (format == SampleFormat::kUntyped ? "untyped.tif" : "unsigned.tif");
            if (format == SampleFormat::kUnsigned || format == SampleFormat::kUntyped)
                fs::copy_file(strips, showing, fs::copy_options::overwrite_existing);
            for (const fs::path& file : {strips, tiled}) {
                const std::string name = "sample format " + std::to_string(static_cast<int>(format)) +
                                         " in " + file.stem().string();
                Placed placed{pze2e::readText(file), 10 + 50 * static_cast<int>(drawn.size()), 10, kWidth,
                              kHeight};
                if (!isDrawn) {
                    refused.push_back({name, placed});
                    continue;
                }
                drawn.push_back(placed);
                shown.push_back({pztest::shellQuote(showing.string()), placed});
            }
        }
        // Lab, which ImageMagick shows up to 10 levels off, is held to the drawing of its unsigned
        // strips (the first file drawn) in each place.
        std::vector<Placed> unsignedStrips = drawn;
        for (Placed& placed : unsignedStrips)
            placed.bytes = drawn.front().bytes;
        const pze2e::Pixels imageMagicks = c.lab ? pze2e::Pixels{} : shownOnLime(folder, shown);
        onBothPlugIns("tiff-sample-formats-" + std::to_string(i),
                      [&](const std::string& caseName, const char* options) {
                          const pze2e::Pixels page = drawnPage(drawnOnLime(caseName, drawn, options));
                          const pze2e::Pixels expected =
                              c.lab ? drawnPage(drawnOnLime(caseName + "-unsigned", unsignedStrips, options))
                                    : imageMagicks;
                          EXPECT_EQ(pze2e::differingShare(page, expected, c.lab ? 0 : 2, kFrame), 0.0);
                          for (std::size_t r = 0; r < refused.size(); ++r) {
                              SCOPED_TRACE(refused[r].first);
                              expectRefused(drawnOnLime(caseName + "-refused-" + std::to_string(r),
                                                        {refused[r].second}, options));
                          }
                      });
    }
}
