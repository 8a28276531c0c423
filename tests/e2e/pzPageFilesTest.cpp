// The bitmap files of a page with uncovered and partly covered pixels: the formats without
// transparency show the page over white, the others keep what it leaves uncovered.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

// The page's alpha at a pixel of a picture that keeps transparency (ImageMagick reads it).
int alphaAt(const fs::path& picture, int x, int y) {
    const pztest::RunResult r = pztest::run("convert " + pztest::shellQuote(picture.string() + "[0]") +
                                            " -alpha extract -crop 1x1+" + std::to_string(x) + "+" +
                                            std::to_string(y) + " -depth 8 gray:- | od -An -tu1");
    return r.ok() ? std::stoi(r.output) : -1;
}

} // namespace

TEST(PageFiles, APartlyCoveredPageIsOverWhiteOnlyWhereItsFormatHasNoTransparency) {
    // An oval's edge covers pixels in part; the corners stay uncovered.
    const std::string script = "OpenDrawing(60;40)\nAddOval(10;5;40;30;0 90 200)\n"
                               "SaveAsPNGFile(\"p.png\")\nSaveAsBMPFile(\"p.bmp\")\nSaveAsJPGFile(\"p.jpg\";;;max)\n"
                               "SaveAsGIFFile(\"p.gif\")\nSaveAsTIFFile(\"p.tif\")\n";
    const pze2e::HostRun run = pze2e::runScript("partly-covered", script);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path png = run.database / "p.png";
    const fs::path overWhite = run.database / "over-white.png";
    ASSERT_TRUE(pztest::run("convert " + pztest::shellQuote(png.string()) + " -background white -alpha remove " +
                            pztest::shellQuote(overWhite.string()))
                    .ok());
    const pze2e::Pixels expected = pze2e::decode(overWhite, 60, 40);
    ASSERT_FALSE(expected.empty());
    EXPECT_TRUE(pze2e::near(expected, 30, 20, 0, 90, 200, 2));   // inside the oval

    // BMP is the PNG over white to the rounding; JPEG's colours smear along the oval's edge,
    // so only its uncovered corner and the oval's inside are compared.
    const pze2e::Pixels bmp = pze2e::decode(run.database / "p.bmp", 60, 40);
    EXPECT_EQ(pze2e::differingShare(expected, bmp, 1), 0.0);
    const pze2e::Pixels jpeg = pze2e::decode(run.database / "p.jpg", 60, 40);
    EXPECT_TRUE(pze2e::near(jpeg, 1, 1, 255, 255, 255, 2));
    EXPECT_TRUE(pze2e::near(jpeg, 30, 20, 0, 90, 200, 4));
    for (const char* file : {"p.png", "p.gif", "p.tif"}) {
        SCOPED_TRACE(file);
        EXPECT_EQ(alphaAt(run.database / file, 1, 1), 0);
        EXPECT_EQ(alphaAt(run.database / file, 30, 20), 255);
    }
}
