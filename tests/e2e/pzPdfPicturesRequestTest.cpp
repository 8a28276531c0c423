// PDF pictures through whole requests. The default plug-in answers the format error for a page
// that poppler's cairo output cannot draw, instead of losing whatever the request draws after
// it; the --windows plug-in reads no PDF picture at all.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <string>

namespace {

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
