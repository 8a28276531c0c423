// PDF pictures through whole requests. The default plug-in draws a page as poppler reads it and
// answers the format error for a page that poppler's cairo output cannot draw, instead of losing
// whatever the request draws after it; the --windows plug-in reads no PDF picture at all.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

constexpr const char* kPlugins[] = {"", "--windows"};

const char* pluginName(const char* options) { return *options == '\0' ? "default plug-in" : options; }

} // namespace

// A page whose Type 3 glyphs paint through a luminosity soft mask puts poppler's cairo output
// into an error state: the request answered success with the rectangle after the picture missing,
// and "Out of memory." where it saved a PNG file.
TEST(PdfPicturesRequest, APageTheRendererCannotDrawAnswersTheFormatError) {
    const std::string file = pztest::pdfWithSoftMaskedType3Glyphs();
    const std::string drawing = "OpenDrawing(200;100)\rAddPicture(0;0;100;100;file;\"f.pdf\")\rAddRect(120;20;60;60)";
    const struct {
        const char* name;
        std::string script;
    } cases[] = {
        {"picture streams", drawing},
        {"a PNG file saved", drawing + "\rSaveAsPNGFile(\"saved.png\")"},
        {"a PDF file saved", drawing + "\rSaveAsPDFFile(\"saved.pdf\")"},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        for (const char* options : kPlugins) {
            SCOPED_TRACE(pluginName(options));
            const std::string name = "pdf-undrawable-" + std::to_string(i) + (*options ? "-windows" : "");
            pze2e::HostRun run = pze2e::prepareHost(name, cases[i].script, {{file, "f.pdf"}});
            pze2e::runPrepared(run, options);
            EXPECT_EQ(run.exitCode, 1);
            EXPECT_EQ(run.err.rfind("Unknown file format.", 0), 0u) << run.err;
        }
    }
}

// An unencrypted page whose text shows "(/Encrypt)" was refused as if encrypted: the bytes
// stood in its content stream, not in its trailer. An encrypted document is refused still, its
// user password empty (which poppler opens) or not.
TEST(PdfPicturesRequest, APdfIsRefusedAsEncryptedOnlyWhenItsTrailerSaysSo) {
    const fs::path folder = pztest::scratchDir("pdf_trailers_request");
    const fs::path plain = folder / "plain.pdf";
    std::ofstream(plain, std::ios::binary) << pztest::pdfShowingText("/Encrypt");
    const fs::path encrypted = folder / "encrypted.pdf";
    ASSERT_TRUE(pztest::run("qpdf --allow-weak-crypto --encrypt '' owner 128 -- " + pztest::shellQuote(plain.string()) +
                            " " + pztest::shellQuote(encrypted.string()))
                    .ok());
    const struct {
        const char* name;
        std::string file;
        bool drawn;
    } cases[] = {
        {"showing (/Encrypt)", pze2e::readText(plain), true},
        {"showing (Encrypt)", pztest::pdfShowingText("Encrypt"), true},
        {"encrypted with an empty user password", pze2e::readText(encrypted), false},
    };
    const std::string script = "OpenDrawing(300;200)\rAddPicture(0;0;200;100;file;\"p.pdf\")";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(cases[i].name);
        for (const char* options : kPlugins) {
            SCOPED_TRACE(pluginName(options));
            const std::string name = "pdf-trailer-" + std::to_string(i) + (*options ? "-windows" : "");
            pze2e::HostRun run = pze2e::prepareHost(name, script, {{cases[i].file, "p.pdf"}});
            pze2e::runPrepared(run, options);
            if (cases[i].drawn && *options == '\0') {
                pze2e::expectRedAndBlueHalves(run);
            } else {
                EXPECT_EQ(run.exitCode, 1);
                EXPECT_EQ(run.err.rfind("Unknown file format.", 0), 0u) << run.err;
            }
        }
    }
}
