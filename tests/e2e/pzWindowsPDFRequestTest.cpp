// Whole requests through the Windows-branch plug-in (the host's --windows): PDF files and
// the host's PDF entry come from the system's own writer. Every PDF is read back by the
// tools that read PDF (qpdf, poppler, mupdf) and compared with the bitmap the same request
// answers, and with the default plug-in's PDF of the same script.
#include "pzE2eSupport.h"

#include "support/pzTestTools.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pze2e::entryFile;
using pze2e::entryTypes;
using pze2e::tool;

enum class Plugin { kDefault, kWindows };

std::string quoted(const fs::path& path) { return pztest::shellQuote(path.string()); }

// Runs the host with the plug-in on the script; each of `files` (bytes, name) is written
// into the database folder first.
pze2e::HostRun runWith(Plugin plugin, const std::string& caseName, const std::string& script,
                       const std::vector<pze2e::DatabaseFile>& files = {}) {
    return pze2e::runHost(caseName, script, plugin == Plugin::kWindows ? "--windows" : "", files);
}

pze2e::HostRun runWindows(const std::string& caseName, const std::string& script) {
    return runWith(Plugin::kWindows, caseName, script);
}

// The value pdfinfo gives a key ("Producer"), trailing blanks removed.
std::string pdfinfoValue(const std::string& info, const std::string& key) {
    std::istringstream lines(info);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(key + ":", 0) != 0)
            continue;
        const std::size_t start = line.find_first_not_of(' ', key.size() + 1);
        return start == std::string::npos ? "" : line.substr(start);
    }
    return "<missing>";
}

// A picture's pixels as 8-bit RGB rows, transparent parts shown on white as a page shows them.
pze2e::Pixels decodeOnWhite(const fs::path& picture, int width, int height) {
    const fs::path flat = picture.string() + ".flat.png";
    const std::string command = "convert " + pztest::shellQuote(picture.string() + "[0]") +
                                " -background white -alpha remove " + quoted(flat);
    if (!pztest::run(command).ok())
        return {};
    return pze2e::decode(flat, width, height);
}

// The page rendered by poppler at 72 dpi.
pze2e::Pixels renderPDF(const fs::path& pdf, int width, int height) {
    const fs::path png = pdf.string() + ".page";
    if (!pztest::run("pdftoppm -r 72 -png -singlefile " + quoted(pdf) + " " + quoted(png)).ok())
        return {};
    return pze2e::decode(png.string() + ".png", width, height);
}

// The document with its two date stamps masked.
std::string withoutDates(const std::string& pdf) {
    static const std::regex date(R"(\(D:[0-9]{14}[^)]*\))");
    return std::regex_replace(pdf, date, "(D:masked)");
}

std::string exampleOf(const std::string& name) { return pze2e::exampleScript(name); }

} // namespace

// ---------------------------------------------------------------------------------------------

