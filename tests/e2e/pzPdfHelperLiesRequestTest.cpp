// The plug-in trusts nothing its PDF helper says. A helper that lies (pzLyingPdfHelper.cpp, put
// beside a copy of the plug-in's library in place of the real one) about a page's size, answers
// another question than the one asked, or is killed with the request unread makes the request
// answer an error text, never success with another picture, and never a signal or a hang of the
// host; a helper that paints outside the box it was sent, writes after its answer or tries to cut
// the block reaches nothing but the box, as it answered it.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A folder holding a copy of the plug-in's library with the lying helper as its helper, and the
// small page a script draws.
struct LyingInstall {
    fs::path folder;
    std::string library;
};

LyingInstall lyingInstall(const std::string& name) {
    LyingInstall made{pztest::scratchDir(name), {}};
    made.library = pze2e::pluginWithHelper(made.folder / "installed", PZ_LYING_PDF_HELPER);
    return made;
}

using pze2e::errorOf;

// A run of one request under the lying way, in a folder of its own holding the page.
struct LyingRun {
    fs::path folder;
    pze2e::StepsRun run;
};

// The way's script drawn `requests` times by a kept plug-in, then the steps after.
LyingRun runLying(const LyingInstall& install, const std::string& way, const std::string& script, int requests = 1,
                  const std::vector<std::string>& after = {}) {
    LyingRun made;
    std::string name = way;
    for (char& c : name)
        if (c == '=' || c == ',')
            c = '_';
    made.folder = install.folder / name;
    fs::create_directories(made.folder);
    std::ofstream(made.folder / "small.pdf", std::ios::binary)
        << pztest::pdfOfOnePage("", pztest::pdfStream("", "0 0 1 rg 0 0 100 100 re f"), {});
    std::ofstream(made.folder / "script.txt", std::ios::binary) << script;
    const std::string environment = "PZ_LYING_HELPER=" + pztest::shellQuote(way) +
                                    " PZ_LYING_HELPER_NOTES=" + pztest::shellQuote((made.folder / "notes.txt").string());
    std::vector<std::string> steps(static_cast<std::size_t>(requests), "draw=" + (made.folder / "script.txt").string());
    steps.insert(steps.end(), after.begin(), after.end());
    made.run = pze2e::runLoadedSteps(install.library, made.folder, steps, environment);
    return made;
}

// How many pixels of the picture are of this colour, inside the frame or outside it.
struct Counted {
    int inside = 0;
    int outside = 0;
};

Counted countColour(const pze2e::Pixels& p, int r, int g, int b, int left, int top, int right, int bottom) {
    Counted counted;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (p.channel(x, y, 0) == r && p.channel(x, y, 1) == g && p.channel(x, y, 2) == b)
                ++(x >= left && x < right && y >= top && y < bottom ? counted.inside : counted.outside);
    return counted;
}

const std::string kFramed = "OpenDrawing(300;200)\rAddPicture(50;50;200;100;file;\"small.pdf\")";

} // namespace

