// TIFF layouts that common writers make and libtiff's own tools read: each draws through a whole
// request on both plug-ins as common decoders show it, its left half in one colour and its right
// half in another, over a green page where the picture is clear.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <iterator>
#include <string>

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
    std::string command; // makes the file from left.png and right.png
    Colour left;         // as drawn
    Colour right;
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

// A program that writes an uncompressed TIFF of one strip, 40 x 20, of signed samples of that
// many bits (two's complement): those of `left` in its left half, of `right` in its right half.
std::string signedHalves(const fs::path& out, int bits, int photometric, const std::string& left,
                         const std::string& right) {
    const std::string program =
        "import struct\n"
        "w, h, bits, photometric = 40, 20, " +
        std::to_string(bits) + ", " + std::to_string(photometric) +
        "\n"
        "left, right = [" +
        left + "], [" + right +
        "]\n"
        "spp = len(left)\n"
        "code = {8: 'b', 16: 'h'}[bits]\n"
        "row = b''.join(struct.pack('<%d%s' % (spp, code), *(left if x < w // 2 else right)) for x in "
        "range(w))\n"
        "data = row * h\n"
        "fields = {256: (3, [w]), 257: (3, [h]), 258: (3, [bits] * spp), 259: (3, [1]), 262: (3, "
        "[photometric]),\n"
        "          273: (4, [8]), 277: (3, [spp]), 278: (3, [h]), 279: (4, [len(data)]), 339: (3, [2] * "
        "spp)}\n"
        "ifd = 8 + len(data)\n"
        "after = ifd + 2 + 12 * len(fields) + 4\n"
        "entries, outside = b'', b''\n"
        "for tag in sorted(fields):\n"
        "    kind, values = fields[tag]\n"
        "    packed = struct.pack('<%d%s' % (len(values), 'H' if kind == 3 else 'I'), *values)\n"
        "    if len(packed) <= 4:\n"
        "        entries += struct.pack('<HHI', tag, kind, len(values)) + packed.ljust(4, b'\\0')\n"
        "    else:\n"
        "        entries += struct.pack('<HHII', tag, kind, len(values), after + len(outside))\n"
        "        outside += packed\n"
        "open('" +
        out.string() +
        "', 'wb').write(b'II*\\0' + struct.pack('<I', ifd) + data +\n"
        "    struct.pack('<H', len(fields)) + entries + b'\\0' * 4 + outside)\n";
    return std::string(pztest::python3()) + " -c " + pztest::shellQuote(program);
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

} // namespace

TEST(TiffVariantsRequest, EachLayoutDrawsAsCommonDecodersShowIt) {
    const fs::path folder = pztest::scratchDir("tiff_variants");
    const std::string uncompressedTiles = "-c none -t -w 16 -l 16";
    const fs::path made = folder / "made";
    const fs::path strips = folder / "strips.tif";
    const std::string tiled = " && tiffcp -t -w 16 -l 16 " + pztest::shellQuote(strips.string()) + " " +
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
        {"signed 8-bit grey", "black", "white", signedHalves(made, 8, 1, "-128", "127"), kBlack, kWhite},
        {"signed 16-bit grey in tiles", "black", "white",
         signedHalves(strips, 16, 1, "-32768", "32767") + tiled, kBlack, kWhite},
        {"signed 8-bit RGB in tiles", "red", "blue",
         signedHalves(strips, 8, 2, "127, -128, -128", "-128, -128, 127") + tiled, kRed, kBlue},
        {"signed 16-bit RGB", "red", "blue",
         signedHalves(made, 16, 2, "32767, -32768, -32768", "-32768, -32768, 32767"), kRed, kBlue},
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
        const pztest::RunResult making = pztest::run(variant.command);
        ASSERT_TRUE(making.ok()) << making.output;
        const std::string bytes = pze2e::readText(made);
        ASSERT_FALSE(bytes.empty());
        for (const char* options : {"", "--windows"}) {
            SCOPED_TRACE(*options == '\0' ? "default plug-in" : options);
            drawsItsHalves("tiff-variant-" + std::to_string(v) + (*options ? "-windows" : ""), bytes, options,
                           variant);
        }
    }
}