TEST(WindowsPDFRequests, TheDefaultPluginStillMakesItsPDFThroughQuartzAndNoPDFEntry) {
    const pze2e::HostRun run = runWith(Plugin::kDefault, "win-default", exampleOf("pdf-chart.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(entryTypes(run), (std::vector<std::string>{"JPEG", "PNGf", "SIZE"}));
    const fs::path pdf = run.database / "pdf-chart.pdf";
    tool("qpdf --check " + quoted(pdf));
    EXPECT_NE(pdfinfoValue(tool("pdfinfo " + quoted(pdf)), "Producer"), "Trelvin 3.4");
}

TEST(WindowsPDFRequests, TheWriterMakesTheFileAndThePDFEntryWithItsInformation) {
    const pze2e::HostRun run = runWindows("win-chart", exampleOf("pdf-chart.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(entryTypes(run), (std::vector<std::string>{"JPEG", "PNGf", "PDF ", "SIZE"}));
    const fs::path pdf = run.database / "pdf-chart.pdf";
    EXPECT_EQ(pze2e::readText(entryFile(run, "PDF ")), pze2e::readText(pdf));
    tool("qpdf --check " + quoted(pdf));

    const std::string info = tool("pdfinfo " + quoted(pdf));
    const std::pair<const char*, const char*> expected[] = {
        {"PDF version", "1.3"},        {"Page size", "500 x 360 pts"},  {"Producer", "Trelvin 3.4"},
        {"Title", "Sales by region"},  {"Subject", "Umsatz € 2009"},    {"Author", "Kestrum team"},
        {"Creator", "Chart examples"}, {"Keywords", "sales, regions"},
    };
    for (const auto& [key, value] : expected) {
        SCOPED_TRACE(key);
        EXPECT_EQ(pdfinfoValue(info, key), value);
    }
    const std::string fonts = tool("pdffonts " + quoted(pdf));
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(Helvetica\s+Type 1\s+WinAnsi\s+no)"))) << fonts;
}

TEST(WindowsPDFRequests, TheWritersPageLooksLikeTheBitmapAndTheQuartzPDF) {
    struct Case {
        const char* example;
        const char* pdf;
        int width, height;
    };
    const Case cases[] = {
        {"pdf-chart.txt", "pdf-chart.pdf", 500, 360},
        {"pdf-fills.txt", "pdf-fills.pdf", 400, 300},
        {"pdf-text.txt", "pdf-text.pdf", 400, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.example);
        const pze2e::HostRun win = runWindows(std::string("win-look-") + c.pdf, exampleOf(c.example));
        const pze2e::HostRun mac = runWith(Plugin::kDefault, std::string("mac-look-") + c.pdf, exampleOf(c.example));
        ASSERT_EQ(win.exitCode, 0) << win.err;
        ASSERT_EQ(mac.exitCode, 0) << mac.err;
        const pze2e::Pixels writer = renderPDF(win.database / c.pdf, c.width, c.height);
        const pze2e::Pixels bitmap = decodeOnWhite(entryFile(win, "PNGf"), c.width, c.height);
        const pze2e::Pixels quartz = renderPDF(mac.database / c.pdf, c.width, c.height);
        ASSERT_FALSE(writer.empty());
        // The bitmap comes from the GDI+ device, which sets text in the Windows default font
        // and lays hatches from its own origin, so the pages are compared in blocks of 8 x 8
        // pixels: a few per cent may differ. The other plug-in's PDF draws no frame around the
        // page and sets the plot a few pixels apart, so it is held to a looser bound.
        constexpr int kBlock = 8;
        const pze2e::Pixels writerBlocks = pze2e::blockAverages(writer, kBlock);
        EXPECT_LT(pze2e::differingShare(writerBlocks, pze2e::blockAverages(bitmap, kBlock), 48, 1), 0.07);
        EXPECT_LT(pze2e::differingShare(writerBlocks, pze2e::blockAverages(quartz, kBlock), 48, 1), 0.12);
        const pztest::RunResult mupdf =
            pztest::run("mutool draw -q -o /dev/null " + quoted(win.database / c.pdf) + " 2>&1 >/dev/null");
        EXPECT_TRUE(mupdf.ok());
        EXPECT_EQ(mupdf.output, "");
    }
}

TEST(WindowsPDFRequests, TextComesBackWithTheRightAlignedLabelEndingAtItsAnchor) {
    const pze2e::HostRun run = runWindows("win-text", exampleOf("pdf-text.txt"));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path pdf = run.database / "pdf-text.pdf";
    const std::string text = tool("pdftotext -layout " + quoted(pdf) + " -");
    for (const char* line : {"DejaVu Sans: Grüße, café, € 20", "Helvetica: Grüße, café, € 20", "Right aligned",
                             "Centred and underlined"}) {
        SCOPED_TRACE(line);
        EXPECT_NE(text.find(line), std::string::npos) << text;
    }
    // The rotated label comes back in pieces along its slant.
    EXPECT_NE(text.find("Ro"), std::string::npos) << text;

    // The right-aligned label (in the family the writer measures from its own file) is
    // anchored at x 380: its last word ends there.
    const std::string bbox = tool("pdftotext -bbox " + quoted(pdf) + " -");
    const std::regex aligned(R"re(xMin="[0-9.]+" yMin="[0-9.]+" xMax="([0-9.]+)" yMax="[0-9.]+">aligned<)re");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(bbox, m, aligned)) << bbox;
    EXPECT_NEAR(std::stod(m[1].str()), 380.0, 1.0);

    // The request's font settings never ask for embedding, so the family is named, not embedded.
    const std::string fonts = tool("pdffonts " + quoted(pdf));
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(DejaVuSans\s+TrueType\s+WinAnsi\s+no\s+no)"))) << fonts;
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(Helvetica\s+Type 1\s+WinAnsi\s+no)"))) << fonts;
}

TEST(WindowsPDFRequests, AFamilyThatIsNotInstalledEndsAsHelvetica) {
    const pze2e::HostRun run = runWindows(
        "win-nofont", "OpenDrawing(200;100)\rAddText(10;50;\"Fallback\";\"No Such Family Sans\";14)\r"
                      "SaveAsPDFFile(\"nofont.pdf\";replace)");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path pdf = run.database / "nofont.pdf";
    const std::string fonts = tool("pdffonts " + quoted(pdf));
    EXPECT_TRUE(std::regex_search(fonts, std::regex(R"(Helvetica\s+Type 1\s+WinAnsi\s+no)"))) << fonts;
    EXPECT_EQ(std::count(fonts.begin(), fonts.end(), '\n'), 3) << fonts;   // two heading lines, one font
    EXPECT_NE(tool("pdftotext " + quoted(pdf) + " -").find("Fallback"), std::string::npos);
}

TEST(WindowsPDFRequests, TwoPDFCallsShareOneDeviceAndTheSecondTitleWins) {
    const pze2e::HostRun run = runWindows("win-two",
                                          "OpenDrawing(200;100)\rAddRect(10;10;80;40;red)\r"
                                          "SaveAsPDFFile(\"one.pdf\";replace;;\"First\")\r"
                                          "SaveAsPDFFile(\"two.pdf\";replace;;\"Second\")");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(entryTypes(run), (std::vector<std::string>{"JPEG", "PNGf", "PDF ", "SIZE"}));
    const std::string one = pze2e::readText(run.database / "one.pdf");
    ASSERT_FALSE(one.empty());
    EXPECT_EQ(one, pze2e::readText(run.database / "two.pdf"));
    EXPECT_EQ(one, pze2e::readText(entryFile(run, "PDF ")));
    EXPECT_EQ(pdfinfoValue(tool("pdfinfo " + quoted(run.database / "one.pdf")), "Title"), "Second");
}

TEST(WindowsPDFRequests, AFileInAMissingFolderAnswersTheFileErrorsText) {
    const std::string script = "OpenDrawing(200;100)\rSaveAsPDFFile(\"missing/folder/x.pdf\";replace)";
    const pze2e::HostRun win = runWindows("win-missing", script);
    const pze2e::HostRun mac = runWith(Plugin::kDefault, "mac-missing", script);
    EXPECT_EQ(win.exitCode, 1);
    ASSERT_EQ(mac.exitCode, 1);
    // The same file writer reports the same error on both branches.
    EXPECT_EQ(win.err, mac.err);
    EXPECT_NE(win.err.find("x.pdf"), std::string::npos) << win.err;
}

TEST(WindowsPDFRequests, ACorruptTextureFileGivesAValidPDFOrAClearErrorNeverACrash) {
    struct Case {
        const char* file;
        std::string bytes;
    };
    const Case cases[] = {
        {"bad.png", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x7f\xff\0\0\x7f\xff\x08\x06", 24)},
        {"bad.jpg", std::string("\xff\xd8\xff\xe0\0\x10JFIF\0garbage", 17)},
        {"empty.png", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string script = std::string("OpenDrawing(200;100)\rAddPicture(10;10;100;60;file;\"") + c.file +
                                   "\")\rAddRect(120;10;60;60;1 90 0 0 255 0 0 255 1 0 0 255 255)\r"
                                   "SaveAsPDFFile(\"out.pdf\";replace)";
        const pze2e::HostRun run = runWith(Plugin::kWindows, std::string("win-bad-") + c.file, script, {{c.bytes, c.file}});
        ASSERT_TRUE(run.exitCode == 0 || run.exitCode == 1) << run.exitCode << run.err;
        if (run.exitCode == 0)
            tool("qpdf --check " + quoted(run.database / "out.pdf"));
        else
            EXPECT_FALSE(run.err.empty());
        EXPECT_EQ(run.err.find("Sanitizer"), std::string::npos) << run.err;
    }
}

TEST(WindowsPDFRequests, TheSameScriptGivesTheSameBytesButForTheDates) {
    const pze2e::HostRun first = runWindows("win-same-1", exampleOf("pdf-chart.txt"));
    const pze2e::HostRun second = runWindows("win-same-2", exampleOf("pdf-chart.txt"));
    ASSERT_EQ(first.exitCode, 0) << first.err;
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const std::string a = pze2e::readText(first.database / "pdf-chart.pdf");
    const std::string b = pze2e::readText(second.database / "pdf-chart.pdf");
    ASSERT_NE(withoutDates(a).find("(D:masked)"), std::string::npos);
    EXPECT_EQ(withoutDates(a), withoutDates(b));
}

TEST(WindowsPDFRequests, EveryChartExampleSavedAsPDFChecksAndLooksLikeItsBitmap) {
    for (const char* name : {"chart-line", "chart-area", "chart-bar", "chart-pie", "chart-highlow",
                             "chart-candlestick", "chart-scatter"}) {
        SCOPED_TRACE(name);
        const std::string script = exampleOf(std::string(name) + ".txt") + "\rSaveAsPDFFile(\"win.pdf\";replace)";
        const pze2e::HostRun run = runWindows(std::string("win-") + name, script);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const fs::path pdf = run.database / "win.pdf";
        tool("qpdf --check " + quoted(pdf));
        const std::string size = pdfinfoValue(tool("pdfinfo " + quoted(pdf)), "Page size");
        int width = 0;
        int height = 0;
        ASSERT_EQ(std::sscanf(size.c_str(), "%d x %d", &width, &height), 2) << size;
        const pze2e::Pixels writer = renderPDF(pdf, width, height);
        const pze2e::Pixels bitmap = decodeOnWhite(entryFile(run, "PNGf"), width, height);
        ASSERT_FALSE(writer.empty());
        // Small charts are mostly axis text, which the two rasterisers set differently.
        EXPECT_LT(pze2e::differingShare(writer, bitmap, 48, 1), 0.09);
    }
}
