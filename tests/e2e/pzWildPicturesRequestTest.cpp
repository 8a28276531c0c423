// Picture files as common writers make them, beyond the plain ones the plug-ins write: each
// draws through a whole request on both plug-ins as common decoders show it, the same red and
// blue halves wherever the file stores them (turned, in Lab, in ink, in a palette or in masks).
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

struct Kind {
    const char* name;
    const char* file;     // its name in the database folder
    std::string command;  // makes it from source.png, red on the left and blue on the right
    std::string python = {};   // or this program does
};

std::string convert(const fs::path& folder, const std::string& options, const std::string& out) {
    return "convert " + pztest::shellQuote((folder / "source.png").string()) + " " + options + " " +
           pztest::shellQuote(out);
}

} // namespace

TEST(WildPicturesRequest, PicturesOfCommonWritersDrawAsTheirReadersShowThem) {
    const fs::path folder = pztest::scratchDir("wild_pictures");
    ASSERT_TRUE(pztest::run("convert -size 20x20 xc:red -size 20x20 xc:blue +append " +
                            pztest::shellQuote((folder / "source.png").string()))
                    .ok());
    const std::string made = (folder / "made").string();
    // Lab relative to D50, as littleCMS makes it (ImageMagick's Lab is relative to D65).
    const std::string lab = "from PIL import Image, ImageCms\n"
                            "rgb = Image.open('" + (folder / "source.png").string() + "').convert('RGB')\n"
                            "lab = ImageCms.applyTransform(rgb, ImageCms.buildTransform(ImageCms.createProfile('sRGB'), "
                            "ImageCms.createProfile('LAB'), 'RGB', 'LAB'))\n"
                            "lab.save('" + made + "', format='TIFF')\n";
    const std::string cmyk = "from PIL import Image\n"
                             "im = Image.open('" + (folder / "source.png").string() + "').convert('CMYK')\n"
                             "im.save('" + made + ".jpg', quality=95)\n"
                             "data = open('" + made + ".jpg', 'rb').read()\n"
                             "at = data.find(b'\\xff\\xee')\n"
                             "data = data[:at] + data[at + 2 + (data[at + 2] << 8 | data[at + 3]):]\n"
                             "open('" + made + "', 'wb').write(data)\n";
    const Kind kinds[] = {
        {"16-bit interlaced PNG", "p.png", convert(folder, "-depth 16 -interlace PNG -define png:color-type=2", made)},
        {"8-bit palette BMP", "p.bmp", convert(folder, "-type Palette", "BMP3:" + made)},
        {"16-bit 5-6-5 BMP", "p.bmp", convert(folder, "-define bmp:subtype=RGB565", "BMP:" + made)},
        // Stored turned back a quarter, which its orientation turns the right way.
        {"TIFF turned a quarter by its orientation", "p.tif", convert(folder, "-rotate -90 -orient RightTop", "TIFF:" + made)},
        {"CIELab TIFF", "p.tif", "", lab},
        {"BigTIFF", "p.tif", convert(folder, "", "TIFF64:" + made)},
        {"CMYK JPEG without its Adobe marker", "p.jpg", "", cmyk},
    };
    const std::string script = "OpenDrawing(300;200)\rAddPicture(0;0;200;100;file;\"";
    for (std::size_t k = 0; k < std::size(kinds); ++k) {
        const Kind& kind = kinds[k];
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE((kind.command.empty() ? pztest::runPython(kind.python) : pztest::run(kind.command)).ok());
        const std::string bytes = pze2e::readText(made);
        ASSERT_FALSE(bytes.empty());
        for (const char* options : {"", "--windows"}) {
            SCOPED_TRACE(*options == '\0' ? "default plug-in" : options);
            pze2e::HostRun run = pze2e::prepareHost("wild-" + std::to_string(k) + (*options ? "-windows" : ""),
                                                    script + kind.file + "\")", {{bytes, kind.file}});
            pze2e::runPrepared(run, options);
            pze2e::expectRedAndBlueHalves(run);
        }
    }
}