// Every lie that can be told is refused with an error text; the host ends normally.
TEST(PdfHelperLiesRequest, EveryLieOfTheHelperAnswersAnErrorText) {
    const LyingInstall install = lyingInstall("pdf_helper_lies");
    const std::string tiled = "OpenDrawing(300;200)\rAddPicture(0;0;300;200;file;\"small.pdf\";topleft;tile)";
    const struct {
        const char* way;
        std::string script;
        const char* error;
    } cases[] = {
        // A page's size that no drawing holds: past a float's range, not a number, past an int's.
        {"box=1e40,200", kFramed, "Unknown file format."},
        {"box=inf,100", kFramed, "Unknown file format."},
        {"box=nan,100", kFramed, "Unknown file format."},
        {"box=100,1e10", kFramed, "Unknown file format."},
        // Answers to another question: taken for this one, each drew green with success.
        {"wrong-kind", kFramed, "Unknown file format."},
        {"wrong-number", kFramed, "Unknown file format."},
        // Each tile's draw answered twice: the second tile reads the first one's extra answer.
        {"extra", tiled, "Unknown file format."},
        // Killed as the kernel's out-of-memory killer kills, the host's request unread: the channel
        // reads as reset, and the helper's end tells why.
        {"die-unread", kFramed, "Out of memory."},
        // A block of pixels the plug-in would copy past the end of, hold more of than it asked for,
        // see cut under its mapping, or give pages to as it copied.
        {"small-block", kFramed, "Unknown file format."},
        {"large-block", kFramed, "Unknown file format."},
        {"unsealed", kFramed, "Unknown file format."},
        {"unreserved", kFramed, "Unknown file format."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        const LyingRun lying = runLying(install, c.way, c.script);
        EXPECT_EQ(lying.run.exitCode, 0) << lying.run.err;
        EXPECT_EQ(errorOf(lying.folder, 1), c.error);
        EXPECT_FALSE(fs::exists(lying.folder / "answer-1.pngf"));
    }
}

// A helper that paints a whole surface's bytes into the block it was sent reaches the box the page
// covers and nothing else; one that writes into the block after its answer reaches neither that
// picture (the box was copied out as the answer came) nor the next request's (whose box is written
// over it before the draw); one that tries to cut, grow or seal the block the plug-in maps is
// refused, and the plug-in reads its box as ever.
TEST(PdfHelperLiesRequest, AHelperReachesNoPixelOutsideItsBoxNorAnyOnceItAnswered) {
    const LyingInstall install = lyingInstall("pdf_helper_box_only");
    for (const char* way : {"outside", "late-write", "cut"}) {
        SCOPED_TRACE(way);
        const LyingRun lying = runLying(install, way, kFramed, 2);
        ASSERT_EQ(lying.run.exitCode, 0) << lying.run.err;
        for (int request = 1; request <= 2; ++request) {
            SCOPED_TRACE(request);
            ASSERT_EQ(errorOf(lying.folder, request), "");
            const pze2e::Pixels picture =
                pze2e::decode(lying.folder / ("answer-" + std::to_string(request) + ".pngf"), 300, 200);
            ASSERT_FALSE(picture.empty());
            const Counted green = countColour(picture, 0, 255, 0, 50, 50, 250, 150);
            EXPECT_EQ(green.inside, 200 * 100);
            EXPECT_EQ(green.outside, 0);
            EXPECT_EQ(countColour(picture, 255, 0, 0, 0, 0, 300, 200).inside, 0);
        }
        if (std::string(way) == "late-write") {
            EXPECT_EQ(pztest::readText(lying.folder / "notes.txt"), "written\n");
        }
        if (std::string(way) == "cut") {
            EXPECT_EQ(pztest::readText(lying.folder / "notes.txt"), "refused\n");
        }
    }
}

// poppler itself measures a media box of [0 0 1e40 200] as it reads: a float holds no such size,
// and the page is one that cannot be drawn, not one scaled to nothing with success.
TEST(PdfHelperLiesRequest, APageBoxPastAFloatsRangeAnswersUnknownFormat) {
    const fs::path folder = pztest::scratchDir("pdf_helper_huge_box");
    std::ofstream(folder / "huge.pdf", std::ios::binary) << pztest::pdfFile(
        {"<< /Type /Catalog /Pages 2 0 R >>", "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
         "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 1" + std::string(40, '0') + " 200] /Contents 4 0 R >>",
         pztest::pdfStream("", "0 0 1 rg 0 0 100 100 re f")},
        "/Root 1 0 R");
    std::ofstream(folder / "script.txt", std::ios::binary)
        << "OpenDrawing(300;200)\rAddPicture(50;50;200;100;file;\"huge.pdf\")";
    const pze2e::StepsRun run =
        pze2e::runLoadedSteps(PZ_PLUGIN_LIBRARY, folder, {"draw=" + (folder / "script.txt").string()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(errorOf(folder, 1), "Unknown file format.");
}

// A helper may claim as many measured pages as its answer's count holds, each size in its block:
// the host reads the sizes of the pages a picture asks for, the first alone here, and holds nothing
// for the others. It kept a box for every page: 50,000,000 pages, a block of 800 MB, took the host
// to 1.58 GB, where a document of one page takes tens of megabytes.
TEST(PdfHelperLiesRequest, AHelpersMillionsOfMeasuredPagesCostTheHostNothing) {
    constexpr std::int64_t kBlockKiB = std::int64_t{50'000'000} * 16 / 1024;
    const LyingInstall install = lyingInstall("pdf_helper_many_pages");
    std::int64_t peakKiB[2] = {};
    const char* const ways[2] = {"pages=1", "pages=50000000"};
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(ways[i]);
        const fs::path memory = install.folder / (std::string("memory-") + std::to_string(i) + ".txt");
        const LyingRun lying = runLying(install, ways[i], kFramed, 1, {"memory=" + memory.string()});
        ASSERT_EQ(lying.run.exitCode, 0) << lying.run.err;
        ASSERT_EQ(errorOf(lying.folder, 1), "");
        const pze2e::Pixels picture = pze2e::decode(lying.folder / "answer-1.pngf", 300, 200);
        ASSERT_FALSE(picture.empty());
        EXPECT_EQ(countColour(picture, 0, 255, 0, 50, 50, 250, 150).inside, 200 * 100);
        peakKiB[i] = pze2e::heldKiB(memory, "host", "VmHWM");
        ASSERT_GT(peakKiB[i], 0);
    }
    EXPECT_LT(peakKiB[1], peakKiB[0] + kBlockKiB / 16)
        << "the host peaked at " << peakKiB[1] << " KiB, at " << peakKiB[0] << " KiB for one page";
}
