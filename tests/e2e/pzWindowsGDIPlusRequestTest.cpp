// Whole requests through the Windows-branch plug-in (the host's --windows), whose default
// device is the GDI+ device: its picture entries and files are read back by the tools of
// their formats and compared with the default plug-in's pictures of the same scripts, and
// pictures named by scripts are drawn through the Windows readers.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pze2e::entryFile;
using pze2e::entryTypes;
using pze2e::tool;

std::string quoted(const fs::path& path) { return pztest::shellQuote(path.string()); }

pze2e::HostRun runWindows(const std::string& caseName, const std::string& script,
                          const std::vector<pze2e::DatabaseFile>& files = {}) {
    return pze2e::runHost(caseName, script, "--windows", files);
}

// A picture's pixels as 8-bit RGB rows, transparent parts shown on white as a page shows them.
pze2e::Pixels decodeOnWhite(const fs::path& picture, int width, int height) {
    const fs::path flat = picture.string() + ".flat.png";
    if (!pztest::run("convert " + quoted(picture) + " -background white -alpha remove " + quoted(flat)).ok())
        return {};
    return pze2e::decode(flat, width, height);
}

// The bytes of a picture made by ImageMagick from its command-line description.
std::string pictureBytes(const std::string& description, const std::string& name) {
    const fs::path dir = pztest::scratchDir("win-gdiplus-pictures");
    const fs::path file = dir / name;
    tool("convert " + description + " " + quoted(file));
    return pze2e::readText(file);
}

} // namespace

TEST(WindowsGDIPlusRequests, ExamplesDrawThroughTheGDIPlusDeviceLikeTheDefaultPlugin) {
    for (const std::string example : {"chart-bar.txt", "chart-pie.txt", "gradient.txt", "views.txt"}) {
        SCOPED_TRACE(example);
        const std::string script = pze2e::exampleScript(example);
        const pze2e::HostRun win = runWindows("gdiplus-" + example, script);
        const pze2e::HostRun mac = pze2e::runHost("quartz-" + example, script, "", {});
        ASSERT_EQ(win.exitCode, 0) << win.err;
        ASSERT_EQ(mac.exitCode, 0) << mac.err;
        const std::vector<std::string> types = entryTypes(win);
        ASSERT_GE(types.size(), 2u);
        EXPECT_EQ(types[0], "JPEG");   // the host gets JPEG, then PNG
        EXPECT_EQ(types[1], "PNGf");
        const fs::path png = entryFile(win, "PNGf");
        tool("pngcheck -q " + quoted(png));
        tool("jpeginfo -c " + quoted(entryFile(win, "JPEG")));
        std::istringstream size(tool("identify -format '%w %h' " + quoted(png)));
        int width = 0, height = 0;
        size >> width >> height;
        ASSERT_GT(width, 0);
        const pze2e::Pixels gdiplus = decodeOnWhite(png, width, height);
        const pze2e::Pixels quartz = decodeOnWhite(entryFile(mac, "PNGf"), width, height);
        ASSERT_FALSE(gdiplus.empty());
        ASSERT_FALSE(quartz.empty());
        // The branches set text in different default fonts and rasterise edges apart by
        // a pixel: up to a tenth of the pixels (the labels') may differ, the rest agree.
        EXPECT_LT(pze2e::differingShare(gdiplus, quartz, 48, 1), 0.10);
    }
}

TEST(WindowsGDIPlusRequests, EveryPictureFileFormatPassesItsReader) {
    const std::string script = "OpenDrawing(120;80)\rBackground(white)\r"
                               "AddRect(10;10;60;40;red)\r"
                               "SaveAsPNGFile(\"out.png\";replace)\rSaveAsJPGFile(\"out.jpg\";replace)\r"
                               "SaveAsGIFFile(\"out.gif\";replace)\rSaveAsTIFFile(\"out.tif\";replace)\r"
                               "SaveAsBMPFile(\"out.bmp\";replace)\rSaveAsEMFFile(\"out.emf\";replace)";
    const pze2e::HostRun run = runWindows("gdiplus-files", script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path db = run.database;
    tool("pngcheck -q " + quoted(db / "out.png"));
    tool("jpeginfo -c " + quoted(db / "out.jpg"));
    tool("giftext " + quoted(db / "out.gif"));
    tool("tiffinfo " + quoted(db / "out.tif"));
    EXPECT_EQ(tool("identify -format '%m %w %h' " + quoted(db / "out.bmp")), "BMP3 120 80");
    EXPECT_NE(tool("file -b " + quoted(db / "out.emf")).find("Windows Enhanced Metafile"), std::string::npos);
    const fs::path svg = db / "out.emf.svg";
    tool("emf2svg-conv -i " + quoted(db / "out.emf") + " -o " + quoted(svg));
    tool("rsvg-convert -o " + quoted(db / "out.emf.png") + " " + quoted(svg));
    // The rectangle's red (255, 51, 0 in the script's colour names) is where the script put
    // it, in every bitmap format.
    for (const char* file : {"out.png", "out.gif", "out.tif", "out.bmp", "out.jpg"}) {
        SCOPED_TRACE(file);
        const pze2e::Pixels p = pze2e::decode(db / file, 120, 80);
        ASSERT_FALSE(p.empty());
        EXPECT_TRUE(pze2e::near(p, 40, 30, 255, 51, 0, 24));
        EXPECT_TRUE(pze2e::near(p, 100, 70, 255, 255, 255, 40));
    }
}

TEST(WindowsGDIPlusRequests, FilePicturesDrawThroughTheWindowsReaderTiledByTheirAnchor) {
    // A 40 x 20 picture, blue with a one-pixel red column at its left edge.
    const std::string tile =
        pictureBytes("-size 40x20 xc:blue -fill red -draw 'line 0,0 0,19'", "tile.png");
    const std::string script = "OpenDrawing(160;60)\rBackground(white)\r"
                               "AddPicture(0;0;120;20;file;\"tile.png\")\r"
                               "AddPicture(0;30;120;20;file;\"TILE.PNG\")";
    const pze2e::HostRun run = runWindows("gdiplus-file-picture", script, {{tile, "tile.png"}, {tile, "TILE.PNG"}});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const pze2e::Pixels p = pze2e::decode(entryFile(run, "PNGf"), 160, 60);
    ASSERT_FALSE(p.empty());
    EXPECT_TRUE(pze2e::near(p, 20, 10, 0, 0, 255, 30));
    EXPECT_TRUE(pze2e::near(p, 100, 40, 0, 0, 255, 30));   // an upper-case extension reads the same
    EXPECT_TRUE(pze2e::near(p, 140, 10, 255, 255, 255, 30));
}

TEST(WindowsGDIPlusRequests, APictureFileThatDoesNotDecodeFailsTheRequestWithAFormatError) {
    const std::string script = "OpenDrawing(100;60)\rAddPicture(0;0;50;50;file;\"broken.png\")";
    const pze2e::HostRun run = runWindows("gdiplus-broken-picture", script, {{"not a picture", "broken.png"}});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find("Unknown file format"), std::string::npos) << run.err;   // the format error's text
    EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
}
